#include "ui/widgets/zekButtonMenu.h"

#include "ui/widgets/itemWidgets.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/rectEdges.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"

#include <algorithm>

namespace {

const zekColor kArrowBlue(0, 0, 255);
const zekColor kArrowGrey(128, 128, 128);
const zekColor kDarkLine(92, 92, 92);

bool inRange(int index, std::size_t count) {
    return index >= 0 && index < static_cast<int>(count);
}

} // namespace

zekButtonMenu::zekButtonMenu() {
    className = u"zekButtonMenu";
}

zekButtonMenu::~zekButtonMenu() = default;

void zekButtonMenu::addItem(const zekString& caption, const zekString& itemId, const zekString& image,
                            const zekColor& backColor, const zekColor& textColor) {
    zekButtonMenuItem item;
    item.caption = translateLabel(caption);
    item.id = itemId;
    item.image = image;
    pickItemColors(backColor, textColor, item.backColor, item.textColor);
    if (item.caption.length() == 0) item.separator = 1;
    items.push_back(item);
    repaint();
}

void zekButtonMenu::addSeparator() {
    zekButtonMenuItem item;
    item.separator = 1;
    items.push_back(item);
    repaint();
}

void zekButtonMenu::removeAllItems() {
    items.clear();
    repaint();
}

zekButtonMenuItem* zekButtonMenu::findItem(const zekString& itemId) {
    for (zekButtonMenuItem& item : items)
        if (item.id.equalsNoCase(itemId)) return &item;
    return nullptr;
}

void zekButtonMenu::setItemText(const zekString& itemId, const zekString& text) {
    zekButtonMenuItem* item = findItem(itemId);
    if (item == nullptr) return;
    item->caption = translateLabel(text);
    repaint();
}

void zekButtonMenu::setItemEnabled(const zekString& itemId, int flag) {
    if (zekButtonMenuItem* item = findItem(itemId)) item->enabled = flag;
    repaint();
}

void zekButtonMenu::setItemHeight(int pixels) {
    itemHeight = std::max(pixels, 25);
    repaint();
}

void zekButtonMenu::setSelectable(int flag) {
    selectable = flag;
}

void zekButtonMenu::selectItem(const zekString& itemId) {
    if (selectable == 0) return;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[i].id.equalsNoCase(itemId)) {
            selectedIndex = i;
            break;
        }
    }
    repaint();
}

int zekButtonMenu::getSelectedItem(zekString& itemId, zekString& caption, zekColor& backColor,
                                   zekColor& textColor) const {
    if (selectable == 0 || !inRange(selectedIndex, items.size())) return 0;
    const zekButtonMenuItem& item = items[selectedIndex];
    itemId = item.id;
    caption = item.caption;
    backColor = item.backColor;
    textColor = item.textColor;
    return 1;
}

void zekButtonMenu::setTitle(const zekString& text) {
    title = text;
    repaint();
}

void zekButtonMenu::layout(zekDrawable* drawable, const zekRect& area, int& h) {
    drawable->setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    const int t = drawable->getLineHeight() + 2;
    h = std::max({t, 25, itemHeight}) + 5;
    const zekRect strip = titleStripRect(area, title, t);
    upArrow = zekRect(area.x + 6, bottomOf(strip) + 6, area.width - 12, t);
    downArrow = zekRect(upArrow.x, bottomOf(area) - 6 - h, upArrow.width, t);
    const int top = bottomOf(upArrow) + 5;
    pageSize = std::max(0, (downArrow.y - top - 4) / h);
    const int count = static_cast<int>(items.size());
    lastVisible = std::min(firstVisible + pageSize - 1, count - 1);
    for (int k = firstVisible; k <= lastVisible; ++k) {
        if (k < 0) continue;
        items[k].bounds = zekRect(upArrow.x, top + (k - firstVisible) * h, upArrow.width, h - 2);
    }
}

void zekButtonMenu::drawItem(zekDrawable* drawable, int k, int h, int cursorX, int cursorY) {
    const zekButtonMenuItem& item = items[k];
    const zekRect& b = item.bounds;
    if (item.separator != 0) {
        const int lineY = b.y + (h - 2) / 2;
        drawable->drawLineColored(b.x, lineY, rightOf(b) + 1, lineY, kDarkLine);
        return;
    }
    const bool active = isEnabled() && item.enabled != 0;
    const bool flat = drawable->isFlatTheme() != 0;
    const bool chosen = active && (k == selectedIndex || k == pressedIndex);
    if (chosen) {
        if (flat) {
            drawable->fillRect(b, item.backColor);
            drawable->setTextColor(item.textColor);
            drawable->drawText(item.caption, b, 4, 1, 1);
        } else {
            drawable->drawButton(b, item.caption, 1, 1, 0, k != selectedIndex, zekString(), 0, item.backColor,
                                 item.textColor, 0);
        }
        if (k == selectedIndex && selectable != 0)
            drawable->drawButtonFrame(b, 1, zekString(), 0);
        else
            drawable->drawGrayBorder(b);
        return;
    }
    const bool hover = active && b.contains(cursorX, cursorY);
    const zekColor back = hover ? themeHighlightColor() : item.backColor;
    const zekColor ink = hover ? themeHighlightTextColor() : item.textColor;
    if (flat) {
        drawable->fillRect(b, back);
        drawable->setTextColor(active ? ink : themeGrayColor());
        drawable->drawText(item.caption, b, 4, 1, 1);
    } else {
        drawable->drawButton(b, item.caption, active ? 1 : 0, 0, 0, 0, zekString(), 0, back, ink, 0);
    }
    drawable->drawGrayBorder(b);
}

void zekButtonMenu::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    zekDrawable::ColorSaver colors(*drawable);
    int h = 0;
    layout(drawable, rect, h);
    int cursorX = 0;
    int cursorY = 0;
    getCursorPos(cursorX, cursorY);
    for (int k = std::max(firstVisible, 0); k <= lastVisible; ++k) drawItem(drawable, k, h, cursorX, cursorY);

    const int t = drawable->getLineHeight() + 2;
    drawTitleStrip(drawable, titleStripRect(rect, title, t), title);
    const int count = static_cast<int>(items.size());
    drawable->drawArrowUp(upArrow, firstVisible > 0 ? kArrowBlue : kArrowGrey);
    drawable->drawRectColored(upArrow, kDarkLine);
    drawable->drawArrowDown(downArrow, lastVisible < count - 1 ? kArrowBlue : kArrowGrey);
    drawable->drawRectColored(downArrow, kDarkLine);
    drawable->drawGrayBorder(rect);
}

void zekButtonMenu::fireItem(int index) {
    fireItemAction(*this, items[index].id, items[index].caption);
}

void zekButtonMenu::onMousePressed(MouseEvent& event) {
    if (!isEnabled() || !isVisible()) return;
    requestFocus(this);
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    if (upArrow.contains(event.x, event.y) && firstVisible > 0) {
        --firstVisible;
        repaint();
        return;
    }
    if (downArrow.contains(event.x, event.y) && lastVisible < count - 1) {
        ++firstVisible;
        repaint();
        return;
    }
    if (firstVisible < 0 || firstVisible >= count) firstVisible = 0;
    if (lastVisible < firstVisible || lastVisible >= count) lastVisible = count - 1;
    int hit = -1;
    for (int k = firstVisible; k <= lastVisible; ++k) {
        if (items[k].separator == 0 && items[k].bounds.contains(event.x, event.y)) {
            hit = k;
            break;
        }
    }
    if (hit < 0 || items[hit].enabled == 0) return;
    if (event.clickCount <= 1) {
        pressedIndex = hit;
        selectedIndex = hit;
        repaint();
        return;
    }
    pressedIndex = -1;
    fireItem(hit);
}

void zekButtonMenu::onMouseReleased(MouseEvent& event) {
    const int count = static_cast<int>(items.size());
    if (!inRange(pressedIndex, items.size()) || pressedIndex < firstVisible || pressedIndex > lastVisible)
        return;
    const int released = pressedIndex;
    pressedIndex = -1;
    repaint();
    if (released < count && items[released].bounds.contains(event.x, event.y)) fireItem(released);
}

void zekButtonMenu::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

void zekButtonMenu::onMouseMoved(MouseEvent&) {
    repaint();
}

int zekButtonMenu::onUp(KeyEvent&) {
    if (!isEnabled() || !isVisible() || firstVisible <= 0) return 0;
    --firstVisible;
    repaint();
    return 1;
}

int zekButtonMenu::onDown(KeyEvent&) {
    if (!isEnabled() || !isVisible() || lastVisible >= static_cast<int>(items.size()) - 1) return 0;
    ++firstVisible;
    repaint();
    return 1;
}

std::int64_t zekButtonMenu::getScrollRange() {
    return static_cast<std::int64_t>(items.size());
}

std::int64_t zekButtonMenu::getScrollPos() {
    return firstVisible;
}

int zekButtonMenu::getPageSize() {
    return pageSize;
}

void zekButtonMenu::setScrollPos(std::int64_t position) {
    const int count = static_cast<int>(items.size());
    if (position < 0 || position >= count) return;
    firstVisible = static_cast<int>(position);
    lastVisible = firstVisible + pageSize - 1;
    if (lastVisible > count - 1) {
        lastVisible = count - 1;
        firstVisible = std::max(0, count - pageSize);
    }
    repaint();
}
