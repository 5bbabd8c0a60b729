/*
 * Checks reading and writing of .xls workbooks from several sides: files written by zekExcel are
 * read by Python's xlrd, files made by xlwt are read by zekExcel, and handmade byte layouts go
 * straight to CompoundFile and biff8::Workbook. The ExcelTest cases share a temporary folder
 * through which files pass between C++ and the Python scripts. The HostileWorkbookTest cases work
 * in memory, mostly pairing a file that must be refused with a near twin that must read, so that a
 * refusal can be put down to the one difference.
 */
#include "database/biff8Workbook.h"
#include "database/compoundFile.h"
#include "database/support/HostileWorkbooks.h"
#include "database/support/PythonRunner.h"
#include "database/zekExcel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

zekString Z(const char* utf8) {
    return zekString::utf8ToWide(utf8);
}

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened gives an
// empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string hexOf(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: a byte such as 0xC3 in a signed char would be negative and index
    // before the digit table. Here it gives "c3", in the lower case that Python's hex() also uses.
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

zekString repeat(const char* utf8, int times) {
    zekString one = Z(utf8), all;
    for (int i = 0; i < times; ++i) all.append(one);
    return all;
}

// Dumps a workbook through xlrd: one line per sheet ("S", name, rows, columns) and one per
// non-empty cell ("C", sheet, row, column, type, value); texts travel as hex of their UTF-8.
const char* kXlrdDump = R"PY(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], ragged_rows=True)
for si in range(book.nsheets):
    sh = book.sheet_by_index(si)
    print("S\t%s\t%d\t%d" % (sh.name.encode("utf-8").hex(), sh.nrows, sh.ncols))
    for r in range(sh.nrows):
        for c, cell in enumerate(sh.row(r)):
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                continue
            if cell.ctype == xlrd.XL_CELL_TEXT:
                value = cell.value.encode("utf-8").hex()
            else:
                value = repr(cell.value)
            print("C\t%d\t%d\t%d\t%d\t%s" % (si, r, c, cell.ctype, value))
)PY";

// Looking up a missing cell with operator[] adds an empty entry, which fails the comparison and
// also raises the cell count.
struct XlrdBook {
    std::vector<std::string> sheetLines;
    std::map<std::string, std::string> cells; // "sheet,row,col" -> "type:value"
};

// Recognises a line by its tag and field count, 4 for a sheet and 6 for a cell, and ignores other
// output. Texts arrive as hex, so a tab or line break inside a cell cannot split a line.
XlrdBook parseDump(const std::string& output) {
    XlrdBook book;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> f;
        std::stringstream parts(line);
        std::string part;
        while (std::getline(parts, part, '\t')) f.push_back(part);
        if (f.size() == 4 && f[0] == "S") book.sheetLines.push_back(f[1] + "," + f[2] + "," + f[3]);
        if (f.size() == 6 && f[0] == "C") book.cells[f[1] + "," + f[2] + "," + f[3]] = f[4] + ":" + f[5];
    }
    return book;
}

// Builds the value parseDump stores for a text cell; 1 is xlrd's type code for text, and 2, seen
// in the checks below, is the one for numbers.
std::string text(const zekString& s) {
    return "1:" + hexOf(s.toUtf8());
}

class ExcelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(tmp.path().empty()); }

    // A failing script is recorded with its output but does not stop the test, because EXPECT is
    // used so that the run can be returned.
    PythonRun python(const std::string& name, const std::string& script,
                     const std::vector<std::string>& args) {
        PythonRun run = runPythonScript(tmp.path(), name, script, args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }

    PythonTempFolder tmp;
};

TEST_F(ExcelTest, WrittenWorkbookReadsBackInXlrdAndInOurReader) {
    zekExcel book;
    ASSERT_EQ(book.newWorkbook(), 1);
    const zekString sheet = book.getSheetName(0);
    EXPECT_EQ(sheet.toUtf8(), "Sheet1");

    const zekString unicode = Z("Caf\xc3\xa9 \xe2\x80\x93 \xe6\x97\xa5\xe6\x9c\xac");
    // Long texts cross the shared-string table's records: one of two-byte and one of one-byte characters.
    const zekString cyrillic = repeat("\xd0\x96", 6000);
    // 6000 characters of two bytes take 12000 bytes, and 3500 times three one-byte characters take
    // 10500. Both exceed the 8224 data bytes a BIFF8 record may hold, so each text has to be
    // split.
    const zekString latin = repeat("ab\xc3\xa9", 3500);
    EXPECT_EQ(book.setCellText(sheet, 0, 0, u"Name"), 1);
    EXPECT_EQ(book.setCellText(sheet, 0, 1, u"Amount"), 1);
    EXPECT_EQ(book.setCellText(sheet, 1, 0, unicode), 1);
    EXPECT_EQ(book.setCellNumber(sheet, 1, 1, 12.5), 1);
    EXPECT_EQ(book.setCellNumber(sheet, 2, 1, -0.1), 1);
    EXPECT_EQ(book.setCellText(sheet, 3, 0, cyrillic), 1);
    EXPECT_EQ(book.setCellText(sheet, 4, 0, latin), 1);
    EXPECT_EQ(book.setCellText(sheet, 5, 0, u"Name"), 1); // a repeated text shares its entry
    // Row 10 + i holds i * 7 as text, which gives the samples checked later: row 1009 is 999 * 7 =
    // 6993 and row 1509 is 1499 * 7 = 10493.
    for (int i = 0; i < 1500; ++i)
        EXPECT_EQ(book.setCellText(sheet, 10 + i, 2, zekString::fromInt(i * 7)), 1);
    // One far cell sets the size of the sheet: row 1999 and column 255 make 2000 rows and 256
    // columns, although much of that area is empty.
    EXPECT_EQ(book.setCellNumber(sheet, 1999, 255, 1e300), 1);
    const std::string path = tmp.file("out.xls");
    ASSERT_EQ(book.saveAs(zekString::utf8ToWide(path)), 1);

    // xlrd goes first as an independent judge; an error made alike by our writer and our reader
    // would pass unnoticed in a plain round trip.
    PythonRun run = python("dump.py", kXlrdDump, {path});
    XlrdBook xl = parseDump(run.output);
    ASSERT_EQ(xl.sheetLines.size(), 1u) << run.output;
    EXPECT_EQ(xl.sheetLines[0], hexOf("Sheet1") + ",2000,256");
    EXPECT_EQ(xl.cells["0,0,0"], text(u"Name"));
    EXPECT_EQ(xl.cells["0,0,1"], text(u"Amount"));
    EXPECT_EQ(xl.cells["0,1,0"], text(unicode));
    EXPECT_EQ(xl.cells["0,1,1"], "2:12.5");
    EXPECT_EQ(xl.cells["0,2,1"], "2:-0.1");
    EXPECT_EQ(xl.cells["0,3,0"], text(cyrillic));
    EXPECT_EQ(xl.cells["0,4,0"], text(latin));
    EXPECT_EQ(xl.cells["0,5,0"], text(u"Name"));
    EXPECT_EQ(xl.cells["0,1009,2"], text(u"6993"));
    EXPECT_EQ(xl.cells["0,1999,255"], "2:1e+300");
    // Nine cells set one by one plus the 1500 of the loop. An extra cell in the file would show up
    // here.
    EXPECT_EQ(xl.cells.size(), 9u + 1500u);

    // A new object, so the values can come from nowhere but the file.
    zekExcel again;
    ASSERT_EQ(again.load(zekString::utf8ToWide(path)), 1);
    EXPECT_EQ(again.getRowCount(sheet), 2000);
    EXPECT_EQ(again.getColumnCount(sheet), 256);
    EXPECT_EQ(again.getCellText(sheet, 1, 0).toUtf8(), unicode.toUtf8());
    // Numbers come back as text with five decimals, so 12.5 reads as "12.50000".
    EXPECT_EQ(again.getCellText(sheet, 1, 1).toUtf8(), "12.50000");
    EXPECT_EQ(again.getCellText(sheet, 2, 1).toUtf8(), "-0.10000");
    EXPECT_TRUE(again.getCellText(sheet, 3, 0) == cyrillic);
    EXPECT_TRUE(again.getCellText(sheet, 4, 0) == latin);
    EXPECT_EQ(again.getCellText(sheet, 1509, 2).toUtf8(), "10493");
    EXPECT_EQ(again.getCellText(sheet, 2, 0).toUtf8(), "");
}

TEST_F(ExcelTest, CellsOutsideTheSheetOrWithoutSheetAreRefused) {
    zekExcel book;
    EXPECT_EQ(book.setCellText(u"Sheet1", 0, 0, u"x"), 0); // no workbook made yet
    EXPECT_EQ(book.getSheetName(0).length(), 0);
    book.newWorkbook();
    EXPECT_EQ(book.getSheetName(1).length(), 0);
    EXPECT_EQ(book.getSheetName(-1).length(), 0);
    EXPECT_EQ(book.getRowCount(u"Nope"), 0);
    EXPECT_EQ(book.getColumnCount(u"Nope"), 0);
    EXPECT_EQ(book.setCellText(u"Nope", 0, 0, u"x"), 0);
    EXPECT_EQ(book.setCellNumber(u"Nope", 0, 0, 1.0), 0);

    // The sheet has 65536 rows and 256 columns counted from 0. The cases stand on both sides of
    // each border: 65535,255 is the last cell accepted, while 65536 or 256 is one too far.
    struct Case {
        int row, column, result;
    } cases[] = {{-1, 0, 0}, {0, -1, 0}, {65536, 0, 0}, {0, 256, 0}, {65535, 255, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        // Each accepted cell gets a text and then a number, so 0,0 must end up holding 2.00000.
        EXPECT_EQ(book.setCellText(u"Sheet1", c.row, c.column, u"x"), c.result) << c.row << "," << c.column;
        EXPECT_EQ(book.setCellNumber(u"Sheet1", c.row, c.column, 2.0), c.result) << c.row << "," << c.column;
    }
    EXPECT_EQ(book.getRowCount(u"Sheet1"), 65536);
    EXPECT_EQ(book.getColumnCount(u"Sheet1"), 256);
    EXPECT_EQ(book.getCellText(u"Sheet1", 0, 0).toUtf8(), "2.00000"); // the last store wins
    EXPECT_EQ(book.getCellText(u"Sheet1", 5, 5).length(), 0);
}

// Writes one cell of each kind the reader may meet, to the path given as first argument. Row and
// column numbers here are the ones the checks of the next test use, so both have to change
// together.
const char* kXlwtBook = R"PY(
import sys, xlwt
book = xlwt.Workbook(encoding="utf-8")
sh = book.add_sheet("Sheet1")
for c, caption in enumerate(["Text", "Int", "Float", "Bool", "Blank", "Formula"]):
    sh.write(0, c, caption)
sh.write(1, 0, "plain")
sh.write(1, 1, 42)            # RK integers and RK hundredths, written as one MULRK
sh.write(1, 2, 0.1)
sh.write(1, 3, True)
sh.write(1, 4, "")            # an empty text is a BLANK
sh.write(1, 5, xlwt.Formula("B2+1"))
sh.write(2, 0, u"Gr\u00fc\u00dfe \u65e5\u672c")
sh.write(2, 1, -7)
sh.write(2, 2, 12.5)
sh.write(2, 3, False)
sh.row(2).set_cell_mulblanks(4, 4)
sh.row(2).set_cell_error(5, "#DIV/0!")
bold = xlwt.Font()
bold.bold = True
sh.write_rich_text(3, 0, [("bold", bold), " rest"])
sh.write(3, 1, 123456789)
sh.write(3, 2, 1e10)          # too big for an RK: a NUMBER
sh.write(3, 3, 1234.5678)
sh.write(4, 0, u"\u0416" * 5000 + "x" * 5000)
for i in range(3000):         # a shared-string table of many records
    sh.write(10 + i, 0, u"entry %d \u00fc" % i)
other = book.add_sheet(u"Zahlen \u00fc")
other.write(0, 0, "second")
book.save(sys.argv[1])
)PY";

TEST_F(ExcelTest, XlwtWorkbookReadsWithEveryCellKind) {
    const std::string path = tmp.file("xlwt.xls");
    python("make.py", kXlwtBook, {path});
    zekExcel book;
    ASSERT_EQ(book.load(zekString::utf8ToWide(path)), 1);
    EXPECT_EQ(book.getSheetName(0).toUtf8(), "Sheet1");
    EXPECT_EQ(book.getSheetName(1).toUtf8(), "Zahlen \xc3\xbc");
    EXPECT_EQ(book.getSheetName(2).length(), 0);
    // The last entry of the script's loop is in row 10 + 2999 = 3009, which makes 3010 rows.
    EXPECT_EQ(book.getRowCount(u"Sheet1"), 3010);
    EXPECT_EQ(book.getColumnCount(u"Sheet1"), 6);

    // Blank, formula and error cells read as empty text, and booleans as 1 or 0. Whole numbers
    // stored as RK integers have no decimals, as in 42, while 1e10 is stored as a NUMBER and gets
    // five. Cells 5,0 and 9,5 were never written.
    struct Case {
        int row, column;
        const char* text;
    } cases[] = {
        {0, 0, "Text"},
        {1, 0, "plain"},
        {1, 1, "42"},
        {1, 2, "0.10000"},
        {1, 3, "1"},
        {1, 4, ""},
        {1, 5, ""},
        {2, 0,
         "Gr\xc3\xbc\xc3\x9f"
         "e \xe6\x97\xa5\xe6\x9c\xac"},
        {2, 1, "-7"},
        {2, 2, "12.50000"},
        {2, 3, "0"},
        {2, 4, ""},
        {2, 5, ""},
        {3, 0, "bold rest"},
        {3, 1, "123456789"},
        {3, 2, "10000000000.00000"},
        {3, 3, "1234.56780"},
        {5, 0, ""},
        {9, 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(book.getCellText(u"Sheet1", c.row, c.column).toUtf8(), c.text) << c.row << "," << c.column;

    EXPECT_TRUE(book.getCellText(u"Sheet1", 4, 0) == repeat("\xd0\x96", 5000) + repeat("x", 5000));
    // Mismatches are counted and checked once, so a broken string table gives one failure instead
    // of up to 3000.
    int wrong = 0;
    for (int i = 0; i < 3000; ++i)
        if (book.getCellText(u"Sheet1", 10 + i, 0).toUtf8() != "entry " + std::to_string(i) + " \xc3\xbc")
            ++wrong;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(book.getCellText(Z("Zahlen \xc3\xbc"), 0, 0).toUtf8(), "second");
    EXPECT_EQ(book.getRowCount(u"sheet1"), 0); // names match exactly
}

// A compound file laid out by hand whose workbook stream sits in the mini stream, behind a
// second small stream in the directory tree.
std::string miniStreamFile(const std::vector<std::uint8_t>& workbook) {
    // Stores little-endian into bytes that must already exist; the string is not grown. put32
    // writes the low half first, so 0xFFFFFFFE becomes FE FF FF FF.
    auto put16 = [](std::string& b, std::size_t at, unsigned v) {
        b[at] = static_cast<char>(v & 0xFF);
        b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    auto put32 = [&](std::string& b, std::size_t at, std::uint32_t v) {
        put16(b, at, v & 0xFFFF);
        put16(b, at + 2, v >> 16);
    };
    // Marks of the compound file format: the first ends a sector chain, the second stands for an
    // unused sector and, in directory entries, for no neighbour or child.
    const std::uint32_t end = 0xFFFFFFFE, free = 0xFFFFFFFF;
    const std::string summary = "summary!";
    std::string mini(workbook.begin(), workbook.end());
    // Rounds up to whole mini sectors of 64 bytes: 130 bytes become 192, three mini sectors.
    mini.resize((mini.size() + 63) / 64 * 64, '\0');
    // Serves both as the number of mini sectors the workbook takes and as the index of the one
    // after them, where the summary begins.
    const std::uint32_t bookMini = static_cast<std::uint32_t>(mini.size() / 64);
    mini += summary;
    mini.resize((mini.size() + 511) / 512 * 512, '\0');
    const std::uint32_t miniSectors = static_cast<std::uint32_t>(mini.size() / 512);

    // Sectors: 0 FAT, 1 directory, 2 mini FAT, 3.. the mini stream.
    std::string file(512 * 4, '\0');
    const unsigned char sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(file.data(), sig, 8);
    put16(file, 24, 0x3E);
    put16(file, 26, 3);
    put16(file, 28, 0xFFFE);
    // Sector sizes are given as powers of two: 2^9 is 512 and, in the next line, 2^6 is 64.
    put16(file, 30, 9);
    put16(file, 32, 6);
    put32(file, 44, 1);
    put32(file, 48, 1);
    // Streams shorter than this are looked up in the mini stream, so the workbook passed in has to
    // stay below 4096 bytes.
    put32(file, 56, 4096);
    put32(file, 60, 2);
    put32(file, 64, 1);
    put32(file, 68, end);
    // The header has room for 109 FAT sector numbers; the first names sector 0 and the rest stay
    // unused.
    for (int i = 0; i < 109; ++i) put32(file, 76 + 4 * i, i == 0 ? 0 : free);
    // The header takes the first 512 bytes, so sector n starts at (n + 1) * 512: sector 0 at 512,
    // 1 at 1024, 2 at 1536.
    const std::size_t fat = 512, dir = 1024, miniFat = 1536;
    for (int i = 0; i < 128; ++i) put32(file, fat + 4 * i, free);
    // Sector 0 is marked as belonging to the FAT itself; the directory and the mini FAT are chains
    // of a single sector.
    put32(file, fat, 0xFFFFFFFD);
    put32(file, fat + 4, end);
    put32(file, fat + 8, end);
    // Links the mini stream from sector 3 on. With two sectors, entry 3 holds 4 and entry 4 holds
    // the end mark.
    for (std::uint32_t i = 0; i < miniSectors; ++i)
        put32(file, fat + 4 * (3 + i), i + 1 < miniSectors ? 4 + i : end);
    for (int i = 0; i < 128; ++i) put32(file, miniFat + 4 * i, free);
    // The same linking in mini sectors, starting at 0. One mini FAT sector has 128 entries and the
    // summary needs one, so the workbook may take at most 127.
    for (std::uint32_t i = 0; i < bookMini; ++i) put32(file, miniFat + 4 * i, i + 1 < bookMini ? i + 1 : end);
    put32(file, miniFat + 4 * bookMini, end);

    // Fills one 128-byte directory entry; four of them fill the directory sector. The name length
    // counts bytes including the terminator, so "WORKBOOK" gives (8 + 1) * 2 = 18.
    auto entry = [&](int index, const std::u16string& name, int type, std::uint32_t left, std::uint32_t right,
                     std::uint32_t child, std::uint32_t start, std::uint32_t size) {
        std::size_t at = dir + 128 * index;
        for (std::size_t i = 0; i < name.size(); ++i) put16(file, at + 2 * i, name[i]);
        put16(file, at + 64, static_cast<unsigned>((name.size() + 1) * 2));
        file[at + 66] = static_cast<char>(type);
        file[at + 67] = 1;
        put32(file, at + 68, left);
        put32(file, at + 72, right);
        put32(file, at + 76, child);
        put32(file, at + 116, start);
        put32(file, at + 120, size);
    };
    // The root entry's start and size describe the mini stream: it begins at sector 3, right after
    // the sectors laid out above.
    entry(0, u"Root Entry", 5, free, free, 1, 3, static_cast<std::uint32_t>(mini.size()));
    // The root's child is the summary, and the workbook hangs on its right link. A reader that
    // looked at the child alone, without following its neighbours, would miss the workbook.
    entry(1, u"\x05SummaryInformation", 2, free, 2, free, bookMini,
          static_cast<std::uint32_t>(summary.size()));
    entry(2, u"WORKBOOK", 2, free, free, free, 0, static_cast<std::uint32_t>(workbook.size()));
    entry(3, u"", 0, free, free, free, 0, 0);
    return file + mini;
}

TEST_F(ExcelTest, WorkbookStreamInTheMiniStreamReads) {
    zekExcel book;
    book.newWorkbook();
    book.setCellText(u"Sheet1", 0, 0, u"mini");
    book.setCellNumber(u"Sheet1", 1, 1, 3.0);
    const std::string full = tmp.file("full.xls");
    ASSERT_EQ(book.saveAs(zekString::utf8ToWide(full)), 1);

    std::string bytes = readFile(full);
    CompoundFile container;
    ASSERT_TRUE(container.load(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    std::vector<std::uint8_t> stream;
    ASSERT_TRUE(container.readStream(u"Workbook", stream));
    // The records proper end before the zero padding that keeps the stream out of the mini stream.
    std::size_t used = 0;
    // Steps from record to record: two bytes of type, two of length, then the data. A header of
    // four zero bytes is padding; the closing EOF record has length 0 but a type other than zero,
    // so it is kept.
    while (used + 4 <= stream.size() &&
           (stream[used] | stream[used + 1] | stream[used + 2] | stream[used + 3]))
        used += 4 + (stream[used + 2] | (stream[used + 3] << 8));
    // At 4096 bytes or more the stream would be looked for in ordinary sectors and the handmade
    // layout would not fit.
    ASSERT_LT(used, 4096u);
    stream.resize(used);

    const std::string mini = tmp.file("mini.xls");
    ASSERT_TRUE(pythonWriteFile(mini, miniStreamFile(stream)));
    zekExcel small;
    ASSERT_EQ(small.load(zekString::utf8ToWide(mini)), 1);
    EXPECT_EQ(small.getCellText(u"Sheet1", 0, 0).toUtf8(), "mini");
    EXPECT_EQ(small.getCellText(u"Sheet1", 1, 1).toUtf8(), "3.00000");
}

TEST_F(ExcelTest, DamagedOrForeignFilesFailAndLeaveTheObjectUsable) {
    const std::string good = tmp.file("good.xls");
    python("make.py", kXlwtBook, {good});
    const std::string bytes = readFile(good);
    // Makes sure the script really produced a sizeable file; otherwise the cuts below would work
    // on next to nothing and pass.
    ASSERT_GT(bytes.size(), 20000u);

    zekExcel book;
    EXPECT_EQ(book.load(u""), 0);
    EXPECT_EQ(book.load(zekString::utf8ToWide(tmp.file("missing.xls"))), 0);
    const std::string textFile = tmp.file("plain.xls");
    pythonWriteFile(textFile, "Name|Price\nWidget|9.5\n");
    EXPECT_EQ(book.load(zekString::utf8ToWide(textFile)), 0);

    // Cut short anywhere, or with bytes overwritten, the file must never be read out of bounds.
    const std::string damaged = tmp.file("damaged.xls");
    // The first cuts fall before and inside the 8-byte signature, one byte short of the full
    // header, and right after it; the later ones lose parts of the body.
    for (std::size_t cut : {std::size_t{0}, std::size_t{7}, std::size_t{511}, std::size_t{512},
                            std::size_t{1500}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 600}) {
        pythonWriteFile(damaged, bytes.substr(0, cut));
        EXPECT_EQ(book.load(zekString::utf8ToWide(damaged)), 0) << "cut at " << cut;
    }
    // 211 shares no factor with the 512-byte sector, so the damaged spots move through different
    // offsets within the sectors.
    for (std::size_t at = 0; at < bytes.size(); at += 211) {
        std::string broken = bytes;
        for (std::size_t i = at; i < std::min(at + 8, broken.size()); ++i) broken[i] = '\xff';
        pythonWriteFile(damaged, broken);
        book.load(zekString::utf8ToWide(damaged)); // either result is fine; only a crash is not
    }

    // The last damaged file may have loaded, so a sure failure comes first; after it no sheet may
    // remain from an earlier load.
    EXPECT_EQ(book.load(zekString::utf8ToWide(textFile)), 0);
    EXPECT_EQ(book.getSheetName(0).length(), 0);
    EXPECT_EQ(book.newWorkbook(), 1);
    EXPECT_EQ(book.setCellText(u"Sheet1", 0, 0, u"ok"), 1);
    EXPECT_EQ(book.saveAs(zekString::utf8ToWide(tmp.file("after.xls"))), 1);
    EXPECT_EQ(book.saveAs(zekString::utf8ToWide(tmp.file("no/such/folder/x.xls"))), 0);
}

// Uses a fresh Workbook each time, so no result depends on a file read before. The limit can be
// lowered, which lets small files reach it.
bool readsAsWorkbook(const hostile::Bytes& file, std::size_t cellLimit = biff8::kMaxCells) {
    biff8::Workbook book;
    return book.read(file, cellLimit);
}

TEST(HostileWorkbookTest, SheetEntriesSharingTheirRecordsAreRefused) {
    // Each entry would read and keep the same cells again.
    EXPECT_FALSE(readsAsWorkbook(hostile::sharedSheetWorkbook()));
    hostile::Sheet a{u"Sheet1", hostile::blankCell(0, 0)}, b{u"Sheet2", hostile::blankCell(1, 1)};
    EXPECT_TRUE(readsAsWorkbook(hostile::workbookFile({a, b})));
    // Same sheets as in the accepted file above, with just the last argument added, so the refusal
    // cannot come from the cells.
    EXPECT_FALSE(readsAsWorkbook(hostile::workbookFile({a, b}, {}, {1, 1})));
    // Entries on nested records overlap: each would read all those inside it again.
    EXPECT_FALSE(readsAsWorkbook(hostile::nestedSheetsWorkbook(3)));
    const hostile::Bytes nested = hostile::nestedSheetsWorkbook(1);
    EXPECT_TRUE(readsAsWorkbook(nested));
}

TEST(HostileWorkbookTest, CellsOfTheWholeWorkbookAreCapped) {
    EXPECT_GE(biff8::kMaxCells, std::size_t{1000000}) << "room for a real import";
    const hostile::Bytes fourRows = hostile::blankRowsWorkbook(4);
    // Four rows of 256 blanks are 1024 cells: a limit equal to the count is still accepted, one
    // less is not.
    EXPECT_TRUE(readsAsWorkbook(fourRows, 1024));
    EXPECT_FALSE(readsAsWorkbook(fourRows, 1023));
    // Every sheet counts against the one limit.
    hostile::Sheet a{u"Sheet1", {}}, b{u"Sheet2", {}};
    // Each sheet gets 3 * 256 = 768 cells, 1536 together. The limit of 1000 below lies between the
    // two, so it refuses the file only if the sheets are added up.
    for (int row = 0; row < 3; ++row) {
        const hostile::Bytes full = hostile::mulBlank(row, 0, 256);
        a.records.insert(a.records.end(), full.begin(), full.end());
        b.records.insert(b.records.end(), full.begin(), full.end());
    }
    EXPECT_TRUE(readsAsWorkbook(hostile::workbookFile({a, b}), 1536));
    EXPECT_FALSE(readsAsWorkbook(hostile::workbookFile({a, b}), 1000));
}

TEST(HostileWorkbookTest, CellsShareTheirSharedStringCutToTheCellLimit) {
    biff8::Workbook book;
    ASSERT_TRUE(book.read(hostile::sharedLongStringWorkbook(600)));
    const biff8::Worksheet* sheet = book.sheet(0);
    ASSERT_NE(sheet, nullptr);
    const biff8::Cell* first = sheet->find(0, 0);
    // Cell number 599 in rows of 256 is row 2, column 87.
    const biff8::Cell* last = sheet->find(599 / 256, 599 % 256);
    ASSERT_TRUE(first && last && first->text);
    // Compares addresses, not contents: equal texts in separate copies would fail.
    EXPECT_EQ(first->text.get(), last->text.get()) << "one copy for every cell";
    EXPECT_EQ(first->textView().size(), biff8::kMaxTextLength);
    EXPECT_EQ(first->textView(), std::u16string(biff8::kMaxTextLength, u'w'));

    // An inline text is cut the same way.
    std::string label = std::string("\x00\x00\x00\x00\x0f\x00", 6) + "\xff\xff" + std::string(1, '\0');
    // The label declares 65535 characters (ff ff) of one byte each (final zero) for cell 0,0, but
    // holds none itself. The explicit length 6 is needed because the bytes contain zeros.
    hostile::Bytes data(label.begin(), label.end());
    hostile::Bytes record = hostile::biffRecord(0x0204, data);
    std::size_t done = 0;
    // Eight records of 8000 characters and one of 1535 make 65535. Each begins with its own zero
    // byte, which says again that the characters are one byte wide.
    while (done < 65535) { // the characters follow in CONTINUE records
        std::size_t n = std::min<std::size_t>(8000, 65535 - done);
        hostile::Bytes more{0};
        more.insert(more.end(), n, 'i');
        hostile::Bytes next = hostile::biffRecord(0x003C, more);
        record.insert(record.end(), next.begin(), next.end());
        done += n;
    }
    // The same Workbook object is read into again, so the sheet found below must be the new one.
    ASSERT_TRUE(book.read(hostile::workbookFile({hostile::Sheet{u"Sheet1", record}})));
    ASSERT_NE(book.sheet(0)->find(0, 0), nullptr);
    EXPECT_EQ(book.sheet(0)->find(0, 0)->textView().size(), biff8::kMaxTextLength);
}

TEST(HostileWorkbookTest, LoopingSectorChainEndsWithinTheFile) {
    for (int fatCopies : {1, 109}) {
        // A declared size that the loop would reach by going round, but the file cannot hold.
        const std::uint32_t claimed = static_cast<std::uint32_t>(fatCopies) * 128 * 512 - 1024;
        const hostile::Bytes file = hostile::loopingChainFile(claimed, fatCopies);
        ASSERT_LT(file.size(), claimed);
        CompoundFile container;
        // Opening the container succeeds; the loop comes to light when the stream's chain is
        // followed.
        ASSERT_TRUE(container.load(file.data(), file.size())) << fatCopies;
        std::vector<std::uint8_t> stream;
        EXPECT_FALSE(container.readStream(u"Workbook", stream)) << fatCopies;
        // Even after a failure the buffer may not have grown beyond the size of the file.
        EXPECT_TRUE(stream.size() <= file.size()) << fatCopies;
        EXPECT_FALSE(readsAsWorkbook(file));
    }
    // Once round the loop reads less than the file holds, and is still no stream: the chain comes
    // back to its first sector.
    const hostile::Bytes once = hostile::loopingChainFile(4096 + 512);
    {
        // 4096 + 512 bytes are nine sectors, one more than the eight that hold the stream, so the
        // ninth step lands on the first sector again.
        CompoundFile container;
        ASSERT_TRUE(container.load(once.data(), once.size()));
        std::vector<std::uint8_t> stream;
        EXPECT_FALSE(container.readStream(u"Workbook", stream));
    }
    // The same file with its true size reads.
    const hostile::Bytes honest = hostile::loopingChainFile(4096);
    CompoundFile container;
    ASSERT_TRUE(container.load(honest.data(), honest.size()));
    std::vector<std::uint8_t> stream;
    // Eight sectors cover the declared 4096 bytes, so reading is complete before the chain
    // repeats.
    EXPECT_TRUE(container.readStream(u"Workbook", stream));
    EXPECT_EQ(stream.size(), 4096u);
}

} // namespace
