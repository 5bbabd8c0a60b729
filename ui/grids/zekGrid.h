#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekProperty.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/grids/tableExport.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/zekComponent.h"

#include <cstdint>
#include <vector>

class zekDrawable;

struct zekGridColumn {
    zekString name;
    // "<br>" splits it into header lines.
    zekString caption;
    int typeCode = zekGridType::Text;
    // The edit mask of a masked column.
    zekString format;
    int editable = 0;
    int visible = 1;
    int alignment = 0;
    int widthWeight = 1;
    // As last painted.
    int x = 0;
    int pixelWidth = 0;
    zekString lookupKeyColumn;
    // Joined by "+".
    zekString lookupDisplayColumns;
    zekString lookupTable;
    // key, display text
    std::vector<zekProperty> lookupPairs;
    zekRect dropDownButton;
};

// A condition handed to the record set when a database or cache grid loads.
struct zekGridFilter {
    zekString columnName;
    zekString operatorText;
    zekString value;
    int firstFlag = 0;
    int secondFlag = 0;
};

// Supplies the texts of computed columns.
class zekGridComputedColumnListener {
public:
    virtual ~zekGridComputedColumnListener() = default;
    virtual zekString getComputedValue(int gridId, std::int64_t row, const zekString& columnName) = 0;
};

// One drawn cell place of the last paint; the row may lie beyond the rows.
struct zekGridCellRect {
    zekRect rect;
    std::int64_t row = 0;
    int column = 0;
};

// The data grid: typed columns, a selected row and a current column, cell editing in place,
// lookup and computed columns, filters, sorting by the header and the exports. The rows come
// from a row source (memory, a database record set, a cache table) through the pure operations.
// Texts shown, typed and exported follow the column types; password cells are never copied and
// are exported as one "*" per character.
class zekGrid : public zekComponent, public zekExportSource {
public:
    zekGrid();
    ~zekGrid() override;

    // ---- zekComponent operations ----
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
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
    int onInsert(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;
    int onEnter(KeyEvent& event) override;
    int onTab(KeyEvent& event) override;
    int onEscape(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

    // ---- Row source ----
    virtual std::int64_t getRowCount() = 0;
    // Whether the row exists; a source whose count is costly answers for the rows it has read
    // without counting them all.
    virtual int hasRow(std::int64_t row) { return row >= 0 && row < getRowCount() ? 1 : 0; }
    // Appends a row and selects it; its index, -1 on failure (0 for a closed source).
    virtual std::int64_t addRow(int rowFlag) = 0;
    virtual int saveChanges() = 0;
    virtual int hasRowButtons(std::int64_t row) = 0;
    virtual int load(const zekString& orderBy, int ascending) = 0;
    virtual int isEditable() = 0;
    virtual int deleteRowAt(std::int64_t row) = 0;
    virtual int deleteAllRows() = 0;
    virtual int storeValue(std::int64_t row, const zekString& columnName, const zekString& text) = 0;
    // text is emptied first.
    virtual int fetchValue(std::int64_t row, const zekString& columnName, zekString& text) = 0;

    // ---- Columns ----
    // Only name, caption, weight, alignment, editable, type, format and visible are kept. A
    // visible column goes before the first hidden one. Returns the column count minus one.
    int addColumn(const zekString& name, const zekString& caption, int widthWeight, int alignment,
                  int editable, int typeCode, const zekString& format = zekString(), int reserved1 = 9,
                  int reserved2 = 2, const zekColor& reservedBackground = zekColor(255, 255, 255),
                  const zekColor& reservedForeground = zekColor(0, 0, 0), int visible = 1, int reserved3 = 0,
                  int reserved4 = 0, int reserved5 = 1, int reserved6 = 0,
                  const zekString& reservedText1 = zekString(), const zekString& reservedText2 = zekString(),
                  int reserved7 = 255);
    // For a lookup column only: stores the lookup and loads its pairs from the database.
    int setLookupColumn(const zekString& columnName, const zekString& table, const zekString& keyColumn,
                        const zekString& displayColumns);
    void setComputedColumnListener(zekGridComputedColumnListener* listener) { computedListener = listener; }
    void addFilter(const zekString& column, const zekString& operatorText, const zekString& value,
                   int firstFlag, int secondFlag);
    void clearFilters() { filters.clear(); }
    void addSortColumn(const zekString& name) { sortColumns.push_back(name); }
    int getColumnCount() const { return static_cast<int>(columns.size()); }
    const zekGridColumn* getColumn(int index) const;
    // Position of the first column of that name, ignoring case; -1 when none.
    int findColumnIndex(const zekString& name) const;
    int visibleColumnCount() const;
    int lastVisibleColumn() const { return visibleColumnCount() - 1; }
    const std::vector<zekGridFilter>& getFilters() const { return filters; }

    // ---- Display settings (each repaints) ----
    void setTitle(const zekString& text);
    void setShowRowNumbers(int flag);
    void setShowPager(int flag);
    void setRowHeight(int pixels);
    void setShowAddButton(int flag);
    void setShowDeleteButton(int flag);
    const zekString& getTitle() const { return title; }

    // ---- Values ----
    int getValue(std::int64_t row, const zekString& columnName, zekString& text);
    int setValue(std::int64_t row, const zekString& columnName, const zekString& text);
    int getValueAsLong(std::int64_t row, const zekString& columnName, long& value);
    int getValueAsDouble(std::int64_t row, const zekString& columnName, double& value);
    int getValueAsBool(std::int64_t row, const zekString& columnName, int& value);
    int getSelectedValue(const zekString& columnName, zekString& text);
    int setSelectedValue(const zekString& columnName, const zekString& text);

    // ---- Selection and rows ----
    std::int64_t getSelectedRow();
    int selectRow(std::int64_t row);
    int deleteRow(std::int64_t row);
    int removeAllRows();
    int reset();
    int isChanged() const { return changed; }
    int clearChanged();
    int getCurrentColumn() const { return currentColumn; }
    std::int64_t getFirstVisibleRow() const { return firstVisibleRow; }
    std::int64_t getLastVisibleRow() const { return lastVisibleRow; }
    const zekString& getSortColumn() const { return sortColumn; }
    int isSortAscending() const { return sortAscending; }

    // ---- Actions ----
    bool isAddRowAction(const zekString& text) const;
    bool isEditRowAction(const zekString& text) const;
    bool isDeleteRowAction(const zekString& text) const;

    // ---- Exports (every row, every column, hidden ones too) ----
    void exportToExcel();
    void exportToPipeText();

    // ---- Export source ----
    int getExportColumnCount() override { return getColumnCount(); }
    zekString getExportCaption(int column) override;
    int isExportNumberColumn(int column) override;
    std::int64_t getExportRowCount() override { return getRowCount(); }
    zekString getExportValue(std::int64_t row, int column) override;

    // ---- Layout of the last paint ----
    const std::vector<zekGridCellRect>& getCellRects() const { return cellRects; }
    const zekRect& getHeaderRect() const { return headerRect; }
    const zekRect& getPagerRect() const { return pagerRect; }
    const zekRect& getAddButtonRect() const { return addButtonRect; }
    const zekRect& getDeleteButtonRect() const { return deleteButtonRect; }
    // 0 "|<", 1 "<", 2 ">", 3 ">|".
    const zekRect& getPagerButtonRect(int index) const { return pagerButtons[index]; }
    // The page and page-count texts of the pager as last painted; empty when it was not drawn.
    const zekString& getPagerPageText() const { return pagerPageText; }
    const zekString& getPagerPagesText() const { return pagerPagesText; }
    // Header lines of the last paint.
    int getHeaderLineCount() const { return headerLines; }
    int getRowPlaces() const { return rowPlaces; }

    // ---- Editing state ----
    int isWholeTextSelected() const { return wholeTextSelected; }
    int getCaret() const { return caret.position; }
    int getFirstVisibleChar() const { return caret.firstVisibleChar; }
    int getLastVisibleChar() const { return caret.lastVisibleChar; }
    void armCellEdit();

    // The text a cell shows, before the editing window of the current cell cuts it: the value,
    // the lookup's display text, a blank for the alignment unless it is the current cell, and the
    // type's formatting. 0 for a button or image column or a value that cannot be read.
    int formatCellValue(std::int64_t row, int column, bool current, zekString& text);

protected:
    // The caret in the current cell and the stretch of its text the cell shows.
    struct CellCaret {
        int position = 0;
        // Written by the keys and by the paint, which cuts the text to what fits.
        int firstVisibleChar = 0;
        int lastVisibleChar = -1;
        // Set by the keys that move the caret past the right end; the next paint then shows the
        // text ending at the caret.
        int keepAtRight = 0;
    };

    // The box of the cell being edited; the caret as last painted.
    void drawCellEditor(zekDrawable* drawable, const zekRect& box, const zekString& text, int isPassword);
    void fireRowSelected();
    void fireCellChanged(std::int64_t row, int column, const zekString& oldText, const zekString& newText);
    void fireCommand(const zekString& command, const zekString& second);
    void resetCaret();
    void clearSelectionState();
    // Called by the sources after a successful addRow.
    void selectAddedRow(std::int64_t row);
    // The rows the paint lays out after the layout step, which leaves rowPlaces and the first
    // visible row set; counted is 0 when more rows may follow (the pager then leaves its page
    // total blank).
    virtual std::int64_t shownRowCount(int& counted) {
        counted = 1;
        return getRowCount();
    }

    std::vector<zekGridColumn> columns;
    std::vector<zekGridFilter> filters;
    std::vector<zekString> sortColumns;
    zekString sortColumn;
    int sortAscending = 1;
    zekString title;
    int showRowNumbers = 1;
    int showPager = 1;
    int showAddButton = 0;
    int showDeleteButton = 0;
    int minimumRowHeight = -1;
    zekGridComputedColumnListener* computedListener = nullptr;
    int changed = 0;
    std::int64_t selectedRow = -1;
    int currentColumn = -1;
    std::int64_t firstVisibleRow = 0;
    std::int64_t lastVisibleRow = -1;

    int wholeTextSelected = 0;
    // Cleared as one by resetCaret.
    CellCaret caret;
    int pointerX = -1;
    int pointerY = -1;
    int pressed = 0;

    std::vector<zekGridCellRect> cellRects;
    zekRect addButtonRect;
    zekRect deleteButtonRect;
    zekRect headerRect;
    zekRect pagerRect;
    zekRect pagerButtons[4];
    zekString pagerPageText;
    zekString pagerPagesText;
    int headerLines = 1;
    int rowPlaces = 0;

private:
    // What the layout step of paint measures for the drawing steps; the places the input reads
    // are members (header, pager, buttons, columns, row places).
    struct PaintLayout {
        int lineHeight = 0;
        int rowHeight = 0;
        zekRect titleRect;
    };

    // The steps of a paint: lay out, keep the selection in view, then draw.
    PaintLayout layOut(zekDrawable* drawable, const zekRect& rect);
    // Keeps the selected row among the rows (-1 without rows) and moves the page to show it.
    void keepSelectionInView(std::int64_t rows);
    void drawTitleBar(zekDrawable* drawable, const PaintLayout& layout);
    void drawHeader(zekDrawable* drawable, int lineHeight);
    // Rows with their numbers and lines, the header with the first; sets the last visible row.
    void drawRows(zekDrawable* drawable, const zekRect& rect, const PaintLayout& layout, std::int64_t rows);
    void paintCell(zekDrawable* drawable, const zekRect& cell, std::int64_t row, int column, int rowHeight);
    // counted 0: the page total is not known yet and is left blank.
    void paintPager(zekDrawable* drawable, int places, std::int64_t rows, int counted);
    void cutToEditingWindow(zekDrawable* drawable, zekString& text, int availableWidth, int typeCode);
    void loadLookupPairs(zekGridColumn& column);

    // Input helpers.
    bool hasValidCurrentCell();
    bool hasEditableCurrentCell();
    std::int64_t pageSize() const { return lastVisibleRow - firstVisibleRow + 1; }
    int scrollUp(std::int64_t n);
    int scrollDown(std::int64_t n);
    // Selects the row after a movement key: caret reset, arming, repaint and SelectionEvent.
    void moveSelectionTo(std::int64_t row);
    int hitCell(int px, int py, bool strict, int columnLimit, zekGridCellRect& hit);
    // Selects a hit cell as a click does; fires SelectionEvent.
    void selectHitCell(const zekGridCellRect& hit);
    void sortByHeader(int px);
    void pickTime(std::int64_t row, int column);
    void pickLookup(std::int64_t row, int column, int screenX, int screenY);
    void copyCurrentCell();
    void pasteIntoCurrentCell();
    void deleteCharacter(bool backspace);
    // Stores text in the current cell and reports the change when the store succeeded.
    void storeEdit(const zekString& oldText, const zekString& newText);
};
