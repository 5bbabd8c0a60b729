/*
 * Runs the product editor around one record, product, which stands behind the form. loadForm
 * copies it into the controls, readForm copies the controls back, and saveProduct checks and
 * stores it. The restaurant edition switches between a grid of a category's items and the form;
 * the other editions show the form alone. An empty product.zekuid means the record is not stored
 * yet, and actions that need a stored product test for it. Controls are built once in the
 * constructor and placed when the window opens, with actionPerformed routing the clicks.
 */
#include "app/inventory/ProductDialog.h"

#include "app/inventory/CategoryDialog.h"
#include "app/inventory/DepartmentDialog.h"
#include "app/inventory/ProductComboItemsDialog.h"
#include "app/inventory/ProductConsignmentDialog.h"
#include "app/inventory/ProductCostingDialog.h"
#include "app/inventory/ProductCustomDataDialog.h"
#include "app/inventory/ProductInventoryDialog.h"
#include "app/inventory/ProductPartsDialog.h"
#include "app/shell/App_Software.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/screenServices.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/paths.h"
#include "foundation/themes.h"
#include "foundation/zekFile.h"
#include "records/core/Category.h"
#include "records/core/Department.h"
#include "records/core/accountQueries.h"
#include "records/operations/ProductAddOn.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kFill = zekTablePanel::FILL;
constexpr int kAlignLeft = 0;
constexpr int kAlignCentred = 4;
constexpr int kWaitCursor = 4;
constexpr int kArrowCursor = 1;
// Card names: a card is added under one of these in layoutContent and shown by the same one later.
constexpr const char16_t* kItemsCard = u"CategoryItems";
constexpr const char16_t* kDetailCard = u"ItemDetail";
constexpr const char16_t* kPriceTab = u"Price";

// The instance has to exist before a ProductDialog is built, since the pointer is used at once,
// first by the constructor.
App_Software& edition() {
    return *App_Software::getInstance();
}

zekString selectedValue(const zekComboBox& list) {
    zekString value;
    list.getSelectedValue(value);
    return value;
}

zekString money(double value) {
    return zekString::fromDouble(value, 2);
}

// The integer part, as the counts show.
zekString wholeText(double value) {
    // Cuts toward zero instead of rounding: 7.9 shows as 7 and -2.5 as -2.
    return zekString::fromLong(static_cast<long>(std::trunc(value)));
}

double numberOf(const zekTextField& field) {
    return field.getText().toDouble();
}

// A typed fraction is dropped.
double wholeNumberOf(const zekTextField& field) {
    return std::trunc(field.getText().toDouble());
}

zekString imagePath(const zekString& file) {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

} // namespace

ProductDialog::ProductDialog(int selectionMode) : selectionMode(selectionMode) {
    // Set before buildControls, which puts the word into the name and add-on captions.
    itemWord = edition().isRestaurant() ? u"Item" : u"Product";
    buildControls();
}

ProductDialog::~ProductDialog() = default;

// Runs once, from the constructor, and only prepares the controls: captions, handlers, list
// entries and limits. It does so for all of them, including those the current edition never
// places; layoutContent and its helpers decide later what appears on screen.
void ProductDialog::buildControls() {
    struct Button {
        zekButton& button;
        const char16_t* caption;
        const char16_t* image;
    };
    for (const Button& b : {Button{saveButton, u"Save", u"ok.gif"},
                            Button{saveAndCloseButton, u"Save and Close", u"ok.gif"},
                            Button{closeButton, u"Close", u"close.gif"},
                            Button{editProductButton, u"Edit Product", u"edit.gif"},
                            Button{newProductButton, u"New Product", u"add.gif"},
                            Button{addCategoryButton, u"Add Category", u"add.gif"},
                            Button{categoryAddButton, u"+", u"add.gif"},
                            Button{renameCategoryButton, u"Rename Category", u"rename.gif"},
                            Button{deleteCategoryButton, u"Delete Category", u"delete.gif"},
                            Button{rearrangeCategoriesButton, u"Rearrange Categories", u"shuffle.gif"},
                            Button{rearrangeItemsButton, u"Rearrange Items", u"shuffle.gif"},
                            Button{departmentAddButton, u"+", u"add.gif"},
                            Button{costBreakdownButton, u"Cost Break-down", u"calculator.gif"},
                            Button{productInventoryButton, u"Product Inventory", u"productinventory.gif"},
                            Button{productPartsButton, u"Product Parts", u"productparts.gif"},
                            Button{renameSkuButton, u"Rename Sku", u"rename.gif"},
                            Button{selectButton, u"Select", u"select.gif"},
                            Button{recalculateButton, u"Recalculate", u"refresh.gif"},
                            Button{consignmentDetailButton, u"Consignment Detail", u"associate.gif"},
                            Button{customFieldsButton, u"Custom Fields", u"attach.gif"},
                            Button{comboItemsButton, u"Combo Items", u"edit.gif"}})
        prepareDialogButton(b.button, b.caption, b.image, this);
    // These work on a chosen product, so they start disabled. loadForm enables the first four for
    // a stored product and the combo button for a combo.
    for (zekButton* needsProduct : {&costBreakdownButton, &productInventoryButton, &productPartsButton,
                                    &renameSkuButton, &comboItemsButton})
        needsProduct->setEnabled(0);

    for (const char16_t* type : {u"Product", u"Service", u"Rental"}) productType.addItem(type, type, 1);
    productType.selectValue(u"Product");
    // Attached after the first selection, so that the initial choice does not run
    // onProductTypeSelected while the remaining controls are still unprepared.
    productType.setSelectionHandler(this);

    statusLabel.setFont(u"Arial", 14, 1, 0);
    statusLabel.setForegroundColor(zekColor(255, 0, 0));
    struct Caption {
        zekLabel& label;
        zekString text;
    };
    for (const Caption& c : {Caption{typeLabel, u"Product Type"},
                             Caption{nameLabel, itemWord + u" Name:"},
                             Caption{categoryLabel, u"Category:"},
                             Caption{departmentLabel, u"Department:"},
                             Caption{skuLabel, u"SKU:"},
                             Caption{skuTypeLabel, u"SKU Type:"},
                             Caption{vendorSkuLabel, u"Vendor SKU:"},
                             Caption{vatAmountLabel, u"VAT Amount:"},
                             Caption{costLabel, u"Product Cost:"},
                             Caption{priceLabel, u"Price:"},
                             Caption{wholesaleLabel, u"Wholesale Price:"},
                             Caption{returnPriceLabel, u"Return Price:"},
                             Caption{commissionLabel, u"Commission Rate(%):"},
                             Caption{sizeLabel, u"Size:"},
                             Caption{colorLabel, u"Color:"},
                             Caption{makeLabel, u"Make:"},
                             Caption{weightLabel, u"Weight:"},
                             Caption{styleLabel, u"Style:"},
                             Caption{releaseDateLabel, u"Release Date:"},
                             Caption{serviceDurationLabel, u"Service Duration (In Minutes):"},
                             Caption{rentalLengthLabel, u"Rental Length"},
                             Caption{rentalPeriodLabel, u"Rental Period Type"},
                             Caption{addOnsLabel, itemWord + u" Add-ons"},
                             Caption{backgroundLabel, u"POS Button Background:"},
                             Caption{foregroundLabel, u"POS Button Foreground:"},
                             Caption{currentInventoryLabel, u"Current Inventory:"},
                             Caption{minimumLabel, u"Minimum Inventory:"},
                             Caption{maximumLabel, u"Maximum Inventory:"},
                             Caption{reorderLabel, u"Re-order Level:"}})
        c.label.setText(c.text);
    vatAmountLabel.setAlignment(kAlignLeft);
    serviceDurationLabel.setAlignment(kAlignLeft);
    rentalLengthLabel.setAlignment(kAlignCentred);
    rentalPeriodLabel.setAlignment(kAlignCentred);

    serialized.setText(u"Is Serialized");
    combo.setText(u"Is Combo");
    vatIncluded.setText(u"VAT Included");
    taxExempt.setText(u"Tax Exempt");
    consignment.setText(u"Is Consignment");
    serialized.setActionHandler(this);
    combo.setActionHandler(this);
    // The box only displays the mark. It changes through the consignment form, which stores the
    // owner's record along with it.
    consignment.setEnabled(0);
    picture.setActionHandler(this);

    categoryMenu.setTitle(u"Product Categories");
    categoryMenu.setSelectable(1);
    categoryMenu.setActionHandler(this);
    itemGrid.setTitle(u"Menu Items");
    itemGrid.setImagePosition(1);
    itemGrid.setColumns(4);
    itemGrid.setRows(4);
    itemGrid.setActionHandler(this);

    std::vector<const char16_t*> periods = {u"HOURS", u"DAYS", u"WEEKS"};
    // The rental edition offers hours, days and weeks; the others get all six periods.
    if (!edition().isRental()) periods.insert(periods.end(), {u"MONTHS", u"QUARTERS", u"YEARS"});
    for (const char16_t* period : periods) rentalPeriod.addItem(period, period, 1);
    for (const char16_t* type :
         {u"128A", u"QRCODE", u"EAN13", u"128B", u"128C", u"CODE39", u"CODE93", u"EAN8", u"UPCA", u"UPCE",
          u"CODABAR", u"I25", u"MSI", u"PLESSEY_UK", u"DATAMATRIX"})
        skuType.addItem(type, type, 1);

    struct Limit {
        zekTextField& field;
        int length;
    };
    for (const Limit& l : {Limit{name, 50}, Limit{vendorSku, 30}, Limit{size, 10}, Limit{color, 20},
                           Limit{make, 20}, Limit{weight, 20}, Limit{style, 20}, Limit{releaseDate, 10}})
        l.field.setMaxLength(l.length);
    // A calculated figure, never typed: loadForm and recalculate fill it, and readForm does not
    // read it.
    currentInventory.setEnabled(0);
    serviceDuration.setDecimalPlaces(0);
    rentalLength.setRange(0, 360, 1);
    rentalLength.setNumber(1);

    // This entry has to stay first, because loadForm selects index 0 for a product without a set
    // and readForm takes only an index above 0 as a real one.
    addOnSet.addItem(u"--", zekString(), 0);
    for (const zekString& set : ProductAddOn::loadDistinctNames()) addOnSet.addItem(set, set, 0);

    loadCategories();
    loadDepartments();
    // A new product is not serialized, so the inventory button shows and the parts button does
    // not. The call needs the type list filled and selected, as done above, because it asks for
    // the chosen type.
    showStockButtons(0);
    serviceDurationLabel.setVisible(0);
    serviceDuration.setVisible(0);
    markRequiredFields();
}

void ProductDialog::markRequiredFields() {
    for (zekTextField* field : {&name, &sku, &price, &productCost}) field->setRequired(1);
    for (zekLabel* label : {&nameLabel, &skuLabel, &priceLabel, &costLabel})
        label->setForegroundColor(zekColor(158, 0, 0));
}

void ProductDialog::onOpening(WindowEvent&) {
    setTitle(itemWord + u" Setup");
    setCentered(1);
    // Reset on opening; only a save that closes the window, or Select, sets it to 1.
    result = 0;
    layoutContent();
}

void ProductDialog::layoutContent() {
    const bool restaurant = edition().isRestaurant();
    if (restaurant)
        setSize(1100, 1000);
    else
        setSize(800, 800);
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {170, 140, 140, kFill, 90, 140, 90}) content->addColumn(size, -1);
    // Row 2 takes the spare height. The cards or the form cover rows 2 to 6, row 7 is a 15-high
    // gap and row 8 holds the bottom buttons.
    for (int size : {35, 10, kFill, 30, 30, 30, 30, 15, 30}) content->addRow(size, -1);
    if (restaurant) {
        content->add(&categoryMenu, 0, 0, 1, 3);
        content->add(&newProductButton, 1, 0, 1, 1);
        content->add(&statusLabel, 3, 0, 4, 1);
        // The category menu covers rows 0 to 2, so its four buttons follow in rows 3 to 6 and end
        // level with the cards beside them.
        int row = 3;
        for (zekButton* button :
             {&addCategoryButton, &renameCategoryButton, &deleteCategoryButton, &rearrangeCategoriesButton})
            content->add(button, 0, row++, 1, 1);
        // Both cards occupy the same place; showCard decides whether the item grid or the form is
        // seen there.
        cards.addCard(kItemsCard, &itemGrid);
        cards.addCard(kDetailCard, &detailPanel);
        content->add(&cards, 1, 2, 6, 5);
        content->add(&rearrangeItemsButton, 1, 8, 1, 1);
        // Select exists only when the dialog was opened to choose a product; otherwise its cell
        // stays empty.
        if (selectionMode) content->add(&selectButton, 2, 8, 1, 1);
    } else {
        content->add(&newProductButton, 0, 0, 1, 1);
        content->add(&editProductButton, 1, 0, 1, 1);
        content->add(&statusLabel, 2, 0, 5, 1);
        content->add(&detailPanel, 0, 2, 7, 5);
        if (selectionMode) content->add(&selectButton, 1, 8, 1, 1);
    }
    content->add(&saveButton, 4, 8, 1, 1);
    content->add(&saveAndCloseButton, 5, 8, 1, 1);
    content->add(&closeButton, 6, 8, 1, 1);
    layoutDetail();
    layoutPages();
    if (restaurant) cards.showCard(kItemsCard);
    // Starting colours for a form that has no product yet; loadForm replaces them with the
    // record's own.
    backgroundColor.setColor(palettePanelColor());
    foregroundColor.setColor(palettePanelTextColor());
}

void ProductDialog::layoutDetail() {
    App_Software& e = edition();
    detailPanel.addColumn(kFill, -1);
    for (int size : {300, 10, kFill}) detailPanel.addRow(size, -1);
    detailPanel.add(&detailFrame, 0, 0, 1, 1);
    detailPanel.add(&tabs, 0, 2, 1, 1);

    detailFrame.setTitle(u"Product Detail");
    detailFrame.setMargins(5, 5, 5, 5);
    for (int size : {kFill, 10, kFill, 10}) detailFrame.addColumn(size, -1);
    detailFrame.addRow(kFill, -1);
    detailFrame.add(&leftBlock, 0, 0, 1, 1);
    detailFrame.add(&rightBlock, 2, 0, 1, 1);

    for (int size : {kFill, 160, 40}) leftBlock.addColumn(size, -1);
    int row = 0;
    // Adds one 30-high line and moves on to the next row. With a plus button the input keeps its
    // 160-wide column and the button takes the 40 beside it; without one the input spans both, 200
    // in all. Lines an edition skips leave no hole, because the row number is counted here.
    auto leftLine = [&](zekLabel* label, zekComponent* input, zekComponent* plus) {
        leftBlock.addRow(30, -1);
        if (label) leftBlock.add(label, 0, row, 1, 1);
        leftBlock.add(input, 1, row, plus ? 1 : 2, 1);
        if (plus) leftBlock.add(plus, 2, row, 1, 1);
        ++row;
    };
    leftLine(&typeLabel, &productType, nullptr);
    leftLine(&nameLabel, &name, nullptr);
    leftLine(&categoryLabel, &category, &categoryAddButton);
    // Only the wholesale edition shows the department. loadForm and readForm still pass the
    // product's department through the list in the others, so the list has to be filled there too.
    if (e.isWholesale()) leftLine(&departmentLabel, &department, &departmentAddButton);
    leftLine(&skuLabel, &sku, nullptr);
    leftLine(nullptr, &renameSkuButton, nullptr);
    leftLine(&skuTypeLabel, &skuType, nullptr);

    rightBlock.addColumn(kFill, -1);
    rightBlock.addColumn(200, -1);
    row = 0;
    auto rightLine = [&](zekComponent* label, std::initializer_list<zekComponent*> inputs) {
        rightBlock.addRow(30, -1);
        if (label) rightBlock.add(label, 0, row, 1, 1);
        // Controls that share a cell are shown one at a time.
        for (zekComponent* input : inputs) rightBlock.add(input, 1, row, 1, 1);
        ++row;
    };
    if (!e.isRestaurant() && !e.isGasStation()) {
        rightLine(nullptr, {&serialized});
        // showStockButtons and onProductTypeSelected keep this cell to one visible control: the
        // parts button for a serialized product, the inventory button for another one, and the
        // duration caption for a service.
        rightLine(nullptr, {&productPartsButton, &productInventoryButton, &serviceDurationLabel});
        // The release date and the service duration share the input cell; onProductTypeSelected
        // hides the one that does not fit the type.
        rightLine(&releaseDateLabel, {&releaseDate, &serviceDuration});
    }
    if (e.isRestaurant()) {
        rightLine(nullptr, {&combo});
        rightLine(nullptr, {&comboItemsButton});
    }
    if (!e.isGasStation() && !e.isSalon()) rightLine(&addOnsLabel, {&addOnSet});
    if (!e.isRestaurant()) rightLine(&vendorSkuLabel, {&vendorSku});
    rightLine(nullptr, {&customFieldsButton});
}

// Builds the tab pages, some of which depend on the edition. loadForm and readForm handle the
// controls whether or not they are placed here, so leaving one out affects the screen and not the
// copying.
void ProductDialog::layoutPages() {
    App_Software& e = edition();
    auto columns = [](zekTablePanel& page, std::initializer_list<int> sizes) {
        for (int size : sizes) page.addColumn(size, -1);
    };
    auto rows = [](zekTablePanel& page, int count) {
        for (int i = 0; i < count; ++i) page.addRow(30, -1);
    };

    columns(pricePage, {kFill, 160, kFill, 160});
    rows(pricePage, 5);
    pricePage.add(&priceLabel, 0, 0, 1, 1);
    pricePage.add(&price, 1, 0, 1, 1);
    pricePage.add(&costLabel, 0, 1, 1, 1);
    pricePage.add(&productCost, 1, 1, 1, 1);
    pricePage.add(&costBreakdownButton, 1, 2, 1, 1);
    pricePage.add(&wholesaleLabel, 0, 3, 1, 1);
    pricePage.add(&wholesalePrice, 1, 3, 1, 1);
    pricePage.add(&returnPriceLabel, 0, 4, 1, 1);
    pricePage.add(&returnPrice, 1, 4, 1, 1);
    if (!e.isRestaurant() && !e.isGasStation()) {
        pricePage.add(&commissionLabel, 2, 0, 1, 1);
        pricePage.add(&commissionRate, 3, 0, 1, 1);
    }
    // Consignment belongs to the retail, jewelry and wholesale editions; it fills the right-hand
    // column under the commission line.
    if (e.isRetail() || e.isJewelry() || e.isWholesale()) {
        pricePage.add(&consignment, 3, 1, 1, 1);
        pricePage.add(&consignmentDetailButton, 3, 2, 1, 1);
    }
    tabs.addTab(kPriceTab, 0, &pricePage, 0, zekString());

    // The tab numbers are fixed for each page, so an edition without this one uses 0, 2, 3, 4 and
    // 5.
    if (e.isRental()) {
        columns(rentalPage, {kFill, 150, kFill});
        rows(rentalPage, 4);
        rentalPage.add(&rentalLengthLabel, 1, 0, 1, 1);
        rentalPage.add(&rentalLength, 1, 1, 1, 1);
        rentalPage.add(&rentalPeriodLabel, 1, 2, 1, 1);
        rentalPage.add(&rentalPeriod, 1, 3, 1, 1);
        tabs.addTab(u"Rental Info", 1, &rentalPage, 0, zekString());
    }

    columns(taxPage, {kFill, 150, kFill});
    rows(taxPage, 4);
    taxPage.add(&taxExempt, 1, 0, 1, 1);
    taxPage.add(&vatIncluded, 1, 1, 1, 1);
    taxPage.add(&vatAmountLabel, 1, 2, 1, 1);
    taxPage.add(&vatAmount, 1, 3, 1, 1);
    tabs.addTab(u"Taxation", 2, &taxPage, 0, zekString());

    columns(inventoryPage, {kFill, 150, kFill});
    rows(inventoryPage, 5);
    int row = 0;
    for (auto [label, field] : {std::pair<zekLabel*, zekTextField*>{&minimumLabel, &minimumInventory},
                                {&maximumLabel, &maximumInventory},
                                {&reorderLabel, &reorderLevel},
                                {&currentInventoryLabel, &currentInventory}}) {
        inventoryPage.add(label, 0, row, 1, 1);
        inventoryPage.add(field, 1, row++, 1, 1);
    }
    // The row counter stands at 4 after the four fields, which puts the button directly under the
    // current inventory, the figure it refreshes.
    inventoryPage.add(&recalculateButton, 1, row, 1, 1);
    tabs.addTab(u"Inventory Counts", 3, &inventoryPage, 0, zekString());

    columns(stylePage, {kFill, 150, kFill});
    // Weight is common to all editions. A restaurant adds the two button colours, making 3 lines;
    // the others add size, make, style and color, making 5.
    std::vector<std::pair<zekLabel*, zekComponent*>> styleLines = {{&weightLabel, &weight}};
    if (e.isRestaurant())
        styleLines.insert(styleLines.end(),
                          {{&backgroundLabel, &backgroundColor}, {&foregroundLabel, &foregroundColor}});
    else
        styleLines.insert(
            styleLines.end(),
            {{&sizeLabel, &size}, {&makeLabel, &make}, {&styleLabel, &style}, {&colorLabel, &color}});
    row = 0;
    for (auto [label, input] : styleLines) {
        stylePage.addRow(30, -1);
        stylePage.add(label, 0, row, 1, 1);
        stylePage.add(input, 1, row++, 1, 1);
    }
    tabs.addTab(u"Style and Dimensions", 4, &stylePage, 0, zekString());

    columns(imagePage, {kFill, 160, kFill});
    for (int size : {10, kFill, 10}) imagePage.addRow(size, -1);
    imagePage.add(&picture, 1, 1, 1, 1);
    tabs.addTab(u"Product Image", 5, &imagePage, 0, zekString());
}

// Asks the list and not product.IsServiceProduct, so the answer follows what the user has chosen
// but not yet saved.
bool ProductDialog::isService() const {
    return selectedValue(productType).equalsNoCase(u"Service");
}

// Shows at most one of the two buttons: inventory for a product that is counted, parts for one
// that is serialized, and neither for a service. The mark comes in as a parameter, so a box just
// ticked counts before it is saved.
void ProductDialog::showStockButtons(int isSerialized) {
    const bool service = isService();
    productPartsButton.setVisible(!service && isSerialized);
    productInventoryButton.setVisible(!service && !isSerialized);
}

// Refills the category menu and the form's category list from the same rows, so an id found in one
// is found in the other. Painting is off meanwhile, so the emptied lists are not drawn, and it has
// to be turned on again at the end.
void ProductDialog::loadCategories() {
    categoryMenu.setRepaintEnabled(0);
    category.setRepaintEnabled(0);
    categoryMenu.removeAllItems();
    category.removeAllItems();
    std::vector<Category> rows;
    // Takes the stock categories in their arranged order and leaves out the one named System.
    recordLoadList(rows, {{u"categorytype", zekString(u"STOCK")}, {u"name", zekString(u"System"), u"<>"}},
                   u"SortOrder", 1);
    for (const Category& row : rows) {
        categoryMenu.addItem(row.Name, row.zekuid, imagePath(u"cat_" + row.Name + u".gif"),
                             row.BackgroundColor, row.ForegroundColor);
        category.addItem(row.Name, row.zekuid, 0);
    }
    // Emptying the menu drops its selection, so the current category is marked again.
    if (selectedCategoryId.length() > 0) categoryMenu.selectItem(selectedCategoryId);
    categoryMenu.setRepaintEnabled(1);
    category.setRepaintEnabled(1);
}

void ProductDialog::loadDepartments() {
    // Remembered before the list is emptied, since afterwards there is no choice left to ask for.
    const zekString chosen = selectedValue(department);
    department.removeAllItems();
    std::vector<Department> rows;
    recordLoadList(rows, {});
    for (const Department& row : rows) department.addItem(row.Name, row.zekuid, 1);
    if (chosen.length() > 0) department.selectValue(chosen);
}

// Fills the grid only; selectedCategoryId is the caller's to set, and has to match for the
// rearrange and rename buttons to act on the category shown.
void ProductDialog::loadCategoryItems(const zekString& categoryId) {
    itemGrid.setRepaintEnabled(0);
    itemGrid.removeAllItems();
    std::vector<Product> rows;
    recordLoadList(rows, {{u"CategoryID", categoryId}}, u"SortOrder", 1);
    for (const Product& row : rows) {
        // The path is checked on disk before use, so an item whose picture file is missing appears
        // without an image.
        const zekString image = row.Picture.length() ? imagePath(row.Picture) : zekString();
        // The caption takes the colour the sale screen's buttons use.
        itemGrid.addItem(row.Name, row.zekuid, zekFile::exists(image) ? image : zekString(),
                         row.BackgroundColor, row.ForegroundColor);
    }
    itemGrid.setRepaintEnabled(1);
}

// Copies product into the controls and sets which of them are enabled or visible. After
// product.clear() it therefore gives the blank form for a new product. Callers set the status text
// and, where needed, the tab or card themselves.
void ProductDialog::loadForm() {
    Product& p = product;
    const bool stored = p.zekuid.length() > 0;
    if (stored) {
        // The movements rather than the stored counter; a save writes this figure.
        auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
        zekString query;
        ReadOnlyCursor cursor;
        // If the database is of another kind, the query does not open or it returns no row, the
        // count loaded with the record stays in place. A fractional result is cut to its whole
        // part.
        if (db != nullptr &&
            cursor.open(db->getNativeConnection(), db->GetConnectionType(),
                        buildProductInventoryQuery(query, p.zekuid)) &&
            cursor.moveNext())
            p.CurrentInventory = std::trunc(cursor.getFieldValue(u"CurrentInventory").toDouble());
    }
    // A missing or unknown category clears the selection. Otherwise the previous product's
    // category would stay in the list, and readForm would save it to this one.
    if (p.CategoryID.length() == 0 || !category.selectValue(p.CategoryID)) category.selectIndex(-1);
    if (p.DepartmentID.length() == 0 || !department.selectValue(p.DepartmentID)) department.selectIndex(-1);
    // Rental wins when both flags are set. readForm keeps to the same order and never sets both.
    productType.selectValue(p.IsRentalProduct ? u"Rental" : p.IsServiceProduct ? u"Service" : u"Product");

    name.setText(p.Name);
    sku.setText(p.Sku);
    // Cleared for the same reason as the category above: a type left over from the last product
    // would be saved with this one.
    if (p.SkuType.length() == 0 || !skuType.selectValue(p.SkuType)) skuType.selectIndex(-1);
    vendorSku.setText(p.ManufacturerSku);
    serialized.setChecked(p.IsSerialized);
    combo.setChecked(p.IsCombo);
    vatIncluded.setChecked(p.VATIncluded);
    taxExempt.setChecked(p.IsTaxExempt);
    consignment.setChecked(p.IsConsignment);
    serviceDuration.setValue(zekString::fromLong(p.ServiceDuration));
    vatAmount.setText(money(p.VATAmount));
    productCost.setText(money(p.ProductCost));
    price.setText(money(p.Price));
    wholesalePrice.setText(money(p.WholesalePrice));
    returnPrice.setText(money(p.ReturnPrice));
    commissionRate.setText(money(p.CommissionRate));
    currentInventory.setText(wholeText(p.CurrentInventory));
    minimumInventory.setText(wholeText(p.MinimumInventory));
    maximumInventory.setText(wholeText(p.MaximumInventory));
    reorderLevel.setText(wholeText(p.ReorderLevel));
    size.setText(p.Size);
    color.setText(p.Color);
    make.setText(p.Make);
    style.setText(p.Style);
    weight.setText(p.Weight);
    releaseDate.setText(p.ReleaseDate);
    backgroundColor.setColor(p.BackgroundColor);
    foregroundColor.setColor(p.ForegroundColor);
    // "--" stands for no set.
    if (p.ProductAddOn.length() == 0 || !addOnSet.selectValue(p.ProductAddOn)) addOnSet.selectIndex(0);
    rentalLength.setNumber(p.RentalDurationLength);
    if (p.RentalDurationPeriod.length() == 0 || !rentalPeriod.selectValue(p.RentalDurationPeriod))
        rentalPeriod.selectIndex(-1);

    // An existing SKU changes only through "Rename Sku".
    sku.setEnabled(!stored || p.Sku.length() == 0);
    // These buttons act by product id, and a new product has none until it is saved.
    for (zekButton* button :
         {&renameSkuButton, &productInventoryButton, &productPartsButton, &costBreakdownButton})
        button->setEnabled(stored);
    // This one follows the combo mark instead of the id, so it can be enabled for a new product;
    // actionPerformed checks for the id before it opens the list.
    comboItemsButton.setEnabled(p.IsCombo);
    showStockButtons(p.IsSerialized);
    // The picture is found by name from the record's NativeID: a NativeID of 42 gives
    // product_42.gif in the images folder. A new product shows none.
    picture.setPicturePath(stored ? imagePath(u"product_" + p.NativeID + u".gif") : zekString(), 0);
}

// The reverse of loadForm; a control added to one needs its line in the other. The id, the current
// inventory and the custom fields are not read here and keep what product holds. saveProduct calls
// this before its checks, so after a refused save product already carries the typed values.
void ProductDialog::readForm() {
    Product& p = product;
    const zekString type = selectedValue(productType);
    p.IsRentalProduct = type.equalsNoCase(u"Rental") ? 1 : 0;
    p.IsServiceProduct = !p.IsRentalProduct && type.equalsNoCase(u"Service") ? 1 : 0;
    p.Name = name.getText();
    p.CategoryID = selectedValue(category);
    p.DepartmentID = selectedValue(department);
    p.Sku = sku.getText();
    p.SkuType = selectedValue(skuType);
    p.ManufacturerSku = vendorSku.getText();
    p.IsSerialized = serialized.isChecked();
    p.IsCombo = combo.isChecked();
    p.VATIncluded = vatIncluded.isChecked();
    p.IsTaxExempt = taxExempt.isChecked();
    p.IsConsignment = consignment.isChecked();
    p.ServiceDuration = static_cast<int>(serviceDuration.getValue().toLong());
    p.VATAmount = numberOf(vatAmount);
    p.ProductCost = numberOf(productCost);
    p.Price = numberOf(price);
    p.WholesalePrice = numberOf(wholesalePrice);
    p.ReturnPrice = numberOf(returnPrice);
    p.CommissionRate = numberOf(commissionRate);
    // The three stock limits are whole numbers: a typed 12.9 is kept as 12.
    p.MinimumInventory = wholeNumberOf(minimumInventory);
    p.MaximumInventory = wholeNumberOf(maximumInventory);
    p.ReorderLevel = wholeNumberOf(reorderLevel);
    p.Size = size.getText();
    p.Color = color.getText();
    p.Make = make.getText();
    p.Style = style.getText();
    p.Weight = weight.getText();
    p.ReleaseDate = releaseDate.getText();
    p.BackgroundColor = backgroundColor.getColor();
    p.ForegroundColor = foregroundColor.getColor();
    // The list keeps "--" as its own value; it means no set.
    p.ProductAddOn = addOnSet.getSelectedIndex() > 0 ? selectedValue(addOnSet) : zekString();
    zekString length;
    p.RentalDurationLength = static_cast<int>(rentalLength.getText(length).toLong());
    p.RentalDurationPeriod = selectedValue(rentalPeriod);
}

// Reshapes the form for the chosen type without touching product; the flags follow in readForm. A
// service loses its stock, style and vendor controls and gains a duration, while a rental keeps
// most of a product's controls under other captions.
void ProductDialog::onProductTypeSelected(SelectionEvent* event) {
    if (event == nullptr || event->getSourceId() != productType.getId()) return;
    zekTablePanel* content = getContentPanel();
    // Painting stops while many controls change, so the user sees one redraw at the end. A return
    // added in between would have to turn it on again.
    if (content) content->setRepaintEnabled(0);
    const zekString type = selectedValue(productType);
    const bool service = type.equalsNoCase(u"Service");
    const bool rental = type.equalsNoCase(u"Rental");
    inventoryPage.setVisible(!service);
    stylePage.setVisible(!service);
    nameLabel.setText(service ? u"Service Name" : u"Product Name");
    priceLabel.setText(rental ? u"Rental Fee:" : u"Price:");
    // saveProduct builds its messages from this caption and the price caption, so a change here
    // also changes what the user reads there.
    costLabel.setText(service ? u"Service Cost:" : rental ? u"Rental Cost:" : u"Product Cost:");
    colorLabel.setText(service || rental ? u"Color Code:" : u"Color:");
    const bool plainProduct = !service && !rental;
    if (plainProduct) {
        wholesaleLabel.setText(u"Wholesale Price:");
        returnPriceLabel.setText(u"Return Price:");
    }
    // Wholesale and return prices apply to plain products only, so a rental hides them as well as
    // a service.
    for (zekComponent* c : std::initializer_list<zekComponent*>{&wholesaleLabel, &wholesalePrice,
                                                                &returnPriceLabel, &returnPrice})
        c->setVisible(plainProduct);
    // Hidden for a service and shown for the other two types. The list names controls of several
    // editions, some of which the current one does not place.
    for (zekComponent* c : std::initializer_list<zekComponent*>{&serialized,
                                                                &vendorSkuLabel,
                                                                &vendorSku,
                                                                &colorLabel,
                                                                &color,
                                                                &sizeLabel,
                                                                &size,
                                                                &makeLabel,
                                                                &make,
                                                                &styleLabel,
                                                                &style,
                                                                &weightLabel,
                                                                &weight,
                                                                &releaseDateLabel,
                                                                &releaseDate,
                                                                &rentalLengthLabel,
                                                                &rentalLength,
                                                                &rentalPeriodLabel,
                                                                &rentalPeriod,
                                                                &backgroundLabel,
                                                                &backgroundColor,
                                                                &foregroundLabel,
                                                                &foregroundColor,
                                                                &minimumLabel,
                                                                &minimumInventory,
                                                                &maximumLabel,
                                                                &maximumInventory,
                                                                &reorderLabel,
                                                                &reorderLevel,
                                                                &currentInventoryLabel,
                                                                &currentInventory})
        c->setVisible(!service);
    // Called here because its answer depends on the type just chosen: going from a service back to
    // a product has to bring one of the two buttons back.
    showStockButtons(serialized.isChecked());
    serviceDurationLabel.setVisible(service);
    serviceDuration.setVisible(service);
    // The page that was open may be one just hidden, so the dialog returns to the Price tab, which
    // all types have.
    tabs.selectTab(kPriceTab);
    if (content) {
        content->setRepaintEnabled(1);
        content->repaint();
    }
}

// The cost is required except in the rental edition, the same exception saveProduct makes for its
// question about a missing cost.
bool ProductDialog::validateRequiredFields() {
    std::vector<zekTextField*> required = {&name, &sku, &price};
    if (!edition().isRental()) required.push_back(&productCost);
    bool passed = true;
    // Every field is checked so that each missing one is marked.
    for (zekTextField* field : required) passed = field->validate() && passed;
    return passed;
}

// Reads the form, runs the checks and stores the record. Each refusal returns with the window open
// and the fields as typed. What follows a successful save depends on the button and the edition:
// close the window, go back to the item grid, or offer a blank form.
void ProductDialog::saveProduct(int closeAfterSaving) {
    readForm();
    if (!validateRequiredFields()) return;
    // Taken from the labels so that the messages match the chosen type, for example the service
    // cost instead of the product cost.
    const zekString costCaption = costLabel.getText();
    const zekString priceCaption = priceLabel.getText();
    // Anything under 0.01 counts as no cost, and the user may still save by answering No. With a
    // cost given, or in the rental edition, the price is compared instead: a cost of 8 against a
    // price of 5 is refused, while 8 against 8 passes.
    if (!edition().isRental() && product.ProductCost < 0.01) {
        if (showQuestionMessage(
                u"You did not specify the " + costCaption +
                    u", by not setting its value, the profit report will not be able to calculate "
                    u"the profit correctly, would you like to enter the " +
                    costCaption + u" now?",
                u"Warning", kQuestionYesNo) == kAnswerYes)
            return;
    } else if (product.Price < product.ProductCost) {
        showErrorMessage(u"The " + costCaption + u" cannot be greater than the " + priceCaption,
                         u"Invalid " + costCaption);
        return;
    }
    // Above 100 there is no way on; above 70 the user has to confirm. A rate of 70 passes
    // silently, 85 asks and 101 is refused.
    if (product.CommissionRate > 100) {
        showWarningMessage(u"The Commission Rate cannot exceed 100%", zekString());
        return;
    }
    if (product.CommissionRate > 70 &&
        showQuestionMessage(
            u"The Commission Rate seems to be fairly high, are you sure you want the commission "
            u"rate that your employees receive to be at " +
                money(product.CommissionRate) + u" Percent?",
            u"Confirm Commission Rate", kQuestionYesNo) != kAnswerYes)
        return;
    zekString message;
    if (!product.save(message)) {
        showErrorMessage(message, u"Error saving the " + itemWord);
        return;
    }
    if (closeAfterSaving) {
        result = 1;
        closeWindow();
        return;
    }
    if (edition().isRestaurant()) {
        // The saved item's category becomes the current one, so an item moved to another category
        // is seen in the grid that opens next. Without a category the grid stays with the one
        // shown before.
        if (product.CategoryID.length() > 0) {
            selectedCategoryId = product.CategoryID;
            categoryMenu.selectItem(selectedCategoryId);
        }
        loadCategoryItems(selectedCategoryId);
        showCategoryItemsCard();
        return;
    }
    showInformationMessage(u"Saved!", zekString());
    // Clearing also removes the id, so the next Save creates another product instead of
    // overwriting the one just stored.
    product.clear();
    tabs.selectTab(kPriceTab);
    loadForm();
    statusLabel.setText(u"New Product");
}

void ProductDialog::closeDialog() {
    result = 0;
    closeWindow();
}

// The status line is set in all editions. The card and the button caption change only in the
// restaurant edition, where the form covers the item grid.
void ProductDialog::showItemCard(const zekString& status) {
    statusLabel.setText(status);
    if (!edition().isRestaurant()) return;
    cards.showCard(kDetailCard);
    // More than a caption: actionPerformed reads this text back to tell whether the button should
    // return to the grid or close the window.
    closeButton.setText(u"Cancel");
}

// Undoes showItemCard; the caption has to go back to Close, or the button would never close the
// window.
void ProductDialog::showCategoryItemsCard() {
    cards.showCard(kItemsCard);
    statusLabel.setText(zekString());
    closeButton.setText(u"Close");
}

// Compares the event's source id with each control in turn and runs the first match; an unknown
// source does nothing. Some branches open another dialog on the stored product, and these test
// saved first, because they hand over its id.
void ProductDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const auto source = event->getSourceId();
    const bool saved = product.zekuid.length() > 0;
    if (source == saveAndCloseButton.getId())
        saveProduct(1);
    else if (source == saveButton.getId())
        saveProduct(0);
    else if (source == closeButton.getId()) {
        zekString caption;
        // In the restaurant edition a caption of Cancel means the form is covering the grid, so
        // the click leads back to the grid and the window stays open.
        if (edition().isRestaurant() && closeButton.getText(caption).equalsNoCase(u"Cancel"))
            showCategoryItemsCard();
        else
            closeDialog();
    } else if (source == picture.getId())
        picture.repaint();
    else if (source == renameSkuButton.getId())
        renameSku();
    else if (source == editProductButton.getId())
        editProduct();
    else if (source == itemGrid.getId())
        openCategoryItem(event->commandText);
    else if (source == newProductButton.getId())
        newProduct();
    else if (source == recalculateButton.getId())
        recalculate();
    else if (source == customFieldsButton.getId())
        editCustomFields();
    else if (source == addCategoryButton.getId() || source == categoryAddButton.getId())
        editCategories();
    else if (source == renameCategoryButton.getId())
        renameCategory();
    else if (source == categoryMenu.getId())
        chooseCategory();
    else if (source == departmentAddButton.getId())
        editDepartments();
    else if (source == productPartsButton.getId())
        openProductParts();
    else if (source == serialized.getId())
        showStockButtons(serialized.isChecked());
    else if (source == combo.getId())
        comboItemsButton.setEnabled(combo.isChecked());
    else if (source == rearrangeItemsButton.getId()) {
        if (selectedCategoryId.length() == 0)
            return showWarningMessage(u"Please select a category first", zekString());
        // The grid is read again only when the arranging reports a change, since its order comes
        // from the stored SortOrder.
        if (CategoryDialog::RearrangeCategoryItems(this, selectedCategoryId))
            loadCategoryItems(selectedCategoryId);
    } else if (source == rearrangeCategoriesButton.getId()) {
        if (CategoryDialog::RearrangeCategories(this)) {
            loadCategories();
            itemGrid.removeAllItems();
        }
    } else if (source == selectButton.getId())
        selectProduct();
    else if (source == productInventoryButton.getId()) {
        if (!saved)
            return showErrorMessage(u"You must select an existing product before you can enter inventory",
                                    zekString());
        ProductInventoryDialog stock(product.zekuid);
        stock.showModal(this);
    } else if (source == comboItemsButton.getId()) {
        // The button follows the combo box alone, so it can be pressed for a new product that has
        // no id to attach items to.
        if (!saved) return showErrorMessage(u"You must select a product first", zekString());
        ProductComboItemsDialog items(product.zekuid, product.Name);
        items.showModal(this);
    } else if (source == costBreakdownButton.getId()) {
        if (!saved)
            return showErrorMessage(u"You must select an existing product to specify costing information",
                                    zekString());
        ProductCostingDialog costing(product.zekuid);
        costing.showModal(this);
    } else if (source == consignmentDetailButton.getId())
        editConsignment();
}

// Changes the SKU in the database at once, separately from Save, and leaves the other typed values
// alone. On success the new SKU goes into the field, from where readForm takes it at the next
// save.
void ProductDialog::renameSku() {
    if (product.zekuid.length() == 0) return;
    zekString typed;
    if (!zekGetStringDialog::getString(this, u"Rename SKU [" + product.Sku + u"] to:", typed, 0,
                                       u"Rename SKU", -1, -1))
        return;
    // Trimmed before it is stored, so the row and the field receive the same text without outer
    // blanks.
    typed.trim();
    zekString message;
    if (!Product::changeSku(product.zekuid, product.Sku, typed, message)) {
        showErrorMessage(message, zekString());
        return;
    }
    sku.setText(typed);
}

void ProductDialog::editProduct() {
    RecordSelector selector;
    zekString key, text;
    if (!selector.selectProduct(this, key, text, 0)) return;
    // Loaded into a separate object first, so a failed lookup leaves the product being edited as
    // it is.
    Product found;
    if (!found.loadByZekuid(key)) return;
    product = found;
    tabs.selectTab(kPriceTab);
    loadForm();
    statusLabel.setText(u"Editing Product: " + product.Name);
}

void ProductDialog::newProduct() {
    // With the id gone, loadForm treats the record as new: the SKU can be typed and the buttons
    // that need a stored product are disabled.
    product.clear();
    tabs.selectTab(kPriceTab);
    loadForm();
    if (edition().isRestaurant()) {
        // Has to come after loadForm, which clears the category of a new product; the new item
        // then starts in the category the user is looking at.
        category.selectValue(selectedCategoryId);
        showItemCard(u"New Product");
        return;
    }
    statusLabel.setText(u"New Product");
}

void ProductDialog::openCategoryItem(const zekString& productId) {
    zekString caption, image;
    zekColor back, text;
    Product found;
    // The grid passes the item's id as its command text. getItem is asked only whether such an
    // item is listed; the caption, image and colours it returns are not used.
    if (!itemGrid.getItem(productId, caption, image, back, text) || !found.loadByZekuid(productId)) return;
    product = found;
    loadForm();
    showItemCard(u"Editing Product: " + product.Name);
}

void ProductDialog::chooseCategory() {
    zekString id, caption;
    zekColor back, text;
    // Stops when nothing is selected or the current category is chosen again, which spares reading
    // the same items twice.
    if (!categoryMenu.getSelectedItem(id, caption, back, text) || id.length() == 0 ||
        id.equalsNoCase(selectedCategoryId))
        return;
    loadCategoryItems(id);
    selectedCategoryId = id;
}

void ProductDialog::editCategories() {
    CategoryDialog editor(u"STOCK", 0, 0);
    editor.showModal(this);
    // Settled before loadCategories empties the list: the category returned by the editor wins,
    // and without one the form keeps the choice it had.
    const zekString chosen = editor.resultId.length() > 0 ? editor.resultId : selectedValue(category);
    loadCategories();
    if (chosen.length() > 0) category.selectValue(chosen);
}

void ProductDialog::renameCategory() {
    if (selectedCategoryId.length() == 0) {
        showErrorMessage(u"Please select the category you wish to rename.",
                         u"No category is currently selected.");
        return;
    }
    Category row;
    if (!row.loadByZekuid(selectedCategoryId)) {
        showErrorMessage(u"Error retrieving the selected catgegory record.", zekString());
        return;
    }
    // Starts as the present name, so the prompt has it at hand. An answer that differs only in
    // upper and lower case counts as unchanged and is not stored.
    zekString newName = row.Name;
    if (!zekGetStringDialog::getString(this, u"Category New Name", newName, 0, zekString(), -1, -1) ||
        newName.equalsNoCase(row.Name))
        return;
    row.Name = newName;
    zekString message;
    if (!row.save(message)) {
        showErrorMessage(message, zekString());
        return;
    }
    // Both lists are changed in place by id instead of being loaded again, so their selections and
    // the item grid are left as they are.
    categoryMenu.setItemText(row.zekuid, newName);
    category.renameItem(newName, zekString(), row.zekuid);
}

void ProductDialog::editDepartments() {
    DepartmentDialog editor(0, 0);
    editor.showModal(this);
    // The same rule as for categories: the editor's result first, then the earlier choice, read
    // before the list is filled again.
    const zekString chosen = editor.resultId.length() > 0 ? editor.resultId : selectedValue(department);
    loadDepartments();
    if (chosen.length() > 0) department.selectValue(chosen);
}

void ProductDialog::recalculate() {
    if (product.zekuid.length() == 0) {
        showWarningMessage(u"No product is currently selected", u"Nothing selected");
        return;
    }
    // The wait cursor stays until the last line, so no return may be added in between without
    // setting the arrow again.
    setCursor(kWaitCursor);
    rebuildProductInventory(product.zekuid);
    // The rebuilt count is read back into a separate object, and only the count is copied from it,
    // so the other values in product and in the form survive. If the reading fails, the old count
    // stays on screen.
    Product fresh;
    if (fresh.loadByZekuid(product.zekuid)) {
        currentInventory.setText(wholeText(fresh.CurrentInventory));
        // The row now holds the rebuilt count: a later save must not move it again.
        product.CurrentInventory = fresh.CurrentInventory;
        product.loadedCurrentInventory = fresh.CurrentInventory;
    }
    setCursor(kArrowCursor);
}

void ProductDialog::editConsignment() {
    if (product.zekuid.length() == 0) {
        showWarningMessage(u"You must select an existing product in order to edit the consignment",
                           u"No product is currently selected");
        return;
    }
    int mark = 0;
    // The form stores its own record, and mark is valid only when it returns 1. The box then shows
    // the new state, which readForm copies into the product at the next save. The empty third
    // argument asks for the whole product rather than one unit.
    if (ProductConsignmentDialog::editConsignment(this, product.zekuid, zekString(), mark))
        consignment.setChecked(mark);
}

void ProductDialog::editCustomFields() {
    ProductCustomDataDialog fields;
    Product& p = product;
    // The order has to match the dialog's texts, label before value for each pair: index 2 is the
    // second label and index 3 the second value. One table serves both copies, so they cannot
    // drift apart.
    zekString* texts[] = {&p.CustomField1Label, &p.CustomField1Value, &p.CustomField2Label,
                          &p.CustomField2Value, &p.CustomField3Label, &p.CustomField3Value,
                          &p.CustomField4Label, &p.CustomField4Value};
    for (int i = 0; i < 8; ++i) fields.texts[i] = *texts[i];
    fields.showModal(this);
    // Without OK the copy back is skipped and the product keeps its fields.
    if (!fields.result) return;
    for (int i = 0; i < 8; ++i) *texts[i] = fields.texts[i];
}

void ProductDialog::openProductParts() {
    // The parts are listed by product id, so a product that has not been saved is turned away.
    if (product.zekuid.length() == 0) {
        showErrorMessage(u"You must select an existing product before you can enter/update skus",
                         zekString());
        return;
    }
    ProductPartsDialog parts(product.zekuid);
    parts.showModal(this);
}

void ProductDialog::selectProduct() {
    if (product.zekuid.length() == 0) {
        showWarningMessage(u"No record is currently selected", u"Nothing selected");
        return;
    }
    // The answer is taken from product and not from the name field, so a name typed but not yet
    // read from the form is not handed back. The opener reads these two once result is 1.
    chosenProductId = product.zekuid;
    chosenProductName = product.Name;
    result = 1;
    closeWindow();
}
