#pragma once

// The set-up and timing shared by the benchmarks that put a screen's first page of a look-up
// against one bare prepared SELECT of that page: a seeded database in a private folder, the record
// layer as the program's start sets it up, the best of several rounds, the two sides taking turns.
// Numbers are printed with the C locale, which these programs never change.
#include "app/shell/startupSteps.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>

constexpr int kFirstPageRows = 50;

// One look-up: how long it took, how many rows of the first page it showed and the first one's key.
struct PageLook {
    double ms = 0;
    std::int64_t shown = -1;
    zekString first;
};

// A screen's look-up: load runs the query into the grid, which is then painted off-screen.
template <class Grid, class Load>
PageLook timeScreenPage(Grid& grid, zekDrawable& image, int width, int height, const char16_t* keyColumn,
                        Load load) {
    const BenchClock::time_point start = BenchClock::now();
    load();
    grid.paint(&image, zekRect(0, 0, width, height));
    PageLook look;
    look.ms = millisecondsSince(start);
    if (grid.isOpen() && grid.getRowCount() > 0) {
        look.shown = std::min<std::int64_t>(grid.getRowCount(), kFirstPageRows);
        grid.getValue(0, keyColumn, look.first);
    }
    return look;
}

// The bare side: the page's statement stepped through, reading the key and the shown columns.
inline PageLook timeBarePage(zekDatabase& db, const SqlStatement& page, const char16_t* keyColumn,
                             std::initializer_list<const char16_t*> shownColumns) {
    const BenchClock::time_point start = BenchClock::now();
    PageLook look;
    ReadOnlyCursor cursor;
    if (cursor.open(db.getNativeConnection(), db.GetConnectionType(), page)) {
        look.shown = 0;
        while (cursor.moveNext()) {
            if (look.shown == 0) look.first = cursor.getFieldValue(keyColumn);
            for (const char16_t* column : shownColumns) cursor.getFieldValue(column);
            ++look.shown;
        }
    }
    look.ms = millisecondsSince(start);
    return look;
}

struct FirstPageBench {
    const char* folderPrefix;  // the private folder's name
    const char* rowsNoun;      // "customers", in the seeding line
    const char* screenCaption; // "marketing list", in the result line
    const char* screenSubject; // "the list", in the mismatch line
    int width;
    int height;
    std::function<bool(zekDatabase&, std::int64_t)> seed;
    std::function<PageLook(zekDatabase&)> bare;
};

// main's body: argv[1] is the row count (default 100000, at least 100). The screen is made once the
// database is open; prepare sets it up, look times one look-up through it. Returns the exit code:
// 1 when anything failed or the two sides showed different pages.
template <class Screen, class Prepare, class Look>
int runFirstPageBench(int argc, char** argv, const FirstPageBench& bench, Prepare prepare, Look look) {
    constexpr int kRounds = 7;
    const std::int64_t rows = argc > 1 ? std::max(100LL, std::atoll(argv[1])) : 100000;
    const BenchFolder folder(bench.folderPrefix);
    if (folder.path.empty()) return 1;
    int result = 0;
    {
        zekDatabase db;
        if (!db.createDatabase(zekString::utf8ToWide(folder.path + "/bench.db"), u"", u"", u"", u"", u"", 0))
            return fail("createDatabase", db);
        const BenchClock::time_point start = BenchClock::now();
        if (!bench.seed(db, rows)) return fail("seeding", db);
        std::printf("%lld %s seeded in %.0f ms\n", static_cast<long long>(rows), bench.rowsNoun,
                    millisecondsSince(start));
        getApplication().setDatabase(&db);
        configureRecordLayer();
        {
            Screen screen;
            prepare(screen);
            zekDrawable image;
            image.getNativeGraphic().createImage(bench.width, bench.height);
            PageLook screenBest, bareBest;
            for (int round = 0; round < kRounds; ++round) {
                const PageLook viaScreen = look(screen, image);
                const PageLook plain = bench.bare(db);
                if (round == 0 || viaScreen.ms < screenBest.ms) screenBest = viaScreen;
                if (round == 0 || plain.ms < bareBest.ms) bareBest = plain;
            }
            if (screenBest.shown != bareBest.shown || screenBest.first != bareBest.first ||
                bareBest.shown <= 0) {
                std::fprintf(stderr, "%s showed %lld rows from \"%s\", the bare SELECT %lld from \"%s\"\n",
                             bench.screenSubject, static_cast<long long>(screenBest.shown),
                             screenBest.first.toUtf8().c_str(), static_cast<long long>(bareBest.shown),
                             bareBest.first.toUtf8().c_str());
                result = 1;
            }
            std::printf(
                "%s first page: %.2f ms, bare SELECT with LIMIT: %.2f ms, ratio %.2f (goal: at most 2)\n",
                bench.screenCaption, screenBest.ms, bareBest.ms,
                bareBest.ms > 0 ? screenBest.ms / bareBest.ms : 0.0);
        }
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }
    return result;
}
