/*
 * Configures SearchDialog for the record searches, from customers and products to orders and fuel
 * tanks. Each constructor goes through setUp for the title, table, sort order and columns,
 * directly or by way of partialProductSearch, and names the key and display columns through
 * results. Restrictions the user does not choose go straight to the grid with addFilter, while
 * filterList fills the list of columns the user may filter by. The customer and supplier dialogs
 * also act as the listener of their own custom buttons and can close with a record added on the
 * spot.
 */
#include "app/shell/searchDialogs.h"

#include "app/shell/App_Software.h"
#include "app/shell/RecordSelector.h"
#include "records/core/Category.h"
#include "records/core/Customer.h"
#include "ui/windowing/zekApplication.h"

#include <initializer_list>

namespace {

// One grid column as setUp passes it to addColumn. The field is a column name of the searched
// table; captions may hold a <br> to break the heading over two lines.
struct Column {
    const char16_t* field;
    const char16_t* caption;
    int width;
    int type;
};

// One choice of the filter list: the caption is the text shown, the column is the item's value,
// which filterList's selected argument has to name.
struct FilterEntry {
    const char16_t* caption;
    const char16_t* column;
};

// Runs first in a constructor, since the later steps add to what it sets. Columns are added in
// list order, so a column added afterwards, such as the order status, follows them. An ascending
// value of 0 asks for descending order.
void setUp(SearchDialog& d, const char16_t* title, const char16_t* table, const char16_t* sort, int ascending,
           std::initializer_list<Column> columns) {
    d.setTitle(title);
    d.tableName = table;
    d.sortColumn = sort;
    d.ascending = ascending;
    for (const Column& c : columns) d.addColumn(c.field, c.caption, c.width, c.type);
}

// An entry with an empty column is skipped, which lets a caller switch a choice off inside the
// list without building a second list. The column must not be null, because its first character is
// read unchecked.
void filterList(SearchDialog& d, std::initializer_list<FilterEntry> entries, const char16_t* selected) {
    for (const FilterEntry& e : entries)
        if (e.column[0] != 0) d.searchPanel.filterBy.addItem(e.caption, e.column, 1);
    // Runs after the items are added, because the value to select has to be in the list already.
    // It is a column such as "lastname", not a caption; null makes no selection.
    if (selected) d.searchPanel.filterBy.selectValue(selected);
}

// Names the column that identifies the chosen row and the one that gives its text. Both are
// columns of the searched table and need not be shown in the grid: zekuid serves as a key without
// being a visible column.
void results(SearchDialog& d, const char16_t* key, const char16_t* display) {
    d.keyColumn = key;
    d.displayColumn = display;
}

// Keeps products of the internal "System" stock category out of a product search. The id is looked
// up when the dialog is built. With no such category no filter is added and the search runs
// unrestricted by category.
void hideSystemCategory(SearchDialog& d) {
    const zekString id = systemCategoryId();
    if (id.length() > 0) d.grid.addFilter(u"CategoryID", u"<>", id, 0, 0);
}

// Shared by the SKU and the name search, which differ in the title and in the column that must
// contain the text. The text becomes a fixed grid filter, and no filter list is filled, so the
// search starts already narrowed to the partial text.
void partialProductSearch(SearchDialog& d, const char16_t* title, const char16_t* column,
                          const zekString& text) {
    setUp(d, title, u"Product", u"Name", 1, {{u"Sku", u"Sku", 200, 1}, {u"Name", u"Product Name", 500, 1}});
    d.grid.addFilter(column, u"CONTAINS", text, 0, 0);
    hideSystemCategory(d);
    results(d, u"zekuid", u"Name");
}

// Ties an id column of the grid to another table through that table's zekuid and Name, so the
// referenced table must have both. Purchase orders use it as well, with SupplierID and the
// Supplier table.
void customerLookup(SearchDialog& d, const char16_t* column, const char16_t* table) {
    d.grid.setLookupColumn(column, table, u"zekuid", u"Name");
}

} // namespace

// Loads the category anew on each call and keeps nothing between calls. Callers must test the
// length before using the result as an id, as hideSystemCategory does.
zekString systemCategoryId() {
    Category category;
    if (!category.loadByNameAndType(u"System", u"STOCK")) return zekString();
    return category.zekuid;
}

// The flags are stored first because the filter list and the buttons below depend on them, and
// customButtonPressed reads the quick-add flags again later.
CustomerSearchDialog::CustomerSearchDialog(int newCustomer, int walkIn, int quick1, int quick2)
    : showNewCustomer(newCustomer), showWalkIn(walkIn), quickAdd1(quick1), quickAdd2(quick2) {
    setUp(*this, u"Customer Selection", u"customer", u"Name", 1,
          {{u"FirstName", u"First<br>Name", 150, 1},
           {u"LastName", u"Last<br>Name", 150, 1},
           {u"AddressLine1", u"Address", 200, 1},
           {u"Telephone", u"Telephone", 100, 1}});
    // Either quick-add flag is enough. Quick mode withholds the Email and DOB choices, so the
    // filter list has three entries instead of five.
    const bool quick = quickAdd1 || quickAdd2;
    filterList(*this,
               {{u"First Name", u"firstname"},
                {u"Last Name", u"lastname"},
                {u"Telephone", u"Telephone"},
                {u"Email", quick ? u"" : u"email"},
                {u"DOB - YYYYMMDD", quick ? u"" : u"DateOfBirth"}},
               u"lastname");
    results(*this, u"zekuid", u"name");
    // The second argument is the id that customButtonPressed compares, so a changed id must be
    // changed there too. With both flags at 0 the dialog gets no custom button.
    if (showNewCustomer) addCustomButton(u"New Customer", u"NewCustomer");
    if (showWalkIn) addCustomButton(u"Walk-in Customer", u"WalkinCustomer");
    customButtonListener = this;
}

CustomerSearchDialog::~CustomerSearchDialog() = default;

// Tells the buttons apart by id, ignoring case; an unknown id does nothing and leaves the dialog
// open.
void CustomerSearchDialog::customButtonPressed(SearchDialogCustomButton& button) {
    if (button.id.equalsNoCase(u"NewCustomer")) {
        zekString key, name;
        // The dialog closes only when a customer was really added, with the new record as the
        // result. When addCustomerFromButton answers 0, the search stays open and the user can go
        // on choosing.
        if (addCustomerFromButton(this, quickAdd1 || quickAdd2, key, name)) setResultAndClose(1, key, name);
    } else if (button.id.equalsNoCase(u"WalkinCustomer")) {
        zekString id;
        getApplication().getWalkInCustomerId(id);
        // The walk-in result carries this fixed text as its name, while the id comes from the
        // application.
        setResultAndClose(1, id, u"Walk-in Customer");
    }
}

// The cellular edition changes the wording of the title and of the name column alone; table,
// fields and filters are the same in both cases.
SupplierSearchDialog::SupplierSearchDialog(int newSupplier) : showNewSupplier(newSupplier) {
    const bool cellular = App_Software::getInstance()->isCellular();
    setUp(*this, cellular ? u"Supplier/Carrier Selection" : u"Supplier Selection", u"supplier", u"Name", 1,
          {{u"name", cellular ? u"Supplier/Carrier<br>Name" : u"Supplier<br>Name", 200, 1},
           {u"addressline1", u"Address", 300, 1}});
    filterList(
        *this,
        {{u"Supplier Name", u"name"}, {u"Address", u"addressline1"}, {u"Telephone", u"contacttelephone"}},
        u"name");
    results(*this, u"zekuid", u"name");
    if (showNewSupplier) addCustomButton(u"New Supplier", u"NewSupplier");
    customButtonListener = this;
}

SupplierSearchDialog::~SupplierSearchDialog() = default;

// Works like the customer dialog's handler: the new supplier becomes the result, and when none was
// added the search stays open.
void SupplierSearchDialog::customButtonPressed(SearchDialogCustomButton& button) {
    if (!button.id.equalsNoCase(u"NewSupplier")) return;
    zekString key, name;
    if (addSupplierFromButton(this, key, name)) setResultAndClose(1, key, name);
}

// The date of birth can be filtered on although the grid does not show it. The display column is
// the last name alone, so the result text has no first name.
EmployeeSearchDialog::EmployeeSearchDialog() {
    setUp(*this, u"Employee Selection", u"employee", u"LastName", 1,
          {{u"firstname", u"First<br>Name", 100, 1},
           {u"lastname", u"Last<br>Name", 100, 1},
           {u"addressline1", u"Address", 200, 1},
           {u"telephone", u"Telephone", 100, 16}});
    filterList(*this,
               {{u"First Name", u"firstname"},
                {u"Last Name", u"lastname"},
                {u"Telephone", u"telephone"},
                {u"DOB - YYYYMMDD", u"DateOfBirth"}},
               u"lastname");
    results(*this, u"zekuid", u"lastname");
}
EmployeeSearchDialog::~EmployeeSearchDialog() = default;

ProductSearchDialog::ProductSearchDialog() {
    setUp(*this, u"Product Selection", u"product", u"Name", 1,
          {{u"Name", u"Product<br>Name", 200, 1},
           {u"weight", u"Weight", 100, 1},
           {u"size", u"Size", 100, 1},
           {u"price", u"Unit<br>Price", 100, 18},
           {u"CurrentInventory", u"Current<br>Inventory", 100, 1}});
    // Applied as a grid filter, so it holds whatever the user picks in the filter list below.
    hideSystemCategory(*this);
    filterList(
        *this,
        {{u"Product Name", u"name"}, {u"Weight", u"weight"}, {u"Size", u"size"}, {u"Unit Price", u"price"}},
        u"name");
    results(*this, u"zekuid", u"name");
}
ProductSearchDialog::~ProductSearchDialog() = default;

ProductPartialSkuSearchDialog::ProductPartialSkuSearchDialog(const zekString& partialSku) {
    partialProductSearch(*this, u"SKU Selection", u"Sku", partialSku);
}
ProductPartialSkuSearchDialog::~ProductPartialSkuSearchDialog() = default;

ProductPartialNameSearchDialog::ProductPartialNameSearchDialog(const zekString& partialName) {
    partialProductSearch(*this, u"Product Selection", u"Name", partialName);
}
ProductPartialNameSearchDialog::~ProductPartialNameSearchDialog() = default;

// Lists the serial numbers of one product. The filters add up: with kPartsInStock and two serials
// in leaveOut there are four, for the product, the stock state and each serial. A partStock value
// that matches neither constant lists parts in and out of stock.
ProductPartSearchDialog::ProductPartSearchDialog(const zekString& productId, int partStock,
                                                 const std::vector<zekString>& leaveOut) {
    setUp(*this, u"Part Selection", u"productpart", u"SerialNumber", 1,
          {{u"serialnumber", u"Serial Number", 300, 1}});
    grid.addFilter(u"ProductID", u"=", productId, 0, 0);
    if (partStock == kPartsInStock) grid.addFilter(u"IsInStock", u"<>", u"N", 0, 0);
    if (partStock == kPartsSold) grid.addFilter(u"IsInStock", u"=", u"N", 0, 0);
    for (const zekString& serial : leaveOut) grid.addFilter(u"SerialNumber", u"<>", serial, 0, 0);
    // The key here is the serial number and not the zekuid, so a caller has to look the part up by
    // serial.
    results(*this, u"SerialNumber", u"SerialNumber");
}
ProductPartSearchDialog::~ProductPartSearchDialog() = default;

// Services are rows of the product table marked by IsServiceProduct. Unlike ProductSearchDialog,
// this search does not hide the system category.
ServicesSearchDialog::ServicesSearchDialog() {
    setUp(*this, u"Service Selection", u"product", u"Name", 1,
          {{u"name", u"Product<br>Name", 200, 1},
           {u"sku", u"SKU", 100, 1},
           {u"price", u"Unit<br>Price", 100, 1}});
    grid.addFilter(u"IsServiceProduct", u"=", u"Y", 0, 0);
    filterList(*this, {{u"Product Name", u"name"}, {u"Barcode", u"sku"}, {u"Unit Price", u"price"}}, u"name");
    results(*this, u"zekuid", u"name");
}
ServicesSearchDialog::~ServicesSearchDialog() = default;

// Sorts by order number in descending order, so the highest numbers come first.
OrderSearchDialog::OrderSearchDialog(bool showStatus) {
    setUp(*this, u"Sales Order Selection", u"OrderHeader", u"NativeID", 0,
          {{u"NativeID", u"Order<br>Number", 1, 1},
           {u"OrderDate", u"Order<br>Date", 1, 7},
           {u"CustomerID", u"Customer", 2, 2}});
    customerLookup(*this, u"CustomerID", u"Customer");
    // The flag does two things: it adds the status as a fourth column and hides voided orders.
    // With false, this constructor adds no status filter, so voided orders are not left out.
    if (showStatus) {
        addColumn(u"OrderStatus", u"Status", 1, 1);
        grid.addFilter(u"OrderStatus", u"<>", u"Voided", 0, 0);
    }
    filterList(
        *this,
        {{u"Order#", u"NativeID"}, {u"Customer ID", u"CustomerID"}, {u"Order Date - YYYYMMDD", u"OrderDate"}},
        u"NativeID");
    // Key and display column are both the zekuid, so a caller that wants the order number must
    // read it from the record.
    results(*this, u"zekuid", u"zekuid");
}
OrderSearchDialog::~OrderSearchDialog() = default;

QuoteSearchDialog::QuoteSearchDialog() {
    setUp(*this, u"Quote Selection", u"QuoteHeader", u"NativeID", 0,
          {{u"NativeID", u"Quote<br>Number", 1, 1},
           {u"QuoteDate", u"Quote<br>Date", 1, 7},
           {u"CustomerID", u"Customer", 2, 2}});
    customerLookup(*this, u"CustomerID", u"Customer");
    filterList(
        *this,
        {{u"Quote#", u"NativeID"}, {u"Customer ID", u"CustomerID"}, {u"Quote Date - YYYYMMDD", u"QuoteDate"}},
        u"NativeID");
    results(*this, u"zekuid", u"zekuid");
}
QuoteSearchDialog::~QuoteSearchDialog() = default;

// Follows the sales order search with suppliers in place of customers, and additionally lets the
// user filter by the order's own zekuid.
PurchaseOrderSearchDialog::PurchaseOrderSearchDialog() {
    setUp(*this, u"Purchase Order Selection", u"PurchaseOrderHeader", u"NativeID", 0,
          {{u"NativeID", u"Order<br>Number", 1, 1},
           {u"OrderDate", u"Order<br>Date", 1, 7},
           {u"SupplierID", u"Supplier", 2, 2}});
    customerLookup(*this, u"SupplierID", u"Supplier");
    filterList(*this,
               {{u"Order#", u"NativeID"},
                {u"Order ID", u"zekuid"},
                {u"Supplier ID", u"SupplierID"},
                {u"Order Date - YYYYMMDD", u"OrderDate"}},
               u"NativeID");
    results(*this, u"zekuid", u"zekuid");
}
PurchaseOrderSearchDialog::~PurchaseOrderSearchDialog() = default;

GiftCertificateSearchDialog::GiftCertificateSearchDialog() {
    setUp(*this, u"Gift Certificate Selection", u"GiftCertificate", u"NativeID", 0,
          {{u"CertificateNumber", u"Certificate<br>Number", 2, 1},
           {u"CustomerID", u"Customer", 2, 2},
           {u"IssuedToName", u"Issued To", 2, 1},
           {u"PurchaseValue", u"Value", 1, 6}});
    customerLookup(*this, u"CustomerID", u"Customer");
    // The list holds no "NativeID" entry, so it starts without a selection.
    filterList(*this,
               {{u"Certificate#", u"CertificateNumber"},
                {u"Customer ID", u"CustomerID"},
                {u"Issued To", u"IssuedToName"}},
               nullptr);
    // The key is the NativeID, which also sorts the rows but is not among the visible columns; the
    // certificate number shown is a different field.
    results(*this, u"NativeID", u"NativeID");
}
GiftCertificateSearchDialog::~GiftCertificateSearchDialog() = default;

CategorySearchDialog::CategorySearchDialog(const zekString& categoryType) {
    setUp(*this, u"Category Selection", u"Category", u"", 1, {{u"Name", u"Category Name", 5, 1}});
    grid.addSortColumn(u"Name");
    // An empty type means categories of all types.
    if (categoryType.length() > 0) grid.addFilter(u"CategoryType", u"=", categoryType, 0, 0);
    // Hides by name, so a category called "System" is left out whatever its type, whereas
    // systemCategoryId also requires the type "STOCK".
    grid.addFilter(u"Name", u"<>", u"System", 0, 0);
    filterList(*this, {{u"Category Name", u"Name"}}, u"Name");
    results(*this, u"zekuid", u"Name");
}
CategorySearchDialog::~CategorySearchDialog() = default;

DepartmentSearchDialog::DepartmentSearchDialog() {
    setUp(*this, u"Department Selection", u"Department", u"", 1, {{u"Name", u"Department Name", 5, 1}});
    filterList(*this, {{u"Department Name", u"Name"}}, u"Name");
    results(*this, u"zekuid", u"Name");
}
DepartmentSearchDialog::~DepartmentSearchDialog() = default;

FuelTankSearchDialog::FuelTankSearchDialog() {
    setUp(*this, u"Fuel Tank Selection", u"FuelTank", u"", 1, {{u"TankNo", u"Tank Number", 1, 1}});
    filterList(*this, {{u"Tank Number", u"TankNo"}}, u"TankNo");
    // The tank number doubles as the result's text, while the zekuid identifies the record.
    results(*this, u"zekuid", u"TankNo");
}
FuelTankSearchDialog::~FuelTankSearchDialog() = default;
