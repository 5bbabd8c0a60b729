#include "ui/windowing/zekScrollBar.h"

#include "ui/windowing/rectEdges.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>

namespace {

const zekColor kOutline(128, 128, 128);

} // namespace

void zekScrollBar::reset(const zekRect& bounds) {
    const zekRect empty(rightOf(bounds), bounds.y, 0, 0);
    track = thumb = lineUp = lineDown = pageUp = pageDown = top = end = empty;
    bar = empty;
    shown = false;
}

bool zekScrollBar::decide(zekComponent& component, zekDrawable* drawable, zekRect& area) {
    shown = false;
    int page = component.getPageSize();
    if (page <= 0) {
        // The component may only know its page size once it has laid itself out.
        component.paint(drawable, area);
        page = component.getPageSize();
    }
    shown = page <= 0 || component.getScrollRange() > page;
    if (!shown) return false;
    bar = zekRect(rightOf(area) - 20, area.y, BAR_WIDTH, area.height);
    if (bar.x < area.x) {
        bar.x = area.x;
        bar.width = area.width;
    }
    area.width = bar.x - area.x;
    return true;
}

void zekScrollBar::draw(zekComponent& component, zekDrawable* drawable) {
    if (drawable == nullptr || !shown) return;
    const std::int64_t range = component.getScrollRange();
    const std::int64_t pos = component.getScrollPos();
    const std::int64_t page = component.getPageSize();
    const std::int64_t last = pos + page - 1;

    const int h = std::min(bar.height / 6, bar.width);
    top = zekRect(bar.x, bar.y, bar.width, h);
    pageUp = zekRect(bar.x, bottomOf(top) + 1, bar.width, h);
    lineUp = zekRect(bar.x, bottomOf(pageUp) + 1, bar.width, h);
    end = zekRect(bar.x, bottomOf(bar) + 1 - h, bar.width, h);
    pageDown = zekRect(bar.x, end.y - h, bar.width, h);
    lineDown = zekRect(bar.x, pageDown.y - h, bar.width, h);

    const int room = lineDown.y - bottomOf(lineUp) - 1;
    if (room > 30 && range > 0 && range > page) {
        track = zekRect(bar.x, bottomOf(lineUp) + 1, bar.width, room);
        const std::int64_t offset = room * pos / (range - page);
        thumb = zekRect(bar.x, static_cast<int>(track.y + offset), bar.width, THUMB_HEIGHT);
        if (bottomOf(thumb) > lineDown.y - 1) thumb.y = lineDown.y - THUMB_HEIGHT;
    }

    drawable->fillFace(bar);
    const int upEnabled = pos > 0 ? 1 : 0;
    const int downEnabled = last < range - 1 ? 1 : 0;
    drawable->drawUpArrowButton(lineUp, upEnabled, pressedPart == LINE_UP);
    drawable->drawDownArrowButton(lineDown, downEnabled, pressedPart == LINE_DOWN);
    drawable->drawPageUpButton(pageUp, upEnabled, pressedPart == PAGE_UP);
    drawable->drawPageDownButton(pageDown, downEnabled, pressedPart == PAGE_DOWN);
    drawable->drawTopButton(top, upEnabled, pressedPart == TOP);
    drawable->drawEndButton(end, downEnabled, pressedPart == END);

    zekRect face = thumb;
    if (thumb.width == 0 || thumb.height == 0)
        face = zekRect(bar.x, bottomOf(lineUp) + 1, bar.width, lineDown.y - bottomOf(lineUp));
    drawable->fillThumbGradient(face);
    drawable->drawRectColored(face, kOutline);
    drawable->drawRectColored(bar, kOutline);
}

const zekRect* zekScrollBar::button(int part) const {
    switch (part) {
    case LINE_UP:
        return &lineUp;
    case LINE_DOWN:
        return &lineDown;
    case PAGE_UP:
        return &pageUp;
    case PAGE_DOWN:
        return &pageDown;
    case TOP:
        return &top;
    case END:
        return &end;
    default:
        return nullptr;
    }
}

void zekScrollBar::pageDownFrom(zekComponent& component, std::int64_t range, std::int64_t pos,
                                std::int64_t page) {
    const std::int64_t last = pos + page - 1;
    if (last >= range - 1) return;
    const std::int64_t newLast = std::min(last + page, range - 1);
    const std::int64_t newPos = std::max<std::int64_t>(0, newLast - page + 1);
    if (newPos == pos) return;
    component.setScrollPos(newPos);
    component.repaint();
}

bool zekScrollBar::perform(zekComponent& component, int part) {
    const std::int64_t range = component.getScrollRange();
    const std::int64_t pos = component.getScrollPos();
    const std::int64_t page = component.getPageSize();
    const std::int64_t last = pos + page - 1;
    std::int64_t newPos = pos;
    switch (part) {
    case LINE_UP:
        if (pos > 0) newPos = pos - 1;
        break;
    case LINE_DOWN:
        if (last < range - 1) newPos = pos + 1;
        break;
    case PAGE_UP:
        if (pos > 0) newPos = std::max<std::int64_t>(0, pos - page);
        break;
    case PAGE_DOWN:
        pageDownFrom(component, range, pos, page);
        return true;
    case TOP:
        if (pos > 0) newPos = 0;
        break;
    case END:
        if (last < range - 1) newPos = std::max<std::int64_t>(0, range - page);
        break;
    default:
        return false;
    }
    if (newPos == pos) return false;
    component.setScrollPos(newPos);
    component.repaint();
    return true;
}

void zekScrollBar::press(zekComponent& component, int px, int py) {
    for (int part : {LINE_UP, LINE_DOWN, PAGE_UP, PAGE_DOWN, TOP, END}) {
        if (button(part)->contains(px, py)) {
            pressedPart = part;
            component.repaint();
            return;
        }
    }
    if (!track.contains(px, py)) return;
    const std::int64_t range = component.getScrollRange();
    const std::int64_t pos = component.getScrollPos();
    const std::int64_t page = component.getPageSize();
    if (py > bottomOf(lineUp) && py < thumb.y) {
        if (pos <= 0) return;
        component.setScrollPos(std::max<std::int64_t>(0, pos - page));
        component.repaint();
    } else if (py < lineDown.y && py > bottomOf(thumb)) {
        pageDownFrom(component, range, pos, page);
    } else if (thumb.y >= track.y && thumb.y <= bottomOf(track) && thumb.height > 0) {
        dragStart = py;
    }
}

bool zekScrollBar::release(zekComponent& component, int px, int py) {
    const int part = pressedPart;
    pressedPart = NONE;
    dragStart = -1;
    component.repaint();
    const zekRect* pressed = button(part);
    if (pressed == nullptr) return true;
    if (!pressed->contains(px, py)) return false;
    if (component.isScrollable() != 0) perform(component, part);
    return true;
}

bool zekScrollBar::drag(zekComponent& component) {
    int px = 0;
    int py = 0;
    component.getCursorPos(px, py);
    const std::int64_t range = component.getScrollRange();
    const std::int64_t page = component.getPageSize();
    const int travel = track.height - thumb.height;
    if (py == dragStart || travel <= 0 || range <= 0 || range <= page) return false;

    int newTop = py - thumb.height / 2 + 1;
    if (newTop < track.y)
        newTop = track.y;
    else if (newTop + thumb.height - 1 > bottomOf(track))
        newTop = bottomOf(track) + 1 - thumb.height;
    dragStart = py;
    thumb.y = newTop;

    std::int64_t pos = 0;
    if (newTop <= track.y)
        pos = 0;
    else if (bottomOf(thumb) >= bottomOf(track))
        pos = range - page;
    else
        pos = (newTop - track.y + 1) * (range - page) / travel;
    component.setScrollPos(pos);
    component.repaint();
    return true;
}
