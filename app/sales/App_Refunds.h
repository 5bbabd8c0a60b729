#pragma once

#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The refunds of a range of days, of every customer or of one, oldest first, with their entry,
// change and deletion. The current month up to today at first.
class App_Refunds : public zekTablePanel, public zekActionHandler, public zekMouseHandler {
public:
    // Ids of the command menu's items.
    static constexpr int kAddRefund = 1001;
    static constexpr int kEditRefund = 1002;
    static constexpr int kDeleteRefund = 1003;

    App_Refunds();
    ~App_Refunds() override;

    void actionPerformed(ActionEvent* event) override;
    // A double click on the list edits the refund.
    void mousePerformed(MouseEvent* event) override;

    void refreshRefunds();
    void addRefund();
    void editSelectedRefund();
    void deleteSelectedRefund();

    const zekString& getStartDate() const { return startDate; }
    const zekString& getEndDate() const { return endDate; }
    const zekString& getCustomerFilter() const { return customerFilter; }

    // ---- The screen (the tests and the render tool drive it) ----
    zekLabel startCaption, endCaption, customerCaption;
    zekTextField startField, endField, customerField;
    zekButton startButton, endButton, customerButton, clearButton;
    zekButtonMenu commandMenu;
    zekGridDatabase grid;

private:
    void buildContents();
    void layoutContents();
    void pickDate(zekString& date, zekTextField& field);
    void pickCustomer();
    void clearCustomer();
    // Whether a refund of that customer and day is one the list shows.
    bool isInFilter(const zekString& customerId, const zekString& date) const;

    // Written by the date and customer buttons.
    zekString startDate;
    zekString endDate;
    zekString customerFilter;
};
