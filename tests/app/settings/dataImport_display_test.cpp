// The data import on a real display (Xvfb in the test run), walked as an administrator would:
// a customer list chosen with "Select Text File", the field count typed, "Preview" pressed, the
// second page with the list, "Import Now", and the customers read back from the SQLite file.

#include "app/settings/DataImportDialog.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/shellFixture.h"
#include "app/shell/startupSteps.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "records/core/recordContext.h"
#include "records/operations/adminDefaults.h"
#include "records/operations/schemaBuilder.h"
#include "support/scriptedFiles.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/events.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/support/displayDriving.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// One step each time the dialog's own loop pumps: a click or typing through the X server once
// the step before has shown its effect. A dialog still up at the deadline is closed.
class ImportWalk {
public:
    // The timer fires every 100 ms inside the loop that the modal dialog runs, so the walk has to
    // be created before showModal. The twenty seconds cover the whole walk, not a single step.
    ImportWalk() : deadline(std::chrono::steady_clock::now() + std::chrono::seconds(20)) {
        source = g_timeout_add(100, &ImportWalk::poll, this);
    }
    // The source is 0 when poll has already ended the timer; removing an id that no longer exists
    // makes GLib complain.
    ~ImportWalk() {
        if (source) g_source_remove(source);
    }
    // The timer holds a raw pointer to this object, so a copy would end up removing the same
    // source a second time.
    ImportWalk(const ImportWalk&) = delete;
    ImportWalk& operator=(const ImportWalk&) = delete;

    // The number of the next step to take. 4 means that the import button has been clicked and
    // nothing is left to do.
    int step = 0;
    std::string secondPage;
    std::int64_t previewRows = 0;
    std::string shownCard;

private:
    // Static because GLib calls it as a plain function, with the object handed back through data.
    // A step whose condition is not met yet breaks out and is tried again on the next tick, so no
    // step relies on a fixed wait.
    static int poll(void* data) {
        auto* self = static_cast<ImportWalk*>(data);
        DataImportDialog* dialog = shownWindow<DataImportDialog>();
        if (std::chrono::steady_clock::now() > self->deadline) {
            ADD_FAILURE() << "the walk stopped at step " << self->step;
            // Closing the dialog lets showModal return, so a stuck walk ends as a failed test
            // instead of a hang.
            if (dialog) dialog->closeWindow();
            // Returning G_SOURCE_REMOVE destroys the timer, so the id is cleared here for the
            // destructor.
            self->source = 0;
            return G_SOURCE_REMOVE;
        }
        if (dialog == nullptr) return G_SOURCE_CONTINUE;
        self->shownCard = dialog->pages.getCurrentName().toUtf8();
        switch (self->step) {
        case 0:
            dialog->kindSelector.selectValue(u"CUSTOMERS");
            dialog->selectImportType(u"CUSTOMERS");
            EXPECT_TRUE(clickOn(*dialog, dialog->textButton));
            self->step = 1;
            break;
        case 1:
            // The chooser's answer must have reached the dialog before the field count is typed.
            if (!dialog->isFileSelected()) break;
            EXPECT_TRUE(clickOn(*dialog, dialog->fieldCountField));
            // The keys travel through the X server and arrive later, which is why the next step
            // waits until the field reads 4.
            EXPECT_TRUE(xdotool({"type", "--delay", "30", "4"}));
            self->step = 2;
            break;
        case 2:
            if (dialog->fieldCountField.getText().toUtf8() != "4") break;
            // Rows are found by caption, so the order of the mapping grid does not matter. The
            // numbers are the places of the fields in the text file, counted from 1.
            for (std::int64_t row = 0; row < dialog->mappingGrid.getRowCount(); ++row) {
                zekString target;
                dialog->mappingGrid.getValue(row, DataImportDialog::kTargetColumn, target);
                const char16_t* column = target.compare(u"FIRST NAME") == 0       ? u"1"
                                         : target.compare(u"LAST NAME") == 0      ? u"2"
                                         : target.compare(u"ADDRESS LINE 1") == 0 ? u"3"
                                         : target.compare(u"ADDRESS LINE 2") == 0 ? u"4"
                                                                                  : nullptr;
                if (column) dialog->mappingGrid.setValue(row, DataImportDialog::kSourceColumn, column);
            }
            EXPECT_TRUE(clickOn(*dialog, dialog->previewButton));
            self->step = 3;
            break;
        case 3:
            // Both conditions are needed: the second page must be the current card and its button
            // must be showing before it can be clicked.
            if (self->shownCard != "CommitDataPanel" || !dialog->importButton.isVisible()) break;
            self->secondPage = self->shownCard;
            self->previewRows = dialog->previewGrid.getRowCount();
            EXPECT_TRUE(clickOn(*dialog, dialog->importButton));
            self->step = 4;
            break;
        default:
            break;
        }
        return G_SOURCE_CONTINUE;
    }

    std::chrono::steady_clock::time_point deadline;
    guint source = 0;
};

class DataImportDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        // Without a display the test body is skipped, but GoogleTest still runs TearDown, which
        // therefore has to cope with a setup that stopped here.
        if (!s_ready) GTEST_SKIP() << "no display";
        const unsigned char key[16] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};
        setStoredValueKey(key);
        zekApplication& application = getApplication();
        application.setOnScreenKeyboardEnabled(0);
        application.setEditionNames(&names);
        application.setFolders(folder.text(), folder.text() + u"/images",
                               folder.fileText("QuvoCellular.ini"));
        const zekString path = folder.fileText("QuvoCellular.db");
        db.SetConnectionType(kConnectionSqlite);
        db.createDatabase(path, u"", u"", u"", u"", u"", 0);
        ASSERT_EQ(db.connect(path, u"", u"", u"", u"", u"", 0), 1);
        application.setDatabase(&db);
        installRecordContext();
        setAdministratorDefaults(u"TOLVE", u"TOLVE");
        ASSERT_EQ(createDatabaseSchema(&db), 1);
        application.setRightsServices(&rights);
        application.setCurrentUser(u"0", u"TOLVE");
        reloadCurrentUserPermissions();

        frame = std::make_unique<OwnerFrame>();
        // The clicks go to real screen positions, so the owner window has to be mapped before a
        // dialog opens over it.
        ASSERT_TRUE(showMapped(frame->getNativeWindow(), frame.get(), 1100, 750));
    }
    void TearDown() override {
        // The frame goes first, while the database and rights it may use are still in place. The
        // application object outlives the fixture, so its pointers to fixture members are reset
        // below.
        frame.reset();
        zekApplication& application = getApplication();
        application.setCurrentUser(zekString(), zekString());
        clearCurrentUserPermissions();
        application.setRightsServices(nullptr);
        db.close();
        application.setDatabase(nullptr);
        application.setEditionNames(nullptr);
        application.setOnScreenKeyboardEnabled(1);
        clearStoredValueKey();
    }
    std::string scalar(const std::string& query) { return shelltest::scalar(db, query); }

    static bool s_ready;
    // Members are destroyed in reverse order: the frame first, and the database before the folder
    // that holds its file.
    apptest::DataFolder folder;
    apptest::EditionNames names;
    apptest::MessageLog messages;
    zekDatabase db;
    CurrentUserRightsCheck rights;
    settingstest::ScriptedFiles files;
    std::unique_ptr<OwnerFrame> frame;
};
bool DataImportDisplayTest::s_ready = false;

TEST_F(DataImportDisplayTest, ACustomerListIsWalkedThroughBothPagesAndStored) {
    apptest::writeFile(folder.file("customers.txt"), "Nadia|Farouk|12 Harbour Rd|Portside\n"
                                                     "\n"
                                                     "Tomas|Lindqvist|3 Mill Lane|Eastfield\n");
    files.paths = {folder.file("customers.txt")};
    // Created before the dialog is shown, since showModal does not return until the dialog has
    // closed and the timer has to be running by then.
    ImportWalk walk;
    DataImportDialog dialog;
    dialog.showModal(frame.get());

    EXPECT_EQ(walk.step, 4);
    EXPECT_EQ(walk.secondPage, "CommitDataPanel");
    EXPECT_EQ(walk.previewRows, 2) << "the blank line adds no row";
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes.back().text, "Imported 2 Records.");
    EXPECT_EQ(messages.boxes.back().caption, "Import completed");
    // The inner query sorts the names before group_concat joins them, so the expected text does
    // not depend on the order of insertion.
    EXPECT_EQ(scalar("SELECT group_concat(Name || '/' || AddressLine2, ';') FROM "
                     "(SELECT Name, AddressLine2 FROM Customer ORDER BY Name)"),
              "Nadia Farouk/Portside;Tomas Lindqvist/Eastfield");
}

} // namespace
