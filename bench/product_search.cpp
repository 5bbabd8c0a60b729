// "Edit Product"'s picker over 100,000 products ("System" ones and services among them): the
// first page it shows for a typed name part (the bound LIKE condition with the active, non-System
// filter, the grid's reload and its first page painted off-screen) against one bare prepared
// SELECT of that page with a LIMIT, in the same run; prints both times and their ratio (goal: at
// most 2).
//
//   bench_product_search [rows]
//
// rows: products (default 100000). Each side takes the best of seven look-ups, the two sides
// taking turns.
#include "app/shell/RecordSelector.h"
#include "bench/firstPageBench.h"
#include "records/core/Category.h"
#include "records/core/Product.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"

#include <string>

namespace {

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

PageLook bare(zekDatabase& db) {
    SqlStatement page(
        u"SELECT * FROM Product WHERE COALESCE(IsActive,'')<>'N' AND COALESCE(CategoryID,'')<>? "
        u"AND name LIKE ? ORDER BY Name LIMIT " +
        zekString::fromInt(kFirstPageRows));
    page.values = {SqlValue::ofText(u"K2"), SqlValue::ofText(zekString(u"%") + kNamePart + u"%")};
    return timeBarePage(db, page, u"Name", {u"Sku", u"Price"});
}

} // namespace

int main(int argc, char** argv) {
    // The record layer is set up as the program's start does: the picker finds the System category.
    const FirstPageBench bench{
        "zekproductbench", "products", "product picker", "the picker", kWidth, kHeight, seed, bare};
    return runFirstPageBench<zekIncrementalSearchDialog>(
        argc, argv, bench,
        [](zekIncrementalSearchDialog& dialog) {
            RecordSelector::prepareProductPicker(dialog, 0);
            dialog.grid.setBounds(0, 0, kWidth, kHeight);
        },
        [](zekIncrementalSearchDialog& dialog, zekDrawable& image) {
            dialog.searchField.setText(kNamePart);
            return timeScreenPage(dialog.grid, image, kWidth, kHeight, u"Name",
                                  [&dialog] { dialog.search(); });
        });
}
