/*
 * Keeps the tax percentages as a history of dated rows, in which a blank end date marks a row as
 * still open. Loading scans the table for the open row that applies today; saving adds a row and
 * then puts an end date on one older open row. Both close each record set they open before they
 * return.
 */
#include "records/operations/TaxRate.h"

#include "foundation/dates.h"

#include <cmath>

namespace {

// A change of a cent of a percent counts, also where the binary difference falls just short of it.
bool rateChanged(const zekString& stored, const zekString& typed) {
    // From 8.25 to 8.26 counts as a change, while 8.25 to 8.255 differs by only 0.005 and does
    // not.
    return std::fabs(stored.toDouble() - typed.toDouble()) >= 0.01 - 1e-9;
}

// Takes a copy because trim works in place; an end date of blanks only counts as open too.
bool isOpenEnded(zekString endDate) {
    return endDate.trim().length() == 0;
}

} // namespace

const RecordTable<TaxRate>& TaxRate::recordTable() {
    using T = TaxRate;
    static const RecordTable<T> table{u"TaxRate",
                                      {
                                          recordColumn(u"TaxEffectiveDate", 10, &T::TaxEffectiveDate),
                                          recordColumn(u"TaxEndDate", 10, &T::TaxEndDate),
                                          recordColumn(u"Tax1Rate", 0, &T::Tax1Rate),
                                          recordColumn(u"Tax2Rate", 0, &T::Tax2Rate),
                                          recordColumn(u"Tax3Rate", 0, &T::Tax3Rate),
                                      },
                                      {}};
    return table;
}

int TaxRate::loadCurrent() {
    clear();
    int handle = recordOpen(tableName(), {});
    if (!handle) return 0;
    IDatabase* db = getRecordDatabase();
    zekString today;
    todayYmd(today);
    zekString best;
    int found = 0;
    if (db->RecordsetMoveFirst(handle)) {
        do {
            zekString endDate, effectiveDate;
            db->RecordsetGetFieldValue(handle, u"TaxEndDate", endDate);
            // In a do-while loop, continue jumps to the condition, so a skipped row still moves
            // the record set on.
            if (!isOpenEnded(endDate)) continue;
            db->RecordsetGetFieldValue(handle, u"TaxEffectiveDate", effectiveDate);
            // A rate set up ahead of time is not in force yet.
            if (effectiveDate.length() == 0 || effectiveDate.compareNoCase(today) > 0) continue;
            // Keeps the latest date seen so far: with today on day 15 and open rows effective on
            // days 1, 10 and 20, day 20 is passed over and day 10 wins, in whatever order the rows
            // come. Of two rows with the same date the first one stays.
            if (best.length() > 0 && effectiveDate.compareNoCase(best) <= 0) continue;
            best = effectiveDate;
            found = loadFromRecordset(handle);
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    return found;
}

int TaxRate::save(zekString& message) {
    if (zekuid.length() > 0) {
        int handle = recordOpen(tableName(), {{u"zekuid", zekuid}});
        if (!handle) return 1;
        IDatabase* db = getRecordDatabase();
        int write = 0;
        if (db->RecordsetMoveFirst(handle)) {
            // A separate record, so that the newly entered rates in this one are not overwritten
            // before the comparison.
            TaxRate stored;
            stored.loadFromRecordset(handle);
            write = isOpenEnded(stored.TaxEndDate) &&
                    (rateChanged(stored.Tax1Rate, Tax1Rate) || rateChanged(stored.Tax2Rate, Tax2Rate) ||
                     rateChanged(stored.Tax3Rate, Tax3Rate));
        }
        recordClose(handle);
        if (!write) return 1;
    }

    // Always a new row, also for a record that stood for an older one.
    zekString today;
    todayYmd(today);
    zekString newZekuid, newNativeId;
    // No end date is given, as the new row is the open one. The empty newZekuid makes this an
    // addition rather than an update.
    std::vector<ColumnValuePair> values{{u"TaxEffectiveDate", today},
                                        {u"Tax1Rate", Tax1Rate},
                                        {u"Tax2Rate", Tax2Rate},
                                        {u"Tax3Rate", Tax3Rate}};
    if (!recordWriteRow(tableName(), newZekuid, newNativeId, values, message)) return 0;
    // Must be set before the search below, which uses it to pass over the row just added; that row
    // is open as well and would otherwise be a candidate for ending.
    zekuid = newZekuid;
    NativeID = newNativeId;
    TaxEffectiveDate = today;

    // End the rates in force until now: the most recently updated other open row, one at most.
    int handle = recordOpen(tableName(), {});
    if (!handle) return 1;
    IDatabase* db = getRecordDatabase();
    zekString endingZekuid, endingNativeId;
    if (db->RecordsetMoveFirst(handle)) {
        do {
            zekString rowZekuid, endDate;
            db->RecordsetGetFieldValue(handle, u"zekuid", rowZekuid);
            db->RecordsetGetFieldValue(handle, u"TaxEndDate", endDate);
            if (!isOpenEnded(endDate) || rowZekuid.equalsNoCase(zekuid)) continue;
            endingZekuid = rowZekuid;
            break;
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    if (endingZekuid.length() == 0) return 1;

    // A change made on day 15 ends the older row on day 14, so the two periods do not overlap.
    zekString endDate = TaxEffectiveDate;
    previousDay(endDate);
    zekString ignored;
    return recordWriteRow(tableName(), endingZekuid, endingNativeId, {{u"TaxEndDate", endDate}}, ignored);
}
