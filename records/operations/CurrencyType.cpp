#include "records/operations/CurrencyType.h"

const RecordTable<CurrencyType>& CurrencyType::recordTable() {
    static const RecordTable<CurrencyType> table{u"CurrencyType",
                                                 {
                                                     recordSchemaColumn<CurrencyType>(u"Name", 40),
                                                     recordSchemaColumn<CurrencyType>(u"Description", 80),
                                                 },
                                                 {}};
    return table;
}
