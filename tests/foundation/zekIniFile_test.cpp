/*
 * Tests the settings file class by writing exact bytes, loading them, and comparing both looked-up
 * values and the bytes of a saved file. The fixture keeps one folder, one path and one zekIniFile,
 * and loadText joins them: it writes the content to the path and loads it into the object. Lookups
 * show how names are matched, while saved bytes show what survives a round trip, including lines
 * that are not well formed. The last test stands apart from the fixture and kills child processes
 * in the middle of saving to show that the file is replaced as a whole.
 */
#include "foundation/zekIniFile.h"
#include "support/fileTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

namespace {

zekString z(const std::string& utf8) {
    return zekString::utf8ToWide(utf8);
}
std::string u8(const zekString& text) {
    return text.toUtf8();
}

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }

    // Loads the given file content into ini.
    void loadText(const std::string& content) {
        writeRaw(path, content);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with whatever the object held before.
        ASSERT_TRUE(ini.load(z(path)));
    }
    // A missing key and an empty value both come back as empty text. Tests that need to tell them
    // apart look at sections() instead.
    std::string value(const char* section, const char* key) { return u8(ini.getValue(z(section), z(key))); }

    TestFolder dir;
    // Its initialiser uses dir, and members are initialised in the order they are declared, so dir
    // has to stay above it.
    std::string path = dir.file("QuvoCellular.ini");
    zekIniFile ini;
};

TEST_F(IniFileTest, ReadsTheLineFormat) {
    loadText("Orphan=dropped\r\n"
             "[ Theme ]\r\n"
             "DefaultColor = taupe  \r\n"
             "a=b=c\r\n"
             "  =no key\r\n"
             "\r\n"
             "   \r\n"
             "; not a comment\r\n"
             "#hash=1\r\n"
             "bare key\r\n"
             "\tTabbed = x\r\n"
             "[Connection]\n"
             "Server=10.0.0.5\n"
             "DatabaseName=   \n"
             "Last=no line break");
    // Section and key names match without regard to case, and blanks around them are dropped, both
    // in the file and in the lookup. A line is split at its first equals sign, so "a=b=c" gives
    // the key "a" and the value "b=c".
    EXPECT_EQ(value("theme", "DEFAULTCOLOR"), "taupe");
    EXPECT_EQ(value(" Theme ", " DefaultColor "), "taupe");
    EXPECT_EQ(value("Theme", "a"), "b=c");
    EXPECT_EQ(value("Theme", "#hash"), "1");
    EXPECT_EQ(value("Theme", "Orphan"), "");
    EXPECT_EQ(value("connection", "server"), "10.0.0.5");
    EXPECT_EQ(value("Connection", "Last"), "no line break");
    EXPECT_EQ(value("Connection", "missing"), "");
    EXPECT_EQ(value("Missing", "Server"), "");

    ASSERT_EQ(ini.sections().size(), 2u);
    std::vector<std::string> keys;
    for (const auto& pair : ini.sections()[0].pairs) keys.push_back(u8(pair.key) + "|" + u8(pair.value));
    // The list shows what became of the odd lines. Lines without a key are gone, a line without an
    // equals sign is a key with an empty value, semicolon and hash start ordinary keys, and a
    // leading tab is part of the name.
    EXPECT_EQ(keys, (std::vector<std::string>{"DefaultColor|taupe", "a|b=c", "; not a comment|", "#hash|1",
                                              "bare key|", "\tTabbed|x"}));
    EXPECT_EQ(u8(ini.sections()[1].pairs[1].value), "");
}

TEST_F(IniFileTest, DuplicateSectionsAndKeysTakeTheFirstMatch) {
    loadText("[S]\r\nk=first\r\nk=second\r\n[s]\r\nk=third\r\nonly=in second\r\n");
    EXPECT_EQ(value("S", "k"), "first");
    // A lookup does not stop at the first section of that name: when the key is not in it, the
    // later ones are searched as well.
    EXPECT_EQ(value("S", "only"), "in second");

    // The result tells whether the key was there: true for a replaced value, false for an added
    // one. Only the first match changes, so "k=second" stays. A new key goes to the end of the
    // first section with that name.
    EXPECT_TRUE(ini.setValue(u"S", u"K", u"changed"));
    EXPECT_FALSE(ini.setValue(u"s", u"new", u" kept untrimmed "));
    // The section name loses its outer blanks, while the value set just before keeps them and is
    // written with them. Loading the file again would trim that value.
    EXPECT_FALSE(ini.setValue(u" Fresh ", u"x", u"1"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readRaw(path), "[S]\r\nk=changed\r\nk=second\r\nnew= kept untrimmed \r\n"
                             "[s]\r\nk=third\r\nonly=in second\r\n"
                             "[Fresh]\r\nx=1\r\n");
}

TEST_F(IniFileTest, WritesUtf8WithCrLfAndReadsItBack) {
    zekIniFile fresh;
    EXPECT_FALSE(fresh.setValue(u"Connection", u"Café", u"Crème brûlée ✓ 😀"));
    EXPECT_FALSE(fresh.setValue(u"Connection", u"Password", u"s3cret"));
    ASSERT_TRUE(fresh.saveAs(z(path), true));
    EXPECT_EQ(readRaw(path), "[Connection]\r\nCaf\xC3\xA9=Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                             "e \xE2\x9C\x93 \xF0\x9F\x98\x80\r\n"
                             "Password=s3cret\r\n");
    EXPECT_EQ(fileMode(path), 0600) << "settings files can hold the database password";

    ASSERT_TRUE(ini.load(z(path)));
    // The plain letters match in either case, and the accented letter matches because it is the
    // same character on both sides. Its capital form in the next lookup is a different one.
    EXPECT_EQ(ini.getValue(u"connection", u"CAFé").compare(u"Crème brûlée ✓ 😀"), 0);
    EXPECT_EQ(ini.getValue(u"connection", u"CAFÉ").length(), 0) << "only ASCII letters fold";

    // A leading byte-order mark does not hide the first section.
    loadText("\xEF\xBB\xBF[Theme]\r\nDefaultColor=taupe\r\n");
    EXPECT_EQ(value("Theme", "DefaultColor"), "taupe");
}

TEST_F(IniFileTest, LongLinesStayWhole) {
    // A value far beyond any chunk size, with multi-byte characters across every boundary.
    std::string longValue;
    // Every third of the 3000 characters takes two bytes, which makes 1000 * 2 + 2000 = 4000
    // bytes.
    for (int i = 0; i < 3000; ++i) longValue += (i % 3 == 0) ? "\xC3\xA9" : "x";
    loadText("[Connection]\r\nK=" + std::string(298, 'v') + "\r\nDatabaseName=" + longValue +
             "\r\nNext=1\r\n[" + std::string(400, 'S') + "]\r\nkey=" + std::string(300, '=') + "\r\n");
    EXPECT_EQ(value("Connection", "K"), std::string(298, 'v'));
    EXPECT_EQ(value("Connection", "DatabaseName"), longValue);
    EXPECT_EQ(value("Connection", "Next"), "1");
    EXPECT_EQ(ini.sections()[0].pairs.size(), 3u) << "no bogus keys from the rest of a line";
    EXPECT_EQ(u8(ini.getValue(z(std::string(400, 'S')), u"key")), std::string(300, '='));

    const std::string before = readRaw(path);
    ASSERT_TRUE(ini.save());
    // Names, values and line ends were already in the form that saving writes, so a load and a
    // save must give back the same bytes.
    EXPECT_EQ(readRaw(path), before);
}

TEST_F(IniFileTest, UnclosedSectionLineMatchesNothingAndSurvivesSaving) {
    loadText("[Theme\r\nDefaultColor=red\r\n[Theme]\r\nDefaultColor=taupe\r\n");
    // The line without a closing bracket still opens a section, but under a name that no lookup
    // for "Theme" matches. Its red value thus stays out of the way, and saving adds no bracket.
    EXPECT_EQ(value("Theme", "DefaultColor"), "taupe");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readRaw(path), "[Theme\r\nDefaultColor=red\r\n[Theme]\r\nDefaultColor=taupe\r\n");
}

TEST_F(IniFileTest, IndentedSectionLineStartsASection) {
    // Taken as a key, " [Database]" came back as "[Database]=" and the next load moved the
    // keys below it into the section above.
    loadText("[CONNECTIONTYPE]\r\nType=SQLITE\r\n  [Database]\r\nServer=db1\r\n\t[Tabbed]\r\n");
    EXPECT_EQ(value("Database", "Server"), "db1");
    EXPECT_EQ(value("CONNECTIONTYPE", "Server"), "");
    ASSERT_TRUE(ini.save());
    // Saving drops the blanks before the section line. The line that starts with a tab was read as
    // a key, so it gains an equals sign.
    EXPECT_EQ(readRaw(path),
              "[CONNECTIONTYPE]\r\nType=SQLITE\r\n[Database]\r\nServer=db1\r\n\t[Tabbed]=\r\n");
    ASSERT_TRUE(ini.load(z(path)));
    EXPECT_EQ(value("Database", "Server"), "db1");
    EXPECT_EQ(value("Database", "\t[Tabbed]"), "") << "only blanks indent a section line";
    // The lookup above would give empty text for an absent key too. The count is what proves that
    // the tabbed line opened no section.
    EXPECT_EQ(ini.sections().size(), 2u);
}

TEST_F(IniFileTest, SavingRules) {
    // Nothing to write, no path, no load: false and the disk untouched.
    writeRaw(path, "keep");
    zekIniFile empty;
    // Overwriting is allowed here, yet an object without content refuses to save, so it cannot
    // wipe an existing file.
    EXPECT_FALSE(empty.saveAs(z(path), true));
    EXPECT_FALSE(empty.save());
    EXPECT_EQ(readRaw(path), "keep");

    zekIniFile theme;
    theme.setValue(u"Theme", u"DefaultColor", u"taupe");
    EXPECT_FALSE(theme.saveAs(u"", true));
    // save writes to the path remembered from a successful load. This object was filled by
    // setValue alone, so it has no target.
    EXPECT_FALSE(theme.save()) << "no load has succeeded";
    EXPECT_FALSE(theme.saveAs(z(path), false)) << "overwrite off and a file exists";
    EXPECT_EQ(readRaw(path), "keep");
    EXPECT_FALSE(theme.saveAs(z(dir.file("no/such/AppTheme.ini")), true));

    // Overwriting keeps the mode of an existing file less what the mode asked for leaves out
    // (private by default); a new one gets what is asked.
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    EXPECT_TRUE(theme.saveAs(z(path), true, zekFile::kSharedMode));
    EXPECT_EQ(readRaw(path), "[Theme]\r\nDefaultColor=taupe\r\n");
    EXPECT_EQ(fileMode(path), 0640);
    // Without a mode argument the private mode caps the old one: 0640 & 0600 = 0600. The save
    // before it asked for the shared mode, which took nothing away.
    EXPECT_TRUE(theme.saveAs(z(path), true));
    EXPECT_EQ(fileMode(path), 0600);
    mode_t oldMask = ::umask(022);
    EXPECT_TRUE(theme.saveAs(z(dir.file("AppTheme.ini")), false, 0644));
    ::umask(oldMask);
    EXPECT_EQ(fileMode(dir.file("AppTheme.ini")), 0644);
}

TEST_F(IniFileTest, FailedLoadLeavesTheObjectAlone) {
    loadText("[Theme]\r\nDefaultColor=taupe\r\n");
    // A load that fails must change neither the sections nor the remembered path, and the value
    // lookup and the later save check one each.
    EXPECT_FALSE(ini.load(z(dir.file("missing.ini"))));
    EXPECT_FALSE(ini.load(z(dir.path())));
    EXPECT_EQ(value("Theme", "DefaultColor"), "taupe");
    // save still goes to the file that was loaded.
    ini.setValue(u"Theme", u"DefaultColor", u"blue");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readRaw(path), "[Theme]\r\nDefaultColor=blue\r\n");

    // An empty file loads as no sections.
    loadText("");
    // A successful load replaces the earlier content, so the Theme section held before is gone.
    EXPECT_TRUE(ini.sections().empty());
}

} // namespace

// A save killed at any moment leaves the old file or the new one, never a cut one.
TEST(IniFileKill, ASaveKilledMidwayLeavesTheOldOrTheNewFile) {
    TestFolder dir;
    const std::string path = dir.file("QuvoCellular.ini");
    auto content = [](char fill) {
        // The two versions differ only in the fill character of the padding, so they have the same
        // size and a mixed file could be told only by its content.
        zekIniFile ini;
        ini.setValue(u"Security", u"StoredValueKey", u"000102030405060708090A0B0C0D0E0F");
        // Large enough that a write takes a while and a kill lands inside it.
        ini.setValue(u"Connection", u"Padding", zekString::utf8ToWide(std::string(1 << 20, fill)));
        return ini;
    };
    // Each version is saved once undisturbed to record its exact bytes. These two are the only
    // contents accepted after a kill.
    ASSERT_TRUE(content('a').saveAs(zekString::utf8ToWide(path), true));
    const std::string first = readRaw(path);
    ASSERT_TRUE(content('b').saveAs(zekString::utf8ToWide(path), true));
    const std::string second = readRaw(path);

    // A fixed seed gives the same series of delays on every run.
    std::mt19937 random(1105);
    for (int kill = 0; kill < 50; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child switches between the versions without end, so a kill nearly always finds a
            // save in progress. If a save fails, the child exits with 3, and the parent notices
            // that it did not end by the signal.
            zekIniFile a = content('a'), b = content('b');
            for (int i = 0;; ++i)
                if (!(i % 2 ? a : b).saveAs(zekString::utf8ToWide(path), true)) _exit(3);
        }
        // Waits from 2000 up to 31999 microseconds, so that the kills fall at different points of
        // a save.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << WEXITSTATUS(status);
        const std::string now = readRaw(path);
        // Compares inside ASSERT_TRUE because ASSERT_EQ would print both texts, of about a
        // megabyte each, on a failure.
        ASSERT_TRUE(now == first || now == second) << kill << ": a file of " << now.size() << " bytes";
        zekIniFile loaded;
        ASSERT_TRUE(loaded.load(zekString::utf8ToWide(path)));
        EXPECT_EQ(loaded.getValue(u"Security", u"StoredValueKey").toUtf8(),
                  "000102030405060708090A0B0C0D0E0F");
    }
    // The next save clears away what the killed saves left beside the file.
    ASSERT_TRUE(content('a').saveAs(zekString::utf8ToWide(path), true));
    // A killed process cannot tidy up after itself, so a later save has to remove leftover
    // temporary files. The folder must then hold the settings file and nothing else.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"QuvoCellular.ini"});
}
