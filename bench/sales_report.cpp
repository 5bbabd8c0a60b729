// The "Sales Report" over many settled order lines: the generator and the viewer's preview (rows
// stored, amounts totalled) against the same statement stepped by a bare prepared statement that
// reads every column of every row. Prints both times and their ratio.
//
//   bench_sales_report [lines] [products]
//
// lines: settled order lines (default 1000000, one in fifty a return line, with one stand-alone
// return per hundred lines), over products (default 1000), written by bare SQL into a fresh
// SQLite file. Each measure is the best of three runs. Numbers are printed with the C locale,
// which this program never changes.
#include "app/reports/salesReports.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "bench/benchTiming.h"
#include "database/zekDatabase.h"
#include "output/zekReportViewer.h"
#include "ui/windowing/zekApplication.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <sqlite3.h>

namespace {

// Runs SQL that gives back no rows. The error text is not asked for, so SQLite allocates no
// message that would have to be freed.
bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Writes the rows with one prepared insert per table in one transaction.
bool seed(sqlite3* db, long lines, long products) {
    // The inserts below name no columns, so their values match these tables by position. A column
    // added or moved here needs the same change in its insert.
    const char* schema[] = {
        "CREATE TABLE Product (zekuid TEXT PRIMARY KEY, Name TEXT, locationid TEXT)",
        "CREATE TABLE OrderHeader (zekuid TEXT PRIMARY KEY, OrderStatus TEXT, locationid TEXT)",
        "CREATE TABLE OrderDetail (OrderID TEXT, ProductID TEXT, ItemType TEXT, OrderQuantity REAL,"
        " UnitPrice REAL, AddOnsPricePerUnit REAL, DiscountRate REAL, Tax1Amount REAL, Tax2Amount REAL,"
        " Tax3Amount REAL, CommissionRate REAL, ProductCost REAL, locationid TEXT, lastupdatedate TEXT)",
        "CREATE TABLE Returns (ProductID TEXT, Quantity REAL, UnitPrice REAL, DiscountRate REAL, Tax1Rate "
        "REAL,"
        " Tax2Rate REAL, Tax3Rate REAL, locationid TEXT, lastupdatedate TEXT)",
    };
    for (const char* statement : schema)
        if (!exec(db, statement)) return false;
    // Without one transaction around the inserts, SQLite would commit every row on its own, which
    // is far slower.
    if (!exec(db, "BEGIN")) return false;
    // A prepare that fails leaves its pointer null, so the single test after the four prepares
    // covers them all.
    sqlite3_stmt* product = nullptr;
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_stmt* back = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Product VALUES (?, ?, '1')", -1, &product, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO OrderHeader VALUES (?, 'Settled', '1')", -1, &header, nullptr);
    // The five parameters are the order, product, item type, quantity and date, in that order. The
    // rest is constant, such as a price of 9.99 and a discount rate of 5.
    sqlite3_prepare_v2(db, "INSERT INTO OrderDetail VALUES (?, ?, ?, ?, 9.99, 0, 5, 0.8, 0, 0, 0, 0, '1', ?)",
                       -1, &line, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Returns VALUES (?, 1, 9.99, 0, 8, 0, 0, '1', '20261227')", -1, &back,
                       nullptr);
    if (!product || !header || !line || !back) return false;
    // The reset is what lets the next row be bound, since SQLite refuses new values for a
    // statement that has been stepped and not reset. Bindings survive a reset, so callers bind
    // every parameter again for each row.
    auto run = [](sqlite3_stmt* statement) {
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        return done;
    };
    for (long p = 0; p < products; ++p) {
        const std::string key = "P" + std::to_string(p);
        const std::string name = "Phone case model " + std::to_string(p);
        sqlite3_bind_text(product, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(product, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        if (!run(product)) return false;
    }
    std::string order;
    for (long i = 0; i < lines; ++i) {
        // Five lines to an order.
        if (i % 5 == 0) {
            order = "O" + std::to_string(i / 5);
            sqlite3_bind_text(header, 1, order.c_str(), -1, SQLITE_TRANSIENT);
            if (!run(header)) return false;
        }
        const std::string key = "P" + std::to_string(i % products);
        // The day runs from 10 to 27, so it has two digits without padding: i = 20 gives 20261212.
        const std::string day = "202612" + std::to_string(10 + i % 18);
        sqlite3_bind_text(line, 1, order.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        // Literals outlive the statement, so SQLite need not copy them, unlike the strings built
        // in the loop.
        sqlite3_bind_text(line, 3, i % 50 == 0 ? "RETURN" : "SALE", -1, SQLITE_STATIC);
        sqlite3_bind_int(line, 4, 1 + static_cast<int>(i % 3));
        sqlite3_bind_text(line, 5, day.c_str(), -1, SQLITE_TRANSIENT);
        if (!run(line)) return false;
        if (i % 100 == 0) {
            sqlite3_bind_text(back, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (!run(back)) return false;
        }
    }
    for (sqlite3_stmt* statement : {product, header, line, back}) sqlite3_finalize(statement);
    // Building the index after the rows takes one pass, instead of an update on every insert.
    return exec(db, "COMMIT") && exec(db, "CREATE INDEX OrderDetailProduct ON OrderDetail(ProductID)");
}

} // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    // Text that is not a number reads as 0 and is raised to 1 here, which seed needs for its
    // modulo.
    const long products = std::max(1L, argc > 2 ? std::atol(argv[2]) : 1000L);
    BenchFolder folder("sales-report");
    zekDatabase db;
    if (folder.path.empty() ||
        !db.createDatabase(zekString::utf8ToWide(folder.path + "/bench.db"), u"", u"", u"", u"", u"", 0))
        return fail("opening the database", db);
    auto* handle = static_cast<sqlite3*>(db.getConnectionHandle());
    if (!handle || !seed(handle, lines, products)) return fail("writing the rows", db);
    getApplication().setDatabase(&db);

    // Both sides must get the same two arguments, here and in buildDetailedSalesReport, or they
    // would time different statements.
    const SqlStatement query = buildDetailedSalesQuery(zekString(), zekString());
    const std::string text = query.text.toUtf8();
    long bareRows = 0;
    const double bare = bestOf(3, [&] {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, text.c_str(), -1, &statement, nullptr) != SQLITE_OK) return;
        // SQLite numbers parameters from 1, and the vector counts from 0. Each value is copied on
        // binding because its string dies at the end of the pass.
        for (std::size_t i = 0; i < query.values.size(); ++i) {
            const std::string value = query.values[i].text.toUtf8();
            sqlite3_bind_text(statement, static_cast<int>(i + 1), value.c_str(), -1, SQLITE_TRANSIENT);
        }
        std::size_t total = 0;
        // Set back on each run, or three runs would count every row three times.
        bareRows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++bareRows;
            // Asking for bytes and text makes SQLite convert numbers too, so every column is
            // really read. A value of 12.5 adds 4 + 1, an empty string 1 and NULL nothing.
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                total += static_cast<std::size_t>(sqlite3_column_bytes(statement, c)) +
                         (sqlite3_column_text(statement, c) ? 1 : 0);
        }
        sqlite3_finalize(statement);
        if (total == 0) std::fprintf(stderr, "no rows\n");
    });

    zekReportViewer viewer;
    std::uint64_t stored = 0;
    double salesTotal = 0, returnsTotal = 0;
    const double report = bestOf(3, [&] {
        // The viewer is shared by the three runs, so each starts by clearing what the last one
        // built.
        viewer.clear();
        buildDetailedSalesReport(viewer, zekString(), zekString());
        zekString error;
        if (!viewer.showPreview(error)) std::fprintf(stderr, "preview failed: %s\n", error.toUtf8().c_str());
        stored = viewer.getStoredRowCount();
        // The totals are read after the preview, when the running totals have taken in the rows.
        // Without a matching field name they stay at 0.
        for (const ReportCell& cell : viewer.getDetailLine().cells) {
            if (cell.fieldName.equalsNoCase(u"salesamount")) salesTotal = cell.runningTotal;
            if (cell.fieldName.equalsNoCase(u"returnsamount")) returnsTotal = cell.runningTotal;
        }
    });
    getApplication().setDatabase(nullptr);
    // A ratio is only worth printing when both sides went through the same number of rows, so a
    // mismatch ends the program with 1 before any times appear.
    if (static_cast<long>(stored) != bareRows) {
        std::fprintf(stderr, "the report stored %llu rows, the bare statement gave %ld\n",
                     static_cast<unsigned long long>(stored), bareRows);
        return 1;
    }

    std::printf("order lines: %ld over %ld products (%llu report rows; sales %.2f, returns %.2f)\n", lines,
                products, static_cast<unsigned long long>(stored), salesTotal, returnsTotal);
    std::printf("bare statement:   %.3f s\n", bare);
    std::printf("Sales Report:     %.3f s\n", report);
    // The goal is only printed: a higher ratio still exits with 0.
    std::printf("ratio:            %.2f (goal <= 1.2)\n", report / bare);
    return 0;
}
