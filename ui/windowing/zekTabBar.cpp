#include "ui/windowing/zekTabBar.h"

#include "ui/windowing/labelServices.h"
#include "ui/windowing/rectEdges.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPicture.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>

namespace {

zekTabBar::StringPrompt g_stringPrompt = nullptr;

const zekColor kOutline(148, 148, 148);

} // namespace

void zekTabBar::setStringPrompt(StringPrompt prompt) {
    g_stringPrompt = prompt;
}

zekTabBar::zekTabBar() {
    className = u"zekTabBar";
}

zekTabBar::~zekTabBar() = default;

int zekTabBar::addTab(const zekString& title, int value, int, const zekString& imagePath) {
    Tab tab;
    tab.title = title;
    tab.caption = title;
    tab.value = value;
    tab.imagePath = imagePath;
    tabs.push_back(tab);
    return static_cast<int>(tabs.size()) - 1;
}

void zekTabBar::selectByTitle(const zekString& title) {
    const int count = getTabCount();
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (tabs[i].title.equalsNoCase(title)) {
            index = i;
            break;
        }
    }
    if (index < 0) return;
    selected = index;
    if (index > lastShown) {
        // The next paint scrolls until this tab is the last that fits.
        lastShown = index;
        scrollToSelection = true;
    } else if (index < firstShown) {
        firstShown = index;
    }
    repaint();
    fireSelection();
}

zekString zekTabBar::getSelectedTitle() const {
    return getTitle(selected);
}

zekString zekTabBar::getTitle(int index) const {
    if (index < 0 || index >= getTabCount()) return zekString();
    return tabs[index].title;
}

void zekTabBar::fireSelection() {
    if (selectionHandler == nullptr || selected < 0 || selected >= getTabCount()) return;
    SelectionEvent event;
    event.id = tabs[selected].value;
    event.sourceId = id;
    event.secondItemText = tabs[selected].title;
    fireSelectionEvent(&event);
}

void zekTabBar::selectTabFont(zekDrawable* drawable, int index) {
    drawable->setFont(u"Arial", 10, index == selected ? 1 : 0, 0, 0);
}

int zekTabBar::layoutFrom(zekDrawable* drawable, int first, const zekRect& area, int h) {
    const int areaRight = rightOf(area);
    int last = first - 1;
    int px = area.x;
    for (int i = first; i < getTabCount(); ++i) {
        const zekString caption = translateLabel(tabs[i].caption);
        int w = 10;
        if (caption.length() > 0) {
            selectTabFont(drawable, i);
            w = drawable->getTextWidth(caption) + 38;
        }
        w = std::min(w, area.width);
        if (px + w - 1 > areaRight) break;
        tabs[i].rect = zekRect(px, area.y, w, h);
        last = i;
        px += w + 2;
    }
    return last;
}

void zekTabBar::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible() || tabs.empty()) return;
    zekDrawable::ColorSaver colors(*drawable);
    const int count = getTabCount();
    const int right = rightOf(rect);
    const int bottom = bottomOf(rect);
    drawable->setFont(u"Arial", 10, 0, 0, 0);

    drawable->fillGradient(zekRect(rect.x, bottom - 5, rect.width, 6), zekColor(114, 116, 118),
                           zekColor(80, 82, 84));

    const int buttonHeight = (bottom - 5) - rect.y;
    moreButton = zekRect(right - 29, rect.y, 30, buttonHeight);
    addButtonRect = zekRect(moreButton.x - 31, rect.y, 30, buttonHeight);
    const int areaEnd = addButton != 0 ? addButtonRect.x : moreButton.x;
    const zekRect area(rect.x, rect.y, areaEnd - rect.x - 1, rect.height);
    const int tabHeight = buttonHeight;

    for (Tab& tab : tabs) tab.rect = zekRect();

    if (scrollToSelection) {
        scrollToSelection = false;
        const int target = lastShown;
        firstShown = 0;
        while (true) {
            const int last = layoutFrom(drawable, firstShown, area, tabHeight);
            if (last >= target) break;
            ++firstShown;
            if (firstShown >= count) {
                firstShown = 0;
                break;
            }
        }
    }
    if (firstShown < 0 || firstShown >= count) firstShown = 0;

    for (Tab& tab : tabs) tab.rect = zekRect();
    lastShown = layoutFrom(drawable, firstShown, area, tabHeight);
    for (int i = firstShown; i <= lastShown; ++i) drawTab(drawable, i);

    const zekColor black(0, 0, 0);
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    if (tabsHidden()) drawable->drawButton(moreButton, u">>", 1, 0, 0, 1, zekString(), 0, black, black, 0);
    if (addButton != 0)
        drawable->drawButton(addButtonRect, u"+", 1, 0, 0, 1, zekString(), 0, black, black, 0);
}

void zekTabBar::drawTab(zekDrawable* drawable, int index) {
    const zekRect& r = tabs[index].rect;
    if (r.width < 22) return;
    const bool isSelected = index == selected;
    const int right = rightOf(r);
    const int bottom = bottomOf(r);
    const bool flat = drawable->isFlatTheme() != 0;

    // A trapezoid with 10-pixel slanted top corners, darkening row by row.
    int red = isSelected ? 90 : 229;
    int green = isSelected ? 92 : 229;
    int blue = isSelected ? 94 : 229;
    for (int row = 0; row < r.height; ++row) {
        const int from = std::max(r.x, r.x + 10 - row);
        const int to = std::min(right, right - 10 + row);
        const zekColor color(red, green, blue);
        if (flat && !isSelected && from == r.x && to == right) {
            // The rest of the tab is one colour: one fill, covering the last column and row too.
            drawable->fillRect(zekRect(r.x, r.y + row, r.width + 1, r.height - row + 1), color);
            break;
        }
        if (to >= from) drawable->drawLineColored(from, r.y + row, to + 1, r.y + row, color);
        if (!flat) {
            red = std::max(0, red - 2);
            green = std::max(0, green - 2);
            blue = std::max(0, blue - 2);
        }
    }

    selectTabFont(drawable, index);
    drawable->setTextColor(isSelected ? zekColor(255, 255, 255) : zekColor(0, 0, 0));
    drawable->drawText(translateLabel(tabs[index].caption), zekRect(r.x + 4, r.y, r.width - 4, r.height), 4,
                       1, 1);

    drawable->drawLineColored(r.x, bottom, r.x, r.y + 10, kOutline);
    drawable->drawLineColored(r.x, r.y + 10, r.x + 10, r.y, kOutline);
    drawable->drawLineColored(r.x + 10, r.y, right - 10, r.y, kOutline);
    drawable->drawLineColored(right - 10, r.y, right, r.y + 10, kOutline);
    drawable->drawLineColored(right, r.y + 10, right, bottom + 1, kOutline);
}

bool zekTabBar::tabsHidden() const {
    return firstShown > 0 || lastShown < getTabCount() - 1;
}

int zekTabBar::tabAt(int px, int py) const {
    for (int i = std::max(firstShown, 0); i <= lastShown && i < getTabCount(); ++i) {
        if (tabs[i].rect.contains(px, py)) return i;
    }
    return -1;
}

void zekTabBar::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    if (addButton != 0 && addButtonRect.contains(event.x, event.y)) {
        if (tabListener != nullptr) tabListener->requestTab();
        return;
    }
    if (moreButton.contains(event.x, event.y) && tabsHidden()) {
        zekPopupMenu menu;
        for (int i = firstShown - 1; i >= 0; --i) menu.addItem(tabs[i].caption, i + 1, 1);
        for (int i = lastShown + 1; i < getTabCount(); ++i) menu.addItem(tabs[i].caption, i + 1, 1);
        const int chosen = menu.show(event.screenX, event.screenY, getWindow());
        const int index = chosen - 1;
        // Only a hidden tab's id is a choice.
        const bool hidden =
            (index >= 0 && index < firstShown) || (index > lastShown && index < getTabCount());
        if (!hidden) return;
        Tab tab = tabs[index];
        tabs.erase(tabs.begin() + index);
        if (index < firstShown) --firstShown;
        tabs.insert(tabs.begin() + firstShown, tab);
        selected = firstShown;
        repaint();
        fireSelection();
        return;
    }
    const int index = tabAt(event.x, event.y);
    if (index < 0 || index == selected) return;
    selected = index;
    repaint();
    fireSelection();
}

void zekTabBar::onDoubleClick(MouseEvent& event) {
    pressOnDoubleClick(*this, event);
}

void zekTabBar::onRightPressed(MouseEvent& event) {
    const int index = tabAt(event.x, event.y);
    if (index < 0) return;
    zekPopupMenu menu;
    menu.addItem(u"Rename Tab", 1, 1);
    menu.addItem(u"Change Language Text", 2, 1);
    const int chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (chosen == 1) {
        if (g_stringPrompt == nullptr) return;
        zekString text;
        if (g_stringPrompt(this, u"Tab (New) Name:", text, u"Renaming Tab") != 0 && text.length() > 0) {
            tabs[index].caption = text;
            repaint();
        }
    } else if (chosen == 2) {
        const zekString caption = tabs[index].caption;
        if (caption.length() == 0) return;
        if (editLabelTranslation(this, zekPoint(event.screenX, event.screenY), caption, 1) != 0) repaint();
    }
}
