/*
 * Maps a sale line to its table columns and stores imported lines so that a repeated import adds
 * no second row. An import fills the fields and calls saveImported, which checks two of them,
 * works out the adjustment and passes the row to saveJournalRow. The column table also supplies
 * the table name for that call.
 */
#include "records/operations/GasStationStoreSale.h"

#include "records/operations/journalRows.h"

const RecordTable<GasStationStoreSale>& GasStationStoreSale::recordTable() {
    using S = GasStationStoreSale;
    static const RecordTable<S> table{u"GasStationStoreSale",
                                      {
                                          recordColumn(u"EntryDate", 10, &S::EntryDate),
                                          recordColumn(u"EventDate", 10, &S::EventDate),
                                          recordColumn(u"EventTime", 10, &S::EventTime),
                                          recordColumn(u"TransactionID", 40, &S::TransactionID),
                                          recordColumn(u"CashierID", 40, &S::CashierID),
                                          recordColumn(u"RegisterID", 40, &S::RegisterID),
                                          recordColumn(u"POSCode", 30, &S::POSCode),
                                          recordColumn(u"POSCodeFormat", 30, &S::POSCodeFormat),
                                          recordColumn(u"Description", 50, &S::Description),
                                          recordColumn(u"RegularPrice", &S::RegularPrice),
                                          recordColumn(u"SalePrice", &S::SalePrice),
                                          recordColumn(u"Amount", &S::Amount),
                                          recordColumn(u"Quantity", &S::Quantity),
                                          recordColumn(u"AdjustmentAmount", &S::AdjustmentAmount),
                                      },
                                      {u"EntryDate", u"EventDate,EventTime"}};
    return table;
}

int GasStationStoreSale::saveImported(zekString& message, int& existed) {
    if (POSCode.length() == 0) {
        message = u"POSCode is not set";
        return 0;
    }
    // The check trims EntryDate in the record, so it has to run before the row values are taken
    // below. On this refusal, as on the one above, existed is left untouched, so look at the
    // result first.
    if (!journalEntryDateIsSet(EntryDate)) {
        message = u"Entry Date not set";
        return 0;
    }
    // Three items sold at 1.50 against a regular 2.00 give 4.50 - 6.00 = -1.50. Any value the
    // caller put here is overwritten, and recordRowValues must come after this line to pick up the
    // new one.
    AdjustmentAmount = SalePrice * Quantity - Quantity * RegularPrice;
    // The six named columns decide whether the line is already stored; prices, quantity and
    // EntryDate play no part in that.
    return saveJournalRow(
        tableName(), zekuid, NativeID, recordRowValues(*this),
        {u"EventDate", u"EventTime", u"CashierID", u"RegisterID", u"TransactionID", u"POSCode"}, message,
        existed);
}
