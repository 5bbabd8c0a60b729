#pragma once

#include "records/core/recordSupport.h"

// An amount paid back to a customer in one tender: on its own, against an order or against a
// batch of returned items. A refund raises the customer's Balance (what the customer owes) by its
// amount; the row and the balance always change together.
class Refund {
public:
    Refund() { clear(); }

    static const RecordTable<Refund>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Refund>(db); }
    // The Note of the change a sale gives back.
    static const char16_t* changeNote() { return u"Change Amount"; }

    // Empty texts, RefundDate today, amount 0.
    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Checks (more than a cent; a sale's change may be one), writes the row and moves the balance
    // in one transaction. A changed refund first gives back what its stored row added, so only the
    // difference moves, and keeps its updatedatetime unless its RefundDate changes. An empty
    // ReturnsBatchID keeps the batch stored in the row.
    int save(zekString& message);
    // Deletes the row and takes its amount back off its customer's balance, together.
    static int deleteRow(const zekString& id);
    // The change an order has given back: the sum of its rows with the change note.
    static int sumChangeForOrder(const zekString& orderId, double& total);

    // The change a sale gave back, which its order finds by the note: only a sale's save writes a
    // refund with an order.
    bool isSaleChange() const { return OrderID.length() > 0 && Note == changeNote(); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ReturnsBatchID;
    zekString CustomerID;
    zekString EmployeeID;
    zekString OrderID;
    zekString RefundDate;
    zekString PaymentType;
    double RefundAmount = 0;
    zekString Note;
};
