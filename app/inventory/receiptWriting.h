#pragma once

#include "foundation/zekString.h"

class ProductInventory;

// How a receipt's write ended.
enum class ReceiptWrite { Saved, RowRefused, LineRefused };

// The received-stock row (whose save raises the product's stock by its whole units) and, with an
// order line, that line's received quantity, in one transaction: the order never counts a receipt
// that is not kept, nor misses one that is. After a refusal nothing is kept and error holds the
// database's text.
ReceiptWrite writeReceipt(ProductInventory& receipt, const zekString& orderLineId, int wholeUnits,
                          zekString& error);
