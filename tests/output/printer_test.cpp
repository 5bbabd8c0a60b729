/*
 * Drives zekPrinter through its document life: open, startDoc, pages, then endDoc or abortDoc.
 * Output goes to PDFs in a folder of the test's own, and the results are read back as text and
 * page counts. The order of calls is itself under test, since a step taken too early or after the
 * document has ended must return 0. The PdfPrinter tests also compare the number of temporary job
 * files before and after, to show that a finished or dropped document cleans up.
 */
#include "output/zekPrinter.h"

#include "foundation/zekFile.h"
#include "output/support/pdfOutput.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using apptest::DataFolder;
using outputtest::pdfPageCount;
using outputtest::pdfText;
using outputtest::PrintToPdf;

namespace {

// The private temporary folder inside the test's own folder, so that other tests' jobs do not count.
class PrivateTemporaryFolder {
public:
    // Changes the environment of the whole process, so the old value is kept for the destructor to
    // put back.
    explicit PrivateTemporaryFolder(const DataFolder& folder) {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        m_old = old ? old : "";
        setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    }
    ~PrivateTemporaryFolder() {
        // An unset variable and an empty one are both saved as an empty string, and both end up
        // unset.
        if (m_old.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", m_old.c_str(), 1);
    }

private:
    std::string m_old;
};

// Counts names that begin with the job prefix: rfind from position 0 can match at the start alone.
// A folder that cannot be read gives an empty iteration and so 0.
int leftoverJobFiles() {
    int count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(zekFile::getTempFolder().toUtf8(), ignored))
        count += entry.path().filename().string().rfind("zekPrintJob-", 0) == 0;
    return count;
}

// Prints one page of text inside 5 percent margins. A failed ASSERT here leaves the helper but not
// the calling test.
void printPage(zekPrinter& printer, const zekString& text) {
    ASSERT_EQ(printer.startPage(), 1);
    zekRect area;
    ASSERT_EQ(printer.getPrintableArea(area, 5, 5, 5, 5), 1);
    printer.setFont(u"Arial", 12, 0, 0, 0);
    printer.drawText(text, area, 0, 1, 0);
    ASSERT_EQ(printer.endPage(), 1);
}

} // namespace

TEST(Printer, EveryOperationFailsUntilOpen) {
    zekPrinter printer;
    zekRect out(1, 2, 3, 4);
    EXPECT_EQ(printer.startDoc(), 0);
    EXPECT_EQ(printer.startPage(), 0);
    EXPECT_EQ(printer.endPage(), 0);
    EXPECT_EQ(printer.endDoc(), 0);
    EXPECT_EQ(printer.abortDoc(), 0);
    EXPECT_EQ(printer.getPageSize(out), 0);
    EXPECT_EQ(printer.getPrintableArea(out, 5, 5, 5, 5), 0);
    // A failed call must leave the caller's rectangle as it was.
    EXPECT_EQ(out.x, 1);
    EXPECT_EQ(out.height, 4);
}

TEST(Printer, PrintableAreaIsCutFromThePhysicalPage) {
    DataFolder folder;
    PrintToPdf pdf(folder.path());
    zekPrinter printer;
    ASSERT_EQ(printer.open(u"any"), 1);
    struct Case {
        int left, top, right, bottom;
        zekRect expected;
    };
    // Margins are percentages of the 5100 by 6600 page. In the last case the left edge is 3% of
    // 5100 = 153 and the top 7% of 6600 = 462; the width loses 3 + 12 percent, leaving 4335, and
    // the height 7 + 1 percent, leaving 6072.
    const Case cases[] = {
        {5, 5, 5, 5, zekRect(255, 330, 4590, 5940)},
        {0, 0, 0, 0, zekRect(0, 0, 5100, 6600)},
        {3, 7, 12, 1, zekRect(153, 462, 4335, 6072)},
    };
    for (const Case& c : cases) {
        zekRect area;
        ASSERT_EQ(printer.getPrintableArea(area, c.left, c.top, c.right, c.bottom), 1);
        EXPECT_EQ(area.x, c.expected.x);
        EXPECT_EQ(area.y, c.expected.y);
        EXPECT_EQ(area.width, c.expected.width);
        EXPECT_EQ(area.height, c.expected.height);
    }
    zekRect page;
    ASSERT_EQ(printer.getPageSize(page), 1);
    EXPECT_EQ(page.width, 5100);
    EXPECT_EQ(page.height, 6600);
}

// A printer writing to the test's PDF, with the job files counted before.
class PdfPrinter : public ::testing::Test {
protected:
    // The order of these members matters: the folder must exist before the two that use its path,
    // and the job files are counted last, after the temporary folder has been switched.
    DataFolder folder;
    PrintToPdf pdf{folder.path()};
    PrivateTemporaryFolder temporary{folder};
    int leftover = leftoverJobFiles();
};

TEST_F(PdfPrinter, PagesReachThePdfAndNothingIsLeftBehind) {
    {
        // The inner block destroys the printer before the job files are counted.
        zekPrinter printer;
        ASSERT_EQ(printer.open(u""), 1);
        ASSERT_EQ(printer.startDoc(), 1);
        printPage(printer, u"First page \u00e9t\u00e9");
        printPage(printer, u"Second page");
        ASSERT_EQ(printer.endDoc(), 1);
        EXPECT_EQ(printer.endDoc(), 0) << "the document has ended";
    }
    EXPECT_EQ(pdfPageCount(pdf.path(1)), 2);
    std::string text = pdfText(pdf.path(1));
    EXPECT_NE(text.find("First page \xc3\xa9t\xc3\xa9"), std::string::npos) << text;
    EXPECT_NE(text.find("Second page"), std::string::npos);
    // pdftotext ends a page with a form feed, so text before the first one is on page one.
    EXPECT_LT(text.find("First"), text.find("\f"));
    EXPECT_EQ(leftoverJobFiles(), leftover);
}

TEST_F(PdfPrinter, AnAbortedDocumentIsDropped) {
    zekPrinter printer;
    ASSERT_EQ(printer.open(u""), 1);
    ASSERT_EQ(printer.startDoc(), 1);
    printPage(printer, u"Never printed");
    // Measuring needs the document's surface; the same call gives 0 once the document is aborted.
    EXPECT_GT(printer.getTextWidth(u"Never printed"), 0);
    ASSERT_EQ(printer.abortDoc(), 1);
    EXPECT_FALSE(std::filesystem::exists(pdf.path(1)));
    EXPECT_EQ(leftoverJobFiles(), leftover);
    EXPECT_EQ(printer.startPage(), 0) << "no document";
    EXPECT_EQ(printer.getTextWidth(u"Never printed"), 0) << "no surface to draw on";
}

TEST(Printer, FontsAreScaledToTheDotsOfThePage) {
    DataFolder folder;
    PrintToPdf pdf(folder.path());
    zekPrinter printer;
    ASSERT_EQ(printer.open(u""), 1);
    ASSERT_EQ(printer.startDoc(), 1);
    // The font is set after startDoc(), when there is a surface to measure it on.
    printer.setFont(u"Arial", 12, 0, 0, 0);
    // 12 points at 600 dots per inch is 100 dots of em height.
    int height = printer.getLineHeight();
    EXPECT_GT(height, 90);
    EXPECT_LT(height, 140);
    printer.abortDoc();
}
