#include "app/settings/CurrencyDenominationsSetupDialog.h"

#include "app/settings/settingsScreenKit.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr int kFill = zekTablePanel::FILL;

zekString CurrencyDenominations::*const kColumns[CurrencyDenominationsSetupDialog::kPlaces] = {
    &CurrencyDenominations::Denomination1,  &CurrencyDenominations::Denomination2,
    &CurrencyDenominations::Denomination3,  &CurrencyDenominations::Denomination4,
    &CurrencyDenominations::Denomination5,  &CurrencyDenominations::Denomination6,
    &CurrencyDenominations::Denomination7,  &CurrencyDenominations::Denomination8,
    &CurrencyDenominations::Denomination9,  &CurrencyDenominations::Denomination10,
    &CurrencyDenominations::Denomination11, &CurrencyDenominations::Denomination12,
};

zekString placeCaption(int place) {
    if (place == 1) return u"Smallest Denomination :";
    if (place == CurrencyDenominationsSetupDialog::kPlaces) return u"Largest Denomination :";
    return u"Denomination (" + zekString::fromInt(place) + u") :";
}

} // namespace

CurrencyDenominationsSetupDialog::CurrencyDenominationsSetupDialog() {
    heading.setText(u"Smallest to Largest");
    heading.setAlignment(kSettingsLeft);
    for (int i = 0; i < kPlaces; ++i) {
        captions[i].setText(placeCaption(i + 1));
        captions[i].setAlignment(kSettingsRight);
        fields[i].setDecimalPlaces(2);
    }
    setUpImageButtons(this, {{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
}

CurrencyDenominationsSetupDialog::~CurrencyDenominationsSetupDialog() = default;

void CurrencyDenominationsSetupDialog::onOpening(WindowEvent&) {
    setTitle(u"Currency Denominations");
    setSize(420, 500);
    setCentered(1);
    result = 0;
    if (zekTablePanel* content = getContentPanel()) {
        layOutSettingsPanel(*content, 20, 20, 20, 20, {kFill, 10, 90, 90}, {30});
        content->add(&heading, 2, 0, 2, 1);
        for (int i = 0; i < kPlaces; ++i) {
            content->addRow(25, -1);
            content->add(&captions[i], 0, i + 1, 1, 1);
            content->add(&fields[i], 2, i + 1, 2, 1);
        }
        content->addRow(10, -1);
        content->addRow(30, -1);
        content->add(&saveButton, 2, kPlaces + 2, 1, 1);
        content->add(&cancelButton, 3, kPlaces + 2, 1, 1);
    }
    // No row (or none readable) leaves the defaults, and Save makes the row.
    record.loadFirstActive();
    showDenominations();
}

void CurrencyDenominationsSetupDialog::showDenominations() {
    for (int i = 0; i < kPlaces; ++i) {
        fields[i].setValue(zekString());
        fields[i].setValue(record.*kColumns[i]);
    }
}

int CurrencyDenominationsSetupDialog::validateDenominations() {
    for (int i = 0; i < kPlaces; ++i) record.*kColumns[i] = fields[i].getValue();
    for (int i = 0; i < kPlaces; ++i) {
        const zekString& value = record.*kColumns[i];
        if (value.length() > 0 && value.toDouble() < 0.01) {
            showErrorMessage(u"Denomination " + zekString::fromInt(i + 1) + u" must be numeric", u"");
            return 0;
        }
    }
    return 1;
}

void CurrencyDenominationsSetupDialog::saveDenominations() {
    if (!validateDenominations()) return;
    zekString message;
    if (!record.save(message)) {
        // A record set that could not be opened leaves the message empty; the database says why.
        if (message.length() == 0 && getRecordDatabase() != nullptr)
            getRecordDatabase()->getLastError(message);
        showErrorMessage(message, u"Error saving the settings");
        return;
    }
    result = 1;
    closeWindow();
}

void CurrencyDenominationsSetupDialog::defaultAction() {
    saveDenominations();
}

void CurrencyDenominationsSetupDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void CurrencyDenominationsSetupDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == saveButton.getId())
        saveDenominations();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}
