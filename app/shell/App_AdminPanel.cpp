#include "app/shell/App_AdminPanel.h"

#include "app/shell/App_Software.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/screenServices.h"
#include "foundation/Win32Process.h"
#include "foundation/paths.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPopupMenu.h"

namespace {

constexpr int F = zekTablePanel::FILL;
constexpr int kSeparator = -1;

} // namespace

void launchCalculator(zekComponent* owner) {
    for (const char* name : {"gnome-calculator", "galculator", "kcalc", "xcalc"}) {
        std::string path = findProgramOnPath(name);
        if (!path.empty() && startProgram(path, {})) return;
    }
    ::showErrorMessage(owner, u"No calculator program was found", u"Standard Calculator");
}

App_AdminPanel::App_AdminPanel() {
    initButtons();
    layoutButtons();
}

App_AdminPanel::~App_AdminPanel() = default;

void App_AdminPanel::addEntry(int column, int row, const char16_t* caption, const char16_t* image,
                              const char16_t* right, std::function<void(App_AdminPanel&)> action) {
    Entry entry;
    entry.column = column;
    entry.row = row;
    entry.caption = caption;
    entry.image = image;
    entry.right = right;
    entry.action = std::move(action);
    entry.button = std::make_unique<zekButton>();
    entries.push_back(std::move(entry));
}

void App_AdminPanel::initButtons() {
    App_Software* software = App_Software::getInstance();
    const bool gasStation = software->isGasStation();
    const bool restaurant = software->isRestaurant();
    const bool salon = software->isSalon();

    titleLabel.setText(u"Settings");
    titleLabel.setAlignment(4);
    titleLabel.setFont(u"Arial", 24, 1, 1);

    using A = App_AdminPanel;
    addEntry(1, 1, u"Company Profile", u"companyprofile.gif", u"",
             [](A& p) { settingsScreens().showCompanyProfile(&p); });
    addEntry(1, 3, u"General Settings", u"businesssettings.gif", u"EditBusinessSettings",
             [](A& p) { settingsScreens().showBusinessSettings(&p); });
    addEntry(1, 5, u"Sales Tax Setup", u"taxsetup.gif", u"EditTaxRates",
             [](A& p) { reportScreens().showTaxRates(&p); });
    addEntry(1, 7, u"Email Server Setup", u"emailsetup.gif", u"EditEmailSetup",
             [](A& p) { settingsScreens().showEmailSettings(&p); });
    addEntry(1, 9, u"Currency Setup", u"currencydenominations.gif", u"",
             [](A& p) { settingsScreens().showCurrencyDenominations(&p); });
    addEntry(1, 13, u"Payment Methods", u"paymentmethods.gif", u"EditPaymentMethods",
             [](A& p) { settingsScreens().showPaymentMethods(&p); });
    addEntry(1, 15, u"Printer Settings", u"printersetup.gif", u"",
             [](A& p) { settingsScreens().showPrintersSetup(&p); });
    addEntry(1, 17, u"Cash Drawer Setup", u"cashdrawersetup.gif", u"",
             [](A& p) { salesScreens().showCashDrawerSetup(&p); });
    addEntry(1, 19, u"SMS Carriers Setup", u"smssetup.gif", u"EditSMSCarriers",
             [](A& p) { settingsScreens().showSmsCarriers(&p); });

    addEntry(3, 1, u"Customer Terms", u"consenttermssetup.gif", u"", [](A& p) {
        settingsScreens().showGenericTypes(&p, u"CustomerConsentTermType", u"Customer Terms", u"Term", 900,
                                           400);
    });
    addEntry(3, 3, u"Customers", u"customersetup.gif", u"",
             [](A& p) { customerScreens().showCustomers(&p, 1, 0, 0); });
    addEntry(3, 5, u"Job Titles", u"jobtitlesetup.gif", u"", [](A& p) {
        settingsScreens().showGenericTypes(&p, u"JobTitleType", u"Job Titles", u"Title", 600, 400);
    });
    addEntry(3, 7, u"Employees", u"employeesetup.gif", u"EditEmployees", [](A& p) {
        zekButton* button = p.findButton(u"Employees");
        if (button)
            p.runEmployeesChoice(p.showMenuBelow(*button, {{u"Setup", 1},
                                                           {nullptr, kSeparator},
                                                           {u"Schedule", 2},
                                                           {nullptr, kSeparator},
                                                           {u"Vacations/Time-off", 3}}));
    });
    addEntry(3, 9, u"Labor Hours", u"laborhours.gif", u"EditLaborHours",
             [](A& p) { employeeScreens().showLaborRecords(&p); });
    addEntry(3, 11, u"Payroll Entries", u"payrollentries.gif", u"EditPayrollEntries",
             [](A& p) { employeeScreens().showPayroll(&p); });
    addEntry(3, 15, software->isCellular() ? u"Suppliers and Carriers" : u"Suppliers", u"suppliersetup.gif",
             u"EditSuppliers", [](A& p) { inventoryScreens().showSuppliers(&p, 0); });
    addEntry(3, 19, u"Marketing Campaign", u"marketing.gif", u"SendMarketingMaterial",
             [](A& p) { customerScreens().showMarketing(&p); });

    addEntry(5, 1, u"Payment Gateway", u"paymentgateway.gif", u"EditPaymentGateway",
             [](A& p) { settingsScreens().showPaymentGatewaySetup(&p); });
    addEntry(5, 3, u"Gift Certificates", u"giftcards.gif", u"EditGiftCards",
             [](A& p) { salesScreens().showGiftCertificates(&p, 1, zekString(), zekString()); });
    addEntry(5, 5, u"Promotions", u"pricechange.gif", u"",
             [](A& p) { salesScreens().showPromotions(&p, 1, zekString()); });
    addEntry(5, 7, u"Cash Tips", u"cashtips.gif", u"", [](A& p) { salesScreens().showCashTips(&p); });
    if (!gasStation)
        addEntry(5, 9, u"Expense History", u"expenseshistory.gif", u"",
                 [](A& p) { reportScreens().showExpenses(&p, zekString(), zekString()); });
    addEntry(5, 11, u"Refund History", u"refundhistory.gif", u"EditRefunds",
             [](A& p) { salesScreens().showRefunds(&p); });
    addEntry(5, 13, u"Payment History", u"paymenthistory.gif", u"EditPayments",
             [](A& p) { salesScreens().showPaymentHistory(&p); });
    addEntry(5, 15, u"Returns History", u"returnshistory.gif", u"",
             [](A& p) { salesScreens().showReturnsHistory(&p); });
    addEntry(5, 17, u"Sales Cost Base", u"edit.gif", u"EditSalesCostBase",
             [](A& p) { inventoryScreens().showSalesCost(&p); });
    addEntry(5, 19, u"Reports", u"reports.gif", u"", [](A& p) {
        zekButton* button = p.findButton(u"Reports");
        if (button)
            p.runReportsChoice(p.showMenuBelow(*button, {{u"Exportable Reports", 1},
                                                         {u"Other Reports", 2},
                                                         {nullptr, kSeparator},
                                                         {u"Customer Activity Report", 3}}));
    });

    if (software->isFulfillmentEnabled())
        addEntry(7, 1, u"Ship Order", u"shiporder.gif", u"ShipOrders",
                 [](A& p) { salesScreens().showOrderFulfillment(&p); });
    else if (restaurant)
        addEntry(7, 1, u"Floor Layout", u"floorlayout.gif", u"",
                 [](A& p) { editionModuleScreens().showRestaurantLayout(&p); });
    addEntry(7, 11, u"Tax Payments", u"cash.gif", u"",
             [](A& p) { reportScreens().showTaxPayments(&p, zekString(), zekString()); });
    addEntry(7, 13, u"Paid Commissions", u"cash.gif", u"",
             [](A& p) { employeeScreens().showCommissionPayments(&p, zekString(), zekString()); });
    if (!gasStation)
        addEntry(7, 17, u"Import Data", u"importdata.gif", u"",
                 [](A& p) { settingsScreens().showDataImport(&p); });
    addEntry(7, 19, u"Utilities", u"utilities.gif", u"", [](A& p) {
        zekButton* button = p.findButton(u"Utilities");
        if (button)
            p.runUtilitiesChoice(
                p.showMenuBelow(*button, {{u"Loan Payment Calculator", 3}, {u"Standard Calculator", 5}}));
    });

    if (gasStation) {
        addEntry(9, 1, u"Gas Station Settings", u"setup.gif", u"",
                 [](A& p) { gasStationScreens().showGasStationSettings(&p); });
        addEntry(9, 3, u"Fuel Type Setup", u"fueltypesetup.gif", u"",
                 [](A& p) { gasStationScreens().showFuelTypes(&p); });
        addEntry(9, 5, u"Fuel Tank Setup", u"fueltanksetup.gif", u"",
                 [](A& p) { gasStationScreens().showFuelTanks(&p); });
        addEntry(9, 7, u"Fuel Pump Setup", u"fuelpumpsetup.gif", u"",
                 [](A& p) { gasStationScreens().showFuelPumps(&p); });
        addEntry(9, 11, u"Product Setup", u"productsetup.gif", u"EditProducts",
                 [](A& p) { inventoryScreens().showProduct(&p, 0); });
    } else {
        addEntry(9, 1, u"Department Setup", u"departmentsetup.gif", u"",
                 [](A& p) { inventoryScreens().showDepartments(&p, 1, 0); });
        addEntry(9, 3, u"Category Setup", u"categorysetup.gif", u"",
                 [](A& p) { inventoryScreens().showCategories(&p, u"STOCK", 1); });
        addEntry(9, 5, u"Product Setup", u"productsetup.gif", u"EditProducts",
                 [](A& p) { inventoryScreens().showProduct(&p, 0); });
        if (!salon)
            addEntry(9, 7, u"Product Add-ons", u"productoptionssetup.gif", u"EditProducts",
                     [](A& p) { inventoryScreens().showProductAddOns(&p); });
        if (restaurant)
            addEntry(9, 9, u"Product Modifiers", u"productmodifiers.gif", u"EditProducts",
                     [](A& p) { editionModuleScreens().showModifierSetup(&p); });
        addEntry(9, 11, u"Stock Adjustment(s)", u"inventoryadjustments.gif", u"MakeInventoryAdjustments",
                 [](A& p) { inventoryScreens().showInventoryAdjustments(&p); });
        addEntry(9, 13, u"Purchase Orders", u"purchaseorders.gif", u"CreatePurchaseOrders",
                 [](A& p) { inventoryScreens().showPurchaseOrders(&p); });
        addEntry(9, 15, u"Receive Inventory", u"receiveinventory.gif", u"ReceiveInventory",
                 [](A& p) { inventoryScreens().showReceiveInventory(&p); });
        addEntry(9, 17, u"Received Inventory", u"receivedinventoryhistory.gif", u"ReceiveInventory",
                 [](A& p) { inventoryScreens().showReceivedInventoryHistory(&p); });
    }
    addEntry(9, 19, u"Exit Administration", u"exit.gif", u"", [](A& p) {
        if (p.exitListener) p.exitListener->onExit(p.getId());
    });

    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    for (Entry& entry : entries) {
        entry.button->setText(entry.caption);
        entry.button->setActionHandler(this);
        entry.button->setImage(images + entry.image, 0);
    }
}

void App_AdminPanel::layoutButtons() {
    addColumn(25, 0);
    for (int i = 0; i < 5; ++i) {
        if (i > 0) addColumn(10, 0);
        addColumn(F, 0);
    }
    addColumn(25, 0);
    addRow(80, 0);
    for (int i = 0; i < 10; ++i) {
        if (i > 0) addRow(5, 0);
        addRow(F, 0);
    }
    addRow(F, 0);
    add(&titleLabel, 0, 0, 11, 1);
    for (Entry& entry : entries) add(entry.button.get(), entry.column, entry.row, 1, 1);
}

zekButton* App_AdminPanel::findButton(const zekString& caption) {
    for (Entry& entry : entries)
        if (entry.caption.compare(caption) == 0) return entry.button.get();
    return nullptr;
}

void App_AdminPanel::actionPerformed(ActionEvent* event) {
    if (!event) return;
    for (Entry& entry : entries) {
        if (event->getSourceId() != entry.button->getId()) continue;
        if (entry.right.length() > 0 && !requireRight(this, entry.right)) return;
        entry.action(*this);
        return;
    }
}

int App_AdminPanel::showMenuBelow(zekButton& button,
                                  const std::vector<std::pair<const char16_t*, int>>& items) {
    zekPopupMenu menu;
    for (const auto& item : items) {
        if (item.second == kSeparator)
            menu.addSeparator();
        else
            menu.addItem(item.first, item.second);
    }
    zekPoint point(button.getX(), button.getY() + button.getHeight());
    clientToScreen(point);
    int chosen = menu.show(point.x, point.y, getWindow());
    return chosen > 0 ? chosen : 0;
}

void App_AdminPanel::runEmployeesChoice(int choice) {
    if (choice == 1)
        employeeScreens().showEmployees(this, 0);
    else if (choice == 2)
        employeeScreens().showEmployeeSchedule(this);
    else if (choice == 3)
        employeeScreens().showTimeOff(this);
}

void App_AdminPanel::runReportsChoice(int choice) {
    if (choice == 1)
        reportScreens().showFilteredReports(this);
    else if (choice == 2)
        reportScreens().showReportViewer(this);
    else if (choice == 3)
        customerScreens().showCustomerHistoryReport(this, zekString());
}

void App_AdminPanel::runUtilitiesChoice(int choice) {
    if (choice == 3)
        editionModuleScreens().showLoanCalculator(this);
    else if (choice == 5)
        launchCalculator(this);
}
