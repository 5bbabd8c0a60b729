// The data table's own commands: the cell menu, the export button's menu and printing through a
// report that records what it is given.

#include "tableFixtures.h"

#include "foundation/dates.h"
#include "ui/windowing/reportServices.h"

namespace {

using namespace tabletest;

// Every call of the report as one line; installed as the provider for its lifetime.
class RecordingReports : public IGenericReportProvider {
public:
    // Cells gather in row until endRow turns them into one log line, so a cell set without a
    // closing endRow does not reach the log. The log belongs to the provider and is held by
    // reference, so its lines stay readable after the table has let the report go.
    class Report : public IGenericReport {
    public:
        Report(std::vector<std::string>& log, int answer) : log(log), answer(answer) {}
        void setTitle(const zekString& date, const zekString& title, const zekString& subtitle) override {
            log.push_back("title " + date.toUtf8() + "|" + title.toUtf8() + "|" + subtitle.toUtf8());
        }
        void setHeaderLine(int line, const zekString& text) override {
            log.push_back("header " + std::to_string(line) + " " + text.toUtf8());
        }
        void addColumn(const zekString& caption, int weight, int alignment) override {
            log.push_back("column " + caption.toUtf8() + " " + std::to_string(weight) + " " +
                          std::to_string(alignment));
        }
        void setCell(const zekString& caption, const zekString& text) override {
            // The bar goes between cells only, as in "First=Sam|Secret=".
            row += (row.empty() ? "" : "|") + caption.toUtf8() + "=" + text.toUtf8();
        }
        void endRow() override {
            log.push_back("row " + row);
            row.clear();
        }
        int printReport() override {
            log.push_back("print");
            return answer;
        }
        std::vector<std::string>& log;
        int answer;
        std::string row;
    };

    RecordingReports() { setGenericReportProvider(this); }
    // Takes the provider out again, so no registration is left pointing at this object, and a test
    // can print without a printing layer once it has gone out of scope.
    ~RecordingReports() override { setGenericReportProvider(nullptr); }
    // The answer is copied into the report here, so a test sets it before it prints; a later
    // change reaches only reports made afterwards.
    std::unique_ptr<IGenericReport> createReport() override { return std::make_unique<Report>(log, answer); }
    std::vector<std::string> log;
    // What the reports' printReport answers.
    int answer = 1;
};

class TableCommandsTest : public TableTest {
protected:
    void fill() {
        db.addCustomer(u"Pat", u"O'Brien", u"5551234567", u"pa55");
        db.addCustomer(u"Sam", u"Lee", u"", u"");
        ASSERT_TRUE(db.records.exec("UPDATE Customer SET DateOfBirth = '20010203', Balance = 12.5"));
        table.setTitle(u"SEARCH RESULTS");
        addTableColumn(table, u"FirstName", u"First", 30, 1);
        // The password column: a stored value shows as four asterisks, an empty one as nothing.
        addTableColumn(table, u"Note", u"Secret", 20, 15);
        addTableColumn(table, u"DateOfBirth", u"Born", 20, 7);
        // Hidden key column, set between shown ones. Printing puts it last with weight 0, and the
        // column numbers of the cell menu pass over it, which makes Owed column 3.
        addTableColumn(table, u"zekuid", u"Key", 10, 1, 0, 0);
        addTableColumn(table, u"Balance", u"Owed", 20, 6, 0, 1, 2, u"", 1);
        addTableColumn(table, u"Select", u"Select", 10, 17);
        // Rows come newest first: Sam, added last, is row 0 and Pat is row 1.
        ASSERT_EQ(table.load(u"Customer", 1), 1);
        paint();
    }
    void rightPressCell(std::int64_t row, int column) {
        const zekPoint p = cellPoint(row, column);
        host.native->mouse(NativeMessageKind::RightButtonDown, p.x, p.y);
    }
};

TEST_F(TableCommandsTest, PrintingTakesEveryColumnAndWalksTheSelectionToTheLastRow) {
    fill();
    RecordingReports reports;
    // No key is given when the customers are added, so the expected rows take theirs from the
    // loaded table.
    const zekString key0 = zekString::utf8ToWide(value(0, u"zekuid"));
    const zekString key1 = zekString::utf8ToWide(value(1, u"zekuid"));
    EXPECT_EQ(table.print(), 1);
    zekString today;
    todayYmd(today);
    // The whole log is compared, so the order counts too: title, four empty header lines, columns,
    // rows, print.
    const std::vector<std::string> expected = {
        "title " + formatDateForDisplay(today).toUtf8() + "|SEARCH RESULTS|",
        "header 1 ",
        "header 2 ",
        "header 3 ",
        "header 4 ",
        "column First 30 4",
        "column Secret 20 4",
        "column Born 20 4",
        "column Owed 20 4",
        "column Select 10 4",
        "column Key 0 4",
        "row First=Sam|Secret=|Born=" + formatDateForDisplay(u"20010203").toUtf8() +
            "|Owed=|Select=Select|Key=" + key0.toUtf8(),
        "row First=Pat|Secret=****|Born=" + formatDateForDisplay(u"20010203").toUtf8() +
            "|Owed=|Select=Select|Key=" + key1.toUtf8(),
        "print",
    };
    EXPECT_EQ(reports.log, expected);
    // Printing moves the selection from row to row and leaves it on the last one, Pat's.
    EXPECT_EQ(table.getSelectedRow(), 1);
}

TEST_F(TableCommandsTest, PrintingNeedsRowsAndAReport) {
    addTableColumn(table, u"FirstName", u"First", 30, 1);
    {
        // The inner block ends this provider's life before the second print, which then has rows
        // but no report.
        RecordingReports reports;
        EXPECT_EQ(table.print(), 0) << "no rows";
        EXPECT_TRUE(reports.log.empty());
    }
    db.addCustomer(u"Pat", u"Lee");
    ASSERT_EQ(table.load(u"Customer", 0), 1);
    EXPECT_EQ(table.print(), 0) << "no printing layer: nothing printed";
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(TableCommandsTest, PrintingAnswersWhatTheReportAnswers) {
    fill();
    RecordingReports reports;
    reports.answer = 0;
    EXPECT_EQ(table.print(), 0) << "a report that printed nothing";
    EXPECT_EQ(reports.log.back(), "print");
}

TEST_F(TableCommandsTest, TheExportButtonOffersItsThreeCommands) {
    fill();
    RecordingReports reports;
    const zekRect button = table.getExportButtonRect();
    // One answer is used up per menu: 0 closes the first without a choice, the second menu gets
    // the print command.
    menus.answers = {0, zekTable::kPrintCommand};
    press(button.x + 8, button.y + 8);
    EXPECT_EQ(menus.lastMenu(),
              "Export to Excel=2024 Export to Text (Pipe Delimited Text File)=2025 Print=2027");
    EXPECT_TRUE(reports.log.empty()) << "dismissed";
    press(button.x + 8, button.y + 8);
    EXPECT_EQ(reports.log.back(), "print");
}

TEST_F(TableCommandsTest, TheCellMenuShowsValuesWholeButNeverAPassword) {
    fill();
    struct Case {
        int column;
        std::string shown;
    };
    const std::vector<Case> cases = {{0, "Pat"}, {1, "****"}, {3, value(1, u"Balance")}};
    for (const Case& c : cases) {
        // Emptied per case, so that the size check below counts the box of this press alone.
        messages.boxes.clear();
        menus.answers = {zekTable::kShowFullValueCommand};
        rightPressCell(1, c.column);
        // The right press selects the cell as well as opening its menu.
        EXPECT_EQ(table.getSelectedRow(), 1);
        EXPECT_EQ(table.getSelectedColumn(), c.column);
        EXPECT_EQ(menus.lastMenu(), "Show full cell value=2 Separator=1 Copy=3 Paste=4");
        ASSERT_EQ(messages.boxes.size(), 1u) << c.column;
        EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
        EXPECT_EQ(messages.boxes[0].caption.toUtf8(), "Full Cell Value");
        EXPECT_EQ(messages.boxes[0].text.toUtf8(), c.shown) << "the stored value, a password masked";
    }

    // Paste goes through the read-only write: nothing changes.
    menus.answers = {zekTable::kPasteCommand};
    rightPressCell(0, 0);
    EXPECT_EQ(value(0, u"FirstName"), "Sam");
    // Outside the rows no menu opens.
    const size_t menusBefore = menus.shown.size();
    const zekRect& data = table.getDataRect();
    // Two rows do not fill the data area, so a point just above its bottom edge lies below the
    // last row.
    host.native->mouse(NativeMessageKind::RightButtonDown, data.x + 5, data.bottom() - 2);
    EXPECT_EQ(menus.shown.size(), menusBefore);
}

} // namespace
