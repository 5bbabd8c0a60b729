// One keystroke of the incremental search dialog over a large customer table (the bound LIKE
// condition, the grid's reload and its first page painted off-screen) against the bare bound
// SELECT of the same row count and first page, in the same run; prints both times and their ratio
// (goal: at most 3).
//
//   bench_incremental_search [rows]
//
// rows: customers (default 100000). Each keystroke of typing "Smit" is timed on its own, in the
// "Contains" mode over two search fields; each pass takes the best of three runs. Numbers are
// printed with the C locale, which this program never changes.
#include "bench/benchFailure.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "records/core/Customer.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Builds one temporary customer database and runs the same list of typed prefixes through two
// passes, the dialog's search and paint and a pair of plain bound statements. Both passes walk
// kKeystrokes in order, so index i in either result means the same prefix, and main relies on that
// to compare counts and add up times. best repeats a pass and keeps the fastest time of each
// prefix. The dialog pass is handed no database, so main registers one with the application before
// the first pass and clears it before closing.
constexpr int kRounds = 3;
// Used only in barePass's LIMIT. The dialog's side is sized by kWidth and kHeight, so changing
// either alone shifts the work being compared.
constexpr int kPageRows = 50;
constexpr int kWidth = 800;
constexpr int kHeight = 600;
const char* const kKeystrokes[] = {"S", "Sm", "Smi", "Smit"};

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One recursive statement generates all rows inside the engine. Every Name contains an "s", so
// with SQLite's default case-insensitive LIKE "S" finds every row, while the longer prefixes find
// remainders 0, 1 and 4 (Smith, Smithers, Goldsmith): 42857 of 100000.
bool buildCustomers(zekDatabase& db, std::int64_t rows) {
    if (!Customer::createSchema(&db)) return false;
    zekString sql;
    sql.assignUtf8(
        "INSERT INTO Customer(zekuid,updatedatetime,locationid,isactive,Name,LastName) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(rows) +
        ") SELECT 'C' || i, printf('2024%010d', i), '1', 'Y', 'Customer ' || i, "
        "CASE i % 7 WHEN 0 THEN 'Smith' WHEN 1 THEN 'Smithers' WHEN 2 THEN 'Jones' "
        "WHEN 3 THEN 'Brown' WHEN 4 THEN 'Goldsmith' WHEN 5 THEN 'Miller' ELSE 'Taylor' END FROM n");
    return db.executeSql(sql) == 1;
}

// "Sm" becomes "%Sm%", a match anywhere in the field. Nothing is escaped, so a typed % or _ would
// act as a wildcard.
zekString pattern(const char* typed) {
    return u"%" + zekString::utf8ToWide(typed) + u"%";
}

// The dialog's work for each keystroke; the times of each, and the rows each found.
struct Pass {
    std::vector<double> ms;
    // Parallel to ms; -1 marks a search that gave no usable result and keeps the indexes aligned.
    std::vector<std::int64_t> counts;
};

Pass dialogPass() {
    Pass pass;
    zekIncrementalSearchDialog dialog;
    dialog.setTable(u"Customer", u"Name", 1);
    dialog.addColumn({u"Name", u"Name", 300, 1, 0});
    dialog.addColumn({u"LastName", u"Last Name", 300, 1, 0});
    dialog.addSearchField(u"Name", u"Name");
    dialog.addSearchField(u"LastName", u"Last Name");
    dialog.setResultColumns(u"zekuid", u"Name");
    dialog.grid.setBounds(0, 0, kWidth, kHeight);
    zekDrawable image;
    image.getNativeGraphic().createImage(kWidth, kHeight);
    for (const char* typed : kKeystrokes) {
        dialog.searchField.setText(zekString::utf8ToWide(typed));
        // The clock starts after the text is set, so the time covers the search and the paint.
        const Clock::time_point start = Clock::now();
        dialog.search();
        dialog.grid.paint(&image, zekRect(0, 0, kWidth, kHeight));
        pass.ms.push_back(millisecondsSince(start));
        pass.counts.push_back(dialog.grid.isOpen() ? dialog.grid.getRowCount() : -1);
    }
    return pass;
}

Pass barePass(zekDatabase& db) {
    Pass pass;
    for (const char* typed : kKeystrokes) {
        const Clock::time_point start = Clock::now();
        const zekString where = u" FROM Customer WHERE Name LIKE ? OR LastName LIKE ?";
        SqlStatement count(u"SELECT count(*)" + where);
        count.values = {SqlValue::ofText(pattern(typed)), SqlValue::ofText(pattern(typed))};
        SqlStatement page(u"SELECT *" + where + u" ORDER BY Name LIMIT " + zekString::fromInt(kPageRows));
        // Both statements share the WHERE text, so they need the same two values, one for each
        // LIKE marker.
        page.values = count.values;
        std::int64_t rows = -1;
        ReadOnlyCursor counter;
        if (counter.open(db.getNativeConnection(), db.GetConnectionType(), count) && counter.moveNext())
            rows = std::atoll(counter.getFieldValueAt(0).toUtf8().c_str());
        ReadOnlyCursor cursor;
        // Adding up field lengths makes the loop fetch each row's first column, and the sum later
        // shows that the page held data.
        std::int64_t units = 0;
        if (cursor.open(db.getNativeConnection(), db.GetConnectionType(), page))
            while (cursor.moveNext()) units += cursor.getFieldValueAt(0).length();
        pass.ms.push_back(millisecondsSince(start));
        pass.counts.push_back(units > 0 ? rows : -1);
    }
    return pass;
}

// Takes the minimum for each prefix, not the fastest whole pass: rounds of {5, 9} and {6, 7} ms
// give {5, 7}. The counts stay those of the first round.
Pass best(const std::function<Pass()>& run) {
    Pass winner;
    for (int round = 0; round < kRounds; ++round) {
        Pass pass = run();
        if (round == 0) {
            winner = pass;
            continue;
        }
        for (size_t i = 0; i < pass.ms.size() && i < winner.ms.size(); ++i)
            winner.ms[i] = std::min(winner.ms[i], pass.ms[i]);
    }
    return winner;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is no number reads as 0 and is raised to 10. Ten rows still hold four matches for
    // "Smit" (1, 4, 7 and 8), so no prefix comes up empty.
    const std::int64_t rows = argc > 1 ? std::max(10LL, std::atoll(argv[1])) : 100000;
    std::string folder = (std::filesystem::temp_directory_path() / "zeksearchbench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    int result = 0;
    {
        zekDatabase db;
        zekString path;
        path.assignUtf8(folder + "/bench.db");
        if (!db.createDatabase(path, zekString(), zekString(), zekString(), zekString(), zekString(), 0))
            return fail("createDatabase", db);
        const Clock::time_point start = Clock::now();
        if (!buildCustomers(db, rows)) return fail("building the customers", db);
        std::printf("%lld customers built in %.0f ms\n", static_cast<long long>(rows),
                    millisecondsSince(start));
        getApplication().setDatabase(&db);

        const Pass dialog = best(dialogPass);
        const Pass bare = best([&] { return barePass(db); });
        double dialogTotal = 0, bareTotal = 0;
        for (size_t i = 0; i < dialog.ms.size() && i < bare.ms.size(); ++i) {
            // Different counts mean the two sides did different work; the loop goes on so that
            // every prefix is still printed.
            if (dialog.counts[i] != bare.counts[i]) {
                std::fprintf(stderr, "\"%s\": the dialog found %lld rows, the bare SELECT %lld\n",
                             kKeystrokes[i], static_cast<long long>(dialog.counts[i]),
                             static_cast<long long>(bare.counts[i]));
                result = 1;
            }
            std::printf("  \"%s\": %lld rows, dialog %.2f ms, bare SELECT %.2f ms\n", kKeystrokes[i],
                        static_cast<long long>(dialog.counts[i]), dialog.ms[i], bare.ms[i]);
            dialogTotal += dialog.ms[i];
            bareTotal += bare.ms[i];
        }
        std::printf("keystroke search: %.2f ms, bare bound SELECT: %.2f ms, ratio %.2f (goal: at most 3)\n",
                    dialogTotal, bareTotal, bareTotal > 0 ? dialogTotal / bareTotal : 0.0);
        // The application holds a pointer to this block's db, so it is cleared before db closes
        // and goes out of scope.
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
