#pragma once

#include "app/sales/FilteredHistoryDialog.h"

// "Payment History": the stored payments by customer and payment date, and the deletion of one.
// A card payment's authorisation is voided at the gateway before its row goes; a payment that
// cannot be voided stays.
class App_PaymentHistoryDialog : public FilteredHistoryDialog {
public:
    App_PaymentHistoryDialog();
    ~App_PaymentHistoryDialog() override;

    void reloadPayments();

protected:
    void reload() override { reloadPayments(); }
    void addColumns() override;
    void deleteSelected() override;
    // Voids the authorisation at the card gateway without a box of the gateway's own (it runs
    // inside the deletion's transaction): 1 when it was voided, 0 with the reason, shown once the
    // transaction is over.
    virtual int voidCardPayment(const zekString& authorizationCode, const zekString& transactionId,
                                const zekString& authorizationType, zekString& reason);
};
