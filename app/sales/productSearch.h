#pragma once

#include "foundation/zekString.h"

class zekActionHandler;
class zekComponent;
class zekDataChangeHandler;
class zekGrid;
class zekGridCache;
class zekLabel;
class zekTextField;

// The product search of the quote and layaway screens: the rows of Product whose sku contains
// the SKU text and whose name contains the name text, each text counting only when, trimmed, it
// has at least the minimum length.
struct ProductSearchRequest {
    zekString sku;
    zekString name;
    int minimumLength = 1;
    // The quote lists the products of the current business location only.
    int currentLocationOnly = 0;
    // Written into the grid's "Category" column when not empty.
    zekString category;
};

// The search results shown at most.
inline constexpr int kProductSearchLimit = 1000;

// Refills the grid's "Name", "Sku" and "Price" cells, with a warning over the owner when more than
// the limit match. 0, the grid untouched, when neither text is long enough; a query that cannot
// run leaves the grid empty and answers 1.
int fillProductSearch(zekComponent* owner, zekGrid& grid, const ProductSearchRequest& request);

// "%text%" for LIKE ... ESCAPE '\', the user's "%", "_" and "\" taken as they are.
zekString containsPattern(const zekString& text);

// The search part of a screen: "Item:", the SKU and product-name boxes reporting their changes,
// and the results grid (title, Sku, Name, Price and the screen's button column) reporting its
// actions. The caller adds any further columns, then creates the grid's table.
struct ProductSearchParts {
    zekLabel& caption;
    zekTextField& sku;
    zekTextField& name;
    zekGridCache& grid;
};
void setUpProductSearch(const ProductSearchParts& parts, const zekString& buttonColumn,
                        const zekString& buttonCaption, zekActionHandler* actions,
                        zekDataChangeHandler* changes);
