#include "ui/dialogs/zekKeyboardDialog.h"

#include "ui/windowing/events.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

struct Key {
    const char16_t* caption;
    const char16_t* id;
};

const Key kNumberKeys[] = {
    {u"/", u"/"}, {u"*", u"*"}, {u"+", u"+"}, {u"7", u"7"}, {u"8", u"8"},
    {u"9", u"9"}, {u"4", u"4"}, {u"5", u"5"}, {u"6", u"6"}, {u"1", u"1"},
    {u"2", u"2"}, {u"3", u"3"}, {u"-", u"-"}, {u"0", u"0"}, {u".", u"."},
};

// The colon key shows what it types. Our text drawing takes "&" literally, so the ampersand key's
// caption is the one character.
const Key kLetterKeys[] = {
    {u"Q", u"Q"}, {u"W", u"W"}, {u"E", u"E"}, {u"R", u"R"},       {u"T", u"T"},
    {u"Y", u"Y"}, {u"U", u"U"}, {u"I", u"I"}, {u"O", u"O"},       {u"P", u"P"},
    {u"A", u"A"}, {u"S", u"S"}, {u"D", u"D"}, {u"F", u"F"},       {u"G", u"G"},
    {u"H", u"H"}, {u"J", u"J"}, {u"K", u"K"}, {u"L", u"L"},       {u"DEL", u"DEL"},
    {u"Z", u"Z"}, {u"X", u"X"}, {u"C", u"C"}, {u"V", u"V"},       {u"B", u"B"},
    {u"N", u"N"}, {u"M", u"M"}, {u" ", u" "}, {u"SPACE", u" "},   {u"BACK", u"BACK"},
    {u",", u","}, {u":", u":"}, {u"=", u"="}, {u"_", u"_"},       {u"*", u"*"},
    {u"!", u"!"}, {u"@", u"@"}, {u"#", u"#"}, {u"$", u"$"},       {u"%", u"%"},
    {u"&", u"&"}, {u"(", u"("}, {u")", u")"}, {u"{", u"{"},       {u"}", u"}"},
    {u"[", u"["}, {u"]", u"]"}, {u"|", u"|"}, {u"LEFT", u"LEFT"}, {u"RIGHT", u"RIGHT"},
};

void prepareKeys(zekButtonGrid& grid, int columns, int rows, zekActionHandler* handler) {
    grid.setColumns(columns);
    grid.setRows(rows);
    grid.setHorizontalGap(3);
    grid.setVerticalGap(3);
    grid.setCaptionFont(defaultFontSize, 1);
    grid.setFireOnPress(1);
    grid.setActionHandler(handler);
}

template <size_t N> void addKeys(zekButtonGrid& grid, const Key (&keys)[N]) {
    const zekColor face = themePanelColor();
    const zekColor text = themePanelTextColor();
    for (const Key& key : keys) grid.addItem(key.caption, key.id, zekString(), face, text);
}

} // namespace

zekKeyboardDialog::zekKeyboardDialog(int kind, const zekString& mask, double, int decimalPlaces)
    : kind(kind), maskText(mask), decimalPlaces(decimalPlaces) {
    setTitle(u"Keyboard");
    textField.setKeyboardButton(0);
    maskedField.setKeyboardEnabled(0);
    switch (kind) {
    case kMaskKind:
        maskedField.setMask(maskText);
        break;
    case kDecimalKind:
        maskedField.setDecimalPlaces(decimalPlaces);
        break;
    case kDateKind:
        maskedField.setMask(u"##/##/####");
        break;
    case kEmailKind:
        maskedField.setEmailKind();
        break;
    case kPasswordKind:
        textField.setPassword();
        break;
    case kTelephoneKind:
        maskedField.setTelephoneKind();
        break;
    default:
        break;
    }
}

zekKeyboardDialog::~zekKeyboardDialog() = default;

int zekKeyboardDialog::editText(zekComponent* owner, int kind, const zekString& mask, double maximum,
                                int decimalPlaces, const zekString& title, zekString& text) {
    zekKeyboardDialog dialog(kind, mask, maximum, decimalPlaces);
    dialog.setText(text);
    if (title.length() > 0) dialog.setTitle(title);
    dialog.showModal(owner);
    if (dialog.isAccepted() != 1) return 0;
    text = dialog.getText();
    return 1;
}

bool zekKeyboardDialog::usesMaskedField() const {
    return kind == kMaskKind || kind == kDecimalKind || kind == kDateKind || kind == kEmailKind ||
           kind == kTelephoneKind;
}

void zekKeyboardDialog::setText(const zekString& text) {
    textField.setText(text);
    maskedField.setValue(text);
}

zekString zekKeyboardDialog::getText() {
    if (!usesMaskedField()) return textField.getText();
    const zekString value = maskedField.getValue();
    return kind == kDateKind ? reorderTypedDate(value) : value;
}

void zekKeyboardDialog::onOpening(WindowEvent&) {
    beginContent(900, 450);
    zekTablePanel& panel = layoutContent(20, 20, 20, 20, {300, -1, 100, 100}, {25, 5, -1, 15, 25});
    if (usesMaskedField())
        panel.add(&maskedField, 0, 0, 4, 1);
    else
        panel.add(&textField, 0, 0, 4, 1);
    panel.add(&letterKeys, 0, 2, 2, 1);
    panel.add(&numberKeys, 2, 2, 2, 1);
    panel.add(&okButton, 2, 4, 1, 1);
    panel.add(&cancelButton, 3, 4, 1, 1);
    prepareKeys(letterKeys, 10, 5, this);
    prepareKeys(numberKeys, 3, 5, this);
    letterKeys.setShowImageSizeHint(0);
    addKeys(letterKeys, kLetterKeys);
    addKeys(numberKeys, kNumberKeys);
    // Keys add to the text handed in; a mask is filled from its first place.
    KeyEvent end;
    textField.onEnd(end);
    const bool filledFromStart = kind == kMaskKind || kind == kDateKind || kind == kTelephoneKind;
    maskedCaret = filledFromStart ? 0 : maskedField.getText().length();
}

void zekKeyboardDialog::onOtherAction(ActionEvent* event) {
    if (event->getSourceId() != letterKeys.getId() && event->getSourceId() != numberKeys.getId()) return;
    const zekString& id = event->commandText;
    if (id.length() == 0) return;
    zekComponent& field = usesMaskedField() ? static_cast<zekComponent&>(maskedField) : textField;
    if (usesMaskedField()) maskedField.getEngine().setCaret(maskedCaret);
    KeyEvent key;
    key.id = field.getId();
    key.sourceId = field.getId();
    if (id.equalsNoCase(u"BACK")) {
        key.keyCode = zekKey::Backspace;
        field.onBackspace(key);
    } else if (id.equalsNoCase(u"DEL")) {
        key.keyCode = zekKey::Delete;
        field.onDelete(key);
    } else if (id.equalsNoCase(u"LEFT")) {
        key.keyCode = zekKey::Left;
        field.onLeft(key);
    } else if (id.equalsNoCase(u"RIGHT")) {
        key.keyCode = zekKey::Right;
        field.onRight(key);
    } else {
        key.keyCode = id.charAt(0);
        key.keyChar = id.charAt(0);
        field.onChar(key);
    }
    if (usesMaskedField()) maskedCaret = maskedField.getEngine().getCaret();
}

zekString reorderTypedDate(const zekString& typed) {
    if (typed.length() == 8) return typed.right(4) + typed.left(2) + typed.substring(2, 2);
    if (typed.length() == 10) return typed.substring(6, 4) + typed.left(2) + typed.substring(3, 2);
    return typed;
}
