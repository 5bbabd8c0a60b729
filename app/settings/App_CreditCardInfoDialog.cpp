/*
 * Asks for the card data of one sample authorisation and hands it back through its public fields.
 * The opener presets the fields, shows the dialog modally, then checks result before reading them;
 * nothing is validated or stored here.
 */
#include "app/settings/App_CreditCardInfoDialog.h"

#include "app/settings/settingsScreenKit.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

namespace {
constexpr int kFill = zekTablePanel::FILL;
} // namespace

App_CreditCardInfoDialog::App_CreditCardInfoDialog() {
    setTitle(u"Credit Card Info");
    amountCaption.setText(u"Amount:");
    cardCaption.setText(u"Credit Card#:");
    expirationCaption.setText(u"Expiration Date:");
    zipCaption.setText(u"Zipcode: (Optional)");
    ccvCaption.setText(u"CCV: (Optional)");
    for (zekLabel* caption : {&amountCaption, &cardCaption, &expirationCaption, &zipCaption, &ccvCaption})
        caption->setAlignment(kSettingsRight);
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
}

App_CreditCardInfoDialog::~App_CreditCardInfoDialog() = default;

void App_CreditCardInfoDialog::onOpening(WindowEvent&) {
    setSize(400, 250);
    setCentered(1);
    // Reset at each opening, so that reusing the object cannot report an earlier OK. The input
    // fields are left alone because the opener has already filled them.
    result = 0;
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    // The five captioned fields take rows 0 to 4; row 5 is a gap of 10 above the buttons in row 6.
    layOutSettingsPanel(*content, 20, 20, 20, 20, {kFill, 150, 110, 110, kFill},
                        {25, 25, 25, 25, 25, 10, 25});
    addCaptionedFields(*content, 1, 0,
                       {{&amountCaption, &amountField, 1},
                        {&cardCaption, &cardField, 2},
                        {&expirationCaption, &expirationField, 1},
                        {&zipCaption, &zipField, 1},
                        {&ccvCaption, &ccvField, 1}});
    content->add(&okButton, 2, 6, 1, 1);
    content->add(&cancelButton, 3, 6, 1, 1);
}

void App_CreditCardInfoDialog::defaultAction() {
    // Must be set before closing, since the opener reads it once the modal call returns.
    // Cancelling leaves the 0 from onOpening.
    result = 1;
    closeWindow();
}

void App_CreditCardInfoDialog::cancelAction() {
    closeWindow();
}

void App_CreditCardInfoDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}
