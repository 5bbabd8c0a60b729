#include "records/operations/CashierShift.h"

#include "foundation/dates.h"

namespace {

// The tenth is "20.0": the screens and stored rows have always carried it so.
const char16_t* const kDefaultDenominations[12] = {u"0.01", u"0.05", u"0.10",  u"0.25", u"0.50",  u"1.00",
                                                   u"2.00", u"5.00", u"10.00", u"20.0", u"50.00", u"100.00"};

} // namespace

const RecordTable<CashierShift>& CashierShift::recordTable() {
    using S = CashierShift;
    static const RecordTable<S> table{
        u"CashierShift",
        {
            recordColumn(u"EntryDate", 10, &S::EntryDate),
            recordColumn(u"InDateTime", 20, &S::InDateTime),
            recordColumn(u"OutDateTime", 20, &S::OutDateTime),
            recordColumn(u"EmployeeID", 40, &S::EmployeeID),
            recordColumn(u"IsCheckedOut", 1, &S::IsCheckedOut),
            recordColumn(u"InDenomination1", 10, &S::InDenomination1),
            recordColumn(u"InDenomination2", 10, &S::InDenomination2),
            recordColumn(u"InDenomination3", 10, &S::InDenomination3),
            recordColumn(u"InDenomination4", 10, &S::InDenomination4),
            recordColumn(u"InDenomination5", 10, &S::InDenomination5),
            recordColumn(u"InDenomination6", 10, &S::InDenomination6),
            recordColumn(u"InDenomination7", 10, &S::InDenomination7),
            recordColumn(u"InDenomination8", 10, &S::InDenomination8),
            recordColumn(u"InDenomination9", 10, &S::InDenomination9),
            recordColumn(u"InDenomination10", 10, &S::InDenomination10),
            recordColumn(u"InDenomination11", 10, &S::InDenomination11),
            recordColumn(u"InDenomination12", 10, &S::InDenomination12),
            recordColumn(u"InDenomination1Count", 10, &S::InDenomination1Count),
            recordColumn(u"InDenomination2Count", 10, &S::InDenomination2Count),
            recordColumn(u"InDenomination3Count", 10, &S::InDenomination3Count),
            recordColumn(u"InDenomination4Count", 10, &S::InDenomination4Count),
            recordColumn(u"InDenomination5Count", 10, &S::InDenomination5Count),
            recordColumn(u"InDenomination6Count", 10, &S::InDenomination6Count),
            recordColumn(u"InDenomination7Count", 10, &S::InDenomination7Count),
            recordColumn(u"InDenomination8Count", 10, &S::InDenomination8Count),
            recordColumn(u"InDenomination9Count", 10, &S::InDenomination9Count),
            recordColumn(u"InDenomination10Count", 10, &S::InDenomination10Count),
            recordColumn(u"InDenomination11Count", 10, &S::InDenomination11Count),
            recordColumn(u"InDenomination12Count", 10, &S::InDenomination12Count),
            recordColumn(u"InAdditionalAmount", &S::InAdditionalAmount),
            recordColumn(u"OutDenomination1", 10, &S::OutDenomination1),
            recordColumn(u"OutDenomination2", 10, &S::OutDenomination2),
            recordColumn(u"OutDenomination3", 10, &S::OutDenomination3),
            recordColumn(u"OutDenomination4", 10, &S::OutDenomination4),
            recordColumn(u"OutDenomination5", 10, &S::OutDenomination5),
            recordColumn(u"OutDenomination6", 10, &S::OutDenomination6),
            recordColumn(u"OutDenomination7", 10, &S::OutDenomination7),
            recordColumn(u"OutDenomination8", 10, &S::OutDenomination8),
            recordColumn(u"OutDenomination9", 10, &S::OutDenomination9),
            recordColumn(u"OutDenomination10", 10, &S::OutDenomination10),
            recordColumn(u"OutDenomination11", 10, &S::OutDenomination11),
            recordColumn(u"OutDenomination12", 10, &S::OutDenomination12),
            recordColumn(u"OutDenomination1Count", 10, &S::OutDenomination1Count),
            recordColumn(u"OutDenomination2Count", 10, &S::OutDenomination2Count),
            recordColumn(u"OutDenomination3Count", 10, &S::OutDenomination3Count),
            recordColumn(u"OutDenomination4Count", 10, &S::OutDenomination4Count),
            recordColumn(u"OutDenomination5Count", 10, &S::OutDenomination5Count),
            recordColumn(u"OutDenomination6Count", 10, &S::OutDenomination6Count),
            recordColumn(u"OutDenomination7Count", 10, &S::OutDenomination7Count),
            recordColumn(u"OutDenomination8Count", 10, &S::OutDenomination8Count),
            recordColumn(u"OutDenomination9Count", 10, &S::OutDenomination9Count),
            recordColumn(u"OutDenomination10Count", 10, &S::OutDenomination10Count),
            recordColumn(u"OutDenomination11Count", 10, &S::OutDenomination11Count),
            recordColumn(u"OutDenomination12Count", 10, &S::OutDenomination12Count),
            recordColumn(u"OutAmountOther", &S::OutAmountOther),
            recordColumn(u"OutAmountCreditCards", &S::OutAmountCreditCards),
            recordColumn(u"OutAmountChecks", &S::OutAmountChecks),
            recordColumn(u"OutAmountNonCash", &S::OutAmountNonCash),
            recordColumn(u"OutCreditCardPayments", &S::OutCreditCardPayments),
            recordColumn(u"OutOtherNonCashPayments", &S::OutOtherNonCashPayments),
            recordColumn(u"OutCashPayments", &S::OutCashPayments),
            recordColumn(u"OutCashRefunds", &S::OutCashRefunds),
            recordColumn(u"OutCashPaidouts", &S::OutCashPaidouts),
            recordColumn(u"OutTips", &S::OutTips),
            recordColumn(u"OutNote", 255, &S::OutNote),
        },
        {u"EntryDate", u"EmployeeID", u"IsCheckedOut"}};
    return table;
}

int CashierShift::clear() {
    recordResetColumns(*this);
    todayYmd(EntryDate);
    nowYmdHhmmss(InDateTime);
    IsCheckedOut = 1;
    zekString* in[12] = {&InDenomination1, &InDenomination2,  &InDenomination3,  &InDenomination4,
                         &InDenomination5, &InDenomination6,  &InDenomination7,  &InDenomination8,
                         &InDenomination9, &InDenomination10, &InDenomination11, &InDenomination12};
    zekString* out[12] = {&OutDenomination1, &OutDenomination2,  &OutDenomination3,  &OutDenomination4,
                          &OutDenomination5, &OutDenomination6,  &OutDenomination7,  &OutDenomination8,
                          &OutDenomination9, &OutDenomination10, &OutDenomination11, &OutDenomination12};
    for (int i = 0; i < 12; ++i) {
        *in[i] = kDefaultDenominations[i];
        *out[i] = kDefaultDenominations[i];
    }
    return 1;
}

int CashierShift::loadOpenShift() {
    // "<>" also takes a row whose flag is empty.
    return recordFindBy(
        *this, {{u"EmployeeID", getRecordCurrentUserId()}, {u"IsCheckedOut", zekString(u"Y"), u"<>"}});
}
