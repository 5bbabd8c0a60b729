#include "ui/dialogs/zekGetDriveDialog.h"

#include "foundation/zekFile.h"
#include "foundation/zekFileEntry.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

zekGetDriveDialog::zekGetDriveDialog() = default;

zekGetDriveDialog::~zekGetDriveDialog() = default;

int zekGetDriveDialog::getDrive(zekComponent* owner, zekString& drive, const zekString& title) {
    zekGetDriveDialog dialog;
    dialog.setTitle(title);
    if (dialog.runOver(owner) != 1) return 0;
    drive = dialog.drive;
    return 1;
}

void zekGetDriveDialog::onOpening(WindowEvent&) {
    beginContent(500, 180);
    driveLabel.setText(u"Drive");
    driveLabel.setAlignment(0);
    zekTablePanel& panel = layoutContent(20, 10, 20, 10, {-1, -1, 100, 100}, {25, 25, 10, 30});
    panel.add(&driveLabel, 0, 0, 4, 1);
    panel.add(&driveList, 0, 1, 4, 1);
    panel.add(&okButton, 2, 3, 1, 1);
    panel.add(&cancelButton, 3, 3, 1, 1);
    driveList.removeAllItems();
    std::vector<zekFileEntry> drives;
    zekFile::listDrives(drives);
    for (const zekFileEntry& entry : drives) driveList.addItem(entry.path, zekString(), 1);
}

int zekGetDriveDialog::acceptInput() {
    driveList.getSelectedText(drive);
    drive.trim();
    if (drive.length() == 0) {
        showWarningMessage(u"Please select a drive", u"No drive selected");
        return 0;
    }
    return 1;
}
