// The employee editor's save over a schema-built SQLite file: the derived user name and the
// default password, the user name already taken, the salon warning, the default week from the
// business hours, the rights row, and the rows that cannot be written.
#include "app/employees/EmployeeDialog.h"
#include "app/shell/App_LoginPanel.h"
#include "editorFixture.h"
#include "records/operations/BusinessSettings.h"

#include <cctype>
#include <functional>

namespace {

using editortest::kDefaultPassword;
using shelltest::utf8;

// What the database or the program holds before the dialog opens.
enum class Before {
    Nothing,
    NameHeld,         // an active employee holds "alee"
    NameHeldInactive, // a deactivated one does
    NoRight,          // the logged-in employee lacks EditEmployees
    Salon,
    RightsRefused, // the rights row cannot be written
    MondayRefused, // Monday's schedule row cannot be written
    EarlyHours,    // Monday from 09:15, Tuesday from 9:0
};

struct SaveCase {
    // Also becomes part of the test's name, with everything but letters and digits turned into
    // underscores, so two names must still differ after that.
    const char* name;
    Before before;
    // Ann Lee at location 1 is typed first; this changes the form before Save.
    std::function<void(EmployeeDialog&)> fill;
    // "caption|text" of every box, joined by " / ".
    std::string boxes;
    // Of the stored Ann Lee; "<none>" when nothing was stored.
    std::string userName;
    // "DayNumber DayName Start-End" of Ann Lee's schedule rows, joined by ",".
    std::string week;
    // The user name field after the save.
    std::string shownUserName;
    // The password that logs the stored Ann Lee in.
    const char16_t* password = kDefaultPassword;
};

// Google Test finds this overload through the namespace of SaveCase and prints the case's name on
// failure instead of the raw bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kWeek = "1 Sunday 1000-1800,2 Monday 1000-1800,3 Tuesday 1000-1800,4 Wednesday 1000-1800,"
                          "5 Thursday 1000-1800,6 Friday 1000-1800,7 Saturday 1000-1800";
// Quotes the name derived from the form, ALee, not the stored spelling "alee" it collides with.
const std::string kNameTaken = "|The user name ( ALee ) is already used by another employee, please enter a "
                               "different user name and click Save again";
const std::string kSalonWarning =
    "|Warning: Because you did not check the \"Is Stylist\" option, this employee "
    "will not appear on the schedule screen.";

zekString wideOf(const char* text) {
    return zekString::utf8ToWide(text);
}

class EmployeeSave : public editortest::EditorTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    // Must run before the dialog is constructed, so that the dialog meets the arranged rows, login
    // and edition from the start.
    void arrange(Before before) {
        switch (before) {
        case Before::Nothing:
            break;
        case Before::NameHeld:
        case Before::NameHeldInactive: {
            const zekString id = addEmployee(u"alee", u"x1", u"1");
            if (before == Before::NameHeldInactive)
                sql("UPDATE Employee SET IsActive = 'N' WHERE zekuid = '" + utf8(id) + "'");
            break;
        }
        case Before::NoRight:
            // The clerk is given a right other than the one needed. Logging in through the fixture
            // also reloads the permissions, without which the administrator's would still apply.
            logIn(addEmployee(u"clerk", u"c1", u"1", {u"EditProducts"}), u"clerk");
            break;
        case Before::Salon:
            App_Software::getInstance()->setEditionKeyForTesting(u"QuvoSalon");
            break;
        case Before::RightsRefused:
            // The trigger makes SQLite abort the insert with this text, and the expected message
            // box repeats it. The employee row goes to another table and is still stored.
            sql("CREATE TRIGGER refuseRights BEFORE INSERT ON EmployeePermissions BEGIN SELECT "
                "RAISE(ABORT, 'rights refused'); END");
            break;
        case Before::MondayRefused:
            // The WHEN clause limits the refusal to Monday, so the case can show that the other
            // six days are written all the same.
            sql("CREATE TRIGGER refuseMonday BEFORE INSERT ON EmployeeSchedule WHEN NEW.DayName = 'Monday' "
                "BEGIN SELECT RAISE(ABORT, 'no Mondays'); END");
            break;
        case Before::EarlyHours: {
            BusinessSettings hours;
            ASSERT_EQ(hours.loadFirstActive(), 1);
            // Deliberately untidy values: a leading blank here, single digits for Tuesday. The
            // schedule must hold four digits, so " 09" and "15" become 0915, and "9" and "0"
            // become 0900.
            hours.MondayStartHour = u" 09";
            hours.MondayStartMinute = u"15";
            hours.TuesdayStartHour = u"9";
            hours.TuesdayStartMinute = u"0";
            zekString message;
            ASSERT_EQ(hours.save(message), 1) << utf8(message);
            break;
        }
        }
    }
    std::string boxes() const {
        std::string out;
        for (const auto& box : messages.boxes)
            out += (out.empty() ? "" : " / ") + box.caption + "|" + box.text;
        return out;
    }
    // Builds the text that kWeek is compared with, one "number name start-end" entry per row.
    // COALESCE turns the NULL that group_concat gives for no rows into an empty string.
    std::string week(const std::string& id) {
        return scalar(
            "SELECT COALESCE(group_concat(line, ','), '') FROM (SELECT CAST(DayNumber AS INTEGER) || "
            "' ' || DayName || ' ' || StartTime || '-' || EndTime AS line FROM EmployeeSchedule "
            "WHERE EmployeeID = '" +
            id + "' ORDER BY DayNumber)");
    }
};

TEST_P(EmployeeSave, StoresWhatTheFormHoldsOrRefusesWithItsMessage) {
    const SaveCase& c = GetParam();
    arrange(c.before);
    EmployeeDialog dialog;
    std::string shownUserName, shownPassword, firstNameAfter;
    bool stillOpen = false;
    // Queued before showModal, which blocks until the step closes the dialog. The fields are read
    // right after Save and before closing, because the checks concern the form as the user would
    // find it.
    then([&] {
        dialog.firstName.setText(u"Ann");
        dialog.lastName.setText(u"Lee");
        dialog.storeLocation.selectValue(u"1");
        // Runs after the standard input, so a case can overwrite or clear any of it, as the one
        // without a store location does.
        if (c.fill) c.fill(dialog);
        dialog.saveButton.fireAction();
        shownUserName = utf8(dialog.userName.getText());
        shownPassword = utf8(dialog.password.getText());
        firstNameAfter = utf8(dialog.firstName.getText());
        stillOpen = top<EmployeeDialog>() == &dialog;
        dialog.closeDialog();
    });
    dialog.showModal(&owner);

    EXPECT_TRUE(stillOpen) << "Save without closing keeps the dialog";
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_EQ(shownPassword, "") << "a password is never put into the field";
    EXPECT_EQ(shownUserName, c.shownUserName);
    const std::string id = scalar("SELECT zekuid FROM Employee WHERE FirstName = 'Ann' AND LastName = 'Lee'");
    // No row for Ann Lee may exist after a refusal, and her first name must still be in the form
    // so the user can correct it and save again.
    if (c.userName == "<none>") {
        EXPECT_EQ(id, "<none>");
        EXPECT_EQ(firstNameAfter, "Ann") << "a refused save keeps the form";
        return;
    }
    ASSERT_NE(id, "<none>");
    EXPECT_EQ(scalar("SELECT UserName FROM Employee WHERE zekuid = '" + id + "'"), c.userName);
    // Also reached when the rights row or Monday was refused: the employee stays stored and the
    // message reports only the part that failed.
    EXPECT_EQ(week(id), c.week);
    EXPECT_EQ(firstNameAfter, "") << "a saved employee makes way for a new one";
    EXPECT_EQ(dialog.employee.zekuid.length(), 0);
    Employee loggedIn;
    EXPECT_EQ(verifyUserPassword(wideOf(c.userName.c_str()), c.password, loggedIn), 1);
    // Compares the row and not just the success of the login. In the deactivated case two rows
    // have user names that differ only in case, and the new one must be the one logged in.
    EXPECT_EQ(utf8(loggedIn.zekuid), id);
}

const std::string kEarlyWeek =
    "1 Sunday 1000-1800,2 Monday 0915-1800,3 Tuesday 0900-1800,4 Wednesday 1000-1800,"
    "5 Thursday 1000-1800,6 Friday 1000-1800,7 Saturday 1000-1800";
// The remaining days keep their own numbers, so the sequence goes from 1 to 3.
const std::string kWeekWithoutMonday = "1 Sunday 1000-1800,3 Tuesday 1000-1800,4 Wednesday 1000-1800,"
                                       "5 Thursday 1000-1800,6 Friday 1000-1800,7 Saturday 1000-1800";

// The last string of a refused case tells how far the save came. A taken name leaves the derived
// ALee in the field, to be edited, whereas a missing location, a missing last name or a missing
// right leaves it empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmployeeSave,
    ::testing::Values(
        SaveCase{"derived user name and default password", Before::Nothing, nullptr, "", "ALee", kWeek, ""},
        SaveCase{"user name of blanks", Before::Nothing,
                 [](EmployeeDialog& d) { d.userName.setText(u"   "); }, "", "ALee", kWeek, ""},
        SaveCase{"typed user name and password trimmed", Before::Nothing,
                 [](EmployeeDialog& d) {
                     d.userName.setText(u" annl ");
                     d.password.setText(u"  Pw-9  ");
                 },
                 "", "annl", kWeek, "", u"Pw-9"},
        SaveCase{"derived name held in another case", Before::NameHeld, nullptr, kNameTaken, "<none>", "",
                 "ALee"},
        SaveCase{"name of a deactivated employee reused", Before::NameHeldInactive, nullptr, "", "ALee",
                 kWeek, ""},
        SaveCase{"no store location", Before::Nothing,
                 [](EmployeeDialog& d) { d.storeLocation.selectValue(u""); },
                 "Missing selection|Please select a store location", "<none>", "", ""},
        SaveCase{"refused by the record", Before::Nothing, [](EmployeeDialog& d) { d.lastName.setText(u""); },
                 "Error saving the employee|Last name is not set", "<none>", "", ""},
        SaveCase{"user without the right", Before::NoRight, nullptr,
                 "Unauthorized|You do not have the proper permissions to access this feature", "<none>", "",
                 ""},
        SaveCase{"salon, not service staff", Before::Salon, nullptr, kSalonWarning, "ALee", kWeek, ""},
        SaveCase{"salon, service staff", Before::Salon,
                 [](EmployeeDialog& d) { d.serviceStaff.setChecked(1); }, "", "ALee", kWeek, ""},
        SaveCase{"rights row refused", Before::RightsRefused, nullptr,
                 "Error saving the employee permissions|rights refused", "ALee", kWeek, ""},
        SaveCase{"a schedule row refused", Before::MondayRefused, nullptr,
                 "Error saving the employee schedule|Monday: no Mondays", "ALee", kWeekWithoutMonday, ""},
        SaveCase{"default week from the business hours", Before::EarlyHours, nullptr, "", "ALee", kEarlyWeek,
                 ""}),
    [](const ::testing::TestParamInfo<SaveCase>& info) {
        // Google Test accepts only letters, digits and underscores here. "salon, service staff"
        // becomes "salon__service_staff", the comma and the blank giving one underscore each.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

} // namespace
