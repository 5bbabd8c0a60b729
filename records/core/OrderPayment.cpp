#include "records/core/OrderPayment.h"

#include "foundation/dates.h"
#include "records/core/GiftCertificate.h"
#include "records/core/PaymentMethod.h"
#include "records/core/accountQueries.h"

const RecordTable<OrderPayment>& OrderPayment::recordTable() {
    using P = OrderPayment;
    // The members live in the payment line, so the owner type is named here.
    static const RecordTable<P> table{
        u"OrderPayment",
        {
            recordColumn<P>(u"OrderID", 40, &P::OrderID),
            recordColumn<P>(u"LayawayItemID", 40, &P::LayawayItemID),
            recordColumn<P>(u"CustomerID", 40, &P::CustomerID),
            recordColumn<P>(u"EmployeeID", 40, &P::EmployeeID),
            recordColumn<P>(u"PaymentType", 40, &P::PaymentType),
            recordColumn<P>(u"PaymentMethodName", 40, &P::PaymentMethodName),
            // Wide enough for the enciphered forms.
            recordColumn<P>(u"PaymentReferenceNo", 200, &P::PaymentReferenceNo).enciphered(),
            recordColumn<P>(u"PaymentDate", 10, &P::PaymentDate),
            recordColumn<P>(u"GatewayTransactionID", 200, &P::GatewayTransactionID).enciphered(),
            recordColumn<P>(u"GatewayAuthorizationCode", 200, &P::GatewayAuthorizationCode).enciphered(),
            recordColumn<P>(u"GatewayCancelAuthorizationCode", 200, &P::GatewayCancelAuthorizationCode)
                .enciphered(),
            recordColumn<P>(u"GatewayStatusCode", 50, &P::GatewayStatusCode),
            recordColumn<P>(u"GatewayErrorText", 150, &P::GatewayErrorText),
            recordColumn<P>(u"GatewayAuthorizationType", 50, &P::GatewayAuthorizationType),
            recordColumn<P>(u"GatewayID", 40, &P::GatewayID),
            recordColumn<P>(u"PaymentAmount", &P::PaymentAmount),
        },
        // A gift certificate's balance sums the payments of its (enciphered) number.
        {u"OrderID", u"CustomerID", u"PaymentDate", u"PaymentReferenceNo"}};
    return table;
}

int OrderPayment::clear() {
    recordResetColumns(*this);
    // Card data is held only while a payment is entered.
    CardExpirationDate = zekString();
    CardSecurityCode = zekString();
    CardHolderName = zekString();
    todayYmd(PaymentDate);
    return 1;
}

int OrderPayment::save(zekString& message) {
    RecordTransaction transaction;
    if (!transaction.begun()) return recordFailWithLastError(message);
    const zekString oldZekuid = zekuid, oldNativeId = NativeID;
    if (!saveInOpenTransaction(message)) return 0;
    if (!transaction.commit()) {
        getRecordDatabase()->getLastError(message);
        zekuid = oldZekuid;
        NativeID = oldNativeId;
        return 0;
    }
    return 1;
}

int OrderPayment::saveInOpenTransaction(zekString& message) {
    // A payment taken earlier keeps its day and cashier, so a shift close counts it once, for
    // whoever took it.
    if (PaymentDate.length() == 0) todayYmd(PaymentDate);
    if (EmployeeID.length() == 0) EmployeeID = getRecordCurrentUserId();
    if (PaymentDate.length() != 8) {
        message = u"Payment date is invalid";
        return 0;
    }
    if (PaymentAmount <= 0.01) {
        message = u"Payment amount cannot be zero";
        return 0;
    }
    if (PaymentType.length() == 0) {
        message = u"Payment Type is not set";
        return 0;
    }
    PaymentMethodName = PaymentMethod::getNameForPaymentType(PaymentType);

    std::vector<ColumnValuePair> values = recordRowValues(*this);

    IDatabase* db = getRecordDatabase();
    if (!db) return 0;
    zekString storedCustomer;
    double storedAmount = 0;
    const bool isNew = zekuid.length() == 0;
    if (!isNew) {
        int handle = recordOpen(tableName(), {{u"zekuid", zekuid}});
        if (!handle) return 0;
        int found = db->RecordsetMoveFirst(handle);
        if (found) {
            db->RecordsetGetFieldValue(handle, u"CustomerID", storedCustomer);
            db->RecordsetGetFieldValueAsDouble(handle, u"PaymentAmount", storedAmount);
        }
        recordClose(handle);
        if (!found) return 0;
    }

    zekString newZekuid = zekuid, newNativeId = NativeID;
    if (!recordWriteRow(tableName(), newZekuid, newNativeId, values, message)) return 0;
    if ((!isNew && !addToCustomerBalance(storedCustomer, storedAmount)) ||
        !addToCustomerBalance(CustomerID, -PaymentAmount))
        return recordFailWithLastError(message);
    zekuid = newZekuid;
    NativeID = newNativeId;
    return 1;
}

int OrderPayment::deleteRow(const zekString& id) {
    if (id.length() == 0) return 0;
    RecordTransaction transaction;
    if (!transaction.begun()) return 0;
    // A payment that cannot be loaded here (unknown, gone, or of another location) is not deleted:
    // its amount could not be given back.
    OrderPayment stored;
    if (!stored.loadByZekuid(id)) return 0;
    if (!recordDeleteOneRow(tableName(), id) ||
        !addToCustomerBalance(stored.CustomerID, stored.PaymentAmount))
        return 0;
    // A certificate whose sale was voided stayed only for the payments that spent it.
    if (stored.PaymentType.equalsNoCase(PaymentMethod::giftCardTypeName()) &&
        !GiftCertificate::deleteIfSaleVoided(stored.PaymentReferenceNo))
        return 0;
    return transaction.commit();
}

int OrderPayment::loadForOrder(const zekString& orderId, std::vector<OrderPayment>& payments) {
    recordLoadList(payments, {{u"OrderID", orderId}}, u"NativeID", 1);
    return 1;
}
