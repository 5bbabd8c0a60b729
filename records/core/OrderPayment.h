#pragma once

#include "records/core/PaymentLine.h"
#include "records/core/recordSupport.h"

#include <vector>

// One payment received from a customer: on an order (OrderID), on a layaway item (LayawayItemID)
// or on the customer's account (neither). The payment line comes first, the row's key follows it.
// Every saved payment lowers the customer's Balance, so the payment rows and the balance stay in
// step; the reference number and the gateway codes are stored enciphered, the card fields never.
class OrderPayment : public PaymentLine {
public:
    OrderPayment() { clear(); }

    static const RecordTable<OrderPayment>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<OrderPayment>(db); }

    // Empty texts, PaymentDate today, amount 0.
    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadFromRow(RecordRowReader& row) { return recordLoadRow(*this, row); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    zekString getZekuid() const { return zekuid; }
    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    // Checks, fills the method name, writes the row and moves the balance (a changed row first gives
    // back what it stored) in one transaction of its own.
    int save(zekString& message);
    // The same for a caller that already holds the transaction (the order save): nothing is undone
    // here when a step fails, the caller rolls back.
    int saveInOpenTransaction(zekString& message);
    // Deletes the row and gives its amount back to its customer, together; a certificate it spent
    // whose sale was voided goes with its last payment.
    static int deleteRow(const zekString& id);
    // The payments of an order in the order they were taken.
    static int loadForOrder(const zekString& orderId, std::vector<OrderPayment>& payments);

    zekString zekuid;
    zekString NativeID;
};
