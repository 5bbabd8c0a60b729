#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"

// Asks for one line of text under a one-line prompt.
class zekGetStringDialog : public zekInputDialog {
public:
    // 0 or less: 300 pixels wide.
    explicit zekGetStringDialog(int width);
    ~zekGetStringDialog() override;

    // 1 after OK with the field's text in text; 0 leaves text as it was. Span and width -1 give
    // the defaults (the field across all six columns, 300 pixels).
    static int getString(zekComponent* owner, const zekString& prompt, zekString& text, int password,
                         const zekString& title, int fieldSpan, int width);

    void onOpening(WindowEvent& event) override;

    void setPrompt(const zekString& text) { prompt = text; }
    // Columns of the six; values outside 1 to 6 mean 6.
    void setFieldSpan(int span) { fieldSpan = span; }
    zekTextField& getTextField() { return textField; }
    zekLabel& getPromptLabel() { return promptLabel; }

private:
    int width;
    int fieldSpan = -1;
    zekString prompt;
    zekLabel promptLabel;
    zekTextField textField;
};
