// The data table's columns, binding and values on a real SQLite file: filters bound by the record
// set, rows of other locations and deactivated rows left out, reading cells, sorting, lookups,
// the formatted texts and the selection.

#include "tableFixtures.h"

#include "foundation/dates.h"

namespace {

using namespace tabletest;

// Adds one entry for each report, so a comparison of the whole list also catches a report too many
// or a missing one.
class SelectionLog : public zekSelectionHandler {
public:
    void selectionPerformed(SelectionEvent* event) override { rows.push_back(event->selectedRow); }
    std::vector<std::int64_t> rows;
};

// These tests never paint. Binding, reading, sorting and selecting cells work without a layout.
class TableDataTest : public TableTest {
protected:
    void addNameColumns() {
        addTableColumn(table, u"FirstName", u"First Name", 30, 1);
        addTableColumn(table, u"LastName", u"Last Name", 30, 1);
        addTableColumn(table, u"Select", u"Select", 10, 17);
    }
};

TEST_F(TableDataTest, ColumnsKeepVisibleOnesFirstAndAdjustByType) {
    ASSERT_EQ(db.built, 1);
    // The hidden column comes first on purpose: the next one, being visible, has to be placed in
    // front of it.
    EXPECT_EQ(addTableColumn(table, u"Hidden", u"Hidden", 40, 1, 0, 0), 0);
    // The result is not the position of the new column. "First" lands at index 0, yet the call
    // returns 1 because there are now two columns.
    EXPECT_EQ(addTableColumn(table, u"First", u"First", 30, 1), 1) << "the column count minus 1";
    EXPECT_EQ(table.getColumn(0).name.toUtf8(), "First");
    EXPECT_EQ(table.getColumn(1).weight, 0) << "a hidden column has no share";
    EXPECT_EQ(table.visibleColumnCount(), 1);

    struct Case {
        int type;
        int editable;
        int alignment;
        const char16_t* mask;
        int storedType;
        int storedEditable;
        int picker;
        int storedAlignment;
        std::string storedMask;
    };
    // The first four values are passed in, the other five are expected back. Type 5 is stored as
    // 11, and type 16 replaces the given mask with its own. An editable type 7 becomes a date
    // picker, with editable and alignment set to 0; one that is not editable keeps its alignment
    // of 2. Types 17, 19 and 20 lose their editable flag, while type 4 keeps it.
    const std::vector<Case> cases = {
        {5, 1, 2, u"", 11, 1, 0, 2, ""},  {16, 0, 0, u"##-##", 16, 0, 0, 0, "(###) ###-####"},
        {7, 1, 2, u"", 7, 0, 1, 0, ""},   {7, 0, 2, u"", 7, 0, 0, 2, ""},
        {17, 1, 4, u"", 17, 0, 0, 4, ""}, {19, 1, 0, u"", 19, 0, 0, 0, ""},
        {20, 1, 0, u"", 20, 0, 0, 0, ""}, {4, 1, 0, u"", 4, 1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const int index = addTableColumn(table, u"C", u"C", 10, c.type, c.editable, 1, c.alignment, c.mask);
        // The new column is the last visible one, just in front of the hidden one, so it is found
        // through the visible count and not through the returned index.
        const zekTable::ListBaseColumn& column = table.getColumn(table.visibleColumnCount() - 1);
        EXPECT_EQ(index, table.getColumnCount() - 1);
        EXPECT_EQ(column.type, c.storedType) << c.type;
        EXPECT_EQ(column.editable, c.storedEditable) << c.type;
        EXPECT_EQ(column.datePicker, c.picker) << c.type;
        EXPECT_EQ(column.alignment, c.storedAlignment) << c.type;
        EXPECT_EQ(column.mask.toUtf8(), c.storedMask) << c.type;
    }
    EXPECT_EQ(table.getColumn(table.getColumnCount() - 1).name.toUtf8(), "Hidden") << "hidden stays last";
    // Column names are found regardless of case, and -1 stands for no match.
    EXPECT_EQ(table.findColumn(u"HIDDEN"), table.getColumnCount() - 1);
    EXPECT_EQ(table.findColumn(u"Missing"), -1);
}

TEST_F(TableDataTest, FiltersAreBoundAndOtherLocationsAndInactiveRowsStayOut) {
    const zekString wanted = db.addCustomer(u"Pat", u"O'Brien");
    db.addCustomer(u"Sam", u"Obrien");
    const zekString inactive = db.addCustomer(u"Ann", u"O'Brien");
    const zekString elsewhere = db.addCustomer(u"Kim", u"O'Brien");
    // A saved customer is active and at the current location, so the two rows that must stay out
    // are changed directly in the database.
    ASSERT_TRUE(
        db.records.exec("UPDATE Customer SET isactive = 'N' WHERE zekuid = '" + inactive.toUtf8() + "'"));
    ASSERT_TRUE(db.records.exec("UPDATE Customer SET locationid = 'other' WHERE zekuid = '" +
                                elsewhere.toUtf8() + "'"));
    addNameColumns();

    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        std::int64_t rows;
    };
    // "O'B" fits three customers, but the inactive one and the one elsewhere are left out, so 1
    // remains. "'bri" matches "O'Brien" regardless of case. "O" finds Pat and Sam. The quotes in
    // the last value are plain text, and no last name starts with it, so the result is 0.
    const std::vector<Case> cases = {
        {u"LastName", u"StartsWith", u"O'B", 1},
        {u"LastName", u"Contains", u"'bri", 1},
        {u"LastName", u"StartsWith", u"O", 2},
        {u"LastName", u"StartsWith", u"x' OR '1'='1", 0},
    };
    for (const Case& c : cases) {
        table.addFilter(c.column, c.op, c.value, 0, 0);
        ASSERT_EQ(table.load(u"Customer", 1), 1);
        // A successful load uses up the pending filters, so each case starts without those of the
        // case before.
        EXPECT_TRUE(table.getPendingFilters().empty());
        EXPECT_EQ(table.getRowCount(), c.rows) << zekString(c.value).toUtf8();
    }
    table.addFilter(u"LastName", u"StartsWith", u"O'B", 0, 0);
    ASSERT_EQ(table.load(u"Customer", 0), 1);
    // Reading goes by field name, so zekuid can be read although no column shows it.
    EXPECT_EQ(value(0, u"zekuid"), wanted.toUtf8()) << "a field that is not a column";
    EXPECT_EQ(value(0, u"LASTNAME"), "O'Brien");
}

TEST_F(TableDataTest, AFailedLoadKeepsItsFiltersForTheNextOne) {
    db.addCustomer(u"Pat", u"O'Brien");
    db.addCustomer(u"Sam", u"O'Brien");
    db.addCustomer(u"Pat", u"Smith");
    addNameColumns();
    // Either filter alone would find two customers: Pat fits O'Brien and Smith, Brien fits Pat and
    // Sam. A count of 1 at the end therefore needs both.
    table.addFilter(u"FirstName", u"StartsWith", u"Pat", 0, 0);
    EXPECT_EQ(table.load(u"NoSuchTable", 1), 0);
    // After the failed load the table is unbound and has no rows, but the filter is still pending
    // and the next load uses it.
    EXPECT_EQ(table.isBound(), 0);
    EXPECT_EQ(table.getRowCount(), 0);
    EXPECT_EQ(table.getPendingFilters().size(), 1u);
    table.addFilter(u"LastName", u"Contains", u"Brien", 0, 0);
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    EXPECT_EQ(table.getRowCount(), 1) << "old and new filters together";
    EXPECT_EQ(value(0, u"LastName"), "O'Brien");
    EXPECT_EQ(value(0, u"FirstName"), "Pat");
}

TEST_F(TableDataTest, CellsReadThroughTheRecordSetAndEveryWriteIsRefused) {
    addNameColumns();
    // The text starts with a value so that the test can see a failed read empty it instead of
    // leaving it as it was.
    zekString text = u"stale";
    EXPECT_EQ(table.getValue(0, u"Select", text), 0) << "unbound: no rows, not even a button's caption";
    EXPECT_EQ(text.toUtf8(), "");
    db.addCustomer(u"Pat", u"Lee");
    db.addCustomer(u"Sam", u"Ray");
    ASSERT_EQ(table.load(u"Customer", 0), 1);
    for (std::int64_t row : {0, 1}) {
        EXPECT_EQ(table.getValue(row, u"Select", text), 1);
        EXPECT_EQ(text.toUtf8(), "Select");
    }
    EXPECT_EQ(value(0, u"FirstName"), "Sam") << "newest first";
    // The rows just outside the valid range 0 to 1, one on each side.
    for (std::int64_t row : {-1, 2}) {
        text = u"stale";
        EXPECT_EQ(table.getValue(row, u"FirstName", text), 0) << row;
        EXPECT_EQ(text.toUtf8(), "");
    }
    EXPECT_EQ(table.getValue(0, u"NoSuchField", text), 0);
    EXPECT_EQ(table.setValue(0, u"FirstName", u"Changed"), 0);
    EXPECT_EQ(value(0, u"FirstName"), "Sam");
    // Asks the database directly, because the table alone could not show whether the refused write
    // had reached the file.
    EXPECT_EQ(db.records.count("Customer WHERE FirstName = 'Changed'"), 0);
}

TEST_F(TableDataTest, SortingGoesThroughTheRecordSet) {
    // Saved in this order, the newest-first listing is Bard, Abel, Cole, which matches neither
    // sort direction, so both sorts have to change something.
    for (const char16_t* name : {u"Cole", u"Abel", u"Bard"}) db.addCustomer(u"Pat", name);
    addNameColumns();
    SelectionLog selections;
    table.setSelectionHandler(&selections);
    EXPECT_EQ(table.sortBy(u"LastName", 1, 0), 0) << "no rows yet";
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    // Starts from the last row and the second column, so that after the sort the return to row 0
    // and the kept column can be told apart.
    table.selectCell(2, 1);
    ASSERT_EQ(table.sortBy(u"LastName", 1, 0), 1);
    EXPECT_EQ(value(0, u"LastName") + value(1, u"LastName") + value(2, u"LastName"), "AbelBardCole");
    EXPECT_EQ(table.getSortDirection(), u'A');
    EXPECT_EQ(table.getSelectedRow(), 0);
    EXPECT_EQ(table.getSelectedColumn(), 1) << "the column is kept";
    // The 2 comes from selecting the cell and the 0 from the sort, which reports its move to the
    // first row. The load before added no entry.
    EXPECT_EQ(selections.rows, std::vector<std::int64_t>({2, 0}));
    ASSERT_EQ(table.sortBy(u"lastname", 0, 0), 1);
    EXPECT_EQ(value(0, u"LastName"), "Cole");
    EXPECT_EQ(table.getSortDirection(), u'D');
    // The sort was asked for in lower case, but the name reported is the one the column was added
    // with.
    EXPECT_EQ(table.getSortColumn().toUtf8(), "LastName");
    EXPECT_EQ(table.sortBy(u"Select", 1, 0), 0) << "a button column";
    EXPECT_EQ(table.sortBy(u"Missing", 1, 0), 0);
    // The two refused sorts leave the direction of the last successful one in place.
    EXPECT_EQ(table.getSortDirection(), u'D');
}

TEST_F(TableDataTest, LookupTextsFallBackToTheValueAndKnowTheAdministrator) {
    addTableColumn(table, u"IdentityEmployeeNo", u"Employee", 30, 2);
    addTableColumn(table, u"Category", u"Category", 30, 2);
    zekString text;
    struct Case {
        const char16_t* column;
        const char16_t* value;
        int result;
        std::string text;
    };
    // Without a loaded table the numbers 0 and -5 already give "Administrator", whatever the case
    // of the column name. Other numbers, such as 7, give no text and the result 0.
    const std::vector<Case> unbound = {
        {u"identityEMPLOYEEno", u"0", 1, "Administrator"},
        {u"IdentityEmployeeNo", u"-5", 1, "Administrator"},
        {u"IdentityEmployeeNo", u"7", 0, ""},
        {u"Missing", u"7", 0, ""},
    };
    for (const Case& c : unbound) {
        text = u"";
        EXPECT_EQ(table.getLookupText(c.column, c.value, text), c.result) << zekString(c.value).toUtf8();
        EXPECT_EQ(text.toUtf8(), c.text);
    }
    db.addCustomer(u"Pat", u"Lee");
    ASSERT_EQ(table.load(u"Customer", 0), 1);
    // Once loaded, a value without a text of its own is shown as it is and counts as found. A
    // column that does not exist still gives 0.
    const std::vector<Case> bound = {
        {u"IdentityEmployeeNo", u"7", 1, "7"},
        {u"Category", u"Phones", 1, "Phones"},
        {u"Category", u"PHONES", 1, "PHONES"},
        {u"Missing", u"7", 0, ""},
    };
    for (const Case& c : bound) {
        text = u"";
        EXPECT_EQ(table.getLookupText(c.column, c.value, text), c.result) << zekString(c.value).toUtf8();
        EXPECT_EQ(text.toUtf8(), c.text);
    }
    // "Phones" and "PHONES" were both looked up in this column and count as one value.
    EXPECT_EQ(table.getColumn(1).seenValues.size(), 1u) << "each value remembered once, ignoring case";
}

TEST_F(TableDataTest, CellTextsAreFormattedByTypeAndPasswordsMasked) {
    struct Case {
        int type;
        const char16_t* mask;
        const char16_t* value;
        zekString expected;
    };
    // An empty value stays empty and does not become "0.00" or a bare mask. Type 15 gives one star
    // per character. Type 20 goes by length: 8 digits are shown as a date, 14 as a timestamp, and
    // 10 are left as they are. Type 17 shows its caption whatever the value, and the unknown type
    // 99 passes the value through.
    const std::vector<Case> cases = {
        {1, u"", u"12.5", u"12.5"},
        {3, u"##-##", u"1234", u"12-34"},
        {3, u"##-##", u"", u""},
        {6, u"", u"12.5", u"12.50"},
        {6, u"", u"", u""},
        {18, u"", u"12.5", u"12.5"},
        {7, u"", u"20240315", formatDateForDisplay(u"20240315")},
        {15, u"", u"s3cr3t!", u"*******"},
        {16, u"", u"5551234567", u"(555) 123-4567"},
        {19, u"", u"930", u"09:30"},
        {20, u"", u"20240315", formatDateForDisplay(u"20240315")},
        {20, u"", u"20240315101112", formatTimestampForDisplay(u"20240315101112")},
        {20, u"", u"2024031510", u"2024031510"},
        {17, u"", u"anything", u"Press"},
        {99, u"", u"as is", u"as is"},
    };
    for (const Case& c : cases) {
        // With no hidden columns in this table, the returned index is also the position of the new
        // column.
        const int index = addTableColumn(table, u"C", u"Press", 10, c.type, 0, 1, 0, c.mask);
        EXPECT_EQ(table.getDisplayText(index, c.value).toUtf8(), c.expected.toUtf8()) << c.type;
    }
}

TEST_F(TableDataTest, SelectingARowTellsTheHandlerAndTheRowWalkEndsAtTheLast) {
    for (const char16_t* name : {u"A", u"B", u"C"}) db.addCustomer(u"Pat", name);
    addNameColumns();
    SelectionLog selections;
    table.setSelectionHandler(&selections);
    std::int64_t row = -1;
    EXPECT_EQ(table.selectFirstRow(row), 0) << "no rows";
    ASSERT_EQ(table.load(u"Customer", 0), 1);
    // The first call reports row 1 and the second changes just the column. The other three are
    // ignored: row 3 and row -1 lie outside rows 0 to 2, and column 3 lies outside columns 0 to 2.
    table.selectCell(1, 0);
    table.selectCell(1, 1);
    table.selectCell(3, 0);
    table.selectCell(1, 3);
    table.selectCell(-1, 0);
    EXPECT_EQ(table.getSelectedRow(), 1);
    EXPECT_EQ(table.getSelectedColumn(), 1);
    EXPECT_EQ(selections.rows, std::vector<std::int64_t>({1})) << "a new column alone is no new row";
    ASSERT_EQ(table.selectFirstRow(row), 1);
    EXPECT_EQ(row, 0);
    std::vector<std::int64_t> walked;
    while (table.selectNextRow(row)) walked.push_back(row);
    // Each step selects the next row and stores its number in the variable. At the last row the
    // call returns 0, which ends the loop with row 2 still selected.
    EXPECT_EQ(walked, std::vector<std::int64_t>({1, 2}));
    EXPECT_EQ(table.getSelectedRow(), 2);
    EXPECT_EQ(selections.rows, std::vector<std::int64_t>({1, 0, 1, 2}));
}

} // namespace
