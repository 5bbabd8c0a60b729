// The program on a display, tried as a new employee's first day goes: the administrator sets up
// "Ann Lee" in the real employee editor, Ann logs in with the default password, changes it,
// clocks in and out on the front screen's clock card, and the administrator finds the shift in
// "Labor Hours". The stored rows are read from the database file once the program has stopped.
#include "app/shell/support/programOnScreen.h"
#include "foundation/dates.h"
#include "records/core/Employee.h"
#include "records/operations/ClockInOutRecord.h"
#include "ui/windowing/programDefaults.h"

#include <filesystem>

namespace {

using onscreen::pause;
using onscreen::utf16le;

class EmployeesOnScreen : public ProgramOnScreen {
protected:
    // Client positions in the maximised 1280-pixel frame: the tool bar's buttons, the items of
    // its "Clock In/Out" menu below it, and the administration page's buttons with the first
    // item of the "Employees" menu.
    static constexpr int toolBarY = 30, settingsX = 68, changePasswordX = 215, logoutX = 355;
    static constexpr int clockMenuX = 460, clockInY = 67, clockOutY = 93;
    static constexpr int employeesX = 392, employeesY = 375, setupY = 431, laborHoursY = 460;
    static constexpr int exitAdministrationX = 1139, exitAdministrationY = 885;

    // The login goes through when the program writes the user's name anew.
    void logInAs(const std::string& window, const std::string& userName, const std::string& password) {
        std::filesystem::remove(data + "/defaultuser.dat");
        logIn(window, userName, password);
        ASSERT_EQ(savedUser(utf16le(userName)), utf16le(userName))
            << userName << "'s login did not go through";
    }
    void logOut(const std::string& window) {
        click(window, logoutX, toolBarY);
        pause(1000);
    }
    // Clicks into a field of the dialog and types; the field's text as copied back from it.
    std::string typeInto(const std::string& dialog, int x, int y, const std::string& text) {
        focus(dialog);
        click(dialog, x, y);
        key("ctrl+a");
        type(text);
        return copied("ctrl+a ctrl+c");
    }
    // The clock card from the tool bar's menu, filled and sent; its box is answered.
    void clockCard(const std::string& window, int itemY, const char* title, const std::string& userName,
                   const std::string& password, const std::string& name) {
        click(window, clockMenuX, toolBarY);
        pause(500);
        click(window, clockMenuX, itemY);
        const std::string card = visibleWindow(title);
        ASSERT_FALSE(card.empty()) << "no " << title << " card";
        pause(500);
        EXPECT_EQ(typeInto(card, 150, 60, userName), userName);
        focus(card);
        click(card, 150, 111);
        type(password);
        screenshot(name, card);
        click(card, 143, 156);
        EXPECT_TRUE(answerBox("Successful", name + "-done")) << title << " reported no success";
        EXPECT_TRUE(windowGone(title));
    }
    // The texts of the list's first row, cell by cell, as copied from the grid.
    std::vector<std::string> firstRow(const std::string& list, const std::vector<int>& columnsX, int rowY) {
        std::vector<std::string> texts;
        for (int x : columnsX) {
            focus(list);
            click(list, x, rowY);
            texts.push_back(copied("ctrl+c"));
        }
        return texts;
    }
};

int minutesOf(const zekString& hhmm) {
    const std::string text = hhmm.toUtf8();
    return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(2, 2));
}

TEST_F(EmployeesOnScreen, ANewEmployeeLogsInChangesThePasswordAndHerShiftIsListed) {
    // A shift over midnight is no shift of today's clock card.
    int hour = 0, minute = 0, second = 0;
    getNowTime(hour, minute, second);
    if (hour == 23 && minute >= 57) GTEST_SKIP() << "too close to midnight for a shift of one day";

    // The password a new employee gets, from the defaults file shipped beside the program.
    setProgramDefaultsFile(zekString::utf8ToWide(
        (std::filesystem::path(QUVO_PROGRAM_PATH).parent_path() / "defaults.ini").string()));
    const std::string defaultPassword = getProgramDefault(u"Employee", u"DefaultPassword").toUtf8();
    ASSERT_FALSE(defaultPassword.empty()) << "no default employee password beside the program";
    const std::string newPassword = "Sunny7Day";

    firstStart();
    start();
    const std::string window = waitForFrame();
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(windowSize(window, "WIDTH"), 1280)
        << "the positions below are those of a 1280-pixel wide frame";
    logInAs(window, "TOLVE", "TOLVE");

    // Settings > Employees > Setup: the name and the store location, nothing else.
    click(window, settingsX, toolBarY);
    pause(1000);
    click(window, employeesX, employeesY);
    pause(500);
    click(window, employeesX - 40, setupY);
    const std::string editor = visibleWindow("Employee Setup");
    ASSERT_FALSE(editor.empty()) << "Employees > Setup opened no editor";
    pause(500);
    EXPECT_EQ(typeInto(editor, 300, 75, "Ann"), "Ann");
    EXPECT_EQ(typeInto(editor, 300, 101, "Lee"), "Lee");
    click(editor, 280, 450); // the store location's list, and its only item below it
    pause(500);
    click(editor, 280, 481);
    pause(300);
    screenshot("employee-editor", editor);
    click(editor, 710, 257); // "Save and Close"
    EXPECT_TRUE(windowGone("Employee Setup")) << "the editor stayed open";
    EXPECT_TRUE(visibleWindow("Missing selection").empty()) << "no store location was chosen";

    click(window, exitAdministrationX, exitAdministrationY);
    pause(500);
    logOut(window);

    // Ann's first login, with the default password, and the change of it.
    logInAs(window, "ALee", defaultPassword);
    screenshot("front-ann", window);
    click(window, changePasswordX, toolBarY);
    const std::string change = visibleWindow("Change Password");
    ASSERT_FALSE(change.empty()) << "\"Change Password\" opened nothing";
    pause(500);
    focus(change);
    click(change, 290, 36);
    EXPECT_EQ(copied("ctrl+a ctrl+c"), "ALee") << "the card did not name the user logged in";
    for (const auto& [y, text] :
         {std::pair{67, defaultPassword}, std::pair{98, newPassword}, std::pair{129, newPassword}}) {
        focus(change);
        click(change, 290, y);
        type(text);
    }
    screenshot("change-password", change);
    click(change, 243, 170); // "OK"
    EXPECT_TRUE(answerBox("Password change confirmed", "change-password-done"));
    EXPECT_TRUE(windowGone("Change Password"));
    logOut(window);

    logInAs(window, "ALee", newPassword);
    clockCard(window, clockInY, "Clock In...", "ALee", newPassword, "clock-in");
    clockCard(window, clockOutY, "Clock Out...", "ALee", newPassword, "clock-out");
    logOut(window);

    // The administrator's "Labor Hours": Ann's shift with its length.
    logInAs(window, "TOLVE", "TOLVE");
    click(window, settingsX, toolBarY);
    pause(1000);
    click(window, employeesX, laborHoursY);
    const std::string labor = visibleWindow("Labor Records");
    ASSERT_FALSE(labor.empty()) << "\"Labor Hours\" opened nothing";
    pause(1000);
    screenshot("labor-records", labor);
    const std::vector<std::string> listed = firstRow(labor, {196, 436, 566, 698, 828, 960}, 128);
    click(labor, 1110, 684); // "Close"
    EXPECT_TRUE(windowGone("Labor Records"));
    EXPECT_EQ(stop(SIGTERM), 0);

    withDatabase([&] {
        Employee ann;
        ASSERT_TRUE(ann.loadByUserName(u"ALee")) << "no employee ALee was stored";
        EXPECT_EQ(ann.FirstName.toUtf8(), "Ann");
        EXPECT_EQ(ann.LastName.toUtf8(), "Lee");
        EXPECT_EQ(ann.LocationNumber.toUtf8(), "1");
        EXPECT_TRUE(ann.verifyPassword(zekString::utf8ToWide(newPassword)));
        EXPECT_FALSE(ann.verifyPassword(zekString::utf8ToWide(defaultPassword)));

        std::vector<ClockInOutRecord> shifts;
        ASSERT_TRUE(recordLoadList(shifts, {}));
        ASSERT_EQ(shifts.size(), 1u);
        const ClockInOutRecord& shift = shifts.front();
        zekString today;
        todayYmd(today);
        EXPECT_EQ(shift.ClockedInEmployeeID.toUtf8(), ann.zekuid.toUtf8());
        EXPECT_EQ(shift.ClockInDate.toUtf8(), today.toUtf8());
        EXPECT_EQ(shift.ClockOutDate.toUtf8(), today.toUtf8());
        ASSERT_EQ(shift.ClockInTime.length(), 4);
        ASSERT_EQ(shift.ClockOutTime.length(), 4);
        const int minutes = minutesOf(shift.ClockOutTime) - minutesOf(shift.ClockInTime);
        EXPECT_GE(minutes, 0);

        // The grid copies what a look-up, date or time cell holds, and what a computed one shows.
        const std::vector<std::string> expected = {ann.zekuid.toUtf8(),
                                                   shift.ClockInDate.toUtf8(),
                                                   shift.ClockInTime.toUtf8(),
                                                   formatDateForDisplay(shift.ClockOutDate).toUtf8(),
                                                   formatHhmm(shift.ClockOutTime).toUtf8(),
                                                   "0h-" + std::to_string(minutes) + "m"};
        EXPECT_EQ(listed, expected);
    });
    EXPECT_EQ(errors().find("CRITICAL"), std::string::npos) << errors();
}

} // namespace
