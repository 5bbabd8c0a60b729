/*
 * Supplies the ingredient side of a general list dialog: its first column, the loading of its
 * rows, and how a row is added, edited and deleted. Adding and editing follow one path, in which
 * askIngredient collects three texts, storeIngredient converts and saves them, and the list is
 * changed last. Each change is therefore stored at once, and a refused save leaves the list as it
 * was.
 */
#include "app/inventory/ProductCostingDialog.h"

#include "records/core/ProductCosting.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/grids/zekGridType.h"

ProductCostingDialog::ProductCostingDialog(const zekString& productId)
    : ProductStockListDialog(productId, u"Product Costing") {
    // The same name addFirstColumn gives the column and editItem reads the cell by; the three have
    // to change together.
    firstColumn = u"Description";
}

ProductCostingDialog::~ProductCostingDialog() = default;

void ProductCostingDialog::addFirstColumn() {
    getGrid().addColumn(u"Description", u"Description", 60, 0, 0, zekGridType::Text);
}

void ProductCostingDialog::loadRows() {
    const int handle = recordOpen(ProductCosting::tableName(), {{u"ProductID", getProductId()}});
    if (!handle) return;
    IDatabase* db = getRecordDatabase();
    for (int more = db->RecordsetMoveFirst(handle); more; more = db->RecordsetMoveNext(handle)) {
        ProductCosting ingredient;
        // A row that cannot be read is left out, and the rest are still listed.
        if (!ingredient.loadFromRecordset(handle)) continue;
        addListedRow(ingredient.zekuid, ingredient.Description, wholeQuantity(ingredient.Quantity),
                     recordAmountText(ingredient.Cost));
    }
    recordClose(handle);
}

// The three texts go both ways: editItem passes the present figures in as a starting point,
// addItem passes blanks. An empty description counts like Cancel and returns 0 without a message,
// so callers simply stop.
int ProductCostingDialog::askIngredient(const zekString& title, zekString& description, zekString& quantity,
                                        zekString& cost) {
    if (!zekMultipleInputDialog::getThreeValues(this, u"Description:", description, u"Quantity:", quantity,
                                                u"Cost:", cost, title, 6, 2, 2, -1))
        return 0;
    return description.length() > 0 ? 1 : 0;
}

// Serves new and loaded ingredients alike; the product id is set each time, so a new one belongs
// to this dialog's product. The prefix in failure tells the user which action went wrong, as in
// "Error adding item: " followed by the reason.
int ProductCostingDialog::storeIngredient(ProductCosting& ingredient, const zekString& description,
                                          const zekString& quantity, const zekString& cost,
                                          const zekString& failure) {
    ingredient.ProductID = getProductId();
    ingredient.Description = description;
    ingredient.Quantity = quantity.toDouble();
    ingredient.Cost = cost.toDouble();
    zekString message;
    if (ingredient.validateAndSave(message)) return 1;
    showErrorMessage(failure + message, u"");
    return 0;
}

void ProductCostingDialog::addItem() {
    zekString description, quantity, cost;
    if (!askIngredient(u"Add Item", description, quantity, cost)) return;
    ProductCosting ingredient;
    if (!storeIngredient(ingredient, description, quantity, cost, u"Error adding item: ")) return;
    // The id is taken from the ingredient after its save, so that the listed row points to the
    // stored one.
    addListedRow(ingredient.zekuid, description, quantity, cost);
}

void ProductCostingDialog::editItem() {
    std::int64_t row = -1;
    if (!requireSelectedRow(u"Please select the item you wish to edit", row)) return;
    zekString description;
    // The description is half of the lookup key, so it is read from the row before the form gets a
    // chance to change it.
    getGrid().getValue(row, u"Description", description);
    ProductCosting ingredient;
    if (!ingredient.loadByProductIDAndDescription(getProductId(), description)) {
        showErrorMessage(u"Error retrieving the selected item information from the database", u"");
        return;
    }
    // The stored figures, not the list's whole number: changing only the cost of a 2.75
    // ingredient must keep 2.75.
    zekString quantity = recordAmountText(ingredient.Quantity);
    zekString cost = recordAmountText(ingredient.Cost);
    if (!askIngredient(u"Edit Item", description, quantity, cost)) return;
    // The loaded ingredient is saved again rather than a new one, so whatever the form does not
    // show stays as it was read.
    if (!storeIngredient(ingredient, description, quantity, cost, u"Error updating item: ")) return;
    setListedRow(row, ingredient.zekuid, description, quantity, cost);
}

int ProductCostingDialog::deleteStoredRow(const zekString& id) {
    return ProductCosting::deleteRow(id);
}
