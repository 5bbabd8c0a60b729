#pragma once

#include "records/core/Product.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekColorChooserField.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekCardPanel.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekPicture.h"
#include "ui/windowing/zekTabbedPane.h"
#include "ui/windowing/zekTablePanel.h"

// "Product Setup" ("Item Setup" in the restaurant edition): one product, service or rental item
// of the catalogue, its prices, taxes, stock levels, style data, sale-screen colours and picture,
// and the doors to its sub-editors. It opens on a new product; "Edit Product" (or the restaurant
// item grid) brings a stored one. "Save" stores it and starts a new one; "Save and Close" ends.
class ProductDialog : public zekDialog, public zekSelectionHandler {
public:
    // A selection mode of 1 places "Select", which hands the product back to the opener.
    explicit ProductDialog(int selectionMode = 0);
    ~ProductDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { saveProduct(1); }
    void cancelAction() override { closeDialog(); }
    void actionPerformed(ActionEvent* event) override;
    // Only the Product Type combo's changes.
    void selectionPerformed(SelectionEvent* event) override { onProductTypeSelected(event); }

    void closeDialog();
    void loadForm();
    void readForm();
    void onProductTypeSelected(SelectionEvent* event);
    void loadCategories();
    void loadDepartments();
    void loadCategoryItems(const zekString& categoryId);
    bool validateRequiredFields();
    void saveProduct(int closeAfterSaving);

    // The record being edited; an empty zekuid is a new product.
    Product product;
    // The category whose items the restaurant item grid shows.
    zekString selectedCategoryId;
    int selectionMode = 0;
    // "Item" in the restaurant edition, else "Product".
    zekString itemWord;
    // 1 after "Save and Close" saved or "Select" chose; "Select" also sets the two below.
    int result = 0;
    zekString chosenProductId, chosenProductName;

    // ---- The form (the tests and the render tool drive it) ----
    zekButton saveButton, saveAndCloseButton, closeButton, editProductButton, newProductButton,
        addCategoryButton, categoryAddButton, renameCategoryButton, deleteCategoryButton,
        rearrangeCategoriesButton, rearrangeItemsButton, departmentAddButton, costBreakdownButton,
        productInventoryButton, productPartsButton, renameSkuButton, selectButton, recalculateButton,
        consignmentDetailButton, customFieldsButton, comboItemsButton;
    zekLabel statusLabel;
    zekComboBox productType, category, department, skuType, rentalPeriod, addOnSet;
    zekTextField name, sku, vendorSku, vatAmount, productCost, price, wholesalePrice, returnPrice,
        commissionRate, size, color, make, weight, style, releaseDate, currentInventory, minimumInventory,
        maximumInventory, reorderLevel;
    zekMaskedField serviceDuration;
    zekSpinner rentalLength;
    zekCheckBox serialized, combo, vatIncluded, taxExempt, consignment;
    zekColorChooserField backgroundColor, foregroundColor;
    zekPicture picture;
    zekButtonMenu categoryMenu;
    zekButtonGrid itemGrid;
    zekTabbedPane tabs;
    zekCardPanel cards;

private:
    void buildControls();
    void layoutContent();
    void layoutDetail();
    void layoutPages();
    void markRequiredFields();
    // "Product Parts" or "Product Inventory" by the serialized state; neither for a service.
    void showStockButtons(int isSerialized);
    bool isService() const;
    void showItemCard(const zekString& status);
    void showCategoryItemsCard();

    void renameSku();
    void editProduct();
    void newProduct();
    void openCategoryItem(const zekString& productId);
    void chooseCategory();
    void editCategories();
    void renameCategory();
    void editDepartments();
    void recalculate();
    void editConsignment();
    void editCustomFields();
    void openProductParts();
    void selectProduct();

    zekLabel typeLabel, nameLabel, categoryLabel, departmentLabel, skuLabel, skuTypeLabel, vendorSkuLabel,
        vatAmountLabel, costLabel, priceLabel, wholesaleLabel, returnPriceLabel, commissionLabel, sizeLabel,
        colorLabel, makeLabel, weightLabel, styleLabel, releaseDateLabel, serviceDurationLabel,
        rentalLengthLabel, rentalPeriodLabel, addOnsLabel, backgroundLabel, foregroundLabel,
        currentInventoryLabel, minimumLabel, maximumLabel, reorderLabel;
    zekTablePanel detailPanel, detailFrame, leftBlock, rightBlock, pricePage, rentalPage, taxPage,
        inventoryPage, stylePage, imagePage;
};
