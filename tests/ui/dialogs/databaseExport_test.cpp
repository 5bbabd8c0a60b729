// The hidden export dialog: its server kinds and their defaults, the checks of the OK step and
// the target connection string it forms.

#include "ui/dialogs/zekDatabaseExportDialog.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ExportDialog : public zekDatabaseExportDialog {
public:
    // The cast is valid only for windows made while the fixture's fake platform is in force.
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }
};

// The member order matters: the platform scope is built before the owner and the dialog and
// destroyed after them, so both windows live entirely on the fake platform.
class DatabaseExportTest : public ::testing::Test {
protected:
    DatabaseExportTest() {
        apptest::writeFile(app.folder.file("defaults.ini"),
                           "[Administrator]\nUserName=TOLVE\n[Export]\nServerInstance=till-2\\SQLEXPRESS\n");
        // The dialog member already exists at this point, so the server instance written above can
        // reach its connection string only if the defaults are read after construction.
        setProgramDefaultsFile(app.folder.fileText("defaults.ini"));
    }
    // The defaults file is a program-wide setting, so it is cleared before the next test can read
    // from this fixture's folder.
    ~DatabaseExportTest() override { setProgramDefaultsFile(zekString()); }

    // Runs the dialog with the step while it is open; then closes it unless the step did.
    void run(std::function<void()> step) {
        // Queued before showModal, which returns only once the dialog is closed; the step
        // therefore runs inside the modal loop.
        scope.platform.then([this, step] {
            step();
            // A step may already have closed the dialog, for instance through a key. Otherwise it
            // must be closed here or showModal would not come back.
            if (dialog.fake().exists()) dialog.closeWindow();
        });
        dialog.showModal(&owner);
    }
    void fill(const char16_t* type, const zekString& connection, const zekString& system,
              const zekString& application) {
        // The type is chosen first because choosing it fills in the system database, and for SQL
        // Server the connection string, which the texts below then replace.
        if (type[0] != 0) dialog.connectionType.selectText(type);
        dialog.connectionString.setText(connection);
        dialog.systemDatabase.setText(system);
        dialog.applicationDatabase.setText(application);
    }

    apptest::ApplicationFixture app;
    FakePlatformScope scope;
    apptest::MessageLog messages;
    zekFrame owner;
    ExportDialog dialog;
};

TEST_F(DatabaseExportTest, KindsReadSortedAndSetTheirSystemDatabase) {
    std::vector<std::string> items, systems;
    std::string sqlServerString, afterOracle;
    // Values are copied out while the dialog is open and compared after it has closed.
    run([&] {
        for (int i = 0; i < dialog.connectionType.getItemCount(); ++i) {
            zekString text, value;
            dialog.connectionType.getItem(i, text, value);
            items.push_back(text.toUtf8() + "=" + value.toUtf8());
        }
        // SQL Server comes first so that the later choices can show whether they touch its
        // connection string.
        for (const char16_t* kind : {u"SQLSERVER", u"POSTGRESQL", u"DB2", u"ORACLE"}) {
            dialog.connectionType.selectText(kind);
            systems.push_back(dialog.systemDatabase.getText().toUtf8());
            if (zekString(kind) == zekString(u"SQLSERVER"))
                sqlServerString = dialog.connectionString.getText().toUtf8();
        }
        // Still the SQL Server string after three other kinds were chosen: those change the system
        // database but leave the connection string alone.
        afterOracle = dialog.connectionString.getText().toUtf8();
    });
    // The list is sorted by name, while the value beside each name keeps the number of its kind,
    // so code must go by the value and not by the position.
    EXPECT_EQ(items, (std::vector<std::string>{"DB2=3", "ORACLE=2", "POSTGRESQL=1", "SQLSERVER=0"}));
    EXPECT_EQ(systems, (std::vector<std::string>{"tempdb", "admin", "SAMPLE", ""}));
    // No password of any server is filled in: anyone at the keyboard can open this dialog.
    EXPECT_EQ(sqlServerString, "Driver={FreeTDS};Server=till-2\\SQLEXPRESS;Database=tempdb;UID=sa;PWD=;");
    EXPECT_EQ(afterOracle, sqlServerString);
    EXPECT_EQ(dialog.fake().captions.back(), "Export to SQL Database");
}

TEST_F(DatabaseExportTest, EveryCaptionFitsItsPlace) {
    pinTestFonts();
    // An image in memory supplies text measurements without a real window; its size has no bearing
    // on the width of a text.
    zekDrawable measure;
    ASSERT_EQ(1, measure.getNativeGraphic().createImage(10, 10));
    // The comparison below means something only while this is the font the captions are drawn in.
    measure.setFont(u"Arial", 10, 0, 0, 0);
    run([&] {
        dialog.getContentPanel()->repaint();
        for (zekLabel* label : {&dialog.typeCaption, &dialog.systemCaption, &dialog.stringCaption,
                                &dialog.applicationCaption}) {
            // A right-aligned caption is drawn with a blank after it.
            EXPECT_LE(measure.getTextWidth(label->getText() + u" "), label->getWidth())
                << label->getText().toUtf8();
        }
    });
}

TEST_F(DatabaseExportTest, TheOkStepChecksInOrderAndKeepsTheValues) {
    struct Case {
        const char* name;
        const char16_t* type;
        const char16_t* connection;
        const char16_t* system;
        const char16_t* application;
        std::string text;
        std::string caption;
    };
    // Each row leaves a different field as the first one missing, in the order type, connection
    // string, system database, application database. The first row lacks all four and still
    // expects only the message about the type.
    const std::vector<Case> cases = {
        {"nothing", u"", u"", u"", u"", "Please select a connection type", "No server type selected"},
        {"only a type", u"DB2", u"", u"", u"", "Please enter a connection string",
         "No connection string entered"},
        {"no system", u"DB2", u"DSN=x", u"", u"Shop", "Please enter the system database name",
         "System Database Name missing"},
        {"no application", u"DB2", u"DSN=x", u"SAMPLE", u"", "Please enter the application database name",
         "System Application Name missing"},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so no type or text chosen earlier can satisfy a check.
        ExportDialog local;
        messages.boxes.clear();
        scope.platform.then([&] {
            if (c.type[0] != 0) local.connectionType.selectText(c.type);
            local.connectionString.setText(c.connection);
            // Choosing DB2 has just put SAMPLE here, so the empty text is what makes the system
            // name missing in the third case.
            local.systemDatabase.setText(c.system);
            local.applicationDatabase.setText(c.application);
            local.okButton.fireAction();
            // A failed check leaves the dialog open, with both buttons usable and the entered text
            // intact, so that the user can correct it.
            EXPECT_TRUE(local.fake().exists()) << c.name;
            EXPECT_TRUE(local.okButton.isEnabled() && local.cancelButton.isEnabled()) << c.name;
            EXPECT_EQ(local.applicationDatabase.getText().toUtf8(), zekString(c.application).toUtf8())
                << c.name;
            // The failed step does not close the dialog, so the modal loop has to be ended here.
            local.closeWindow();
        });
        local.showModal(&owner);
        // Exactly one box: the checks stop at the first failure.
        ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
        EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error) << c.name;
        EXPECT_EQ(messages.boxes[0].text, c.text) << c.name;
        EXPECT_EQ(messages.boxes[0].caption, c.caption) << c.name;
        // The target string is formed only after all checks pass, so it is still empty here.
        EXPECT_EQ(local.getTargetConnectionString().length(), 0) << c.name;
    }
}

TEST_F(DatabaseExportTest, TheTargetStringNamesTheApplicationDatabaseInEveryPlaceholder) {
    struct Case {
        const char16_t* type;
        const char16_t* connection;
        const char16_t* application;
        std::string target;
    };
    // The placeholder is the system database name, found whatever its letter case: TempDB and
    // tempdb both become tempdb1. Searching the inserted text again would find tempdb inside
    // tempdb1 and give tempdb11.
    const std::vector<Case> cases = {
        {u"SQLSERVER", u"Driver={FreeTDS};Server=s;Database=tempdb;UID=sa;PWD=Secret;", u"Shop",
         "Driver={FreeTDS};Server=s;Database=Shop;UID=sa;PWD=Secret;"},
        // The name holds the placeholder: each occurrence is replaced once.
        {u"SQLSERVER", u"Database=TempDB;Log=tempdb", u"tempdb1", "Database=tempdb1;Log=tempdb1"},
        {u"DB2", u"DSN=SAMPLE;DB=sample", u"Till", "DSN=Till;DB=Till"},
        {u"POSTGRESQL", u"Driver={PostgreSQL};Database=admin;", u"pos", "Driver={PostgreSQL};Database=pos;"},
    };
    for (const Case& c : cases) {
        ExportDialog local;
        scope.platform.then([&] {
            // Choosing the type also supplies the system database name, which the case does not
            // set, and that name is the placeholder to be replaced. It has to come before the
            // connection text, or the SQL Server default would overwrite that text.
            local.connectionType.selectText(c.type);
            local.connectionString.setText(c.connection);
            local.applicationDatabase.setText(c.application);
            local.okButton.fireAction();
            // After an accepted OK the dialog stays open with both buttons disabled, so the step
            // cannot be started twice.
            EXPECT_FALSE(local.okButton.isEnabled());
            EXPECT_FALSE(local.cancelButton.isEnabled());
            local.fake().key(zekKey::Escape); // the one way out left, with the close box
            EXPECT_FALSE(local.fake().exists());
        });
        local.showModal(&owner);
        // Read after the dialog has closed: the target string outlives its window.
        EXPECT_EQ(local.getTargetConnectionString().toUtf8(), c.target);
    }
    EXPECT_TRUE(messages.boxes.empty());
    // The string holds a password: it is never written to the program log.
    EXPECT_EQ(apptest::readFile(app.logPath()).find("Secret"), std::string::npos);
}

TEST_F(DatabaseExportTest, EnterRunsTheOkStep) {
    run([&] {
        fill(u"DB2", u"DSN=SAMPLE", u"SAMPLE", u"Shop");
        // The key goes to the window and not to the button; the replaced name in the result shows
        // that the OK step ran.
        dialog.fake().key(zekKey::Enter);
    });
    EXPECT_EQ(dialog.getTargetConnectionString().toUtf8(), "DSN=Shop");
}

TEST_F(DatabaseExportTest, CtrlShiftF12OpensItOverTheWindow) {
    installDatabaseExportOpener();
    std::string caption, connection;
    zekWindow* exportOwner = nullptr;
    run([&] {
        // Queued before the key is sent, because the new dialog runs its own modal loop inside
        // that key call and this step has to be waiting for it.
        scope.platform.next([&] {
            // The window opened last is at the back of the list, so this is the export dialog and
            // not the one that received the key.
            FakeNativeWindow* peer = scope.platform.live.back();
            auto* opened = dynamic_cast<zekDatabaseExportDialog*>(peer->userData);
            ASSERT_NE(opened, nullptr);
            caption = peer->caption.toUtf8();
            // The owner is traced through its native window to the object registered with it;
            // without an owner it stays null and the comparison below fails.
            exportOwner = peer->params.owner ? peer->params.owner->getUserData() : nullptr;
            opened->connectionType.selectText(u"SQLSERVER");
            connection = opened->connectionString.getText().toUtf8();
            // Ends the inner loop, so that the key call returns and the outer step can finish.
            opened->closeWindow();
        });
        dialog.fake().key(zekKey::F12, true, true);
    });
    // The opener is shared by the whole program, so it is removed before other tests run.
    setDatabaseExportOpener(nullptr);
    EXPECT_EQ(caption, "Export to SQL Database");
    // The owner must be the window that received the keys, here the outer export dialog itself.
    EXPECT_EQ(exportOwner, &dialog);
    EXPECT_NE(connection.find(";PWD=;"), std::string::npos);
}

} // namespace
