#include "app/employees/RecordListDialog.h"

#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/zekTablePanel.h"

RecordListDialog::RecordListDialog(const zekString& title, RecordListPanel& panel, int closeWidth)
    : windowTitle(title), listPanel(panel), closeColumnWidth(closeWidth) {
    setTitle(title);
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
}

RecordListDialog::~RecordListDialog() = default;

void RecordListDialog::onOpening(WindowEvent&) {
    setTitle(windowTitle);
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    prepareDialogButton(closeButton, u"Close", u"close.gif", this);
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    content->addColumn(zekTablePanel::FILL, -1);
    content->addColumn(closeColumnWidth, -1);
    for (int height : {zekTablePanel::FILL, 15, 30}) content->addRow(height, -1);
    content->add(&listPanel, 0, 0, 2, 1);
    content->add(&closeButton, 1, 2, 1, 1);
}

void RecordListDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void RecordListDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void RecordListDialog::actionPerformed(ActionEvent* event) {
    if (event != nullptr && event->getSourceId() == closeButton.getId())
        defaultAction();
    else
        zekDialog::actionPerformed(event);
}
