#pragma once

#include "foundation/zekString.h"

class Product;

// A serial-numbered unit's in-stock flag as its lines on the orders tell it: out of stock when the
// latest line of an order not voided (by its update stamp, then its sale number) sells it, in
// stock when that line takes it back. A rental unit checked in after the line that rented it is
// back. With no such line the unit is in stock, unless no order ever sold it (one taken on as
// sold): it is then set to unsoldInStock (1 or 0; -1 leaves it). Runs in the caller's
// transaction; 1, or 0 with the database's error in message. A unit without a part is left alone.
int settleUnitStock(const Product& product, const zekString& serialNumber, int unsoldInStock,
                    zekString& message);
