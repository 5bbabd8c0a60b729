/*
 * Tests report printing at three levels: the text of a single value, the pixels of one drawn line,
 * and whole documents with repeated headers and footers. Line tests draw on a canvas and probe
 * colours beside the expected borders. Document tests print to a PDF and search its text page by
 * page, or replace the printer peer with one that refuses.
 */
#include "output/zekLinePrinter.h"

#include "output/support/pdfOutput.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/support/drawingCanvas.h"

#include <gtest/gtest.h>

using outputtest::pdfPageCount;
using outputtest::pdfText;
using outputtest::PrintToPdf;

namespace {

const zekColor kRed(255, 0, 0);
const zekColor kBlue(0, 0, 255);

// Sets just what the drawing tests vary; the other fields keep their defaults. The width is a
// weight, not a pixel count.
ReportCell cell(int width, const zekColor& background, const zekString& text = zekString()) {
    ReportCell c;
    c.width = width;
    c.background = background;
    c.text = text;
    return c;
}

using ReportLineCanvas = DrawingCanvas<1100, 60>;

} // namespace

TEST(ReportValue, FormatsByColumnType) {
    struct Case {
        const char16_t* text;
        int type;
        const char* shown;
    };
    // Type 18 and type 6 cut to two places and do not round: 12.567 gives 12.56 and -3.456 gives
    // -3.45. No leading zero is added, so an empty text becomes .00.
    const Case cases[] = {
        {u"12", 18, "12.00"},    {u"12.5", 18, "12.50"},
        {u"12.567", 6, "12.56"}, {u".5", 18, ".50"},
        {u"5.", 18, "5.00"},     {u"-3.456", 18, "-3.45"},
        {u"", 18, ".00"},        {u"5551234567", 16, "(555) 123-4567"},
        {u"abc", 15, "***"},     {u"a b", 1, "a b"},
        {u"12#4", 4, "12#4"},    {u"0930", 19, "09:30"},
        {u"A-1", 3, "A-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatReportValue(c.text, c.type).toUtf8(), c.shown)
            << zekString(c.text).toUtf8() << " " << c.type;
}

TEST_F(ReportLineCanvas, CellsShareTheWidthByTheirWeights) {
    int height = 0;
    // Weights 1 and 3 share 1000 pixels as 250 and 750, so the colour changes between the probes
    // at 248 and 251.
    ASSERT_EQ(drawReportLine(d, 0, 0, 1000, 0, 0, 0, {cell(1, kRed), cell(3, kBlue)}, height), 1);
    EXPECT_GT(height, 5);
    EXPECT_TRUE(sameColor(at(248, 2), kRed));
    EXPECT_TRUE(sameColor(at(251, 2), kBlue));
    EXPECT_TRUE(sameColor(at(998, 2), kBlue));

    // Wipes the first drawing, or its blue would still cover the pixel at x 1000.
    clear();
    // A third of 1000 is 333 whole pixels; three of them make 999.
    drawReportLine(d, 0, 0, 1000, 0, 0, 0, {cell(1, kRed), cell(1, kBlue), cell(1, kRed)}, height);
    EXPECT_TRUE(sameColor(at(331, 2), kRed));
    EXPECT_TRUE(sameColor(at(334, 2), kBlue));
    EXPECT_TRUE(sameColor(at(667, 2), kRed));
    EXPECT_TRUE(sameColor(at(1000, 2), kPaper)) << "three thirds end one short";
}

TEST_F(ReportLineCanvas, OnlyTheFirstLineFlagCounts) {
    // Filled in by the call; the probes use it to find the middle and the lower edge of the line.
    int height = 0;
    // Boxed and underlined: outlined only, so nothing below the line's height.
    drawReportLine(d, 0, 0, 1000, 1, 1, 0, {cell(1, kWhite)}, height);
    EXPECT_TRUE(sameColor(at(0, height / 2), zekColor(158, 158, 158)));
    EXPECT_TRUE(sameColor(at(500, height), kPaper));
    clear();
    // With the box flag off, the underline wins over the flag after it: grey at the lower edge,
    // none through the middle.
    drawReportLine(d, 0, 0, 1000, 0, 1, 1, {cell(1, kWhite)}, height);
    EXPECT_TRUE(sameColor(at(500, height), zekColor(158, 158, 158)));
    EXPECT_FALSE(sameColor(at(500, height / 2), zekColor(158, 158, 158)));
}

TEST(LinePrinter, HeadersAndFootersRepeatOnEveryPage) {
    apptest::DataFolder folder;
    // Set up before the printer exists, so that its output goes to a PDF in the folder.
    PrintToPdf pdf(folder.path());
    {
        // The inner block ends the printer's life before the PDF is read.
        zekLinePrinter printer;
        // No header line is open yet, so this cell has nowhere to go and must not appear on a
        // page.
        printer.addHeaderCell(u"lost", 1, 0, 1, kWhite, kBlack, u"Arial", 12, 0, 0, 0, 0);
        printer.addHeaderLine(0, 1, 0);
        printer.addHeaderCell(u"Monthly Sales", 1, 4, 1, kWhite, kBlack, u"Arial", 14, 1, 0, 0, 0);
        printer.addFooterLine(0, 0, 0);
        printer.addFooterCell(u"First footer", 1, 0, 1, kWhite, kBlack, u"Arial", 9, 0, 0, 0, 0);
        printer.addFooterLine(0, 0, 0);
        printer.addFooterCell(u"Last footer", 1, 2, 1, kWhite, kBlack, u"Arial", 12, 0, 0, 0, 0);
        ASSERT_EQ(printer.outputLine(0, 0, 0, {}), 0) << "no document yet";
        ASSERT_EQ(printer.startDoc(), 1);
        // Enough rows to overflow one page, which the page count below confirms.
        for (int row = 1; row <= 90; ++row) {
            printer.beginLine(0, 0, 0);
            printer.addCell(u"Row " + zekString::fromLong(row), 2, 0, 1, kWhite, kBlack, u"Arial", 10, 0, 0,
                            1, 0);
            // The value goes through type 18 formatting, so 90.5 is printed as 90.50.
            printer.addCell(zekString::fromLong(row) + u".5", 1, 2, 18, kWhite, kBlack, u"Arial", 10, 0, 0, 1,
                            0);
            printer.printLine();
        }
        // Left pending: endDoc prints it.
        printer.beginLine(0, 0, 0);
        printer.addCell(u"Grand total", 1, 0, 1, kWhite, kBlack, u"Arial", 10, 1, 0, 0, 0);
        ASSERT_EQ(printer.endDoc(), 1);
    }
    int pages = pdfPageCount(pdf.path(1));
    ASSERT_GE(pages, 2);
    std::string text = pdfText(pdf.path(1));
    std::vector<std::string> pageTexts;
    // Each page's text ends with a form feed, so the pieces between feeds are the pages.
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pageTexts.push_back(text.substr(start, end - start));
    ASSERT_EQ(static_cast<int>(pageTexts.size()), pages);
    // Kept across pages: the inner loop stops at the first row a page lacks, and the next page has
    // to carry on with that row.
    std::size_t row = 1;
    for (const std::string& page : pageTexts) {
        EXPECT_LT(page.find("Monthly Sales"), page.find("Row ")) << page;
        EXPECT_LT(page.find("First footer"), page.find("Last footer"));
        EXPECT_EQ(page.find("lost"), std::string::npos);
        std::size_t last = 0;
        for (; row <= 90; ++row) {
            // The space after the number keeps "Row 1" from matching "Row 10".
            std::size_t at = page.find("Row " + std::to_string(row) + " ");
            if (at == std::string::npos) break;
            // Positions must rise within a page. Starting at 0 works because the header comes
            // before the first row.
            EXPECT_GT(at, last);
            EXPECT_LT(at, page.find("First footer"));
            last = at;
        }
    }
    // The counter gets past 90 when the last row has been found; a missing row would hold it back.
    EXPECT_EQ(row, 91u) << "every row printed once, in order";
    EXPECT_NE(text.find("90.50"), std::string::npos);
    EXPECT_NE(pageTexts.back().find("Grand total"), std::string::npos);
}

TEST(LinePrinter, ACancelledDialogPrintsNothing) {
    apptest::DataFolder folder;
    setPrinterPeerFactory([] {
        // Each step fails and there is no drawing context, as when the user cancels the print
        // dialog.
        struct Refusing : IPrinterPeer {
            int open(const zekString&) override { return 0; }
            int startDoc(const zekString&) override { return 0; }
            int startPage() override { return 0; }
            int endPage() override { return 0; }
            int endDoc() override { return 0; }
            int abortDoc() override { return 0; }
            cairo_t* getContext() override { return nullptr; }
            int getPageWidth() const override { return 0; }
            int getPageHeight() const override { return 0; }
            int getOffsetX() const override { return 0; }
            int getOffsetY() const override { return 0; }
        };
        return std::unique_ptr<IPrinterPeer>(new Refusing);
    });
    zekLinePrinter printer;
    EXPECT_EQ(printer.startDoc(), 0);
    // A caller may go on without checking startDoc(), so the line calls must do nothing, and
    // endDoc() still returns 1.
    printer.beginLine(0, 0, 0);
    printer.addCell(u"x", 1, 0, 1, kWhite, kBlack, u"Arial", 10, 0, 0, 0, 0);
    printer.printLine();
    EXPECT_EQ(printer.outputLine(0, 0, 0, {}), 0);
    EXPECT_EQ(printer.endDoc(), 1);
    // The factory outlives this test, so the refusing one is taken out again for the tests that
    // follow.
    setPrinterPeerFactory(nullptr);
}
