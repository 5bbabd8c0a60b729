#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// One position of an icon grid, rebuilt by paint.
class zekIconGridCell {
public:
    int row = 0;
    int column = 0;
    zekRect rect;
};

// One icon (a table of the restaurant floor), held by value.
class zekIconGridItem {
public:
    zekString id;
    zekString caption;
    // The command text a click sends.
    zekString action;
    // Empty unless the file existed; the grid does not draw it.
    zekString image;
    // Kept for the design listener; the grid draws with theme colours.
    zekColor fillColor;
    zekColor textColor;
    int column = 0;
    int row = 0;
    int columnSpan = 1;
    int rowSpan = 1;
    // Drawn under the caption.
    std::vector<zekString> lines;
    // As last painted; hit tests use it.
    zekRect bounds;
};

// Stores the changes that the floor designer makes. Each answers true when the change was stored;
// the grid changes its own icon only then. The icon passed is a copy and the in/out values are the
// grid's proposals: the listener may reload the grid meanwhile.
class zekIconGridDesignListener {
public:
    virtual ~zekIconGridDesignListener() = default;
    // Spans come in as 1 and 1, colours as the theme's face and text colours.
    virtual bool createItem(int row, int column, zekString& id, zekString& caption, zekString& action,
                            zekString& image, zekColor& fillColor, zekColor& textColor, int& columnSpan,
                            int& rowSpan) = 0;
    virtual bool editItem(int row, int column, const zekIconGridItem& icon, zekString& caption,
                          zekString& action, zekString& image, zekColor& fillColor, zekColor& textColor,
                          int& columnSpan, int& rowSpan) = 0;
    virtual bool deleteItem(int row, int column, const zekIconGridItem& icon, const zekString& caption,
                            const zekString& action) = 0;
    virtual bool moveItem(int newRow, int newColumn, const zekIconGridItem& icon, int newColumnSpan,
                          int newRowSpan) = 0;
};

// Icons on a fixed grid of rows and columns, each at a cell and spanning cells: the restaurant
// floor. In use mode a click sends an ActionEvent (a double click then a MouseEvent); in design
// mode presses, the menu and the keys ask the design listener to create, edit, move, resize and
// delete icons.
class zekIconGrid : public zekComponent {
public:
    zekIconGrid();
    ~zekIconGrid() override;

    void addItem(const zekString& itemId, const zekString& caption, const zekString& action, int column,
                 int row, int columnSpan, int rowSpan, const zekString& image, const zekColor& fillColor,
                 const zekColor& textColor);
    // The selection indices stay as they are.
    void removeAllItems();
    void clearLines(const zekString& itemId);
    void addLine(const zekString& itemId, const zekString& text);
    void setDesignMode(int flag, zekIconGridDesignListener* listener);
    void setShowGrid(int flag);
    void setShowSelection(int flag);
    void setTileLook(int flag);
    void setColumns(int count);
    void setRows(int count);
    // At least 3.
    void setHorizontalGap(int pixels);
    void setVerticalGap(int pixels);

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    // The design keys: arrows move, with Shift resize; Enter edits, Delete deletes, Escape
    // drops the design selection.
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onEnter(KeyEvent& event) override;
    int onEscape(KeyEvent& event) override;

    const std::vector<zekIconGridItem>& getItems() const { return items; }
    const std::vector<zekIconGridCell>& getCells() const { return cells; }
    int getDesignSelection() const { return designSelection; }
    int getSelectedIcon() const { return selectedIcon; }
    int getColumns() const { return columns; }
    int getHorizontalGap() const { return horizontalGap; }

private:
    void drawIcon(zekDrawable* drawable, int index, const zekRect& area, int cellWidth, int cellHeight,
                  int lineHeight);
    void handleClick(MouseEvent& event, bool single);
    void designModePress(MouseEvent& event);
    int iconAt(int px, int py) const;
    bool designKeysReady() const;
    void createItemAt(int row, int column);
    void editItem(int index);
    void deleteItem(int index);
    // Offers the changed place or spans of the design selection to the listener.
    int proposeMove(int row, int column, int columnSpan, int rowSpan);
    // The icon at index if it still has that id, else the first with the id; -1 when gone.
    int refind(int index, const zekString& itemId) const;
    void removeAt(int index);

    std::vector<zekIconGridCell> cells;
    std::vector<zekIconGridItem> items;
    int designMode = 0;
    zekIconGridDesignListener* designListener = nullptr;
    int showGrid = 0;
    int showSelection = 1;
    int tileLook = 0;
    int rows = 4;
    int columns = 3;
    int verticalGap = 0;
    int horizontalGap = 0;
    int designSelection = -1;
    int selectedIcon = -1;
};
