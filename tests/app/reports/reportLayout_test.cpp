// The frame every report shares: header lines with the period caption, the cell styles, and
// statements whose bounds and keys enter bound, valid for any mix of given and empty ones.
#include "app/reports/reportLayout.h"
#include "reportsFixture.h"

namespace {

using reporttest::ReportsTest;

class ReportLayout : public ReportsTest {};

// The caption line appears only if a bound is eight characters long. Without one the line is left
// out altogether, not left blank, so the header has four lines instead of five.
TEST_P(ReportLayout, PeriodCaptionAndHeaderOrder) {
    struct Case {
        const char* name;
        const char16_t* start;
        const char16_t* end;
        std::vector<std::string> header;
    };
    // The last entry of each header is the rule line, which has no text. The bound 2017 gives no
    // caption but still filters.
    const std::vector<Case> cases = {
        {"no period", u"", u"", {"TITLE", "", "A|B", ""}},
        {"start only", u"20170901", u"", {"TITLE", "", "Since 09/01/2017", "A|B", ""}},
        {"end only", u"", u"20170926", {"TITLE", "", "Up to 09/26/2017", "A|B", ""}},
        {"both", u"20170901", u"20170926", {"TITLE", "", "09/01/2017 - 09/26/2017", "A|B", ""}},
        {"a bound not eight long", u"2017", u"", {"TITLE", "", "A|B", ""}},
    };
    for (const Case& c : cases) {
        const reporttest::ReportRun result = run([&](zekReportViewer& viewer) {
            // The title and caption come first, then the columns, which add the heading and rule
            // lines below them. The query is set last.
            beginReportHeader(viewer, u"TITLE", c.start, c.end, true);
            addReportColumns(viewer,
                             {{u"A", u"a", 1, 0, 1}, {u"B", u"b", 1, 2, 18, ReportCellStyle::BoldTotal}});
            // The bound that is not eight long still enters the statement.
            ReportQuery query;
            // A literal stands in for the date column, so no table is needed. The one row passes
            // in every case; even against 2017 it does, because the comparison is by text and
            // '20170905' sorts after '2017'.
            query.text(u"select 'x' as a, 5.129 as b WHERE 1=1").period(u"'20170905'", c.start, c.end);
            viewer.setQuery(query.statement);
        });
        EXPECT_EQ(result.header, c.header) << c.name;
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        EXPECT_EQ(result.rows.size(), 1u) << c.name;
    }
}

// Checks the styles on the viewer's own lines, without running a report. The indexes rely on the
// empty period: title 0, blank 1, captions 2, rule 3. A period caption would push the last two
// down by one.
TEST_P(ReportLayout, CellStylesAndTotals) {
    zekReportViewer viewer;
    beginReportHeader(viewer, u"T", u"", u"", true);
    // One column of each style. The trailing 2 on C aligns only its caption, so its detail cell
    // keeps alignment 4.
    addReportColumns(viewer, {{u"A", u"a", 2, 0, 1},
                              {u"B", u"b", 1, 2, 18, ReportCellStyle::Total},
                              {u"C", u"c", 1, 4, 18, ReportCellStyle::BoldTotal, 2}});
    const ReportCell& title = viewer.getHeaderLines()[0].cells[0];
    EXPECT_EQ(title.width, 100);
    EXPECT_EQ(title.alignment, 4);
    EXPECT_EQ(title.fontSize, 12);
    EXPECT_EQ(title.bold, 1);
    EXPECT_EQ(title.fontName.toUtf8(), "Arial");
    const ReportLine& captions = viewer.getHeaderLines()[2];
    ASSERT_EQ(captions.cells.size(), 3u);
    EXPECT_EQ(captions.cells[2].alignment, 2) << "a caption may align apart from its cells";
    EXPECT_EQ(captions.cells[0].fontSize, 10);
    EXPECT_EQ(viewer.getHeaderLines()[3].struckThrough, 1) << "the rule line";
    const std::vector<ReportCell>& cells = viewer.getDetailLine().cells;
    EXPECT_EQ(cells[0].fontName.toUtf8(), "ARIAL");
    EXPECT_EQ(cells[0].fontSize, 9);
    EXPECT_EQ(cells[0].total, 0);
    // Total and BoldTotal differ in weight alone as far as summing goes: B is totalled but not
    // bold. It is also set at size 10, where the plain column A has 9.
    EXPECT_EQ(cells[1].total, 1);
    EXPECT_EQ(cells[1].bold, 0);
    EXPECT_EQ(cells[1].fontSize, 10);
    EXPECT_EQ(cells[2].bold, 1);
    EXPECT_EQ(cells[2].alignment, 4);

    // A query without rows still totals 0.00.
    const reporttest::ReportRun empty = run([](zekReportViewer& v) {
        beginReportHeader(v, u"T", u"", u"", true);
        addReportColumns(v, {{u"B", u"b", 1, 2, 18, ReportCellStyle::Total}});
        v.setQuery(SqlStatement(u"select 1 as b WHERE 1=0"));
    });
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.totals, "0.00");
}

// The text closes its quote and adds a condition that is always true. Spliced into the statement
// it would let the row through; bound, it is just a value that equals nothing.
TEST_P(ReportLayout, ValuesAreBoundNotSpliced) {
    const zekString hostile = u"2017' OR '1'='1";
    ReportQuery query;
    query.text(u"select 1 as a WHERE 1=1").period(u"'20170905'", hostile, u"").given(u" and 'k'=", hostile);
    // The empty end bound adds neither a condition nor a value, so there are two placeholders and
    // two values, in the same order.
    EXPECT_EQ(query.statement.text.toUtf8(), "select 1 as a WHERE 1=1 and '20170905'>=? and 'k'=?");
    ASSERT_EQ(query.statement.values.size(), 2u);
    const reporttest::ReportRun result = run([&](zekReportViewer& v) {
        v.beginLine(0, 0, 0);
        // The detail line is built by hand, as the statement has a single column and the header
        // does not matter here.
        v.addCell(u"a", 1, 0, 1, zekColor(255, 255, 255), zekColor(0, 0, 0), u"ARIAL", 9, 0, 0, 0, 0, 0);
        v.setQuery(query.statement);
    });
    ASSERT_EQ(result.previewed, 1) << result.error.toUtf8();
    // The period condition holds, since '20170905' sorts after the bound text, so it is the
    // comparison with 'k' that removes the row.
    EXPECT_TRUE(result.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(Drivers, ReportLayout, ::testing::Bool(), reporttest::driverName);

} // namespace
