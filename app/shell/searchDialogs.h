/*
 * Declares the search dialogs, whose constructor arguments fix what is searched and offered. The
 * customer and supplier searches are written out because they keep flags and handle their own
 * buttons; the others come from a macro.
 */
#pragma once

#include "app/shell/SearchDialog.h"

#include <vector>

// The record searches opened by the record selector; each one only configures SearchDialog.

class CustomerSearchDialog : public SearchDialog, public SearchDialogCustomButtonListener {
public:
    // The arguments are flags, nonzero meaning yes, and are read while the dialog is built;
    // changing the fields later does not add or remove buttons.
    CustomerSearchDialog(int showNewCustomer, int showWalkIn, int quickAdd1, int quickAdd2);
    ~CustomerSearchDialog() override;
    // Reached through customButtonListener, which the constructor points at this same object.
    void customButtonPressed(SearchDialogCustomButton& button) override;

    int showNewCustomer;
    int showWalkIn;
    // Either one shortens the filter list, and customButtonPressed passes the two on combined as a
    // single flag.
    int quickAdd1;
    int quickAdd2;
};

class SupplierSearchDialog : public SearchDialog, public SearchDialogCustomButtonListener {
public:
    explicit SupplierSearchDialog(int showNewSupplier);
    ~SupplierSearchDialog() override;
    void customButtonPressed(SearchDialogCustomButton& button) override;

    int showNewSupplier;
};

// Whatever follows the class name becomes the constructor's parameter list; with nothing after it
// the class gets a default constructor. Constructor and destructor still need a definition in the
// source file.
#define ZEK_SEARCH_DIALOG(Name, ...)                                                                         \
    class Name : public SearchDialog {                                                                       \
    public:                                                                                                  \
        explicit Name(__VA_ARGS__);                                                                          \
        ~Name() override;                                                                                    \
    };

ZEK_SEARCH_DIALOG(EmployeeSearchDialog)
ZEK_SEARCH_DIALOG(ProductSearchDialog)
ZEK_SEARCH_DIALOG(ProductPartialSkuSearchDialog, const zekString& partialSku)
ZEK_SEARCH_DIALOG(ProductPartialNameSearchDialog, const zekString& partialName)
ZEK_SEARCH_DIALOG(ProductPartSearchDialog, const zekString& productId, int partStock,
                  const std::vector<zekString>& leaveOut)
ZEK_SEARCH_DIALOG(ServicesSearchDialog)
ZEK_SEARCH_DIALOG(OrderSearchDialog, bool showStatus)
ZEK_SEARCH_DIALOG(QuoteSearchDialog)
ZEK_SEARCH_DIALOG(PurchaseOrderSearchDialog)
ZEK_SEARCH_DIALOG(GiftCertificateSearchDialog)
ZEK_SEARCH_DIALOG(CategorySearchDialog, const zekString& categoryType)
ZEK_SEARCH_DIALOG(DepartmentSearchDialog)
ZEK_SEARCH_DIALOG(FuelTankSearchDialog)

#undef ZEK_SEARCH_DIALOG

// The zekuid of the "System" category of type "STOCK"; empty when there is none.
zekString systemCategoryId();
