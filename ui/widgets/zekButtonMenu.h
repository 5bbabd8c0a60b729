#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <cstdint>
#include <vector>

// One entry of a button menu, held by value.
class zekButtonMenuItem {
public:
    int separator = 0;
    int enabled = 1;
    // Stored translated.
    zekString caption;
    zekString id;
    // Kept with the item; the menu draws captions only.
    zekString image;
    // As last painted; hit tests use it.
    zekRect bounds;
    zekColor backColor;
    zekColor textColor;
};

// A vertical list of command buttons with an optional title strip and a scroll arrow above and
// below the items: the side menus of the screens and their pick lists of categories. A click on an
// enabled item sends an ActionEvent whose id is the item id read as a number.
class zekButtonMenu : public zekComponent {
public:
    zekButtonMenu();
    ~zekButtonMenu() override;

    void addItem(const zekString& caption, const zekString& itemId, const zekString& image,
                 const zekColor& backColor, const zekColor& textColor);
    void addSeparator();
    // The scroll position and the pressed and selected indices stay as they are.
    void removeAllItems();
    void setItemText(const zekString& itemId, const zekString& text);
    void setItemEnabled(const zekString& itemId, int flag);
    // At least 25.
    void setItemHeight(int pixels);
    void setSelectable(int flag);
    // Only while selectable; an unknown id keeps the old selection.
    void selectItem(const zekString& itemId);
    // 1 with the selected item's values while selectable; else 0 and the outputs untouched.
    int getSelectedItem(zekString& itemId, zekString& caption, zekColor& backColor,
                        zekColor& textColor) const;
    void setTitle(const zekString& text);

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
    // Both scroll the view by one item; the selection stays.
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    std::int64_t getScrollRange() override;
    std::int64_t getScrollPos() override;
    int getPageSize() override;
    void setScrollPos(std::int64_t position) override;

    const std::vector<zekButtonMenuItem>& getItems() const { return items; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    const zekRect& getUpArrowRect() const { return upArrow; }
    const zekRect& getDownArrowRect() const { return downArrow; }
    int getPressedIndex() const { return pressedIndex; }
    int getSelectedIndex() const { return selectedIndex; }

private:
    zekButtonMenuItem* findItem(const zekString& itemId);
    void layout(zekDrawable* drawable, const zekRect& area, int& itemHeight);
    void drawItem(zekDrawable* drawable, int index, int itemHeight, int cursorX, int cursorY);
    void fireItem(int index);

    std::vector<zekButtonMenuItem> items;
    zekString title;
    int itemHeight = -1;
    int selectable = 0;
    int firstVisible = 0;
    int lastVisible = -1;
    zekRect upArrow;
    zekRect downArrow;
    int pageSize = 0;
    int pressedIndex = -1;
    int selectedIndex = -1;
};
