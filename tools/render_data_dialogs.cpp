// render-data-dialogs: the label translation editor, the incremental search, the file dialog
// and the database export dialog, each built as its opener would show it and its content painted
// onto an off-screen image, one PNG each. The search runs over a small SQLite file of its own.
//
//     render-data-dialogs <output folder> [theme]

#include "database/zekDatabase.h"
#include "foundation/themes.h"
#include "records/core/Customer.h"
#include "ui/dialogs/zekDatabaseExportDialog.h"
#include "ui/dialogs/zekFileDialog.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/dialogs/zekLanguageLabelValuesDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

bool render(zekDialog& dialog, const std::string& path, bool build = true) {
    if (build) {
        WindowEvent opening;
        dialog.onOpening(opening);
    }
    const int width = dialog.getWidth();
    const int height = dialog.getHeight();
    zekDrawable image;
    if (image.getNativeGraphic().createImage(width, height) != 1) return false;
    zekTablePanel& content = *dialog.getContentPanel();
    content.setBounds(0, 0, width, height);
    // The first paint lays the cells out; the second draws what depends on their sizes.
    content.paint(&image, content.getBounds());
    content.paint(&image, content.getBounds());
    if (image.getNativeGraphic().saveToPng(zekString::utf8ToWide(path)) != 1) return false;
    std::printf("%s (%s)\n", path.c_str(), dialog.getTitle().toUtf8().c_str());
    return true;
}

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
    // A running program shows no keyboard buttons: the main frame switches them off.
    getApplication().setOnScreenKeyboardEnabled(0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render-data-dialogs <output folder> [theme]\n");
        return 2;
    }
    const std::string folder = argv[1] + std::string("/");
    setColorTheme(argc > 2 ? zekString::utf8ToWide(argv[2]) : zekString(u"taupe"));
    bool ok = true;

    zekLanguageLabelValuesDialog labels;
    labels.setLabel(u"Total Due");
    zekDictionary values;
    values.setValue(u"english", u"Total Due");
    values.setValue(u"spanish", u"Total a pagar");
    values.setValue(u"french", u"Total d\u00fb");
    labels.setValues(values);
    ok = render(labels, folder + "label-translations-dialog.png", false) && ok;

    zekDatabaseExportDialog exportDialog;
    WindowEvent opening;
    exportDialog.onOpening(opening);
    exportDialog.connectionType.selectText(u"SQLSERVER");
    exportDialog.applicationDatabase.setText(u"QuvoCellular");
    ok = render(exportDialog, folder + "database-export-dialog.png", false) && ok;

    zekFileDialog files;
    files.browser.setFolder(zekString::utf8ToWide(std::filesystem::current_path().string()));
    ok = render(files, folder + "file-dialog.png") && ok;

    const std::string data = (std::filesystem::temp_directory_path() / "render-data-dialogs.db").string();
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
        search.searchField.setText(u"smith");
        search.search();
        ok = render(search, folder + "incremental-search-dialog.png", false) && ok;
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    } else {
        ok = false;
    }
    std::filesystem::remove(data);
    return ok ? 0 : 1;
}
