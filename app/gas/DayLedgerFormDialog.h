#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

#include <memory>
#include <vector>

// The one design of the four day ledger entry forms: a caption and a field per edited column,
// Save and Cancel. The opener fills the values, shows the form and, when the result is 1, reads
// the values back and stores the row itself.
class DayLedgerFormDialog : public zekDialog {
public:
    ~DayLedgerFormDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // Runs the checks; on the first failure shows it and keeps the form open, else copies the
    // fields into the values and closes with result 1.
    void acceptEntry();

    int getResult() const { return result; }
    // The text field of the nth edited column (the fuel type list has none).
    zekTextField& getField(int index) { return fields[index]->text; }
    int getFieldCount() const { return static_cast<int>(fields.size()); }
    zekButton& getSaveButton() { return saveButton; }
    zekButton& getCancelButton() { return cancelButton; }

protected:
    DayLedgerFormDialog(const zekString& title, int width, int height);

    struct Field {
        zekLabel caption;
        zekTextField text;
        zekComboBox* list = nullptr;
        zekString* textValue = nullptr;
        double* amountValue = nullptr;
        // Decimals an amount shows with.
        int decimals = 2;
        int wide = 0;
    };
    void addText(const zekString& caption, zekString& value, int wide = 0);
    void addAmount(const zekString& caption, double& value, int decimals = 2);
    void addList(const zekString& caption, zekComboBox& list, zekString& value);
    void setCaptionsRightAligned() { captionsRight = 1; }

    // The checks in their order: the first refusal's text and caption, or 0 when all pass.
    virtual int refuse(zekString& text, zekString& caption) = 0;
    // After the values took the fields.
    virtual void accepted() {}
    // Before the fields show the values.
    virtual void opening() {}

    // Checks on a field's text as typed.
    static int amountAboveZero(const Field& field);
    static int wholeAboveZero(const Field& field);
    static int isEmpty(const Field& field);
    const Field& field(int index) const { return *fields[index]; }

private:
    std::vector<std::unique_ptr<Field>> fields;
    zekButton saveButton;
    zekButton cancelButton;
    int width;
    int height;
    int captionsRight = 0;
    int result = 0;
};
