// Pages a data grid and a data table over a large table of the application database and compares
// each with reading the same pages through the record sets alone, and prints both times, their
// ratio and the time of each page's paint into an off-screen drawable.
//
//   bench_grid_paging [rows]
//
// rows: table size (default 100000). The steps: open, Page Down, a jump to the middle and one to
// the end, each followed by a paint of the visible page. The record-set pass opens the same
// record set and, for each of those pages, moves to each of its rows and reads each shown
// column. Each pass runs three times and its best time counts. The goals: each widget within 1.4
// times the record sets, and every paint under one frame (16 ms).
#include "bench/benchFailure.h"
#include "database/zekDatabase.h"
#include "foundation/zekFile.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/grids/zekTable.h"
#include "ui/windowing/windowProc.h"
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

const char16_t* const kTable = u"BenchGridItem";
const char16_t* const kShownColumns[] = {u"Name", u"Sku", u"Qty", u"Price"};
constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kRounds = 3;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool buildTable(zekDatabase& db, std::int64_t rows) {
    if (!db.createTable(kTable)) return false;
    if (!db.addColumn(kTable, u"Name", u"varchar", 100, 60, 0, 0, 0, 0, 0, zekString()) ||
        !db.addColumn(kTable, u"Sku", u"varchar", 100, 20, 0, 0, 0, 0, 0, zekString()) ||
        !db.addColumn(kTable, u"Qty", u"decimal", 100, 0, 0, 0, 0, 0, 0, zekString()) ||
        !db.addColumn(kTable, u"Price", u"decimal", 100, 0, 0, 0, 0, 0, 0, zekString()))
        return false;
    // One statement makes every row; the time stamps are spread so that the default order (newest
    // first) is not the insert order.
    const zekString sql =
        zekString(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
        zekString::fromInt64(rows) +
        u") INSERT INTO "
        u"BenchGridItem(zekuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
        u"CreatedDate,Name,Sku,Qty,Price) SELECT 'K' || i, '20240101', '000000000', "
        u"printf('2024%08d', (i * 7919) % 100000000), '" +
        db.getLocationId() +
        u"', 'Y', '20240101', 'Item number ' || i, printf('SKU-%06d', (i * 104729) % 1000000), i % 500, "
        u"(i % 100000) / 100.0 FROM n";
    return db.beginTransaction() && db.executeSql(sql) && db.commitTransaction();
}

// The pages the steps show, as first rows: the start, one page down, the middle and the end.
std::vector<std::int64_t> pageStarts(std::int64_t rows, int places) {
    return {0, places, rows / 2 - places + 1, rows - places};
}

struct PassTimes {
    double total = 0;
    std::vector<double> paints;
};

// Paints the whole widget into the off-screen drawable and keeps the paint's time.
void timedPaint(zekComponent& widget, zekDrawable& drawable, PassTimes& times) {
    const Clock::time_point paintStart = Clock::now();
    widget.paint(&drawable, zekRect(0, 0, kWidth, kHeight));
    times.paints.push_back(millisecondsSince(paintStart));
}

// The data grid: each step followed by a paint into the off-screen drawable.
bool gridPass(zekDrawable& drawable, std::int64_t rows, PassTimes& times, int& places) {
    zekGridDatabase grid;
    for (const char16_t* column : kShownColumns) grid.addColumn(column, column, 1, 0, 0, zekGridType::Text);
    grid.setBounds(0, 0, kWidth, kHeight);
    times.paints.clear();
    const Clock::time_point start = Clock::now();
    auto paint = [&] { timedPaint(grid, drawable, times); };
    if (!grid.load(kTable, zekString(), 1)) return false;
    paint();
    places = grid.getRowPlaces();
    KeyEvent key;
    grid.onPageDown(key);
    paint();
    grid.selectRow(rows / 2);
    paint();
    key.ctrl = 1;
    grid.onEnd(key);
    paint();
    times.total = millisecondsSince(start);
    return grid.getLastVisibleRow() == rows - 1;
}

// The data table: the same steps, its middle reached through the scroll position; the first row
// of each page shown goes into starts.
bool tablePass(zekDrawable& drawable, std::int64_t rows, PassTimes& times, int& places,
               std::vector<std::int64_t>& starts) {
    zekTable table;
    for (const char16_t* column : kShownColumns)
        table.addColumn(column, column, 25, 0, 0, 1, zekString(), 9, 2, zekColor(255, 255, 255),
                        zekColor(0, 0, 0), 1, 0, 0, 1, 0, zekString(), zekString(), 255);
    table.setBounds(0, 0, kWidth, kHeight);
    times.paints.clear();
    starts.clear();
    const Clock::time_point start = Clock::now();
    auto paint = [&] {
        timedPaint(table, drawable, times);
        starts.push_back(table.getFirstVisibleRow());
    };
    if (!table.load(kTable, 0)) return false;
    paint();
    places = table.getPageSize();
    KeyEvent key;
    table.onPageDown(key);
    paint();
    table.setScrollPos(rows / 2);
    paint();
    table.onEnd(key);
    paint();
    times.total = millisecondsSince(start);
    return table.getLastVisibleRow() == rows - 1;
}

void report(const char* name, const PassTimes& widget, const PassTimes& recordsets) {
    std::printf("%s: %.2f ms\n", name, widget.total);
    std::printf("record sets alone: %.2f ms\n", recordsets.total);
    std::printf("ratio: %.2f (goal: at most 1.40)\n", widget.total / recordsets.total);
    const char* steps[] = {"open", "Page Down", "middle", "end"};
    for (size_t i = 0; i < widget.paints.size() && i < 4; ++i)
        std::printf("paint after %s: %.2f ms (goal: under 16)\n", steps[i], widget.paints[i]);
}

// The record sets alone: open, then for each page move to each row and read each shown column.
bool recordsetPass(zekDatabase& db, std::int64_t rows, int places, const std::vector<std::int64_t>& starts,
                   PassTimes& times) {
    const Clock::time_point start = Clock::now();
    int handle = 0;
    if (!db.RecordsetCreate(handle) || !db.RecordsetOpen(handle, kTable, zekString(), 1)) return false;
    std::int64_t units = 0;
    zekString value;
    for (std::int64_t first : starts) {
        for (std::int64_t row = first; row < first + places && row < rows; ++row) {
            if (!db.RecordsetMoveTo(handle, row)) return false;
            for (const char16_t* column : kShownColumns) {
                db.RecordsetGetFieldValue(handle, column, value);
                units += value.length();
            }
        }
    }
    db.RecordsetClose(handle);
    times.total = millisecondsSince(start);
    return units > 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t rows = argc > 1 ? std::max(1000LL, std::atoll(argv[1])) : 100000;
    const std::string folder =
        zekFile::getTempFolder().toUtf8() + "grid_paging_" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/bench.db";

    zekDatabase db;
    if (!db.createDatabase(zekString::utf8ToWide(path), u"", u"", u"", u"", u"", 0)) return fail("open", db);
    if (!buildTable(db, rows)) return fail("building the table", db);
    getApplication().setDatabase(&db);

    zekDrawable base, drawable;
    if (!base.getNativeGraphic().createImage(1, 1) || !drawable.createOffscreen(&base, kWidth, kHeight)) {
        std::fprintf(stderr, "no off-screen drawable\n");
        return 1;
    }

    PassTimes bestGrid, bestGridRecordsets, bestTable, bestTableRecordsets;
    bestGrid.total = bestGridRecordsets.total = bestTable.total = bestTableRecordsets.total = 1e300;
    int places = 0;
    int tablePlaces = 0;
    std::vector<std::int64_t> tableStarts;
    auto keepBest = [](PassTimes& best, const PassTimes& run) {
        if (run.total < best.total) best = run;
    };
    for (int round = 0; round < kRounds; ++round) {
        PassTimes grid, gridRecordsets, table, tableRecordsets;
        if (!gridPass(drawable, rows, grid, places)) return fail("the grid pass", db);
        if (!recordsetPass(db, rows, places, pageStarts(rows, places), gridRecordsets))
            return fail("the record-set pass", db);
        if (!tablePass(drawable, rows, table, tablePlaces, tableStarts)) return fail("the table pass", db);
        if (!recordsetPass(db, rows, tablePlaces, tableStarts, tableRecordsets))
            return fail("the record-set pass", db);
        keepBest(bestGrid, grid);
        keepBest(bestGridRecordsets, gridRecordsets);
        keepBest(bestTable, table);
        keepBest(bestTableRecordsets, tableRecordsets);
    }
    getApplication().setDatabase(nullptr);
    db.close();
    std::filesystem::remove_all(folder);

    std::printf("rows %lld, %d rows a grid page, %d a table page\n", static_cast<long long>(rows), places,
                tablePlaces);
    report("zekGridDatabase", bestGrid, bestGridRecordsets);
    report("zekTable", bestTable, bestTableRecordsets);
    return 0;
}
