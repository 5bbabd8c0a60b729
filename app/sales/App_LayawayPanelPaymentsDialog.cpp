#include "app/sales/App_LayawayPanelPaymentsDialog.h"

#include "app/sales/cardVoid.h"
#include "app/sales/salesScreenKit.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/screenServices.h"
#include "foundation/dates.h"
#include "records/core/OrderPayment.h"
#include "records/core/recordSupport.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

#include <cmath>
#include <vector>

namespace {

// Card numbers never show in full.
zekString shownReference(const OrderPayment& payment) {
    const zekString& reference = payment.PaymentReferenceNo;
    if (!payment.PaymentType.equalsNoCase(u"CreditCard") || reference.length() <= 4) return reference;
    return u"****" + reference.substring(reference.length() - 4);
}

} // namespace

App_LayawayPanelPaymentsDialog::App_LayawayPanelPaymentsDialog(const zekString& id) : itemId(id) {
    setTitle(u"Layway");
    buildContent();
}

App_LayawayPanelPaymentsDialog::~App_LayawayPanelPaymentsDialog() = default;

void App_LayawayPanelPaymentsDialog::buildContent() {
    grid.setTitle(u"SELECTED LAYAWAY ITEM PAYMENTS");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"PaymentType", u"Payment Type", 2, kAlignLeft, 0, zekGridType::Text);
    grid.addColumn(u"PaymentReference", u"Reference#", 2, kAlignLeft, 0, zekGridType::Text);
    grid.addColumn(u"PaymentAmount", u"Amount", 1, kAlignRight, 0, zekGridType::Number);
    grid.addColumn(u"itemid", u"paymentid", 1, kAlignRight, 0, zekGridType::Number, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    if (itemId.length() == 0) return;
    if (!item.loadByZekuid(itemId)) {
        itemId = zekString();
        showWarningMessage(u"Invalid Layaway Item ID", u"Layaway Payments");
        return;
    }
    loadPayments();
    grid.setShowAddButton(1);
    grid.setShowDeleteButton(1);
    grid.setActionHandler(this);
}

void App_LayawayPanelPaymentsDialog::onOpening(WindowEvent&) {
    setTitle(u"Layway");
    setSize(800, 500);
    setCentered(1);
    result = 0;
    paymentsChanged = 0;
    layOutBodyAndClose(*this, grid, closeButton);
}

void App_LayawayPanelPaymentsDialog::close() {
    result = 0;
    closeWindow();
}

int App_LayawayPanelPaymentsDialog::loadPayments() {
    if (itemId.length() == 0) return 0;
    setCursor(kWaitCursor);
    grid.setRepaintEnabled(0);
    grid.removeAllRows();
    std::vector<OrderPayment> payments;
    recordLoadList(payments, {{u"LayawayItemID", itemId}});
    for (const OrderPayment& payment : payments) {
        const std::int64_t row = grid.addRow(0);
        if (row < 0) continue;
        // A type without a payment method of its own has no method name to show.
        grid.setValue(row, u"PaymentType",
                      payment.PaymentMethodName.length() > 0 ? payment.PaymentMethodName
                                                             : payment.PaymentType);
        grid.setValue(row, u"PaymentReference", shownReference(payment));
        grid.setValue(row, u"PaymentAmount", zekString::fromDouble(payment.PaymentAmount, 2));
        grid.setValue(row, u"itemid", payment.zekuid);
    }
    updatePaymentsTotal();
    grid.setTitle(u"[" + item.Name + u"] Payments / Remaining Balance = [" +
                  zekString::fromDouble(item.ItemTotal - item.PaymentsTotal, 2) + u"]");
    grid.setRepaintEnabled(1);
    setCursor(kArrowCursor);
    return 1;
}

int App_LayawayPanelPaymentsDialog::updatePaymentsTotal() {
    if (itemId.length() == 0) return 0;
    const double remembered = item.PaymentsTotal;
    double sum = 0;
    const std::int64_t rows = grid.getRowCount();
    for (std::int64_t row = 0; row < rows; ++row) {
        double amount = 0;
        grid.getValueAsDouble(row, u"PaymentAmount", amount);
        sum += amount;
    }
    item.PaymentsTotal = sum;
    // Sums read back from two-decimal texts: a cent's difference is rounding, not a change.
    if (std::fabs(sum - remembered) > 0.01 + 1e-9) {
        zekString message;
        item.save(message);
        paymentsChanged = 1;
    }
    return 1;
}

void App_LayawayPanelPaymentsDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == closeButton.getId()) {
        close();
        return;
    }
    if (source != grid.getId()) return;
    if (grid.isAddRowAction(event->commandText))
        addPayment();
    else if (grid.isDeleteRowAction(event->commandText))
        deletePayment();
}

int App_LayawayPanelPaymentsDialog::voidCard(const OrderPayment& payment) {
    return voidCardAuthorizationOrShowReason(this, payment);
}

void App_LayawayPanelPaymentsDialog::addPayment() {
    if (itemId.length() == 0) return;
    if (item.ItemTotal - item.PaymentsTotal <= 0.01 + 1e-9) {
        showErrorMessage(u"This layway item has already been paid in full", u"No balance is due");
        return;
    }
    OrderPayment payment;
    if (!salesScreens().enterPayment(this, 0, payment, zekString())) return;
    payment.CustomerID = item.CustomerID;
    payment.EmployeeID = getApplication().getCurrentUserId();
    payment.LayawayItemID = itemId;
    todayYmd(payment.PaymentDate);
    zekString message;
    if (payment.save(message)) {
        paymentsChanged = 1;
        loadPayments();
        return;
    }
    // The card was authorised for a payment that is not stored: the hold goes before the error.
    if (isAuthorizedCardPayment(payment)) voidCard(payment);
    showErrorMessage(message, u"Error saving the new layway payment");
}

void App_LayawayPanelPaymentsDialog::deletePayment() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the payment yopu wish to delete", u"");
        return;
    }
    // The same right guards deleting payments in the payment history.
    if (!requireRight(this, u"EditPayments")) return;
    if (showQuestionMessage(u"Are you sure you want to delete the selected payment?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    zekString paymentId;
    OrderPayment payment;
    if (!grid.getValue(row, u"itemid", paymentId) || paymentId.length() == 0 ||
        !payment.loadByZekuid(paymentId)) {
        showErrorMessage(u"Error retrieving the selected payment id", u"");
        return;
    }
    // The row goes first and the card is voided before the commit, so a payment that stays keeps
    // its authorisation and an unapproved void keeps the payment.
    zekString error, reason;
    int deleted = 0;
    {
        RecordTransaction transaction;
        if (!transaction.begun() || !OrderPayment::deleteRow(paymentId)) {
            if (IDatabase* db = getApplication().getDatabase()) db->getLastError(error);
            if (error.length() == 0) error = u"Error deleting selected payment";
        } else if (!isAuthorizedCardPayment(payment) ||
                   voidCardAuthorization(payment, reason, SendFailure::Reason)) {
            deleted = transaction.commit();
            if (!deleted) error = u"Error deleting selected payment";
        }
    }
    // Boxes wait until the transaction is over.
    if (!deleted) {
        if (error.length() > 0)
            showErrorMessage(error, u"Error deleting selected payment");
        else if (reason.length() > 0)
            showErrorMessage(reason, u"Payment Processing Error");
        return;
    }
    paymentsChanged = 1;
    loadPayments();
}
