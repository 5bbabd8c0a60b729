/*
 * Keeps items with a display text and a value, paints them as rows under a title bar and reports
 * changes of the current row. Painting stores a rectangle for each row slot, and rowAt and
 * getCellRect read them, so their answers hold for the last painted view. A row change leads to
 * notifySelection, which records the choice, fires an event and marks the window modified. In a
 * required list row 0 counts as no choice, both in validate and in the highlighting.
 */
#include "ui/widgets/zekListBox.h"

#include "foundation/themes.h"
#include "ui/windowing/events.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>

zekString makeListBoxClassName() {
    return u"zekListBox";
}

zekListBox::zekListBox() {
    className = makeListBoxClassName();
    setBorder(1);
}

zekListBox::~zekListBox() = default;

void zekListBox::setTitle(const zekString& text) {
    // Translated once here; painting uses the stored result.
    title = translateLabel(text);
}

int zekListBox::addItem(const zekString& displayText, const zekString& value, int sorted) {
    auto item = std::make_unique<zekListBoxItem>();
    item->displayText = displayText;
    // Without a value of its own, an item answers with its display text.
    item->value = value.length() > 0 ? value : displayText;
    auto at = items.end();
    if (sorted) {
        // Finds the first item that sorts after the new text, ignoring case, so equal texts keep
        // the order they were added in. Adding Coffee to Beer and Tea gives index 1. This relies
        // on the present items being in order.
        at = std::find_if(items.begin(), items.end(), [&](const auto& other) {
            return displayText.compareNoCase(other->displayText) < 0;
        });
    }
    // Taken before the insert, which invalidates the iterator.
    const int index = static_cast<int>(at - items.begin());
    items.insert(at, std::move(item));
    repaint();
    return index;
}

const zekListBox::zekListBoxItem* zekListBox::itemAt(int index) const {
    if (index < 0 || index >= getItemCount()) return nullptr;
    return items[static_cast<size_t>(index)].get();
}

// With no current item it returns 0 and leaves both outputs unchanged.
int zekListBox::getSelected(zekString& displayText, zekString& value) const {
    const zekListBoxItem* item = itemAt(currentRow);
    if (!item) return 0;
    displayText = item->displayText;
    value = item->value;
    return 1;
}

int zekListBox::validate() {
    // Set even when the check passes; from then on paintContent may highlight a missing choice.
    validationShown = 1;
    if (!isRequired() || currentRow > 0) return 1;
    repaint();
    return 0;
}

int zekListBox::compare(const zekObject* first, const zekObject* second) {
    const auto* a = dynamic_cast<const zekListBoxItem*>(first);
    const auto* b = dynamic_cast<const zekListBoxItem*>(second);
    // Objects that are not list box items count as equal.
    if (!a || !b) return 0;
    return b->displayText.compareNoCase(a->displayText);
}

int zekListBox::rowAt(int px, int py) {
    for (size_t i = 0; i < rowRects.size(); ++i) {
        // Slot i shows the item i places after the first visible one: with row 10 on top, the
        // third slot is row 12.
        if (rowRects[i].contains(px, py)) return firstVisibleRow + static_cast<int>(i);
    }
    return -1;
}

int zekListBox::getCellEditor(int, int, int& editable, int& kind, zekString& mask) {
    editable = 0;
    kind = kTextEditor;
    mask = zekString();
    return 1;
}

int zekListBox::getCellOptions(int, int, std::vector<zekProperty>& options) {
    options.clear();
    return 0;
}

int zekListBox::getCellRect(int row, int, zekRect& rect) {
    const int index = row - firstVisibleRow;
    // A row above the view would give a negative index, so the range is tested before the index is
    // used. The size test covers rows that have no slot in the last paint.
    if (row < firstVisibleRow || row > lastVisibleRow || index >= static_cast<int>(rowRects.size())) return 0;
    rect = rowRects[static_cast<size_t>(index)];
    return 1;
}

int zekListBox::getCellText(int row, int column, zekString& text) {
    const zekListBoxItem* item = itemAt(row);
    if (!item || column < 0 || column >= getColumnCount()) return 0;
    text = item->displayText;
    return 1;
}

// The current row must already be the new one, because notifySelection reads it; the old row only
// supplies the previous text, empty if there was none.
void zekListBox::onCurrentRowChanged(int oldRow, int) {
    const zekListBoxItem* old = itemAt(oldRow);
    notifySelection(old ? old->displayText : zekString());
}

void zekListBox::notifySelection(const zekString& previousText) {
    const zekListBoxItem* item = itemAt(currentRow);
    if (!item) return;
    selectedText = item->displayText;
    selectedValue = item->value;
    // The choice is recorded before this test, so it is up to date even when the text is the same
    // and neither an event nor the modified mark follows.
    if (selectedText.compareNoCase(previousText) == 0) return;
    if (getParent()) {
        SelectionEvent event;
        event.setId(getId());
        event.setSourceId(getId());
        event.firstText = selectedText;
        event.secondText = selectedValue;
        event.firstItemText = previousText;
        event.secondItemText = selectedText;
        fireSelectionEvent(&event);
    }
    if (zekWindow* window = getWindow()) window->setModified(1);
}

void zekListBox::onRowDoubleClicked(MouseEvent& event, int) {
    if (titleRect.contains(event.x, event.y)) return;
    // Works on a copy, so the caller's event keeps its own ids and click count.
    MouseEvent opened = event;
    opened.setId(getId());
    opened.setSourceId(getId());
    opened.clickCount = 2;
    fireMouseEvent(&opened);
}

void zekListBox::paintContent(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable || !isVisible()) return;
    zekDrawable::ColorSaver saved(*drawable);
    const bool invalid = isRequired() && validationShown && currentRow <= 0;
    const zekColor background = getBackgroundColor();
    const zekColor foreground = getForegroundColor();
    drawable->setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    drawable->fillRect(rect, background);

    drawable->setFont(defaultFontName, defaultFontSize, 1, 0, 0);
    const int lineHeight = drawable->getLineHeight(u"AAA");
    // The header is at least 25 high: a line height of 24 gives 25, one of 30 gives 30.
    const int headerHeight = lineHeight > 24 ? lineHeight : 25;
    titleRect = zekRect(rect.x, rect.y, rect.width, headerHeight);
    drawable->drawCaptionBar(titleRect, title, 4);

    const zekRect area(rect.x, rect.y + headerHeight, rect.width, rect.height - headerHeight);
    if (invalid) {
        drawable->fillRequiredFieldHighlight(area);
    } else {
        drawable->fillRect(area, background);
    }
    const zekColor plainText = invalid ? themeEditTextColor() : foreground;

    drawable->setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    // Measured again because the title's bold font was active above and the rows use the regular
    // one.
    const int rowHeight = drawable->getLineHeight(u"AA");
    // Only whole rows count: a height of 100 with rows of 16 gives 6. The tests avoid a division
    // by zero and a negative count.
    pageRows = rowHeight > 0 && area.height > 0 ? area.height / rowHeight : 0;
    // Runs before the early return, so a list too low for even one row keeps no old rectangles.
    if (static_cast<int>(rowRects.size()) != pageRows)
        rowRects.assign(static_cast<size_t>(std::max(0, pageRows)), zekRect());
    if (pageRows < 1) return;
    // Rows left over from a longer view must not be hit.
    std::fill(rowRects.begin(), rowRects.end(), zekRect());

    drawable->setTransparent(1);
    int drawn = 0;
    const bool focused = hasFocus();
    for (int i = std::max(0, firstVisibleRow); i < getItemCount() && drawn < pageRows; ++i, ++drawn) {
        zekListBoxItem& item = *items[static_cast<size_t>(i)];
        // One pixel stays free at each side for the border.
        const zekRect row(area.x + 1, area.y + drawn * rowHeight, area.width - 2, rowHeight);
        rowRects[static_cast<size_t>(drawn)] = row;
        item.textRect = row;
        // The current row is tested first, so it keeps its selection colours even while the list
        // is highlighted as invalid.
        if (i == currentRow && focused) {
            drawable->fillHighlight(row);
            drawable->setTextColor(themeHighlightTextColor());
        } else if (i == currentRow) {
            drawable->fillRect(row, zekColor(158, 158, 158));
            drawable->setTextColor(zekColor(0, 0, 0));
        } else if (invalid) {
            drawable->fillRequiredFieldHighlight(row);
            drawable->setTextColor(themeEditTextColor());
        } else {
            drawable->fillRect(row, background);
            drawable->setTextColor(plainText);
        }
        drawable->drawText(zekString(u" ") + item.displayText, row, 0, 1, 1);
    }
    // Drawn last so that the row fills cannot cover it.
    drawable->drawGrayBorder(rect);
}
