#pragma once

// A schema-built SQLite file as the application's database, with fresh language settings and an
// empty global dictionary, and a context menu that answers from a script.

#include "foundation/zekLanguageDictionary.h"
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/schemaBuilder.h"
#include "ui/dialogs/zekLanguageSettings.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPopupMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

inline zekString wide(const std::string& text) {
    return zekString::utf8ToWide(text);
}

class SchemaDatabase {
public:
    SchemaDatabase() {
        createDatabaseSchema(&records.db);
        getApplication().setDatabase(&records.db);
        languageSettings() = zekLanguageSettings();
        getLanguageDictionary().clear();
    }
    ~SchemaDatabase() {
        getApplication().setDatabase(nullptr);
        languageSettings() = zekLanguageSettings();
        getLanguageDictionary().clear();
    }
    SchemaDatabase(const SchemaDatabase&) = delete;
    SchemaDatabase& operator=(const SchemaDatabase&) = delete;

    // A new row through a record set, so that it carries the standard columns.
    bool addRow(const zekString& table, const std::vector<std::pair<zekString, zekString>>& values) {
        IDatabase& db = records.db;
        int handle = 0;
        if (!db.RecordsetCreate(handle)) return false;
        if (!db.RecordsetOpenNew(handle, table) || !db.RecordsetAddNew(handle)) {
            db.RecordsetClose(handle);
            return false;
        }
        for (const auto& [column, value] : values) db.RecordsetSetFieldValue(handle, column, value);
        zekString zekuid, nativeId;
        const int written = db.RecordsetUpdate(handle, zekuid, nativeId);
        db.RecordsetClose(handle);
        return written == 1;
    }
    bool addTranslation(const zekString& label, const zekString& translation) {
        return addRow(u"language_dictionary", {{u"label", label}, {u"translation", translation}});
    }
    bool setLanguage(const zekString& name, const zekString& rightToLeft = u"N") {
        return addRow(u"language_settings", {{u"language_name", name}, {u"is_right_to_left", rightToLeft}});
    }
    // One column of the dictionary row of a label ("<none>" without a row).
    std::string dictionaryColumn(const std::string& label, const std::string& column) {
        return records.scalar("SELECT " + column + " FROM language_dictionary WHERE label = '" + label + "'");
    }

    RecordTestDatabase records;
};

// Answers each show with the next command of its script (0, dismissed, when it runs out).
class ScriptedMenu : public IPopupMenuPresenter {
public:
    explicit ScriptedMenu(std::vector<int> commands) : script(std::move(commands)) {
        previous = setPopupMenuPresenter(this);
    }
    ~ScriptedMenu() override { setPopupMenuPresenter(previous); }
    ScriptedMenu(const ScriptedMenu&) = delete;
    ScriptedMenu& operator=(const ScriptedMenu&) = delete;

    int present(const std::vector<zekPopupMenuItem>& items, int, int, zekWindow*) override {
        shown.push_back(items);
        if (script.empty()) return 0;
        const int command = script.front();
        script.erase(script.begin());
        return command;
    }

    std::vector<int> script;
    std::vector<std::vector<zekPopupMenuItem>> shown;

private:
    IPopupMenuPresenter* previous = nullptr;
};
