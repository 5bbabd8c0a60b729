#include "app/shell/productLookups.h"

#include "app/shell/RecordSelector.h"
#include "app/shell/searchDialogs.h"
#include "database/IDatabase.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekComponent.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Match {
    std::int64_t count = 0;
    zekString zekuid;
    zekString serialNumber;
};

// Active rows of the table under the filters: their count and the first one's zekuid and serial.
Match countMatches(const zekString& table, const std::vector<std::array<zekString, 3>>& filters,
                   bool readSerial) {
    Match match;
    IDatabase* db = getApplication().getDatabase();
    int handle = 0;
    if (!db || !db->RecordsetCreate(handle)) return match;
    for (const auto& f : filters) db->RecordsetAddFilterColumn(handle, f[0], f[1], f[2], 0, 0);
    if (db->RecordsetOpen(handle, table, zekString(), 1)) {
        if (!db->RecordsetGetRecordCount(handle, match.count)) match.count = 0;
        if (match.count >= 1 && db->RecordsetMoveFirst(handle)) {
            db->RecordsetGetFieldValue(handle, u"zekuid", match.zekuid);
            if (readSerial) db->RecordsetGetFieldValue(handle, u"SerialNumber", match.serialNumber);
        }
    }
    db->RecordsetClose(handle);
    return match;
}

// The unit of that serial number, when it may go on this cart: one unit goes on one line (the
// cart's own line already sells or takes back the units left out), a sale takes a unit in stock
// and a return one sold. A picked unit that may not is refused with a box and cancelled = 1, so a
// return stops too; the product's one part that does not fit counts as not found (cancelled = 0).
int takeUnit(zekComponent* owner, const zekString& productId, const zekString& serial, int partStock,
             const std::vector<zekString>& leaveOut, bool picked, ProductPart& part, int& cancelled) {
    auto refuse = [&](const char16_t* why) {
        if (owner)
            owner->showErrorMessage(u"The unit with serial number [" + serial + u"] " + why, zekString());
        part.clear();
        cancelled = 1;
        return 0;
    };
    if (std::find(leaveOut.begin(), leaveOut.end(), serial) != leaveOut.end())
        return refuse(u"is already on this sale.");
    if (!part.loadByProductAndSerialNumber(productId, serial))
        return picked ? refuse(u"is not a unit of this product.") : 0;
    const bool sold = !part.IsInStock;
    if ((partStock == kPartsInStock && sold) || (partStock == kPartsSold && !sold)) {
        if (picked) return refuse(sold ? u"is not in stock." : u"is in stock, it cannot be returned.");
        part.clear();
        return 0;
    }
    return 1;
}

} // namespace

int lookupProductBySkuOrName(zekComponent* owner, const zekString& sku, const zekString& name,
                             Product& product, int& failed) {
    failed = 0;
    if (sku.length() == 0 && name.length() == 0) return 0;
    const bool bySku = sku.length() > 0;
    const zekString systemId = systemCategoryId();
    std::vector<std::array<zekString, 3>> filters{
        {zekString(bySku ? u"Sku" : u"Name"), zekString(u"CONTAINS"), bySku ? sku : name}};
    if (systemId.length() > 0) filters.push_back({zekString(u"CategoryID"), zekString(u"<>"), systemId});
    const Match match = countMatches(u"Product", filters, false);
    if (match.count == 0) return 0;
    // By its zekuid: a product of the System category may share the Sku.
    product.loadByZekuid(match.zekuid);
    if (match.count > 1) {
        RecordSelector selector;
        zekString key, text;
        const int picked = bySku ? selector.selectProductByPartialSku(owner, key, text, sku)
                                 : selector.selectProductByPartialName(owner, key, text, name);
        if (!picked || !product.loadByZekuid(key)) {
            failed = 1;
            return 0;
        }
    }
    if (!product.IsSerialized) return 1;
    if (countMatches(u"ProductPart", {{u"ProductID", u"=", product.zekuid}}, false).count > 0) return 1;
    if (owner)
        owner->showErrorMessage(
            u"The product [" + product.Name +
                u"] was setup as serialized, but NO parts were added. To fix this problem, "
                u"either mark the product as Non-serialized, or add at least 1 part to this "
                u"product under product setup.",
            u"Invalid product setup");
    failed = 1;
    return 0;
}

int lookupProductPart(zekComponent* owner, const zekString& productId, ProductPart& part, int& cancelled,
                      int partStock, const std::vector<zekString>& leaveOut) {
    cancelled = 0;
    part.clear();
    const Match match = countMatches(u"ProductPart", {{u"ProductID", u"=", productId}}, true);
    if (match.count == 0) return 1;
    if (match.count == 1)
        return takeUnit(owner, productId, match.serialNumber, partStock, leaveOut, false, part, cancelled);
    RecordSelector selector;
    zekString serial, shown;
    if (!selector.selectProductPart(owner, serial, shown, productId, partStock, leaveOut)) {
        cancelled = 1;
        return 0;
    }
    // "Show All" lists every unit of every product: the one picked is looked at as the one part is.
    return takeUnit(owner, productId, serial, partStock, leaveOut, true, part, cancelled);
}
