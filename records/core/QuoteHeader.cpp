/*
 * Builds, prices, loads, saves and deletes a quote as a tree: header columns, lines, and add-ons
 * inside the lines. saveWithLines first sets the line rates and totals on the record, then writes
 * header, lines and add-ons in that order, because a line row needs the quote's key and an add-on
 * row needs its line's. Loading goes down the same way. New keys and lines are prepared in copies
 * that replace the record's own after the commit.
 */
#include "records/core/QuoteHeader.h"

#include "foundation/dates.h"

namespace {

// Writes the add-ons of the lines as new rows of the quote, after removing its stored ones. The
// add-ons take the quote's and their line's keys and their own new keys.
int writeAddOns(std::vector<QuoteDetail>& lines, const zekString& quoteId, zekString& message) {
    if (quoteId.length() == 0) {
        message = u"saveQuoteDetailAddOns: Order ID not set";
        return 0;
    }
    // Deletes by the quote's key rather than by line, so add-ons of lines already replaced go too.
    if (!recordDeleteMatching(QuoteDetailAddOn::tableName(), {{u"OrderID", quoteId}}, message)) return 0;
    for (QuoteDetail& line : lines) {
        for (QuoteDetailAddOn& addOn : line.addOns) {
            addOn.OrderID = quoteId;
            // The line must have its stored key by now, or loadLineAddOns will find no line for
            // this add-on.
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
    // The line starts at discount rate 0 even when the header has a percentage; saveWithLines
    // brings it into step.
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

// Prices the line at its own DiscountRate, not at the header's percentage.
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
    // Set before the check for lines, so the surcharge is reported for an empty quote too.
    surcharge = SurchargeAmount;
    if (lines.empty()) return 0;
    double lineSum = 0, discountSum = 0;
    for (const QuoteDetail& line : lines) {
        double amount = line.getAmount();
        // A line of 0 or less counts for nothing, as in QuoteDetail::getLineTotal. Lines of 2 x 50
        // at 10 percent and -1 x 20, without add-ons and with a surcharge of 5, give subtotal 100,
        // discount 10 and total 95.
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
    if (!recordFindColumnsBy(*this, {{u"zekuid", id}})) return 0;
    // Lines come back in the order they were entered.
    if (!recordLoadList(lines, {{u"QuoteID", id}}, u"NativeID", 1)) return 0;
    loadLineAddOns();
    return 1;
}

// The lookup fills a local key and touches no member, so the record is reset only once the quote
// is known to exist.
int QuoteHeader::loadByNativeId(const zekString& nativeId) {
    zekString id;
    return recordFindZekuid(tableName(), {{u"NativeID", nativeId}}, id) ? loadByZekuid(id) : 0;
}

// Fetches the add-ons of the whole quote in one query and hands them out by OrderDetailID, so the
// lines must be loaded first.
int QuoteHeader::loadLineAddOns() {
    if (zekuid.length() == 0) return 0;
    std::vector<QuoteDetailAddOn> addOns;
    if (!recordLoadList(addOns, {{u"OrderID", zekuid}}, u"NativeID", 1)) return 0;
    // An add-on of a line that is no longer on the quote is dropped.
    recordAttachChildren(lines, &QuoteDetail::addOns, addOns, &QuoteDetailAddOn::OrderDetailID);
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
    if (!transaction.begun()) return recordFailWithLastError(message);

    // The header's percentage replaces the rates of single lines. This must precede computeTotals,
    // which reads the line rates.
    for (QuoteDetail& line : lines) line.DiscountRate = DiscountPercent;
    double subtotal = 0;
    // The results land in the members themselves, ahead of recordRowValues, which builds the row
    // from them. They stay on the record even if the save fails later.
    computeTotals(subtotal, DiscountAmount, SurchargeAmount, QuoteTotal);

    // The record takes its keys and lines only after the commit, so a failed save can be retried.
    zekString newZekuid = zekuid, newNativeId = NativeID;
    if (!recordWriteRow(tableName(), newZekuid, newNativeId, recordRowValues(*this), message)) return 0;

    // The stored lines are replaced, never updated.
    if (!recordDeleteMatching(QuoteDetail::tableName(), {{u"QuoteID", newZekuid}}, message)) return 0;
    std::vector<QuoteDetail> written = lines;
    const zekString currentUser = getRecordCurrentUserId();
    for (QuoteDetail& line : written) {
        line.QuoteID = newZekuid;
        line.CustomerID = CustomerID;
        if (line.EmployeeID.length() == 0) line.EmployeeID = currentUser;
        // With its keys emptied the line is stored as a new row, and recordSave leaves the new key
        // in line.zekuid for writeAddOns.
        line.zekuid = zekString();
        line.NativeID = zekString();
        if (!recordSave(line, message)) return 0;
    }
    if (!writeAddOns(written, newZekuid, message)) return 0;

    if (!transaction.commit()) return recordFailWithLastError(message);
    zekuid = newZekuid;
    NativeID = newNativeId;
    lines = written;
    return 1;
}

// Works on the record's own lines, whose zekuid goes into the add-ons, so those lines must have
// been loaded or saved before.
int QuoteHeader::saveQuoteDetailAddOns(const zekString& quoteId, zekString& message) {
    return writeAddOns(lines, quoteId, message);
}

int QuoteHeader::deleteRow(const zekString& id) {
    if (id.length() == 0) return 0;
    RecordTransaction transaction;
    if (!transaction.begun()) return 0;
    // Add-ons carry the quote's key as well as their line's, so they can be deleted without
    // reading the lines.
    if (!recordDeleteRow(tableName(), id) || !recordDeleteWhere(QuoteDetail::tableName(), u"QuoteID", id) ||
        !recordDeleteWhere(QuoteDetailAddOn::tableName(), u"OrderID", id))
        return 0;
    return transaction.commit();
}
