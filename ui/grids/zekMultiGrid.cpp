#include "ui/grids/zekMultiGrid.h"

#include "ui/grids/gridText.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/printerDevice.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

const zekColor kLineColor(72, 72, 72);
const zekColor kGray(128, 128, 128);
const zekColor kBlack(0, 0, 0);
const zekColor kWhite(255, 255, 255);

void drawPlainButton(zekDrawable* drawable, const zekRect& rect, const zekString& caption) {
    drawable->drawButton(rect, caption, 1, 0, 0, 1, zekString(), 0, themePanelColor(), themePanelColor(), 0);
}

void outline(zekDrawable* drawable, const zekRect& rect) {
    drawable->drawRectColored(rect, kLineColor);
}

// Pads the row's values to hold position index (at most 5000 at a time).
void padValues(zekMultiGrid::Row& row, int index) {
    int added = 0;
    while (static_cast<int>(row.values.size()) <= index && added < 5000) {
        row.values.emplace_back();
        ++added;
    }
}

int columnIndex(const zekMultiGrid::Table& table, const zekString& name) {
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (table.columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    }
    return -1;
}

// The whole part of a value; a sum that binary fractions leave a hair below a whole number
// (0.1 added thirty times) still shows that number.
zekString wholeNumberText(double value) {
    const double nudge = value < 0 ? -1e-9 : 1e-9;
    return zekString::fromInt64(static_cast<std::int64_t>(std::trunc(value + nudge)));
}

zekString shownCell(const zekMultiGrid::Column& column, const zekString& value) {
    if (column.showsWholeNumbers == 0 || value.length() == 0) return value;
    return wholeNumberText(value.toDouble());
}

zekString shownTotal(const zekMultiGrid::Column& column) {
    if (column.hasTotal == 0) return zekString();
    return column.showsWholeNumbers != 0 ? wholeNumberText(column.total)
                                         : zekString::fromDouble(column.total, 2);
}

} // namespace

zekMultiGrid::zekMultiGrid() {
    className = u"zekMultiGrid";
}

zekMultiGrid::~zekMultiGrid() = default;

void zekMultiGrid::setTitle(const zekString& text) {
    title = text;
    repaint();
}

int zekMultiGrid::addGrid(int weight) {
    SubGrid subGrid;
    subGrid.weight = weight;
    subGrids.push_back(subGrid);
    repaint();
    return static_cast<int>(subGrids.size()) - 1;
}

zekMultiGrid::Table* zekMultiGrid::findTable(int tableId, int* subGridIndex) {
    for (std::size_t s = 0; s < subGrids.size(); ++s) {
        for (Table& table : subGrids[s].tables) {
            if (table.id != tableId) continue;
            if (subGridIndex != nullptr) *subGridIndex = static_cast<int>(s);
            return &table;
        }
    }
    return nullptr;
}

zekMultiGrid::Row* zekMultiGrid::dataRow(int tableId, int row, int* subGridIndex, Table** table) {
    int s = -1;
    Table* found = findTable(tableId, &s);
    if (found == nullptr) return nullptr;
    std::vector<Row>& rows = subGrids[s].rows;
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    Row& candidate = rows[row];
    if (candidate.tableId != tableId || !candidate.isData()) return nullptr;
    if (subGridIndex != nullptr) *subGridIndex = s;
    if (table != nullptr) *table = found;
    return &candidate;
}

int zekMultiGrid::addTable(int subGrid, const zekString& tableTitle, int hasAddAction, int hasEditAction,
                           int editNeedsSelection, const zekColor& titleBackColor,
                           const zekColor& titleTextColor) {
    if (subGrid < 0 || subGrid >= static_cast<int>(subGrids.size())) return -1;
    SubGrid& target = subGrids[subGrid];
    for (const Table& table : target.tables) {
        if (table.title.equalsNoCase(tableTitle)) return -1;
    }
    Table table;
    table.id = nextTableId++;
    table.title = tableTitle;
    table.hasAddAction = hasAddAction;
    table.hasEditAction = hasEditAction;
    table.editNeedsSelection = editNeedsSelection;
    table.titleBackColor = titleBackColor;
    table.titleTextColor = titleTextColor;
    target.tables.push_back(table);

    if (!target.rows.empty() && target.rows.back().isSpacer == 0) {
        Row spacer;
        spacer.tableId = table.id;
        spacer.isSpacer = 1;
        target.rows.push_back(spacer);
    }
    Row titleRow;
    titleRow.tableId = table.id;
    titleRow.isTitle = 1;
    target.rows.push_back(titleRow);
    return table.id;
}

int zekMultiGrid::addColumn(int tableId, const zekString& name, int alignment, int widthWeight, int kind,
                            int hasTotal) {
    int s = -1;
    Table* table = findTable(tableId, &s);
    if (table == nullptr) return -1;
    const int existing = columnIndex(*table, name);
    if (existing >= 0) return existing;

    Column column;
    column.name = name;
    column.alignment = alignment;
    column.widthWeight = widthWeight;
    column.kind = kind;
    column.hasTotal = hasTotal;
    table->columns.push_back(column);
    std::vector<Row>& rows = subGrids[s].rows;

    if (table->columns.size() == 1) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].tableId != tableId || rows[i].isTitle == 0) continue;
            Row header;
            header.tableId = tableId;
            header.isColumnHeader = 1;
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, header);
            break;
        }
        repaint();
    }
    if (hasTotal != 0) {
        for (std::size_t i = rows.size(); i-- > 0;) {
            if (rows[i].tableId != tableId) continue;
            if (rows[i].isTotals == 0) {
                Row totals;
                totals.tableId = tableId;
                totals.isTotals = 1;
                rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, totals);
                repaint();
            }
            break;
        }
    }
    return static_cast<int>(table->columns.size()) - 1;
}

int zekMultiGrid::addRow(int tableId, int isShaded, int showButtons) {
    int s = -1;
    if (findTable(tableId, &s) == nullptr) return -1;
    std::vector<Row>& rows = subGrids[s].rows;
    int after = -1;
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (rows[i].tableId == tableId && rows[i].isTotals == 0) {
            after = static_cast<int>(i);
            break;
        }
    }
    const int index = after + 1;
    Row row;
    row.tableId = tableId;
    row.isShaded = isShaded;
    row.showButtons = showButtons;
    const bool atEnd = index == static_cast<int>(rows.size());
    rows.insert(rows.begin() + index, row);
    if (!atEnd && selectedSubGrid == s && selectedRow >= index) ++selectedRow;
    repaint();
    return index;
}

void zekMultiGrid::sumColumn(SubGrid& subGrid, Table& table, int column) {
    double sum = 0;
    for (const Row& row : subGrid.rows) {
        if (row.tableId != table.id || !row.isData()) continue;
        if (column < static_cast<int>(row.values.size())) sum += row.values[column].toDouble();
    }
    table.columns[column].total = sum;
}

void zekMultiGrid::setValue(int tableId, int row, const zekString& name, const zekString& value) {
    int s = -1;
    Table* table = nullptr;
    Row* target = dataRow(tableId, row, &s, &table);
    if (target == nullptr) return;
    const int column = columnIndex(*table, name);
    if (column >= 0) {
        padValues(*target, column);
        if (column >= static_cast<int>(target->values.size())) return;
        target->values[column] = value;
        // The total follows the cells as they stand: a store replaces that cell's share.
        if (table->columns[column].hasTotal != 0) sumColumn(subGrids[s], *table, column);
        repaint();
        return;
    }
    for (zekProperty& named : target->namedValues) {
        if (named.key.equalsNoCase(name)) {
            named.label = value;
            return;
        }
    }
    zekProperty named;
    named.key = name;
    named.label = value;
    target->namedValues.push_back(named);
}

void zekMultiGrid::setShowsWholeNumbers(int tableId, const zekString& name, int flag) {
    Table* table = findTable(tableId);
    if (table == nullptr) return;
    const int column = columnIndex(*table, name);
    if (column < 0) return;
    table->columns[column].showsWholeNumbers = flag;
    repaint();
}

zekString zekMultiGrid::getShownValue(int tableId, int row, const zekString& name) {
    Table* table = nullptr;
    Row* target = dataRow(tableId, row, nullptr, &table);
    if (target == nullptr) return zekString();
    const int column = columnIndex(*table, name);
    if (column < 0 || column >= static_cast<int>(target->values.size())) return zekString();
    return shownCell(table->columns[column], target->values[column]);
}

zekString zekMultiGrid::getShownTotal(int tableId, const zekString& name) {
    Table* table = findTable(tableId);
    if (table == nullptr) return zekString();
    const int column = columnIndex(*table, name);
    return column < 0 ? zekString() : shownTotal(table->columns[column]);
}

void zekMultiGrid::getValue(int tableId, int row, const zekString& name, zekString& value) {
    value = zekString();
    Table* table = nullptr;
    Row* target = dataRow(tableId, row, nullptr, &table);
    if (target == nullptr) return;
    const int column = columnIndex(*table, name);
    if (column >= 0) {
        if (column < static_cast<int>(target->values.size())) value = target->values[column];
        return;
    }
    for (const zekProperty& named : target->namedValues) {
        if (named.key.equalsNoCase(name)) {
            value = named.label;
            return;
        }
    }
}

bool zekMultiGrid::findDataRows(int tableId, int& firstRow, int& lastRow) {
    if (findTable(tableId) == nullptr) return false;
    for (const SubGrid& subGrid : subGrids) {
        int first = -1;
        int last = -1;
        for (std::size_t i = 0; i < subGrid.rows.size(); ++i) {
            const Row& row = subGrid.rows[i];
            if (row.tableId == tableId && row.isData()) {
                if (first < 0) first = static_cast<int>(i);
                last = static_cast<int>(i);
            } else if (first >= 0 && row.tableId != tableId) {
                break;
            }
        }
        if (first >= 0) {
            firstRow = first;
            lastRow = last;
            return true;
        }
    }
    return false;
}

bool zekMultiGrid::findRow(int tableId, const zekString& name, const zekString& value, int& row) {
    int first = 0;
    int last = -1;
    if (!findDataRows(tableId, first, last)) return false;
    int s = -1;
    Table* table = findTable(tableId, &s);
    for (int i = first; i <= last; ++i) {
        const Row& candidate = subGrids[s].rows[i];
        if (candidate.tableId != tableId || !candidate.isData()) continue;
        bool matches = false;
        for (std::size_t c = 0; c < table->columns.size() && !matches; ++c) {
            matches = table->columns[c].name.equalsNoCase(name) && c < candidate.values.size() &&
                      candidate.values[c].equalsNoCase(value);
        }
        for (std::size_t n = 0; n < candidate.namedValues.size() && !matches; ++n) {
            matches = candidate.namedValues[n].key.equalsNoCase(name) &&
                      candidate.namedValues[n].label.equalsNoCase(value);
        }
        if (matches) {
            row = i;
            return true;
        }
    }
    return false;
}

void zekMultiGrid::removeAllRows(int tableId) {
    int s = -1;
    Table* table = findTable(tableId, &s);
    if (table == nullptr) return;
    std::vector<Row>& rows = subGrids[s].rows;
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (rows[i].tableId == tableId && rows[i].isData())
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (Column& column : table->columns) column.total = 0;
    topRow = 0;
    lastVisibleRow = -1;
    rowsPerPage = 0;
    selectedRow = -1;
    selectedSubGrid = -1;
    repaint();
}

int zekMultiGrid::maxRows() const {
    int most = 0;
    for (const SubGrid& subGrid : subGrids) most = std::max(most, static_cast<int>(subGrid.rows.size()));
    return most;
}

void zekMultiGrid::layoutColumns(Table& table, int spanX, int spanRight) {
    int sum = 0;
    for (const Column& column : table.columns) sum += column.widthWeight;
    if (sum < 1) sum = 1;
    const int spanWidth = spanRight - spanX;
    int runningX = spanX;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        Column& column = table.columns[c];
        column.bounds.x = runningX;
        column.bounds.width =
            c + 1 == table.columns.size() ? spanRight - runningX : column.widthWeight * spanWidth / sum;
        runningX = column.bounds.right() + 1;
    }
}

void zekMultiGrid::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr || repaintEnabled == 0) return;
    drawable->fillFace(rect);
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;

    const int gridX = rect.x;
    const int gridY = rect.y;
    const int gridRight = rect.right();
    const int gridBottom = rect.bottom();
    drawable->setTextColor(themeTextColor());
    int lineHeight = drawable->getLineHeight() + 8;
    if (lineHeight <= 0) lineHeight = 18;
    const int footerHeight = lineHeight + 4;
    const int footerY = gridBottom - lineHeight - 4;
    downArrowRect = zekRect();
    upArrowRect = zekRect();

    const zekRect footer(gridX, footerY, rect.width, footerHeight);
    drawable->fillRect(footer, zekColor(241, 241, 241));
    drawable->drawLineColored(gridX, footerY, gridRight + 1, footerY, kGray);

    int top = 20;
    if (title.length() > 0) {
        top += 34;
        const zekRect band(gridX, gridY, rect.width, 34);
        drawable->fillRect(band, zekColor(246, 246, 246));
        drawable->setTextColor(kBlack);
        drawable->setFont(defaultFontName, defaultFontSize, 1, 0, 0);
        drawable->drawText(title, band, 4, 1, 1);
        drawable->drawLineColored(gridX, band.bottom(), gridRight + 1, band.bottom(), kGray);
        drawable->setFont(defaultFontName, defaultFontSize, 0, 0, 0);
        drawable->setTextColor(getForegroundColor());
    }

    const int rowCount = maxRows();
    if (topRow < 0 || topRow >= rowCount) topRow = 0;
    lastVisibleRow = topRow - 1;
    rowsPerPage = (rect.height - (footerHeight + 20) - top) / lineHeight;

    int weightSum = 0;
    for (const SubGrid& subGrid : subGrids) weightSum += subGrid.weight;
    if (weightSum < 1) weightSum = 1;
    int runningX = gridX;
    for (std::size_t s = 0; s < subGrids.size(); ++s) {
        SubGrid& subGrid = subGrids[s];
        const int w =
            s + 1 == subGrids.size() ? gridRight - runningX : subGrid.weight * rect.width / weightSum;
        subGrid.bounds = zekRect(runningX, gridY, w, rect.height);
        runningX = subGrid.bounds.right() + 1;
        for (Table& table : subGrid.tables)
            layoutColumns(table, subGrid.bounds.x + 20, subGrid.bounds.right() - 20);
    }

    int y = gridY + top;
    for (int index = topRow; index < rowCount && y + lineHeight - 1 <= gridBottom - (footerHeight + 20);
         ++index, y += lineHeight) {
        lastVisibleRow = index;
        for (std::size_t s = 0; s < subGrids.size(); ++s) {
            SubGrid& subGrid = subGrids[s];
            if (index >= static_cast<int>(subGrid.rows.size())) continue;
            Row& row = subGrid.rows[index];
            row.bounds = zekRect(subGrid.bounds.x + 20, y, subGrid.bounds.width - 40, lineHeight);
            if (row.isSpacer != 0) continue;
            Table* table = nullptr;
            for (Table& candidate : subGrid.tables) {
                if (candidate.id == row.tableId) table = &candidate;
            }
            if (table == nullptr) continue;
            drawable->setTextColor(kBlack);
            const zekRect& bounds = row.bounds;

            if (row.isTitle != 0) {
                drawable->fillRect(bounds, table->titleBackColor);
                drawable->setTextColor(table->titleTextColor);
                drawable->drawText(zekString(u" ") + table->title, bounds, 0, 1, 1);
                if (table->hasAddAction != 0 || table->hasEditAction != 0) {
                    table->editButtonRect =
                        zekRect(std::max(bounds.right() - 50, bounds.x), y, 50, lineHeight);
                    if (table->hasEditAction != 0) drawPlainButton(drawable, table->editButtonRect, u"Edit");
                    const int addX =
                        table->hasEditAction != 0 ? (table->editButtonRect.x - 1) - 50 : bounds.right() - 50;
                    table->addButtonRect = zekRect(std::max(addX, bounds.x), y, 50, lineHeight);
                    if (table->hasAddAction != 0) drawPlainButton(drawable, table->addButtonRect, u"Add");
                }
                outline(drawable, bounds);
                continue;
            }
            if (row.isColumnHeader != 0) {
                drawable->drawHeaderCell(bounds);
                drawable->setTextColor(themeHeaderTextColor());
                for (Column& column : table->columns) {
                    column.bounds.y = y;
                    column.bounds.height = lineHeight;
                    if (column.kind == kButtonColumn || column.name.length() == 0) continue;
                    drawable->drawText(padForAlignment(column.name, column.alignment), column.bounds,
                                       column.alignment, 1, 1);
                }
                outline(drawable, bounds);
                continue;
            }

            if (row.isShaded != 0) {
                drawable->fillRect(bounds, zekColor(241, 241, 241));
                drawable->setTextColor(kBlack);
            } else if (row.isTotals != 0) {
                drawable->fillRect(bounds, kLineColor);
                drawable->setTextColor(kWhite);
            } else if (index == selectedRow && static_cast<int>(s) == selectedSubGrid) {
                drawable->fillRect(zekRect(bounds.x, bounds.y + 1, bounds.width, bounds.height - 1),
                                   themeHighlightColor());
                drawable->setTextColor(themeHighlightTextColor());
            } else {
                drawable->fillRect(bounds, drawable->getBackgroundColor());
            }
            for (std::size_t c = 0; c < table->columns.size(); ++c) {
                Column& column = table->columns[c];
                column.bounds.y = y;
                column.bounds.height = lineHeight;
                zekString text;
                if (row.isTotals != 0) {
                    if (column.hasTotal == 0) continue;
                    text = shownTotal(column);
                } else if (column.kind == kButtonColumn) {
                    if (row.showButtons != 0) drawPlainButton(drawable, column.bounds, column.name);
                    continue;
                } else if (c < row.values.size()) {
                    text = shownCell(column, row.values[c]);
                }
                if (text.length() > 0)
                    drawable->drawText(padForAlignment(text, column.alignment), column.bounds,
                                       column.alignment, 1, 1);
            }
            drawable->drawLineColored(bounds.x, bounds.y - 1, bounds.x, bounds.bottom() + 1, kLineColor);
            drawable->drawLineColored(bounds.x, bounds.bottom(), bounds.right() + 1, bounds.bottom(),
                                      kLineColor);
            drawable->drawLineColored(bounds.right(), bounds.bottom(), bounds.right(), bounds.y - 2,
                                      kLineColor);
        }
    }

    printRect = zekRect(gridRight - 82, gridY + 2, 80, 30);
    drawable->setTextColor(kBlack);
    drawPlainButton(drawable, printRect, u"Print");

    firstPageRect = prevPageRect = nextPageRect = lastPageRect = zekRect();
    pageText = pageCountText = zekString();
    if (rowsPerPage > 0 && rowCount > rowsPerPage) {
        const int pages = rowCount / rowsPerPage + (rowCount % rowsPerPage != 0 ? 1 : 0);
        const int current = topRow / rowsPerPage + 1 + (topRow % rowsPerPage != 0 ? 1 : 0);
        pageText = zekString::fromInt(current);
        pageCountText = zekString::fromInt(pages);
        const int boxY = footerY + 1;
        const int boxHeight = footerHeight - 2;
        auto after = [](const zekRect& previous, int gap) { return previous.x + previous.width + gap; };
        const zekRect pageLabel(gridX + 10, boxY, drawable->getTextWidth(u"Page") + 20, boxHeight);
        const int boxWidth = drawable->getTextWidth(pageCountText) + 20;
        const zekRect currentBox(after(pageLabel, 5), boxY, boxWidth, boxHeight);
        const zekRect ofLabel(after(currentBox, 5), boxY, drawable->getTextWidth(u"of") + 20, boxHeight);
        const zekRect countBox(after(ofLabel, 5), boxY, boxWidth, boxHeight);
        firstPageRect =
            zekRect(after(countBox, 10), boxY, drawable->getTextWidth(u"First Page") + 20, boxHeight);
        prevPageRect =
            zekRect(after(firstPageRect, 5), boxY, drawable->getTextWidth(u"Prev Page") + 20, boxHeight);
        nextPageRect =
            zekRect(after(prevPageRect, 5), boxY, drawable->getTextWidth(u"Next Page") + 20, boxHeight);
        lastPageRect =
            zekRect(after(nextPageRect, 5), boxY, drawable->getTextWidth(u"Last Page") + 20, boxHeight);
        drawable->setTextColor(kBlack);
        drawable->drawText(u"Page", pageLabel, 4, 1, 1);
        drawable->drawText(pageText, currentBox, 4, 1, 1);
        drawable->drawText(u"of", ofLabel, 4, 1, 1);
        drawable->drawText(pageCountText, countBox, 4, 1, 1);
        drawable->drawRectColored(currentBox, zekColor(158, 158, 158));
        drawable->drawRectColored(countBox, zekColor(158, 158, 158));
        drawPlainButton(drawable, firstPageRect, u"First Page");
        drawPlainButton(drawable, prevPageRect, u"Prev Page");
        drawPlainButton(drawable, nextPageRect, u"Next Page");
        drawPlainButton(drawable, lastPageRect, u"Last Page");
    }

    const bool rowsBelow = lastVisibleRow < rowCount - 1;
    const bool rowsAbove = topRow >= 1;
    if (rowsBelow) {
        downArrowRect = zekRect(gridRight - 32, footerY - 32, 30, 30);
        drawable->drawDownArrowButton(downArrowRect, 1, 0);
    }
    if (rowsAbove) {
        upArrowRect = zekRect(rowsBelow ? gridRight - 63 : gridRight - 32, footerY - 32, 30, 30);
        drawable->drawUpArrowButton(upArrowRect, 1, 0);
    }
    drawable->drawGrayBorder(rect);
}

bool zekMultiGrid::scrollUp() {
    if (topRow <= 0) return false;
    --topRow;
    return true;
}

bool zekMultiGrid::scrollDown() {
    if (lastVisibleRow >= maxRows() - 1) return false;
    ++topRow;
    return true;
}

bool zekMultiGrid::pageUp() {
    if (topRow <= 0) return false;
    topRow = std::max(topRow - rowsPerPage, 0);
    return true;
}

bool zekMultiGrid::pageDown() {
    const int last = maxRows() - 1;
    if (lastVisibleRow >= last) return false;
    lastVisibleRow = std::min(lastVisibleRow + rowsPerPage, last);
    topRow = std::max(lastVisibleRow - rowsPerPage + 1, 0);
    return true;
}

bool zekMultiGrid::home() {
    if (topRow <= 0) return false;
    topRow = 0;
    return true;
}

bool zekMultiGrid::end() {
    const int last = maxRows() - 1;
    if (lastVisibleRow >= last) return false;
    lastVisibleRow = last;
    topRow = std::max(maxRows() - rowsPerPage, 0);
    return true;
}

int zekMultiGrid::onUp(KeyEvent&) {
    if (scrollUp()) repaint();
    return 1;
}

int zekMultiGrid::onDown(KeyEvent&) {
    if (scrollDown()) repaint();
    return 1;
}

int zekMultiGrid::onPageUp(KeyEvent&) {
    if (pageUp()) repaint();
    return 1;
}

int zekMultiGrid::onPageDown(KeyEvent&) {
    if (pageDown()) repaint();
    return 1;
}

int zekMultiGrid::onHome(KeyEvent&) {
    if (home()) repaint();
    return 1;
}

int zekMultiGrid::onEnd(KeyEvent&) {
    if (end()) repaint();
    return 1;
}

void zekMultiGrid::onMouseWheel(MouseEvent& event) {
    const bool changed = event.wheelDelta < 0 ? scrollDown() : event.wheelDelta > 0 ? scrollUp() : false;
    if (changed) repaint();
}

void zekMultiGrid::onDoubleClick(MouseEvent& event) {
    event.clickCount = 2;
    onMousePressed(event);
}

void zekMultiGrid::handleTitlePress(int subGridIndex, Table& table, int px, int py) {
    if (table.hasAddAction != 0 && table.addButtonRect.contains(px, py)) {
        listener->onTableAction(getId(), u"Add", table.title, table.id, -1);
        repaint();
        return;
    }
    if (table.hasEditAction == 0 || !table.editButtonRect.contains(px, py)) return;
    if (table.editNeedsSelection == 0) {
        listener->onTableAction(getId(), u"Edit", table.title, table.id, -1);
        repaint();
        return;
    }
    // The data rows of this table in this sub-grid.
    int first = -1;
    int last = -1;
    const std::vector<Row>& rows = subGrids[subGridIndex].rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].tableId != table.id || !rows[i].isData()) continue;
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
    }
    if (first < 0) return;
    if (selectedSubGrid == subGridIndex && selectedRow >= first && selectedRow <= last) {
        listener->onTableAction(getId(), u"Edit", table.title, table.id, selectedRow);
        repaint();
        return;
    }
    ::showInformationMessage(nullptr, u"Please select the item you wish to edit", u"Nothing selected");
}

void zekMultiGrid::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    const int px = event.x;
    const int py = event.y;
    if (printRect.contains(px, py)) {
        print();
        // Printing laid the rows out on the page; presses hit-test what the screen shows.
        repaint();
        return;
    }
    bool paged = false;
    if (firstPageRect.contains(px, py)) {
        paged = home();
    } else if (prevPageRect.contains(px, py)) {
        paged = pageUp();
    } else if (nextPageRect.contains(px, py)) {
        paged = pageDown();
    } else if (lastPageRect.contains(px, py)) {
        paged = end();
    } else if (upArrowRect.contains(px, py)) {
        // The arrows lie over the last rows; a press on one scrolls and never selects the row behind.
        paged = scrollUp();
    } else if (downArrowRect.contains(px, py)) {
        paged = scrollDown();
    } else {
        int s = -1;
        for (std::size_t i = 0; i < subGrids.size() && s < 0; ++i) {
            if (subGrids[i].bounds.contains(px, py)) s = static_cast<int>(i);
        }
        if (s < 0) return;
        std::vector<Row>& rows = subGrids[s].rows;
        for (int index = topRow; index <= lastVisibleRow && index < static_cast<int>(rows.size()); ++index) {
            Row& row = rows[index];
            if (!row.bounds.contains(px, py)) continue;
            Table* table = nullptr;
            for (Table& candidate : subGrids[s].tables) {
                if (candidate.id == row.tableId) table = &candidate;
            }
            if (row.isTitle != 0) {
                if (listener != nullptr && table != nullptr) handleTitlePress(s, *table, px, py);
                return;
            }
            if (!row.isData()) return;
            selectedRow = index;
            selectedSubGrid = s;
            repaint();
            if (listener == nullptr || table == nullptr) return;
            if (event.clickCount >= 2) {
                if (table->hasEditAction != 0)
                    listener->onTableAction(getId(), u"Edit", table->title, table->id, selectedRow);
                return;
            }
            for (const Column& column : table->columns) {
                if (px < column.bounds.x || px > column.bounds.right()) continue;
                if (column.kind == kButtonColumn)
                    listener->onCellAction(getId(), column.name, table->title, table->id, selectedRow);
                break;
            }
            return;
        }
        return;
    }
    if (paged) repaint();
}

int zekMultiGrid::print() {
    if (subGrids.empty()) return 0;
    PrinterRecord record;
    getApplication().getReportPrinter(record);
    std::unique_ptr<IPrinterDevice> printer = createPrinterDevice();
    if (printer == nullptr || printer->open(record.printerName) == 0) return 0;
    zekRect area;
    printer->getPrintableArea(area, static_cast<int>(record.marginLeft), static_cast<int>(record.marginTop),
                              static_cast<int>(record.marginRight), static_cast<int>(record.marginBottom));
    if (printer->startDoc() == 0) return 0;
    if (printer->startPage() == 0) {
        printer->abortDoc();
        return 0;
    }
    zekDrawable* drawable = printer->getDrawable();
    if (drawable == nullptr) {
        printer->abortDoc();
        return 0;
    }
    drawable->setFont(record.fontName, static_cast<int>(record.fontSize), 0, 0, 0);
    const int line = drawable->getLineHeight() + 2;
    const int pageTop = area.y + 1;
    const int pageEnd = area.bottom() - 1;
    const int rowX = area.x + 10;
    const int rowWidth = area.width - 20;
    int y = pageTop;

    if (title.length() > 0) {
        const zekRect band(rowX, y, rowWidth, line);
        drawable->setTextColor(kBlack);
        drawable->drawText(title, band, 4, 1, 1);
        y = band.bottom() + line;
    }

    for (std::size_t s = 0; s < subGrids.size(); ++s) {
        SubGrid& subGrid = subGrids[s];
        if (s > 0) y += line;
        for (Row& row : subGrid.rows) {
            if (pageEnd < y + line) {
                printer->endPage();
                if (printer->startPage() == 0) {
                    printer->abortDoc();
                    return 0;
                }
                y = pageTop;
            }
            if (row.isSpacer != 0) {
                y += line;
                continue;
            }
            zekRect bounds(rowX, y, rowWidth, line);
            Table* table = nullptr;
            for (Table& candidate : subGrid.tables) {
                if (candidate.id == row.tableId) table = &candidate;
            }
            if (table == nullptr) {
                y = bounds.bottom();
                continue;
            }
            drawable->setTextColor(kBlack);
            layoutColumns(*table, bounds.x, bounds.right());
            const int quarter = line * 25 / 100;
            if (row.isTitle != 0 || row.isColumnHeader != 0) bounds.height += quarter;
            for (Column& column : table->columns) {
                column.bounds.y = bounds.y;
                column.bounds.height = bounds.height;
            }
            if (row.isTitle != 0) {
                drawable->fillRect(bounds, kWhite);
                drawable->drawText(zekString(u" ") + table->title, bounds, 0, 1, 1);
                outline(drawable, bounds);
            } else if (row.isColumnHeader != 0) {
                drawable->fillRect(bounds, zekColor(231, 231, 231));
                for (const Column& column : table->columns) {
                    if (column.name.length() > 0)
                        drawable->drawText(padForAlignment(column.name, column.alignment), column.bounds,
                                           column.alignment, 1, 1);
                }
                outline(drawable, bounds);
                // A gap under the header box.
                bounds.height += quarter;
            } else {
                for (std::size_t c = 0; c < table->columns.size(); ++c) {
                    const Column& column = table->columns[c];
                    zekString text;
                    if (row.isTotals != 0) {
                        text = shownTotal(column);
                    } else if (c < row.values.size()) {
                        text = shownCell(column, row.values[c]);
                    }
                    if (text.length() > 0)
                        drawable->drawText(padForAlignment(text, column.alignment), column.bounds,
                                           column.alignment, 1, 1);
                }
            }
            row.bounds = bounds;
            y = bounds.y + bounds.height - 1;
        }
    }
    // The last page is ended before the document, or it would never reach the spooler.
    printer->endPage();
    printer->endDoc();
    return 1;
}
