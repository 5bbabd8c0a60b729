/*
 * Gives the customer tests a common base whose members write through the record classes and read
 * back as plain text. A RecordingScreens member registers itself as the sales, report, settings
 * and edition services, notes the calls made on it and answers with values a test can set
 * beforehand. The seeding helpers save real records, so balances and histories come from the same
 * code the screens use. The readers turn table columns and grid rows into strings that tests
 * compare directly.
 */
#pragma once

// The customer screens over the shell's schema-built SQLite file, with recording screens of the
// other subsystems and helpers that seed a customer's account through the record classes.

#include "app/inventory/purchasingFixture.h"
#include "app/shell/screenServices.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/Refund.h"
#include "ui/grids/zekMultiGrid.h"
#include "ui/widgets/zekComboBox.h"

#include <functional>
#include <string>
#include <vector>

namespace customertest {

using shelltest::utf8;

// Every call the customer screens make on the other subsystems, noted as text.
class RecordingScreens : public ISalesScreens,
                         public IReportScreens,
                         public ISettingsScreens,
                         public IEditionModuleScreens {
public:
    // The services are registered globally, so only one of these can be in effect at a time; a
    // second one would take over all four.
    RecordingScreens() {
        setSalesScreens(this);
        setReportScreens(this);
        setSettingsScreens(this);
        setEditionModuleScreens(this);
    }
    ~RecordingScreens() override {
        // Unregistered here so that no service pointer outlives this object.
        setSalesScreens(nullptr);
        setReportScreens(nullptr);
        setSettingsScreens(nullptr);
        setEditionModuleScreens(nullptr);
    }
    int openOrderByNumber(zekComponent*, const zekString& number, App_OrderSavelistener*) override {
        calls.push_back("order " + utf8(number));
        // Runs inside the call, after it is noted, so a test can change data or check the caller's
        // state while the other screen would be open.
        if (onCall) onCall();
        return 1;
    }
    int enterPayment(zekComponent*, double amountDue, OrderPayment& payment,
                     const zekString& preset) override {
        calls.push_back("payment " + utf8(zekString::fromDouble(amountDue, 2)) + " [" + utf8(preset) + "]");
        // An answer of 0 acts as a cancelled entry: the call is still noted, but the payment is
        // left as it was passed in.
        if (!paymentAnswer) return 0;
        // Copies only the PaymentLine part; whatever OrderPayment adds to it keeps the values the
        // caller had set.
        static_cast<PaymentLine&>(payment) = paymentEntry;
        return 1;
    }
    int enterRefund(zekComponent*, const zekString& customerId) override {
        calls.push_back("refund " + utf8(customerId));
        if (onCall) onCall();
        // Read after onCall, which may therefore still change the answer.
        return refundAnswer;
    }
    int showQueryViewer(zekComponent*, const SqlStatement& sql, const zekString& title,
                        const std::vector<QueryViewerColumn>& columns) override {
        // A column named Total with caption Sum, width 80 and grid type 2 is noted as
        // Total/Sum/80/2 after the title.
        std::string text = "viewer " + utf8(title) + ":";
        for (const QueryViewerColumn& c : columns)
            text += " " + utf8(c.name) + "/" + utf8(c.caption) + "/" + std::to_string(c.width) + "/" +
                    std::to_string(c.gridType);
        calls.push_back(text);
        viewerSql = sql;
        return 1;
    }
    int loadEmailSettings(EmailSettingsRecord& settings) override {
        // With the default port of 0 there are no mail settings to load. A test that sets a port
        // gets settings that point to a mail server on the local machine.
        if (mailPort == 0) return 0;
        settings.useMapi = u"N";
        settings.useSsl = u"N";
        settings.texts[0] = u"shop@example.test";
        settings.texts[1] = u"127.0.0.1";
        settings.texts[2] = zekString::fromInt(mailPort);
        return 1;
    }
    int loadCompanyProfile(IDatabase*, CompanyProfileBlock& block) override {
        block.companyname = u"Quvo Cell";
        return 1;
    }
    int sendSmsToCustomer(const zekString& customerId, const zekString& message, zekString& error) override {
        calls.push_back("sms " + utf8(customerId) + " " + utf8(message));
        return 1;
    }
    int fillSmsCarrierCombo(zekComboBox& combo) override {
        // Emptied first, so filling the same combo again does not double the carriers.
        combo.removeAllItems();
        combo.addItem(u"Verizon", u"carrier-v", 1);
        combo.addItem(u"AT&T", u"carrier-a", 1);
        return 1;
    }
    int showGeneralRepair(zekComponent*, const zekString& number, const zekString& customerId) override {
        calls.push_back("repair " + utf8(number) + " " + utf8(customerId));
        return 1;
    }

    // In the order the calls were made. Loading settings or the company profile and filling the
    // carrier combo are not noted.
    std::vector<std::string> calls;
    std::function<void()> onCall;
    int paymentAnswer = 1;
    PaymentLine paymentEntry;
    int refundAnswer = 1;
    SqlStatement viewerSql;
    int mailPort = 0;
};

class CustomerTest : public purchasingtest::PurchasingTest {
protected:
    zekString addCustomer(const zekString& first, const zekString& last,
                          const std::function<void(Customer&)>& more = {}) {
        Customer c;
        c.FirstName = first;
        c.LastName = last;
        c.IncludeInMarketing = 1;
        // Runs after the defaults and before the save, so it can override any of them. The
        // returned key is the one the other helpers and column() take.
        if (more) more(c);
        zekString message;
        EXPECT_EQ(c.save(message), 1) << utf8(message);
        return c.zekuid;
    }
    // A settled order of the customer with a sale line and, when given, a return line.
    zekString addSettledOrder(const zekString& customerId, double sale, double returned = 0) {
        OrderHeader order;
        order.CustomerID = customerId;
        // Set before the save, so the order is stored as settled from the start. No payment goes
        // with it, which leaves its whole amount owed.
        order.OrderStatus = u"Settled";
        order.addLine(u"P-1", u"SKU-1", u"", u"", u"Phone", 1, sale, u"0", 0, 0, 0, 0, u"", 0, 0, u"",
                      u"SALE");
        // A return is marked by its item type; quantity and price stay positive.
        if (returned > 0)
            order.addLine(u"P-2", u"SKU-2", u"", u"", u"Case", 1, returned, u"0", 0, 0, 0, 0, u"", 0, 0, u"",
                          u"RETURN");
        zekString message;
        EXPECT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
        // This is the order's NativeID and not its zekuid, which setOrderStatus and voidOrder
        // take.
        return order.NativeID;
    }
    void addPayment(const zekString& customerId, double amount, const zekString& date,
                    const zekString& layawayItem = zekString()) {
        // Saved without an order, as a payment on account. A layaway item key moves it to the
        // history's layaway payments and out of the balance shown there. Dates are given as year,
        // month and day, like 20260105.
        OrderPayment payment;
        payment.CustomerID = customerId;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = amount;
        payment.PaymentDate = date;
        payment.LayawayItemID = layawayItem;
        zekString message;
        EXPECT_EQ(payment.save(message), 1) << utf8(message);
    }
    void addRefund(const zekString& customerId, double amount, const zekString& date) {
        Refund refund;
        refund.CustomerID = customerId;
        refund.PaymentType = u"Cash";
        refund.RefundAmount = amount;
        refund.RefundDate = date;
        zekString message;
        EXPECT_EQ(refund.save(message), 1) << utf8(message);
    }
    // The data rows of a table as "value|value|...", in the table's column order.
    static std::vector<std::string> rows(zekMultiGrid& grid, int tableId) {
        std::vector<std::string> out;
        // A table the current edition does not have carries a negative id and gives no rows.
        if (tableId < 0) return out;
        for (const zekMultiGrid::SubGrid& sub : grid.getSubGrids()) {
            const zekMultiGrid::Table* table = nullptr;
            for (const zekMultiGrid::Table& t : sub.tables)
                if (t.id == tableId) table = &t;
            // The table may belong to only some of the sub-grids; the others are passed over.
            if (!table) continue;
            for (const zekMultiGrid::Row& row : sub.rows) {
                if (row.tableId != tableId || !row.isData()) continue;
                std::string text;
                for (size_t i = 0; i < row.values.size(); ++i) text += (i ? "|" : "") + utf8(row.values[i]);
                out.push_back(text);
            }
        }
        return out;
    }
    std::string column(const zekString& id, const std::string& name) {
        // The name goes into the statement as it is, so an expression such as printf('%.2f',
        // Balance) works as well as a plain column.
        return scalar("SELECT " + name + " FROM Customer WHERE zekuid = '" + utf8(id) + "'");
    }

    // Being a member, it is built before the test's set-up and destroyed after its TearDown, so
    // the services stay registered throughout.
    RecordingScreens screens;
};

} // namespace customertest
