#include "ui/windowing/zekToolBar.h"

#include "foundation/themes.h"
#include "foundation/zekFile.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/rectEdges.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPicture.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>

namespace {

const zekColor kGrey(180, 180, 180);

zekToolBar::zekToolbarButton commandItem(const zekString& caption, int commandId, const zekString& imagePath,
                                         int kind, int showCaption, int layout, int framed) {
    zekToolBar::zekToolbarButton item;
    item.caption = caption;
    item.commandId = commandId;
    if (zekFile::exists(imagePath)) item.imagePath = imagePath;
    item.kind = kind;
    item.showCaption = showCaption;
    item.layout = layout;
    item.framed = framed;
    return item;
}

} // namespace

zekToolBar::zekToolBar() {
    className = u"zekToolBar";
    setFocusable(0);
}

zekToolBar::~zekToolBar() = default;

void zekToolBar::addItem(const zekToolbarButton& item) {
    items.push_back(item);
    repaint();
}

void zekToolBar::addButton(const zekString& caption, int commandId, const zekString& imagePath,
                           int showCaption, int layout, int framed) {
    addItem(commandItem(caption, commandId, imagePath, BUTTON, showCaption, layout, framed));
}

void zekToolBar::addDropDownButton(const zekString& caption, int commandId, const zekString& imagePath,
                                   int showCaption, int layout) {
    addItem(commandItem(caption, commandId, imagePath, DROP_DOWN, showCaption, layout, 0));
}

void zekToolBar::addDropDownEntry(int commandId, const zekString& text, int entryCommandId) {
    for (zekToolbarButton& item : items) {
        if (item.commandId == commandId) {
            item.entries.emplace_back(text, entryCommandId);
            return;
        }
    }
}

void zekToolBar::addSeparatorLine() {
    zekToolbarButton item;
    item.kind = SEPARATOR_LINE;
    item.showCaption = 0;
    addItem(item);
}

void zekToolBar::addSeparator(int w) {
    zekToolbarButton item;
    item.kind = GAP;
    item.gapWidth = w;
    item.showCaption = 0;
    addItem(item);
}

void zekToolBar::keepFirstItems(int count) {
    if (count < 0 || static_cast<size_t>(count) >= items.size()) return;
    items.resize(static_cast<size_t>(count));
    repaint();
}

void zekToolBar::removeButton(int commandId) {
    for (auto it = items.begin(); it != items.end();) {
        if (it->commandId == commandId) {
            it = items.erase(it);
            repaint();
        } else {
            ++it;
        }
    }
}

void zekToolBar::setTitle(const zekString& text) {
    title = text;
    repaint();
}

void zekToolBar::setSpinnerListener(zekToolBarSpinnerListener* listener, int value) {
    spinnerShown = 1;
    spinnerListener = listener;
    spinnerValue = value;
}

void zekToolBar::addSpinnerValue(const zekString& text) {
    spinnerValues.push_back(text);
}

void zekToolBar::drawSeparatorLine(zekDrawable* drawable, int px, int y1, int y2) {
    int start = y1;
    int end = y2;
    if (y2 - y1 + 1 > 16) {
        start = y1 + (y2 - y1 - 15) / 2 - 1;
        end = start + 15;
    }
    const zekColor light(241, 241, 241);
    drawable->drawLineColored(px, start, px, end + 1, light);
    drawable->drawLineColored(px + 1, start, px + 1, end + 1, light);
    drawable->drawLineColored(px + 2, start, px + 2, end + 1, zekColor(128, 128, 128));
}

ActionEvent zekToolBar::runDropDownMenu(zekComponent& bar, const zekRect& itemRect, zekString caption,
                                        std::vector<zekToolbarPopupMenuItem> entries) {
    zekPopupMenu menu;
    for (const zekToolbarPopupMenuItem& entry : entries)
        menu.addItem(entry.text, entry.commandId, entry.enabled);
    zekPoint corner(itemRect.x, bottomOf(itemRect));
    bar.clientToScreen(corner);
    const int chosen = menu.show(corner.x, corner.y, bar.getWindow());
    ActionEvent action;
    action.firstText = caption;
    for (const zekToolbarPopupMenuItem& entry : entries) {
        if (entry.commandId == chosen) {
            action.id = chosen;
            action.firstText = entry.text;
            break;
        }
    }
    action.sourceId = bar.getId();
    return action;
}

void zekToolBar::layoutItem(zekDrawable* drawable, zekToolbarButton& item, int px, int top, int h,
                            int lineHeight) {
    const zekString caption = translateLabel(item.caption);
    const int textWidth = drawable->getTextWidth(u" " + caption + u" ");
    const int box = std::min(32, h);
    const int bottom = top + h - 1;
    if (item.showCaption == 0 || caption.length() == 0) {
        item.captionRect = zekRect();
        item.imageRect = zekRect(px, top, h, h);
        item.itemRect = zekRect(px, top, h, h);
        return;
    }
    switch (item.layout) {
    case 0: {
        item.captionRect = zekRect(px, top, textWidth, h);
        item.imageRect = zekRect(rightOf(item.captionRect) + 5, top + (h - box) / 2, box, box);
        item.itemRect = zekRect(px, top, rightOf(item.imageRect) - px + 5, h);
        break;
    }
    case 1: {
        item.captionRect = zekRect(px, top, textWidth, lineHeight);
        const int imageTop = bottomOf(item.captionRect) + 5;
        const int room = std::max(0, bottom - imageTop + 1);
        const int side = std::min(box, room);
        item.imageRect = zekRect(px + (textWidth - side) / 2, imageTop + (room - side) / 2, side, side);
        item.itemRect = zekRect(px, top, textWidth, h);
        break;
    }
    case 2: {
        item.imageRect = zekRect(px + 5, top + (h - box) / 2, box, box);
        item.captionRect = zekRect(rightOf(item.imageRect) + 5, top, textWidth, h);
        item.itemRect = zekRect(px, top, rightOf(item.captionRect) - px + 5, h);
        break;
    }
    default: {
        item.captionRect = zekRect(px, bottom - lineHeight, textWidth, lineHeight);
        int side = box;
        // The image keeps 4 pixels clear above the caption.
        const int lastRow = item.captionRect.y - 4;
        if (top + side - 1 > item.captionRect.y - 5) side = std::max(0, lastRow - top + 1);
        const int room = std::max(0, lastRow - top + 1);
        item.imageRect = zekRect(px + (textWidth - 5 - side) / 2, top + (room - side) / 2, side, side);
        item.itemRect = zekRect(px, top, textWidth, h);
        break;
    }
    }
}

void zekToolBar::drawItem(zekDrawable* drawable, zekToolbarButton& item) {
    int cursorX = 0;
    int cursorY = 0;
    getCursorPos(cursorX, cursorY);
    if (item.itemRect.contains(cursorX, cursorY)) {
        drawable->fillHighlight(item.itemRect);
        drawable->setTextColor(themeHighlightTextColor());
        drawable->drawRectColored(item.itemRect, kGrey);
    } else {
        drawable->setTextColor(item.enabled != 0 ? themeTextColor() : themeGrayColor());
    }
    if (item.showCaption != 0) drawable->drawText(translateLabel(item.caption), item.captionRect, 4, 1, 1);
    if (item.imagePath.length() > 0) {
        zekRect covered;
        drawable->drawImageFile(item.imagePath, item.imageRect, 1, covered, 4);
    }
    if (item.pressed != 0) {
        if (item.framed != 0)
            drawable->drawButtonFrame(item.itemRect, 0, zekString(), 0);
        else
            drawable->drawRectColored(item.itemRect, kGrey);
    } else if (item.framed != 0) {
        drawable->drawChamferedFrame(item.itemRect, kGrey, zekString(), 0);
    }
}

void zekToolBar::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    leftArrow = zekRect();
    rightArrow = zekRect();
    previousValue = zekRect();
    nextValue = zekRect();
    if (!isVisible()) return;
    zekDrawable::ColorSaver colors(*drawable);
    const int wasTransparent = drawable->getNativeGraphic().isTransparent();
    const int right = rightOf(rect);
    const int bottom = bottomOf(rect);
    drawable->setFont(u"Arial", 9, 1, 0, 0);
    drawable->setTextColor(themeTextColor());
    drawable->setTransparent(1);

    zekRect content = rect;

    if (spinnerIndex == -1 && !spinnerValues.empty()) {
        spinnerIndex = 0;
        const zekString stored = getThemeName();
        for (int i = 0; i < static_cast<int>(spinnerValues.size()); ++i) {
            if (spinnerValues[i].equalsNoCase(stored)) {
                spinnerIndex = i;
                break;
            }
        }
    }

    if (spinnerShown != 0 && spinnerListener != nullptr) {
        const zekRect column(right - 30, rect.y, 30, rect.height);
        content = zekRect(rect.x, rect.y, column.x - rect.x - 10, rect.height);
        previousValue = zekRect(column.x, rect.y, 30, rect.height / 2);
        nextValue = zekRect(column.x, bottomOf(previousValue), 30, rect.height / 2);
        drawable->drawUpArrowButton(previousValue, 1, 0);
        drawable->drawDownArrowButton(nextValue, 1, 0);
    }
    const int contentRight = rightOf(content);

    // The grip sits at the bar's own left edge, wherever the bar lies in the window.
    drawSeparatorLine(drawable, rect.x + 2, content.y, bottomOf(content));

    if (title.length() > 0) {
        drawable->setFont(u"Arial", 10, 1, 0, 0);
        drawable->setTextColor(themeTextColor());
        drawable->drawText(title + u"   ", content, 2, 1, 1);
        drawable->setFont(u"Arial", 9, 1, 0, 0);
    }

    const int bandTop = content.y + 4;
    const int bandHeight = content.height - 9;
    const int lineHeight = drawable->getLineHeight(u"MMM") + 4;

    const int count = static_cast<int>(items.size());
    if (firstShown < 0 || firstShown >= count - 1) firstShown = 0;
    lastShown = firstShown - 1;
    int px = content.x + 10;
    if (firstShown > 0) {
        leftArrow = zekRect(content.x + 5, content.y, 20, content.height);
        drawable->drawLeftArrowButton(leftArrow, 1);
        px = rightOf(leftArrow) + 10;
    }
    for (zekToolbarButton& item : items) item.itemRect = zekRect();
    for (int i = firstShown; i < count; ++i) {
        zekToolbarButton& item = items[i];
        if (item.kind == GAP) {
            px += item.gapWidth;
            if (px > contentRight - 10) break;
            lastShown = i;
        } else if (item.kind == SEPARATOR_LINE) {
            drawSeparatorLine(drawable, px, content.y, bottomOf(content));
            px += 10;
            if (px > contentRight - 10) break;
            lastShown = i;
        } else {
            layoutItem(drawable, item, px, bandTop, bandHeight, lineHeight);
            if (rightOf(item.itemRect) > contentRight) {
                item.itemRect = zekRect();
                rightArrow = zekRect(contentRight - 20, content.y, 20, content.height);
                drawable->drawRightArrowButton(rightArrow, 1);
                break;
            }
            drawItem(drawable, item);
            lastShown = i;
            px = rightOf(item.itemRect) + 3;
        }
    }

    drawable->drawLineColored(rect.x, rect.y, right, rect.y, kGrey);
    drawable->drawLineColored(rect.x, bottom - 1, right, bottom - 1, kGrey);
    drawable->setTransparent(wasTransparent);
}

int zekToolBar::itemAt(int px, int py) const {
    for (int i = std::max(firstShown, 0); i <= lastShown && i < static_cast<int>(items.size()); ++i) {
        if (items[i].kind != SEPARATOR_LINE && items[i].itemRect.contains(px, py)) return i;
    }
    return -1;
}

void zekToolBar::onMousePressed(MouseEvent& event) {
    press(event);
}

void zekToolBar::onDoubleClick(MouseEvent& event) {
    event.clickCount = 2;
    pressOnDoubleClick(*this, event);
}

void zekToolBar::press(MouseEvent& event) {
    if (!isEnabled() || !isVisible()) return;
    const int count = static_cast<int>(items.size());
    if (leftArrow.contains(event.x, event.y) && firstShown > 0) {
        --firstShown;
        repaint();
        return;
    }
    if (rightArrow.contains(event.x, event.y) && lastShown != count - 1) {
        ++firstShown;
        repaint();
        return;
    }
    if (spinnerShown != 0 && spinnerListener != nullptr) {
        const bool previous = previousValue.contains(event.x, event.y);
        const bool next = !previous && nextValue.contains(event.x, event.y);
        if (previous || next) {
            const int valueCount = static_cast<int>(spinnerValues.size());
            bool changed = false;
            if (previous && spinnerIndex >= 1) {
                --spinnerIndex;
                changed = true;
            } else if (next && spinnerIndex < valueCount - 1) {
                ++spinnerIndex;
                changed = true;
            }
            if (changed) {
                repaint();
                spinnerListener->spinnerValueChanged(id, spinnerValues[spinnerIndex]);
            }
            return;
        }
    }
    const int index = itemAt(event.x, event.y);
    if (index < 0 || items[index].enabled == 0) return;
    zekToolbarButton& item = items[index];
    item.pressed = 1;
    if (event.clickCount != 2 && item.kind == DROP_DOWN && !item.entries.empty()) {
        ActionEvent action = runDropDownMenu(*this, item.itemRect, item.caption, item.entries);
        action.x = event.x;
        action.y = event.y;
        items[index].pressed = 0;
        fireActionEvent(&action);
        return;
    }
    if (event.clickCount == 2) {
        // The first click of the double click has fired already.
        item.pressed = 0;
        return;
    }
    repaint();
}

void zekToolBar::onMouseReleased(MouseEvent& event) {
    if (!isEnabled() || !isVisible()) return;
    bool anyPressed = false;
    int target = -1;
    for (int i = std::max(firstShown, 0); i <= lastShown && i < static_cast<int>(items.size()); ++i) {
        zekToolbarButton& item = items[i];
        if (item.pressed == 0) continue;
        item.pressed = 0;
        anyPressed = true;
        if (target < 0 && item.enabled != 0 && item.itemRect.contains(event.x, event.y)) target = i;
    }
    if (!anyPressed) return;
    repaint();
    if (target < 0) return;
    ActionEvent action;
    action.id = items[target].commandId;
    action.firstText = items[target].caption;
    action.sourceId = id;
    action.x = event.x;
    action.y = event.y;
    fireActionEvent(&action);
}

void zekToolBar::onRightPressed(MouseEvent& event) {
    const int index = itemAt(event.x, event.y);
    if (index < 0) return;
    const zekToolbarButton& item = items[index];
    if (item.showCaption == 0 || item.caption.length() == 0) return;
    if (editLabelTranslation(this, zekPoint(event.screenX, event.screenY), item.caption, 1) != 0) repaint();
}

void zekToolBar::onMouseMoved(MouseEvent&) {
    repaint();
}
