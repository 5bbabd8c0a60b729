#pragma once

#include "foundation/zekString.h"

#include <vector>

class GasStationPollingSettings;
class ICustomerProfilePanel;
class IDatabase;
class OrderPayment;
class PurchaseOrderHeader;
class QuoteHeader;
struct SelectedOption;
struct SqlStatement;
class zekComboBox;
class zekComponent;
class zekEmail;

// The e-mail settings record: the two 'Y'/'N' flags (mail program, SSL) and the six texts in
// their stored order (sender, server, port, user, password, mail profile).
struct EmailSettingsRecord {
    zekString useMapi;
    zekString useSsl;
    zekString texts[6];
};

// What the day sheet's entry forms hand back once saved.
struct ExpenseFormValues {
    zekString paidToId, paidToName, paymentType, paymentNumber, description, invoiceNo;
    double paymentAmount = 0;
    // The day the form opens on; the day chosen in it once saved.
    zekString paymentDate;
};
struct FuelSaleFormValues {
    zekString positionId, fuelTypeId;
    double gallons = 0;
    double amount = 0;
};
struct StoreSaleFormValues {
    zekString transactionId, posCode, posCodeFormat, description;
    double regularPrice = 0;
    double salePrice = 0;
    double quantity = 0;
    double amount = 0;
    double adjustmentAmount = 0;
};
struct TenderFormValues {
    zekString tenderName;
    double amount = 0;
    zekString cardType, authorizationResponseCode, approvalReferenceCode, approvalDate, approvalTime,
        accountNumber, accountFirstName, accountLastName;
};
struct CollectedTaxFormValues {
    zekString taxId;
    double taxableAmount = 0;
    double collectedTaxAmount = 0;
    zekString transactionId;
};

// The screens and services of the later subsystems that the shell opens. One interface per
// subsystem; each dialog is one operation taking the owner and the values the dialog is made
// with. The shell keeps one instance of each, and every subsystem installs its own at start-up.
// Until then an operation opens nothing and answers 0, leaving its outs untouched.

// Told by the sale screen after each successful save of its order: the order's zekuid and
// its number.
class App_OrderSavelistener {
public:
    virtual ~App_OrderSavelistener() = default;
    virtual void orderSaved(const zekString& orderId, const zekString& orderNumber) = 0;
};

// A modifier chosen for a sale line: its name and its price as typed or stored.
struct ChosenModifier {
    zekString name;
    zekString price;
};

// Sales and payments.
// A column of the query viewer: the result column shown (matched without regard to case), its
// caption, its width weight and its grid type.
struct QueryViewerColumn {
    zekString name;
    zekString caption;
    int width = 1;
    int gridType = 1;
};

// The business's own name, address and contact data, deciphered.
struct CompanyProfileBlock {
    zekString companyname;
    zekString companyaddress;
    zekString companyaddress2; // the town line: city, state and ZIP code
    zekString companycity;
    zekString companystate;
    zekString companyzipcode;
    zekString companytelephone;
    zekString companyfax;
    zekString companyemail;
    zekString companywebsite;
};

class ISalesScreens {
public:
    virtual ~ISalesScreens() = default;
    virtual int showCashDrawerSetup(zekComponent* owner) { return 0; }
    virtual int showGiftCertificates(zekComponent* owner, int mode, const zekString& first,
                                     const zekString& second) {
        return 0;
    }
    virtual int showPromotions(zekComponent* owner, int mode, const zekString& text) { return 0; }
    virtual int showCashTips(zekComponent* owner) { return 0; }
    virtual int showRefunds(zekComponent* owner) { return 0; }
    virtual int showPaymentHistory(zekComponent* owner) { return 0; }
    virtual int showReturnsHistory(zekComponent* owner) { return 0; }
    virtual int showOrderFulfillment(zekComponent* owner) { return 0; }
    virtual int showStartCashierShift(zekComponent* owner) { return 0; }
    virtual int showCloseCashierShift(zekComponent* owner) { return 0; }
    // The sale screen on a new order of that type for the customer (empty: none), with a line
    // per product id and the two texts it records; the order id out.
    virtual int newOrder(zekComponent* owner, const zekString& orderType, zekString& orderId,
                         const zekString& customerId, const std::vector<zekString>& productIds,
                         const zekString& firstText, const zekString& secondText,
                         App_OrderSavelistener* listener = nullptr) {
        return 0;
    }
    // The sale screen on a stored order, by its zekuid or else by its number.
    virtual int openOrder(zekComponent* owner, const zekString& orderId,
                          App_OrderSavelistener* listener = nullptr) {
        return 0;
    }
    // The sale screen on a stored order, by its number only.
    virtual int openOrderByNumber(zekComponent* owner, const zekString& orderNumber,
                                  App_OrderSavelistener* listener = nullptr) {
        return 0;
    }
    // The sale screen, made for the customer (empty: none), on a new "Pickup" order with a line
    // per product id and the reference recorded on it; 1 with the order id when it was saved.
    virtual int newPickupOrder(zekComponent* owner, const zekString& customerId, zekString& orderId,
                               const std::vector<zekString>& productIds, const zekString& referenceId,
                               const zekString& referenceType, App_OrderSavelistener* listener = nullptr) {
        return 0;
    }
    // A refund for the customer entered and saved (the refund right checked); 1 when saved.
    virtual int enterRefund(zekComponent* owner, const zekString& customerId) { return 0; }
    virtual int showQuotes(zekComponent* owner) { return 0; }
    virtual int showLayaways(zekComponent* owner) { return 0; }
    // The open orders list; picked 1 with the chosen order's number.
    virtual int showOpenOrders(zekComponent* owner, int& picked, zekString& orderNumber) { return 0; }
    // Records a cash tip; 1 with its reported date, 0 with the error text when it was not saved.
    virtual int reportCashTip(zekComponent* owner, zekString& reportedDate, zekString& error) { return 0; }
    // Opens the cash drawer by hand, logging the user and the reason.
    virtual int openCashDrawer(const zekString& userName, const zekString& reason) { return 0; }
    // One payment taken in the payment entry dialog (preset type empty: the user chooses): 1 with
    // the entry copied into the record, 0 leaving it unchanged. The caller fills and saves the rest.
    virtual int enterPayment(zekComponent* owner, double amountDue, OrderPayment& payment,
                             const zekString& presetType) {
        return 0;
    }
};

// Inventory and purchasing.
class IInventoryScreens {
public:
    virtual ~IInventoryScreens() = default;
    virtual int showSuppliers(zekComponent* owner, int mode) { return 0; }
    virtual int showDepartments(zekComponent* owner, int mode, int second) { return 0; }
    virtual int showCategories(zekComponent* owner, const zekString& categoryType, int mode) { return 0; }
    virtual int showProduct(zekComponent* owner, int value) { return 0; }
    virtual int showProductAddOns(zekComponent* owner) { return 0; }
    // The sale screen's choice among the selections of that add-on set; the result flag, with the
    // chosen options (in the table's order) after OK.
    virtual int selectProductAddOns(zekComponent* owner, const zekString& setName,
                                    std::vector<SelectedOption>& options) {
        return 0;
    }
    virtual int showInventoryAdjustments(zekComponent* owner) { return 0; }
    virtual int showPurchaseOrders(zekComponent* owner) { return 0; }
    virtual int showReceiveInventory(zekComponent* owner) { return 0; }
    virtual int showReceivedInventoryHistory(zekComponent* owner) { return 0; }
    virtual int showSalesCost(zekComponent* owner) { return 0; }
    // The supplier form; 1 with the saved supplier's id and name.
    virtual int showSupplierForm(zekComponent* owner, int mode, zekString& id, zekString& name) { return 0; }
    // The category form of that type; id and name come in as the category to edit (empty for a
    // new one) and go out as the saved one. Answers the result flag.
    virtual int showCategoryForm(zekComponent* owner, const zekString& categoryType, zekString& id,
                                 zekString& name) {
        return 0;
    }
};

// Customer management and marketing.
class ICustomerScreens {
public:
    virtual ~ICustomerScreens() = default;
    virtual int showCustomers(zekComponent* owner, int first, int second, int third) { return 0; }
    virtual int showMarketing(zekComponent* owner) { return 0; }
    virtual int showCustomerHistoryReport(zekComponent* owner, const zekString& customerId) { return 0; }
    // The customer form made with the three flags; 1 with the saved customer's id and name.
    virtual int showCustomerForm(zekComponent* owner, int first, int second, int third, zekString& id,
                                 zekString& name) {
        return 0;
    }
    // The same form on a stored customer; 1 when it was saved.
    virtual int editCustomer(zekComponent* owner, const zekString& customerId) { return 0; }
    // A new customer profile panel, owned by the caller; null when none is installed.
    virtual ICustomerProfilePanel* createCustomerProfilePanel() { return nullptr; }
};

// Employees, time clock and payroll.
class IEmployeeScreens {
public:
    virtual ~IEmployeeScreens() = default;
    virtual int showEmployees(zekComponent* owner, int value) { return 0; }
    virtual int showChangePassword(zekComponent* owner) { return 0; }
    // The clock card, clocking in (1) or out (0).
    virtual int showClockCard(zekComponent* owner, int clockIn) { return 0; }
    virtual int showEmployeeSchedule(zekComponent* owner) { return 0; }
    virtual int showTimeOff(zekComponent* owner) { return 0; }
    virtual int showLaborRecords(zekComponent* owner) { return 0; }
    virtual int showPayroll(zekComponent* owner) { return 0; }
    virtual int showCommissionPayments(zekComponent* owner, const zekString& first, const zekString& second) {
        return 0;
    }
};

// Reports, expenses and taxes.
class IReportScreens {
public:
    virtual ~IReportScreens() = default;
    virtual int showTaxRates(zekComponent* owner) { return 0; }
    virtual int showExpenses(zekComponent* owner, const zekString& day, const zekString& payeeId) {
        return 0;
    }
    virtual int showTaxPayments(zekComponent* owner, const zekString& first, const zekString& second) {
        return 0;
    }
    virtual int showFilteredReports(zekComponent* owner) { return 0; }
    virtual int showReportViewer(zekComponent* owner) { return 0; }
    // Records a new expense; 1 with its date, 0 with the error text when it was not saved.
    virtual int enterNewExpense(zekComponent* owner, zekString& date, zekString& error) { return 0; }
    // The form for one expense, which saves nothing itself; 1 with the values when the user saved.
    virtual int showExpenseForm(zekComponent* owner, ExpenseFormValues& values) { return 0; }
    // The rows of a SELECT in a read-only grid under that title, with the columns in that order.
    virtual int showQueryViewer(zekComponent* owner, const SqlStatement& sql, const zekString& title,
                                const std::vector<QueryViewerColumn>& columns) {
        return 0;
    }
    // A self-contained page for the browser: 1 with the page, 0 with "" for a document without lines.
    virtual int buildQuoteHtml(const QuoteHeader& quote, zekString& page) { return 0; }
    virtual int buildPurchaseOrderHtml(const PurchaseOrderHeader& order, zekString& page) { return 0; }
};

// Settings and administration.
class ISettingsScreens {
public:
    virtual ~ISettingsScreens() = default;
    virtual int showCompanyProfile(zekComponent* owner) { return 0; }
    virtual int showBusinessSettings(zekComponent* owner) { return 0; }
    virtual int showEmailSettings(zekComponent* owner) { return 0; }
    virtual int showCurrencyDenominations(zekComponent* owner) { return 0; }
    virtual int showPaymentMethods(zekComponent* owner) { return 0; }
    virtual int showPrintersSetup(zekComponent* owner) { return 0; }
    virtual int showSmsCarriers(zekComponent* owner) { return 0; }
    virtual int showPaymentGatewaySetup(zekComponent* owner) { return 0; }
    virtual int showDataImport(zekComponent* owner) { return 0; }
    // The list editor, resized to width x height before it is shown.
    virtual int showGenericTypes(zekComponent* owner, const zekString& listName, const zekString& title,
                                 const zekString& itemCaption, int width, int height) {
        return 0;
    }
    // The database export's connection dialog: 1 SQL Server, 2 MariaDB, 3 DB2, 4 SQLite.
    virtual int showExportDatabase(zekComponent* owner, int targetKind) { return 0; }
    // 1 with the settings when the e-mail settings file could be read.
    virtual int loadEmailSettings(EmailSettingsRecord& settings) { return 0; }
    // Sends to the customer's e-mail address; 0 when it has none.
    virtual int emailCustomer(zekEmail& sender, const zekString& customerId, const zekString& subject,
                              const zekString& message) {
        return 0;
    }
    // Sends the text as e-mail to the gateway of the customer's mobile carrier: 1 when a send was
    // tried (its outcome shown), 0 with the reason when nothing was sent.
    virtual int sendSmsToCustomer(const zekString& customerId, const zekString& message, zekString& error) {
        return 0;
    }
    // Lists every active SMS carrier in the combo box (text the name, value the key).
    virtual int fillSmsCarrierCombo(zekComboBox& combo) { return 0; }
    // The send e-mail dialog on that address.
    virtual int showSendEmail(zekComponent* owner, const zekString& address) { return 0; }
    // Reads the company profile, saving a default one when the database holds none.
    virtual int loadCompanyProfile(IDatabase* database) { return 0; }
    // The same, into the caller's block.
    virtual int loadCompanyProfile(IDatabase* database, CompanyProfileBlock& block) { return 0; }
};

// Gas station back office.
class IGasStationScreens {
public:
    virtual ~IGasStationScreens() = default;
    virtual int showGasStationSettings(zekComponent* owner) { return 0; }
    virtual int showFuelTypes(zekComponent* owner) { return 0; }
    virtual int showFuelTanks(zekComponent* owner) { return 0; }
    virtual int showFuelPumps(zekComponent* owner) { return 0; }
    // The entry forms save nothing themselves; 1 with the values when the user saved.
    virtual int showFuelSaleForm(zekComponent* owner, FuelSaleFormValues& values) { return 0; }
    virtual int showStoreSaleForm(zekComponent* owner, StoreSaleFormValues& values) { return 0; }
    virtual int showTenderForm(zekComponent* owner, TenderFormValues& values) { return 0; }
    virtual int showCollectedTaxForm(zekComponent* owner, CollectedTaxFormValues& values) { return 0; }
    // The lists of one day (a day is eight digits) that edit and save their own rows: of one
    // fuel type (zekuid), POS code, tender name or tax id. The two purchase lists answer 1 when
    // they saved anything.
    virtual int showFuelSales(zekComponent* owner, const zekString& day, const zekString& fuelTypeId) {
        return 0;
    }
    virtual int showFuelPurchases(zekComponent* owner, const zekString& day) { return 0; }
    virtual int showStoreSales(zekComponent* owner, const zekString& day, const zekString& posCode) {
        return 0;
    }
    virtual int showStorePurchases(zekComponent* owner, const zekString& day) { return 0; }
    virtual int showTenders(zekComponent* owner, const zekString& day, const zekString& tenderName) {
        return 0;
    }
    virtual int showCollectedTaxes(zekComponent* owner, const zekString& day, const zekString& taxId) {
        return 0;
    }
    // The transaction monitor that imports the site controller's journals with these settings.
    virtual int showPollingMonitor(zekComponent* owner, const GasStationPollingSettings& settings) {
        return 0;
    }
};

// Restaurant, salon, cellular and rental modules.
class IEditionModuleScreens {
public:
    virtual ~IEditionModuleScreens() = default;
    virtual int showRestaurantLayout(zekComponent* owner) { return 0; }
    virtual int showModifierSetup(zekComponent* owner) { return 0; }
    virtual int showLoanCalculator(zekComponent* owner) { return 0; }
    virtual int showKitchenMonitor(zekComponent* owner) { return 0; }
    virtual int showReservations(zekComponent* owner) { return 0; }
    // The dining room's table selector with that frame title, owned by the caller; null when
    // the module is not there.
    virtual zekComponent* createTableSelectorPanel(const zekString& frameTitle) { return nullptr; }
    // Reloads a table selector made above from the stored floor layout.
    virtual void reloadFloorLayout(zekComponent* tableSelector) {}
    // The airtime payment entry on that payment number (empty: a new one); 1 when it saved.
    virtual int showAirtimePayment(zekComponent* owner, const zekString& paymentNumber) { return 0; }
    // The repair order entry on that repair order number (empty: a new one); 1 when it saved.
    virtual int showRepairOrder(zekComponent* owner, const zekString& repairNumber) { return 0; }
    // The general repair order entry.
    virtual int showGeneralRepair(zekComponent* owner, const zekString& first, const zekString& second) {
        return 0;
    }
    // The modifier selection for a sale line; 1 after OK with the chosen modifiers.
    virtual int selectModifiers(zekComponent* owner, std::vector<ChosenModifier>& chosen) { return 0; }
    // Checks a product put on a sale for the customer: the warning is set when a rental goes to
    // the walk-in customer; a unit its last renter never returned asks, and 0 leaves it out.
    virtual int checkRentalLine(zekComponent* owner, int isRental, const zekString& productId,
                                const zekString& serialNumber, const zekString& customerId,
                                zekString& warning) {
        return 0;
    }
    // Takes back a rented unit of the product.
    virtual int returnRental(zekComponent* owner, const zekString& productId, const zekString& serialNumber,
                             const zekString& text) {
        return 0;
    }
    // The salon's appointment request form; a request that books no slot is saved on the
    // waiting list for the logged-in employee. 1 when a request was saved or a slot booked.
    virtual int showAppointmentRequest(zekComponent* owner) { return 0; }
    // The waiting list of appointment requests.
    virtual int showRequestedAppointments(zekComponent* owner) { return 0; }
};

// The shell's instances. A setter takes a non-owning link that must outlive its use; null
// restores the default that opens nothing.
ISalesScreens& salesScreens();
IInventoryScreens& inventoryScreens();
ICustomerScreens& customerScreens();
IEmployeeScreens& employeeScreens();
IReportScreens& reportScreens();
ISettingsScreens& settingsScreens();
IGasStationScreens& gasStationScreens();
IEditionModuleScreens& editionModuleScreens();
void setSalesScreens(ISalesScreens* screens);
void setInventoryScreens(IInventoryScreens* screens);
void setCustomerScreens(ICustomerScreens* screens);
void setEmployeeScreens(IEmployeeScreens* screens);
void setReportScreens(IReportScreens* screens);
void setSettingsScreens(ISettingsScreens* screens);
void setGasStationScreens(IGasStationScreens* screens);
void setEditionModuleScreens(IEditionModuleScreens* screens);
