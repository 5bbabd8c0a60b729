#pragma once

#include "records/operations/GasStationPollingSettings.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTabbedPane.h"
#include "ui/windowing/zekTablePanel.h"

// "Gas Station Settings": where the site controller's journal files arrive and go, and how often
// the transaction monitor looks. The FTP settings are kept only.
class GasStationSettingsDialog : public zekDialog {
public:
    GasStationSettingsDialog();
    ~GasStationSettingsDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // Stores the fields; 1 when stored. With closeAfterwards the dialog closes with result 1,
    // else it says "Saved Successfully!" and stays open.
    int save(int closeAfterwards);

    int getResult() const { return result; }
    const GasStationPollingSettings& getSettings() const { return settings; }
    zekTextField& getInputFolderField() { return inputFolder; }
    zekTextField& getErrorFolderField() { return errorFolder; }
    zekTextField& getSuccessFolderField() { return successFolder; }
    zekTextField& getIntervalField() { return interval; }
    zekTextField& getFtpUserField() { return ftpUser; }
    zekTextField& getFtpPasswordField() { return ftpPassword; }
    zekCheckBox& getMoveFilesBox() { return moveFiles; }
    zekCheckBox& getFtpBox() { return isFtp; }
    zekCheckBox& getFileMonitorBox() { return fileMonitor; }
    zekButton& getSaveAndCloseButton() { return saveAndCloseButton; }
    zekButton& getSaveButton() { return saveButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    GasStationPollingSettings settings;
    zekButton saveAndCloseButton;
    zekButton saveButton;
    zekButton cancelButton;
    zekTabbedPane tabs;
    zekTablePanel pollingPage;
    zekLabel inputCaption, errorCaption, successCaption, intervalCaption, ftpUserCaption, ftpPasswordCaption;
    zekTextField inputFolder, errorFolder, successFolder, interval, ftpUser, ftpPassword;
    zekCheckBox moveFiles, isFtp, fileMonitor;
    int result = 0;
};
