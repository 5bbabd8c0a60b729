/*
 * Exercises file access on real files in a temporary folder, and checks the outcome through
 * separate means such as raw reads, file modes and system calls. The fixture gives each test its
 * own folder and catches the log lines that failed opens produce, so tests can check both what is
 * logged and what stays silent. The first tests follow one zekFile object through open, seek,
 * read, write and close; later ones cover locking between openers, the static whole-file helpers
 * and the text streams. Much of the effort goes into failures, where the old content has to
 * survive. Some tests change process-wide settings such as the umask or a resource limit and put
 * them back before they end.
 */
#include "foundation/fileLog.h"
#include "foundation/paths.h"
#include "foundation/zekFile.h"
#include "support/fileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Test paths are UTF-8 std::string for the standard library and system calls; this turns them into
// the type the file functions take.
zekString z(const std::string& utf8) {
    return zekString::utf8ToWide(utf8);
}

// Googletest builds a new fixture object for each test, so folder and log start fresh every time.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
        // folder.
        ASSERT_FALSE(dir.path().empty());
        setFileLogSink([this](const zekString& text) { log.push_back(text.toUtf8()); });
    }
    // The sink holds a pointer to this fixture, so it has to be taken out before the fixture is
    // destroyed. Otherwise a later log call would write into a dead object.
    void TearDown() override { setFileLogSink(nullptr); }

    // Builds the expected line with the same strerror text the system gives, so the comparison
    // does not depend on the platform's wording.
    std::string logLine(const std::string& path, int error) { return path + ": " + std::strerror(error); }

    TestFolder dir;
    std::vector<std::string> log;
};

TEST_F(FileTest, ObjectThatHoldsNoFileRefusesEverything) {
    // Three states must all behave as holding no file: never opened, failed to open, and already
    // closed. In each of them close returns false, so its result tells whether there was something
    // to close.
    zekFile file;
    unsigned char buffer[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_EQ(file.getSize(), -1);
    EXPECT_FALSE(file.seek(0));
    EXPECT_FALSE(file.write("x", 1));
    EXPECT_FALSE(file.read(buffer, 4));
    EXPECT_EQ(buffer[0], 0xAA) << "a failed read on no file leaves the buffer alone";
    EXPECT_FALSE(file.close());

    // After a failed open the object is invalid: still nothing works, and close stays false.
    EXPECT_FALSE(file.open(z(dir.file("missing")), false));
    EXPECT_EQ(file.getSize(), -1);
    EXPECT_FALSE(file.read(buffer, 4));
    EXPECT_EQ(buffer[0], 0xAA);
    EXPECT_FALSE(file.close());

    ASSERT_TRUE(file.open(z(dir.file("made")), true));
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.close()) << "second close";
}

TEST_F(FileTest, WriteSeekReadAndSize) {
    zekFile file;
    ASSERT_TRUE(file.create(z(dir.file("data.bin"))));
    std::vector<unsigned char> bytes(1000);
    // The cast keeps the value modulo 256. As 7 is odd, the pattern repeats only every 256 bytes:
    // byte 0 is 0 and byte 500 is 3500 % 256 = 172. A read from the wrong place therefore shows up
    // in the comparison.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7);
    ASSERT_TRUE(file.write(bytes.data(), bytes.size()));
    EXPECT_EQ(file.getSize(), 1000);

    unsigned char part[10];
    ASSERT_TRUE(file.seek(500));
    ASSERT_TRUE(file.read(part, sizeof part));
    EXPECT_EQ(0, std::memcmp(part, bytes.data() + 500, sizeof part));
    ASSERT_TRUE(file.rewind());
    ASSERT_TRUE(file.read(part, sizeof part));
    EXPECT_EQ(0, std::memcmp(part, bytes.data(), sizeof part));
    EXPECT_FALSE(file.seek(-1));

    // A short read: the 200 bytes that are there, then zeros.
    std::vector<unsigned char> tail(400, 0xAA);
    ASSERT_TRUE(file.seek(800));
    // Only 1000 - 800 = 200 bytes are left of the 400 asked for. The false result means "not all
    // of it", not "nothing read", and since the buffer was filled with 0xAA, the zeros must have
    // been written by the read.
    EXPECT_FALSE(file.read(tail.data(), tail.size()));
    EXPECT_EQ(0, std::memcmp(tail.data(), bytes.data() + 800, 200));
    EXPECT_EQ(std::vector<unsigned char>(200, 0), std::vector<unsigned char>(tail.begin() + 200, tail.end()));

    // Writing past the end grows the file.
    ASSERT_TRUE(file.seek(1500));
    // One byte written at offset 1500 gives a size of 1501, though the data had ended at 1000. The
    // seek alone was allowed to go beyond the end.
    ASSERT_TRUE(file.write("z", 1));
    EXPECT_EQ(file.getSize(), 1501);
    EXPECT_TRUE(file.close());
    EXPECT_TRUE(log.empty());
}

TEST_F(FileTest, OpenModesOnMissingAndPresentFiles) {
    const std::string present = dir.file("present.txt");
    const std::string missing = dir.file("missing.txt");
    // One row describes one way of opening, tried on a missing file and on a present one. A
    // sizeAfter of -1 stands for an object that holds no file because the open was refused.
    struct Case {
        const char* name;
        bool (*call)(zekFile&, const zekString&);
        bool onMissing;         // result for a missing file
        bool createsMissing;    // the missing file exists afterwards
        bool onPresent;         // result for a file holding "hello"
        std::int64_t sizeAfter; // size of the present file when opened
    };
    // The sizes show who empties the file: create without the flag leaves 0 bytes, while the open
    // variants keep the 5 bytes of "hello". The lambdas capture nothing, so they convert to the
    // plain function pointer in Case.
    const std::vector<Case> cases = {
        {"create", [](zekFile& f, const zekString& p) { return f.create(p, false); }, true, true, true, 0},
        {"create failIfExists", [](zekFile& f, const zekString& p) { return f.create(p, true); }, true, true,
         false, -1},
        {"open", [](zekFile& f, const zekString& p) { return f.open(p, false); }, false, false, true, 5},
        {"open createIfMissing", [](zekFile& f, const zekString& p) { return f.open(p, true); }, true, true,
         true, 5},
        {"openExclusive", [](zekFile& f, const zekString& p) { return f.openExclusive(p, false); }, false,
         false, true, 5},
        {"openExclusive createIfMissing",
         [](zekFile& f, const zekString& p) { return f.openExclusive(p, true); }, true, true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are set up again for each row, because a row may empty the present file or
        // create the missing one, and the next row would then start from the wrong state.
        writeRaw(present, "hello");
        std::filesystem::remove(missing);
        {
            zekFile file;
            EXPECT_EQ(c.call(file, z(missing)), c.onMissing);
            if (c.onMissing) {
                EXPECT_EQ(file.getSize(), 0);
            }
        }
        EXPECT_EQ(std::filesystem::exists(missing), c.createsMissing);
        zekFile file;
        EXPECT_EQ(c.call(file, z(present)), c.onPresent);
        EXPECT_EQ(file.getSize(), c.sizeAfter);
        // Its result is not checked, as in the refused row there is no file to close and it
        // returns false.
        file.close();
        if (!c.onPresent) {
            EXPECT_EQ(readRaw(present), "hello") << "a refused open leaves the file alone";
        }
    }
}

TEST_F(FileTest, FailedOpenLogsPathAndSystemText) {
    const std::string missing = dir.file("cashdrawer.dat");
    const std::string present = dir.file("present.dat");
    writeRaw(present, "x");
    zekFile file;
    // The four failing calls run in the order of the log entries compared below. The last one
    // shows that the static readBytes reports a failed open in the same way as the member
    // functions.
    EXPECT_FALSE(file.open(z(missing), false));
    EXPECT_FALSE(file.create(z(present), true));
    EXPECT_FALSE(file.open(z(dir.path()), true)) << "a folder is not a file";
    EXPECT_FALSE(zekFile::readBytes(z(missing), nullptr, 0));
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], logLine(missing, ENOENT));
    EXPECT_EQ(log[1], logLine(present, EEXIST));
    EXPECT_EQ(log[2], logLine(dir.path(), EISDIR));
    EXPECT_EQ(log[3], logLine(missing, ENOENT));

    // Reads, writes, seeks, size queries and closes never log; nor do the whole-file helpers.
    log.clear();
    zekFile::exists(z(missing));
    // The source is missing, so this copy fails too, and like the failed delete after it must do
    // so without a log line.
    zekFile::copyFile(z(missing), z(dir.file("copy")), true);
    zekFile::deleteFile(z(missing));
    EXPECT_FALSE(zekFile::writeTextFile(z(dir.file("no/such/folder.html")), u"x"));
    file.seek(3);
    file.close();
    EXPECT_TRUE(log.empty());
}

// The database engine keeps POSIX locks on its open file, and closing any descriptor of that
// file drops them all: asking whether the file exists must not open it.
TEST_F(FileTest, AskingWhetherAFileExistsKeepsThePosixLocksOnIt) {
    const std::string file = dir.file("QuvoCellular.db");
    const zekString path = z(file);
    ASSERT_TRUE(zekFile::writeBytes(path, "abc", 3));
    int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct flock lock {};
    // Start and length stay zero from the initialisation, which in POSIX means the whole file,
    // however long it grows.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_SETLK, &lock), 0);

    EXPECT_TRUE(zekFile::exists(path));

    // Another process sees the lock still held.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // A process is never told about its own POSIX locks, and a forked child does not inherit them,
    // so only a child can ask whether the parent's lock still stands. F_GETLK turns l_type into
    // F_UNLCK when nothing conflicts. The child leaves through _exit so that it runs no
    // destructors or exit handlers that belong to the parent's test.
    if (child == 0) {
        int other = ::open(file.c_str(), O_RDWR);
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        ::_exit(other >= 0 && ::fcntl(other, F_GETLK, &probe) == 0 && probe.l_type == F_WRLCK ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the lock was dropped";
    ::close(fd);
}

TEST_F(FileTest, ExclusiveOpenKeepsOtherOpenersOut) {
    const zekString path = z(dir.file("zekPrinters.dat"));
    ASSERT_TRUE(zekFile::writeBytes(path, "abc", 3));
    zekFile holder;
    // While this object holds the file, every other way in is refused, even within the same
    // process.
    ASSERT_TRUE(holder.openExclusive(path, false));

    zekFile other;
    EXPECT_FALSE(other.open(path, false));
    EXPECT_FALSE(other.create(path, false));
    EXPECT_FALSE(other.openExclusive(path, false));
    // The file is there, but exists answers false as long as another opener holds it exclusively.
    // A caller must not take false as proof that the name is free.
    EXPECT_FALSE(zekFile::exists(path));
    EXPECT_EQ(openFileShared(path, "rt"), nullptr);
    // The three refused zekFile opens each log one line; exists and openFileShared add none.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(holder.getSize(), 3) << "the refused create must not have emptied the file";

    ASSERT_TRUE(holder.close());
    EXPECT_TRUE(other.open(path, false));
    // Shared openers exclude an exclusive one, and one another not at all.
    zekFile second;
    EXPECT_TRUE(second.open(path, false));
    // The object named holder was closed above and now competes like any other. Two shared openers
    // are active, so it cannot get the file for itself.
    EXPECT_FALSE(holder.openExclusive(path, false));
}

TEST_F(FileTest, OpeningAgainReleasesTheFileHeldBefore) {
    const zekString first = z(dir.file("first"));
    const zekString second = z(dir.file("second"));
    zekFile file;
    ASSERT_TRUE(file.openExclusive(first, true));
    // Opening the second file on the same object has to give up the exclusive hold on the first.
    // If it did not, the other object below could not open the first one exclusively.
    ASSERT_TRUE(file.open(second, true));
    zekFile other;
    EXPECT_TRUE(other.openExclusive(first, false));
}

TEST_F(FileTest, WholeFileHelpers) {
    const zekString path = z(dir.file("record.dat"));
    ASSERT_TRUE(zekFile::writeBytes(path, "0123456789", 10));
    ASSERT_TRUE(zekFile::writeBytes(path, "abcd", 4)) << "an existing file is emptied first";
    EXPECT_EQ(readRaw(dir.file("record.dat")), "abcd");

    char buffer[6];
    // The filler makes the zero padding visible. Asking for 6 bytes of a 4-byte file returns false
    // and gives "abcd" plus two zeros, with no Q left.
    std::memset(buffer, 'Q', sizeof buffer);
    EXPECT_FALSE(zekFile::readBytes(path, buffer, sizeof buffer));
    // The length is passed explicitly, because a string built from the literal alone would stop at
    // its first zero.
    EXPECT_EQ(std::string(buffer, 6), std::string("abcd\0\0", 6));
    EXPECT_TRUE(zekFile::readBytes(path, buffer, 4));

    // Zero bytes from a null pointer is a valid request: the call succeeds and leaves an empty
    // file behind.
    ASSERT_TRUE(zekFile::writeBytes(path, nullptr, 0));
    EXPECT_TRUE(std::filesystem::exists(dir.file("record.dat")));
    EXPECT_EQ(std::filesystem::file_size(dir.file("record.dat")), 0u);

    const zekString secret = z(dir.file("email.dat"));
    ASSERT_TRUE(zekFile::writeBytes(secret, "pw", 2, zekFile::kPrivateMode));
    EXPECT_EQ(fileMode(dir.file("email.dat")), 0600);
}

TEST_F(FileTest, ExistsOnlyForRegularFiles) {
    // An empty file still counts as existing; the kind of the entry decides, not its size.
    writeRaw(dir.file("file"), "");
    std::filesystem::create_directory(dir.file("folder.d"));
    std::filesystem::create_symlink(dir.file("file"), dir.file("link"));
    ::mkfifo(dir.file("fifo").c_str(), 0600);
    EXPECT_TRUE(zekFile::exists(z(dir.file("file"))));
    // Links are followed, so a link to a regular file counts as one.
    EXPECT_TRUE(zekFile::exists(z(dir.file("link"))));
    EXPECT_FALSE(zekFile::exists(z(dir.file("folder.d"))));
    EXPECT_FALSE(zekFile::exists(z(dir.file("missing"))));
    // Opening a FIFO for reading blocks until a writer comes, so an answer that relied on a plain
    // open could wait forever.
    EXPECT_FALSE(zekFile::exists(z(dir.file("fifo")))) << "and must not hang on it";
    EXPECT_FALSE(zekFile::exists(u""));
}

TEST_F(FileTest, DeleteFile) {
    writeRaw(dir.file("old.gif"), "x");
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_TRUE(zekFile::deleteFile(z(dir.file("old.gif"))));
    EXPECT_FALSE(zekFile::exists(z(dir.file("old.gif"))));
    // Deleting a name that is already gone is reported as false, so callers that only want it gone
    // must accept that result.
    EXPECT_FALSE(zekFile::deleteFile(z(dir.file("old.gif"))));
    EXPECT_FALSE(zekFile::deleteFile(z(dir.file("folder"))));
    EXPECT_TRUE(std::filesystem::exists(dir.file("folder")));
}

TEST_F(FileTest, CopyFile) {
    const std::string source = dir.file("logo.gif");
    const std::string target = dir.file("images.copy");
    writeRaw(source, std::string(100000, 's') + "end");
    // The mode 0640 is neither the private 0600 nor the usual 0644, so finding it on the copy
    // shows that it came from the source.
    std::filesystem::permissions(source, std::filesystem::perms(0640));

    EXPECT_TRUE(zekFile::copyFile(z(source), z(target), true));
    EXPECT_EQ(readRaw(target), readRaw(source));
    EXPECT_EQ(fileMode(target), 0640) << "a new copy keeps the source's permissions";

    writeRaw(target, "keep me");
    // The last argument set to true refuses an existing target. The free function of the same name
    // on the next line refuses it too, but reports with 0 and 1 instead of a bool.
    EXPECT_FALSE(zekFile::copyFile(z(source), z(target), true));
    EXPECT_EQ(copyFile(z(source), z(target)), 0);
    EXPECT_EQ(readRaw(target), "keep me");

    EXPECT_TRUE(zekFile::copyFile(z(source), z(target), false));
    EXPECT_EQ(readRaw(target), readRaw(source));

    // Onto itself (also through a link): refused, and the file survives whole.
    std::filesystem::create_symlink(source, dir.file("alias.gif"));
    // Overwriting is allowed here, so only a check for the same file can refuse the copy. Emptying
    // the target first would destroy the source, which is why the full size of 100000 + 3 bytes is
    // checked afterwards.
    EXPECT_FALSE(zekFile::copyFile(z(source), z(source), false));
    EXPECT_FALSE(zekFile::copyFile(z(source), z(dir.file("alias.gif")), false));
    EXPECT_EQ(std::filesystem::file_size(source), 100003u);

    // The source has to be found usable before the target is created, or a failed copy would leave
    // an empty file under the new name.
    EXPECT_FALSE(zekFile::copyFile(z(dir.file("missing")), z(dir.file("new")), false));
    EXPECT_FALSE(std::filesystem::exists(dir.file("new")));
    EXPECT_FALSE(zekFile::copyFile(z(dir.path()), z(dir.file("new")), false)) << "folders are not copied";
    EXPECT_EQ(copyFile(z(source), z(dir.file("fresh"))), 1);
}

TEST_F(FileTest, RenameFileReplacesTheTargetOrChangesNothing) {
    const std::string source = dir.file("photo.tmp");
    const std::string target = dir.file("photo.gif");
    writeRaw(source, "new picture");
    writeRaw(target, "old picture");
    EXPECT_TRUE(zekFile::renameFile(z(source), z(target)));
    EXPECT_EQ(readRaw(target), "new picture");
    EXPECT_FALSE(std::filesystem::exists(source));

    // Failures leave both sides alone: a missing source, a folder as target, a folder as source.
    EXPECT_FALSE(zekFile::renameFile(z(dir.file("missing")), z(target)));
    std::filesystem::create_directory(dir.file("folder"));
    writeRaw(source, "again");
    EXPECT_FALSE(zekFile::renameFile(z(source), z(dir.file("folder"))));
    // A plain rename system call would move a folder without complaint, so the refusal has to come
    // from a check on the source.
    EXPECT_FALSE(zekFile::renameFile(z(dir.file("folder")), z(dir.file("moved"))));
    EXPECT_EQ(readRaw(source), "again");
    EXPECT_EQ(readRaw(target), "new picture");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("moved")));
}

TEST_F(FileTest, WriteTextFileIsUtf8WithCrLf) {
    const std::string path = dir.file("QUOTE.html");
    writeRaw(path, "older and longer content");
    // Characters above 255, one outside the basic plane too, are written whole.
    EXPECT_TRUE(zekFile::writeTextFile(z(path), u"a\nb\u00e9 \u20ac \U0001F600"));
    EXPECT_EQ(readRaw(path), "a\r\nb\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");
    EXPECT_TRUE(zekFile::writeTextFile(z(path), u""));
    EXPECT_EQ(readRaw(path), "");

    // A new file is private unless the shared mode is asked for.
    mode_t oldMask = ::umask(022);
    EXPECT_TRUE(zekFile::writeTextFile(z(dir.file("PO.html")), u"x"));
    EXPECT_TRUE(zekFile::writeTextFile(z(dir.file("chosen.html")), u"x", zekFile::kSharedMode));
    ::umask(oldMask);
    // The umask of 022 only takes write access from group and others, so it has no effect on 0600.
    // Fixing it makes the expected modes independent of the environment the tests run in.
    EXPECT_EQ(fileMode(dir.file("PO.html")), 0600);
    EXPECT_EQ(fileMode(dir.file("chosen.html")), 0644);
}

// Names in the folder other than the expected ones: a save must leave no temporary file behind.
std::vector<std::string> strayNames(const std::string& folder, const std::vector<std::string>& expected) {
    // The result holds only unexpected names; an expected file that is absent is not reported.
    std::vector<std::string> stray;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) stray.push_back(name);
    }
    return stray;
}

TEST_F(FileTest, SaveWholeReplacesTheFileAndKeepsOrCapsItsMode) {
    const std::string path = dir.file("QuvoCellular.ini");
    mode_t oldMask = ::umask(022);
    ASSERT_TRUE(zekFile::saveWhole(z(path), "new", 3, zekFile::kPrivateMode));
    EXPECT_EQ(fileMode(path), 0600) << "a new file gets the mode asked for";
    // The mode argument applies only when the file is created. Here 0644 is asked for, and the
    // existing 0600 stays.
    ASSERT_TRUE(zekFile::saveWhole(z(path), "first", 5, 0644));
    EXPECT_EQ(fileMode(path), 0600) << "an existing file keeps its mode";
    ::umask(oldMask);

    std::filesystem::permissions(path, std::filesystem::perms(0644));
    // The fifth argument caps the mode of an existing file: 0644 & 0600 = 0600. The shared mode in
    // the fourth has no effect, as the file is already there.
    ASSERT_TRUE(zekFile::saveWhole(z(path), "second", 6, zekFile::kSharedMode, zekFile::kPrivateMode));
    EXPECT_EQ(readRaw(path), "second");
    EXPECT_EQ(fileMode(path), 0600) << "the mask takes other users' access away";

    // A link stays a link; the file it names is replaced.
    const std::string link = dir.file("link.ini");
    std::filesystem::create_symlink(path, link);
    // Putting a new file under the link's own name would turn the link into a regular file, so the
    // save has to work on the file the link leads to.
    ASSERT_TRUE(zekFile::saveWhole(z(link), "through", 7));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readRaw(path), "through");
    EXPECT_TRUE(strayNames(dir.path(), {"QuvoCellular.ini", "link.ini"}).empty());

    // A save by the administrator leaves the file its owner's.
    if (::geteuid() == 0) {
        // Only the administrator may give a file to another user, so this part runs only with
        // those rights. Replacing a file by a newly created one would otherwise hand it to the
        // user who saves.
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        ASSERT_TRUE(zekFile::saveWhole(z(path), "owned", 5));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
}

TEST_F(FileTest, AFailedSaveLeavesTheOldFileWholeAndSaysWhy) {
    const std::string path = dir.file("QuvoCellular.ini");
    const std::string old = "[Security]\r\nStoredValueKey=00112233445566778899AABBCCDDEEFF\r\n";
    writeRaw(path, old);

    // The reason is a fragment that must occur in lastSaveError, with upper and lower case as
    // written.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool overwrite;
        const char* reason;
    };
    // The order counts. The first row makes the file read-only, and the second gives write access
    // back, so that its refusal can only come from the overwrite flag.
    const std::vector<Case> cases = {
        {"read-only file", [&] { std::filesystem::permissions(path, std::filesystem::perms(0444)); }, true,
         "read-only"},
        {"overwrite off", [&] { std::filesystem::permissions(path, std::filesystem::perms(0600)); }, false,
         "File exists"},
        {"folder missing", [] {}, true, "No such file"},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Only the row with the missing folder aims elsewhere; the old file is checked after that
        // one as well.
        const std::string target = std::string(c.name) == "folder missing" ? dir.file("gone/x.ini") : path;
        // The mask 0777 takes nothing away. It is spelled out only to reach the overwrite argument
        // behind it.
        EXPECT_FALSE(zekFile::saveWhole(z(target), "cut", 3, zekFile::kPrivateMode, 0777, c.overwrite))
            << c.name;
        EXPECT_NE(zekFile::lastSaveError().toUtf8().find(c.reason), std::string::npos)
            << c.name << ": " << zekFile::lastSaveError().toUtf8();
        EXPECT_EQ(readRaw(path), old) << c.name;
    }

    // A full disk, as a file-size limit gives it: the write stops midway, the old file stays.
    std::string large(256 * 1024, 'x');
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with EFBIG instead, and its text is the one expected below.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit low = saved;
    // Only the soft limit is lowered, to 64 KiB against 256 KiB of data. The hard limit stays, so
    // the old value can be restored without special rights.
    low.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    // The result is kept and checked only after limit and signal handling are restored, since the
    // limit would also apply to test output written to a file.
    const bool saved_ok = zekFile::saveWhole(z(path), large.data(), large.size());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved_ok);
    EXPECT_NE(zekFile::lastSaveError().toUtf8().find("File too large"), std::string::npos)
        << zekFile::lastSaveError().toUtf8();
    EXPECT_EQ(readRaw(path), old);
    // Even a write that broke off midway has to remove its partial file.
    EXPECT_TRUE(strayNames(dir.path(), {"QuvoCellular.ini"}).empty());
}

TEST_F(FileTest, OpenFileSharedTextMode) {
    const std::string path = dir.file("QuvoCellularLog.txt");
    std::FILE* stream = openFileShared(z(path), "wt+");
    ASSERT_NE(stream, nullptr);
    std::fputs("first\n", stream);
    std::fclose(stream);
    // Appending must convert only the new line. The CR LF already in the file stays as it is and
    // gains no second CR.
    stream = openFileShared(z(path), "at+");
    ASSERT_NE(stream, nullptr);
    std::fputs("second\n", stream);
    std::fclose(stream);
    EXPECT_EQ(readRaw(path), "first\r\nsecond\r\n");

    // Reading folds CR LF back, also across the stream's buffers; a lone CR stays.
    std::string raw = std::string(4095, 'x') + "\r\n" + "a\rb\r\n\r";
    // The 4095 leading characters make the first CR byte 4096 and its LF byte 4097, on either side
    // of a 4096-byte block. The 5000-character lines put later pairs at other offsets, and the CR
    // before the first of them has no LF and must be kept.
    for (int i = 0; i < 3; ++i) raw += std::string(5000, 'y') + "\r\n";
    writeRaw(path, raw);
    std::string expected = std::string(4095, 'x') + "\n" + "a\rb\n\r";
    for (int i = 0; i < 3; ++i) expected += std::string(5000, 'y') + "\n";
    std::FILE* in = openFileShared(z(path), "rt");
    ASSERT_NE(in, nullptr);
    std::string got;
    int c;
    while ((c = std::fgetc(in)) != EOF) got.push_back(static_cast<char>(c));
    std::fclose(in);
    EXPECT_EQ(got, expected);

    // "wt" empties; binary modes leave bytes alone; a missing file for reading gives null.
    std::FILE* out = openFileShared(z(path), "wb");
    ASSERT_NE(out, nullptr);
    // In binary mode the line feed reaches the disk as one byte, while the text modes above wrote
    // two.
    std::fputs("a\nb", out);
    std::fclose(out);
    EXPECT_EQ(readRaw(path), "a\nb");
    EXPECT_EQ(openFileShared(z(dir.file("rsl.txt")), "rt"), nullptr);
    EXPECT_EQ(openFileShared(z(dir.path()), "rt"), nullptr);
    // The path exists, so this has to give null, and the check below shows that the file was not
    // emptied before the refusal.
    EXPECT_EQ(openFileShared(z(path), "wbx"), nullptr);
    EXPECT_EQ(readRaw(path), "a\nb");
    EXPECT_TRUE(log.empty());
}

} // namespace
