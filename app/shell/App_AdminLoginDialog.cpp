#include "app/shell/App_AdminLoginDialog.h"

#include "foundation/paths.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

App_AdminLoginDialog::App_AdminLoginDialog() {
    setTitle(u"Administrator Login");
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    passwordField.setPassword();
}

App_AdminLoginDialog::~App_AdminLoginDialog() = default;

void App_AdminLoginDialog::onOpening(WindowEvent&) {
    setSize(360, 200);
    confirmed = 0;
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    userNameCaption.setText(u"User Name");
    passwordCaption.setText(u"Password");
    okButton.setText(u"OK");
    okButton.setImage(images + u"ok.gif", 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(images + u"cancel.gif", 0);
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(10, 10, 10, 10);
    content->addColumn(100, -1);
    content->addColumn(zekTablePanel::FILL, -1);
    content->addColumn(90, -1);
    content->addColumn(90, -1);
    for (int size : {25, 10, 25, zekTablePanel::FILL, 30}) content->addRow(size, -1);
    content->add(&userNameCaption, 0, 0, 1, 1);
    content->add(&userNameField, 1, 0, 3, 1);
    content->add(&passwordCaption, 0, 2, 1, 1);
    content->add(&passwordField, 1, 2, 3, 1);
    content->add(&okButton, 2, 4, 1, 1);
    content->add(&cancelButton, 3, 4, 1, 1);
    setFocus(&userNameField);
}

void App_AdminLoginDialog::defaultAction() {
    confirmed = 1;
    closeWindow();
}

void App_AdminLoginDialog::cancelAction() {
    confirmed = 0;
    closeWindow();
}

void App_AdminLoginDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}
