#include "ui/dialogs/zekInputDialog.h"

#include "foundation/paths.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

zekInputDialog::zekInputDialog() {
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    // Prompts carry long titles ("Please enter the discount rate ..."); the buttons keep the
    // layout of the width the caller chose.
    setWideEnoughForTitle(1);
}

zekInputDialog::~zekInputDialog() = default;

void zekInputDialog::defaultAction() {
    if (acceptInput() == 0) return;
    confirmed = 1;
    closeWindow();
}

void zekInputDialog::cancelAction() {
    confirmed = 0;
    onCancelled();
    closeWindow();
}

void zekInputDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId()) {
        defaultAction();
    } else if (event->getSourceId() == cancelButton.getId()) {
        cancelAction();
    } else {
        onOtherAction(event);
    }
}

int zekInputDialog::runOver(zekComponent* owner) {
    showModal(ownerOrMainWindow(owner));
    return confirmed;
}

void zekInputDialog::beginContent(int w, int h) {
    setSize(w, h);
    setCentered(1);
    confirmed = 0;
    prepareDialogButton(okButton, u"OK", u"ok.gif", this);
    prepareDialogButton(cancelButton, u"Cancel", u"cancel.gif", this);
}

zekTablePanel& zekInputDialog::layoutContent(int left, int top, int right, int bottom,
                                             std::initializer_list<int> columns,
                                             std::initializer_list<int> rows) {
    zekTablePanel& panel = *getContentPanel();
    panel.setMargins(left, top, right, bottom);
    for (int size : columns) panel.addColumn(size, -1);
    for (int size : rows) panel.addRow(size, -1);
    return panel;
}

void prepareDialogButton(zekButton& button, const zekString& caption, const zekString& imageFile,
                         zekActionHandler* handler) {
    button.setText(caption);
    button.setActionHandler(handler);
    button.setImage(getApplication().getImagesFolder() + pathSeparator() + imageFile, 0);
}

zekComponent* ownerOrMainWindow(zekComponent* owner) {
    return owner != nullptr ? owner : getApplication().getMainWindow();
}

zekString singleLine(const zekString& text) {
    zekString line = text;
    for (int i = 0; i < line.length(); ++i) {
        if (line.charAt(i) == u'\r' || line.charAt(i) == u'\n') line.setCharAt(i, u' ');
    }
    return line;
}
