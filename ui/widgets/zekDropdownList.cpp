/*
 * Keeps the items and the selection of a drop-down and shows them as a popup menu when they are
 * few, or else in a native window of its own. Both report a choice through the listener. In the
 * window, messages arrive at handleNativeMessage and move the selection, and redraw then paints
 * into the back buffer and presents it. paint also works out the visible rows and the rectangles
 * that later presses are tested against. The selection can be moved without a window too, so an
 * owner can step through the items while the list is closed.
 */
#include "ui/widgets/zekDropdownList.h"

#include "foundation/zekPoint.h"
#include "ui/widgets/zekDropdownListListener.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>
#include <cwctype>

namespace {

constexpr int kTimerIntervalMs = 100;

bool startsWithLetter(const zekString& text, wint_t upper) {
    // The caller passes the letter already in upper case, so the comparison ignores case.
    return text.length() > 0 && std::towupper(static_cast<wint_t>(text.charAt(0))) == upper;
}

// The row height of the list's font, for the least height a window may have.
int listRowHeight() {
    zekDrawable measure;
    measure.getNativeGraphic().createImage(1, 1);
    // Must stay the same font as in paint, or the least height worked out in open would not fit
    // one row.
    measure.setFont(u"Arial", 9, 0, 0, 0);
    return measure.getLineHeight(u"M");
}

} // namespace

zekDropdownList::zekDropdownList() {
    upTimer.setId(kUpTimerId);
    downTimer.setId(kDownTimerId);
}

zekDropdownList::~zekDropdownList() {
    // With the listener gone first, close cannot call back into an owner that may itself be in the
    // middle of its destruction.
    listener = nullptr;
    close(1);
    // close detaches the buffers only while the list is showing. This covers a window that is not,
    // because the buffers are members and end with this object.
    if (listWindow) listWindow->setBuffers(nullptr, nullptr);
}

int zekDropdownList::insertItem(const zekString& displayText, const zekString& value, int sorted) {
    DropdownItem item;
    item.displayText = displayText;
    // An item without a value takes its text as the value, so a search by value finds it as well.
    item.value = value.length() > 0 ? value : displayText;
    if (!sorted) {
        items.push_back(item);
        return getItemCount() - 1;
    }
    // Looks for the first item that sorts after the new text, so equal texts stay in the order
    // they were added: "b" put into "a", "B", "c" gets index 2. This needs items that are already
    // in order.
    auto at = std::find_if(items.begin(), items.end(), [&](const DropdownItem& other) {
        return displayText.compareNoCase(other.displayText) < 0;
    });
    const int index = static_cast<int>(at - items.begin());
    items.insert(at, item);
    return index;
}

void zekDropdownList::removeAllItems() {
    items.clear();
    // The selection and the visible range go with the items. A last row below the first stands for
    // no visible rows.
    selectedIndex = -1;
    firstVisible = 0;
    lastVisible = -1;
}

int zekDropdownList::getItem(int index, zekString& displayText, zekString& value) const {
    // An index out of range, -1 included, empties both texts, so a caller never keeps old ones.
    const DropdownItem* item = itemAt(index);
    displayText = item ? item->displayText : zekString();
    value = item ? item->value : zekString();
    return item ? 1 : 0;
}

const DropdownItem* zekDropdownList::itemAt(int index) const {
    if (index < 0 || index >= getItemCount()) return nullptr;
    return &items[static_cast<size_t>(index)];
}

int zekDropdownList::indexOfText(const zekString& displayText) const {
    for (size_t i = 0; i < items.size(); ++i) {
        // Case is ignored and the first match wins, so a second item with the same text is not
        // found this way.
        if (items[i].displayText.equalsNoCase(displayText)) return static_cast<int>(i);
    }
    return -1;
}

int zekDropdownList::indexOfValue(const zekString& value) const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].value.equalsNoCase(value)) return static_cast<int>(i);
    }
    return -1;
}

void zekDropdownList::renameItem(const zekString& newDisplayText, const zekString& displayText,
                                 const zekString& value) {
    // A given value alone identifies the item; the old text is used only when the value is empty.
    const int index = value.length() > 0 ? indexOfValue(value) : indexOfText(displayText);
    if (index >= 0) items[static_cast<size_t>(index)].displayText = newDisplayText;
}

void zekDropdownList::setSelectedIndex(int index) {
    // An index out of range is ignored, so -1 does not clear the selection here.
    if (index >= 0 && index < getItemCount()) selectedIndex = index;
}

int zekDropdownList::getSelectedIndex() const {
    return selectedIndex >= 0 && selectedIndex < getItemCount() ? selectedIndex : -1;
}

// ---- Model navigation ----

int zekDropdownList::selectFirst() {
    if (items.empty()) return 0;
    selectedIndex = 0;
    return 1;
}

int zekDropdownList::selectLast() {
    if (items.empty()) return 0;
    selectedIndex = getItemCount() - 1;
    return 1;
}

int zekDropdownList::selectNext() {
    const int count = getItemCount();
    if (count == 0 || selectedIndex >= count - 1) return 0;
    // With nothing selected, the first step lands on item 0 rather than skipping it.
    selectedIndex = selectedIndex < 0 ? 0 : selectedIndex + 1;
    return 1;
}

int zekDropdownList::selectPrevious() {
    const int count = getItemCount();
    if (count == 0) return 0;
    if (selectedIndex >= count) {
        selectedIndex = count - 1;
    } else if (selectedIndex < 0) {
        selectedIndex = 0;
    } else if (selectedIndex == 0) {
        return 0;
    } else {
        --selectedIndex;
    }
    return 1;
}

int zekDropdownList::lastPage() const {
    // Counts the rows of the last paint. After removeAllItems the range is 0 to -1, which gives 0;
    // the lower limit of 1 lets paging still move in a list that has not been painted since.
    return std::max(1, lastVisible - firstVisible + 1);
}

int zekDropdownList::pageStepUp(int page) {
    if (selectedIndex <= 0 || page < 1) return 0;
    // With a page of 8, row 20 goes to 12 and row 5 stops at 0.
    selectedIndex = std::max(0, selectedIndex - page);
    if (selectedIndex < firstVisible) firstVisible = selectedIndex;
    return 1;
}

int zekDropdownList::pageStepDown(int page) {
    const int last = getItemCount() - 1;
    if (selectedIndex >= last || page < 1) return 0;
    selectedIndex = std::min(last, selectedIndex + page);
    if (selectedIndex > lastVisible) {
        lastVisible = selectedIndex;
        // Scrolls until the new selection is the bottom row. With rows 0 to 4 visible and a page
        // of 5, going from 3 to 8 makes 4 the first visible row.
        firstVisible = std::max(0, selectedIndex - page + 1);
    }
    return 1;
}

int zekDropdownList::pageUp() {
    if (items.empty()) return 0;
    // With no valid selection, paging in either direction starts at the first item.
    if (getSelectedIndex() < 0) {
        selectedIndex = 0;
        return 1;
    }
    return pageStepUp(lastPage());
}

int zekDropdownList::pageDown() {
    if (items.empty()) return 0;
    if (getSelectedIndex() < 0) {
        selectedIndex = 0;
        return 1;
    }
    return pageStepDown(lastPage());
}

int zekDropdownList::selectByFirstLetter(int character) {
    if (items.empty()) return 0;
    const wint_t upper = std::towupper(static_cast<wint_t>(character));
    if (const DropdownItem* current = itemAt(selectedIndex);
        current && startsWithLetter(current->displayText, upper)) {
        // Repeating the letter walks down the run of items with it; there is no wrap.
        const DropdownItem* next = itemAt(selectedIndex + 1);
        if (!next || !startsWithLetter(next->displayText, upper)) return 0;
        ++selectedIndex;
        return 1;
    }
    // The current item does not start with the letter, so the search begins at the top and may
    // move the selection upwards.
    for (size_t i = 0; i < items.size(); ++i) {
        if (startsWithLetter(items[i].displayText, upper)) {
            selectedIndex = static_cast<int>(i);
            return 1;
        }
    }
    return 0;
}

// ---- The list window ----

INativeWindow* zekDropdownList::getNativeWindow() const {
    // The window object outlives its native window: close destroys the native one and keeps the
    // object for the next open. In between, callers get null here.
    return listWindow && listWindow->exists() ? listWindow.get() : nullptr;
}

int zekDropdownList::isShowing() const {
    INativeWindow* native = getNativeWindow();
    return native && native->isVisible() ? 1 : 0;
}

void zekDropdownList::open(zekComponent* owner, int x, int y, int width, int height) {
    if (!owner) return;
    zekWindow* window = owner->getWindow();
    if (!window) return;
    zekPoint corner(x, y);
    // The caller's position is relative to the client area of the owner's window, while the menu
    // and the list window are placed on the screen.
    window->clientToScreen(corner);
    const int count = getItemCount();

    if (count < kWindowItemCount) {
        if (!listener) return;
        zekPopupMenu menu;
        // Menu ids start at 1, so an answer of 0 or less can mean that nothing was chosen: item 0
        // has id 1, and an answer of 3 selects index 2.
        for (int i = 0; i < count; ++i) menu.addItem(items[static_cast<size_t>(i)].displayText, i + 1, 1);
        const int chosen = menu.show(corner.x, corner.y, window);
        // A menu left without a choice reports nothing; onCancelled belongs to the list window
        // alone.
        if (chosen >= 1 && chosen <= count) {
            selectedIndex = chosen - 1;
            const DropdownItem& item = items[static_cast<size_t>(selectedIndex)];
            listener->onItemSelected(selectedIndex, item.displayText, item.value);
        }
        return;
    }

    if (isShowing()) return;
    // The platform refuses empty windows: near the window's bottom the list is one row high.
    height = std::max(height, listRowHeight() + 7);
    width = std::max(width, 1);
    if (!listWindow) listWindow = nativePlatform().createPeer();
    NativeWindowParams params;
    params.kind = NativeWindowKind::Popup;
    params.owner = &window->getNativeWindow();
    params.caption = u"My Dialog";
    params.x = corner.x;
    params.y = corner.y;
    params.width = width;
    params.height = height;
    // Sends the window's messages to handleNativeMessage.
    params.handler = this;
    if (!listWindow->create(params)) return;
    listWindow->move(corner.x, corner.y, width, height);
    // The buffer gets its size before it is attached, and both happen before the window is shown,
    // so the first paint has an image to draw into.
    fitBackBuffer(width, height);
    listWindow->setBuffers(&surface, &backBuffer);
    activeTimerId = -1;
    listWindow->show(false);
    listWindow->takeFocus();
    redraw();
}

void zekDropdownList::fitBackBuffer(int w, int h) {
    // An image of the right size is kept, since this runs on each paint and redraw. An empty size
    // is ignored and leaves the old image in place.
    if (w <= 0 || h <= 0 || (w == bufferWidth && h == bufferHeight)) return;
    backBuffer.releaseOffscreen();
    backBuffer.getNativeGraphic().createImage(w, h);
    bufferWidth = w;
    bufferHeight = h;
}

void zekDropdownList::stopActiveTimer() {
    if (activeTimerId > 0 && listWindow) listWindow->killTimer(static_cast<std::uintptr_t>(activeTimerId));
    activeTimerId = -1;
}

// Ends the showing and reports it. The listener is called last, with the native window destroyed
// and closing back at 0, so it finds the list no longer showing.
void zekDropdownList::close(int cancelled) {
    if (!isShowing() || closing) return;
    // Destroying the window reports the focus loss, which would close it again.
    closing = 1;
    stopActiveTimer();
    listWindow->setBuffers(nullptr, nullptr);
    listWindow->destroy();
    closing = 0;
    if (!listener) return;
    // A cancelled close leaves selectedIndex on the row last browsed to, so the owner must keep
    // its own record of the committed choice.
    if (cancelled) {
        listener->onCancelled();
    } else if (const DropdownItem* item = itemAt(selectedIndex)) {
        listener->onItemSelected(selectedIndex, item->displayText, item->value);
    }
}

void zekDropdownList::pick(int index) {
    if (!isShowing() || !itemAt(index)) return;
    // Must come before close, which reports the item at selectedIndex.
    selectedIndex = index;
    close(0);
}

bool zekDropdownList::handleNativeMessage(INativeWindow& window, const NativeMessage& message) {
    int w = 0;
    int h = 0;
    window.getClientSize(w, h);
    switch (message.kind) {
    case NativeMessageKind::Size:
        fitBackBuffer(w, h);
        redraw();
        return true;
    case NativeMessageKind::Paint:
        // The native layer copies the back buffer to the screen afterwards.
        fitBackBuffer(w, h);
        paint(&backBuffer, zekRect(0, 0, w, h));
        return true;
    case NativeMessageKind::Close:
    case NativeMessageKind::KillFocus:
        // Losing the focus counts as a cancel, so going elsewhere closes the list without
        // reporting a choice.
        close(1);
        return true;
    case NativeMessageKind::KeyDown:
        if (message.keyCode == zekKey::Escape) {
            close(1);
        } else {
            onKey(message.keyCode);
        }
        return true;
    case NativeMessageKind::Timer:
        onTimer(static_cast<int>(message.timerId));
        return true;
    case NativeMessageKind::MouseMove:
        onMouseMoved(message.x, message.y);
        return true;
    case NativeMessageKind::LeftButtonDown:
    case NativeMessageKind::LeftDoubleClick:
    case NativeMessageKind::RightButtonDown:
        // The window holds the pointer: a press outside it arrives here too.
        if (message.x < 0 || message.y < 0 || message.x >= w || message.y >= h) {
            close(1);
        } else if (message.kind != NativeMessageKind::RightButtonDown) {
            // A right press inside the window does not get here: it neither picks a row nor closes
            // the list.
            window.takeFocus();
            onMouseDown(message.x, message.y);
        }
        return true;
    case NativeMessageKind::LeftButtonUp:
        onMouseUp(message.x, message.y);
        return true;
    case NativeMessageKind::MouseWheel:
        onMouseWheel(message.wheelDelta);
        return true;
    default:
        return true;
    }
}

// Does more than draw: it scrolls the selection into view, sets the visible range and stores the
// rectangles of the rows and the scroll column. Presses are tested against these, so a change of
// the selection or the size needs a new paint first.
void zekDropdownList::paint(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable) return;
    zekDrawable::ColorSaver saved(*drawable);
    drawable->setFont(u"Arial", 9, 0, 0, 0);
    drawable->fillRect(rect, zekColor(255, 255, 255));
    // The 7 pixels taken from the height match the 7 that open adds to one row for its least
    // height.
    const zekRect inner(rect.x + 5, rect.y + 5, rect.width - 10, rect.height - 7);
    const int rowHeight = drawable->getLineHeight(u"M");
    // Only whole rows count: an inner height of 100 with rows of 15 gives 6.
    const int rows = rowHeight > 0 ? inner.height / rowHeight : 0;
    const int count = getItemCount();

    if (selectedIndex >= 0 && selectedIndex < count) {
        const int limit = std::min(firstVisible + rows - 1, count - 1);
        if (selectedIndex < firstVisible) {
            firstVisible = selectedIndex;
        } else if (selectedIndex > limit) {
            // Moves just far enough to make the selection the bottom row: with 6 rows and item 9
            // selected, the first visible row is 4.
            firstVisible = std::max(0, selectedIndex - rows + 1);
        }
    } else if (selectedIndex != -1) {
        selectedIndex = firstVisible;
    }
    // With no items or no room for a row this ends up below firstVisible, and the drawing loop
    // further down does nothing.
    lastVisible = std::min(firstVisible + rows - 1, count - 1);

    int rowWidth = inner.width;
    // The scroll column appears only when some item is out of view, and it takes its width from
    // the rows.
    if (count > 0 && (firstVisible > 0 || lastVisible < count - 1)) {
        const int columnX = inner.right() - 18;
        // Half the height is the limit, so the two buttons do not overlap in a low window: an
        // inner height of 15 gives 7 for each.
        const int buttonHeight = std::min(inner.height / 2, 18);
        upButton = zekRect(columnX, inner.y, 18, buttonHeight);
        downButton = zekRect(columnX, inner.bottom() - buttonHeight + 1, 18, buttonHeight);
        const int trackY = upButton.bottom() + 1;
        track = zekRect(columnX, trackY, 18, downButton.y - trackY);
        const int thumbHeight = std::min(track.height, 20);
        // Scales the first visible row to the track: row 10 of 40 on a track 100 high puts the
        // thumb 25 pixels down. Multiplying before dividing keeps the fraction from being lost,
        // and the next line holds the thumb inside the track.
        int thumbY = track.y + firstVisible * track.height / count;
        if (thumbY + thumbHeight - 1 > track.bottom()) thumbY = track.bottom() - thumbHeight + 1;
        thumb = zekRect(columnX, thumbY, 18, thumbHeight);
        drawable->fillRect(track, zekColor(241, 241, 241));
        drawable->drawUpArrowButton(upButton, firstVisible > 0, activeTimerId == kUpTimerId);
        drawable->drawDownArrowButton(downButton, lastVisible < count - 1, activeTimerId == kDownTimerId);
        if (thumb.height > 0) drawable->drawButtonFrame(thumb, 1, zekString(), 4);
        rowWidth = columnX - inner.x;
    } else {
        // Drops the rectangles of an earlier paint, which onMouseDown would otherwise still test.
        upButton = downButton = thumb = track = zekRect(0, 0, 0, 0);
    }

    int rowY = inner.y;
    for (int i = firstVisible; i <= lastVisible && i >= 0; ++i) {
        DropdownItem& item = items[static_cast<size_t>(i)];
        item.rowRect = zekRect(inner.x, rowY, rowWidth, rowHeight);
        if (i == selectedIndex) {
            drawable->fillRect(item.rowRect, themeHighlightColor());
            drawable->setTextColor(themeHighlightTextColor());
        } else {
            drawable->setTextColor(zekColor(0, 0, 0));
        }
        drawable->setTransparent(1);
        drawable->drawText(item.displayText, item.rowRect, 0, 1, 1);
        rowY = item.rowRect.bottom() + 1;
    }
    // The window's thin border.
    drawable->drawGrayBorder(rect);
}

void zekDropdownList::redraw() {
    INativeWindow* native = getNativeWindow();
    // The selection can also move while the list is closed, and then there is nothing to draw.
    if (!native || !native->isVisible()) return;
    int w = 0;
    int h = 0;
    if (!native->getClientSize(w, h) || w <= 0 || h <= 0) return;
    fitBackBuffer(w, h);
    paint(&backBuffer, zekRect(0, 0, w, h));
    native->present(0, 0, w, h);
}

// Moves the selection for a key in the open list, along with the visible range, and answers 1 when
// something changed. There is no wrap at either end.
int zekDropdownList::keyStep(int keyCode) {
    const int count = getItemCount();
    const int last = count - 1;
    const int page = lastVisible - firstVisible + 1;
    switch (keyCode) {
    case zekKey::Up:
        if (selectedIndex <= 0) return 0;
        --selectedIndex;
        if (selectedIndex < firstVisible) firstVisible = selectedIndex;
        return 1;
    case zekKey::Down:
        if (selectedIndex >= last) return 0;
        ++selectedIndex;
        // Only the first row moves here; the next paint works out lastVisible from it.
        if (selectedIndex > lastVisible) ++firstVisible;
        return 1;
    case zekKey::PageUp:
        return pageStepUp(page);
    case zekKey::PageDown:
        return pageStepDown(page);
    case zekKey::Home:
        if (selectedIndex <= 0) return 0;
        selectedIndex = 0;
        firstVisible = 0;
        return 1;
    case zekKey::End:
        if (selectedIndex >= last) return 0;
        selectedIndex = last;
        if (last > lastVisible && page >= 1) {
            lastVisible = last;
            // With 30 items and a page of 8, End selects item 29 and makes 22 the first visible
            // row.
            firstVisible = std::max(0, last - page + 1);
        }
        return 1;
    default:
        return 0;
    }
}

void zekDropdownList::onKey(int keyCode) {
    if (!isShowing()) return;
    if (keyCode == zekKey::Enter) {
        // Enter without a selection leaves the list open.
        if (getSelectedIndex() >= 0) pick(selectedIndex);
        return;
    }
    if (keyStep(keyCode)) redraw();
}

void zekDropdownList::onTimer(int id) {
    // A held scroll button acts like a repeated arrow key: each tick moves the selection by one,
    // and the rows scroll once it leaves the visible range.
    if (id == kUpTimerId) {
        onKey(zekKey::Up);
    } else if (id == kDownTimerId) {
        onKey(zekKey::Down);
    }
}

void zekDropdownList::onMouseDown(int px, int py) {
    if (!isShowing()) return;
    const int count = getItemCount();
    if (upButton.contains(px, py)) {
        if (firstVisible > 0) {
            // Set before the redraw so that paint shows the button as held; onMouseUp later reads
            // it to know which timer to stop. The selection does not move yet, as steps come from
            // the ticks and from the release.
            activeTimerId = kUpTimerId;
            listWindow->startTimer(kUpTimerId, kTimerIntervalMs, nullptr);
            redraw();
        }
        return;
    }
    if (downButton.contains(px, py)) {
        if (lastVisible < count - 1) {
            activeTimerId = kDownTimerId;
            listWindow->startTimer(kDownTimerId, kTimerIntervalMs, nullptr);
            redraw();
        }
        return;
    }
    // The thumb cannot be dragged.
    if (thumb.contains(px, py)) return;
    if (track.contains(px, py)) {
        // A press above the thumb pages up and one below it pages down, both by the number of rows
        // last painted.
        const int changed = py < thumb.y ? pageUp() : (py > thumb.bottom() ? pageDown() : 0);
        if (changed) redraw();
        return;
    }
    // Only the visible rows are tested, because items scrolled out of view keep rectangles from
    // earlier paints that can cover the same place.
    for (int i = firstVisible; i <= lastVisible && i >= 0 && i < count; ++i) {
        if (items[static_cast<size_t>(i)].rowRect.contains(px, py)) {
            pick(i);
            return;
        }
    }
}

void zekDropdownList::onMouseUp(int, int) {
    if (!isShowing()) return;
    const int held = activeTimerId;
    if (held > 0) {
        listWindow->killTimer(static_cast<std::uintptr_t>(held));
        // The step on release makes a click shorter than one timer interval still move by a row.
        // Ticks at 100 and 200 ms and a release at 250 ms move by three rows in all.
        keyStep(held == kUpTimerId ? zekKey::Up : zekKey::Down);
    }
    if (held != -1) {
        // Cleared before the redraw, or paint would still show the button as held.
        activeTimerId = -1;
        redraw();
    }
}

void zekDropdownList::onMouseWheel(int amount) {
    if (!isShowing()) return;
    // One notch is 120: an amount of -240 moves down by two rows, and less than a full notch moves
    // nothing.
    const int steps = amount / 120;
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) onKey(steps < 0 ? zekKey::Down : zekKey::Up);
}
