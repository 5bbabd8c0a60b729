// The query cache's row files, changed under an open record set: every walk over the rows
// answers 1 or 0 and keeps the cache usable.
#include "database/zekDatabaseCache.h"
#include "support/FuzzSupport.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = fuzz::folder() + "cache/";
    std::filesystem::create_directories(folder);
    zekDatabaseCache cache(fuzz::wide(folder));
    fuzz::check(cache.createTable(u"Items") == 1, "a table is made");
    fuzz::check(cache.addColumn(u"Items", u"Name", u"varchar", 80, 100, 0, 0, 0, 0, 0, u"") == 1, "a column");
    for (const char16_t* name : {u"a", u"b", u"c"}) {
        fuzz::check(cache.executeSql(zekString(u"INSERT INTO Items (zekuid, Name) VALUES ('k") + name +
                                     u"', '" + name + u"')") == 1,
                    "a row is stored");
    }

    int handle = 0;
    fuzz::check(cache.RecordsetCreate(handle) == 1, "a record set is made");
    fuzz::check(cache.RecordsetOpen(handle, u"Items", u"Name", 1) == 1, "the record set opens");
    std::string rowFile;
    // The loop keeps the last path it meets, so it counts on the folder holding just the open
    // record set's file; directory order is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) rowFile = entry.path().string();
    fuzz::check(!rowFile.empty(), "the record set has a row file");
    // Written after RecordsetOpen has succeeded, so what the calls below read from disk is the
    // fuzzer's bytes, not the three rows stored above.
    fuzz::writeFile(rowFile, data, size);

    std::int64_t count = 0;
    cache.RecordsetGetRecordCount(handle, count);
    // One row past the count is tried as well: a count of 3 moves to rows 0, 1, 2 and 3. Results
    // are dropped because a damaged row may be refused; only a crash would matter here.
    for (std::int64_t row = 0; row < count + 1; ++row) {
        cache.RecordsetMoveTo(handle, row);
        zekString value;
        cache.RecordsetGetFieldValue(handle, u"Name", value);
        cache.RecordsetSetFieldValue(handle, u"Name", u"changed");
        zekString key;
        cache.RecordsetUpdate(handle, key);
    }
    // Delete, add and update run on the same handle after the damage, so the requery starts from
    // whatever state they left.
    cache.RecordsetMoveTo(handle, 0);
    cache.RecordsetDelete(handle);
    cache.RecordsetAddNew(handle);
    cache.RecordsetSetFieldValue(handle, u"Name", u"new");
    zekString key;
    cache.RecordsetUpdate(handle, key);
    // From here success is demanded again, whatever the row file held.
    fuzz::check(cache.RecordsetRequery(handle) == 1, "the rows read again from the table");
    fuzz::check(cache.RecordsetClose(handle) == 1, "the record set closes");
    return 0;
}
