// Imports a delimited customer list through the data import's own path (the file read, the
// preview grid filled and read back, each row built into a Customer and saved by Customer::save,
// all in one transaction) and through bare prepared statements that run the same duplicate
// look-up and insert per row in one transaction over the rows the same reader gives; prints both
// times and their ratio (goal: within 3x).
//
//   bench_data_import [rows]
//
// rows: customers in the file (default 10000), eight fields each. Each side imports into a fresh
// schema-built SQLite file of its own; afterwards both files must hold every row. Numbers are
// printed with the C locale, which this program never changes.
#include "app/settings/DataImportDialog.h"
#include "app/shell/startupSteps.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDataImport.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFields = 8;
const char16_t* const kMapped[kFields] = {u"FIRST NAME",      u"LAST NAME", u"ADDRESS LINE 1",
                                          u"ADDRESS LINE 2",  u"TELEPHONE", u"EMAIL ADDRESS",
                                          u"INITIAL BALANCE", u"NOTE"};
const char* const kColumns[kFields] = {"FirstName", "LastName", "AddressLine1", "AddressLine2",
                                       "Telephone", "Email",    "Balance",      "Note"};

// Every box is answered Yes and nothing is shown.
class SilentBoxes : public IMessageServices {
public:
    void showMessage(zekComponent*, MessageKind, const zekString& text, const zekString&) override {
        last = text.toUtf8();
    }
    int askQuestion(zekComponent*, const zekString&, const zekString&, int) override { return kAnswerYes; }
    std::string last;
};

class ChosenFile : public IDialogServices {
public:
    int chooseFile(zekComponent*, bool, const zekString&, const zekString&, const zekString&,
                   const zekString&, zekString& chosen) override {
        chosen = path;
        return 1;
    }
    zekString path;
};

void writeList(const std::string& path, int rows) {
    std::ofstream out(path);
    for (int i = 0; i < rows; ++i)
        out << "First" << i << "|Last" << (i % 977) << "|" << i << " Harbour Road|Portside|555-"
            << (1000 + i % 9000) << "|c" << i << "@example.com|" << (i % 50) << ".25|imported customer " << i
            << "\n";
}

// A fresh file with the schema, built as the program's first start builds it.
bool openSchema(zekDatabase& db, const std::string& path) {
    db.SetConnectionType(kConnectionSqlite);
    db.createDatabase(zekString::utf8ToWide(path), u"", u"", u"", u"", u"", 0);
    if (!db.connect(zekString::utf8ToWide(path), u"", u"", u"", u"", u"", 0)) return false;
    getApplication().setDatabase(&db);
    installRecordContext();
    return createDatabaseSchema(&db) == 1;
}

// The dialog's path: choose the file, map the eight fields, preview, import. The import's closing
// message is the answer.
std::string importThroughDialog(const std::string& file, double& previewMs) {
    ChosenFile files;
    files.path = zekString::utf8ToWide(file);
    setDialogServices(&files);
    SilentBoxes boxes;
    setMessageServices(&boxes);
    {
        DataImportDialog dialog;
        dialog.kindSelector.selectValue(u"CUSTOMERS");
        dialog.selectImportType(u"CUSTOMERS");
        dialog.chooseTextFile();
        dialog.fieldCountField.setText(zekString::fromInt(kFields));
        for (std::int64_t row = 0; row < dialog.mappingGrid.getRowCount(); ++row) {
            zekString target;
            dialog.mappingGrid.getValue(row, DataImportDialog::kTargetColumn, target);
            for (int f = 0; f < kFields; ++f)
                if (target.compare(kMapped[f]) == 0)
                    dialog.mappingGrid.setValue(row, DataImportDialog::kSourceColumn,
                                                zekString::fromInt(f + 1));
        }
        const BenchClock::time_point previewStart = BenchClock::now();
        dialog.preview();
        previewMs = millisecondsSince(previewStart);
        dialog.saveImportedRows();
    }
    setMessageServices(nullptr);
    setDialogServices(nullptr);
    return boxes.last;
}

// The rows as the import's reader gives them.
class Rows : public zekDataImportListener {
public:
    int importRow(std::vector<zekString> fields) override {
        std::vector<std::string> row;
        for (zekString& field : fields) row.push_back(field.trim().toUtf8());
        rows.push_back(row);
        return 1;
    }
    std::vector<std::vector<std::string>> rows;
};

// The bare path: the same look-up of an active customer of that first name, last name and street
// and the same insert of every column, prepared once, in one transaction.
bool importBare(const std::string& path, const std::string& file, int& inserted) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    std::vector<std::string> columns;
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA table_info(Customer)", -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        if (name != "NativeID") columns.push_back(name);
    }
    sqlite3_finalize(info);
    std::string names, marks;
    for (const std::string& c : columns) {
        names += (names.empty() ? "" : ", ") + c;
        marks += marks.empty() ? "?" : ", ?";
    }
    const std::string insertSql = "INSERT INTO Customer (" + names + ") VALUES (" + marks + ")";
    sqlite3_stmt* find = nullptr;
    sqlite3_stmt* insert = nullptr;
    bool ok =
        sqlite3_prepare_v2(db,
                           "SELECT 1 FROM Customer WHERE FirstName = ? AND LastName = ? AND AddressLine1 = ? "
                           "AND IsActive <> 'N' LIMIT 1",
                           -1, &find, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, insertSql.c_str(), -1, &insert, nullptr) == SQLITE_OK;
    Rows reader;
    zekDataImport().readTextRows(zekString::utf8ToWide(file), u'|', kFields, 0, &reader);
    ok = ok && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    inserted = 0;
    for (size_t r = 0; ok && r < reader.rows.size(); ++r) {
        const std::vector<std::string>& row = reader.rows[r];
        for (int f = 0; f < 3; ++f) sqlite3_bind_text(find, f + 1, row[f].c_str(), -1, SQLITE_TRANSIENT);
        const bool duplicate = sqlite3_step(find) == SQLITE_ROW;
        sqlite3_reset(find);
        if (duplicate) continue;
        for (size_t c = 0; c < columns.size(); ++c) {
            std::string value;
            if (columns[c] == "zekuid") value = "BARE" + std::to_string(r);
            if (columns[c] == "Name") value = row[0] + " " + row[1];
            if (columns[c] == "IsActive") value = "Y";
            for (int f = 0; f < kFields; ++f)
                if (columns[c] == kColumns[f]) value = row[static_cast<size_t>(f)];
            sqlite3_bind_text(insert, static_cast<int>(c) + 1, value.c_str(), -1, SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        ++inserted;
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_finalize(find);
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

long long countCustomers(zekDatabase& db) {
    ReadOnlyCursor cursor;
    if (!cursor.open(db.getNativeConnection(), kConnectionSqlite,
                     zekString(u"SELECT COUNT(*) FROM Customer")) ||
        !cursor.moveNext())
        return -1;
    return cursor.getFieldValueAt(0).toInt64();
}

} // namespace

int main(int argc, char** argv) {
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const BenchFolder folder("zekimportbench");
    if (folder.path.empty()) return 1;
    const std::string file = folder.path + "/customers.txt";
    writeList(file, rows);
    const unsigned char key[16] = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5};
    setStoredValueKey(key);
    zekApplication& application = getApplication();
    application.setFolders(zekString::utf8ToWide(folder.path), zekString::utf8ToWide(folder.path + "/images"),
                           zekString::utf8ToWide(folder.path + "/bench.ini"));

    zekDatabase bareDb;
    if (!openSchema(bareDb, folder.path + "/bare.db")) return fail("the bare database", bareDb);
    application.setDatabase(nullptr);
    bareDb.close();
    zekDatabase dialogDb;
    if (!openSchema(dialogDb, folder.path + "/dialog.db")) return fail("the dialog's database", dialogDb);
    const BenchClock::time_point dialogStart = BenchClock::now();
    double previewMs = 0;
    const std::string closing = importThroughDialog(file, previewMs);
    const double dialogMs = millisecondsSince(dialogStart);
    const long long dialogRows = countCustomers(dialogDb);
    application.setDatabase(nullptr);
    dialogDb.close();

    int bareRows = 0;
    const BenchClock::time_point bareStart = BenchClock::now();
    if (!importBare(folder.path + "/bare.db", file, bareRows)) {
        std::fprintf(stderr, "the bare import failed\n");
        return 1;
    }
    const double bareMs = millisecondsSince(bareStart);

    std::printf("%d customer rows: dialog %.0f ms (preview %.0f ms; %s), bare statements %.0f ms (%d rows)\n",
                rows, dialogMs, previewMs, closing.c_str(), bareMs, bareRows);
    if (dialogRows != rows || bareRows != rows) {
        std::fprintf(stderr, "rows stored: dialog %lld, bare %d, of %d\n", dialogRows, bareRows, rows);
        return 1;
    }
    std::printf("ratio dialog/bare: %.2f (goal: within 3x)\n", dialogMs / std::max(bareMs, 0.001));
    return 0;
}
