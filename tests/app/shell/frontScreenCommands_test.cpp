// The front screen's reminders of a day's appointments and its rental return, over real rows.
#include "app/shell/frontScreenCommands.h"
#include "app/shell/screenServices.h"
#include "database/BusinessProfile.h"
#include "foundation/dates.h"
#include "support/searchFixtures.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"

#include <algorithm>

namespace {

// Stands in for the settings and edition module screens, which the commands reach through
// registered pointers. Construction registers it and destruction puts null there, not whatever was
// set before, so one of these should live at a time and it must outlive the command under test.
class RecordingServices : public ISettingsScreens, public IEditionModuleScreens {
public:
    RecordingServices() {
        setSettingsScreens(this);
        setEditionModuleScreens(this);
    }
    ~RecordingServices() override {
        setSettingsScreens(nullptr);
        setEditionModuleScreens(nullptr);
    }
    // With haveSettings off the record is left untouched and 0 says that nothing is stored. The
    // command must then send neither texts nor mails, even for a day with three active
    // appointments.
    int loadEmailSettings(EmailSettingsRecord& settings) override {
        if (!haveSettings) return 0;
        settings.useMapi = u"N";
        settings.useSsl = u"Y";
        return 1;
    }
    int emailCustomer(zekEmail&, const zekString& customerId, const zekString& subject,
                      const zekString& message) override {
        emails.push_back(customerId.toUtf8() + "|" + subject.toUtf8() + "|" + message.toUtf8());
        return 1;
    }
    int sendSmsToCustomer(const zekString& customerId, const zekString& message, zekString&) override {
        sms.push_back(customerId.toUtf8() + "|" + message.toUtf8());
        return 1;
    }
    // The profile deciphered, as the settings screens hand it out.
    int loadCompanyProfile(IDatabase* database, CompanyProfileBlock& block) override {
        if (database == nullptr) return 0;
        // Not the stored 9F2C0A7B, so the reminder's text shows which of the two sources the
        // command took the name from.
        block.companyname = u"Kim's Salon";
        return 1;
    }
    int returnRental(zekComponent*, const zekString& productId, const zekString& serial,
                     const zekString& text) override {
        returns.push_back(productId.toUtf8() + "|" + serial.toUtf8() + "|" + text.toUtf8());
        return 1;
    }

    bool haveSettings = true;
    std::vector<std::string> emails, sms, returns;
};

class FrontScreenCommands : public SearchFixture {
protected:
    static std::string today() {
        zekString text;
        todayYmd(text);
        return text.toUtf8();
    }
    // Picks the day in the calendar that the command opens (cancels for an empty day).
    void pickDay(const std::string& day) {
        // The step is queued before the command runs and played once the calendar is open. By then
        // pickDay has returned, so day is captured by value; a reference could dangle.
        then([this, day] {
            auto* calendar = top<zekCalendarDialog>();
            ASSERT_NE(calendar, nullptr);
            EXPECT_EQ(calendar->getTitle().toUtf8(), "Select Appointments Date");
            if (day.empty()) {
                calendar->cancelAction();
                return;
            }
            calendar->getCalendar().setSelectedDate(wide(day));
            calendar->getOkButton().fireAction();
        });
    }
    void appointment(const std::string& day, const char16_t* status, const char16_t* customer) {
        add(u"Appointment", {{u"AppointmentDate", wide(day)},
                             {u"AppointmentStatus", status},
                             {u"CustomerID", customer},
                             {u"ServiceName", u"Haircut"},
                             {u"AppointmentTime", u"0930"}});
    }

    RecordingServices services;
};

TEST_F(FrontScreenCommands, RemindersOfADay) {
    // Lies so far ahead that the command cannot take it for a past date, whenever the test runs.
    const std::string day = "29991231";
    for (const char16_t* customer : {u"C1", u"C2", u"C3"}) appointment(day, u"ACTIVE", customer);
    // These share the day with the active ones: without a look at the status the total would be 6
    // instead of 3.
    for (const char16_t* customer : {u"X1", u"X2", u"X3"}) appointment(day, u"Cancelled", customer);
    // Spelled Active here and ACTIVE above; both are reminded, so the case of the status must not
    // matter. The row of the 30th below checks that a neighbouring day stays out.
    appointment(today(), u"Active", u"T1");
    appointment("29991230", u"ACTIVE", u"Other");
    zekDatabase& db = database.records.db;
    BusinessProfile profile;
    db.loadCompanyProfile(profile);
    // Stored enciphered: the reminder names the business as the settings hand it out.
    profile.companyName = u"9F2C0A7B";
    ASSERT_TRUE(db.saveCompanyProfile(profile));

    struct Case {
        const char* name;
        std::string day; // empty cancels the calendar
        bool settings;
        int count;
        std::string box;       // "" for none
        std::string customers; // reminded, in id order
        std::string message;   // of each reminder, when given
    };
    // The stored 29991231 reads 12/31/2999 here and the stored time 0930 reads 09:30. The name at
    // the end is the one loadCompanyProfile gives.
    const std::string reminder = "This is a reminder that you have an appointment for a Haircut on " +
                                 formatDateForDisplay(wide(day)).toUtf8() + " at 09:30 with Kim's Salon";
    const std::vector<Case> cases = {
        {"three active, three cancelled", day, true, 3, "A total of 3 reminders were processed!", "C1 C2 C3",
         reminder},
        {"today is accepted", today(), true, 1, "A total of 1 reminders were processed!", "T1", ""},
        {"a past date", "20000101", true, 0,
         "You have selected a past date, reminders cannot be sent for dates that have passed", "", ""},
        {"no e-mail settings", day, false, 0, "A total of 0 reminders were processed!", "", ""},
        {"a day without appointments", "29990101", true, 0, "A total of 0 reminders were processed!", "", ""},
        {"calendar cancelled", "", true, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        // The appointments stay in place over the cases, while boxes and recorded sends are
        // emptied, or the counts of one case would run into the next.
        messages.boxes.clear();
        services.sms.clear();
        services.emails.clear();
        services.haveSettings = c.settings;
        pickDay(c.day);
        EXPECT_EQ(sendAppointmentReminders(&owner), c.count) << c.name;
        // A reminder counts once but goes out both ways: a count of 3 means three texts and three
        // mails.
        EXPECT_EQ(services.sms.size(), static_cast<size_t>(c.count)) << c.name;
        EXPECT_EQ(services.emails.size(), static_cast<size_t>(c.count)) << c.name;
        std::vector<std::string> reminded;
        for (const std::string& sent : services.sms) {
            // A record starts with C1|This is a reminder, so cutting at the first bar gives the id
            // C1 and leaves the message. The ids are sorted below, which leaves the order of
            // sending open.
            reminded.push_back(sent.substr(0, sent.find('|')));
            if (!c.message.empty()) EXPECT_EQ(sent.substr(sent.find('|') + 1), c.message) << c.name;
        }
        std::sort(reminded.begin(), reminded.end());
        std::string joined;
        for (const auto& id : reminded) joined += (joined.empty() ? "" : " ") + id;
        EXPECT_EQ(joined, c.customers) << c.name;
        if (c.count && !services.emails.empty()) {
            EXPECT_NE(services.emails[0].find("|Appointment Reminder|This is a reminder"), std::string::npos);
        }
        // A cancelled calendar is silent, whereas a day that yields nothing still reports a total
        // of 0.
        if (c.box.empty()) {
            EXPECT_TRUE(messages.boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
            EXPECT_EQ(messages.boxes[0].text, c.box) << c.name;
            EXPECT_EQ(messages.boxes[0].caption, "") << c.name;
        }
    }
}

TEST_F(FrontScreenCommands, RentalReturnGivesFiveTries) {
    // The return is expected under the row id that add gives back, not under the typed Sku.
    const std::string dvd = add(u"Product", {{u"Sku", u"DVD-1"}, {u"Name", u"Film"}});
    struct Case {
        const char* name;
        std::vector<std::string> skus; // typed in turn; "<cancel>" cancels
        int invalidBoxes;
        std::string returned;
    };
    const std::vector<Case> cases = {
        {"five unknown Skus", {"A", "B", "C", "D", "E"}, 5, ""},
        {"known on the third try", {"A", "B", "DVD-1"}, 2, dvd + "|SN-9|"},
        {"cancelled after one", {"A", "<cancel>"}, 1, ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        services.returns.clear();
        // The answers for all forms of the case are queued in advance, one per try, as the command
        // does not come back until its last form is closed.
        for (const std::string& sku : c.skus)
            then([this, sku] {
                auto* form = top<zekMultipleInputDialog>();
                ASSERT_NE(form, nullptr);
                EXPECT_EQ(form->getTitle().toUtf8(), "Returned product Serial Number");
                if (sku == "<cancel>") {
                    form->cancelAction();
                    return;
                }
                form->getTextField(0).setText(wide(sku));
                form->getTextField(1).setText(u"SN-9");
                form->getOkButton().fireAction();
            });
        returnRentalCommand(&owner);
        EXPECT_EQ(messages.boxes.size(), static_cast<size_t>(c.invalidBoxes)) << c.name;
        for (const auto& box : messages.boxes) EXPECT_EQ(box.text, "Invalid Sku") << c.name;
        EXPECT_EQ(services.returns.size(), c.returned.empty() ? 0u : 1u) << c.name;
        if (!c.returned.empty() && !services.returns.empty()) {
            EXPECT_EQ(services.returns[0], c.returned) << c.name;
        }
        // A step left over would mean that the command stopped asking before the typed Skus ran
        // out, as it would if it gave up after four tries.
        EXPECT_TRUE(scope.platform.script.empty()) << c.name;
    }
}

} // namespace
