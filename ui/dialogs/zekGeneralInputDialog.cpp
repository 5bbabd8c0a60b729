#include "ui/dialogs/zekGeneralInputDialog.h"

#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekTextField.h"
#include "ui/widgets/zekTimeSelector.h"
#include "ui/windowing/zekTablePanel.h"

#include <algorithm>

zekGeneralInputDialog::zekGeneralInputDialog() {
    setDefaultActionOnEnter(0);
    setCancelActionOnEscape(0);
}

zekGeneralInputDialog::~zekGeneralInputDialog() = default;

void zekGeneralInputDialog::setWidth(int value) {
    width = value < 0 ? -1 : std::min(value, 1000);
}

zekGeneralInputDialog::Entry& zekGeneralInputDialog::addEntry(const zekString& key, int kind,
                                                              const zekString& caption,
                                                              std::unique_ptr<zekComponent> input) {
    auto entry = std::make_unique<Entry>();
    entry->key = key;
    entry->kind = kind;
    entry->caption.setText(caption);
    entry->caption.setAlignment(0);
    entry->input = std::move(input);
    entries.push_back(std::move(entry));
    return *entries.back();
}

void zekGeneralInputDialog::addTextField(const zekString& key, const zekString& caption,
                                         const zekString& text, int editable) {
    auto field = std::make_unique<zekTextField>();
    if (text.length() > 0) field->setText(text);
    if (editable == 0) field->setEnabled(0);
    addEntry(key, kTextKind, caption, std::move(field));
}

void zekGeneralInputDialog::addComboField(const zekString& key, const zekString& caption,
                                          const std::vector<zekProperty>& items,
                                          const zekString& selectedValue) {
    auto box = std::make_unique<zekComboBox>();
    for (const zekProperty& item : items) box->addItem(item.label, item.key, 0);
    if (selectedValue.length() > 0) box->selectValue(selectedValue);
    addEntry(key, kChoiceKind, caption, std::move(box));
}

void zekGeneralInputDialog::addTimeField(const zekString& key, const zekString& caption,
                                         const zekString& time, int minuteStep) {
    auto selector = std::make_unique<zekTimeSelector>();
    if (time.length() > 0) selector->setTime(time);
    if (minuteStep > 1) selector->setMinuteStep(minuteStep);
    addEntry(key, kTimeKind, caption, std::move(selector));
}

void zekGeneralInputDialog::addSpinnerField(const zekString& key, const zekString& caption, int minimum,
                                            int maximum, int step, int value) {
    auto spinner = std::make_unique<zekSpinner>();
    spinner->setRange(minimum, maximum, step);
    const int shown = value < minimum ? minimum : (value > maximum ? maximum : value);
    spinner->setText(zekString::fromInt(shown));
    addEntry(key, kNumberKind, caption, std::move(spinner));
}

zekString zekGeneralInputDialog::getValue(const zekString& key) const {
    zekString value;
    for (const auto& entry : entries) {
        if (!entry->key.equalsNoCase(key)) continue;
        switch (entry->kind) {
        case kChoiceKind:
            static_cast<const zekComboBox&>(*entry->input).getSelectedValue(value);
            break;
        case kTimeKind:
            static_cast<const zekTimeSelector&>(*entry->input).getTime(value);
            break;
        case kNumberKind:
            static_cast<const zekSpinner&>(*entry->input).getText(value);
            break;
        default:
            static_cast<const zekTextField&>(*entry->input).getText(value);
            break;
        }
        return value;
    }
    return value;
}

void zekGeneralInputDialog::onOpening(WindowEvent&) {
    const int n = getEntryCount();
    beginContent(width > 0 ? width : 450, 2 * n * 30 + 160);
    zekTablePanel& panel = layoutContent(20, 20, 20, 20, {-1, 100, 100}, {});
    int row = 0;
    for (const auto& entry : entries) {
        panel.addRow(30, -1);
        panel.add(&entry->caption, 0, row, 3, 1);
        panel.addRow(30, -1);
        panel.add(entry->input.get(), 0, row + 1, 3, 1);
        row += 2;
    }
    panel.addRow(15, -1);
    panel.addRow(30, -1);
    panel.add(&okButton, 1, 2 * n + 1, 1, 1);
    panel.add(&cancelButton, 2, 2 * n + 1, 1, 1);
}
