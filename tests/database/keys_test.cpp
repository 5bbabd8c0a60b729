// New row keys of two programs that insert in the same millisecond.
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRowsPerProcess = 400;

// Runs in the child: its own database object on its own file (no lock to wait for, so both go as
// fast as they can), the keys of its inserts written one a line.
int insertKeys(const zekString& database, const std::string& keysFile, int startPipe) {
    zekDatabase db;
    if (!db.createDatabase(database, u"", u"", u"", u"", u"", 0) || !db.createTable(u"Item")) return 3;
    if (!db.addColumn(u"Item", u"Name", u"varchar", 20, 20, 0, 0, 0, 0, 0, u"")) return 3;
    std::ofstream keys(keysFile);
    int handle = 0;
    if (!db.RecordsetCreate(handle) || !db.RecordsetOpenNew(handle, u"Item")) return 4;
    // Both start inserting together, their counters at the same place.
    char go = 0;
    if (::read(startPipe, &go, 1) != 1) return 2;
    for (int i = 0; i < kRowsPerProcess; ++i) {
        zekString zekuid, nativeId;
        if (!db.RecordsetAddNew(handle) || !db.RecordsetSetFieldValue(handle, u"Name", u"x") ||
            !db.RecordsetUpdate(handle, zekuid, nativeId))
            return 4;
        keys << zekuid.toUtf8() << '\n';
    }
    db.RecordsetClose(handle);
    return keys.good() ? 0 : 5;
}

TEST(RowKeys, TwoProcessesInTheSameMillisecondMakeDifferentKeys) {
    SqliteTestFolder folder;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int process = 0; process < 2; ++process) {
        const std::string name = "till" + std::to_string(process);
        const zekString database = folder.file((name + ".db").c_str());
        const std::string keysFile = folder.path() + "/" + name + ".keys";
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            ::_exit(insertKeys(database, keysFile, start[0]));
        }
        children.push_back(child);
    }
    ::close(start[0]);
    // Both start together.
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    ::close(start[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }

    std::set<std::string> keys;
    std::map<std::string, std::set<int>> processesByMillisecond;
    for (int process = 0; process < 2; ++process) {
        std::ifstream in(folder.path() + "/till" + std::to_string(process) + ".keys");
        std::string key;
        int lines = 0;
        while (std::getline(in, key)) {
            ++lines;
            EXPECT_LE(key.size(), 40u) << key;
            keys.insert(key);
            processesByMillisecond[key.substr(0, 17)].insert(process);
        }
        EXPECT_EQ(lines, kRowsPerProcess);
    }
    EXPECT_EQ(keys.size(), 2u * kRowsPerProcess) << "a key was made twice";
    int shared = 0;
    for (const auto& [stamp, processes] : processesByMillisecond) shared += processes.size() == 2 ? 1 : 0;
    EXPECT_GT(shared, 0) << "the two processes never inserted in the same millisecond";
}

} // namespace
