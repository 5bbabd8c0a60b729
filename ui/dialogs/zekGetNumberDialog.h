#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"

// Asks for a number within an inclusive range, with a fixed number of decimal places.
class zekGetNumberDialog : public zekInputDialog {
public:
    zekGetNumberDialog();
    ~zekGetNumberDialog() override;

    // 1 after OK with the field's value in value; 0 leaves it as it was.
    static int getNumber(zekComponent* owner, double minimum, double maximum, int decimals,
                         const zekString& prompt, zekString& value, const zekString& title);

    // Ignored when maximum is below minimum.
    void setRange(double minimum, double maximum, int decimals);
    void setPrompt(const zekString& text) { prompt = text; }

    void onOpening(WindowEvent& event) override;

    zekMaskedField& getNumberField() { return numberField; }
    zekLabel& getPromptLabel() { return promptLabel; }
    zekLabel& getRangeLabel() { return rangeLabel; }
    const zekString& getRangeText() const { return rangeText; }
    int getDecimals() const { return decimals; }

protected:
    int acceptInput() override;

private:
    double minimum = -1999999999;
    double maximum = 1999999999;
    int decimals = 2;
    zekString rangeText;
    zekString prompt;
    zekLabel promptLabel;
    zekLabel rangeLabel;
    zekMaskedField numberField;
};
