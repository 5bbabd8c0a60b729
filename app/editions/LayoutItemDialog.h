#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekColorChooserField.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// The form of one table of the floor: names, picture, colours and spans. It stores nothing; the
// designer fills it, shows it and saves what it hands back.
class LayoutItemDialog : public zekDialog {
public:
    LayoutItemDialog();
    ~LayoutItemDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    // Filled by the opener; the form's values after OK.
    int result = 0;
    zekString name, actionName, imagePath;
    zekColor background{255, 255, 255};
    zekColor foreground{0, 0, 0};
    int columnSpan = 1;
    int rowSpan = 1;

    zekTextField nameField, actionNameField, imagePathField;
    zekColorChooserField backgroundChooser, foregroundChooser;
    zekSpinner columnSpanField, rowSpanField;
    zekButton okButton, cancelButton;

private:
    zekLabel captions[7];
};
