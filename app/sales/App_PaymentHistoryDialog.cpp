#include "app/sales/App_PaymentHistoryDialog.h"

#include "app/sales/cardVoid.h"
#include "foundation/cipher.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/recordSupport.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;

const FilteredHistoryDialog::Look kLook = {u"Payment History", u"Payment History", u"Delete", 110, 110, 0};

// The authorisation types the gateway can void; a card payment of any other type (one never
// authorised included) has nothing to cancel.
bool isVoidableAuthorization(const zekString& type) {
    for (const char16_t* voidable : {u"AUTH_ONLY", u"AUTH_CAPTURE", u"CAPTURE_ONLY"})
        if (type.compareNoCase(voidable) == 0) return true;
    return false;
}

} // namespace

App_PaymentHistoryDialog::App_PaymentHistoryDialog() : FilteredHistoryDialog(kLook) {}

App_PaymentHistoryDialog::~App_PaymentHistoryDialog() = default;

void App_PaymentHistoryDialog::addColumns() {
    grid.addColumn(u"CustomerID", u"Customer", 2, kLeft, 0, zekGridType::Lookup);
    grid.addColumn(u"PaymentAmount", u"Payment<br>Amount", 1, kRight, 0, zekGridType::Money);
    grid.addColumn(u"PaymentDate", u"Payment Date", 1, kCentred, 0, zekGridType::Date);
    grid.addColumn(u"PaymentMethodName", u"Payment Method", 1, kCentred, 0, zekGridType::Text);
    grid.setLookupColumn(u"CustomerID", Customer::tableName(), u"zekuid", u"Name");
}

void App_PaymentHistoryDialog::reloadPayments() {
    reloadGrid(OrderPayment::tableName(), u"CustomerID", u"PaymentDate");
}

int App_PaymentHistoryDialog::voidCardPayment(const zekString& authorizationCode,
                                              const zekString& transactionId,
                                              const zekString& authorizationType, zekString& reason) {
    if (voidAtGateway(authorizationCode, transactionId, authorizationType, reason, SendFailure::Reason))
        return 1;
    // Without a gateway nothing can be voided.
    if (!getApplication().getPaymentGatewayHelper().hasGateway())
        reason = u"Payment Gateway not currently set";
    return 0;
}

void App_PaymentHistoryDialog::deleteSelected() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No payment is currently selected", u"");
        return;
    }
    zekString transactionId, authorizationType, authorizationCode;
    if (!grid.getValue(row, u"GatewayTransactionID", transactionId) ||
        !grid.getValue(row, u"GatewayAuthorizationType", authorizationType) ||
        !grid.getValue(row, u"GatewayAuthorizationCode", authorizationCode)) {
        showErrorMessage(u"Error retrieving the selected payment info", u"");
        return;
    }
    zekString paymentId, orderId, layawayItemId, paymentType;
    grid.getValue(row, u"zekuid", paymentId);
    grid.getValue(row, u"OrderID", orderId);
    grid.getValue(row, u"LayawayItemID", layawayItemId);
    grid.getValue(row, u"PaymentType", paymentType);
    orderId.trim();
    layawayItemId.trim();
    // A payment on the customer's account belongs to no order or layaway item: it is kept, and
    // so its authorisation too.
    if (orderId.length() == 0 && layawayItemId.length() == 0) {
        showWarningMessage(u"Only a payment of an order or of a layaway item can be deleted", u"");
        return;
    }
    if (showQuestionMessage(u"The payment will be deleted permanently, are you sure you want to delete the "
                            u"selected payment?",
                            u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
        return;
    const bool needsVoid =
        paymentType.compareNoCase(u"CreditCard") == 0 && isVoidableAuthorization(authorizationType);
    zekString failure;
    bool kept = true;
    {
        // The row, the balance it gives back and the order's paid total change together; the
        // authorisation is voided only once they are written, so a payment that stays keeps it.
        RecordTransaction transaction;
        if (!transaction.begun() || !OrderPayment::deleteRow(paymentId) ||
            (orderId.length() > 0 && !OrderHeader::updatePaymentsTotal(orderId)))
            failure = u"Error deleting the selected payment";
        else if (needsVoid && !voidCardPayment(decryptString(authorizationCode), decryptString(transactionId),
                                               authorizationType, failure)) {
            // Kept; the reason waits for the rollback (empty when the gateway gave none).
        } else if (!transaction.commit())
            failure = u"Error deleting the selected payment";
        else
            kept = false;
    }
    if (kept) {
        if (failure.length() > 0) showErrorMessage(failure, u"");
        return;
    }
    reloadPayments();
}
