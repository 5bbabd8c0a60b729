#pragma once

#include "records/core/OrderDetail.h"
#include "records/core/PaymentLine.h"
#include "records/core/recordSupport.h"

#include <vector>

// The order fulfilment mode: off, every saved line counts as shipped in full; on, the lines keep the
// shipped quantities that the fulfilment screen records. The shell sets it from the edition at
// start-up; it is off until then.
void setOrderFulfillmentEnabled(int enabled);
int isOrderFulfillmentEnabled();

// A sale: the header row with its lines (and their add-ons) by value. Saving writes the header,
// replaces the lines and add-ons, optionally replaces the payments, and moves the customer's
// balance and the stock, all in one transaction. A void gives back what the order's lines did to
// balance and stock; its payments stay, as money received.
class OrderHeader {
public:
    OrderHeader() { clear(); }

    static const RecordTable<OrderHeader>& recordTable();
    static zekString tableName() { return recordTable().name; }
    // The header, line and add-on tables.
    static int createSchema(IDatabase* db);

    // A new order of today: "DineIn", "New", no lines.
    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }

    // Lines by index; an index out of range gives 0 and changes nothing.
    int getLineCount() const { return static_cast<int>(lines.size()); }
    int getLine(int index, OrderDetail& line) const;
    void clearLines() { lines.clear(); }
    // Returns the new line's index.
    int addLine(const zekString& productId, const zekString& sku, const zekString& serialNumber,
                const zekString& categoryId, const zekString& name, double orderQuantity, double unitPrice,
                const zekString& employeeId, double tax1Rate, double tax2Rate, double tax3Rate,
                double discountRate, const zekString& seatOrCheckNo, int isTaxExempt, int vatIncluded,
                const zekString& rentalStartDateTime, const zekString& itemType);
    int addLineAddOn(int index, const zekString& description, double price);
    int setShippedQuantity(int index, int quantity, zekString& message);
    int setPrintedToKitchen(int index, int quantity);
    int markAllPrintedToKitchen();
    int setGiftCertificateId(int index, const zekString& id);
    int setPromotionId(int index, const zekString& id);
    int getLineTaxes(int index, double& tax1, double& tax2, double& tax3, double& discount) const;
    // Gratuity and surcharge are copied out first; 0 for an order without lines. Every figure at two
    // places: the sums of the lines' (OrderDetail::money), total = subtotal - discount + tax +
    // gratuity + surcharge.
    int computeTotals(double& subtotal, double& taxTotal, double& discountTotal, double& gratuity,
                      double& surcharge, double& orderTotal) const;

    // The header, its lines in the order they were entered, and their add-ons.
    int loadByZekuid(const zekString& id);
    int loadByNativeId(const zekString& saleNumber);
    static int findByReference(const zekString& referenceId, const zekString& referenceType, zekString& id);
    static int sumPayments(const zekString& orderId, double& total);
    static int updatePaymentsTotal(const zekString& orderId);

    // The whole save in one transaction; 0 with everything rolled back when any step fails. Payments
    // are given exactly when they are to be written (they replace the stored ones); the paid total
    // is the sum of the stored payment rows.
    int saveWithLines(const std::vector<PaymentLine>& payments, int writePayments, zekString& message);
    // The units the save would move, read as the save reads them and in its order: each stored line
    // of a unit it takes off by the unit's turn, then each line of a unit it adds (not one it keeps
    // from the stored order) by what it takes off and by the unit's flag, carried through the lines
    // as its takes would leave it. 1 when the save would move every one, else 0 with the save's own
    // refusal (or the database's error) in message. Read before anything is asked for; the save
    // still decides.
    int unitsToSellInStock(zekString& message) const;
    // Replaces the order's add-on rows by the add-ons of the lines; inside the save's transaction.
    int saveOrderDetailAddOns(const zekString& orderId, zekString& message);
    // By zekuid or sale number, in one transaction that reads the stored status. A voided order keeps
    // its status ("A voided sale cannot be changed"), also when another till voided it meanwhile. A
    // void is refused while a unit of its lines has a later line of the other kind on an order that
    // stands; that refusal alone also goes into unitRefusal, when given.
    static int setOrderStatus(const zekString& key, const zekString& status);
    static int setOrderStatus(const zekString& key, const zekString& status, zekString& message,
                              zekString* unitRefusal = nullptr);
    static int voidOrder(const zekString& key) { return setOrderStatus(key, u"Voided"); }
    static int voidOrder(const zekString& key, zekString& unitRefusal) {
        zekString message;
        return setOrderStatus(key, u"Voided", message, &unitRefusal);
    }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    std::vector<OrderDetail> lines;
    zekString OrderDate;
    zekString OrderType;
    zekString CustomerID;
    zekString EmployeeID;
    zekString ShipToName;
    zekString ShipToAddressLine1;
    zekString ShipToAddressLine2;
    zekString ShipToTelephone;
    zekString ShippingMethod;
    zekString OrderStatus;
    zekString OrderNote;
    double GratuityAmount = 0;
    double GratuityPercent = 0;
    zekString GratuityPaidToEmployeeNo;
    double SurchargeAmount = 0;
    double OrderTotal = 0;
    double PaymentsTotal = 0;
    zekString ReferenceID;
    zekString ReferenceType;

private:
    void loadLineAddOns();
};
