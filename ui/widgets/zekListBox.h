#pragma once

#include "foundation/zekObject.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/widgets/zekScrollableEditableComponent.h"
#include "ui/widgets/zekSortable.h"

#include <memory>
#include <vector>

// A titled, single-column list of items (display text and value) whose current row is the
// selection. A change of the current row is reported as a SelectionEvent and marks the window
// modified; a double click on a row is reported as a MouseEvent. Its cells are not editable.
class zekListBox : public zekScrollableEditableComponent, public zekSortable {
public:
    class zekListBoxItem : public zekObject {
    public:
        ~zekListBoxItem() override = default;
        zekString displayText;
        zekString value;
        // The row of the last paint.
        zekRect textRect;
    };

    zekListBox();
    ~zekListBox() override;

    // Translated; no repaint.
    void setTitle(const zekString& text);
    const zekString& getTitle() const { return title; }
    // An empty value stands for the display text; sorted inserts go before the first item that
    // compares greater without regard to case. Repaints; no event. Answers the new index.
    int addItem(const zekString& displayText, const zekString& value, int sorted);
    // 1 and the current row's texts; 0 and the outputs untouched when it is no item.
    int getSelected(zekString& displayText, zekString& value) const;
    int getItemCount() const { return static_cast<int>(items.size()); }
    const zekListBoxItem* itemAt(int index) const;
    zekRect getTitleRect() const { return titleRect; }
    const std::vector<zekRect>& getRowRects() const { return rowRects; }

    // The first row counts as no choice.
    int validate() override;
    // The second item's display text against the first's, without regard to case.
    int compare(const zekObject* first, const zekObject* second) override;

    int getRowCount() override { return getItemCount(); }
    int getPageRowCount() override { return pageRows; }
    int getColumnCount() override { return 1; }
    int rowAt(int px, int py) override;
    int columnAt(int px, int py) override { return rowAt(px, py) < 0 ? -1 : 0; }
    int getCellEditor(int row, int column, int& editable, int& kind, zekString& mask) override;
    int getCellOptions(int row, int column, std::vector<zekProperty>& options) override;
    int getCheckValues(int, int, zekString&, zekString&) override { return 0; }
    int getCellRect(int row, int column, zekRect& rect) override;
    int setCellText(int, int, const zekString&) override { return 0; }
    int getCellText(int row, int column, zekString& text) override;
    void paintContent(zekDrawable* drawable, const zekRect& rect) override;
    void onCurrentRowChanged(int oldRow, int newRow) override;
    void onRowDoubleClicked(MouseEvent& event, int row) override;

private:
    void notifySelection(const zekString& previousText);

    std::vector<std::unique_ptr<zekListBoxItem>> items;
    zekString title;
    zekRect titleRect;
    zekString selectedValue;
    zekString selectedText;
    std::vector<zekRect> rowRects;
    int pageRows = 0;
};

zekString makeListBoxClassName();
