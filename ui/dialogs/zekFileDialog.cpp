#include "ui/dialogs/zekFileDialog.h"

#include "foundation/paths.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

zekFileDialog::zekFileDialog() {
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
}

zekFileDialog::~zekFileDialog() = default;

void zekFileDialog::setFolderMode(int flag) {
    folderMode = flag;
    browser.setFolderMode(flag);
}

void zekFileDialog::onOpening(WindowEvent&) {
    setTitle(u"Browse");
    setSize(800, 520);
    setCentered(1);
    accepted = 0;
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    okButton.setText(u"OK");
    okButton.setActionHandler(this);
    okButton.setImage(images + u"ok.gif", 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setActionHandler(this);
    cancelButton.setImage(images + u"cancel.gif", 0);
    fileNameCaption.setText(u"File Name:");

    zekTablePanel* panel = getContentPanel();
    panel->setMargins(20, 20, 20, 20);
    for (int width : {120, zekTablePanel::FILL, 20, 100, 5, 100}) panel->addColumn(width, -1);
    for (int height : {zekTablePanel::FILL, 10, 30}) panel->addRow(height, -1);
    panel->add(&browser, 0, 0, 6, 1);
    if (folderMode != 1) {
        panel->add(&fileNameCaption, 0, 2, 1, 1);
        panel->add(&fileNameField, 1, 2, 1, 1);
    }
    panel->add(&okButton, 3, 2, 1, 1);
    panel->add(&cancelButton, 5, 2, 1, 1);
    browser.setActionHandler(this);
}

void zekFileDialog::defaultAction() {
    std::vector<zekString> paths;
    browser.getSelectedPaths(paths);
    if (paths.empty()) {
        showWarningMessage(u"No file(s) selected.", u"No selected file(s)");
        return;
    }
    accepted = 1;
    closeWindow();
}

void zekFileDialog::cancelAction() {
    accepted = 0;
    closeWindow();
}

void zekFileDialog::actionPerformed(ActionEvent* event) {
    const std::int64_t source = event->getSourceId();
    if (source == okButton.getId() || source == browser.getId()) {
        defaultAction();
    } else if (source == cancelButton.getId()) {
        cancelAction();
    }
}

int chooseFolderInFileDialog(zekComponent* owner, zekString& folder) {
    zekFileDialog dialog;
    dialog.setFolderMode(1);
    dialog.setMultiSelect(0);
    zekComponent* shownOver = owner;
    if (!shownOver) shownOver = getApplication().getMainWindow();
    dialog.showModal(shownOver);
    std::vector<zekString> paths;
    dialog.getSelectedPaths(paths);
    if (dialog.accepted != 1 || paths.empty()) return 0;
    folder = paths.front();
    return 1;
}
