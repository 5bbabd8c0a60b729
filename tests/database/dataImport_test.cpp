/*
 * Writes small text files and workbooks into a temporary folder, reads them through the import and
 * compares the outcome as UTF-8 text. The row readers hand each record to a listener, whose return
 * value decides whether reading goes on; the header readers fill a vector and return the number of
 * fields. Text files are often read both ways, since the header and the rows have to agree on
 * quoting and encoding. The workbooks are made first by Python scripts that need the xlwt module,
 * and a script that fails ends its test.
 */
#include "database/support/PythonRunner.h"
#include "database/zekDataImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Keeps the rows it is given, and can end the import early by the value it returns.
class Collector : public zekDataImportListener {
public:
    // The default of -1 equals no row count, so such a listener takes everything.
    explicit Collector(int stopAfter = -1) : m_stopAfter(stopAfter) {}

    int importRow(std::vector<zekString> fields) override {
        std::vector<std::string> row;
        for (const zekString& f : fields) row.push_back(f.toUtf8());
        rows.push_back(row);
        // The row is stored before the count is compared, so the row that stops the import is
        // kept: Collector(2) ends up with two rows.
        return static_cast<int>(rows.size()) == m_stopAfter ? 0 : 1;
    }

    Rows rows;

private:
    int m_stopAfter;
};

std::vector<std::string> utf8(const std::vector<zekString>& list) {
    std::vector<std::string> out;
    for (const zekString& s : list) out.push_back(s.toUtf8());
    return out;
}

// One import object serves all the cases of a test, so anything it carried over from one file to
// the next would show up as wrong rows.
class DataImportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(tmp.path().empty()); }

    // A second call with the same name replaces the content, so a path has to be read before its
    // name is used again.
    zekString file(const std::string& name, const std::string& content) {
        std::string path = tmp.file(name);
        EXPECT_TRUE(pythonWriteFile(path, content));
        return zekString::utf8ToWide(path);
    }

    PythonTempFolder tmp;
    zekDataImport import;
};

// The field count does not demand that many fields: a shorter line simply gives a shorter row. A
// longer line is cut after one field more than the count, so a|b|c|d|e at a count of two becomes
// a, b, c and then d, e. Blank lines give no record, yet an empty first line uses up one of the
// lines to skip. Of the control characters tried, 0x01 is dropped and 0x7f stays.
TEST_F(DataImportTest, TextRecordsFollowDelimitersQuotesAndLineEnds) {
    struct Case {
        const char* name;
        std::string content;
        char16_t delimiter;
        int fields;
        int skip;
        Rows expected;
    };
    const std::string longField(3000, 'x'); // spans several read chunks
    const std::vector<Case> cases = {
        {"quoted delimiter becomes a blank", "a|\"b|c\"|d\n", u'|', 3, 0, {{"a", "b c", "d"}}},
        {"empty field between delimiters", "a||c\n", u'|', 3, 0, {{"a", "", "c"}}},
        {"trailing delimiter adds no field", "a|b|\n", u'|', 3, 0, {{"a", "b"}}},
        {"extra fields start a new record", "a|b|c|d|e\n", u'|', 2, 0, {{"a", "b", "c"}, {"d", "e"}}},
        {"last line without line end", "x|y\nlast|line", u'|', 2, 0, {{"x", "y"}, {"last", "line"}}},
        {"CR LF and blank lines", "a|b\r\n\r\nc|d\r\n", u'|', 2, 0, {{"a", "b"}, {"c", "d"}}},
        {"lone CR ends a record", "a|b\rc|d\r", u'|', 2, 0, {{"a", "b"}, {"c", "d"}}},
        {"skip drops the header", "h1|h2\nv1|v2\n", u'|', 2, 1, {{"v1", "v2"}}},
        {"skip counts an empty first line",
         "\nsecond|row\nthird|row\n",
         u'|',
         2,
         1,
         {{"second", "row"}, {"third", "row"}}},
        {"blanks kept, control characters dropped",
         " a |b\x01\x7f"
         "c\n",
         u'|',
         2,
         0,
         {{" a ", "b\x7f"
                  "c"}}},
        {"tab as delimiter", "a\tb\tc\n", u'\t', 3, 0, {{"a", "b", "c"}}},
        {"UTF-8 texts",
         "Caf\xc3\xa9|\xe6\x97\xa5\xe6\x9c\xac\n",
         u'|',
         2,
         0,
         {{"Caf\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac"}}},
        {"record across chunks", longField + "|y\n", u'|', 2, 0, {{longField, "y"}}},
        {"empty file", "", u',', 2, 0, {}},
        {"a byte-order mark alone", "\xef\xbb\xbf", u',', 2, 0, {}},
    };
    for (const Case& c : cases) {
        Collector listener;
        // The result is 1 for an empty file too, so success does not mean that any row came.
        EXPECT_EQ(import.readTextRows(file("in.txt", c.content), c.delimiter, c.fields, c.skip, &listener), 1)
            << c.name;
        EXPECT_EQ(listener.rows, c.expected) << c.name;
    }
}

// In the last case three commas separate fields and four more stand inside quotes. If those
// counted, the line would fall into eight pieces and be cut after the fifth. Each quoted comma
// becomes a blank and the blank after it stays, hence the two blanks in "12 Main St  Apt 4".
TEST_F(DataImportTest, QuotedDelimitersDoNotCountTowardTheFieldsOfARecord) {
    struct Case {
        std::string line;
        std::vector<std::string> expected;
    };
    // Four fields each, read at a count of four: the quoted commas are text, not field ends.
    const std::vector<Case> cases = {
        {"Ann,Lee,12 Main St,Springfield\n", {"Ann", "Lee", "12 Main St", "Springfield"}},
        {"Ann,Lee,\"12 Main St, Apt 4\",Springfield\n", {"Ann", "Lee", "12 Main St  Apt 4", "Springfield"}},
        {"Ann,Lee,\"12 Main St, Apt 4, Rear\",Springfield\n",
         {"Ann", "Lee", "12 Main St  Apt 4  Rear", "Springfield"}},
        {"\"Lee, Ann\",\"x,y\",\"1, 2, 3\",Springfield\n", {"Lee  Ann", "x y", "1  2  3", "Springfield"}},
    };
    for (const Case& c : cases) {
        Collector listener;
        EXPECT_EQ(import.readTextRows(file("in.csv", c.line + "Bo,Ray,1 Elm,Town\n"), u',', 4, 0, &listener),
                  1);
        // The second line shows that the first record ended exactly at its own line end: a cut too
        // early would add a row, and a field running on would swallow Bo's.
        EXPECT_EQ(listener.rows, (Rows{c.expected, {"Bo", "Ray", "1 Elm", "Town"}})) << c.line;
    }
}

// Inside a quoted field a line break becomes one blank, whether it is CR LF, LF or CR, and two
// breaks give two blanks. A quote further into a field is dropped without opening anything;
// otherwise the inch mark in 12" monitor would pull the next line into the record.
TEST_F(DataImportTest, OnlyAFieldThatBeganWithAQuoteRunsOnOverALineBreak) {
    struct Case {
        const char* name;
        std::string first; // the first record, its line end included
        std::vector<std::string> fields;
    };
    // The break lands between two reads of the file: CR at the end of one, LF at the next.
    const std::string filler(1021, 'x');
    const std::vector<Case> cases = {
        {"CR LF in quotes", "Ann|\"12 Main St\r\nApt 4\"|Town\r\n", {"Ann", "12 Main St Apt 4", "Town"}},
        {"LF in quotes", "Ann|\"12 Main St\nApt 4\"|Town\n", {"Ann", "12 Main St Apt 4", "Town"}},
        {"CR in quotes", "Ann|\"12 Main St\rApt 4\"|Town\r", {"Ann", "12 Main St Apt 4", "Town"}},
        {"doubled quotes beside the break",
         "Ann|\"Unit \"\"B\"\"\r\n\"\"Rear\"\"\"|Town\r\n",
         {"Ann", "Unit B Rear", "Town"}},
        {"two breaks in one cell", "\"a\r\n\r\nb\"|Lee|Town\r\n", {"a  b", "Lee", "Town"}},
        {"a break in the last field", "Ann|Lee|\"Town\nNorth\"\n", {"Ann", "Lee", "Town North"}},
        {"CR LF across two reads", "\"" + filler + "\r\nb\"|Lee|Town\n", {filler + " b", "Lee", "Town"}},
        {"a lone inch mark", "Ann|Lee|12\" monitor\n", {"Ann", "Lee", "12 monitor"}},
        {"a quote inside an unquoted field", "Ann|Lee|a \"b\r\n", {"Ann", "Lee", "a b"}},
        {"a quoted field closed before the line end", "Ann|\"Lee\"|Town\r\n", {"Ann", "Lee", "Town"}},
    };
    for (const Case& c : cases) {
        // The byte-order mark must be gone before the first field is checked for its opening
        // quote: the cell with two breaks starts directly behind it and would otherwise end at its
        // first break.
        const zekString path = file("in.csv", "\xef\xbb\xbf" + c.first + "Bo|Ray|1 Elm\r\n");
        Collector listener;
        EXPECT_EQ(import.readTextRows(path, u'|', 3, 0, &listener), 1) << c.name;
        EXPECT_EQ(listener.rows, (Rows{c.fields, {"Bo", "Ray", "1 Elm"}})) << c.name;
        std::vector<zekString> header;
        // The header is the first record, not the first physical line: it too runs on over a
        // quoted break.
        EXPECT_EQ(import.readTextHeader(path, u'|', header), 3) << c.name;
        EXPECT_EQ(utf8(header), c.fields) << c.name;
    }
}

// One invalid sequence is enough to switch the encoding, and validity is judged strictly. The
// encoded surrogate ED A0 80 has the shape of UTF-8 but is refused, so its three bytes become
// three characters: i with acute, a no-break space and the euro sign.
TEST_F(DataImportTest, AFileThatIsNotUtf8IsReadAsWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> fields; // as UTF-8
    };
    const std::vector<Case> cases = {
        {"letters of a spreadsheet export",
         "Ren\xe9 M\xfcller|Stra\xdf"
         "e\n",
         {"Ren\xc3\xa9 M\xc3\xbcller", "Stra\xc3\x9f"
                                       "e"}},
        {"the same names in UTF-8",
         "Ren\xc3\xa9 M\xc3\xbcller|Stra\xc3\x9f"
         "e\n",
         {"Ren\xc3\xa9 M\xc3\xbcller", "Stra\xc3\x9f"
                                       "e"}},
        // A spreadsheet's "CSV UTF-8" opens with a byte-order mark: it is no character of the
        // first field, also where the rest of the file is read as Windows-1252.
        {"UTF-8 after a byte-order mark",
         "\xef\xbb\xbfRen\xc3\xa9|M\xc3\xbcller\n",
         {"Ren\xc3\xa9", "M\xc3\xbcller"}},
        {"Windows-1252 after a byte-order mark",
         "\xef\xbb\xbfRen\xe9|M\xfcller\n",
         {"Ren\xc3\xa9", "M\xc3\xbcller"}},
        {"a byte-order mark inside the text stays", "x\xef\xbb\xbfy|z\n", {"x\xef\xbb\xbfy", "z"}},
        {"the euro, quotes and dashes of 0x80..0x9f",
         "\x80 \x93\x84|\x96\x97\x9f\n",
         {"\xe2\x82\xac \xe2\x80\x9c\xe2\x80\x9e", "\xe2\x80\x93\xe2\x80\x94\xc5\xb8"}},
        // Browsers keep the five bytes Windows-1252 leaves unassigned as the code points of their
        // number: no byte becomes U+FFFD.
        {"the five unassigned bytes",
         "\x81\x8d|\x8f\x90\x9d\n",
         {"\xc2\x81\xc2\x8d", "\xc2\x8f\xc2\x90\xc2\x9d"}},
        {"a UTF-8 sequence cut short", "Caf\xc3|x\n", {"Caf\xc3\x83", "x"}},
        {"an overlong form", "\xc0\xaf|x\n", {"\xc3\x80\xc2\xaf", "x"}},
        {"an encoded surrogate", "\xed\xa0\x80|x\n", {"\xc3\xad\xc2\xa0\xe2\x82\xac", "x"}},
    };
    for (const Case& c : cases) {
        Collector listener;
        EXPECT_EQ(import.readTextRows(file("in.txt", c.bytes), u'|', 2, 0, &listener), 1) << c.name;
        EXPECT_EQ(listener.rows, Rows{c.fields}) << c.name;
        std::vector<zekString> header;
        EXPECT_EQ(import.readTextHeader(file("in.txt", c.bytes), u'|', header), 2) << c.name;
        EXPECT_EQ(utf8(header), c.fields) << c.name;
    }

    // The whole file decides: one Windows-1252 byte far down makes every line Windows-1252, the
    // header the rows are mapped by included.
    const std::string filler(5000, 'f');
    // The first line alone is valid UTF-8; the byte that decides, FC, follows more than 5000 bytes
    // later. The C3 A9 of the first line then reads as two characters instead of one.
    const zekString mixed = file("mixed.txt", "Caf\xc3\xa9|a\n" + filler + "|b\nM\xfcller|c\n");
    Collector rows;
    EXPECT_EQ(import.readTextRows(mixed, u'|', 2, 0, &rows), 1);
    EXPECT_EQ(rows.rows, (Rows{{"Caf\xc3\x83\xc2\xa9", "a"}, {filler, "b"}, {"M\xc3\xbcller", "c"}}));
    std::vector<zekString> header;
    // The header reader returns only the first line but has to check the whole file before
    // decoding it. Going by the first line alone, it would give a name that differs from the one
    // in the rows.
    EXPECT_EQ(import.readTextHeader(mixed, u'|', header), 2);
    EXPECT_EQ(utf8(header), (std::vector<std::string>{"Caf\xc3\x83\xc2\xa9", "a"}));
}

TEST_F(DataImportTest, TextReadingStopsAndRefuses) {
    const zekString path = file("rows.txt", "1|a\n2|b\n3|c\n");
    Collector stopFirst(1);
    // Being stopped by the listener still counts as success, so the result does not tell a stopped
    // import from a complete one.
    EXPECT_EQ(import.readTextRows(path, u'|', 2, 0, &stopFirst), 1);
    EXPECT_EQ(stopFirst.rows, (Rows{{"1", "a"}}));

    // Shared by the refused calls below, so the one check at the end proves that none of them
    // delivered a row before giving 0.
    Collector listener;
    EXPECT_EQ(import.readTextRows(u"", u'|', 2, 0, &listener), 0);
    EXPECT_EQ(import.readTextRows(path, u'|', 0, 0, &listener), 0);
    EXPECT_EQ(import.readTextRows(path, u'|', 2, 0, nullptr), 0);
    EXPECT_EQ(import.readTextRows(zekString::utf8ToWide(tmp.file("missing.txt")), u'|', 2, 0, &listener), 0);
    EXPECT_TRUE(listener.rows.empty());
}

// The header follows rules of its own: a trailing delimiter adds an empty field, where the row
// reader adds none, control characters stay, and an empty first line is one empty field instead of
// no record.
TEST_F(DataImportTest, TextHeaderSplitsTheFirstLineOnly) {
    struct Case {
        const char* name;
        std::string content;
        int result;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"only the last field is trimmed", "  a |b| c \r\nnext|line\n", 3, {"  a ", "b", "c"}},
        {"quotes and a trailing delimiter", "x|\"y|z\"|\n", 3, {"x", "y z", ""}},
        {"control characters kept", "a\tb|c", 2, {"a\tb", "c"}},
        {"UTF-8 texts", "N\xc3\xa4me|Pr\xc3\xa9is\n", 2, {"N\xc3\xa4me", "Pr\xc3\xa9is"}},
        {"an empty first line is one empty field", "\nrest\n", 1, {""}},
        {"empty file", "", 0, {}},
        {"a byte-order mark alone", "\xef\xbb\xbf", 0, {}},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that the list is replaced, and emptied even when the result is
        // 0.
        std::vector<zekString> header{u"left over"};
        EXPECT_EQ(import.readTextHeader(file("head.txt", c.content), u'|', header), c.result) << c.name;
        EXPECT_EQ(utf8(header), c.expected) << c.name;
    }
    std::vector<zekString> header{u"left over"};
    EXPECT_EQ(import.readTextHeader(u"", u'|', header), 0);
    EXPECT_TRUE(header.empty());
    EXPECT_EQ(import.readTextHeader(zekString::utf8ToWide(tmp.file("missing.txt")), u'|', header), 0);
}

// Two workbooks: the import's sheet "Sheet1" and one whose only sheet bears another name.
const char* kImportBooks = R"PY(
import sys, xlwt
for path, name in ((sys.argv[1], "Sheet1"), (sys.argv[2], "Data")):
    book = xlwt.Workbook(encoding="utf-8")
    sh = book.add_sheet(name)
    for c, v in enumerate(["  Name ", "Price", "Qty"]):
        sh.write(0, c, v)
    for c, v in enumerate(["Widget ", 9.5, 3]):
        sh.write(1, c, v)
    sh.row(3).set_cell_mulblanks(0, 2)      # row 2 has no cells at all, row 3 only blanks
    for c, v in enumerate([u" Gadget \u00fc", 12, 1]):
        sh.write(4, c, v)
    book.save(path)
)PY";

TEST_F(DataImportTest, WorkbookRowsComeFromTheNamedSheet) {
    const std::string good = tmp.file("import.xls"), other = tmp.file("other.xls");
    // The first path gets the book with "Sheet1", the second the one with "Data"; apart from the
    // sheet's name they are alike.
    PythonRun run = runPythonScript(tmp.path(), "make.py", kImportBooks, {good, other});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<zekString> header;
    EXPECT_EQ(import.readExcelHeader(zekString::utf8ToWide(good), u"Sheet1", header), 3);
    EXPECT_EQ(utf8(header), (std::vector<std::string>{"Name", "Price", "Qty"}));

    // Row 2 holds no cell and is no row of the import; row 3's blanks are.
    const Rows body = {{"Widget", "9.50000", "3"}, {"", "", ""}, {"Gadget \xc3\xbc", "12", "1"}};
    // Unlike text fields, cells lose the blanks at both ends. A number with a fraction comes with
    // five decimals, 9.5 as "9.50000", while the whole numbers 3 and 12 come without any.
    Collector skipped;
    EXPECT_EQ(import.readExcelRows(zekString::utf8ToWide(good), u"Sheet1", 1, &skipped), 1);
    EXPECT_EQ(skipped.rows, body);

    // Without a skip the header is delivered as an ordinary row and counts toward the two after
    // which this listener stops.
    Collector all(2);
    EXPECT_EQ(import.readExcelRows(zekString::utf8ToWide(good), u"Sheet1", 0, &all), 1);
    EXPECT_EQ(all.rows, (Rows{{"Name", "Price", "Qty"}, body[0]}));

    // The data sheet must be named "Sheet1": any other name reads as no columns and no rows.
    header = {u"left over"};
    EXPECT_EQ(import.readExcelHeader(zekString::utf8ToWide(other), u"Sheet1", header), 0);
    EXPECT_TRUE(header.empty());
    Collector none;
    // A missing sheet is success without rows here, while the header reader gives 0 for it, the
    // same as for a file that is no workbook.
    EXPECT_EQ(import.readExcelRows(zekString::utf8ToWide(other), u"Sheet1", 0, &none), 1);
    EXPECT_TRUE(none.rows.empty());

    const zekString notABook = file("rows.txt", "a|b\n");
    EXPECT_EQ(import.readExcelRows(u"", u"Sheet1", 0, &none), 0);
    EXPECT_EQ(import.readExcelRows(zekString::utf8ToWide(good), u"Sheet1", 0, nullptr), 0);
    EXPECT_EQ(import.readExcelRows(notABook, u"Sheet1", 0, &none), 0);
    EXPECT_EQ(import.readExcelHeader(u"", u"Sheet1", header), 0);
    // A text file is refused by both readers, by its content and not by a missing path.
    EXPECT_EQ(import.readExcelHeader(notABook, u"Sheet1", header), 0);
    EXPECT_TRUE(none.rows.empty());
}

// One blank cell in the far corner of the grid.
const char* kCornerBook = R"PY(
import sys, xlwt
book = xlwt.Workbook()
sh = book.add_sheet("Sheet1")
sh.write(0, 0, "Name")
sh.row(65535).set_cell_blank(255)
book.save(sys.argv[1])
)PY";

// The grid spans 65,536 rows by 256 columns, over 16 million cells, of which the book holds two.
// Rows without a cell must be passed over, not delivered as empty ones.
TEST_F(DataImportTest, WorkbookImportWalksOnlyTheCellsThatExist) {
    const std::string corner = tmp.file("corner.xls");
    PythonRun run = runPythonScript(tmp.path(), "corner.py", kCornerBook, {corner});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    Collector rows;
    EXPECT_EQ(import.readExcelRows(zekString::utf8ToWide(corner), u"Sheet1", 0, &rows), 1);
    ASSERT_EQ(rows.rows.size(), 2u) << "not one row for each of the 65,536 rows of the grid";
    // The width is that of the sheet, not of the row: row 0 has a single cell, yet the blank in
    // column 255 of the last row makes it 256 fields wide.
    EXPECT_EQ(rows.rows[0].size(), 256u);
    EXPECT_EQ(rows.rows[0][0], "Name");
    // This is row 65535, whose only cell is blank: a blank cell still counts as existing, so its
    // row is delivered.
    EXPECT_EQ(rows.rows[1], std::vector<std::string>(256, ""));
}

} // namespace
