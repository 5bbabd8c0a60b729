/*
 * Lays out a queue of labels on sheets of equal cells, for the printer and for a preview on
 * screen. Both paths scale the same inch measurements with computeGeometry and draw each cell with
 * drawLabel, row by row from the left. Printing needs beginPrint first and endPrint afterwards,
 * and print removes labels from the queue as their copies are drawn. Painting walks the same queue
 * without changing it.
 */
#include "output/zekMailingLabels.h"

#include "output/barcodes.h"
#include "ui/windowing/zekFont.h"

namespace {

const zekColor kBlack(0, 0, 0);

} // namespace

zekMailingLabels::zekMailingLabels() : fontName(defaultFontName) {
    className = u"zekMailingLabels";
    repaint();
}

// Ends an open job here, while the printer member still exists; its own destructor would abort the
// job instead.
zekMailingLabels::~zekMailingLabels() {
    endPrint();
}

void zekMailingLabels::setDefaultLayout() {
    leftMargin = 0.19;
    rightMargin = 0.19;
    topMargin = 0.5;
    bottomMargin = 0.5;
    columns = 3;
    rows = 10;
    columnGap = 0.12;
    rowGap = 0;
    pageHeight = 11;
    pageWidth = 8.5;
    repaint();
}

void zekMailingLabels::addBarcodeLabel(const zekString& data, int symbology, int copies,
                                       const zekString& caption) {
    MailingLabel label;
    label.isBarcode = 1;
    label.symbology = symbology;
    label.text1 = data;
    label.caption = caption;
    // Zero copies means one. A negative count is stored as given, but still yields one label,
    // because both drawing loops draw before they test the count.
    label.copies = copies == 0 ? 1 : copies;
    labels.push_back(label);
    repaint();
}

int zekMailingLabels::beginPrint() {
    if (printing) return 1;
    if (!printer.open(zekString()) || !printer.startDoc()) return 0;
    printing = 1;
    return 1;
}

void zekMailingLabels::endPrint() {
    if (!printing) return;
    // A job that cannot be ended is aborted, and the object counts as not printing either way.
    if (!printer.endDoc()) printer.abortDoc();
    printing = 0;
}

// Scales inches to the given surface, then shares what margins and gaps leave among the cells.
// With the default layout on 5100 by 6600 dots, the left margin is 114 and the gap 72, so a label
// is (5100 - 228 - 144) / 3 = 1576 wide and (6600 - 600) / 10 = 600 high. Results stay fractional
// so that rounding does not add up across columns.
zekMailingLabels::Geometry zekMailingLabels::computeGeometry(double width, double height) const {
    Geometry g;
    g.left = width * leftMargin / pageWidth;
    const double right = width * rightMargin / pageWidth;
    g.columnGap = width * columnGap / pageWidth;
    g.top = height * topMargin / pageHeight;
    const double bottom = height * bottomMargin / pageHeight;
    g.rowGap = height * rowGap / pageHeight;
    g.labelWidth = (width - g.left - right - g.columnGap * (columns - 1)) / columns;
    g.labelHeight = (height - g.top - bottom - g.rowGap * (rows - 1)) / rows;
    return g;
}

void zekMailingLabels::print() {
    if (!printing) return;
    zekRect page;
    printer.getPageSize(page);
    // The sheet's margins are measured from the paper's edge and the device draws from its
    // physical offset; moving the cells by the report margins would push the first column off
    // the sheet.
    int offsetX = 0;
    int offsetY = 0;
    printer.getPhysicalOffset(offsetX, offsetY);
    Geometry g = computeGeometry(page.width, page.height);
    // With a left margin of 114 dots and an offset of 100, the first column is drawn at 14.
    g.left -= offsetX;
    g.top -= offsetY;
    if (fontName.length() > 0) printer.setFont(fontName, fontSize, fontBold, fontItalic, fontUnderline);
    const int lineHeight = printer.getLineHeight(u"AAA");
    const int columnCount = getColumns();
    const int rowCount = getRows();
    while (!labels.empty()) {
        // Stopping here leaves the remaining labels queued, so another call can go on from them.
        if (!printer.startPage()) return;
        for (int r = 0; r < rowCount && !labels.empty(); ++r) {
            for (int c = 0; c < columnCount && !labels.empty(); ++c) {
                drawLabel(printer, labels.front(), static_cast<int>(g.cellX(c)), static_cast<int>(g.cellY(r)),
                          static_cast<int>(g.labelWidth), static_cast<int>(g.labelHeight), lineHeight, false);
                // The label's own counter is used up: three copies fill three consecutive cells,
                // then the label is erased and the next one moves to the front.
                if (--labels.front().copies < 1) labels.erase(labels.begin());
            }
        }
        if (!printer.endPage()) return;
    }
}

void zekMailingLabels::paint(zekDrawable* drawable, const zekRect& rect) {
    (void)rect;
    if (!drawable) return;
    const zekRect bounds = getBounds();
    drawable->fillFace(bounds);
    drawable->fillRect(bounds, getBackgroundColor());
    const zekRect pageRect(bounds.x + 6, bounds.y + 6, bounds.width - 12, bounds.height - 3);
    // The vertical scale is fixed, so the component's height decides only how many rows are shown,
    // not how high they are.
    const Geometry g = computeGeometry(pageRect.width, 1100);
    drawable->setFont(defaultFontName, 10, 0, 0, 0);
    drawable->setTextColor(getForegroundColor());
    if (fontName.length() > 0) drawable->setFont(fontName, fontSize, fontBold, fontItalic, fontUnderline);
    const int lineHeight = drawable->getLineHeight(u"AAA");
    const int pageBottom = pageRect.y + pageRect.height - 1;
    std::size_t index = 0;
    // This counter and the index replace print's countdown, keeping the queue intact however often
    // the component is painted.
    int copiesLeft = labels.empty() ? 0 : std::max(1, labels[0].copies);
    for (int r = 0; r < getRows() && index < labels.size(); ++r) {
        const int y = pageRect.y + static_cast<int>(g.cellY(r));
        // A row that would cross the bottom edge is left out entirely rather than cut.
        if (y + static_cast<int>(g.labelHeight) > pageBottom) break;
        for (int c = 0; c < getColumns() && index < labels.size(); ++c) {
            drawLabel(*drawable, labels[index], pageRect.x + static_cast<int>(g.cellX(c)), y,
                      static_cast<int>(g.labelWidth), static_cast<int>(g.labelHeight), lineHeight, true);
            // With copies of 2 and 1, the first two cells show label 0 and the third label 1. The
            // index is checked before the next label's count is read.
            if (--copiesLeft < 1 && ++index < labels.size()) copiesLeft = std::max(1, labels[index].copies);
        }
    }
    drawable->drawGrayBorder(bounds);
}

// The barcode flag wins over the image flag; a label with neither is text.
void zekMailingLabels::drawLabel(zekDrawable& target, const MailingLabel& label, int x, int y, int w, int h,
                                 int lineHeight, bool onScreen) {
    if (label.isBarcode) {
        const int left = x + w / 10;
        const int right = x + w - w / 10;
        int top = y + h / 10;
        if (label.caption.length() > 0) {
            const zekRect caption(left, y, right - left, h / 3);
            target.drawText(label.caption, caption, 4, 0, 0);
            top = caption.y + caption.height;
        }
        // The bottom tenth stays free. In a cell 600 high the barcode gets 480, or 340 below a
        // caption.
        const zekRect barcode(left, top, right - left, y + h - h / 10 - top);
        if (barcode.width > 0 && barcode.height > 0) {
            // A symbol that cannot be drawn leaves its place empty.
            drawBarcode(target, label.text1, label.symbology, barcode);
            if (onScreen) target.drawChamferedFrame(barcode, kBlack, zekString(), 0);
        }
        return;
    }
    if (label.isImage) {
        zekRect covered;
        target.drawImageFile(label.text1, zekRect(x + w / 10, y + h / 10, w - 2 * (w / 10), h - 2 * (h / 10)),
                             0, covered, 4);
        return;
    }
    // Three lines are reserved even when some are empty, so short labels keep the same text
    // position.
    const int lines = label.text4.length() > 0 ? 4 : 3;
    const int block = lines * lineHeight;
    int top;
    int left = x;
    int width = w;
    if (onScreen) {
        // Text that fits is centred; a higher block starts at the top, so its first lines remain
        // visible.
        top = block < h - 2 ? y + (h - block) / 2 : y + 1;
        left = x + 1;
        width = w - 2;
        target.setTextColor(getForegroundColor());
    } else {
        top = block < h ? y + (h - block) / 2 : y;
        target.setTextColor(kBlack);
    }
    const zekString* texts[4] = {&label.text1, &label.text2, &label.text3, &label.text4};
    for (int i = 0; i < lines; ++i) {
        const zekRect line(left, top, width, lineHeight + 1);
        target.drawText(*texts[i], line, 4, 0, 0);
        // Each rectangle is one unit higher than the line, but the next starts exactly lineHeight
        // further down.
        top = line.y + line.height - 1;
    }
    if (onScreen) target.drawGrayBorder(zekRect(x, y, w, h));
}

void zekMailingLabels::onMousePressed(MouseEvent& event) {
    (void)event;
    requestFocus(this);
}

void zekMailingLabels::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}
