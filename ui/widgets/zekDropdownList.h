#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/INativeWindow.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekGraphics.h"
#include "ui/windowing/zekTimer.h"

#include <memory>
#include <vector>

class zekComponent;
class zekDrawable;
class zekDropdownListListener;

// One entry of a drop-down list.
struct DropdownItem {
    zekString displayText;
    zekString value;
    // Where the list window last drew the row; empty until drawn.
    zekRect rowRect;
};

// The items of a combo box and the window that shows them. Fewer than 20 items are offered
// through the pop-up menu; more open a borderless list window of the owner's window, with rows,
// a highlighted row and a scroll bar of its own. That window is driven here, not by the
// framework's window procedure: it paints its own back buffer, holds the pointer and the
// keyboard, and closes as a cancel on Escape, on a press outside it and when it loses the focus.
// User-interface thread only.
class zekDropdownList : public zekTimerHandler, public INativeMessageHandler {
public:
    static constexpr int kUpTimerId = 101;
    static constexpr int kDownTimerId = 102;
    // Lists shorter than this use the pop-up menu.
    static constexpr int kWindowItemCount = 20;

    zekDropdownList();
    // A list that shows closes first, telling nobody.
    ~zekDropdownList() override;
    zekDropdownList(const zekDropdownList&) = delete;
    zekDropdownList& operator=(const zekDropdownList&) = delete;

    // 101 steps up, 102 down; any other id nothing.
    virtual void onTimer(int id);
    void timerFired(std::int64_t id) override { onTimer(static_cast<int>(id)); }
    bool handleNativeMessage(INativeWindow& window, const NativeMessage& message) override;

    void setListener(zekDropdownListListener* value) { listener = value; }

    // Items: an empty value stands for the display text. Sorted inserts go before the first item
    // that compares greater without regard to case. Answers the new index.
    int insertItem(const zekString& displayText, const zekString& value, int sorted);
    void removeAllItems();
    int getItemCount() const { return static_cast<int>(items.size()); }
    // 1 and the texts, or 0 with both empty.
    int getItem(int index, zekString& displayText, zekString& value) const;
    const DropdownItem* itemAt(int index) const;
    // Without regard to case; -1 when absent.
    int indexOfText(const zekString& displayText) const;
    int indexOfValue(const zekString& value) const;
    // By value when it is not empty, else by display text.
    void renameItem(const zekString& newDisplayText, const zekString& displayText, const zekString& value);

    // Only an index within the items is taken.
    void setSelectedIndex(int index);
    // -1 when none or out of range.
    int getSelectedIndex() const;
    void clearSelection() { selectedIndex = -1; }
    int getFirstVisibleRow() const { return firstVisible; }
    int getLastVisibleRow() const { return lastVisible; }

    // The combo box's own keys; each answers 1 when it set a selection.
    int selectFirst();
    int selectLast();
    int selectNext();
    int selectPrevious();
    int pageUp();
    int pageDown();
    int selectByFirstLetter(int character);

    // Opens below the owner at (x, y) of its window's client area, width by height.
    void open(zekComponent* owner, int x, int y, int width, int height);
    int isShowing() const;
    // Only while the window shows.
    void close(int cancelled);
    void pick(int index);
    // The native list window while one exists.
    INativeWindow* getNativeWindow() const;

    // The list window's client area.
    void paint(zekDrawable* drawable, const zekRect& rect);
    // Paints at once into the window's back buffer and shows it.
    void redraw();
    void onKey(int keyCode);
    void onMouseDown(int px, int py);
    void onMouseUp(int px, int py);
    void onMouseMoved(int px, int py) {}
    void onMouseWheel(int amount);

    zekRect getUpButtonRect() const { return upButton; }
    zekRect getDownButtonRect() const { return downButton; }
    zekRect getThumbRect() const { return thumb; }
    zekRect getTrackRect() const { return track; }
    int getActiveTimerId() const { return activeTimerId; }

private:
    // One key step; answers 1 when it changed something.
    int keyStep(int keyCode);
    int pageStepUp(int page);
    int pageStepDown(int page);
    int lastPage() const;
    void stopActiveTimer();
    void fitBackBuffer(int w, int h);

    std::unique_ptr<INativeWindow> listWindow;
    zekDropdownListListener* listener = nullptr;
    std::vector<DropdownItem> items;
    zekTimer upTimer;
    zekTimer downTimer;
    int firstVisible = 0;
    int lastVisible = -1;
    int selectedIndex = -1;
    zekRect upButton;
    zekRect downButton;
    zekRect thumb;
    zekRect track;
    int activeTimerId = -1;
    zekGraphics surface;
    zekGraphics backBuffer;
    int bufferWidth = 0;
    int bufferHeight = 0;
    int closing = 0;
};
