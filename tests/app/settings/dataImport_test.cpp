/*
 * Takes text files and workbooks through the data import dialog and compares the preview, the
 * closing message and the stored rows. The usual path is previewText, which chooses the kind,
 * answers the file chooser, maps columns by caption and presses Preview; the test then fires
 * Import Now inside the same inDialog call. Refused rows are listed by number while the others are
 * stored, whereas a database failure undoes the whole import. The fixture's scripted chooser and
 * message log are shared by the dialogs of a test, so paths are set before a file button is fired
 * and the log is cleared between runs.
 */
#include "app/settings/DataImportDialog.h"

#include "database/support/PythonRunner.h"
#include "records/core/Customer.h"
#include "records/core/Product.h"
#include "settingsFixture.h"

#include <map>

namespace {

using namespace settingstest;

class DataImportTest : public SetupTest {
protected:
    std::string textFile(const std::string& name, const std::string& bytes) {
        apptest::writeFile(folder.file(name), bytes);
        return folder.file(name);
    }

    // Sets "Source Column#" (and "Default Value") of the mapping rows named by their captions.
    static void map(DataImportDialog& dialog, const std::map<std::string, std::string>& columns,
                    const std::map<std::string, std::string>& defaults = {}) {
        // Goes through the grid rows rather than the maps, so a caption that does not exist for
        // the chosen kind is passed over without an error. mappingChanged is called by hand after
        // the source column is written, because that is the step that refreshes the parsed text; a
        // default value is written without it.
        for (std::int64_t row = 0; row < dialog.mappingGrid.getRowCount(); ++row) {
            zekString target;
            dialog.mappingGrid.getValue(row, DataImportDialog::kTargetColumn, target);
            if (auto it = columns.find(utf8(target)); it != columns.end()) {
                dialog.mappingGrid.setValue(row, DataImportDialog::kSourceColumn,
                                            zekString::utf8ToWide(it->second));
                dialog.mappingChanged(row);
            }
            if (auto it = defaults.find(utf8(target)); it != defaults.end())
                dialog.mappingGrid.setValue(row, DataImportDialog::kDefaultColumn,
                                            zekString::utf8ToWide(it->second));
        }
    }
    // Sets the selector and then applies the kind with a call of its own, which also sets up the
    // mapping grid.
    static void chooseKind(DataImportDialog& dialog, const zekString& kind) {
        dialog.kindSelector.selectValue(kind);
        dialog.selectImportType(kind);
    }
    static std::string cell(DataImportDialog& dialog, std::int64_t row, const zekString& column) {
        zekString text;
        dialog.previewGrid.getValue(row, column, text);
        return utf8(text);
    }
    // Without a box this gives an empty text, so a missing message fails the comparison instead of
    // reading from an empty list.
    std::string lastBox() const { return messages.boxes.empty() ? "" : messages.boxes.back().text; }

    // A text file of that kind through the first page and "Preview".
    void previewText(DataImportDialog& dialog, const zekString& kind, const std::string& path,
                     const std::string& fieldCount, const std::map<std::string, std::string>& columns,
                     const std::map<std::string, std::string>& defaults = {}, int excludeHeader = 0,
                     const zekString& delimiter = u"|") {
        // The order matters: the kind decides which rows the mapping grid has, so it comes before
        // map. The delimiter is set before the file is chosen because the choice already checks
        // the first line against it, and the chooser takes its answer from files.paths.
        chooseKind(dialog, kind);
        dialog.delimiterField.setText(delimiter);
        files.paths = {path};
        dialog.textButton.fireAction();
        dialog.fieldCountField.setText(zekString::utf8ToWide(fieldCount));
        dialog.excludeHeaderBox.setChecked(excludeHeader);
        map(dialog, columns, defaults);
        dialog.previewButton.fireAction();
    }
};

// The numbers are places in a line, counted from 1, and stay text because they are typed into the
// grid. Both note captions are mapped so that the joining of the two can be seen.
const std::map<std::string, std::string> kCustomerColumns = {
    {"FIRST NAME", "1"},     {"LAST NAME", "2"},       {"ADDRESS LINE 1", "3"},
    {"ADDRESS LINE 2", "4"}, {"CUSTOMER NOTE", "5"},   {"NOTE", "6"},
    {"CREDIT CARD#", "7"},   {"INITIAL BALANCE", "8"}, {"DATE OF BIRTH", "9"},
};

TEST_F(DataImportTest, ACustomerListIsImportedWithHonestCountsAndWhatThePreviewShowed) {
    // The header has 8 fields; the ninth (date of birth) is still imported where a line has it.
    const std::string path =
        textFile("customers.txt", "First|Last|Addr1|Addr2|Note A|Note B|Card|Balance\n"
                                  "Ada|Lovelace|1 Main St||vip|pays cash|4111111111111111|"
                                  "12.5|1990-03-04\n"
                                  "\n"
                                  "Bob||2 Side St|Apt 3|||||\n"
                                  "Cyd|Marsh|3 Hill Rd|| |later||x\n");
    DataImportDialog dialog;
    inDialog(dialog, [&] {
        // The header is left out, and nine is typed although the header has eight names. The
        // default for the second address line has outer blanks to show that they are trimmed.
        previewText(dialog, u"CUSTOMERS", path, "9", kCustomerColumns, {{"ADDRESS LINE 2", " Suite 9 "}}, 1);
        ASSERT_EQ(dialog.previewGrid.getRowCount(), 3) << "the blank line adds no row";
        EXPECT_EQ(cell(dialog, 0, u"CreditCardNumber"), "1111") << "only the last four digits are shown";
        EXPECT_EQ(cell(dialog, 0, u"AddressLine2"), "Suite 9") << "an empty value takes the default";
        EXPECT_EQ(cell(dialog, 1, u"AddressLine2"), "Apt 3");
        EXPECT_EQ(cell(dialog, 0, u"CustomerNote"), "vip");
        EXPECT_EQ(cell(dialog, 0, u"Note"), "pays cash");
        // What the user corrects in the preview is what is stored.
        dialog.previewGrid.setValue(2, u"FirstName", u"Cydney");
        dialog.importButton.fireAction();
    });
    // Row numbers count the preview rows from 1, not the lines of the file. Bob stands on the
    // fourth line, after the header, Ada and a blank line, and is reported as row 2.
    EXPECT_EQ(lastBox(), "Imported 2 Records.\n\nNot imported:\nRow 2: Last name is not set");
    EXPECT_EQ(messages.boxes.back().caption, "Import completed");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer"), "2");
    // The two notes are joined with a blank, and 1990-03-04 is stored as 19900304. The empty
    // second address line took the trimmed default.
    EXPECT_EQ(
        scalar("SELECT Note || '/' || AddressLine2 || '/' || DateOfBirth || '/' || Balance FROM Customer "
               "WHERE FirstName = 'Ada'"),
        "vip pays cash/Suite 9/19900304/12.5");
    // Cyd's first note is a single blank, so the second one stands alone without a leading blank.
    // Her balance of "x" does not keep the row out. That she is found as Cydney shows that the
    // edited preview cell was used.
    EXPECT_EQ(scalar("SELECT Note FROM Customer WHERE FirstName = 'Cydney'"), "later");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer WHERE CreditCardNumber LIKE '%4111%'"), "0")
        << "the card number is stored enciphered";
    // Loading the record deciphers the card number. It comes back with its sixteen digits,
    // although the preview cell showed four.
    Customer ada;
    std::int64_t count = 0;
    ASSERT_EQ(ada.loadByName(u"Ada Lovelace", count), 1);
    EXPECT_EQ(utf8(ada.CreditCardNumber), "4111111111111111");
    EXPECT_EQ(top<DataImportDialog>(), nullptr) << "the dialog closed after its message";
}

TEST_F(DataImportTest, AWindows1252FileStoresTheSameCustomersAsItsUtf8Copy) {
    // A spreadsheet's comma file: a quoted address with commas, names with letters above ASCII.
    auto customers = [](const std::string& rene, const std::string& zoe) {
        // The two arguments already hold first and last name with the comma between them, so the
        // same text can be built in either encoding.
        return "First,Last,Addr1,Addr2\n"
               "Ada,Lovelace,\"12 Main St, Apt 4, Rear\",Springfield\n" +
               rene + ",2 Quai,Lyon\n" + zoe + ",3 Rd,Town\n";
    };
    const std::map<std::string, std::string> columns = {
        {"FIRST NAME", "1"}, {"LAST NAME", "2"}, {"ADDRESS LINE 1", "3"}, {"ADDRESS LINE 2", "4"}};
    // Sorting in the inner query makes the joined text independent of the order of insertion.
    const std::string storedRows =
        "SELECT group_concat(x, '; ') FROM (SELECT FirstName || '/' || LastName || '/' || AddressLine1 || "
        "'/' || AddressLine2 AS x FROM Customer ORDER BY FirstName)";
    std::vector<std::string> stored;
    // The literals are split before "er" because a hex escape in C++ takes in as many hex digits
    // as follow, and the e would become part of it.
    for (const std::string& bytes : {customers("Ren\xe9,M\xfcller", "Zo\xeb,Stra\xdf"
                                                                    "er"),
                                     customers("Ren\xc3\xa9,M\xc3\xbcller", "Zo\xc3\xab,Stra\xc3\x9f"
                                                                            "er")}) {
        // Both rounds use the same database, so the customers of the first encoding have to go
        // before the second is counted and listed.
        sql("DELETE FROM Customer");
        messages.boxes.clear();
        DataImportDialog dialog;
        inDialog(dialog, [&] {
            previewText(dialog, u"CUSTOMERS", textFile("customers.csv", bytes), "4", columns, {}, 1, u",");
            dialog.importButton.fireAction();
        });
        EXPECT_EQ(lastBox(), "Imported 3 Records.");
        stored.push_back(scalar(storedRows));
    }
    // The quotes keep the address in one field, and its commas are stored as blanks. With the
    // blank that already followed a comma, this makes the two blanks in "12 Main St  Apt 4".
    EXPECT_EQ(stored[0], "Ada/Lovelace/12 Main St  Apt 4  Rear/Springfield; "
                         "Ren\xc3\xa9/M\xc3\xbcller/2 Quai/Lyon; Zo\xc3\xab/Stra\xc3\x9f"
                         "er/3 Rd/Town");
    EXPECT_EQ(stored[1], stored[0]);
}

TEST_F(DataImportTest, ASpreadsheetsCsvUtf8WithAnAddressOfTwoLinesImportsWhole) {
    // Saved as "CSV UTF-8": a byte-order mark, CR LF line ends, no header row, and an address
    // cell of two lines, which the spreadsheet quotes.
    const std::string path =
        textFile("customers.csv", "\xEF\xBB\xBF"
                                  "5551234567,Ann,Lee,\"12 Main St\r\nApt 4\",Springfield\r\n"
                                  "5559876543,Bo,Ray,1 Elm,Town\r\n");
    DataImportDialog dialog;
    inDialog(dialog, [&] {
        previewText(dialog, u"CUSTOMERS", path, "5",
                    {{"TELEPHONE", "1"},
                     {"FIRST NAME", "2"},
                     {"LAST NAME", "3"},
                     {"ADDRESS LINE 1", "4"},
                     {"ADDRESS LINE 2", "5"}},
                    {}, 0, u",");
        // Cutting at the first line end would give four fields, since Springfield comes after the
        // line break inside the quotes.
        EXPECT_EQ(dialog.getFileFieldCount(), 5) << "the first record runs on over its address";
        // The byte-order mark must not stick to the first field, or the telephone number would
        // start with a character that no search matches.
        EXPECT_EQ(utf8(dialog.getSampleFields().front()), "5551234567");
        // Three physical lines make two records.
        EXPECT_EQ(dialog.previewGrid.getRowCount(), 2);
        dialog.importButton.fireAction();
    });
    EXPECT_EQ(lastBox(), "Imported 2 Records.");
    // The first customer, found by the number as the customer search finds it.
    int handle = 0;
    ASSERT_EQ(db.RecordsetCreate(handle), 1);
    // The filter is added before the recordset is opened, so the count below is of matching
    // customers rather than of the whole table.
    db.RecordsetAddFilterColumn(handle, u"Telephone", u"=", u"5551234567", 0, 0);
    ASSERT_EQ(db.RecordsetOpen(handle, Customer::tableName(), u"", 0), 1);
    std::int64_t found = 0;
    ASSERT_EQ(db.RecordsetGetRecordCount(handle, found), 1);
    ASSERT_EQ(found, 1);
    Customer ann;
    // The record is read while the recordset is still open; the handle is closed straight
    // afterwards.
    ASSERT_EQ(ann.loadFromRecordset(handle), 1);
    db.RecordsetClose(handle);
    EXPECT_EQ(utf8(ann.Name), "Ann Lee");
    // The CR LF inside the quoted address comes out as a single blank.
    EXPECT_EQ(utf8(ann.AddressLine1), "12 Main St Apt 4");
    EXPECT_EQ(utf8(ann.AddressLine2), "Springfield");
    EXPECT_EQ(scalar("SELECT Telephone || '/' || AddressLine1 || '/' || AddressLine2 FROM Customer "
                     "WHERE FirstName = 'Bo'"),
              "5559876543/1 Elm/Town");
}

TEST_F(DataImportTest, ManyRefusedRowsMakeAShortBoxAndTheWholeListGoesToTheLog) {
    const std::string log = utf8(getApplication().getLogFilePath());
    ASSERT_FALSE(log.empty());
    std::string bytes;
    // The second field is the last name and is left empty, so these 2000 rows are refused. The one
    // complete row after them shows that the import goes on to the end.
    for (int i = 1; i <= 2000; ++i) bytes += "Name" + std::to_string(i) + "||1 St|2 St\n";
    bytes += "Kept|Lee|1 St|2 St\n";
    DataImportDialog dialog;
    inDialog(dialog, [&] {
        previewText(
            dialog, u"CUSTOMERS", textFile("nolast.txt", bytes), "4",
            {{"FIRST NAME", "1"}, {"LAST NAME", "2"}, {"ADDRESS LINE 1", "3"}, {"ADDRESS LINE 2", "4"}});
        dialog.importButton.fireAction();
    });
    const std::string box = lastBox();
    std::vector<std::string> lines;
    // Splits the box at its line breaks. After the last piece end equals the size, so start
    // becomes size + 1 and the loop stops; a box ending in a line break would give a last empty
    // line.
    for (size_t start = 0, end; start <= box.size(); start = end + 1) {
        end = std::min(box.find('\n', start), box.size());
        lines.push_back(box.substr(start, end - start));
    }
    EXPECT_LE(lines.size(), 25u) << box;
    EXPECT_EQ(lines.front(), "Imported 1 Records.");
    EXPECT_EQ(lines[3], "Row 1: Last name is not set");
    EXPECT_EQ(lines[22], "Row 20: Last name is not set");
    EXPECT_EQ(lines.back(), "... and 1980 more rows were not imported");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer"), "1");
    // The log holds the full list, including row 2000, which the box leaves out.
    const std::string written = apptest::readFile(log);
    EXPECT_NE(written.find("did not import 2000 rows"), std::string::npos);
    EXPECT_NE(written.find("Row 2000: Last name is not set"), std::string::npos);
}

TEST_F(DataImportTest, TheDelimiterHintHasACellAsWideAsItsText) {
    DataImportDialog dialog;
    inDialog(dialog, [&] {
        dialog.getContentPanel()->repaint();
        for (const zekLabel* hint : {&dialog.getDelimiterHint(), &dialog.getFieldCountHint()}) {
            EXPECT_GE(hint->getWidth(), hint->getTextWidth()) << utf8(hint->getText());
            // Without this check a hint with no text would pass the width comparison above.
            EXPECT_GT(hint->getTextWidth(), 0);
        }
        // The right edge of the field may touch the left edge of its hint but not run into it.
        EXPECT_LE(dialog.delimiterField.getX() + dialog.delimiterField.getWidth(),
                  dialog.getDelimiterHint().getX());
    });
}

TEST_F(DataImportTest, ThePreviewRefusesFilesAndMappingsItCannotUse) {
    const std::string good = textFile("good.txt", "a|b|c|d\n1|2|3|4\n");
    // Only the second line has delimiters. The file is still refused, because the first line is
    // the one that is checked.
    const std::string single = textFile("single.txt", "only one field\nx|y|z\n");
    struct Case {
        const char* name;
        std::string file;
        std::map<std::string, std::string> columns;
        std::string box; // the first box: the file choice's or the preview's
    };
    const std::string notMapped =
        "Column [LAST NAME] has not been mapped. A required column must be mapped to a "
        "column in the file to be imported, or a Default Value MUST be entered.";
    // For a required column, 0 and a text that is not a number both count as not mapped. A source
    // column left empty brings no box here. Two fields pointing at the same file column are
    // refused, and the message names that column.
    const std::vector<Case> cases = {
        {"one field on the first line",
         single,
         {{"FIRST NAME", "1"}},
         "The selected file does not contain a matching delimiter, please make sure the delimiter you enter "
         "matches "
         "the delimiter used to separate fields in the file you are importing."},
        {"required mapped to 0", good, {{"FIRST NAME", "1"}, {"LAST NAME", "0"}}, notMapped},
        {"required mapped to text", good, {{"FIRST NAME", "1"}, {"LAST NAME", "x"}}, notMapped},
        {"two fields on one column",
         good,
         {{"FIRST NAME", "2"}, {"LAST NAME", "2"}},
         "You have mapped more than one column to the same target column: 2"},
        {"required left empty", good, {{"FIRST NAME", "1"}}, ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        DataImportDialog dialog;
        inDialog(dialog, [&] { previewText(dialog, u"CUSTOMERS", c.file, "4", c.columns); });
        // The first box is the one compared, since Preview is pressed even after the file choice
        // has complained and may add a box of its own.
        if (c.box.empty())
            EXPECT_TRUE(messages.boxes.empty()) << c.name << ": " << lastBox();
        else
            EXPECT_EQ(messages.boxes.empty() ? "" : messages.boxes.front().text, c.box) << c.name;
    }
    EXPECT_EQ(files.titles.back(), "csv");
}

TEST_F(DataImportTest, MappingShowsTheSampleFieldOrTheRangeAndSelectKeepsTheKind) {
    const std::string path = textFile("sample.txt", "Ann|Lee|Elm St\n");
    DataImportDialog dialog;
    inDialog(dialog, [&] {
        chooseKind(dialog, u"PRODUCTS");
        files.paths = {path};
        dialog.textButton.fireAction();
        // The entry "Select..." is not a kind. Picking it leaves the products and their mapping
        // rows in place.
        chooseKind(dialog, u"Select...");
        EXPECT_EQ(utf8(dialog.getImportType()), "PRODUCTS");
        EXPECT_EQ(utf8(dialog.mappingGrid.getTitle()), "Import Products");
        EXPECT_EQ(dialog.mappingGrid.getRowCount(), 31);
        struct Case {
            const char* typed;
            const char* parsed;
        };
        // The sample line has three fields, so 1 to 3 are valid: 2 shows Lee, while 0 and 4 show
        // the range. An emptied number clears the parsed text again.
        for (const Case& c : std::vector<Case>{{"2", "Lee"},
                                               {"3", "Elm St"},
                                               {"4", "Column# must be in the range 1-3"},
                                               {"0", "Column# must be in the range 1-3"},
                                               {"", ""}}) {
            dialog.mappingGrid.setValue(0, DataImportDialog::kSourceColumn, zekString::utf8ToWide(c.typed));
            dialog.mappingChanged(0);
            zekString parsed;
            dialog.mappingGrid.getValue(0, DataImportDialog::kParsedColumn, parsed);
            EXPECT_EQ(utf8(parsed), c.parsed) << c.typed;
        }
    });
}

// Writes two workbooks to the paths given as arguments. The products have a header, an empty row
// and a second sheet without data. P-1 has no SKU and P-3 repeats the one of P-2. The parts have
// no header and name an owner, P-9, that is not among the products.
const char* kProductBook = R"PY(
import sys, xlwt
book = xlwt.Workbook(encoding="utf-8")
sh = book.add_sheet("Sheet1")
rows = [["Id", "Sku", "Name", "Serialized", "Department", "Price"],
        ["P-1", "", "Blue Shirt #2", "True", "", 19.5],
        ["P-2", "HAT-1", "Hat", "yes", "D7", 5],
        ["", "", "", "", "", ""],
        ["P-3", "HAT-1", "Other hat", "y", "", 1]]
for r, row in enumerate(rows):
    for c, v in enumerate(row):
        sh.write(r, c, v)
parts = book.add_sheet("Parts")
book.save(sys.argv[1])
book = xlwt.Workbook(encoding="utf-8")
sh = book.add_sheet("Sheet1")
for r, row in enumerate([["P-1", "SN-1"], ["P-9", "SN-2"], ["P-2", "SN-3"]]):
    for c, v in enumerate(row):
        sh.write(r, c, v)
book.save(sys.argv[2])
)PY";

TEST_F(DataImportTest, AWorkbookOfProductsAndTheirPartsIsConvertedAndUnknownOwnersListed) {
    const std::string products = folder.file("products.xls"), parts = folder.file("parts.xls");
    PythonRun run = runPythonScript(folder.path(), "make.py", kProductBook, {products, parts});
    // Fatal, because without the workbooks nothing below can work; the output of the script is
    // shown as the reason.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    DataImportDialog dialog;
    inDialog(dialog, [&] {
        chooseKind(dialog, u"PRODUCTS");
        files.paths = {products};
        dialog.excelButton.fireAction();
        EXPECT_EQ(dialog.getFileKind(), 1);
        EXPECT_EQ(dialog.getFileFieldCount(), 6);
        dialog.excludeHeaderBox.setChecked(1);
        // CATEGORY ID has source column 0 together with a default, so the default of 1 is stored.
        // Without a default, a required column set to 0 would be refused.
        map(dialog,
            {{"PRODUCT ID", "1"},
             {"SKU", "2"},
             {"PRODUCT NAME", "3"},
             {"IS SERIALIZED", "4"},
             {"DEPARTMENT ID", "5"},
             {"PRICE", "6"},
             {"CATEGORY ID", "0"}},
            {{"CATEGORY ID", "1"}});
        dialog.previewButton.fireAction();
        // The sheet has five rows; the header and the empty one are dropped.
        EXPECT_EQ(dialog.previewGrid.getRowCount(), 3);
        dialog.importButton.fireAction();
    });
    EXPECT_EQ(messages.boxes.front().caption, "Warning");
    // P-3 is in the fifth row of the sheet but is row 3 of the preview. P-2 took the SKU first, so
    // the later product is the one refused.
    EXPECT_EQ(lastBox(),
              "Imported 2 Records.\n\nNot imported:\nRow 3: This sku is already assigned to another product");
    // A missing SKU is made from the name without its blanks and '#': "Blue Shirt #2" gives
    // BlueShirt2. The empty department is stored as "--".
    EXPECT_EQ(
        scalar(
            "SELECT Sku || '/' || IsSerialized || '/' || DepartmentID || '/' || CategoryID || '/' || Price "
            "FROM Product WHERE ImportedProductID = 'P-1'"),
        "BlueShirt2/Y/--/1/19.5");
    // "True" was stored as Y for P-1, while "yes" is stored as N here.
    EXPECT_EQ(
        scalar("SELECT IsSerialized || '/' || DepartmentID FROM Product WHERE ImportedProductID = 'P-2'"),
        "N/D7");

    messages.boxes.clear();
    // A second dialog, because the parts can find their owners only once the products are stored.
    DataImportDialog partsDialog;
    inDialog(partsDialog, [&] {
        chooseKind(partsDialog, u"PRODUCTPARTS");
        files.paths = {parts};
        partsDialog.excelButton.fireAction();
        map(partsDialog, {{"PRODUCT ID", "1"}, {"SERIAL NUMBER", "2"}});
        partsDialog.previewButton.fireAction();
        partsDialog.importButton.fireAction();
    });
    EXPECT_EQ(lastBox(), "Imported 2 Records.\n\nNot imported:\nRow 2: Unknown product id: P-9");
    // The join goes over zekuid, so it shows that a part is stored with its product's own key and
    // not with the "P-1" from the file.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProductPart p JOIN Product r ON r.zekuid = p.ProductID "
                     "WHERE p.SerialNumber IN ('SN-1', 'SN-3')"),
              "2");
}

TEST_F(DataImportTest, ImportNowAsksForTheKindsRightAndEmployeesGetThisLocation) {
    const std::string path = textFile("staff.txt", "Eve|Stone|1 Rd|2 Rd|f\n");
    const zekString clerk = addEmployee(u"CLERK", u"pw", u"1");
    // The current user and the permissions are separate state, so the permissions are reloaded
    // after the change of user.
    getApplication().setCurrentUser(clerk, u"CLERK");
    reloadCurrentUserPermissions();
    // Runs the same import twice with a new dialog, so the two results differ through the clerk's
    // rights alone. The single box after the first run shows that the preview works without the
    // right and that Import Now is refused.
    auto run = [&] {
        DataImportDialog dialog;
        inDialog(dialog, [&] {
            previewText(dialog, u"EMPLOYEES", path, "5",
                        {{"FIRST NAME", "1"},
                         {"LAST NAME", "2"},
                         {"ADDRESS LINE 1", "3"},
                         {"ADDRESS LINE 2", "4"},
                         {"GENDER", "5"}});
            dialog.importButton.fireAction();
        });
    };
    run();
    EXPECT_EQ(boxes(), "You do not have the proper permissions to access this feature|Unauthorized");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Employee WHERE FirstName = 'Eve'"), "0");

    // The right is stored for the employee first and then reloaded, so that the second run sees
    // it.
    setRights(clerk, {u"EditEmployees"});
    reloadCurrentUserPermissions();
    messages.boxes.clear();
    run();
    EXPECT_EQ(lastBox(), "Imported 1 Records.");
    // The lower-case f is stored as F. No column was mapped to the location number, which is taken
    // from the location of the database.
    EXPECT_EQ(scalar("SELECT Gender || '/' || LocationNumber FROM Employee WHERE FirstName = 'Eve'"),
              "F/" + utf8(db.getLocationId()));
}

TEST_F(DataImportTest, ADatabaseFailureUndoesTheWholeImportAndSaysSo) {
    // The trigger makes the insert of the second of three rows fail inside SQLite. Ann has been
    // inserted by then, so her row has to be undone.
    sql("CREATE TRIGGER refuse_boom BEFORE INSERT ON Customer WHEN NEW.FirstName = 'Boom' "
        "BEGIN SELECT RAISE(ABORT, 'disk quota exceeded'); END");
    const std::string path =
        textFile("boom.txt", "Ann|Lee|1 St|2 St\nBoom|Lee|3 St|4 St\nCal|Lee|5 St|6 St\n");
    DataImportDialog dialog;
    inDialog(dialog, [&] {
        previewText(
            dialog, u"CUSTOMERS", path, "4",
            {{"FIRST NAME", "1"}, {"LAST NAME", "2"}, {"ADDRESS LINE 1", "3"}, {"ADDRESS LINE 2", "4"}});
        dialog.importButton.fireAction();
        EXPECT_EQ(top<DataImportDialog>(), &dialog) << "the dialog stays open";
    });
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes.back().caption, "Import failed");
    EXPECT_NE(lastBox().find("nothing was imported"), std::string::npos) << lastBox();
    EXPECT_NE(lastBox().find("disk quota exceeded"), std::string::npos) << lastBox();
    // Neither Ann before the failure nor Cal after it may be stored. This differs from a refused
    // row, which leaves its neighbours in place.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer"), "0");
}

} // namespace
