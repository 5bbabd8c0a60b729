/*
 * Stores products and keeps their stock count right while other code moves the same count. The
 * table in recordTable ties columns to fields, and the shared record functions reset, load and
 * write through it. A load remembers the count in loadedCurrentInventory; save later writes the
 * other columns and then adds only the difference to the stored count. save and adjustStock both
 * reach that count through addToCurrentInventory, though adjustStock sets a part's flag instead
 * when it is given a serial number. save, changeSku and adjustStock return 0 on failure and leave
 * the reason in message.
 */
#include "records/core/Product.h"

#include <cmath>
#include <vector>

namespace {

// One statement that adds the change to the stored count, so a count that another save moved
// meanwhile is never overwritten.
int addToCurrentInventory(const zekString& productId, double change, zekString& message) {
    if (recordAddToColumn(u"Product", u"CurrentInventory", productId, change)) return 1;
    return recordFailWithLastError(message);
}

} // namespace

// Column names are repeated as text outside this table: save removes and adjusts CurrentInventory
// by name, changeSku names Sku in its SQL, and the loaders in the class search by name. A renamed
// column must be changed in all of them. The table is a function-local static, built on the first
// call and shared by later ones.
const RecordTable<Product>& Product::recordTable() {
    using P = Product;
    static const RecordTable<P> table{u"Product",
                                      {
                                          recordColumn(u"Sku", 40, &P::Sku),
                                          recordColumn(u"SkuType", 40, &P::SkuType),
                                          recordColumn(u"IsSerialized", 1, &P::IsSerialized),
                                          recordColumn(u"ImportedProductID", 40, &P::ImportedProductID),
                                          recordColumn(u"CategoryID", 40, &P::CategoryID),
                                          recordColumn(u"DepartmentID", 40, &P::DepartmentID),
                                          recordColumn(u"IsServiceProduct", 1, &P::IsServiceProduct),
                                          recordColumn(u"IsRentalProduct", 1, &P::IsRentalProduct),
                                          recordColumn(u"IsCombo", 1, &P::IsCombo),
                                          recordColumn(u"CommissionRate", &P::CommissionRate),
                                          recordColumn(u"IsTaxExempt", 1, &P::IsTaxExempt),
                                          recordColumn(u"VATIncluded", 1, &P::VATIncluded),
                                          recordColumn(u"VATAmount", &P::VATAmount),
                                          recordColumn(u"ServiceDuration", &P::ServiceDuration),
                                          recordColumn(u"ProductCost", &P::ProductCost),
                                          recordColumn(u"Price", &P::Price),
                                          recordColumn(u"WholesalePrice", &P::WholesalePrice),
                                          recordColumn(u"ReturnPrice", &P::ReturnPrice),
                                          recordColumn(u"InitialInventory", &P::InitialInventory),
                                          recordColumn(u"CurrentInventory", &P::CurrentInventory),
                                          recordColumn(u"MinimumInventory", &P::MinimumInventory),
                                          recordColumn(u"MaximumInventory", &P::MaximumInventory),
                                          recordColumn(u"ReorderLevel", &P::ReorderLevel),
                                          recordColumn(u"Name", 50, &P::Name),
                                          recordColumn(u"ManufacturerSku", 30, &P::ManufacturerSku),
                                          recordColumn(u"Size", 10, &P::Size),
                                          recordColumn(u"Color", 20, &P::Color),
                                          recordColumn(u"Make", 20, &P::Make),
                                          recordColumn(u"Weight", 20, &P::Weight),
                                          recordColumn(u"Style", 20, &P::Style),
                                          recordColumn(u"ReleaseDate", 10, &P::ReleaseDate),
                                          recordColumn(u"BackgroundColor", &P::BackgroundColor, kRecordWhite),
                                          recordColumn(u"ForegroundColor", &P::ForegroundColor, kRecordBlack),
                                          recordColumn(u"ProductAddOn", 40, &P::ProductAddOn),
                                          recordColumn(u"Picture", 40, &P::Picture),
                                          recordColumn(u"CustomField1Label", 40, &P::CustomField1Label),
                                          recordColumn(u"CustomField1Value", 80, &P::CustomField1Value),
                                          recordColumn(u"CustomField2Label", 40, &P::CustomField2Label),
                                          recordColumn(u"CustomField2Value", 80, &P::CustomField2Value),
                                          recordColumn(u"CustomField3Label", 40, &P::CustomField3Label),
                                          recordColumn(u"CustomField3Value", 80, &P::CustomField3Value),
                                          recordColumn(u"CustomField4Label", 40, &P::CustomField4Label),
                                          recordColumn(u"CustomField4Value", 80, &P::CustomField4Value),
                                          recordColumn(u"IsConsignment", 1, &P::IsConsignment),
                                          recordColumn(u"SortOrder", &P::SortOrder),
                                          recordColumn(u"RentalDurationLength", &P::RentalDurationLength),
                                          recordColumn(u"RentalDurationPeriod", 10, &P::RentalDurationPeriod),
                                      },
                                      {u"Name", u"Sku", u"CategoryID", u"DepartmentID", u"SortOrder"}};
    return table;
}

int Product::clear() {
    recordResetColumns(*this);
    // This field has no entry in the table, so the column reset does not cover it. Without this
    // line a reused record would keep the previous product's baseline.
    loadedCurrentInventory = 0;
    return 1;
}

int Product::loadFromRecordset(int handle) {
    return recordLoadFromRecordset(*this, handle);
}

int Product::loadFromRow(RecordRowReader& row) {
    recordLoadRow(*this, row);
    // Both ends are valid, so 0 and 100 are kept while 150 or -5 becomes 0. Only the record in
    // memory changes here; the row keeps its old rate until the next save.
    if (CommissionRate < 0 || CommissionRate > 100) CommissionRate = 0;
    // Earlier product editors stored their "no set" entry, "--", as the set's name.
    if (ProductAddOn == u"--") ProductAddOn = zekString();
    // Has to follow the row load. If the baseline stayed at 0 for a row holding 10, an unchanged
    // save would see a change of 10 and add it to the stored count again.
    loadedCurrentInventory = CurrentInventory;
    return 1;
}

int Product::save(zekString& message) {
    if (Sku.length() == 0) {
        message = u"Sku is not set";
        return 0;
    }
    if (Name.length() == 0) {
        message = u"Product name is not set";
        return 0;
    }
    if (CategoryID.length() == 0) {
        message = u"Category is not set";
        return 0;
    }
    Product holder;
    // A new record has an empty zekuid, so a product found under this SKU blocks it. An existing
    // record that finds its own row passes.
    if (holder.loadBySku(Sku) && !holder.getRecordZekuid().equalsNoCase(zekuid)) {
        message = u"This sku is already assigned to another product";
        return 0;
    }

    std::vector<ColumnValuePair> values = recordRowValues(*this);
    if (zekuid.length() == 0) {
        if (recordRefuseDuplicate(*this, {u"Sku", u"Name"}, {Sku, Name}, message)) return 0;
        if (!recordWrite(*this, values, message)) return 0;
        // The insert wrote the full count along with the other columns, so the baseline starts
        // level with it and a second save without edits adds nothing.
        loadedCurrentInventory = CurrentInventory;
        return 1;
    }

    // The update must not carry the count, because the figure in this record may be older than the
    // stored one. Leaving it in would undo sales or receipts made since the load, and the
    // difference added below would then come on top.
    removeRowValue(values, u"CurrentInventory");
    if (!recordWrite(*this, values, message)) return 0;
    double change = CurrentInventory - loadedCurrentInventory;
    // Example: loaded at 10, edited to 12, while a sale took the stored count to 9. The change is
    // 2, so the row ends at 11, not 12. Rounding to two decimals removes floating-point residue,
    // as when 12.3 - 10 gives slightly more than 2.3, and a change under 0.005 runs no statement.
    if (std::fabs(change) >= 0.005 && !addToCurrentInventory(zekuid, std::round(change * 100) / 100, message))
        return 0;
    // The baseline becomes this record's own figure, not the stored count, which may differ after
    // other movements. The next save therefore again measures only what was edited in this record.
    // A failed adjustment returns before this line and leaves the old baseline.
    loadedCurrentInventory = CurrentInventory;
    return 1;
}

int Product::changeSku(const zekString& productId, const zekString& oldSku, const zekString& newSku,
                       zekString& message) {
    if (productId.length() == 0) {
        message = u"Product ID cannot be blank";
        return 0;
    }
    if (oldSku.length() == 0) {
        message = u"Old Sku cannot be blank";
        return 0;
    }
    if (newSku.length() == 0) {
        message = u"New Sku cannot be blank";
        return 0;
    }
    Product holder;
    // Finding the product itself is allowed, so a rename to a SKU it already holds is not refused
    // here.
    if (holder.loadBySku(newSku) && !holder.getRecordZekuid().equalsNoCase(productId)) {
        message = u"This new sku is already assigned to another product";
        return 0;
    }
    // The old SKU is part of the condition, so the rename takes effect only while the row still
    // holds the SKU the caller saw. The values below are bound by position and must stay in the
    // order of the question marks.
    SqlStatement rename(u"UPDATE Product SET Sku = ? WHERE Sku = ? AND zekuid = ?");
    rename.values.push_back(SqlValue::ofText(newSku));
    rename.values.push_back(SqlValue::ofText(oldSku));
    rename.values.push_back(SqlValue::ofText(productId));
    return recordExecute(rename) ? 1 : recordFailWithLastError(message);
}

int Product::adjustStock(const zekString& productId, const zekString& serialNumber, int quantity,
                         zekString& message) {
    if (quantity == 0) return 1;
    if (serialNumber.length() > 0) {
        // A serial-numbered unit is counted by its part row, not by the product's count.
        SqlStatement mark(u"UPDATE ProductPart SET IsInStock = ? WHERE SerialNumber = ? AND ProductID = ?");
        // Only the sign counts for a serial-numbered unit: 1 and 3 both mark it in stock, and a
        // negative quantity marks it out.
        mark.values.push_back(SqlValue::ofText(recordFlagText(quantity > 0)));
        mark.values.push_back(SqlValue::ofText(serialNumber));
        mark.values.push_back(SqlValue::ofText(productId));
        // A refused flag moves no count in its place: the unit would be counted twice.
        return recordExecute(mark) ? 1 : recordFailWithLastError(message);
    }
    return addToCurrentInventory(productId, quantity, message);
}
