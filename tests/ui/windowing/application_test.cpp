#include "support/FakeNativeWindow.h"
#include "support/applicationFixtures.h"

#include "database/zekDatabase.h"
#include "foundation/fileLog.h"
#include "foundation/zekFile.h"
#include "ui/windowing/startup.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>

#include <regex>

using namespace apptest;

namespace {

// A printers file as the printing layer would read it, path by path.
class ListedPrinters : public IPrinterServices {
public:
    // Hands out the whole list whatever the path, so picking a record by role is left to the
    // application. The path is kept so that a test can check which file was asked for.
    int loadPrinters(const zekString& path, std::vector<PrinterRecord>& printers) override {
        askedPath = path.toUtf8();
        printers = records;
        return 1;
    }
    int listInstalledPrinters(std::vector<zekString>& names) override {
        names.clear();
        names.push_back(u"Office Laser");
        return 1;
    }
    std::vector<PrinterRecord> records;
    std::string askedPath;
};

// All four margins take the same value, so checking a single margin is enough to tell which record
// came back. Port and font size are equal for all records and tell nothing.
PrinterRecord printer(const char16_t* name, int role, const char16_t* font, double margin) {
    PrinterRecord record;
    record.printerName = name;
    record.printerType = role;
    record.port = u"usb://1";
    record.fontName = font;
    record.fontSize = 12;
    record.marginLeft = record.marginTop = record.marginRight = record.marginBottom = margin;
    return record;
}

// Notices its own destruction.
class TrackedDatabase : public zekDatabase {
public:
    // The flag is held by reference and written in the destructor, so it has to be declared before
    // the database and outlive it.
    explicit TrackedDatabase(bool& destroyed) : m_destroyed(destroyed) {}
    ~TrackedDatabase() override { m_destroyed = true; }

private:
    bool& m_destroyed;
};

// Splits on CR LF only. Text after the last CR LF comes back with a marker appended, so an entry
// without its line end fails a comparison: "a\r\nb" gives "a" and "b<no line end>". A file that
// ends in CR LF yields no extra empty line, because start then equals the size and the loop stops.
std::vector<std::string> logLines(const std::string& path) {
    std::string content = readFile(path);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace

TEST(Application, StartsEmptyAndCountsComponentIds) {
    zekApplication application;
    EXPECT_EQ(application.getMainWindow(), nullptr);
    EXPECT_EQ(application.getDatabase(), nullptr);
    // -1 means that no component has the focus. The ids handed out below start at 1, so the two
    // cannot be confused.
    EXPECT_EQ(application.getFocusedComponentId(), -1);
    EXPECT_EQ(application.isOnScreenKeyboardEnabled(), 1);
    EXPECT_EQ(application.getCurrentUserId().length(), 0);
    EXPECT_EQ(application.getPaymentGatewayHelper().hasGateway(), 0);
    EXPECT_EQ(application.nextComponentId(), 1);
    EXPECT_EQ(application.nextComponentId(), 2);
    // Nothing to close yet.
    application.closeAllWindows();

    application.setCurrentUser(u"0", u"admin");
    // The second call has to replace both the id and the name left by the first.
    application.setCurrentUser(u"E17", u"maria");
    EXPECT_EQ(application.getCurrentUserId().toUtf8(), "E17");
    EXPECT_EQ(application.getCurrentUserName().toUtf8(), "maria");
}

namespace {

// Windows that note when they are asked to close.
class NotingFrame : public zekFrame {
public:
    explicit NotingFrame(std::vector<std::string>& notes) : m_notes(notes) {}
    // Answering 1 lets the close go ahead. The note marks the moment of the question, which is
    // what the order check compares.
    int canClose(WindowEvent&) override {
        m_notes.push_back("frame");
        return 1;
    }

private:
    std::vector<std::string>& m_notes;
};

class NotingDialog : public zekDialog {
public:
    NotingDialog(std::vector<std::string>& notes, const char* name) : m_notes(notes), m_name(name) {}
    int canClose(WindowEvent&) override {
        m_notes.push_back(m_name);
        return 1;
    }

private:
    std::vector<std::string>& m_notes;
    std::string m_name;
};

} // namespace

TEST(Application, ClosingAllWindowsClosesTheDialogsNewestFirstAndTheFrameLast) {
    FakePlatformScope scope;
    std::vector<std::string> notes;
    NotingFrame frame(notes);
    // Constructing the frame is enough to make it the main window of the shared application;
    // nothing registers it here.
    ASSERT_EQ(getApplication().getMainWindow(), &frame);
    NotingDialog outer(notes, "outer dialog");
    NotingDialog inner(notes, "inner dialog");
    // Each step queues the next one before it blocks in showModal, since nothing after that call
    // runs until the dialog has closed. The queued step then runs while the dialog is open, which
    // puts the shutdown request inside both dialogs.
    scope.platform.then([&] {
        scope.platform.then([&] {
            // The shutdown request arrives while two dialogs run, one over the other.
            scope.platform.then([&] { getApplication().closeAllWindows(); });
            inner.showModal(&outer);
            notes.push_back("inner returned");
        });
        outer.showModal(&frame);
        notes.push_back("outer returned");
    });
    EXPECT_EQ(frame.run(), 1);
    // Both dialogs are asked before either showModal returns. The calls then unwind from inner to
    // outer, and the frame is asked only after both have returned.
    EXPECT_EQ(notes, (std::vector<std::string>{"inner dialog", "outer dialog", "inner returned",
                                               "outer returned", "frame"}));
    EXPECT_FALSE(scope.platform.ranDry);
}

TEST(Application, PathsComeFromTheFoldersAndTheEdition) {
    ApplicationFixture fixture;
    zekString data, images, settings;
    fixture.application.getFolders(data, images, settings);
    EXPECT_EQ(data.toUtf8(), fixture.folder.path());
    EXPECT_EQ(images.toUtf8(), fixture.folder.path() + "/images");
    EXPECT_EQ(settings.toUtf8(), fixture.folder.file("QuvoCellular.ini"));
    EXPECT_EQ(fixture.application.getPrintersFilePath().toUtf8(), fixture.folder.file("zekPrinters.dat"));
    EXPECT_EQ(fixture.application.getLogFilePath().toUtf8(), fixture.logPath());
}

TEST(Application, KeepsADatabaseItDidNotMake) {
    bool destroyed = false;
    // Lives outside the inner block, so it is still there when the application is destroyed and
    // the flag can be checked afterwards.
    TrackedDatabase outside(destroyed);
    {
        zekApplication application;
        application.setDatabase(&outside);
        EXPECT_EQ(application.getDatabase(), &outside);
        // Making its own forgets the outside one without deleting it.
        application.createDatabase(u"/nonexistent/settings.ini");
        EXPECT_NE(application.getDatabase(), &outside);
        // Handing the outside database back makes it the one held when the block ends, so the
        // application's destructor is tested as well as the replacement above.
        application.setDatabase(&outside);
    }
    EXPECT_FALSE(destroyed);
}

TEST(Application, PrinterLookUpsTakeTheFirstOfTheirRole) {
    ApplicationFixture fixture;
    ListedPrinters printers;
    // Two records share role 11, so the station lookup has to choose, and Front wins because it
    // comes before Back. Kitchen stands first in the list, so a lookup that ignored the role would
    // return it for the station.
    printers.records = {printer(u"Kitchen", 12, u"Courier", 1), printer(u"Front", 11, u"Verdana", 2),
                        printer(u"Back", 11, u"Tahoma", 3)};
    fixture.application.setPrinterServices(&printers);

    PrinterRecord found;
    ASSERT_TRUE(fixture.application.getStationPrinter(found));
    EXPECT_EQ(printers.askedPath, fixture.folder.file("zekPrinters.dat"));
    EXPECT_EQ(found.printerName.toUtf8(), "Front");
    EXPECT_EQ(found.fontName.toUtf8(), "Verdana");
    EXPECT_EQ(found.marginBottom, 2);
    ASSERT_TRUE(fixture.application.getKitchenPrinter(found));
    EXPECT_EQ(found.printerName.toUtf8(), "Kitchen");

    // The list loads, but no record in it has the report role. The lookup then fails and leaves
    // the caller's record alone, unlike the next test, where a failed lookup fills in presets.
    PrinterRecord preset;
    preset.printerName = u"untouched";
    EXPECT_FALSE(fixture.application.getReportPrinter(preset));
    EXPECT_EQ(preset.printerName.toUtf8(), "untouched");

    // The old entry shows that the list is replaced, not added to.
    std::vector<zekString> names = {u"stale"};
    fixture.application.getPrinterNames(names);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].toUtf8(), "Office Laser");
}

TEST(Application, WithoutPrintersEveryLookUpFailsWithThePresets) {
    ApplicationFixture fixture;
    PrinterRecord record;
    // Here role merely numbers the three lookups; it is not the printerType value of a record.
    for (int role = 0; role < 3; ++role) {
        bool found = role == 0   ? fixture.application.getReportPrinter(record)
                     : role == 1 ? fixture.application.getStationPrinter(record)
                                 : fixture.application.getKitchenPrinter(record);
        EXPECT_FALSE(found);
        EXPECT_EQ(record.fontName.toUtf8(), "Arial");
        EXPECT_EQ(record.fontSize, 10);
        EXPECT_EQ(record.marginLeft, 5);
        EXPECT_EQ(record.marginTop, 5);
        EXPECT_EQ(record.marginRight, 5);
        EXPECT_EQ(record.marginBottom, 5);
        EXPECT_EQ(record.isActive, 1);
    }
    // Even with nothing to list, the caller's old entries have to go.
    std::vector<zekString> names = {u"stale"};
    fixture.application.getPrinterNames(names);
    EXPECT_TRUE(names.empty());
}

TEST(Application, ShowErrorHasNoOwner) {
    MessageLog messages;
    zekApplication application;
    application.showError(u"Disk full", u"Backup");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].owner, nullptr);
    EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.boxes[0].text, "Disk full");
    EXPECT_EQ(messages.boxes[0].caption, "Backup");
}

// ---- The program log ----

TEST(ProgramLog, LinesAreStampedAndTrimmed) {
    ApplicationFixture fixture;
    struct Case {
        const char16_t* text;
        const char* written; // null: no line
    };
    // White space, including CR and LF, is cut from both ends, and a text with nothing left writes
    // no line at all. The last case checks the encoding: the accented letter becomes two UTF-8
    // bytes and the euro sign three.
    const std::vector<Case> cases = {
        {u"", nullptr},
        {u"   \r\n", nullptr},
        {u"\r\n\r\n", nullptr},
        {u"/data/zekDrawer.dat: No such file or directory\r\n",
         "/data/zekDrawer.dat: No such file or directory"},
        {u"  padded  ", "padded"},
        {u"caf\u00e9 \u20ac", "caf\xc3\xa9 \xe2\x82\xac"},
    };
    std::vector<std::string> expected;
    // The file is read again after each write, so a wrong line count is reported at the text that
    // caused it. The first three cases leave zero lines; the last three bring the count to one,
    // two and three.
    for (const Case& c : cases) {
        fixture.application.writeLog(c.text);
        if (c.written) expected.push_back(c.written);
        std::vector<std::string> lines = logLines(fixture.logPath());
        ASSERT_EQ(lines.size(), expected.size()) << zekString(c.text).toUtf8();
    }
    // The stamp changes from run to run, so only its fourteen digits are checked, and the text
    // after it is captured for an exact comparison.
    const std::regex stamped("^(\\d{14}): (.*)$");
    std::vector<std::string> lines = logLines(fixture.logPath());
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, stamped)) << lines[i];
        EXPECT_EQ(match[2].str(), expected[i]);
    }
}

TEST(ProgramLog, EachStartEmptiesIt) {
    DataFolder folder;
    writeFile(folder.file("QuvoCellularLog.txt"), "old run\r\n");
    EditionNames names;
    zekApplication application;
    application.setEditionNames(&names);
    // This call empties the log, so the edition names are set before it. The file must still exist
    // afterwards: it is emptied, not removed.
    application.setFolders(folder.text(), folder.text() + u"/images", folder.fileText("QuvoCellular.ini"));
    EXPECT_TRUE(std::filesystem::exists(folder.file("QuvoCellularLog.txt")));
    EXPECT_EQ(readFile(folder.file("QuvoCellularLog.txt")), "");
    application.writeLog(u"new run");
    EXPECT_EQ(logLines(folder.file("QuvoCellularLog.txt")).size(), 1u);
}

TEST(ProgramLog, NothingIsWrittenBeforeTheFoldersAreSet) {
    zekApplication application;
    EditionNames names;
    application.setEditionNames(&names);
    // Would otherwise aim at the file system root.
    application.writeLog(u"too early");
    EXPECT_FALSE(std::filesystem::exists("/QuvoCellularLog.txt"));
}

TEST(ProgramLog, AnUnopenableLogLosesTheEntrySilently) {
    DataFolder folder;
    EditionNames names;
    zekApplication application;
    application.setEditionNames(&names);
    // The log's name is taken by a folder.
    std::filesystem::create_directory(folder.file("QuvoCellularLog.txt"));
    // A directory cannot be opened for writing, whatever rights the user has. Both the emptying
    // done here and the write below meet that failure, and neither may throw or replace the
    // directory.
    application.setFolders(folder.text(), folder.text(), folder.fileText("QuvoCellular.ini"));
    application.writeLog(u"lost");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("QuvoCellularLog.txt")));
}

// ---- Hooks into the layers below ----

class FrameworkHooks : public ::testing::Test {
protected:
    // The hooks are global and lead to this fixture's application, so they must be gone before it
    // is destroyed. gtest calls TearDown before it destroys the test object, so the application
    // still exists at this point.
    void TearDown() override {
        setFileLogSink(nullptr);
        IDatabase::setErrorBoxFunction(nullptr);
    }
    ApplicationFixture fixture;
};

TEST_F(FrameworkHooks, FailedFileOpensReachTheLog) {
    installFrameworkHooks(fixture.application);
    std::string missing = fixture.folder.file("zekDrawer.dat");
    zekFile file;
    // The test never calls writeLog; the failed open itself has to send the line through the sink.
    EXPECT_FALSE(file.open(zekString::utf8ToWide(missing)));
    std::vector<std::string> lines = logLines(fixture.logPath());
    ASSERT_EQ(lines.size(), 1u);
    // The reason after the path comes from the system, so it only has to be non-empty.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("^\\d{14}: " + missing + ": .+$"))) << lines[0];
}

TEST_F(FrameworkHooks, RecordSetDefinitionErrorsShowAnErrorBox) {
    MessageLog messages;
    installFrameworkHooks(fixture.application);
    zekDatabase database;
    database.SetConnectionType(kConnectionSqlite);
    ASSERT_EQ(database.createDatabase(fixture.folder.fileText("hooks.db"), u"", u"", u"", u"", u"", 0), 1);
    ASSERT_EQ(database.createTable(u"Sample"), 1);
    int handle = 0;
    ASSERT_EQ(database.RecordsetCreate(handle), 1);
    // Opened before the filter is added on purpose, to provoke the definition error.
    ASSERT_EQ(database.RecordsetOpen(handle, u"Sample", u"", 1), 1);
    // Filters belong before the opening.
    EXPECT_EQ(database.RecordsetAddFilterColumn(handle, u"NativeID", u"=", u"1", 0, 1), 0);
    // The failure is reported twice: as 0 to the caller and, through the hook, as exactly one box.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.boxes[0].owner, nullptr); // no main window yet
    database.RecordsetClose(handle);
    database.close();
}
