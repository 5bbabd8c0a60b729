// The customer account queries and the running balance and stock updates across a real SQLite file.
#include "database/ReadOnlyCursor.h"
#include "records/core/Customer.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/accountQueries.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AccountQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.create<Customer, Product, ProductPart>();
        customer.FirstName = u"Ann";
        customer.LastName = u"Lee";
        zekString message;
        ASSERT_EQ(customer.save(message), 1) << utf8(message);
    }

    double balance(const zekString& id) {
        std::string text = db.column("Customer", id, "COALESCE(Balance, 0)");
        return std::stod(text);
    }

    // Rows of the statement tables with only the columns the queries read.
    void createStatementTables() {
        const std::string standard = "zekuid, locationid DEFAULT '1', lastupdatedate DEFAULT '20240105', "
                                     "updatedatetime DEFAULT '20240105120000000', ";
        for (const std::string& table : std::vector<std::string>{
                 "OrderHeader (" + standard + "OrderStatus)",
                 "OrderDetail (" + standard +
                     "OrderID, CustomerID, ProductID, ItemType, OrderQuantity, UnitPrice, DiscountRate, "
                     "Tax1Amount, Tax2Amount, Tax3Amount)",
                 "Returns (" + standard +
                     "CustomerID, ProductID, Quantity, UnitPrice, DiscountRate, Tax1Rate, Tax2Rate, "
                     "Tax3Rate)",
                 "OrderPayment (" + standard + "OrderID, CustomerID, PaymentAmount, PaymentDate)",
                 "Refund (" + standard + "CustomerID, RefundAmount, RefundDate)",
                 "OrderFullfilment (" + standard + "CustomerID)",
                 "Layaway (" + standard + "CustomerID)",
                 "RepairOrder (" + standard + "CustomerID, ReturnedToOwner, EntryDate)",
             })
            ASSERT_TRUE(db.exec("CREATE TABLE " + table)) << db.lastError();
    }

    int rows(const zekString& sql) {
        ReadOnlyCursor cursor;
        if (!cursor.open(db.db.getNativeConnection(), db.db.GetConnectionType(), sql)) {
            ADD_FAILURE() << utf8(cursor.getLastError()) << "\n" << utf8(sql);
            return -1;
        }
        int count = 0;
        while (cursor.moveNext()) ++count;
        return count;
    }

    RecordTestDatabase db;
    Customer customer;
};

TEST_F(AccountQueriesTest, BalanceMovesByTheAmountExceptForTheWalkInCustomer) {
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 12.5), 1);
    EXPECT_DOUBLE_EQ(balance(customer.zekuid), 12.5);
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, -12.5), 1);
    EXPECT_DOUBLE_EQ(balance(customer.zekuid), 0);
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 0.125), 1);
    EXPECT_DOUBLE_EQ(balance(customer.zekuid), 0.13);

    ASSERT_TRUE(db.exec("UPDATE Customer SET Balance = NULL"));
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 4), 1);
    EXPECT_DOUBLE_EQ(balance(customer.zekuid), 4);

    ASSERT_TRUE(db.exec("INSERT INTO Customer (zekuid, Balance) VALUES ('99999999', 5)"));
    EXPECT_EQ(addToCustomerBalance(kWalkInCustomerId, 10), 1);
    EXPECT_DOUBLE_EQ(balance(kWalkInCustomerId), 5);
    EXPECT_EQ(addToCustomerBalance(zekString(), 10), 1);
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 0), 1);

    // A failed statement is reported, so that a save can roll back.
    ASSERT_TRUE(db.exec("DROP TABLE Customer"));
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 1), 0);
}

TEST_F(AccountQueriesTest, StockUpdateMarksTheSerialNumberOrMovesTheCount) {
    Product p;
    p.Sku = u"PH-1";
    p.Name = u"Phone";
    p.CategoryID = u"CAT";
    p.CurrentInventory = 3;
    zekString message;
    ASSERT_EQ(p.save(message), 1) << utf8(message);
    ProductPart part;
    part.ProductID = p.zekuid;
    part.SerialNumber = u"IMEI-1";
    ASSERT_EQ(part.save(message), 1) << utf8(message);
    auto stock = [&] { return std::stod(db.column("Product", p.zekuid, "CurrentInventory")); };

    EXPECT_EQ(updateSerialNumberStock(p.zekuid, u"IMEI-1", -1), 1);
    EXPECT_EQ(db.column("ProductPart", part.zekuid, "IsInStock"), "N");
    EXPECT_DOUBLE_EQ(stock(), 3);
    EXPECT_EQ(updateSerialNumberStock(p.zekuid, u"IMEI-1", 1), 1);
    EXPECT_EQ(db.column("ProductPart", part.zekuid, "IsInStock"), "Y");

    EXPECT_EQ(updateSerialNumberStock(p.zekuid, zekString(), -2), 1);
    EXPECT_DOUBLE_EQ(stock(), 1);
    EXPECT_EQ(updateSerialNumberStock(zekString(), zekString(), 5), 1);
    EXPECT_EQ(updateSerialNumberStock(p.zekuid, zekString(), 0), 1);
    EXPECT_DOUBLE_EQ(stock(), 1);

    ASSERT_TRUE(db.exec("DROP TABLE Product"));
    EXPECT_EQ(updateSerialNumberStock(p.zekuid, zekString(), 1), 0);
}

TEST_F(AccountQueriesTest, AccountTotalsCountSettledSalesReturnsPaymentsAndRefunds) {
    createStatementTables();
    const std::string c = utf8(customer.zekuid);
    for (const std::string& row : std::vector<std::string>{
             "OrderHeader (zekuid, OrderStatus) VALUES ('O1', 'Settled')",
             "OrderHeader (zekuid, OrderStatus) VALUES ('O2', 'New')",
             // counted: 20 - 2 + 1.8, and 5 + 0.5
             "OrderDetail (OrderID, CustomerID, ProductID, ItemType, OrderQuantity, UnitPrice, DiscountRate, "
             "Tax1Amount) VALUES ('O1', '" +
                 c + "', 'P1', 'SALE', 2, 10, 10, 1.8)",
             "OrderDetail (OrderID, CustomerID, ProductID, ItemType, OrderQuantity, UnitPrice, Tax2Amount) "
             "VALUES ('O1', '" +
                 c + "', 'P1', 'SALE', 1, 5, 0.5)",
             // not settled, another customer, another location
             "OrderDetail (OrderID, CustomerID, ItemType, OrderQuantity, UnitPrice) VALUES ('O2', '" + c +
                 "', 'SALE', 1, 100)",
             "OrderDetail (OrderID, CustomerID, ItemType, OrderQuantity, UnitPrice) VALUES ('O1', 'OTHER', "
             "'SALE', 1, 100)",
             "OrderDetail (locationid, OrderID, CustomerID, ItemType, OrderQuantity, UnitPrice) VALUES ('2', "
             "'O1', '" +
                 c + "', 'SALE', 1, 100)",
             // returns: 5 + 0.45 on the order, 10 + 10% tax in Returns
             "OrderDetail (OrderID, CustomerID, ProductID, ItemType, OrderQuantity, UnitPrice, Tax1Amount) "
             "VALUES "
             "('O1', '" +
                 c + "', 'P2', 'RETURN', 1, 5, 0.45)",
             "Returns (CustomerID, ProductID, Quantity, UnitPrice, Tax1Rate) VALUES ('" + c +
                 "', 'P2', 1, 10, 10)",
             // payments with and without an order, whatever the order's state
             "OrderPayment (OrderID, CustomerID, PaymentAmount, PaymentDate) VALUES ('O2', '" + c +
                 "', 10, '20240105')",
             "OrderPayment (OrderID, CustomerID, PaymentAmount, PaymentDate) VALUES ('', '" + c +
                 "', 3, '20240106')",
             "OrderPayment (OrderID, CustomerID, PaymentAmount) VALUES ('O1', 'OTHER', 50)",
             "Refund (CustomerID, RefundAmount, RefundDate) VALUES ('" + c + "', 4, '20240107')",
         })
        ASSERT_TRUE(db.exec("INSERT INTO " + row)) << db.lastError();

    double sales = -1, returns = -1, refunds = -1, payments = -1;
    ASSERT_EQ(getCustomerAccountTotals(customer.zekuid, sales, returns, refunds, payments), 1);
    EXPECT_NEAR(sales, 25.3, 1e-9);
    EXPECT_NEAR(returns, 16.45, 1e-9);
    EXPECT_NEAR(payments, 13, 1e-9);
    EXPECT_NEAR(refunds, 4, 1e-9);

    EXPECT_EQ(getCustomerAccountTotals(u"no-such-customer", sales, returns, refunds, payments), 0);
    EXPECT_EQ(sales + returns + refunds + payments, 0);

    Customer quiet;
    quiet.FirstName = u"Bo";
    quiet.LastName = u"Ray";
    zekString message;
    ASSERT_EQ(quiet.save(message), 1);
    ASSERT_EQ(getCustomerAccountTotals(quiet.zekuid, sales, returns, refunds, payments), 1);
    EXPECT_EQ(sales + returns + refunds + payments, 0);

    // The list forms run and select what the totals counted.
    const zekString none, later(u"20240106");
    zekString sql;
    EXPECT_EQ(rows(buildCustomerSalesQuery(sql, customer.zekuid, none, none, 0, 1)), 2);
    EXPECT_EQ(rows(buildCustomerSalesQuery(sql, customer.zekuid, later, none, 0, 1)), 0);
    EXPECT_EQ(rows(buildCustomerReturnsQuery(sql, customer.zekuid, none, none, 0, 1)), 1);
    EXPECT_EQ(rows(buildCustomerPaymentsQuery(sql, customer.zekuid, none, none, 0, 0)), 2);
    EXPECT_EQ(rows(buildCustomerPaymentsQuery(sql, customer.zekuid, later, later, 0, 0)), 1);
    EXPECT_EQ(rows(buildCustomerRefundsQuery(sql, customer.zekuid, none, none, 0, 1)), 1);
    EXPECT_EQ(rows(buildCustomerFulfilmentsQuery(sql, customer.zekuid, none, none, 1)), 0);
    EXPECT_EQ(rows(buildCustomerLayawaysQuery(sql, customer.zekuid, none, none, 1)), 0);
    EXPECT_EQ(rows(buildCustomerOpenRepairsQuery(sql, customer.zekuid, none, none, 0)), 0);

    ReadOnlyCursor cursor;
    ASSERT_TRUE(cursor.open(db.db.getNativeConnection(), db.db.GetConnectionType(),
                            buildCustomerReturnsQuery(sql, customer.zekuid, none, none, 0, 1)));
    ASSERT_TRUE(cursor.moveNext());
    EXPECT_EQ(utf8(cursor.getFieldValue(u"ProductID")), "P2");
    EXPECT_DOUBLE_EQ(cursor.getFieldValue(u"Quantity").toDouble(), 2);
    EXPECT_DOUBLE_EQ(cursor.getFieldValue(u"Amount").toDouble(), 16.45);
}

TEST_F(AccountQueriesTest, RentalsListsPartsOutOnRent) {
    ProductPart out, back;
    out.ProductID = back.ProductID = u"P1";
    out.SerialNumber = u"S1";
    out.RentedByCustomerID = customer.zekuid;
    out.RentalStartDateTime = u"20240105100000";
    back.SerialNumber = u"S2";
    back.RentedByCustomerID = customer.zekuid;
    back.RentalStartDateTime = u"20240101100000";
    back.RentalLastReturnDateTime = u"20240102100000";
    zekString message;
    ASSERT_EQ(out.save(message), 1) << utf8(message);
    ASSERT_EQ(back.save(message), 1) << utf8(message);
    zekString sql;
    EXPECT_EQ(rows(buildCustomerRentalsQuery(sql, customer.zekuid, 1)), 1);
    EXPECT_EQ(rows(buildCustomerRentalsQuery(sql, u"O'Brien", 1)), 0) << "a quote in the id stays a value";
    EXPECT_EQ(rows(buildCustomerRentalsQuery(sql, zekString(), 0)), 1);
}

} // namespace
