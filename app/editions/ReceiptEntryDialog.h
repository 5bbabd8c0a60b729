#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekDateSelector.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextArea.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

#include <array>

class zekTablePanel;

// The design shared by the repair order and airtime payment entries: one row found by its
// number, entered unlocked while new and locked once saved or opened on its number, and the
// save that offers the receipt and closes. Enter and Escape stay with the focused control.
class ReceiptEntryDialog : public zekDialog {
public:
    ReceiptEntryDialog(const zekString& number, int width, int height);
    ~ReceiptEntryDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    virtual void enableEntryFields(int editable) = 0;

    // Read by the opener after the dialog closed.
    int getResult() const { return result; }
    int isSaved() const { return saved; }
    const zekString& getLoadedId() const { return loadedId; }

    zekTextField numberField;
    zekButton findButton;
    zekTextField carrierField;
    zekButton selectCarrierButton;
    zekTextField customerField;
    zekButton selectCustomerButton;
    zekTextField imeiField;
    zekButton printButton;
    zekTextField telephoneField;
    zekDateSelector paymentDate;
    zekTextArea noteArea;
    zekButton saveButton;
    zekButton closeButton;

protected:
    // The rows of the form, each with its caption in the first column.
    struct FormRows {
        zekTablePanel& content;
        std::array<zekLabel, 16>& labels;
        int row = -1;
        int used = 0;
        void add(int height, const char16_t* caption);
    };
    virtual void layOut(FormRows& rows) = 0;
    // 1 when the row with that number was shown; the form is left alone otherwise.
    virtual int loadEntry(const zekString& number) = 0;
    // Stores the form; 1 with the row's key and number, else 0 with the message to show.
    virtual int storeEntry(zekString& message, zekString& zekuid, zekString& nativeId) = 0;
    virtual void printReceipt(const zekString& number) = 0;
    virtual void customerPicked(const zekString& id, const zekString& name);
    // The Find refusal for an empty number and the title of its "Not found!".
    virtual zekString emptyFindMessage() const = 0;
    virtual zekString notFoundTitle() const = 0;

    // The "Carrier:", "Customer:" and "IMEI:" rows, Print beside the IMEI.
    void addCarrierCustomerImeiRows(FormRows& rows);
    // The stored keys' names in the disabled name fields, where the rows still exist.
    void showNamesOf(const zekString& carrier, const zekString& customer);
    void saveEntry();
    // The storeEntry of a Record keyed by loadedId: the loaded row (a new one while none is),
    // filled, saved and its key and number answered.
    template <class Record, class Fill>
    int storeRecord(zekString& message, zekString& zekuid, zekString& nativeId, Fill fill);
    // The payment date as chosen into entryDate; a locked entry keeps the stored one, since keys
    // and the wheel still turn a disabled date selector.
    void storeEntryDate(zekString& entryDate) const;
    // Disabled always: the names come from the pickers.
    void disableNameFields();

    zekString givenNumber;
    // Empty while the row is new; set by a load or the first save.
    zekString loadedId;
    zekString carrierId;
    zekString customerId;

private:
    const int width;
    const int height;
    int result = 0;
    int saved = 0;
    std::array<zekLabel, 16> labels;
};

template <class Record, class Fill>
int ReceiptEntryDialog::storeRecord(zekString& message, zekString& zekuid, zekString& nativeId, Fill fill) {
    Record record;
    if (loadedId.length() > 0 && !record.loadByZekuid(loadedId)) {
        message = u"Error retrieving record from the database";
        return 0;
    }
    fill(record);
    if (!record.save(message)) return 0;
    zekuid = record.zekuid;
    nativeId = record.NativeID;
    return 1;
}
