// The program on a display: an employee logs in through the login page as a person would.
#include "app/shell/startupSteps.h"
#include "database/zekDatabase.h"
#include "records/core/Employee.h"
#include "records/core/recordContext.h"
#include "ui/windowing/zekApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::string run(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        ::pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    return output;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string utf16le(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
}

class LoginOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
        std::string pattern = "/tmp/zeklogin-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        data = base + "/data";
    }
    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
    }

    void start() {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("QUVO_DATA_DIR=", 0) != 0) env.emplace_back(*e);
        env.push_back("QUVO_DATA_DIR=" + data);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = QUVO_PROGRAM_PATH;
        char* argv[] = {program.data(), nullptr};
        ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    }
    std::string waitForWindow() {
        for (int i = 0; i < 300; ++i) {
            std::string found = run("xdotool search --all --onlyvisible --pid " + std::to_string(pid) +
                                    " --name '^QuvoCellular$'");
            if (!found.empty()) return found.substr(0, found.find('\n'));
            std::this_thread::sleep_for(100ms);
        }
        return "";
    }
    int stop(int signal) {
        ::kill(pid, signal);
        for (int i = 0; i < 150; ++i) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(100ms);
        }
        return -1;
    }
    // Clicks at a point of the window's client area.
    void click(const std::string& window, int x, int y) {
        run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
            " click 1");
        std::this_thread::sleep_for(150ms);
    }
    void type(const std::string& text) {
        run("xdotool type --delay 30 '" + text + "'");
        std::this_thread::sleep_for(150ms);
    }

    // An employee stored as the program stores one.
    void seedEmployee(const char16_t* userName, const char16_t* password) {
        zekDatabase database;
        database.SetConnectionType(kConnectionSqlite);
        zekString file = zekString::utf8ToWide(data + "/QuvoCellular.db");
        ASSERT_EQ(database.connect(file, u"", u"", u"", u"", u"", 0), 1);
        getApplication().setDatabase(&database);
        installRecordContext();
        Employee employee;
        employee.FirstName = u"Ann";
        employee.LastName = u"Clerk";
        employee.UserName = userName;
        employee.Password = password;
        employee.LocationNumber = u"1";
        zekString message;
        EXPECT_EQ(employee.save(message), 1) << message.toUtf8();
        database.close();
        getApplication().setDatabase(nullptr);
    }

    // Fills the credentials box of the login page and presses "Login".
    void logIn(const std::string& window, const std::string& userName, const std::string& password) {
        std::string geometry = run("xdotool getwindowgeometry --shell " + window);
        int width = std::atoi(geometry.substr(geometry.find("WIDTH=") + 6).c_str());
        int height = std::atoi(geometry.substr(geometry.find("HEIGHT=") + 7).c_str());
        // The credentials box: its column starts 550 pixels into the centred 900-pixel login box,
        // its rows 40 pixels into the 250-pixel row below the filling top row.
        const int left = (width - 900) / 2 + 550;
        const int top = height - 550;
        click(window, left + 100, top + 77);
        run("xdotool key ctrl+a");
        type(userName);
        click(window, left + 100, top + 127);
        type(password);
        click(window, left + 47, top + 195);
        std::this_thread::sleep_for(1s);
    }
    std::string savedUser(const std::string& expected) {
        std::string saved;
        for (int i = 0; i < 50 && saved != expected; ++i) {
            std::this_thread::sleep_for(100ms);
            saved = readFile(data + "/defaultuser.dat");
        }
        return saved;
    }
    std::string visibleWindow(const std::string& title) {
        std::string found;
        for (int i = 0; i < 20 && found.empty(); ++i) {
            std::this_thread::sleep_for(100ms);
            found = run("xdotool search --all --onlyvisible --pid " + std::to_string(pid) + " --name '^" +
                        title + "$'");
        }
        return found.substr(0, found.find('\n'));
    }
    // The whole screen, or one window, as a PNG under the test's folder.
    void screenshot(const std::string& name, const std::string& window = "") {
        const std::string file = base + "/" + name + ".png";
        const std::string source = window.empty() ? "-root" : "-id " + window;
        run("xwd " + source + " -silent | xwdtopnm 2>/dev/null | pnmtopng > '" + file + "'");
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << name;
        if (const char* keep = std::getenv("QUVO_SCREENSHOT_DIR"))
            std::filesystem::copy_file(file, std::string(keep) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }

    std::string base;
    std::string data;
    pid_t pid = -1;
};

TEST_F(LoginOnScreen, AnEmployeeLogsInWithThePasswordTypedIntoAnEmptyField) {
    // The first start builds the database.
    start();
    ASSERT_FALSE(waitForWindow().empty());
    ASSERT_EQ(stop(SIGTERM), 0);
    seedEmployee(u"ann", u"Pa55word");
    EXPECT_FALSE(std::filesystem::exists(data + "/defaultuser.dat"));

    start();
    std::string window = waitForWindow();
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(1s);
    std::string geometry = run("xdotool getwindowgeometry --shell " + window);
    int width = std::atoi(geometry.substr(geometry.find("WIDTH=") + 6).c_str());
    int height = std::atoi(geometry.substr(geometry.find("HEIGHT=") + 7).c_str());
    ASSERT_GT(width, 900);
    ASSERT_GT(height, 550);
    // The credentials box: its column starts 550 pixels into the centred 900-pixel login box,
    // its rows 40 pixels into the 250-pixel row below the filling top row.
    const int left = (width - 900) / 2 + 550;
    const int top = height - 550;

    click(window, left + 100, top + 77); // user name
    run("xdotool key ctrl+a");
    type("ann");
    click(window, left + 100, top + 127); // password: typed into an empty field
    type("Pa55word");
    click(window, left + 47, top + 195); // "Login"

    std::string saved;
    for (int i = 0; i < 50 && saved.empty(); ++i) {
        std::this_thread::sleep_for(100ms);
        saved = readFile(data + "/defaultuser.dat");
    }
    EXPECT_EQ(saved, utf16le("ann")) << "the login did not go through";
    EXPECT_EQ(stop(SIGTERM), 0);
}

TEST_F(LoginOnScreen, RightsDecideTheSettingsButtonsAndLogoutReturnsToTheLoginPage) {
    start();
    ASSERT_FALSE(waitForWindow().empty());
    ASSERT_EQ(stop(SIGTERM), 0);
    seedEmployee(u"ann", u"Pa55word");

    start();
    std::string window = waitForWindow();
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(1s);
    std::string geometry = run("xdotool getwindowgeometry --shell " + window);
    ASSERT_EQ(std::atoi(geometry.substr(geometry.find("WIDTH=") + 6).c_str()), 1280)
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
