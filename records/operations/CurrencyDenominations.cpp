#include "records/operations/CurrencyDenominations.h"

const RecordTable<CurrencyDenominations>& CurrencyDenominations::recordTable() {
    using C = CurrencyDenominations;
    static const RecordTable<C> table{u"CurrencyDenominations",
                                      {
                                          recordColumn(u"Denomination1", 10, &C::Denomination1),
                                          recordColumn(u"Denomination2", 10, &C::Denomination2),
                                          recordColumn(u"Denomination3", 10, &C::Denomination3),
                                          recordColumn(u"Denomination4", 10, &C::Denomination4),
                                          recordColumn(u"Denomination5", 10, &C::Denomination5),
                                          recordColumn(u"Denomination6", 10, &C::Denomination6),
                                          recordColumn(u"Denomination7", 10, &C::Denomination7),
                                          recordColumn(u"Denomination8", 10, &C::Denomination8),
                                          recordColumn(u"Denomination9", 10, &C::Denomination9),
                                          recordColumn(u"Denomination10", 10, &C::Denomination10),
                                          recordColumn(u"Denomination11", 10, &C::Denomination11),
                                          recordColumn(u"Denomination12", 10, &C::Denomination12),
                                      },
                                      {}};
    return table;
}

int CurrencyDenominations::clear() {
    recordResetColumns(*this);
    Denomination1 = u"0.01";
    Denomination2 = u"0.05";
    Denomination3 = u"0.10";
    Denomination4 = u"0.25";
    Denomination5 = u"0.50";
    Denomination6 = u"1.00";
    Denomination7 = u"2.00";
    Denomination8 = u"5.00";
    Denomination9 = u"10.00";
    // One decimal, as the installed base has always had it.
    Denomination10 = u"20.0";
    Denomination11 = u"50.00";
    Denomination12 = u"100.00";
    return 1;
}
