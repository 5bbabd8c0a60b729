#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"

// Asks for a text through an input mask ("#" a digit place); without a mask, plain text.
class zekGetMaskedInputDialog : public zekInputDialog {
public:
    zekGetMaskedInputDialog();
    ~zekGetMaskedInputDialog() override;

    // 1 after OK with the value (without the mask's literal characters) in value; 0 leaves it.
    static int getMaskedInput(zekComponent* owner, const zekString& prompt, zekString& value,
                              const zekString& mask, const zekString& title);

    void setPrompt(const zekString& text) { prompt = text; }

    void onOpening(WindowEvent& event) override;

    zekMaskedField& getInputField() { return inputField; }
    zekLabel& getPromptLabel() { return promptLabel; }

private:
    zekString prompt;
    zekLabel promptLabel;
    zekMaskedField inputField;
};
