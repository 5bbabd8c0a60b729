// The fuel journal import: site controller files of sale events (an item, a tax, a tender and a
// fuel line each) read and stored once through the monitor's import run and once through bare
// prepared SQLite statements doing the same look-up by key and insert, one transaction per file
// on both paths; prints both times and their ratio (goal: at most 2). Then the import reads the
// same files again and prints that it stored nothing, and the two files' row counts are compared.
//
//   bench_journal_import [events] [events per file]
//
// events: sale events in all (default 10000); events per file: default 500. Numbers are printed
// with the C locale, which this program never changes.
#include "app/gas/StationJournal.h"
#include "app/gas/journalImport.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/NativeConnection.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/zekFile.h"
#include "foundation/zekFileEntry.h"
#include "records/core/recordContext.h"
#include "records/operations/GasStationPollingSettings.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/zekApplication.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Generates journal files, has runJournalImport store them in one SQLite database, and replays the
// same files through Bare into a second one. Bare uses the program's own journal parser and then
// issues its look-ups and inserts directly, with statements prepared before its clock starts.
// openFile also changes the global record database, so main opens the bare database first and the
// import's database last. A second import run over the unmoved files then exercises the path where
// each key is already present, and row counts decide the exit code.
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// One file of events first .. first + count - 1, each at its own second of the day.
void writeJournal(const std::string& path, int first, int count) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\"?><NAXML-POSJournal><JournalReport>";
    for (int n = first; n < first + count; ++n) {
        // Second and date come from the same n: event 9999 is 02:46:39 on day 01, event 86401 is
        // 00:00:01 on day 02. The pair repeats after 28 days, or 2,419,200 events. The fuel key
        // depends on it, as it holds no transaction number.
        const int second = n % 86400;
        const std::string time =
            twoDigits(second / 3600) + ":" + twoDigits(second / 60 % 60) + ":" + twoDigits(second % 60);
        // Event 7 gets cashier 2, register 1, POS code 107, fuel grade 002 and position 8. The
        // amounts agree with each other: two units at 1.75 make 3.50, and 3.50 plus 0.29 tax plus
        // 20.00 fuel is the tender of 23.79.
        out << "<SaleEvent><CashierID>" << n % 5 << "</CashierID><RegisterID>" << n % 3
            << "</RegisterID><TransactionID>" << n << "</TransactionID><EventStartDate>2026-12-"
            << twoDigits(1 + n / 86400 % 28) << "</EventStartDate><EventStartTime>" << time
            << "</EventStartTime><TransactionDetailGroup>"
            << "<TransactionLine><ItemLine><ItemCode><POSCode>" << 100 + n % 40
            << "</POSCode><POSCodeFormat>upcA</POSCodeFormat></ItemCode><Description>Item " << n % 40
            << "</Description><RegularSellPrice>2.00</RegularSellPrice><ActualSalesPrice>1.75</"
               "ActualSalesPrice>"
               "<SellingUnits>2</SellingUnits><SalesAmount>3.50</SalesAmount></ItemLine></TransactionLine>"
               "<TransactionLine><TransactionTax><TaxLevelID>ST</TaxLevelID><TaxableSalesAmount>3.50"
               "</TaxableSalesAmount><TaxCollectedAmount>0.29</TaxCollectedAmount></TransactionTax></"
               "TransactionLine>"
               "<TransactionLine><TenderInfo><Tender><TenderCode>cash</TenderCode></"
               "Tender><TenderAmount>23.79"
               "</TenderAmount></TenderInfo></TransactionLine>"
               "<TransactionLine><FuelLine><FuelGradeID>00"
            << 1 + n % 3 << "</FuelGradeID><FuelPositionID>" << 1 + n % 8
            << "</FuelPositionID><SalesQuantity>6.25</SalesQuantity><SalesAmount>20.00</SalesAmount></"
               "FuelLine>"
               "</TransactionLine></TransactionDetailGroup></SaleEvent>";
    }
    out << "</JournalReport></NAXML-POSJournal>";
}

// Besides creating the tables, this makes db the global record database, so after several calls
// the last one opened stays in force.
bool openFile(zekDatabase& db, const std::string& file) {
    if (!db.createDatabase(zekString::utf8ToWide(file), u"", u"", u"", u"", u"", 0)) return false;
    setRecordDatabase(&db);
    return createDatabaseSchema(&db) != 0;
}

// The bare side: per table a prepared look-up by the import's key and a prepared insert.
class Bare {
public:
    // Prepares each statement once for the object's whole life. A statement that fails to prepare
    // is left null, so ready() has to be asked before storeFile().
    explicit Bare(zekDatabase& db) : db(db) {
        sqlite3* h = db.getNativeConnection()->getSqliteHandle();
        // IMMEDIATE takes the write lock at the start of the transaction instead of at the first
        // insert.
        prepare(h, "BEGIN IMMEDIATE", begin);
        prepare(h, "COMMIT", commit);
        // These eleven columns open every insert and pair with marks: ten are bound and isactive
        // is the literal 'Y'. store() fills the first seven markers itself, while EntryDate,
        // EventDate and EventTime come from the caller's texts.
        const std::string stamp =
            "zekuid,NativeID,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
            "CreatedDate,EntryDate,EventDate,EventTime,";
        const std::string marks = "?,?,?,?,?,?,'Y',?,?,?,?,";
        // Ends each look-up. The location is therefore the last marker, rows marked inactive do
        // not count as stored, and one hit is enough.
        const std::string active = " AND locationid = ? AND isactive <> 'N' LIMIT 1";
        prepare(h,
                "SELECT 1 FROM FuelSale WHERE EventDate = ? AND EventTime = ? AND FuelTypeID = ? AND "
                "PositionID = ?" +
                    active,
                fuelFind);
        prepare(h,
                "INSERT INTO FuelSale(" + stamp +
                    "PositionID,FuelTypeID,Gallons,Amount,StickReading) VALUES(" + marks + "?,?,?,?,0)",
                fuelAdd);
        // Shared by the item, tender and tax look-ups, each of which adds one column of its own
        // (POSCode, TenderName or TaxID). The order of the markers here fixes the order of the key
        // lists in storeFile().
        const std::string storeKey =
            "EventDate = ? AND EventTime = ? AND CashierID = ? AND RegisterID = ? AND "
            "TransactionID = ? AND ";
        prepare(h, "SELECT 1 FROM GasStationStoreSale WHERE " + storeKey + "POSCode = ?" + active, itemFind);
        prepare(
            h,
            "INSERT INTO GasStationStoreSale(" + stamp +
                "TransactionID,CashierID,RegisterID,POSCode,POSCodeFormat,Description,RegularPrice,SalePrice,"
                "Quantity,Amount,AdjustmentAmount) VALUES(" +
                marks + "?,?,?,?,?,?,?,?,?,?,?)",
            itemAdd);
        prepare(h, "SELECT 1 FROM TenderInfo WHERE " + storeKey + "TenderName = ?" + active, tenderFind);
        prepare(h,
                "INSERT INTO TenderInfo(" + stamp +
                    "TransactionID,CashierID,RegisterID,TenderName,Amount) VALUES(" + marks + "?,?,?,?,?)",
                tenderAdd);
        prepare(h, "SELECT 1 FROM CollectedTax WHERE " + storeKey + "TaxID = ?" + active, taxFind);
        prepare(h,
                "INSERT INTO CollectedTax(" + stamp +
                    "TransactionID,CashierID,RegisterID,TaxID,TaxableAmount,CollectedTaxAmount) VALUES(" +
                    marks + "?,?,?,?,?,?)",
                taxAdd);
        // Read once and bound into every look-up and insert, so that a stored row is found again
        // under the same location.
        location = db.getLocationId().toUtf8();
    }
    // Finalizing a null statement does nothing, so this also works after a partly failed
    // constructor. The object has to go before its database is closed.
    ~Bare() {
        for (sqlite3_stmt* s : all()) sqlite3_finalize(s);
    }
    bool ready() {
        for (sqlite3_stmt* s : all())
            if (!s) return false;
        return true;
    }

    // Stores one file as one transaction and adds the number of new rows to rows. Parsing and
    // merging come before BEGIN, so the transaction spans just the look-ups and inserts.
    bool storeFile(const zekString& path, int& rows) {
        StationJournal journal;
        if (!parseStationJournal(path, journal)) return false;
        mergeRepeatedLines(journal);
        bool ok = step(begin);
        // The key lists grade before position and the insert position before grade, each following
        // its own SQL. Once ok is false, the && skips the remaining stores.
        for (const JournalFuelLine& l : journal.fuelLines)
            ok = ok && store(fuelFind, fuelAdd, {l.startDate, l.startTime, l.fuelGradeId, l.fuelPositionId},
                             {l.startDate, l.startDate, l.startTime, l.fuelPositionId, l.fuelGradeId},
                             {l.volume, l.amount}, rows);
        // The last number is the adjustment, the sale at the actual price less the sale at the
        // regular price: 1.75 * 2 - 2 * 2.00 = -0.50, negative for a reduced item.
        for (const JournalItemLine& l : journal.itemLines)
            ok =
                ok && store(itemFind, itemAdd,
                            {l.startDate, l.startTime, l.cashierId, l.registerId, l.transactionId, l.posCode},
                            {l.startDate, l.startDate, l.startTime, l.transactionId, l.cashierId,
                             l.registerId, l.posCode, l.posCodeFormat, l.description},
                            {l.regularPrice, l.actualPrice, l.quantity, l.salesAmount,
                             l.actualPrice * l.quantity - l.quantity * l.regularPrice},
                            rows);
        for (const JournalTenderLine& l : journal.tenderLines)
            ok = ok &&
                 store(tenderFind, tenderAdd,
                       {l.startDate, l.startTime, l.cashierId, l.registerId, l.transactionId, l.tenderCode},
                       {l.startDate, l.startDate, l.startTime, l.transactionId, l.cashierId, l.registerId,
                        l.tenderCode},
                       {l.amount}, rows);
        for (const JournalTaxLine& l : journal.taxLines)
            ok = ok &&
                 store(taxFind, taxAdd,
                       {l.startDate, l.startTime, l.cashierId, l.registerId, l.transactionId, l.taxLevelId},
                       {l.startDate, l.startDate, l.startTime, l.transactionId, l.cashierId, l.registerId,
                        l.taxLevelId},
                       {l.taxableAmount, l.taxCollectedAmount}, rows);
        // The commit is stepped before ok is looked at, so the transaction is ended even when a
        // row failed.
        return step(commit) && ok;
    }

private:
    // ready() and the destructor both work from this list; a new statement has to be added here to
    // be checked and finalized.
    std::vector<sqlite3_stmt*> all() {
        return {begin, commit, fuelFind, fuelAdd, itemFind, itemAdd, tenderFind, tenderAdd, taxFind, taxAdd};
    }
    static void prepare(sqlite3* h, const std::string& sql, sqlite3_stmt*& s) {
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) s = nullptr;
    }
    // For statements that return no rows. The result is kept before the reset, which readies the
    // statement for its next use and leaves its bindings in place.
    static bool step(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    }
    // Marker numbers start at 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed
    // because utf8 is gone when this returns.
    static void text(sqlite3_stmt* s, int i, const zekString& value) {
        const std::string utf8 = value.toUtf8();
        sqlite3_bind_text(s, i, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    // Looks the key up and inserts only if it is absent. True means that the row is there, whether
    // found or just added; rows grows only in the second case.
    bool store(sqlite3_stmt* find, sqlite3_stmt* add, const std::vector<zekString>& key,
               const std::vector<zekString>& texts, const std::vector<double>& numbers, int& rows) {
        int i = 0;
        for (const zekString& value : key) text(find, ++i, value);
        text(find, ++i, zekString::utf8ToWide(location));
        const int rc = sqlite3_step(find);
        // Reset before the result is judged, so that the look-up is no longer open during the
        // insert and the commit, also when it stopped at a found row.
        sqlite3_reset(find);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) return false;
        ++counter;
        const std::string id = "BARE" + std::to_string(counter), native = std::to_string(counter);
        // Numbering restarts for the insert. For a tender the stamps take markers 1 to 7, the
        // seven texts 8 to 14 and the amount 15, so the order of stamps, texts and numbers has to
        // follow the column list.
        i = 0;
        // day stands twice, for lastupdatedate and for CreatedDate.
        const std::string* stamps[] = {&id, &native, &day, &time, &stamp, &location, &day};
        for (const std::string* value : stamps)
            sqlite3_bind_text(add, ++i, value->c_str(), -1, SQLITE_TRANSIENT);
        for (const zekString& value : texts) text(add, ++i, value);
        for (double value : numbers) sqlite3_bind_double(add, ++i, value);
        ++rows;
        return step(add);
    }

    zekDatabase& db;
    std::string location;
    long counter = 0;
    // Fixed values, so the bare side reads no clock for its rows. stamp is day, time and three
    // digits of milliseconds joined.
    const std::string day = "20261227", time = "101500", stamp = "20261227101500000";
    sqlite3_stmt *begin = nullptr, *commit = nullptr, *fuelFind = nullptr, *fuelAdd = nullptr,
                 *itemFind = nullptr, *itemAdd = nullptr, *tenderFind = nullptr, *tenderAdd = nullptr,
                 *taxFind = nullptr, *taxAdd = nullptr;
};

// Puts the four table counts into one string, so that two databases can be compared with a single
// ==. A failed query gives "?".
std::string rowCounts(zekDatabase& db) {
    ReadOnlyCursor cursor;
    const zekString query = u"SELECT (SELECT COUNT(*) FROM FuelSale) || ' ' || (SELECT COUNT(*) FROM "
                            u"GasStationStoreSale) || ' ' || (SELECT COUNT(*) FROM TenderInfo) || ' ' || "
                            u"(SELECT COUNT(*) FROM CollectedTax)";
    if (!cursor.open(db.getNativeConnection(), kConnectionSqlite, query) || !cursor.moveNext()) return "?";
    return cursor.getFieldValueAt(0).toUtf8();
}

} // namespace

int main(int argc, char** argv) {
    const int events = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int perFile = argc > 2 ? std::max(1, std::atoi(argv[2])) : 500;
    const BenchFolder folder("zekjournalbench");
    if (folder.path.empty()) return 1;
    const std::string input = folder.path + "/input";
    std::filesystem::create_directories(input);
    int files = 0;
    // The last file takes what is left: 1200 events at 500 per file make files of 500, 500 and
    // 200.
    for (int first = 0; first < events; first += perFile, ++files) {
        char name[32];
        // The zero padding makes the order of names the order of creation, up to 99999.
        std::snprintf(name, sizeof name, "/journal%05d.xml", files);
        writeJournal(input + name, first, std::min(perFile, events - first));
    }
    zekDatabase records, bare;
    // The bare database comes first because openFile redirects the global record database; the
    // import needs it to end on records.
    if (!openFile(bare, folder.path + "/bare.db")) return fail("building the bare file", bare);
    if (!openFile(records, folder.path + "/records.db")) return fail("building the records' file", records);
    getApplication().setDatabase(&records);

    GasStationPollingSettings settings;
    settings.InputFolderPath = zekString::utf8ToWide(input);
    settings.SuccessFolderPath = zekString::utf8ToWide(folder.path + "/Success");
    settings.ErrorFolderPath = zekString::utf8ToWide(folder.path + "/Error");
    // The files stay where they are, so that the bare side and the re-read find them.
    settings.MoveFilesAfterProcessing = 0;

    BenchClock::time_point begun = BenchClock::now();
    const JournalImportCounts imported = runJournalImport(settings);
    const double recordMs = millisecondsSince(begun);

    std::vector<zekFileEntry> listed;
    zekFile::listFolder(listed, settings.InputFolderPath, u"xml");
    // Listing and sorting are done before the bare clock starts, so that side is timed on parsing
    // and storing alone.
    std::sort(listed.begin(), listed.end(),
              [](const zekFileEntry& a, const zekFileEntry& b) { return a.name.compare(b.name) < 0; });
    int bareRows = 0;
    double bareMs = 0;
    {
        // The block ends the statements' life before bare is closed, and the clock starts after
        // they are prepared.
        Bare statements(bare);
        if (!statements.ready()) return fail("preparing", bare);
        begun = BenchClock::now();
        for (const zekFileEntry& file : listed)
            if (!statements.storeFile(file.path, bareRows)) return fail("a bare file", bare);
        bareMs = millisecondsSince(begun);
    }

    // Times the import when each look-up finds its row and nothing is inserted.
    begun = BenchClock::now();
    const JournalImportCounts again = runJournalImport(settings);
    const double rereadMs = millisecondsSince(begun);

    int result = 0;
    const std::string recorded = rowCounts(records), bared = rowCounts(bare);
    // Three separate checks: every file was processed, both sides report the same number of new
    // rows, and the tables themselves hold equal counts.
    if (imported.processedFiles != files || imported.importedRows != bareRows || recorded != bared) {
        std::fprintf(stderr, "the paths differ: import %d files %d rows (%s), bare %d rows (%s)\n",
                     imported.processedFiles, imported.importedRows, recorded.c_str(), bareRows,
                     bared.c_str());
        result = 1;
    }
    // The reported number alone is not relied on; the tables must also be unchanged since the
    // first run.
    if (again.importedRows != 0 || rowCounts(records) != recorded) {
        std::fprintf(stderr, "the re-read stored %d rows\n", again.importedRows);
        result = 1;
    }
    std::printf("%d sale events in %d files: %d rows (fuel, store, tender, tax: %s)\n", events, files,
                imported.importedRows, recorded.c_str());
    std::printf("import run: %.2f ms, bare statements: %.2f ms, ratio %.2f (goal: at most 2)\n", recordMs,
                bareMs, bareMs > 0 ? recordMs / bareMs : 0.0);
    std::printf("re-read of the same %d files: %.2f ms, stored %d rows\n", again.processedFiles, rereadMs,
                again.importedRows);
    // Both global pointers refer to records, so they are cleared before it closes.
    getApplication().setDatabase(nullptr);
    setRecordDatabase(nullptr);
    records.close();
    bare.close();
    return result;
}
