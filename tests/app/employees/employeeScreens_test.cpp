// The shell's employee operations open the editor and the change of password; a new employee
// saved without user name and password logs in with the default password, changes it and logs
// in with the new one.
#include "app/employees/App_ChangePassword.h"
#include "app/employees/App_ClockCardDialog.h"
#include "app/employees/App_CommissionsPaymentsDialog.h"
#include "app/employees/App_TimeoffDialog.h"
#include "app/employees/ClockInOutDialog.h"
#include "app/employees/EmployeeDialog.h"
#include "app/employees/EmployeeScheduleDialog.h"
#include "app/employees/EmployeeScreens.h"
#include "app/employees/PayrollDialog.h"
#include "app/shell/App_LoginPanel.h"
#include "app/shell/support/openedScreens.h"
#include "editorFixture.h"

#include <functional>
#include <vector>

namespace {

using shelltest::utf8;

// Registers a real EmployeeScreens for the length of each test, so that employeeScreens() leads to
// the actual dialogs. Steps queued with then() act on whichever window is on top while the opening
// call is still waiting.
class EmployeeScreensTest : public editortest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        setEmployeeScreens(&screens);
    }
    void TearDown() override {
        // Cleared before the base class tears down, in reverse order of SetUp, so the registered
        // pointer never outlasts the member it points to.
        setEmployeeScreens(nullptr);
        EditorTest::TearDown();
    }
    EmployeeScreens screens;
};

TEST_F(EmployeeScreensTest, ANewEmployeeLogsInWithTheDefaultPasswordAndThenWithTheOneChosen) {
    std::string title;
    then([&] {
        // The editor is looked up inside the step because it exists only while showEmployees runs.
        // A failed ASSERT here leaves the step, not the whole test.
        auto* editor = top<EmployeeDialog>();
        ASSERT_NE(editor, nullptr);
        title = utf8(editor->getTitle());
        editor->firstName.setText(u"Ann");
        editor->lastName.setText(u"Lee");
        // User name and password are left blank on purpose. Saving fills them in: Ann Lee becomes
        // ALee, with the default password.
        editor->storeLocation.selectValue(u"1");
        editor->saveAndCloseButton.fireAction();
    });
    EXPECT_EQ(employeeScreens().showEmployees(&owner, 0), 1);
    EXPECT_EQ(title, "Employee Setup");
    EXPECT_EQ(top<EmployeeDialog>(), nullptr) << "Save and Close ends the editor";

    Employee ann;
    // Also loads the record into ann, whose id the login below needs; hence ASSERT and not EXPECT.
    ASSERT_EQ(verifyUserPassword(u"ALee", editortest::kDefaultPassword, ann), 1);
    // The login must come before the change of password, since that dialog opens with the current
    // user's name filled in.
    logIn(ann.zekuid, u"ALee");
    std::string prefilled;
    then([&] {
        auto* change = top<App_ChangePassword>();
        ASSERT_NE(change, nullptr);
        prefilled = utf8(change->userName.getText());
        change->currentPassword.setText(editortest::kDefaultPassword);
        change->newPassword.setText(u"Ann-Own-5");
        change->confirmPassword.setText(u"Ann-Own-5");
        change->defaultAction();
    });
    EXPECT_EQ(employeeScreens().showChangePassword(&owner), 1);
    EXPECT_EQ(prefilled, "ALee");
    // Guards the next line, as back() on an empty vector is undefined.
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes.back().caption, "Password change confirmed");
    EXPECT_EQ(verifyUserPassword(u"ALee", u"Ann-Own-5", ann), 1);
    // Checks the other half of the change: the default password must stop working once the new one
    // is accepted.
    EXPECT_EQ(verifyUserPassword(u"ALee", editortest::kDefaultPassword, ann), 0);
}

// Each of the shell's other operations opens its own screen over the owner.
TEST_F(EmployeeScreensTest, EveryOperationOpensItsScreen) {
    logInAdministrator();
    // Each case pairs the call that opens a screen with a test of the window on top. Clock in and
    // clock out share one dialog class and differ in the argument, 1 or 0.
    const std::vector<shelltest::OpenedScreen> cases = {
        {"schedule", [&] { return employeeScreens().showEmployeeSchedule(&owner); },
         [&] { return top<EmployeeScheduleDialog>() != nullptr; }},
        {"time off", [&] { return employeeScreens().showTimeOff(&owner); },
         [&] { return top<App_TimeoffDialog>() != nullptr; }},
        {"clock in", [&] { return employeeScreens().showClockCard(&owner, 1); },
         [&] { return top<App_ClockCardDialog>() != nullptr; }},
        {"clock out", [&] { return employeeScreens().showClockCard(&owner, 0); },
         [&] { return top<App_ClockCardDialog>() != nullptr; }},
        {"labor records", [&] { return employeeScreens().showLaborRecords(&owner); },
         [&] { return top<ClockInOutDialog>() != nullptr; }},
        {"payroll", [&] { return employeeScreens().showPayroll(&owner); },
         [&] { return top<PayrollDialog>() != nullptr; }},
        {"commissions", [&] { return employeeScreens().showCommissionPayments(&owner, u"", u""); },
         [&] { return top<App_CommissionsPaymentsDialog>() != nullptr; }},
    };
    // The helper stands outside the fixture, so queueing a step and finding the top dialog are
    // passed in as lambdas.
    shelltest::expectEachOpens(
        cases, [&](std::function<void()> step) { then(std::move(step)); }, [&] { return top<zekDialog>(); });
}

} // namespace
