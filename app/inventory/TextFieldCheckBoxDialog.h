#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"

// One required text and one yes/no choice, as the add-on setup asks for a group or a selection.
// The caller sets the label, the caption and the starting values, shows it, and reads the values
// back when the result flag is 1.
class TextFieldCheckBoxDialog : public zekInputDialog {
public:
    TextFieldCheckBoxDialog();
    ~TextFieldCheckBoxDialog() override;

    void onOpening(WindowEvent& event) override;

    int getResult() const { return isConfirmed(); }
    zekTextField& getTextField() { return textField; }
    zekCheckBox& getCheckBox() { return checkBox; }
    zekLabel& getLabel() { return label; }

    // Set by the caller.
    zekString labelText;
    zekString checkBoxCaption;
    // In: the starting text and check; out after OK: what the user left (text never empty).
    zekString value;
    int checkValue = 0;

protected:
    int acceptInput() override;

private:
    zekLabel label;
    zekTextField textField;
    zekCheckBox checkBox;
};
