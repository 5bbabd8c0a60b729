#pragma once

#include "app/shell/screenServices.h"
#include "output/zekRestaurantSalesReceipt.h"
#include "records/core/OrderHeader.h"
#include "records/core/PaymentLine.h"
#include "records/core/Product.h"
#include "records/core/orderSnapshot.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTablePanel.h"

#include <cstddef>
#include <vector>

// The command ids of the sale screen's command grid.
namespace SaleCommand {
inline constexpr int Discount = 6;
inline constexpr int Void = 14;
inline constexpr int Print = 15;
inline constexpr int Modifier = 17;
inline constexpr int Surcharge = 19;
inline constexpr int Promotion = 21;
inline constexpr int Return = 22;
inline constexpr int Pay = 23;
inline constexpr int HoldAndClose = 24;
inline constexpr int GiftCard = 25;
inline constexpr int Exit = 26;
inline constexpr int Settle = 27;
} // namespace SaleCommand

// The sale and checkout screen: one modal dialog per order. The cashier builds the cart of a new
// order or reopens a saved one, chooses the customer, adds products, services, returns, gift cards
// and add-ons, applies discounts, promotions and a surcharge, takes payments, saves, settles, voids
// and prints. The cart computes every figure; the screen sums nothing of its own but payments.
class App_SaleDialog : public zekDialog, public zekDataChangeHandler, public zekMouseHandler {
public:
    explicit App_SaleDialog(const zekString& customerKey);
    ~App_SaleDialog() override;

    void onOpening(WindowEvent& event) override;
    int canClose(WindowEvent& event) override { return confirmSaveChanges(); }
    void defaultAction() override { closeAccepted(); }
    void cancelAction() override { closeCancelled(); }
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void mousePerformed(MouseEvent* event) override;
    // While painting is held, a part that asks to repaint is noted instead and painted once
    // when the hold ends.
    zekDrawable* getGraphics(zekComponent* component) override;

    void closeAccepted();
    void closeCancelled();

    // ---- Entry operations ----
    void setOrderSaveListener(App_OrderSavelistener* listener) { saveListener = listener; }
    int newOrder(zekComponent* parent, const zekString& orderType, zekString& outOrderKey,
                 const zekString& customerKey, const std::vector<zekString>& productKeys,
                 const zekString& referenceId, const zekString& referenceType);
    int newPickupOrder(zekComponent* parent, zekString& outOrderKey,
                       const std::vector<zekString>& productKeys, const zekString& referenceId,
                       const zekString& referenceType);
    int openOrder(zekComponent* parent, const zekString& orderKeyOrNumber);
    int openOrderByNumber(zekComponent* parent, const zekString& orderNumber);
    int openFromQuote(zekComponent* parent, const zekString& quoteKeyOrNumber);

    // ---- Order and customer ----
    int prepareNewOrder(const std::vector<zekString>& productKeys, const zekString& orderType,
                        const zekString& customerKey, const zekString& referenceId,
                        const zekString& referenceType);
    int startOrder(const zekString& orderType, const zekString& customerKey);
    int loadOrder(const zekString& key);
    int loadOrderByNumber(const zekString& number);
    int loadFromQuote(const zekString& quoteKeyOrNumber);
    int resetOrder();
    int confirmSaveChanges();
    void updateEditState();
    void setCustomer(const zekString& customerKey);
    void selectCustomerById(const zekString& customerKey);
    void loadCategories();
    void showCategoryItems(const zekString& categoryKey, const zekString& title);
    zekString getOrderNumber() const { return order.NativeID; }
    int settlesOnPay() const;

    // ---- Line entry ----
    int addProductLine(const Product& product, const zekString& giftCertificateKey, int quantity);
    int addProductBySku(const zekString& sku, const zekString& giftCertificateKey, int quantity);
    // The serial number names the returned unit of a serialized product.
    int addReturnLine(const Product& product, int quantity, const zekString& serialNumber = zekString());
    void changeLinePrice();
    // Enter in the SKU field (bySku 1) or the name field.
    void enterProduct(int bySku);
    void applyDiscount();
    void applyPromotion();
    void returnItem();
    void sellGiftCard();
    void addSurcharge();
    void addModifier();
    void editCustomerNote();

    // ---- Checkout ----
    int copyCartToOrder();
    double getPaymentsTotal(std::vector<PaymentLine>& out) const;
    double sumPayments() const;
    // What the order has been paid: its payments less the change it has already given. Every
    // figure of what it still owes, or of a new excess, starts from this one.
    double paidNetOfChange() const { return sumPayments() - changeGiven; }
    int getBalanceDue(double& balance);
    int checkFullyPaid(double& orderTotal, double& paymentsTotal, int showMessages);
    int refreshBalance();
    int saveOrder(int settle);
    int saveAndOfferReceipt(int settle);
    int voidOrder(const zekString& orderKey);
    void payOrder();
    // The payments as the payment screen hands them back: those above 0 replace the list, and
    // the change since the load marks the order modified.
    void setPaymentList(const std::vector<PaymentLine>& payments);

    // ---- Read by callers and tests ----
    int getResult() const { return result; }
    int isEditable() const { return editable; }
    int arePaymentsOpen() const { return paymentsOpen; }
    int isChanged() const { return modified; }
    const zekString& getCustomerKey() const { return customerKey; }
    const zekString& getSavedOrderKey() const { return savedOrderKey; }
    const zekString& getOrderType() const { return orderType; }
    const zekString& getCustomerNote() const { return customerNote; }
    const OrderHeader& getOrder() const { return order; }
    const std::vector<PaymentLine>& getPaymentList() const { return paymentList; }
    zekRestaurantSalesReceipt& getCart() { return cart; }
    zekButtonGrid& getCommands() { return commandGrid; }
    zekButtonMenu& getCategoryMenu() { return categoryMenu; }
    zekButtonGrid& getMenuItems() { return menuItems; }
    zekGridMemory& getServiceHistory() { return serviceHistory; }
    zekGridMemory& getProductHistory() { return productHistory; }
    zekTextField& getSkuField() { return skuField; }
    zekTextField& getNameField() { return nameField; }
    zekLabel& getBalanceCaption() { return balanceCaption; }
    zekLabel& getBalanceValue() { return balanceValue; }
    zekLabel& getProductCountValue() { return productCountValue; }
    zekLabel& getServiceCountValue() { return serviceCountValue; }
    zekButton& getSelectCustomerButton() { return selectCustomerButton; }
    zekButton& getWalkInButton() { return walkInButton; }
    zekButton& getNoteButton() { return noteButton; }
    zekButton& getLookupProductButton() { return lookupProductButton; }
    zekButton& getLookupServiceButton() { return lookupServiceButton; }

private:
    // A reload changes the cart, the histories, the counts and the commands one after the other;
    // each part repaints once at the end instead of at every change.
    class PaintHold {
    public:
        explicit PaintHold(App_SaleDialog& dialog);
        ~PaintHold();
        PaintHold(const PaintHold&) = delete;
        PaintHold& operator=(const PaintHold&) = delete;

    private:
        App_SaleDialog& screen;
    };
    void paintHeldParts();

    void buildControls();
    void layOut();
    void fillHistory(zekGridMemory& grid, int services);
    void clearHistories();
    // The cart line's values that every added line carries: dates, times, category.
    void stampNewLine(int index);
    void refreshCounts();
    void runCommand(int command);
    // The selected cart line; -1 after the refusal titled "Nothing selected.".
    int selectedLine(const zekString& refusal);
    // Voids each authorised card tender of the payment list that no save has stored.
    void voidUnsavedTenders();
    // Takes the tenders at those positions of the payment list off it, unless a save stored them
    // (those leave only through the payment history); answers how many were taken off.
    int takeOffRefusedTenders(const std::vector<std::size_t>& refused);
    // A tender's refusal at the save, with a line saying so when its tenders were taken off.
    void showTenderRefusal(const zekString& refusal, int takenOff);
    // Deletes each certificate of soldCertificates that none of the lines names, unless a payment
    // refers to it: nobody pays for a certificate whose sale line is gone.
    void takeBackDroppedCertificates(const std::vector<OrderDetail>& lines);
    // One gift-card line is one certificate of its value: its quantity takes no click.
    void lockGiftCardLine(int index, const zekString& sku);
    // The gift-card product, made with the "System" category when missing; 0 after its message.
    int loadGiftCardProduct(Product& product);
    int findExactSku(const zekString& sku, Product& product) const;
    // The serial numbers of the product that the cart's lines of that item type already carry.
    std::vector<zekString> unitsOnCart(const zekString& productId, const zekString& itemType) const;

    // Written by the constructor from the "System" stock category.
    zekString systemCategoryKey;
    // Written by a successful save.
    zekString savedOrderKey;
    int showCustomerPanel = 0;
    // Written by the SKU and name search.
    Product searchProduct;
    // Written by updateEditState.
    int editable = 1;
    int paymentsOpen = 1;
    // Written by prepareNewOrder and loadOrder; copied to the order on save.
    zekString referenceId, referenceType;
    // Written by setCustomer.
    zekString customerName, customerAddress1, customerAddress2, customerTelephone, customerNote;
    // Filled from the cart before every save.
    OrderHeader order;
    // Loaded with the order; replaced after the payment screen.
    std::vector<PaymentLine> paymentList;
    // Written by loadOrder before it reads the order's rows, cleared by a reset: the order as the
    // file held it when this screen took it. A save that finds it otherwise would undo another
    // till's work, and is refused.
    OrderSnapshot openedAs;
    // Written by loadOrder from the stored order's change rows; the change already handed back.
    double changeGiven = 0;
    // The certificates sold on this order or loaded with its lines; written by the gift-card
    // command and loadOrder, cleared by a reset.
    std::vector<zekString> soldCertificates;
    // The gateway transactions of the payments a load found stored: the others are not saved yet.
    std::vector<zekString> storedTransactions;
    App_OrderSavelistener* saveListener = nullptr;
    zekString orderType = u"Pickup";
    zekString customerKey;
    // The category of the MENU ITEMS shown; new lines take it.
    zekString selectedCategoryKey;
    // Set by every cart change; cleared by a reset, a load and a save.
    int modified = 0;
    int result = 0;
    // The customer key given at construction, chosen once the screen is built.
    zekString initialCustomerKey;
    // Written by PaintHold and getGraphics: the depth of holds and the parts that asked to
    // repaint meanwhile, in their order.
    int paintHolds = 0;
    std::vector<zekComponent*> heldRepaints;

    zekButtonMenu categoryMenu;
    zekButtonGrid menuItems;
    zekRestaurantSalesReceipt cart;
    zekButtonGrid commandGrid;
    zekGridMemory serviceHistory;
    zekGridMemory productHistory;
    zekTablePanel addToCartPanel;
    zekTablePanel customerPanel;
    zekLabel skuLabel;
    zekTextField skuField;
    zekLabel nameLabel;
    zekTextField nameField;
    zekButton lookupProductButton;
    zekButton lookupServiceButton;
    zekLabel productCountCaption;
    zekLabel productCountValue;
    zekLabel serviceCountCaption;
    zekLabel serviceCountValue;
    zekLabel balanceCaption;
    zekLabel balanceValue;
    zekLabel userLabel;
    zekButton selectCustomerButton;
    zekButton walkInButton;
    zekButton noteButton;
};
