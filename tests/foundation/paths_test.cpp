/*
 * Exercises the path and folder functions of zekFile, from splitting path text to creating,
 * listing and locating real folders. The splitting tests work on text alone; the others use a
 * FolderTest fixture, whose temporary folder is new for each test and is removed with it.
 * Functions that depend on the user's environment are steered through EnvGuard, which points HOME,
 * TMPDIR and the XDG variables into that folder or at fixed paths. Text goes in through z() and
 * comes back through u8(), so expectations can be written as plain UTF-8 strings.
 */
#include "foundation/paths.h"
#include "foundation/zekFile.h"
#include "support/fileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

zekString z(const std::string& utf8) {
    return zekString::utf8ToWide(utf8);
}
std::string u8(const zekString& text) {
    return text.toUtf8();
}

TEST(PathPiecesTest, FileNameExtensionFolderAndRoot) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* extension;
        const char* folder;
    };
    // In each row folder plus file name gives back the whole path, since the folder keeps its
    // trailing separator. Both slash and backslash separate, even mixed in one path, and the
    // extension is what follows the last dot of the file name: "archive.tar.gz" gives "gz",
    // "logo." gives an empty one.
    const std::vector<Case> cases = {
        {"/home/a/b.txt", "b.txt", "txt", "/home/a/"},
        {"C:\\a\\b.txt", "b.txt", "txt", "C:\\a\\"},
        {"b.txt", "b.txt", "txt", ""},
        {"/home/a/", "", "", "/home/a/"},
        {"C:\\a\\", "", "", "C:\\a\\"},
        {"", "", "", ""},
        {"/images/logo.", "logo.", "", "/images/"},
        {"/data/archive.tar.gz", "archive.tar.gz", "gz", "/data/"},
        // A dot in a folder name is no extension of the file.
        {"/home/u/.local/share/QuvoCellular/images/logo", "logo", "",
         "/home/u/.local/share/QuvoCellular/images/"},
        {"C:\\a.b\\c", "c", "", "C:\\a.b\\"},
        {"mixed\\dir/name.GIF", "name.GIF", "GIF", "mixed\\dir/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(u8(zekFile::getFileName(z(c.path))), c.fileName);
        EXPECT_EQ(u8(zekFile::getExtension(z(c.path))), c.extension);
        EXPECT_EQ(u8(zekFile::getFolder(z(c.path))), c.folder);
    }
    // Only a path that starts at the root has a drive root here; a server share and a relative
    // path both give empty text.
    EXPECT_EQ(u8(zekFile::getDriveRoot(u"/home/u")), "/");
    EXPECT_EQ(u8(zekFile::getDriveRoot(u"\\\\server\\share")), "");
    EXPECT_EQ(u8(zekFile::getDriveRoot(u"relative/x")), "");
    EXPECT_EQ(u8(pathSeparator()), "/");
    EXPECT_EQ(pathSeparatorChar(), u'/');
}

class FolderTest : public ::testing::Test {
protected:
    // TestFolder reports a failed creation as an empty path. Stopping here matters, because
    // dir.file("x") would then name "/x" and the tests would write to the root of the file system.
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
    TestFolder dir;
};

TEST_F(FolderTest, CreateFoldersMakesEveryFolderEvenWithDots) {
    const std::string chain = dir.file("my.data/v1.2/images");
    EXPECT_TRUE(zekFile::createFolders(z(chain)));
    EXPECT_TRUE(std::filesystem::is_directory(chain));
    EXPECT_TRUE(zekFile::createFolders(z(chain + "/"))) << "existing folders are fine";
    // Repeated and trailing separators count as one, so "a//b///" creates just a/b.
    EXPECT_TRUE(zekFile::createFolders(z(dir.file("a//b///"))));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b")));

    // Failures are reported: a file in the way, and the empty path.
    writeRaw(dir.file("plain"), "x");
    EXPECT_FALSE(zekFile::createFolders(z(dir.file("plain/sub"))));
    // An existing item counts as success only when it is a folder; a plain file of that name is a
    // failure.
    EXPECT_FALSE(zekFile::createFolders(z(dir.file("plain"))));
    EXPECT_FALSE(zekFile::createFolders(u""));
}

TEST_F(FolderTest, ListFolderGivesEveryItemWithItsDetails) {
    const std::string folder = dir.file("fuel.journals");
    std::filesystem::create_directories(folder + "/sub.dir");
    writeRaw(folder + "/day1.xml", "12345");
    writeRaw(folder + "/DAY2.XML", "");
    writeRaw(folder + "/notes.txt", "abc");
    writeRaw(folder + "/xml", "");
    // Only the low 32 bits of the size are kept.
    std::filesystem::resize_file(folder + "/notes.txt", (1ull << 32) + 7);

    // The modification time is shown in local time, so the zone is fixed to UTC and tzset makes
    // the C library pick it up before the listing formats any stamp.
    EnvGuard tz("TZ", "UTC");
    ::tzset();
    // UTIME_OMIT leaves the access time alone; the second element sets the modification time. The
    // nanoseconds 123456789 are cut to 123 milliseconds in the text.
    struct timespec times[2] = {{0, UTIME_OMIT}, {1500000000, 123456789}}; // 2017-07-14 02:40:00.123 UTC
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder + "/day1.xml").c_str(), times, 0), 0);

    // The folder may be given with or without a trailing slash, and the joined paths must not
    // contain a doubled one.
    for (const std::string& given : {folder, folder + "/"}) {
        SCOPED_TRACE(given);
        // The vector starts with three blank entries to show that listing replaces the contents:
        // five items come back, not eight.
        std::vector<zekFileEntry> entries(3);
        ASSERT_TRUE(zekFile::listFolder(entries, z(given), u""));
        ASSERT_EQ(entries.size(), 5u);
        // Folder order is up to the file system, so the entries are sorted before they are
        // indexed. Comparison is by code unit, which puts the capital "DAY2.XML" ahead of
        // "day1.xml".
        std::sort(entries.begin(), entries.end(),
                  [](const zekFileEntry& a, const zekFileEntry& b) { return a.name.compare(b.name) < 0; });
        EXPECT_EQ(u8(entries[0].name), "DAY2.XML");
        EXPECT_EQ(u8(entries[1].name), "day1.xml");
        EXPECT_EQ(u8(entries[1].getPath()), folder + "/day1.xml");
        EXPECT_EQ(entries[1].folder, 0);
        EXPECT_EQ(entries[1].size, 5);
        EXPECT_EQ(u8(entries[1].modifiedText), "07/14/2017  02:40:00:123");
        EXPECT_EQ(u8(entries[2].name), "notes.txt");
        // The file was resized to 4294967296 + 7 bytes, and the low 32 bits of that are 7.
        EXPECT_EQ(entries[2].size, 7);
        EXPECT_EQ(u8(entries[3].name), "sub.dir");
        EXPECT_EQ(entries[3].folder, 1);
        EXPECT_EQ(u8(entries[3].path), folder + "/sub.dir");
        std::regex stamp(R"(\d\d/\d\d/\d{4}  \d\d:\d\d:\d\d:\d{3})");
        for (const zekFileEntry& entry : entries)
            EXPECT_TRUE(std::regex_match(u8(entry.modifiedText), stamp));
    }

    std::vector<zekFileEntry> xml;
    // The filter matches the extension without regard to case, so "DAY2.XML" is found. The file
    // named just "xml" has no extension and stays out, as does the folder "sub.dir".
    ASSERT_TRUE(zekFile::listFolder(xml, z(folder), u"xml"));
    std::vector<std::string> names;
    for (const zekFileEntry& entry : xml) names.push_back(u8(entry.name));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DAY2.XML", "day1.xml"}));
}

TEST_F(FolderTest, ListFolderOfEmptyAndMissingFolders) {
    // Again pre-filled, because an empty folder has to succeed and still clear what the caller
    // passed in.
    std::vector<zekFileEntry> entries(2);
    EXPECT_TRUE(zekFile::listFolder(entries, z(dir.path()), u""));
    EXPECT_TRUE(entries.empty());
    entries.resize(2);
    EXPECT_FALSE(zekFile::listFolder(entries, z(dir.file("missing")), u""));
    // A failed listing also leaves the vector empty, so stale entries cannot be taken for a
    // result.
    EXPECT_TRUE(entries.empty());
    writeRaw(dir.file("file"), "x");
    EXPECT_FALSE(zekFile::listFolder(entries, z(dir.file("file")), u""));
}

TEST_F(FolderTest, ListDrivesGivesRootHomeThenMedia) {
    EnvGuard home("HOME", dir.path());
    std::vector<zekFileEntry> entries(4);
    ASSERT_TRUE(zekFile::listDrives(entries));
    // Root and home are certain on any machine; media are not, so only a lower bound can be
    // checked.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(u8(entries[0].name), "/");
    EXPECT_EQ(u8(entries[0].path), "/");
    EXPECT_EQ(entries[0].folder, 1);
    // The home entry is HOME with a slash appended, and its name is the full path rather than the
    // last folder name. Size and time stay blank for such entries.
    EXPECT_EQ(u8(entries[1].path), dir.path() + "/");
    EXPECT_EQ(u8(entries[1].name), dir.path() + "/");
    EXPECT_EQ(entries[1].folder, 1);
    EXPECT_EQ(entries[1].size, 0);
    EXPECT_TRUE(entries[1].modifiedText.length() == 0);
    // The rest is whatever is mounted on this machine, all of it folders.
    for (size_t i = 2; i < entries.size(); ++i) EXPECT_EQ(entries[i].folder, 1) << u8(entries[i].path);
}

TEST_F(FolderTest, MountedMediaAreTheUsersMediaFoldersAndMnt) {
    // The folders are created out of alphabetical order on purpose, for instance "USB B" before
    // "CARD", so that the expected order below proves sorting.
    for (const char* folder : {"media/ann/USB B", "media/ann/CARD", "media/bob/OTHER", "run/media/ann/DISC",
                               "mnt/backup", "mnt/archive"})
        ASSERT_TRUE(zekFile::createFolders(z(dir.file(folder))));
    writeRaw(dir.file("media/ann/notes.txt"), "not a mount");
    writeRaw(dir.file("mnt/readme"), "x");
    // The search root is passed in, which lets a tree inside the temporary folder stand for the
    // real /media, /run/media and /mnt.
    const std::string root = dir.path() + "/";

    struct Case {
        const char* user;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases = {
        {"ann",
         {root + "media/ann/CARD/", root + "media/ann/USB B/", root + "run/media/ann/DISC/",
          root + "mnt/archive/", root + "mnt/backup/"}},
        // Nobody's media folders without a user name, nor through a name that is a path.
        {"", {root + "mnt/archive/", root + "mnt/backup/"}},
        {"../media/ann", {root + "mnt/archive/", root + "mnt/backup/"}},
        {"carl", {root + "mnt/archive/", root + "mnt/backup/"}},
    };
    // The groups come in a fixed order, media/user, then run/media/user, then mnt, each sorted by
    // name. Plain files such as notes.txt and readme are left out. The name "../media/ann" is the
    // telling one: joined blindly, media/../media/ann would lead to ann's folders, yet only the
    // mnt entries may appear.
    for (const Case& c : cases) {
        std::vector<zekFileEntry> entries;
        zekFile::listMountedMedia(entries, z(root), z(c.user));
        std::vector<std::string> paths;
        for (const zekFileEntry& entry : entries) {
            paths.push_back(u8(entry.path));
            EXPECT_EQ(entry.folder, 1);
            EXPECT_EQ(u8(entry.name), u8(entry.path));
        }
        EXPECT_EQ(paths, c.paths) << c.user;
    }
}

TEST_F(FolderTest, DataFolderFollowsTheEnvironment) {
    // nullopt means the variable is unset, while an empty string means it is set but empty; the
    // last row shows that both lead to the default.
    struct Case {
        const char* name;
        std::optional<std::string> quvoDataDir;
        std::optional<std::string> xdgDataHome;
        std::string dataHome;   // getProgramFilesDrive
        std::string dataFolder; // getDataFolder("QuvoCellular")
    };
    const std::string home = dir.path();
    const std::vector<Case> cases = {
        {"defaults", std::nullopt, std::nullopt, home + "/.local/share/",
         home + "/.local/share/QuvoCellular"},
        {"xdg", std::nullopt, "/srv/data/", "/srv/data/", "/srv/data/QuvoCellular"},
        {"relative xdg is ignored", std::nullopt, "rel/data", home + "/.local/share/",
         home + "/.local/share/QuvoCellular"},
        {"override", "/opt/quvo/data/", "/srv/data", "/srv/data/", "/opt/quvo/data"},
        {"empty override is unset", "", std::nullopt, home + "/.local/share/",
         home + "/.local/share/QuvoCellular"},
    };
    EnvGuard homeGuard("HOME", home);
    // Two rules interact here. XDG_DATA_HOME moves the data home when it is absolute, and always
    // comes back with one trailing slash. QUVO_DATA_DIR replaces the data folder alone: in the
    // "override" row the data home is still /srv/data/, while the data folder is /opt/quvo/data,
    // with no program name added and its trailing slash dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both variables are set or unset in every round, so neither the previous case nor the
        // settings of the machine can leak in.
        EnvGuard quvo("QUVO_DATA_DIR", c.quvoDataDir);
        EnvGuard xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(u8(zekFile::getProgramFilesFolder()), c.dataHome);
        EXPECT_EQ(u8(zekFile::getProgramFilesDrive()), c.dataHome);
        EXPECT_EQ(u8(zekFile::getDataFolder(u"QuvoCellular")), c.dataFolder);
    }
}

TEST_F(FolderTest, TempFolderIsPrivate) {
    const std::string runtime = dir.file("run");
    const std::string tmp = dir.file("tmp");
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(tmp);
    // The fallback name carries the user id because a temporary folder is usually shared between
    // users.
    const std::string perUser = tmp + "/quvo-" + std::to_string(::getuid());
    EnvGuard tmpGuard("TMPDIR", tmp);

    {
        // With a runtime folder present the result is its "quvo" subfolder, created on demand with
        // access for the owner alone.
        EnvGuard xdg("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(u8(zekFile::getTempFolder()), runtime + "/quvo/");
        EXPECT_EQ(fileMode(runtime + "/quvo"), 0700);
        // Opened-up permissions of our own folder are closed again.
        std::filesystem::permissions(runtime + "/quvo", std::filesystem::perms(0755));
        EXPECT_EQ(u8(zekFile::getTempFolder()), runtime + "/quvo/");
        EXPECT_EQ(fileMode(runtime + "/quvo"), 0700);

        // A link planted in its place is not followed.
        std::filesystem::remove(runtime + "/quvo");
        std::filesystem::create_directory(dir.file("elsewhere"));
        std::filesystem::create_directory_symlink(dir.file("elsewhere"), runtime + "/quvo");
        // A link in the preferred place makes the function move on to the per-user folder under
        // TMPDIR instead of using the link's target.
        EXPECT_EQ(u8(zekFile::getTempFolder()), perUser + "/");
    }
    {
        EnvGuard xdg("XDG_RUNTIME_DIR", std::nullopt);
        // The folder made by the fallback above is found again and reused, since it is a real
        // folder of this user.
        EXPECT_EQ(u8(zekFile::getTempFolder()), perUser + "/");
        EXPECT_EQ(fileMode(perUser), 0700);

        // Someone else's folder (or a link) under the shared name: a fresh private one instead.
        std::filesystem::remove(perUser);
        std::filesystem::create_directory_symlink(dir.file("elsewhere"), perUser);
        std::string own = u8(zekFile::getTempFolder());
        // The replacement keeps the per-user name as a prefix and adds a dash and a varying
        // ending, so only the beginning can be compared.
        ASSERT_EQ(own.rfind(perUser + "-", 0), 0u) << own;
        EXPECT_EQ(own.back(), '/');
        EXPECT_EQ(fileMode(own), 0700);
        // The trailing slash is cut off first, because a path ending in one is resolved through
        // the link and would never be reported as a symlink.
        EXPECT_FALSE(std::filesystem::is_symlink(own.substr(0, own.size() - 1)));
        EXPECT_EQ(u8(zekFile::getTempFolder()), own) << "the same one for the rest of the run";
        std::filesystem::remove_all(own);
    }
    // Ownership is checked apart from permissions: a real folder in the preferred place is refused
    // when it belongs to another user id. Changing the owner needs root, so other users skip this
    // part.
    if (::getuid() == 0) {
        // Only root can make a folder owned by somebody else.
        EnvGuard xdg("XDG_RUNTIME_DIR", runtime);
        std::filesystem::remove(runtime + "/quvo");
        std::filesystem::create_directory(runtime + "/quvo");
        ASSERT_EQ(::chown((runtime + "/quvo").c_str(), 4321, 4321), 0);
        EXPECT_NE(u8(zekFile::getTempFolder()), runtime + "/quvo/");
    }
}

} // namespace
