#pragma once

#include "foundation/zekString.h"

#include <vector>

// The receipt frame shared by the repair order and airtime payment entries: the company header,
// a coloured title band, the thanks footer and body lines of plain Arial 10 cells.
struct ReceiptCell {
    zekString text;
    int share = 25;
    int bold = 0;
};
using ReceiptBody = std::vector<std::vector<ReceiptCell>>;

// Asks for the printer and prints; 0 when the print dialog was cancelled or refused.
int printEntryReceipt(const zekString& title, const ReceiptBody& body);

// A line of four quarter-width cells: bold label, value, bold label, value.
std::vector<ReceiptCell> receiptLine(const zekString& label1, const zekString& value1,
                                     const zekString& label2, const zekString& value2);
// "Note:" on a tenth of the line and the note on the rest.
std::vector<ReceiptCell> receiptNoteLine(const zekString& note);

// Who the receipt names: "Admin" for the built-in administrator ("0"); a person, carrier or
// customer that no longer exists is printed as its key.
zekString receiptEmployeeName(const zekString& employeeId);
zekString receiptCarrierName(const zekString& carrierId);
zekString receiptCustomerName(const zekString& customerId);
