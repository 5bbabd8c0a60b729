/*
 * Wraps the gateway account panel in a window with Save and Cancel. The panel loads the stored
 * account while it is being constructed, before the window opens, and Save passes through its
 * checks before the dialog closes.
 */
#include "app/settings/App_PaymentGatewaySetupDialog.h"

#include "app/settings/settingsScreenKit.h"
#include "ui/windowing/events.h"

namespace {
constexpr int kFill = zekTablePanel::FILL;
} // namespace

App_PaymentGatewaySetupDialog::App_PaymentGatewaySetupDialog() {
    setTitle(u"Payment Gateway Account Setup");
    setUpImageButtons(this, {{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
}

App_PaymentGatewaySetupDialog::~App_PaymentGatewaySetupDialog() = default;

void App_PaymentGatewaySetupDialog::onOpening(WindowEvent&) {
    setSize(400, 470);
    setCentered(1);
    result = 0;
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    // The panel covers all four columns of the filling row 0, so it takes the height left over by
    // the gap and the button row.
    layOutSettingsPanel(*content, 20, 20, 20, 20, {kFill, 100, 100, kFill}, {kFill, 10, 30});
    content->add(&panel, 0, 0, 4, 1);
    content->add(&saveButton, 1, 2, 1, 1);
    content->add(&cancelButton, 2, 2, 1, 1);
}

void App_PaymentGatewaySetupDialog::defaultAction() {
    // A refused save has already shown its reason, so the window just stays open with the typed
    // values.
    if (!panel.saveSettings()) return;
    result = 1;
    closeWindow();
}

void App_PaymentGatewaySetupDialog::cancelAction() {
    closeWindow();
}

void App_PaymentGatewaySetupDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == saveButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}
