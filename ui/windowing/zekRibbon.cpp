/*
 * Lays out and draws a two-level command bar and turns mouse presses into commands. paint does the
 * layout and stores the rectangles of headers and items; the mouse handlers test against these, so
 * nothing can be hit before the first paint. A plain item is remembered in pressedItem at the
 * press and sends its command at the release, while a drop-down runs its menu during the press.
 * Groups are addressed by index, existing items by command id.
 */
#include "ui/windowing/zekRibbon.h"

#include "ui/windowing/labelServices.h"
#include "ui/windowing/rectEdges.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPicture.h"

#include <algorithm>

namespace {

const zekColor kOutline(128, 128, 128);

// The other fields keep their defaults: enabled, no separator, plain kind.
zekRibbon::Item commandItem(const zekString& caption, int commandId, const zekString& imagePath) {
    zekRibbon::Item item;
    item.caption = caption;
    item.commandId = commandId;
    item.imagePath = imagePath;
    return item;
}

} // namespace

zekRibbon::zekRibbon() {
    className = u"zekRibbon";
    setFocusable(0);
}

zekRibbon::~zekRibbon() = default;

int zekRibbon::addGroup(const zekString& name) {
    Group group;
    group.name = name;
    groups.push_back(group);
    repaint();
    // Groups are only ever appended, so an index answered here stays valid as long as the ribbon
    // lives.
    return static_cast<int>(groups.size()) - 1;
}

void zekRibbon::setGroupEnabled(int group, int flag) {
    if (!validGroup(group)) return;
    // A selected group that is disabled stays selected and drawn, but itemAt then answers -1 for
    // every point.
    groups[group].enabled = flag != 0 ? 1 : 0;
    repaint();
}

void zekRibbon::addItem(int group, const Item& item) {
    if (!validGroup(group)) return;
    groups[group].items.push_back(item);
    repaint();
}

void zekRibbon::addButton(int group, const zekString& caption, int commandId, const zekString& imagePath) {
    addItem(group, commandItem(caption, commandId, imagePath));
}

void zekRibbon::addDropDownButton(int group, const zekString& caption, int commandId,
                                  const zekString& imagePath) {
    Item item = commandItem(caption, commandId, imagePath);
    item.kind = DROP_DOWN;
    addItem(group, item);
}

// Without a matching item the entry is dropped. There is no repaint, since entries are not part of
// what paint draws.
void zekRibbon::addDropDownEntry(int commandId, const zekString& text, int entryCommandId) {
    for (Group& group : groups) {
        for (Item& item : group.items) {
            // Separators keep command id 0, so without the first test a search for id 0 could stop
            // at one of them.
            if (item.separator == 0 && item.commandId == commandId) {
                item.entries.emplace_back(text, entryCommandId);
                return;
            }
        }
    }
}

void zekRibbon::addSeparator(int group) {
    Item item;
    item.separator = 1;
    addItem(group, item);
}

void zekRibbon::setItemEnabled(int commandId, int flag) {
    for (Group& group : groups) {
        for (Item& item : group.items) {
            // The search goes on after a match, because the same command may appear in several
            // groups.
            if (item.separator == 0 && item.commandId == commandId) item.enabled = flag != 0 ? 1 : 0;
        }
    }
    repaint();
}

void zekRibbon::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    // What is not laid out by this paint is not hit.
    strip = zekRect();
    itemsArea = zekRect();
    for (Group& group : groups) {
        group.header = zekRect();
        for (Item& item : group.items) item.rect = zekRect();
    }
    // Tested after the rectangles are cleared, so a ribbon painted while hidden cannot be hit.
    if (!isVisible()) return;
    zekDrawable::ColorSaver colors(*drawable);
    drawable->setFont(u"Arial", 9, 0, 0, 0);
    if (groups.empty()) return;
    if (!validGroup(selectedGroup)) selectedGroup = 0;

    const int lineHeight = drawable->getLineHeight(u"M");
    // One text line plus 10 pixels, cut to the ribbon's height. A line height of 15 gives 25; in a
    // ribbon 20 high the strip takes all 20, no height is left for the items, and paint stops
    // below with only the strip set.
    int stripHeight = lineHeight + 10;
    if (rect.height < stripHeight) stripHeight = rect.height;
    const zekRect stripRect(rect.x + 1, rect.y, rect.width - 2, stripHeight);
    const zekRect area(stripRect.x, bottomOf(stripRect), stripRect.width,
                       bottomOf(rect) - bottomOf(stripRect));
    strip = stripRect;
    if (area.height < 1) return;
    itemsArea = area;
    drawable->fillFace(area);
    drawable->setTextColor(themeTextColor());

    const int groupCount = static_cast<int>(groups.size());
    int px = stripRect.x;
    for (int i = 0; i < groupCount; ++i) {
        Group& group = groups[i];
        const zekString name = translateLabel(group.name);
        const zekRect header(px, stripRect.y + 1, drawable->getTextWidth(name) + 16, stripRect.height - 2);
        // The first header that does not fit ends the row; it and those after it keep empty
        // rectangles and cannot be clicked. The items of the selected group are still laid out,
        // even when its own header was left out.
        if (rightOf(header) > rightOf(stripRect)) break;
        group.header = header;
        drawable->drawText(name, header, 4, 1, 1);
        if (i == selectedGroup) {
            // Header and items area in one outline, open between them.
            const int hr = rightOf(header);
            const int ar = rightOf(area);
            const int ab = bottomOf(area);
            drawable->drawLineColored(header.x, area.y, header.x, header.y, kOutline);
            drawable->drawLineColored(header.x, header.y, hr, header.y, kOutline);
            drawable->drawLineColored(hr, header.y, hr, area.y, kOutline);
            drawable->drawLineColored(hr, area.y, ar, area.y, kOutline);
            drawable->drawLineColored(ar, area.y, ar, ab, kOutline);
            drawable->drawLineColored(ar, ab, area.x, ab, kOutline);
            drawable->drawLineColored(area.x, ab, area.x, area.y, kOutline);
            drawable->drawLineColored(area.x, area.y, header.x, area.y, kOutline);
        } else if (i != groupCount - 1 && i + 1 != selectedGroup) {
            // A divider stands only between two unselected neighbours, since the outline already
            // marks both sides of the selected header. With three groups and the middle one
            // selected there is none: the first comes just before the selected group and the last
            // has no neighbour after it.
            drawable->drawLineColored(rightOf(header), header.y, rightOf(header), bottomOf(stripRect) + 1,
                                      kOutline);
        }
        px = rightOf(header) + 2;
    }

    Group& selected = groups[selectedGroup];
    px = area.x + 2;
    for (int i = 0; i < static_cast<int>(selected.items.size()); ++i) {
        Item& item = selected.items[i];
        const zekString caption = translateLabel(item.caption);
        // A caption 100 pixels wide gives an item of 132, one of 10 gives 42 and is raised to 48.
        const int w = item.separator != 0 ? 8 : std::max(drawable->getTextWidth(caption) + 32, 48);
        const zekRect r(px, area.y + 4, w, area.height - 8);
        // As with the headers, the first item that does not fit ends the row, and the rest cannot
        // be hit.
        if (rightOf(r) > rightOf(area)) break;
        item.rect = r;
        px = rightOf(r) + 2;
        if (item.separator != 0) {
            zekToolBar::drawSeparatorLine(drawable, r.x + 2, r.y + 4, bottomOf(r) - 4);
            continue;
        }
        zekRect covered;
        // The image gets the height left above the caption: an item 60 high with a line height of
        // 15 leaves 41. Without a path that space stays blank.
        if (item.imagePath.length() > 0)
            drawable->drawImageFile(item.imagePath, zekRect(r.x, r.y, w, r.height - lineHeight - 4), 0,
                                    covered, 4);
        drawable->drawText(caption, zekRect(r.x, bottomOf(r) - lineHeight - 3, w, lineHeight + 4), 4, 1, 1);
        if (i == pressedItem)
            drawable->drawButtonFrame(r, 0, zekString(), 0);
        else
            drawable->drawRectColored(r, kOutline);
    }
}

int zekRibbon::itemAt(int px, int py) const {
    if (!validGroup(selectedGroup) || groups[selectedGroup].enabled == 0) return -1;
    const std::vector<Item>& list = groups[selectedGroup].items;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // The item's enabled flag is not looked at here. A disabled plain item can still be drawn
        // pressed, and its caption can be reached by a right press; onMouseReleased is what holds
        // back its command.
        if (list[i].separator == 0 && list[i].rect.contains(px, py)) return i;
    }
    return -1;
}

void zekRibbon::onMousePressed(MouseEvent& event) {
    if (!isEnabled() || !isVisible()) return;
    // Cleared before the strip is tested: the index counts within the selected group and would
    // mean a different item once selectedGroup changes.
    pressedItem = -1;
    if (groups.empty()) return;
    if (strip.contains(event.x, event.y)) {
        for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
            if (groups[i].enabled != 0 && groups[i].header.contains(event.x, event.y)) {
                selectedGroup = i;
                repaint();
                break;
            }
        }
        // A press in the strip ends here, whether or not it met a header.
        return;
    }
    if (!itemsArea.contains(event.x, event.y)) return;
    const int index = itemAt(event.x, event.y);
    if (index < 0) return;
    const Item& item = groups[selectedGroup].items[index];
    if (item.kind != DROP_DOWN) {
        pressedItem = index;
        repaint();
        return;
    }
    // A disabled drop-down offers nothing.
    if (item.entries.empty() || item.enabled == 0) return;
    // The menu opens at the press and its result is fired at once, so pressedItem stays -1 and the
    // release that follows sends nothing.
    ActionEvent action = zekToolBar::runDropDownMenu(*this, item.rect, item.caption, item.entries);
    fireActionEvent(&action);
}

void zekRibbon::onMouseReleased(MouseEvent& event) {
    if (!isEnabled() || !isVisible()) return;
    if (!validGroup(selectedGroup)) return;
    Group& group = groups[selectedGroup];
    // Filters out a release that did not begin with a press on a plain item.
    if (pressedItem < 0 || pressedItem >= static_cast<int>(group.items.size())) return;
    const int index = pressedItem;
    // Reset before the checks below, so the pressed look goes away even when no command is sent.
    pressedItem = -1;
    repaint();
    const Item& item = group.items[index];
    // Releasing outside the item cancels the command, and so does disabling the item between press
    // and release.
    if (item.enabled == 0 || !item.rect.contains(event.x, event.y)) return;
    // The event takes its values from the item before it is fired, and the item is not used
    // afterwards, so a handler may add items and thereby move the vector.
    ActionEvent action;
    action.id = item.commandId;
    action.firstText = item.caption;
    action.sourceId = id;
    fireActionEvent(&action);
}

void zekRibbon::onDoubleClick(MouseEvent& event) {
    // Sets pressedItem for the second of two quick clicks too, so that its release also sends the
    // command.
    pressOnDoubleClick(*this, event);
}

void zekRibbon::onRightPressed(MouseEvent& event) {
    pressedItem = -1;
    zekString text;
    for (const Group& group : groups) {
        if (group.enabled != 0 && group.header.contains(event.x, event.y)) {
            text = group.name;
            break;
        }
    }
    // Headers of enabled groups come first, then the items. The text is the untranslated one, the
    // same that paint hands to translateLabel.
    if (text.length() == 0) {
        const int index = itemAt(event.x, event.y);
        if (index >= 0) text = groups[selectedGroup].items[index].caption;
    }
    if (text.length() == 0) return;
    // The repaint translates the captions again and lays everything out by their new widths.
    if (editLabelTranslation(this, zekPoint(event.screenX, event.screenY), text, 1) != 0) repaint();
}
