#include "records/core/OrderHeader.h"

#include "foundation/dates.h"
#include "foundation/textRoutines.h"
#include "records/core/GiftCertificate.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/Refund.h"
#include "records/core/accountQueries.h"
#include "records/core/unitStock.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

int g_fulfillmentEnabled = 0;

const char16_t* const kVoidedSaleMessage = u"A voided sale cannot be changed";

bool validIndex(const std::vector<OrderDetail>& lines, int index) {
    return index >= 0 && index < static_cast<int>(lines.size());
}

double asStored(double value) {
    return recordStoredAmount(value);
}

// The line as its row holds it: numbers at two decimals, a discount outside 0..100 as 0. What a line
// does to balance and stock is worked out from this form both when it is written and when it is
// undone, so saving an order again moves nothing.
OrderDetail storedForm(const OrderDetail& line) {
    OrderDetail stored = line;
    for (double* value : {&stored.OrderQuantity, &stored.ShippedQuantity, &stored.UnitPrice,
                          &stored.AddOnsPricePerUnit, &stored.VATAmountPerUnit, &stored.Tax1Rate,
                          &stored.Tax2Rate, &stored.Tax3Rate, &stored.DiscountRate})
        *value = asStored(*value);
    if (stored.DiscountRate < 0 || stored.DiscountRate > 100) stored.DiscountRate = 0;
    return stored;
}

// What a line does to the running figures, or (undo) takes that back: a sale takes its shipped whole
// units out of stock and raises what the customer owes by its total; a return does the opposite.
// Serialized and rental products are counted by their parts, whose flag is told elsewhere; a rental
// line still names its renter.
int moveLineEffects(const OrderDetail& written, const Product& product, const zekString& customerId,
                    bool undo, zekString& message) {
    const OrderDetail line = storedForm(written);
    const bool unitsLeave = line.isReturn() == undo;

    if (!product.IsSerialized && !product.IsRentalProduct) {
        const int units = static_cast<int>(std::trunc(line.ShippedQuantity));
        if (!updateSerialNumberStock(line.ProductID, line.SerialNumber, unitsLeave ? -units : units))
            return recordFailWithLastError(message);
    }

    const double total = line.lineTotal(line.DiscountRate);
    if (!addToCustomerBalance(customerId, unitsLeave ? total : -total))
        return recordFailWithLastError(message);

    const bool rented = product.IsRentalProduct && !undo && !line.isReturn();
    if (line.SerialNumber.length() > 0 && rented) {
        ProductPart part;
        if (part.loadByProductAndSerialNumber(line.ProductID, line.SerialNumber)) {
            part.RentalStartDateTime = line.RentalStartDateTime;
            part.RentedByCustomerID = line.CustomerID;
            if (!part.save(message)) return 0;
        }
    }
    return 1;
}

// What an order's total holds beyond its lines, owed as they are: its tip and its surcharge, each at
// two places as the total takes them. Paying the total in full then leaves nothing owed.
double tipAndSurcharge(double tip, double surcharge) {
    return roundMoney(tip) + roundMoney(surcharge);
}

zekString unitKey(const OrderDetail& line) {
    zekString type = line.ItemType;
    type.toUpperCase();
    return line.ProductID + u"\x1f" + line.SerialNumber + u"\x1f" + type;
}

// How a save pairs its lines with the stored ones: one to one on product, unit and item type, the
// stored line first found for each. A pair is kept: its unit was not touched by the save.
struct KeptUnits {
    std::vector<bool> stored;     // for each stored line
    std::vector<int> storedIndex; // for each line saved, its stored pair or -1
};

KeptUnits keptUnits(const std::vector<OrderDetail>& storedLines, const std::vector<OrderDetail>& lines) {
    KeptUnits kept;
    kept.stored.assign(storedLines.size(), false);
    kept.storedIndex.assign(lines.size(), -1);
    if (storedLines.empty()) return kept;
    std::map<zekString, std::vector<size_t>> available;
    for (size_t index = storedLines.size(); index-- > 0;)
        if (storedLines[index].SerialNumber.length() > 0)
            available[unitKey(storedLines[index])].push_back(index);
    for (size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].SerialNumber.length() == 0) continue;
        const auto found = available.find(unitKey(lines[index]));
        if (found == available.end() || found->second.empty()) continue;
        const size_t stored = found->second.back();
        found->second.pop_back();
        kept.stored[stored] = true;
        kept.storedIndex[index] = static_cast<int>(stored);
    }
    return kept;
}

zekString unitOf(const OrderDetail& line) {
    return line.ProductID + u"\x1f" + line.SerialNumber;
}

// The stored lines of units that a save takes off (those it does not keep).
struct TakenOffUnits {
    std::set<zekString> going;                          // their keys
    std::map<zekString, const OrderDetail*> lastOfUnit; // by unit, the last in the stored order
    std::map<zekString, UnitStart> started;             // by unit, read before they are deleted
};

TakenOffUnits takenOffUnits(const std::vector<OrderDetail>& storedLines, const KeptUnits& kept) {
    TakenOffUnits off;
    for (size_t index = 0; index < storedLines.size(); ++index) {
        const OrderDetail& line = storedLines[index];
        if (kept.stored[index] || line.SerialNumber.length() == 0) continue;
        off.going.insert(line.zekuid);
        off.lastOfUnit[unitOf(line)] = &line;
    }
    return off;
}

// Read before the save deletes them: each may go only while its unit's lines stay in turn.
int takenOffLinesMayGo(const std::vector<OrderDetail>& storedLines, TakenOffUnits& off, zekString& message) {
    for (const OrderDetail& line : storedLines)
        if (off.going.count(line.zekuid) > 0 && !unitLineMayGo(line, off.going, UnitLineGoing::TakenOff,
                                                               message, nullptr, &off.started[unitOf(line)]))
            return 0;
    return 1;
}

// A new line of a unit comes after every stored line of it: after a line this save takes off, one
// of the other kind would take back a unit that order no longer sold, or sell again one it no
// longer took back. One of the same kind takes the unit where the stored line had it, which then
// no longer counts as taken off.
int newLineAfterTakenOff(const OrderDetail& line, TakenOffUnits& off, zekString& message) {
    const auto last = off.lastOfUnit.find(unitOf(line));
    if (last == off.lastOfUnit.end()) return 1;
    if (last->second->isReturn() != line.isReturn()) {
        message = line.isReturn() ? unitTakenOffMessage(line.SerialNumber)
                                  : unitReturnTakenOffMessage(line.SerialNumber);
        return 0;
    }
    off.lastOfUnit.erase(last);
    return 1;
}

Product productOf(const OrderDetail& line) {
    Product product;
    if (line.ProductID.length() > 0) product.loadByZekuid(line.ProductID);
    return product;
}

// A cart opened before one of its units was renamed holds the old serial number: its line pairs
// with no stored line while the renamed stored line goes unpaired, and taking that one off would
// drop the phone from the order. Read before the lines taken off are.
int renamedSinceOpened(const std::vector<OrderDetail>& storedLines, const std::vector<OrderDetail>& lines,
                       const KeptUnits& kept, zekString& message) {
    for (size_t index = 0; index < lines.size(); ++index) {
        const OrderDetail& line = lines[index];
        if (line.SerialNumber.length() == 0) continue;
        // Its own stored line tells it even when another unit took the old serial number since,
        // which then pairs the line with a stored line of that unit or with none.
        const auto loadedFrom =
            line.zekuid.length() == 0
                ? storedLines.end()
                : std::find_if(storedLines.begin(), storedLines.end(),
                               [&](const OrderDetail& stored) { return stored.zekuid == line.zekuid; });
        if (loadedFrom != storedLines.end() && loadedFrom->SerialNumber != line.SerialNumber) {
            message = unitRenamedSinceOpenedMessage(line.SerialNumber);
            return 0;
        }
        if (kept.storedIndex[index] >= 0) continue;
        bool unpaired = false;
        for (size_t stored = 0; stored < storedLines.size() && !unpaired; ++stored) {
            const OrderDetail& other = storedLines[stored];
            unpaired = !kept.stored[stored] && other.SerialNumber.length() > 0 &&
                       other.ProductID == line.ProductID && other.isReturn() == line.isReturn();
        }
        if (!unpaired) continue;
        bool renamed = false;
        if (!unitRenamedAway(line, renamed, message)) return 0;
        if (renamed) {
            message = unitRenamedSinceOpenedMessage(line.SerialNumber);
            return 0;
        }
    }
    return 1;
}

// The stamp columns of a row as the record layer writes them.
struct RowStampTexts {
    zekString date, time, dateTime;
};

// The stamps of the order's stored rows of that table (its lines, its payments), by key, read from
// the rows its save takes back. 0 when they cannot be read.
int readRowStamps(const zekString& table, const zekString& orderId,
                  std::map<zekString, RowStampTexts>& stamps) {
    IDatabase* db = getRecordDatabase();
    const int handle = recordOpen(table, {{u"OrderID", orderId}});
    if (!handle) return 0;
    if (db->RecordsetMoveFirst(handle)) {
        do {
            zekString key;
            RowStampTexts stamp;
            db->RecordsetGetFieldValue(handle, u"zekuid", key);
            db->RecordsetGetFieldValue(handle, u"lastupdatedate", stamp.date);
            db->RecordsetGetFieldValue(handle, u"lastupdatetime", stamp.time);
            db->RecordsetGetFieldValue(handle, u"updatedatetime", stamp.dateTime);
            stamps[key] = stamp;
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    return 1;
}

int writePaymentStamp(const zekString& paymentId, const RowStampTexts& stamp) {
    SqlStatement update(u"UPDATE OrderPayment SET lastupdatedate = ?, lastupdatetime = ?, updatedatetime = ? "
                        u"WHERE zekuid = ?");
    for (const zekString* value : {&stamp.date, &stamp.time, &stamp.dateTime, &paymentId})
        update.values.push_back(SqlValue::ofText(*value));
    return recordExecute(update);
}

// The change an order gave goes with it to the customer it is rung up for now, its amount with it.
// A bare update: the close finds a change row by its stamp, which a save of the refund would renew.
int moveChangeToCustomer(const zekString& orderId, const zekString& customerId, zekString& message) {
    std::vector<Refund> changes;
    if (!recordLoadList(changes, {{u"OrderID", orderId}, {u"Note", Refund::changeNote()}}))
        return recordFailWithLastError(message);
    for (const Refund& change : changes) {
        if (change.CustomerID.equalsNoCase(customerId)) continue;
        SqlStatement moved(u"UPDATE Refund SET CustomerID = ? WHERE zekuid = ?");
        moved.values.push_back(SqlValue::ofText(customerId));
        moved.values.push_back(SqlValue::ofText(change.zekuid));
        if (!recordExecute(moved) || !addToCustomerBalance(change.CustomerID, -change.RefundAmount) ||
            !addToCustomerBalance(customerId, change.RefundAmount))
            return recordFailWithLastError(message);
    }
    return 1;
}

} // namespace

void setOrderFulfillmentEnabled(int enabled) {
    g_fulfillmentEnabled = enabled ? 1 : 0;
}

int isOrderFulfillmentEnabled() {
    return g_fulfillmentEnabled;
}

const RecordTable<OrderHeader>& OrderHeader::recordTable() {
    using H = OrderHeader;
    static const RecordTable<H> table{
        u"OrderHeader",
        {
            recordColumn(u"OrderDate", 10, &H::OrderDate),
            recordColumn(u"CustomerID", 40, &H::CustomerID),
            recordColumn(u"EmployeeID", 40, &H::EmployeeID),
            recordColumn(u"ShipToName", 50, &H::ShipToName),
            recordColumn(u"ShipToAddressLine1", 60, &H::ShipToAddressLine1),
            recordColumn(u"ShipToAddressLine2", 60, &H::ShipToAddressLine2),
            recordColumn(u"ShipToTelephone", 20, &H::ShipToTelephone),
            recordColumn(u"ShippingMethod", 40, &H::ShippingMethod),
            recordColumn(u"OrderStatus", 12, &H::OrderStatus),
            recordColumn(u"OrderType", 15, &H::OrderType),
            recordColumn(u"OrderNote", 255, &H::OrderNote),
            recordColumn(u"GratuityAmount", &H::GratuityAmount),
            recordColumn(u"SurchargeAmount", &H::SurchargeAmount),
            recordColumn(u"GratuityPercent", &H::GratuityPercent),
            recordColumn(u"GratuityPaidToEmployeeNo", 40, &H::GratuityPaidToEmployeeNo),
            recordColumn(u"OrderTotal", &H::OrderTotal),
            recordColumn(u"PaymentsTotal", &H::PaymentsTotal),
            recordColumn(u"ReferenceID", 40, &H::ReferenceID),
            recordColumn(u"ReferenceType", 25, &H::ReferenceType),
        },
        {u"CustomerID", u"EmployeeID", u"ShipToName", u"ShipToTelephone"}};
    return table;
}

int OrderHeader::createSchema(IDatabase* db) {
    recordCreateSchema<OrderHeader>(db);
    recordCreateSchema<OrderDetail>(db);
    recordCreateSchema<OrderDetailAddOn>(db);
    return 1;
}

int OrderHeader::clear() {
    recordResetColumns(*this);
    todayYmd(OrderDate);
    OrderType = u"DineIn";
    OrderStatus = u"New";
    lines.clear();
    return 1;
}

int OrderHeader::getLine(int index, OrderDetail& line) const {
    if (!validIndex(lines, index)) return 0;
    line = lines[static_cast<size_t>(index)];
    return 1;
}

int OrderHeader::addLine(const zekString& productId, const zekString& sku, const zekString& serialNumber,
                         const zekString& categoryId, const zekString& name, double orderQuantity,
                         double unitPrice, const zekString& employeeId, double tax1Rate, double tax2Rate,
                         double tax3Rate, double discountRate, const zekString& seatOrCheckNo,
                         int isTaxExempt, int vatIncluded, const zekString& rentalStartDateTime,
                         const zekString& itemType) {
    OrderDetail line;
    line.ProductID = productId;
    line.Sku = sku;
    line.SerialNumber = serialNumber;
    line.CategoryID = categoryId;
    line.Name = name;
    line.OrderQuantity = orderQuantity;
    line.UnitPrice = unitPrice;
    line.EmployeeID = employeeId;
    line.Tax1Rate = tax1Rate;
    line.Tax2Rate = tax2Rate;
    line.Tax3Rate = tax3Rate;
    line.DiscountRate = discountRate;
    line.SeatOrCheckNo = seatOrCheckNo;
    line.IsTaxExempt = isTaxExempt;
    line.VATIncluded = vatIncluded;
    line.RentalStartDateTime = rentalStartDateTime;
    line.ItemType = itemType;
    double discount = 0;
    line.computeTaxes(line.DiscountRate, line.Tax1Amount, line.Tax2Amount, line.Tax3Amount, discount);
    lines.push_back(line);
    return getLineCount() - 1;
}

int OrderHeader::addLineAddOn(int index, const zekString& description, double price) {
    if (!validIndex(lines, index)) return 0;
    OrderDetail& line = lines[static_cast<size_t>(index)];
    OrderDetailAddOn addOn;
    addOn.OrderID = zekuid;
    addOn.OrderDetailID = line.zekuid;
    addOn.Description = description;
    addOn.Price = price;
    line.addOns.push_back(addOn);
    line.AddOnsPricePerUnit += price;
    return 1;
}

int OrderHeader::setShippedQuantity(int index, int quantity, zekString& message) {
    if (!validIndex(lines, index)) return 0;
    OrderDetail& line = lines[static_cast<size_t>(index)];
    if (quantity > line.OrderQuantity) {
        message = u"Shipped quantity cannot exceed ordered quantity";
        return 0;
    }
    line.ShippedQuantity = quantity;
    return 1;
}

int OrderHeader::setPrintedToKitchen(int index, int quantity) {
    if (!validIndex(lines, index)) return 0;
    OrderDetail& line = lines[static_cast<size_t>(index)];
    line.OrderQuantityPrintedToKitchen = std::min(static_cast<double>(quantity), line.OrderQuantity);
    return 1;
}

int OrderHeader::markAllPrintedToKitchen() {
    for (OrderDetail& line : lines) line.OrderQuantityPrintedToKitchen = line.OrderQuantity;
    return 1;
}

int OrderHeader::setGiftCertificateId(int index, const zekString& id) {
    if (!validIndex(lines, index)) return 0;
    lines[static_cast<size_t>(index)].GiftCertificateID = id;
    return 1;
}

int OrderHeader::setPromotionId(int index, const zekString& id) {
    if (!validIndex(lines, index)) return 0;
    lines[static_cast<size_t>(index)].PromotionID = id;
    return 1;
}

int OrderHeader::getLineTaxes(int index, double& tax1, double& tax2, double& tax3, double& discount) const {
    if (!validIndex(lines, index)) return 0;
    const OrderDetail& line = lines[static_cast<size_t>(index)];
    return line.computeTaxes(line.DiscountRate, tax1, tax2, tax3, discount);
}

int OrderHeader::computeTotals(double& subtotal, double& taxTotal, double& discountTotal, double& gratuity,
                               double& surcharge, double& orderTotal) const {
    gratuity = roundMoney(GratuityAmount);
    surcharge = roundMoney(SurchargeAmount);
    if (lines.empty()) return 0;
    OrderMoney money;
    for (const OrderDetail& line : lines) money.addLine(line.money());
    money.close(GratuityAmount, SurchargeAmount);
    subtotal = money.subtotal;
    taxTotal = money.tax;
    discountTotal = money.discount;
    orderTotal = money.total;
    return 1;
}

int OrderHeader::loadByZekuid(const zekString& idToLoad) {
    // A copy: the caller may pass this record's own key, which the clear empties.
    const zekString id = idToLoad;
    if (!recordFindBy(*this, {{u"zekuid", id}})) return 0;
    // Lines come back in the order they were entered.
    if (!recordLoadList(lines, {{u"OrderID", id}}, u"NativeID", 1)) return 0;
    loadLineAddOns();
    return 1;
}

void OrderHeader::loadLineAddOns() {
    if (zekuid.length() == 0) return;
    std::vector<OrderDetailAddOn> addOns;
    recordLoadList(addOns, {{u"OrderID", zekuid}}, u"NativeID", 1);
    recordAttachChildren(lines, &OrderDetail::addOns, addOns, &OrderDetailAddOn::OrderDetailID);
}

int OrderHeader::loadByNativeId(const zekString& saleNumber) {
    zekString id;
    return recordFindZekuid(tableName(), {{u"NativeID", saleNumber}}, id) ? loadByZekuid(id) : 0;
}

int OrderHeader::findByReference(const zekString& referenceId, const zekString& referenceType,
                                 zekString& id) {
    id = zekString();
    return recordFindZekuid(tableName(), {{u"ReferenceID", referenceId}, {u"ReferenceType", referenceType}},
                            id);
}

int OrderHeader::sumPayments(const zekString& orderId, double& total) {
    // Rows that cannot be read add nothing.
    if (!recordSum(OrderPayment::tableName(), {{u"OrderID", orderId}}, u"PaymentAmount", total)) total = 0;
    return 1;
}

int OrderHeader::updatePaymentsTotal(const zekString& orderId) {
    if (orderId.length() == 0) return 0;
    double total = 0;
    sumPayments(orderId, total);
    zekString id = orderId, nativeId, ignored;
    return recordWriteRow(tableName(), id, nativeId,
                          {ColumnValuePair(u"PaymentsTotal", recordAmountText(total))}, ignored);
}

int OrderHeader::saveWithLines(const std::vector<PaymentLine>& payments, int writePayments,
                               zekString& message) {
    message = zekString();
    if (OrderDate.length() != 8) {
        message = u"Invalid Order Date";
        return 0;
    }
    if (CustomerID.length() == 0) {
        message = u"CustomerID not set";
        return 0;
    }
    // Writing an empty list would take back every stored payment and charge the customer again;
    // payments that are not written would leave a paid total with no rows behind it.
    if (writePayments && payments.empty()) {
        message = u"No payments were given to write";
        return 0;
    }
    if (!writePayments && !payments.empty()) {
        message = u"Payments were given but are not to be written";
        return 0;
    }
    if (OrderType.length() == 0) OrderType = u"DineIn";
    if (OrderStatus.length() == 0) OrderStatus = u"New";

    IDatabase* db = getRecordDatabase();
    if (!db) return 0;
    RecordTransaction transaction;
    if (!transaction.begun()) return recordFailWithLastError(message);

    double subtotal = 0, taxTotal = 0, discountTotal = 0, gratuity = 0, surcharge = 0;
    computeTotals(subtotal, taxTotal, discountTotal, gratuity, surcharge, OrderTotal);
    // Stored as the total counted them, so that what a later save takes back is what this one owed.
    GratuityAmount = gratuity;
    SurchargeAmount = surcharge;

    // The header. The paid total is the sum of the stored payment rows, written once they are (a
    // new order's are the ones given); a voided order stays as it was voided.
    std::vector<ColumnValuePair> values = recordRowValues(*this);
    zekString key = zekuid, nativeId = NativeID;
    // A new order has nothing stored under its key: no lines, payments or change to take back.
    const bool storedOrder = key.length() > 0;
    zekString storedCustomer;
    double storedExtras = 0;
    double paidTotal = 0;
    if (storedOrder) {
        removeRowValue(values, u"PaymentsTotal");
    } else {
        for (const PaymentLine& payment : payments) paidTotal += asStored(payment.PaymentAmount);
        paidTotal = roundToDecimals(paidTotal, 2);
        setRowValue(values, u"PaymentsTotal", recordAmountText(paidTotal));
    }
    if (storedOrder) {
        int handle = recordOpen(tableName(), {{u"zekuid", key}});
        if (!handle) return recordFailWithLastError(message);
        zekString storedStatus, storedTip, storedSurcharge;
        const int found = db->RecordsetMoveFirst(handle);
        if (found) {
            db->RecordsetGetFieldValue(handle, u"OrderStatus", storedStatus);
            db->RecordsetGetFieldValue(handle, u"CustomerID", storedCustomer);
            db->RecordsetGetFieldValue(handle, u"GratuityAmount", storedTip);
            db->RecordsetGetFieldValue(handle, u"SurchargeAmount", storedSurcharge);
            storedExtras = tipAndSurcharge(storedTip.toDouble(), storedSurcharge.toDouble());
        }
        recordClose(handle);
        // A key of no stored row (a rolled-back save's) is not written as a new order either.
        if (!found) {
            message = u"This sale is not stored in the database";
            return 0;
        }
        if (storedStatus.equalsNoCase(u"Voided")) {
            message = kVoidedSaleMessage;
            return 0;
        }
    }
    if (!recordWriteRow(tableName(), key, nativeId, values, message)) return 0;

    // The stored lines: what each did is taken back on the customer it was charged to, then they go.
    // The kitchen's strike-offs live only in the stored rows: each replacing line takes them over
    // from the row it was loaded from, so a save never brings struck units back.
    std::map<zekString, double> fulfilled;
    std::vector<OrderDetail> storedLines;
    if (storedOrder && !recordLoadList(storedLines, {{u"OrderID", key}}))
        return recordFailWithLastError(message);
    // A unit on a line that the save keeps stays as it is, and so does the line's place among the
    // unit's lines: another order may hold the unit since.
    const KeptUnits kept = keptUnits(storedLines, lines);
    std::map<zekString, RowStampTexts> storedStamps;
    if (std::find(kept.stored.begin(), kept.stored.end(), true) != kept.stored.end() &&
        !readRowStamps(OrderDetail::tableName(), key, storedStamps))
        return recordFailWithLastError(message);
    // The units of the lines the save takes off, each by the last such line of it.
    TakenOffUnits takenOff = takenOffUnits(storedLines, kept);
    if (!renamedSinceOpened(storedLines, lines, kept, message) ||
        !takenOffLinesMayGo(storedLines, takenOff, message))
        return 0;
    for (const OrderDetail& line : storedLines) {
        fulfilled[line.zekuid] = line.FullfilledQuantity;
        const zekString& charged = line.CustomerID.length() > 0 ? line.CustomerID : storedCustomer;
        if (!moveLineEffects(line, productOf(line), charged, true, message)) return 0;
    }
    if (!storedLines.empty() && !recordDeleteMatching(OrderDetail::tableName(), {{u"OrderID", key}}, message))
        return 0;
    // The stored tip and surcharge went on the customer the order was for.
    if (!addToCustomerBalance(storedCustomer, -storedExtras)) return recordFailWithLastError(message);

    // The lines of the record, as new rows.
    const zekString currentUser = getRecordCurrentUserId();
    for (size_t index = 0; index < lines.size(); ++index) {
        OrderDetail& line = lines[index];
        const Product product = productOf(line);
        if (line.zekuid.length() > 0) {
            const auto carried = fulfilled.find(line.zekuid);
            if (carried != fulfilled.end()) line.FullfilledQuantity = carried->second;
        }
        if (!isOrderFulfillmentEnabled()) line.ShippedQuantity = line.OrderQuantity;
        line.OrderID = key;
        line.CustomerID = CustomerID;
        if (line.EmployeeID.length() == 0) line.EmployeeID = currentUser;
        // The row keeps the taxes the order total counted, so that its lines add up to it.
        const LineMoney money = line.money();
        line.Tax1Amount = money.tax1;
        line.Tax2Amount = money.tax2;
        line.Tax3Amount = money.tax3;

        std::vector<ColumnValuePair> lineValues = recordRowValues(line);
        setRowValue(lineValues, u"CommissionRate",
                    product.CommissionRate >= 0.01 ? zekString::fromDouble(product.CommissionRate, 6)
                                                   : zekString(u"0"));
        setRowValue(lineValues, u"ProductCost", recordAmountText(product.ProductCost));
        zekString lineKey, lineNativeId;
        if (!recordWriteRow(OrderDetail::tableName(), lineKey, lineNativeId, lineValues, message)) return 0;
        line.zekuid = lineKey;
        line.NativeID = lineNativeId;
        const int pair = kept.storedIndex[index];
        const auto storedStamp =
            pair >= 0 ? storedStamps.find(storedLines[static_cast<size_t>(pair)].zekuid) : storedStamps.end();
        if (storedStamp != storedStamps.end() &&
            !recordWriteUpdateStamp(OrderDetail::tableName(), lineKey, storedStamp->second.dateTime))
            return recordFailWithLastError(message);
        if (pair < 0 && line.SerialNumber.length() > 0 &&
            (!newLineAfterTakenOff(line, takenOff, message) || !takeLineUnit(line, message)))
            return 0;
        if (!moveLineEffects(line, product, CustomerID, false, message)) return 0;
    }
    // A unit taken off and not put on again is where its other orders leave it.
    for (const auto& [unit, line] : takenOff.lastOfUnit)
        if (!settleUnitStock(*line, productOf(*line), takenOff.started[unit], message)) return 0;
    if (!addToCustomerBalance(CustomerID, tipAndSurcharge(gratuity, surcharge)))
        return recordFailWithLastError(message);

    if (writePayments) {
        std::vector<OrderPayment> stored;
        // A payment written again keeps the moment it was taken, so that it stays in that shift.
        std::map<zekString, RowStampTexts> stamps;
        if (storedOrder) {
            OrderPayment::loadForOrder(key, stored);
            if (!readRowStamps(OrderPayment::tableName(), key, stamps))
                return recordFailWithLastError(message);
        }
        for (const OrderPayment& payment : stored) {
            if (!addToCustomerBalance(payment.CustomerID, payment.PaymentAmount) ||
                !recordDeleteRow(OrderPayment::tableName(), payment.zekuid))
                return recordFailWithLastError(message);
        }
        for (const PaymentLine& line : payments) {
            OrderPayment payment;
            // Date and employee as the line has them; the payment's save fills them when empty.
            static_cast<PaymentLine&>(payment) = line;
            payment.LayawayItemID = zekString();
            payment.OrderID = key;
            payment.CustomerID = CustomerID;
            if (!payment.saveInOpenTransaction(message)) return 0;
            const auto kept = stamps.find(line.StoredPaymentID);
            if (kept != stamps.end() && !writePaymentStamp(payment.zekuid, kept->second))
                return recordFailWithLastError(message);
        }
    }
    if (storedOrder && !moveChangeToCustomer(key, CustomerID, message)) return 0;

    if (!saveOrderDetailAddOns(key, message)) return 0;
    if (storedOrder) {
        if (!sumPayments(key, paidTotal)) return recordFailWithLastError(message);
        SqlStatement paid(u"UPDATE OrderHeader SET PaymentsTotal = ? WHERE zekuid = ?");
        paid.values.push_back(SqlValue::ofReal(roundToDecimals(paidTotal, 2)));
        paid.values.push_back(SqlValue::ofText(key));
        if (!recordExecute(paid)) return recordFailWithLastError(message);
    }
    if (!transaction.commit()) return recordFailWithLastError(message);
    zekuid = key;
    NativeID = nativeId;
    PaymentsTotal = roundToDecimals(paidTotal, 2);
    return 1;
}

int OrderHeader::unitsToSellInStock(zekString& message) const {
    message = zekString();
    const bool stored = zekuid.length() > 0;
    // A new cart without a unit has nothing stored to take off, nor a unit to take.
    if (!stored && std::none_of(lines.begin(), lines.end(),
                                [](const OrderDetail& line) { return line.SerialNumber.length() > 0; }))
        return 1;
    std::vector<OrderDetail> storedLines;
    if (stored && !recordLoadList(storedLines, {{u"OrderID", zekuid}}))
        return recordFailWithLastError(message);
    // As the save checks them, in its order.
    const KeptUnits kept = keptUnits(storedLines, lines);
    TakenOffUnits takenOff = takenOffUnits(storedLines, kept);
    if (!renamedSinceOpened(storedLines, lines, kept, message) ||
        !takenOffLinesMayGo(storedLines, takenOff, message))
        return 0;
    UnitTakes takes;
    for (size_t index = 0; index < lines.size(); ++index) {
        const OrderDetail& line = lines[index];
        if (kept.storedIndex[index] >= 0 || line.SerialNumber.length() == 0) continue;
        if (!newLineAfterTakenOff(line, takenOff, message) || !takes.take(line, message)) return 0;
    }
    return 1;
}

int OrderHeader::saveOrderDetailAddOns(const zekString& orderId, zekString& message) {
    if (orderId.length() == 0) {
        message = u"saveOrderDetailAddOns: Order ID not set";
        return 0;
    }
    if (!recordDeleteMatching(OrderDetailAddOn::tableName(), {{u"OrderID", orderId}}, message)) return 0;

    int result = 1;
    for (OrderDetail& line : lines) {
        for (OrderDetailAddOn& addOn : line.addOns) {
            addOn.OrderID = orderId;
            addOn.OrderDetailID = line.zekuid;
            zekString addOnKey, addOnNativeId;
            if (recordWriteRow(OrderDetailAddOn::tableName(), addOnKey, addOnNativeId, recordRowValues(addOn),
                               message)) {
                addOn.zekuid = addOnKey;
                addOn.NativeID = addOnNativeId;
            } else {
                result = 0;
            }
        }
    }
    return result;
}

int OrderHeader::setOrderStatus(const zekString& key, const zekString& status) {
    zekString ignored;
    return setOrderStatus(key, status, ignored);
}

int OrderHeader::setOrderStatus(const zekString& key, const zekString& status, zekString& message,
                                zekString* unitRefusal) {
    message = zekString();
    if (unitRefusal) *unitRefusal = zekString();
    // The status is read inside the transaction: another till may have voided the sale since this one
    // loaded it.
    RecordTransaction transaction;
    if (!transaction.begun()) return recordFailWithLastError(message);
    OrderHeader order;
    if (!order.loadByZekuid(key) && !order.loadByNativeId(key)) return 0;
    if (order.OrderStatus.equalsNoCase(u"Voided")) {
        message = kVoidedSaleMessage;
        return 0;
    }
    // Nothing to write; committed all the same, so that a caller's transaction is not marked failed.
    if (order.OrderStatus.equalsNoCase(status)) return transaction.commit();
    const bool voiding = status.equalsNoCase(u"Voided");

    // The guard keeps a void that another connection made in between from being undone twice.
    SqlStatement change(voiding
                            ? u"UPDATE OrderHeader SET OrderStatus = ?, ReferenceID = '', ReferenceType = '' "
                              u"WHERE zekuid = ? AND UPPER(COALESCE(OrderStatus, '')) <> 'VOIDED'"
                            : u"UPDATE OrderHeader SET OrderStatus = ? WHERE zekuid = ? AND "
                              u"UPPER(COALESCE(OrderStatus, '')) <> 'VOIDED'");
    change.values.push_back(SqlValue::ofText(status));
    change.values.push_back(SqlValue::ofText(order.zekuid));
    std::int64_t changed = 0;
    if (!recordExecuteCounted(change, changed)) return recordFailWithLastError(message);
    if (changed != 1) {
        message = kVoidedSaleMessage;
        return 0;
    }

    // A voided sale no longer counts: its lines, tip and surcharge give back what they did to balance
    // and stock; each unit of its lines is where the orders that still stand leave it.
    if (voiding) {
        // Its units' lines on the other orders must stay in turn without its own.
        std::set<zekString> own;
        for (const OrderDetail& line : order.lines) own.insert(line.zekuid);
        std::map<zekString, UnitStart> started; // by unit
        for (const OrderDetail& line : order.lines) {
            int refused = 0;
            if (unitLineMayGo(line, own, UnitLineGoing::Voided, message, &refused, &started[unitOf(line)]))
                continue;
            if (refused && unitRefusal) *unitRefusal = message;
            return 0;
        }
        for (const OrderDetail& line : order.lines) {
            const zekString& charged = line.CustomerID.length() > 0 ? line.CustomerID : order.CustomerID;
            const Product product = productOf(line);
            if (!moveLineEffects(line, product, charged, true, message) ||
                !settleUnitStock(line, product, started[unitOf(line)], message))
                return 0;
            // The certificate it sold goes with the void, not after it: a till that stops past the
            // commit would leave it spendable, paid for by nobody.
            if (line.Sku.equalsNoCase(u"giftcard") && line.GiftCertificateID.length() > 0 &&
                !GiftCertificate::takeBackIfUnused(line.GiftCertificateID))
                return recordFailWithLastError(message);
        }
        if (!addToCustomerBalance(order.CustomerID,
                                  -tipAndSurcharge(order.GratuityAmount, order.SurchargeAmount)))
            return recordFailWithLastError(message);
    }
    if (!transaction.commit()) return recordFailWithLastError(message);
    return 1;
}
