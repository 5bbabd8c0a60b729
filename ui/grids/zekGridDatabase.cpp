/*
 * Shows the rows of one table of the application database through a record set and puts off the
 * full count. load asks how many rows are known and, if the total is pending, starts a timer whose
 * tick takes the count and repaints. Until then hasRow and shownRowCount answer from the known
 * rows and ask for the full count only when those do not suffice. The row methods move the record
 * set to a row before they act on it, and return early while the open flag is 0.
 */
#include "ui/grids/zekGridDatabase.h"

#include "database/IDatabase.h"
#include "ui/windowing/zekApplication.h"

namespace {

IDatabase* database() {
    return getApplication().getDatabase();
}

} // namespace

zekGridDatabase::zekGridDatabase() {
    className = u"zekGrid";
}

zekGridDatabase::~zekGridDatabase() {
    close();
}

void zekGridDatabase::close() {
    // Stopped before the open check, so that no tick meant for an earlier record set stays armed.
    countTimer.stop();
    if (!open) return;
    if (IDatabase* db = database()) db->RecordsetClose(handle);
    open = 0;
}

std::int64_t zekGridDatabase::getRowCount() {
    std::int64_t count = 0;
    if (!open || !database()->RecordsetGetRecordCount(handle, count)) return 0;
    return count;
}

std::int64_t zekGridDatabase::knownRows(int& pending) {
    std::int64_t count = 0;
    pending = 0;
    if (!open || !database()->RecordsetGetKnownRecordCount(handle, count, pending)) return 0;
    return count;
}

int zekGridDatabase::hasRow(std::int64_t row) {
    int pending = 0;
    if (row < 0) return 0;
    // With 50 rows known and the count pending, row 20 is answered at once and row 60 needs the
    // full count. With nothing pending, row 60 is refused without counting.
    if (row < knownRows(pending)) return 1;
    return pending && row < getRowCount() ? 1 : 0;
}

// With 40 rows known, a page of 20 places from row 0 ends at 20, so 40 is returned and counted is
// 0. From row 30 it would end at 50, past the known rows, and the full count is taken.
std::int64_t zekGridDatabase::shownRowCount(int& counted) {
    int pending = 0;
    const std::int64_t known = knownRows(pending);
    // The rows read cover what is shown: the paint needs no count. Otherwise it takes it.
    counted = pending && selectedRow < known && firstVisibleRow + rowPlaces <= known ? 0 : 1;
    return counted ? getRowCount() : known;
}

void zekGridDatabase::timerFired(std::int64_t) {
    countTimer.stop();
    if (!open || !database()) return;
    getRowCount();
    repaint();
}

std::int64_t zekGridDatabase::addRow(int) {
    if (!open) return 0;
    IDatabase* db = database();
    if (!db->RecordsetAddNew(handle)) return -1;
    std::int64_t row = -1;
    db->RecordsetGetPosition(handle, row);
    selectAddedRow(row);
    return row;
}

int zekGridDatabase::saveChanges() {
    if (!open) return 0;
    zekString zekuid, nativeId;
    // storeValue here only sets the field, unlike the cache grid's, which updates the record
    // itself; this call does the update.
    return database()->RecordsetUpdate(handle, zekuid, nativeId);
}

int zekGridDatabase::load(const zekString& orderBy, int ascending) {
    // tableName is passed by reference, so the other load must not clear it before RecordsetOpen
    // has used it.
    return load(tableName, orderBy, ascending);
}

int zekGridDatabase::deleteRowAt(std::int64_t row) {
    if (!open) return 0;
    IDatabase* db = database();
    return db->RecordsetMoveTo(handle, row) && db->RecordsetDelete(handle) ? 1 : 0;
}

int zekGridDatabase::storeValue(std::int64_t row, const zekString& columnName, const zekString& text) {
    if (!open || !hasRow(row)) return 0;
    IDatabase* db = database();
    if (!db->RecordsetMoveTo(handle, row) || !db->RecordsetSetFieldValue(handle, columnName, text)) return 0;
    repaint();
    return 1;
}

int zekGridDatabase::fetchValue(std::int64_t row, const zekString& columnName, zekString& text) {
    text = zekString();
    if (!open || !hasRow(row)) return 0;
    IDatabase* db = database();
    return db->RecordsetMoveTo(handle, row) && db->RecordsetGetFieldValue(handle, columnName, text) ? 1 : 0;
}

int zekGridDatabase::load(const zekString& table, const zekString& orderBy, int ascending) {
    close();
    clearSelectionState();
    IDatabase* db = database();
    if (!db || !db->RecordsetCreate(handle)) return 0;
    for (const zekGridFilter& filter : filters)
        db->RecordsetAddFilterColumn(handle, filter.columnName, filter.operatorText, filter.value,
                                     filter.firstFlag, filter.secondFlag);
    db->RecordsetSetDistinctClause(handle, zekString());
    db->RecordsetSetWhereGroupByAndOrderByClause(handle, whereClause, whereValues);
    if (db->RecordsetOpen(handle, table, orderBy, ascending)) {
        open = 1;
        // Set only after a successful open: when another table fails to open, a later reload still
        // names the last one that did.
        tableName = table;
        int pending = 0;
        knownRows(pending);
        if (pending) countTimer.start(this, 0, 0);
    } else {
        zekString error;
        db->getLastError(error);
        // A record set that did not open is of no further use.
        db->RecordsetClose(handle);
        showErrorMessage(error, u"Database Error");
    }
    if (open) repaint();
    return open;
}

void zekGridDatabase::setWhereClause(const zekString& clause, const std::vector<zekString>& values) {
    // Both are kept as copies and applied by each later load, a sort by the header included, until
    // they are replaced.
    whereClause = clause;
    whereValues = values;
}
