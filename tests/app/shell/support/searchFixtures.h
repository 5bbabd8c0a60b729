#pragma once

// A schema-built SQLite file with a few customers, products, parts, categories and orders, the
// fake native layer, recorded message boxes, and a way to reach the dialog that is open on top.

#include "ui/dialogs/support/languageFixtures.h"
#include "ui/grids/zekGrid.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>

// The "|"-joined parts in sorted order, for lists whose order the database chooses.
inline std::string sortedJoined(const std::string& joined) {
    std::vector<std::string> parts;
    std::stringstream in(joined);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "|") + p;
    return out;
}

#ifdef QUVO_IMAGES_FOLDER
// Points the application's images folder at the one made at build time while it lives, so that
// buttons keep the paths of the images they name.
class BuiltImagesFolder {
public:
    BuiltImagesFolder()
        : data(getApplication().getDataFolder()), images(getApplication().getImagesFolder()),
          settings(getApplication().getSettingsPath()) {
        getApplication().setFolders(data, zekString::utf8ToWide(QUVO_IMAGES_FOLDER), settings);
    }
    ~BuiltImagesFolder() { getApplication().setFolders(data, images, settings); }
    BuiltImagesFolder(const BuiltImagesFolder&) = delete;
    BuiltImagesFolder& operator=(const BuiltImagesFolder&) = delete;

    // The file name of an image path, empty when the button got none.
    static std::string fileName(const zekString& path) {
        const std::string text = path.toUtf8();
        return text.substr(text.find_last_of('/') + 1);
    }

private:
    zekString data, images, settings;
};
#endif

class SearchFixture : public ::testing::Test {
protected:
    // Adds a row; its zekuid.
    std::string add(const zekString& table, const std::vector<std::pair<zekString, zekString>>& values) {
        IDatabase& db = database.records.db;
        int handle = 0;
        zekString zekuid, nativeId;
        if (!db.RecordsetCreate(handle)) return "";
        if (db.RecordsetOpenNew(handle, table) && db.RecordsetAddNew(handle)) {
            for (const auto& [column, value] : values) db.RecordsetSetFieldValue(handle, column, value);
            db.RecordsetUpdate(handle, zekuid, nativeId);
        }
        db.RecordsetClose(handle);
        return zekuid.toUtf8();
    }
    void deactivate(const std::string& table, const std::string& zekuid) {
        ASSERT_TRUE(
            database.records.exec("UPDATE " + table + " SET IsActive = 'N' WHERE zekuid = '" + zekuid + "'"));
    }
    // An active customer (deactivated afterwards when asked); its zekuid.
    std::string addCustomer(const char16_t* first, const char16_t* last, const char16_t* phone,
                            bool active = true) {
        const std::string id = add(u"Customer", {{u"FirstName", first},
                                                 {u"LastName", last},
                                                 {u"Name", zekString(first) + u" " + last},
                                                 {u"Telephone", phone},
                                                 {u"AddressLine1", u"1 Main St"}});
        // New rows are always stored active.
        if (!active) deactivate("Customer", id);
        return id;
    }
    std::string nativeIdOf(const std::string& table, const std::string& zekuid) {
        return database.records.scalar("SELECT NativeID FROM " + table + " WHERE zekuid = '" + zekuid + "'");
    }

    // The window opened last that is still there, as the wanted kind (null when it is another).
    template <class T> T* top() {
        if (scope.platform.live.empty()) return nullptr;
        return dynamic_cast<T*>(scope.platform.live.back()->getUserData());
    }
    // Runs the step once the next modal loop pumps.
    void then(std::function<void()> step) { scope.platform.then(std::move(step)); }

    // One column of every row the grid or table shows, joined by "|".
    template <class Rows> static std::string column(Rows& grid, const zekString& name) {
        std::string joined;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            zekString value;
            grid.getValue(row, name, value);
            joined += (row ? "|" : "") + value.toUtf8();
        }
        return joined;
    }

    SchemaDatabase database;
    FakePlatformScope scope;
    apptest::MessageLog messages;
    zekFrame owner;
};
