// The salon dashboard over a schema-built SQLite file: the day's rows, providers and
// appointments, the rules it answers the schedule with (read-only past days, statuses, chains,
// links, moves, checkout), its commands through recording screens, and the front screen hosting it.
#include "app/shell/App_Software.h"
#include "app/shell/SearchDialog.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "app/shell/dashboards/App_Dashboard_Salon.h"
#include "app/shell/screenServices.h"
#include "foundation/dates.h"
#include "records/operations/Appointment.h"
#include "records/operations/BusinessSettings.h"
#include "records/operations/adminDefaults.h"
#include "support/searchFixtures.h"
#include "ui/dialogs/support/calendarFixtures.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Notes every screen opened; the sale screen can store an order as if the user saved it.
class RecordingScreens : public ISalesScreens, public ICustomerScreens, public IEmployeeScreens {
public:
    // The instance registers itself for the three roles and its destructor sets them back to null.
    // Two instances alive together would disturb each other: the later one takes over the roles,
    // and whichever is destroyed first clears them for both. It also has to live as long as a
    // dashboard under test may open screens.
    RecordingScreens() {
        setSalesScreens(this);
        setCustomerScreens(this);
        setEmployeeScreens(this);
    }
    ~RecordingScreens() override {
        setSalesScreens(nullptr);
        setCustomerScreens(nullptr);
        setEmployeeScreens(nullptr);
    }
    // Writes the request as customer, lines, reference and type, separated by colons, with the
    // lines joined by commas. A chain's checkout gives "pickup:C-1:S-A,S-R,S-B:<root
    // id>:APPOINTMENT", and a sale with nothing filled in gives "pickup::::".
    int newPickupOrder(zekComponent*, const zekString& customerId, zekString&,
                       const std::vector<zekString>& lines, const zekString& referenceId,
                       const zekString& referenceType, App_OrderSavelistener*) override {
        std::string joined;
        for (const zekString& line : lines) joined += (joined.empty() ? "" : ",") + line.toUtf8();
        calls.push_back("pickup:" + customerId.toUtf8() + ":" + joined + ":" + referenceId.toUtf8() + ":" +
                        referenceType.toUtf8());
        // The callback runs before the return, so an order it stores is already in the database
        // when the dashboard goes on. The result is 1 with or without a stored order, so a caller
        // cannot learn from it whether the sale was saved.
        if (onSale) onSale(referenceId, referenceType);
        return 1;
    }
    int openOrder(zekComponent*, const zekString& id, App_OrderSavelistener*) override { return note("order:" + id.toUtf8()); }
    int showCustomerHistoryReport(zekComponent*, const zekString& id) override {
        return note("history:" + id.toUtf8());
    }
    int showClockCard(zekComponent*, int clockIn) override {
        return note("clock:" + std::to_string(clockIn));
    }
    int note(const std::string& call) {
        calls.push_back(call);
        return 1;
    }
    std::vector<std::string> calls;
    std::function<void(const zekString&, const zekString&)> onSale;
};

// Answers the questions in turn from a script, Yes once it runs out.
class ScriptedAnswers : public apptest::MessageLog {
public:
    // The base class logs the question first, so it appears in boxes however it is answered.
    // Answers are taken from the front: with the script {kYes, kNo} the first question gets Yes,
    // the second No and a third Yes again.
    int askQuestion(zekComponent* owner, const zekString& text, const zekString& caption, int kind) override {
        apptest::MessageLog::askQuestion(owner, text, caption, kind);
        if (script.empty()) return kAnswerYes;
        const int next = script.front();
        script.erase(script.begin());
        return next;
    }
    // Leaves out the plain messages, so a test can compare the questions asked while error and
    // warning boxes stand in the same log.
    std::vector<std::string> questions() const {
        std::vector<std::string> out;
        for (const Box& box : boxes)
            if (box.question) out.push_back(box.text);
        return out;
    }
    std::vector<int> script;
};

// Stands in for the front screen. It has no selected customer to offer and counts the calls to
// showAdministration, which is how the Settings command is observed.
class FrontDesk : public ICustomerDashboard {
public:
    int getSelectedCustomer(zekString&, zekString&, int&) override { return 0; }
    void setCustomerChangeListener(CustomerChangeListener*) override {}
    void showAdministration() override { ++administration; }
    int administration = 0;
};

constexpr int kYes = kAnswerYes;
constexpr int kNo = kAnswerNo;

// Tests write their rows first, then drive a dashboard and read the result back with field(). The
// checks therefore look at what was stored, not at what the dashboard holds in memory. Ids travel
// as UTF-8 text here and are widened where the dashboard takes them.
class SalonDashboard : public SearchFixture {
protected:
    // Returns the new employee's id. The background colour 10,20,30 comes back as the working
    // colour of the provider's column in the schedule, and staff "N" makes an employee who gets no
    // column.
    std::string provider(const char16_t* first, const char16_t* staff = u"Y") {
        return add(u"Employee", {{u"FirstName", first},
                                 {u"LastName", u"Stylist"},
                                 {u"IsServiceStaff", staff},
                                 {u"BackgroundColor", u"10,20,30"},
                                 {u"ForegroundColor", u"200,210,220"}});
    }
    // Saves through the Appointment record, so its own checks apply: the length must be a multiple
    // of 15 minutes. The customer is C-1 each time, which is why the expected checkout calls name
    // C-1. Pass a root's id as linkedTo to make the new row a member of that chain.
    std::string appointment(const zekString& date, const std::string& providerId, const zekString& time,
                            int length, const std::string& linkedTo = "", const zekString& service = u"S-1",
                            const zekString& status = u"ACTIVE") {
        Appointment a;
        a.AppointmentDate = date;
        a.ScheduleeID = wide(providerId);
        a.CustomerID = u"C-1";
        a.Name = u"Mara Lint";
        a.ServiceID = service;
        a.ServiceName = u"Cut";
        a.AppointmentTime = time;
        a.AppointmentLengthInMinutes = length;
        a.AppointmentStatus = status;
        a.LinkedToAppointmentID = wide(linkedTo);
        zekString message;
        EXPECT_EQ(a.save(message), 1) << message.toUtf8();
        return a.zekuid.toUtf8();
    }
    std::string field(const std::string& id, const std::string& column) {
        return database.records.column("Appointment", wide(id), column);
    }
    void exec(const std::string& sql) { ASSERT_TRUE(database.records.exec(sql)) << sql; }
    // The day is counted from the current date. A negative offset is turned round before it is
    // passed on, so -30 subtracts 30 days.
    static zekString today(int offset = 0) {
        zekString date;
        todayYmd(date);
        if (offset < 0)
            subtractDaysFromYmd(date, -offset);
        else
            addDaysToYmd(date, offset);
        return date;
    }
    // As a click on a day of the month calendar.
    static void choose(App_Dashboard_Salon& d, const zekString& date) {
        // The date has to be set before the event is sent: the event carries just the id of its
        // source, so the dashboard must take the day from the calendar itself.
        d.calendar.setSelectedDate(date);
        SelectionEvent event;
        event.setSourceId(d.calendar.getId());
        d.selectionPerformed(&event);
    }
    // The command counts as coming from the dashboard's command grid unless another source is
    // given. Passing a different component lets a test show that the same command text is ignored
    // from there.
    static void press(App_Dashboard_Salon& d, const char16_t* command, zekComponent* source = nullptr) {
        ActionEvent event;
        event.setSourceId((source ? source : &d.commands)->getId());
        event.commandText = command;
        d.actionPerformed(&event);
    }
    // In a window, as on the page "Main", so that its pickers have an owner.
    void showInWindow(App_Dashboard_Salon& d) {
        // One filling column and one filling row let the dashboard take the whole content panel.
        owner.getContentPanel()->addColumn(zekTablePanel::FILL, -1);
        owner.getContentPanel()->addRow(zekTablePanel::FILL, -1);
        owner.getContentPanel()->add(&d, 0, 0, 1, 1);
    }
    // Condenses the rows to their count and the first and last label. Rows are quarters of an hour
    // and the last label is the start of the last quarter, so 10:00 to 18:00 is 8 * 4 = 32 rows
    // and reads "32 10:00-17:45". The empty case is answered first because front() and back() need
    // at least one row.
    static std::string rows(const App_Dashboard_Salon& d) {
        const auto& timeRows = d.scheduler.getTimeRows();
        if (timeRows.empty()) return "none";
        return std::to_string(timeRows.size()) + " " + timeRows.front().label.toUtf8() + "-" +
               timeRows.back().label.toUtf8();
    }
    // A chain of three on the day: root R, and A and B linked to it.
    struct Chain {
        std::string r, a, b;
    };
    // A and B both name R; B does not name A. The three services differ so that the order of the
    // lines in a sale can be told apart, and the half hours from 10:00 follow one another without
    // overlapping.
    Chain chain(const std::string& p, const zekString& date) {
        Chain c;
        c.r = appointment(date, p, u"1000", 30, "", u"S-R");
        c.a = appointment(date, p, u"1030", 30, c.r, u"S-A");
        c.b = appointment(date, p, u"1100", 30, c.r, u"S-B");
        return c;
    }
    // Keeps the error boxes and drops questions, warnings and information. Text and caption are
    // joined by a bar, so a box without a caption ends in the bar.
    std::vector<std::string> errorTexts() const {
        std::vector<std::string> out;
        for (const auto& box : answers.boxes)
            if (box.kind == MessageKind::Error && !box.question) out.push_back(box.text + "|" + box.caption);
        return out;
    }

    // The log and the script last for the whole test. Loops over cases clear the boxes before each
    // case, otherwise counts and index 0 would still refer to the case before.
    ScriptedAnswers answers;
};

TEST_F(SalonDashboard, TimeRowsFollowTodaysBusinessHoursUntilTheNextReload) {
    struct Case {
        const char* hours; // start hour, start minute, end hour, end minute; null for the defaults
        std::string rows;
    };
    // The order of the cases matters, as each starts from the rows the previous one left. From
    // 9:00 to 17:30 is 8.5 hours, so 34 rows ending at 17:15; the refused end hour 24 must then
    // still show those 34. From 8:15 to 8:45 leaves two rows.
    const std::vector<Case> cases = {
        {nullptr, "32 10:00-17:45"},
        {"9,0,17,30", "34 09:00-17:15"},
        {"9,0,24,0", "34 09:00-17:15"}, // refused by the schedule: the rows stay
        {"8,15,8,45", "2 08:15-08:30"},
    };
    App_Dashboard_Salon d;
    BusinessSettings settings;
    // The UPDATE below changes existing rows and inserts none, so the test first makes sure that
    // there is a settings row to change.
    ASSERT_EQ(settings.loadFirstActive(), 1);
    for (const Case& c : cases) {
        if (c.hours) {
            int sh = 0, sm = 0, eh = 0, em = 0;
            ASSERT_EQ(std::sscanf(c.hours, "%d,%d,%d,%d", &sh, &sm, &eh, &em), 4);
            // Assigning zekuid to itself gives the statement a first assignment, so each day can
            // be appended with a leading comma. The seven weekdays get the same hours, which makes
            // the result independent of the day on which the test runs.
            std::string sql = "UPDATE BusinessSettings SET zekuid = zekuid";
            for (const char* day :
                 {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
                sql += std::string(", ") + day + "StartHour = '" + std::to_string(sh) + "', " + day +
                       "StartMinute = '" + std::to_string(sm) + "', " + day + "EndHour = '" +
                       std::to_string(eh) + "', " + day + "EndMinute = '" + std::to_string(em) + "'";
            exec(sql);
        }
        // Changed hours reach the rows with a reload, not with the write to the table.
        d.refresh();
        EXPECT_EQ(rows(d), c.rows) << (c.hours ? c.hours : "defaults");
    }
    // Another day in the calendar keeps today's rows.
    choose(d, u"20310105");
    EXPECT_EQ(rows(d), "2 08:15-08:30");
    // A new dashboard has the current hours as soon as it is constructed, without a call to
    // refresh().
    App_Dashboard_Salon fresh;
    EXPECT_EQ(rows(fresh), "2 08:15-08:30");
}

TEST_F(SalonDashboard, ShowsTheServiceStaffAndTheirAppointmentsOfTheChosenDay) {
    const std::string zoe = provider(u"Zoe");
    const std::string amy = provider(u"Amy");
    const std::string clerk = provider(u"Carl", u"N");
    // Amy works 09:00 to 12:00 on Mondays; Zoe has no schedule and works the whole day.
    add(u"EmployeeSchedule", {{u"EmployeeID", wide(amy)},
                              {u"DayName", u"Monday"},
                              {u"StartTime", u"0900"},
                              {u"EndTime", u"1200"}});
    // January 6, 2031 is a Monday, so Amy's schedule row applies. A fixed date keeps the weekday
    // the same whenever the test runs, which today() could not.
    const zekString monday = u"20310106";
    appointment(monday, amy, u"0930", 45);
    // A cancelled appointment still belongs to the day's list and is expected among the blocks
    // below. The clerk's appointment and the one on the 7th are not: one has no column, the other
    // is on another day.
    appointment(monday, zoe, u"1400", 60, "", u"S-1", u"CANCELLED");
    appointment(monday, clerk, u"1000", 30);
    appointment(u"20310107", amy, u"1000", 30);
    const std::string away = appointment(monday, zoe, u"1600", 15);
    // The location is changed in the table after the save. The block is still expected at 16:00,
    // so the day's list is not narrowed by location.
    exec("UPDATE Appointment SET locationid = '2' WHERE zekuid = '" + away + "'");

    App_Dashboard_Salon d;
    choose(d, monday);
    EXPECT_EQ(d.displayedDate.toUtf8(), "20310106");
    std::string columns;
    // Working slots are quarters of an hour counted from midnight: 9:00 is slot 9 * 4 = 36 and
    // 12:00 is 48. Zoe, who has no schedule, gets the whole day, slots 0 to 95. Amy stands first
    // although Zoe was added first.
    for (const auto& s : d.scheduler.getSchedulees())
        columns += s.name.toUtf8() + " " + std::to_string(s.firstWorkingSlot) + "-" +
                   std::to_string(s.lastWorkingSlot) + " " + s.date.toUtf8() + " " +
                   colorToText(s.workingColor).toUtf8() + ";";
    EXPECT_EQ(columns, "Amy Stylist 36-48 20310106 10,20,30;Zoe Stylist 0-95 20310106 10,20,30;");
    std::string blocks;
    for (const auto& b : d.scheduler.getAppointments())
        blocks += b.firstLine.toUtf8() + " " + b.scheduleeId.toUtf8().substr(0, 0) +
                  std::to_string(b.startHour) + ":" + std::to_string(b.startMinute) + "-" +
                  std::to_string(b.endHour) + ":" + std::to_string(b.endMinute) + " " + b.status.toUtf8() +
                  ";";
    // The separators become bars for sortedJoined, so that the check does not depend on the order
    // in which the blocks were loaded. The sorting is by text, which puts 9:30 after 14:0 and
    // 16:0.
    std::replace(blocks.begin(), blocks.end(), ';', '|');
    EXPECT_EQ(sortedJoined(blocks),
              "Mara Lint 14:0-15:0 CANCELLED|Mara Lint 16:0-16:15 ACTIVE|Mara Lint 9:30-10:15 ACTIVE");
}

TEST_F(SalonDashboard, PastDaysAreReadOnly) {
    const std::string p = provider(u"Amy");
    struct Case {
        int offset;
        int open;
    };
    // Today is the boundary and still counts as open: offsets -1 and -30 are closed, 0 and 1 are
    // not. The appointments are saved through the record in each case, so it is the dashboard that
    // closes a past day, not the record's own checks.
    for (const Case& c : {Case{-1, 0}, Case{-30, 0}, Case{0, 1}, Case{1, 1}}) {
        const std::string id = appointment(today(c.offset), p, u"1000", 30);
        App_Dashboard_Salon d;
        choose(d, today(c.offset));
        EXPECT_EQ(d.canCreateAppointment(), c.open) << c.offset;
        EXPECT_EQ(d.canEditAppointment(), c.open) << c.offset;
        EXPECT_EQ(d.canCancelAppointment(), c.open) << c.offset;
        EXPECT_EQ(d.canDeleteAppointment(), c.open) << c.offset;
        // Moving is the exception and stays allowed on a past day. A move is placed in a second
        // step, possibly on another day than the one it started from.
        EXPECT_EQ(d.canMoveAppointment(), 1) << c.offset;
        // The leftover entry shows that the list is replaced and not appended to: a past day must
        // give 0 items and an open one exactly 1.
        std::vector<zekString> items = {u"stale"};
        d.getExtraMenuItems(items, wide(id), u"ACTIVE");
        EXPECT_EQ(items.size(), c.open ? 1u : 0u) << c.offset;
    }
}

TEST_F(SalonDashboard, CompletedIsNeitherSetNorLeftThroughTheStatusButtons) {
    struct Case {
        const char16_t* stored;
        const char16_t* chosen;
        int result;
        std::string after, box, caption;
    };
    // The spellings "completed" and "Completed" are there to show that the comparison ignores
    // case. The two refusals have different texts, one for setting the status and one for leaving
    // it. CHECKEDOUT is not treated like COMPLETED: it may still be changed to NOSHOW.
    const std::vector<Case> cases = {
        {u"ACTIVE", u"COMPLETED", 0, "ACTIVE",
         "Completed status can only be set by the system when an appointment is checked out", ""},
        {u"WAITING", u"completed", 0, "WAITING",
         "Completed status can only be set by the system when an appointment is checked out", ""},
        {u"COMPLETED", u"WAITING", 0, "COMPLETED",
         "This appointment is marked as completed; therefore, its status cannot be changed.",
         "Invalid request"},
        {u"Completed", u"CANCELLED", 0, "Completed",
         "This appointment is marked as completed; therefore, its status cannot be changed.",
         "Invalid request"},
        {u"ACTIVE", u"INPROGRESS", 1, "INPROGRESS", "", ""},
        {u"CHECKEDOUT", u"NOSHOW", 1, "NOSHOW", "", ""},
        {u"ACTIVE", u"CANCELLED", 1, "CANCELLED", "", ""},
    };
    const std::string p = provider(u"Amy");
    App_Dashboard_Salon d;
    for (const Case& c : cases) {
        // Each case has an appointment of its own at the same time for the same provider. The
        // saves succeed, so overlapping appointments are not refused by the record.
        const std::string id = appointment(today(), p, u"1000", 30, "", u"S-1", c.stored);
        answers.boxes.clear();
        EXPECT_EQ(d.changeAppointmentStatus(wide(id), c.chosen), c.result) << field(id, "AppointmentStatus");
        EXPECT_EQ(field(id, "AppointmentStatus"), c.after);
        ASSERT_EQ(answers.boxes.size(), c.box.empty() ? 0u : 1u) << c.after;
        // Without an expected box the log is empty, and reading its first entry would be out of
        // range.
        if (c.box.empty()) continue;
        EXPECT_EQ(answers.boxes[0].text, c.box);
        EXPECT_EQ(answers.boxes[0].caption, c.caption);
    }
    // An unknown id is answered with 0 and must not be taken for a successful change.
    EXPECT_EQ(d.changeAppointmentStatus(u"no-such", u"WAITING"), 0);
}

TEST_F(SalonDashboard, ChainsAreCancelledOrDeletedAsTheAnswersSay) {
    struct Case {
        int remove;
        std::vector<int> script;
        int result;
        std::string r, a, b; // status, or "<none>" once deleted
        size_t questions;
    };
    // The first answer chooses the extent and the second confirms it. No to the first changes A
    // alone, with one question asked. Yes and Yes changes the three members. Yes and then No
    // changes nothing and returns 0; it does not fall back to A alone.
    const std::vector<Case> cases = {
        {0, {kNo}, 1, "ACTIVE", "CANCELLED", "ACTIVE", 1},
        {0, {kYes, kYes}, 1, "CANCELLED", "CANCELLED", "CANCELLED", 2},
        {0, {kYes, kNo}, 0, "ACTIVE", "ACTIVE", "ACTIVE", 2},
        {1, {kNo}, 1, "ACTIVE", "<none>", "ACTIVE", 1},
        {1, {kYes, kYes}, 1, "<none>", "<none>", "<none>", 2},
        {1, {kYes, kNo}, 0, "ACTIVE", "ACTIVE", "ACTIVE", 2},
    };
    const std::string p = provider(u"Amy");
    for (const Case& c : cases) {
        // Each case makes a new chain, while the remains of the earlier ones stay in the table.
        // The checks go by id, so those rows do not disturb them.
        const Chain chained = chain(p, today());
        App_Dashboard_Salon d;
        // Set by hand, without starting a real move. Both commands have to give a waiting move up,
        // even when the last answer stops them from changing anything.
        d.movePending = 1;
        answers.boxes.clear();
        answers.script = c.script;
        // The command is given for A, a linked member and not the root. The dashboard has to go
        // from A to R and from there to B, so R and B are checked as well.
        const zekString a = wide(chained.a);
        EXPECT_EQ(c.remove ? d.deleteAppointment(a) : d.cancelAppointment(a), c.result);
        EXPECT_EQ(d.movePending, 0);
        EXPECT_EQ(field(chained.r, "AppointmentStatus"), c.r) << c.remove << c.script.size();
        EXPECT_EQ(field(chained.a, "AppointmentStatus"), c.a) << c.remove << c.script.size();
        EXPECT_EQ(field(chained.b, "AppointmentStatus"), c.b) << c.remove << c.script.size();
        const std::string verb = c.remove ? "delete" : "cancel";
        std::vector<std::string> expected = {
            "This appointment is linked to other appointments, click Yes to " + verb +
            " the entire chain, or No to " + verb + " this appointment ONLY."};
        if (c.questions == 2)
            expected.push_back("Are you sure you want to " + verb + " the full appointment chain?");
        EXPECT_EQ(answers.questions(), expected);
        EXPECT_EQ(answers.boxes.size(), c.questions);
        // Cancelling and deleting share one caption; just the verb in the text differs.
        for (const auto& box : answers.boxes) EXPECT_EQ(box.caption, "Confirm Deletion");
    }
}

TEST_F(SalonDashboard, ACancelledChainThroughTheLegendShowsEveryMemberCancelled) {
    const std::string p = provider(u"Amy");
    const Chain chained = chain(p, today());
    App_Dashboard_Salon d;
    choose(d, today());
    zekDrawable canvas;
    // The schedule is painted into an image of the same size as its bounds, so the test needs no
    // window. The clicks use rectangles taken from the schedule after such a painting.
    ASSERT_EQ(canvas.getNativeGraphic().createImage(900, 700), 1);
    d.scheduler.setBounds(0, 0, 900, 700);
    auto paint = [&] { d.scheduler.paint(&canvas, zekRect(0, 0, 900, 700)); };
    // Presses and releases in the middle of the rectangle and then paints again, so that the
    // rectangles read for the next click belong to the state this one left behind.
    auto click = [&](const zekRect& r) {
        MouseEvent event;
        event.x = r.x + r.width / 2;
        event.y = r.y + r.height / 2;
        d.scheduler.onMousePressed(event);
        d.scheduler.onMouseReleased(event);
        paint();
    };
    paint();
    click(d.scheduler.getCancellationsButton());
    // This refers to the schedule's own list, so after the status change it shows the new
    // contents. The iterator taken from it is good only until that change; afterwards the block is
    // found again through the selected index.
    const auto& blocks = d.scheduler.getAppointments();
    const auto a = std::find_if(blocks.begin(), blocks.end(),
                                [&](const auto& b) { return b.appointmentId.toUtf8() == chained.a; });
    ASSERT_NE(a, blocks.end());
    click(a->rect);
    ASSERT_GE(d.scheduler.getSelectedIndex(), 0);
    answers.script = {kYes, kYes, kYes}; // the status change, the whole chain, sure
    // Legend entry 5 is the one that sets CANCELLED. The change goes through the schedule's own
    // handling here, which asks one question more than a direct call of cancelAppointment does.
    click(d.scheduler.getLegendRect(5));
    ASSERT_EQ(blocks.size(), 3u);
    for (const auto& block : blocks)
        EXPECT_EQ(block.status.toUtf8(), "CANCELLED") << block.appointmentId.toUtf8();
    // The selection has to follow the appointment through the reload: the selected index must
    // still lead to A, not to whatever now stands at the old place.
    ASSERT_GE(d.scheduler.getSelectedIndex(), 0);
    EXPECT_EQ(blocks[d.scheduler.getSelectedIndex()].appointmentId.toUtf8(), chained.a);
}

TEST_F(SalonDashboard, AnAppointmentAloneIsChangedWithoutAQuestion) {
    const std::string p = provider(u"Amy");
    App_Dashboard_Salon d;
    // The same row is cancelled and then deleted, so a cancelled appointment can still be removed.
    // With no chain there is nothing to choose, and the log stays empty through both calls.
    const std::string lone = appointment(today(), p, u"0900", 30);
    EXPECT_EQ(d.cancelAppointment(wide(lone)), 1);
    EXPECT_EQ(field(lone, "AppointmentStatus"), "CANCELLED");
    EXPECT_EQ(d.deleteAppointment(wide(lone)), 1);
    EXPECT_EQ(field(lone, "AppointmentStatus"), "<none>");
    EXPECT_TRUE(answers.boxes.empty());
    // Both commands have to load the row first, so a missing id ends in the same error box for
    // each. No chain question is asked before it.
    for (int remove : {0, 1}) {
        EXPECT_EQ(remove ? d.deleteAppointment(u"gone") : d.cancelAppointment(u"gone"), 0);
        EXPECT_EQ(errorTexts(),
                  (std::vector<std::string>{"Error retrieving the selected appointment information|"
                                            "Database error"}));
        answers.boxes.clear();
    }
    // Deleting the root alone leaves the others naming it: their chain is what still names it.
    const Chain chained = chain(p, today());
    // No limits the deletion to the root, so A and B go on naming a row that is gone. The later
    // cancellation starts from A and still asks both questions and reaches B: a chain is held
    // together by the shared root id, not by the root's row.
    answers.script = {kNo};
    EXPECT_EQ(d.deleteAppointment(wide(chained.r)), 1);
    EXPECT_EQ(field(chained.a, "LinkedToAppointmentID"), chained.r);
    answers.boxes.clear();
    answers.script = {kYes, kYes};
    EXPECT_EQ(d.cancelAppointment(wide(chained.a)), 1);
    EXPECT_EQ(answers.questions().size(), 2u);
    EXPECT_EQ(field(chained.a, "AppointmentStatus") + field(chained.b, "AppointmentStatus"),
              "CANCELLEDCANCELLED");
}

TEST_F(SalonDashboard, FailedMembersOfAChainChangeAreListedInOneBox) {
    const std::string p = provider(u"Amy");
    RecordingScreens screens;
    struct Case {
        const char* name;
        std::vector<std::string> bad; // members whose stored length makes their save fail
        const char* locked;           // member whose row refuses deletion
        // Called with the dashboard and the chain of the current case, because neither exists yet
        // when the table is written.
        std::function<int(App_Dashboard_Salon&, const Chain&)> run;
        const char* column;
        std::string changed;
    };
    const std::string length = "Appointment length must be in 15-minutes increment";
    // The cases take the three ways of changing a chain: cancel, checkout and delete. "cancel two"
    // adds a second failing member, to tell a list of errors from a single one. The command is
    // given for A, which itself succeeds in each case.
    const std::vector<Case> cases = {
        {"cancel",
         {"b"},
         nullptr,
         [](App_Dashboard_Salon& d, const Chain& c) { return d.cancelAppointment(wide(c.a)); },
         "AppointmentStatus",
         "CANCELLED"},
        {"cancel two",
         {"r", "b"},
         nullptr,
         [](App_Dashboard_Salon& d, const Chain& c) { return d.cancelAppointment(wide(c.a)); },
         "AppointmentStatus",
         "CANCELLED"},
        {"checkout",
         {"b"},
         nullptr,
         [](App_Dashboard_Salon& d, const Chain& c) {
             return d.extraMenuItemChosen(u"Checkout", wide(c.a), u"C-1", u"ACTIVE");
         },
         "AppointmentStatus",
         "CHECKEDOUT"},
        {"delete",
         {},
         "b",
         [](App_Dashboard_Salon& d, const Chain& c) { return d.deleteAppointment(wide(c.a)); },
         "AppointmentStatus",
         "<none>"},
    };
    for (const Case& c : cases) {
        const Chain chained = chain(p, today());
        // Turns the letters of the table into the ids of this round's chain.
        auto member = [&](const std::string& name) {
            return name == "r" ? chained.r : name == "a" ? chained.a : chained.b;
        };
        // Stores the order that belongs to the sale. Without it the checkout would stop before it
        // marks the members, and the failing save would not be reached. The other cases open no
        // sale and do not use it.
        screens.onSale = [this](const zekString& id, const zekString& type) {
            add(u"OrderHeader", {{u"ReferenceID", id}, {u"ReferenceType", type}});
        };
        // The length is written straight into the table, since Appointment refuses to save it. The
        // row can still be loaded and fails when the dashboard saves it with its new status.
        for (const std::string& name : c.bad)
            exec("UPDATE Appointment SET AppointmentLengthInMinutes = 0 WHERE zekuid = '" + member(name) +
                 "'");
        // The SQLite trigger makes the deletion of this one row fail with a text that can be
        // recognised, while the other members can still be deleted.
        if (c.locked)
            exec("CREATE TRIGGER locked BEFORE DELETE ON Appointment WHEN old.zekuid = '" + member(c.locked) +
                 "' BEGIN SELECT RAISE(ABORT, 'row is held by the till'); END");
        App_Dashboard_Salon d;
        answers.boxes.clear();
        answers.script = {kYes, kYes};
        // One failed member is enough for a result of 0, even though the others have been changed
        // by then.
        EXPECT_EQ(c.run(d, chained), 0) << c.name;
        const std::vector<std::string> errors = errorTexts();
        ASSERT_EQ(errors.size(), 1u) << c.name;
        if (c.locked) {
            EXPECT_NE(errors[0].find("row is held by the till"), std::string::npos) << errors[0];
            // A line break would mean a second error text; one member failed, so there must be
            // one.
            EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
            // The trigger belongs to the database and not to the round. Left in place, it would
            // make a later CREATE TRIGGER of the same name fail.
            exec("DROP TRIGGER locked");
        } else {
            std::string expected;
            // One line for each failed member: "cancel two" expects the same sentence twice with a
            // line break between, in a single box. The bar added below comes from errorTexts() and
            // stands before the missing caption.
            for (size_t i = 0; i < c.bad.size(); ++i) expected += (i ? "\n" : "") + length;
            EXPECT_EQ(errors[0], expected + "|") << c.name;
        }
        for (const std::string name : {"r", "a", "b"}) {
            const bool failed =
                std::find(c.bad.begin(), c.bad.end(), name) != c.bad.end() || (c.locked && name == c.locked);
            // Compares two truths: a member has the new value exactly when it did not fail. In
            // "cancel two" both R and B fail and A must still be cancelled, so a failure does not
            // stop the work on the rest and does not undo what was done.
            EXPECT_EQ(field(member(name), c.column) == c.changed, !failed) << c.name << " " << name;
        }
    }
}

TEST_F(SalonDashboard, OnlyUnlinkedAppointmentsAreLinked) {
    const std::string p = provider(u"Amy");
    const zekString day = today(1);
    // Two chains and two single appointments: A names R, the child names C, and E and F stand
    // alone.
    const std::string r = appointment(day, p, u"0900", 30);
    const std::string a = appointment(day, p, u"0930", 30, r);
    const std::string c = appointment(day, p, u"1000", 30);
    const std::string child = appointment(day, p, u"1030", 30, c);
    const std::string e = appointment(day, p, u"1100", 30);
    const std::string f = appointment(day, p, u"1130", 30);
    App_Dashboard_Salon d;
    struct Case {
        std::string from, to;
        std::vector<int> script;
        int result;
        std::string link; // the first one's link afterwards
        const char* warning;
    };
    const char* refused = "Only unlinked appointments can be linked together";
    // The order matters, because a link made in one case is there in the next. What counts is
    // whether a row is named by others. C is refused as a target because the child names it, and R
    // as the first one because A names it. A may change from R to E although it is already linked.
    const std::vector<Case> cases = {
        {a, c, {}, 0, r, refused},  // the target has one linked to it
        {r, e, {}, 0, "", refused}, // the first has
        {a, e, {kNo}, 0, r, nullptr},
        {a, e, {kYes}, 1, e, nullptr},
        {f, child, {kYes}, 1, child, nullptr}, // a target that is itself linked is fine
    };
    for (const Case& k : cases) {
        answers.boxes.clear();
        answers.script = k.script;
        // In the last case the link stored for F is the child's own id, not that of C, which the
        // child names.
        EXPECT_EQ(d.linkToTarget(wide(k.from), wide(k.to)), k.result);
        EXPECT_EQ(field(k.from, "LinkedToAppointmentID"), k.link);
        EXPECT_EQ(answers.questions(),
                  k.script.empty()
                      ? std::vector<std::string>{}
                      : std::vector<std::string>{"Are you sure you want to link these two appointments?"});
        // The last box is the one to look at, as a question may stand before it. The refused pairs
        // get the warning without being asked anything.
        const bool warned = !answers.boxes.empty() && answers.boxes.back().kind == MessageKind::Warning;
        EXPECT_EQ(warned, k.warning != nullptr);
        if (warned) {
            EXPECT_EQ(answers.boxes.back().text, k.warning);
        }
    }
    // The menu's tests: linked means naming a root; linkable means nothing names it.
    EXPECT_EQ(d.isAppointmentLinked(wide(a)), 1);
    EXPECT_EQ(d.isAppointmentLinked(wide(r)), 0);
    EXPECT_EQ(d.canLinkAppointment(wide(r)), 1); // A left R's chain above
    // C names nobody, but the child still names it, so it cannot be linked. An id without a row is
    // not linkable either.
    EXPECT_EQ(d.canLinkAppointment(wide(c)), 0);
    EXPECT_EQ(d.canLinkAppointment(u"gone"), 0);
    EXPECT_EQ(d.unlinkAppointment(wide(a)), 1);
    EXPECT_EQ(field(a, "LinkedToAppointmentID"), "");
    // The link is already gone, so a second attempt reports 0.
    EXPECT_EQ(d.unlinkAppointment(wide(a)), 0);
}

TEST_F(SalonDashboard, AMoveStartedOnMondayIsPlacedOnThursday) {
    const std::string p = provider(u"Amy");
    const std::string q = provider(u"Bea");
    const std::string id = appointment(u"20310106", p, u"1000", 45);
    App_Dashboard_Salon d;
    choose(d, u"20310106");
    // An unknown id must not leave a move waiting, otherwise the next click on a free spot would
    // try to place a row that does not exist.
    EXPECT_EQ(d.beginAppointmentMove(u"gone"), 0);
    EXPECT_EQ(d.isMovePending(), 0);
    EXPECT_EQ(d.beginAppointmentMove(wide(id)), 1);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text,
              "You can now change to the date that you want to move this appointment to, and "
              "then click on any available spot to move the appointment to that spot");
    // January 9 is the Thursday of the same week. Changing the day reloads the schedule but must
    // keep the waiting move, since that is how an appointment gets to another date.
    choose(d, u"20310109");
    EXPECT_EQ(d.isMovePending(), 1);
    answers.boxes.clear();
    // No leaves the row as it was and the move still waiting, so the user can click another spot.
    // The second click here asks the same question again, which is why two are expected below.
    answers.script = {kNo};
    d.emptySpotClicked(wide(q), 14, 15);
    EXPECT_EQ(d.isMovePending(), 1);
    EXPECT_EQ(field(id, "AppointmentDate"), "20310106");
    answers.script = {kYes};
    d.emptySpotClicked(wide(q), 14, 15);
    EXPECT_EQ(d.isMovePending(), 0);
    // The clicked spot supplies provider and time, 14 and 15 becoming "1415", and the displayed
    // day supplies the date. The length of 45 minutes is not part of the click and has to be
    // carried over from the appointment.
    EXPECT_EQ(field(id, "AppointmentDate") + " " + field(id, "AppointmentTime") + " " +
                  field(id, "ScheduleeID") + " " + field(id, "AppointmentLengthInMinutes"),
              "20310109 1415 " + q + " 45");
    EXPECT_EQ(answers.questions(),
              std::vector<std::string>(2, "Are you sure you want to move the appointment to this "
                                          "new spot?"));
    EXPECT_EQ(answers.boxes.back().caption, "Confirm appointment move");
    // The displayed day is loaded again after the move, so the appointment is in the schedule
    // without a refresh() from the test.
    ASSERT_EQ(d.scheduler.getAppointments().size(), 1u);
    EXPECT_EQ(d.scheduler.getAppointments()[0].startHour, 14);
    // Nothing pending: a click places nothing.
    answers.boxes.clear();
    d.emptySpotClicked(wide(p), 9, 0);
    EXPECT_TRUE(answers.boxes.empty());
    // A status and a checkout set while the move waits stay when it is placed.
    RecordingScreens screens;
    screens.onSale = [this](const zekString& root, const zekString& type) {
        add(u"OrderHeader", {{u"ReferenceID", root}, {u"ReferenceType", type}});
    };
    EXPECT_EQ(d.beginAppointmentMove(wide(id)), 1);
    // Neither a status change nor a checkout gives the move up. Both change the row after the move
    // has begun, so placing it must work on the stored row: a copy kept from the beginning would
    // write the old status and checkout mark back.
    EXPECT_EQ(d.changeAppointmentStatus(wide(id), u"WAITING"), 1);
    EXPECT_EQ(d.extraMenuItemChosen(u"Checkout", wide(id), u"C-1", u"WAITING"), 1);
    answers.script = {kYes};
    d.emptySpotClicked(wide(p), 9, 0);
    EXPECT_EQ(field(id, "AppointmentTime") + " " + field(id, "AppointmentStatus") + " " +
                  field(id, "IsCheckedOut"),
              "0900 CHECKEDOUT Y");
    // Any command of the grid gives the move up.
    d.beginAppointmentMove(wide(id));
    // The text names no command of the dashboard. The move is dropped all the same, so it is the
    // event from the grid that ends it and not a particular command.
    press(d, u"Nothing");
    EXPECT_EQ(d.isMovePending(), 0);
}

TEST_F(SalonDashboard, EditsAndBookingsAreSavedAsTheScheduleAsks) {
    const std::string p = provider(u"Amy");
    App_Dashboard_Salon d;
    choose(d, u"20310106");
    zekString newId;
    // Set by hand to show that saving a new booking also gives up a waiting move.
    d.movePending = 1;
    // The length is not passed but worked out from start and end: 13:30 to 14:45 is 75 minutes.
    EXPECT_EQ(d.saveNewAppointment(u"", wide(p), u"C-9", u"Ida Noor", u"S-7", u"Colour", u"Roots", 13, 30, 14,
                                   45, u"ACTIVE", u"", newId),
              1);
    EXPECT_EQ(d.movePending, 0);
    // The id is copied now, because newId is passed to the next call as well, while the rest of
    // the test goes on with this first booking.
    const std::string made = newId.toUtf8();
    EXPECT_EQ(field(made, "AppointmentDate") + " " + field(made, "AppointmentTime") + " " +
                  field(made, "AppointmentLengthInMinutes") + " " + field(made, "Name") + " " +
                  field(made, "ServiceName") + " " + field(made, "Description"),
              "20310106 1330 75 Ida Noor Colour Roots");
    EXPECT_EQ(d.saveNewAppointment(u"20310107", wide(p), u"", u"", u"S-7", u"Colour", u"", 9, 0, 9, 30,
                                   u"ACTIVE", u"", newId),
              0);
    EXPECT_EQ(errorTexts(), (std::vector<std::string>{"Customer ID is not set|"}));
    // The booking runs from 13:30 to 14:45, so half an hour from 14:00 lies inside it. The next
    // call names the booking itself, which is then left out of the search, so that an appointment
    // being edited does not collide with itself.
    EXPECT_EQ(d.isTimeBooked(u"", u"20310106", wide(p), 14, 0, 30), 1);
    EXPECT_EQ(d.isTimeBooked(wide(made), u"20310106", wide(p), 14, 0, 30), 0);

    answers.boxes.clear();
    const std::string q = provider(u"Bea");
    // The new length again comes from start and end, 9:15 to 10:00 being 45 minutes. The 999
    // passed last does not show in the stored row.
    EXPECT_EQ(d.moveAppointment(u"20310108", wide(q), wide(made), 9, 15, 10, 0, 999), 1);
    EXPECT_EQ(field(made, "AppointmentDate") + " " + field(made, "AppointmentTime") + " " +
                  field(made, "AppointmentLengthInMinutes") + " " + field(made, "ScheduleeID"),
              "20310108 0915 45 " + q);
    // Start and end are equal, so the length would be 0 and the record refuses the save. The row
    // must keep its earlier time of 9:15.
    EXPECT_EQ(d.moveAppointment(u"", u"", wide(made), 11, 0, 11, 0, 0), 0);
    EXPECT_EQ(errorTexts(),
              (std::vector<std::string>{"Appointment length must be in 15-minutes increment|"}));
    EXPECT_EQ(field(made, "AppointmentTime"), "0915");
    EXPECT_EQ(d.moveAppointment(u"", u"", u"gone", 11, 0, 12, 0, 0), 0);
}

TEST_F(SalonDashboard, TheBookingDialogsCatalogue) {
    // "System" would come first by its sort order and has the right type, yet it is expected to be
    // left out. So are the category of type GIFT and the inactive one, which leaves Hair and
    // Nails.
    add(u"Category", {{u"Name", u"System"}, {u"CategoryType", u"STOCK"}, {u"SortOrder", u"0"}});
    add(u"Category", {{u"Name", u"Nails"}, {u"CategoryType", u"STOCK"}, {u"SortOrder", u"2"}});
    const std::string hair =
        add(u"Category", {{u"Name", u"Hair"}, {u"CategoryType", u"STOCK"}, {u"SortOrder", u"1"}});
    add(u"Category", {{u"Name", u"Gift"}, {u"CategoryType", u"GIFT"}, {u"SortOrder", u"0"}});
    deactivate("Category",
               add(u"Category", {{u"Name", u"Old"}, {u"CategoryType", u"STOCK"}, {u"SortOrder", u"0"}}));
    // Cut is added before Wash but has the higher sort order, so the expected list cannot come
    // from the order of insertion. Comb is in the same category and is left out because it is no
    // service.
    const std::string cut = add(u"Product", {{u"Name", u"Cut"},
                                             {u"CategoryID", wide(hair)},
                                             {u"IsServiceProduct", u"Y"},
                                             {u"ServiceDuration", u"45"},
                                             {u"SortOrder", u"2"}});
    add(u"Product", {{u"Name", u"Wash"},
                     {u"CategoryID", wide(hair)},
                     {u"IsServiceProduct", u"Y"},
                     {u"ServiceDuration", u"15"},
                     {u"SortOrder", u"1"}});
    add(u"Product", {{u"Name", u"Comb"}, {u"CategoryID", wide(hair)}, {u"IsServiceProduct", u"N"}});
    const std::string p = provider(u"Amy");
    add(u"EmployeeService", {{u"EmployeeID", wide(p)}, {u"ProductID", wide(cut)}});

    App_Dashboard_Salon d;
    EXPECT_EQ(d.usesServices(), 1);
    // The list starts with one blank entry, which must be gone after loading. The same list is
    // then used again for the services, so the categories must be gone in turn.
    std::vector<zekProperty> list(1);
    EXPECT_EQ(d.loadServiceCategories(list), 1);
    std::string shown;
    for (const zekProperty& item : list) shown += item.label.toUtf8() + ";";
    EXPECT_EQ(shown, "Hair;Nails;");
    EXPECT_EQ(list[0].key.toUtf8(), hair);
    EXPECT_EQ(d.loadCategoryServices(wide(hair), list), 1);
    shown.clear();
    // firstInt carries the duration of the service in minutes, and the key, checked above for the
    // category, carries the row's id.
    for (const zekProperty& item : list)
        shown += item.label.toUtf8() + " " + std::to_string(item.firstInt) + ";";
    EXPECT_EQ(shown, "Wash 15;Cut 45;");
    // The leftover id shows that this list is replaced too. Amy is assigned to Cut alone, so Wash
    // must not appear although it is in the same category.
    std::vector<zekString> ids = {u"stale"};
    EXPECT_EQ(d.loadProviderServices(wide(p), ids), 1);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].toUtf8(), cut);
    EXPECT_EQ(d.loadProviderServices(u"", ids), 1);
    EXPECT_TRUE(ids.empty());
}

TEST_F(SalonDashboard, CheckoutMarksTheChainOnlyWhenTheSaleWasSaved) {
    const std::string p = provider(u"Amy");
    RecordingScreens screens;
    // The two rounds differ in one thing, whether an order row is stored. The sale screen returns
    // 1 both times, so the dashboard has to look for an order with the chain's reference before it
    // marks anything.
    for (bool saved : {false, true}) {
        const Chain chained = chain(p, today());
        int stamp = 0;
        // Gives the members change times one second apart: B first, then R, then A. Latest first,
        // the lines must then read S-A, S-R, S-B, an order that matches neither the creation of
        // the rows nor their times of day.
        for (const std::string& id : {chained.b, chained.r, chained.a})
            exec("UPDATE Appointment SET updatedatetime = '2030010112000" + std::to_string(++stamp) +
                 "' WHERE zekuid = '" + id + "'");
        screens.calls.clear();
        // The callback is set again in each round, as it refers to variables of the round it was
        // made in.
        screens.onSale = [&](const zekString& id, const zekString& type) {
            if (saved) add(u"OrderHeader", {{u"ReferenceID", id}, {u"ReferenceType", type}});
        };
        App_Dashboard_Salon d;
        std::vector<zekString> items;
        d.getExtraMenuItems(items, wide(chained.b), u"ACTIVE");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].toUtf8(), "Checkout");
        // Checkout is not offered for a cancelled appointment, and the mixed spelling shows that
        // case does not matter here.
        d.getExtraMenuItems(items, wide(chained.b), u"Cancelled");
        EXPECT_TRUE(items.empty());
        // An item the dashboard does not know returns 0 and opens no sale. The single call
        // expected below confirms that.
        EXPECT_EQ(d.extraMenuItemChosen(u"Other", wide(chained.b), u"C-1", u"ACTIVE"), 0);
        // Started from B, but the reference of the sale is the root's id. That gives the chain one
        // reference, whichever member was clicked. The command text is matched without regard to
        // case.
        EXPECT_EQ(d.extraMenuItemChosen(u"checkout", wide(chained.b), u"C-1", u"ACTIVE"), saved ? 1 : 0);
        // The chain's services in the chain's order: the latest change first.
        EXPECT_EQ(screens.calls,
                  std::vector<std::string>{"pickup:C-1:S-A,S-R,S-B:" + chained.r + ":APPOINTMENT"});
        // Without a saved order the three members stay as they were, so the checkout can be tried
        // again.
        for (const std::string& id : {chained.r, chained.a, chained.b}) {
            EXPECT_EQ(field(id, "AppointmentStatus"), saved ? "CHECKEDOUT" : "ACTIVE");
            EXPECT_EQ(field(id, "IsCheckedOut"), saved ? "Y" : "N");
        }
        if (!saved) continue;
        d.getExtraMenuItems(items, wide(chained.a), u"CHECKEDOUT");
        EXPECT_TRUE(items.empty());
        answers.boxes.clear();
        // The status passed in says ACTIVE while the stored row is checked out. The refusal
        // therefore has to come from the row and not from what the schedule hands over, and no
        // second sale may be opened.
        EXPECT_EQ(d.extraMenuItemChosen(u"Checkout", wide(chained.a), u"C-1", u"ACTIVE"), 0);
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(
            answers.boxes[0].text,
            "This appointment appears to have already been checked out, you can click the \"Sale\" button to "
            "open the order creation screen if you wish to checkout a customer's other purchases.");
        EXPECT_EQ(screens.calls.size(), 1u);
    }
}

TEST_F(SalonDashboard, CommandsOpenTheirScreens) {
    const std::string order = add(u"OrderHeader", {{u"OrderStatus", u"Open"}});
    const std::string customer = addCustomer(u"Kelly", u"Brook", u"555-1000");
    RecordingScreens screens;
    FrontDesk front;
    App_Dashboard_Salon d;
    showInWindow(d);
    // Each command is tried with its ways out: the picker cancelled or used, the prompt cancelled,
    // left blank or filled in. A call is expected only where the user chose something, except for
    // a new sale, which opens at once.
    struct Case {
        const char16_t* command;
        std::function<void()> answer; // drives the picker or prompt the command opens
        std::vector<std::string> calls;
    };
    // Builds the user's part for a picker. The step is queued with then() and acts later on the
    // dialog that is open at that moment.
    auto pick = [this](bool choose) {
        return [this, choose] {
            then([this, choose] {
                // Two kinds of picker can open, depending on the command. The classic one is tried
                // first, and its branches return so that the code for the other is not reached.
                if (auto* classic = top<SearchDialog>()) {
                    if (!choose) return classic->cancelAction();
                    classic->grid.selectRow(0);
                    return classic->selectButton.fireAction();
                }
                auto* dialog = top<zekIncrementalSearchDialog>();
                ASSERT_NE(dialog, nullptr);
                if (!choose) return dialog->cancelAction();
                // The rows are listed before one is selected. The test adds a single order and a
                // single customer, so row 0 is known to be the one expected in the call.
                dialog->showAllRecords();
                dialog->grid.selectRow(0);
                dialog->selectButton.fireAction();
            });
        };
    };
    // A null text cancels the prompt, while an empty one presses OK with nothing typed. The two
    // take different paths through the dialog but must both open no order.
    auto prompt = [this](const char16_t* typed) {
        return [this, typed] {
            then([this, typed] {
                auto* dialog = top<zekGetStringDialog>();
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->getTitle().toUtf8(), "Enter the sale number you want to view");
                if (!typed) return dialog->cancelAction();
                dialog->getTextField().setText(typed);
                dialog->getOkButton().fireAction();
            });
        };
    };
    // Settings stands here without a front screen connected and must pass without a call or a
    // message. "Elsewhere" is a command the dashboard does not know.
    const std::vector<Case> cases = {
        {u"LookupSale", pick(false), {}},
        {u"LookupSale", pick(true), {"order:" + order}},
        {u"NewSale", nullptr, {"pickup::::"}},
        {u"LookupSaleByNumber", prompt(nullptr), {}},
        {u"LookupSaleByNumber", prompt(u""), {}},
        {u"LookupSaleByNumber", prompt(u"1042"), {"order:1042"}},
        {u"LookupCustomer", pick(false), {}},
        {u"LookupCustomer", pick(true), {"history:" + customer}},
        {u"Settings", nullptr, {}},
        {u"Elsewhere", nullptr, {}},
    };
    for (const Case& c : cases) {
        screens.calls.clear();
        // The answer has to be queued before the command is pressed, because the dialog opens
        // while press() is still running.
        if (c.answer) c.answer();
        press(d, c.command);
        EXPECT_EQ(screens.calls, c.calls) << zekString(c.command).toUtf8();
    }
    // Neither cancelling a picker nor an unknown command is reported to the user.
    EXPECT_TRUE(answers.boxes.empty());
    d.setCustomerDashboard(&front);
    press(d, u"Settings");
    press(d, u"Settings", &d.scheduler); // not from the command grid
    // One call after two presses: the one sent with the schedule's id as its source must not
    // count.
    EXPECT_EQ(front.administration, 1);
}

TEST_F(SalonDashboard, ProductAndServiceLookUpsShowWhatWasPicked) {
    App_Dashboard_Salon d;
    showInWindow(d);
    struct Case {
        const char16_t* command;
        std::vector<std::pair<zekString, zekString>> row;
        std::string text, caption;
        MessageKind kind;
    };
    // The quantity is shown as a whole number by cutting it off, so 12.75 becomes 12 and not 13.
    // The price gets two decimals, 4.5 becoming 4.50. The service has no inventory value stored
    // and shows 0.
    const std::vector<Case> cases = {
        {u"LookupProduct",
         {{u"Name", u"Shampoo"}, {u"Price", u"4.5"}, {u"CurrentInventory", u"12.75"}},
         "Product Name:\n     Shampoo\n\nAvailable Quantity:\n     12\n\nPrice Per Unit:\n     4.50",
         "Product Information",
         MessageKind::Information},
        {u"LookupService",
         {{u"Name", u"Cut"}, {u"Price", u"30"}, {u"IsServiceProduct", u"Y"}},
         "Service Name:\n     Cut\n\nAvailable Quantity:\n     0\n\nPrice Per Unit:\n     30.00",
         "Service Information",
         MessageKind::Information},
    };
    for (const Case& c : cases) {
        const std::string id = add(u"Product", c.row);
        answers.boxes.clear();
        // Queued before the press for the same reason as in the test above: the picker opens
        // inside it.
        then([this] {
            auto* dialog = top<zekIncrementalSearchDialog>();
            ASSERT_NE(dialog, nullptr);
            dialog->showAllRecords();
            dialog->grid.selectRow(0);
            dialog->selectButton.fireAction();
        });
        press(d, c.command);
        ASSERT_EQ(answers.boxes.size(), 1u) << c.text;
        EXPECT_EQ(answers.boxes[0].text, c.text);
        EXPECT_EQ(answers.boxes[0].caption, c.caption);
        EXPECT_EQ(answers.boxes[0].kind, c.kind);
        // Taken out of the lists again, so that row 0 in the next round is that round's own
        // product.
        deactivate("Product", id);
    }
}

TEST_F(SalonDashboard, ClockInOrOutByTodaysClockRecord) {
    // Sets the name by which the administrator is recognised, which the cases below compare with
    // the current user's.
    setAdministratorDefaults(u"TOLVE", u"TOLVE");
    RecordingScreens screens;
    App_Dashboard_Salon d;
    const zekString day = today();
    // Three kinds of record: open since this morning, closed today, and open since yesterday.
    add(u"ClockInOutRecord",
        {{u"ClockedInEmployeeID", u"E-IN"}, {u"ClockInDate", day}, {u"ClockInTime", u"0800"}});
    add(u"ClockInOutRecord", {{u"ClockedInEmployeeID", u"E-OUT"},
                              {u"ClockInDate", day},
                              {u"ClockInTime", u"0800"},
                              {u"ClockOutTime", u"1200"}});
    add(u"ClockInOutRecord",
        {{u"ClockedInEmployeeID", u"E-YESTERDAY"}, {u"ClockInDate", today(-1)}, {u"ClockInTime", u"0800"}});
    struct Case {
        const char16_t* id;
        const char16_t* name;
        std::vector<std::string> calls;
    };
    // The first three are turned away with a warning: id 0 under either name, and the
    // administrator's name in lower case with an employee's id. Of the others, only an open record
    // of today leads to clocking out, noted as "clock:0". A closed record, one left open
    // yesterday, or none leads to "clock:1".
    const std::vector<Case> cases = {
        {u"0", u"TOLVE", {}},
        {u"0", u"someone", {}},
        {u"E-IN", u"tolve", {}},
        {u"E-IN", u"ida", {"clock:0"}},
        {u"E-OUT", u"ida", {"clock:1"}},
        {u"E-YESTERDAY", u"ida", {"clock:1"}},
        {u"E-NEW", u"ida", {"clock:1"}},
    };
    for (const Case& c : cases) {
        getApplication().setCurrentUser(c.id, c.name);
        screens.calls.clear();
        answers.boxes.clear();
        press(d, u"ClockInOut");
        EXPECT_EQ(screens.calls, c.calls) << zekString(c.id).toUtf8();
        // A press ends either with the screen or with one warning, not with both and not with
        // neither.
        ASSERT_EQ(answers.boxes.size(), c.calls.empty() ? 1u : 0u);
        if (c.calls.empty()) {
            EXPECT_EQ(answers.boxes[0].kind, MessageKind::Warning);
        }
    }
    // The current user belongs to the application and not to this test, so it is cleared for the
    // tests that follow.
    getApplication().setCurrentUser(zekString(), zekString());
}

TEST_F(SalonDashboard, TheFrontScreenHostsItForTheSalonEdition) {
    // The edition is kept in one shared instance and would stay changed for later tests, so the
    // old value is saved here and put back at the end.
    const zekString previous = App_Software::getInstance()->getEdition();
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoSalon");
    const std::string p = provider(u"Amy");
    auto screen = std::make_unique<App_CustomerDashboard>();
    screen->onLogin();
    // A second login on the same screen must change nothing. The checks below cover what could
    // double: the hosted dashboard and the tool bar item.
    screen->onLogin();
    for (int slot = 0; slot < App_CustomerDashboard::kSlots; ++slot)
        EXPECT_EQ(screen->dashboards[slot] != nullptr, slot == App_CustomerDashboard::kSalon) << slot;
    // The slot holds a general dashboard, so the cast both checks that the salon's was put there
    // and gives access to its schedule.
    auto* salon = dynamic_cast<App_Dashboard_Salon*>(screen->dashboards[App_CustomerDashboard::kSalon]);
    ASSERT_NE(salon, nullptr);
    EXPECT_EQ(screen->hostedDashboard(), screen->dashboards[App_CustomerDashboard::kSalon]);
    EXPECT_EQ(screen->showsCustomerSearch, 0);
    EXPECT_EQ(screen->canLeave(), 1);
    EXPECT_TRUE(salon->scheduler.getAppointments().empty());
    // Added after the dashboard was loaded, so it can appear only through the refresh passed on by
    // the front screen.
    appointment(today(), p, u"1000", 30);
    screen->refreshDashboard();
    EXPECT_EQ(salon->scheduler.getAppointments().size(), 1u);
    int reminders = 0;
    // Counts the items with this command id. Two logins must still leave exactly one.
    for (const auto& item : screen->toolBar.getItems()) reminders += item.commandId == 1010 ? 1 : 0;
    EXPECT_EQ(reminders, 1);
    // The screen is destroyed while the salon edition is still set, so it does not go through a
    // change of edition during its life.
    screen.reset();
    App_Software::getInstance()->setEditionKeyForTesting(previous);
}

TEST_F(SalonDashboard, CalendarAndCommandsBesideTheSchedule) {
    App_Dashboard_Salon d;
    std::string captions;
    for (const auto& item : d.commands.getItems())
        captions += item.captions.front().toUtf8() + "=" + item.id.toUtf8() + ";";
    EXPECT_EQ(captions,
              "Lookup Sale=LookupSale;New Sale=NewSale;Lookup Sale By #=LookupSaleByNumber;"
              "Lookup Customer=LookupCustomer;Lookup Product=LookupProduct;Lookup Service=LookupService;"
              "Settings=Settings;Clock In/Out=ClockInOut;");
    struct Case {
        int width;
        int left; // the calendar's and the commands' width
    };
    // The wide case gives the left column 300 of 1000. The same share of 410 would be 123, but 200
    // is expected, so the narrow case covers the column's lower limit.
    for (const Case& c : {Case{1000, 300}, Case{410, 200}}) {
        // The qualified name runs the layout of zekTablePanel itself, whatever the dashboard may
        // override, so the test needs no window to get bounds.
        d.zekTablePanel::layout(0, 0, c.width, 700);
        const zekRect calendar = d.calendar.getBounds(), grid = d.commands.getBounds(),
                      schedule = d.scheduler.getBounds();
        EXPECT_NEAR(calendar.width, c.left, 2) << c.width;
        EXPECT_EQ(grid.width, calendar.width) << c.width;
        EXPECT_EQ(calendar.y, 0);
        EXPECT_GT(grid.y, calendar.y + calendar.height);
        // The schedule begins 10 to the right of the calendar and reaches the right edge. The
        // tolerances leave room for rounding when the width is shared out.
        EXPECT_NEAR(schedule.x, calendar.x + calendar.width + 10, 3) << c.width;
        EXPECT_NEAR(schedule.x + schedule.width, c.width, 2) << c.width;
        EXPECT_NEAR(schedule.height, 700, 2);
    }
}

TEST_F(SalonDashboard, TheSchedulesMenuFollowsTheDashboardsAnswers) {
    const std::string p = provider(u"Amy");
    const zekString days[] = {today(), today(-1)};
    const std::string todays = appointment(days[0], p, u"1000", 30);
    appointment(days[1], p, u"1000", 30);
    RecordingScreens screens;
    App_Dashboard_Salon d;
    // Painting on this surface gives the appointment blocks their rectangles, which the right
    // click below needs.
    Surface surface(1000, 700);
    struct Case {
        int dayIndex;
        std::vector<std::string> menu; // empty: no menu opens
        std::vector<std::string> calls;
    };
    // Today offers the whole menu with Checkout as the last entry. On the past day no menu opens,
    // although canMoveAppointment still answers 1 there.
    const std::vector<Case> cases = {
        {0,
         {"Edit Appointment", "Move Appointment", "-", "Cancel Appointment", "-", "Link Appointment", "-",
          "Delete Permanently", "-", "Checkout"},
         {"pickup:C-1:S-1:" + todays + ":APPOINTMENT"}},
        {1, {}, {}},
    };
    for (const Case& c : cases) {
        choose(d, days[c.dayIndex]);
        surface.paint(d);
        ASSERT_EQ(d.scheduler.getAppointments().size(), 1u);
        // Made anew for each case, so the recorded menus start empty. Its answer of 1000 leads to
        // the checkout, as the expected call shows. No order is stored here, since onSale is not
        // set, and the test looks only at the call.
        ScriptedMenu menus({1000});
        screens.calls.clear();
        MouseEvent click = mouseAt(d.scheduler.getAppointments()[0].rect);
        d.scheduler.onRightPressed(click);
        std::vector<std::string> shown;
        // On the past day no menu was recorded, and reading the first one would be out of range,
        // so an empty list stands in for it.
        for (const auto& item : menus.shown.empty() ? std::vector<zekPopupMenuItem>{} : menus.shown[0])
            shown.push_back(item.separator ? "-" : item.text.toUtf8());
        EXPECT_EQ(shown, c.menu) << c.dayIndex;
        EXPECT_EQ(screens.calls, c.calls) << c.dayIndex;
    }
}

} // namespace
