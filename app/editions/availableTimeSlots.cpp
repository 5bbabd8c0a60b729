#include "app/editions/availableTimeSlots.h"

#include "app/shell/MemoryGridSelectionDialog.h"
#include "app/shell/dashboards/App_Dashboard_Salon.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/Employee.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"
#include "records/operations/EmployeeSchedule.h"
#include "ui/dialogs/zekAppointmentUtil.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/messageServices.h"

namespace {

constexpr int kMostDays = 21;
constexpr int kCentred = 4;

struct Stylist {
    zekString id;
    zekString name;
    std::vector<EmployeeSchedule> schedule; // every weekday's row of the stylist
};

NativeConnection* connection() {
    return recordNativeConnection();
}

int connectionKind() {
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    return db ? db->GetConnectionType() : 0;
}

// Inactive employees are gone from the salon; they are never offered.
std::vector<Stylist> chooseStylists(const zekString& stylistId) {
    std::vector<Stylist> stylists;
    Employee employee;
    if (stylistId.length() > 0 && employee.loadByZekuid(stylistId)) {
        stylists.push_back({employee.zekuid, employee.FirstName + u" " + employee.LastName, {}});
    } else {
        ReadOnlyCursor cursor;
        if (cursor.open(
                connection(), connectionKind(),
                zekString(u"SELECT zekuid, FirstName, LastName FROM Employee WHERE IsServiceStaff = 'Y'"
                          u" AND COALESCE(isactive, 'Y') <> 'N'"))) {
            while (cursor.moveNext())
                stylists.push_back({cursor.getFieldValueAt(0),
                                    cursor.getFieldValueAt(1) + u" " + cursor.getFieldValueAt(2),
                                    {}});
        }
    }
    for (Stylist& stylist : stylists)
        recordLoadList(stylist.schedule,
                       {{u"EmployeeID", stylist.id}, {u"isactive", zekString(u"N"), u"<>"}});
    return stylists;
}

void addDaysAppointments(zekAppointmentUtil& calculator, const zekString& date) {
    SqlStatement query(u"SELECT ScheduleeID, AppointmentTime, AppointmentLengthInMinutes FROM Appointment"
                       u" WHERE AppointmentDate = ? AND COALESCE(isactive, 'Y') <> 'N'"
                       u" AND UPPER(COALESCE(AppointmentStatus, '')) <> 'CANCELLED'");
    query.values = sqlTextValues({date});
    ReadOnlyCursor cursor;
    if (!cursor.open(connection(), connectionKind(), query)) return;
    while (cursor.moveNext())
        calculator.addAppointment(cursor.getFieldValueAt(0), cursor.getFieldValueAt(1), date,
                                  cursor.getFieldValueAt(2).toInt());
}

int minutesOf(const zekString& hhmm) {
    int hour = 0, minute = 0;
    splitHhmm(hhmm, hour, minute);
    return hour * 60 + minute;
}

// The stylist's working hours of that weekday; 0 when the stylist works other days only.
int workingWindow(const Stylist& stylist, const zekString& weekday, int& start, int& end) {
    start = 0;
    end = 24 * 60;
    if (stylist.schedule.empty()) return 1;
    for (const EmployeeSchedule& row : stylist.schedule) {
        if (!row.DayName.equalsNoCase(weekday)) continue;
        start = minutesOf(row.StartTime);
        end = minutesOf(row.EndTime);
        return 1;
    }
    return 0;
}

} // namespace

std::vector<OfferedSlot> findRequestSlots(const SlotRequest& request) {
    std::vector<OfferedSlot> offered;
    const std::vector<Stylist> stylists = chooseStylists(request.stylistId);
    zekAppointmentUtil calculator;
    for (const Stylist& stylist : stylists) calculator.addProvider(stylist.id, stylist.name);
    if (request.fromDate.compareNoCase(request.toDate) > 0) return offered;

    zekString date = request.fromDate;
    for (int day = 0; day < kMostDays && date.compareNoCase(request.toDate) <= 0; ++day, nextDay(date)) {
        int year = 0, month = 0, dayOfMonth = 0;
        splitYmd(date, year, month, dayOfMonth);
        const zekString weekday = weekdayName(year, month, dayOfMonth);
        calculator.clearAppointments();
        for (const Stylist& stylist : stylists) {
            calculator.setProviderHours(stylist.id, 0, 0, 0, 0);
            for (const EmployeeSchedule& row : stylist.schedule)
                if (row.DayName.equalsNoCase(weekday))
                    calculator.setProviderHours(stylist.id, row.StartTime, row.EndTime);
        }
        addDaysAppointments(calculator, date);
        calculator.computeFreeSlots(date);
        std::vector<AppointmentSlot> slots;
        calculator.findAvailableSlots(slots, request.stylistId, request.fromTime, request.toTime,
                                      request.lengthInMinutes);
        for (const AppointmentSlot& slot : slots) {
            const Stylist* stylist = nullptr;
            for (const Stylist& s : stylists)
                if (s.id.equalsNoCase(slot.providerId)) stylist = &s;
            int start = 0, end = 0;
            if (stylist == nullptr || !workingWindow(*stylist, weekday, start, end)) continue;
            const int begins = slot.hour * 60 + slot.minute;
            if (begins < start || begins + request.lengthInMinutes > end) continue;
            offered.push_back({date, slot.providerId, slot.providerName, makeHhmm(slot.hour, slot.minute),
                               request.lengthInMinutes});
        }
    }
    return offered;
}

int showAvailableTimeSlots(zekComponent* owner, const SlotRequest& request, const zekString& customerId,
                           const zekString& customerName, const zekString& telephone, const zekString& note) {
    const std::vector<OfferedSlot> slots = findRequestSlots(request);
    if (slots.empty()) return 0;
    MemoryGridSelectionDialog list;
    list.setTitle(u"Please select one of the available time slots shown below...");
    list.addColumn(u"StylistName", u"Stylist", 2, zekGridType::Text, 0, 1);
    list.addColumn(u"Date", u"Availability<br>Date", 1, zekGridType::Date, kCentred, 1);
    list.addColumn(u"Time", u"Availability<br>Time", 1, zekGridType::Time, kCentred, 1);
    list.addColumn(u"AvailableLengthInMinutes", u"Available<br>Length", 1, zekGridType::Text, kCentred, 1);
    list.addColumn(u"StylistID", u"StylistID", 1, zekGridType::Text, kCentred, 1);
    for (const OfferedSlot& slot : slots) {
        const std::int64_t row = list.addRow();
        if (row < 0) continue;
        list.setValue(row, u"StylistName", slot.stylistName);
        list.setValue(row, u"Date", slot.date);
        list.setValue(row, u"Time", slot.time);
        list.setValue(row, u"AvailableLengthInMinutes", zekString::fromInt(slot.lengthInMinutes));
        list.setValue(row, u"StylistID", slot.stylistId);
    }
    list.showModal(owner);
    std::int64_t row = -1;
    if (!list.getSelectedRow(row)) return 0;
    const zekString date = list.getValue(row, u"Date");
    const zekString time = list.getValue(row, u"Time");
    const zekString stylistName = list.getValue(row, u"StylistName");
    const zekString stylistId = list.getValue(row, u"StylistID");
    const zekString question =
        zekString(
            u"Please confirm the selected appointment date/time with the client, and then click Yes to go "
            u"ahead and book this appointment.") +
        u"\n\nAppointment Date: " + formatDateForDisplay(date) + u"\nAppointment Time: " + formatHhmm(time) +
        u"\nStylist: " + stylistName + u"\n\nCustomer Name: " + customerName + u"\nCustomer Telephone: " +
        telephone;
    if (showQuestionMessage(owner, question, u"Confirm booking", kQuestionYesNo) != kAnswerYes) return 0;
    int hour = 0, minute = 0, endHour = 0, endMinute = 0;
    splitHhmm(time, hour, minute);
    addMinutesToTime(hour, minute, request.lengthInMinutes, endHour, endMinute);
    zekString newId, error;
    if (!App_Dashboard_Salon::createAppointment(date, stylistId, customerId, customerName, zekString(),
                                                zekString(), note, hour, minute, endHour, endMinute,
                                                u"ACTIVE", zekString(), newId, error)) {
        showErrorMessage(owner, error, zekString());
        return 0;
    }
    return 1;
}
