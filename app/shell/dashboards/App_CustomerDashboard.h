#pragma once

#include "app/shell/IDashboard.h"
#include "app/shell/frameListeners.h"
#include "ui/grids/zekTable.h"
#include "ui/grids/zekTableListener.h"
#include "ui/grids/zekTextGrid.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSeparator.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekToolBar.h"

// Told of each change of the selected customer.
class CustomerChangeListener {
public:
    virtual ~CustomerChangeListener() = default;
    virtual void customerChanged(const zekString& id, const zekString& name, int walkIn) = 0;
};

// What the edition dashboards ask of the front screen.
class ICustomerDashboard {
public:
    virtual ~ICustomerDashboard() = default;
    // 0 when no customer is selected.
    virtual int getSelectedCustomer(zekString& id, zekString& name, int& walkIn) = 0;
    virtual void setCustomerChangeListener(CustomerChangeListener* listener) = 0;
    virtual void showAdministration() = 0;
};

// The id of the customer the front screen has selected; empty and 0 without one.
inline int selectedCustomerId(ICustomerDashboard* dashboard, zekString& id) {
    id = zekString();
    if (!dashboard) return 0;
    zekString name;
    int walkIn = 0;
    return dashboard->getSelectedCustomer(id, name, walkIn);
}

// The page "Main": the tool bar of the commands every edition shares and, below it, the content
// area. Where the edition is none of the eight, the content area holds a customer search.
class App_CustomerDashboard : public zekTablePanel,
                              public zekActionHandler,
                              public zekDataChangeHandler,
                              public zekTableListener,
                              public ICustomerDashboard,
                              public zekToolBarSpinnerListener,
                              public IFrontScreen {
public:
    enum Command {
        kSettings = 1001,
        kChangePassword = 1002,
        kLogout = 1003,
        kClockIn = 1004,
        kClockOut = 1005,
        kStartShift = 1006,
        kCloseShift = 1007,
        kKitchenMonitor = 1008,
        kMainMenu = 1009,
        kSendReminders = 1010,
        kClockMenu = 880,
        kShiftMenu = 890,
        kReturnRental = 9001,
    };

    App_CustomerDashboard();
    ~App_CustomerDashboard() override;

    // ---- What the frame calls ----
    zekComponent* getComponent() override { return this; }
    void setAppController(IAppController* controller) override { appController = controller; }
    void setAdminPanelListener(AdminPanelListener* listener) override { adminListener = listener; }
    void onLogin() override;
    int canLeave() override;
    void refreshDashboard() override;

    // ---- ICustomerDashboard ----
    int getSelectedCustomer(zekString& id, zekString& name, int& walkIn) override;
    void setCustomerChangeListener(CustomerChangeListener* listener) override { customerListener = listener; }
    void showAdministration() override;

    void selectCustomer(const zekString& id);
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void buttonCellPressed(zekTable* table, std::int64_t row, const zekString& columnName) override;
    void spinnerValueChanged(int toolBarId, const zekString& value) override;

    // One slot per edition; at most one is ever set, and the front screen owns it.
    enum Slot {
        kSalon,
        kRestaurant,
        kRetail,
        kJewelry,
        kTitleRental,
        kGasStation,
        kCellular,
        kWholesale,
        kSlots
    };
    IDashboard* dashboards[kSlots] = {};
    // The edition's dashboard, by the tests in the order salon, restaurant, retail, jewelry,
    // wholesale, title rental, gas station, cellular; null when none is hosted.
    IDashboard* hostedDashboard() const;

    zekToolBar toolBar;
    zekTablePanel contentPanel;
    int built = 0;
    // Whether the content area holds the customer search (no edition dashboard).
    int showsCustomerSearch = 0;

    zekTablePanel searchPanel;
    zekLabel lastNameLabel, firstNameLabel, telephoneLabel;
    zekTextField lastNameField, firstNameField, telephoneField;
    zekSeparator rule;
    zekTable results;
    zekTablePanel selectedPanel;
    zekTextGrid card;
    zekButton newCustomerButton, editCustomerButton, sendEmailButton, newOrderButton, editOrderButton,
        giftCardButton;
    zekString selectedId;
    zekString selectedName;

private:
    void build();
    void createDashboard();
    void fillToolBar();
    void addAfterLoginItems();
    void setUpCustomerSearch();
    void layOutCustomerSearch();
    void search(const zekTextField& changed);
    void showNoCustomer();
    void tellListener(const zekString& name);
    void editCustomer();
    void newOrder();
    void editOrder();
    void sendEmail();

    IAppController* appController = nullptr;
    AdminPanelListener* adminListener = nullptr;
    CustomerChangeListener* customerListener = nullptr;
    // Tool bar items before the edition's after-login ones.
    int fixedItemCount = 0;
};
