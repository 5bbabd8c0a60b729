/*
 * Draws arrows, scroll-bar glyphs, etched lines, titled frames, small icons and shadowed text from
 * integer coordinates. Plain lines take the current text colour, so the methods set it before
 * drawing. The arrow methods centre a fixed-size shape, return without drawing if it does not fit,
 * and leave the lines to the triangle helpers; the arrow with a shaft shrinks in width instead.
 * Both titled frames first ask titleGap for the opening in the top edge, then draw the edges, and
 * call drawTitle last because it changes the text colour.
 */
#include "ui/windowing/zekDrawable.h"

#include <algorithm>

// Glyphs and frames are built from 1-pixel lines and box fills only, so they come out the same on
// a window, a back buffer or a printer page.

namespace {

const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);
const zekColor kEtchedDarkOuter(172, 168, 153);
const zekColor kEtchedLightInner(241, 239, 226);
const zekColor kEtchedDarkInner(113, 111, 100);
const zekColor kGray(128, 128, 128);
const zekColor kFolderBack(255, 255, 77);
const zekColor kFolderFront(166, 166, 77);
const zekColor kFileIcon(134, 134, 134);

// Four horizontal lines of 6, 4, 2 and 0 pixels from the columns left..left + 6, the widest at
// row; the next ones step toward the tip by rowStep.
void horizontalTriangle(zekDrawable& d, int left, int row, int rowStep) {
    // With left = 10, row = 5 and rowStep = 1 the calls run from column 10 to 16 on row 5, 11 to
    // 15 on row 6, 12 to 14 on row 7 and 13 to 13 on row 8. A rowStep of -1 turns the tip upwards.
    for (int i = left, j = left + 6; j >= i; ++i, --j, row += rowStep) d.drawLine(i, row, j, row);
}

// The same standing on its side: vertical lines from the rows top..top + 6, the widest at column.
void verticalTriangle(zekDrawable& d, int top, int column, int columnStep) {
    for (int i = top, j = top + 6; j >= i; ++i, --j, column += columnStep) d.drawLine(column, i, column, j);
}

// A triangle as above under or over a bar of two lines as wide, at barRow and barRow + 1.
void barredTriangle(zekDrawable& d, int left, int row, int rowStep, int barRow) {
    // The caller picks barRow: beyond the tip or behind the widest line, with or without a free
    // row between, which is what tells the four barred glyphs apart.
    horizontalTriangle(d, left, row, rowStep);
    d.drawLine(left, barRow, left + 6, barRow);
    d.drawLine(left, barRow + 1, left + 6, barRow + 1);
}

void shaftArrow(zekDrawable& d, const zekRect& r, bool pointsRight) {
    const int w = std::min(7, r.width);
    const int cy = r.y + r.height / 2;
    const int x0 = r.x + (r.width - w) / 2;
    const int x1 = x0 + w - 1;
    d.drawLine(x0, cy - 1, x1, cy - 1);
    d.drawLine(x0, cy, x1, cy);
    int top = cy - 1;
    int low = cy;
    int column = pointsRight ? x1 : x0;
    // Builds the head from the tip backwards. In a box of 18 by 20 at the origin the shaft spans
    // columns 5 to 11 on rows 9 and 10; pointing right, the head starts at column 11 from row 9 to
    // 11 and has grown to rows 6 to 14 at column 8. The clamps stop this growth in a low box.
    for (int n = 0; n < w / 2 + 1; ++n) {
        ++low;
        d.drawLine(column, top, column, low);
        low = std::min(low, r.bottom());
        top = std::max(top - 1, r.y);
        column += pointsRight ? -1 : 1;
    }
}

// Without an opening, start and end are the same column and lineHeight stays 0. textWidth may then
// still hold the width of a title that was too long.
struct TitleGap {
    bool open = false;
    int start = 0;
    int end = 0;
    int textWidth = 0;
    int lineHeight = 0;
};

// Where the title interrupts the top edge; without room for it the edge meets in the middle.
TitleGap titleGap(zekDrawable& d, const zekRect& r, const zekString& title) {
    TitleGap gap;
    if (title.length() > 0) {
        gap.textWidth = d.getTextWidth(title);
        // The opening has 5 pixels to spare on either side of the text. A title 40 wide in a frame
        // 100 wide at x = 0 opens columns 25 to 74; a title that does not fit is left out
        // altogether and the edge stays closed.
        if (gap.textWidth + 10 < r.width) {
            gap.open = true;
            gap.start = r.x + (r.width - (gap.textWidth + 10)) / 2;
            gap.end = gap.start + gap.textWidth + 10 - 1;
            gap.lineHeight = d.getLineHeight();
            return gap;
        }
    }
    gap.start = gap.end = r.x + r.width / 2;
    return gap;
}

// The title is centred on the top edge, so half a line reaches above the frame: at y = 20 with a
// line height of 16 it starts at row 12. Callers need that room free.
void drawTitle(zekDrawable& d, const zekRect& r, const TitleGap& gap, const zekString& title, int align) {
    if (!gap.open) return;
    d.setTextColor(kBlack);
    d.drawText(title, zekRect(gap.start, r.y - gap.lineHeight / 2, gap.textWidth + 10, gap.lineHeight), align,
               1, 1);
}

// A right or left arrow: with a shaft, or a triangle on its side, the widest line at the back.
void sideArrow(zekDrawable& d, const zekRect& rect, const zekColor& color, int withShaft, bool pointsRight) {
    zekDrawable::ColorSaver colors(d);
    d.setTextColor(color);
    if (withShaft) {
        shaftArrow(d, rect, pointsRight);
        return;
    }
    if (rect.width <= 3 || rect.height <= 6) return;
    // The triangle is 4 columns by 7 rows. In a width of 18 at x = 0 the right arrow runs from
    // column 7 to 10, the left one from 11 back to 8.
    const int back = rect.x + (rect.width - 4) / 2 + (pointsRight ? 0 : 4);
    verticalTriangle(d, rect.y + (rect.height - 7) / 2, back, pointsRight ? 1 : -1);
}

} // namespace

void zekDrawable::drawArrowRight(const zekRect& rect, const zekColor& color, int withShaft) {
    sideArrow(*this, rect, color, withShaft, true);
}

void zekDrawable::drawArrowLeft(const zekRect& rect, const zekColor& color, int withShaft) {
    sideArrow(*this, rect, color, withShaft, false);
}

void zekDrawable::drawArrowUp(const zekRect& rect, const zekColor& color) {
    if (rect.width <= 6 || rect.height <= 3) return;
    ColorSaver colors(*this);
    setTextColor(color);
    // Starts at the base and climbs: in a height of 20 at y = 0 the rows are 12 up to 9. The down
    // arrow starts at row 8 and ends at 11.
    horizontalTriangle(*this, rect.x + (rect.width - 7) / 2, rect.y + (rect.height - 4) / 2 + 4, -1);
}

void zekDrawable::drawArrowDown(const zekRect& rect, const zekColor& color) {
    if (rect.width <= 6 || rect.height <= 3) return;
    ColorSaver colors(*this);
    setTextColor(color);
    horizontalTriangle(*this, rect.x + (rect.width - 7) / 2, rect.y + (rect.height - 4) / 2, 1);
}

void zekDrawable::drawPageUpArrow(const zekRect& rect, const zekColor& color) {
    if (rect.width <= 6 || rect.height <= 6) return;
    ColorSaver colors(*this);
    setTextColor(color);
    const int i0 = rect.x + (rect.width - 7) / 2;
    // In a height of 20 at y = 0 base is 13: the triangle takes rows 10 up to 7 and the bar rows
    // 12 and 13, with row 11 free between them.
    const int base = rect.y + (rect.height - 7) / 2 + 7;
    barredTriangle(*this, i0, base - 3, -1, base - 1);
}

void zekDrawable::drawPageDownArrow(const zekRect& rect, const zekColor& color) {
    if (rect.width <= 6 || rect.height <= 7) return;
    ColorSaver colors(*this);
    setTextColor(color);
    const int i0 = rect.x + (rect.width - 7) / 2;
    const int top = rect.y + (rect.height - 8) / 2;
    barredTriangle(*this, i0, top + 3, 1, top);
}

void zekDrawable::drawTopArrow(const zekRect& rect, const zekColor& color) {
    if (rect.width <= 6 || rect.height <= 7) return;
    ColorSaver colors(*this);
    setTextColor(color);
    const int i0 = rect.x + (rect.width - 7) / 2;
    // Here the bar is at the tip: with base 13 the triangle climbs from row 13 to 10 and the bar
    // sits directly above it on rows 8 and 9.
    const int base = rect.y + (rect.height - 8) / 2 + 7;
    barredTriangle(*this, i0, base, -1, base - 5);
}

void zekDrawable::drawEndArrow(const zekRect& rect, const zekColor& color) {
    if (rect.width <= 6 || rect.height <= 7) return;
    ColorSaver colors(*this);
    setTextColor(color);
    const int i0 = rect.x + (rect.width - 7) / 2;
    const int top = rect.y + (rect.height - 8) / 2;
    barredTriangle(*this, i0, top, 1, top + 4);
}

void zekDrawable::drawEtchedHorizontalLine(int x, int y, int width) {
    drawLineColored(x, y, x + width - 1, y, kGray);
    drawLineColored(x, y + 1, x + width - 1, y + 1, kWhite);
}

void zekDrawable::drawEtchedVerticalLine(int x, int y, int height) {
    drawLineColored(x, y, x, y + height - 1, kGray);
    drawLineColored(x + 1, y, x + 1, y + height - 1, kWhite);
}

void zekDrawable::drawButtonFrame(const zekRect& rect, int raised, const zekString& title, int titleAlign) {
    ColorSaver colors(*this);
    const int x = rect.x, y = rect.y, r = rect.right(), b = rect.bottom();
    const TitleGap gap = titleGap(*this, rect, title);
    // Light from the top left: a sunken frame swaps the light and dark edges.
    const zekColor& outerLeftTop = raised ? kWhite : kEtchedDarkOuter;
    const zekColor& outerRightBottom = raised ? kEtchedDarkOuter : kWhite;
    const zekColor& innerLeftTop = raised ? kEtchedLightInner : kEtchedDarkInner;
    const zekColor& innerRightBottom = raised ? kEtchedDarkInner : kEtchedLightInner;

    setTextColor(outerLeftTop);
    drawLine(x, b, x, y);
    // The top edge is drawn in two parts around the opening. Without a title start equals end, so
    // the parts meet and the edge is unbroken.
    drawLine(x, y, gap.start, y);
    drawLine(gap.end, y, r, y);
    setTextColor(outerRightBottom);
    drawLine(r, y + 1, r, b);
    drawLine(r, b, x + 1, b);
    setTextColor(innerLeftTop);
    drawLine(x + 1, b - 1, x + 1, y + 1);
    drawLine(x + 1, y + 1, gap.start, y + 1);
    drawLine(gap.end, y + 1, r - 1, y + 1);
    setTextColor(innerRightBottom);
    drawLine(r - 1, y + 2, r - 1, b - 1);
    drawLine(r - 1, b - 1, x + 2, b - 1);

    drawTitle(*this, rect, gap, title, titleAlign);
}

void zekDrawable::drawChamferedFrame(const zekRect& rect, const zekColor& color, const zekString& title,
                                     int titleAlign) {
    ColorSaver colors(*this);
    const int x = rect.x, y = rect.y, r = rect.right(), b = rect.bottom();
    const TitleGap gap = titleGap(*this, rect, title);
    setTextColor(color);
    // The corners are cut by 3 pixels. Past the opening, each line starts where the one before it
    // ended, and the last returns to the first point, so the outline closes.
    drawLine(x + 3, y, gap.start, y);
    drawLine(gap.end, y, r - 3, y);
    drawLine(r - 3, y, r, y + 3);
    drawLine(r, y + 3, r, b - 3);
    drawLine(r, b - 3, r - 3, b);
    drawLine(r - 3, b, x + 3, b);
    drawLine(x + 3, b, x, b - 3);
    drawLine(x, b - 3, x, y + 3);
    drawLine(x, y + 3, x + 3, y);
    drawTitle(*this, rect, gap, title, titleAlign);
}

void zekDrawable::drawFolderIcon(const zekRect& rect) {
    ColorSaver colors(*this);
    const int w = std::min(rect.width, 16);
    const int h = std::min(rect.height, 11);
    const int x = rect.x + (rect.width - w) / 2;
    const int y = rect.y + (rect.height - h) / 2;

    const zekRect back(x, y + 1, w - 5, h - 1);
    fillRect(back, kFolderBack);
    drawRectColored(back, kBlack);
    drawLineColored(x + 1, y, x + 5, y, kBlack);
    // Paints over the border of the back sheet below the tab, so that tab and sheet read as one
    // piece.
    drawLineColored(x + 1, y + 1, x + 5, y + 1, kFolderBack);
    const zekRect front(x + 2, y + 4, w - 3, h - 3);
    fillRect(front, kFolderFront);
    drawRectColored(front, kBlack);
}

void zekDrawable::drawFileIcon(const zekRect& rect) {
    ColorSaver colors(*this);
    const int w = std::min(rect.width, 11);
    const int h = std::min(rect.height, 15);
    const int x = rect.x + (rect.width - w) / 2;
    const int y = rect.y + (rect.height - h) / 2;
    const int r = x + w - 1;
    const int b = y + h - 1;

    setTextColor(kFileIcon);
    drawLine(r, y + 3, r, b);
    drawLine(r, b, x, b);
    drawLine(x, b, x, y);
    drawLine(x, y, r - 3, y);
    drawLine(r - 3, y, r - 3, y + 3);
    drawLine(r - 3, y + 3, r, y + 3);
    drawLine(r, y + 3, r - 3, y);
    // Text lines on every second row, clear of the fold and the bottom edge: an icon 15 high at y
    // = 0 gets them on rows 5, 7, 9 and 11.
    for (int row = y + 5; row < b - 2; row += 2) drawLine(x + 2, row, r - 2, row);
}

void zekDrawable::drawIconCell(const zekRect& rect, const zekString& text, int selected, zekRect& outRect) {
    ColorSaver colors(*this);
    const int m = std::min(rect.width, rect.height);
    // f is the margin around the frame and the thickness of the bars, e the length of the bars. A
    // cell of 80 by 80 gives f = 10 and e = 20, so the frame is 60 by 60 at (10, 10).
    const int f = std::min(m / 8, 20);
    const int e = std::min(m / 4, 30);

    // Read before any colour is set here: an unselected cell is drawn in the text colour the
    // caller left.
    zekColor ink = getTextColor();
    if (selected) {
        fillRect(rect, themeHighlightColor());
        ink = themeHighlightTextColor();
    }

    const zekRect frame(rect.x + f, rect.y + f, rect.width - 2 * f, rect.height - 2 * f);
    drawRectColored(frame, ink);
    const int barY = frame.y + (frame.height - e) / 2 + 1;
    const int barX = frame.x + (frame.width - e) / 2;
    fillRect(zekRect(frame.x - f + 1, barY, f, e), ink);
    fillRect(zekRect(frame.right(), barY, f, e), ink);
    fillRect(zekRect(barX, frame.y - f + 1, e, f), ink);
    fillRect(zekRect(barX, frame.bottom(), e, f), ink);

    if (text.length() > 0) {
        setTextColor(ink);
        drawText(text, frame, 4, 1, 1);
    }
    outRect = zekRect(rect.x + f + 1, rect.y + f + 1, rect.width - 2 * f - 1, rect.height - 2 * f - 1);
}

// The grey copies come first and the black text covers them. Style 1 shifts the copy right and
// down, 2 down, 3 up; other values draw two copies, up left and down right, which gives an
// outline.
void zekDrawable::drawTextEffect(const zekString& text, const zekRect& rect, int align, int style) {
    ColorSaver colors(*this);
    auto at = [&](int dx, int dy) { return zekRect(rect.x + dx, rect.y + dy, rect.width, rect.height); };
    setTextColor(kGray);
    switch (style) {
    case 1:
        drawText(text, at(1, 1), align, 1, 1);
        break;
    case 2:
        drawText(text, at(0, 1), align, 1, 1);
        break;
    case 3:
        drawText(text, at(0, -1), align, 1, 1);
        break;
    default:
        drawText(text, at(-1, -1), align, 1, 1);
        drawText(text, at(1, 1), align, 1, 1);
        break;
    }
    setTextColor(kBlack);
    drawText(text, rect, align, 1, 1);
}
