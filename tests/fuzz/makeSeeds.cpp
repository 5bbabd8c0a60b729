// Writes the seed corpus of every fuzz target with the project's own writers, plus the hostile
// files that once made a reader misbehave. Usage: fuzz_seeds <corpus folder>
#include "database/support/HostileWorkbooks.h"
#include "database/zekDatabaseCache.h"
#include "database/zekExcel.h"
#include "database/zekFileDB.h"
#include "foundation/base64.h"
#include "foundation/cipher.h"
#include "foundation/dates.h"
#include "foundation/themes.h"
#include "foundation/zekFile.h"
#include "foundation/zekIniFile.h"
#include "support/FuzzSupport.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::string root;

std::string target(const std::string& name) {
    fs::create_directories(root + "/" + name);
    return root + "/" + name + "/";
}

void seed(const std::string& name, const std::string& file, const std::string& bytes) {
    fuzz::writeFile(target(name) + file, bytes);
}

void seed(const std::string& name, const std::string& file, const hostile::Bytes& bytes) {
    fuzz::writeFile(target(name) + file, bytes.data(), bytes.size());
}

void settings() {
    zekIniFile ini;
    ini.setValue(u"CONNECTIONTYPE", u"Type", u"SQLITE");
    ini.setValue(u"Connection", u"DatabaseName", u"/home/shop/.local/share/QuvoCellular/QuvoCellular.db");
    ini.setValue(u"Connection", u"Server", u"");
    ini.setValue(u"Connection", u"Password", u"Crème brûlée ✓");
    ini.setValue(u"Security", u"StoredValueKey", u"00112233445566778899AABBCCDDEEFF");
    ini.saveAs(fuzz::wide(target("settings") + "connection.ini"), true);
    // Read back as a user may have edited it: an indented section line and an unclosed one.
    seed("settings", "indented-section.ini",
         std::string("[CONNECTIONTYPE]\r\nType=SQLITE\r\n [Database]\r\nServer=db1\r\n[Theme\r\nx=1\r\n"));
}

void themes() {
    saveThemeFile(fuzz::wide(target("themes") + "taupe.ini"), u"taupe");
    saveThemeFile(fuzz::wide(target("themes") + "custom.ini"), u"60,98,143");
    loadThemeFile(fuzz::wide(target("themes") + "defaults.ini"));
}

void delimited() {
    zekFile::writeTextFile(
        fuzz::wide(target("delimitedImport") + "customers.txt"),
        u"First|Last|Phone\n\"Ann\"|\"Lee|Jr\"|5551234567\nBo||\n\nCy|Dee|555|extra|fields\n");
    zekFile::writeTextFile(fuzz::wide(target("delimitedImport") + "products.csv"),
                           u"Code,Name,Price,Qty\nA1,Widget,9.50,3\n\"B,2\",Gadget,12,1");
}

void workbooks() {
    zekExcel book;
    book.newWorkbook();
    book.setCellText(u"Sheet1", 0, 0, u"Name");
    book.setCellText(u"Sheet1", 0, 1, u"Price");
    book.setCellText(u"Sheet1", 1, 0, u"Widget ü");
    book.setCellNumber(u"Sheet1", 1, 1, 9.5);
    book.setCellNumber(u"Sheet1", 2, 1, 42);
    book.saveAs(fuzz::wide(target("workbook") + "export.xls"));
    seed("workbook", "corner-blank.xls", hostile::cornerBlankWorkbook());
    seed("workbook", "shared-sheet.xls", hostile::sharedSheetWorkbook());
    seed("workbook", "nested-sheets.xls", hostile::nestedSheetsWorkbook(500));
    seed("workbook", "shared-long-string.xls", hostile::sharedLongStringWorkbook(600));
    seed("workbook", "looping-chain.xls", hostile::loopingChainFile(109 * 128 * 512 - 1024, 109));
}

void xml() {
    seed(
        "xml", "settings.xml",
        std::string(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n  <Connection name=\"main\">\n"
            "    <Server>db1</Server>\n    <Port>1433</Port>\n  </Connection>\n"
            "  <Note><![CDATA[a < b & c]]></Note>\n  <Caf\xC3\xA9>&amp;&#233;</Caf\xC3\xA9>\n</Settings>\n"));
}

void storedValues() {
    const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    setStoredValueKey(key);
    for (auto [file, plain] :
         {std::pair{"card.txt", u"4111111111111111"}, std::pair{"name.txt", u"Crème ✓ 😀"}}) {
        zekString text = plain;
        encryptString(text);
        seed("storedValue", file, text.toUtf8());
    }
    const unsigned char bytes[] = {0, 1, 2, 250, 251, 252, 253};
    seed("storedValue", "bytes.b64", base64Encode(bytes, sizeof bytes).toUtf8());
}

void dates() {
    zekString stamp, today, time;
    nowYmdHhmmssMs(stamp);
    todayYmd(today);
    nowHhmmss(time);
    seed("dates", "stamp.txt", stamp.toUtf8() + "\n" + today.toUtf8());
    seed("dates", "display.txt", formatDateForDisplay(today).toUtf8() + "\n" + makeHhmm(23, 50).toUtf8());
    seed("dates", "leap.txt", std::string("20240229\n21000301"));
}

void numbers() {
    seed("numberText", "money.txt", zekString::fromDouble(-1234.565, 2).toUtf8());
    seed("numberText", "rate.txt", zekString::fromDouble(0.0725, 6).toUtf8());
    seed("numberText", "limit.txt", zekString::fromInt64(INT64_MIN).toUtf8());
    seed("numberText", "exponent.txt", std::string(" -1.5e308x"));
}

void masks() {
    seed("masks", "phone.txt", std::string("(###) ###-####\n5551234567"));
    seed("masks", "any.txt", std::string("**-**\nabcd"));
    seed("masks", "pattern.txt", std::string("%04d%02d%*.*f|%-10s|%x%%\nrest"));
}

// The symbology number as one byte, then data that the symbology takes.
void barcodes() {
    const std::pair<int, const char*> symbols[] = {{1, "SKU-0042-\xc3\xa4"},
                                                   {1, ""},
                                                   {2, "Caf\xc3\xa9 42"},
                                                   {3, "AB12345"},
                                                   {4, "Hello World~"},
                                                   {5, "12345678"},
                                                   {6, "ABC-123"},
                                                   {7, "CODE 93/X"},
                                                   {8, "9638507"},
                                                   {9, "400638133393"},
                                                   {10, "03600029145"},
                                                   {11, "01234565"},
                                                   {12, "123"},
                                                   {13, "1234567"},
                                                   {14, "12"},
                                                   {15, "1"},
                                                   {0, "zero"},
                                                   {-1, "minus one"}};
    int n = 0;
    for (const auto& [symbology, data] : symbols)
        seed("barcode", "symbol" + std::to_string(n++) + ".bin",
             std::string(1, static_cast<char>(symbology)) + data);
}

void flatFiles() {
    const std::string folder = fuzz::folder();
    zekFileDB db(fuzz::wide(folder));
    db.createTable(u"Lines");
    db.appendRecord(u"Lines", u"first record");
    db.appendRecord(u"Lines", u"zweiter Datensatz ü");
    db.appendRecord(u"Lines", u"3");
    std::string header = fuzz::readFile(folder + "Lines_hdr2001.drn");
    std::string detail = fuzz::readFile(folder + "Lines_dtl2001.drn");
    seed("flatFile", "three-records.bin",
         std::string(1, static_cast<char>(header.size() / 16)) + header + detail);
}

void rowFiles() {
    const std::string folder = fuzz::folder() + "cache/";
    fs::create_directories(folder);
    zekDatabaseCache cache(fuzz::wide(folder));
    cache.createTable(u"Items");
    cache.addColumn(u"Items", u"Name", u"varchar", 80, 100, 0, 0, 0, 0, 0, u"");
    for (const char16_t* name : {u"a", u"b", u"c"})
        cache.executeSql(zekString(u"INSERT INTO Items (zekuid, Name) VALUES ('k") + name + u"', '" + name +
                         u"')");
    int handle = 0;
    cache.RecordsetCreate(handle);
    cache.RecordsetOpen(handle, u"Items", u"Name", 1);
    cache.RecordsetAddNew(handle);
    for (const auto& entry : fs::directory_iterator(folder))
        seed("rowFiles", "open-with-new-row.bin", fuzz::readFile(entry.path().string()));
    cache.RecordsetClose(handle);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    root = argv[1];
    settings();
    themes();
    delimited();
    workbooks();
    xml();
    storedValues();
    dates();
    numbers();
    masks();
    barcodes();
    flatFiles();
    rowFiles();
    return 0;
}
