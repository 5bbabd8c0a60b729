/*
 * Shows a fixed palette as a grid of swatches and reports the index of the one pressed. The
 * constructor copies the palette once, paint gives the swatches their rectangles, and a press is
 * matched against these. The reported index is the one getSwatchColor accepts, so a listener can
 * turn it back into a colour.
 */
#include "ui/widgets/zekColorChart.h"

#include "ui/windowing/events.h"
#include "ui/windowing/zekDrawable.h"

namespace {

// Red, green and blue of each swatch. The order fixes both the index and the place in the grid,
// row by row: index 8 (152, 12, 51) lands in the second row and second column.
constexpr unsigned char kPalette[49][3] = {
    {255, 255, 255}, {46, 39, 33},    {255, 255, 0},   {231, 93, 28},   {228, 55, 51},   {213, 20, 129},
    {221, 0, 54},    {210, 10, 39},   {152, 12, 51},   {135, 8, 77},    {87, 22, 126},   {162, 53, 136},
    {1, 125, 189},   {58, 40, 124},   {27, 97, 169},   {41, 34, 86},    {0, 151, 172},   {1, 122, 53},
    {0, 92, 41},     {229, 219, 192}, {92, 50, 26},    {133, 114, 71},  {150, 150, 148}, {221, 221, 219},
    {141, 204, 173}, {152, 136, 100}, {254, 166, 162}, {240, 214, 172}, {252, 233, 175}, {193, 179, 152},
    {95, 89, 81},    {251, 238, 194}, {97, 166, 171},  {172, 206, 192}, {53, 102, 151},  {255, 239, 211},
    {255, 254, 228}, {208, 236, 234}, {159, 214, 210}, {139, 122, 94},  {157, 126, 121}, {204, 172, 149},
    {154, 148, 124}, {116, 139, 131}, {91, 117, 108},  {237, 246, 238}, {209, 192, 137}, {179, 32, 77},
    {65, 46, 40},
};

} // namespace

zekColorChart::zekColorChart() {
    className = u"zekColorChart";
    for (const auto& rgb : kPalette) swatches.push_back({zekColor(rgb[0], rgb[1], rgb[2]), zekRect()});
}

zekColorChart::~zekColorChart() = default;

int zekColorChart::getSwatchColor(int index, zekColor& color) const {
    if (index < 0 || index >= static_cast<int>(swatches.size())) return 0;
    color.assign(swatches[static_cast<size_t>(index)].color);
    return 1;
}

void zekColorChart::paint(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable) return;
    drawable->fillFace(rect);
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;
    // Seven columns need eight gaps of 5 pixels, 40 in all: a width of 320 leaves 280, so a cell
    // is 40 wide.
    const int cellWidth = (rect.width - columns * 5 - 5) / columns;
    const int cellHeight = (rect.height - rows * 5 - 5) / rows;
    size_t index = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns && index < swatches.size(); ++c, ++index) {
            Swatch& swatch = swatches[index];
            // With cells 40 wide, column 2 starts 5 + 2 * 45 = 95 pixels from the left edge.
            swatch.rect = zekRect(rect.x + 5 + c * (cellWidth + 5), rect.y + 5 + r * (cellHeight + 5),
                                  cellWidth, cellHeight);
            drawable->fillRect(swatch.rect, swatch.color);
            drawable->drawButtonFrame(swatch.rect, 1, zekString(), 4);
        }
    }
    drawable->drawGrayBorder(rect);
}

void zekColorChart::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    for (size_t i = 0; i < swatches.size(); ++i) {
        // The gaps belong to no swatch, so a press there takes the focus but sends nothing.
        if (!swatches[i].rect.contains(event.x, event.y)) continue;
        const zekString index = zekString::fromInt(static_cast<int>(i));
        SelectionEvent picked;
        picked.setSourceId(getId());
        // The id is the same for all swatches; a listener tells them apart by the texts.
        picked.setId(-1);
        picked.firstText = index;
        picked.secondText = index;
        fireSelectionEvent(&picked);
        return;
    }
}

void zekColorChart::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}
