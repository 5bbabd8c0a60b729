#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekRadioButton.h"
#include "ui/widgets/zekSeparator.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Cash Drawer Setup": how the drawer is opened, through the receipt printer or by codes sent to
// a port, kept in "zekDrawer.dat".
class App_CashDrawerSetupDialog : public zekDialog {
public:
    App_CashDrawerSetupDialog();
    ~App_CashDrawerSetupDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    int loadSettings();
    int saveSettings();
    void saveAndClose();

    zekCheckBox& getPrinterBox() { return printerBox; }
    zekCheckBox& getFullyPaidBox() { return fullyPaidBox; }
    zekTextField& getCodesField() { return codesField; }
    zekComboBox& getPortList() { return portList; }
    zekRadioButton& getPortTypes() { return portTypes; }
    zekButton& getTestButton() { return testButton; }
    zekButton& getOkButton() { return okButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    void applyEnabling();

    zekCheckBox printerBox;
    zekCheckBox fullyPaidBox;
    // Not placed on the screen: its value goes from the file back to the file.
    zekCheckBox showButtonBox;
    zekTextField codesField;
    zekComboBox portList;
    zekRadioButton portTypes;
    zekLabel codesCaption;
    zekLabel codesHint;
    zekLabel portCaption;
    zekLabel portTypeCaption;
    zekSeparator portSeparator;
    zekSeparator lowerSeparator;
    zekButton testButton;
    zekButton okButton;
    zekButton cancelButton;
};
