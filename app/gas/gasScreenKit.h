#pragma once

#include "foundation/zekString.h"

class FuelType;
class zekComboBox;
class zekComponent;
class zekListHandler;
class zekTextField;

// What the purchase invoices and the day ledgers share.

// The id that fuel sales and fuel purchase lines carry for a fuel type: the site controller's
// grade id (as imported rows carry it), or the fuel type's key when it has none.
zekString fuelGradeIdOf(const FuelType& fuelType);

// The active suppliers: text the name, value the key, in order of the names.
void fillVendorList(zekComboBox& vendors);
// The invoices of the day in a table of invoice lines ("FuelPurchase", "GasStationStorePurchase"):
// "Supplier: <name> - Invoice <number>", value "<vendor key>_<number>", names from the vendor list.
void fillInvoiceList(zekComboBox& invoices, const zekComboBox& vendors, const zekString& table,
                     const zekString& day);
// An invoice item's value split at its first "_", so that a number holding "_" stays whole; 0
// when there is no "_" or either part is empty.
int splitInvoiceValue(const zekString& value, zekString& vendorId, zekString& invoiceNo);
// The invoice chosen in the list, split into vendor key and number; says why when none can be
// (nothing chosen, a value without its parts) and answers 0.
int chosenInvoice(zekComponent* owner, const zekComboBox& invoices, zekString& vendorId,
                  zekString& invoiceNo);
// Asks for the invoice date under "Invoice Date"; on OK the day takes it and both fields show it.
int pickInvoiceDate(zekComponent* owner, zekString& day, zekTextField& invoiceDate,
                    zekTextField& selectedDate);
// The vendor list's add button: the supplier form, the list filled again and the new supplier
// chosen. Only for a user with the right to edit suppliers.
void addVendorFromList(zekComponent* owner, zekComboBox& vendors);
// Shows the vendor list's add button when the logged-in user may edit suppliers.
void showVendorAddButton(zekComboBox& vendors, zekListHandler* handler);

// A volume as stored: a whole number shows without decimals, a fraction as far as it goes.
zekString volumeText(double value);
