/*
 * Paints a tile with cut corners and one or two centred lines of text, and returns in outRect the
 * area inside the corners, which also bounds the text.
 */
#include "ui/windowing/zekDrawable.h"

#include <algorithm>

void zekDrawable::drawTile(const zekRect& rect, const zekString& firstText, const zekString& secondText,
                           int highlighted, zekRect& outRect) {
    // Set before the size check, so the caller gets a valid result even when nothing is drawn.
    outRect = rect;
    if (rect.width < 3 || rect.height < 3) return;
    ColorSaver colors(*this);
    // A tile of 90 by 60 at the origin gives r = 10 and q = 3: the top left corner runs through
    // (0, 10), (3, 3) and (10, 0), and outRect becomes 82 by 52 at (4, 4).
    const int r = std::min(std::min(rect.width, rect.height) / 6, 12);
    const int left = rect.x;
    const int top = rect.y;
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;
    // Each corner is cut by two segments, which reads as rounded at these sizes.
    const int q = r / 3;
    const zekPoint points[] = {
        {left + r, top},        {right - r, top},        {right - q, top + q}, {right, top + r},
        {right, bottom - r},    {right - q, bottom - q}, {right - r, bottom},  {left + r, bottom},
        {left + q, bottom - q}, {left, bottom - r},      {left, top + r},      {left + q, top + q},
    };
    setBackgroundColor(highlighted ? themeHighlightColor() : themePanelColor());
    setTextColor(zekColor(128, 128, 128));
    fillPolygon(points, 12);
    outRect = zekRect(left + q + 1, top + q + 1, rect.width - 2 * q - 2, rect.height - 2 * q - 2);

    setTextColor(highlighted ? themeHighlightTextColor() : themePanelTextColor());
    if (secondText.length() == 0) {
        if (firstText.length() > 0) drawText(firstText, outRect, 4, 1, 1);
        return;
    }
    const int lineHeight = getLineHeight();
    // Centres both lines as one block: with that outRect and a line height of 16 they start at
    // rows 14 and 30.
    const int blockTop = outRect.y + (outRect.height - 2 * lineHeight) / 2;
    drawText(firstText, zekRect(outRect.x, blockTop, outRect.width, lineHeight), 4, 1, 1);
    drawText(secondText, zekRect(outRect.x, blockTop + lineHeight, outRect.width, lineHeight), 4, 1, 1);
}
