#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekDrawable.h"

#include <vector>

// One cell of a report or line printout: its text, relative width, alignment, colours and font.
struct ReportCell {
    // Query column that fills a detail cell; empty elsewhere.
    zekString fieldName;
    zekString text;
    // Share of the line: width / the sum of the line's widths.
    int width = 0;
    // drawText codes: 0 left, 1 centred at the top, 2 right, 3 centred at the bottom, 4 centred.
    int alignment = 0;
    zekColor background{255, 255, 255};
    zekColor textColor{0, 0, 0};
    zekString fontName = u"Arial";
    int fontSize = 9;
    int bold = 0;
    int italic = 0;
    int box = 0;
    // Line along the bottom edge; ignored when boxed.
    int underline = 0;
    // The report viewer sums the column.
    int total = 0;
    double runningTotal = 0;
    int columnType = 1;
};

// A row of cells; of the three flags only the first set one counts (boxed, underlined, struck).
struct ReportLine {
    int boxed = 0;
    int underlined = 0;
    int struckThrough = 0;
    std::vector<ReportCell> cells;
};

// A cell with the given text, width, alignment, column type, colours and font.
ReportCell makeReportCell(const zekString& text, int width, int alignment, int columnType,
                          const zekColor& background, const zekColor& textColor, const zekString& fontName,
                          int fontSize, int bold, int italic, int box, int underline);

// The height of the line: the tallest of its cells' fonts ("Arial" 9 without cells).
int measureReportLine(zekDrawable& surface, const std::vector<ReportCell>& cells);
// Draws the line with its top at y from x over width; the height goes to height. 1.
int drawReportLine(zekDrawable& surface, int y, int x, int width, int boxed, int underlined,
                   int struckThrough, const std::vector<ReportCell>& cells, int& height);
// The text as its column type shows it.
zekString formatReportValue(const zekString& text, int columnType);
