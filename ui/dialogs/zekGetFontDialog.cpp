#include "ui/dialogs/zekGetFontDialog.h"

#include "ui/widgets/fontFamilies.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

zekGetFontDialog::zekGetFontDialog() {
    setDefaultActionOnEnter(0);
    setCancelActionOnEscape(0);
    fontList.removeAllItems();
    for (const zekString& family : getFontFamilies()) fontList.addItem(family, zekString(), 1);
}

zekGetFontDialog::~zekGetFontDialog() = default;

int zekGetFontDialog::getFont(zekComponent* owner, zekString& fontName, double& size, int& bold, int& italic,
                              int& underline) {
    zekGetFontDialog dialog;
    dialog.setFont(fontName, static_cast<int>(size), bold, italic, underline);
    dialog.showModal(owner);
    if (dialog.confirmed != 1) return 0;
    fontName = dialog.fontName;
    size = dialog.size;
    bold = dialog.bold;
    italic = dialog.italic;
    underline = dialog.underline;
    return 1;
}

void zekGetFontDialog::setFont(const zekString& name, int pointSize, int isBold, int isItalic,
                               int isUnderline) {
    fontName = name;
    size = pointSize;
    bold = isBold;
    italic = isItalic;
    underline = isUnderline;
}

void zekGetFontDialog::onOpening(WindowEvent&) {
    beginContent(400, 260);
    nameLabel.setText(u"Font Name:");
    sizeLabel.setText(u"Font Size:");
    boldBox.setText(u"Bold");
    italicBox.setText(u"Italic");
    underlinedBox.setText(u"Underlined");
    zekTablePanel& panel = layoutContent(20, 10, 20, 10, {-1, 100, 100}, {25, 25, 25, 25, 25, 15, 30});
    panel.add(&nameLabel, 0, 0, 1, 1);
    panel.add(&fontList, 1, 0, 2, 1);
    panel.add(&sizeLabel, 0, 1, 1, 1);
    panel.add(&sizeField, 1, 1, 1, 1);
    panel.add(&boldBox, 1, 2, 2, 1);
    panel.add(&italicBox, 1, 3, 2, 1);
    panel.add(&underlinedBox, 1, 4, 2, 1);
    panel.add(&okButton, 1, 6, 1, 1);
    panel.add(&cancelButton, 2, 6, 1, 1);
    fontList.selectText(fontName);
    sizeField.setText(size < 8 ? zekString(u"10") : zekString::fromInt(size));
    boldBox.setChecked(bold);
    italicBox.setChecked(italic);
    underlinedBox.setChecked(underline);
}

int zekGetFontDialog::acceptInput() {
    zekString name;
    fontList.getSelectedText(name);
    if (name.length() == 0) {
        showErrorMessage(u"Please select a font name", zekString());
        return 0;
    }
    const long typed = sizeField.getText().toLong();
    if (typed < 8) {
        showErrorMessage(u"Please select a font size that is greater than 7", zekString());
        return 0;
    }
    fontName = name;
    size = static_cast<int>(typed);
    bold = boldBox.isChecked();
    italic = italicBox.isChecked();
    underline = underlinedBox.isChecked();
    return 1;
}
