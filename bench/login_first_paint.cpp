// Start-up time: from the process start to the login page's first paint, on a database of
// 100,000 products and 10,000 customers, against a bare GTK window with one drawing area, on the
// same display in the same run. Prints both medians and their ratio. Needs a display.
//
//   bench_login_first_paint [runs]
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Takes each sample by spawning a program, reading its standard output through a pipe until it
// reports its first paint, and then ending it. The same function times the real program and the
// bare window, so both carry the same cost of spawning and reading. main first starts the program
// on a new data folder, because seed needs the database and tables which that start creates. The
// timed runs follow in pairs, and the medians are compared.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Starts the program with the data folder and waits for its "first paint" line; the
// milliseconds it took, or -1. The program is ended afterwards.
double timeToFirstPaint(const std::string& program, const std::string& dataFolder) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and its copy of the read end is
    // closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("QUVO_DATA_DIR=" + dataFolder);
    env.push_back("QUVO_REPORT_FIRST_PAINT=1");
    // The pointers are taken after env is complete, since a later push_back could move the strings
    // and leave them dangling. The array has to end with a null pointer.
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    // Started before the spawn, so that creating the process counts.
    const Clock::time_point start = Clock::now();
    int spawned = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    double result = -1;
    if (spawned == 0) {
        std::string seen;
        // Searches all the text so far, because one read may end in the middle of the line.
        while (seen.find("first paint") == std::string::npos) {
            pollfd wait{out[0], POLLIN, 0};
            // The 30 seconds apply to each wait, not to the whole start; a timeout or an error
            // leaves the result at -1.
            if (::poll(&wait, 1, 30000) <= 0) break;
            char buffer[256];
            ssize_t n = ::read(out[0], buffer, sizeof buffer);
            // Zero means that the child ended without reporting. The read can see this only
            // because the parent has closed its own write end.
            if (n <= 0) break;
            seen.append(buffer, std::size_t(n));
        }
        if (seen.find("first paint") != std::string::npos)
            result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    ::close(out[0]);
    return result;
}

// Fills the existing tables directly through SQLite in one transaction, which spares a commit for
// each of the 110,000 rows.
bool seed(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return false;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    auto insert = [&](const char* sql, int rows) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
        for (int i = 0; i < rows; ++i) {
            std::string key = "bench" + std::to_string(i);
            std::string name = "Item " + std::to_string(i);
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) != SQLITE_DONE) {
                sqlite3_finalize(statement);
                return false;
            }
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        return true;
    };
    ok = ok &&
         insert("INSERT INTO Product (zekuid, locationid, isactive, Sku, Name) VALUES (?1, '1', 'Y', ?1, ?2)",
                100000);
    ok = ok && insert("INSERT INTO Customer (zekuid, locationid, isactive, FirstName, LastName) "
                      "VALUES (?1, '1', 'Y', ?2, 'Bench')",
                      10000);
    // ok comes last so that a successful ROLLBACK still returns false.
    ok = sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    sqlite3_close(db);
    return ok;
}

// Sorts its own copy and needs at least one value. Seven times give the fourth smallest, four give
// the third.
double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    if (runs < 1) runs = 1;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_login_first_paint: needs a display\n");
        return 2;
    }
    char pattern[] = "/tmp/zekbench-start-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::string data = std::string(pattern) + "/data";
    // The first start makes the settings file and builds the database.
    if (timeToFirstPaint(QUVO_PROGRAM_PATH, data) < 0 || !seed(data + "/QuvoCellular.db")) {
        std::fprintf(stderr, "bench_login_first_paint: the program did not start on a new database\n");
        return 1;
    }
    std::vector<double> program, bare;
    // The two programs take turns, so that a slow change in the machine's load falls on both.
    for (int i = 0; i < runs; ++i) {
        double a = timeToFirstPaint(QUVO_PROGRAM_PATH, data);
        double b = timeToFirstPaint(QUVO_BARE_WINDOW_PATH, data);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "bench_login_first_paint: no first paint\n");
            return 1;
        }
        program.push_back(a);
        bare.push_back(b);
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    const double p = median(program), b = median(bare);
    std::printf("login page first paint  median %8.1f ms  (%d runs, 100000 products, 10000 customers)\n", p,
                runs);
    std::printf("bare GTK first paint    median %8.1f ms\n", b);
    std::printf("ratio %.2f, difference %.1f ms (goal under 300 ms)\n", p / b, p - b);
    return 0;
}
