// The data table's exports across the file boundary: workbooks read back through xlrd and the
// pipe file compared byte for byte, with the folder choice, the questions and the opener scripted.

#include "database/support/PythonRunner.h"
#include "tableFixtures.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace tabletest;

// Per workbook: the row count, then each row's cells as "type:value" joined by "," (0 empty,
// 1 text, 2 number), rows joined by ";".
const char* kSheetDump = R"PY(
import sys, xlrd
sh = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
rows = []
for r in range(min(sh.nrows, int(sys.argv[2]))):
    cells = []
    for c in range(sh.row_len(r)):
        cell = sh.cell(r, c)
        cells.append("%d:%s" % (cell.ctype, repr(cell.value) if cell.ctype == xlrd.XL_CELL_NUMBER else cell.value))
    rows.append(",".join(cells))
print("%d|%s" % (sh.nrows, ";".join(rows)))
)PY";

// The text's UTF-16 code units as this (little-endian) machine keeps them.
std::string unitBytes(const zekString& text) {
    // Length counts 16-bit units, so the byte count is twice that. Nothing is put in front of the
    // text, which means the exported file has to start with the first caption, without a byte
    // order mark.
    return std::string(reinterpret_cast<const char*>(text.cStr()), static_cast<size_t>(text.length()) * 2);
}

class TableExportTest : public TableTest {
protected:
    // The chosen folder has no closing slash, yet the messages expected below show one, so the
    // export has to add it.
    TableExportTest() { dialogs.folder = zekString::utf8ToWide(folder.path()); }
    void addColumns() {
        addTableColumn(table, u"FirstName", u"First", 30, 1);
        // Hidden, and placed between shown columns: an export that went by position would put the
        // key under Secret.
        addTableColumn(table, u"zekuid", u"Key", 10, 1, 0, 0);
        addTableColumn(table, u"Note", u"Secret", 20, 15);
        addTableColumn(table, u"Balance", u"Owed", 20, 6);
        addTableColumn(table, u"Telephone", u"Phone", 20, 1);
    }
    void fill() {
        db.addCustomer(u"Pat", u"Lee", u"007", u"pa55");
        db.addCustomer(u"Sam", u"Ray");
        ASSERT_TRUE(db.records.exec("UPDATE Customer SET Balance = 12.5 WHERE FirstName = 'Pat'"));
        // Sam gets a balance that is text with a comma and loses the first name, so one row tests
        // both an amount left as text and empty cells.
        ASSERT_TRUE(db.records.exec("UPDATE Customer SET Balance = '1,234.50', FirstName = '' WHERE "
                                    "FirstName = 'Sam'"));
        addColumns();
        ASSERT_EQ(table.load(u"Customer", 1), 1);
        paint();
    }
    // "rows|cells" of the first shownRows rows of the workbook.
    std::string sheet(const std::string& file, int shownRows = 10) {
        // The script gives the workbook's full row count even when it lists fewer rows, so a large
        // file can be checked by its first two.
        PythonRun run = runPythonScript(folder.path(), "dump.py", kSheetDump,
                                        {folder.file(file), std::to_string(shownRows)});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        while (!run.output.empty() && run.output.back() == '\n') run.output.pop_back();
        return run.output;
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> seen;
        for (const RecordingMessages::Box& box : messages.boxes)
            seen.push_back(box.caption.toUtf8() + ": " + box.text.toUtf8());
        // Reading empties the record, so the next call reports only boxes shown since.
        messages.boxes.clear();
        return seen;
    }
    void chooseFromExportButton(int command) {
        menus.answers = {command};
        const zekRect button = table.getExportButtonRect();
        press(button.x + 8, button.y + 8);
    }

    PythonTempFolder folder;
    Dialogs dialogs;
    Opener opener;
};

TEST_F(TableExportTest, WorkbooksHoldTheVisibleColumnsWithNumbersOnlyWhereTheyReadWhole) {
    fill();
    messages.answer = kAnswerYes;
    chooseFromExportButton(zekTable::kExportExcelCommand);
    const std::string path = folder.path() + "/output_1.xls";
    EXPECT_EQ(boxes(),
              std::vector<std::string>(
                  {"View output file: Would you like the program to automatically open the exported file",
                   "Export completed: 1 file(s) exported to folder: " + folder.path() + "/"}));
    EXPECT_EQ(opener.opened, std::vector<std::string>({path}));
    // Three rows are the captions and two customers. 12.5 reads as a number in full and becomes a
    // number cell; 1,234.50 has a comma and stays text, and 007 keeps its zeros as text.
    EXPECT_EQ(sheet("output_1.xls"), "3|1:First,1:Secret,1:Owed,1:Phone;"
                                     "0:,0:,1:1,234.50,0:;"
                                     "1:Pat,1:****,2:12.5,1:007");
}

TEST_F(TableExportTest, ManyRowsGoIntoWorkbooksOfFiveThousand) {
    db.addManyCustomers(5001);
    addTableColumn(table, u"FirstName", u"First", 30, 1);
    ASSERT_EQ(table.load(u"Customer", 0), 1);
    messages.answer = kAnswerNo;
    table.exportToExcel();
    EXPECT_EQ(boxes().back(), "Export completed: 2 file(s) exported to folder: " + folder.path() + "/");
    EXPECT_TRUE(opener.opened.empty());
    // Rows run newest first, so the first file holds the captions and First5001 down to First2,
    // 5001 rows; the second is left with the captions and First1, 2 rows.
    EXPECT_EQ(sheet("output_1.xls", 2), "5001|1:First;1:First5001");
    EXPECT_EQ(sheet("output_2.xls"), "2|1:First;1:First1") << "row 5000 opens the second file";
}

TEST_F(TableExportTest, ThePipeFileHoldsTheStoredTextsOfTheVisibleColumns) {
    fill();
    messages.answer = kAnswerNo;
    chooseFromExportButton(zekTable::kExportTextCommand);
    const std::string path = folder.path() + "/TableData_Piped.txt";
    EXPECT_EQ(boxes(), std::vector<std::string>({"View output file: File(s) saved as : " + path +
                                                 "\nWould you like to open it now?"}));
    // Binary mode keeps the bytes as written, so the line ends can be compared as well.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Four columns give three bars on each line, empty cells included: Sam's row starts with two
    // bars because name and password are both empty. Amounts go out as stored, without conversion.
    EXPECT_EQ(bytes, unitBytes(u"First|Secret|Owed|Phone\r\n"
                               u"||1,234.50|\r\n"
                               u"Pat|****|12.5|007\r\n"));
}

TEST_F(TableExportTest, NothingToExportAndACancelledFolderWriteNothing) {
    addColumns();
    // Without rows the export stops before it asks for a folder, hence no folder request below.
    table.exportToExcel();
    table.exportToText();
    EXPECT_EQ(boxes(), std::vector<std::string>(
                           {"Nothing to export: No data to export", "Nothing to export: No data to export"}));
    EXPECT_EQ(dialogs.folderRequests, 0);
    db.addCustomer(u"Pat", u"Lee");
    ASSERT_EQ(table.load(u"Customer", 0), 1);
    // An empty folder stands for a cancelled choice: both exports ask, then end without a message
    // or a file.
    dialogs.folder = u"";
    table.exportToExcel();
    table.exportToText();
    EXPECT_EQ(dialogs.folderRequests, 2);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(TableExportTest, AFolderThatCannotBeWrittenShowsTheSaveError) {
    fill();
    dialogs.folder = zekString::utf8ToWide(folder.path() + "/missing/");
    table.exportToExcel();
    EXPECT_EQ(boxes(), std::vector<std::string>({"Make sure the specified folder exists and/or accessible: "
                                                 "Error saving output file: " +
                                                 folder.path() + "/missing/output_1.xls"}));
    // The text export's error box has no caption, so the joined line starts with the colon.
    table.exportToText();
    EXPECT_EQ(boxes(), std::vector<std::string>({": Error creating the output file"}));
}

} // namespace
