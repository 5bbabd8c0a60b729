#pragma once

#include "records/core/Layaway.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

class OrderPayment;

// The payments made on one layaway item: listed, added through the payment entry and deleted,
// with the item's PaymentsTotal kept equal to their sum. A card payment is voided at the gateway
// before its row goes, and an authorised one whose row cannot be written is voided at once.
class App_LayawayPanelPaymentsDialog : public zekDialog {
public:
    // Loads the item and its payments before the dialog is shown.
    explicit App_LayawayPanelPaymentsDialog(const zekString& itemId);
    ~App_LayawayPanelPaymentsDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { close(); }
    void cancelAction() override { close(); }
    void actionPerformed(ActionEvent* event) override;

    void close();
    // 0 when the item's zekuid is empty.
    int loadPayments();
    int updatePaymentsTotal();

    int getPaymentsChanged() const { return paymentsChanged; }
    const zekString& getItemId() const { return itemId; }
    const Layaway& getItem() const { return item; }
    zekGridMemory& getGrid() { return grid; }
    zekButton& getCloseButton() { return closeButton; }

private:
    void buildContent();
    void addPayment();
    void deletePayment();
    // A card payment's authorisation voided; 0 after the gateway's refusal was shown.
    int voidCard(const OrderPayment& payment);

    // The item's zekuid from the constructor; emptied when no item has it.
    zekString itemId;
    Layaway item;
    zekGridMemory grid;
    zekButton closeButton;
    // 0 when it closes.
    int result = 0;
    // Set when a payment was added or deleted or PaymentsTotal corrected; the opener reads it.
    int paymentsChanged = 0;
};
