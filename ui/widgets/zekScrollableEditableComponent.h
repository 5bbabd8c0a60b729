#pragma once

#include "foundation/zekProperty.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/widgets/zekTextFieldHelper.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// One drawn entry of a cell's open option list, for hit testing.
struct EditorOptionRow {
    zekRect rect;
    zekString value;
    zekString displayText;
    int optionIndex = 0;
    int row = 0;
    int column = 0;
};

// The base of scrolled lists of rows and columns of cells: the current cell, the visible rows,
// keyboard and mouse navigation, vertical scrolling, and an in-place editor that edits a text
// cell with the editing engine, toggles a check cell or opens an option list under an option
// cell. What the data is, and which cells are editable and how, comes from the subclass.
class zekScrollableEditableComponent : public zekComponent {
public:
    // Editor kinds as the subclass reports them.
    static constexpr int kTextEditor = 1;
    static constexpr int kOptionEditor = 2;
    static constexpr int kMaskEditor = 3;
    static constexpr int kCheckEditor = 4;
    static constexpr int kDecimalEditor = 6;
    static constexpr int kDateEditor = 7;

    class EditorItem {
    public:
        virtual ~EditorItem() = default;

        zekRect rect;
        int active = 0;
        int kind = 1;
        int row = -1;
        int column = -1;
        zekString editText;
        zekString armedText;
        zekTextFieldHelper engine;
        int firstVisibleOption = 0;
        int lastVisibleOption = -1;
        int highlightedOption = 0;
        int optionListOpen = 0;
        zekRect optionBox;
        std::vector<EditorOptionRow> optionRows;
        // First text: the value stored in the cell; second: what the list shows.
        std::vector<zekProperty> options;
    };

    zekScrollableEditableComponent();
    ~zekScrollableEditableComponent() override;

    // Stores a pending text edit, then arms the editor for the current cell. 1 when it is editable.
    int beginCellEdit();
    static int isTextEditorKind(int kind);
    int isCellEditable(int row, int column, int& kind, zekString& mask);

    int getCurrentRow() const { return currentRow; }
    int getCurrentColumn() const { return currentColumn; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    const EditorItem& getEditor() const { return editor; }

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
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
    int onF4(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;
    int isScrollable() override { return 1; }
    std::int64_t getScrollRange() override { return getRowCount(); }
    std::int64_t getScrollPos() override { return firstVisibleRow; }
    int getPageSize() override { return getPageRowCount(); }
    // The position becomes the first visible and the current row, without a row notification.
    void setScrollPos(std::int64_t position) override;

    // What the subclass tells about its data.
    virtual int getRowCount() = 0;
    // Rows that fit, as the last paint found.
    virtual int getPageRowCount() = 0;
    virtual int getColumnCount() = 0;
    // -1 for none.
    virtual int rowAt(int px, int py) = 0;
    virtual int columnAt(int px, int py) = 0;
    // 1 when the cell is described.
    virtual int getCellEditor(int row, int column, int& editable, int& kind, zekString& mask) = 0;
    virtual int getCellOptions(int row, int column, std::vector<zekProperty>& options) = 0;
    virtual int getCheckValues(int row, int column, zekString& checked, zekString& unchecked) = 0;
    // 0 when the cell is not visible.
    virtual int getCellRect(int row, int column, zekRect& rect) = 0;
    virtual int setCellText(int row, int column, const zekString& text) = 0;
    virtual int getCellText(int row, int column, zekString& text) = 0;
    virtual void paintContent(zekDrawable* drawable, const zekRect& rect) = 0;
    // After every navigation that moved the current row.
    virtual void onCurrentRowChanged(int oldRow, int newRow) = 0;
    virtual void onRowDoubleClicked(MouseEvent& event, int row) = 0;

protected:
    EditorItem editor;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int currentRow = 0;
    int currentColumn = -1;

private:
    bool usable() const { return isEnabled() && isVisible(); }
    bool textEditorActive() const { return editor.active && isTextEditorKind(editor.kind); }
    // Re-arms, repaints and, when the row moved from oldRow, tells the subclass.
    void afterMove(int oldRow);
    // The keys of an open option list; 1 when the key was one of them.
    int optionKey(int keyCode, int ctrl);
    void toggleCheckCell();
    void pressCell(MouseEvent& event);
    void paintEditor(zekDrawable* drawable, const zekRect& cell);
    void paintOptionList(zekDrawable* drawable, const zekRect& cell, const zekRect& bounds);
};

zekString makeScrollableEditableClassName();
