// Pages through a large table once through the record-set layer and once through a bare SQLite
// statement running the same query, and prints both times and their ratio (goal: at most 1.2).
//
//   bench_recordset_paging [rows] [--clause] [--paged]
//
// rows: table size (default 100000). --clause: also a record set opened with a literal clause
// instead of filters. --paged: also bare statements that page with one "LIMIT 50 OFFSET n"
// query a page, as the record set did before its pages went on with one statement; the engine
// sorts and skips the rows before each page again, so that pass grows with the square of the
// table size: minutes at 100000 rows.
// The record-set pass reads the first page with a LIMIT (and counts the rows) and then steps one
// statement through the rest, taking every column of every row into its pages as the engine holds
// it and making the text of the four it reads; the bare passes read every column of every row as
// text.
// The record-set and bare passes take the best of three runs each; the paged pass runs once.
// Numbers are printed with the C locale, which this program never changes.
#include "bench/benchFailure.h"
#include "database/zekDatabase.h"
#include "foundation/zekFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char16_t* const kTable = u"BenchItem";
// The columns each row is read by; zekuid is a standard column, the rest are the table's own.
const char16_t* const kReadColumns[] = {u"zekuid", u"Name", u"Sku", u"Qty"};

using Clock = std::chrono::steady_clock;

// The record-set and bare passes run this many times each and their best times count, so that
// what else the machine runs weighs less in the ratio.
constexpr int kRounds = 3;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What each path adds up over the values it reads, so that no read can be skipped.
struct Tally {
    std::int64_t rows = 0;
    std::int64_t units = 0;
};

bool buildTable(zekDatabase& db, std::int64_t rows) {
    if (!db.createTable(kTable)) return false;
    if (!db.addColumn(kTable, u"Name", u"varchar", 100, 60, 0, 0, 0, 0, 0, zekString()) ||
        !db.addColumn(kTable, u"Sku", u"varchar", 100, 20, 0, 0, 0, 0, 0, zekString()) ||
        !db.addColumn(kTable, u"Qty", u"decimal", 100, 0, 0, 0, 0, 0, 0, zekString()) ||
        !db.addColumn(kTable, u"Price", u"decimal", 100, 0, 0, 0, 0, 0, 0, zekString()))
        return false;

    auto* handle = static_cast<sqlite3*>(db.getConnectionHandle());
    if (!db.beginTransaction()) return false;
    sqlite3_stmt* insert = nullptr;
    const char* sql = "INSERT INTO BenchItem(zekuid,lastupdatedate,lastupdatetime,updatedatetime,"
                      "locationid,isactive,CreatedDate,Name,Sku,Qty,Price) VALUES(?,?,?,?,'1','Y',?,?,?,?,?)";
    if (sqlite3_prepare_v2(handle, sql, -1, &insert, nullptr) != SQLITE_OK) return false;
    std::mt19937 random(12345);
    bool ok = true;
    for (std::int64_t i = 0; i < rows && ok; ++i) {
        // Time stamps spread over a year of days so that the default order is not the insert order.
        unsigned day = random() % 365;
        unsigned millis = random() % 86400000u;
        char date[16], time[16], stamp[32], key[64], name[40], sku[24];
        std::snprintf(date, sizeof date, "2024%02u%02u", 1 + day / 31 % 12, 1 + day % 28);
        std::snprintf(time, sizeof time, "%02u%02u%02u%03u", millis / 3600000, millis / 60000 % 60,
                      millis / 1000 % 60, millis % 1000);
        std::snprintf(stamp, sizeof stamp, "%s%s", date, time);
        std::snprintf(key, sizeof key, "%s%lld", stamp, static_cast<long long>(i + 1));
        std::snprintf(name, sizeof name, "Item number %lld", static_cast<long long>(i));
        std::snprintf(sku, sizeof sku, "SKU-%06u", static_cast<unsigned>(random() % 1000000));
        sqlite3_bind_text(insert, 1, key, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, date, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, time, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, stamp, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, date, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 7, sku, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 8, static_cast<int>(random() % 500));
        sqlite3_bind_double(insert, 9, (random() % 100000) / 100.0);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    return db.commitTransaction() && ok;
}

// (a) The record-set layer: open (count and first page), then move and read row by row.
bool recordsetPass(zekDatabase& db, bool withClause, Tally& tally) {
    int handle = 0;
    if (!db.RecordsetCreate(handle)) return false;
    if (withClause) db.RecordsetSetWhereGroupByAndOrderByClause(handle, u"isactive='Y'");
    if (!db.RecordsetOpen(handle, kTable, zekString(), 0)) return false;
    zekString value;
    for (int ok = db.RecordsetMoveFirst(handle); ok; ok = db.RecordsetMoveNext(handle)) {
        for (const char16_t* column : kReadColumns) {
            if (!db.RecordsetGetFieldValue(handle, column, value)) return false;
            tally.units += value.length();
        }
        ++tally.rows;
    }
    return db.RecordsetClose(handle) == 1;
}

// The query the record set runs for its pages, without the paging tail.
std::string pagedQueryText(bool withClause) {
    std::string text = "SELECT NativeID,zekuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,"
                       "isactive,CreatedDate,Name,Sku,Qty,Price FROM BenchItem WHERE ";
    text +=
        withClause ? "isactive='Y'" : "UPPER(locationid)=? and (UPPER(isActive)<>? or isActive IS NULL  )";
    return text + " ORDER BY updatedatetime DESC,NativeID DESC";
}

void bindFilterValues(sqlite3_stmt* statement, bool withClause) {
    if (withClause) return;
    sqlite3_bind_text(statement, 1, "1", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, "N", -1, SQLITE_STATIC);
}

void readRow(sqlite3_stmt* statement, std::vector<zekString>& row, Tally& tally) {
    // Every column of the row, as the record set reads them into its page, as the same text type;
    // then the same four are added up: zekuid, Name, Sku, Qty.
    const int columns = sqlite3_column_count(statement);
    row.resize(static_cast<size_t>(columns));
    static std::u16string widened;
    for (int index = 0; index < columns; ++index) {
        // ASCII widened unit for unit, anything else through the engine's own conversion.
        const unsigned char* bytes = sqlite3_column_text(statement, index);
        const int count = sqlite3_column_bytes(statement, index);
        widened.resize(static_cast<size_t>(count));
        bool ascii = bytes != nullptr;
        for (int i = 0; ascii && i < count; ++i) {
            ascii = bytes[i] < 0x80;
            widened[static_cast<size_t>(i)] = bytes[i];
        }
        if (ascii) {
            row[index] = zekString(std::u16string_view(widened));
            continue;
        }
        const void* text = sqlite3_column_text16(statement, index);
        const int units = sqlite3_column_bytes16(statement, index) / 2;
        row[index] =
            text ? zekString(std::u16string_view(static_cast<const char16_t*>(text), units)) : zekString();
    }
    static const int indexes[] = {1, 8, 9, 10};
    for (int index : indexes) tally.units += row[index].length();
    ++tally.rows;
}

// (b) One bare statement over the whole query.
bool barePass(sqlite3* handle, bool withClause, Tally& tally) {
    sqlite3_stmt* statement = nullptr;
    std::string text = pagedQueryText(withClause);
    if (sqlite3_prepare_v2(handle, text.c_str(), -1, &statement, nullptr) != SQLITE_OK) return false;
    bindFilterValues(statement, withClause);
    std::vector<zekString> row;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) readRow(statement, row, tally);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

// (c) Bare statements paging as the record set does: one LIMIT 50 OFFSET n statement a page.
bool barePagedPass(sqlite3* handle, bool withClause, std::int64_t rows, Tally& tally) {
    std::string text = pagedQueryText(withClause) + " LIMIT 50 OFFSET ?";
    for (std::int64_t first = 0; first < rows; first += kRecordsetPageSize) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, text.c_str(), -1, &statement, nullptr) != SQLITE_OK) return false;
        bindFilterValues(statement, withClause);
        sqlite3_bind_int64(statement, withClause ? 1 : 3, first);
        std::vector<zekString> row;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) readRow(statement, row, tally);
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

// Builds the table in a new file at the path and times the passes; the process's exit code.
int runPasses(const std::string& path, std::int64_t rows, bool alsoClause, bool alsoPaged) {
    int result = 0;
    zekDatabase db;
    zekString file;
    file.assignUtf8(path);
    if (!db.createDatabase(file, zekString(), zekString(), zekString(), zekString(), zekString(), 0))
        return fail("createDatabase", db);
    Clock::time_point start = Clock::now();
    if (!buildTable(db, rows)) return fail("building the table", db);
    std::printf("table of %lld rows built in %.3f s\n", static_cast<long long>(rows), secondsSince(start));
    std::fflush(stdout);
    auto* handle = static_cast<sqlite3*>(db.getConnectionHandle());

    for (bool withClause : {false, true}) {
        if (withClause && !alsoClause) break;
        const char* kind = withClause ? "clause" : "filters";
        Tally viaRecordset, viaBare, viaPaged;
        double recordsetSeconds = 0, bareSeconds = 0;
        bool ok = true;
        for (int round = 0; round < kRounds && ok; ++round) {
            viaRecordset = Tally();
            viaBare = Tally();
            start = Clock::now();
            ok = recordsetPass(db, withClause, viaRecordset);
            double seconds = secondsSince(start);
            recordsetSeconds = round == 0 ? seconds : std::min(recordsetSeconds, seconds);
            start = Clock::now();
            ok = ok && barePass(handle, withClause, viaBare);
            seconds = secondsSince(start);
            bareSeconds = round == 0 ? seconds : std::min(bareSeconds, seconds);
        }
        double pagedSeconds = 0;
        if (alsoPaged) {
            start = Clock::now();
            ok = ok && barePagedPass(handle, withClause, rows, viaPaged);
            pagedSeconds = secondsSince(start);
        }
        if (!ok) {
            result = fail(kind, db);
            break;
        }
        if (viaRecordset.rows != rows || viaRecordset.rows != viaBare.rows ||
            viaRecordset.units != viaBare.units || (alsoPaged && viaPaged.units != viaBare.units)) {
            std::fprintf(stderr, "%s: the passes read different rows (%lld, %lld, %lld)\n", kind,
                         static_cast<long long>(viaRecordset.rows), static_cast<long long>(viaBare.rows),
                         static_cast<long long>(viaPaged.rows));
            result = 1;
            break;
        }
        std::printf("%-8s record set %9.3f s | bare statement %8.3f s | ratio %8.2f (goal: at most 1.2)\n",
                    kind, recordsetSeconds, bareSeconds, recordsetSeconds / bareSeconds);
        if (alsoPaged)
            std::printf("%-8s bare paged statements %9.3f s | record set / bare paged %5.2f | "
                        "the layer's own share %8.3f s\n",
                        kind, pagedSeconds, recordsetSeconds / pagedSeconds, recordsetSeconds - pagedSeconds);
        std::fflush(stdout);
    }
    db.close();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    std::int64_t rows = 100000;
    bool alsoClause = false;
    bool alsoPaged = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--clause")
            alsoClause = true;
        else if (argument == "--paged")
            alsoPaged = true;
        else
            rows = std::atoll(argv[i]);
    }
    if (rows <= 0) {
        std::fprintf(stderr, "usage: %s [rows] [--clause] [--paged]\n", argv[0]);
        return 2;
    }
    std::string folder = zekFile::getTempFolder().toUtf8();
    if (folder.empty()) {
        std::fprintf(stderr, "no private temporary folder\n");
        return 1;
    }
    std::string path = folder + "bench-recordset-" + std::to_string(::getpid()) + ".db";
    std::filesystem::remove(path);

    int result = runPasses(path, rows, alsoClause, alsoPaged);
    std::filesystem::remove(path);
    std::filesystem::remove(path + "-journal");
    return result;
}
