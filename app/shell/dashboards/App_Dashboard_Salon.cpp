#include "app/shell/dashboards/App_Dashboard_Salon.h"

#include "app/shell/RecordSelector.h"
#include "app/shell/screenServices.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "records/core/Category.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/OrderHeader.h"
#include "records/core/Product.h"
#include "records/operations/BusinessSettings.h"
#include "records/operations/ClockInOutRecord.h"
#include "records/operations/EmployeeSchedule.h"
#include "records/operations/EmployeeService.h"
#include "records/operations/adminDefaults.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

namespace {

constexpr const char16_t* kCancelled = u"CANCELLED";
constexpr const char16_t* kCompleted = u"COMPLETED";
constexpr const char16_t* kCheckout = u"Checkout";
constexpr const char16_t* kAppointmentReference = u"APPOINTMENT";

zekString weekdayOfYmd(const zekString& date) {
    int year = 0, month = 0, day = 0;
    splitYmd(date, year, month, day);
    return weekdayName(year, month, day);
}

zekString titleFor(const zekString& date) {
    return formatDateForDisplay(date) + u" Appointments";
}

int isYes(zekComponent* owner, const zekString& text, const zekString& caption) {
    return owner->showQuestionMessage(text, caption, 5) == kAnswerYes ? 1 : 0;
}

// The zekuid of the appointment's root: the one it is linked to, else itself.
zekString rootOf(const Appointment& appointment) {
    return appointment.LinkedToAppointmentID.length() > 0 ? appointment.LinkedToAppointmentID
                                                          : appointment.zekuid;
}

// The chain whose root the appointment names; 0 when it cannot be read or is empty.
int loadChainOf(const Appointment& appointment, std::vector<Appointment>& chain) {
    return Appointment::loadWithLinked(rootOf(appointment), chain) && !chain.empty() ? 1 : 0;
}

// The number of appointments whose root is the appointment itself; -1 when that cannot be read.
int chainSizeAsRoot(const zekString& id) {
    std::vector<Appointment> chain;
    return Appointment::loadWithLinked(id, chain) ? static_cast<int>(chain.size()) : -1;
}

// The day's active appointments of every business location: the book shows the whole salon.
std::vector<Appointment> appointmentsOfEveryLocation(const zekString& date) {
    std::vector<Appointment> appointments;
    IDatabase* db = getApplication().getDatabase();
    int handle = 0;
    if (!db || !db->RecordsetCreate(handle)) return appointments;
    if (db->RecordsetSetWhereGroupByAndOrderByClause(
            handle, u"AppointmentDate=? and (isactive<>'N' or isactive is null)", {date}) &&
        db->RecordsetOpen(handle, Appointment::tableName(), zekString(), 1) &&
        db->RecordsetMoveFirst(handle)) {
        do {
            appointments.emplace_back();
            appointments.back().loadFromRecordset(handle);
        } while (db->RecordsetMoveNext(handle));
    }
    db->RecordsetClose(handle);
    return appointments;
}

// One entry of the booking dialog's lists: key, caption and a length in minutes.
zekProperty catalogueItem(const zekString& key, const zekString& label, int minutes) {
    zekProperty item;
    item.key = key;
    item.label = label;
    item.firstInt = minutes;
    return item;
}

int cancelOne(Appointment& appointment, zekString& message) {
    appointment.AppointmentStatus = kCancelled;
    return appointment.save(message);
}

int deleteOne(Appointment& appointment, zekString& message) {
    if (Appointment::deleteRow(appointment.zekuid)) return 1;
    if (IDatabase* db = getRecordDatabase()) db->getLastError(message);
    if (message.length() == 0) message = u"The appointment could not be deleted";
    return 0;
}

int checkOutOne(Appointment& appointment, zekString& message) {
    appointment.IsCheckedOut = 1;
    appointment.AppointmentStatus = u"CHECKEDOUT";
    return appointment.save(message);
}

} // namespace

App_Dashboard_Salon::App_Dashboard_Salon() {
    buildComponents();
    layout();
}

App_Dashboard_Salon::~App_Dashboard_Salon() = default;

void App_Dashboard_Salon::buildComponents() {
    todayYmd(displayedDate);
    struct Command {
        const char16_t* caption;
        const char16_t* id;
        const char16_t* image;
    };
    const Command items[] = {
        {u"Lookup Sale", u"LookupSale", u"select.gif"},
        {u"New Sale", u"NewSale", u"order.gif"},
        {u"Lookup Sale By #", u"LookupSaleByNumber", u"select.gif"},
        {u"Lookup Customer", u"LookupCustomer", u"find.gif"},
        {u"Lookup Product", u"LookupProduct", u"scan.gif"},
        {u"Lookup Service", u"LookupService", u"scan.gif"},
        {u"Settings", u"Settings", u"administration.gif"},
        {u"Clock In/Out", u"ClockInOut", u"clockin.gif"},
    };
    commands.setColumns(2);
    commands.setRows(4);
    commands.setImagePosition(1);
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    for (const Command& c : items)
        commands.addItem(c.caption, c.id, images + c.image, themePanelColor(), themePanelTextColor());
    commands.setActionHandler(this);
    calendar.setSelectionHandler(this);
    scheduler.setListener(this);
    scheduler.setTitle(formatTodayForDisplay() + u" Appointments");
    scheduler.setDragMoveEnabled(1);
    reload();
}

void App_Dashboard_Salon::layout() {
    addColumn(FILL, 300);
    addColumn(10, -1);
    addColumn(FILL, -1);
    for (int height : {60, FILL, 5, FILL}) addRow(height, -1);
    add(&calendar, 0, 0, 1, 2);
    add(&commands, 0, 3, 1, 1);
    add(&scheduler, 2, 0, 1, 4);
}

void App_Dashboard_Salon::reload() {
    int year = 0, month = 0, day = 0;
    getToday(year, month, day);
    const zekString weekday = weekdayName(year, month, day);
    BusinessSettings settings;
    settings.loadFirstActive();
    if (const BusinessSettings::Weekday* hours = BusinessSettings::weekdayNamed(weekday))
        scheduler.setTimeRange((settings.*hours->startHour).toInt(), (settings.*hours->startMinute).toInt(),
                               (settings.*hours->endHour).toInt(), (settings.*hours->endMinute).toInt());
    loadServiceProviders();
    loadAppointments(displayedDate);
}

void App_Dashboard_Salon::loadServiceProviders() {
    scheduler.setRepaintEnabled(0);
    scheduler.removeAllSchedulees();
    const zekString weekday = weekdayOfYmd(displayedDate);
    scheduler.setTitle(titleFor(displayedDate));
    std::vector<Employee> providers;
    recordLoadList(providers, {{u"IsServiceStaff", zekString(u"Y")}}, u"FirstName", 1);
    for (const Employee& e : providers) {
        scheduler.addSchedulee(e.zekuid, e.FirstName + u" " + e.LastName, displayedDate, e.BackgroundColor,
                               e.ForegroundColor);
        EmployeeSchedule schedule;
        if (schedule.loadByEmployeeAndDay(e.zekuid, weekday))
            scheduler.setWorkingHours(e.zekuid, schedule.StartTime, schedule.EndTime);
        else
            scheduler.setWorkingHours(e.zekuid, u"0000", u"2359");
    }
    scheduler.setRepaintEnabled(1);
}

void App_Dashboard_Salon::loadAppointments(const zekString& date) {
    scheduler.setRepaintEnabled(0);
    scheduler.removeAllAppointments();
    for (const Appointment& a : appointmentsOfEveryLocation(date)) {
        int hour = 0, minute = 0, endHour = 0, endMinute = 0;
        splitHhmm(a.AppointmentTime, hour, minute);
        addMinutesToTime(hour, minute, a.AppointmentLengthInMinutes, endHour, endMinute);
        scheduler.addAppointment(date, a.zekuid, a.ScheduleeID, a.CustomerID, a.Name, a.ServiceName, hour,
                                 minute, endHour, endMinute, a.AppointmentStatus, zekColor(52, 102, 153),
                                 zekColor(255, 255, 255));
    }
    scheduler.setRepaintEnabled(1);
}

void App_Dashboard_Salon::showCustomerHistory(const zekString& customerId) {
    customerScreens().showCustomerHistoryReport(this, customerId);
}

void App_Dashboard_Salon::selectionPerformed(SelectionEvent* event) {
    if (!event || event->getSourceId() != calendar.getId()) return;
    // A pending move stays pending, so that it can be placed on the day chosen.
    displayedDate = calendar.getSelectedDate();
    scheduler.setTitle(titleFor(displayedDate));
    loadServiceProviders();
    loadAppointments(displayedDate);
}

void App_Dashboard_Salon::actionPerformed(ActionEvent* event) {
    if (!event || event->getSourceId() != commands.getId()) return;
    runCommand(event->commandText);
}

void App_Dashboard_Salon::runCommand(const zekString& command) {
    movePending = 0;
    RecordSelector selector;
    zekString key, text;
    if (command == zekString(u"LookupSale")) {
        if (selector.selectOrder(this, key, text, 1)) salesScreens().openOrder(this, key);
    } else if (command == zekString(u"NewSale")) {
        zekString orderId;
        salesScreens().newPickupOrder(this, zekString(), orderId, {}, zekString(), zekString());
    } else if (command == zekString(u"LookupSaleByNumber")) {
        if (zekGetStringDialog::getString(this, u"Sale Number:", text, 0,
                                          u"Enter the sale number you want to view", 2, -1) &&
            text.length() > 0)
            salesScreens().openOrder(this, text);
    } else if (command == zekString(u"LookupCustomer")) {
        if (selector.selectCustomer(this, key, text, 1, 0, 0, 0)) showCustomerHistory(key);
    } else if (command == zekString(u"LookupProduct")) {
        lookUpProduct(0);
    } else if (command == zekString(u"LookupService")) {
        lookUpProduct(1);
    } else if (command == zekString(u"Settings")) {
        if (customerDashboard) customerDashboard->showAdministration();
    } else if (command == zekString(u"ClockInOut")) {
        clockInOut();
    }
}

void App_Dashboard_Salon::lookUpProduct(int service) {
    RecordSelector selector;
    zekString key, text;
    const int chosen =
        service ? selector.selectService(this, key, text) : selector.selectProduct(this, key, text, 1);
    if (!chosen) return;
    Product product;
    if (!product.loadByZekuid(key)) {
        showErrorMessage(service ? u"Unable to lookup the service for the entered Sku "
                                 : u"Unable to lookup the product for the entered Sku ",
                         zekString());
        return;
    }
    if (service && !product.IsServiceProduct) {
        showErrorMessage(u"The sku you have entered is not for a service.", zekString());
        return;
    }
    // The stock shown is whole units, the fraction dropped.
    const zekString quantity =
        zekString::fromDouble(static_cast<double>(static_cast<long long>(product.CurrentInventory)), 0);
    showInformationMessage((service ? u"Service Name:\n     " : u"Product Name:\n     ") + product.Name +
                               u"\n\nAvailable Quantity:\n     " + quantity + u"\n\nPrice Per Unit:\n     " +
                               zekString::fromDouble(product.Price, 2),
                           service ? u"Service Information" : u"Product Information");
}

void App_Dashboard_Salon::clockInOut() {
    zekApplication& application = getApplication();
    const zekString id = application.getCurrentUserId();
    const zekString name = application.getCurrentUserName();
    const zekString administrator = getAdministratorDefaultUserName();
    if ((administrator.length() > 0 && administrator.equalsNoCase(name)) || id == zekString(u"0")) {
        showWarningMessage(
            u"The built-in administrator does not clock in or out; please log in as an employee "
            u"to use the time clock",
            zekString());
        return;
    }
    ClockInOutRecord record;
    const int clockedIn = record.loadTodaysRecord(id) && record.ClockOutTime.length() < 4;
    employeeScreens().showClockCard(this, clockedIn ? 0 : 1);
}

int App_Dashboard_Salon::isDisplayedDateOpen() const {
    zekString today;
    todayYmd(today);
    return displayedDate.compare(today) >= 0 ? 1 : 0;
}

// ---- Linking, customers and the service catalogue ----

int App_Dashboard_Salon::isAppointmentLinked(const zekString& appointmentId) {
    Appointment appointment;
    return appointment.loadByZekuid(appointmentId) && appointment.LinkedToAppointmentID.length() > 0 ? 1 : 0;
}

int App_Dashboard_Salon::canLinkAppointment(const zekString& appointmentId) {
    Appointment appointment;
    std::vector<Appointment> chain;
    return appointment.loadByZekuid(appointmentId) && Appointment::loadWithLinked(appointmentId, chain) &&
                   chain.size() == 1 && chain[0].zekuid.equalsNoCase(appointmentId)
               ? 1
               : 0;
}

int App_Dashboard_Salon::selectCustomer(zekString& customerId, zekString& customerName) {
    RecordSelector selector;
    return selector.selectCustomer(this, customerId, customerName, 1, 1, 1, 0);
}

int App_Dashboard_Salon::createCustomer(zekString& customerId, zekString& customerName) {
    Customer customer;
    if (!quickAddCustomer(this, customer)) return 0;
    customerId = customer.zekuid;
    customerName = customer.Name.length() > 0 ? customer.Name : customer.FirstName + u" " + customer.LastName;
    return 1;
}

int App_Dashboard_Salon::loadServiceCategories(std::vector<zekProperty>& categories) {
    categories.clear();
    Category system;
    const zekString systemId = system.loadByNameAndType(u"System", u"STOCK") ? system.zekuid : zekString();
    std::vector<Category> rows;
    recordLoadList(rows, {{u"categorytype", zekString(u"STOCK")}, {u"isActive", zekString(u"N"), u"<>"}},
                   u"SortOrder", 1);
    for (const Category& c : rows) {
        if (systemId.length() == 0 || !c.zekuid.equalsNoCase(systemId))
            categories.push_back(catalogueItem(c.zekuid, c.Name, 0));
    }
    return 1;
}

int App_Dashboard_Salon::loadCategoryServices(const zekString& categoryId,
                                              std::vector<zekProperty>& services) {
    services.clear();
    std::vector<Product> rows;
    recordLoadList(rows,
                   {{u"CategoryID", categoryId},
                    {u"IsServiceProduct", zekString(u"Y")},
                    {u"isActive", zekString(u"N"), u"<>"}},
                   u"SortOrder", 1);
    for (const Product& p : rows) services.push_back(catalogueItem(p.zekuid, p.Name, p.ServiceDuration));
    return 1;
}

int App_Dashboard_Salon::loadProviderServices(const zekString& providerId,
                                              std::vector<zekString>& serviceIds) {
    serviceIds.clear();
    if (providerId.length() == 0) return 1;
    std::vector<EmployeeService> rows;
    recordLoadList(rows, {{u"EmployeeID", providerId}});
    for (const EmployeeService& s : rows) serviceIds.push_back(s.ProductID);
    return 1;
}

// ---- Booking, moving and status ----

int App_Dashboard_Salon::createAppointment(const zekString& date, const zekString& providerId,
                                           const zekString& customerId, const zekString& customerName,
                                           const zekString& serviceId, const zekString& serviceName,
                                           const zekString& description, int startHour, int startMinute,
                                           int endHour, int endMinute, const zekString& status,
                                           const zekString& linkedToId, zekString& newId, zekString& error) {
    error = zekString();
    Appointment appointment;
    appointment.AppointmentDate = date;
    appointment.ScheduleeID = providerId;
    appointment.CustomerID = customerId;
    appointment.Name = customerName;
    appointment.ServiceID = serviceId;
    appointment.ServiceName = serviceName;
    appointment.Description = description;
    appointment.AppointmentTime = makeHhmm(startHour, startMinute);
    minutesBetween(startHour, startMinute, endHour, endMinute, appointment.AppointmentLengthInMinutes);
    appointment.AppointmentStatus = status;
    appointment.LinkedToAppointmentID = linkedToId;
    if (!appointment.save(error)) return 0;
    newId = appointment.zekuid;
    return 1;
}

int App_Dashboard_Salon::saveNewAppointment(const zekString& date, const zekString& providerId,
                                            const zekString& customerId, const zekString& customerName,
                                            const zekString& serviceId, const zekString& serviceName,
                                            const zekString& description, int startHour, int startMinute,
                                            int endHour, int endMinute, const zekString& status,
                                            const zekString& linkedToId, zekString& newId) {
    movePending = 0;
    zekString error;
    const int saved = createAppointment(date.length() == 8 ? date : displayedDate, providerId, customerId,
                                        customerName, serviceId, serviceName, description, startHour,
                                        startMinute, endHour, endMinute, status, linkedToId, newId, error);
    if (!saved) showErrorMessage(error, zekString());
    return saved;
}

int App_Dashboard_Salon::moveAppointment(const zekString& date, const zekString& providerId,
                                         const zekString& appointmentId, int startHour, int startMinute,
                                         int endHour, int endMinute, int) {
    movePending = 0;
    Appointment appointment;
    if (!appointment.loadByZekuid(appointmentId)) return 0;
    if (providerId.length() > 0) appointment.ScheduleeID = providerId;
    if (date.length() == 8) appointment.AppointmentDate = date;
    appointment.AppointmentTime = makeHhmm(startHour, startMinute);
    minutesBetween(startHour, startMinute, endHour, endMinute, appointment.AppointmentLengthInMinutes);
    zekString error;
    if (appointment.save(error)) return 1;
    if (error.length() > 0) showErrorMessage(error, zekString());
    return 0;
}

int App_Dashboard_Salon::isTimeBooked(const zekString& excludedId, const zekString& date,
                                      const zekString& providerId, int startHour, int startMinute,
                                      int lengthInMinutes) {
    return Appointment::hasTimeConflict(excludedId, date, providerId, startHour, startMinute,
                                        lengthInMinutes);
}

int App_Dashboard_Salon::changeAppointmentStatus(const zekString& appointmentId, const zekString& status) {
    if (status.equalsNoCase(kCompleted)) {
        showWarningMessage(
            u"Completed status can only be set by the system when an appointment is checked out",
            zekString());
        return 0;
    }
    Appointment appointment;
    if (!appointment.loadByZekuid(appointmentId)) return 0;
    if (appointment.AppointmentStatus.equalsNoCase(kCompleted)) {
        showErrorMessage(u"This appointment is marked as completed; therefore, its status cannot be changed.",
                         u"Invalid request");
        return 0;
    }
    if (status.equalsNoCase(kCancelled)) return cancelAppointment(appointmentId);
    appointment.AppointmentStatus = status;
    zekString error;
    return appointment.save(error);
}

// ---- Chains: cancel, delete, link ----

int App_Dashboard_Salon::applyToChain(std::vector<Appointment>& chain,
                                      int (*step)(Appointment&, zekString&)) {
    zekString failures;
    for (Appointment& member : chain) {
        zekString message;
        if (step(member, message)) continue;
        failures = failures + (failures.length() > 0 ? u"\n" : u"") + message;
    }
    if (failures.length() == 0) return 1;
    showErrorMessage(failures, zekString());
    // The members that did change are shown as they now are.
    reloadSchedule();
    return 0;
}

int App_Dashboard_Salon::changeChain(const zekString& appointmentId, const zekString& action,
                                     int (*step)(Appointment&, zekString&), int reportSingleFailure) {
    movePending = 0;
    Appointment appointment;
    std::vector<Appointment> chain;
    if (!appointment.loadByZekuid(appointmentId) || !loadChainOf(appointment, chain)) {
        showErrorMessage(u"Error retrieving the selected appointment information", u"Database error");
        return 0;
    }
    const int wholeChain = chain.size() > 1 &&
                           isYes(this,
                                 u"This appointment is linked to other appointments, click Yes to " + action +
                                     u" the entire chain, or No to " + action + u" this appointment ONLY.",
                                 u"Confirm Deletion");
    if (wholeChain) {
        if (!isYes(this, u"Are you sure you want to " + action + u" the full appointment chain?",
                   u"Confirm Deletion"))
            return 0;
        return applyToChain(chain, step);
    }
    zekString error;
    if (step(appointment, error)) return 1;
    if (reportSingleFailure) showErrorMessage(error, zekString());
    return 0;
}

int App_Dashboard_Salon::cancelAppointment(const zekString& appointmentId) {
    return changeChain(appointmentId, u"cancel", cancelOne, 1);
}

int App_Dashboard_Salon::deleteAppointment(const zekString& appointmentId) {
    return changeChain(appointmentId, u"delete", deleteOne, 0);
}

int App_Dashboard_Salon::unlinkAppointment(const zekString& appointmentId) {
    Appointment appointment;
    if (!appointment.loadByZekuid(appointmentId) || appointment.LinkedToAppointmentID.length() == 0) return 0;
    appointment.LinkedToAppointmentID = zekString();
    zekString error;
    if (appointment.save(error)) return 1;
    showErrorMessage(error, zekString());
    return 0;
}

int App_Dashboard_Salon::linkToTarget(const zekString& appointmentId, const zekString& targetId) {
    if (chainSizeAsRoot(appointmentId) > 1 || chainSizeAsRoot(targetId) > 1) {
        showWarningMessage(u"Only unlinked appointments can be linked together", zekString());
        return 0;
    }
    Appointment appointment, target;
    if (!appointment.loadByZekuid(appointmentId) || !target.loadByZekuid(targetId)) return 0;
    if (!isYes(this, u"Are you sure you want to link these two appointments?", u"Confirm links")) return 0;
    appointment.LinkedToAppointmentID = target.zekuid;
    zekString error;
    if (appointment.save(error)) return 1;
    showErrorMessage(error, u"Error");
    return 0;
}

// ---- Moving to another day or provider ----

int App_Dashboard_Salon::beginAppointmentMove(const zekString& appointmentId) {
    if (!moving.loadByZekuid(appointmentId)) return 0;
    showInformationMessage(
        u"You can now change to the date that you want to move this appointment to, and then "
        u"click on any available spot to move the appointment to that spot",
        zekString());
    movePending = 1;
    return 1;
}

void App_Dashboard_Salon::emptySpotClicked(const zekString& providerId, int hour, int minute) {
    if (!movePending || moving.zekuid.length() == 0) return;
    if (!isYes(this, u"Are you sure you want to move the appointment to this new spot?",
               u"Confirm appointment move"))
        return;
    // The row as it is now: a status or checkout set since the move began must not be undone.
    const zekString id = moving.zekuid;
    if (!moving.loadByZekuid(id)) {
        movePending = 0;
        return;
    }
    moving.ScheduleeID = providerId;
    moving.AppointmentDate = displayedDate;
    moving.AppointmentTime = makeHhmm(hour, minute);
    zekString error;
    if (!moving.save(error)) {
        showErrorMessage(error, zekString());
        return;
    }
    movePending = 0;
    loadAppointments(displayedDate);
}

// ---- Checkout ----

int App_Dashboard_Salon::getExtraMenuItems(std::vector<zekString>& items, const zekString& appointmentId,
                                           const zekString& status) {
    items.clear();
    if (status.equalsNoCase(kCancelled) || !isDisplayedDateOpen()) return 0;
    Appointment appointment;
    if (!(appointment.loadByZekuid(appointmentId) && appointment.IsCheckedOut)) items.push_back(kCheckout);
    return static_cast<int>(items.size());
}

int App_Dashboard_Salon::extraMenuItemChosen(const zekString& item, const zekString& appointmentId,
                                             const zekString& customerId, const zekString&) {
    if (!item.equalsNoCase(kCheckout)) return 0;
    Appointment appointment;
    if (!appointment.loadByZekuid(appointmentId)) return 0;
    if (appointment.IsCheckedOut) {
        showWarningMessage(u"This appointment appears to have already been checked out, you can click the "
                           u"\"Sale\" button to open the order creation screen if you wish to checkout a "
                           u"customer's other purchases.",
                           zekString());
        return 0;
    }
    std::vector<Appointment> chain;
    if (!loadChainOf(appointment, chain)) return 0;
    std::vector<zekString> serviceIds;
    for (const Appointment& member : chain) serviceIds.push_back(member.ServiceID);
    const zekString root = rootOf(appointment);
    zekString orderId;
    salesScreens().newPickupOrder(this, customerId, orderId, serviceIds, root, kAppointmentReference);
    // Only an order stored with the chain's reference tells that the sale was saved.
    zekString stored;
    if (!OrderHeader::findByReference(root, kAppointmentReference, stored)) return 0;
    return applyToChain(chain, checkOutOne);
}

void App_Dashboard_Salon::reloadSchedule() {
    loadServiceProviders();
    loadAppointments(displayedDate);
}
