/*
 * Joins a drop-down list, which holds the items and a working selection, to a field that shows the
 * committed choice. Selecting by code, key, wheel or list moves the list's selection first and
 * then calls commitSelection, which copies it here, sends the event and marks the window modified.
 * Painting and validation read the committed copy, so rows browsed in an open list do not show in
 * the field until one is picked.
 */
#include "ui/widgets/zekComboBox.h"

#include "foundation/textRoutines.h"
#include "foundation/themes.h"
#include "ui/widgets/zekListHandler.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>

zekString makeComboBoxClassName() {
    return u"zekComboBox";
}

zekComboBox::zekComboBox() {
    className = makeComboBoxClassName();
    validationShown = 0;
    list.setListener(this);
}

zekComboBox::~zekComboBox() {
    // The list must not report to a box that is going away.
    list.setListener(nullptr);
    list.close(1);
}

int zekComboBox::addItem(const zekString& displayText, const zekString& value, int sorted) {
    const int index = list.insertItem(displayText, value, sorted);
    if (index >= 0) {
        commitSelection();
        repaint();
    }
    return index;
}

// The empty key is tested before the index, so it clears the selection even if an item with an
// empty text was found.
int zekComboBox::selectFound(const zekString& key, int index) {
    if (key.length() == 0) {
        list.clearSelection();
    } else if (index < 0) {
        return 0;
    } else {
        list.setSelectedIndex(index);
    }
    // A choice made by code hides the required-field highlight until the next validate.
    validationShown = 0;
    commitSelection();
    repaint();
    return 1;
}

int zekComboBox::selectValue(const zekString& value) {
    return selectFound(value, list.indexOfValue(value));
}

int zekComboBox::selectText(const zekString& displayText) {
    return selectFound(displayText, list.indexOfText(displayText));
}

int zekComboBox::selectIndex(int index) {
    const int inRange = index >= 0 && index < list.getItemCount();
    if (inRange) {
        list.setSelectedIndex(index);
    } else {
        list.clearSelection();
    }
    validationShown = 0;
    commitSelection();
    repaint();
    return inRange;
}

void zekComboBox::removeAllItems() {
    validationShown = 0;
    list.removeAllItems();
    commitSelection();
    repaint();
}

int zekComboBox::getItem(int index, zekString& displayText, zekString& value) const {
    return list.getItem(index, displayText, value);
}

int zekComboBox::indexOfText(const zekString& displayText) const {
    if (displayText.length() == 0) return -1;
    return list.indexOfText(displayText);
}

void zekComboBox::renameItem(const zekString& newDisplayText, const zekString& displayText,
                             const zekString& value) {
    list.renameItem(newDisplayText, displayText, value);
}

// Copies the list's selection into the field and reports it if it changed. For index -1 the list
// hands back two empty texts, so clearing takes the same path as choosing.
void zekComboBox::commitSelection() {
    const int index = list.getSelectedIndex();
    zekString text;
    zekString value;
    list.getItem(index, text, value);
    // Text and index must both match to count as unchanged. With "Red" at 1 and at 4, moving from
    // 1 to 4 is still reported.
    if (selectedText.equalsNoCase(text) && selectedIndex == index) return;
    const zekString oldText = selectedText;
    // The new state is stored before the event goes out, so a listener that asks for the selected
    // value gets the new one, and one that commits again stops at the test above.
    selectedText = text;
    selectedValue = value;
    selectedIndex = index;
    SelectionEvent event;
    event.setSourceId(getId());
    event.firstText = text;
    event.secondText = value;
    event.firstItemText = oldText;
    event.secondItemText = text;
    fireSelectionEvent(&event);
    if (zekWindow* owner = getWindow()) owner->setModified(1);
}

int zekComboBox::validate() {
    validationShown = 1;
    // In a required box index 0 counts as no choice, just like -1; only index 1 and above pass.
    if (!isRequired() || selectedIndex > 0) return 1;
    repaint();
    return 0;
}

void zekComboBox::paint(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable) return;
    // The field is drawn first, because the highlight, the arrow and the add button go on top of
    // it.
    drawable->drawDropDownField(rect, selectedText, arrowButton, isEnabled(), hasFocus());
    if (validationShown && isRequired() && selectedIndex <= 0 && isEnabled() && !hasFocus()) {
        // A required box without a choice shows it until a value is set again.
        const zekRect textBox(rect.x, rect.y, rect.width - arrowButton.width, rect.height - 1);
        zekDrawable::ColorSaver saved(*drawable);
        drawable->fillRequiredFieldHighlight(textBox);
        drawable->setTextColor(themeEditTextColor());
        drawable->setTransparent(1);
        if (selectedText.length() > 0) drawable->drawText(u"  " + selectedText, textBox, 0, 1, 1);
    }
    if (opening) {
        drawable->fillRect(arrowButton, themeHighlightColor());
        drawable->drawArrowDown(arrowButton, themeHighlightTextColor());
    }
    if (addButton) {
        // With an arrow button 16 wide at x 180, the add button starts at 162 and is 18 wide, so
        // it ends where the arrow button begins.
        addButtonRect = zekRect(arrowButton.x - arrowButton.width - 2, arrowButton.y, arrowButton.width + 2,
                                arrowButton.height);
        const zekColor same;
        drawable->drawButton(addButtonRect, u"+", 1, 0, 0, 0, zekString(), 0, same, same, 0);
    } else {
        addButtonRect.height = 0;
    }
    drawable->drawGrayBorder(rect);
}

void zekComboBox::onMousePressed(MouseEvent& event) {
    if (!isEnabled()) return;
    if (addButton && addButtonRect.contains(event.x, event.y)) {
        requestFocus(this);
        // The cast relies on the extra listener of a combo box being a zekListHandler, as
        // setAddButtonHandler stores it.
        if (auto* handler = static_cast<zekListHandler*>(getExtraListener())) {
            repaint();
            handler->onAddItem(this);
            requestFocus(this);
            repaint();
        }
        return;
    }
    if (list.isShowing()) {
        // The list closes by itself when it loses the focus.
        requestFocus(this);
        return;
    }
    int clientW = 0;
    int clientH = 0;
    if (zekWindow* owner = getWindow()) {
        clientW = owner->getClientWidth();
        clientH = owner->getClientHeight();
    }
    const int left = x;
    const int top = y + height;
    int listWidth = width;
    const int room = clientW - x - 10;
    // A field narrower than 200 gets a wider list if the window has room. For a field 120 wide at
    // x 50 in a client area of 400, room is 340 and the list becomes 300 wide.
    if (width < 200 && room > width) listWidth = std::min(room, 300);
    // A client height of 500 and a field 20 high at y 400 leave 71 for the list. Near the bottom
    // edge this can fall below zero, and open then raises it to one row.
    const int listHeight = std::min(clientH - y - height - 9, 150);

    // Browsing a list that was then cancelled leaves its last row selected there; this puts the
    // committed row back, if there is one.
    list.setSelectedIndex(selectedIndex);
    opening = 1;
    repaint();
    list.open(this, left, top, listWidth, listHeight);
    opening = 0;
    repaint();
}

int zekComboBox::stepped(int moved) {
    if (moved) {
        commitSelection();
        repaint();
    }
    return moved;
}

void zekComboBox::onMouseWheel(MouseEvent& event) {
    // Parts of a notch are carried over: a delta of 100 gives no step, and another 100 makes 200,
    // which is one step with 80 left.
    const int total = event.wheelDelta + wheelRemainder;
    const int steps = total / 120;
    wheelRemainder = total % 120;
    // Repainting is off while the steps run, but each step that moves the selection still commits
    // and sends its own event.
    setRepaintEnabled(0);
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
        // Tested in each round, since a listener of the step before may have disabled the box.
        if (!isEnabled()) break;
        stepped(steps < 0 ? list.selectNext() : list.selectPrevious());
    }
    setRepaintEnabled(1);
}

int zekComboBox::onChar(KeyEvent& event) {
    if (!isEnabled() || !isVisible() || !isTypableChar(event.keyCode)) return 0;
    return stepped(list.selectByFirstLetter(event.keyCode));
}

int zekComboBox::onUp(KeyEvent&) {
    return isEnabled() ? stepped(list.selectPrevious()) : 0;
}

int zekComboBox::onDown(KeyEvent&) {
    return isEnabled() ? stepped(list.selectNext()) : 0;
}

int zekComboBox::onPageUp(KeyEvent&) {
    return isEnabled() && isVisible() ? stepped(list.pageUp()) : 0;
}

int zekComboBox::onPageDown(KeyEvent&) {
    return isEnabled() && isVisible() ? stepped(list.pageDown()) : 0;
}

int zekComboBox::onHome(KeyEvent&) {
    return isEnabled() ? stepped(list.selectFirst()) : 0;
}

int zekComboBox::onEnd(KeyEvent&) {
    return isEnabled() ? stepped(list.selectLast()) : 0;
}

void zekComboBox::onFocusGained(FocusEvent&) {
    repaint();
}

void zekComboBox::onFocusLost(FocusEvent&) {
    repaint();
}

void zekComboBox::onItemPicked() {
    commitSelection();
    repaint();
}

// The arguments are not needed: the list stores the picked index before it reports, and
// commitSelection reads it from there.
void zekComboBox::onItemSelected(int, const zekString&, const zekString&) {
    onItemPicked();
}
