#pragma once

#include "app/editions/ReceiptEntryDialog.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekMaskedField.h"

// The "Repair Order Entry" of both editions over one RepairOrder row: once saved (or opened on
// its number) only the note, the status and the return stay editable. The cellular form adds
// the carrier, the IMEI and the telephone password; the general one keeps those columns as
// stored.
class RepairEntryDialog : public ReceiptEntryDialog {
public:
    RepairEntryDialog(int cellular, const zekString& orderNumber, const zekString& customerId);
    ~RepairEntryDialog() override;

    void onOpening(WindowEvent& event) override;
    int loadRepairOrder(const zekString& orderNumber) { return loadEntry(orderNumber); }
    void saveRepairOrder() { saveEntry(); }
    void enableEntryFields(int editable) override;

    zekTextField passwordField;
    zekMaskedField estimateField;
    zekMaskedField depositField;
    zekComboBox statusList;
    zekCheckBox returnedCheck;
    zekDateSelector returnDate;

protected:
    void layOut(FormRows& rows) override;
    int loadEntry(const zekString& number) override;
    int storeEntry(zekString& message, zekString& zekuid, zekString& nativeId) override;
    void printReceipt(const zekString& number) override;
    void customerPicked(const zekString& id, const zekString& name) override;
    zekString emptyFindMessage() const override;
    zekString notFoundTitle() const override;

private:
    void showCustomer(const zekString& id);

    const int cellular;
    zekString givenCustomerId;
};

// The receipts, by repair order number; nothing for an empty or unknown number.
void printGeneralRepairReceipt(const zekString& orderNumber);
void printRepairOrderReceipt(const zekString& orderNumber);
