// render-shell: the program's pages as a shop owner sees them, each painted onto an off-screen
// image of the main window's size and written as a PNG: the login page, the administration page
// and, for every edition that has its dashboard, the front screen after the administrator has
// logged in. The data is a fresh database of the program's schema in a temporary folder with a
// few customers, airtime payments and repair orders entered through the records.
//
//     render-shell [output folder] [theme]
//
// The output folder is the current one when none is given. The window's title bar and menu bar
// are the desktop's and are not drawn.

#include "app/customers/CustomerScreens.h"
#include "app/shell/App_Software.h"
#include "app/shell/MorvaneMainFrame.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "app/shell/startupSteps.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/operations/AirtimePayment.h"
#include "records/operations/Appointment.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/FuelSale.h"
#include "records/operations/FuelType.h"
#include "records/operations/GasStationStoreSale.h"
#include "records/operations/RepairOrder.h"
#include "records/operations/SMSCarrier.h"
#include "records/operations/TenderInfo.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/zekApplication.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// The running tool's program, for its messages.
const RenderedProgram* program = nullptr;

// One line per edition whose dashboard the program has: its key and the file of its front screen.
struct EditionPage {
    const char16_t* key;
    const char* file;
};
const EditionPage kEditionPages[] = {
    {u"QuvoCellular", "front-screen-cellular.png"},      {u"QuvoRetail", "front-screen-retail.png"},
    {u"QuvoWholesale", "front-screen-wholesale.png"},    {u"QuvoRental", "front-screen-title-rental.png"},
    {u"QuvoJewelry", "front-screen-jewelry.png"},        {u"QuvoRestaurant", "front-screen-restaurant.png"},
    {u"QuvoGasStation", "front-screen-gas-station.png"}, {u"QuvoSalon", "front-screen-salon.png"},
};

// An airtime payment or a repair order: whose handset, what was asked, the carrier's
// confirmation (a payment) or the repair's status, the day it was entered and the amount.
struct Service {
    int customer;
    const char16_t* imei;
    const char16_t* description;
    const char16_t* detail;
    const char16_t* day;
    double amount;
};

// Enters each service for its customer's telephone with the carrier, as the logged-in user.
template <class Record, class Finish>
bool enter(const std::vector<Service>& services, const zekString& carrierId,
           const std::vector<Customer>& customers, const char* what, Finish finish) {
    for (const Service& service : services) {
        Record record;
        record.CarrierID = carrierId;
        record.CustomerID = customers[service.customer].zekuid;
        record.EmployeeID = getApplication().getCurrentUserId();
        record.IMEI = service.imei;
        record.Telephone = customers[service.customer].Telephone;
        record.Description = service.description;
        record.EntryDate = service.day;
        finish(record, service);
        zekString message;
        if (!program->saved(record.save(message), message, what)) return false;
    }
    return true;
}

// Today's day sheet of a gas station: two grades with their pump sales, two store items, the
// tenders and the sales tax, as the site controller's journals would bring them in.
bool seedGasStationDay() {
    zekString message;
    zekString today;
    todayYmd(today);
    int existed = 0;
    const char16_t* const grades[][2] = {{u"Regular Unleaded", u"001"}, {u"Premium Unleaded", u"002"}};
    for (const auto& grade : grades) {
        FuelType type;
        type.Name = grade[0];
        type.MappedFuelGradeID = grade[1];
        if (!program->saved(type.save(message), message, "fuel type")) return false;
    }
    const struct {
        const char16_t* grade;
        const char16_t* time;
        double gallons;
        double amount;
    } pumps[] = {
        {u"001", u"071502", 11.4, 39.84}, {u"001", u"083011", 8.25, 28.83}, {u"002", u"091745", 12.6, 52.79}};
    for (const auto& pump : pumps) {
        FuelSale sale;
        sale.EntryDate = sale.EventDate = today;
        sale.EventTime = pump.time;
        sale.PositionID = u"1";
        sale.FuelTypeID = pump.grade;
        sale.Gallons = pump.gallons;
        sale.Amount = pump.amount;
        if (!program->saved(sale.saveImported(message, existed), message, "fuel sale")) return false;
    }
    const struct {
        const char16_t* code;
        const char16_t* description;
        double quantity;
        double amount;
    } items[] = {{u"012000001291", u"Spring water 1 l", 3, 4.47},
                 {u"028400090896", u"Potato chips", 2, 3.98}};
    for (const auto& item : items) {
        GasStationStoreSale sale;
        sale.EntryDate = sale.EventDate = today;
        sale.EventTime = u"101500";
        sale.POSCode = item.code;
        sale.Description = item.description;
        sale.Quantity = item.quantity;
        sale.Amount = item.amount;
        if (!program->saved(sale.saveImported(message, existed), message, "store sale")) return false;
    }
    const struct {
        const char16_t* name;
        double amount;
    } tenders[] = {{u"Cash", 68.67}, {u"Credit", 61.24}};
    for (const auto& tender : tenders) {
        TenderInfo info;
        info.EntryDate = info.EventDate = today;
        info.EventTime = u"120000";
        info.TenderName = tender.name;
        info.Amount = tender.amount;
        if (!program->saved(info.saveImported(message, existed), message, "tender")) return false;
    }
    CollectedTax tax;
    tax.EntryDate = tax.EventDate = today;
    tax.EventTime = u"120000";
    tax.TaxID = u"STATE";
    tax.TaxableAmount = 8.45;
    tax.CollectedTaxAmount = 0.59;
    return program->saved(tax.saveImported(message, existed), message, "collected tax");
}

// Three stylists and today's book: cuts, colour and a manicure, one of them running already.
bool seedSalonDay() {
    zekString message;
    zekString today;
    todayYmd(today);
    const struct {
        const char16_t* first;
        const char16_t* last;
        zekColor background;
    } stylists[] = {{u"Ana", u"Souza", zekColor(214, 234, 248)},
                    {u"Bea", u"Lindqvist", zekColor(250, 219, 216)},
                    {u"Chloe", u"Martin", zekColor(213, 245, 227)}};
    std::vector<zekString> ids;
    for (const auto& stylist : stylists) {
        Employee employee;
        employee.FirstName = stylist.first;
        employee.LastName = stylist.last;
        employee.LocationNumber = u"1";
        employee.IsServiceStaff = 1;
        employee.BackgroundColor = stylist.background;
        employee.ForegroundColor = zekColor(0, 0, 0);
        if (!program->saved(employee.save(message), message, "stylist")) return false;
        ids.push_back(employee.zekuid);
    }
    const struct {
        int stylist;
        const char16_t* customer;
        const char16_t* service;
        const char16_t* time;
        int minutes;
        const char16_t* status;
    } book[] = {{0, u"Maria Delgado", u"Women's cut and blow-dry", u"1000", 60, u"INPROGRESS"},
                {0, u"Priya Raman", u"Root touch-up", u"1130", 90, u"ACTIVE"},
                {1, u"Lucia Ferreira", u"Manicure", u"1015", 45, u"WAITING"},
                {1, u"Kevin Osei", u"Men's cut", u"1400", 30, u"ACTIVE"},
                {2, u"Tom Brennan", u"Beard trim", u"1200", 15, u"ACTIVE"},
                {2, u"Maria Delgado", u"Full highlights", u"1500", 120, u"ACTIVE"}};
    for (const auto& booking : book) {
        Appointment appointment;
        appointment.AppointmentDate = today;
        appointment.ScheduleeID = ids[booking.stylist];
        appointment.CustomerID = u"walk-in";
        appointment.Name = booking.customer;
        appointment.ServiceName = booking.service;
        appointment.AppointmentTime = booking.time;
        appointment.AppointmentLengthInMinutes = booking.minutes;
        appointment.AppointmentStatus = booking.status;
        if (!program->saved(appointment.save(message), message, "appointment")) return false;
    }
    return true;
}

// Customers with phone service, their airtime payments (most waiting for the carrier) and their
// handsets in for repair, entered by the administrator at the main location.
bool seedCellularStore() {
    zekString message;
    SMSCarrier carrier;
    carrier.CarrierName = u"Verano Wireless";
    carrier.EmailDomain = u"sms.veranowireless.example";
    if (!program->saved(carrier.save(message), message, "carrier")) return false;

    const char16_t* const people[][3] = {
        {u"Maria", u"Delgado", u"3055550142"},  {u"Kevin", u"Osei", u"3055550178"},
        {u"Priya", u"Raman", u"3055550119"},    {u"Tom", u"Brennan", u"3055550163"},
        {u"Lucia", u"Ferreira", u"3055550127"},
    };
    std::vector<Customer> customers;
    for (const auto& person : people) {
        Customer customer;
        customer.FirstName = person[0];
        customer.LastName = person[1];
        customer.Telephone = person[2];
        customer.MobilePhone = person[2];
        if (!program->saved(customer.save(message), message, "customer")) return false;
        customers.push_back(customer);
    }

    const std::vector<Service> payments = {
        {0, u"356938035643809", u"Monthly unlimited plan", u"", u"20261226", 50},
        {1, u"490154203237518", u"Prepaid top-up", u"", u"20261226", 25},
        {2, u"353918058376214", u"International calling add-on", u"", u"20261224", 15},
        {3, u"357805023984942", u"Monthly talk and text", u"", u"20261222", 35},
        {4, u"352099001761481", u"Prepaid top-up", u"VW-884213", u"20261221", 20},
        {0, u"356938035643809", u"Monthly unlimited plan", u"VW-871005", u"20261126", 50},
    };
    const std::vector<Service> repairs = {
        {1, u"490154203237518", u"Cracked screen, touch still works", u"In Progress", u"20261226", 129},
        {2, u"353918058376214", u"Does not charge; port full of lint", u"Not Started", u"20261224", 45},
        {3, u"357805023984942", u"Water damage, will not power on", u"Not Started", u"20261223", 0},
        {4, u"352099001761481", u"Battery swells, back cover lifting", u"Repaired", u"20261219", 69},
    };
    return enter<AirtimePayment>(payments, carrier.zekuid, customers, "airtime payment",
                                 [](AirtimePayment& payment, const Service& service) {
                                     payment.ReferenceNumber = service.detail;
                                     payment.PaymentAmount = service.amount;
                                 }) &&
           enter<RepairOrder>(repairs, carrier.zekuid, customers, "repair order",
                              [](RepairOrder& repair, const Service& service) {
                                  repair.RepairStatus = service.detail;
                                  repair.EstimatedRepairAmount = service.amount;
                              });
}

// The main window of the edition, logged in as the built-in administrator when logIn is set.
class Window {
public:
    explicit Window(bool logIn) : frame(&frontScreen) {
        WindowEvent opening;
        frame.onOpening(opening);
        if (!logIn) return;
        frame.getLoginPanel().getUserNameField().setText(getProgramDefault(u"Administrator", u"UserName"));
        frame.getLoginPanel().getPasswordField().setText(getProgramDefault(u"Administrator", u"Password"));
        loggedIn = frame.submitLogin() == 1;
        if (!loggedIn) std::fprintf(stderr, "render-shell: the administrator's login was refused\n");
    }
    ~Window() {
        if (loggedIn) frame.logout();
    }
    bool render(const std::string& path) {
        return renderToPng(*frame.getContentPanel(), kWidth, kHeight, path);
    }

    App_CustomerDashboard frontScreen;
    MorvaneMainFrame frame;
    bool loggedIn = false;
};

bool renderPages(const std::string& folder) {
    bool ok = true;
    {
        Window window(false);
        ok = window.render(folder + "/login-page.png") && ok;
    }
    {
        Window window(true);
        window.frame.showAdminPanel(window.frontScreen.getId());
        ok = window.loggedIn && window.render(folder + "/administration-page.png") && ok;
    }
    for (const EditionPage& page : kEditionPages) {
        App_Software::getInstance()->setEditionKeyForTesting(page.key);
        Window window(true);
        ok = window.loggedIn && window.render(folder + "/" + page.file) && ok;
    }
    App_Software::getInstance()->setEditionCellular();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::string output;
    if (!startRendering(argc, argv, "render-shell [output folder] [theme]", output, ".")) return 2;
    // The program's own defaults file and images, as they ship beside it.
    RenderedProgram rendered("render-shell", QUVO_PROGRAM_FOLDER);
    if (!rendered.ready()) return 1;
    program = &rendered;
    // The profile dashboards show the real customer panel.
    CustomerScreens customerScreenSet;
    setCustomerScreens(&customerScreenSet);
    rendered.logInAdministrator();
    bool ok = seedCellularStore() && seedGasStationDay() && seedSalonDay();
    rendered.logOut();
    ok = ok && renderPages(output);
    setCustomerScreens(nullptr);
    program = nullptr;
    return ok ? 0 : 1;
}
