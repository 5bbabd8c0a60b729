#include "output/zekGenericReport.h"

#include "ui/windowing/labelServices.h"
#include "ui/windowing/printerServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFont.h"

namespace {

const zekColor kBlack(0, 0, 0);

int bottomOf(const zekRect& r) {
    return r.y + r.height - 1;
}
int rightOf(const zekRect& r) {
    return r.x + r.width - 1;
}

} // namespace

zekGenericReport::zekGenericReport() {
    className = u"zekGenericReport";
}

zekGenericReport::~zekGenericReport() {
    finish();
}

void zekGenericReport::setTitles(const zekString& date, const zekString& title, const zekString& subtitle) {
    texts[0] = date;
    texts[9] = translateLabel(title);
    texts[10] = subtitle;
}

void zekGenericReport::setHeaderText(int index, const zekString& text) {
    if (index >= 1 && index <= 4) texts[index] = text;
}

void zekGenericReport::addColumn(const zekString& caption, int width, int alignment) {
    zekGenericReportItem item;
    item.caption = caption;
    item.width = width;
    item.alignment = alignment;
    columns.push_back(item);
}

void zekGenericReport::setCell(const zekString& caption, const zekString& value) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].caption.equalsNoCase(caption)) continue;
        if (rowValues.size() <= i)
            for (int added = 0; rowValues.size() < columns.size() && added < 1000; ++added)
                rowValues.push_back(u" ");
        if (i < rowValues.size()) rowValues[i] = value;
        return;
    }
}

int zekGenericReport::openDocument() {
    if (docStarted) return 1;
    if (cancelled) return 0;
    if (!printer.open(zekString()) || !printer.startDoc()) {
        cancelled = 1;
        return 0;
    }
    docStarted = 1;
    pageNumber = 1;
    return 1;
}

int zekGenericReport::startPage() {
    if (!openDocument()) return 0;
    if (pageStarted) return 1;
    if (!printer.startPage()) return 0;
    PrinterRecord report;
    double margins[4] = {5, 5, 5, 5};
    if (getApplication().getReportPrinter(report)) {
        margins[0] = report.marginLeft;
        margins[1] = report.marginTop;
        margins[2] = report.marginRight;
        margins[3] = report.marginBottom;
    }
    printer.getPrintableArea(pageArea, static_cast<int>(margins[0]), static_cast<int>(margins[1]),
                             static_cast<int>(margins[2]), static_cast<int>(margins[3]));
    printer.setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    lineHeight = printer.getLineHeight(u"AAA") + 4;
    const zekRect& p = pageArea;
    const int lh = lineHeight;
    const int half = p.width / 2;
    form[0] = zekRect(p.x, p.y + lh, p.width, lh);
    for (int i = 1; i <= 4; ++i) form[i] = zekRect(p.x, bottomOf(form[i - 1]) + 1, half, lh);
    for (int i = 5; i <= 8; ++i) form[i] = zekRect(rightOf(form[1]), form[i - 4].y, half, lh);
    form[9] = zekRect(p.x, bottomOf(form[4]) + lh, p.width, 2 * lh);
    form[10] = zekRect(p.x, bottomOf(form[9]), p.width, lh);
    form[11] = zekRect(p.x, bottomOf(p) - 2 * lh, p.width, lh);
    form[12] = zekRect(p.x, form[11].y - 2 * lh, p.width, lh);
    form[13] = zekRect(p.x, form[12].y - 2 * lh, p.width, lh);
    currentY = bottomOf(form[10]) + lh;
    pageStarted = 1;
    columnsLaidOut = 0;
    return 1;
}

void zekGenericReport::printRow() {
    if (!startPage()) return;
    if (!columnsLaidOut) {
        long long sum = 0;
        for (const auto& c : columns) sum += c.width;
        int x = pageArea.x;
        for (auto& c : columns) {
            const int width =
                sum > 0 ? static_cast<int>(static_cast<long long>(c.width) * pageArea.width / sum) : 0;
            c.left = x;
            c.right = x + width - 1;
            x += width;
        }
        columnsLaidOut = 1;
    }
    if (form[13].y - 20 < currentY + lineHeight - 1) {
        if (pageStarted) {
            drawPageFrame();
            printer.endPage();
            pageStarted = 0;
        }
        ++pageNumber;
        if (!startPage()) return;
    }
    printer.setTextColor(kBlack);
    for (std::size_t i = 0; i < columns.size() && i < rowValues.size(); ++i) {
        const auto& c = columns[i];
        printer.drawText(rowValues[i], zekRect(c.left, currentY, c.right - c.left + 1, lineHeight),
                         c.alignment, 1, 1);
    }
    currentY += lineHeight - 1;
}

void zekGenericReport::drawPageFrame() {
    if (!docStarted || !pageStarted) return;
    printer.setTextColor(kBlack);
    for (int i = 0; i <= 9; ++i) printer.drawText(texts[i], form[i], 4, 1, 1);
    for (const auto& c : columns)
        printer.drawText(c.caption, zekRect(c.left, form[10].y, c.right - c.left + 1, form[10].height),
                         c.alignment, 1, 1);
    printer.drawText(zekString::fromInt(pageNumber), form[11], 4, 1, 1);
    printer.drawText(texts[10], form[12], 4, 1, 1);
    const int left = pageArea.x;
    const int right = pageArea.x + pageArea.width;
    for (int i : {9, 10, 13}) {
        printer.drawLineColored(left, form[i].y, right, form[i].y, kBlack);
        printer.drawLineColored(left, bottomOf(form[i]), right, bottomOf(form[i]), kBlack);
    }
}

int zekGenericReport::endDocument() {
    if (!docStarted) return 1;
    if (pageStarted) {
        drawPageFrame();
        printer.endPage();
        pageStarted = 0;
    }
    if (!printer.endDoc()) printer.abortDoc();
    docStarted = 0;
    columnsLaidOut = 0;
    return 1;
}

void zekGenericReport::finish() {
    endDocument();
    cancelled = 0;
    columns.clear();
    rowValues.clear();
}

void zekGenericReport::paint(zekDrawable* drawable, const zekRect& rect) {
    (void)rect;
    if (!drawable) return;
    drawable->fillFace(getBounds());
    drawable->setFont(defaultFontName, defaultFontSize, 1, 0, 0);
}

void zekGenericReport::onMousePressed(MouseEvent& event) {
    (void)event;
    requestFocus(this);
}

void zekGenericReport::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

int zekGenericReport::onEnter(KeyEvent& event) {
    (void)event;
    return 0;
}
