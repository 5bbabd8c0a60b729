#pragma once

#include "ui/dialogs/zekFileBrowser.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

#include <vector>

// The browser in a modal dialog with OK and Cancel; read accepted and the selected paths after.
class zekFileDialog : public zekDialog {
public:
    zekFileDialog();
    ~zekFileDialog() override;

    void setFolderMode(int flag);
    void setMultiSelect(int flag) { browser.setMultiSelect(flag); }
    void getSelectedPaths(std::vector<zekString>& paths) const { browser.getSelectedPaths(paths); }

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    zekFileBrowser browser;
    zekLabel fileNameCaption;
    zekTextField fileNameField;
    zekButton okButton;
    zekButton cancelButton;
    int folderMode = 0;
    int accepted = 0;
};

// The folder choice of the grids' and tables' exports: the dialog in folder mode, single
// selection, over the owner (the main window when null). 1 with the folder shown when OK was
// pressed; 0 leaves folder unchanged.
int chooseFolderInFileDialog(zekComponent* owner, zekString& folder);
