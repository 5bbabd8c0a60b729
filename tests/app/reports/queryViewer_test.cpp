// The query viewer over the shell's real SQLite file: the rows of a bound SELECT copied into the
// grid under the columns added, in their order.
#include "app/reports/QueryViewerDialog.h"
#include "queriesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using reportstest::QueriesTest;
using shelltest::utf8;

// Copies the grid out as text, row by row in column order. Cells are fetched by column name, and
// each starts from a fresh empty string, so a column the query does not supply reads as "" and
// cannot repeat the value of its neighbour.
std::vector<std::vector<std::string>> rows(zekGrid& grid) {
    std::vector<std::vector<std::string>> out;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        std::vector<std::string> cells;
        for (int c = 0; c < grid.getColumnCount(); ++c) {
            zekString text;
            grid.getValue(row, grid.getColumn(c)->name, text);
            cells.push_back(utf8(text));
        }
        out.push_back(cells);
    }
    return out;
}

class QueryViewerTest : public QueriesTest {
protected:
    // The base SetUp must come first, as it prepares the database that sql writes to. The columns
    // have no types, so SQLite keeps each value as inserted: 2 stays an integer and 19.8 a real
    // number.
    void SetUp() override {
        QueriesTest::SetUp();
        sql("CREATE TABLE History (Name, UpdateDateTime, OrderQuantity, ItemTotal, CustomerID)");
        sql("INSERT INTO History VALUES ('Phone', '20240105', 2, 19.8, 'C1')");
        sql("INSERT INTO History VALUES ('Case', '', NULL, 5, 'C1')");
        // Belongs to C2 and must be held back by the bound customer id.
        sql("INSERT INTO History VALUES ('Other', '20240106', 1, 1, 'C2')");
    }
};

TEST_F(QueryViewerTest, CopiesTheRowsUnderTheColumnsAdded) {
    // The customer id travels as a bound value, so the test also shows that the dialog passes the
    // statement's values on. The descending order puts Phone before Case.
    SqlStatement statement(u"SELECT * FROM History WHERE CustomerID = ? ORDER BY Name DESC");
    statement.values = {SqlValue::ofText(u"C1")};
    struct Case {
        const char* name;
        SqlStatement sql;
        std::vector<QueryViewerColumn> columns;
        std::vector<std::vector<std::string>> shown;
    };
    // NoSuchColumn is in no row of the table: the column is still shown, with empty cells. A
    // refused or empty statement gives a grid with its columns and no rows.
    const std::vector<Case> cases = {
        // Added order, not the SELECT's; names matched without regard to case; NULL and "" empty.
        {"history",
         statement,
         {{u"itemtotal", u"Total", 1, 6},
          {u"Name", u"Product", 2, 1},
          {u"OrderQuantity", u"Quantity", 1, 6},
          {u"UpdateDateTime", u"Date", 1, 7},
          {u"NoSuchColumn", u"None", 1, 1}},
         {{"19.8", "Phone", "2", "20240105", ""}, {"5", "Case", "", "", ""}}},
        {"no rows", SqlStatement(u"SELECT * FROM History WHERE 0"), {{u"Name", u"Product", 2, 1}}, {}},
        {"refused", SqlStatement(u"SELECT * FROM Nowhere"), {{u"Name", u"Product", 2, 1}}, {}},
        {"no columns", statement, {}, {}},
        {"no statement", SqlStatement(), {{u"Name", u"Product", 2, 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueryViewerDialog dialog(c.sql);
        dialog.setTitle(u"Customer Sales History");
        // The columns go in before the dialog is shown, because the grid is filled from them when
        // it opens.
        for (const QueryViewerColumn& column : c.columns)
            dialog.addColumn(column.name, column.caption, column.width, column.gridType);
        whileOpen(dialog, [&] {
            EXPECT_EQ(utf8(dialog.grid.getTitle()), "Customer Sales History");
            EXPECT_EQ(dialog.grid.getColumnCount(), static_cast<int>(c.columns.size()));
            // Whether the grid opens depends on the columns alone. It is open even for the refused
            // statement and closed only when no column was added.
            EXPECT_EQ(dialog.grid.isOpen(), c.columns.empty() ? 0 : 1);
            EXPECT_EQ(rows(dialog.grid), c.shown);
        });
    }
    // Checked after all the cases: not even the refused statement may bring up a message box.
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(QueryViewerTest, TheShellsCallShowsTheDialogAndOkOrCancelCloseIt) {
    // Pairs of button and expected accepted flag: 0 presses OK and gives 1, 1 presses Cancel and
    // gives 0.
    for (const auto& [button, accepted] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}) {
        QueryViewerDialog dialog(SqlStatement(u"SELECT Name FROM History"));
        dialog.addColumn(u"Name", u"Product", 2, 1);
        // Queued before showModal, since that call does not return until the dialog is closed.
        // There is no closeWindow here: the button has to close the dialog by itself.
        scope.platform.then([&] { (button == 0 ? dialog.okButton : dialog.cancelButton).fireAction(); });
        // Returns 1 for OK and Cancel alike, so the answer must be read from accepted.
        ASSERT_EQ(dialog.showModal(&owner), 1);
        EXPECT_EQ(dialog.accepted, accepted);
    }
    std::vector<std::vector<std::string>> seen;
    zekString title;
    // showQueryViewer makes its own dialog, so the step reaches it through the newest live window
    // of the platform. Title and rows are copied out while it is open, for the checks that follow
    // the call.
    scope.platform.then([&] {
        auto* dialog = dynamic_cast<QueryViewerDialog*>(scope.platform.live.back()->userData);
        ASSERT_NE(dialog, nullptr);
        title = dialog->getTitle();
        seen = rows(dialog->grid);
        dialog->closeWindow();
    });
    // The lower-case name must still find the column Name, here through the shell's call.
    EXPECT_EQ(showQueryViewer(&owner, SqlStatement(u"SELECT Name FROM History ORDER BY Name"),
                              u"Customer Refund History", {{u"name", u"Product", 2, 1}}),
              1);
    EXPECT_EQ(utf8(title), "Customer Refund History");
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"Case"}, {"Other"}, {"Phone"}}));
}

} // namespace
