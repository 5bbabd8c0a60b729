#include "app/sales/productSearch.h"

#include "app/sales/salesScreenKit.h"

#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "records/core/Product.h"
#include "ui/grids/zekGridCache.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

namespace {

zekString trimmed(zekString text) {
    text.trim();
    return text;
}

} // namespace

zekString containsPattern(const zekString& text) {
    zekString pattern(u"%");
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'%' || c == u'_' || c == u'\\') pattern.append(u"\\");
        pattern.appendChar(c);
    }
    pattern.append(u"%");
    return pattern;
}

int fillProductSearch(zekComponent* owner, zekGrid& grid, const ProductSearchRequest& request) {
    const zekString sku = trimmed(request.sku);
    const zekString name = trimmed(request.name);
    const bool bySku = sku.length() >= request.minimumLength;
    const bool byName = name.length() >= request.minimumLength;
    if (!bySku && !byName) return 0;

    grid.setRepaintEnabled(0);
    grid.removeAllRows();
    SqlStatement query(u"SELECT * FROM " + Product::tableName() + u" WHERE ");
    if (bySku) {
        query.text.append(u"sku LIKE ? ESCAPE '\\'");
        query.values.push_back(SqlValue::ofText(containsPattern(sku)));
    }
    if (byName) {
        query.text.append(bySku ? u" AND name LIKE ? ESCAPE '\\'" : u"name LIKE ? ESCAPE '\\'");
        query.values.push_back(SqlValue::ofText(containsPattern(name)));
    }
    auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
    if (request.currentLocationOnly && db != nullptr) {
        query.text.append(u" AND locationid = ?");
        query.values.push_back(SqlValue::ofText(db->getLocationId()));
    }
    NativeConnection* connection = db ? db->getNativeConnection() : nullptr;
    ReadOnlyCursor cursor;
    if (connection != nullptr && cursor.open(connection, db->GetConnectionType(), query)) {
        int count = 0;
        while (cursor.moveNext()) {
            if (count == kProductSearchLimit) {
                showWarningMessage(owner, u"Results exceeded 1000 matches, displaying only 1000 results",
                                   u"");
                break;
            }
            const std::int64_t row = grid.addRow(0);
            if (row < 0) break;
            grid.setValue(row, u"Name", cursor.getFieldValue(u"name"));
            grid.setValue(row, u"Sku", cursor.getFieldValue(u"sku"));
            grid.setValue(row, u"Price", cursor.getFieldValue(u"price"));
            if (request.category.length() > 0) grid.setValue(row, u"Category", request.category);
            grid.saveChanges();
            ++count;
        }
        cursor.close();
    }
    grid.setRepaintEnabled(1);
    return 1;
}

void setUpProductSearch(const ProductSearchParts& parts, const zekString& buttonColumn,
                        const zekString& buttonCaption, zekActionHandler* actions,
                        zekDataChangeHandler* changes) {
    parts.caption.setText(u"Item:");
    parts.sku.setHint(u"SKU");
    parts.name.setHint(u"PRODUCT NAME");
    parts.sku.setDataChangeHandler(changes);
    parts.name.setDataChangeHandler(changes);
    zekGridCache& grid = parts.grid;
    grid.setTitle(u"S E A R C H   R E S U L T S");
    grid.setShowRowNumbers(0);
    grid.setActionHandler(actions);
    grid.addColumn(u"Sku", u"Sku", 4, kAlignLeft, 0, zekGridType::Text);
    grid.addColumn(u"Name", u"Name", 5, kAlignLeft, 0, zekGridType::Text);
    grid.addColumn(u"Price", u"Price", 2, kAlignRight, 0, zekGridType::Text);
    grid.addColumn(buttonColumn, buttonCaption, 3, kAlignLeft, 0, zekGridType::Button);
}
