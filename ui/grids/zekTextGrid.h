#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// Formatted read-only text in a grid of cells: columns share the width by weight, rows have a
// minimum height and grow to their tallest font, each cell has its own text, alignment, font,
// colours and optional border. Takes no input.
class zekTextGrid : public zekComponent {
public:
    struct Cell {
        zekString text;
        zekString fontName;
        int fontSize = 12;
        int alignment = 0;
        int bold = 0;
        int italic = 0;
        int hasBorder = 0;
        zekColor backColor;
        zekColor textColor;
        Cell();
    };
    struct Row {
        int height = 0;
        // Empty until a cell of the row is set, then one per column at that time.
        std::vector<Cell> cells;
        // Where the last paint put the row.
        int paintedY = 0;
        int paintedHeight = 0;
    };
    struct Column {
        int widthWeight = 0;
        int width = 0;
    };

    zekTextGrid();
    ~zekTextGrid() override;

    void paint(zekDrawable* drawable, const zekRect& rect) override;

    int addColumn(int widthWeight);
    int addRow(int height);
    // Out-of-range indexes are ignored. An empty font name means "Arial", a size of 0 or less 10.
    void setCell(int row, int column, const zekString& text, int alignment, int bold, int italic,
                 const zekString& fontName, int fontSize, int hasBorder, const zekColor& backColor,
                 const zekColor& textColor);
    void clear();

    const std::vector<Row>& getRows() const { return rows; }
    const std::vector<Column>& getColumns() const { return columns; }

private:
    std::vector<Row> rows;
    std::vector<Column> columns;
};
