// "Filtered Reports" over the shell's real SQLite file: report types, conditions (numbers compared
// as numbers), and the exports read back across the file boundary.
#include "app/reports/FilteredReports.h"
#include "database/support/PythonRunner.h"
#include "queriesFixture.h"
#include "records/core/Customer.h"
#include "records/core/Product.h"
#include "records/core/Supplier.h"
#include "records/core/accountQueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using reportstest::QueriesTest;
using shelltest::utf8;

// Collects the display texts in list order and drops the value stored with each entry, so a
// comparison with the result checks the order of the entries as well as their wording. An empty
// list gives an empty vector.
std::vector<std::string> items(zekComboBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.getItemCount(); ++i) {
        zekString text, value;
        list.getItem(i, text, value);
        texts.push_back(utf8(text));
    }
    return texts;
}

// Looks the column up by its name, not by its caption, and keeps the grid's row order. Callers
// that don't care about that order have to sort the result themselves.
std::vector<std::string> column(zekGrid& grid, const char16_t* name) {
    std::vector<std::string> values;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        zekString text;
        grid.getValue(row, name, text);
        values.push_back(utf8(text));
    }
    return values;
}

std::vector<std::string> columnCaptions(zekGrid& grid) {
    std::vector<std::string> texts;
    for (int i = 0; i < grid.getColumnCount(); ++i) texts.push_back(utf8(grid.getColumn(i)->caption));
    return texts;
}

// Each test starts with five customers, three suppliers and three products saved through their
// record classes. The tests then work the dialog through its controls: choose() picks the report
// type, and show() sets the condition and presses the button.
class FilteredReportsTest : public QueriesTest {
protected:
    // A failed ASSERT in here is fatal, so the test body doesn't run on half-filled tables.
    void SetUp() override {
        QueriesTest::SetUp();
        // Balances that sort differently as text and as numbers.
        for (const auto& [first, balance] : std::vector<std::pair<const char16_t*, double>>{
                 {u"Ann", 9}, {u"Bo", 100}, {u"Cy", 250}, {u"Di", 99.5}, {u"Ed", 1000}}) {
            // As texts the balances order as 100, 1000, 250, 9, 99.5; as numbers they order as 9,
            // 99.5, 100, 250, 1000. A text comparison with ">= 100" would therefore also let in
            // Ann (9) and Di (99.5).
            Customer customer;
            customer.FirstName = first;
            customer.LastName = u"Lee";
            customer.Telephone = u"555-0100";
            zekString message;
            ASSERT_EQ(customer.save(message), 1) << utf8(message);
            // The balance is booked in a second step against the customer's key, so the customer
            // has to be saved first.
            ASSERT_EQ(addToCustomerBalance(customer.zekuid, balance), 1);
        }
        // Ed's balance of 1000 meets ">= 100", so his absence from the results can only come from
        // his being inactive.
        sql("UPDATE Customer SET isactive = 'N' WHERE FirstName = 'Ed'");
        // "smi" occurs at the start of one name and inside another, in different letter case. That
        // separates "contains" from "startsWith" and shows that case is ignored.
        for (const char16_t* name : {u"Smith Supply", u"BLACKSMITH", u"Acme"}) {
            Supplier supplier;
            supplier.Name = name;
            zekString message;
            ASSERT_EQ(supplier.save(message), 1) << utf8(message);
        }
        for (const auto& [sku, stock] :
             std::vector<std::pair<const char16_t*, double>>{{u"A-1", 9}, {u"B-2", 10}, {u"C-3", 100}}) {
            Product product;
            product.Sku = sku;
            product.Name = zekString(u"Item ") + sku;
            product.CategoryID = u"CAT";
            // The stock figures 9, 10 and 100 also tell the two comparisons apart: as texts
            // neither "10" nor "100" is greater than "9", so "> 9" would find nothing.
            product.CurrentInventory = stock;
            zekString message;
            ASSERT_EQ(product.save(message), 1) << utf8(message);
        }
    }

    // An ASSERT in a helper leaves only the helper. The calling test goes on after the failure is
    // recorded.
    void choose(FilteredReports& dialog, const char16_t* type) {
        ASSERT_EQ(dialog.reportTypeList.selectText(type), 1);
    }

    // Shows the report with the condition (an empty filter text picks no column).
    void show(FilteredReports& dialog, const char16_t* filterText, const char16_t* operatorCode,
              const char16_t* value) {
        // With an empty filter text the column selected earlier stays in force; the loop over all
        // report types relies on this.
        if (zekString(filterText).length() > 0) ASSERT_EQ(dialog.filterColumnList.selectText(filterText), 1);
        // The operator is picked by its code, such as "startsWith", not by the text shown in the
        // list. The button comes last because the report is built from what the controls hold at
        // that moment.
        ASSERT_EQ(dialog.operatorList.selectValue(operatorCode), 1);
        dialog.filterValue.setText(value);
        dialog.showReportButton.fireAction();
    }
};

// Walks one open dialog through several report types in a row, so it also covers what a change of
// type must clear or replace.
TEST_F(FilteredReportsTest, ReportTypesSetUpTheGridAndTheFilterColumns) {
    FilteredReports dialog;
    whileOpen(dialog, [&] {
        EXPECT_EQ(utf8(dialog.getTitle()), "Filtered Reports");
        EXPECT_EQ(items(dialog.reportTypeList),
                  (std::vector<std::string>{"Customers", "Employees", "Payments", "Product Parts", "Products",
                                            "Refunds", "Returns", "Sales", "Suppliers"}));
        zekString code;
        dialog.operatorList.getSelectedValue(code);
        EXPECT_EQ(utf8(code), "contains");
        EXPECT_EQ(items(dialog.operatorList).size(), 8u);
        EXPECT_EQ(dialog.grid.getColumnCount(), 0);
        // Before a type is chosen there is nothing to show and nothing to complain about.
        dialog.showReportButton.fireAction();
        // Without a report type the button has to leave the grid closed rather than run a query
        // with no table.
        EXPECT_FALSE(dialog.grid.isOpen());

        choose(dialog, u"Products");
        EXPECT_EQ(utf8(dialog.tableName), "Product");
        show(dialog, u"", u"contains", u"");
        EXPECT_EQ(dialog.grid.getRowCount(), 3);
        choose(dialog, u"Sales");
        // The report's name and its table can differ: "Sales" reads OrderDetail.
        EXPECT_EQ(utf8(dialog.tableName), "OrderDetail");
        // The three product rows shown just before must be gone once another type is chosen, or
        // they would stand under the wrong columns.
        EXPECT_EQ(dialog.grid.getRowCount(), 0);
        EXPECT_EQ(columnCaptions(dialog.grid),
                  (std::vector<std::string>{"Date", "Product ID", "Name", "Quantity", "Unit Price"}));
        EXPECT_EQ(items(dialog.filterColumnList), (std::vector<std::string>{"ProductID", "Date", "Name"}));
        choose(dialog, u"Customers");
        EXPECT_EQ(items(dialog.filterColumnList),
                  (std::vector<std::string>{"Date Of Birth", "Telephone", "Balance"}));
        // Every type's table opens with its first filter column, and each column is one of it.
        for (const std::string& type : items(dialog.reportTypeList)) {
            // The converted string is a temporary. It lives until the end of this statement, so
            // the pointer from cStr() is valid for the whole call to choose() but must not be
            // kept.
            choose(dialog, zekString::utf8ToWide(type).cStr());
            std::vector<ColumnDescription> present;
            // Asks the database itself for the table's columns, so a grid column that the real
            // table lacks fails here under the name of its report type.
            ASSERT_EQ(db.getColumnNames(dialog.tableName, present), 1) << type;
            for (int c = 0; c < dialog.grid.getColumnCount(); ++c) {
                bool found = false;
                for (const ColumnDescription& d : present)
                    found = found || d.name.equalsNoCase(dialog.grid.getColumn(c)->name);
                EXPECT_TRUE(found) << type << " " << utf8(dialog.grid.getColumn(c)->name);
            }
            // Choosing a type refills the filter list, so the first entry is selected after
            // choose(). The empty filter text passed to show() then leaves that selection alone.
            ASSERT_EQ(dialog.filterColumnList.selectIndex(0), 1);
            // "0" is a valid number, so the condition is also accepted where the first filter
            // column is numeric. Only the opening of the grid is checked, since several tables
            // have no rows.
            show(dialog, u"", u">=", u"0");
            EXPECT_TRUE(dialog.grid.isOpen()) << type;
        }
    });
    EXPECT_EQ(dialog.accepted, 0);
    EXPECT_TRUE(messages.boxes.empty());
}

// Runs each condition in a dialog of its own and compares one column of the result.
TEST_F(FilteredReportsTest, ConditionsSelectTheActiveRows) {
    // The expected texts in "shown" must be listed in ascending byte order, because the actual
    // ones are sorted before the comparison. Capitals sort first, so "BLACKSMITH" precedes "Smith
    // Supply".
    struct Case {
        const char16_t* type;
        const char16_t* filter;
        const char16_t* operatorCode;
        const char16_t* value;
        const char16_t* shownColumn;
        std::vector<std::string> shown;
    };
    // "contains" works on the digits even for a number column: "9" finds 9 and 99.5 but not 100 or
    // 250. The Sku case "> B" is a text comparison, where "B-2" is above "B" because it is longer.
    const std::vector<Case> cases = {
        // Numbers compare as numbers, not as texts ("9" above "100").
        {u"Customers", u"Balance", u">=", u"100", u"FirstName", {"Bo", "Cy"}},
        {u"Customers", u"Balance", u"<", u"100", u"FirstName", {"Ann", "Di"}},
        {u"Customers", u"Balance", u"=", u"99.5", u"FirstName", {"Di"}},
        {u"Customers", u"Balance", u"contains", u"9", u"FirstName", {"Ann", "Di"}},
        {u"Products", u"Current Inventory", u">", u"9", u"Sku", {"B-2", "C-3"}},
        {u"Products", u"Current Inventory", u"<=", u"10", u"Sku", {"A-1", "B-2"}},
        {u"Products", u"Sku", u">", u"B", u"Sku", {"B-2", "C-3"}},
        {u"Suppliers", u"Name", u"contains", u"smi", u"Name", {"BLACKSMITH", "Smith Supply"}},
        {u"Suppliers", u"Name", u"startsWith", u"smi", u"Name", {"Smith Supply"}},
        {u"Suppliers", u"Name", u"endsWith", u"ME", u"Name", {"Acme"}},
        // A condition without a value lists every active row.
        {u"Customers", u"Balance", u">=", u"", u"FirstName", {"Ann", "Bo", "Cy", "Di"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(zekString(c.type) + u" " + c.filter + u" " + c.operatorCode + u" " + c.value));
        // A new dialog for each case keeps the column, operator and value of the previous one from
        // carrying over.
        FilteredReports dialog;
        // Declared outside the lambda, so the rows can still be compared after the dialog has
        // closed.
        std::vector<std::string> shown;
        whileOpen(dialog, [&] {
            choose(dialog, c.type);
            show(dialog, c.filter, c.operatorCode, c.value);
            shown = column(dialog.grid, c.shownColumn);
        });
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.shown);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

// A value that can't be read as a number must produce one error message and no rows, instead of
// being compared as text.
TEST_F(FilteredReportsTest, ANonNumberForANumberColumnIsRefused) {
    FilteredReports dialog;
    whileOpen(dialog, [&] {
        choose(dialog, u"Customers");
        show(dialog, u"Balance", u">=", u"abc");
        EXPECT_EQ(dialog.grid.getRowCount(), 0);
    });
    // Stops the test when the count is wrong, since the lines below index the first box.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Database Error");
    EXPECT_FALSE(messages.boxes[0].text.empty());
}

// Prints the first sheet with one line per row and "|" between cells. Number cells go through
// repr, so a telephone stored as a number would show up as something like 5550100.0, while a blank
// cell prints as nothing between two bars.
const char* kXlrdRows = R"PY(
import sys, xlrd
sh = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
for r in range(sh.nrows):
    print("|".join(repr(c.value) if c.ctype == xlrd.XL_CELL_NUMBER else str(c.value) for c in sh.row(r)))
)PY";

// Binary mode keeps the carriage returns and zero bytes that the comparison depends on. A file
// that can't be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts a zero byte after each character, so "Bo" becomes 42 00 6F 00. This is right for ASCII
// only, and it adds no byte-order mark.
std::string utf16le(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

// Exports one filtered grid twice and reads both files back. Balance picks the rows but isn't
// among the exported columns.
TEST_F(FilteredReportsTest, CustomersWithABalanceOfAtLeast100ExportToAWorkbookAndAPipeText) {
    PythonTempFolder target;
    folders.folder = zekString::utf8ToWide(target.path());
    // One menu answer for each of the three presses of the export button below.
    menus.choices = {2024, 2025, 0};
    FilteredReports dialog;
    whileOpen(dialog, [&] {
        choose(dialog, u"Customers");
        show(dialog, u"Balance", u">=", u"100");
        for (int i = 0; i < 3; ++i) dialog.exportButton.fireAction();
    });
    ASSERT_EQ(menus.shown.size(), 3u);
    EXPECT_EQ(menus.shown[0],
              (std::vector<std::string>{"Export to Excel", "Export to Text (Pipe Delimited Text File)"}));

    // The script is run with the workbook's path as its argument, so the file is judged by an
    // independent reader and not by the code that wrote it.
    PythonRun run = runPythonScript(target.path(), "rows.py", kXlrdRows, {target.file("output_1.xls")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Rows come in the record set's order.
    EXPECT_TRUE(run.output ==
                    "First Name|Last Name|Address|Telephone\nBo|Lee||555-0100\nCy|Lee||555-0100\n" ||
                run.output == "First Name|Last Name|Address|Telephone\nCy|Lee||555-0100\nBo|Lee||555-0100\n")
        << run.output;
    const std::string pipe = readFile(target.file("TableData_Piped.txt"));
    const std::string bo = "Bo|Lee||555-0100\r\n", cy = "Cy|Lee||555-0100\r\n";
    const std::string head = "First Name|Last Name|Address|Telephone\r\n";
    // The row order is taken from the workbook, so the text file must list Bo and Cy the same way
    // round. Neither name occurs in the heading, which keeps the search unambiguous.
    const std::string expected =
        run.output.find("Bo") < run.output.find("Cy") ? head + bo + cy : head + cy + bo;
    // Compares the whole file byte for byte, which also fixes the line ends and the absence of a
    // byte-order mark.
    EXPECT_EQ(pipe, utf16le(expected));
    // Two offers to open the files, both declined; the workbook's count message.
    std::vector<std::string> seen;
    for (const auto& box : messages.boxes) seen.push_back(box.caption);
    EXPECT_EQ(seen, (std::vector<std::string>{"View output file", "Export completed", "View output file"}));
}

} // namespace
