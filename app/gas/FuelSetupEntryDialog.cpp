#include "app/gas/FuelSetupEntryDialog.h"

#include "app/shell/imageButtons.h"
#include "records/core/recordSupport.h"
#include "records/operations/FuelType.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

FuelSetupEntryDialog::FuelSetupEntryDialog(const zekString& title, int w, int h) : width(w), height(h) {
    setTitle(title);
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
}

FuelSetupEntryDialog::~FuelSetupEntryDialog() = default;

void FuelSetupEntryDialog::onOpening(WindowEvent&) {
    setSize(width, height);
    setCentered(1);
    result = 0;
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        layOut(*content);
    }
    showValues();
    opened();
}

void FuelSetupEntryDialog::placeButtons(zekTablePanel& content, int okColumn, int cancelColumn, int row) {
    content.add(&okButton, okColumn, row, 1, 1);
    content.add(&cancelButton, cancelColumn, row, 1, 1);
}

void FuelSetupEntryDialog::fillFuelTypeChoice(zekComboBox& choice) {
    choice.removeAllItems();
    std::vector<FuelType> fuelTypes;
    if (!recordLoadList(fuelTypes, {{u"IsActive", zekString(u"N"), u"<>"}})) return;
    for (const FuelType& fuelType : fuelTypes) choice.addItem(fuelType.Name, fuelType.zekuid, 1);
}

void FuelSetupEntryDialog::accept() {
    if (const char16_t* refusal = check()) {
        showErrorMessage(refusal, zekString());
        return;
    }
    result = 1;
    closeWindow();
}

void FuelSetupEntryDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void FuelSetupEntryDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == okButton.getId())
        accept();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}

int leadingWholeNumber(const zekString& text) {
    int i = 0;
    while (i < text.length() && (text.charAt(i) == u' ' || text.charAt(i) == u'\t')) ++i;
    int sign = 1;
    if (i < text.length() && (text.charAt(i) == u'-' || text.charAt(i) == u'+')) {
        if (text.charAt(i) == u'-') sign = -1;
        ++i;
    }
    long value = 0;
    for (; i < text.length() && text.charAt(i) >= u'0' && text.charAt(i) <= u'9'; ++i) {
        value = value * 10 + (text.charAt(i) - u'0');
        if (value > 1000000000L) break;
    }
    return static_cast<int>(sign * value);
}
