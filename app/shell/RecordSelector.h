#pragma once

#include "foundation/zekString.h"

#include <vector>

class Customer;
class zekComponent;
class zekIncrementalSearchDialog;

// The parts a part pick offers: every one, those in stock (a sale takes one), or those sold (a
// return brings one back).
inline constexpr int kEveryPart = 0;
inline constexpr int kPartsInStock = 1;
inline constexpr int kPartsSold = 2;

// Lets the user pick one record in a modal picker over the owner. Each operation answers 1 with
// the chosen record's key and display text, or 0 with both left as they were.
class RecordSelector {
public:
    RecordSelector() = default;
    virtual ~RecordSelector() = default;

    int selectCustomer(zekComponent* owner, zekString& key, zekString& text, int showNewCustomer,
                       int showWalkIn, int quickAdd1, int quickAdd2);
    int selectSupplier(zekComponent* owner, zekString& key, zekString& text, int showNewSupplier);
    int selectEmployee(zekComponent* owner, zekString& key, zekString& text);
    int selectService(zekComponent* owner, zekString& key, zekString& text);
    int selectProduct(zekComponent* owner, zekString& key, zekString& text, int leaveOutServiceAndRental);
    int selectCategory(zekComponent* owner, zekString& key, zekString& text, const zekString& categoryType);
    int selectPromotion(zekComponent* owner, zekString& key, zekString& text, const zekString& productId);
    int selectProductByPartialSku(zekComponent* owner, zekString& key, zekString& text, const zekString& sku);
    int selectProductByPartialName(zekComponent* owner, zekString& key, zekString& text,
                                   const zekString& name);
    // Leaves out the parts of the serial numbers given (the units a cart already carries).
    int selectProductPart(zekComponent* owner, zekString& key, zekString& text, const zekString& productId,
                          int partStock, const std::vector<zekString>& leaveOut = {});
    int selectOrder(zekComponent* owner, zekString& key, zekString& text, int showStatusHideVoided);
    int selectQuote(zekComponent* owner, zekString& key, zekString& text);
    int selectPurchaseOrder(zekComponent* owner, zekString& key, zekString& text);
    int selectGiftCertificate(zekComponent* owner, zekString& key, zekString& text);
    int selectDepartment(zekComponent* owner, zekString& key, zekString& text);
    int selectFuelTank(zekComponent* owner, zekString& key, zekString& text);

    // The product picker as selectProduct shows it: columns, search fields, the active products
    // outside the "System" category and the result columns.
    static void prepareProductPicker(zekIncrementalSearchDialog& dialog, int leaveOutServiceAndRental);

    // 1 = search-as-you-type picker, 0 = classic search dialog.
    int mode = 1;
};

// The quick "Create a New Customer" form; 1 when the new customer was saved into the record.
int quickAddCustomer(zekComponent* owner, Customer& customer);

// The "New Customer" button of the customer pickers: the quick form, or else the customer form.
int addCustomerFromButton(zekComponent* owner, int quickAdd, zekString& key, zekString& name);
// The "New Supplier" button of the supplier pickers.
int addSupplierFromButton(zekComponent* owner, zekString& key, zekString& name);
