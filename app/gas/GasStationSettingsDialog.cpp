/*
 * Lets the user edit the polling settings record on a tabbed page. The constructor sets the texts,
 * onOpening() lays out the page, loads the record and fills the fields, and the three buttons end
 * in save() or cancelAction(). The loaded record stays in settings and is replaced only after a
 * successful save, so it holds what was last loaded or stored, not what is being typed. result is
 * 1 only once Save and Close has stored the fields.
 */
#include "app/gas/GasStationSettingsDialog.h"

#include "app/shell/imageButtons.h"

GasStationSettingsDialog::GasStationSettingsDialog() {
    setTitle(u"Gas Station Settings");
    setUpImageButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                             {&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});
    moveFiles.setText(u"Move Files After Processing");
    isFtp.setText(u"Is Ftp Connection");
    fileMonitor.setText(u"Use File Monitor (No Polling)");
    inputCaption.setText(u"Input Folder Path:");
    errorCaption.setText(u"Error Folder Path:");
    successCaption.setText(u"Success Folder Path:");
    intervalCaption.setText(u"Polling Interval In Seconds:");
    ftpUserCaption.setText(u"Ftp User Name:");
    ftpPasswordCaption.setText(u"Ftp Password:");
    ftpPassword.setPassword(1);
}

GasStationSettingsDialog::~GasStationSettingsDialog() = default;

void GasStationSettingsDialog::onOpening(WindowEvent&) {
    result = 0;
    setSize(700, 500);
    setCentered(1);

    pollingPage.addRow(40, -1);
    // Rows count from 0: the 40 high row is row 0 and these nine are rows 1 to 9, where the
    // controls below are placed. One more setting needs one more row here, or it lands in the 10
    // high row 10.
    for (int i = 0; i < 9; ++i) pollingPage.addRow(30, -1);
    pollingPage.addRow(10, -1);
    pollingPage.addRow(25, -1);
    pollingPage.addRow(zekTablePanel::FILL, -1);
    for (int size : {zekTablePanel::FILL, 60, zekTablePanel::FILL}) pollingPage.addColumn(size, -1);
    // The numbers are column, row, columns spanned and rows spanned: inputFolder at 1, 2, 2, 1
    // takes columns 1 and 2 of row 2. interval spans a single column and so keeps to the 60 wide
    // one.
    pollingPage.add(&fileMonitor, 1, 1, 2, 1);
    pollingPage.add(&inputCaption, 0, 2, 1, 1);
    pollingPage.add(&inputFolder, 1, 2, 2, 1);
    pollingPage.add(&errorCaption, 0, 3, 1, 1);
    pollingPage.add(&errorFolder, 1, 3, 2, 1);
    pollingPage.add(&successCaption, 0, 4, 1, 1);
    pollingPage.add(&successFolder, 1, 4, 2, 1);
    pollingPage.add(&intervalCaption, 0, 5, 1, 1);
    pollingPage.add(&interval, 1, 5, 1, 1);
    pollingPage.add(&isFtp, 1, 6, 2, 1);
    pollingPage.add(&ftpUserCaption, 0, 7, 1, 1);
    pollingPage.add(&ftpUser, 1, 7, 2, 1);
    pollingPage.add(&ftpPasswordCaption, 0, 8, 1, 1);
    pollingPage.add(&ftpPassword, 1, 8, 2, 1);
    pollingPage.add(&moveFiles, 1, 9, 2, 1);
    tabs.addTab(u"Polling Settings", 0, &pollingPage, 0, zekString());

    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {zekTablePanel::FILL, 140, 120, 120}) content->addColumn(size, -1);
        for (int size : {zekTablePanel::FILL, 10, 30}) content->addRow(size, -1);
        content->add(&tabs, 0, 0, 4, 1);
        content->add(&saveAndCloseButton, 1, 2, 1, 1);
        content->add(&saveButton, 2, 2, 1, 1);
        content->add(&cancelButton, 3, 2, 1, 1);
    }

    // Makes the row with the defaults on a database that has none.
    settings.loadFirstActive();
    inputFolder.setText(settings.InputFolderPath);
    errorFolder.setText(settings.ErrorFolderPath);
    successFolder.setText(settings.SuccessFolderPath);
    interval.setText(zekString::fromLong(settings.PollingIntervalInSeconds));
    moveFiles.setChecked(settings.MoveFilesAfterProcessing);
    isFtp.setChecked(settings.IsFtp);
    fileMonitor.setChecked(settings.UseFileMonitor);
    ftpUser.setText(settings.FtpUserName);
    ftpPassword.setText(settings.FtpPassword);
}

int GasStationSettingsDialog::save(int closeAfterwards) {
    // The edits go into a copy, so a refused or failed save leaves settings as it was. Starting
    // from the loaded record carries over whatever it holds that has no field on the page.
    GasStationPollingSettings edited = settings;
    edited.InputFolderPath = inputFolder.getText();
    edited.InputFolderPath.trim();
    edited.ErrorFolderPath = errorFolder.getText();
    edited.SuccessFolderPath = successFolder.getText();
    edited.PollingIntervalInSeconds = static_cast<int>(interval.getText().toLong());
    edited.FtpUserName = ftpUser.getText();
    edited.FtpPassword = ftpPassword.getText();
    edited.MoveFilesAfterProcessing = moveFiles.isChecked();
    edited.IsFtp = isFtp.isChecked();
    edited.UseFileMonitor = fileMonitor.isChecked();
    // Tested after the trim, so a path of blanks counts as empty. The dialog then stays open with
    // the typed text and nothing is stored.
    if (edited.InputFolderPath.length() == 0) {
        showErrorMessage(u"Please enter the path of the Input Folder", u"Invalid Input Folder Path.");
        return 0;
    }
    zekString message;
    if (!edited.save(message)) {
        showErrorMessage(message, u"Error saving the settings");
        return 0;
    }
    settings = edited;
    if (closeAfterwards) {
        // Set before the window closes, since the opener reads the result as soon as showModal()
        // returns.
        result = 1;
        closeWindow();
    } else {
        showInformationMessage(u"Saved Successfully!", zekString());
    }
    return 1;
}

void GasStationSettingsDialog::defaultAction() {
    save(1);
}

void GasStationSettingsDialog::cancelAction() {
    result = 0;
    closeWindow();
}

// The source is matched by widget id; an event from any other widget falls through without effect.
void GasStationSettingsDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const int source = event->getSourceId();
    if (source == saveButton.getId())
        save(0);
    else if (source == saveAndCloseButton.getId())
        save(1);
    else if (source == cancelButton.getId())
        cancelAction();
}
