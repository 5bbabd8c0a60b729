/*
 * Lays out a row of equal buttons, draws them and turns a mouse press into a selection. Painting
 * stores a rectangle in each item, and a press is matched against those stored rectangles, so hits
 * follow the last paint. A press on another button stores the new index, repaints and then sends
 * the action.
 */
#include "ui/widgets/zekButtonSelector.h"

#include "ui/windowing/zekDrawable.h"

zekButtonSelector::zekButtonSelector() {
    className = u"zekButtonSelector";
}

zekButtonSelector::~zekButtonSelector() = default;

void zekButtonSelector::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    drawable->fillFace(rect);
    const int count = static_cast<int>(items.size());
    if (count > 0) {
        // Whole-pixel division: 100 pixels for 3 buttons gives 33 each, and the one pixel left
        // over on the right belongs to no button.
        const int buttonWidth = rect.width / count;
        const zekColor black(0, 0, 0);
        const zekColor gray(128, 128, 128);
        for (int i = 0; i < count; ++i) {
            zekRect& button = items[i].rect;
            button = zekRect(rect.x + i * buttonWidth, rect.y, buttonWidth, rect.height);
            // Black as both colours: unselected buttons take the theme's panel colours.
            drawable->drawButton(button, items[i].text, 1, i == selected ? 1 : 0, 0, 1, zekString(), 0, black,
                                 black, 0);
            if (i < count - 1)
                drawable->drawLineColored(button.right(), button.y, button.right(), button.bottom() + 1,
                                          gray);
        }
    }
    drawable->drawGrayBorder(rect);
}

void zekButtonSelector::onMousePressed(MouseEvent& event) {
    int index = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[i].rect.contains(event.x, event.y)) {
            index = i;
            break;
        }
    }
    // A press that hits no button or the selected one ends here, so an action means that the
    // selection really changed.
    if (index < 0 || index == selected) return;
    selected = index;
    repaint();
    // The new index is already stored, so the selection changes even when nobody handles the
    // action.
    if (getActionHandler() == nullptr) return;
    ActionEvent action;
    action.setId(items[index].value.toLong());
    action.commandText = items[index].value;
    action.firstText = items[index].text;
    action.x = event.x;
    action.y = event.y;
    action.screenX = event.screenX;
    action.screenY = event.screenY;
    action.setSourceId(id);
    fireActionEvent(&action);
}

void zekButtonSelector::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

void zekButtonSelector::onFocusGained(FocusEvent&) {
    repaint();
}

void zekButtonSelector::onFocusLost(FocusEvent&) {
    repaint();
}

void zekButtonSelector::addItem(const zekString& text, const zekString& value) {
    if (value.length() == 0) return;
    items.push_back(LabelledRectItem{text, value, zekRect()});
    // Later items leave the selection alone. Until this runs, selected is -1 and getSelectedItem
    // answers 0.
    if (items.size() == 1) selected = 0;
    repaint();
}

int zekButtonSelector::getSelectedItem(zekString& text, zekString& value) const {
    text = zekString();
    value = zekString();
    if (selected < 0 || selected >= static_cast<int>(items.size())) return 0;
    text = items[selected].text;
    value = items[selected].value;
    return 1;
}
