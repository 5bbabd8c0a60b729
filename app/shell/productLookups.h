#pragma once

#include "foundation/zekString.h"

#include <vector>

class Product;
class ProductPart;
class zekComponent;

// The product meant by a partial sku or a partial name (one of them given); a picker when several
// match. 1 when the record holds it and it may be sold. failed = 1 after a cancelled choice or for
// a serialized product without parts; 0 when nothing matched.
int lookupProductBySkuOrName(zekComponent* owner, const zekString& sku, const zekString& name,
                             Product& product, int& failed);

// The part of a serialized product among those partStock offers (RecordSelector.h) and not of the
// serial numbers left out (the units already on the cart); a picker when it has several. 1 with the
// part, or with the record cleared when the product has no parts; 0 with cancelled = 1 after a
// cancelled choice, when its one part is left out, or when the picked unit is left out, not among
// those offered or not the product's (a box says why); 0 with cancelled = 0 when the part was not
// found or its one part is not among those offered.
int lookupProductPart(zekComponent* owner, const zekString& productId, ProductPart& part, int& cancelled,
                      int partStock, const std::vector<zekString>& leaveOut = {});
