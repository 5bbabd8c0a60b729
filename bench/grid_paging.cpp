// Pages through a large SQLite table in the database grid and in the data table, each step
// followed by a paint into an off-screen image, against reading the same pages through the record
// sets alone, and prints both times, their ratio (goal: within 1.5) and each page's paint time
// (goal: under one frame, 16 ms).
//
//   bench_grid_paging [rows]
//
// rows: table size (default 100000). The steps: open, Page Down, a jump to the middle, a jump to
// the end. The record-set pass opens the same query and, for each page the widget showed, moves
// to each of its rows and reads each shown column. Each pass takes the best of three runs.
// Numbers are printed with the C locale, which this program never changes.
#include "bench/benchFailure.h"
#include "database/zekDatabase.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/grids/zekTable.h"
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

const char16_t* const kTable = u"BenchItem";
const char16_t* const kShownColumns[] = {u"Name", u"Sku", u"Qty", u"Price"};
constexpr int kRounds = 3;
constexpr int kWidth = 1000;
constexpr int kHeight = 700;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool buildTable(zekDatabase& db, std::int64_t rows) {
    if (!db.createTable(kTable)) return false;
    for (const char16_t* column : {u"Name", u"Sku"})
        if (!db.addColumn(kTable, column, u"varchar", 100, 60, 0, 0, 0, 0, 0, zekString())) return false;
    for (const char16_t* column : {u"Qty", u"Price"})
        if (!db.addColumn(kTable, column, u"decimal", 100, 0, 0, 0, 0, 0, 0, zekString())) return false;
    // Time stamps out of insert order, so that the default newest-first order has to sort.
    zekString sql;
    sql.assignUtf8(
        "INSERT INTO BenchItem(zekuid,updatedatetime,locationid,isactive,Name,Sku,Qty,Price) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(rows) +
        ") SELECT 'K' || i, printf('2024%010d', (i * 7919) % 1000003), '1', 'Y', 'Item number ' || i, "
        "printf('SKU-%06d', (i * 104729) % 1000000), i % 500, (i % 100000) / 100.0 FROM n");
    return db.executeSql(sql) == 1;
}

// What one step of a widget showed: the first row and the number of rows of its page.
struct Page {
    std::int64_t first = 0;
    std::int64_t count = 0;
};

struct PassResult {
    double totalMs = 0;
    std::vector<double> paintMs;
    std::vector<Page> pages;
    std::int64_t units = 0;
};

// One widget pass: each step, then a paint into the image, timing every paint.
template <class Widget>
PassResult widgetPass(Widget& widget, const std::function<bool()>& open,
                      const std::vector<std::function<void()>>& steps, const std::function<Page()>& shown) {
    PassResult result;
    zekDrawable image;
    image.getNativeGraphic().createImage(kWidth, kHeight);
    const zekRect rect(0, 0, kWidth, kHeight);
    const Clock::time_point start = Clock::now();
    if (!open()) return result;
    for (size_t i = 0; i <= steps.size(); ++i) {
        if (i > 0) steps[i - 1]();
        const Clock::time_point paintStart = Clock::now();
        widget.paint(&image, rect);
        result.paintMs.push_back(millisecondsSince(paintStart));
        result.pages.push_back(shown());
    }
    result.totalMs = millisecondsSince(start);
    return result;
}

// The same pages read through a record set alone.
PassResult recordsetPass(IDatabase& db, const std::vector<Page>& pages) {
    PassResult result;
    const Clock::time_point start = Clock::now();
    int handle = 0;
    if (!db.RecordsetCreate(handle) || !db.RecordsetOpen(handle, kTable, zekString(), 1)) return result;
    zekString value;
    for (const Page& page : pages)
        for (std::int64_t row = page.first; row < page.first + page.count; ++row) {
            if (!db.RecordsetMoveTo(handle, row)) break;
            for (const char16_t* column : kShownColumns) {
                db.RecordsetGetFieldValue(handle, column, value);
                result.units += value.length();
            }
        }
    db.RecordsetClose(handle);
    result.totalMs = millisecondsSince(start);
    return result;
}

PassResult best(const std::function<PassResult()>& pass) {
    PassResult winner;
    for (int round = 0; round < kRounds; ++round) {
        PassResult run = pass();
        if (round == 0 || run.totalMs < winner.totalMs) winner = run;
    }
    return winner;
}

void report(const char* name, const PassResult& widget, const PassResult& baseline) {
    static const char* const stepNames[] = {"open", "page down", "middle", "end"};
    std::printf("%s: %.2f ms, record sets alone: %.2f ms, ratio %.2f (goal: within 1.5)\n", name,
                widget.totalMs, baseline.totalMs,
                baseline.totalMs > 0 ? widget.totalMs / baseline.totalMs : 0.0);
    for (size_t i = 0; i < widget.paintMs.size() && i < 4; ++i)
        std::printf("  paint after %-9s rows %lld..%lld: %.2f ms (goal: under 16 ms)\n", stepNames[i],
                    static_cast<long long>(widget.pages[i].first + 1),
                    static_cast<long long>(widget.pages[i].first + widget.pages[i].count), widget.paintMs[i]);
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t rows = argc > 1 ? std::max(10LL, std::atoll(argv[1])) : 100000;
    std::string folder = (std::filesystem::temp_directory_path() / "zekgridbench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    int result = 0;
    {
        zekDatabase db;
        zekString path;
        path.assignUtf8(folder + "/bench.db");
        if (!db.createDatabase(path, zekString(), zekString(), zekString(), zekString(), zekString(), 0))
            return fail("createDatabase", db);
        const Clock::time_point start = Clock::now();
        if (!buildTable(db, rows)) return fail("building the table", db);
        std::printf("table of %lld rows built in %.0f ms\n", static_cast<long long>(rows),
                    millisecondsSince(start));
        getApplication().setDatabase(&db);

        const PassResult grid = best([&] {
            zekGridDatabase widget;
            widget.setBounds(0, 0, kWidth, kHeight);
            for (const char16_t* column : kShownColumns) widget.addColumn(column, column, 25, 0, 0, 1);
            // The grid's first Page Down goes to the page's last row, the second turns the page;
            // Ctrl+End goes to the last row.
            KeyEvent key;
            KeyEvent ctrlEnd;
            ctrlEnd.ctrl = 1;
            return widgetPass(
                widget, [&] { return widget.load(kTable, zekString(), 1) == 1; },
                {[&] {
                     widget.onPageDown(key);
                     widget.onPageDown(key);
                 },
                 [&] { widget.selectRow(rows / 2); }, [&] { widget.onEnd(ctrlEnd); }},
                [&] {
                    return Page{widget.getFirstVisibleRow(),
                                widget.getLastVisibleRow() - widget.getFirstVisibleRow() + 1};
                });
        });
        const PassResult table = best([&] {
            zekTable widget;
            widget.setBounds(0, 0, kWidth, kHeight);
            for (const char16_t* column : kShownColumns)
                widget.addColumn(column, column, 25, 0, 0, 1, zekString(), 9, 2, zekColor(255, 255, 255),
                                 zekColor(0, 0, 0), 1, 0, 0, 1, 0, zekString(), zekString(), 255);
            KeyEvent key;
            return widgetPass(
                widget, [&] { return widget.load(kTable, 0) == 1; },
                {[&] { widget.onPageDown(key); }, [&] { widget.setScrollPos(rows / 2); },
                 [&] { widget.onEnd(key); }},
                [&] {
                    return Page{widget.getFirstVisibleRow(),
                                widget.getLastVisibleRow() - widget.getFirstVisibleRow() + 1};
                });
        });
        if (grid.pages.size() != 4 || table.pages.size() != 4) {
            result = fail("opening a widget", db);
        } else {
            report("zekGridDatabase", grid, best([&] { return recordsetPass(db, grid.pages); }));
            report("zekTable", table, best([&] { return recordsetPass(db, table.pages); }));
        }
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
