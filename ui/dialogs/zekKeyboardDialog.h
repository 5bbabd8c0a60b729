#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"

// The on-screen keyboard: a copy of the field being edited, letter and symbol keys and a number
// pad whose keys act on the copy as the keys of a hardware keyboard would. The letter keys send
// capitals; there is no shift key.
class zekKeyboardDialog : public zekInputDialog {
public:
    // Input kinds, the numbers of the masked field's kinds; any other kind is plain text.
    static constexpr int kTextKind = 1;
    static constexpr int kMaskKind = 3;
    static constexpr int kDecimalKind = 6;
    static constexpr int kDateKind = 7;
    static constexpr int kEmailKind = 14;
    static constexpr int kPasswordKind = 15;
    static constexpr int kTelephoneKind = 16;

    // The mask serves kind 3 and the places kind 6; the maximum is not used.
    zekKeyboardDialog(int kind, const zekString& mask, double maximum, int decimalPlaces);
    ~zekKeyboardDialog() override;

    // Shows the keyboard over the owner on text; 1 after OK with the edited value in text, 0
    // with text unchanged. An empty title keeps "Keyboard".
    static int editText(zekComponent* owner, int kind, const zekString& mask, double maximum,
                        int decimalPlaces, const zekString& title, zekString& text);

    // Both editing fields start from the text.
    void setText(const zekString& text);
    // The edited value: the masked kinds without their literals, a date as "YYYYMMDD".
    zekString getText();
    int isAccepted() const { return confirmed; }

    void onOpening(WindowEvent& event) override;

    // Whether the kind edits in the masked field.
    bool usesMaskedField() const;
    zekTextField& getTextField() { return textField; }
    zekMaskedField& getMaskedField() { return maskedField; }
    zekButtonGrid& getLetterKeys() { return letterKeys; }
    zekButtonGrid& getNumberKeys() { return numberKeys; }

protected:
    void onOtherAction(ActionEvent* event) override;

private:
    int kind;
    zekString maskText;
    int decimalPlaces;
    zekTextField textField;
    zekMaskedField maskedField;
    zekButtonGrid letterKeys;
    zekButtonGrid numberKeys;
    // Where the next key acts in the masked field: a key press takes the focus to the key grid,
    // and the masked field's engine puts its caret back to 0 when it loses the focus.
    int maskedCaret = 0;
};

// A date typed as month, day, year ("MMDDYYYY", or "MM/DD/YYYY") turned into "YYYYMMDD"; any other
// length is handed back as it is.
zekString reorderTypedDate(const zekString& typed);
