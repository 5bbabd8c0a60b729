#pragma once

#include "output/reportLines.h"
#include "output/zekPrinter.h"

#include <memory>
#include <vector>

// A document of text lines on pages: header lines at the top and footer lines at the bottom of
// every page, body lines flowing from page to page. Device units of the printer.
class zekLinePrinter {
public:
    zekLinePrinter();
    virtual ~zekLinePrinter();

    void addHeaderLine(int boxed, int underlined, int struckThrough);
    // Appends to the last header line; nothing without one.
    void addHeaderCell(const zekString& text, int width, int alignment, int columnType,
                       const zekColor& background, const zekColor& textColor, const zekString& fontName,
                       int fontSize, int bold, int italic, int box, int underline);
    void addFooterLine(int boxed, int underlined, int struckThrough);
    void addFooterCell(const zekString& text, int width, int alignment, int columnType,
                       const zekColor& background, const zekColor& textColor, const zekString& fontName,
                       int fontSize, int bold, int italic, int box, int underline);

    // Asks for the printer in the print dialog and starts the job "zekLinePrinter"; 1 when a
    // document is open (also when one was already), 0 when cancelled or refused.
    int startDoc();
    void beginLine(int boxed, int underlined, int struckThrough);
    void addCell(const zekString& text, int width, int alignment, int columnType, const zekColor& background,
                 const zekColor& textColor, const zekString& fontName, int fontSize, int bold, int italic,
                 int box, int underline);
    // Prints the current line, then empties its cells (the flags stay).
    void printLine();
    // A line as high as "Arial" 9 that draws nothing.
    void printEmptyLine();
    // 0 without a document or when a page cannot be started.
    int outputLine(int boxed, int underlined, int struckThrough, const std::vector<ReportCell>& cells);
    // Prints a pending current line, ends the page and the document; 1.
    int endDoc();

    int isStarted() const { return m_started; }
    const zekRect& getPageRect() const { return m_pageRect; }

private:
    static void appendToLast(std::vector<ReportLine>& lines, ReportCell cell);
    int openPage();

    std::vector<ReportLine> m_headerLines;
    std::vector<ReportLine> m_footerLines;
    ReportLine m_current;
    int m_started = 0;
    int m_pageOpen = 0;
    std::unique_ptr<zekPrinter> m_printer;
    zekRect m_pageRect;
    int m_bodyTop = 0;
    int m_bodyLimit = 0;
    int m_currentY = 0;
};
