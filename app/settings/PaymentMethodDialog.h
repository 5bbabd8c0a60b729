#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Payment Methods Setup": adds, deactivates and renames the tenders and gives each its picture,
// the GIF file named after the method in the images folder. Every change is stored at once.
class PaymentMethodDialog : public zekDialog {
public:
    PaymentMethodDialog();
    ~PaymentMethodDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    void loadPaymentMethods();
    void addMethod();
    void deleteMethod();
    void renameMethod();
    void assignPicture();

    // The picture file of a method; empty for a name that cannot be a plain file name.
    static zekString picturePath(const zekString& name);

    // The grid's column keys.
    static constexpr const char16_t* kIconColumn = u"paymentmethodicon";
    static constexpr const char16_t* kNameColumn = u"paymentmethodname";
    static constexpr const char16_t* kTypeColumn = u"paymentmethodtype";
    static constexpr const char16_t* kIdColumn = u"paymentmethodid";

    int result = 0;
    zekTextField nameField;
    zekComboBox typeList;
    zekGridMemory grid;
    zekButton addButton;
    zekButton deleteButton;
    zekButton renameButton;
    zekButton pictureButton;
    zekButton closeButton;

private:
    // The selected row's key and type; 0 with the refusal shown when none is selected.
    int selectedMethod(const char16_t* nothingSelected, zekString& id, zekString& type, std::int64_t& row);
    // As selectedMethod, and refused with protectedText for the cash and gift card methods.
    int selectedChangeable(const char16_t* nothingSelected, const char16_t* protectedText, zekString& id,
                           std::int64_t& row);
    // 1 when the type is that of the active cash or gift card method.
    static int isProtectedType(const zekString& type);
    void appendRow(const zekString& name, const zekString& type, const zekString& id);

    zekLabel nameCaption;
    zekLabel nameHint;
    zekLabel typeCaption;
};
