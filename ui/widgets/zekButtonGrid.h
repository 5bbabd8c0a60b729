#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekProperty.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// One button of a button grid, held by value.
class zekButtonGridItem {
public:
    // Exactly one text from addItem and updateItem; painting uses the first.
    std::vector<zekString> captions;
    zekString id;
    // Empty unless the file existed when it was given.
    zekString image;
    zekColor backColor;
    zekColor textColor;
    int enabled = 1;
    // Named values the screen hangs on the button: key the name, label the value.
    std::vector<zekProperty> properties;
    // As last painted; hit tests use it.
    zekRect bounds;
};

// Buttons in pages of rows and columns (product, category and modifier pads, the on-screen
// keyboard's keys), with a navigation strip of row, page and first/last page buttons when there
// are more buttons than a page holds. A click on an enabled button sends an ActionEvent whose id is
// the button id read as a number.
class zekButtonGrid : public zekComponent {
public:
    zekButtonGrid();
    ~zekButtonGrid() override;

    // Left out, the two colours are equal, which gives the theme's panel colours.
    void addItem(const zekString& caption, const zekString& itemId, const zekString& image = zekString(),
                 const zekColor& backColor = zekColor(), const zekColor& textColor = zekColor());
    void updateItem(const zekString& itemId, const zekString& caption, const zekString& image,
                    const zekColor& backColor, const zekColor& textColor);
    void removeItem(const zekString& itemId);
    // The page position and the pressed index stay as they are.
    void removeAllItems();
    int getItemCount() const { return static_cast<int>(items.size()); }
    // 1 with the first matching button's values (captions joined by "\n"); 0 when there is none.
    int getItem(const zekString& itemId, zekString& caption, zekString& image, zekColor& backColor,
                zekColor& textColor) const;
    void setItemEnabled(const zekString& itemId, int flag);
    void setAllItemsEnabled(int flag);
    // Replaces the value of the named property or appends one; no repaint.
    void setItemProperty(const zekString& itemId, const zekString& name, const zekString& value);
    // "" when no button with that id has the property.
    zekString getItemProperty(const zekString& itemId, const zekString& name) const;
    void setTitle(const zekString& text);
    void setCaptionFont(int pointSize, int isBold);
    void setShowImageSizeHint(int flag);
    // 0 image left of the caption, 1 above, 2 right, 3 below; other values act as 1.
    void setImagePosition(int mode);
    void setColumns(int count);
    void setRows(int count);
    // At least 3.
    void setHorizontalGap(int pixels);
    void setVerticalGap(int pixels);
    void setFireOnPress(int flag);
    void setClickOnPress(int flag);
    // One row of buttons forward, when the last button is not yet on the page.
    void scrollRowForward();

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;

    const std::vector<zekButtonGridItem>& getItems() const { return items; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    int getPressedIndex() const { return pressedIndex; }
    int getRows() const { return rows; }
    int getHorizontalGap() const { return horizontalGap; }
    // The six navigation buttons as last painted: row back, page back, first page, row forward,
    // page forward, last page; zero when not shown.
    const zekRect& getRowBackRect() const { return rowBack; }
    const zekRect& getPageBackRect() const { return pageBack; }
    const zekRect& getFirstPageRect() const { return firstPage; }
    const zekRect& getRowForwardRect() const { return rowForward; }
    const zekRect& getPageForwardRect() const { return pageForward; }
    const zekRect& getLastPageRect() const { return lastPage; }
    // The strip along the bottom as last painted.
    const zekRect& getNavigationStrip() const { return navigationStrip; }

private:
    zekButtonGridItem* findItem(const zekString& itemId);
    void drawItem(zekDrawable* drawable, int index, const zekRect& cell, int imageSide, int lineHeight);
    bool rowBackStep();
    bool rowForwardStep();
    void fireItem(int index);
    void release(MouseEvent& event);

    std::vector<zekButtonGridItem> items;
    zekString title;
    int captionBold = 0;
    int captionSize = 10;
    int fireOnPress = 0;
    int clickOnPress = 0;
    int showImageSizeHint = 1;
    int rows = 4;
    int columns = 4;
    int horizontalGap = 10;
    int verticalGap = 5;
    int marginX = 10;
    int marginY = 10;
    int imagePosition = 0;
    int firstVisible = 0;
    int lastVisible = -1;
    int pressedIndex = -1;
    int wheelRemainder = 0;
    zekRect rowBack;
    zekRect rowForward;
    zekRect pageBack;
    zekRect pageForward;
    zekRect firstPage;
    zekRect lastPage;
    zekRect navigationStrip;
};
