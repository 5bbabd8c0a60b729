#pragma once

// The program as built, started on a display with a data folder of its own and driven through
// the X server (xdotool) as a person would: clicks, typing, the clipboard and screenshots.

#include "app/shell/startupSteps.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "records/core/recordContext.h"
#include "ui/windowing/zekApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace onscreen {

// What the command prints, without the last line break.
inline std::string run(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        ::pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    return output;
}

inline void pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string utf16le(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
}

// The text in single quotes for the shell.
inline std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace onscreen

class ProgramOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
        std::string pattern = "/tmp/zekprogram-screen-XXXXXX";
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
        // What the program prints goes to a file of its own, to be read for GTK's complaints.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, (base + "/stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    std::string errors() { return onscreen::readFile(base + "/stderr.txt"); }
    // The first start builds the database and the settings; the program is stopped again.
    void firstStart() {
        start();
        ASSERT_FALSE(waitForFrame().empty());
        ASSERT_EQ(stop(SIGTERM), 0);
    }
    // The main window once it is shown and the window manager has stopped moving it.
    std::string waitForFrame() {
        std::string window;
        for (int i = 0; i < 300 && window.empty(); ++i) {
            std::string found = onscreen::run("xdotool search --all --onlyvisible --pid " +
                                              std::to_string(pid) + " --name '^QuvoCellular$'");
            if (!found.empty())
                window = found.substr(0, found.find('\n'));
            else
                onscreen::pause(100);
        }
        if (window.empty()) return window;
        std::string last;
        for (int still = 0, i = 0; still < 5 && i < 100; ++i) {
            onscreen::pause(100);
            const std::string now = onscreen::run("xdotool getwindowgeometry --shell " + window);
            still = now == last ? still + 1 : 0;
            last = now;
        }
        return window;
    }
    int stop(int signal) {
        ::kill(pid, signal);
        for (int i = 0; i < 150; ++i) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            onscreen::pause(100);
        }
        return -1;
    }
    int windowSize(const std::string& window, const char* what) {
        const std::string geometry = onscreen::run("xdotool getwindowgeometry --shell " + window);
        const std::string key = std::string(what) + "=";
        const std::size_t at = geometry.find(key);
        return at == std::string::npos ? 0 : std::atoi(geometry.c_str() + at + key.size());
    }
    // Keys go where the window manager put the focus: the window is activated first.
    void focus(const std::string& window) {
        for (int i = 0; i < 20 && onscreen::run("xdotool getwindowfocus") != window; ++i) {
            onscreen::run("xdotool windowactivate --sync " + window +
                          " 2>/dev/null || xdotool windowfocus --sync " + window + " 2>/dev/null");
            onscreen::pause(100);
        }
    }
    // Clicks at a point of the window's client area.
    void click(const std::string& window, int x, int y) {
        onscreen::run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                      std::to_string(y) + " click 1");
        onscreen::pause(150);
    }
    void type(const std::string& text) {
        onscreen::run("xdotool type --delay 30 " + onscreen::quoted(text));
        onscreen::pause(150);
    }
    void key(const std::string& keys) { onscreen::run("xdotool key --delay 30 " + keys); }

    // What a copy command puts on the clipboard: the clipboard is given a mark first, so that a
    // copy that has not arrived yet is not taken for the old text. Empty when nothing came.
    std::string copied(const std::string& keys) {
        const std::string mark = "(nothing copied)";
        onscreen::run("printf %s " + onscreen::quoted(mark) +
                      " | xclip -i -selection clipboard >/dev/null 2>&1");
        for (int i = 0; i < 50 && onscreen::run("xclip -o -selection clipboard 2>/dev/null") != mark; ++i)
            onscreen::pause(20);
        key(keys);
        for (int i = 0; i < 200; ++i) {
            const std::string text = onscreen::run("xclip -o -selection clipboard 2>/dev/null");
            if (text != mark) return text;
            onscreen::pause(25);
        }
        return "";
    }

    // Runs the step on the program's database with the installation's stored-value key, as the
    // records' database, while the program is not running.
    void withDatabase(const std::function<void()>& step) {
        zekDatabase database;
        database.SetConnectionType(kConnectionSqlite);
        zekString file = zekString::utf8ToWide(data + "/QuvoCellular.db");
        ASSERT_EQ(database.connect(file, u"", u"", u"", u"", u"", 0), 1);
        zekString problem;
        ASSERT_EQ(readStoredValueKey(zekString::utf8ToWide(data + "/QuvoCellular.ini"), problem),
                  StoredValueKeyState::Loaded)
            << problem.toUtf8();
        getApplication().setDatabase(&database);
        installRecordContext();
        step();
        database.close();
        getApplication().setDatabase(nullptr);
    }

    // Fills the credentials box of the login page and presses "Login".
    void logIn(const std::string& window, const std::string& userName, const std::string& password) {
        const int left = loginColumn(window);
        const int top = loginTop(window);
        focus(window);
        click(window, left + 100, top + 77);
        key("ctrl+a");
        type(userName);
        click(window, left + 100, top + 127);
        type(password);
        click(window, left + 47, top + 195);
        onscreen::pause(1000);
    }
    // The login goes through when the program writes the user's name anew.
    void logInAs(const std::string& window, const std::string& userName, const std::string& password) {
        std::filesystem::remove(data + "/defaultuser.dat");
        logIn(window, userName, password);
        ASSERT_EQ(savedUser(onscreen::utf16le(userName)), onscreen::utf16le(userName))
            << userName << "'s login did not go through";
    }
    // Starts the program and logs the user in on its 1280-pixel wide frame, whose positions the
    // tests click; the frame's window, empty when it did not come.
    void startAndLogIn(std::string& window, const std::string& userName, const std::string& password) {
        start();
        window = waitForFrame();
        ASSERT_FALSE(window.empty());
        ASSERT_EQ(windowSize(window, "WIDTH"), 1280)
            << "the positions clicked are those of a 1280-pixel wide frame";
        logInAs(window, userName, password);
    }
    // The credentials box: its column starts 550 pixels into the centred 900-pixel login box,
    // its rows 40 pixels into the 250-pixel row below the filling top row.
    int loginColumn(const std::string& window) { return (windowSize(window, "WIDTH") - 900) / 2 + 550; }
    int loginTop(const std::string& window) { return windowSize(window, "HEIGHT") - 550; }
    // The user name field of the login page, as copied from it; empty when the page is not up.
    std::string loginUserName(const std::string& window) {
        focus(window);
        click(window, loginColumn(window) + 100, loginTop(window) + 77);
        return copied("ctrl+a ctrl+c");
    }
    std::string savedUser(const std::string& expected) {
        std::string saved;
        for (int i = 0; i < 50 && saved != expected; ++i) {
            onscreen::pause(100);
            saved = onscreen::readFile(data + "/defaultuser.dat");
        }
        return saved;
    }
    std::string visibleWindow(const std::string& title) {
        std::string found;
        for (int i = 0; i < 20 && found.empty(); ++i) {
            onscreen::pause(100);
            found = onscreen::run("xdotool search --all --onlyvisible --pid " + std::to_string(pid) +
                                  " --name '^" + title + "$'");
        }
        return found.substr(0, found.find('\n'));
    }
    // Whether the program's window of that title has gone within two seconds.
    bool windowGone(const std::string& title) {
        const std::string search =
            "xdotool search --all --onlyvisible --pid " + std::to_string(pid) + " --name '^" + title + "$'";
        for (int i = 0; i < 20; ++i) {
            if (onscreen::run(search).empty()) return true;
            onscreen::pause(100);
        }
        return false;
    }
    // Waits for the program's box of that title, keeps its picture under the name and presses
    // Return on it until it has gone: the box takes the key once the window manager has
    // activated it, which under load can take more than one try. False when no box came or it
    // stayed.
    bool answerBox(const std::string& title, const std::string& name) {
        const std::string box = visibleWindow(title);
        if (box.empty()) return false;
        onscreen::pause(500);
        screenshot(name, box);
        for (int attempt = 0; attempt < 10; ++attempt) {
            onscreen::run("xdotool windowactivate --sync " + box + " key Return 2>/dev/null");
            if (windowGone(title)) return true;
        }
        return false;
    }
    // The whole screen, or one window, as a PNG kept in "screenshots" in the test's working
    // folder (the build's), or in $QUVO_SCREENSHOT_DIR when set.
    void screenshot(const std::string& name, const std::string& window = "") {
        const char* chosen = std::getenv("QUVO_SCREENSHOT_DIR");
        const std::filesystem::path folder = chosen && *chosen
                                                 ? std::filesystem::path(chosen)
                                                 : std::filesystem::current_path() / "screenshots";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        const std::string file = (folder / (name + ".png")).string();
        const std::string source = window.empty() ? "-root" : "-id " + window;
        onscreen::run("xwd " + source + " -silent | xwdtopnm 2>/dev/null | pnmtopng > " +
                      onscreen::quoted(file));
        EXPECT_GT(std::filesystem::file_size(file, ignored), 1000u) << name;
    }

    std::string base;
    std::string data;
    pid_t pid = -1;
};
