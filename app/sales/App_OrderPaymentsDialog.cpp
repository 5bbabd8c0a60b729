#include "app/sales/App_OrderPaymentsDialog.h"

#include "app/sales/App_PaymentDialog.h"
#include "app/sales/cardVoid.h"
#include "app/sales/salesScreenKit.h"
#include "foundation/paths.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

zekString twoDecimals(double value) {
    return zekString::fromDouble(value, 2);
}

} // namespace

App_OrderPaymentsDialog::App_OrderPaymentsDialog(double due, const std::vector<PaymentLine>& lines,
                                                 int settlingFlag)
    : amountDue(due), settling(settlingFlag), storedLines(lines), paymentLines(lines) {
    setTitle(u"Payments");
}

App_OrderPaymentsDialog::~App_OrderPaymentsDialog() = default;

void App_OrderPaymentsDialog::onOpening(WindowEvent&) {
    setTitle(u"Payments");
    setSize(500, 500);
    setCentered(1);
    setUpImageButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"},
                             {&clearButton, u"Clear Payment", u"clear.gif"}});
    dueCaption.setText(u"Total Due:");
    paidCaption.setText(u"Total Paid:");
    remainingCaption.setText(u"Remaining Balance:");
    dueValue.setText(twoDecimals(amountDue));
    for (zekLabel* label :
         {&dueCaption, &paidCaption, &remainingCaption, &dueValue, &paidValue, &remainingValue})
        label->setAlignment(kAlignRight);

    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {180, zekTablePanel::FILL, 100, 100}) content->addColumn(size, -1);
        for (int size : {25, 25, 25, 10, zekTablePanel::FILL, 10, 30}) content->addRow(size, -1);
        zekLabel* captions[] = {&dueCaption, &paidCaption, &remainingCaption};
        zekLabel* values[] = {&dueValue, &paidValue, &remainingValue};
        for (int i = 0; i < 3; ++i) {
            content->add(captions[i], 0, i, 3, 1);
            content->add(values[i], 3, i, 1, 1);
        }
        content->add(&grid, 0, 4, 4, 1);
        content->add(&clearButton, 0, 6, 1, 1);
        content->add(&saveButton, 2, 6, 1, 1);
        content->add(&cancelButton, 3, 6, 1, 1);
    }

    grid.setShowRowNumbers(0);
    grid.setRowHeight(48);
    if (grid.getColumnCount() == 0) {
        grid.addColumn(kIconColumn, u"", 1, kAlignCentred, 0, zekGridType::Image);
        grid.addColumn(kNameColumn, u"Payment Method", 2, kAlignLeft, 0, zekGridType::Text);
        grid.addColumn(kAmountColumn, u"Payment Amount", 2, kAlignRight, 0, zekGridType::Money);
        for (const char16_t* hidden : {kTypeColumn, kIdColumn, kReferenceColumn})
            grid.addColumn(hidden, hidden, 1, kAlignLeft, 0, zekGridType::Text, zekString(), 9, 2,
                           zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    }
    grid.setDataChangeHandler(this);
    grid.setMouseHandler(this);
    setCancelActionOnEscape(1);

    loadPaymentMethods();
    applyExistingPayments();
    double remaining = 0;
    recomputeTotals(remaining);
    result = 0;
}

void App_OrderPaymentsDialog::loadPaymentMethods() {
    grid.setRepaintEnabled(0);
    grid.removeAllRows();
    rows.clear();
    std::vector<PaymentMethod> methods;
    PaymentMethod::loadAllActive(methods);
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    for (const PaymentMethod& method : methods) {
        const std::int64_t row = grid.addRow(0);
        if (row < 0) continue;
        rows.resize(static_cast<std::size_t>(row) + 1);
        grid.setValue(row, kIdColumn, method.zekuid);
        grid.setValue(row, kTypeColumn, method.PaymentType);
        grid.setValue(row, kIconColumn, images + method.Name + u".gif");
        grid.setValue(row, kNameColumn, method.Name);
        grid.setValue(row, kAmountColumn, u"");
    }
    if (methods.empty()) showWarningMessage(u"No payment methods have been setup/loaded", zekString());
    grid.setRepaintEnabled(1);
}

void App_OrderPaymentsDialog::applyExistingPayments() {
    for (RowTenders& row : rows) row.storedAmount = 0, row.storedReference = zekString();
    auto firstRowOfType = [this](const zekString& type) -> std::int64_t {
        for (std::int64_t row = 0; row < static_cast<std::int64_t>(rows.size()); ++row) {
            zekString rowType;
            grid.getValue(row, kTypeColumn, rowType);
            if (rowType.equalsNoCase(type)) return row;
        }
        return -1;
    };
    double leftover = 0;
    for (const PaymentLine& line : storedLines) {
        const std::int64_t row = firstRowOfType(line.PaymentType);
        if (row < 0) {
            leftover += line.PaymentAmount;
            continue;
        }
        rows[row].storedAmount += line.PaymentAmount;
        rows[row].storedReference = line.PaymentReferenceNo;
    }
    if (leftover > 0.01) {
        const std::int64_t cash = firstRowOfType(PaymentMethod::cashTypeName());
        if (cash >= 0) rows[cash].storedAmount += leftover;
    }
    for (std::int64_t row = 0; row < static_cast<std::int64_t>(rows.size()); ++row) showRow(row);
}

void App_OrderPaymentsDialog::showRow(std::int64_t row) {
    const RowTenders& tenders = rows[row];
    const double amount = tenders.storedAmount + (tenders.hasNew ? tenders.fresh.PaymentAmount : 0);
    // Rows with nothing on them read "0" as they did before anything was entered.
    grid.setValue(row, kAmountColumn,
                  tenders.hasNew || tenders.storedAmount != 0 ? twoDecimals(amount) : zekString(u"0"));
    grid.setValue(row, kReferenceColumn,
                  tenders.hasNew ? tenders.fresh.PaymentReferenceNo : tenders.storedReference);
}

void App_OrderPaymentsDialog::recomputeTotals(double& remaining) {
    double sum = 0;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        double amount = 0;
        if (grid.getValueAsDouble(row, kAmountColumn, amount)) sum += amount;
    }
    totalPaid = sum;
    paidValue.setText(twoDecimals(totalPaid));
    remaining = amountDue - totalPaid;
    remainingValue.setText(twoDecimals(remaining));
    const double tolerance = 1e-9;
    if (remaining <= -0.01 + tolerance)
        remainingCaption.setForegroundColor(zekColor(0, 128, 0));
    else if (remaining >= 0.01 - tolerance)
        remainingCaption.setForegroundColor(zekColor(255, 0, 0));
    else
        remainingCaption.setForegroundColor(zekColor(0, 0, 0));
}

void App_OrderPaymentsDialog::dataChanged(ChangeEvent* event) {
    if (event == nullptr || event->getSourceId() != grid.getId()) return;
    double remaining = 0;
    recomputeTotals(remaining);
}

void App_OrderPaymentsDialog::mousePerformed(MouseEvent* event) {
    if (event == nullptr || event->getSourceId() != grid.getId() || event->clickCount <= 1) return;
    enterSelectedPayment();
}

const PaymentLine* App_OrderPaymentsDialog::newTenderAt(std::int64_t row) const {
    if (row < 0 || row >= static_cast<std::int64_t>(rows.size()) || !rows[row].hasNew) return nullptr;
    return &rows[row].fresh;
}

int App_OrderPaymentsDialog::releaseTender(const PaymentLine& tender) {
    if (!isAuthorizedCardPayment(tender)) return 1;
    return voidCardAuthorizationOrShowReason(this, tender);
}

void App_OrderPaymentsDialog::releaseAllTenders() {
    for (RowTenders& row : rows) {
        if (!row.hasNew) continue;
        releaseTender(row.fresh);
        row.hasNew = 0;
        row.fresh = PaymentLine();
    }
}

void App_OrderPaymentsDialog::enterSelectedPayment() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0 || row >= static_cast<std::int64_t>(rows.size())) return;
    zekString type;
    grid.getValue(row, kTypeColumn, type);
    // The new tender replaces the row's earlier one, so what that one paid is due again.
    double due = remainingValue.getText().toDouble();
    if (rows[row].hasNew) due += rows[row].fresh.PaymentAmount;
    OrderPayment entry;
    if (!App_PaymentDialog::enterPayment(this, due, entry, type)) return;
    RowTenders& tenders = rows[row];
    if (tenders.hasNew && !releaseTender(tenders.fresh)) {
        // The earlier authorisation still holds money on the card: it stays, the new entry goes.
        releaseTender(entry);
        return;
    }
    tenders.fresh = static_cast<const PaymentLine&>(entry);
    tenders.hasNew = 1;
    showRow(row);
    double remaining = 0;
    recomputeTotals(remaining);
}

void App_OrderPaymentsDialog::clearSelectedPayment() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0 || row >= static_cast<std::int64_t>(rows.size())) {
        showErrorMessage(u"You must select the payment you wish to clear", u"Nothing selected");
        return;
    }
    if (showQuestionMessage(
            u"Are you sure you want to clear the payment amount for the selected patment method?",
            u"Confirm Amount Reset", kQuestionYesNo) != kAnswerYes)
        return;
    // Stored payments are taken back through the payment history, not here.
    RowTenders& tenders = rows[row];
    if (tenders.hasNew) {
        if (!releaseTender(tenders.fresh)) return;
        tenders.hasNew = 0;
        tenders.fresh = PaymentLine();
    }
    showRow(row);
    double remaining = 0;
    recomputeTotals(remaining);
}

void App_OrderPaymentsDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveButton.getId())
        savePayments();
    else if (source == cancelButton.getId())
        cancelPayments();
    else if (source == clearButton.getId())
        clearSelectedPayment();
}

void App_OrderPaymentsDialog::savePayments() {
    double remaining = 0;
    recomputeTotals(remaining);
    if (settling && remaining >= 0.01 - 1e-9) {
        showErrorMessage(u"Balance must be fully paid", zekString());
        return;
    }
    paymentLines = storedLines;
    for (RowTenders& row : rows)
        if (row.hasNew) paymentLines.push_back(row.fresh);
    // Handed over: the opener keeps or voids them from here on.
    for (RowTenders& row : rows) row.hasNew = 0, row.fresh = PaymentLine();
    result = 1;
    closeWindow();
}

void App_OrderPaymentsDialog::cancelPayments() {
    releaseAllTenders();
    paymentLines.clear();
    result = 0;
    closeWindow();
}
