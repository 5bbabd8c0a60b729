#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekProperty.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// Told about the header buttons and button cells of a multi-grid.
class zekMultiGridListener {
public:
    virtual ~zekMultiGridListener() = default;
    // action is "Add" or "Edit"; row is -1 for "Add" and for an "Edit" that needs no selection.
    virtual void onTableAction(int gridId, const zekString& action, const zekString& tableTitle, int tableId,
                               int row) = 0;
    virtual void onCellAction(int gridId, const zekString& columnName, const zekString& tableTitle,
                              int tableId, int selectedRow) = 0;
};

// Several small titled tables at once: the width is shared by side-by-side sub-grids, each a
// stack of tables with their title, column-header, data and totals rows. All sub-grids scroll
// together (row i of each on the same line), by keys, wheel, a pager and two arrows, and the
// whole content prints on the report printer. Names compare without regard to case.
class zekMultiGrid : public zekComponent {
public:
    // A column of kind 17 draws a button in each row that shows buttons.
    static constexpr int kButtonColumn = zekGridType::Button;

    struct Column {
        int alignment = 0;
        int widthWeight = 0;
        int kind = 0;
        zekRect bounds;
        zekString name;
        int hasTotal = 0;
        // The sum of the column's cells as they stand.
        double total = 0;
        // Cells and total are shown cut to whole numbers; the cells keep their exact values.
        int showsWholeNumbers = 0;
    };
    struct Table {
        int id = -1;
        zekString title;
        zekColor titleBackColor = zekColor(51, 102, 152);
        zekColor titleTextColor = zekColor(255, 255, 255);
        int hasAddAction = 0;
        int hasEditAction = 0;
        int editNeedsSelection = 1;
        zekRect addButtonRect;
        zekRect editButtonRect;
        std::vector<Column> columns;
    };
    struct Row {
        int tableId = -1;
        int isTitle = 0;
        int isColumnHeader = 0;
        int isSpacer = 0;
        int isShaded = 0;
        int isTotals = 0;
        int showButtons = 0;
        zekRect bounds;
        std::vector<zekString> values;
        // Values under names that are no column: key the name, label the value. Never drawn.
        std::vector<zekProperty> namedValues;
        bool isData() const { return isTitle == 0 && isColumnHeader == 0 && isSpacer == 0 && isTotals == 0; }
    };
    struct SubGrid {
        int weight = 0;
        zekRect bounds;
        std::vector<Table> tables;
        std::vector<Row> rows;
    };

    zekMultiGrid();
    ~zekMultiGrid() override;

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;

    void setTitle(const zekString& text);
    void setListener(zekMultiGridListener* gridListener) { listener = gridListener; }
    // Answers the new sub-grid's index.
    int addGrid(int weight);
    // Answers the table's id; -1 for a sub-grid out of range or a title already in that sub-grid.
    int addTable(int subGrid, const zekString& tableTitle, int hasAddAction, int hasEditAction,
                 int editNeedsSelection, const zekColor& titleBackColor, const zekColor& titleTextColor);
    // Answers the column's index (the existing one for a name already there); -1 for no table.
    int addColumn(int tableId, const zekString& name, int alignment, int widthWeight, int kind, int hasTotal);
    // Answers the new data row's index in its sub-grid; -1 for no table.
    int addRow(int tableId, int isShaded, int showButtons);
    void setValue(int tableId, int row, const zekString& name, const zekString& value);
    // Shows that column's cells and total cut to whole numbers (fraction dropped), so that a
    // total sums the exact values rather than the shown ones.
    void setShowsWholeNumbers(int tableId, const zekString& name, int flag);
    // The texts as drawn and printed: a cell of a data row, and a column's total ("" for a
    // column without one).
    zekString getShownValue(int tableId, int row, const zekString& name);
    zekString getShownTotal(int tableId, const zekString& name);
    void getValue(int tableId, int row, const zekString& name, zekString& value);
    bool findRow(int tableId, const zekString& name, const zekString& value, int& row);
    bool findDataRows(int tableId, int& firstRow, int& lastRow);
    void removeAllRows(int tableId);
    // Prints every row on the report printer; 1 when the document was printed to its end.
    int print();

    // What the last paint drew, for hit tests and tests.
    const std::vector<SubGrid>& getSubGrids() const { return subGrids; }
    const zekString& getTitle() const { return title; }
    const zekRect& getPrintRect() const { return printRect; }
    const zekRect& getFirstPageRect() const { return firstPageRect; }
    const zekRect& getPrevPageRect() const { return prevPageRect; }
    const zekRect& getNextPageRect() const { return nextPageRect; }
    const zekRect& getLastPageRect() const { return lastPageRect; }
    const zekRect& getUpArrowRect() const { return upArrowRect; }
    const zekRect& getDownArrowRect() const { return downArrowRect; }
    // The pager's texts of the last paint ("" without a pager).
    const zekString& getPageText() const { return pageText; }
    const zekString& getPageCountText() const { return pageCountText; }
    int getTopRow() const { return topRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    int getRowsPerPage() const { return rowsPerPage; }
    int getSelectedRow() const { return selectedRow; }
    int getSelectedSubGrid() const { return selectedSubGrid; }

private:
    // The first table with the id, with its sub-grid's index; null when none has it.
    Table* findTable(int tableId, int* subGridIndex = nullptr);
    // The row when it is a data row of that table; null otherwise.
    Row* dataRow(int tableId, int row, int* subGridIndex, Table** table);
    // Lays the table's columns across span (weights, integer division, last one to the end).
    static void layoutColumns(Table& table, int spanX, int spanRight);
    void sumColumn(SubGrid& subGrid, Table& table, int column);
    int maxRows() const;
    bool scrollUp();
    bool scrollDown();
    bool pageUp();
    bool pageDown();
    bool home();
    bool end();
    void handleTitlePress(int subGridIndex, Table& table, int px, int py);

    int nextTableId = 1;
    std::vector<SubGrid> subGrids;
    zekString title;
    zekMultiGridListener* listener = nullptr;
    zekRect printRect;
    zekRect firstPageRect;
    zekRect prevPageRect;
    zekRect nextPageRect;
    zekRect lastPageRect;
    zekRect downArrowRect;
    zekRect upArrowRect;
    int topRow = 0;
    int lastVisibleRow = -1;
    int rowsPerPage = 0;
    int selectedRow = -1;
    int selectedSubGrid = -1;
    zekString pageText;
    zekString pageCountText;
};
