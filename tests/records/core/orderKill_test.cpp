// Orders survive a process killed at any moment: a child saves orders on an SQLite file in a loop
// and is killed with SIGKILL at random (fixed seed); after each kill the file is sound, every
// order is whole or absent, and the running figures match the stored orders.
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/Refund.h"
#include "records/core/recordContext.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 50;
constexpr double kStartStock = 100000;
constexpr double kPrice = 2.5;

// Every row of a one-column query, as text.
std::vector<std::string> rows(sqlite3* handle, const std::string& sql) {
    std::vector<std::string> found;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return {"<error>"};
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        found.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return found;
}

double number(sqlite3* handle, const std::string& sql) {
    std::vector<std::string> found = rows(handle, sql);
    return found.size() == 1 && !found[0].empty() ? std::stod(found[0]) : 0;
}

// The child: saves orders of one to three lines and one payment until it is killed, writing a
// byte to the pipe after each save.
[[noreturn]] void saveOrdersForever(const std::string& file, const zekString& customer, const Product& widget,
                                    int pipe, unsigned seed) {
    zekDatabase db;
    if (!db.open(zekString::utf8ToWide(file))) _exit(3);
    setRecordDatabase(&db);
    std::mt19937 random(seed);
    for (;;) {
        OrderHeader order;
        order.CustomerID = customer;
        const int lines = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < lines; ++i)
            order.addLine(widget.zekuid, widget.Sku, zekString(), widget.CategoryID, widget.Name,
                          1 + static_cast<double>(random() % 4), kPrice, zekString(), 0, 0, 0, 0, u"1", 0, 0,
                          u"202401051200", u"SALE");
        PaymentLine payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = 1 + static_cast<double>(random() % 5);
        payment.PaymentReferenceNo = u"DRAWER-7";
        zekString message;
        if (!order.saveWithLines({payment}, 1, message)) _exit(4);
        char done = 1;
        if (::write(pipe, &done, 1) != 1) _exit(5);
    }
}

TEST(OrderKill, EveryOrderIsWholeOrAbsentAfterAKill) {
    RecordTestDatabase db;
    db.create<Customer, Product, OrderHeader, OrderPayment, PaymentMethod, Refund>();
    Customer ann;
    ann.FirstName = u"Ann";
    ann.LastName = u"Lee";
    zekString message;
    ASSERT_EQ(ann.save(message), 1) << utf8(message);
    Product widget;
    widget.Sku = u"W-1";
    widget.Name = u"Widget";
    widget.CategoryID = u"CAT-1";
    widget.Price = kPrice;
    widget.CurrentInventory = kStartStock;
    ASSERT_EQ(widget.save(message), 1) << utf8(message);
    PaymentMethod cash;
    cash.Name = u"Cash Drawer";
    cash.PaymentType = u"Cash";
    ASSERT_EQ(cash.validateAndSave(message), 1) << utf8(message);
    const std::string file = db.folder() + "/records.db";
    // No connection of ours is open while a child writes.
    db.db.close();

    std::mt19937 random(20240105);
    int ordersSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveOrdersForever(file, ann.zekuid, widget, fds[1], static_cast<unsigned>(kill));
        }
        ::close(fds[1]);
        // A few orders in, then a kill at a random moment within the next save or two.
        const int wait = static_cast<int>(random() % 3);
        char byte;
        for (int i = 0; i < wait; ++i) ASSERT_EQ(::read(fds[0], &byte, 1), 1) << "the child stopped";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << WEXITSTATUS(status);

        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(rows(handle, "PRAGMA integrity_check"), std::vector<std::string>{"ok"}) << kill;
        // Whole: each order has lines adding up to its total and the one payment its paid total says.
        EXPECT_EQ(rows(handle,
                       "SELECT h.zekuid FROM OrderHeader h WHERE "
                       "(SELECT count(*) FROM OrderDetail d WHERE d.OrderID = h.zekuid) NOT BETWEEN 1 AND 3 "
                       "OR abs((SELECT sum(d.ShippedQuantity * d.UnitPrice) FROM OrderDetail d "
                       "WHERE d.OrderID = h.zekuid) - h.OrderTotal) > 0.005 "
                       "OR (SELECT count(*) FROM OrderPayment p WHERE p.OrderID = h.zekuid) <> 1 "
                       "OR abs((SELECT sum(p.PaymentAmount) FROM OrderPayment p "
                       "WHERE p.OrderID = h.zekuid) - h.PaymentsTotal) > 0.005"),
                  std::vector<std::string>{})
            << kill;
        // Absent: nothing of an order that is not there.
        EXPECT_EQ(rows(handle, "SELECT OrderID FROM OrderDetail WHERE OrderID NOT IN (SELECT zekuid FROM "
                               "OrderHeader) UNION ALL SELECT OrderID FROM OrderPayment WHERE OrderID NOT IN "
                               "(SELECT zekuid FROM OrderHeader)"),
                  std::vector<std::string>{})
            << kill;
        // The running figures are what the stored orders give.
        const double sold = number(handle, "SELECT sum(ShippedQuantity) FROM OrderDetail");
        const double stock = number(handle, "SELECT CurrentInventory FROM Product");
        EXPECT_NEAR(stock, kStartStock - sold, 0.001) << kill;
        const double owed = number(handle, "SELECT sum(OrderTotal) - sum(PaymentsTotal) FROM OrderHeader");
        const double balance = number(handle, "SELECT COALESCE(Balance, 0) FROM Customer");
        EXPECT_NEAR(balance, owed, 0.005) << kill;
        const int orders = static_cast<int>(number(handle, "SELECT count(*) FROM OrderHeader"));
        EXPECT_GE(orders, ordersSeen) << "a saved order was lost";
        ordersSeen = orders;
        sqlite3_close(handle);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(ordersSeen, kKills) << "the kills hit saves, not an idle child";
    db.db.open(zekString::utf8ToWide(file));
}

} // namespace
