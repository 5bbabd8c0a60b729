#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/zekDialog.h"

#include <initializer_list>

// The frame of the fuel type, tank and pump forms: OK and Cancel, and the form's own check on OK.
// The list fills the value members before showing the form and reads them after an OK.
class FuelSetupEntryDialog : public zekDialog {
public:
    ~FuelSetupEntryDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { accept(); }
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void accept();

    int getResult() const { return result; }
    zekButton& getOkButton() { return okButton; }
    zekButton& getCancelButton() { return cancelButton; }

protected:
    FuelSetupEntryDialog(const zekString& title, int width, int height);
    // Adds the columns and rows, the captions and fields.
    virtual void layOut(zekTablePanel& content) = 0;
    // Shows the value members in the fields.
    virtual void showValues() = 0;
    // Takes the fields into the value members; the refusal's text, or 0 when accepted.
    virtual const char16_t* check() = 0;
    // After the window is built; the tank form closes here when there is no fuel type.
    virtual void opened() {}
    void placeButtons(zekTablePanel& content, int okColumn, int cancelColumn, int row);

    // The active fuel types: text the name, value the key, in order of the names.
    static void fillFuelTypeChoice(zekComboBox& choice);

    int result = 0;

private:
    zekButton okButton;
    zekButton cancelButton;
    int width;
    int height;
};

// The whole number that the text starts with (after blanks, with an optional sign); 0 when no
// digit comes first: "60.7" counts 60.
int leadingWholeNumber(const zekString& text);
