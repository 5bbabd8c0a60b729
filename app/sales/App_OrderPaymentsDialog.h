#pragma once

#include "records/core/PaymentLine.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

#include <vector>

// "Payments": the balance of a sale tendered over the business's payment methods, one grid row
// per method. The opener's payments stay as they were handed in; each row takes at most one new
// tender (the payment entry's whole line, the card gateway's answer included) and shows the stored
// amount of its type plus the new one. Save hands back the stored lines unchanged followed by the
// new tenders; a card authorised here and not handed back is voided. Writes nothing to the
// database.
class App_OrderPaymentsDialog : public zekDialog, public zekMouseHandler, public zekDataChangeHandler {
public:
    // Columns of the payments grid.
    static constexpr const char16_t* kIconColumn = u"paymentmethodicon";
    static constexpr const char16_t* kNameColumn = u"paymentmethodname";
    static constexpr const char16_t* kAmountColumn = u"paymentamount";
    static constexpr const char16_t* kTypeColumn = u"paymentmethodtype";
    static constexpr const char16_t* kIdColumn = u"paymentmethodid";
    static constexpr const char16_t* kReferenceColumn = u"paymentreferenceno";

    // The lines are copied; settling asks for the whole balance before Save is accepted.
    App_OrderPaymentsDialog(double amountDue, const std::vector<PaymentLine>& lines, int settling);
    ~App_OrderPaymentsDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override {}
    void cancelAction() override { cancelPayments(); }
    // The close box cancels, so that a held authorisation is voided there too.
    void onCloseRequested() override { cancelPayments(); }
    void actionPerformed(ActionEvent* event) override;
    // A double click on a row enters that row's tender.
    void mousePerformed(MouseEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    void loadPaymentMethods();
    // Shows the opener's lines on the rows of their types (unknown types on the cash row).
    void applyExistingPayments();
    // Sums the rows, shows paid and remaining; remaining also into the out value.
    void recomputeTotals(double& remaining);
    void savePayments();
    void cancelPayments();
    // The entry of the selected row's tender, as a double click does.
    void enterSelectedPayment();
    void clearSelectedPayment();

    // 1 after Save, 0 otherwise.
    int getResult() const { return result; }
    // After Save: the stored lines as handed in, then the new tenders in row order. Empty after
    // Cancel.
    const std::vector<PaymentLine>& getPaymentLines() const { return paymentLines; }
    double getTotalPaid() const { return totalPaid; }
    // The new tender of a grid row, null when the row has none.
    const PaymentLine* newTenderAt(std::int64_t row) const;

    // ---- The screen (the tests and the render tool drive it) ----
    zekLabel dueCaption, paidCaption, remainingCaption;
    zekLabel dueValue, paidValue, remainingValue;
    zekGridMemory grid;
    zekButton saveButton, cancelButton, clearButton;

private:
    // What one grid row holds beside its cells.
    struct RowTenders {
        // Sum of the opener's lines shown on the row.
        double storedAmount = 0;
        // Reference of the last opener's line of the row's type.
        zekString storedReference;
        // The tender entered here, if any.
        int hasNew = 0;
        PaymentLine fresh;
    };

    // Writes a row's cells from what it holds.
    void showRow(std::int64_t row);
    // Gives up a tender entered here: an authorised card is voided first; 0 (the reason shown) when
    // the gateway refused.
    int releaseTender(const PaymentLine& tender);
    void releaseAllTenders();

    // Given by the opener.
    double amountDue = 0;
    int settling = 0;
    // Written by recomputeTotals.
    double totalPaid = 0;
    // 1 after Save.
    int result = 0;
    // The opener's lines as handed in; never changed.
    std::vector<PaymentLine> storedLines;
    // One per grid row, written by loadPaymentMethods, applyExistingPayments and the entries.
    std::vector<RowTenders> rows;
    // Filled by Save.
    std::vector<PaymentLine> paymentLines;
};
