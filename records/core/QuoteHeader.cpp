#include "records/core/QuoteHeader.h"

#include "foundation/dates.h"

namespace {

// Deletes the rows of a table that belong to the quote (column = id); 1 also when there are none.
// 0 when the rows cannot be read or removed, with the database's text in message.
int deleteQuoteRows(const zekString& table, const char16_t* column, const zekString& id, zekString& message) {
    IDatabase* db = getRecordDatabase();
    int handle = recordOpen(table, {{column, id}});
    if (!handle) {
        db->getLastError(message);
        return 0;
    }
    int removed = 1;
    if (db->RecordsetMoveFirst(handle) && !db->RecordsetDeleteAll(handle)) {
        db->getLastError(message);
        removed = 0;
    }
    recordClose(handle);
    return removed;
}

// Writes the add-ons of the lines as new rows of the quote, after removing its stored ones. The
// add-ons take the quote's and their line's keys and their own new keys.
int writeAddOns(std::vector<QuoteDetail>& lines, const zekString& quoteId, zekString& message) {
    if (quoteId.length() == 0) {
        message = u"saveQuoteDetailAddOns: Order ID not set";
        return 0;
    }
    if (!deleteQuoteRows(QuoteDetailAddOn::tableName(), u"OrderID", quoteId, message)) return 0;
    for (QuoteDetail& line : lines) {
        for (QuoteDetailAddOn& addOn : line.addOns) {
            addOn.OrderID = quoteId;
            addOn.OrderDetailID = line.zekuid;
            addOn.zekuid = zekString();
            addOn.NativeID = zekString();
            if (!recordSave(addOn, message)) return 0;
        }
    }
    return 1;
}

} // namespace

const RecordTable<QuoteHeader>& QuoteHeader::recordTable() {
    using H = QuoteHeader;
    static const RecordTable<H> table{u"QuoteHeader",
                                      {
                                          recordColumn(u"QuoteDate", 10, &H::QuoteDate),
                                          recordColumn(u"CustomerID", 40, &H::CustomerID),
                                          recordColumn(u"EmployeeID", 40, &H::EmployeeID),
                                          recordColumn(u"IsConverted", 1, &H::IsConverted),
                                          recordColumn(u"QuoteNote", 255, &H::QuoteNote),
                                          recordColumn(u"SurchargeAmount", &H::SurchargeAmount),
                                          recordColumn(u"DiscountAmount", &H::DiscountAmount),
                                          recordColumn(u"DiscountPercent", &H::DiscountPercent),
                                          recordColumn(u"QuoteTotal", &H::QuoteTotal),
                                      },
                                      {}};
    return table;
}

int QuoteHeader::createSchema(IDatabase* db) {
    recordCreateSchema<QuoteHeader>(db);
    recordCreateSchema<QuoteDetail>(db);
    recordCreateSchema<QuoteDetailAddOn>(db);
    return 1;
}

int QuoteHeader::clear() {
    recordResetColumns(*this);
    todayYmd(QuoteDate);
    lines.clear();
    return 1;
}

int QuoteHeader::clearLines() {
    lines.clear();
    return 1;
}

int QuoteHeader::addLine(const zekString& productId, const zekString& sku, const zekString& categoryId,
                         const zekString& name, double quantity, double unitPrice,
                         const zekString& employeeId) {
    QuoteDetail line;
    line.ProductID = productId;
    line.Sku = sku;
    line.CategoryID = categoryId;
    line.Name = name;
    line.QuoteQuantity = quantity;
    line.UnitPrice = unitPrice;
    line.EmployeeID = employeeId;
    lines.push_back(line);
    return getLineCount() - 1;
}

int QuoteHeader::getLine(int index, QuoteDetail& line) const {
    if (index < 0 || index >= getLineCount()) return 0;
    line = lines[static_cast<size_t>(index)];
    return 1;
}

double QuoteHeader::getLineTotal(int index) const {
    if (index < 0 || index >= getLineCount()) return 0;
    const QuoteDetail& line = lines[static_cast<size_t>(index)];
    return line.getLineTotal(line.DiscountRate);
}

int QuoteHeader::setDiscountPercent(double rate) {
    DiscountPercent = rate;
    for (QuoteDetail& line : lines) line.DiscountRate = rate;
    return getLineCount();
}

int QuoteHeader::computeTotals(double& subtotal, double& discountTotal, double& surcharge,
                               double& total) const {
    surcharge = SurchargeAmount;
    if (lines.empty()) return 0;
    double lineSum = 0, discountSum = 0;
    for (const QuoteDetail& line : lines) {
        double amount = line.getAmount();
        if (amount <= 0) continue;
        lineSum += amount;
        discountSum += line.getDiscountAmount(line.DiscountRate);
    }
    subtotal = lineSum;
    discountTotal = discountSum;
    total = lineSum - discountSum + surcharge;
    return 1;
}

int QuoteHeader::loadByZekuid(const zekString& idToLoad) {
    // A copy: the caller may pass this record's own key, which the clear empties.
    const zekString id = idToLoad;
    clear();
    int handle = recordOpen(tableName(), {{u"zekuid", id}});
    if (!handle) return 0;
    IDatabase* db = getRecordDatabase();
    int found = db->RecordsetMoveFirst(handle) ? recordLoad(*this, handle) : 0;
    recordClose(handle);
    if (!found) return 0;

    // Lines come back in the order they were entered.
    handle = recordOpen(QuoteDetail::tableName(), {{u"QuoteID", id}}, u"NativeID", 1);
    if (!handle) return 0;
    if (db->RecordsetMoveFirst(handle)) {
        do {
            QuoteDetail line;
            line.loadFromRecordset(handle);
            lines.push_back(line);
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    loadLineAddOns();
    return 1;
}

int QuoteHeader::loadByNativeId(const zekString& nativeId) {
    int handle = recordOpen(tableName(), {{u"NativeID", nativeId}});
    if (!handle) return 0;
    zekString id;
    int found = 0;
    IDatabase* db = getRecordDatabase();
    if (db->RecordsetMoveFirst(handle)) found = db->RecordsetGetFieldValue(handle, u"zekuid", id);
    recordClose(handle);
    return found ? loadByZekuid(id) : 0;
}

int QuoteHeader::loadLineAddOns() {
    if (zekuid.length() == 0) return 0;
    int handle = recordOpen(QuoteDetailAddOn::tableName(), {{u"OrderID", zekuid}}, u"NativeID", 1);
    if (!handle) return 0;
    for (QuoteDetail& line : lines) line.addOns.clear();
    IDatabase* db = getRecordDatabase();
    if (db->RecordsetMoveFirst(handle)) {
        do {
            QuoteDetailAddOn addOn;
            addOn.loadFromRecordset(handle);
            // An add-on of a line that is no longer on the quote is dropped.
            for (QuoteDetail& line : lines) {
                if (line.zekuid.equalsNoCase(addOn.OrderDetailID)) {
                    line.addOns.push_back(addOn);
                    break;
                }
            }
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    return 1;
}

int QuoteHeader::saveWithLines(zekString& message) {
    if (QuoteDate.length() != 8) {
        message = u"Invalid Quote Date";
        return 0;
    }
    if (CustomerID.length() == 0) {
        message = u"CustomerID not set";
        return 0;
    }
    RecordTransaction transaction;
    if (!transaction.begun()) return 0;

    for (QuoteDetail& line : lines) line.DiscountRate = DiscountPercent;
    double subtotal = 0;
    computeTotals(subtotal, DiscountAmount, SurchargeAmount, QuoteTotal);

    // The record takes its keys and lines only after the commit, so a failed save can be retried.
    zekString newZekuid = zekuid, newNativeId = NativeID;
    if (!recordWriteRow(tableName(), newZekuid, newNativeId, recordRowValues(*this), message)) return 0;

    // The stored lines are replaced, never updated.
    if (!deleteQuoteRows(QuoteDetail::tableName(), u"QuoteID", newZekuid, message)) return 0;
    std::vector<QuoteDetail> written = lines;
    const zekString currentUser = getRecordCurrentUserId();
    for (QuoteDetail& line : written) {
        line.QuoteID = newZekuid;
        line.CustomerID = CustomerID;
        if (line.EmployeeID.length() == 0) line.EmployeeID = currentUser;
        line.zekuid = zekString();
        line.NativeID = zekString();
        if (!recordSave(line, message)) return 0;
    }
    if (!writeAddOns(written, newZekuid, message)) return 0;

    if (!transaction.commit()) {
        getRecordDatabase()->getLastError(message);
        return 0;
    }
    zekuid = newZekuid;
    NativeID = newNativeId;
    lines = written;
    return 1;
}

int QuoteHeader::saveQuoteDetailAddOns(const zekString& quoteId, zekString& message) {
    return writeAddOns(lines, quoteId, message);
}

int QuoteHeader::deleteRow(const zekString& id) {
    if (id.length() == 0) return 0;
    RecordTransaction transaction;
    if (!transaction.begun()) return 0;
    SqlStatement header(u"DELETE FROM QuoteHeader WHERE zekuid = ?");
    header.values.push_back(SqlValue::ofText(id));
    SqlStatement details(u"DELETE FROM QuoteDetail WHERE QuoteID = ?");
    details.values.push_back(SqlValue::ofText(id));
    SqlStatement addOns(u"DELETE FROM QuoteDetailAddOn WHERE OrderID = ?");
    addOns.values.push_back(SqlValue::ofText(id));
    if (!recordExecute(header) || !recordExecute(details) || !recordExecute(addOns)) return 0;
    return transaction.commit();
}
