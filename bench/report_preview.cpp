// Runs a report of many rows through the report viewer's preview and compares it with a bare
// walk of the same query through a ReadOnlyCursor that reads every column of every row; then
// times the End key (the last page read back from the row store) against Home (the first page).
// Prints both measures of each pair and their ratio (goals: the preview at most 1.5 times the
// walk, End at most twice Home).
//
//   bench_report_preview [rows]
//
// rows: rows of the report (default 100000), in a fresh SQLite file of five columns. Each
// measure is the best of three runs. Numbers are printed with the C locale, which this program
// never changes.
#include "bench/benchTiming.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "output/zekReportViewer.h"
#include "ui/windowing/zekApplication.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

const char16_t* const kColumns[] = {u"Name", u"Sku", u"Qty", u"Price", u"Sold"};

} // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 100000;
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("report-preview-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    zekDatabase db;
    if (!db.createDatabase(zekString::utf8ToWide(folder + "/bench.db"), u"", u"", u"", u"", u"", 0)) {
        std::fprintf(stderr, "cannot open the database\n");
        return 1;
    }
    db.executeSql(u"CREATE TABLE Item (Name TEXT, Sku TEXT, Qty INTEGER, Price REAL, Sold TEXT)");
    db.executeSql(u"BEGIN");
    for (long i = 0; i < rows; ++i) {
        const zekString n = zekString::fromLong(i);
        db.executeSql(zekString(u"INSERT INTO Item VALUES ('Phone case model ") + n + u"', 'SKU" + n +
                      u"', " + zekString::fromLong(i % 17) + u", 12.5, '20261227')");
    }
    db.executeSql(u"COMMIT");
    getApplication().setDatabase(&db);
    const zekString query = u"SELECT Name, Sku, Qty, Price, Sold FROM Item";

    const double bare = bestOf(3, [&] {
        ReadOnlyCursor cursor;
        cursor.open(db.getNativeConnection(), db.GetConnectionType(), query);
        std::size_t total = 0;
        while (cursor.moveNext())
            for (int c = 0; c < 5; ++c) total += cursor.fieldValueRefAt(c).length();
        cursor.close();
        if (total == 0) std::fprintf(stderr, "no rows\n");
    });

    zekReportViewer viewer;
    auto fill = [&] {
        viewer.clear();
        viewer.addHeaderLine(0, 0, 0);
        viewer.addHeaderCell(u"Items", 100, 4, 1, zekColor(255, 255, 255), zekColor(0, 0, 0), u"Arial", 12, 1,
                             0, 0, 0);
        viewer.setQuery(query);
        viewer.beginLine(0, 0, 0);
        for (const char16_t* column : kColumns)
            viewer.addCell(column, 1, 0, 1, zekColor(255, 255, 255), zekColor(0, 0, 0), u"ARIAL", 9, 0, 0, 0,
                           0, 0);
    };
    const double preview = bestOf(3, [&] {
        fill();
        zekString error;
        viewer.showPreview(error);
    });

    zekDrawable page;
    page.getNativeGraphic().createImage(800, 1000);
    viewer.setBounds(0, 0, 800, 1000);
    KeyEvent key;
    auto paintAfter = [&](const std::function<void()>& step) {
        return bestOf(3, [&] {
            step();
            viewer.paint(&page, viewer.getBounds());
        });
    };
    viewer.paint(&page, viewer.getBounds());
    const double home = paintAfter([&] { viewer.onHome(key); });
    const double end = paintAfter([&] {
                           viewer.onHome(key);
                           viewer.paint(&page, viewer.getBounds());
                           viewer.onEnd(key);
                       }) -
                       home;

    std::printf("rows: %ld (%lld per page)\n", rows, static_cast<long long>(viewer.getRowsPerPage()));
    std::printf("bare cursor walk: %.3f s\n", bare);
    std::printf("showPreview:      %.3f s\n", preview);
    std::printf("ratio:            %.2f (goal: at most 1.5)\n", preview / bare);
    std::printf("Home page:        %.6f s\n", home);
    std::printf("End page:         %.6f s\n", end);
    std::printf("ratio:            %.2f (goal: at most 2)\n", end / home);
    getApplication().setDatabase(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
