#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekProperty.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/grids/zekGridType.h"
#include "ui/grids/zekTableListener.h"
#include "ui/widgets/zekSortable.h"
#include "ui/windowing/zekComponent.h"

#include <cstdint>
#include <vector>

class IDatabase;

// A read-only table bound to one record set of the application database: a title strip, a
// header of typed columns, row numbers and as many rows as fit. Rows are not copied: every cell
// drawn, exported or printed positions the record set and reads the column by name. Sorting goes
// through the record set. Cells can enter an edit state, but every change is refused.
// User-interface thread only.
class zekTable : public zekComponent, public zekSortable {
public:
    class ListBaseColumn {
    public:
        virtual ~ListBaseColumn() = default;

        zekString name;
        zekString caption;
        int type = zekGridType::Text;
        int editable = 0;
        int datePicker = 0;
        int visible = 1;
        zekColor cellBackground;
        zekColor cellText;
        int alignment = 0;
        int maximumLength = 0;
        int width = 0;
        int weight = 0;
        int totals = 0;
        double total = 0;
        std::vector<zekProperty> lookupItems;
        std::vector<zekProperty> seenValues;
        zekString lookupTable;
        zekString keyColumn;
        zekString displayColumns;
        int lookupFlag = 0;
        zekString trueValue = u"Y";
        zekString falseValue = u"N";
        zekString mask;
        zekRect cellRect;
        zekRect sortArrowRect;
    };

    struct FilterEntry {
        zekString column;
        zekString operatorText;
        zekString value;
        int firstFlag = 0;
        int secondFlag = 0;
    };

    // The editing state of the current cell: the edit state with its caret, the lookup drop-down
    // and a column border being dragged.
    struct CellEdit {
        // Set by a press on an editable current cell or by opening the drop-down; a new selection
        // clears it.
        int cellEditing = 0;
        int caret = 0;
        int dropDownOpen = 0;
        // The list and its arrow buttons as the last paint drew them; read by the press handler.
        zekRect dropDownRect;
        zekRect dropDownUpRect;
        zekRect dropDownDownRect;
        int dropDownCanScrollUp = 0;
        int dropDownCanScrollDown = 0;
        // Items: the first shown (keys and wheel), the last shown (paint), the marked one (keys).
        int dropDownFirstItem = 0;
        int dropDownLastItem = -1;
        int dropDownCurrentItem = 0;
        // Set by a press on a header border, moved by the pointer, applied on release.
        int resizing = 0;
        int resizeColumn = 0;
        int resizeX = 0;
    };

    // Commands of the cell menu and the export menu.
    static constexpr int kShowFullValueCommand = 2;
    static constexpr int kCopyCommand = 3;
    static constexpr int kPasteCommand = 4;
    static constexpr int kExportExcelCommand = 2024;
    static constexpr int kExportTextCommand = 2025;
    static constexpr int kPrintCommand = 2027;

    zekTable();
    ~zekTable() override;
    zekTable(const zekTable&) = delete;
    zekTable& operator=(const zekTable&) = delete;

    // ---- Set-up ----
    // An empty title removes the strip. Repaints.
    void setTitle(const zekString& text);
    const zekString& getTitle() const { return title; }
    void setListener(zekTableListener* value) { listener = value; }
    // The index of the new column (the column count minus 1). No repaint.
    int addColumn(const zekString& name, const zekString& caption, int weight, int alignment, int editable,
                  int type, const zekString& mask, int ignored1, int ignored2, zekColor cellBackground,
                  zekColor cellText, int visible, int ignored3, int ignored4, int ignored5, int totals,
                  const zekString& ignoredText1, const zekString& ignoredText2, int maximumLength);
    // Queued for the next load; 1.
    int addFilter(const zekString& column, const zekString& operatorText, const zekString& value,
                  int firstFlag, int secondFlag);

    // ---- Data ----
    // Binds to a new record set of the table; the bound flag. Repaints when repaintFlag is set.
    int load(const zekString& tableName, int repaintFlag);
    void reset();
    int getValue(std::int64_t row, const zekString& columnName, zekString& text);
    // Always 0: the table is read-only.
    int setValue(std::int64_t row, const zekString& columnName, const zekString& text);
    int getLookupText(const zekString& columnName, const zekString& value, zekString& text);
    // The text a cell shows: formatted by type, one "*" per character for a password.
    zekString getDisplayText(int column, const zekString& value);

    // ---- Columns ----
    int findColumn(const zekString& name) const;
    int visibleColumnCount() const;
    int getColumnCount() const { return static_cast<int>(columns.size()); }
    const ListBaseColumn& getColumn(int index) const { return columns[static_cast<size_t>(index)]; }

    // ---- Selection ----
    void selectCell(std::int64_t row, int column);
    int selectFirstRow(std::int64_t& row);
    int selectNextRow(std::int64_t& row);
    int sortBy(const zekString& columnName, int ascending, int ignored);
    int compare(const zekObject* first, const zekObject* second) override { return 0; }

    // ---- Commands ----
    void showCellMenu(int px, int py);
    void showExportMenu(int px, int py);
    void exportToExcel();
    void exportToText();
    // Every row and every column on the report printer; the report's answer (1 when it printed).
    int print();

    // ---- State, as the last operation or paint left it ----
    std::int64_t getRowCount();
    std::int64_t getSelectedRow() const { return selectedRow; }
    int getSelectedColumn() const { return selectedColumn; }
    std::int64_t getFirstVisibleRow() const { return firstVisibleRow; }
    std::int64_t getLastVisibleRow() const { return lastVisibleRow; }
    int getLastShownColumn() const { return lastShownColumn; }
    int isBound() const { return bound; }
    int isCellEditing() const { return edit.cellEditing; }
    int getCaret() const { return edit.caret; }
    int isDropDownOpen() const { return edit.dropDownOpen; }
    int isResizing() const { return edit.resizing; }
    int getResizeX() const { return edit.resizeX; }
    const zekString& getSortColumn() const { return sortColumn; }
    char16_t getSortDirection() const { return sortDirection; }
    int isTotalsRowShown() const { return totalsRowShown; }
    const std::vector<zekRect>& getRowRects() const { return rowRects; }
    const std::vector<FilterEntry>& getPendingFilters() const { return pendingFilters; }
    const zekRect& getHeaderRect() const { return headerRect; }
    const zekRect& getRowNumberRect() const { return rowNumberRect; }
    const zekRect& getDataRect() const { return dataRect; }
    const zekRect& getTotalsRect() const { return totalsRect; }
    const zekRect& getExportButtonRect() const { return exportButtonRect; }
    const zekRect& getDropDownRect() const { return edit.dropDownRect; }
    int getRowHeight() const { return rowHeight; }

    // ---- Component operations ----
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
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;
    int onEnter(KeyEvent& event) override;
    int onTab(KeyEvent& event) override;
    int onEscape(KeyEvent& event) override;
    int onF1(KeyEvent& event) override;
    int onF4(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;
    int isScrollable() override { return 1; }
    std::int64_t getScrollRange() override;
    std::int64_t getScrollPos() override { return firstVisibleRow; }
    int getPageSize() override { return pageSize; }
    void setScrollPos(std::int64_t position) override;

private:
    IDatabase* database() const;
    // Moves to row in the current column and repaints.
    void moveTo(std::int64_t row);
    void scrollToShow(std::int64_t row);
    bool hasCells();
    int isTextEditType(int type) const {
        return type == zekGridType::Text || type == zekGridType::Masked || type == zekGridType::Number;
    }
    // The current cell is in edit state and of this kind.
    bool editingLookup();
    bool editingText();
    zekString currentCellText();
    int columnAtX(int px) const;
    std::int64_t rowAt(int px, int py) const;
    int grabZoneColumn(int px, int py) const;
    void closeDropDown(int repaintFlag);
    void toggleDropDown();
    void moveDropDownItem(int item);
    void openCalendar();
    void closeBinding();
    void refillLookupItems(ListBaseColumn& column);
    // The steps of a paint. The layout writes every place that the drawing and the input read
    // afterwards: title, header, row numbers, rows, totals, column places and the export button.
    void layOut(zekDrawable* drawable, const zekRect& rect, std::int64_t count);
    // Selects row 0 when the selection lies beyond the rows and moves the page to show it.
    void keepSelectionInView(std::int64_t count);
    void drawTitle(zekDrawable* drawable);
    void drawHeader(zekDrawable* drawable);
    void drawRows(zekDrawable* drawable, std::int64_t count);
    void drawTotals(zekDrawable* drawable);
    void drawGridLines(zekDrawable* drawable);
    void drawCell(zekDrawable* drawable, int column, std::int64_t row, const zekRect& cell, bool selectedRow);
    void drawCellEditor(zekDrawable* drawable);
    void drawDropDown(zekDrawable* drawable, const zekRect& bounds);
    void drawCalendarButton(zekDrawable* drawable, const zekRect& cell);

    std::vector<ListBaseColumn> columns;
    std::vector<FilterEntry> pendingFilters;
    std::vector<zekRect> rowRects;
    std::int64_t rowCount = 0;
    int wheelRemainder = 0;
    std::int64_t selectedRow = 0;
    int selectedColumn = 0;
    std::int64_t firstVisibleRow = 0;
    std::int64_t lastVisibleRow = -1;
    int firstShownColumn = 0;
    int lastShownColumn = -1;
    int pageSize = 0;
    int totalsRowShown = 0;
    int recordsetHandle = 0;
    int bound = 0;
    // Cleared as one whenever the table resets or loads.
    CellEdit edit;
    zekString sortColumn;
    char16_t sortDirection = u'D';
    int editable = 1;
    // Written by the layout step of paint; read by the drawing steps and the mouse handlers.
    zekRect titleRect;
    zekRect contentRect;
    zekRect headerRect;
    zekRect rowNumberRect;
    zekRect dataRect;
    zekRect totalsRect;
    zekRect exportButtonRect;
    zekRect paintRect;
    int rowHeight = 0;
    zekTableListener* listener = nullptr;
    zekString title;
};
