#pragma once

#include "foundation/zekString.h"

class zekComponent;
class zekRestaurantSalesReceipt;

// Fills the receipt from the stored order (lines with their add-ons under them, payments, cashier,
// company header, invoice note or thank-you footer, customer): 1, or 0 after the error box over
// the parent when the order is missing or has no lines.
int fillOrderInvoice(zekComponent* parent, const zekString& orderKey, zekRestaurantSalesReceipt& receipt);

// Prints the stored order as an invoice on the station printer.
void printOrderInvoice(zekComponent* parent, const zekString& orderKey);

// The company name as the invoice shows it: lower case with the first letter upper case.
zekString invoiceCompanyName(const zekString& name);
