#pragma once

#include "app/sales/SelectedCustomerPanel.h"
#include "app/shell/screenServices.h"
#include "ui/grids/zekGridCache.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

class QuoteHeader;

// The quote screen: the customer, the products found by SKU or name, the quote lines with their
// quantities, a discount percentage and a surcharge over the whole quote, the running totals, and
// the commands that save, load, print and void stored quotes. Quotes carry no tax.
class App_QuotePanel : public zekTablePanel,
                       public zekActionHandler,
                       public zekDataChangeHandler,
                       public App_OrderSavelistener {
public:
    App_QuotePanel();
    ~App_QuotePanel() override;

    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    // The sale screen saved the order made from the quote: the quote is gone.
    void orderSaved(const zekString& orderId, const zekString& orderText) override;
    int confirmClose() override { return confirmSaveChanges(); }

    void newQuote();
    void setEditingEnabled(int enabled);
    void recomputeTotals();
    void showCustomer(const zekString& customerId);
    void searchProducts();

    int saveQuote();
    int loadQuote(const zekString& key);
    // 1 lets the caller go on (saved, or changes dropped), 0 keeps the user on the quote.
    int confirmSaveChanges();
    void lookupQuoteByNumber();
    int printQuote();
    // The stored quote opened as a new order in the sale screen; the save removes the quote.
    void convertToOrder();

    int isChanged() const { return changed; }
    const zekString& getCustomerId() const { return customerId; }
    const zekString& getQuoteKey() const { return quoteKey; }
    double getDiscountPercent() const { return discountPercent; }
    double getSurchargeAmount() const { return surchargeAmount; }

    SelectedCustomerPanel& getCustomerPanel() { return customerPanel; }
    zekButtonGrid& getButtons() { return buttons; }
    zekTextField& getSkuField() { return skuField; }
    zekTextField& getNameField() { return nameField; }
    zekLabel& getTitleLabel() { return titleLabel; }
    zekGridCache& getSearchGrid() { return searchGrid; }
    zekGridMemory& getItemsGrid() { return itemsGrid; }
    zekLabel& getDiscountValue() { return discountValue; }
    zekLabel& getSurchargeValue() { return surchargeValue; }
    zekLabel& getSubtotalValue() { return subtotalValue; }
    zekLabel& getDiscountTotalValue() { return discountTotalValue; }
    zekLabel& getSurchargeTotalValue() { return surchargeTotalValue; }
    zekLabel& getTotalValue() { return totalValue; }

private:
    void buildComponents();
    void layOut();
    void selectCustomer();
    void setDiscount();
    void setSurcharge();
    void addToQuote();
    void deleteLine();
    void lookupQuote();
    void voidQuote();
    // The stored quote the key names: its zekuid, else its number.
    static int resolveQuote(const zekString& key, QuoteHeader& quote);
    void markChanged();

    // Set by every unsaved edit of lines, quantities, discount or surcharge; cleared by a new
    // quote, a load and a save.
    int changed = 0;
    // A Customer zekuid, the walk-in id or empty; set by showCustomer and a load.
    zekString customerId;
    // Empty for a new quote; else the zekuid or number the shown quote was loaded or saved by.
    zekString quoteKey;
    double discountPercent = 0;
    double surchargeAmount = 0;
    int minimumSearchLength = 1;

    SelectedCustomerPanel customerPanel{4};
    zekButtonGrid buttons;
    zekTablePanel itemRow;
    zekLabel itemCaption;
    zekTextField skuField;
    zekTextField nameField;
    zekLabel titleLabel;
    zekTablePanel lowerBlock;
    zekGridCache searchGrid;
    zekGridMemory itemsGrid;
    zekLabel discountCaption;
    zekLabel discountValue;
    zekLabel surchargeCaption;
    zekLabel surchargeValue;
    zekLabel subtotalCaption;
    zekLabel subtotalValue;
    zekLabel discountTotalCaption;
    zekLabel discountTotalValue;
    zekLabel surchargeTotalCaption;
    zekLabel surchargeTotalValue;
    zekLabel totalCaption;
    zekLabel totalValue;
};
