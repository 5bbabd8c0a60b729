#pragma once

#include "database/zekDatabase.h"
#include "foundation/zekString.h"

#include <string>

// A fresh SQLite file in a private folder of its own, opened as the records' database object, with
// a stored-value key set, the logged-in user "EMP-1" and the fast password hash. Tables are made by
// the records' own createSchema: `RecordTestDatabase db; db.create<Customer, Employee>();`.
// Everything is undone when the object goes.
class RecordTestDatabase {
public:
    RecordTestDatabase();
    ~RecordTestDatabase();
    RecordTestDatabase(const RecordTestDatabase&) = delete;
    RecordTestDatabase& operator=(const RecordTestDatabase&) = delete;

    template <class... Records> void create() { (Records::createSchema(&db), ...); }

    // First column of the first row of a SELECT, as text; "<none>" without a row.
    std::string scalar(const std::string& sql);
    // The value of one column of the row with that zekuid ("<none>" when there is no such row).
    std::string column(const std::string& table, const zekString& zekuid, const std::string& column);
    long long count(const std::string& table);
    // Runs a statement; false (with the error in lastError) when the engine refuses it.
    bool exec(const std::string& sql);
    std::string lastError();
    // Makes a business location known and current ("1" is always known).
    bool useLocation(const std::string& locationNumber);

    const std::string& folder() const { return m_folder; }
    zekDatabase db;

private:
    std::string m_folder;
};

std::string utf8(const zekString& text);
