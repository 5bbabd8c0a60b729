#pragma once

#include "database/IDatabase.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// An in-memory database object for testing the record-set store without an engine. Tables hold
// text rows; filters understand the comparison and LIKE words on the columns' texts (without
// regard to case, as the real SQL compares); rows come in NativeID order unless a sort column is
// given. Every write can be made to fail.
class FakeDatabase : public IDatabase {
public:
    struct Table {
        std::vector<zekString> columns;
        std::vector<std::vector<zekString>> rows;
    };

    FakeDatabase();

    // A table with NativeID, zekuid and isactive followed by the given columns.
    void addTable(const zekString& table, const std::vector<zekString>& columns);
    // Adds a row (isactive "Y" unless given) and returns its zekuid.
    zekString addRow(const zekString& table, const std::vector<ColumnValuePair>& values);
    // Number of rows and one value of a row found by its zekuid ("" when absent).
    int rowCount(const zekString& table) const;
    zekString valueOf(const zekString& table, const zekString& zekuid, const zekString& column) const;

    void setTempFolderPath(const zekString& path) { m_tempFolderPath = path; }
    RecordsetSlot* slot(int handle) { return findSlot(handle); }
    size_t slotCount() const { return m_slots.size(); }

    // Failure switches: the operation sets an error text and returns 0.
    bool failFetch = false;
    bool failInsert = false;
    bool failUpdate = false;
    bool failDelete = false;

    // What the record-set layer asked for.
    std::vector<std::pair<std::int64_t, int>> fetches;
    int openWithFiltersCalls = 0;
    int openWithClauseCalls = 0;
    int insertCalls = 0;
    int updateCalls = 0;
    std::vector<RecordsetFilter> lastFilters;
    zekString lastClause;
    std::vector<ColumnValuePair> lastInsertPairs;
    std::vector<ColumnValuePair> lastUpdatePairs;
    zekString lastUpdateZekuid;

    int openWithClause(int handle, const zekString& table, const zekString& clause, std::int64_t firstRow,
                       int rowCount) override;
    int openWithFilters(int handle, const zekString& table, const std::vector<RecordsetFilter>& filters,
                        const zekString& sortColumn, int ascending, std::int64_t firstRow,
                        int rowCount) override;
    int openEmpty(int handle, const zekString& table) override;
    int fetchPage(int handle, std::int64_t firstRow, int rowCount) override;
    int selectByZekuid(const zekString& table, std::int64_t unused, const zekString& zekuid,
                       std::vector<ColumnValuePair>& pairs) override;
    int insertRecord(int handle, const zekString& table, const std::vector<ColumnValuePair>& pairs,
                     std::int64_t& rowPosition, zekString& zekuid, zekString& nativeId) override;
    int updateRecord(int handle, const zekString& table, std::int64_t unused, const zekString& zekuid,
                     const std::vector<ColumnValuePair>& pairs) override;
    int deleteRecord(int handle, const zekString& table, std::int64_t rowPosition,
                     const zekString& zekuid) override;
    int deleteMatching(int handle, std::int64_t firstRow, std::int64_t rowCount) override;
    int createDatabase(const zekString&, const zekString&, const zekString&, const zekString&,
                       const zekString&, const zekString&, int) override;
    int connect(const zekString&, const zekString&, const zekString&, const zekString&, const zekString&,
                const zekString&, int) override;
    int open(const zekString& path) override;
    int close() override;
    void* getConnectionHandle() override { return nullptr; }
    zekString getLengthFunctionName() override { return zekString(u"LENGTH"); }
    int createTable(const zekString& table) override;
    int addColumn(const zekString& table, const zekString& column, const zekString& typeName, int, int, int,
                  int, int, int, int, const zekString&) override;
    int createIndex(const zekString&, const zekString&, int) override { return 1; }
    int beginTransaction() override { return 1; }
    int commitTransaction() override { return 1; }
    int rollbackTransaction() override { return 1; }
    int executeSql(const zekString& sql) override;
    int getTableNames(std::vector<zekString>& names) override;
    int getColumnNames(const zekString& table, std::vector<ColumnDescription>& columns) override;
    int exportToTextFile(const zekString&) override { return 0; }
    // Each copy is noted as "kind|arguments..." and answers exportAnswer.
    int exportToSqlServer(const zekString& connection, const zekString& name) override {
        return noteExport({u"sqlserver", connection, name});
    }
    int exportToMariaDb(const zekString& host, int port, const zekString& name, const zekString& user,
                        const zekString& password) override {
        return noteExport({u"mariadb", host, zekString::fromInt(port), name, user, password});
    }
    int exportToDb2(const zekString& connection, const zekString& name) override {
        return noteExport({u"db2", connection, name});
    }
    int exportToSqlite(const zekString& name) override { return noteExport({u"sqlite", name}); }
    std::vector<zekString> exports;
    int exportAnswer = 1;
    int selectActiveByField(const zekString&, const std::vector<zekString>&,
                            const std::vector<zekString>&) override {
        return 0;
    }

private:
    int noteExport(std::initializer_list<zekString> parts) {
        zekString line;
        for (const zekString& part : parts) line = line.length() == 0 ? part : line + u"|" + part;
        exports.push_back(line);
        return exportAnswer;
    }
    struct Query {
        zekString table;
        std::vector<RecordsetFilter> filters;
        zekString sortColumn;
        int ascending = 1;
    };

    Table* findTable(const zekString& table);
    const Table* findTable(const zekString& table) const;
    // Row indexes of the table that the record set's query selects, in query order.
    std::vector<size_t> matchingRows(const Query& query);
    // Stores the query of a record set, counts its rows and loads the first page.
    int openQuery(int handle, const Query& query, const zekString& queryText, std::int64_t firstRow,
                  int rowCount);

    std::map<std::u16string, Table> m_tables;
    std::map<int, Query> m_queries;
    int m_nextId = 1;
};
