// Writes the seed corpus of every fuzz target with the project's own writers, plus the hostile
// files that once made a reader misbehave. Usage: fuzz_seeds <corpus folder>
#include "app/sales/cashDrawer.h"
#include "app/settings/companyProfile.h"
#include "app/settings/emailSettings.h"
#include "app/settings/importTargets.h"
#include "app/settings/unitRecord.h"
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
#include "output/zekPrinterRecordManager.h"
#include "support/FuzzShop.h"
#include "support/FuzzSupport.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Set by main before any writer runs. It holds the argument as given, and target adds the
// separators.
std::string root;

// Creates the target's folder if needed and returns its path with a closing slash, so a file name
// can be appended directly: with root "corpus", target("xml") gives "corpus/xml/". Calling it
// again for an existing folder is harmless, so each seed can ask for its own.
std::string target(const std::string& name) {
    fs::create_directories(root + "/" + name);
    return root + "/" + name + "/";
}

// The string's length decides how much is written, so a seed may hold zero bytes, as the flat-file
// seed can.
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
    // Nothing above writes defaults.ini, so in a new corpus folder this load starts from a missing
    // file.
    loadThemeFile(fuzz::wide(target("themes") + "defaults.ini"));
}

void delimited() {
    // The rows differ in shape on purpose: a quoted field that contains the separator ("Lee|Jr" is
    // one field), a row with two empty fields, a blank line, and a row of five fields under a
    // header of three.
    zekFile::writeTextFile(
        fuzz::wide(target("delimitedImport") + "customers.txt"),
        u"First|Last|Phone\n\"Ann\"|\"Lee|Jr\"|5551234567\nBo||\n\nCy|Dee|555|extra|fields\n");
    // Here the comma separates, so the quoted "B,2" is one code, and the last row ends at the end
    // of the file without a line break.
    zekFile::writeTextFile(fuzz::wide(target("delimitedImport") + "products.csv"),
                           u"Code,Name,Price,Qty\nA1,Widget,9.50,3\n\"B,2\",Gadget,12,1");
    // A spreadsheet's "CSV UTF-8": a byte-order mark, CR LF, an address cell of two lines, a
    // doubled quote and a lone inch mark.
    seed("delimitedImport", "spreadsheet.csv",
         std::string("\xEF\xBB\xBF5551234567,Ann,\"12 Main St\r\nApt \"\"B\"\"\",Springfield\r\n"
                     "5559876543,Bo,12\" monitor,Town\r\n\"open\rcell,x\nend\""));
}

void workbooks() {
    zekExcel book;
    book.newWorkbook();
    book.setCellText(u"Sheet1", 0, 0, u"Name");
    book.setCellText(u"Sheet1", 0, 1, u"Price");
    book.setCellText(u"Sheet1", 1, 0, u"Widget ü");
    book.setCellNumber(u"Sheet1", 1, 1, 9.5);
    // Rows and columns count from zero. This row has a number in column 1 but nothing in column 0,
    // so the sheet also has a gap before a filled cell.
    book.setCellNumber(u"Sheet1", 2, 1, 42);
    book.saveAs(fuzz::wide(target("workbook") + "export.xls"));
    seed("workbook", "corner-blank.xls", hostile::cornerBlankWorkbook());
    seed("workbook", "shared-sheet.xls", hostile::sharedSheetWorkbook());
    seed("workbook", "nested-sheets.xls", hostile::nestedSheetsWorkbook(500));
    seed("workbook", "shared-long-string.xls", hostile::sharedLongStringWorkbook(600));
    seed("workbook", "looping-chain.xls", hostile::loopingChainFile(109 * 128 * 512 - 1024, 109));
}

void xml() {
    // The CDATA note holds a bare "<" and "&" that must stay text, one element name has a letter
    // of two UTF-8 bytes, and its content is a named and a numeric reference that together read
    // "&é".
    seed(
        "xml", "settings.xml",
        std::string(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n  <Connection name=\"main\">\n"
            "    <Server>db1</Server>\n    <Port>1433</Port>\n  </Connection>\n"
            "  <Note><![CDATA[a < b & c]]></Note>\n  <Caf\xC3\xA9>&amp;&#233;</Caf\xC3\xA9>\n</Settings>\n"));
}

void storedValues() {
    const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // encryptString takes no key argument, so the key has to be set before the loop. locationFiles
    // and emailSettings later set the shop's key for themselves.
    setStoredValueKey(key);
    // The second name ends in a character outside the basic plane, which takes two UTF-16 units,
    // so the plain text is not simply one unit per character.
    for (auto [file, plain] :
         {std::pair{"card.txt", u"4111111111111111"}, std::pair{"name.txt", u"Crème ✓ 😀"}}) {
        // encryptString replaces the text it is given, so it works on a copy, and that copy is
        // what gets written.
        zekString text = plain;
        encryptString(text);
        seed("storedValue", file, text.toUtf8());
    }
    // Raw bytes from both ends of the range, zero included, so the length must come from sizeof
    // and not from a terminator. Seven bytes are two groups of three and one byte over, which
    // makes the Base64 text end in an incomplete group.
    const unsigned char bytes[] = {0, 1, 2, 250, 251, 252, 253};
    seed("storedValue", "bytes.b64", base64Encode(bytes, sizeof bytes).toUtf8());
}

void dates() {
    zekString stamp, today, time;
    nowYmdHhmmssMs(stamp);
    todayYmd(today);
    nowHhmmss(time);
    // These two lines come from the clock, so this seed differs from one run to the next; leap.txt
    // below is fixed.
    seed("dates", "stamp.txt", stamp.toUtf8() + "\n" + today.toUtf8());
    seed("dates", "display.txt", formatDateForDisplay(today).toUtf8() + "\n" + makeHhmm(23, 50).toUtf8());
    // 2024 has a 29 February. 2100 has none, being divisible by 100 but not by 400, so 1 March
    // there directly follows 28 February.
    seed("dates", "leap.txt", std::string("20240229\n21000301"));
}

void numbers() {
    // The third decimal is a 5, so writing two decimals has to round right at the halfway point,
    // and for a negative value.
    seed("numberText", "money.txt", zekString::fromDouble(-1234.565, 2).toUtf8());
    seed("numberText", "rate.txt", zekString::fromDouble(0.0725, 6).toUtf8());
    // The smallest 64-bit value, whose magnitude has no positive counterpart in the same type:
    // negating it to print the digits would overflow.
    seed("numberText", "limit.txt", zekString::fromInt64(INT64_MIN).toUtf8());
    // A leading blank, an exponent close to the largest a double can hold, and a letter after the
    // number where reading has to stop.
    seed("numberText", "exponent.txt", std::string(" -1.5e308x"));
}

void masks() {
    // The mask has ten "#" places for the ten digits on the second line.
    seed("masks", "phone.txt", std::string("(###) ###-####\n5551234567"));
    seed("masks", "any.txt", std::string("**-**\nabcd"));
    // By printf's rules this pattern wants seven values, since "%*.*f" alone takes a width, a
    // precision and a number, while the masks target passes five; "%%" takes none.
    seed("masks", "pattern.txt", std::string("%04d%02d%*.*f|%-10s|%x%%\nrest"));
}

// The symbology number as one byte, then data that the symbology takes.
void barcodes() {
    // Symbology 1 appears twice, the second time with no data at all, which gives a seed of a
    // single byte.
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
    // Files are numbered by their place in the list and not by symbology; otherwise the two
    // entries for symbology 1 would overwrite each other.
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
    // The table is made by the real writer and its two files are then read back, so the seed
    // follows the layout that zekFileDB itself produces.
    std::string header = fuzz::readFile(folder + "Lines_hdr2001.drn");
    std::string detail = fuzz::readFile(folder + "Lines_dtl2001.drn");
    // The first byte tells the flatFile target where to split the rest: it multiplies the byte by
    // 16 to get the header's length. A 48-byte header is stored as 3. One byte can count at most
    // 255 entries, so a seed with a longer header could not be split correctly.
    seed("flatFile", "three-records.bin",
         std::string(1, static_cast<char>(header.size() / 16)) + header + detail);
}

void rowFiles() {
    const std::string folder = fuzz::folder() + "cache/";
    fs::create_directories(folder);
    zekDatabaseCache cache(fuzz::wide(folder));
    cache.createTable(u"Items");
    cache.addColumn(u"Items", u"Name", u"varchar", 80, 100, 0, 0, 0, 0, 0, u"");
    // Gives three rows with the keys ka, kb and kc and the names a, b and c.
    for (const char16_t* name : {u"a", u"b", u"c"})
        cache.executeSql(zekString(u"INSERT INTO Items (zekuid, Name) VALUES ('k") + name + u"', '" + name +
                         u"')");
    int handle = 0;
    cache.RecordsetCreate(handle);
    cache.RecordsetOpen(handle, u"Items", u"Name", 1);
    // The new row is added but not yet finished when the files are copied below. Closing the
    // recordset first would lose the state this seed is meant to capture.
    cache.RecordsetAddNew(handle);
    // The folder is listed so that the name the cache gives its file need not be known here. The
    // seed's own name is fixed.
    for (const auto& entry : fs::directory_iterator(folder))
        seed("rowFiles", "open-with-new-row.bin", fuzz::readFile(entry.path().string()));
    cache.RecordsetClose(handle);
}

// A sale of every line kind with an item rung twice, a fuel grade movement, and a sale whose
// item has no code (refused whole).
void journals() {
    // The amounts agree: code 111 is sold at 2.00 and again at 1.00, which makes the taxable 3.00,
    // and with 0.24 tax the cash tender is 3.24. The fuel line's 15.00 is outside that tender.
    const std::string sale =
        "<SaleEvent><CashierID>7</CashierID><RegisterID>1</RegisterID><TransactionID>T1</TransactionID>"
        "<EventStartDate>2017-09-01</EventStartDate><EventStartTime>08:00:00</EventStartTime>"
        "<TransactionDetailGroup>"
        "<TransactionLine><ItemLine><ItemCode><POSCode>111</POSCode><POSCodeFormat>upcA</POSCodeFormat>"
        "</ItemCode><Description>Water</Description><RegularSellPrice>2.00</RegularSellPrice>"
        "<ActualSalesPrice>2.00</ActualSalesPrice><SellingUnits>1</SellingUnits><SalesAmount>2.00</"
        "SalesAmount>"
        "</ItemLine></TransactionLine>"
        "<TransactionLine><ItemLine><ItemCode><POSCode>111</POSCode><POSCodeFormat>upcA</POSCodeFormat>"
        "</ItemCode><Description>Water</Description><RegularSellPrice>2.00</RegularSellPrice>"
        "<ActualSalesPrice>1.00</ActualSalesPrice><SellingUnits>1</SellingUnits><SalesAmount>1.00</"
        "SalesAmount>"
        "</ItemLine></TransactionLine>"
        "<TransactionLine><TransactionTax><TaxLevelID>ST</TaxLevelID><TaxableSalesAmount>3.00"
        "</TaxableSalesAmount><TaxCollectedAmount>0.24</TaxCollectedAmount></TransactionTax></"
        "TransactionLine>"
        "<TransactionLine><TenderInfo><Tender><TenderCode>cash</TenderCode></Tender><TenderAmount>3.24"
        "</TenderAmount></TenderInfo></TransactionLine>"
        "<TransactionLine><FuelLine><FuelGradeID>001</FuelGradeID><FuelPositionID>4</FuelPositionID>"
        "<SalesQuantity>7.5</SalesQuantity><SalesAmount>15.00</SalesAmount></FuelLine></TransactionLine>"
        "</TransactionDetailGroup></SaleEvent>";
    seed("journal", "sale.xml",
         "<?xml version=\"1.0\"?><NAXML-POSJournal><JournalReport>" + sale +
             "</JournalReport></NAXML-POSJournal>");
    // Unlike the sale, this journal has no XML declaration, a different root element, and its date
    // written without dashes.
    seed("journal", "movement.xml",
         std::string(
             "<R><FuelGradeMovement><MovementHeader><BeginDate>20170901</BeginDate><BeginTime>06:00:00"
             "</BeginTime></MovementHeader><FGMDetail><FuelGradeID>002</FuelGradeID><FGMPositionSummary>"
             "<FuelPositionID>9</FuelPositionID><FGMSalesTotals><FuelGradeSalesVolume>12.25"
             "</FuelGradeSalesVolume><FuelGradeSalesAmount>40</FuelGradeSalesAmount></FGMSalesTotals>"
             "</FGMPositionSummary></FGMDetail></FuelGradeMovement></R>"));
    // The POSCode element is present but empty, which is a different case from an element that is
    // left out.
    seed("journal", "no-code.xml",
         "<NAXML-POSJournal><JournalReport><SaleEvent><TransactionID>T5</"
         "TransactionID><EventStartDate>20170901"
         "</EventStartDate><TransactionDetailGroup><TransactionLine><ItemLine><ItemCode><POSCode></POSCode>"
         "</ItemCode><SalesAmount>1</SalesAmount></ItemLine></TransactionLine></TransactionDetailGroup>"
         "</SaleEvent></JournalReport></NAXML-POSJournal>");
}

// As the producer of location files writes them: every slot enciphered with the shop's key.
void locationFiles() {
    // Must come before the slots are enciphered. It is the shop's key, and the name slot below
    // holds the shop's company, which the locationFile target expects its profile to have.
    setStoredValueKey(fuzz::kShopKey);
    const std::pair<LocationFileSlot, zekString> slots[] = {{kLocationStartSlot, fuzz::kLocationStartMarker},
                                                            {kLocationNumberSlot, u"2"},
                                                            {kLocationNameSlot, fuzz::kShopCompany},
                                                            {kLocationAddressSlot, u"8 Mill Lane"},
                                                            {kLocationAddress2Slot, u"Eastbrook, CA 90001"},
                                                            {kLocationTelephoneSlot, u"(555) 200-3000"},
                                                            {kLocationFaxSlot, u"(555) 200-3001"},
                                                            {kLocationEmailSlot, u"east@quvo.test"},
                                                            {kLocationEndSlot, fuzz::kLocationEndMarker}};
    // The record is sized in 16-bit units, hence half the file's byte count.
    UnitRecord record(kLocationFileBytes / 2);
    for (const auto& [slot, text] : slots) {
        // The slots are const and encryptString changes its argument, so each text is copied
        // first.
        zekString cipher = text;
        record.putText(static_cast<std::size_t>(slot.offset), static_cast<std::size_t>(slot.width),
                       encryptString(cipher));
    }
    seed("locationFile", "branch.lfd", std::string(record.data().begin(), record.data().end()));
}

void emailSettings() {
    // The shop is opened first because saveEmailSettings takes no path: it writes to the shop's
    // own settings file, which is then copied into the corpus.
    fuzz::openShop();
    setStoredValueKey(fuzz::kShopKey);
    EmailSettingsRecord settings;
    settings.texts[kFromEmailText] = u"shop@quvo.test";
    settings.texts[kServerText] = u"smtp.quvo.test";
    settings.texts[kPortText] = u"587";
    settings.texts[kUserText] = u"shop@quvo.test";
    settings.texts[kPasswordText] = u"Crème brûlée ✓";
    settings.useMapi = u"N";
    settings.useSsl = u"Y";
    zekString problem;
    // If the save is refused, no seed is written and the run goes on; the reason in problem is not
    // shown.
    if (saveEmailSettings(settings, problem))
        seed("emailSettings", "emailsetup.dat", fuzz::readFile(emailSettingsPath().toUtf8()));
}

void drawerSettings() {
    DrawerSettings settings;
    settings.printerConnected = 1;
    settings.portName = u"COM1";
    settings.portType = u"Serial";
    settings.codes = u"27, 112, 0, 25, 250";
    settings.openWhenFullyPaid = 1;
    // Encoded in memory, so this seed needs neither an open shop nor a file of its own. Fields not
    // set above keep their defaults.
    const std::vector<unsigned char> bytes = encodeDrawerSettings(settings);
    seed("drawerSettings", "zekDrawer.dat", std::string(bytes.begin(), bytes.end()));
}

void printersFile() {
    PrinterRecord receipt;
    receipt.printerName = u"Receipt";
    receipt.isReceiptPrinter = 1;
    receipt.port = u"USB1";
    receipt.fontName = u"Courier New";
    receipt.fontSize = 10;
    receipt.marginLeft = receipt.marginTop = receipt.marginRight = receipt.marginBottom = 5;
    // Starts as a copy, so the second printer differs only in what is set below: it keeps the
    // port, the font name and the other three margins of 5.
    PrinterRecord office = receipt;
    office.printerName = u"Büro Laser";
    office.isReceiptPrinter = 0;
    office.thirdFlag = 1;
    office.printerType = 2;
    office.fontSize = 12;
    office.marginLeft = 20;
    const std::string path = target("printersFile") + "zekPrinters.dat";
    // The manager writes straight into the corpus folder, which target has already created in the
    // line above.
    zekPrinterRecordManager(fuzz::wide(path)).savePrinters({receipt, office});
}

// A row of each kind with a likely value for every target, and a customer without its names.
void importRecords() {
    // Picks a value by the words in a target's caption. The first match wins, so the order of the
    // tests matters: a caption containing DATE gets a date even if it also contains a word from
    // the amounts list.
    auto value = [](const zekString& caption) -> std::string {
        const std::string text = caption.toUtf8();
        auto has = [&](const char* word) { return text.find(word) != std::string::npos; };
        // The id of the product that the importRecords target stores before its first run, so a
        // part row can find the product it belongs to.
        if (text == "PRODUCT ID") return "P-1";
        if (has("DATE") || text == "CUSTOMER SINCE") return "03/15/1980";
        if (text.rfind("IS ", 0) == 0 || has("INCLUDE") || text == "AVAILABLE") return "Y";
        if (has("RATE") || has("PRICE") || has("COST") || has("BALANCE") || has("LIMIT") || has("SALARY") ||
            has("AMOUNT") || has("INVENTORY") || has("QUANTITY"))
            return "12.50";
        if (text == "GENDER") return "female";
        // Part of the caption goes into the value, so texts for different targets can be told
        // apart: a caption starting with "CIT" gives "Ann CIT".
        return "Ann " + text.substr(0, 3);
    };
    for (const zekString& kind : importKinds()) {
        std::string row = kind.toUtf8();
        // One line for each target, in the order importTargets lists them, because the reader
        // matches values to targets by position only.
        for (const ImportTargetInfo& info : importTargets(kind)) row += "\n" + value(info.caption);
        seed("importRecords", kind.toUtf8() + ".txt", row);
    }
    // Each "-" leaves a target out, so the first four get no value and the address and the town go
    // to the fifth and sixth. Targets after the last line count as left out too.
    seed("importRecords", "no-names.txt", std::string("CUSTOMERS\n-\n-\n-\n-\n12 Main St, Apt 4\nPortvale"));
}

} // namespace

int main(int argc, char** argv) {
    // Checked before anything is written; a wrong argument count prints the usage and returns 2.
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
    journals();
    locationFiles();
    emailSettings();
    drawerSettings();
    printersFile();
    importRecords();
    return 0;
}
