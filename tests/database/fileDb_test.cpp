/*
 * Runs the file-backed table store in a fresh folder per test and checks what its calls return
 * against the raw bytes left on disk. The fixture creates the folder, names a table's header and
 * detail file in it, and removes everything afterwards. A header entry is 16 bytes, a byte offset
 * and a byte length as 64-bit numbers, low byte first; the detail file holds the records' UTF-16
 * text end to end with no separators. Most tests therefore create a table, append, then compare
 * counts, texts and file sizes worked out from that layout.
 */
#include "database/zekFileDB.h"

#include "foundation/zekFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zekfiledb-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so folder can be taken from it only
        // after the call has succeeded.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that is already gone cannot
        // fail a finished test.
        fs::remove_all(folder, ignored);
    }

    zekString folderText() const { return zekString::utf8ToWide(folder.string()); }
    std::string header(const std::string& table) const {
        return (folder / (table + "_hdr2001.drn")).string();
    }
    std::string detail(const std::string& table) const {
        return (folder / (table + "_dtl2001.drn")).string();
    }

    // A file that cannot be opened reads as an empty string, so an empty result alone does not
    // prove that the file exists.
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Starts at the highest byte and shifts down to the lowest: 04 00 00 00 00 00 00 00 gives 4.
    // The unsigned cast keeps bytes from 0x80 up from being sign-extended into the upper bits.
    // Eight bytes must exist from at onwards, which is why callers check the size first.
    static std::uint64_t u64At(const std::string& bytes, std::size_t at) {
        std::uint64_t value = 0;
        for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    }

    fs::path folder;
};

TEST_F(FileDbTest, RecordsAreWrittenInTheFileFormatAndReadBack) {
    zekFileDB db(folderText());
    ASSERT_TRUE(db.createTable(u"report"));
    const zekString first = u"\u00e9b";      // two units, non-ASCII
    const zekString second = u"x\U0001F600"; // three units: a surrogate pair
    ASSERT_TRUE(db.appendRecord(u"report", first));
    ASSERT_TRUE(db.appendRecord(u"REPORT", second)); // names ignore case
    EXPECT_EQ(db.getRecordCount(u"Report"), 2u);

    std::string entries = bytesOf(header("report"));
    // Two records of 16 bytes each. The first entry is offset 0, length 4 (two units); the second
    // starts where that ended, at 4, with length 6 (three units).
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(u64At(entries, 0), 0u);
    EXPECT_EQ(u64At(entries, 8), 4u);
    EXPECT_EQ(u64At(entries, 16), 4u);
    EXPECT_EQ(u64At(entries, 24), 6u);
    // The length 10 is passed because the text contains zero bytes. The literal is split after
    // \x00 since a following b would be read as another hex digit. The pair D83D DE00 appears as
    // 3d d8 00 de.
    EXPECT_EQ(bytesOf(detail("report")), std::string("\xe9\x00"
                                                     "b\x00"
                                                     "x\x00"
                                                     "\x3d\xd8\x00\xde",
                                                     10));

    zekString text;
    // The later record is read first, so a read has to find its text through its own entry and not
    // by carrying on from the previous one.
    ASSERT_TRUE(db.readRecord(u"report", 1, text));
    EXPECT_TRUE(text == second);
    ASSERT_TRUE(db.readRecord(u"report", 0, text));
    EXPECT_TRUE(text == first);
    // Equality, not a subset test: a group or other permission bit on the file fails this as well.
    EXPECT_EQ(fs::status(header("report")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileDbTest, RefusedReadsAndAppendsChangeNothing) {
    zekFileDB db(folderText());
    zekString text = u"kept";
    EXPECT_FALSE(db.appendRecord(u"t", u"x")); // no tables at all
    EXPECT_FALSE(db.readRecord(u"t", 0, text));
    ASSERT_TRUE(db.createTable(u"t"));
    ASSERT_TRUE(db.appendRecord(u"t", u"one"));

    // Empty text is refused even though the table exists; the count of 1 below shows that no entry
    // was added for it.
    EXPECT_FALSE(db.appendRecord(u"t", u""));
    EXPECT_FALSE(db.appendRecord(u"other", u"x"));
    EXPECT_EQ(db.getRecordCount(u"t"), 1u);
    EXPECT_EQ(db.getRecordCount(u"other"), 0u);
    // With one record stored only number 0 is valid; 1 is just past the end and -1 lies below the
    // range.
    for (std::int64_t n : {std::int64_t(1), std::int64_t(-1)})
        EXPECT_FALSE(db.readRecord(u"t", n, text)) << n;
    EXPECT_FALSE(db.readRecord(u"other", 0, text));
    // The refused reads above all received this string, so none of them may clear or overwrite it.
    EXPECT_TRUE(text == u"kept");
}

TEST_F(FileDbTest, ABatchIsStoredWholeAfterEarlierRecordsOrNotAtAll) {
    zekFileDB db(folderText());
    ASSERT_TRUE(db.createTable(u"t"));
    ASSERT_TRUE(db.appendRecord(u"t", u"one"));
    // The empty text in the middle refuses the whole call. "two" comes before it and must not be
    // stored either, so the count stays at 1.
    EXPECT_FALSE(db.appendRecords(u"t", {u"two", u"", u"four"}));
    EXPECT_FALSE(db.appendRecords(u"t", {}));
    EXPECT_EQ(db.getRecordCount(u"t"), 1u);
    ASSERT_TRUE(db.appendRecords(u"t", {u"two", u"three\u00e9"}));
    ASSERT_EQ(db.getRecordCount(u"t"), 3u);
    // Three entries of 16 bytes, so the refused batches left none behind in the header file.
    EXPECT_EQ(bytesOf(header("t")).size(), 48u);
    zekString text;
    for (auto [n, expected] :
         {std::pair<int, const char16_t*>{0, u"one"}, {1, u"two"}, {2, u"three\u00e9"}}) {
        ASSERT_TRUE(db.readRecord(u"t", n, text)) << n;
        EXPECT_TRUE(text == expected) << n;
    }
}

// A batch written in place: its records follow the earlier ones, it is reused after clear, and
// text after its last ended record is no record.
TEST_F(FileDbTest, ABatchWrittenInPlaceStoresItsEndedRecords) {
    zekFileDB db(folderText());
    ASSERT_TRUE(db.createTable(u"t"));
    ASSERT_TRUE(db.appendRecord(u"t", u"one"));
    zekFileDB::RecordBatch batch;
    // A batch in which no record has been ended is refused, just as an empty list is.
    EXPECT_FALSE(db.appendBatch(u"t", batch));
    batch.text() += u"two";
    batch.endRecord();
    batch.text() += u"th<r>ee\u00e9";
    batch.endRecord();
    batch.text() += u"unended";
    ASSERT_TRUE(db.appendBatch(u"t", batch));
    batch.clear();
    batch.text() += u"four";
    batch.endRecord();
    // Ending again with no text added in between makes a record of length zero.
    batch.endRecord();
    EXPECT_FALSE(db.appendBatch(u"t", batch)) << "an empty record refuses the batch";
    batch.clear();
    batch.text() += u"four";
    batch.endRecord();
    ASSERT_TRUE(db.appendBatch(u"t", batch));

    ASSERT_EQ(db.getRecordCount(u"t"), 4u);
    // Units per stored record, two bytes each: 18 units make 36 bytes. Neither the unended text
    // nor the refused batch may add to the detail file.
    EXPECT_EQ(bytesOf(detail("t")).size(), 2u * (3 + 3 + 8 + 4));
    const std::string entries = bytesOf(header("t"));
    ASSERT_EQ(entries.size(), 64u);
    // Byte 32 starts the entry of record 2. Its text follows two records of three units, so the
    // offset is 6 * 2 = 12, and its own 8 units take 16 bytes.
    EXPECT_EQ(u64At(entries, 32), 12u);
    EXPECT_EQ(u64At(entries, 40), 16u);
    zekString text;
    for (auto [n, expected] :
         {std::pair<int, const char16_t*>{0, u"one"}, {1, u"two"}, {2, u"th<r>ee\u00e9"}, {3, u"four"}}) {
        ASSERT_TRUE(db.readRecord(u"t", n, text)) << n;
        EXPECT_TRUE(text == expected) << n;
    }
}

TEST_F(FileDbTest, CreatingANameAgainInOtherCaseKeepsTheFirstTable) {
    zekFileDB db(folderText());
    ASSERT_TRUE(db.createTable(u"Rows"));
    ASSERT_TRUE(db.appendRecord(u"Rows", u"a"));
    // Creating an existing name reports success and keeps the stored record; the files keep the
    // spelling of the first call.
    EXPECT_TRUE(db.createTable(u"ROWS"));
    EXPECT_EQ(db.getRecordCount(u"rows"), 1u);
    EXPECT_FALSE(fs::exists(header("ROWS")));
}

TEST_F(FileDbTest, ClearForgetsRecordsAndLaterTextGoesAfterTheOld) {
    zekFileDB db(folderText());
    ASSERT_TRUE(db.createTable(u"t"));
    ASSERT_TRUE(db.appendRecord(u"t", u"abc"));
    ASSERT_TRUE(db.appendRecord(u"t", u"de"));
    EXPECT_TRUE(db.clearTable(u"t"));
    // Clearing a table that was not created counts as success, unlike appending to one.
    EXPECT_TRUE(db.clearTable(u"unknown"));
    EXPECT_EQ(db.getRecordCount(u"t"), 0u);
    zekString text;
    EXPECT_FALSE(db.readRecord(u"t", 0, text));

    ASSERT_TRUE(db.appendRecord(u"t", u"new"));
    ASSERT_TRUE(db.readRecord(u"t", 0, text));
    EXPECT_TRUE(text == u"new");
    std::string entries = bytesOf(header("t"));
    // The new entry takes the first place in the header again, while the text goes on at the end
    // of the detail file: "abc" and "de" are 5 units, 10 bytes, and "new" brings the file to 16.
    EXPECT_EQ(u64At(entries, 0), 10u); // after the 10 bytes written before the clear
    EXPECT_EQ(bytesOf(detail("t")).size(), 16u);
}

TEST_F(FileDbTest, DestroyingTheObjectDeletesEveryTablesFiles) {
    {
        zekFileDB db(folderText());
        ASSERT_TRUE(db.createTable(u"a"));
        ASSERT_TRUE(db.createTable(u"b"));
        ASSERT_TRUE(db.appendRecord(u"b", u"x"));
        EXPECT_TRUE(fs::exists(header("a")) && fs::exists(detail("a")));
        EXPECT_TRUE(fs::exists(header("b")) && fs::exists(detail("b")));
    }
    // The inner block has ended by now, so the destructor has run; even table "a", which got no
    // record, must leave nothing.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FileDbTest, TablesThatCannotBeCreatedAreNotAdded) {
    // The store does not make its folder: creating a table in a missing one fails, and the name
    // stays unknown to appendRecord.
    zekFileDB missing(zekString::utf8ToWide((folder / "no-such-folder").string()));
    EXPECT_FALSE(missing.createTable(u"t"));
    EXPECT_FALSE(missing.appendRecord(u"t", u"x"));

    zekFileDB db(folderText());
    // A name is a file name in the folder, never a path of its own.
    for (const char16_t* name : {u"../escape", u"sub/t", u"a\\b"}) EXPECT_FALSE(db.createTable(name));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FileDbTest, FilesLeftUnderTheTableNameAreReplacedNotFollowed) {
    // A leftover detail file and a link planted as the header: the table starts empty and the
    // link's target is untouched.
    std::string target = (folder / "target").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // table is created.
    std::ofstream(target) << "precious";
    fs::create_symlink(target, header("t"));
    std::ofstream(detail("t")) << "leftover";

    zekFileDB db(folderText());
    ASSERT_TRUE(db.createTable(u"t"));
    EXPECT_FALSE(fs::is_symlink(header("t")));
    EXPECT_EQ(bytesOf(detail("t")), "");
    EXPECT_EQ(bytesOf(target), "precious");
    ASSERT_TRUE(db.appendRecord(u"t", u"z"));
    // The explicit length keeps the zero byte; without it the literal would end after z.
    EXPECT_EQ(bytesOf(detail("t")), std::string("z\0", 2));
}

TEST_F(FileDbTest, DefaultObjectKeepsItsTablesInThePrivateTemporaryFolder) {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    // Copied before setenv, which may invalidate the pointer from getenv; afterwards old only
    // tells whether the variable was set.
    std::string saved = old ? old : "";
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    // Must come after the variable is changed, so that the temporary folder is looked up beneath
    // the fixture's folder.
    zekString temp = zekFile::getTempFolder();
    {
        zekFileDB db;
        ASSERT_TRUE(db.createTable(u"viewer"));
        EXPECT_TRUE(zekFile::exists(temp + u"viewer_hdr2001.drn"));
        EXPECT_TRUE(zekFile::exists(temp + u"viewer_dtl2001.drn"));
    }
    EXPECT_FALSE(zekFile::exists(temp + u"viewer_hdr2001.drn"));
    if (old)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(temp.startsWith(folderText().cStr()));
}

} // namespace
