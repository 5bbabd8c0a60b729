// A fresh build makes each table in one statement; a table that exists with only the standard
// columns gains the rest one ALTER TABLE at a time. Both must end as the same schema.
#include "database/zekDatabase.h"
#include "records/core/recordContext.h"
#include "records/operations/schemaBuilder.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Per table: "name type notnull default pk size" of each column in order, then every index with
// its uniqueness and columns.
std::map<std::string, std::vector<std::string>> shapeOf(zekDatabase& db) {
    std::map<std::string, std::vector<std::string>> shape;
    auto* handle = static_cast<sqlite3*>(db.getConnectionHandle());
    auto rows = [handle](const std::string& sql) {
        std::vector<std::string> result;
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const auto* text = sqlite3_column_text(s, i);
                row += std::string(i ? " " : "") + (text ? reinterpret_cast<const char*>(text) : "<null>");
            }
            result.push_back(row);
        }
        sqlite3_finalize(s);
        return result;
    };
    std::vector<zekString> tables;
    EXPECT_EQ(db.getTableNames(tables), 1);
    for (const zekString& table : tables) {
        const std::string name = table.toUtf8();
        std::vector<std::string>& lines = shape[name];
        std::vector<ColumnDescription> described;
        db.getColumnNames(table, described);
        std::vector<std::string> info =
            rows("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('" + name + "')");
        EXPECT_EQ(info.size(), described.size()) << name;
        for (size_t i = 0; i < info.size() && i < described.size(); ++i)
            lines.push_back(info[i] + " " + std::to_string(described[i].size));
        for (const std::string& index :
             rows("SELECT name, \"unique\" FROM pragma_index_list('" + name + "') ORDER BY name")) {
            std::string indexName = index.substr(0, index.find(' '));
            std::string columns;
            for (const std::string& column : rows("SELECT name FROM pragma_index_info('" + indexName + "')"))
                columns += " " + column;
            lines.push_back("index " + index + columns);
        }
    }
    return shape;
}

zekString fileIn(const std::filesystem::path& folder, const char* name) {
    zekString path;
    path.assignUtf8((folder / name).string());
    return path;
}

TEST(SchemaShapeTest, AFreshBuildIsTheSchemaThatColumnByColumnBuildingGives) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zekschema-shape-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    zekDatabase fresh, stepwise;
    zekString message;
    ASSERT_EQ(fresh.createDatabase(fileIn(folder, "fresh.db"), u"", u"", u"", u"", u"", 0), 1);
    setRecordDatabase(&fresh);
    ASSERT_EQ(createDatabaseSchema(&fresh, message), 1) << message.toUtf8();

    // The same tables with the standard columns alone, then the build adds every other column.
    ASSERT_EQ(stepwise.createDatabase(fileIn(folder, "stepwise.db"), u"", u"", u"", u"", u"", 0), 1);
    std::vector<zekString> tables;
    ASSERT_EQ(fresh.getTableNames(tables), 1);
    std::vector<ColumnDescription> present;
    for (const zekString& table : tables)
        if (stepwise.getColumnNames(table, present) && present.empty() && table.toUtf8() != "sqlite_sequence")
            ASSERT_EQ(stepwise.createTable(table), 1) << table.toUtf8();
    setRecordDatabase(&stepwise);
    ASSERT_EQ(createDatabaseSchema(&stepwise, message), 1) << message.toUtf8();

    const auto expected = shapeOf(stepwise);
    const auto built = shapeOf(fresh);
    EXPECT_GT(built.size(), 60u);
    EXPECT_EQ(built, expected);

    // A rebuild of an up-to-date database tries to make or alter no table, not even in a
    // statement the engine would refuse.
    int changes = 0;
    auto count = [](void* context, int action, const char*, const char*, const char*, const char*) {
        if (action == SQLITE_ALTER_TABLE || action == SQLITE_CREATE_TABLE) ++*static_cast<int*>(context);
        return SQLITE_OK;
    };
    auto* handle = static_cast<sqlite3*>(fresh.getConnectionHandle());
    setRecordDatabase(&fresh);
    sqlite3_set_authorizer(handle, count, &changes);
    EXPECT_EQ(createDatabaseSchema(&fresh, message), 1) << message.toUtf8();
    sqlite3_set_authorizer(handle, nullptr, nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(shapeOf(fresh), expected);

    setRecordDatabase(nullptr);
    fresh.RecordsetCloseAll();
    stepwise.RecordsetCloseAll();
    fresh.close();
    stepwise.close();
    std::filesystem::remove_all(folder);
}

} // namespace
