/*
 * Checks how printer records are written to and read from a binary file: a four-byte count, then
 * 1720 bytes per record, numbers low byte first and texts in UTF-16. Image and fileOf build such
 * files by hand, without the record manager, so an error made alike in saving and loading cannot
 * hide. Saved files are compared with these bytes, and hand-made files are loaded to test defaults
 * and damaged input. The remaining tests cover rewriting, a save that fails halfway and texts too
 * long for their field.
 */
#include "output/zekPrinterRecordManager.h"

#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>

using apptest::DataFolder;
using apptest::MessageLog;
using apptest::readFile;
using apptest::writeFile;

namespace {

// A record image made by hand from the file's layout.
struct Image {
    // The zero fill matters: it ends the texts and stands for fields that are not set.
    std::string bytes = std::string(1720, '\0');
    // The position is in bytes, and each UTF-16 unit takes two, low byte first: U+2615 becomes 15
    // 26. No terminator is written, so a shorter text put over a longer one leaves the old tail.
    Image& text(std::size_t at, const std::u16string& value) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            bytes[at + 2 * i] = static_cast<char>(value[i] & 0xFF);
            bytes[at + 2 * i + 1] = static_cast<char>(value[i] >> 8);
        }
        return *this;
    }
    Image& int32(std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
        return *this;
    }
    // Copies the bits of the double out with memcpy, then writes them low byte first, whatever the
    // byte order of the machine.
    Image& real(std::size_t at, double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, 8);
        for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<char>(bits >> (8 * i));
        return *this;
    }
};

// A valid record that loads without any default being applied. The flags at 1024, 1028 and 1032
// are the receipt flag, the active flag and thirdFlag, in that order.
Image standardImage() {
    Image image;
    image.text(0, u"Kitchen").text(1024, u"N").text(1028, u"Y").text(1032, u"N").int32(1036, 12);
    image.text(1040, u"LPT1").text(1100, u"Courier").real(1200, 12).text(1208, u"5|5|5|5");
    return image;
}

// Puts the record count in front of the images, low byte first: two records begin 02 00 00 00.
std::string fileOf(const std::vector<Image>& records) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(records.size() >> (8 * i));
    for (const Image& image : records) bytes += image.bytes;
    return bytes;
}

class PrintersFile : public ::testing::Test {
protected:
    std::string path() const { return folder.file("zekPrinters.dat"); }
    // Gives a new manager per call, so a load after a save can rely on nothing but the file.
    zekPrinterRecordManager manager() const { return zekPrinterRecordManager(zekString::utf8ToWide(path())); }

    DataFolder folder;
    MessageLog messages;
};

} // namespace

TEST_F(PrintersFile, SavedRecordsHaveTheFileLayoutByteForByte) {
    PrinterRecord kitchen;
    kitchen.printerName = u"Kitchen \u2615";
    kitchen.isActive = 0;
    kitchen.isReceiptPrinter = 1;
    // Any non-zero value should be stored as Y; the 7 itself is not kept.
    kitchen.thirdFlag = 7;
    kitchen.printerType = 12;
    kitchen.port = u"COM2";
    kitchen.fontName = u"Courier New";
    kitchen.fontSize = 11.5;
    // Margins are cut to whole numbers, not rounded: 7.9 is stored as 7.
    kitchen.marginLeft = 7.9;
    kitchen.marginTop = 3;
    kitchen.marginRight = 0;
    kitchen.marginBottom = 12;
    PrinterRecord report;
    report.printerName = u"Office";
    report.printerType = 10;
    report.fontName = u"Arial";
    report.fontSize = 10;
    report.marginLeft = report.marginTop = report.marginRight = report.marginBottom = 5;

    ASSERT_EQ(manager().savePrinters({kitchen, report}), 1);

    Image first;
    first.text(0, u"Kitchen \u2615").text(1024, u"Y").text(1028, u"N").text(1032, u"Y").int32(1036, 12);
    first.text(1040, u"COM2").text(1100, u"Courier New").real(1200, 11.5).text(1208, u"7|3|0|12");
    // Nothing is put at 1040, because this record has no port: its field must be all zeros. The Y
    // at 1028 comes from the default of isActive, which the test does not set.
    Image second;
    second.text(0, u"Office").text(1024, u"N").text(1028, u"Y").text(1032, u"N").int32(1036, 10);
    second.text(1100, u"Arial").real(1200, 10).text(1208, u"5|5|5|5");
    // The comparison takes in the unused bytes too, so gaps and text tails must be written as
    // zeros.
    EXPECT_EQ(readFile(path()), fileOf({first, second}));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PrintersFile, LoadingAppliesTheDefaultsAndFlagRules) {
    struct Case {
        const char* name;
        Image image;
        double fontSize;
        const char* fontName;
        double margins[4];
        int receipt;
    };
    // Applies one change to a fresh standard image, so a case differs from the first in one field.
    auto with = [](auto change) {
        Image image = standardImage();
        change(image);
        return image;
    };
    // Font sizes from 8 to 48 are kept and others become 10. In "3|0||12" the empty part is
    // skipped: 3 is the left margin, 0 is replaced by 5, 12 becomes the right margin and the
    // missing bottom one is 5. The zeros in the blank font case wipe out the rest of "Courier".
    // The receipt flag needs a capital Y as its first character, and what follows does not matter.
    const Case cases[] = {
        {"standard", standardImage(), 12, "Courier", {5, 5, 5, 5}, 0},
        {"size 7.5", with([](Image& i) { i.real(1200, 7.5); }), 10, "Courier", {5, 5, 5, 5}, 0},
        {"size 48.5", with([](Image& i) { i.real(1200, 48.5); }), 10, "Courier", {5, 5, 5, 5}, 0},
        {"size 8", with([](Image& i) { i.real(1200, 8); }), 8, "Courier", {5, 5, 5, 5}, 0},
        {"size 48", with([](Image& i) { i.real(1200, 48); }), 48, "Courier", {5, 5, 5, 5}, 0},
        {"margins run", with([](Image& i) { i.text(1208, u"3|0||12"); }), 12, "Courier", {3, 5, 12, 5}, 0},
        {"no margins",
         with([](Image& i) { i.text(1208, std::u16string(24, u'\0')); }),
         12,
         "Courier",
         {5, 5, 5, 5},
         0},
        {"blank font",
         with([](Image& i) { i.text(1100, std::u16string(u"   \0\0\0\0", 7)); }),
         12,
         "Arial",
         {5, 5, 5, 5},
         0},
        {"lower-case y", with([](Image& i) { i.text(1024, u"y"); }), 12, "Courier", {5, 5, 5, 5}, 0},
        {"Y then more", with([](Image& i) { i.text(1024, u"Ye"); }), 12, "Courier", {5, 5, 5, 5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(), fileOf({c.image}));
        // Starts with three records, so the load must replace the list and not add to it.
        std::vector<PrinterRecord> printers(3);
        ASSERT_EQ(manager().loadPrinters(printers), 1);
        ASSERT_EQ(printers.size(), 1u);
        const PrinterRecord& p = printers[0];
        EXPECT_EQ(p.printerName.toUtf8(), "Kitchen");
        EXPECT_EQ(p.port.toUtf8(), "LPT1");
        EXPECT_EQ(p.printerType, 12);
        EXPECT_EQ(p.isActive, 1);
        EXPECT_EQ(p.thirdFlag, 0);
        EXPECT_EQ(p.isReceiptPrinter, c.receipt);
        EXPECT_EQ(p.fontName.toUtf8(), c.fontName);
        EXPECT_EQ(p.fontSize, c.fontSize);
        EXPECT_EQ(p.marginLeft, c.margins[0]);
        EXPECT_EQ(p.marginTop, c.margins[1]);
        EXPECT_EQ(p.marginRight, c.margins[2]);
        EXPECT_EQ(p.marginBottom, c.margins[3]);
    }
}

TEST_F(PrintersFile, CountAndMissingOrShortFiles) {
    std::vector<PrinterRecord> printers(2);
    EXPECT_EQ(manager().loadPrinters(printers), 0) << "missing file";
    EXPECT_TRUE(printers.empty());

    // A count of zero with no records is a valid file: the load succeeds with an empty list,
    // unlike the missing file above.
    writeFile(path(), fileOf({}));
    EXPECT_EQ(manager().loadPrinters(printers), 1);
    EXPECT_TRUE(printers.empty());

    std::string shortFile = fileOf({standardImage(), standardImage()});
    // The count still says two, but the file now ends 100 bytes into the second record.
    shortFile.resize(4 + 1720 + 100);
    writeFile(path(), shortFile);
    EXPECT_EQ(manager().loadPrinters(printers), 0);
    EXPECT_EQ(printers.size(), 1u) << "the record read before the failure stays";

    // Without a path both directions fail.
    EXPECT_EQ(zekPrinterRecordManager(zekString()).loadPrinters(printers), 0);
    EXPECT_EQ(zekPrinterRecordManager(zekString()).savePrinters({PrinterRecord()}), 0);
}

TEST_F(PrintersFile, SavingFewerRecordsAndAnEmptyList) {
    PrinterRecord one;
    one.fontName = u"Arial";
    one.fontSize = 10;
    ASSERT_EQ(manager().savePrinters({one, one, one}), 1);
    std::string before = readFile(path());
    // Returns success although nothing is written, so this call cannot be used to clear the file.
    EXPECT_EQ(manager().savePrinters({}), 1);
    EXPECT_EQ(readFile(path()), before) << "an empty list leaves the file";

    ASSERT_EQ(manager().savePrinters({one, one}), 1);
    std::vector<PrinterRecord> printers;
    EXPECT_EQ(manager().loadPrinters(printers), 1);
    EXPECT_EQ(printers.size(), 2u);
    // 4 + 2 * 1720 = 3444 bytes.
    EXPECT_EQ(readFile(path()).size(), 4u + 2u * 1720u) << "no bytes of the longer file remain";
}

TEST_F(PrintersFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
    writeFile(path(), fileOf({standardImage()}));
    std::string before = readFile(path());
    // A full disk, as a file-size limit gives it: the new file cannot be written whole.
    std::vector<PrinterRecord> many(40);
    // Forty records take 4 + 40 * 1720 = 68804 bytes, well over the 16384 allowed below.
    for (PrinterRecord& record : many) record.printerName = u"Other";
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. When it is ignored, the write fails with an error that
    // savePrinters can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit low = saved;
    // Lowers the soft limit alone; the hard limit stays, so the process may raise it again
    // afterwards.
    low.rlim_cur = 16 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    // The result is kept and checked after the limit is restored: an assertion failing in between
    // could leave the limit on for later tests.
    const int result = manager().savePrinters(many);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(path()), before);
    // One box, not one per record or per failed step.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.boxes[0].text, "File write error - 1");
    EXPECT_EQ(messages.boxes[0].caption, "zekPrinter.savePrinters");
    // No half-written file is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path()).parent_path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(PrintersFile, LongTextsAreCutToTheirFieldOnACharacterBoundary) {
    struct Case {
        std::u16string name;
        // Length in UTF-16 units that should survive the save.
        std::size_t kept;
    };
    // The name field has 1024 bytes, or 512 units, and one is the terminator, so 511 remain. Here
    // 510 letters and a surrogate pair make 512: the first half of the pair would fit, but half a
    // character may not be stored, so 510 are kept. With 509 letters the pair ends exactly at 511
    // and stays.
    std::u16string pairAtTheEdge = std::u16string(510, u'a') + u"\U0001F600";
    const Case cases[] = {
        {std::u16string(600, u'x'), 511},
        {std::u16string(511, u'x'), 511},
        {pairAtTheEdge, 510},
        {std::u16string(509, u'a') + u"\U0001F600", 511},
    };
    for (const Case& c : cases) {
        PrinterRecord printer;
        printer.printerName = zekString(c.name.c_str());
        printer.port = u"a-port-name-longer-than-its-thirty-units";
        ASSERT_EQ(manager().savePrinters({printer}), 1);
        std::vector<PrinterRecord> printers;
        ASSERT_EQ(manager().loadPrinters(printers), 1);
        EXPECT_EQ(static_cast<std::size_t>(printers[0].printerName.length()), c.kept);
        EXPECT_EQ(printers[0].printerName.toUtf8(), zekString(c.name.substr(0, c.kept).c_str()).toUtf8());
        // The port field runs from byte 1040 to 1100: 30 units, one of them the terminator.
        EXPECT_EQ(printers[0].port.length(), 29);
    }
}
