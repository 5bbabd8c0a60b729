// The marketing campaign's "Filter" over 100,000 customers (a tenth left out of marketing): the
// first page of its list for a typed last-name part (the bound LIKE and flag filters, the grid's
// reload and its first page painted off-screen) against one bare prepared SELECT of that page
// with a LIMIT, in the same run; prints both times and their ratio (goal: at most 2).
//
//   bench_customer_search [rows]
//
// rows: customers (default 100000). Each side takes the best of seven look-ups, the two sides
// taking turns.
#include "app/customers/App_MarketingDialog.h"
#include "bench/firstPageBench.h"
#include "records/core/Customer.h"

#include <string>

namespace {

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

PageLook bare(zekDatabase& db) {
    SqlStatement page(u"SELECT * FROM Customer WHERE locationid = ? AND COALESCE(isactive,'')<>'N' AND "
                      u"IncludeInMarketing <> ? AND LastName LIKE ? ORDER BY updatedatetime DESC LIMIT " +
                      zekString::fromInt(kFirstPageRows));
    page.values = {SqlValue::ofText(u"1"), SqlValue::ofText(u"N"),
                   SqlValue::ofText(zekString(u"%") + kLastNamePart + u"%")};
    return timeBarePage(db, page, u"LastName", {u"Name", u"FirstName", u"AddressLine2"});
}

} // namespace

int main(int argc, char** argv) {
    const FirstPageBench bench{
        "zekcustomerbench", "customers", "marketing list", "the list", kWidth, kHeight, seed, bare};
    return runFirstPageBench<App_MarketingDialog>(
        argc, argv, bench,
        [](App_MarketingDialog& dialog) {
            dialog.prepareTargets();
            dialog.targets.setBounds(0, 0, kWidth, kHeight);
        },
        [](App_MarketingDialog& dialog, zekDrawable& image) {
            dialog.lastNameField.setText(kLastNamePart);
            return timeScreenPage(dialog.targets, image, kWidth, kHeight, u"LastName",
                                  [&dialog] { dialog.loadTargets(); });
        });
}
