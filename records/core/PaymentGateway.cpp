/*
 * Maps the gateway account to its table, with both credentials enciphered by their columns, and
 * writes it from the list of column values.
 */
#include "records/core/PaymentGateway.h"

const RecordTable<PaymentGateway>& PaymentGateway::recordTable() {
    using G = PaymentGateway;
    static const RecordTable<G> table{
        u"PaymentGateway",
        {
            recordColumn(u"Code", 80, &G::Code),
            recordColumn(u"AccessTokenId", 255, &G::AccessTokenId).enciphered(),
            recordColumn(u"AccessPassword", 255, &G::AccessPassword).enciphered(),
            recordColumn(u"IsDefault", 1, &G::IsDefault),
            recordColumn(u"IsTestAccount", 1, &G::IsTestAccount),
        },
        {}};
    return table;
}

int PaymentGateway::save(zekString& message) {
    if (Code.length() == 0) {
        message = u"Payment gateway code is not set";
        return 0;
    }
    std::vector<ColumnValuePair> values = recordRowValues(*this);
    // A filled zekuid means an update: a Code edited in the record is left out of the write,
    // though the check above still needs one.
    if (zekuid.length() > 0) removeRowValue(values, u"Code");
    return recordWrite(*this, values, message);
}
