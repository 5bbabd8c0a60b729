// render-data-dialogs: the label translation editor, the incremental search, the file dialog
// and the database export dialog, each built as its opener would show it and its content painted
// onto an off-screen image, one PNG each. The search runs over a small SQLite file of its own.
//
//     render-data-dialogs <output folder> [theme]

#include "database/zekDatabase.h"
#include "records/core/Customer.h"
#include "tools/renderSupport.h"
#include "ui/dialogs/zekDatabaseExportDialog.h"
#include "ui/dialogs/zekFileDialog.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/dialogs/zekLanguageLabelValuesDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"

#include <filesystem>
#include <string>

namespace {

// Paints four dialogs in turn, each filled with sample content and handed to renderDialog, whose
// results are folded into one flag that becomes the exit code. Three are painted before a database
// is opened here. The search needs rows, so seedCustomers creates a database file, has Customer
// build its table and inserts three customers, stopping at the first step that fails. main then
// makes that database the application's own for as long as the search is in use, and takes it back
// before closing it.
bool seedCustomers(zekDatabase& db, const std::string& file) {
    if (!db.createDatabase(zekString::utf8ToWide(file), zekString(), zekString(), zekString(), zekString(),
                           zekString(), 0) ||
        !Customer::createSchema(&db))
        return false;
    return db.executeSql(
               u"INSERT INTO Customer(zekuid,updatedatetime,locationid,isactive,Name,LastName) VALUES "
               u"('1','20260101000000','1','Y','Ann Smith','Smith'),"
               u"('2','20260101000000','1','Y','Bob Smithers','Smithers'),"
               u"('3','20260101000000','1','Y','Carla Goldsmith','Goldsmith')") == 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string folder;
    if (!startRendering(argc, argv, "render-data-dialogs <output folder> [theme]", folder)) return 2;
    folder += "/";
    bool ok = true;

    zekLanguageLabelValuesDialog labels;
    labels.setLabel(u"Total Due");
    zekDictionary values;
    values.setValue(u"english", u"Total Due");
    values.setValue(u"spanish", u"Total a pagar");
    values.setValue(u"french", u"Total d\u00fb");
    labels.setValues(values);
    // The call stands left of && so that it runs even after an earlier failure; with ok first, one
    // failed picture would skip all later ones.
    ok = renderDialog(labels, folder + "label-translations-dialog.png", false) && ok;

    zekDatabaseExportDialog exportDialog;
    WindowEvent opening;
    // The opening step runs before the fields are set, so it cannot overwrite the connection type
    // and database name shown in the picture.
    exportDialog.onOpening(opening);
    exportDialog.connectionType.selectText(u"SQLSERVER");
    exportDialog.applicationDatabase.setText(u"QuvoCellular");
    ok = renderDialog(exportDialog, folder + "database-export-dialog.png", false) && ok;

    zekFileDialog files;
    files.browser.setFolder(zekString::utf8ToWide(std::filesystem::current_path().string()));
    ok = renderDialog(files, folder + "file-dialog.png") && ok;

    const std::string data = (std::filesystem::temp_directory_path() / "render-data-dialogs.db").string();
    // A file left by an interrupted run would already hold the table and the keys 1 to 3. Removing
    // a file that does not exist is no error.
    std::filesystem::remove(data);
    zekDatabase db;
    if (seedCustomers(db, data)) {
        getApplication().setDatabase(&db);
        zekIncrementalSearchDialog search;
        search.setTitle(u"Customer Selection");
        search.setTable(u"Customer", u"Name", 1);
        search.addColumn({u"Name", u"Name", 300, 1, 0});
        search.addColumn({u"LastName", u"Last Name", 300, 1, 0});
        search.addSearchField(u"Name", u"Name");
        search.addSearchField(u"LastName", u"Last Name");
        search.setResultColumns(u"zekuid", u"Name");
        search.addButton(u"New Customer", u"NEW");
        search.addButton(u"Walk-in Customer", u"WALKIN");
        search.onOpening(opening);
        // Ignoring case, "smith" starts Smith and Smithers but ends Goldsmith, so the picture
        // tells a match anywhere in the name from a match at its start.
        search.searchField.setText(u"smith");
        search.search();
        ok = renderDialog(search, folder + "incremental-search-dialog.png", false) && ok;
        // db is a local and the application holds only a pointer to it, so the pointer is cleared
        // while the database is still open.
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    } else {
        ok = false;
    }
    std::filesystem::remove(data);
    return ok ? 0 : 1;
}
