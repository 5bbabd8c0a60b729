// The free-slot search against Appointment and EmployeeSchedule rows in a schema-built SQLite
// file, as tables of cases; the booking from the slot list; the request form and the waiting list.
#include "app/editions/AppointmentRequestDialog.h"
#include "app/editions/RequestedAppointmentsDialog.h"
#include "app/editions/availableTimeSlots.h"
#include "app/shell/MemoryGridSelectionDialog.h"
#include "editionsFixture.h"
#include "foundation/dates.h"
#include "records/core/Product.h"
#include "records/operations/AppointmentRequest.h"
#include "records/operations/EmployeeSchedule.h"

namespace {

using editionstest::utf8;

// Sets up four employees of whom two can be booked: Ana and Ben. Cleo is no service staff and Dora
// is inactive, so any slot or list entry with their names is a failure. Appointments and working
// hours are added by the tests; a stylist without working hours is limited by the requested window
// alone.
class AppointmentSlots : public editionstest::EditionsTest {
protected:
    void SetUp() override {
        EditionsTest::SetUp();
        ana = stylist(u"Ana", 1);
        ben = stylist(u"Ben", 1);
        stylist(u"Cleo", 0); // not service staff
        // Dora is saved like the others and then switched off in the table, using the key that
        // stylist returns.
        sql("UPDATE Employee SET isactive = 'N' WHERE zekuid = '" + utf8(stylist(u"Dora", 1)) + "'");
        customer = addCustomer(u"Rita", u"5559990000");
    }
    zekString stylist(const char16_t* name, int serviceStaff) {
        Employee e;
        e.FirstName = name;
        e.LastName = u"Stylist";
        e.UserName = name;
        e.Password = u"pw-stylist-1";
        e.LocationNumber = u"1";
        e.IsServiceStaff = serviceStaff;
        zekString message;
        EXPECT_EQ(e.save(message), 1) << utf8(message);
        return e.zekuid;
    }
    // Written with SQL so that a test can give any status or active flag. The counter makes both
    // keys unique and runs on when a test empties the table.
    void appointment(const zekString& who, const char* date, const char* time, int length,
                     const char* status = "ACTIVE", const char* active = "Y") {
        const std::string n = std::to_string(++rows);
        sql("INSERT INTO Appointment (zekuid, NativeID, locationid, isactive, ScheduleeID, CustomerID, "
            "AppointmentDate, AppointmentTime, AppointmentLengthInMinutes, AppointmentStatus) VALUES ('A" +
            n + "', '" + n + "', '1', '" + active + "', '" + utf8(who) + "', 'C', '" + date + "', '" + time +
            "', " + std::to_string(length) + ", '" + status + "')");
    }
    // Adds working hours for one weekday. Once a stylist has such a row, weekdays without one
    // offer nothing.
    void schedule(const zekString& who, const char16_t* day, const char16_t* start, const char16_t* end) {
        EmployeeSchedule row;
        row.EmployeeID = who;
        row.DayName = day;
        row.StartTime = start;
        row.EndTime = end;
        zekString message;
        ASSERT_EQ(row.save(message), 1) << utf8(message);
    }
    // "date name time" of each offered start, "|"-joined.
    static std::string offered(const SlotRequest& request) {
        std::string out;
        // A slot whose length differs from the requested one gets a suffix, which makes the
        // comparison with the expected text fail.
        for (const OfferedSlot& s : findRequestSlots(request))
            out += (out.empty() ? "" : "|") + utf8(s.date + u" " + s.stylistName + u" " + s.time) +
                   (s.lengthInMinutes == request.lengthInMinutes ? "" : " wrong length");
        return out;
    }

    zekString ana, ben, customer;
    int rows = 0;
};

// 20261207 is a Monday.
TEST_F(AppointmentSlots, OneDayOfOneStylist) {
    struct Case {
        const char* name;
        // Stores the rows of the case; it is run after both tables have been emptied.
        std::function<void()> given;
        const char16_t* from;
        const char16_t* to;
        int length;
        std::string offered; // without the date and name: times, " "-joined
    };
    // Starts lie 15 minutes apart. In the first case 0915 + 45 minutes ends at 10:00, just as the
    // appointment begins, so it is offered; 0930 would run into it, and 1100 is free again. The
    // requested window limits starts only, so 1145 may end at 12:30. Working hours limit the end
    // too: with hours to 12:00 and 60 minutes, 1100 is the last start. Midnight is also a limit:
    // 2315 + 45 minutes just fits, 2330 does not, and a length of 1440 leaves 0000 alone.
    const std::vector<Case> cases = {
        {"a 60-minute appointment at 10:00 keeps 10:00 to 10:45",
         [&] { appointment(ana, "20261207", "1000", 60); }, u"0900", u"1200", 45,
         "0900 0915 1100 1115 1130 1145"},
        {"no appointment: the window alone limits the starts", [] {}, u"0900", u"1000", 30,
         "0900 0915 0930 0945"},
        {"a start must be before the to time, the end may run past it", [] {}, u"2300", u"2359", 45,
         "2300 2315"},
        {"another stylist's appointment is no obstacle", [&] { appointment(ben, "20261207", "0900", 120); },
         u"0900", u"0945", 30, "0900 0915 0930"},
        {"another day's appointment is no obstacle", [&] { appointment(ana, "20261208", "0900", 120); },
         u"0900", u"0945", 30, "0900 0915 0930"},
        {"a cancelled appointment leaves its time free",
         [&] {
             appointment(ana, "20261207", "0900", 60, "CANCELLED");
             appointment(ana, "20261207", "0930", 60, "Cancelled");
         },
         u"0900", u"1000", 30, "0900 0915 0930 0945"},
        {"an inactive appointment leaves its time free",
         [&] { appointment(ana, "20261207", "0900", 60, "ACTIVE", "N"); }, u"0900", u"0930", 30, "0900 0915"},
        {"completed and checked-out appointments keep their time",
         [&] {
             appointment(ana, "20261207", "0900", 30, "COMPLETED");
             appointment(ana, "20261207", "0930", 30, "CHECKEDOUT");
         },
         u"0900", u"1030", 30, "1000 1015"},
        {"working hours of the weekday bound start and end",
         [&] { schedule(ana, u"Monday", u"1000", u"1200"); }, u"0900", u"1300", 60,
         "1000 1015 1030 1045 1100"},
        {"hours on other weekdays only: nothing that day",
         [&] { schedule(ana, u"Tuesday", u"0800", u"1700"); }, u"0900", u"1000", 30, ""},
        {"a length that fills the day", [] {}, u"0000", u"2359", 1440, "0000"},
    };
    for (const Case& c : cases) {
        // Rows of the previous case would otherwise block times in this one.
        sql("DELETE FROM Appointment");
        sql("DELETE FROM EmployeeSchedule");
        c.given();
        std::string times;
        for (const OfferedSlot& s :
             findRequestSlots({ana, u"20261207", u"20261207", c.from, c.to, c.length})) {
            EXPECT_EQ(utf8(s.date + u" " + s.stylistName), "20261207 Ana Stylist") << c.name;
            times += (times.empty() ? "" : " ") + utf8(s.time);
        }
        EXPECT_EQ(times, c.offered) << c.name;
    }
}

TEST_F(AppointmentSlots, WhoAndWhichDaysAreSearched) {
    // The 8th is a Tuesday. Ben works from 09:00 to 09:30 on that weekday alone, and Ana is taken
    // there from 09:00 to 09:15.
    schedule(ben, u"Tuesday", u"0900", u"0930");
    appointment(ana, "20261208", "0900", 15);
    struct Case {
        const char* name;
        SlotRequest request;
        std::string offered;
    };
    // In the first case Monday shows Ana alone, since Ben has no hours that day. On Tuesday she
    // starts at 0915, after her appointment, and Ben at 0900 and 0915, the latter ending exactly
    // with his hours. An unknown stylist or a reversed span gives an empty result, not an error.
    const std::vector<Case> cases = {
        {"every service stylist, by date, stylist, time",
         {zekString(), u"20261207", u"20261208", u"0900", u"0930", 15},
         "20261207 Ana Stylist 0900|20261207 Ana Stylist 0915|20261208 Ana Stylist 0915|20261208 Ben Stylist "
         "0900|"
         "20261208 Ben Stylist 0915"},
        {"one stylist, on the weekday of its hours",
         {ben, u"20261207", u"20261208", u"0900", u"0915", 15},
         "20261208 Ben Stylist 0900"},
        {"a key that names no one", {u"nobody", u"20261207", u"20261208", u"0900", u"0930", 15}, ""},
        {"from after to", {ana, u"20261208", u"20261207", u"0900", u"0930", 15}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(offered(c.request), c.offered) << c.name;

    // At most the first 21 days of a longer span.
    const std::vector<OfferedSlot> month =
        findRequestSlots({ana, u"20261201", u"20261231", u"1000", u"1015", 15});
    // The window from 1000 to 1015 holds one start a day, so the number of slots is the number of
    // days: the 1st to the 21st, both included.
    ASSERT_EQ(month.size(), 21u);
    EXPECT_EQ(utf8(month.front().date + u" " + month.back().date), "20261201 20261221");
}

TEST_F(AppointmentSlots, TheChosenSlotIsConfirmedAndBooked) {
    struct Case {
        const char* name;
        int choose; // row picked in the list, -1 cancels it
        int answer;
        int booked;
    };
    // The booking case comes last: the earlier ones need an empty table to show that nothing was
    // booked, and the checks after the loop read the row it leaves.
    for (const Case& c : std::vector<Case>{{"cancelled list", -1, kAnswerYes, 0},
                                           {"No to the question", 1, kAnswerNo, 0},
                                           {"booked", 1, kAnswerYes, 1}}) {
        messages.boxes.clear();
        messages.answer = c.answer;
        std::string title, second;
        // Runs while showAvailableTimeSlots has its list open. The strings are filled here and
        // compared after the call, when the list is gone.
        then([&] {
            auto* list = top<MemoryGridSelectionDialog>();
            ASSERT_NE(list, nullptr);
            title = utf8(list->getTitle());
            // The free starts are 0900, 0915, 0930 and 0945, so row 1 is 0915. The stylist's key
            // is part of the row because the booking stores the key, not the name.
            second = utf8(list->getValue(1, u"StylistName") + u" " + list->getValue(1, u"Date") + u" " +
                          list->getValue(1, u"Time") + u" " + list->getValue(1, u"AvailableLengthInMinutes") +
                          u" " + list->getValue(1, u"StylistID"));
            if (c.choose < 0) {
                list->cancelAction();
                return;
            }
            list->grid.selectRow(c.choose);
            list->selectCurrentRow();
        });
        const int result =
            showAvailableTimeSlots(&owner, {ana, u"20261207", u"20261207", u"0900", u"1000", 30}, customer,
                                   u"Rita", u"5559990000", u"Balayage");
        EXPECT_EQ(result, c.booked) << c.name;
        EXPECT_EQ(title, "Please select one of the available time slots shown below...");
        EXPECT_EQ(second, "Ana Stylist 20261207 0915 30 " + utf8(ana));
        EXPECT_EQ(rowsIn("Appointment"), c.booked) << c.name;
        // A cancelled list must end without the question being asked.
        if (c.choose < 0) {
            EXPECT_TRUE(messages.boxes.empty());
            continue;
        }
        // One box even after a Yes: the function asks but does not report success. That message is
        // left to its callers, as the tests below see.
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].caption, "Confirm booking");
        const std::string& question = messages.boxes[0].text;
        for (const std::string& part :
             {std::string("click Yes to go ahead and book this appointment.\n\nAppointment Date: ") +
                  utf8(formatDateForDisplay(u"20261207")) + "\nAppointment Time: 09:15\nStylist: Ana Stylist",
              std::string("\n\nCustomer Name: Rita\nCustomer Telephone: 5559990000")})
            EXPECT_NE(question.find(part), std::string::npos) << question;
    }
    // The booking takes 09:15 to 09:45. For another 30 minutes in the same window, 0900 and 0930
    // would overlap it, so the search that follows finds 0945 alone.
    EXPECT_EQ(
        scalar(
            "SELECT AppointmentDate || ' ' || AppointmentTime || ' ' || AppointmentLengthInMinutes || ' ' || "
            "ScheduleeID || ' ' || CustomerID || ' ' || Name || ' ' || Description || ' ' || "
            "AppointmentStatus FROM Appointment"),
        "20261207 0915 30 " + utf8(ana) + " " + utf8(customer) + " Rita Balayage ACTIVE");
    // The booked time is taken from now on.
    EXPECT_EQ(offered({ana, u"20261207", u"20261207", u"0900", u"1000", 30}), "20261207 Ana Stylist 0945");
}

TEST_F(AppointmentSlots, TheRequestFormRefusesThenBooksOrQueues) {
    // A product marked as a service is what fills the form's service list; its name is the value
    // selected below.
    Product service;
    service.Name = u"Colour";
    service.Sku = u"SVC-COLOUR";
    service.CategoryID = u"salon";
    service.IsServiceProduct = 1;
    zekString message;
    ASSERT_EQ(service.save(message), 1) << utf8(message);
    struct Case {
        const char* name;
        int withCustomer;
        const char16_t* note;
        const char16_t* service;
        const char* error; // empty: accepted
    };
    // The customer is checked first: the first case has a note and still fails. In the second, a
    // note of blanks counts as none.
    for (const Case& c : std::vector<Case>{
             {"no customer", 0, u"Cut", u"", "Please select/enter a customer"},
             {"no note and no service", 1, u"   ", u"", "Please enter a note, or select a service"},
         }) {
        messages.boxes.clear();
        AppointmentRequestDialog form;
        // The form keeps the customer's key in its values, apart from the text of the customer
        // field.
        if (c.withCustomer) form.values.customerId = customer;
        then([&] {
            form.noteField.setText(c.note);
            form.okButton.fireAction();
            // The refusal leaves the form open, so it is cancelled here to let showModal return;
            // the result stays 0.
            form.cancelButton.fireAction();
        });
        form.showModal(&owner);
        EXPECT_EQ(boxes(), c.error) << c.name;
        EXPECT_EQ(form.getResult(), 0);
    }

    // The stylists and services offered, then a window with nothing free: the request is queued.
    appointment(ana, "20261207", "0900", 60);
    messages.boxes.clear();
    std::string stylists;
    then([&] {
        auto* form = top<AppointmentRequestDialog>();
        ASSERT_NE(form, nullptr);
        // Ana and Ben are expected and nobody else: the list leaves out the employee who is no
        // service staff and the inactive one.
        for (int i = 0; i < form->stylistList.getItemCount(); ++i) {
            zekString text, value;
            form->stylistList.getItem(i, text, value);
            stylists += (stylists.empty() ? "" : "|") + utf8(text);
        }
        form->values.customerId = customer;
        form->values.customerName = u"Rita";
        form->customerField.setText(u"Rita");
        // The blanks around the number are there to be trimmed: the stored request holds
        // 5559990000 without them.
        form->telephoneField.setText(u" 5559990000 ");
        form->stylistList.selectValue(ana);
        form->serviceList.selectValue(u"Colour");
        // A blank note is accepted here because a service is chosen, and the service's name is
        // stored as the note. Hence "Colour" twice in the expected row.
        form->noteField.setText(u"  ");
        form->fromDate.setDate(u"20261207");
        form->toDate.setDate(u"20261207");
        form->fromTime.setTime(u"0900");
        form->toTime.setTime(u"1000");
        // Ana is taken from 09:00 to 10:00, so an hour starting at 0900, 0915, 0930 or 0945
        // overlaps and the window has nothing to offer.
        form->lengthSpinner.setNumber(60);
        form->okButton.fireAction();
    });
    // The answer is 1 for a queued request just as for a booked one, so the two are told apart by
    // the tables.
    EXPECT_EQ(requestAppointment(&owner), 1);
    EXPECT_EQ(stylists, "Ana Stylist|Ben Stylist");
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(
        scalar("SELECT CustomerID || '|' || CustomerName || '|' || StylistID || '|' || StylistName || '|' || "
               "Telephone || '|' || RequestedService || '|' || Note || '|' || FromDate || FromTime || ToDate "
               "|| ToTime || '|' || AppointmentLengthInMinutes || '|' || EmployeeID FROM AppointmentRequest"),
        utf8(customer) + "|Rita|" + utf8(ana) +
            "|Ana Stylist|5559990000|Colour|Colour|2026120709002026120710"
            "00|60|0");

    // A slot free and booked: nothing goes on the waiting list.
    then([&] {
        // No stylist is picked this time. Starts from 1000 are free even for Ana, whose
        // appointment ends at 10:00, so the slot list opens and the next step answers it.
        auto* form = top<AppointmentRequestDialog>();
        ASSERT_NE(form, nullptr);
        form->values.customerId = customer;
        form->noteField.setText(u"Trim");
        form->fromDate.setDate(u"20261207");
        form->toDate.setDate(u"20261207");
        form->fromTime.setTime(u"1000");
        form->toTime.setTime(u"1015");
        form->okButton.fireAction();
    });
    then([&] {
        auto* list = top<MemoryGridSelectionDialog>();
        ASSERT_NE(list, nullptr);
        list->grid.selectRow(0);
        list->selectCurrentRow();
    });
    // Set before the call, since the booking question comes up inside it.
    messages.answer = kAnswerYes;
    EXPECT_EQ(requestAppointment(&owner), 1);
    // The waiting list keeps the one earlier request. The two appointments are the one inserted
    // above and the one just booked.
    EXPECT_EQ(rowsIn("AppointmentRequest"), 1);
    EXPECT_EQ(rowsIn("Appointment"), 2);
    EXPECT_EQ(messages.boxes.back().text, "Appointment booked successfully");
}

TEST_F(AppointmentSlots, TheWaitingListEditsBooksAndDeletesItsRequests) {
    // Stores a request for a single day with room for one start, 0900 for 15 minutes. Ana has no
    // appointments in this test, so each day is free at first.
    auto request = [&](const char16_t* name, const char16_t* from) {
        AppointmentRequest r;
        r.CustomerID = customer;
        r.CustomerName = name;
        r.StylistID = ana;
        r.StylistName = u"Ana Stylist";
        r.Note = u"Cut";
        r.FromDate = from;
        r.ToDate = from;
        r.FromTime = u"0900";
        r.ToTime = u"0915";
        r.AppointmentLengthInMinutes = 15;
        zekString message;
        EXPECT_EQ(r.save(message), 1) << utf8(message);
        return r.zekuid;
    };
    // With nothing listed every command warns.
    RequestedAppointmentsDialog empty;
    then([&] {
        // All three commands are pressed in turn with no row to work on; each one warns and leaves
        // the dialog open.
        for (zekButton* b : {&empty.editButton, &empty.slotsButton, &empty.deleteButton}) b->fireAction();
        empty.cancelAction();
    });
    empty.showModal(&owner);
    EXPECT_EQ(boxes(), "Please select an appointment request your wish to edit|Please select an appointment "
                       "request first|Please select an appointment request your wish to delete");
    EXPECT_EQ(empty.getResult(), 0);
    messages.boxes.clear();
    request(u"First", u"20261207");
    const zekString second = request(u"Second", u"20261208");
    request(u"Gone", u"20261209");
    // An inactive request must not appear in the list.
    sql("UPDATE AppointmentRequest SET isactive = 'N' WHERE CustomerName = 'Gone'");
    // Different creation dates fix the order of the list, oldest first, so that the steps below
    // can rely on row 0 and row 1.
    sql("UPDATE AppointmentRequest SET CreatedDate = '20261101' WHERE CustomerName = 'First'");
    sql("UPDATE AppointmentRequest SET CreatedDate = '20261102' WHERE CustomerName = 'Second'");

    RequestedAppointmentsDialog dialog;
    auto names = [&] {
        std::string out;
        for (std::int64_t row = 0; row < dialog.list.getRowCount(); ++row) {
            zekString name;
            dialog.list.getValue(row, u"CustomerName", name);
            out += (out.empty() ? "" : "|") + utf8(name);
        }
        return out;
    };
    // Holds the listed names at three moments: at the start, after the booking and after the
    // deletion.
    std::vector<std::string> seen;
    // Each press that opens another window ends its step, and the next queued step works in that
    // window. The chain is edit, form, booking, slot list, deletion; a step taken out or moved
    // would run in the wrong window.
    then([&] {
        seen.push_back(names());
        // Edit the second one: a new note, written back into the same row.
        dialog.list.selectRow(1);
        dialog.editButton.fireAction();
    });
    then([&] {
        auto* form = top<AppointmentRequestDialog>();
        ASSERT_NE(form, nullptr);
        // The form opens filled from the selected row, which shows that the edit works on the
        // second request and not on the first.
        EXPECT_EQ(utf8(form->noteField.getText() + u" " + form->customerField.getText()), "Cut Second");
        form->noteField.setText(u"Cut and colour");
        // The to time now equals the from time. A start must lie before the to time, so the edited
        // request has no slot and stays on the list.
        form->toTime.setTime(u"0900");
        form->okButton.fireAction();
    });
    then([&] {
        // Nothing free for the edited window; book the first one instead.
        dialog.list.selectRow(0);
        dialog.slotsButton.fireAction();
    });
    then([&] {
        auto* list = top<MemoryGridSelectionDialog>();
        ASSERT_NE(list, nullptr);
        list->grid.selectRow(0);
        list->selectCurrentRow();
    });
    then([&] {
        seen.push_back(names());
        // The booked request has left the list, so row 0 is now the second one.
        dialog.list.selectRow(0);
        dialog.deleteButton.fireAction();
        seen.push_back(names());
        dialog.closeButton.fireAction();
    });
    // One answer serves both questions, the confirmation of the booking and that of the deletion.
    messages.answer = kAnswerYes;
    dialog.showModal(&owner);
    EXPECT_EQ(seen, (std::vector<std::string>{"First|Second", "Second", ""}));
    EXPECT_EQ(dialog.getResult(), 1);
    const std::string log = boxes();
    for (const char* warning : {"Confirm Deletion: Are you sure you want to delete the selected request?",
                                "Appointment booked successfully"})
        EXPECT_NE(log.find(warning), std::string::npos) << warning << "\n" << log;
    // The booked and the deleted request are both no longer active, as "Gone" was from the start.
    // Counting active rows leaves open whether the rows themselves still exist.
    EXPECT_EQ(rowsIn("AppointmentRequest WHERE isactive = 'Y'"), 0);
    EXPECT_EQ(rowsIn("Appointment"), 1);
    (void)second;
}

} // namespace
