#include "records/operations/CollectedTax.h"

#include "records/operations/journalRows.h"

const RecordTable<CollectedTax>& CollectedTax::recordTable() {
    using T = CollectedTax;
    // Column order of the table; the record keeps the dates first.
    static const RecordTable<T> table{u"CollectedTax",
                                      {
                                          recordColumn(u"TransactionID", 40, &T::TransactionID),
                                          recordColumn(u"CashierID", 40, &T::CashierID),
                                          recordColumn(u"RegisterID", 40, &T::RegisterID),
                                          recordColumn(u"TaxID", 30, &T::TaxID),
                                          recordColumn(u"EntryDate", 10, &T::EntryDate),
                                          recordColumn(u"EventDate", 10, &T::EventDate),
                                          recordColumn(u"EventTime", 10, &T::EventTime),
                                          recordColumn(u"TaxableAmount", &T::TaxableAmount),
                                          recordColumn(u"CollectedTaxAmount", &T::CollectedTaxAmount),
                                      },
                                      {u"EntryDate", u"EventDate,EventTime"}};
    return table;
}

int CollectedTax::saveImported(zekString& message, int& existed) {
    if (!journalEntryDateIsSet(EntryDate)) {
        message = u"Entry Date not set";
        return 0;
    }
    return saveJournalRow(
        tableName(), zekuid, NativeID, recordRowValues(*this),
        {u"EventDate", u"EventTime", u"CashierID", u"RegisterID", u"TransactionID", u"TaxID"}, message,
        existed);
}
