#include "records/core/Refund.h"

#include "foundation/dates.h"
#include "records/core/accountQueries.h"

#include <cmath>

const RecordTable<Refund>& Refund::recordTable() {
    using R = Refund;
    static const RecordTable<R> table{u"Refund",
                                      {
                                          recordColumn(u"CustomerID", 40, &R::CustomerID),
                                          recordColumn(u"EmployeeID", 40, &R::EmployeeID),
                                          recordColumn(u"OrderID", 40, &R::OrderID),
                                          recordColumn(u"ReturnsBatchID", 40, &R::ReturnsBatchID),
                                          recordColumn(u"Note", 80, &R::Note),
                                          recordColumn(u"RefundDate", 10, &R::RefundDate),
                                          recordColumn(u"PaymentType", 40, &R::PaymentType),
                                          recordColumn(u"RefundAmount", &R::RefundAmount),
                                      },
                                      {u"CustomerID", u"OrderID", u"ReturnsBatchID"}};
    return table;
}

int Refund::clear() {
    recordResetColumns(*this);
    todayYmd(RefundDate);
    return 1;
}

int Refund::save(zekString& message) {
    if (RefundDate.length() != 8) {
        message = u"Refund date is invalid";
        return 0;
    }
    // A sale's change may be a single cent; every other refund is more than that.
    const bool change = Note == changeNote();
    if (change ? std::round(RefundAmount * 100) < 1 : RefundAmount <= 0.01) {
        message = u"Refund amount cannot be zero";
        return 0;
    }
    std::vector<ColumnValuePair> values = recordRowValues(*this);
    if (ReturnsBatchID.length() == 0) removeRowValue(values, u"ReturnsBatchID");

    RecordTransaction transaction;
    if (!transaction.begun()) return recordFailWithLastError(message);

    // What the stored row added to whose balance, read before it is overwritten.
    zekString storedCustomer;
    double storedAmount = 0;
    const bool isNew = zekuid.length() == 0;
    // A refund rewritten on its own day stays in the shift that paid it out: the close finds it by
    // this stamp, and a later shift's close would count it again.
    bool keepStamp = false;
    zekString stamp;
    if (!isNew) {
        Refund stored;
        if (!stored.loadByZekuid(zekuid)) return 0;
        storedCustomer = stored.CustomerID;
        storedAmount = stored.RefundAmount;
        keepStamp = stored.RefundDate == RefundDate;
        if (keepStamp && !recordReadUpdateStamp(tableName(), zekuid, stamp))
            return recordFailWithLastError(message);
    }

    zekString newZekuid = zekuid, newNativeId = NativeID;
    if (!recordWriteRow(tableName(), newZekuid, newNativeId, values, message)) return 0;
    if (keepStamp && !recordWriteUpdateStamp(tableName(), newZekuid, stamp))
        return recordFailWithLastError(message);
    int moved = 1;
    if (!isNew && storedCustomer.equalsNoCase(CustomerID)) {
        moved = addToCustomerBalance(CustomerID, RefundAmount - storedAmount);
    } else {
        if (!isNew) moved = addToCustomerBalance(storedCustomer, -storedAmount);
        if (moved) moved = addToCustomerBalance(CustomerID, RefundAmount);
    }
    if (!moved || !transaction.commit()) return recordFailWithLastError(message);
    zekuid = newZekuid;
    NativeID = newNativeId;
    return 1;
}

int Refund::deleteRow(const zekString& id) {
    if (id.length() == 0) return 0;
    RecordTransaction transaction;
    if (!transaction.begun()) return 0;
    // A refund that cannot be loaded here (unknown, gone, or of another location) is not deleted:
    // its amount could not be taken back.
    Refund stored;
    if (!stored.loadByZekuid(id)) return 0;
    if (!recordDeleteOneRow(tableName(), id) ||
        !addToCustomerBalance(stored.CustomerID, -stored.RefundAmount))
        return 0;
    return transaction.commit();
}

int Refund::sumChangeForOrder(const zekString& orderId, double& total) {
    total = 0;
    if (orderId.length() == 0) return 1;
    return recordSum(tableName(), {{u"OrderID", orderId}, {u"Note", changeNote()}}, u"RefundAmount", total);
}
