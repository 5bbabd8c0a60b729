#pragma once

// Phones sold by their units on the real sale screens: Ann and Bob, a charger, a phone of one part
// (ONE-1, 350001), phones of two (DUO-1: 350011 and 350012; PH-9: 359001 and 359002, all at
// 199.00) and a rental phone (RENT-1, 359901), with the steps a cashier takes with them.
#include "records/core/OrderHeader.h"
#include "saleFixture.h"

#include <string>
#include <vector>

namespace serialtest {

using saletest::SaleTest;
using shelltest::utf8;

class SerialUnits : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        ann = addCustomer(u"Ann", u"Lee");
        bob = addCustomer(u"Bob", u"Ray");
        addProduct(u"CHG-1", u"Phone charger", 9.99);
        addPhone(u"ONE-1", {u"350001"});
        addPhone(u"DUO-1", {u"350011", u"350012"});
        held = addPhone(u"PH-9", {u"359001", u"359002"});
        rental = addProduct(u"RENT-1", u"Rental phone", 49.00, 0, [](Product& p) { p.IsRentalProduct = 1; });
        addUnit(rental, u"359901");
        unitLabels =
            scalar("SELECT group_concat('WHEN ''' || zekuid || ''' THEN ''' || SerialNumber || '''', "
                   "' ') FROM ProductPart");
    }

    // The unit of that serial scanned onto the cart through the part picker; what it listed is kept.
    void scanUnit(App_SaleDialog& sale, const zekString& sku, const std::string& serial) {
        listed.clear();
        thenPickPart(serial, listed);
        scan(sale, sku);
    }
    // "Return Item" of that unit at 199.00, when the part picker lists it.
    void returnUnit(App_SaleDialog& sale, const zekString& product, const std::string& serial) {
        listed.clear();
        thenPick(product);
        // A phone of one part is taken back without the part picker.
        if (!onePart(product)) thenPickPart(serial, listed);
        bool priced = false;
        then([this, &priced] {
            priced = true;
            salestest::answerStringPrompt(top<zekGetStringDialog>(), "199.00");
        });
        command(sale, SaleCommand::Return);
        // The picker did not offer it: no price is asked.
        if (!priced) scope.platform.script.pop_back();
    }
    void payCash(App_SaleDialog& sale, const char16_t* amount) {
        thenTender(u"Cash", amount);
        thenSavePayments();
        command(sale, SaleCommand::Pay);
    }
    // The returned amount is given back as change when the return is held.
    void holdReturn(App_SaleDialog& sale) {
        thenAllChange();
        command(sale, SaleCommand::HoldAndClose);
    }
    zekString soldAndPaid(const zekString& customer, const std::string& serial) {
        return newSale(customer, [&](App_SaleDialog& s) {
            scanUnit(s, u"PH-9", serial);
            payCash(s, u"199.00");
        });
    }
    zekString returnHeld(const zekString& customer, const std::string& serial) {
        return newSale(customer, [&](App_SaleDialog& s) {
            returnUnit(s, held, serial);
            holdReturn(s);
        });
    }
    // A new sale of the unit held, with a charger when asked.
    zekString soldHeld(const zekString& customer, bool charger = false,
                       const std::string& serial = "359001") {
        return newSale(customer, [&](App_SaleDialog& s) {
            scanUnit(s, u"PH-9", serial);
            if (charger) scan(s, u"CHG-1");
            command(s, SaleCommand::HoldAndClose);
        });
    }
    void voided(const zekString& key) {
        reopen(key, [&](App_SaleDialog& s) { command(s, SaleCommand::Void); });
        EXPECT_EQ(orderStatus(key), "Voided");
    }
    // 359001 and the charger held for Ann; Bob's return of 359001 held, then voided; Ann's phone line
    // taken off, held. A voided return is all that is left of 359001's lines.
    void returnVoidedHeldPhoneOff() {
        const zekString key = soldHeld(ann, true);
        voided(returnHeld(bob, "359001"));
        reopen(key, [&](App_SaleDialog& s) {
            takeOffLine(s, u"PH-9");
            command(s, SaleCommand::HoldAndClose);
        });
        EXPECT_EQ(storedLines(key), std::vector<std::string>{"SALE 1 9.99 "});
    }
    // A third unit of PH-9, 359003, on the shelf, or taken on as sold (its flag N, no line of it).
    void addUnit359003(bool takenOnAsSold) {
        addUnit(held, u"359003");
        if (takenOnAsSold) sql("UPDATE ProductPart SET IsInStock = 'N' WHERE SerialNumber = '359003'");
    }
    // 359003 taken on as sold, then brought back by Ann on a held sale; answers her order.
    zekString takenOnAsSoldBroughtBack() {
        addUnit359003(true);
        return returnHeld(ann, "359003");
    }
    // The units of the phone that the next sale's part picker offers.
    std::string offeredNext() {
        newSale(ann, [&](App_SaleDialog& s) { scanUnit(s, u"PH-9", ""); });
        return listed;
    }
    // "type quantity price serial" of each stored line, in entry order.
    std::vector<std::string> storedLines(const zekString& key) {
        OrderHeader order;
        EXPECT_EQ(order.loadByZekuid(key), 1);
        std::vector<std::string> out;
        for (int index = 0; index < order.getLineCount(); ++index) {
            OrderDetail line;
            order.getLine(index, line);
            out.push_back(utf8(line.ItemType) + " " + utf8(zekString::fromDouble(line.OrderQuantity, 0)) +
                          " " + utf8(zekString::fromDouble(line.UnitPrice, 2)) + " " +
                          utf8(line.SerialNumber));
        }
        return out;
    }
    // The key of the phone of that SKU.
    zekString phoneKey(const zekString& sku) {
        Product product;
        EXPECT_EQ(product.loadBySku(sku), 1);
        return product.zekuid;
    }
    bool onePart(const zekString& product) {
        return scalar("SELECT COUNT(*) FROM ProductPart WHERE ProductID = '" + utf8(product) + "'") == "1";
    }
    // The unit of that serial put on the cart: a phone of one part goes on by its scan, the others
    // through the part picker.
    void putUnit(App_SaleDialog& sale, const zekString& sku, const std::string& serial) {
        if (onePart(phoneKey(sku)))
            scan(sale, sku);
        else
            scanUnit(sale, sku, serial);
    }
    // The units of the phones as the file holds them, with the orders, lines, payments and refunds.
    std::string storedUnits() {
        return scalar("SELECT (SELECT COUNT(*) FROM OrderHeader) || ' orders; lines ' || (SELECT "
                      "COALESCE(group_concat(ItemType || ' ' || COALESCE(SerialNumber, ''), ','), '') FROM "
                      "(SELECT ItemType, SerialNumber FROM OrderDetail ORDER BY rowid)) || '; ' || (SELECT "
                      "COUNT(*) FROM OrderPayment) || ' payments; ' || (SELECT printf('%.2f', "
                      "COALESCE(SUM(RefundAmount), 0)) FROM Refund) || ' given back; units ' || (SELECT "
                      "group_concat(SerialNumber || ' ' || COALESCE(IsInStock, 'NULL'), ',') FROM (SELECT "
                      "SerialNumber, IsInStock FROM ProductPart WHERE SerialNumber LIKE '35%' ORDER BY "
                      "SerialNumber))") +
               "; Ann owes " + balanceText(ann) + ", Bob " + balanceText(bob);
    }
    // The boxes shown, each text with its caption in brackets.
    std::vector<std::string> shownBoxes() const {
        std::vector<std::string> out;
        for (const apptest::MessageLog::Box& box : messages.boxes)
            out.push_back(box.text + (box.caption.empty() ? "" : " [" + box.caption + "]"));
        return out;
    }
    std::string orderStatus(const zekString& key) {
        return scalar("SELECT OrderStatus FROM OrderHeader WHERE zekuid = '" + utf8(key) + "'");
    }
    std::string saleNumber(const zekString& key) {
        return scalar("SELECT NativeID FROM OrderHeader WHERE zekuid = '" + utf8(key) + "'");
    }
    void startOver() {
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderDetailAddOn", "OrderPayment", "Refund"})
            sql(std::string("DELETE FROM ") + table);
        sql("UPDATE ProductPart SET IsInStock = 'Y'");
        sql("UPDATE Customer SET Balance = 0");
        messages.boxes.clear();
    }

    // Every unit set up here active again under the serial number it was set up with, after a case
    // renamed or deleted units at another workstation.
    void putUnitsBack() {
        sql("UPDATE ProductPart SET isactive = 'Y', SerialNumber = CASE zekuid " + unitLabels +
            " ELSE SerialNumber END");
    }

    zekString ann, bob, held, rental;
    std::string listed;
    std::string unitLabels; // each unit's key and serial number as set up, as an SQL CASE's arms
};

} // namespace serialtest
