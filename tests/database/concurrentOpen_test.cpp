// Tills opening one SQLite file at the same moment, each a process of its own, while the file is
// locked: they wait for the lock instead of failing at once. (A lock held past the wait: the
// start-up tests.)
#include "database/ReadOnlyCursor.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts the tills at one signal; each opens the file, reads the rows and writes what went
// wrong (nothing when it worked) to its own file. The texts, one per till.
std::vector<std::string> openTogether(const SqliteTestFolder& folder, const zekString& file, int tills) {
    int gate[2];
    if (::pipe(gate) != 0) return {};
    std::vector<pid_t> started;
    for (int t = 0; t < tills; ++t) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(gate[1]);
            char go = 0;
            (void)::read(gate[0], &go, 1);
            zekDatabase till;
            till.SetConnectionType(kConnectionSqlite);
            std::string problem;
            if (!till.open(file)) {
                zekString error;
                till.getLastError(error);
                problem = error.toUtf8();
            } else {
                ReadOnlyCursor cursor;
                if (!cursor.open(till.getNativeConnection(), kConnectionSqlite,
                                 SqlStatement(u"SELECT count(*) FROM Sale")) ||
                    !cursor.moveNext() || cursor.getFieldValueAt(0).toUtf8() != "20000")
                    problem = "the rows are not all there";
            }
            std::ofstream(folder.path() + "/till" + std::to_string(t)) << problem;
            ::_exit(0);
        }
        started.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    std::vector<std::string> problems;
    for (std::size_t t = 0; t < started.size(); ++t) {
        ::waitpid(started[t], nullptr, 0);
        problems.push_back(readFile(folder.path() + "/till" + std::to_string(t)));
    }
    return problems;
}

TEST(ConcurrentOpen, TillsOpeningWhileACrashedWritersLogIsRecoveredAllGetIn) {
    SqliteTestFolder folder;
    const zekString file = folder.file("shop.db");
    // A writer that leaves a long write-ahead log behind: killed before it could close, so the
    // first till to open must recover the log while the others wait for it.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.toUtf8().c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE Sale(Note TEXT);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                     "INSERT INTO Sale SELECT printf('%.500c', 'x') FROM n;",
                     nullptr, nullptr, nullptr);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GT(std::filesystem::file_size(folder.path() + "/shop.db-wal"), 5000000u);

    const std::vector<std::string> problems = openTogether(folder, file, 24);
    ASSERT_EQ(problems.size(), 24u);
    for (std::size_t t = 0; t < problems.size(); ++t) EXPECT_EQ(problems[t], "") << "till " << t;
}

} // namespace
