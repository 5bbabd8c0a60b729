#pragma once

#include "foundation/zekString.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

// "Sales History": the cost per unit recorded on sold lines, narrowed to a product and a range of
// days, and its correction for the selected line or every shown line of one product. Nothing else
// of a line or its order changes.
class App_SalesCostDialog : public zekDialog, public zekMouseHandler {
public:
    App_SalesCostDialog();
    ~App_SalesCostDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    // A double click on the grid corrects that line.
    void mousePerformed(MouseEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    void refresh();
    // As "Filter By Product" leaves it once the product is found.
    void setProductFilter(const zekString& productId, const zekString& name);
    void updateSelectedCost();
    void updateAllShownCosts();

    int getResult() const { return result; }
    const zekString& getProductFilter() const { return productFilter; }
    zekGridDatabase& getGrid() { return grid; }
    zekLabel& getProductValue() { return productValue; }
    zekLabel& getFromValue() { return fromValue; }
    zekLabel& getToValue() { return toValue; }
    zekButton& getProductButton() { return productButton; }
    zekButton& getDateButton() { return dateButton; }
    zekButton& getClearButton() { return clearButton; }
    zekButton& getUpdateSelectedButton() { return updateSelectedButton; }
    zekButton& getUpdateAllButton() { return updateAllButton; }
    zekButton& getCloseButton() { return closeButton; }

private:
    void filterByProduct();
    void filterByDate();
    void clearFilters();
    void close(int value);

    // Set by the two filter buttons, emptied by Clear Filters.
    zekString productFilter;
    zekString fromDate;
    zekString toDate;
    // 1 after Enter; nobody reads it but the tests.
    int result = 0;

    zekLabel productCaption;
    zekLabel productValue;
    zekLabel fromCaption;
    zekLabel fromValue;
    zekLabel toCaption;
    zekLabel toValue;
    zekButton productButton;
    zekButton dateButton;
    zekButton clearButton;
    zekGridDatabase grid;
    zekButton updateSelectedButton;
    zekButton updateAllButton;
    zekButton closeButton;
};
