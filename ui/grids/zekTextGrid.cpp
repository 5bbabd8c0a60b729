#include "ui/grids/zekTextGrid.h"

#include "ui/grids/gridText.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"

#include <algorithm>

zekTextGrid::Cell::Cell()
    : fontName(defaultFontName), backColor(themeFaceColor()), textColor(themeTextColor()) {}

zekTextGrid::zekTextGrid() {
    className = u"zekTextGrid";
    setFocusable(0);
    setBorder(0);
}

zekTextGrid::~zekTextGrid() = default;

int zekTextGrid::addColumn(int widthWeight) {
    Column column;
    column.widthWeight = widthWeight;
    columns.push_back(column);
    return static_cast<int>(columns.size()) - 1;
}

int zekTextGrid::addRow(int height) {
    Row row;
    row.height = height;
    rows.push_back(row);
    repaint();
    return static_cast<int>(rows.size()) - 1;
}

void zekTextGrid::setCell(int row, int column, const zekString& text, int alignment, int bold, int italic,
                          const zekString& fontName, int fontSize, int hasBorder, const zekColor& backColor,
                          const zekColor& textColor) {
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 ||
        column >= static_cast<int>(columns.size()))
        return;
    std::vector<Cell>& cells = rows[row].cells;
    for (int added = 0; cells.size() < columns.size() && added < 5000; ++added) cells.emplace_back();
    if (column >= static_cast<int>(cells.size())) return;
    Cell& cell = cells[column];
    cell.alignment = alignment;
    cell.bold = bold;
    cell.italic = italic;
    cell.hasBorder = hasBorder;
    cell.backColor = backColor;
    cell.textColor = textColor;
    cell.fontName = fontName.length() > 0 ? fontName : zekString(defaultFontName);
    cell.fontSize = fontSize > 0 ? fontSize : defaultFontSize;
    cell.text = padForAlignment(text, alignment);
    repaint();
}

void zekTextGrid::clear() {
    rows.clear();
    columns.clear();
    repaint();
}

void zekTextGrid::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    zekRect content = rect;
    if (rect.width >= 20 && rect.height >= 20)
        content = zekRect(rect.x + 10, rect.y + 10, rect.width - 20, rect.height - 20);

    int weightSum = 0;
    for (const Column& column : columns) weightSum += column.widthWeight;
    if (!columns.empty() && weightSum > 0) {
        for (Column& column : columns) column.width = column.widthWeight * content.width / weightSum;
        int y = content.y;
        for (Row& row : rows) {
            int rowHeight = row.height;
            for (const Cell& cell : row.cells) {
                drawable->setFont(cell.fontName, cell.fontSize, cell.bold, cell.italic, 0);
                rowHeight = std::max(rowHeight, drawable->getLineHeight());
            }
            row.paintedY = y;
            row.paintedHeight = rowHeight;
            int x = content.x;
            const std::size_t count = std::min(row.cells.size(), columns.size());
            for (std::size_t c = 0; c < count; ++c) {
                const Cell& cell = row.cells[c];
                const zekRect box(x, y, columns[c].width, rowHeight);
                if (box.bottom() <= content.bottom()) {
                    drawable->fillRect(box, cell.backColor);
                    drawable->setFont(cell.fontName, cell.fontSize, cell.bold, cell.italic, 0);
                    drawable->setTextColor(cell.textColor);
                    drawable->drawText(cell.text, box, cell.alignment, 1, 1);
                    if (cell.hasBorder != 0) drawable->drawGrayBorder(box);
                }
                x += columns[c].width;
            }
            y += rowHeight + 1;
        }
    }
    if (hasBorder() != 0) drawable->drawRectColored(rect, zekColor(128, 128, 128));
}
