#include "records/core/unitStock.h"

#include "records/core/OrderDetail.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"

#include <algorithm>
#include <vector>

namespace {

// Every unit refusal names the unit the same way.
zekString unitText(const zekString& serialNumber, const zekString& rest) {
    return u"The unit with serial number [" + serialNumber + u"] " + rest;
}

// One line of a unit on an order, at its place among the unit's lines.
struct UnitLine {
    zekString lineId;
    zekString saleNumber; // the order's
    bool sells = false;
    bool standing = false; // its order is not voided
    zekString stamp;
    long number = 0;

    // By update stamp, then by the line's number: stamps come from each till's clock, to the second.
    bool before(const UnitLine& other) const {
        const int order = stamp.compare(other.stamp);
        return order < 0 || (order == 0 && number < other.number);
    }
};

// Every line of the unit on any order, voided or not.
int readUnitLines(const zekString& productId, const zekString& serialNumber, std::vector<UnitLine>& out,
                  zekString& message) {
    SqlStatement lines(u"SELECT d.zekuid, d.ItemType, d.updatedatetime, d.NativeID, h.NativeID, "
                       u"h.OrderStatus FROM OrderDetail d INNER JOIN OrderHeader h ON h.zekuid = d.OrderID "
                       u"WHERE d.ProductID = ? AND d.SerialNumber = ?");
    lines.values = {SqlValue::ofText(productId), SqlValue::ofText(serialNumber)};
    out.clear();
    return recordReadRows(
        lines,
        [&](ReadOnlyCursor& row) {
            UnitLine line;
            line.lineId = row.getFieldValueAt(0);
            line.sells = !row.getFieldValueAt(1).equalsNoCase(u"RETURN");
            line.stamp = row.getFieldValueAt(2);
            line.number = row.getFieldValueAt(3).toLong();
            line.saleNumber = row.getFieldValueAt(4);
            line.standing = !row.getFieldValueAt(5).equalsNoCase(u"Voided");
            out.push_back(line);
        },
        &message);
}

// The part of a line's unit: 1 when the line has a serial number and the unit a part.
int unitPartOf(const OrderDetail& line, ProductPart& part) {
    return line.SerialNumber.length() > 0 &&
                   part.loadByProductAndSerialNumber(line.ProductID, line.SerialNumber)
               ? 1
               : 0;
}

// 1 when the line's serial number still names a unit of its product: it has none, the product is
// not counted by its parts, or a part row holds it, active or deleted (a unit deleted on the parts
// screen is left alone, as before). 0 when no row holds it: the unit was renamed after the line was
// put on the sale, with the refusal in message; or 0 with the database's error.
int unitStillNamed(const OrderDetail& line, zekString& message) {
    bool renamed = false;
    if (!unitRenamedAway(line, renamed, message)) return 0;
    if (!renamed) return 1;
    message = unitRenamedMessage(line.SerialNumber);
    return 0;
}

} // namespace

int unitRenamedAway(const OrderDetail& line, bool& renamed, zekString& message) {
    renamed = false;
    if (line.SerialNumber.length() == 0) return 1;
    // Every row, the deactivated ones too.
    SqlStatement rows(u"SELECT COUNT(*) FROM ProductPart WHERE ProductID = ? AND SerialNumber = ?");
    rows.values = {SqlValue::ofText(line.ProductID), SqlValue::ofText(line.SerialNumber)};
    long count = -1;
    if (!recordReadRows(
            rows, [&](ReadOnlyCursor& row) { count = row.getFieldValueAt(0).toLong(); }, &message))
        return 0;
    if (count != 0) return 1;
    // Only a product counted by its parts has units to rename; read only when no row holds it.
    Product product;
    renamed = product.loadByZekuid(line.ProductID) && (product.IsSerialized || product.IsRentalProduct);
    return 1;
}

int unitStandingSale(const zekString& productId, const zekString& serialNumber, zekString& saleNumber,
                     zekString& message) {
    saleNumber = zekString();
    std::vector<UnitLine> lines;
    if (!readUnitLines(productId, serialNumber, lines, message)) return 0;
    for (const UnitLine& line : lines)
        if (line.standing && (saleNumber.length() == 0 || line.saleNumber.toLong() < saleNumber.toLong()))
            saleNumber = line.saleNumber;
    return 1;
}

int settleUnitStock(const OrderDetail& takenBack, const Product& product, UnitStart start,
                    zekString& message) {
    ProductPart part;
    if (!unitPartOf(takenBack, part)) return 1;
    std::vector<UnitLine> lines;
    if (!readUnitLines(takenBack.ProductID, takenBack.SerialNumber, lines, message)) return 0;
    const UnitLine* latest = nullptr;
    for (const UnitLine& line : lines)
        if (line.standing && (!latest || !line.before(*latest))) latest = &line;

    bool latestSells = latest && latest->sells;
    // The rental's check-in is stamped to the second.
    const zekString& checkedIn = part.RentalLastReturnDateTime;
    if (latestSells && product.IsRentalProduct && checkedIn.length() > 0 &&
        latest->stamp.left(14).compare(checkedIn) <= 0)
        latestSells = false;
    // With none standing, the lines left in the file are earlier voids' and tell nothing.
    const bool startedInStock =
        start == UnitStart::Unread ? !takenBack.isReturn() : start == UnitStart::InStock;
    const int inStock = latest ? (latestSells ? 0 : 1) : (startedInStock ? 1 : 0);
    if (inStock == part.IsInStock) return 1;

    // The flag alone: the part's other columns and stamps are not the orders' to renew.
    SqlStatement flag(u"UPDATE ProductPart SET IsInStock = ? WHERE zekuid = ?");
    flag.values = {SqlValue::ofText(recordFlagText(inStock)), SqlValue::ofText(part.zekuid)};
    return recordExecute(flag) ? 1 : recordFailWithLastError(message);
}

int unitLineMayGo(const OrderDetail& line, const std::set<zekString>& going, UnitLineGoing how,
                  zekString& message, int* refused, UnitStart* start) {
    if (refused) *refused = 0;
    ProductPart part;
    if (!unitPartOf(line, part)) return 1;
    std::vector<UnitLine> lines;
    if (!readUnitLines(line.ProductID, line.SerialNumber, lines, message)) return 0;
    // Where the unit started: its first line among those that stand or go now. An earlier void's
    // line tells nothing: the line before it may have been taken off a held order since.
    const UnitLine* first = nullptr;
    for (const UnitLine& other : lines)
        if ((other.standing || going.count(other.lineId) > 0 || other.lineId == line.zekuid) &&
            (!first || other.before(*first)))
            first = &other;
    if (start && first) *start = first->sells ? UnitStart::InStock : UnitStart::Sold;
    const auto own = std::find_if(lines.begin(), lines.end(),
                                  [&](const UnitLine& stored) { return stored.lineId == line.zekuid; });
    if (own == lines.end()) return 1;
    const UnitLine* next = nullptr;
    const UnitLine* previous = nullptr;
    for (const UnitLine& other : lines) {
        if (&other == &*own || !other.standing || going.count(other.lineId) > 0) continue;
        if (own->before(other)) {
            if (!next || other.before(*next)) next = &other;
        } else if (!previous || previous->before(other)) {
            previous = &other;
        }
    }
    // Its place taken by a line of its own kind before it, the unit stays in turn without it.
    if (!next || next->sells == own->sells || (previous && previous->sells == own->sells)) return 1;
    // With nothing staying before it, the next line must fit where the unit started: in stock when
    // its first line sold it, sold when its first line took it back (a unit taken on as sold). So
    // an order's own sale and return of a unit go together.
    if (!previous && next->sells == first->sells) return 1;
    const zekString later =
        own->sells ? u"was returned on sale " + next->saleNumber + u" after this sale sold it, so "
                   : u"was sold again on sale " + next->saleNumber + u" after this return took it back, so ";
    message = unitText(line.SerialNumber, later) +
              (how == UnitLineGoing::Voided ? zekString(u"this sale cannot be voided. Nothing was voided.")
               : own->sells                 ? zekString(u"its sale cannot be taken off. Nothing was saved.")
                            : zekString(u"its return cannot be taken off. Nothing was saved."));
    if (refused) *refused = 1;
    return 0;
}

namespace {

// What the unit's flag must hold for a take: a sale takes a unit that is not out, a return one that
// is not back (a NULL or empty flag is out, as the look-up reads it).
const char16_t* const kSaleHolds = u"COALESCE(IsInStock, 'Y') <> 'N'";
const char16_t* const kReturnHolds = u"COALESCE(IsInStock, 'N') <> 'Y'";

zekString refusedTake(const OrderDetail& line) {
    return unitText(line.SerialNumber,
                    line.isReturn()
                        ? u"was put back in stock after it was added to this sale, so it cannot be "
                          u"returned. Nothing was saved: take it off this sale."
                        : u"was sold on another sale after it was put on this one. Nothing was "
                          u"saved: take it off this sale.");
}

} // namespace

int takeLineUnit(const OrderDetail& line, zekString& message) {
    ProductPart part;
    if (!unitPartOf(line, part)) return unitStillNamed(line, message);
    SqlStatement take(zekString(u"UPDATE ProductPart SET IsInStock = ") +
                      (line.isReturn() ? u"'Y'" : u"'N'") + u" WHERE zekuid = ? AND " +
                      (line.isReturn() ? kReturnHolds : kSaleHolds));
    take.values.push_back(SqlValue::ofText(part.zekuid));
    std::int64_t changed = 0;
    if (!recordExecuteCounted(take, changed)) return recordFailWithLastError(message);
    if (changed == 1) return 1;
    message = refusedTake(line);
    return 0;
}

int UnitTakes::take(const OrderDetail& line, zekString& message) {
    ProductPart part;
    if (!unitPartOf(line, part)) return unitStillNamed(line, message);
    auto unit = units.find(part.zekuid);
    if (unit == units.end()) {
        // Both conditions as the database reads the flag, so that NULL, empty or any other text
        // counts here as the take's write counts it.
        SqlStatement look(zekString(u"SELECT CASE WHEN ") + kSaleHolds + u" THEN 1 ELSE 0 END, CASE WHEN " +
                          kReturnHolds + u" THEN 1 ELSE 0 END FROM ProductPart WHERE zekuid = ?");
        look.values.push_back(SqlValue::ofText(part.zekuid));
        Holds holds;
        if (!recordReadRows(
                look,
                [&](ReadOnlyCursor& row) {
                    holds.sale = row.getFieldValueAt(0).toLong() == 1;
                    holds.returns = row.getFieldValueAt(1).toLong() == 1;
                },
                &message))
            return 0;
        unit = units.emplace(part.zekuid, holds).first;
    }
    Holds& holds = unit->second;
    if (!(line.isReturn() ? holds.returns : holds.sale)) {
        message = refusedTake(line);
        return 0;
    }
    // Where the take leaves it for the cart's next line of it.
    holds.sale = line.isReturn();
    holds.returns = !line.isReturn();
    return 1;
}

zekString unitTakenOffMessage(const zekString& serialNumber) {
    return unitText(serialNumber,
                    u"was taken off this sale, so it cannot be returned on it. Nothing was saved: "
                    u"take its return off this sale.");
}

zekString unitReturnTakenOffMessage(const zekString& serialNumber) {
    return unitText(serialNumber,
                    u"had its return taken off this sale, so it cannot be sold on it. Nothing was "
                    u"saved: take it off this sale.");
}

zekString unitOnStandingSaleMessage(const zekString& serialNumber, const zekString& saleNumber) {
    return unitText(serialNumber, u"is on sale [" + saleNumber +
                                      u"], which stands. Nothing was deleted: take it off that sale, or "
                                      u"void the sale, first.");
}

zekString unitRenamedMessage(const zekString& serialNumber) {
    return unitText(serialNumber, u"is no longer a unit of this product: it was renamed after it was put on "
                                  u"this sale. Nothing was saved: take it off this sale.");
}

zekString unitRenamedSinceOpenedMessage(const zekString& serialNumber) {
    return unitText(serialNumber,
                    u"was renamed after this sale was opened. Nothing was saved: close this sale "
                    u"and open it again.");
}
