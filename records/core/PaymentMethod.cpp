/*
 * Keeps the payment methods, at most one active method for a payment type as far as the check
 * before saving can see. Payments take their method name from here by type. One lookup by type
 * leaves the matching to the query, the other loads the active rows and compares them in memory.
 */
#include "records/core/PaymentMethod.h"

const RecordTable<PaymentMethod>& PaymentMethod::recordTable() {
    using M = PaymentMethod;
    static const RecordTable<M> table{u"PaymentMethod",
                                      {
                                          recordColumn(u"Code", 80, &M::Code),
                                          recordColumn(u"Name", 80, &M::Name),
                                          recordColumn(u"PaymentType", 30, &M::PaymentType),
                                      },
                                      {}};
    return table;
}

int PaymentMethod::getPaymentTypes(std::vector<zekString>& types) {
    types = {cashTypeName(),     creditCardTypeName(), checkTypeName(),
             giftCardTypeName(), transferTypeName(),   otherTypeName()};
    return 1;
}

int PaymentMethod::loadActiveByPaymentType(const zekString& paymentType) {
    return recordFindBy(*this, {{u"isActive", zekString(u"N"), u"<>"}, {u"PaymentType", paymentType}});
}

int PaymentMethod::validateAndSave(zekString& message) {
    if (Name.length() == 0) {
        message = u"Payment method name is not set";
        return 0;
    }
    if (PaymentType.length() == 0) {
        message = u"Payment type must be set";
        return 0;
    }
    PaymentMethod existing;
    // The row found may be the one being saved, so an equal zekuid passes; a new record has an
    // empty one and is refused.
    if (existing.loadActiveByPaymentType(PaymentType) && !existing.zekuid.equalsNoCase(zekuid)) {
        message = u"A payment method for the selected payment type already exists";
        return 0;
    }
    // Code always follows Name, whatever the caller put there: "Gift Card" gives "giftcard".
    Code = Name;
    Code.replaceAll(u" ", u"");
    Code.toLowerCase();
    return recordSave(*this, message);
}

int PaymentMethod::loadAllActive(std::vector<PaymentMethod>& methods) {
    recordLoadList(methods, {{u"isActive", zekString(u"N"), u"<>"}});
    return 1;
}

int PaymentMethod::loadByPaymentType(const zekString& paymentType, PaymentMethod& method) {
    std::vector<PaymentMethod> methods;
    loadAllActive(methods);
    for (const PaymentMethod& candidate : methods) {
        // The first match wins, ignoring case; without one, the caller's method stays unchanged.
        if (candidate.PaymentType.equalsNoCase(paymentType)) {
            method = candidate;
            return 1;
        }
    }
    return 0;
}

zekString PaymentMethod::getNameForPaymentType(const zekString& paymentType) {
    PaymentMethod method;
    // No active method gives an empty name, which OrderPayment stores without refusing the
    // payment.
    return method.loadActiveByPaymentType(paymentType) ? method.Name : zekString();
}
