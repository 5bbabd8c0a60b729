/*
 * Gives the customer screens their way to the application's database and the figures read from it.
 * The balance functions build a statement and hand it to readCustomerFigure(), which opens it
 * through openCustomerCursor() and takes one column of the first row. A failure comes back as 0
 * and leaves the caller's output figure unchanged.
 */
#include "app/customers/customerScreenKit.h"

#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/paths.h"
#include "foundation/textRoutines.h"
#include "records/core/accountQueries.h"
#include "ui/windowing/zekApplication.h"

zekString customerImagePath(const zekString& file) {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

int isWalkInCustomer(const zekString& customerId) {
    zekString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    return customerId.equalsNoCase(walkIn) ? 1 : 0;
}

zekString customerLocationId() {
    // The cast gives null both for a missing database and for one of another type, so both end at
    // "1".
    if (auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase())) return db->getLocationId();
    return zekString(u"1");
}

int openCustomerCursor(ReadOnlyCursor& cursor, const SqlStatement& sql) {
    auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
    if (db == nullptr || db->getNativeConnection() == nullptr) return 0;
    return cursor.open(db->getNativeConnection(), db->GetConnectionType(), sql);
}

namespace {

// The first row's column of the statement, at two places; 0 when it gives none.
int readCustomerFigure(const zekString& sql, const char16_t* column, double& figure) {
    ReadOnlyCursor cursor;
    // The open has to come first: moveNext() is reached only on a cursor that opened.
    if (!openCustomerCursor(cursor, SqlStatement(sql)) || !cursor.moveNext()) return 0;
    figure = roundToDecimals(cursor.getFieldValue(column).toDouble(), 2);
    return 1;
}

} // namespace

int computeCustomerBalance(const zekString& customerId, double& balance) {
    zekString sql;
    return readCustomerFigure(buildCustomerSummaryQuery(sql, customerId, zekString(), zekString()),
                              u"Balance", balance);
}

int computeKeptCustomerBalance(const zekString& customerId, double historyBalance, double& kept) {
    zekString sql;
    double held = 0;
    if (!readCustomerFigure(buildCustomerHeldOrdersQuery(sql, customerId), u"HeldAmount", held)) return 0;
    // Rounded again after the sum, so 120.00 and 35.50 held are kept as 155.50 without a binary
    // remainder.
    kept = roundToDecimals(historyBalance + held, 2);
    return 1;
}
