#include "ui/dialogs/zekLanguageLabelValuesDialog.h"

#include "foundation/paths.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr std::array<const char16_t*, kLanguageKeys.size()> kCaptions = {
    u"English Translation:", u"Spanish Translation:", u"French Translation:",  u"Italian Translation:",
    u"German Translation:",  u"Arabic Translation:",  u"Persian Translation:", u"Turkish Translation:",
    u"Chinese Translation:", u"Russian Translation:", u"Other Translation:"};

constexpr int kRightAligned = 2;

zekString imagePath(const char16_t* file) {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

} // namespace

zekLanguageLabelValuesDialog::zekLanguageLabelValuesDialog() {
    setTitle(u"Label Translations");
    setSize(550, 450);
    setCentered(1);
    okButton.setText(u"OK");
    okButton.setImage(imagePath(u"ok.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(imagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    labelField.setEnabled(0);
    keyCaption.setText(u"Label:");
    keyCaption.setAlignment(kRightAligned);

    zekTablePanel* panel = getContentPanel();
    panel->setMargins(20, 20, 20, 20);
    for (int width : {zekTablePanel::FILL, 150, 150, 150, zekTablePanel::FILL}) panel->addColumn(width, -1);
    for (int row = 0; row < 12; ++row) panel->addRow(25, -1);
    panel->addRow(15, -1);
    panel->addRow(30, -1);
    panel->add(&keyCaption, 1, 0, 1, 1);
    panel->add(&labelField, 2, 0, 2, 1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].caption.setText(kCaptions[i]);
        fields[i].caption.setAlignment(kRightAligned);
        panel->add(&fields[i].caption, 1, static_cast<int>(i) + 1, 1, 1);
        panel->add(&fields[i].field, 2, static_cast<int>(i) + 1, 2, 1);
    }
    panel->add(&okButton, 2, 13, 1, 1);
    panel->add(&cancelButton, 3, 13, 1, 1);
}

zekLanguageLabelValuesDialog::~zekLanguageLabelValuesDialog() = default;

void zekLanguageLabelValuesDialog::defaultAction() {
    accepted = 1;
    closeWindow();
}

void zekLanguageLabelValuesDialog::cancelAction() {
    accepted = 0;
    closeWindow();
}

void zekLanguageLabelValuesDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == okButton.getId()) {
        defaultAction();
    } else if (event->getSourceId() == cancelButton.getId()) {
        cancelAction();
    }
}

void zekLanguageLabelValuesDialog::setValues(const zekDictionary& values) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i].field.setText(values.getValue(kLanguageKeys[i]));
}

void zekLanguageLabelValuesDialog::getValues(zekDictionary& values) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        values.setValue(kLanguageKeys[i], fields[i].field.getText());
}

int zekLanguageLabelServices::editLabelTranslation(zekComponent* component, const zekPoint& screenPoint,
                                                   const zekString& text, int askFirst) {
    ensureLanguageSettingsLoaded();
    if (text.length() == 0) return 0;
    const zekString key = normalizeDictionaryKey(text);
    zekDictionary values;
    readLabelTranslations(key, values);
    if (askFirst) {
        zekPopupMenu menu;
        menu.addItem(u"Change Text", zekLanguageLabelValuesDialog::kChangeTextCommand, 1);
        menu.addItem(u"Reset To Default Text", zekLanguageLabelValuesDialog::kResetTextCommand, 1);
        const int command =
            menu.show(screenPoint.x, screenPoint.y, component ? component->getWindow() : nullptr);
        if (command == zekLanguageLabelValuesDialog::kResetTextCommand) {
            resetLabelTranslation(key, key);
            return 1;
        }
        if (command != zekLanguageLabelValuesDialog::kChangeTextCommand) return 0;
    }
    zekLanguageLabelValuesDialog dialog;
    dialog.setLabel(key);
    dialog.setValues(values);
    dialog.showModal(component);
    if (dialog.accepted != 1) return 0;
    dialog.getValues(values);
    return saveLabelTranslations(dialog.getLabel(), values);
}
