#include "records/operations/FuelSale.h"

#include "records/operations/journalRows.h"

const RecordTable<FuelSale>& FuelSale::recordTable() {
    using S = FuelSale;
    static const RecordTable<S> table{u"FuelSale",
                                      {
                                          recordColumn(u"PositionID", 40, &S::PositionID),
                                          recordColumn(u"FuelTypeID", 40, &S::FuelTypeID),
                                          recordColumn(u"EntryDate", 10, &S::EntryDate),
                                          recordColumn(u"EventDate", 10, &S::EventDate),
                                          recordColumn(u"EventTime", 10, &S::EventTime),
                                          recordColumn(u"Amount", &S::Amount),
                                          recordColumn(u"Gallons", &S::Gallons),
                                          recordColumn(u"StickReading", &S::StickReading),
                                      },
                                      {u"FuelTypeID", u"EntryDate", u"EventDate,EventTime"}};
    return table;
}

int FuelSale::saveImported(zekString& message, int& existed) {
    if (FuelTypeID.length() == 0) {
        message = u"Fuel Type ID is not set";
        return 0;
    }
    if (!journalEntryDateIsSet(EntryDate)) {
        message = u"Entry Date not set";
        return 0;
    }
    return saveJournalRow(tableName(), zekuid, NativeID, recordRowValues(*this),
                          {u"EventDate", u"EventTime", u"FuelTypeID", u"PositionID"}, message, existed);
}
