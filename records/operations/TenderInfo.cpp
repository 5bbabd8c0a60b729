/*
 * Describes the tender table and stores tenders that come from a journal. A save checks and tidies
 * the record's own fields first, then passes their values to the shared journal save, which
 * decides between updating, adding and skipping.
 */
#include "records/operations/TenderInfo.h"

#include "records/operations/journalRows.h"

const RecordTable<TenderInfo>& TenderInfo::recordTable() {
    using T = TenderInfo;
    static const RecordTable<T> table{
        u"TenderInfo",
        {
            recordColumn(u"EntryDate", 10, &T::EntryDate),
            recordColumn(u"EventDate", 10, &T::EventDate),
            recordColumn(u"EventTime", 10, &T::EventTime),
            recordColumn(u"TransactionID", 40, &T::TransactionID),
            recordColumn(u"CashierID", 40, &T::CashierID),
            recordColumn(u"RegisterID", 40, &T::RegisterID),
            recordColumn(u"TenderName", 30, &T::TenderName),
            recordColumn(u"Amount", &T::Amount),
            recordColumn(u"CardType", 30, &T::CardType),
            recordColumn(u"AuthorizationResponseCode", 30, &T::AuthorizationResponseCode),
            recordColumn(u"ApprovalReferenceCode", 30, &T::ApprovalReferenceCode),
            recordColumn(u"ApprovalDate", 10, &T::ApprovalDate),
            recordColumn(u"ApprovalTime", 10, &T::ApprovalTime),
            recordColumn(u"AccountNumber", 30, &T::AccountNumber),
            recordColumn(u"AccountFirstName", 30, &T::AccountFirstName),
            recordColumn(u"AccountLastName", 30, &T::AccountLastName),
        },
        {u"TenderName", u"EntryDate", u"EventDate,EventTime"}};
    return table;
}

// Walks from the right, so the digits met first are the ones kept: "12345678-90" becomes
// "******78-90". Text with four digits or fewer comes back unchanged, and so does text that is
// masked already, because "*" is not a digit.
zekString TenderInfo::maskAccountNumber(const zekString& accountNumber) {
    zekString masked = accountNumber;
    int digitsKept = 0;
    for (int i = masked.length() - 1; i >= 0; --i) {
        char16_t unit = masked.charAt(i);
        if (unit < u'0' || unit > u'9') continue;
        if (digitsKept < 4)
            ++digitsKept;
        else
            masked.setCharAt(i, u'*');
    }
    return masked;
}

int TenderInfo::saveImported(zekString& message, int& existed) {
    if (TenderName.length() == 0) {
        message = u"Tender Name is not set";
        return 0;
    }
    if (!journalEntryDateIsSet(EntryDate)) {
        message = u"Entry Date not set";
        return 0;
    }
    // A card number never reaches the file in full.
    AccountNumber = maskAccountNumber(AccountNumber);
    // The row values are collected here, after the date was trimmed and the number masked, so both
    // changes reach the table. The listed columns matter only while zekuid is empty: Amount is not
    // among them, so a row that differs in its amount alone counts as stored already.
    return saveJournalRow(
        tableName(), zekuid, NativeID, recordRowValues(*this),
        {u"EventDate", u"EventTime", u"CashierID", u"RegisterID", u"TransactionID", u"TenderName"}, message,
        existed);
}
