// The data import's record building: a preview row of any values, for each kind, is saved as
// one record or refused with a reason; it never fails the database under it.
//
// Input: the kind on the first line (a text that is no kind picks one by its first byte), then
// the value of each target in the grid's order, one a line; a line "-" leaves its target out.
#include "app/settings/importTargets.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/Supplier.h"
#include "support/FuzzShop.h"
#include "support/FuzzSupport.h"

#include <string>
#include <vector>

namespace {

// The table a kind saves into, in the kinds' order.
zekString kindTable(std::size_t kind) {
    const zekString tables[] = {Customer::tableName(), Employee::tableName(), Supplier::tableName(),
                                Product::tableName(), ProductPart::tableName()};
    return tables[kind];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool owner = [] {
        fuzz::shopDatabase();
        // The product that parts name by its imported id.
        Product product;
        product.Sku = u"P-1";
        product.Name = u"Phone";
        product.CategoryID = u"1";
        product.ImportedProductID = u"P-1";
        zekString message;
        return product.save(message) == 1;
    }();
    fuzz::check(owner, "the parts' product is stored");

    std::vector<zekString> lines;
    fuzz::wide(fuzz::text(data, size)).splitBySeparator(u"\n", lines);
    if (lines.empty()) return 0;
    const std::vector<zekString>& kinds = importKinds();
    std::size_t kind = 0;
    while (kind < kinds.size() && !(kinds[kind] == lines[0])) ++kind;
    if (kind == kinds.size()) kind = size > 0 ? data[0] % kinds.size() : 0;

    ImportRowValues row;
    for (std::size_t i = 0; i < importTargets(kinds[kind]).size(); ++i) {
        const bool given = i + 1 < lines.size() && !(lines[i + 1] == zekString(u"-"));
        row.values.push_back(given ? lines[i + 1] : zekString());
        row.imported.push_back(given ? 1 : 0);
    }
    const zekString count = u"SELECT COUNT(*) FROM " + kindTable(kind);
    const std::int64_t before = fuzz::shopCount(count);
    zekString reason;
    const ImportOutcome outcome = importRecord(kinds[kind], row, reason);
    const std::int64_t after = fuzz::shopCount(count);
    fuzz::check(outcome != ImportOutcome::DatabaseFailed, "a sound database saves a record or it is refused");
    if (outcome == ImportOutcome::Saved)
        fuzz::check(after == before + 1, "a saved row is one record more");
    else
        fuzz::check(reason.length() > 0 && after == before, "a refused row says why and stores nothing");
    if (after > 50)
        fuzz::shopSql(u"DELETE FROM " + kindTable(kind) + (kind == 3 ? u" WHERE Sku <> 'P-1'" : u""));
    return 0;
}
