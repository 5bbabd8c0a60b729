// "Edit Product"'s picker over 100,000 products ("System" ones and services among them): the
// first page it shows for a typed name part (the bound LIKE condition with the active, non-System
// filter, the grid's reload and its first page painted off-screen) against one bare prepared
// SELECT of that page with a LIMIT, in the same run; prints both times and their ratio (goal: at
// most 2).
//
//   bench_product_search [rows]
//
// rows: products (default 100000). Each side takes the best of seven look-ups, the two sides
// taking turns. Numbers are printed with the C locale, which this program never changes.
#include "app/shell/RecordSelector.h"
#include "app/shell/startupSteps.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "records/core/Category.h"
#include "records/core/Product.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRounds = 7;
constexpr int kPageRows = 50;
constexpr int kWidth = 800;
constexpr int kHeight = 600;
const char16_t* const kNamePart = u"Nimbus";

// Two categories, "System" among them, and the products in one transaction: every 20th in
// "System", every 10th a service, every 97th deactivated; one in 13 is named after the look-up.
bool seed(zekDatabase& db, std::int64_t rows) {
    if (!Category::createSchema(&db) || !Product::createSchema(&db)) return false;
    const std::string statements[] = {
        "BEGIN",
        "INSERT INTO Category(zekuid,NativeID,updatedatetime,locationid,isactive,Name,CategoryType) VALUES "
        "('K1',1,'20240000000001','1','Y','Phones','STOCK'),('K2',2,'20240000000002','1','Y','System','STOCK'"
        ")",
        "INSERT INTO Product(zekuid,NativeID,updatedatetime,locationid,isactive,Name,Sku,CategoryID,"
        "IsServiceProduct,Price,ProductCost) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < " +
            std::to_string(rows) +
            ") SELECT 'P' || i, i, printf('2024%010d', i), '1', CASE WHEN i % 97 = 0 THEN 'N' ELSE 'Y' END, "
            "CASE WHEN i % 13 = 0 THEN printf('Nimbus X%d', i) ELSE printf('Handset %06d', i) END, "
            "printf('SKU%07d', i), CASE WHEN i % 20 = 0 THEN 'K2' ELSE 'K1' END, "
            "CASE WHEN i % 10 = 0 THEN 'Y' ELSE 'N' END, 99.5, 60 FROM n",
        "COMMIT"};
    return runStatements(db, statements);
}

struct Look {
    double ms = 0;
    std::int64_t shown = -1;
    zekString first;
};

Look throughPicker(zekIncrementalSearchDialog& dialog, zekDrawable& image) {
    dialog.searchField.setText(kNamePart);
    const BenchClock::time_point start = BenchClock::now();
    dialog.search();
    dialog.grid.paint(&image, zekRect(0, 0, kWidth, kHeight));
    Look look;
    look.ms = millisecondsSince(start);
    if (dialog.grid.isOpen() && dialog.grid.getRowCount() > 0) {
        look.shown = std::min<std::int64_t>(dialog.grid.getRowCount(), kPageRows);
        dialog.grid.getValue(0, u"Name", look.first);
    }
    return look;
}

Look bare(zekDatabase& db) {
    SqlStatement page(
        u"SELECT * FROM Product WHERE COALESCE(IsActive,'')<>'N' AND COALESCE(CategoryID,'')<>? "
        u"AND name LIKE ? ORDER BY Name LIMIT " +
        zekString::fromInt(kPageRows));
    page.values = {SqlValue::ofText(u"K2"), SqlValue::ofText(zekString(u"%") + kNamePart + u"%")};
    const BenchClock::time_point start = BenchClock::now();
    Look look;
    ReadOnlyCursor cursor;
    if (cursor.open(db.getNativeConnection(), db.GetConnectionType(), page)) {
        look.shown = 0;
        while (cursor.moveNext()) {
            if (look.shown == 0) look.first = cursor.getFieldValue(u"Name");
            cursor.getFieldValue(u"Sku");
            cursor.getFieldValue(u"Price");
            ++look.shown;
        }
    }
    look.ms = millisecondsSince(start);
    return look;
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t rows = argc > 1 ? std::max(100LL, std::atoll(argv[1])) : 100000;
    const BenchFolder folder("zekproductbench");
    if (folder.path.empty()) return 1;
    int result = 0;
    {
        zekDatabase db;
        if (!db.createDatabase(zekString::utf8ToWide(folder.path + "/bench.db"), u"", u"", u"", u"", u"", 0))
            return fail("createDatabase", db);
        const BenchClock::time_point start = BenchClock::now();
        if (!seed(db, rows)) return fail("seeding", db);
        std::printf("%lld products seeded in %.0f ms\n", static_cast<long long>(rows),
                    millisecondsSince(start));
        getApplication().setDatabase(&db);
        // The record layer as the program's start sets it up: the picker finds the System category.
        configureRecordLayer();
        {
            zekIncrementalSearchDialog dialog;
            RecordSelector::prepareProductPicker(dialog, 0);
            dialog.grid.setBounds(0, 0, kWidth, kHeight);
            zekDrawable image;
            image.getNativeGraphic().createImage(kWidth, kHeight);
            Look pickerBest, bareBest;
            for (int round = 0; round < kRounds; ++round) {
                const Look picked = throughPicker(dialog, image);
                const Look plain = bare(db);
                if (round == 0 || picked.ms < pickerBest.ms) pickerBest = picked;
                if (round == 0 || plain.ms < bareBest.ms) bareBest = plain;
            }
            if (pickerBest.shown != bareBest.shown || pickerBest.first != bareBest.first) {
                std::fprintf(stderr,
                             "the picker showed %lld rows from \"%s\", the bare SELECT %lld from \"%s\"\n",
                             static_cast<long long>(pickerBest.shown), pickerBest.first.toUtf8().c_str(),
                             static_cast<long long>(bareBest.shown), bareBest.first.toUtf8().c_str());
                result = 1;
            }
            std::printf(
                "product picker first page: %.2f ms, bare SELECT with LIMIT: %.2f ms, ratio %.2f (goal: "
                "at most 2)\n",
                pickerBest.ms, bareBest.ms, bareBest.ms > 0 ? pickerBest.ms / bareBest.ms : 0.0);
        }
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }
    return result;
}
