#include "output/reportLines.h"

#include "foundation/dates.h"

namespace {

const zekColor kLineGray(158, 158, 158);
constexpr char16_t kSample[] = u"AAA";

int cellHeight(zekDrawable& surface, const ReportCell& cell) {
    surface.setFont(cell.fontName, cell.fontSize, cell.bold, cell.italic, 0);
    return surface.getLineHeight(kSample);
}

int emptyLineHeight(zekDrawable& surface) {
    surface.setFont(u"Arial", 9, 0, 0, 0);
    return surface.getLineHeight(kSample);
}

zekString twoDecimals(const zekString& text) {
    int point = text.indexOf(u".", 0, 1);
    zekString whole = point < 0 ? text : text.left(point);
    zekString fraction = point < 0 ? zekString(u"00") : text.substring(point + 1, -1);
    if (fraction.length() > 2) fraction = fraction.left(2);
    while (fraction.length() < 2) fraction.appendChar(u'0');
    return whole + u"." + fraction;
}

} // namespace

ReportCell makeReportCell(const zekString& text, int width, int alignment, int columnType,
                          const zekColor& background, const zekColor& textColor, const zekString& fontName,
                          int fontSize, int bold, int italic, int box, int underline) {
    ReportCell cell;
    cell.text = text;
    cell.width = width;
    cell.alignment = alignment;
    cell.columnType = columnType;
    cell.background = background;
    cell.textColor = textColor;
    cell.fontName = fontName;
    cell.fontSize = fontSize;
    cell.bold = bold;
    cell.italic = italic;
    cell.box = box;
    cell.underline = underline;
    return cell;
}

int measureReportLine(zekDrawable& surface, const std::vector<ReportCell>& cells) {
    if (cells.empty()) return emptyLineHeight(surface);
    int height = 0;
    for (const ReportCell& cell : cells) height = std::max(height, cellHeight(surface, cell));
    return height;
}

int drawReportLine(zekDrawable& surface, int y, int x, int width, int boxed, int underlined,
                   int struckThrough, const std::vector<ReportCell>& cells, int& height) {
    long long sum = 0;
    for (const ReportCell& cell : cells) sum += cell.width;
    int lineHeight = 0;
    int cx = x;
    for (const ReportCell& cell : cells) {
        int h = cellHeight(surface, cell);
        lineHeight = std::max(lineHeight, h);
        int cellWidth = sum > 0 ? static_cast<int>(static_cast<long long>(width) * cell.width / sum) : 0;
        zekRect rect(cx, y, cellWidth, h);
        surface.fillRect(rect, cell.background);
        surface.setTextColor(cell.textColor);
        if (cell.text.length() > 0) {
            surface.setTransparent(1);
            surface.drawText(formatReportValue(cell.text, cell.columnType), rect, cell.alignment, 1, 1);
        }
        if (cell.box)
            surface.drawRectColored(rect, kLineGray);
        else if (cell.underline)
            surface.drawLineColored(rect.x, y + h - 1, rect.x + cellWidth, y + h - 1, kLineGray);
        cx += cellWidth;
    }
    if (cells.empty()) lineHeight = emptyLineHeight(surface);
    if (boxed)
        surface.drawRectColored(zekRect(x, y, width, lineHeight), kLineGray);
    else if (underlined)
        surface.drawLineColored(x, y + lineHeight, x + width, y + lineHeight, kLineGray);
    else if (struckThrough)
        surface.drawLineColored(x, y + lineHeight / 2, x + width, y + lineHeight / 2, kLineGray);
    height = lineHeight;
    return 1;
}

zekString formatReportValue(const zekString& text, int columnType) {
    zekString shown = text;
    switch (columnType) {
    case 3:
        return shown.applyMask(text);
    case 6:
    case 18:
        return twoDecimals(text);
    case 7:
        return formatDateForDisplay(text);
    case 8:
    case 20:
        return formatTimestampForDisplay(text);
    case 15: {
        zekString stars;
        for (int i = 0; i < text.length(); ++i) stars.appendChar(u'*');
        return stars;
    }
    case 16:
        return shown.applyMask(u"(###) ###-####");
    case 19:
        return formatHhmm(text);
    default:
        return shown;
    }
}
