/*
 * Ties a stock adjustment to its columns and lets it be stored only with a product and a quantity
 * of at least one unit up or down.
 */
#include "records/core/InventoryAdjustment.h"

const RecordTable<InventoryAdjustment>& InventoryAdjustment::recordTable() {
    using A = InventoryAdjustment;
    static const RecordTable<A> table{u"InventoryAdjustment",
                                      {
                                          recordColumn(u"ProductID", 40, &A::ProductID),
                                          recordColumn(u"EnteredBy", 40, &A::EnteredBy),
                                          recordColumn(u"AdjustmentReason", 80, &A::AdjustmentReason),
                                          recordColumn(u"AdjustmentQuantity", &A::AdjustmentQuantity),
                                      },
                                      {u"ProductID"}};
    return table;
}

int InventoryAdjustment::clear() {
    recordResetColumns(*this);
    return 1;
}

int InventoryAdjustment::save(zekString& message) {
    if (ProductID.length() == 0) {
        message = u"ProductID is not set";
        return 0;
    }
    // The sign gives the direction, so negative quantities are allowed. Values strictly between -1
    // and 1 are refused: 0 and 0.5 fail, while 1, -1 and 1.5 pass.
    if (AdjustmentQuantity > -1 && AdjustmentQuantity < 1) {
        message = u"Adjustment Quantity is not set";
        return 0;
    }
    // AdjustmentReason and EnteredBy are not checked here, so either may be empty.
    return recordSave(*this, message);
}
