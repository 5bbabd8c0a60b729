/*
 * Dialog for setting up the cash drawer. onOpening fills the controls and places them, then loads
 * the stored settings over the defaults; saveSettings reads the controls back into a
 * DrawerSettings. The printer box governs the rest: while it is ticked, the port, codes and option
 * controls are disabled. Button and check box events arrive in actionPerformed, which tells them
 * apart by control id.
 */
#include "app/sales/App_CashDrawerSetupDialog.h"

#include "app/sales/cashDrawer.h"
#include "app/sales/shiftCounting.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

App_CashDrawerSetupDialog::App_CashDrawerSetupDialog() {
    setTitle(u"Cash Drawer Setup");
}

App_CashDrawerSetupDialog::~App_CashDrawerSetupDialog() = default;

void App_CashDrawerSetupDialog::onOpening(WindowEvent&) {
    setSize(1000, 400);
    setCentered(1);
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"},
                             {&testButton, u"Test Connection", u"testconnection.gif"}});
    printerBox.setText(
        u"Check this box if your cash drawer is directly connected to your receipt printer (If so, "
        u"no additional configuration will be required)");
    // Needed so that ticking the box reaches actionPerformed, which then switches the other
    // controls.
    printerBox.setActionHandler(this);
    fullyPaidBox.setText(u"Open the cash drawer when an invoice is fully paid and saved");
    showButtonBox.setText(u"Show [Open Drawer] button on invoice screen");
    portSeparator.setText(u"Configure the cash drawer if it is connected directly to the computer");
    codesCaption.setText(
        u"Comma-delimited codes to open the cash drawer (Consult your cash drawer manual or manufacturer)");
    codesHint.setText(u"Comma-separated list of numbers (ex. 27,112,231,...)");
    codesHint.setForegroundColor(zekColor(0, 0, 255));
    portCaption.setText(u"Port: ");
    portTypeCaption.setText(u"Port Type: ");
    for (const char16_t* port : {u"COM1", u"COM2", u"COM3", u"COM4", u"USB1", u"USB2", u"USB3", u"USB4"})
        portList.addItem(port, port, 0);
    portTypes.addOption(u"Serial Port", 1);
    portTypes.addOption(u"USB Port", 3);
    portTypes.setHorizontal(1);
    // The starting choice, which stays in place when no settings can be loaded.
    portTypes.selectText(u"Serial Port");

    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 40, 20);
        // Six columns and eleven rows. The numbers in the add calls are column, row, columns
        // spanned and rows spanned, so portTypes at 3, 6, 3, 1 fills columns 3 to 5 of row 6. A
        // new row in the middle means renumbering those below it.
        for (int size : {140, 150, 150, zekTablePanel::FILL, 10, 90}) content->addColumn(size, -1);
        for (int size : {25, 25, 25, 25, 25, 25, 25, 30, 15, 30, 30}) content->addRow(size, -1);
        content->add(&printerBox, 0, 0, 5, 1);
        content->add(&portSeparator, 0, 2, 6, 1);
        content->add(&codesCaption, 1, 3, 5, 1);
        content->add(&codesField, 1, 4, 5, 1);
        content->add(&codesHint, 1, 5, 5, 1);
        content->add(&portCaption, 0, 6, 1, 1);
        content->add(&portList, 1, 6, 1, 1);
        content->add(&portTypeCaption, 2, 6, 1, 1);
        content->add(&portTypes, 3, 6, 3, 1);
        content->add(&testButton, 1, 7, 1, 1);
        content->add(&lowerSeparator, 0, 8, 6, 1);
        content->add(&fullyPaidBox, 0, 9, 5, 1);
        content->add(&okButton, 5, 9, 1, 1);
        content->add(&cancelButton, 5, 10, 1, 1);
    }
    // Comes last because the stored port and port type are selected by their text, and the lists
    // must hold their entries by then.
    loadSettings();
}

int App_CashDrawerSetupDialog::loadSettings() {
    DrawerSettings settings;
    // On failure the controls keep what onOpening gave them, and onOpening goes on without a
    // message.
    if (!loadDrawerSettings(settings)) return 0;
    printerBox.setChecked(settings.printerConnected);
    portList.selectText(settings.portName);
    portTypes.selectText(settings.portType);
    codesField.setText(settings.codes);
    fullyPaidBox.setChecked(settings.openWhenFullyPaid);
    showButtonBox.setChecked(settings.showOpenButton);
    applyEnabling();
    return 1;
}

// Disabled controls are read as well, so port and codes are stored even while the printer box is
// ticked and are there again when it is cleared.
int App_CashDrawerSetupDialog::saveSettings() {
    DrawerSettings settings;
    settings.printerConnected = printerBox.isChecked();
    // With no port selected, portName keeps the initial value of DrawerSettings.
    if (portList.getSelectedIndex() >= 0) portList.getSelectedText(settings.portName);
    portTypes.getSelectedText(settings.portType);
    settings.codes = codesField.getText();
    settings.openWhenFullyPaid = fullyPaidBox.isChecked();
    settings.showOpenButton = showButtonBox.isChecked();
    return saveDrawerSettings(settings);
}

void App_CashDrawerSetupDialog::saveAndClose() {
    // The window closes on success alone; after a failed save it stays open with the entries, so
    // the user can try again.
    if (saveSettings()) {
        closeWindow();
        return;
    }
    showWarningMessage(u"Error saving the settings.", u"Database Error");
}

void App_CashDrawerSetupDialog::applyEnabling() {
    // 1 while the drawer hangs on the computer's own port, 0 when the printer drives it; the value
    // goes straight into setEnabled.
    const int portMode = printerBox.isChecked() ? 0 : 1;
    codesField.setEnabled(portMode);
    portList.setEnabled(portMode);
    portTypes.setEnabled(portMode);
    fullyPaidBox.setEnabled(portMode);
    showButtonBox.setEnabled(portMode);
}

void App_CashDrawerSetupDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == printerBox.getId()) {
        applyEnabling();
        // The reminder appears on ticking the box, not on clearing it.
        if (printerBox.isChecked())
            showWarningMessage(u"Make sure your receipt printer is configured to automatically open the cash "
                               u"drawer. Consult your printer manual on how to do that.",
                               zekString());
    } else if (source == okButton.getId()) {
        saveAndClose();
    } else if (source == cancelButton.getId()) {
        closeWindow();
    } else if (source == testButton.getId()) {
        // openCashDrawer is given none of the dialog's values, so they are saved first, and a
        // failed save skips the test. The saved values remain stored even if the user then presses
        // Cancel.
        if (saveSettings()) openCashDrawer(zekString(), zekString());
    }
}
