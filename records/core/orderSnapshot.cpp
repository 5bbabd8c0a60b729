/*
 * Reads one order's header, then its line, payment and refund keys, into a snapshot that can be
 * compared with another reading. The text given is tried as a zekuid first and as a NativeID
 * second, and the rows are then fetched by the key the header returned. Money is held in whole
 * cents so that equality is exact. The snapshot may be partly filled when 0 is returned, so the
 * result has to be checked before it is used.
 */
#include "records/core/orderSnapshot.h"

#include "records/core/OrderHeader.h"
#include "records/core/lineTaxes.h"
#include "records/core/recordSupport.h"

int readOrderSnapshot(const zekString& keyOrNumber, OrderSnapshot& snapshot, zekString* error) {
    snapshot = OrderSnapshot();
    zekString id = keyOrNumber;
    // Captures id by reference, so the second call looks for the key that recordFindZekuid has put
    // there in the meantime.
    auto readHeader = [&] {
        SqlStatement header(
            u"SELECT zekuid, OrderStatus, CustomerID, PaymentsTotal FROM OrderHeader WHERE zekuid = ?");
        header.values.push_back(SqlValue::ofText(id));
        return recordReadRows(
            header,
            [&](ReadOnlyCursor& row) {
                snapshot.orderId = row.getFieldValueAt(0);
                snapshot.status = row.getFieldValueAt(1);
                snapshot.customerId = row.getFieldValueAt(2);
                snapshot.paidCents = moneyCents(row.getFieldValueAt(3).toDouble());
            },
            error);
    };
    if (id.length() == 0) return 1;
    if (!readHeader()) return 0;
    if (snapshot.orderId.length() == 0) {
        if (!recordFindZekuid(OrderHeader::tableName(), {{u"NativeID", keyOrNumber}}, id)) return 1;
        if (!readHeader()) return 0;
        if (snapshot.orderId.length() == 0) return 1;
    }

    // One statement, so that the rows are read at one moment; the line and payment branches carry
    // empty figures, as every branch of a UNION must have the refund's columns.
    SqlStatement rows(u"SELECT 1, zekuid, 0, '', '' FROM OrderDetail WHERE OrderID = ? UNION ALL "
                      u"SELECT 2, zekuid, 0, '', '' FROM OrderPayment WHERE OrderID = ? UNION ALL "
                      u"SELECT 3, zekuid, RefundAmount, CustomerID, Note FROM Refund WHERE OrderID = ? "
                      u"ORDER BY 1, 2");
    // The statement has three placeholders, one for each branch of the UNION, and all take the
    // same order key.
    for (int table = 0; table < 3; ++table) rows.values.push_back(SqlValue::ofText(snapshot.orderId));
    return recordReadRows(
        rows,
        [&](ReadOnlyCursor& row) {
            const zekString kind = row.getFieldValueAt(0);
            // The first column tells the branches apart. Sorting by it and then by key gives the
            // lists a fixed order, without which two equal readings could compare as different.
            if (kind == u"1")
                snapshot.lineKeys.push_back(row.getFieldValueAt(1));
            else if (kind == u"2")
                snapshot.paymentKeys.push_back(row.getFieldValueAt(1));
            else
                snapshot.refunds.push_back({row.getFieldValueAt(1),
                                            moneyCents(row.getFieldValueAt(2).toDouble()),
                                            row.getFieldValueAt(3), row.getFieldValueAt(4)});
        },
        error);
}
