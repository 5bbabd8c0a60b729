#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekProperty.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// Spreadsheet-like entry of numbers in a tree of rows: group rows (those with children) are
// bands, leaf rows have one cell per column. Editable number columns take digits and one point,
// cell by cell, with arrow and Tab navigation; every typed change goes to the data-change handler
// as a ChangeEvent naming the column (first text), the row key (row) and the column index
// (column).
class zekGroupedRowsDataEntry : public zekComponent {
public:
    // The one input kind that accepts characters: digits and at most one point.
    static constexpr int kNumberKind = 6;

    struct Column {
        zekRect bounds;
        zekString name;
        std::vector<zekString> headerLines;
        int editable = 0;
        int kind = 0;
        int preferredWidth = 0;
        // Set by fitColumnToValues: the column is never narrower than its widest value.
        int fitsValues = 0;
        int width = 0;
    };
    struct Row {
        int key = 0;
        int level = 0;
        int isGroup = 0;
        zekColor backColor;
        zekColor textColor;
        zekRect bounds;
        zekString label;
        zekString caption;
        std::vector<zekString> values;
        // Hidden pairs: key the name, label the value.
        std::vector<zekProperty> properties;
    };

    zekGroupedRowsDataEntry();
    ~zekGroupedRowsDataEntry() override;

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;
    int onTab(KeyEvent& event) override;
    int onEscape(KeyEvent& event) override;

    void setTitle(const zekString& text);
    // The header text is split into lines at "<br>".
    void addColumn(const zekString& name, const zekString& headerText, int editable, int kind,
                   int preferredWidth);
    // The column grows, beyond its preferred width and the share of the width, to show its
    // widest value whole (values are cut on the left, where the leading digits stand). False for
    // an unknown column.
    bool fitColumnToValues(const zekString& columnName);
    // A parent key of 0 or less, or one no row has, adds a top-level row. Answers the new key.
    int addRow(const zekString& label, const zekString& caption, int parentKey, const zekColor& backColor,
               const zekColor& textColor);
    void removeAllRows();
    // Stores a leaf row's cell without a ChangeEvent; false for a group row, an unknown key or column.
    bool setValue(int rowKey, int column, const zekString& text);
    bool setValueByName(int rowKey, const zekString& columnName, const zekString& text);
    bool getRow(int rowKey, const zekString& columnName, zekString& label, zekString& caption,
                zekString& value);
    bool setRowProperty(int rowKey, const zekString& name, const zekString& value);
    bool getRowProperty(int rowKey, const zekString& name, zekString& value);
    bool findRowByLabel(const zekString& label, int& rowKey);
    // The keys of the leaf rows in display order; 1.
    int getDataRowKeys(std::vector<int>& keys);

    const std::vector<Column>& getColumns() const { return columns; }
    const std::vector<Row>& getRows() const { return rows; }
    int getCurrentRow() const { return currentRow; }
    int getCurrentColumn() const { return currentColumn; }
    int isReplaceMode() const { return replaceMode; }
    int getTopRow() const { return topRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    int getRowsPerPage() const { return rowsPerPage; }

private:
    int rowIndex(int key) const;
    int columnIndex(const zekString& name) const;
    void padValues(Row& row) const;
    // The width the column's widest leaf value takes in the value font, its cell frame included.
    int widestValue(zekDrawable* drawable, int column) const;
    // Makes the cell current and scrolls it into view; false when it cannot be current.
    bool selectCell(int row, int column);
    // The cell that typing edits: a leaf row and an editable column. Null when there is none.
    zekString* editedCell();
    void fireChange();
    bool cellIsCurrent() const;
    bool moveVertically(int direction);
    bool scrollBy(int direction);
    void leaveCell();

    int nextKey = 1;
    std::vector<Column> columns;
    std::vector<Row> rows;
    zekString title;
    int topRow = 0;
    int lastVisibleRow = -1;
    int rowsPerPage = 0;
    int currentRow = -1;
    int currentColumn = -1;
    int replaceMode = 0;
    int editableColumnCount = 0;
};
