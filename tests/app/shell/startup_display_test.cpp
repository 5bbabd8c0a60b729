// Starts the built program on a display, as a user would, with a data folder of its own.
#include "support/programOnScreen.h"

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

using onscreen::readFile;
using onscreen::run;

// The first window of the process whose title matches the pattern, waiting up to 30 seconds.
std::string waitForWindow(pid_t pid, const std::string& titlePattern) {
    // The 300 looks, 100 ms apart, make up the 30 seconds; the time xdotool itself needs comes on
    // top.
    for (int i = 0; i < 300; ++i) {
        std::string found = run("xdotool search --all --pid " + std::to_string(pid) + " --name '" +
                                titlePattern + "' 2>/dev/null");
        // Several windows may match, one id per line, and the first is taken. With a single id and
        // no line break, find gives npos and substr keeps the whole text.
        if (!found.empty()) return found.substr(0, found.find('\n'));
        int status = 0;
        // A program that has ended can show no window, so the wait stops early. The answer
        // "exited" is neither empty nor an id, which is why callers test for both. The process is
        // reaped here and its exit status is dropped.
        if (::waitpid(pid, &status, WNOHANG) == pid) return "exited";
        std::this_thread::sleep_for(100ms);
    }
    return "";
}

// The exit status, or -1 when the process did not end within the time (it is then killed unless
// told otherwise).
int waitForExit(pid_t pid, std::chrono::seconds limit, bool killLate = true) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        // A death by signal is mapped as a shell does it: SIGTERM, 15, becomes 143. It can
        // therefore not be mistaken for the statuses 0 and 1 that the tests expect from an orderly
        // end.
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(50ms);
    }
    // With killLate the process is gone and reaped on return, although the answer is still -1.
    // Without it the process is left running, so a caller can wait for it again.
    if (killLate) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return -1;
}

// One value from the program's database file, through the sqlite3 command.
std::string sqlite(const std::string& file, const std::string& sql) {
    // The statement stands between double quotes of the shell, so it may hold single quotes but no
    // double quotes, dollar signs or backticks. Error text is merged into the answer: a DROP or
    // UPDATE expected to give "" also fails the test when sqlite3 complains.
    return run("sqlite3 '" + file + "' \"" + sql + "\" 2>&1");
}

// Whether a window of the process with that title shows up within the time.
bool windowAppears(pid_t pid, const std::string& titlePattern, std::chrono::milliseconds limit) {
    // The loop looks before it checks the clock, so a limit of 0 ms means exactly one look at the
    // windows present now.
    auto until = std::chrono::steady_clock::now() + limit;
    do {
        if (!run("xdotool search --all --pid " + std::to_string(pid) + " --name '" + titlePattern +
                 "' 2>/dev/null")
                 .empty())
            return true;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

// A window manager that follows the EWMH convention puts this property on the root window, and
// xprop then prints a "window id". Without one nobody would maximize the frame, so the caller
// skips that check.
bool windowManagerRuns() {
    return run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
}

class Program : public ProgramOnScreen {
protected:
    // Presses Enter on a box until the program ends; its exit status, or -1.
    int answerUntilExit(const std::string& box) {
        // The first Enter may come before the box takes input, so up to ten are sent, each
        // followed by a wait of two seconds that leaves the process alive. A status of -1 means it
        // still runs.
        int status = -1;
        for (int attempt = 0; attempt < 10 && status < 0; ++attempt) {
            // windowactivate depends on the window manager; on a bare display it fails and
            // windowfocus sets the input focus directly. The key goes to whatever has the focus,
            // so this has to come first.
            run("xdotool windowactivate --sync " + box + " 2>/dev/null || xdotool windowfocus --sync " + box +
                " 2>/dev/null; xdotool key Return");
            status = waitForExit(pid, 2s, false);
        }
        // The process id is cleared only after its status was collected. If all ten attempts fail,
        // it stays set, because the process is still there.
        if (status >= 0) pid = -1;
        return status;
    }
    // One look without waiting, so it says something only after another window, such as an error
    // box, has been seen. The anchors keep longer titles containing the name from matching.
    bool frameShown() {
        return !run("xdotool search --all --pid " + std::to_string(pid) +
                    " --name '^QuvoCellular$' 2>/dev/null")
                    .empty();
    }
    // Ends the process and answers its exit status.
    int stop(int signal, std::chrono::seconds limit = 15s) {
        // Signal 0 sends nothing and just waits, for a test that has already signalled the process
        // itself.
        if (signal) ::kill(pid, signal);
        int status = waitForExit(pid, limit);
        // The id is dropped even when the answer is -1, since waitForExit has by then killed and
        // reaped the late process.
        pid = -1;
        return status;
    }
};

} // namespace

// The permission bits of a file, or -1 when it is missing.
int modeOf(const std::string& path) {
    // The overload with an error code keeps a missing file from throwing, so it can be answered
    // with -1.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return -1;
    return static_cast<int>(status.permissions() & std::filesystem::perms::mask);
}

// The modes of the database and of the engine's side files, in octal.
std::string databaseModes(const std::string& database) {
    // SQLite keeps the -wal and -shm files only while a connection is open and normally removes
    // them with the last one, so this is asked while the program runs. A database of mode 0644
    // without side files would give "644 missing missing".
    std::string modes;
    for (const char* ending : {"", "-wal", "-shm"}) {
        const int mode = modeOf(database + ending);
        char text[16];
        std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(mode));
        if (!modes.empty()) modes += ' ';
        modes += mode < 0 ? "missing" : text;
    }
    return modes;
}

TEST_F(Program, AFirstStartOpensTheFrameOnANewSqliteDatabase) {
    // Under the usual mask a file made without care is readable by everyone.
    const mode_t mask = ::umask(022);
    // The program inherits the mask in force at this moment; the test process gets its own back
    // straight afterwards.
    start();
    ::umask(mask);
    std::string window = waitForWindow(pid, "^QuvoCellular$");
    ASSERT_FALSE(window.empty()) << "no main window titled with the edition";
    ASSERT_NE(window, "exited");

    std::string settings = data + "/QuvoCellular.ini";
    auto mode = std::filesystem::status(settings).permissions() & std::filesystem::perms::mask;
    EXPECT_EQ(static_cast<int>(mode), 0600);
    std::string content = readFile(settings);
    EXPECT_NE(content.find("SqlDialect=SQLITE"), std::string::npos) << content;
    EXPECT_NE(content.find("RebuildDatabase=N"), std::string::npos) << content;
    EXPECT_NE(content.find("DatabaseName=" + data + "/QuvoCellular.db"), std::string::npos) << content;
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/QuvoCellular.db"));
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/QuvoCellularLog.txt"));
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/AppTheme.ini"));
    // The customers' data is the owner's alone, the engine's log and shared memory included.
    EXPECT_EQ(databaseModes(data + "/QuvoCellular.db"), "600 600 600");

    if (windowManagerRuns()) {
        std::string state;
        // The window manager sets the state some time after the window appears, so it is polled
        // for about five seconds. The loop waits for the vertical half only, and the checks below
        // want both.
        for (int i = 0; i < 50 && state.find("MAXIMIZED_VERT") == std::string::npos; ++i) {
            state = run("xprop -id " + window + " _NET_WM_STATE");
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_NE(state.find("_NET_WM_STATE_MAXIMIZED_VERT"), std::string::npos) << state;
        EXPECT_NE(state.find("_NET_WM_STATE_MAXIMIZED_HORZ"), std::string::npos) << state;
    }

    // SIGTERM must lead to an orderly end: status 0, not the 143 of a process killed by the
    // signal. The database is read only after that, when the program no longer holds it.
    EXPECT_EQ(stop(SIGTERM), 0);

    // The new database holds the schema, its version and the default floor.
    std::string database = data + "/QuvoCellular.db";
    // If sqlite3 answers with an error text, atoi gives 0 and the comparison fails with no
    // exception thrown.
    EXPECT_GE(std::atoi(sqlite(database, "SELECT count(*) FROM sqlite_master WHERE type = 'table'").c_str()),
              67);
    EXPECT_EQ(sqlite(database, "SELECT VersionNo FROM DatabaseVersion"), "2.46");
    EXPECT_EQ(sqlite(database, "SELECT count(*) FROM FloorLayoutItem"), "100");

    // A second start keeps the settings and finds its database; the log starts empty again. It
    // neither rebuilds (a table taken away stays away) nor calls the database outdated.
    std::ofstream(data + "/QuvoCellularLog.txt") << "20240101000000: old entry\r\n";
    // The dropped table is the marker: the version still reads 2.46, so only a schema build that
    // should not happen would bring the table back.
    ASSERT_EQ(sqlite(database, "DROP TABLE Promotion"), "");
    start();
    window = waitForWindow(pid, "^QuvoCellular$");
    ASSERT_FALSE(window.empty());
    ASSERT_NE(window, "exited");
    // The version warning comes up over a frame already shown, so seeing the frame is not enough;
    // it gets another 1.5 seconds to appear.
    EXPECT_FALSE(windowAppears(pid, "^Warning$", 1500ms));
    EXPECT_EQ(readFile(data + "/QuvoCellularLog.txt").find("old entry"), std::string::npos);
    // This run is ended with SIGINT where the first had SIGTERM; both have to give status 0.
    EXPECT_EQ(stop(SIGINT), 0);
    EXPECT_EQ(sqlite(database, "SELECT count(*) FROM sqlite_master WHERE name = 'Promotion'"), "0");
}

TEST_F(Program, ADatabaseOpenToOthersIsClosedBeforeTheFirstConnection) {
    start();
    ASSERT_FALSE(waitForWindow(pid, "^QuvoCellular$").empty());
    ASSERT_EQ(stop(SIGTERM), 0);
    const std::string database = data + "/QuvoCellular.db";
    // SQLite gives its side files the mode of the database file. If the program narrowed 0644 to
    // 0600 only after connecting, -wal and -shm could already exist with the wider mode, and the
    // three modes would differ.
    std::filesystem::permissions(database, std::filesystem::perms(0644));
    const mode_t mask = ::umask(022);
    start();
    ::umask(mask);
    const std::string window = waitForWindow(pid, "^QuvoCellular$");
    ASSERT_FALSE(window.empty());
    ASSERT_NE(window, "exited");
    EXPECT_EQ(databaseModes(database), "600 600 600");
    EXPECT_EQ(stop(SIGTERM), 0);
}

TEST_F(Program, AnOutdatedDatabaseIsRebuiltAfterTheWarning) {
    start();
    ASSERT_NE(waitForWindow(pid, "^QuvoCellular$"), "");
    ASSERT_EQ(stop(SIGTERM), 0);
    std::string database = data + "/QuvoCellular.db";
    // The old version number calls for a rebuild, and the missing table shows afterwards whether
    // the builder really ran or only the number was changed.
    ASSERT_EQ(sqlite(database, "UPDATE DatabaseVersion SET VersionNo = '2.40'; DROP TABLE Promotion"), "");

    start();
    std::string box = waitForWindow(pid, "^Warning$");
    ASSERT_FALSE(box.empty()) << "no outdated-database warning";
    ASSERT_NE(box, "exited");
    // The warning belongs to the frame, which is up behind it.
    std::string frame = waitForWindow(pid, "^QuvoCellular$");
    ASSERT_FALSE(frame.empty());
    std::string owner = run("xprop -id " + box + " WM_TRANSIENT_FOR");
    ASSERT_NE(owner.find("# 0x"), std::string::npos) << owner;
    // xprop prints the owner in hexadecimal and xdotool prints ids in decimal, so both are turned
    // into numbers. Skipping two characters of "# 0x1a00007" leaves "0x1a00007", which base 16
    // reads as 27262983.
    EXPECT_EQ(std::stoul(owner.substr(owner.find("# 0x") + 2), nullptr, 16), std::stoul(frame));
    std::string version;
    // The loop ends on the version stored in the file, not on the box closing, because the rebuild
    // runs on after Enter. An error text from sqlite3 while the database is busy is simply not
    // "2.46" and leads to another look.
    for (int attempt = 0; attempt < 20 && version != "2.46"; ++attempt) {
        run("xdotool windowactivate --sync " + box + " 2>/dev/null || xdotool windowfocus --sync " + box +
            " 2>/dev/null; xdotool key Return");
        std::this_thread::sleep_for(500ms);
        version = sqlite(database, "SELECT VersionNo FROM DatabaseVersion");
    }
    EXPECT_EQ(version, "2.46");
    EXPECT_EQ(sqlite(database, "SELECT count(*) FROM sqlite_master WHERE name = 'Promotion'"), "1");
    EXPECT_FALSE(windowAppears(pid, "^Database Error$", 0ms));
    EXPECT_EQ(stop(SIGTERM), 0);
}

TEST_F(Program, AFailedConnectionWarnsAndEnds) {
    // The program has not run yet, so the test has to make the folder before it can put a settings
    // file there.
    std::filesystem::create_directories(data);
    std::string settings = data + "/QuvoCellular.ini";
    std::ofstream(settings) << "[CONNECTIONTYPE]\r\nSqlDialect=MARIADB\r\n";
    start();
    std::string box = waitForWindow(pid, "^Connection Error$");
    ASSERT_FALSE(box.empty()) << "no connection warning";
    ASSERT_NE(box, "exited");
    EXPECT_FALSE(frameShown()) << "no frame behind it";
    // Enter presses the box's OK; the program then ends with a failure status.
    EXPECT_EQ(answerUntilExit(box), 1);
}

TEST_F(Program, AStartWithoutTheInstallationsKeyStopsBeforeWritingAnything) {
    start();
    ASSERT_NE(waitForWindow(pid, "^QuvoCellular$"), "");
    ASSERT_EQ(stop(SIGTERM), 0);
    const std::string settings = data + "/QuvoCellular.ini";
    const std::string database = data + "/QuvoCellular.db";
    std::string content = readFile(settings);
    const std::size_t key = content.find("StoredValueKey=");
    ASSERT_NE(key, std::string::npos) << content;
    // The slice includes the closing line break, hence the 2 added to its position. Erasing it
    // removes the line without leaving a blank one, and a replacement must bring its own "\r\n".
    const std::string keyLine = content.substr(key, content.find("\r\n", key) + 2 - key);
    EXPECT_EQ(sqlite(database, "SELECT count(*) FROM StoredValueCheck"), "1");

    struct Case {
        const char* name;
        std::string settings;
    };
    // The three variants are a missing line, a value that is too short, and a value of the right
    // length that does not belong to this database. Each is built from the original content, so
    // they differ in the key line alone.
    std::string lost = content;
    lost.erase(key, keyLine.size());
    std::string malformed = content;
    malformed.replace(key, keyLine.size(), "StoredValueKey=12345\r\n");
    std::string other = content;
    other.replace(key, keyLine.size(), "StoredValueKey=000102030405060708090A0B0C0D0E0F\r\n");
    for (const Case& c :
         {Case{"lost key", lost}, Case{"malformed key", malformed}, Case{"another key", other}}) {
        std::ofstream(settings, std::ios::binary | std::ios::trunc) << c.settings;
        // The count covers tables and indexes alike and is taken anew for each case, so a start
        // that adds to the schema before stopping is noticed.
        const std::string before = sqlite(database, "SELECT count(*) FROM sqlite_master");
        start();
        std::string box = waitForWindow(pid, "^Start-up Error$");
        ASSERT_FALSE(box.empty()) << c.name << ": no error box";
        ASSERT_NE(box, "exited") << c.name;
        EXPECT_FALSE(frameShown()) << c.name;
        EXPECT_EQ(answerUntilExit(box), 1) << c.name;
        EXPECT_EQ(readFile(settings), c.settings) << c.name << ": the settings file is left alone";
        EXPECT_EQ(sqlite(database, "SELECT count(*) FROM sqlite_master"), before) << c.name;
    }
}

TEST_F(Program, AFileThatIsNoDatabaseGivesTheConnectionErrorNotARebuild) {
    start();
    ASSERT_NE(waitForWindow(pid, "^QuvoCellular$"), "");
    ASSERT_EQ(stop(SIGTERM), 0);
    const std::string database = data + "/QuvoCellular.db";
    std::string noise(8192, '\0');
    // The bytes follow a fixed formula, so the file can be compared exactly later. They begin 13,
    // 151, 38, which is not the "SQLite format 3" text every SQLite database starts with.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    std::ofstream(database, std::ios::binary | std::ios::trunc) << noise;

    start();
    std::string box = waitForWindow(pid, "^Connection Error$");
    ASSERT_FALSE(box.empty()) << "no connection error";
    ASSERT_NE(box, "exited");
    EXPECT_FALSE(windowAppears(pid, "^Warning$", 0ms)) << "not called outdated";
    EXPECT_EQ(answerUntilExit(box), 1);
    EXPECT_EQ(readFile(database), noise);
    // The log is checked as well as the file: an attempted rebuild that failed on the noise would
    // leave the bytes intact but write this line.
    EXPECT_EQ(readFile(data + "/QuvoCellularLog.txt").find("Database build failed"), std::string::npos);
}

// A stop request that arrives before the frame exists must not cut the start short. Status 0
// together with a full schema, its version and the saved settings shows that the start ran to its
// end first.
TEST_F(Program, ACloseRequestDuringStartUpWaitsForTheFrame) {
    start();
    // The data folder appears early in the start-up, before the key, the schema and the settings.
    for (int i = 0; i < 20000 && !std::filesystem::exists(data); ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(std::filesystem::exists(data));
    ::kill(pid, SIGTERM);
    // The signal has been sent already, so this only waits, with a longer limit because the rest
    // of the start-up has to finish first.
    EXPECT_EQ(stop(0, 30s), 0) << errors();
    const std::string database = data + "/QuvoCellular.db";
    EXPECT_GE(std::atoi(sqlite(database, "SELECT count(*) FROM sqlite_master WHERE type = 'table'").c_str()),
              67);
    EXPECT_EQ(sqlite(database, "SELECT VersionNo FROM DatabaseVersion"), "2.46");
    const std::string content = readFile(data + "/QuvoCellular.ini");
    EXPECT_NE(content.find("RebuildDatabase=N"), std::string::npos) << content;
    EXPECT_NE(content.find("StoredValueKey="), std::string::npos) << content;
    auto mode = [](const std::string& path) {
        return static_cast<int>(std::filesystem::status(path).permissions() & std::filesystem::perms::mask);
    };
    EXPECT_EQ(mode(data), 0700);
    EXPECT_EQ(mode(database), 0600);
}

TEST_F(Program, ClosingWithAMessageBoxOpenIsQuiet) {
    start();
    ASSERT_NE(waitForWindow(pid, "^QuvoCellular$"), "");
    ASSERT_EQ(stop(SIGTERM), 0);
    ASSERT_EQ(sqlite(data + "/QuvoCellular.db", "UPDATE DatabaseVersion SET VersionNo = '2.40'"), "");
    start();
    std::string box = waitForWindow(pid, "^Warning$");
    ASSERT_FALSE(box.empty());
    ASSERT_NE(box, "exited");
    // The frame must be up too, since the case is a close request reaching the frame while its
    // warning is still unanswered.
    ASSERT_FALSE(waitForWindow(pid, "^QuvoCellular$").empty());
    EXPECT_EQ(stop(SIGTERM), 0);
    // The exit status alone would not reveal complaints made while box and frame are torn down
    // together, so the error output is searched too.
    EXPECT_EQ(errors().find("CRITICAL"), std::string::npos) << errors();
}

// A stop request while a start-up box is up, before any frame watches for one, answers the box
// as its OK would, and the program ends.
TEST_F(Program, ASigtermEndsTheProgramShowingTheMissingFileBox) {
    std::filesystem::create_directories(data);
    std::ofstream(data + "/QuvoCellular.ini") << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[Connection]\r\n"
                                                 "DatabaseName="
                                              << data << "/moved.db\r\n";
    start();
    std::string box = waitForWindow(pid, "^Connection Error$");
    ASSERT_FALSE(box.empty()) << "no connection error";
    ASSERT_NE(box, "exited");
    EXPECT_FALSE(frameShown());
    // The status is 1 and not 0: answering the box ends a failed start, whereas a signal to a
    // running frame is a normal close.
    EXPECT_EQ(stop(SIGTERM, 10s), 1) << errors();
    // SQLite can create a missing file when it opens one. An empty database in place of the moved
    // one would hide the loss, so none may appear.
    EXPECT_FALSE(std::filesystem::exists(data + "/moved.db"));
}
