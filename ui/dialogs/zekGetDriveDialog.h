#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"

// Picks one of the places that zekFile::listDrives gives: the file system root, the home folder
// and mounted media.
class zekGetDriveDialog : public zekInputDialog {
public:
    zekGetDriveDialog();
    ~zekGetDriveDialog() override;

    // 1 after OK with the chosen path in drive; 0 leaves drive as it was.
    static int getDrive(zekComponent* owner, zekString& drive, const zekString& title);

    void onOpening(WindowEvent& event) override;

    const zekString& getDriveText() const { return drive; }
    zekComboBox& getDriveList() { return driveList; }
    zekLabel& getDriveLabel() { return driveLabel; }

protected:
    int acceptInput() override;

private:
    zekComboBox driveList;
    zekLabel driveLabel;
    zekString drive;
};
