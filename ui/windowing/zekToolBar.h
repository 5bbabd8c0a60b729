#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

class zekDrawable;

// One entry of a drop-down button's menu (tool bar and ribbon).
class zekToolbarPopupMenuItem {
public:
    zekToolbarPopupMenuItem() = default;
    zekToolbarPopupMenuItem(const zekString& entryText, int entryCommandId)
        : text(entryText), commandId(entryCommandId) {}
    virtual ~zekToolbarPopupMenuItem() = default;
    zekToolbarPopupMenuItem(const zekToolbarPopupMenuItem&) = default;
    zekToolbarPopupMenuItem& operator=(const zekToolbarPopupMenuItem&) = default;

    zekString text;
    int commandId = 0;
    int enabled = 1;
};

// Told the tool bar's component id and the value the spinner moved to.
class zekToolBarSpinnerListener {
public:
    virtual ~zekToolBarSpinnerListener() = default;
    virtual void spinnerValueChanged(int toolBarId, const zekString& value) = 0;
};

// The horizontal command strip of the screens: buttons with an image and a caption, drop-down
// buttons, separator lines and gaps, scrolled by arrow buttons when the row is wider than the
// bar, a title at the right end and an optional two-arrow spinner. A click on a button sends an
// ActionEvent with the button's command id (first text: its caption) to the action handler; a
// drop-down button sends the chosen entry's id (0 when the menu is dismissed).
class zekToolBar : public zekComponent {
public:
    // Item kinds.
    static constexpr int BUTTON = 1;
    static constexpr int DROP_DOWN = 2;
    static constexpr int SEPARATOR_LINE = 4;
    static constexpr int GAP = 5;

    class zekToolbarButton {
    public:
        zekToolbarButton() = default;
        virtual ~zekToolbarButton() = default;
        zekToolbarButton(const zekToolbarButton&) = default;
        zekToolbarButton& operator=(const zekToolbarButton&) = default;

        int pressed = 0;
        int enabled = 1;
        zekString caption;
        // Empty when the file given did not exist when the item was added.
        zekString imagePath;
        int commandId = 0;
        int kind = BUTTON;
        int gapWidth = 0;
        // 0 caption left of the image, 1 caption on top, 2 image left of the caption, any other
        // caption at the bottom.
        int layout = 2;
        int showCaption = 1;
        int framed = 0;
        // Set by paint.
        zekRect itemRect;
        zekRect imageRect;
        zekRect captionRect;
        std::vector<zekToolbarPopupMenuItem> entries;
    };

    zekToolBar();
    ~zekToolBar() override;
    zekToolBar(const zekToolBar&) = delete;
    zekToolBar& operator=(const zekToolBar&) = delete;

    // Each adding operation appends one item and repaints.
    void addButton(const zekString& caption, int commandId, const zekString& imagePath, int showCaption,
                   int layout, int framed);
    void addDropDownButton(const zekString& caption, int commandId, const zekString& imagePath,
                           int showCaption, int layout);
    // Appends an entry to the first item with that command id; nothing when there is none.
    void addDropDownEntry(int commandId, const zekString& text, int entryCommandId);
    // An etched vertical line taking 10 pixels.
    void addSeparatorLine();
    // An empty gap of width pixels.
    void addSeparator(int width);
    // Removes every item with that command id.
    void removeButton(int commandId);
    // Removes every item after the first count (gaps and lines included).
    void keepFirstItems(int count);
    void setTitle(const zekString& text);
    // Shows the spinner; value is only stored.
    void setSpinnerListener(zekToolBarSpinnerListener* listener, int value);
    void addSpinnerValue(const zekString& text);

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    // A double click is one more press, with click count 2.
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    // The hover highlight follows the pointer.
    void onMouseMoved(MouseEvent& event) override;

    // The etched separator of tool bars and ribbons at x from y1 to y2, cut to 16 pixels centred.
    static void drawSeparatorLine(zekDrawable* drawable, int px, int y1, int y2);
    // The menu of a drop-down item of a tool bar or ribbon, opened under the item. The action
    // names the chosen entry (first text: the entry's text), or has id 0 and the caption when the
    // menu is dismissed; its source is the bar. Caption and entries are copies: the menu's loop
    // may change the bar's items.
    static ActionEvent runDropDownMenu(zekComponent& bar, const zekRect& itemRect, zekString caption,
                                       std::vector<zekToolbarPopupMenuItem> entries);

    const std::vector<zekToolbarButton>& getItems() const { return items; }
    const zekString& getTitle() const { return title; }
    int getFirstShown() const { return firstShown; }
    int getLastShown() const { return lastShown; }
    const zekRect& getLeftArrowRect() const { return leftArrow; }
    const zekRect& getRightArrowRect() const { return rightArrow; }
    const zekRect& getPreviousValueRect() const { return previousValue; }
    const zekRect& getNextValueRect() const { return nextValue; }
    int getSpinnerIndex() const { return spinnerIndex; }
    const std::vector<zekString>& getSpinnerValues() const { return spinnerValues; }

private:
    void addItem(const zekToolbarButton& item);
    // Sets the item's three rectangles at x in the band; L is the caption line height.
    void layoutItem(zekDrawable* drawable, zekToolbarButton& item, int px, int top, int h, int lineHeight);
    void drawItem(zekDrawable* drawable, zekToolbarButton& item);
    // The first shown item (not a separator line) under the point, or -1.
    int itemAt(int px, int py) const;
    void press(MouseEvent& event);

    std::vector<zekToolbarButton> items;
    zekString title;
    int firstShown = 0;
    int lastShown = -1;
    zekRect leftArrow;
    zekRect rightArrow;
    int spinnerShown = 0;
    zekToolBarSpinnerListener* spinnerListener = nullptr;
    int spinnerValue = 0;
    std::vector<zekString> spinnerValues;
    int spinnerIndex = -1;
    zekRect previousValue;
    zekRect nextValue;
};
