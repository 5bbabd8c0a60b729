// The program on a display: an employee logs in through the login page as a person would.
#include "records/core/Employee.h"
#include "support/programOnScreen.h"

namespace {

using namespace std::chrono_literals;
using onscreen::run;
using onscreen::utf16le;

class LoginOnScreen : public ProgramOnScreen {
protected:
    // An employee stored as the program stores one.
    void seedEmployee(const char16_t* userName, const char16_t* password) {
        withDatabase([&] {
            Employee employee;
            employee.FirstName = u"Ann";
            employee.LastName = u"Clerk";
            employee.UserName = userName;
            employee.Password = password;
            employee.LocationNumber = u"1";
            zekString message;
            EXPECT_EQ(employee.save(message), 1) << message.toUtf8();
        });
    }
};

TEST_F(LoginOnScreen, AnEmployeeLogsInWithThePasswordTypedIntoAnEmptyField) {
    firstStart();
    seedEmployee(u"ann", u"Pa55word");
    EXPECT_FALSE(std::filesystem::exists(data + "/defaultuser.dat"));

    start();
    std::string window = waitForFrame();
    ASSERT_FALSE(window.empty());
    ASSERT_GT(windowSize(window, "WIDTH"), 900);
    ASSERT_GT(windowSize(window, "HEIGHT"), 550);
    // The password is typed into an empty field.
    logIn(window, "ann", "Pa55word");
    EXPECT_EQ(savedUser(utf16le("ann")), utf16le("ann")) << "the login did not go through";
    EXPECT_EQ(stop(SIGTERM), 0);
}

TEST_F(LoginOnScreen, RightsDecideTheSettingsButtonsAndLogoutReturnsToTheLoginPage) {
    firstStart();
    seedEmployee(u"ann", u"Pa55word");

    start();
    std::string window = waitForFrame();
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(windowSize(window, "WIDTH"), 1280)
        << "the positions below are those of a 1280-pixel wide frame";
    screenshot("login");

    // Client positions in the maximised frame: the tool bar's "Settings" and "Logout",
    // the administration page's "Product Setup" and "Exit Administration".
    const int settingsX = 68, logoutX = 355, toolBarY = 30;
    const int rightColumnX = 1139, productSetupY = 290, exitY = 885;

    logIn(window, "ann", "Pa55word");
    ASSERT_EQ(savedUser(utf16le("ann")), utf16le("ann")) << "the employee's login did not go through";
    screenshot("front");
    click(window, settingsX, toolBarY);
    std::this_thread::sleep_for(1s);
    screenshot("admin");
    EXPECT_TRUE(visibleWindow("Unauthorized").empty());
    click(window, rightColumnX, productSetupY);
    std::string box = visibleWindow("Unauthorized");
    ASSERT_FALSE(box.empty()) << "the employee without the product right got no refusal";
    std::this_thread::sleep_for(1s);
    // The box alone: a root capture under Xvfb shows it unpainted.
    screenshot("unauthorized", box);
    // The box takes the key once the window manager has activated it, which under load can take
    // more than one try.
    const std::string boxShown =
        "xdotool search --all --onlyvisible --pid " + std::to_string(pid) + " --name '^Unauthorized$'";
    for (int attempt = 0; attempt < 10 && !run(boxShown).empty(); ++attempt) {
        run("xdotool windowactivate --sync " + box + " key Return 2>/dev/null");
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_TRUE(run(boxShown).empty());

    click(window, rightColumnX, exitY); // back to the front screen
    std::this_thread::sleep_for(500ms);
    click(window, logoutX, toolBarY);
    std::this_thread::sleep_for(1s);
    screenshot("logout");

    // The login page is up again: the administrator logs in through it.
    logIn(window, "TOLVE", "TOLVE");
    ASSERT_EQ(savedUser(utf16le("TOLVE")), utf16le("TOLVE")) << "logout did not show the login page";
    click(window, settingsX, toolBarY);
    std::this_thread::sleep_for(1s);
    click(window, rightColumnX, productSetupY);
    EXPECT_TRUE(visibleWindow("Unauthorized").empty()) << "the administrator was refused";
    EXPECT_EQ(stop(SIGTERM), 0);
}

} // namespace
