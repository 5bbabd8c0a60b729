/*
 * Takes zekGenericReport through whole printouts: titles, header lines and columns first, then
 * setCell and printRow for each row, then finish, which ends the printout and empties the column
 * list. Where pages matter, PrintToPdf sends them to a file that is read back as text after
 * finish. The cancel test installs its own printer peer instead, to count how often the report
 * asks for a printer.
 */
#include "output/zekGenericReport.h"

#include "output/support/pdfOutput.h"
#include "output/support/runCommand.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

#include <string>

using apptest::DataFolder;
using outputtest::pdfPageCount;
using outputtest::pdfText;
using outputtest::PrintToPdf;

namespace {

// A print dialog that the user cancels, counting how often it is shown.
class CancelledDialog : public IPrinterPeer {
public:
    explicit CancelledDialog(int& shown) : m_shown(shown) {}
    // The comma expression counts the call and then returns 0, the answer of a cancelled dialog.
    int open(const zekString&) override { return ++m_shown, 0; }
    int startDoc(const zekString&) override { return 0; }
    int startPage() override { return 0; }
    int endPage() override { return 0; }
    int endDoc() override { return 0; }
    int abortDoc() override { return 0; }
    cairo_t* getContext() override { return nullptr; }
    int getPageWidth() const override { return 5100; }
    int getPageHeight() const override { return 6600; }
    int getOffsetX() const override { return 0; }
    int getOffsetY() const override { return 0; }

private:
    // A reference, so that every peer made by the factory adds to one counter in the test, which
    // must outlive them.
    int& m_shown;
};

// Sets header texts 0 to 5 although the report keeps 1 to 4, so the tests can check that both ends
// are ignored. The column widths are shares of their sum, here 2 + 1 + 1 = 4.
void fillForm(zekGenericReport& report) {
    report.setTitles(u"12/27/2026", u"Inventory List", u"Main Street store");
    for (int i = 0; i <= 5; ++i) report.setHeaderText(i, zekString(u"Header ") + zekString::fromInt(i));
    report.addColumn(u"Sku", 2, 0);
    report.addColumn(u"Name", 1, 4);
    report.addColumn(u"Qty", 1, 2);
}

// Prints rows numbered from first, with three times the number as quantity: row 2 gives SKU-2,
// Item2 and 6. The column names differ in case from those in fillForm on purpose.
void printRows(zekGenericReport& report, int rows, int first = 1) {
    for (int r = first; r < first + rows; ++r) {
        report.setCell(u"sku", zekString(u"SKU-") + zekString::fromInt(r));
        report.setCell(u"NAME", zekString(u"Item") + zekString::fromInt(r));
        report.setCell(u"Qty", zekString::fromInt(r * 3));
        report.printRow();
    }
}

} // namespace

TEST(GenericReport, CellsFindTheirColumnIgnoringCaseAndPadEarlierOnes) {
    zekGenericReport report;
    fillForm(report);
    // Setting the third cell first makes the report fill the two before it with a blank, so a
    // value keeps the position of its column.
    report.setCell(u"QTY", u"7");
    ASSERT_EQ(3u, report.getRowValues().size());
    EXPECT_EQ(zekString(u" "), report.getRowValues()[0]);
    EXPECT_EQ(zekString(u" "), report.getRowValues()[1]);
    EXPECT_EQ(zekString(u"7"), report.getRowValues()[2]);
    // No column has this name, so the value is dropped and the row keeps three cells.
    report.setCell(u"Price", u"9.99");
    report.setCell(u"name", u"Cable");
    EXPECT_EQ(zekString(u"Cable"), report.getRowValues()[1]);
    EXPECT_EQ(3u, report.getRowValues().size());
    EXPECT_EQ(zekString(u"Header 1"), report.getText(1));
    EXPECT_EQ(0, report.getText(5).length()) << "only header lines 1 to 4 are set";
    EXPECT_EQ(0, report.getText(0).compare(u"12/27/2026"));
}

TEST(GenericReport, OneRowPrintsOnePageWithTheWholeForm) {
    DataFolder folder;
    PrintToPdf pdf(folder.path());
    {
        zekGenericReport report;
        fillForm(report);
        printRows(report, 1);
        // Widths 2, 1, 1: half, a quarter and a quarter of the page area, each ending one unit
        // before the next begins.
        const zekRect& p = report.getPageArea();
        // The bounds have to be checked before finish, which empties the list. For a page area
        // 4000 wide the second column would start 2 * 4000 / 4 = 2000 units from the left edge.
        const auto& columns = report.getColumns();
        EXPECT_EQ(p.x, columns[0].left);
        EXPECT_EQ(p.x + 2 * p.width / 4, columns[1].left);
        EXPECT_EQ(columns[1].left - 1, columns[0].right);
        EXPECT_EQ(columns[2].left - 1, columns[1].right);
        report.finish();
        EXPECT_TRUE(report.getColumns().empty());
    }
    ASSERT_EQ(1, pdfPageCount(pdf.path(1)));
    const std::string text = pdfText(pdf.path(1));
    for (const char* part : {"12/27/2026", "Header 1", "Header 4", "Inventory List", "Sku", "Name", "Qty",
                             "SKU-1", "Item1", "Main Street store"})
        EXPECT_NE(std::string::npos, text.find(part)) << part << "\n" << text;
    EXPECT_EQ(std::string::npos, text.find("Header 0"));
    EXPECT_EQ(std::string::npos, text.find("Header 5"));
}

TEST(GenericReport, RowsThatReachTheFootBandGoToANewPageWithTheSameHeading) {
    DataFolder folder;
    PrintToPdf pdf(folder.path());
    int rowsOnFirstPage = 0;
    {
        zekGenericReport report;
        fillForm(report);
        // Rows are printed singly until one lands on page two; the limit of 500 ends the loop if
        // that does not happen. If row 31 opens the second page, rowsOnFirstPage is 31 here and 30
        // after the decrement below.
        for (int r = 1; report.getPageNumber() == 1 && r < 500; ++r) {
            printRows(report, 1, r);
            rowsOnFirstPage = r;
            // Every row on the page stays 20 units above the empty band.
            if (report.getPageNumber() == 1) {
                // Form rectangle 13 is the empty band at the foot; the extra 1 allows for
                // rounding.
                EXPECT_LE(report.getCurrentY(), report.getFormRect(13).y - 20 + 1);
            }
        }
        --rowsOnFirstPage;
        ASSERT_EQ(2, report.getPageNumber());
        report.finish();
    }
    ASSERT_EQ(2, pdfPageCount(pdf.path(1)));
    const std::string text = pdfText(pdf.path(1));
    // A form feed separates the pages in the extracted text, so this is what follows page one.
    const std::string second = text.substr(text.find('\f') + 1);
    EXPECT_EQ(1, countOf(second, "Inventory List"));
    EXPECT_EQ(1, countOf(second, "Qty"));
    EXPECT_NE(std::string::npos, second.find("SKU-" + std::to_string(rowsOnFirstPage + 1)));
    // The blank ends the number; without it SKU-3 would also be found in SKU-31.
    EXPECT_EQ(std::string::npos, second.find("SKU-" + std::to_string(rowsOnFirstPage) + " "));
    EXPECT_NE(std::string::npos, second.find(" 2\n")) << second;
}

TEST(GenericReport, ACancelledPrintDialogEndsThePrintout) {
    int shown = 0;
    setPrinterPeerFactory([&shown] { return std::make_unique<CancelledDialog>(shown); });
    {
        zekGenericReport report;
        fillForm(report);
        printRows(report, 5);
        EXPECT_EQ(1, shown) << "one dialog, not one per remaining row";
        // finish also clears the memory of the cancelled dialog, so the form is filled anew and
        // the next row asks for a printer again.
        report.finish();
        fillForm(report);
        printRows(report, 2);
        EXPECT_EQ(2, shown) << "the next printout asks again";
    }
    // The factory holds a reference to the local counter, so it has to be removed before the test
    // returns.
    setPrinterPeerFactory({});
}
