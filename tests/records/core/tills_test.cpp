// Two tills on one SQLite file: each a connection of its own, the second acting at a chosen moment
// of the first one's work. Every case checks the stored rows and the running figures afterwards.
#include "database/BusinessLocation.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/PurchaseOrderDetail.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/Refund.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The first till's connection, with a hook that runs once at a chosen point of its next step.
class HookedDatabase : public zekDatabase {
public:
    // Just before the next transaction begins.
    std::function<void()> beforeBegin;
    // Just after the next record set on this table is opened on a row by its key, the way a save
    // reads the row that it then writes.
    zekString keyedOpenTable;
    std::function<void()> afterKeyedOpen;

    int beginTransaction() override {
        fire(beforeBegin);
        return zekDatabase::beginTransaction();
    }

    int openWithFilters(int handle, const zekString& table, const std::vector<RecordsetFilter>& filters,
                        const zekString& sortColumn, int ascending, std::int64_t firstRow,
                        int rowCount) override {
        int opened =
            zekDatabase::openWithFilters(handle, table, filters, sortColumn, ascending, firstRow, rowCount);
        bool byKey = false;
        for (const RecordsetFilter& filter : filters)
            byKey = byKey || filter.columnName.equalsNoCase(u"zekuid");
        if (byKey && table.equalsNoCase(keyedOpenTable)) fire(afterKeyedOpen);
        return opened;
    }

private:
    static void fire(std::function<void()>& hook) {
        if (!hook) return;
        std::function<void()> run = std::move(hook);
        hook = nullptr;
        run();
    }
};

class TillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.create<Customer, Product, OrderHeader, OrderPayment, PaymentMethod, Refund,
                     PurchaseOrderHeader>();
        zekString path;
        path.assignUtf8(store.folder() + "/records.db");
        ASSERT_EQ(tillA.open(path), 1);
        ASSERT_EQ(tillB.open(path), 1);
        setRecordDatabase(&tillA);

        ann = customer(u"Ann");
        bob = customer(u"Bob");
        Product p;
        p.Sku = u"W-1";
        p.Name = u"Widget";
        p.CategoryID = u"CAT-1";
        p.Price = 10;
        p.CurrentInventory = 10;
        zekString message;
        ASSERT_EQ(p.save(message), 1) << utf8(message);
        widget = p.zekuid;
        PaymentMethod cash;
        cash.Name = u"Cash Drawer";
        cash.PaymentType = u"Cash";
        ASSERT_EQ(cash.validateAndSave(message), 1) << utf8(message);
    }

    // The store's own connection is the records' database again before the tills close.
    void TearDown() override { setRecordDatabase(&store.db); }

    // Runs the step as the second till.
    int asTillB(const std::function<int()>& step) {
        setRecordDatabase(&tillB);
        int result = step();
        setRecordDatabase(&tillA);
        return result;
    }

    zekString customer(const char16_t* first) {
        Customer c;
        c.FirstName = first;
        c.LastName = u"Buyer";
        zekString message;
        EXPECT_EQ(c.save(message), 1) << utf8(message);
        return c.zekuid;
    }

    // A sale of widgets at 10.00 each, with one cash payment when the amount is not 0.
    OrderHeader sale(const zekString& customerId, double units, double paid) {
        OrderHeader order;
        order.CustomerID = customerId;
        order.addLine(widget, u"W-1", zekString(), u"CAT-1", u"Widget", units, 10, zekString(), 0, 0, 0, 0,
                      u"1", 0, 0, zekString(), u"SALE");
        std::vector<PaymentLine> payments;
        if (paid > 0) payments.push_back(cash(paid));
        zekString message;
        EXPECT_EQ(order.saveWithLines(payments, paid > 0 ? 1 : 0, message), 1) << utf8(message);
        return order;
    }

    static PaymentLine cash(double amount) {
        PaymentLine line;
        line.PaymentType = u"Cash";
        line.PaymentAmount = amount;
        return line;
    }

    int pay(const zekString& customerId, const zekString& orderId, double amount, zekString& paymentId) {
        OrderPayment payment;
        payment.CustomerID = customerId;
        payment.OrderID = orderId;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = amount;
        zekString message;
        int saved = payment.save(message);
        lastMessage = utf8(message);
        paymentId = payment.zekuid;
        return saved;
    }

    double balance(const zekString& id) {
        return std::stod(store.column("Customer", id, "COALESCE(Balance, 0)"));
    }
    double stock() { return std::stod(store.column("Product", widget, "CurrentInventory")); }
    double paidTotal(const zekString& orderId) {
        return std::stod(store.column("OrderHeader", orderId, "PaymentsTotal"));
    }

    RecordTestDatabase store;
    HookedDatabase tillA;
    zekDatabase tillB;
    zekString ann, bob, widget;
    std::string lastMessage;
};

TEST_F(TillsTest, ASaleVoidedByAnotherTillIsGivenBackOnce) {
    struct Case {
        const char* what;
        const char16_t* status; // what the first till sets after the second voided the sale
    };
    for (const Case& c : std::vector<Case>{{"void twice", u"Voided"}, {"settle a voided sale", u"Settled"}}) {
        store.exec("UPDATE Customer SET Balance = 0");
        store.exec("UPDATE Product SET CurrentInventory = 10");
        const OrderHeader order = sale(ann, 3, 0);
        ASSERT_DOUBLE_EQ(balance(ann), 30) << c.what;
        ASSERT_DOUBLE_EQ(stock(), 7) << c.what;

        // Both tills have the sale on screen; the second voids it just before the first goes ahead.
        tillA.beforeBegin = [&] {
            EXPECT_EQ(asTillB([&] { return OrderHeader::voidOrder(order.zekuid); }), 1);
        };
        zekString message;
        EXPECT_EQ(OrderHeader::setOrderStatus(order.zekuid, c.status, message), 0) << c.what;
        EXPECT_EQ(utf8(message), "A voided sale cannot be changed") << c.what;
        EXPECT_DOUBLE_EQ(balance(ann), 0) << c.what;
        EXPECT_DOUBLE_EQ(stock(), 10) << c.what;
        EXPECT_EQ(store.column("OrderHeader", order.zekuid, "OrderStatus"), "Voided") << c.what;
    }
}

TEST_F(TillsTest, AnEditSavedWhileAnotherTillMovesARunningFigureKeepsTheMove) {
    struct Case {
        const char* what;
        const char16_t* table;
        // The first till's save of a loaded record; arm() between the load and the save.
        std::function<int(const std::function<void()>& arm)> edit;
        std::function<int()> otherTill;   // what the second till does meanwhile
        std::function<bool()> editStored; // the edit reached the row
        std::function<double()> figure;
        double expected;
    };
    const std::vector<Case> cases = {
        {"address save during a payment", u"Customer",
         [&](const std::function<void()>& arm) {
             Customer c;
             EXPECT_EQ(c.loadByZekuid(ann), 1);
             arm();
             c.AddressLine1 = u"9 New Street";
             zekString message;
             return c.save(message);
         },
         [&] {
             zekString id;
             return pay(ann, zekString(), 40, id);
         },
         [&] { return store.column("Customer", ann, "AddressLine1") == "9 New Street"; },
         [&] { return balance(ann); }, -40},
        {"product rename during a sale", u"Product",
         [&](const std::function<void()>& arm) {
             Product p;
             EXPECT_EQ(p.loadByZekuid(widget), 1);
             arm();
             p.Name = u"Blue Widget";
             zekString message;
             return p.save(message);
         },
         [&] { return sale(bob, 3, 0).zekuid.length() > 0 ? 1 : 0; },
         [&] { return store.column("Product", widget, "Name") == "Blue Widget"; }, [&] { return stock(); },
         7},
    };
    for (const Case& c : cases) {
        // The second till acts after the first has read the row and before it writes it.
        auto arm = [&] {
            tillA.keyedOpenTable = c.table;
            tillA.afterKeyedOpen = [&] { EXPECT_EQ(asTillB(c.otherTill), 1) << c.what; };
        };
        EXPECT_EQ(c.edit(arm), 1) << c.what;
        EXPECT_FALSE(tillA.afterKeyedOpen) << c.what << ": the second till acted";
        EXPECT_TRUE(c.editStored()) << c.what;
        EXPECT_DOUBLE_EQ(c.figure(), c.expected) << c.what;
    }
}

TEST_F(TillsTest, TwoTillsTakingMoneyAtOnceKeepEveryFigure) {
    // The second till rings up another sale of Ann's while the first saves its own.
    OrderHeader other;
    tillA.beforeBegin = [&] {
        EXPECT_EQ(asTillB([&] {
                      other = sale(ann, 1, 5);
                      return other.zekuid.length() > 0 ? 1 : 0;
                  }),
                  1);
    };
    const OrderHeader first = sale(ann, 2, 20);
    EXPECT_DOUBLE_EQ(balance(ann), 5); // 20 + 10 owed, 25 paid
    EXPECT_DOUBLE_EQ(stock(), 7);
    EXPECT_EQ(store.count("OrderPayment"), 2);
    EXPECT_DOUBLE_EQ(paidTotal(first.zekuid), 20);
    EXPECT_DOUBLE_EQ(paidTotal(other.zekuid), 5);

    // A payment taken on the first sale by the second till while the first saves the sale again
    // without payments: the paid total is what the stored payments say.
    tillA.beforeBegin = [&] {
        zekString id;
        EXPECT_EQ(asTillB([&] { return pay(ann, first.zekuid, 7.5, id); }), 1) << lastMessage;
    };
    OrderHeader again = first;
    zekString message;
    ASSERT_EQ(again.saveWithLines({}, 0, message), 1) << utf8(message);
    EXPECT_DOUBLE_EQ(paidTotal(first.zekuid), 27.5);
    EXPECT_DOUBLE_EQ(again.PaymentsTotal, 27.5);
    EXPECT_DOUBLE_EQ(balance(ann), -2.5);
    EXPECT_DOUBLE_EQ(stock(), 7);
}

TEST_F(TillsTest, ContradictingPaymentArgumentsAreRefused) {
    OrderHeader order = sale(ann, 2, 20);
    struct Case {
        const char* what;
        std::vector<PaymentLine> payments;
        int writePayments;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"write an empty list", {}, 1, "No payments were given to write"},
        {"payments not written", {cash(20)}, 0, "Payments were given but are not to be written"},
    };
    for (const Case& c : cases) {
        zekString message;
        EXPECT_EQ(order.saveWithLines(c.payments, c.writePayments, message), 0) << c.what;
        EXPECT_EQ(utf8(message), c.message) << c.what;
        EXPECT_EQ(store.count("OrderPayment"), 1) << c.what;
        EXPECT_DOUBLE_EQ(paidTotal(order.zekuid), 20) << c.what;
        EXPECT_DOUBLE_EQ(balance(ann), 0) << c.what;
    }
}

TEST_F(TillsTest, ADeleteThatCannotLoadItsRowChangesNothing) {
    zekString payment;
    ASSERT_EQ(pay(ann, zekString(), 40, payment), 1) << lastMessage;
    Refund refund;
    refund.CustomerID = ann;
    refund.RefundAmount = 15;
    zekString message;
    ASSERT_EQ(refund.save(message), 1) << utf8(message);
    ASSERT_DOUBLE_EQ(balance(ann), -25);

    struct Case {
        const char* what;
        std::function<int(const zekString&)> remove;
        const char* table;
        zekString id;
    };
    const std::vector<Case> cases = {
        {"payment", &OrderPayment::deleteRow, "OrderPayment", payment},
        {"refund", &Refund::deleteRow, "Refund", refund.zekuid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.remove(u"NO-SUCH-KEY"), 0) << c.what;

        // A till of another location does not see the row.
        BusinessLocation branch;
        branch.locationNumber = u"2";
        branch.name = u"Branch 2";
        branch.address = u"1 Main Street";
        branch.address2 = u"Springfield";
        ASSERT_EQ(tillA.saveBusinessLocation(branch), 1);
        ASSERT_EQ(tillA.selectBusinessLocation(u"2"), 1);
        EXPECT_EQ(c.remove(c.id), 0) << c.what;
        ASSERT_EQ(tillA.selectBusinessLocation(u"1"), 1);
        EXPECT_EQ(store.count(c.table), 1) << c.what;
        EXPECT_DOUBLE_EQ(balance(ann), -25) << c.what;
    }

    // Both tills delete the payment: its amount comes back once.
    tillA.beforeBegin = [&] { EXPECT_EQ(asTillB([&] { return OrderPayment::deleteRow(payment); }), 1); };
    EXPECT_EQ(OrderPayment::deleteRow(payment), 0);
    EXPECT_EQ(store.count("OrderPayment"), 0);
    EXPECT_DOUBLE_EQ(balance(ann), 15);
}

TEST_F(TillsTest, SavesInsideAnotherSaveJoinItsTransaction) {
    PurchaseOrderDetail line;
    line.OrderID = u"PO-1";
    line.ProductID = widget;
    line.Sku = u"W-1";
    line.Name = u"Widget";
    line.OrderQuantity = 5;
    zekString message;
    ASSERT_EQ(recordSave(line, message), 1) << utf8(message);

    const OrderHeader order = sale(bob, 1, 0);
    for (bool commit : {false, true}) {
        RecordTransaction outer;
        ASSERT_EQ(outer.begun(), 1);
        // Steps that find nothing to write do not fail the outer transaction.
        EXPECT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"New"), 1);
        EXPECT_EQ(PurchaseOrderDetail::distributeReceivedQuantity(u"PO-2", widget, 3), 1);
        Refund refund;
        refund.CustomerID = ann;
        refund.RefundAmount = 12;
        EXPECT_EQ(refund.save(message), 1) << utf8(message);
        EXPECT_EQ(PurchaseOrderDetail::distributeReceivedQuantity(u"PO-1", widget, 3), 1);
        EXPECT_EQ(tillA.transactionDepth(), 1) << "the inner saves have ended their part";
        if (commit)
            EXPECT_EQ(outer.commit(), 1);
        else
            EXPECT_EQ(outer.rollback(), 1);
        EXPECT_EQ(store.count("Refund"), commit ? 1 : 0) << commit;
        EXPECT_DOUBLE_EQ(balance(ann), commit ? 12 : 0) << commit;
        EXPECT_DOUBLE_EQ(std::stod(store.column("PurchaseOrderDetail", line.zekuid, "ReceivedQuantity")),
                         commit ? 3 : 0)
            << commit;
    }

    // An inner step that fails takes the outer work with it, even when the outer one commits.
    RecordTransaction outer;
    Refund kept;
    kept.CustomerID = bob;
    kept.RefundAmount = 8;
    ASSERT_EQ(kept.save(message), 1) << utf8(message);
    {
        RecordTransaction inner;
        ASSERT_EQ(inner.begun(), 1);
    }
    EXPECT_EQ(outer.commit(), 0);
    EXPECT_DOUBLE_EQ(balance(bob), 10);
    EXPECT_EQ(store.count("Refund"), 1);
}

TEST_F(TillsTest, AWriterWaitsForTheOtherTillsLock) {
    // The second till holds the write lock until the first is on its way.
    ASSERT_EQ(tillB.beginTransaction(), 1);
    ASSERT_EQ(tillB.executeSql(u"UPDATE Customer SET Balance = 100 WHERE FirstName = 'Bob'"), 1);
    std::atomic<bool> waiting{false};
    std::thread holder([&] {
        while (!waiting) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        tillB.commitTransaction();
    });
    const auto start = std::chrono::steady_clock::now();
    waiting = true;
    zekString id;
    const int saved = pay(ann, zekString(), 40, id);
    const auto waited = std::chrono::steady_clock::now() - start;
    holder.join();
    EXPECT_EQ(saved, 1) << lastMessage;
    EXPECT_GE(waited, std::chrono::milliseconds(150));
    EXPECT_DOUBLE_EQ(balance(ann), -40);
    EXPECT_DOUBLE_EQ(balance(bob), 100);
    EXPECT_EQ(store.count("OrderPayment"), 1);

    // A lock that outlasts the wait is a clear failure that writes nothing.
    PurchaseOrderDetail line;
    line.OrderID = u"PO-1";
    line.ProductID = widget;
    line.OrderQuantity = 5;
    zekString message;
    ASSERT_EQ(recordSave(line, message), 1) << utf8(message);
    tillA.setBusyTimeoutMilliseconds(50);
    ASSERT_EQ(tillB.beginTransaction(), 1);
    ASSERT_EQ(tillB.executeSql(u"UPDATE Customer SET Balance = 0 WHERE FirstName = 'Bob'"), 1);
    // A receipt that cannot begin records nothing and says so.
    EXPECT_EQ(PurchaseOrderDetail::distributeReceivedQuantity(u"PO-1", widget, 3), 0);
    EXPECT_EQ(pay(ann, zekString(), 10, id), 0);
    EXPECT_EQ(lastMessage, "The database is in use at another workstation and did not become free in time "
                           "(database is locked)");
    EXPECT_EQ(id.length(), 0);
    ASSERT_EQ(tillB.commitTransaction(), 1);
    EXPECT_DOUBLE_EQ(balance(ann), -40);
    EXPECT_DOUBLE_EQ(balance(bob), 0);
    EXPECT_EQ(store.column("PurchaseOrderDetail", line.zekuid, "ReceivedQuantity"), "0");
    EXPECT_EQ(store.count("OrderPayment"), 1);
    EXPECT_EQ(pay(ann, zekString(), 10, id), 1) << lastMessage;
    EXPECT_DOUBLE_EQ(balance(ann), -50);
}

} // namespace
