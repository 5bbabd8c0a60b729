#include "ui/dialogs/support/calendarFixtures.h"
#include "ui/dialogs/support/schedulerFixtures.h"

#include "foundation/dates.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/windowing/support/FakeNativeWindow.h"

#include <gtest/gtest.h>

namespace {

zekProperty item(const char16_t* key, const char16_t* label, int minutes = 0) {
    zekProperty p;
    p.key = key;
    p.label = label;
    p.firstInt = minutes;
    return p;
}

class AppointmentInfoTest : public ::testing::Test {
protected:
    struct Outs {
        zekString start = u"1015";
        zekString length = u"30";
        int startHour = -1, startMinute = -1, endHour = -1, endMinute = -1, minutes = -1;
        zekString providerId, providerName;
    };
    int ask(const std::vector<zekProperty>& providers, const zekString& id, const zekString& name, Outs& o) {
        return askAppointmentInfo(nullptr, providers, id, name, o.start, o.length, o.startHour, o.startMinute,
                                  o.endHour, o.endMinute, o.minutes, o.providerId, o.providerName);
    }
    RecordingMessages messages;
    ScriptedPrompts prompts;
    const std::vector<zekProperty> providers{item(u"E1", u"Ann"), item(u"E2", u"Bob")};
};

TEST_F(AppointmentInfoTest, ConfirmedValuesAndTheirErrors) {
    struct Case {
        const char* stylist;
        const char* start;
        const char* duration;
        int accept;
        int answer;
        const char* error;
    };
    const Case cases[] = {
        {"e2", "1045", "45", 1, 1, ""},
        {"E1", "", "45", 1, 0, "Invalid Start Time"},
        {"E1", "1045", "0", 1, 0, "Duration must be in increments of 15 minutes"},
        {"  ", "1045", "30", 1, 0, "You must select a service provider"},
        {"E1", "1045", "30", 0, 0, ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        prompts.accept = c.accept;
        prompts.answers = {{"stylist", c.stylist}, {"STARTTIME", c.start}, {"duration", c.duration}};
        Outs o;
        EXPECT_EQ(c.answer, ask(providers, u"E1", zekString(), o)) << c.error;
        EXPECT_EQ(c.error, messages.boxes.empty() ? std::string() : messages.boxes[0].text.toUtf8());
    }
    EXPECT_EQ("Appointment Info:300", prompts.asked.back());
    const auto& f = prompts.formFields;
    ASSERT_EQ(3u, f.size());
    EXPECT_EQ(zekPromptField::Choice, f[0].kind);
    EXPECT_EQ("E1", f[0].value.toUtf8());
    EXPECT_EQ(2u, f[0].items.size());
    EXPECT_EQ("Appointment Start Time", f[1].caption.toUtf8());
    EXPECT_EQ(15, f[1].step);
    EXPECT_EQ("Length In Minutes", f[2].caption.toUtf8());
    EXPECT_EQ(15, f[2].minimum);
    EXPECT_EQ(360, f[2].maximum);

    prompts.accept = 1;
    prompts.answers = {{"stylist", "e2"}, {"starttime", "2330"}, {"duration", "45"}};
    Outs o;
    ASSERT_EQ(1, ask(providers, u"E1", zekString(), o));
    EXPECT_EQ("23:30", o.start.toUtf8());
    EXPECT_EQ("45", o.length.toUtf8());
    EXPECT_EQ(24, o.endHour);
    EXPECT_EQ(15, o.endMinute);
    EXPECT_EQ("e2", o.providerId.toUtf8());
    EXPECT_EQ("Bob", o.providerName.toUtf8());
}

TEST_F(AppointmentInfoTest, WithoutProvidersTheStylistOnlyShowsAndPassesThrough) {
    prompts.answers = {{"starttime", "0900"}, {"duration", "60"}};
    Outs o;
    ASSERT_EQ(1, ask({}, u"E7", u"Cleo", o));
    EXPECT_EQ(zekPromptField::Text, prompts.formFields[0].kind);
    EXPECT_EQ("Stylist", prompts.formFields[0].caption.toUtf8());
    EXPECT_EQ(0, prompts.formFields[0].editable);
    EXPECT_EQ("E7", o.providerId.toUtf8());
    EXPECT_EQ("Cleo", o.providerName.toUtf8());
    ask({}, u"", u"Cleo", o);
    EXPECT_EQ(2u, prompts.formFields.size());
}

class AppointmentDialogTest : public ::testing::Test {
protected:
    void open(int services) {
        listener.services = services;
        dialog.date = tomorrow();
        dialog.serviceProviderId = u"E1";
        dialog.startHour = 9;
        dialog.startMinute = 5;
        dialog.addServiceProvider(u"E1", u"Ann");
        WindowEvent event;
        dialog.onOpening(event);
    }
    static zekString tomorrow() {
        zekString date;
        todayYmd(date);
        addDaysToYmd(date, 1);
        return date;
    }
    FakePlatformScope scope;
    RecordingListener listener;
    AppointmentDialog dialog{&listener};
    RecordingMessages messages;
    ScriptedPrompts prompts;
};

TEST_F(AppointmentDialogTest, DescribedFormNeedsCustomerAndDescription) {
    struct Case {
        const char16_t* customer;
        const char16_t* description;
        const char* error;
    };
    const Case cases[] = {{u"", u"Cut", "Please select a customer"},
                          {u"Ivy", u"   ", "Please enter a description for the appointment"},
                          {u"Ivy", u"  Trim  ", ""}};
    for (const Case& c : cases) {
        messages.boxes.clear();
        AppointmentDialog described(&listener);
        described.customerName = c.customer;
        described.description = c.description;
        described.date = tomorrow();
        described.serviceProviderId = u"E1";
        described.startHour = 10;
        described.startMinute = 30;
        WindowEvent event;
        described.onOpening(event);
        EXPECT_EQ(0, described.usesServiceForm());
        EXPECT_EQ(520, described.getWidth());
        EXPECT_EQ(c.error[0] == 0 ? 1 : 0, described.confirm());
        EXPECT_EQ(c.error, messages.boxes.empty() ? std::string() : messages.boxes[0].text.toUtf8());
        if (c.error[0] != 0) continue;
        EXPECT_EQ(1, described.result);
        ASSERT_EQ(1u, described.lines.size());
        const AppointmentLine& line = described.lines[0];
        EXPECT_EQ("0", line.serviceId.toUtf8());
        EXPECT_EQ("Trim", line.serviceName.toUtf8());
        EXPECT_EQ("E1", line.serviceProviderId.toUtf8());
        EXPECT_EQ(15, line.lengthInMinutes);
        EXPECT_EQ(10, line.endHour);
        EXPECT_EQ(45, line.endMinute);
    }
}

TEST_F(AppointmentDialogTest, ServicesFormShowsCategoriesAndTheProvidersServices) {
    listener.categories = {item(u"1", u"Hair"), item(u"2", u"sYsTeM"), item(u"3", u"Nails")};
    listener.categoryServices = {item(u"S1", u"Cut", 30), item(u"S2", u"Colour", 45),
                                 item(u"S3", u"Perm", 90), item(u"S4", u"Wash", 15),
                                 item(u"S5", u"Style", 30)};
    listener.performed = {u"s2", u"S4"};
    open(1);
    EXPECT_EQ(1, dialog.usesServiceForm());
    EXPECT_EQ(1100, dialog.getWidth());
    dialog.chooseCategory(u"1");
    EXPECT_EQ(5u, dialog.getShownServices().size());
    dialog.setShowAllServices(0);
    ASSERT_EQ(2u, dialog.getShownServices().size());
    EXPECT_EQ("S2", dialog.getShownServices()[0].key.toUtf8());
    dialog.serviceProviderId = zekString();
    dialog.setShowAllServices(0);
    EXPECT_EQ(5u, dialog.getShownServices().size());
    EXPECT_EQ("performs E1 | services 1", listener.joined());
}

TEST_F(AppointmentDialogTest, ServiceLinesRowIdsAndDoubleBookingAtOk) {
    dialog.customerName = u"Ivy";
    open(1);
    prompts.answers = {{"stylist", "E1"}, {"starttime", "1415"}, {"duration", "45"}};
    ASSERT_EQ(1, dialog.addService(u"S2", u"Colour", u"45"));
    EXPECT_EQ("0905", prompts.formFields[1].value.toUtf8());
    EXPECT_EQ("45", prompts.formFields[2].value.toUtf8());
    ASSERT_EQ(1, dialog.addService(u"S1", u"Cut", u"30"));
    EXPECT_EQ("1", dialog.lines[0].rowId.toUtf8());
    EXPECT_EQ("2", dialog.lines[1].rowId.toUtf8());
    EXPECT_EQ(14, dialog.lines[0].startHour);
    EXPECT_EQ(15, dialog.lines[0].startMinute);
    EXPECT_EQ(45, dialog.lines[0].lengthInMinutes);
    messages.answer = 1;
    ASSERT_EQ(1, dialog.deleteLine(u"1"));
    EXPECT_EQ("Confirm Deletion", messages.boxes.back().caption.toUtf8());
    ASSERT_EQ(1, dialog.addService(u"S4", u"Wash", u"15"));
    EXPECT_EQ("3", dialog.lines[1].rowId.toUtf8());
    EXPECT_EQ(0, dialog.deleteLine(u"9"));
    EXPECT_EQ("Please select the service you wish to delete", messages.boxes.back().text.toUtf8());

    // The grid shows the lines; a double click edits the selected one (the last added).
    zekGridMemory& grid = *dialog.getServicesGrid();
    ASSERT_EQ(2, grid.getRowCount());
    EXPECT_EQ("Selected Services - Appointment Date: " + formatDateForDisplay(dialog.date).toUtf8(),
              grid.getTitle().toUtf8());
    auto cell = [&](std::int64_t row, const char16_t* column) {
        zekString text;
        grid.getValue(row, column, text);
        return text.toUtf8();
    };
    EXPECT_EQ("2|Cut|14:15|45|Ann", cell(0, u"rowID") + "|" + cell(0, u"serviceName") + "|" +
                                        cell(0, u"startTime") + "|" + cell(0, u"duration") + "|" +
                                        cell(0, u"serviceProviderName"));
    EXPECT_EQ("3", cell(1, u"rowID"));
    grid.selectRow(0);
    prompts.answers = {{"stylist", "E1"}, {"starttime", "0905"}, {"duration", "30"}};
    MouseEvent twice;
    twice.setSourceId(grid.getId());
    twice.clickCount = 2;
    dialog.mousePerformed(&twice);
    EXPECT_EQ("09:05", cell(0, u"startTime"));
    listener.booked = 1;
    messages.answer = 2;
    EXPECT_EQ(0, dialog.confirm());
    EXPECT_EQ(
        "The appointment for service Cut at 9:5 conflicts with another appointment, are you sure you want to "
        "double-book this spot?",
        messages.boxes.back().text.toUtf8());
    EXPECT_EQ(0, dialog.result);
    messages.answer = 1;
    EXPECT_EQ(1, dialog.confirm());
    EXPECT_EQ(9, dialog.lines[0].endHour);
    EXPECT_EQ(35, dialog.lines[0].endMinute);
}

TEST_F(AppointmentDialogTest, NoServicePickedStillConfirmsAndEarlierDatesRevert) {
    dialog.customerName = u"Ivy";
    open(1);
    const zekString chosen = dialog.date;
    dialog.pickDate(u"20000101");
    EXPECT_EQ(chosen.toUtf8(), dialog.date.toUtf8());
    EXPECT_EQ("You may not change the date to an earlier date than today",
              messages.boxes.back().text.toUtf8());
    EXPECT_EQ("Reverting back to previous date", messages.boxes.back().caption.toUtf8());
    EXPECT_EQ(1, dialog.confirm());
    EXPECT_TRUE(dialog.lines.empty());
}

} // namespace
