// render-calendars: paints the horizontal, vertical and year-month calendars, the appointment
// scheduler and the booking dialog's services form onto off-screen images and writes one PNG each, so that a
// person can look them over.
//
//     render-calendars <output folder> [theme]

#include "tools/renderSupport.h"
#include "ui/dialogs/AppointmentDialog.h"
#include "ui/dialogs/calendarPrompts.h"
#include "ui/dialogs/zekCalendarScheduler.h"
#include "ui/dialogs/zekHorizontalCalendar.h"
#include "ui/dialogs/zekVerticalCalendar.h"
#include "ui/dialogs/zekYearMonthCalendar.h"
#include "ui/windowing/events.h"

#include <string>

namespace {

// A salon day with every status, a hidden column and the current quarter hour in range.
void fillScheduler(zekCalendarScheduler& scheduler) {
    scheduler.setTitle(u"12/27/2026 Appointments");
    scheduler.setTimeRange(9, 0, 18, 0);
    const char16_t* names[] = {u"Anna Reyes", u"Ben Ortiz", u"Cleo Park",
                               u"Dana Holt",  u"Eli Moss",  u"Finn Roe"};
    for (int i = 0; i < 6; ++i) {
        const zekString id = zekString::fromInt(i + 1);
        scheduler.addSchedulee(id, names[i], u"20261227", zekColor(255, 255, 255), zekColor(0, 0, 0));
        scheduler.setWorkingHours(id, i % 2 == 0 ? u"0900" : u"1000", i % 2 == 0 ? u"1700" : u"1800");
    }
    struct Block {
        const char16_t* schedulee;
        const char16_t* customer;
        const char16_t* service;
        int startHour, startMinute, endHour, endMinute;
        const char16_t* status;
    };
    const Block blocks[] = {
        {u"1", u"Mia Lane", u"Haircut", 9, 0, 9, 45, u"ACTIVE"},
        {u"1", u"Joe Park", u"Colour", 10, 15, 11, 0, u"WAITING"},
        {u"2", u"Ivy Chen", u"Manicure", 10, 0, 11, 30, u"INPROGRESS"},
        {u"3", u"Sam Bell", u"Beard trim", 9, 30, 10, 0, u"COMPLETED"},
        {u"3", u"Ada Fox", u"Perm", 11, 0, 12, 30, u"NOSHOW"},
        {u"4", u"Lou Kim", u"Facial", 13, 0, 14, 0, u"CHECKEDOUT"},
        {u"5", u"Rae Sun", u"Haircut", 9, 15, 10, 0, u"CANCELLED"},
    };
    int n = 1;
    for (const Block& b : blocks)
        scheduler.addAppointment(u"20261227", zekString::fromInt(n++), b.schedulee, u"C1", b.customer,
                                 b.service, b.startHour, b.startMinute, b.endHour, b.endMinute, b.status,
                                 zekColor(), zekColor());
}

// A salon owner for the booking dialog's services form.
class SampleSalon : public zekCalendarSchedulerListener {
public:
    int usesServices() override { return 1; }
    int loadServiceCategories(std::vector<zekProperty>& out) override {
        out = {property(u"1", u"Hair"), property(u"2", u"Nails"), property(u"3", u"Skin")};
        return 1;
    }
    int loadCategoryServices(const zekString&, std::vector<zekProperty>& out) override {
        out = {property(u"S1", u"Haircut", 30), property(u"S2", u"Colour", 45), property(u"S3", u"Perm", 90)};
        return 1;
    }

private:
    static zekProperty property(const char16_t* key, const char16_t* label, int minutes = 0) {
        zekProperty p;
        p.key = key;
        p.label = label;
        p.firstInt = minutes;
        return p;
    }
};

// Confirms every form with the values it was given, as if the user pressed OK.
class ConfirmingPrompts : public ICalendarPrompts {
public:
    int askFields(zekComponent*, const zekString&, int, std::vector<zekPromptField>&) override { return 1; }
};

// The booking dialog's content as laid out in its window.
bool renderBooking(const std::string& path) {
    SampleSalon salon;
    AppointmentDialog dialog(&salon);
    dialog.date = u"20261228";
    dialog.serviceProviderId = u"1";
    dialog.customerName = u"Mia Lane";
    dialog.startHour = 10;
    dialog.startMinute = 30;
    dialog.addServiceProvider(u"1", u"Anna Reyes");
    WindowEvent opening;
    dialog.onOpening(opening);
    dialog.chooseCategory(u"1");
    ConfirmingPrompts prompts;
    setCalendarPrompts(&prompts);
    dialog.addService(u"S2", u"Colour", u"45");
    setCalendarPrompts(nullptr);
    return renderDialog(dialog, path, false);
}

} // namespace

int main(int argc, char** argv) {
    std::string folder;
    if (!startRendering(argc, argv, "render-calendars <output folder> [theme]", folder)) return 2;

    zekHorizontalCalendar horizontal;
    horizontal.setSelectedDate(u"20261227");
    zekVerticalCalendar vertical;
    vertical.setSelectedDate(u"20261227");
    zekYearMonthCalendar yearMonth;
    zekCalendarScheduler scheduler;
    fillScheduler(scheduler);

    bool ok = renderToPng(horizontal, 1000, 140, folder + "/horizontal-calendar.png");
    ok = renderToPng(vertical, 340, 330, folder + "/vertical-calendar.png") && ok;
    ok = renderToPng(yearMonth, 300, 260, folder + "/year-month-calendar.png") && ok;
    ok = renderToPng(scheduler, 900, 640, folder + "/calendar-scheduler.png") && ok;
    ok = renderBooking(folder + "/appointment-dialog.png") && ok;
    return ok ? 0 : 1;
}
