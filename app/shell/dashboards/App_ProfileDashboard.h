#pragma once

#include "app/shell/IDashboard.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSeparator.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekToolBar.h"

#include <memory>
#include <vector>

// The customer profile panel the customer subsystem supplies: it follows the front screen's
// selected customer.
class ICustomerProfilePanel : public CustomerChangeListener {
public:
    virtual zekComponent* getComponent() = 0;
    // 0 when no customer is shown; the id stays empty then.
    virtual int getSelectedCustomer(zekString& id, zekString& name) = 0;
    virtual void refresh() = 0;
};

// The dashboards built around the customer profile panel, with a tool bar of order commands
// along the bottom. The editions differ in their layout and in which commands they offer.
class App_ProfileDashboard : public zekTablePanel,
                             public zekActionHandler,
                             public App_SaleDialogListener,
                             public IDashboard {
public:
    enum class Action {
        NewOrder,
        EditOrder,
        SelectOrder,
        Repair,
        Quote,
        Layaway,
        PriceCheck,
        InventoryCheck
    };
    enum class Layout { Titled, ProfileOnTop, NoTitle };
    struct Command {
        int id;
        const char16_t* caption;
        const char16_t* image;
        Action action;
    };

    ~App_ProfileDashboard() override;

    void setCustomerDashboard(ICustomerDashboard* dashboard);
    int getSelectedCustomerId(zekString& id) override;
    void activate() override {}
    void actionPerformed(ActionEvent* event) override;

    std::unique_ptr<ICustomerProfilePanel> profilePanel;
    zekToolBar toolBar;
    zekTablePanel titleStrip;
    zekLabel titleLabel, dateLabel;
    zekSeparator rule;

protected:
    // The commands of the retail and wholesale editions.
    static std::vector<Command> storeCommands();
    App_ProfileDashboard(Layout layout, const zekString& title, std::vector<Command> commands);

private:
    void run(Action action);
    void editOrder();
    void selectOrder();
    void lookUpProduct(int priceFirst);
    void refreshProfile();

    std::vector<Command> commands;
    ICustomerDashboard* customerDashboard = nullptr;
};
