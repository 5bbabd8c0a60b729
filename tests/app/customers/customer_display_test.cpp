// The program on a display, tried as a shop owner adding a first customer: the administrator
// opens "Customers", types a name and saves it without touching the dates, opens the set-up again,
// finds the customer and saves it once more. Neither save may give the customer a birthday or an
// anniversary. The stored row is read from the database file once the program has stopped.
#include "app/shell/support/programOnScreen.h"
#include "records/core/Customer.h"

#include <filesystem>
#include <string>

namespace {

using onscreen::pause;
using onscreen::utf16le;

class CustomerOnScreen : public ProgramOnScreen {
protected:
    // Client positions in the maximised 1280-pixel frame: the tool bar's "Settings", the
    // administration page's "Customers"; in the set-up (with its find button): "Find Customer",
    // the first and last name fields and "Save and Close"; in the picker: its search field, first
    // row and "Select".
    static constexpr int toolBarY = 30, settingsX = 68, customersX = 392, customersY = 205;
    static constexpr int findX = 275, findY = 35, namesX = 300, firstNameY = 75, lastNameY = 100,
                         saveCloseX = 305, saveCloseY = 608;
    static constexpr int searchX = 268, searchY = 66, firstRowX = 210, firstRowY = 242, selectX = 643,
                         selectY = 564;

    std::string typeInto(const std::string& dialog, int x, int y, const std::string& text) {
        focus(dialog);
        click(dialog, x, y);
        key("ctrl+a");
        type(text);
        return copied("ctrl+a ctrl+c");
    }
    std::string openSetup(const std::string& window) {
        click(window, customersX, customersY);
        const std::string setup = visibleWindow("Customer Setup");
        pause(1000);
        return setup;
    }
};

TEST_F(CustomerOnScreen, ACustomerSavedTwiceWithoutTouchingTheDatesKeepsThemEmpty) {
    firstStart();
    start();
    const std::string window = waitForFrame();
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(windowSize(window, "WIDTH"), 1280)
        << "the positions below are those of a 1280-pixel wide frame";
    std::filesystem::remove(data + "/defaultuser.dat");
    logIn(window, "TOLVE", "TOLVE");
    ASSERT_EQ(savedUser(utf16le("TOLVE")), utf16le("TOLVE")) << "the login did not go through";
    click(window, settingsX, toolBarY);
    pause(1000);

    std::string setup = openSetup(window);
    ASSERT_FALSE(setup.empty()) << "\"Customers\" opened no set-up";
    screenshot("customer-setup-empty", setup);
    EXPECT_EQ(typeInto(setup, namesX, firstNameY, "Rita"), "Rita");
    EXPECT_EQ(typeInto(setup, namesX, lastNameY, "Vance"), "Vance");
    click(setup, saveCloseX, saveCloseY);
    ASSERT_TRUE(windowGone("Customer Setup")) << "\"Save and Close\" left the set-up open";

    setup = openSetup(window);
    ASSERT_FALSE(setup.empty()) << "\"Customers\" opened no set-up the second time";
    click(setup, findX, findY);
    const std::string picker = visibleWindow("Customer Selection");
    ASSERT_FALSE(picker.empty()) << "\"Find Customer\" opened no picker";
    pause(500);
    EXPECT_EQ(typeInto(picker, searchX, searchY, "Vance"), "Vance");
    pause(1500);
    screenshot("customer-picker", picker);
    click(picker, firstRowX, firstRowY);
    click(picker, selectX, selectY);
    ASSERT_TRUE(windowGone("Customer Selection")) << "the picker stayed open";
    pause(500);
    screenshot("customer-setup-found", setup);
    focus(setup);
    click(setup, namesX, firstNameY);
    EXPECT_EQ(copied("ctrl+a ctrl+c"), "Rita") << "the found customer is not in the form";
    click(setup, saveCloseX, saveCloseY);
    ASSERT_TRUE(windowGone("Customer Setup"));
    EXPECT_EQ(stop(SIGTERM), 0);

    withDatabase([&] {
        Customer stored;
        std::int64_t count = 0;
        ASSERT_TRUE(stored.loadByName(u"Rita Vance", count)) << "no customer Rita Vance was stored";
        EXPECT_EQ(count, 1);
        EXPECT_EQ(stored.DateOfBirth.toUtf8(), "");
        EXPECT_EQ(stored.AnniversaryDate.toUtf8(), "");
        EXPECT_EQ(stored.EstablishedDate.length(), 8);
    });
    EXPECT_EQ(errors().find("CRITICAL"), std::string::npos) << errors();
}

} // namespace
