#include "records/core/orderSnapshot.h"

#include "records/core/OrderHeader.h"
#include "records/core/lineTaxes.h"
#include "records/core/recordSupport.h"

int readOrderSnapshot(const zekString& keyOrNumber, OrderSnapshot& snapshot) {
    snapshot = OrderSnapshot();
    zekString id = keyOrNumber;
    auto readHeader = [&] {
        SqlStatement header(
            u"SELECT zekuid, OrderStatus, CustomerID, PaymentsTotal FROM OrderHeader WHERE zekuid = ?");
        header.values.push_back(SqlValue::ofText(id));
        return recordReadRows(header, [&](ReadOnlyCursor& row) {
            snapshot.orderId = row.getFieldValueAt(0);
            snapshot.status = row.getFieldValueAt(1);
            snapshot.customerId = row.getFieldValueAt(2);
            snapshot.paidCents = moneyCents(row.getFieldValueAt(3).toDouble());
        });
    };
    if (id.length() == 0) return 1;
    if (!readHeader()) return 0;
    if (snapshot.orderId.length() == 0) {
        if (!recordFindZekuid(OrderHeader::tableName(), {{u"NativeID", keyOrNumber}}, id)) return 1;
        if (!readHeader()) return 0;
        if (snapshot.orderId.length() == 0) return 1;
    }

    SqlStatement rows(u"SELECT 1, zekuid FROM OrderDetail WHERE OrderID = ? UNION ALL "
                      u"SELECT 2, zekuid FROM OrderPayment WHERE OrderID = ? UNION ALL "
                      u"SELECT 3, zekuid FROM Refund WHERE OrderID = ? ORDER BY 1, 2");
    for (int table = 0; table < 3; ++table) rows.values.push_back(SqlValue::ofText(snapshot.orderId));
    return recordReadRows(rows, [&](ReadOnlyCursor& row) {
        const zekString kind = row.getFieldValueAt(0);
        std::vector<zekString>& keys = kind == u"1"   ? snapshot.lineKeys
                                       : kind == u"2" ? snapshot.paymentKeys
                                                      : snapshot.refundKeys;
        keys.push_back(row.getFieldValueAt(1));
    });
}
