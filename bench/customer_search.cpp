// The marketing campaign's "Filter" over 100,000 customers (a tenth left out of marketing): the
// first page of its list for a typed last-name part (the bound LIKE and flag filters, the grid's
// reload and its first page painted off-screen) against one bare prepared SELECT of that page
// with a LIMIT, in the same run; prints both times and their ratio (goal: at most 2).
//
//   bench_customer_search [rows]
//
// rows: customers (default 100000). Each side takes the best of seven look-ups, the two sides
// taking turns. Numbers are printed with the C locale, which this program never changes.
#include "app/customers/App_MarketingDialog.h"
#include "app/shell/startupSteps.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "records/core/Customer.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRounds = 7;
constexpr int kPageRows = 50;
constexpr int kWidth = 1160;
constexpr int kHeight = 560;
const char16_t* const kLastNamePart = u"Vance";

// The customers in one transaction: every 10th out of marketing, every 89th deactivated; one in
// 13 has a last name the look-up finds.
bool seed(zekDatabase& db, std::int64_t rows) {
    if (!Customer::createSchema(&db)) return false;
    const std::string statements[] = {
        "BEGIN",
        "INSERT INTO Customer(zekuid,NativeID,updatedatetime,locationid,isactive,Name,FirstName,LastName,"
        "AddressLine2,Email,IncludeInMarketing) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
        "n "
        "WHERE i < " +
            std::to_string(rows) +
            ") SELECT 'C' || i, i, printf('2024%010d', i), '1', CASE WHEN i % 89 = 0 THEN 'N' ELSE 'Y' END, "
            "printf('Client %06d', i), printf('First%d', i), "
            "CASE WHEN i % 13 = 0 THEN printf('Vance%d', i) ELSE printf('Surname%06d', i) END, "
            "'Springfield, IL', printf('c%d@example.test', i), CASE WHEN i % 10 = 0 THEN 'N' ELSE 'Y' END "
            "FROM n",
        "COMMIT"};
    return runStatements(db, statements);
}

struct Look {
    double ms = 0;
    std::int64_t shown = -1;
    zekString first;
};

Look throughFilter(App_MarketingDialog& dialog, zekDrawable& image) {
    dialog.lastNameField.setText(kLastNamePart);
    const BenchClock::time_point start = BenchClock::now();
    dialog.loadTargets();
    dialog.targets.paint(&image, zekRect(0, 0, kWidth, kHeight));
    Look look;
    look.ms = millisecondsSince(start);
    if (dialog.targets.isOpen() && dialog.targets.getRowCount() > 0) {
        look.shown = std::min<std::int64_t>(dialog.targets.getRowCount(), kPageRows);
        dialog.targets.getValue(0, u"LastName", look.first);
    }
    return look;
}

Look bare(zekDatabase& db) {
    SqlStatement page(u"SELECT * FROM Customer WHERE locationid = ? AND COALESCE(isactive,'')<>'N' AND "
                      u"IncludeInMarketing <> ? AND LastName LIKE ? ORDER BY updatedatetime DESC LIMIT " +
                      zekString::fromInt(kPageRows));
    page.values = {SqlValue::ofText(u"1"), SqlValue::ofText(u"N"),
                   SqlValue::ofText(zekString(u"%") + kLastNamePart + u"%")};
    const BenchClock::time_point start = BenchClock::now();
    Look look;
    ReadOnlyCursor cursor;
    if (cursor.open(db.getNativeConnection(), db.GetConnectionType(), page)) {
        look.shown = 0;
        while (cursor.moveNext()) {
            if (look.shown == 0) look.first = cursor.getFieldValue(u"LastName");
            for (const char16_t* column : {u"Name", u"FirstName", u"AddressLine2"})
                cursor.getFieldValue(column);
            ++look.shown;
        }
    }
    look.ms = millisecondsSince(start);
    return look;
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t rows = argc > 1 ? std::max(100LL, std::atoll(argv[1])) : 100000;
    const BenchFolder folder("zekcustomerbench");
    if (folder.path.empty()) return 1;
    int result = 0;
    {
        zekDatabase db;
        if (!db.createDatabase(zekString::utf8ToWide(folder.path + "/bench.db"), u"", u"", u"", u"", u"", 0))
            return fail("createDatabase", db);
        const BenchClock::time_point start = BenchClock::now();
        if (!seed(db, rows)) return fail("seeding", db);
        std::printf("%lld customers seeded in %.0f ms\n", static_cast<long long>(rows),
                    millisecondsSince(start));
        getApplication().setDatabase(&db);
        configureRecordLayer();
        {
            App_MarketingDialog dialog;
            dialog.prepareTargets();
            dialog.targets.setBounds(0, 0, kWidth, kHeight);
            zekDrawable image;
            image.getNativeGraphic().createImage(kWidth, kHeight);
            Look filterBest, bareBest;
            for (int round = 0; round < kRounds; ++round) {
                const Look filtered = throughFilter(dialog, image);
                const Look plain = bare(db);
                if (round == 0 || filtered.ms < filterBest.ms) filterBest = filtered;
                if (round == 0 || plain.ms < bareBest.ms) bareBest = plain;
            }
            if (filterBest.shown != bareBest.shown || filterBest.first != bareBest.first ||
                bareBest.shown <= 0) {
                std::fprintf(stderr,
                             "the list showed %lld rows from \"%s\", the bare SELECT %lld from \"%s\"\n",
                             static_cast<long long>(filterBest.shown), filterBest.first.toUtf8().c_str(),
                             static_cast<long long>(bareBest.shown), bareBest.first.toUtf8().c_str());
                result = 1;
            }
            std::printf(
                "marketing list first page: %.2f ms, bare SELECT with LIMIT: %.2f ms, ratio %.2f (goal: "
                "at most 2)\n",
                filterBest.ms, bareBest.ms, bareBest.ms > 0 ? filterBest.ms / bareBest.ms : 0.0);
        }
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }
    return result;
}
