#include "app/shell/RecordSelector.h"

#include "app/shell/App_Software.h"
#include "app/shell/screenServices.h"
#include "app/shell/searchDialogs.h"
#include "records/core/Customer.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/windowing/zekApplication.h"

#include <initializer_list>

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;

struct SearchField {
    const char16_t* caption;
    const char16_t* column;
};

struct Picker {
    const char16_t* title;
    const char16_t* table;
    const char16_t* sort;
    std::initializer_list<SearchResultColumn> columns;
    std::initializer_list<SearchField> fields;
    const char16_t* key;
    const char16_t* display;
};

void configure(zekIncrementalSearchDialog& dialog, const Picker& picker) {
    dialog.setTitle(picker.title);
    dialog.setTable(picker.table, picker.sort, 1);
    for (const SearchResultColumn& column : picker.columns) dialog.addColumn(column);
    for (const SearchField& field : picker.fields) dialog.addSearchField(field.column, field.caption);
}

// Shows the picker; 1 with the outputs filled when a row was chosen.
int runPicker(zekIncrementalSearchDialog& dialog, zekComponent* owner, zekString& key, zekString& text) {
    dialog.showModal(owner);
    zekString chosenKey, chosenText;
    if (!dialog.getSelection(chosenKey, chosenText)) return 0;
    key = chosenKey;
    text = chosenText;
    return 1;
}

int runIncremental(zekIncrementalSearchDialog& dialog, zekComponent* owner, const Picker& picker,
                   zekString& key, zekString& text) {
    dialog.setResultColumns(picker.key, picker.display);
    return runPicker(dialog, owner, key, text);
}

int runClassic(SearchDialog& dialog, zekComponent* owner, zekString& key, zekString& text) {
    dialog.showModal(owner);
    if (!dialog.chosen && dialog.resultKey.length() == 0) return 0;
    key = dialog.resultKey;
    text = dialog.resultText;
    return 1;
}

const std::initializer_list<SearchField> kPersonFields = {{u"First Name", u"firstname"},
                                                          {u"Last Name", u"lastname"},
                                                          {u"Address", u"AddressLine1"},
                                                          {u"Telephone", u"Telephone"},
                                                          {u"Email Address", u"email"}};

const std::initializer_list<SearchResultColumn> kPersonColumns = {
    {u"FirstName", u"First<br>Name", 150, 1, kLeft},
    {u"LastName", u"Last<br>Name", 150, 1, kLeft},
    {u"AddressLine1", u"Address", 200, 1, kLeft},
    {u"Telephone", u"Telephone", 100, 1, kCentred}};

const std::initializer_list<SearchResultColumn> kProductColumns = {
    {u"Name", u"Product<br>Name", 250, 1, kLeft},
    {u"Sku", u"Sku", 150, 1, kLeft},
    {u"Price", u"Price", 100, 18, kRight}};

} // namespace

int RecordSelector::selectCustomer(zekComponent* owner, zekString& key, zekString& text, int showNewCustomer,
                                   int showWalkIn, int quickAdd1, int quickAdd2) {
    if (mode == 0) {
        CustomerSearchDialog dialog(showNewCustomer, showWalkIn, quickAdd1, quickAdd2);
        return runClassic(dialog, owner, key, text);
    }
    zekIncrementalSearchDialog dialog;
    if (showNewCustomer) dialog.addButton(u"New Customer", u"NewCustomer");
    if (showWalkIn) dialog.addButton(u"Walk-in Customer", u"WalkinCustomer");
    const Picker picker{u"Customer Selection", u"Customer", u"Name", kPersonColumns,
                        kPersonFields,         u"zekuid",   u"name"};
    configure(dialog, picker);
    if (runIncremental(dialog, owner, picker, key, text)) return 1;
    zekString pressed;
    if (!dialog.getChosenButton(pressed)) return 0;
    if (pressed.equalsNoCase(u"NewCustomer")) {
        zekString newKey, newName;
        if (!addCustomerFromButton(owner, quickAdd1 || quickAdd2, newKey, newName)) return 0;
        key = newKey;
        text = newName;
        return 1;
    }
    if (pressed.equalsNoCase(u"WalkinCustomer")) {
        getApplication().getWalkInCustomerId(key);
        text = u"Walk-in Customer";
        return 1;
    }
    return 0;
}

int RecordSelector::selectSupplier(zekComponent* owner, zekString& key, zekString& text,
                                   int showNewSupplier) {
    if (mode == 0) {
        SupplierSearchDialog dialog(showNewSupplier);
        return runClassic(dialog, owner, key, text);
    }
    const bool cellular = App_Software::getInstance()->isCellular();
    zekIncrementalSearchDialog dialog;
    if (showNewSupplier) dialog.addButton(u"New Supplier", u"NewSupplier");
    const Picker picker{
        cellular ? u"Supplier/Carrier Selection" : u"Supplier Selection",
        u"supplier",
        u"Name",
        {{u"name", cellular ? u"Supplier/Carrier<br>Name" : u"Supplier<br>Name", 200, 1, kLeft},
         {u"addressline1", u"Address", 300, 1, kLeft}},
        {{u"Supplier Name", u"name"}, {u"Address", u"addressline1"}, {u"Telephone", u"contacttelephone"}},
        u"zekuid",
        u"name"};
    configure(dialog, picker);
    if (runIncremental(dialog, owner, picker, key, text)) return 1;
    zekString pressed;
    if (!dialog.getChosenButton(pressed) || !pressed.equalsNoCase(u"NewSupplier")) return 0;
    zekString newKey, newName;
    if (!addSupplierFromButton(owner, newKey, newName)) return 0;
    key = newKey;
    text = newName;
    return 1;
}

int RecordSelector::selectEmployee(zekComponent* owner, zekString& key, zekString& text) {
    if (mode == 0) {
        EmployeeSearchDialog dialog;
        return runClassic(dialog, owner, key, text);
    }
    zekIncrementalSearchDialog dialog;
    const Picker picker{u"Employee Selection", u"Employee", u"LastName", kPersonColumns,
                        kPersonFields,         u"zekuid",   u"lastname"};
    configure(dialog, picker);
    return runIncremental(dialog, owner, picker, key, text);
}

int RecordSelector::selectService(zekComponent* owner, zekString& key, zekString& text) {
    if (mode == 0) {
        ServicesSearchDialog dialog;
        return runClassic(dialog, owner, key, text);
    }
    zekIncrementalSearchDialog dialog;
    const Picker picker{u"Service Selection",
                        u"Product",
                        u"Name",
                        {{u"Name", u"Service<br>Name", 250, 1, kLeft},
                         {u"Sku", u"Sku", 150, 1, kLeft},
                         {u"Price", u"Price", 100, 18, kRight}},
                        {{u"Name", u"name"}, {u"Sku", u"sku"}},
                        u"zekuid",
                        u"name"};
    configure(dialog, picker);
    dialog.setFilter(u"IsServiceProduct='Y' and COALESCE(IsActive,'')<>'N'");
    return runIncremental(dialog, owner, picker, key, text);
}

int RecordSelector::selectProduct(zekComponent* owner, zekString& key, zekString& text,
                                  int leaveOutServiceAndRental) {
    if (mode == 0) {
        ProductSearchDialog dialog;
        return runClassic(dialog, owner, key, text);
    }
    zekIncrementalSearchDialog dialog;
    prepareProductPicker(dialog, leaveOutServiceAndRental);
    return runPicker(dialog, owner, key, text);
}

void RecordSelector::prepareProductPicker(zekIncrementalSearchDialog& dialog, int leaveOutServiceAndRental) {
    const Picker picker{u"Product Selection",
                        u"Product",
                        u"Name",
                        kProductColumns,
                        {{u"Name", u"name"}, {u"Sku", u"sku"}, {u"Manufacturer Sku", u"ManufacturerSku"}},
                        u"zekuid",
                        u"name"};
    configure(dialog, picker);
    // A flag never set is no service and no rental, so NULL counts as "not 'Y'".
    zekString condition;
    if (leaveOutServiceAndRental)
        condition = u"COALESCE(IsServiceProduct,'')<>'Y' and COALESCE(IsRentalProduct,'')<>'Y' and ";
    condition.append(u"COALESCE(IsActive,'')<>'N'");
    std::vector<zekString> values;
    const zekString systemId = systemCategoryId();
    if (systemId.length() > 0) {
        condition.append(u" and COALESCE(CategoryID,'')<>?");
        values.push_back(systemId);
    }
    dialog.setFilter(condition, values);
    dialog.setResultColumns(picker.key, picker.display);
}

int RecordSelector::selectCategory(zekComponent* owner, zekString& key, zekString& text,
                                   const zekString& categoryType) {
    if (mode == 0) {
        CategorySearchDialog dialog(categoryType);
        return runClassic(dialog, owner, key, text);
    }
    zekIncrementalSearchDialog dialog;
    const Picker picker{
        u"Category Selection",
        u"Category",
        u"Name",
        {{u"Name", u"Category Name", 200, 1, kLeft}, {u"CategoryType", u"Category Type", 100, 1, kLeft}},
        {{u"Category Name", u"name"}},
        u"zekuid",
        u"name"};
    configure(dialog, picker);
    zekString condition = u"Name<>'System' and Name<>'system'";
    std::vector<zekString> values;
    if (categoryType.length() > 0) {
        condition.append(u" and CategoryType=?");
        values.push_back(categoryType);
    }
    dialog.setFilter(condition, values);
    return runIncremental(dialog, owner, picker, key, text);
}

int RecordSelector::selectPromotion(zekComponent* owner, zekString& key, zekString& text,
                                    const zekString& productId) {
    zekIncrementalSearchDialog dialog;
    const Picker picker{u"Promotion Selection",
                        u"promotion",
                        u"PromotionNumber",
                        {{u"PromotionNumber", u"Promotion Number", 150, 1, kLeft},
                         {u"PromotionName", u"Promotion Name", 300, 1, kLeft},
                         {u"EffectiveDate", u"Effective Date", 100, 1, kCentred},
                         {u"ExpirationDate", u"Expiration Date", 100, 1, kCentred},
                         {u"DiscountRate", u"Discount Rate", 100, 1, kRight}},
                        {{u"Promotion Number", u"PromotionNumber"}, {u"Promotion Name", u"PromotionName"}},
                        u"PromotionNumber",
                        u"PromotionName"};
    configure(dialog, picker);
    if (productId.length() > 0)
        dialog.setFilter(u"ProductID IS NULL OR ProductID='' OR ProductID=?", {productId});
    return runIncremental(dialog, owner, picker, key, text);
}

int RecordSelector::selectProductByPartialSku(zekComponent* owner, zekString& key, zekString& text,
                                              const zekString& sku) {
    ProductPartialSkuSearchDialog dialog(sku);
    return runClassic(dialog, owner, key, text);
}

int RecordSelector::selectProductByPartialName(zekComponent* owner, zekString& key, zekString& text,
                                               const zekString& name) {
    ProductPartialNameSearchDialog dialog(name);
    return runClassic(dialog, owner, key, text);
}

int RecordSelector::selectProductPart(zekComponent* owner, zekString& key, zekString& text,
                                      const zekString& productId, int partStock,
                                      const std::vector<zekString>& leaveOut) {
    ProductPartSearchDialog dialog(productId, partStock, leaveOut);
    return runClassic(dialog, owner, key, text);
}

int RecordSelector::selectOrder(zekComponent* owner, zekString& key, zekString& text,
                                int showStatusHideVoided) {
    OrderSearchDialog dialog(showStatusHideVoided != 0);
    return runClassic(dialog, owner, key, text);
}

int RecordSelector::selectQuote(zekComponent* owner, zekString& key, zekString& text) {
    QuoteSearchDialog dialog;
    return runClassic(dialog, owner, key, text);
}

int RecordSelector::selectPurchaseOrder(zekComponent* owner, zekString& key, zekString& text) {
    PurchaseOrderSearchDialog dialog;
    return runClassic(dialog, owner, key, text);
}

int RecordSelector::selectGiftCertificate(zekComponent* owner, zekString& key, zekString& text) {
    GiftCertificateSearchDialog dialog;
    return runClassic(dialog, owner, key, text);
}

int RecordSelector::selectDepartment(zekComponent* owner, zekString& key, zekString& text) {
    DepartmentSearchDialog dialog;
    return runClassic(dialog, owner, key, text);
}

int RecordSelector::selectFuelTank(zekComponent* owner, zekString& key, zekString& text) {
    FuelTankSearchDialog dialog;
    return runClassic(dialog, owner, key, text);
}

int quickAddCustomer(zekComponent* owner, Customer& customer) {
    zekMultipleInputDialog dialog(-1);
    for (const char16_t* label : {u"First Name:", u"Last Name:", u"Street Address:", u"City/State/Zipcode:",
                                  u"Telephone:", u"Email Address:", u"Website:"})
        dialog.addField(label, u"", dialog.getFieldCount() < 5 ? 1 : 0, 0);
    dialog.setTitle(u"Create a New Customer");
    if (!dialog.runOver(owner)) return 0;
    zekString* targets[] = {&customer.FirstName,    &customer.LastName,  &customer.AddressLine1,
                            &customer.AddressLine2, &customer.Telephone, &customer.Email,
                            &customer.Website};
    for (int i = 0; i < 7; ++i) *targets[i] = dialog.getValue(i);
    zekString message;
    if (!customer.save(message)) {
        if (owner) owner->showErrorMessage(message, u"Error adding the new customer");
        return 0;
    }
    return 1;
}

int addCustomerFromButton(zekComponent* owner, int quickAdd, zekString& key, zekString& name) {
    if (!quickAdd) {
        zekString id, shown;
        if (!customerScreens().showCustomerForm(owner, 0, 1, 0, id, shown) || id.length() == 0) return 0;
        key = id;
        name = shown;
        return 1;
    }
    Customer customer;
    if (!quickAddCustomer(owner, customer)) return 0;
    key = customer.zekuid;
    name = customer.Name;
    return 1;
}

int addSupplierFromButton(zekComponent* owner, zekString& key, zekString& name) {
    zekString id, shown;
    if (!inventoryScreens().showSupplierForm(owner, 1, id, shown) || id.length() == 0) return 0;
    key = id;
    name = shown;
    return 1;
}
