// Fuel and store journal rows, store purchases and the polling settings across a real SQLite file.
#include "database/sqlForms.h"
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/FuelPurchase.h"
#include "records/operations/FuelSale.h"
#include "records/operations/GasStationPollingSettings.h"
#include "records/operations/GasStationStorePurchase.h"
#include "records/operations/GasStationStoreSale.h"
#include "records/operations/TenderInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Turns column text into a number, so that a test compares values and does not depend on how many
// decimals the database writes out.
double number(const std::string& text) {
    zekString value;
    value.assignUtf8(text);
    return value.toDouble(-1);
}

// The case tables hold plain char strings, while the record fields are zekString; this converts
// the UTF-8 text between them.
zekString text(const std::string& utf8Text) {
    zekString value;
    value.assignUtf8(utf8Text);
    return value;
}

// Every table used below is created anew for each test, so a test may count rows or drop a table
// without touching the others. The tests check a save at three levels: the fields of the object,
// the column text through db, and for values that must not be readable, the raw bytes of the
// database file.
class FuelJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.create<FuelSale, FuelPurchase, GasStationStoreSale, GasStationStorePurchase, TenderInfo,
                  CollectedTax, GasStationPollingSettings>();
    }

    // Meant for a table holding a single row, since the query has neither a condition nor an
    // order. Imported records are looked up this way because saveImported does not leave the
    // zekuid in the object.
    std::string onlyZekuid(const std::string& table) { return db.scalar("SELECT zekuid FROM " + table); }
    // Reads the whole database file in binary, so a search also covers what earlier writes left in
    // its pages and not just the current column values.
    std::string fileBytes() {
        std::ifstream in(db.folder() + "/records.db", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    RecordTestDatabase db;
};

// ---- Polling settings ----

TEST_F(FuelJournalTest, PollingSettingsSaveCompletesFoldersAndInterval) {
    struct Case {
        const char* input;
        const char* error;
        int useFileMonitor;
        int interval;
        const char* storedError;
        const char* storedSuccess;
        int storedInterval;
    };
    // Without a file monitor, an interval of 0 becomes the default of 30, while 3 and -7 are
    // raised to the minimum of 5, and 5 and 120 stay. A folder name gets a separator only if the
    // input path does not end in one, and a backslash at the end is kept as it is. An error folder
    // that was given is not replaced.
    const std::vector<Case> cases{
        {"/srv/journal", "", 0, 0, "/srv/journal/Error", "/srv/journal/Success", 30},
        {"/srv/journal/", "", 0, 3, "/srv/journal/Error", "/srv/journal/Success", 5},
        {"D:\\journal\\", "", 0, -7, "D:\\journal\\Error", "D:\\journal\\Success", 5},
        {"/srv/journal", "/var/failed", 0, 5, "/var/failed", "/srv/journal/Success", 5},
        {"/srv/journal", "", 0, 120, "/srv/journal/Error", "/srv/journal/Success", 120},
        // Watching the folder needs no interval.
        {"/srv/journal", "", 1, 0, "/srv/journal/Error", "/srv/journal/Success", 0},
        // Without an input folder nothing is completed.
        {"", "", 0, 0, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " interval " + std::to_string(c.interval));
        GasStationPollingSettings settings;
        settings.InputFolderPath = text(c.input);
        settings.ErrorFolderPath = text(c.error);
        settings.UseFileMonitor = c.useFileMonitor;
        settings.PollingIntervalInSeconds = c.interval;
        zekString message;
        ASSERT_EQ(settings.save(message), 1) << utf8(message);
        // Save completes the object as well as the row, so the caller sees the final paths without
        // loading again.
        EXPECT_EQ(utf8(settings.ErrorFolderPath), c.storedError);
        EXPECT_EQ(db.column("GasStationPollingSettings", settings.zekuid, "ErrorFolderPath"), c.storedError);
        EXPECT_EQ(db.column("GasStationPollingSettings", settings.zekuid, "SuccessFolderPath"),
                  c.storedSuccess);
        EXPECT_EQ(number(db.column("GasStationPollingSettings", settings.zekuid, "PollingIntervalInSeconds")),
                  c.storedInterval);
        EXPECT_EQ(settings.PollingIntervalInSeconds, c.storedInterval);
    }
}

TEST_F(FuelJournalTest, PollingSettingsFirstUseStoresTheDefaultsOnce) {
    GasStationPollingSettings settings;
    // The table is empty here, so the load itself inserts a row with the defaults and gives the
    // object its zekuid.
    ASSERT_EQ(settings.loadFirstActive(), 1);
    ASSERT_GT(settings.zekuid.length(), 0);
    // The expected folders are built from the default path at run time, so the test does not fix
    // that path itself.
    const std::string input = utf8(GasStationPollingSettings::defaultInputFolderPath());
    const std::vector<std::pair<const char*, std::string>> stored{
        {"UseFileMonitor", "N"},
        {"MoveFilesAfterProcessing", "N"},
        {"IsFtp", "N"},
        {"FtpUserName", "GilbarcoFTP"},
        {"InputFolderPath", input},
        {"ErrorFolderPath", input + "/Error"},
        {"SuccessFolderPath", input + "/Success"},
    };
    for (const auto& [column, value] : stored)
        EXPECT_EQ(db.column("GasStationPollingSettings", settings.zekuid, column), value) << column;
    EXPECT_EQ(number(db.column("GasStationPollingSettings", settings.zekuid, "PollingIntervalInSeconds")),
              30);

    GasStationPollingSettings again;
    ASSERT_EQ(again.loadFirstActive(), 1);
    // The second load must find the row of the first; the same zekuid and a count of 1 show that
    // the defaults were not inserted twice.
    EXPECT_EQ(utf8(again.zekuid), utf8(settings.zekuid));
    EXPECT_EQ(again.PollingIntervalInSeconds, 30);
    EXPECT_EQ(db.count("GasStationPollingSettings"), 1);

    // Without its table nothing is stored and the defaults stay.
    ASSERT_TRUE(db.exec("DROP TABLE GasStationPollingSettings"));
    GasStationPollingSettings missing;
    EXPECT_EQ(missing.loadFirstActive(), 0);
    EXPECT_EQ(utf8(missing.FtpUserName), "GilbarcoFTP");
}

TEST_F(FuelJournalTest, PollingSettingsLoadCompletesOnlyEmptyFolders) {
    struct Case {
        const char* input;
        const char* error;
        const char* success;
        const char* loadedError;
        const char* loadedSuccess;
    };
    // An empty folder is filled in from the input path, one that is set stays, and with no input
    // path both remain empty.
    const std::vector<Case> cases{
        {"E:\\gateway\\", "", "", "E:\\gateway\\Error", "E:\\gateway\\Success"},
        {"/srv/in", "/srv/bad", "", "/srv/bad", "/srv/in/Success"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Clearing the table makes the next loadFirstActive insert a fresh default row, which
        // leaves exactly one row for the UPDATE.
        ASSERT_TRUE(db.exec("DELETE FROM GasStationPollingSettings"));
        GasStationPollingSettings settings;
        ASSERT_EQ(settings.loadFirstActive(), 1);
        // The paths are written with plain SQL because save would complete the empty folders
        // before they were stored, and the completion on load would go untested. The values go
        // into the statement unescaped, so a new case must not contain a single quote.
        ASSERT_TRUE(db.exec(std::string("UPDATE GasStationPollingSettings SET InputFolderPath = '") +
                            c.input + "', ErrorFolderPath = '" + c.error + "', SuccessFolderPath = '" +
                            c.success + "'"));
        GasStationPollingSettings loaded;
        ASSERT_EQ(loaded.loadFirstActive(), 1);
        EXPECT_EQ(utf8(loaded.ErrorFolderPath), c.loadedError);
        EXPECT_EQ(utf8(loaded.SuccessFolderPath), c.loadedSuccess);
    }
}

TEST_F(FuelJournalTest, FtpPasswordIsNeverInTheClearInTheFile) {
    const std::string password = "Gr4de-87-Secret!";
    GasStationPollingSettings settings;
    settings.IsFtp = 1;
    settings.FtpUserName = u"station7";
    settings.FtpPassword = text(password);
    zekString message;
    ASSERT_EQ(settings.save(message), 1) << utf8(message);
    // Changing it writes the new one enciphered too.
    settings.FtpPassword = text(password + "2");
    ASSERT_EQ(settings.save(message), 1) << utf8(message);

    const std::string stored = db.column("GasStationPollingSettings", settings.zekuid, "FtpPassword");
    // Without this check the searches below would also pass if the password had not been stored at
    // all.
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(password), std::string::npos);
    EXPECT_EQ(fileBytes().find(password), std::string::npos);

    GasStationPollingSettings loaded;
    ASSERT_EQ(loaded.loadFirstActive(), 1);
    // Loading gives back the readable password, so the enciphering must stay reversible.
    EXPECT_EQ(utf8(loaded.FtpPassword), password + "2");
    EXPECT_EQ(loaded.IsFtp, 1);
    EXPECT_EQ(utf8(loaded.FtpUserName), "station7");
}

// ---- Journal rows ----

// One journal row of each kind with every key value filled, and how to change one key value.
struct JournalKind {
    const char* table;
    // Returns the result of saveImported; the second argument reports whether the row was already
    // in the table.
    std::function<int(zekString&, int&)> save;
    std::function<void()> changeKey;
    // Changes values outside the key, so the next save must still recognise the stored row.
    std::function<void()> changeEntryDateAndAmount;
};

TEST_F(FuelJournalTest, JournalRowsAreStoredOncePerKey) {
    // The four records share their event date and time, and the last three also the transaction,
    // cashier and register. Each goes to its own table, so they cannot be taken for duplicates of
    // one another.
    FuelSale fuel;
    fuel.PositionID = u"4";
    fuel.FuelTypeID = u"001";
    fuel.EventDate = u"20240115";
    fuel.EventTime = u"101500";
    fuel.Gallons = 10.256;
    GasStationStoreSale item;
    item.POSCode = u"012345678905";
    item.TransactionID = u"T9";
    item.CashierID = u"C1";
    item.RegisterID = u"R1";
    item.EventDate = u"20240115";
    item.EventTime = u"101500";
    TenderInfo tender;
    tender.TenderName = u"cash";
    tender.TransactionID = u"T9";
    tender.CashierID = u"C1";
    tender.RegisterID = u"R1";
    tender.EventDate = u"20240115";
    tender.EventTime = u"101500";
    CollectedTax tax;
    tax.TaxID = u"101";
    tax.TransactionID = u"T9";
    tax.CashierID = u"C1";
    tax.RegisterID = u"R1";
    tax.EventDate = u"20240115";
    tax.EventTime = u"101500";
    // The blanks on both sides check that the date is trimmed before its length is tested and
    // before it is stored.
    for (zekString* date : {&fuel.EntryDate, &item.EntryDate, &tender.EntryDate, &tax.EntryDate})
        *date = u" 20240115 ";

    // The lambdas hold references to the records above, so a change made by one is seen by the
    // next save of the same object. The list must not outlive those records.
    const std::vector<JournalKind> kinds{
        {"FuelSale", [&](zekString& m, int& e) { return fuel.saveImported(m, e); },
         [&] { fuel.PositionID = u"5"; },
         [&] {
             fuel.EntryDate = u"20240116";
             fuel.Amount = 99;
         }},
        {"GasStationStoreSale", [&](zekString& m, int& e) { return item.saveImported(m, e); },
         [&] { item.RegisterID = u"R2"; },
         [&] {
             item.EntryDate = u"20240116";
             item.Amount = 99;
         }},
        {"TenderInfo", [&](zekString& m, int& e) { return tender.saveImported(m, e); },
         [&] { tender.TenderName = u"credit"; },
         [&] {
             tender.EntryDate = u"20240116";
             tender.Amount = 99;
         }},
        {"CollectedTax", [&](zekString& m, int& e) { return tax.saveImported(m, e); },
         [&] { tax.TaxID = u"102"; },
         [&] {
             tax.EntryDate = u"20240116";
             tax.CollectedTaxAmount = 99;
         }},
    };
    for (const JournalKind& kind : kinds) {
        SCOPED_TRACE(kind.table);
        zekString message;
        // Neither 0 nor 1, so the check afterwards proves that the save itself set the flag.
        int existed = -1;
        ASSERT_EQ(kind.save(message, existed), 1) << utf8(message);
        EXPECT_EQ(existed, 0);
        EXPECT_EQ(db.count(kind.table), 1);
        // Taken while the table has one row; after the key is changed there are two and the query
        // would no longer be definite.
        const std::string first = onlyZekuid(kind.table);
        // The business date is stored without its blanks.
        EXPECT_EQ(db.column(kind.table, text(first), "EntryDate"), "20240115");

        // The same event under another business date and amount is the same row: nothing written.
        kind.changeEntryDateAndAmount();
        existed = -1;
        // A duplicate counts as success: the result is 1 and only existed tells it from a new row.
        // The stored date stays 20240115 although the record now says 20240116.
        ASSERT_EQ(kind.save(message, existed), 1);
        EXPECT_EQ(existed, 1);
        EXPECT_EQ(db.count(kind.table), 1);
        EXPECT_EQ(db.column(kind.table, text(first), "EntryDate"), "20240115");

        // Another value of a key column is another row.
        kind.changeKey();
        existed = -1;
        ASSERT_EQ(kind.save(message, existed), 1) << utf8(message);
        EXPECT_EQ(existed, 0);
        EXPECT_EQ(db.count(kind.table), 2);

        // A deactivated duplicate is not seen, so the row goes in again.
        ASSERT_TRUE(db.exec(std::string("UPDATE ") + kind.table + " SET isactive = 'N'"));
        ASSERT_EQ(kind.save(message, existed), 1);
        EXPECT_EQ(existed, 0);
        EXPECT_EQ(db.count(kind.table), 3);
    }
    // After an import the object has a NativeID but no zekuid. That lets the same object be saved
    // repeatedly above and be matched by its key each time, instead of being taken for an edit of
    // a stored row.
    EXPECT_TRUE(fuel.zekuid.length() == 0 && fuel.NativeID.length() > 0);
}

TEST_F(FuelJournalTest, JournalSavesRefuseMissingValuesBeforeWriting) {
    struct Case {
        const char* name;
        std::function<int(zekString&, int&)> save;
        const char* table;
        const char* message;
    };
    // Both the fuel type and the date are missing here, and the message names the fuel type, which
    // fixes the order of the two checks.
    FuelSale fuelWithNothing;
    FuelSale fuelWithShortDate;
    fuelWithShortDate.FuelTypeID = u"001";
    fuelWithShortDate.EntryDate = u"2024011";
    GasStationStoreSale itemWithoutCode;
    itemWithoutCode.EntryDate = u"20240115";
    GasStationStoreSale itemWithoutDate;
    itemWithoutDate.POSCode = u"0123";
    TenderInfo tenderWithoutName;
    tenderWithoutName.EntryDate = u"20240115";
    CollectedTax taxWithBlankDate;
    // Eight blanks have the length of a valid date, so this is refused only because the value is
    // trimmed before it is measured.
    taxWithBlankDate.EntryDate = u"        ";
    const std::vector<Case> cases{
        {"fuel sale without anything",
         [&](zekString& m, int& e) { return fuelWithNothing.saveImported(m, e); }, "FuelSale",
         "Fuel Type ID is not set"},
        {"fuel sale with seven digits",
         [&](zekString& m, int& e) { return fuelWithShortDate.saveImported(m, e); }, "FuelSale",
         "Entry Date not set"},
        {"store sale without code", [&](zekString& m, int& e) { return itemWithoutCode.saveImported(m, e); },
         "GasStationStoreSale", "POSCode is not set"},
        {"store sale without date", [&](zekString& m, int& e) { return itemWithoutDate.saveImported(m, e); },
         "GasStationStoreSale", "Entry Date not set"},
        {"tender without name", [&](zekString& m, int& e) { return tenderWithoutName.saveImported(m, e); },
         "TenderInfo", "Tender Name is not set"},
        {"tax with a blank date", [&](zekString& m, int& e) { return taxWithBlankDate.saveImported(m, e); },
         "CollectedTax", "Entry Date not set"},
    };
    for (const Case& c : cases) {
        zekString message;
        int existed = -1;
        EXPECT_EQ(c.save(message, existed), 0) << c.name;
        EXPECT_EQ(utf8(message), c.message) << c.name;
        // A refused save returns before the duplicate look-up reports anything, so the flag keeps
        // its starting value.
        EXPECT_EQ(existed, -1) << c.name;
        EXPECT_EQ(db.count(c.table), 0) << c.name;
    }
}

TEST_F(FuelJournalTest, StoreSaleComputesItsAdjustment) {
    GasStationStoreSale item;
    item.EntryDate = u"20240115";
    item.POSCode = u"0123";
    item.RegularPrice = 2.50;
    item.SalePrice = 2.00;
    item.Quantity = 3;
    item.Amount = 6;
    zekString message;
    int existed = -1;
    ASSERT_EQ(item.saveImported(message, existed), 1) << utf8(message);
    // The adjustment is the sale price less the regular price, times the quantity: (2.00 - 2.50) *
    // 3 = -1.5. A reduced price therefore gives a negative amount, and the object receives it as
    // well as the row.
    EXPECT_DOUBLE_EQ(item.AdjustmentAmount, -1.5);
    const zekString id = text(onlyZekuid("GasStationStoreSale"));
    EXPECT_DOUBLE_EQ(number(db.column("GasStationStoreSale", id, "AdjustmentAmount")), -1.5);

    GasStationStoreSale loaded;
    ASSERT_EQ(loaded.loadByZekuid(id), 1);
    // Quantity and amount come back as given; working out the adjustment does not alter them.
    EXPECT_DOUBLE_EQ(loaded.Quantity, 3);
    EXPECT_DOUBLE_EQ(loaded.Amount, 6);
    EXPECT_DOUBLE_EQ(loaded.RegularPrice, 2.5);
    EXPECT_EQ(utf8(loaded.POSCode), "0123");
}

TEST_F(FuelJournalTest, EditedJournalRowUpdatesItsRowOrFailsWhenItIsGone) {
    FuelSale sale;
    sale.FuelTypeID = u"001";
    sale.EntryDate = u"20240115";
    sale.Amount = 10;
    zekString message;
    int existed = -1;
    ASSERT_EQ(sale.saveImported(message, existed), 1);

    FuelSale edited;
    const zekString id = text(onlyZekuid("FuelSale"));
    // Loading by zekuid is what makes the next save an edit: the object then carries the id of its
    // row.
    ASSERT_EQ(edited.loadByZekuid(id), 1);
    edited.Amount = 12.345;
    existed = -1;
    ASSERT_EQ(edited.saveImported(message, existed), 1) << utf8(message);
    // An edit also reports existed as 1, but unlike a duplicate import it does write: 12.345 is
    // stored as 12.35, rounded to two places.
    EXPECT_EQ(existed, 1);
    EXPECT_EQ(db.count("FuelSale"), 1);
    EXPECT_DOUBLE_EQ(number(db.column("FuelSale", id, "Amount")), 12.35);

    ASSERT_EQ(FuelSale::deleteRow(id), 1);
    message = u"before";
    existed = -1;
    // The row is gone, so the edit fails and is not turned into an insert. The message is left
    // alone, so a caller must go by the result and not wait for a text.
    EXPECT_EQ(edited.saveImported(message, existed), 0);
    EXPECT_EQ(existed, 1);
    EXPECT_EQ(utf8(message), "before");
    EXPECT_EQ(db.count("FuelSale"), 0);
}

TEST_F(FuelJournalTest, DeleteRowNeedsAKey) {
    struct Case {
        const char* table;
        std::function<int(const zekString&)> deleteRow;
    };
    // deleteRow is static in each class, so the functions can be listed without any record object.
    const std::vector<Case> cases{
        {"FuelSale", FuelSale::deleteRow},
        {"GasStationStoreSale", GasStationStoreSale::deleteRow},
        {"TenderInfo", TenderInfo::deleteRow},
        {"CollectedTax", CollectedTax::deleteRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The row is inserted by SQL with just its key and active flag, which spares the test the
        // required fields of each record.
        ASSERT_TRUE(
            db.exec(std::string("INSERT INTO ") + c.table + " (zekuid, isactive) VALUES ('K1', 'Y')"));
        EXPECT_EQ(c.deleteRow(zekString()), 0);
        EXPECT_EQ(db.count(c.table), 1);
        // The quote is part of the key text and does not end it, so no row matches and K1 stays.
        // The result is still 1, so a result of 1 does not prove that a row was removed.
        EXPECT_EQ(c.deleteRow(u"k1' OR '1'='1"), 1);
        EXPECT_EQ(db.count(c.table), 1);
        EXPECT_EQ(c.deleteRow(u"K1"), 1);
        EXPECT_EQ(db.count(c.table), 0);
    }
}

// ---- Card numbers ----

TEST_F(FuelJournalTest, CardNumbersAreMaskedToTheirLastFourDigits) {
    // Only digits before the last four are replaced. Dashes and letters stay where they are, so
    // the length does not change and a number that is already masked passes through as it is. Four
    // characters or fewer are returned unchanged.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"4111111111111111", "************1111"},
        {"4111-1111-1111-1234", "****-****-****-1234"},
        {"XXXXXXXXXXXX4321", "XXXXXXXXXXXX4321"},
        {"1234", "1234"},
        {"12", "12"},
        {"", ""},
    };
    for (const auto& [given, masked] : cases)
        EXPECT_EQ(utf8(TenderInfo::maskAccountNumber(text(given))), masked) << given;

    TenderInfo tender;
    tender.EntryDate = u"20240115";
    tender.TenderName = u"credit";
    tender.CardType = u"VISA";
    tender.AccountNumber = u"5500005555555559";
    tender.AccountLastName = u"Ortiz";
    tender.Amount = 42.5;
    zekString message;
    int existed = -1;
    ASSERT_EQ(tender.saveImported(message, existed), 1) << utf8(message);
    // Save masks the number in the object too, so the full number is no longer available to the
    // caller afterwards.
    EXPECT_EQ(utf8(tender.AccountNumber), "************5559");
    const zekString id = text(onlyZekuid("TenderInfo"));
    EXPECT_EQ(db.column("TenderInfo", id, "AccountNumber"), "************5559");
    // Searching the raw file shows that the full number was not written even for a moment, for
    // example by an insert that was masked later.
    EXPECT_EQ(fileBytes().find("5500005555555559"), std::string::npos);

    TenderInfo loaded;
    ASSERT_EQ(loaded.loadByZekuid(id), 1);
    EXPECT_EQ(utf8(loaded.AccountNumber), "************5559");
    EXPECT_EQ(utf8(loaded.CardType), "VISA");
    EXPECT_EQ(utf8(loaded.AccountLastName), "Ortiz");
    EXPECT_DOUBLE_EQ(loaded.Amount, 42.5);
}

// ---- Store purchases ----

TEST_F(FuelJournalTest, StorePurchaseRequiresItsInvoiceAndKeepsSixDecimals) {
    struct Case {
        const char* supplier;
        const char* invoiceNo;
        const char* invoiceDate;
        const char* posCode;
        const char* message;
    };
    // Each case fills in one more field than the one before, so the messages also fix the order of
    // the checks: supplier, invoice number, invoice date, code.
    const std::vector<Case> refused{
        {"", "", "", "", "Supplier ID is not set"},
        {"S1", "", "", "", "Invoice Number is not set"},
        {"S1", "INV-9", "", "", "Invoice Date is not set"},
        {"S1", "INV-9", "20240115", "", "POSCode is not set"},
    };
    for (const Case& c : refused) {
        GasStationStorePurchase purchase;
        purchase.SupplierID = text(c.supplier);
        purchase.InvoiceNo = text(c.invoiceNo);
        purchase.InvoiceDate = text(c.invoiceDate);
        purchase.POSCode = text(c.posCode);
        zekString message;
        EXPECT_EQ(purchase.save(message), 0) << c.message;
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("GasStationStorePurchase"), 0);

    GasStationStorePurchase purchase;
    purchase.SupplierID = u"S1";
    purchase.InvoiceNo = u"INV-9";
    purchase.InvoiceDate = u"20240115";
    purchase.POSCode = u"0123";
    purchase.Quantity = 2.125;
    // With two places 7.005 could not come back unchanged, so this value tells the six-place
    // columns from the ordinary amounts.
    purchase.Amount = 7.005;
    zekString message;
    ASSERT_EQ(purchase.save(message), 1) << utf8(message);
    EXPECT_DOUBLE_EQ(number(db.column("GasStationStorePurchase", purchase.zekuid, "Quantity")), 2.125);
    EXPECT_DOUBLE_EQ(number(db.column("GasStationStorePurchase", purchase.zekuid, "Amount")), 7.005);

    purchase.Description = u"Cola 12 pack";
    // The object kept its zekuid from the first save, so this one updates the row, and the count
    // below stays at 1.
    ASSERT_EQ(purchase.save(message), 1);
    GasStationStorePurchase loaded;
    ASSERT_EQ(loaded.loadByZekuid(purchase.zekuid), 1);
    EXPECT_EQ(db.count("GasStationStorePurchase"), 1);
    EXPECT_EQ(utf8(loaded.Description), "Cola 12 pack");
    EXPECT_EQ(utf8(loaded.InvoiceNo), "INV-9");
    EXPECT_DOUBLE_EQ(loaded.Quantity, 2.125);
    EXPECT_DOUBLE_EQ(loaded.Amount, 7.005);
}

} // namespace

// Taxes per unit such as 0.184 keep their places on both dialects, and the journal tables carry
// the index of the key look-up (event date and time) that every import makes.
TEST_F(FuelJournalTest, FuelPurchaseKeepsSixPlacesAndJournalTablesIndexTheirEvents) {
    // SQLite keeps the text of the CREATE statement in sqlite_master, so the declared column types
    // can be checked as plain text.
    const std::string table =
        db.scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'FuelPurchase'");
    for (const char* column : {"GrossVolume", "Volume", "CostPerGallon", "FederalExciseTax", "StateExciseTax",
                               "OtherStateTax", "SalesTax", "TaxAmount", "TotalCostPerGallon"})
        EXPECT_NE(table.find(std::string(column) + " decimal(30,6)"), std::string::npos)
            << column << ": " << table;
    // Other tables keep two places.
    EXPECT_NE(db.scalar("SELECT sql FROM sqlite_master WHERE name = 'FuelSale'").find("Amount decimal(30,2)"),
              std::string::npos);
    // Both dialects must give the same text: decimal6 becomes decimal(30,6) and decimal becomes
    // decimal(30,2).
    for (int dialect : {0, 1}) {
        zekString definition, error;
        ASSERT_EQ(sqlColumnDefinition(dialect, u"SalesTax", u"decimal6", 0, definition, error), 1);
        EXPECT_EQ(definition.toUtf8(), "SalesTax decimal(30,6)");
        ASSERT_EQ(sqlColumnDefinition(dialect, u"Amount", u"decimal", 0, definition, error), 1);
        EXPECT_EQ(definition.toUtf8(), "Amount decimal(30,2)");
    }
    FuelPurchase line;
    line.SupplierID = u"S1";
    line.InvoiceNo = u"INV-1";
    line.InvoiceDate = u"20261215";
    line.FuelTypeID = u"001";
    // A column of two places would turn this into 0.18, so reading back 0.184 shows that the wider
    // type is also used when saving.
    line.SalesTax = 0.184;
    zekString message;
    ASSERT_EQ(recordSave(line, message), 1) << message.toUtf8();
    EXPECT_EQ(number(db.scalar("SELECT SalesTax FROM FuelPurchase")), 0.184);

    // The index is named after its table, for example FuelSale_EventDate. The text is matched
    // exactly, so the order of the columns counts, and so does the missing blank after the comma.
    for (const char* journal : {"FuelSale", "GasStationStoreSale", "TenderInfo", "CollectedTax"}) {
        const std::string index =
            db.scalar(std::string("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = '") +
                      journal + "_EventDate'");
        EXPECT_NE(index.find("(EventDate,EventTime)"), std::string::npos) << journal << ": " << index;
    }
}
