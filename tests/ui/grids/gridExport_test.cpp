// The grid's exports across the file boundary: workbooks read back through xlrd, the pipe file
// compared byte for byte, with the messages, the folder choice and the opener scripted.

#include "dataGridFixtures.h"
#include "database/support/PythonRunner.h"
#include "ui/grids/zekGridMemory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace gridtest;

// Per workbook: "rows=N" and then the cells asked for as "r,c=type:value" (type 1 text, 2 number).
const char* kXlrdCells = R"PY(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
sh = book.sheet_by_index(0)
out = ["rows=%d" % sh.nrows]
for place in sys.argv[2:]:
    r, c = [int(v) for v in place.split(",")]
    if r >= sh.nrows or c >= sh.row_len(r):
        out.append("%s=none" % place)
        continue
    cell = sh.cell(r, c)
    value = cell.value if cell.ctype != xlrd.XL_CELL_NUMBER else repr(cell.value)
    out.append("%s=%d:%s" % (place, cell.ctype, value))
print(" ".join(out))
)PY";

// Binary mode keeps CR LF pairs and zero bytes as stored. A file that cannot be opened gives an
// empty string, so callers that need the file must check for that.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives each character a zero high byte, which is right for ASCII only. No byte order mark is put
// in front, so a comparison with this text also fails if the export begins with one.
std::string utf16le(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

// Members are destroyed in reverse order, so the grid goes before the window that holds it. Keep
// win declared above grid.
class GridExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.addColumn(u"Name", u"Name", 1, 0, 1, zekGridType::Text);
        grid.addColumn(u"Qty", u"Qty", 1, 0, 1, zekGridType::Number);
        grid.addColumn(u"Price", u"Price", 1, 0, 1, zekGridType::Money);
        grid.addColumn(u"Pin", u"Pin", 1, 0, 1, zekGridType::Password);
        // Code differs from the other columns in its trailing arguments, the last of them 0, and
        // both exports are still expected to carry its caption and its cells.
        grid.addColumn(u"Code", u"Code", 1, 0, 0, zekGridType::Text, u"", 0, 2, zekColor(), zekColor(), 0);
        win.hold(grid);
        grid.setRepaintEnabled(0);
        // The scripted choice has no separator at its end, while the expected paths have exactly
        // one before the file name, so the export has to add it.
        dialogs.folder = zekString::utf8ToWide(folder.path());
    }
    // Cells are matched to columns by position. A shorter list leaves the remaining columns unset;
    // a list may hold at most five cells, the length of names.
    void addRow(const std::vector<const char16_t*>& cells) {
        const std::int64_t row = grid.addRow(0);
        const char16_t* names[] = {u"Name", u"Qty", u"Price", u"Pin", u"Code"};
        for (size_t i = 0; i < cells.size(); ++i) grid.setValue(row, names[i], cells[i]);
    }
    std::string cells(const std::string& file, const std::vector<std::string>& places) {
        std::vector<std::string> args{folder.file(file)};
        args.insert(args.end(), places.begin(), places.end());
        PythonRun run = runPythonScript(folder.path(), "cells.py", kXlrdCells, args);
        // This has to be EXPECT: the ASSERT macros return without a value and so cannot be used in
        // a function that returns a string. The script's output is shown when it fails.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        while (!run.output.empty() && run.output.back() == '\n') run.output.pop_back();
        return run.output;
    }
    // Hands over the boxes seen since the last call and empties the list, so each check covers
    // only the exports made after the previous one. A box without a caption comes out as ": text".
    std::vector<std::string> messages() {
        std::vector<std::string> seen;
        for (const auto& box : win.messages.boxes) seen.push_back(box.caption + ": " + box.text);
        win.messages.boxes.clear();
        return seen;
    }

    GridWindow win;
    zekGridMemory grid;
    ScriptedDialogs dialogs;
    RecordingOpener opener;
    PythonTempFolder folder;
};

TEST_F(GridExportTest, WorkbooksOfFiveThousandRowsEach) {
    // 12001 rows split into 5000, 5000 and 2001. Each workbook repeats the caption row, so the
    // sheets have 5001, 5001 and 2002 rows.
    for (int r = 0; r < 12001; ++r)
        grid.setValue(grid.addRow(0), u"Name", zekString(u"n") + zekString::fromInt(r));
    // Grid rows count from 0, so row 5000 is the first data row of the second workbook. Row 12000
    // is the 2001st of the third, at sheet row 12000 - 10000 + 1 = 2001.
    grid.setValue(5000, u"Name", u"first of two");
    grid.setValue(12000, u"Name", u"last");
    win.messages.answer = kAnswerNo;
    grid.exportToExcel();
    const std::string base = folder.path() + "/";
    // The question to open a file comes once per workbook, and the summary follows after the last.
    // Answering No each time leaves the opener unused.
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "View output file: Would you like the program to automatically open the exported file",
                  "View output file: Would you like the program to automatically open the exported file",
                  "View output file: Would you like the program to automatically open the exported file",
                  "Export completed: 3 file(s) exported to folder: " + base}));
    EXPECT_EQ(cells("output_1.xls", {"0,0", "0,4", "1,0"}), "rows=5001 0,0=1:Name 0,4=1:Code 1,0=1:n0");
    EXPECT_EQ(cells("output_2.xls", {"1,0"}), "rows=5001 1,0=1:first of two");
    EXPECT_EQ(cells("output_3.xls", {"2001,0"}), "rows=2002 2001,0=1:last");
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(GridExportTest, NumberColumnsGiveNumberCellsOnlyForWholeNumbers) {
    // The same text "12.50" goes into a Number and a Money column: the first becomes the number
    // 12.5, the second stays the text "12.50". The password is written as asterisks.
    addRow({u"a", u"12.50", u"12.50", u"secret", u"hidden"});
    addRow({u"007", u"1,234.50", u"", u"", u""});
    // Trailing letters keep this cell a text, with its leading blank. In the next row the blanks
    // around -4 do no harm, and the cell becomes a number.
    addRow({u"", u" 12.5abc", u"3", u"", u""});
    addRow({u"", u" -4 ", u"", u"", u""});
    win.messages.answer = kAnswerYes;
    grid.exportToExcel();
    // Five rows are the captions and four data rows. Type 0 is xlrd's empty cell, expected where
    // the grid's text is empty, and "007" keeps its zeros because Name is a text column.
    EXPECT_EQ(
        cells("output_1.xls", {"1,0", "1,1", "1,2", "1,3", "1,4", "2,0", "2,1", "2,2", "3,1", "3,0", "4,1"}),
        "rows=5 1,0=1:a 1,1=2:12.5 1,2=1:12.50 1,3=1:****** 1,4=1:hidden 2,0=1:007 2,1=1:1,234.50 "
        "2,2=0: 3,1=1: 12.5abc 3,0=0: 4,1=2:-4.0");
    EXPECT_EQ(opener.opened, (std::vector<std::string>{folder.path() + "/output_1.xls"}));
}

TEST_F(GridExportTest, PipeFileIsUtf16WithCaptionsAndEveryColumn) {
    addRow({u"", u"2", u"3.5", u"ab", u"k"});
    addRow({u"x|y", u"", u"", u"", u""});
    win.messages.answer = kAnswerYes;
    grid.exportToPipeText();
    const std::string path = folder.path() + "/TableData_Piped.txt";
    // Empty cells still get their separators, so the first data line starts with a bar. The second
    // has five bars: one from the cell's own text and four between the five columns. The password
    // mask is as long as its text, two characters here.
    EXPECT_EQ(readBytes(path), utf16le("Name|Qty|Price|Pin|Code\r\n|2|3.5|**|k\r\nx|y||||\r\n"));
    EXPECT_EQ(messages(), (std::vector<std::string>{"View output file: File(s) saved as : " + path +
                                                    "\nWould you like to open it now?"}));
    EXPECT_EQ(opener.opened, (std::vector<std::string>{path}));
}

TEST_F(GridExportTest, NothingToExportACancelledFolderAndFailedFiles) {
    grid.exportToExcel();
    grid.exportToPipeText();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Nothing to export: No data to export",
                                                    "Nothing to export: No data to export"}));
    // The check for rows comes before the folder dialog, so an empty grid never asks for a folder.
    EXPECT_EQ(dialogs.folderRequests, 0);

    addRow({u"a"});
    // An empty folder string plays the part of a cancelled dialog.
    dialogs.folder = zekString();
    grid.exportToExcel();
    grid.exportToPipeText();
    EXPECT_TRUE(messages().empty()) << "a cancelled folder choice is silent";

    const std::string missing = folder.path() + "/missing/";
    // The dialog answers with a folder that was never created. The two exports report this
    // differently: the workbook names its path, the text file has a message without caption or
    // path.
    dialogs.folder = zekString::utf8ToWide(folder.path() + "/missing");
    grid.exportToExcel();
    grid.exportToPipeText();
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "Make sure the specified folder exists and/or accessible: Error saving output file: " +
                      missing + "output_1.xls",
                  ": Error creating the output file"}));

    // A text file that cannot be written wholly is a failed save, not "File(s) saved as": the
    // process may write no more than 64 bytes into a file for a moment.
    {
        dialogs.folder = zekString::utf8ToWide(folder.path());
        // Each name is 30 characters, 60 bytes in UTF-16, so 50 rows go far beyond the 64 bytes
        // allowed below.
        for (int r = 0; r < 50; ++r) addRow({u"a longer name to fill the file"});
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the export can report.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The copied hard limit stays as it was, which lets the
        // process raise the soft one again afterwards.
        rlimit small = saved;
        small.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        grid.exportToPipeText();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // The limit holds for every file this process writes, so it and the signal handler are put
        // back before the checks run and possibly print.
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(messages(),
                  (std::vector<std::string>{
                      "Make sure the specified folder exists and/or accessible: Error saving output file: " +
                      folder.file("TableData_Piped.txt")}));
        EXPECT_TRUE(opener.opened.empty());
    }

    // A workbook path beyond 253 characters is refused, not cut short.
    std::string deep = folder.path();
    while (deep.size() < 250) deep += "/abcdefghij";
    // The loop stops at 250 characters or more, and "/output_1.xls" adds 13, so the workbook path
    // has at least 263. The folder itself must exist, or the refusal could come from that instead.
    ASSERT_TRUE(std::filesystem::create_directories(deep));
    dialogs.folder = zekString::utf8ToWide(deep + "/");
    grid.exportToExcel();
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "Make sure the specified folder exists and/or accessible: Error saving output file: " +
                  deep + "/output_1.xls"}));
    EXPECT_FALSE(std::filesystem::exists(deep + "/output_1.xls"));
    std::string cut = deep + "/output_1.xls";
    cut.resize(253);
    EXPECT_FALSE(std::filesystem::exists(cut));
}

// A full disk while the text file is replaced: a child process may write no more than the old
// file's size, and the old export stays as it was, with no part of the new one beside it.
TEST_F(GridExportTest, AFullDiskLeavesTheLastPipeFileWhole) {
    addRow({u"first", u"1"});
    win.messages.answer = kAnswerNo;
    grid.exportToPipeText();
    const std::string path = folder.file("TableData_Piped.txt");
    const std::string before = readBytes(path);
    ASSERT_FALSE(before.empty());
    // Drops the question shown by the first export, so that the child sees only the message of its
    // own.
    messages();
    grid.setValue(0, u"Name", u"changed");
    for (int r = 0; r < 200; ++r) addRow({u"a row that makes the new file much longer than the last"});
    // The limit is set in a child process, so the test process keeps its own limits and can read
    // the folder afterwards.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The old file's size is the most that may be written. The 200 long rows added above
        // cannot fit into it.
        limit.rlim_cur = before.size();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        grid.exportToPipeText();
        // Test failures recorded in the child would not reach the parent, so the outcome travels
        // as the exit code. Leaving through _exit runs no destructors, so the child's copies of
        // the fixture clean nothing up.
        const bool refused =
            messages() == std::vector<std::string>{"Make sure the specified folder exists and/or accessible: "
                                                   "Error saving output file: " +
                                                   path};
        ::_exit(refused ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save error was shown: " << status;
    EXPECT_EQ(readBytes(path), before);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // One name only: a temporary file left beside the export would show up here as a second entry.
    EXPECT_EQ(names, std::vector<std::string>{"TableData_Piped.txt"});
}

TEST(ExportHelpers, WholeNumbersAndFolders) {
    struct Case {
        const char16_t* text;
        int whole;
        double value;
    };
    // "Whole" means that the entire text is a number, not that it is an integer: 12.5 and 1e3
    // pass, while a thousands comma, trailing letters, an empty text or a lone point do not.
    for (const Case& c : std::vector<Case>{{u"12.5", 1, 12.5},
                                           {u"  -3 ", 1, -3},
                                           {u"1e3", 1, 1000},
                                           {u"1,234.50", 0, 0},
                                           {u"12.5abc", 0, 0},
                                           {u"", 0, 0},
                                           {u".", 0, 0}}) {
        double value = 0;
        EXPECT_EQ(readWholeNumber(c.text, value), c.whole) << zekString(c.text).toUtf8();
        // The value is compared only after a success; for a refused text the test says nothing
        // about it.
        if (c.whole) EXPECT_DOUBLE_EQ(value, c.value);
    }
    ScriptedDialogs dialogs;
    zekString folder = u"kept";
    dialogs.folder = u"/tmp/a/";
    ASSERT_EQ(chooseExportFolder(nullptr, folder), 1);
    EXPECT_EQ(folder.toUtf8(), "/tmp/a/") << "no second separator";
    dialogs.folder = u"/tmp/b";
    chooseExportFolder(nullptr, folder);
    EXPECT_EQ(folder.toUtf8(), "/tmp/b/");
    EXPECT_EQ(workbookPath(u"/x/", 12).toUtf8(), "/x/output_12.xls");
}

} // namespace
