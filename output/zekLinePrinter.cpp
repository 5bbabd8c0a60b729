/*
 * Builds a printed document line by line. Header and footer lines are stored first and drawn
 * afresh on each page, while body lines go straight to the printer through outputLine, which
 * closes a full page and opens the next when a line arrives. A page therefore starts only when
 * there is something to put on it. Call startDoc before printing, then beginLine, addCell and
 * printLine for each line, and endDoc at the end.
 */
#include "output/zekLinePrinter.h"

zekLinePrinter::zekLinePrinter() = default;

// A document still open is finished normally here, with any pending line, rather than aborted by
// the printer's own destructor.
zekLinePrinter::~zekLinePrinter() {
    endDoc();
}

void zekLinePrinter::appendToLast(std::vector<ReportLine>& lines, ReportCell cell) {
    if (!lines.empty()) lines.back().cells.push_back(std::move(cell));
}

void zekLinePrinter::addHeaderLine(int boxed, int underlined, int struckThrough) {
    m_headerLines.push_back(ReportLine{boxed, underlined, struckThrough, {}});
}

void zekLinePrinter::addHeaderCell(const zekString& text, int width, int alignment, int columnType,
                                   const zekColor& background, const zekColor& textColor,
                                   const zekString& fontName, int fontSize, int bold, int italic, int box,
                                   int underline) {
    appendToLast(m_headerLines, makeReportCell(text, width, alignment, columnType, background, textColor,
                                               fontName, fontSize, bold, italic, box, underline));
}

void zekLinePrinter::addFooterLine(int boxed, int underlined, int struckThrough) {
    m_footerLines.push_back(ReportLine{boxed, underlined, struckThrough, {}});
}

void zekLinePrinter::addFooterCell(const zekString& text, int width, int alignment, int columnType,
                                   const zekColor& background, const zekColor& textColor,
                                   const zekString& fontName, int fontSize, int bold, int italic, int box,
                                   int underline) {
    appendToLast(m_footerLines, makeReportCell(text, width, alignment, columnType, background, textColor,
                                               fontName, fontSize, bold, italic, box, underline));
}

// The printer stays local until its job has started, so a cancelled dialog or refused job leaves
// this object without a document and startDoc can be called again.
int zekLinePrinter::startDoc() {
    if (m_started) return 1;
    auto printer = std::make_unique<zekPrinter>();
    if (!printer->open(zekString())) return 0;
    zekRect page;
    int offsetX = 0;
    int offsetY = 0;
    printer->getPageSize(page);
    printer->getPhysicalOffset(offsetX, offsetY);
    // Four times the offset, as the layout has always been measured.
    int w = page.width - 4 * offsetX;
    int h = page.height - 4 * offsetY;
    // The margin is five percent on each side. For a page 5100 wide with an offset of 100, w is
    // 4700, the margin 235, the left edge 335 and the width 4230.
    m_pageRect.set(offsetX + w * 5 / 100, offsetY + h * 5 / 100, w - 2 * (w * 5 / 100),
                   h - 2 * (h * 5 / 100));
    if (!printer->startDoc(u"zekLinePrinter")) return 0;
    m_printer = std::move(printer);
    m_currentY = 0;
    m_started = 1;
    return 1;
}

void zekLinePrinter::beginLine(int boxed, int underlined, int struckThrough) {
    m_current.boxed = boxed;
    m_current.underlined = underlined;
    m_current.struckThrough = struckThrough;
    m_current.cells.clear();
}

void zekLinePrinter::addCell(const zekString& text, int width, int alignment, int columnType,
                             const zekColor& background, const zekColor& textColor, const zekString& fontName,
                             int fontSize, int bold, int italic, int box, int underline) {
    m_current.cells.push_back(makeReportCell(text, width, alignment, columnType, background, textColor,
                                             fontName, fontSize, bold, italic, box, underline));
}

void zekLinePrinter::printLine() {
    outputLine(m_current.boxed, m_current.underlined, m_current.struckThrough, m_current.cells);
    m_current.cells.clear();
}

// Starts a new current line, so cells added but not yet printed are dropped; call printLine first
// to keep them.
void zekLinePrinter::printEmptyLine() {
    beginLine(0, 0, 0);
    outputLine(0, 0, 0, m_current.cells);
}

// Draws headers downwards and footers upwards; what is left between them is the body. On failure
// m_pageOpen stays 0, so the next line tries again.
int zekLinePrinter::openPage() {
    if (!m_printer->startPage()) return 0;
    m_pageOpen = 1;
    int y = m_pageRect.y;
    int height = 0;
    for (const ReportLine& line : m_headerLines) {
        drawReportLine(*m_printer, y, m_pageRect.x, m_pageRect.width, line.boxed, line.underlined,
                       line.struckThrough, line.cells, height);
        y += height;
    }
    int limit = m_pageRect.y + m_pageRect.height - 1;
    // Footers are placed from the last to the first so that the last one sits at the bottom. With
    // a limit of 1000 and two footers 50 high, they start at 950 and 900, and the body ends at
    // 900.
    for (auto line = m_footerLines.rbegin(); line != m_footerLines.rend(); ++line) {
        int lineHeight = measureReportLine(*m_printer, line->cells);
        drawReportLine(*m_printer, limit - lineHeight, m_pageRect.x, m_pageRect.width, line->boxed,
                       line->underlined, line->struckThrough, line->cells, height);
        limit -= lineHeight;
    }
    m_bodyLimit = limit;
    m_bodyTop = m_currentY = y;
    return 1;
}

int zekLinePrinter::outputLine(int boxed, int underlined, int struckThrough,
                               const std::vector<ReportCell>& cells) {
    if (!m_started) return 0;
    // The fit is tested only against a page already open. A line too high for any body is still
    // drawn once on its fresh page, instead of opening pages forever.
    if (m_pageOpen && m_currentY + measureReportLine(*m_printer, cells) > m_bodyLimit) {
        m_printer->endPage();
        m_pageOpen = 0;
    }
    if (!m_pageOpen && !openPage()) return 0;
    int height = 0;
    drawReportLine(*m_printer, m_currentY, m_pageRect.x, m_pageRect.width, boxed, underlined, struckThrough,
                   cells, height);
    m_currentY += height;
    return 1;
}

int zekLinePrinter::endDoc() {
    if (m_started && m_pageOpen) {
        // The pending line must go out before endPage, and printing it may itself move to a new
        // page. Header and footer lines are kept, so a later document uses them again.
        if (!m_current.cells.empty()) printLine();
        m_printer->endPage();
    }
    if (m_started) m_printer->endDoc();
    m_printer.reset();
    m_started = 0;
    m_pageOpen = 0;
    return 1;
}
