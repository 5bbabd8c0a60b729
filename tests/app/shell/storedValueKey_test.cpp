// The installation's stored-value key against the check value its database keeps.
#include "app/shell/storedValueKey.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Binary mode keeps each "\r\n" as it is. A file that cannot be opened reads as "", the same as an
// empty one.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The key line of a settings file, "" when it holds none.
std::string keyLine(const std::string& path) {
    const std::string text = readFile(path);
    const std::size_t at = text.find("StoredValueKey=");
    // The line break is left out. If the key line ends the file without one, the computed length
    // is huge and substr stops at the end of the text.
    return at == std::string::npos ? std::string() : text.substr(at, text.find("\r\n", at) - at);
}

// The loaded key belongs to the whole process, not to a database object, so it is cleared before
// and after each test. Each test also has a temporary folder of its own with one new database.
class StoredValueKeyCheck : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = "/tmp/zekkey-test-XXXXXX";
        // mkdtemp replaces the X characters inside the string itself, so base can take the
        // finished name only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        clearStoredValueKey();
        db.SetConnectionType(kConnectionSqlite);
        ASSERT_EQ(db.createDatabase(text(base + "/shop.db"), u"", u"", u"", u"", u"", 0), 1);
    }
    void TearDown() override {
        // The database is closed before its folder is deleted.
        db.close();
        clearStoredValueKey();
        std::filesystem::remove_all(base);
    }

    static zekString text(const std::string& utf8) { return zekString::utf8ToWide(utf8); }

    // A start of one workstation: its settings file's key, then the key step on the database.
    bool start(const std::string& settings, std::string& problem) {
        // A real start begins in a new process with no key loaded. Without this the key from an
        // earlier start would still be in place and hide a settings file that lacks one.
        clearStoredValueKey();
        zekString reason;
        // Only a failed read stops here. A settings file without a key goes on to
        // settleStoredValueKey, where the database decides between a new installation and a
        // workstation that lacks the key.
        if (readStoredValueKey(text(settings), reason) == StoredValueKeyState::Failed) {
            problem = reason.toUtf8();
            return false;
        }
        bool settled = settleStoredValueKey(db, text(settings), reason);
        problem = reason.toUtf8();
        return settled;
    }

    std::string storedCheck() {
        zekString check;
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_EQ(readStoredValueKeyCheck(db, check), 1);
        return check.toUtf8();
    }

    std::string base;
    zekDatabase db;
};

TEST_F(StoredValueKeyCheck, ANewInstallationMakesItsKeyOnceAndKeepsIt) {
    const std::string settings = base + "/QuvoCellular.ini";
    std::ofstream(settings) << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n";
    std::string problem;
    ASSERT_TRUE(start(settings, problem)) << problem;
    const std::string key = keyLine(settings);
    // The name with its equals sign has 15 characters and the key 32, so the line is 47 long.
    ASSERT_EQ(key.size(), std::string("StoredValueKey=").size() + 32) << readFile(settings);
    EXPECT_EQ(storedCheck(), storedValueKeyCheck().toUtf8());
    EXPECT_EQ(readFile(settings).rfind("[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n", 0), 0u);

    // The next start finds the same key and the same single check row.
    zekString card(u"4111111111111111");
    // The text is encrypted under the key of the first start and decrypted after the second, which
    // cleared that key and read it from the file again. It comes back only if the saved key is the
    // one that was in use.
    encryptString(card);
    ASSERT_TRUE(start(settings, problem)) << problem;
    EXPECT_EQ(keyLine(settings), key);
    zekString back = card;
    EXPECT_EQ(decryptString(back).toUtf8(), "4111111111111111");
    EXPECT_EQ(db.executeSql(u"SELECT 1"), 1);
}

TEST_F(StoredValueKeyCheck, AWorkstationWithoutTheInstallationsKeyIsStopped) {
    const std::string first = base + "/first.ini";
    std::ofstream(first) << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n";
    std::string problem;
    ASSERT_TRUE(start(first, problem)) << problem;
    const std::string check = storedCheck();

    struct Case {
        const char* name;
        std::string content; // of the other workstation's settings file; "-" for none at all
        const char* says;
    };
    const Case cases[] = {
        {"lost key", "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n", "holds no stored-value key"},
        {"deleted settings file", "-", "holds no stored-value key"},
        {"a key of its own", "[Security]\r\nStoredValueKey=000102030405060708090A0B0C0D0E0F\r\n",
         "is not the key of this database"},
    };
    for (const Case& c : cases) {
        const std::string other = base + "/other.ini";
        // Each case starts without the file of the case before; for "-" it then stays absent.
        std::filesystem::remove(other);
        if (c.content != "-") std::ofstream(other) << c.content;
        EXPECT_FALSE(start(other, problem)) << c.name;
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
        EXPECT_NE(problem.find(other), std::string::npos) << "names the settings file: " << problem;
        EXPECT_NE(problem.find("Copy the \"StoredValueKey\" line"), std::string::npos) << problem;
        if (c.content.find("StoredValueKey") == std::string::npos) {
            EXPECT_FALSE(hasStoredValueKey()) << c.name << ": no key was made";
        }
        if (c.content == "-") {
            EXPECT_FALSE(std::filesystem::exists(other)) << c.name << ": no settings file was made";
        } else {
            EXPECT_EQ(readFile(other), c.content) << c.name << ": the settings file is left as it was";
        }
        // A workstation that is turned away must not replace the check value, or the rightful ones
        // would be locked out at their next start.
        EXPECT_EQ(storedCheck(), check) << c.name;
    }

    // With the installation's key line copied in, the second workstation starts.
    const std::string second = base + "/second.ini";
    std::ofstream(second) << "[Security]\r\n" << keyLine(first) << "\r\n";
    EXPECT_TRUE(start(second, problem)) << problem;
    EXPECT_EQ(storedCheck(), check);
}

// Workstations started at the same moment on one new database, each a process with a settings
// file of its own: one makes the installation's key, the others stop before making one.
TEST_F(StoredValueKeyCheck, FirstStartsAtTheSameMomentAgreeOnOneKey) {
    // The outcome depends on how the processes interleave, so one round proves little; 20 rounds
    // with three tills each give the race many chances to show.
    constexpr int kRounds = 20;
    constexpr int kTills = 3;
    for (int round = 0; round < kRounds; ++round) {
        const std::string database = base + "/shared" + std::to_string(round) + ".db";
        // The pipe is the starting gate. Each child blocks in read until no process holds the
        // write end, so it must close its inherited copy first or it would wait forever. When the
        // parent closes the last one, all reads return together.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> tills;
        for (int t = 0; t < kTills; ++t) {
            const std::string settings = base + "/till" + std::to_string(round) + "-" + std::to_string(t);
            std::ofstream(settings + ".ini") << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n";
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(gate[1]);
                char go = 0;
                (void)::read(gate[0], &go, 1);
                // The child inherits the parent's memory, including any key loaded while checking
                // an earlier round. It leaves through _exit, which skips the parent's clean-up
                // code, with 2 for an unreadable key, 3 for a failed database or key step and 0
                // for a working till.
                clearStoredValueKey();
                zekString problem;
                if (readStoredValueKey(text(settings + ".ini"), problem) == StoredValueKeyState::Failed)
                    ::_exit(2);
                zekDatabase till;
                till.SetConnectionType(kConnectionSqlite);
                // All three tills call this on the same path, so it has to succeed as well for
                // those that find the file already made.
                bool settled = till.createDatabase(text(database), u"", u"", u"", u"", u"", 0) == 1;
                if (!settled) till.getLastError(problem);
                settled = settled && settleStoredValueKey(till, text(settings + ".ini"), problem);
                std::ofstream(settings + ".problem") << problem.toUtf8();
                ::_exit(settled ? 0 : 3);
            }
            tills.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]); // all start now
        int working = 0;
        for (int t = 0; t < kTills; ++t) {
            int status = -1;
            ASSERT_EQ(::waitpid(tills[static_cast<std::size_t>(t)], &status, 0),
                      tills[static_cast<std::size_t>(t)]);
            ASSERT_TRUE(WIFEXITED(status));
            const std::string settings = base + "/till" + std::to_string(round) + "-" + std::to_string(t);
            const std::string problem = readFile(settings + ".problem");
            if (WEXITSTATUS(status) == 0) {
                ++working;
                continue;
            }
            EXPECT_EQ(WEXITSTATUS(status), 3) << problem;
            // Status 3 also covers a database that could not be created, for instance because it
            // was locked. Requiring this advice in the text accepts only a stop for want of the
            // key.
            EXPECT_NE(problem.find("Copy the \"StoredValueKey\" line"), std::string::npos) << problem;
            EXPECT_EQ(keyLine(settings + ".ini"), "") << "the stopped till made no key";
        }
        EXPECT_EQ(working, 1) << "round " << round;

        // One check row, and it is the key of the till that works.
        zekDatabase shared;
        shared.SetConnectionType(kConnectionSqlite);
        ASSERT_EQ(shared.open(text(database)), 1);
        int handle = 0;
        ASSERT_EQ(shared.RecordsetCreate(handle), 1);
        ASSERT_EQ(shared.RecordsetOpen(handle, u"StoredValueCheck", zekString(), 1), 1);
        std::int64_t rows = 0;
        ASSERT_EQ(shared.RecordsetGetRecordCount(handle, rows), 1);
        // Two rows would mean that two tills each believed they were first.
        EXPECT_EQ(rows, 1) << "round " << round;
        shared.RecordsetClose(handle);
        zekString check;
        ASSERT_EQ(readStoredValueKeyCheck(shared, check), 1);
        for (int t = 0; t < kTills; ++t) {
            const std::string settings =
                base + "/till" + std::to_string(round) + "-" + std::to_string(t) + ".ini";
            // Tills that were stopped have no key line. For the remaining one the key is loaded
            // from its file and its check value compared with the stored one, which ties the
            // database to the till that works.
            if (keyLine(settings).empty()) continue;
            clearStoredValueKey();
            zekString problem;
            ASSERT_EQ(readStoredValueKey(text(settings), problem), StoredValueKeyState::Loaded);
            EXPECT_EQ(storedValueKeyCheck().toUtf8(), check.toUtf8()) << "round " << round << " till " << t;
        }
        shared.close();
    }
}

} // namespace
