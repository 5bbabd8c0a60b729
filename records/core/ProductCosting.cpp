/*
 * Maps cost components to their table and checks them before they are written. validateAndSave
 * stops at the first failed check, puts its reason in message and returns 0, so recordSave runs
 * only when all checks pass.
 */
#include "records/core/ProductCosting.h"

const RecordTable<ProductCosting>& ProductCosting::recordTable() {
    using P = ProductCosting;
    static const RecordTable<P> table{u"ProductCosting",
                                      {
                                          recordColumn(u"ProductID", 40, &P::ProductID),
                                          recordColumn(u"Description", 80, &P::Description),
                                          recordColumn(u"Quantity", &P::Quantity),
                                          recordColumn(u"Cost", &P::Cost),
                                      },
                                      {u"ProductID"}};
    return table;
}

int ProductCosting::clear() {
    recordResetColumns(*this);
    return 1;
}

int ProductCosting::validateAndSave(zekString& message) {
    if (ProductID.length() == 0) {
        message = u"ProductID is not set";
        return 0;
    }
    if (Description.length() == 0) {
        message = u"Description is not set";
        return 0;
    }
    if (Quantity <= 0.01) {
        message = u"Quantity is not set";
        return 0;
    }
    ProductCosting holder;
    // The lookup goes into a separate record so that the values being saved are not overwritten. A
    // match with the same zekuid is this row itself, which lets an existing component be saved
    // again under its own description.
    if (holder.loadByProductIDAndDescription(ProductID, Description) &&
        !holder.getRecordZekuid().equalsNoCase(zekuid)) {
        message = u"This description already exists for this product";
        return 0;
    }
    return recordSave(*this, message);
}
