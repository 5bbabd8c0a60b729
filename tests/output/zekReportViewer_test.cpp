/*
 * Runs zekReportViewer against a real SQLite file. A report is built from header lines, a query
 * and a detail line with its cells; showPreview runs the query and stores the rows as tagged text,
 * and paint and print work from those stored rows. clear drops one report so that the next can be
 * defined. The rows on screen depend on the painted height, so the paging test paints after each
 * command before it compares row numbers, while printed pages are read back from PDF files.
 */
#include "output/zekReportViewer.h"

#include "database/zekDatabase.h"
#include "foundation/support/fileTestSupport.h"
#include "output/support/pdfOutput.h"
#include "output/support/runCommand.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekApplication.h"

#include <gtest/gtest.h>

using outputtest::pdfPageCount;
using outputtest::pdfText;
using outputtest::PrintToPdf;

namespace {

const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);

// A real SQLite file installed as the application's database for the test.
class ReportViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because line heights, and with them the rows on a page, depend on the font.
        pinTestFonts();
        ASSERT_EQ(1, db.createDatabase(zekString::utf8ToWide(folder.file("shop.db")), u"", u"", u"", u"", u"", 0));
        // The table has TaxAmount but no Amount. A test asks for Amount to see that it gets its
        // default and not the value of the longer name.
        ASSERT_EQ(1, db.executeSql(
                         u"CREATE TABLE Item (Name TEXT, Sku TEXT, Qty INTEGER, Price REAL, TaxAmount REAL, "
                         u"Customer TEXT)"));
        getApplication().setDatabase(&db);
    }
    // The application must drop its pointer before db is destroyed along with the fixture.
    void TearDown() override { getApplication().setDatabase(nullptr); }

    // Qty equals the row number, so ordering by it gives Item0, Item1, Item2 and so on; ordering
    // by Name would put Item10 before Item2. The single transaction saves SQLite a commit for
    // every row.
    void addRows(int count) {
        db.executeSql(u"BEGIN");
        for (int i = 0; i < count; ++i) {
            zekString sql = zekString(u"INSERT INTO Item VALUES ('Item") + zekString::fromInt(i) + u"', 'S" +
                            zekString::fromInt(i) + u"', " + zekString::fromInt(i) + u", 1.25, 0.1, '')";
            db.executeSql(sql);
        }
        db.executeSql(u"COMMIT");
    }
    // Adds a cell to the line opened by beginLine, which must be called first. A total of 1 makes
    // the cell add up its values over the rows.
    void addDetail(zekReportViewer& viewer, const char16_t* field, int total = 0) {
        viewer.addCell(field, 1, 0, 1, kWhite, kBlack, u"Arial", 9, 0, 0, 0, 0, total);
    }
    void addTitle(zekReportViewer& viewer, const char16_t* title) {
        viewer.addHeaderLine(0, 0, 0);
        viewer.addHeaderCell(title, 100, 4, 1, kWhite, kBlack, u"Arial", 12, 1, 0, 0, 0);
    }
    // Paints into an image of the given height, as a host window would.
    void paint(zekReportViewer& viewer, int height) {
        // The image and the bounds get the same height, since the viewer works out its rows per
        // page from the space it is given.
        zekDrawable page;
        page.getNativeGraphic().createImage(600, height);
        viewer.setBounds(0, 0, 600, height);
        viewer.paint(&page, viewer.getBounds());
    }
    // Height of one detail row, from which the paging test works out how tall a page of 20 rows
    // is. The small image serves for measuring only.
    int detailHeight(zekReportViewer& viewer) {
        zekDrawable page;
        page.getNativeGraphic().createImage(10, 10);
        return measureReportLine(page, viewer.getDetailLine().cells);
    }

    TestFolder folder;
    zekDatabase db;
    apptest::MessageLog boxes;
};

TEST(ReportRows, TagValuesTakeTheExactTagBeforeOneThatEndsInTheName) {
    // TaxAmount stands before Amount, so a plain search for "Amount>" would stop at 0.50. The name
    // "ku" has no tag of its own and falls back to the one that ends in it, Sku. An empty tag and
    // a missing one both give an empty text.
    const zekString row =
        u"<Name>Cola &amp; &lt;Lime&gt;</Name><TaxAmount>0.50</TaxAmount><Amount>2.00</Amount>"
        u"<Sku>12</Sku><Note></Note>";
    struct Case {
        const char16_t* name;
        const char16_t* value;
    };
    for (const Case& c :
         {Case{u"Amount", u"2.00"}, Case{u"TaxAmount", u"0.50"}, Case{u"Sku", u"12"}, Case{u"ku", u"12"},
          Case{u"Qty", u""}, Case{u"Note", u""}, Case{u"Name", u"Cola & <Lime>"}})
        EXPECT_EQ(zekString(c.value).toUtf8(), extractTagValue(row, c.name).toUtf8())
            << zekString(c.name).toUtf8();
    EXPECT_EQ("", extractTagValue(u"", u"Sku").toUtf8());
    // Markup characters must survive the way into a stored row and back.
    EXPECT_EQ("a&b<c>d", unescapeReportValue(escapeReportValue(u"a&b<c>d")).toUtf8());
}

TEST_F(ReportViewerTest, RowsAreStoredWithDefaultsTotalsAndValuesThatLookLikeTags) {
    // The name looks like a tag and contains an ampersand; stored unescaped, it would upset the
    // search for tags in its row.
    db.executeSql(u"INSERT INTO Item VALUES ('<b>Cable & plug</b>', 'C1', 2, 3.5, 0.35, '')");
    db.executeSql(u"INSERT INTO Item VALUES ('Case', 'K2', 1, 10.25, 1.0, 'Ann')");
    zekReportViewer viewer;
    viewer.clear();
    addTitle(viewer, u"Items");
    // The query does not return Amount although a cell below asks for it, so that cell depends on
    // its default value.
    viewer.setQuery(u"SELECT Name, Price, TaxAmount, Customer FROM Item ORDER BY Sku");
    viewer.beginLine(0, 0, 0);
    addDetail(viewer, u"Name");
    addDetail(viewer, u"Amount");
    addDetail(viewer, u"TaxAmount", 1);
    addDetail(viewer, u"Customer");
    viewer.setDefaultFieldValue(u"Customer", u"Walk-in Customer");
    // Names are compared without regard to case and the first default stays, so this call changes
    // nothing.
    viewer.setDefaultFieldValue(u"CUSTOMER", u"Second");
    viewer.setDefaultFieldValue(u"Amount", u"n/a");
    zekString error;
    ASSERT_EQ(1, viewer.showPreview(error)) << error.toUtf8();
    ASSERT_EQ(2u, viewer.getStoredRowCount());
    zekString row;
    ASSERT_TRUE(viewer.readStoredRow(0, row));
    EXPECT_EQ("<b>Cable & plug</b>", extractTagValue(row, u"Name").toUtf8());
    EXPECT_EQ("n/a", extractTagValue(row, u"Amount").toUtf8()) << "the missing column takes its default";
    EXPECT_EQ("0.35", extractTagValue(row, u"TaxAmount").toUtf8());
    // An empty value in the database takes the default as well; the second row keeps its own
    // "Ann".
    EXPECT_EQ("Walk-in Customer", extractTagValue(row, u"Customer").toUtf8());
    ASSERT_TRUE(viewer.readStoredRow(1, row));
    EXPECT_EQ("Ann", extractTagValue(row, u"Customer").toUtf8());
    // The third cell is the one added with a total: 0.35 + 1.0 = 1.35.
    EXPECT_DOUBLE_EQ(1.35, viewer.getDetailLine().cells[2].runningTotal);
    EXPECT_EQ(1, viewer.isPrepared());

    // The next report starts empty.
    viewer.clear();
    EXPECT_EQ(0u, viewer.getStoredRowCount());
    EXPECT_EQ(0, viewer.isPrepared());
    EXPECT_TRUE(viewer.getHeaderLines().empty());
}

TEST_F(ReportViewerTest, BoundValuesFilterTheQueryAndAFailingQueryIsReportedOnce) {
    addRows(5);
    // The doubled quote is SQL's way to write one, so the stored name is x' OR 1=1 --. Pasted into
    // the query text, that value would turn the condition into one that holds for all six rows;
    // bound as a value it matches its own row, and Item3 makes two.
    db.executeSql(u"INSERT INTO Item VALUES ('x'' OR 1=1 --', 'Q', 1, 1, 0, '')");
    zekReportViewer viewer;
    SqlStatement sql(u"SELECT Name FROM Item WHERE Name = ? OR Name = ?");
    sql.values = sqlTextValues({u"Item3", u"x' OR 1=1 --"});
    viewer.setQuery(sql);
    viewer.beginLine(0, 0, 0);
    addDetail(viewer, u"Name");
    zekString error;
    ASSERT_EQ(1, viewer.showPreview(error));
    EXPECT_EQ(2u, viewer.getStoredRowCount());

    viewer.clear();
    viewer.setQuery(u"SELECT Nothing FROM Missing");
    EXPECT_EQ(0, viewer.showPreview(error));
    EXPECT_NE(0, error.length());
    // One box for the failed query, with the same text as the one handed back in error, so a
    // caller need not show it again.
    ASSERT_EQ(1u, boxes.boxes.size());
    EXPECT_EQ("Report Error", boxes.boxes[0].caption);
    EXPECT_EQ(error.toUtf8(), boxes.boxes[0].text);
    EXPECT_EQ(0, viewer.isPrepared());
}

TEST_F(ReportViewerTest, PagingWalksNinetyFiveRowsTwentyAtATime) {
    addRows(95);
    zekReportViewer viewer;
    viewer.setQuery(u"SELECT Name FROM Item ORDER BY Qty");
    viewer.beginLine(0, 0, 0);
    addDetail(viewer, u"Name");
    zekString error;
    ASSERT_EQ(1, viewer.showPreview(error));
    // Tall enough for exactly 20 rows, as the steps below confirm.
    const int height = 20 * detailHeight(viewer) + 21;
    KeyEvent key;
    // Hands the viewer a command as a control would. sourceId names the sender, and the viewer is
    // expected to react to its own tool bar alone.
    auto press = [&](int command, int source) {
        ActionEvent action;
        action.id = command;
        action.sourceId = source;
        viewer.actionPerformed(&action);
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        std::int64_t first;
        std::int64_t last;
    };
    // The steps build on one another, so their order matters; rows count from 0. End shows the
    // last full page, 95 - 20 = 75 to 94, and Down cannot go past it. Page Up leads to 55, Up to
    // 54 and the wheel back to 55. The command with a foreign sender would lead to row 0 if it
    // were obeyed, but the view stays at 20.
    const std::vector<Step> steps = {
        {"first paint", [] {}, 0, 19},
        {"Page Down", [&] { viewer.onPageDown(key); }, 20, 39},
        {"End", [&] { viewer.onEnd(key); }, 75, 94},
        {"Down on the last page", [&] { viewer.onDown(key); }, 75, 94},
        {"Page Up", [&] { viewer.onPageUp(key); }, 55, 74},
        {"Up", [&] { viewer.onUp(key); }, 54, 73},
        {"wheel towards the user",
         [&] {
             MouseEvent wheel;
             wheel.wheelDelta = -120;
             viewer.onMouseWheel(wheel);
         },
         55, 74},
        {"Home", [&] { viewer.onHome(key); }, 0, 19},
        {"Next Page on the tool bar", [&] { press(1003, viewer.getToolBar().getId()); }, 20, 39},
        {"a command from elsewhere", [&] { press(1002, viewer.getToolBar().getId() + 1000); }, 20, 39},
        {"First Page on the tool bar", [&] { press(1002, viewer.getToolBar().getId()); }, 0, 19},
    };
    for (const Step& s : steps) {
        s.act();
        // The last row and the rows per page are looked at after painting, because they follow
        // from the height painted.
        paint(viewer, height);
        EXPECT_EQ(s.first, viewer.getFirstRow()) << s.name;
        EXPECT_EQ(s.last, viewer.getLastRow()) << s.name;
        EXPECT_EQ(20, viewer.getRowsPerPage()) << s.name;
    }
    // A taller viewer shows more rows from the same first row.
    viewer.onPageDown(key);
    paint(viewer, height);
    // Five more row heights give 20 + 5 = 25 rows, and the first row stays at 20.
    paint(viewer, height + 5 * detailHeight(viewer));
    EXPECT_EQ(20, viewer.getFirstRow());
    EXPECT_EQ(25, viewer.getRowsPerPage());
}

TEST_F(ReportViewerTest, PrintingSendsEveryRowUnderTheHeaderLines) {
    zekReportViewer viewer;
    // Before any preview, print shows a message and opens no printer. The PDF folder is set up
    // after this call, so the first real printout is number 1.
    viewer.print();
    ASSERT_EQ(1u, boxes.boxes.size());
    EXPECT_EQ("showPreview was never called", boxes.boxes[0].text);
    EXPECT_EQ("Nothing to print", boxes.boxes[0].caption);

    addRows(150);
    PrintToPdf pdf(folder.path());
    viewer.clear();
    addTitle(viewer, u"Stock Report");
    viewer.setQuery(u"SELECT Name, Sku FROM Item ORDER BY Qty");
    viewer.beginLine(0, 0, 0);
    addDetail(viewer, u"Name");
    addDetail(viewer, u"Sku");
    zekString error;
    ASSERT_EQ(1, viewer.showPreview(error));
    viewer.print();
    const int pages = pdfPageCount(pdf.path(1));
    ASSERT_GE(pages, 2);
    const std::string text = pdfText(pdf.path(1));
    // The title appears as often as there are pages, so the header lines are repeated on each one.
    EXPECT_EQ(pages, countOf(text, "Stock Report"));
    EXPECT_NE(std::string::npos, text.find("Item0"));
    EXPECT_NE(std::string::npos, text.find("Item149"));

    // No rows: one page that still carries the header lines.
    viewer.clear();
    addTitle(viewer, u"Empty Report");
    // No row has a negative quantity, so showPreview succeeds with nothing stored.
    viewer.setQuery(u"SELECT Name FROM Item WHERE Qty < 0");
    viewer.beginLine(0, 0, 0);
    addDetail(viewer, u"Name");
    ASSERT_EQ(1, viewer.showPreview(error));
    viewer.print();
    // The second printout under the same PrintToPdf, hence file number 2.
    ASSERT_EQ(1, pdfPageCount(pdf.path(2)));
    EXPECT_NE(std::string::npos, pdfText(pdf.path(2)).find("Empty Report"));
}

} // namespace
