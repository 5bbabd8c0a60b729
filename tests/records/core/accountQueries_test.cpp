// The customer account queries and the running balance and stock updates across a real SQLite file.
#include "database/NativeConnection.h"
#include "database/ODBCConnection.h"
#include "database/ReadOnlyCursor.h"
#include "database/support/OdbcTestDriver.h"
#include "records/core/Customer.h"
#include "records/core/InventoryAdjustment.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/Product.h"
#include "records/core/ProductInventory.h"
#include "records/core/ProductPart.h"
#include "records/core/Refund.h"
#include "records/core/Returns.h"
#include "records/core/accountQueries.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the SQL behind customer accounts and product stock by writing rows to a test database,
// running the updates, queries and totals, and comparing the results with figures worked out by
// hand. The first fixture saves one real customer and uses simple hand-made statement tables; the
// second uses the records' own tables and sends most statements through the native connection and,
// where its driver registers, through ODBC as well. Seed functions add rows that must count next
// to rows that must not, such as open orders or another location's. Seeding or saving therefore
// comes before each query, and changed seed rows mean changed expected figures.
class AccountQueriesTest : public ::testing::Test {
protected:
    // The save gives the customer the zekuid that the tests use as their key. A fatal failure here
    // makes gtest skip the test body, so no test runs with an unsaved customer.
    void SetUp() override {
        db.create<Customer, Product, ProductPart>();
        customer.FirstName = u"Ann";
        customer.LastName = u"Lee";
        zekString message;
        ASSERT_EQ(customer.save(message), 1) << utf8(message);
    }

    // A NULL balance is read as 0, so this helper cannot tell the two apart. std::stod throws if
    // the text that comes back is not a number.
    double balance(const zekString& id) {
        std::string text = db.column("Customer", id, "COALESCE(Balance, 0)");
        return std::stod(text);
    }

    // Rows of the statement tables with only the columns the queries read.
    void createStatementTables() {
        // Each table starts with these columns, and their defaults put a row at location 1 on
        // 20240105. An insert names them only when it needs another place or day.
        const std::string standard = "zekuid, locationid DEFAULT '1', lastupdatedate DEFAULT '20240105', "
                                     "updatedatetime DEFAULT '20240105120000000', ";
        // The columns have no declared type, so SQLite stores each value as the insert wrote it:
        // quoted dates and ids stay text, amounts stay numbers.
        for (const std::string& table : std::vector<std::string>{
                 "OrderHeader (" + standard + "OrderStatus, GratuityAmount, SurchargeAmount)",
                 "OrderDetail (" + standard +
                     "OrderID, CustomerID, ProductID, ItemType, OrderQuantity, UnitPrice, "
                     "AddOnsPricePerUnit, DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount)",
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

    // A statement that cannot be opened gives -1 as well as a test failure. Several callers expect
    // 0 rows, and a refused statement must not pass for an empty result.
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

    // gtest builds a new fixture object for each test, so a balance or a dropped table in one test
    // does not reach the next through these members.
    RecordTestDatabase db;
    Customer customer;
};

TEST_F(AccountQueriesTest, BalanceMovesByTheAmountExceptForTheWalkInCustomer) {
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 12.5), 1);
    EXPECT_DOUBLE_EQ(balance(customer.zekuid), 12.5);
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, -12.5), 1);
    EXPECT_DOUBLE_EQ(balance(customer.zekuid), 0);
    // The stored balance is kept in whole cents: 0 + 0.125 is written as 0.13, not 0.125.
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 0.125), 1);
    EXPECT_DOUBLE_EQ(balance(customer.zekuid), 0.13);

    // In SQL, NULL + 4 is NULL, so the update has to treat a missing balance as 0 for the result
    // to become 4.
    ASSERT_TRUE(db.exec("UPDATE Customer SET Balance = NULL"));
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 4), 1);
    EXPECT_DOUBLE_EQ(balance(customer.zekuid), 4);

    // The inserted id must equal kWalkInCustomerId, because the balance is read back through the
    // constant. The 5 stays 5 after adding 10, yet the call still returns 1: skipping this
    // customer counts as success.
    ASSERT_TRUE(db.exec("INSERT INTO Customer (zekuid, Balance) VALUES ('99999999', 5)"));
    EXPECT_EQ(addToCustomerBalance(kWalkInCustomerId, 10), 1);
    EXPECT_DOUBLE_EQ(balance(kWalkInCustomerId), 5);
    // An empty id and a zero amount have nothing to update and also report 1, so a caller need not
    // test for them before the call.
    EXPECT_EQ(addToCustomerBalance(zekString(), 10), 1);
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 0), 1);

    // A failed statement is reported, so that a save can roll back.
    ASSERT_TRUE(db.exec("DROP TABLE Customer"));
    EXPECT_EQ(addToCustomerBalance(customer.zekuid, 1), 0);
}

TEST_F(AccountQueriesTest, StockUpdateMarksTheSerialNumberOrMovesTheCount) {
    // The product starts with a count of 3 and has one part with a serial number, so the test can
    // see which of the two records an update touches.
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
    // Reads the count from the database at each call, since the object p keeps the 3 it was saved
    // with.
    auto stock = [&] { return std::stod(db.column("Product", p.zekuid, "CurrentInventory")); };

    // With a serial number, the sign of the quantity sets the part's flag: -1 marks it N and 1
    // marks it Y. The product's count stays at 3.
    EXPECT_EQ(updateSerialNumberStock(p.zekuid, u"IMEI-1", -1), 1);
    EXPECT_EQ(db.column("ProductPart", part.zekuid, "IsInStock"), "N");
    EXPECT_DOUBLE_EQ(stock(), 3);
    EXPECT_EQ(updateSerialNumberStock(p.zekuid, u"IMEI-1", 1), 1);
    EXPECT_EQ(db.column("ProductPart", part.zekuid, "IsInStock"), "Y");

    // Without a serial number the quantity is added to the product's count: 3 - 2 = 1.
    EXPECT_EQ(updateSerialNumberStock(p.zekuid, zekString(), -2), 1);
    EXPECT_DOUBLE_EQ(stock(), 1);
    // Neither an empty product id nor a zero quantity is an error: both calls return 1 and the
    // count stays at 1.
    EXPECT_EQ(updateSerialNumberStock(zekString(), zekString(), 5), 1);
    EXPECT_EQ(updateSerialNumberStock(p.zekuid, zekString(), 0), 1);
    EXPECT_DOUBLE_EQ(stock(), 1);

    // As with the balance, a statement that fails returns 0, which sets it apart from the calls
    // that had nothing to do.
    ASSERT_TRUE(db.exec("DROP TABLE Product"));
    EXPECT_EQ(updateSerialNumberStock(p.zekuid, zekString(), 1), 0);
}

TEST_F(AccountQueriesTest, AccountTotalsCountSettledSalesReturnsPaymentsAndRefunds) {
    createStatementTables();
    const std::string c = utf8(customer.zekuid);
    // Columns left out of an insert are NULL here, because these tables give them no default. The
    // second sale has no DiscountRate and no Tax1Amount, so the totals must read NULL as 0 or that
    // line would drop out of the sum.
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

    // The -1 start values show that the call wrote all four figures, since none of the expected
    // ones is negative.
    double sales = -1, returns = -1, refunds = -1, payments = -1;
    ASSERT_EQ(getCustomerAccountTotals(customer.zekuid, sales, returns, refunds, payments), 1);
    // Sales are 19.8 + 5.5 = 25.3. Returns are 5.45 from the order line plus 11 from Returns,
    // 16.45 together. Payments are 10 + 3 = 13, including the one on the unsettled order O2.
    EXPECT_NEAR(sales, 25.3, 1e-9);
    EXPECT_NEAR(returns, 16.45, 1e-9);
    EXPECT_NEAR(payments, 13, 1e-9);
    EXPECT_NEAR(refunds, 4, 1e-9);

    // An unknown customer returns 0 and also clears the four outputs, which still held the
    // previous customer's figures.
    EXPECT_EQ(getCustomerAccountTotals(u"no-such-customer", sales, returns, refunds, payments), 0);
    EXPECT_EQ(sales + returns + refunds + payments, 0);

    // A known customer without activity returns 1 with four zeros, so the return value, not the
    // figures, tells whether the customer exists.
    Customer quiet;
    quiet.FirstName = u"Bo";
    quiet.LastName = u"Ray";
    zekString message;
    ASSERT_EQ(quiet.save(message), 1);
    ASSERT_EQ(getCustomerAccountTotals(quiet.zekuid, sales, returns, refunds, payments), 1);
    EXPECT_EQ(sales + returns + refunds + payments, 0);

    // The list forms run and select what the totals counted.
    const zekString none, later(u"20240106");
    // Each builder writes its statement into this one variable, so a statement has to be run
    // before the next one is built.
    zekString sql;
    // The two settled lines of this customer are listed. From 20240106 on there are none, because
    // both lines carry the default date 20240105.
    EXPECT_EQ(rows(buildCustomerSalesQuery(sql, customer.zekuid, none, none, 0, 1)), 2);
    EXPECT_EQ(rows(buildCustomerSalesQuery(sql, customer.zekuid, later, none, 0, 1)), 0);
    // Two returns were recorded but one row is expected: the order line and the Returns row share
    // a day and a product, and the list merges them.
    EXPECT_EQ(rows(buildCustomerReturnsQuery(sql, customer.zekuid, none, none, 0, 1)), 1);
    EXPECT_EQ(rows(buildCustomerPaymentsQuery(sql, customer.zekuid, none, none, 0, 0)), 2);
    // Both payment rows have the default lastupdatedate of 20240105, so finding one on 20240106
    // shows that PaymentDate decides the period. With the same day as first and last, the bounds
    // are inclusive.
    EXPECT_EQ(rows(buildCustomerPaymentsQuery(sql, customer.zekuid, later, later, 0, 0)), 1);
    EXPECT_EQ(rows(buildCustomerRefundsQuery(sql, customer.zekuid, none, none, 0, 1)), 1);
    // These three tables have no rows. The checks prove that the statements open, since a refused
    // one would give -1 instead of 0.
    EXPECT_EQ(rows(buildCustomerFulfilmentsQuery(sql, customer.zekuid, none, none, 1)), 0);
    EXPECT_EQ(rows(buildCustomerLayawaysQuery(sql, customer.zekuid, none, none, 1)), 0);
    EXPECT_EQ(rows(buildCustomerOpenRepairsQuery(sql, customer.zekuid, none, none, 0)), 0);

    // The merged row adds up both sources: quantity 1 + 1 = 2 and amount 5.45 + 11 = 16.45.
    ReadOnlyCursor cursor;
    ASSERT_TRUE(cursor.open(db.db.getNativeConnection(), db.db.GetConnectionType(),
                            buildCustomerReturnsQuery(sql, customer.zekuid, none, none, 0, 1)));
    ASSERT_TRUE(cursor.moveNext());
    EXPECT_EQ(utf8(cursor.getFieldValue(u"ProductID")), "P2");
    EXPECT_DOUBLE_EQ(cursor.getFieldValue(u"Quantity").toDouble(), 2);
    EXPECT_DOUBLE_EQ(cursor.getFieldValue(u"Amount").toDouble(), 16.45);
}

TEST_F(AccountQueriesTest, RentalsListsPartsOutOnRent) {
    // Both parts were rented by the same customer, but the second has a return time after its
    // start time, so it no longer counts as out.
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
    // An empty customer id lifts the filter instead of matching nothing: the last check still
    // finds the one part that is out.
    EXPECT_EQ(rows(buildCustomerRentalsQuery(sql, customer.zekuid, 1)), 1);
    EXPECT_EQ(rows(buildCustomerRentalsQuery(sql, u"O'Brien", 1)), 0) << "a quote in the id stays a value";
    EXPECT_EQ(rows(buildCustomerRentalsQuery(sql, zekString(), 0)), 1);
}

// Turns UTF-8 text into a zekString, so that the case tables below can hold plain strings; the
// opposite direction of utf8.
zekString wide(const std::string& text) {
    zekString result;
    result.assignUtf8(text);
    return result;
}

// The summary and stock statements over the records' own tables, run natively and through the
// SQLite ODBC driver on the same file: the figures of both must agree with the cases.
class AccountSummaryTest : public ::testing::Test {
public:
    // The ODBC connection opens the file that db has already created, so the tables have to be
    // made first.
    void SetUp() override {
        db.create<Customer, OrderHeader, Returns, OrderPayment, Refund, Product, InventoryAdjustment,
                  ProductInventory>();
        // If the driver cannot be registered, odbcConnection stays null and the tests go on with
        // the native connection alone. A driver that registers but cannot connect is a failure.
        if (registerOdbcTestDriver()) {
            auto odbc = std::make_unique<ODBCConnection>();
            ASSERT_EQ(odbc->connectWithConnectionString(
                          odbcTestConnectionString(wide(db.folder() + "/records.db"))),
                      1)
                << utf8(odbc->getLastError());
            // Ownership of the ODBC connection passes to the wrapper, which lets runOn treat both
            // connections alike.
            odbcConnection = std::make_unique<NativeConnection>(std::move(odbc));
        }
    }

    // The three strings go into the statement as they are, so the caller must put quotes around
    // text values. The method is public because the seed functions outside the class call it.
    void insert(const std::string& table, const std::string& columns, const std::string& values) {
        ASSERT_TRUE(db.exec("INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")"))
            << db.lastError();
    }

    using Rows = std::map<std::string, std::map<std::string, double>>;

    // The rows of the statement keyed by the key column, the named columns read as numbers; both
    // connections must open it and give the same figures.
    Rows run(const zekString& sql, const std::string& key, const std::vector<std::string>& columns) {
        // The native result is the reference and the one returned. The two results are compared
        // exactly, without a tolerance, so even a rounding difference between the connections is
        // reported.
        Rows native = runOn(db.db.getNativeConnection(), db.db.GetConnectionType(), sql, key, columns);
        if (odbcConnection) {
            Rows odbc = runOn(odbcConnection.get(), 1003, sql, key, columns);
            EXPECT_EQ(odbc, native) << "ODBC differs for\n" << utf8(sql);
        }
        return native;
    }

    // Runs one statement on one connection. The kind must fit the connection: 1003 goes with ODBC
    // here, and it also chooses the label in the failure message.
    Rows runOn(NativeConnection* connection, int kind, const zekString& sql, const std::string& key,
               const std::vector<std::string>& columns) {
        Rows rows;
        ReadOnlyCursor cursor;
        if (!cursor.open(connection, kind, sql)) {
            ADD_FAILURE() << (kind == 1003 ? "ODBC: " : "SQLite: ") << utf8(cursor.getLastError()) << "\n"
                          << utf8(sql);
            // This marker row keeps a refused statement from looking like a valid empty result,
            // also to callers that look only at the returned rows.
            rows["<refused>"];
            return rows;
        }
        while (cursor.moveNext()) {
            // The row is created even when no columns are asked for, so its key still shows up.
            // Rows with the same key fall together and the last one wins, so the key column should
            // be unique in the result.
            auto& row = rows[utf8(cursor.getFieldValue(wide(key)))];
            for (const std::string& column : columns)
                row[column] = cursor.getFieldValue(wide(column)).toDouble();
        }
        return rows;
    }

    RecordTestDatabase db;
    // Declared after db so that it is destroyed before it: members go in reverse order, and the
    // ODBC connection is closed before the database it points to is torn down.
    std::unique_ptr<NativeConnection> odbcConnection;
};

// Customers A (an order with gratuity paid in full), B (no activity), C (returns and a refund)
// and D (recorded at another location), with rows of every kind elsewhere that count nowhere.
void seedAccounts(AccountSummaryTest& t) {
    t.insert("Customer", "zekuid, Name, locationid", "'A', 'Ann', '1'");
    t.insert("Customer", "zekuid, Name, locationid", "'B', 'Bo', '1'");
    // C is inactive but is still expected in the summary, with its figures.
    t.insert("Customer", "zekuid, Name, locationid, isactive", "'C', 'Cy', '1', 'N'");
    // D belongs to location 2 and so do all its records. The summary lists D too, but with zeros.
    t.insert("Customer", "zekuid, Name, locationid", "'D', 'Di', '2'");
    const std::string order = "zekuid, CustomerID, OrderStatus, GratuityAmount, locationid, lastupdatedate";
    // Only O1 should add to A's sales. O2 is open, so neither its line of 100 nor its gratuity of
    // 5 may appear in any figure.
    t.insert("OrderHeader", order, "'O1', 'A', 'Settled', 2, '1', '20240105'");
    t.insert("OrderHeader", order, "'O2', 'A', 'Open', 5, '1', '20240105'");
    t.insert("OrderHeader", order, "'O3', 'C', 'Settled', 0, '1', '20240105'");
    t.insert("OrderHeader", order, "'O4', 'D', 'Settled', 9, '2', '20240105'");
    const std::string line = "zekuid, OrderID, CustomerID, ProductID, ItemType, OrderQuantity, UnitPrice, "
                             "DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount, locationid, lastupdatedate";
    // Worth 2 x 10 = 20, less 10% discount, plus 1.8 tax: 19.8. The two NULL taxes must count as
    // 0, or the whole line would become NULL.
    t.insert("OrderDetail", line,
             "'L1', 'O1', 'A', 'P1', 'SALE', 2, 10, 10, 1.8, NULL, NULL, '1', '20240105'");
    t.insert("OrderDetail", line, "'L2', 'O2', 'A', 'P1', 'SALE', 1, 100, 0, 0, 0, 0, '1', '20240105'");
    // A return on an order: 5 + 0.25 + 0.1 + 0.1 = 5.45. It is dated a day after its order and a
    // day before the stand-alone return, so a period can separate the two.
    t.insert("OrderDetail", line,
             "'L3', 'O3', 'C', 'P1', 'RETURN', 1, 5, 0, 0.25, 0.1, 0.1, '1', '20240106'");
    t.insert("OrderDetail", line, "'L4', 'O4', 'D', 'P1', 'SALE', 1, 50, 0, 0, 0, 0, '2', '20240105'");
    const std::string ret =
        "zekuid, CustomerID, ProductID, Quantity, UnitPrice, DiscountRate, Tax1Rate, Tax2Rate, "
        "Tax3Rate, locationid, lastupdatedate";
    // Stand-alone returns: 10 + 10% tax - 5% discount; the other location's does not count.
    t.insert("Returns", ret, "'R1', 'C', 'P2', 1, 10, 5, 10, NULL, 0, '1', '20240107'");
    t.insert("Returns", ret, "'R2', 'D', 'P2', 1, 10, 0, 0, 0, 0, '2', '20240107'");
    const std::string pay =
        "zekuid, OrderID, CustomerID, PaymentAmount, PaymentDate, locationid, lastupdatedate";
    // Covers the sale of 19.8 and the gratuity of 2. The summary takes the gratuity off the
    // payments, which leaves 19.8 and a balance of 0 for the order.
    t.insert("OrderPayment", pay, "'Y1', 'O1', 'A', 21.8, '20240105', '1', '20240105'");
    // A second payment on the same order, five days later, lets a period include the order without
    // this payment, or this payment without the order.
    t.insert("OrderPayment", pay, "'Y2', 'O1', 'A', 7, '20240110', '1', '20240110'");
    t.insert("OrderPayment", pay, "'Y3', 'O4', 'D', 59, '20240105', '2', '20240105'");
    const std::string refund = "zekuid, CustomerID, RefundAmount, RefundDate, locationid, lastupdatedate";
    t.insert("Refund", refund, "'F1', 'C', 4, '20240108', '1', '20240108'");
    t.insert("Refund", refund, "'F2', 'D', 4, '20240108', '2', '20240108'");
}

TEST_F(AccountSummaryTest, SummaryFiguresPerCustomerPeriodAndKey) {
    seedAccounts(*this);
    using Figures = std::map<std::string, double>;
    // Balance is sales - returns - payments + refunds. For C that is 0 - 15.95 - 0 + 4 = -11.95.
    auto figures = [](double sales, double returns, double payments, double refunds, double balance) {
        return Figures{{"sales", sales},
                       {"returns", returns},
                       {"payments", payments},
                       {"refunds", refunds},
                       {"Balance", balance}};
    };
    // A customer without activity in the period is expected as a row of zeros, not as a missing
    // row.
    const Figures zero = figures(0, 0, 0, 0, 0);
    // C: order return 5 + 0.45 tax, stand-alone return 10 + 1 - 0.5.
    const Figures cAll = figures(0, 15.95, 0, 4, -11.95);
    struct Case {
        const char* key;
        const char* first;
        const char* last;
        Rows expected;
    };
    // With no dates, A's payments are 21.8 + 7 - 2 = 26.8 and the balance 19.8 - 26.8 = -7. From
    // 20240106 the order falls out of the period together with its gratuity, so the payment of 7
    // counts in full. The single day 20240107 holds just C's stand-alone return of 10.5.
    const std::vector<Case> cases = {
        {"", "", "", {{"A", figures(19.8, 0, 26.8, 0, -7)}, {"B", zero}, {"C", cAll}, {"D", zero}}},
        // The later payment is past the end of the period of its order.
        {"", "", "20240108", {{"A", figures(19.8, 0, 19.8, 0, 0)}, {"B", zero}, {"C", cAll}, {"D", zero}}},
        {"", "20240106", "", {{"A", figures(0, 0, 7, 0, -7)}, {"B", zero}, {"C", cAll}, {"D", zero}}},
        {"",
         "20240107",
         "20240107",
         {{"A", zero}, {"B", zero}, {"C", figures(0, 10.5, 0, 0, -10.5)}, {"D", zero}}},
        {"A", "", "20240108", {{"A", figures(19.8, 0, 19.8, 0, 0)}}},
        {"B", "20240101", "20241231", {{"B", zero}}},
        {"C", "20240106", "", {{"C", cAll}}},
        {"O'Brien", "", "", {}},
    };
    const std::vector<std::string> columns = {"sales", "returns", "payments", "refunds", "Balance"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key '") + c.key + "' from '" + c.first + "' to '" + c.last + "'");
        zekString sql;
        buildCustomerSummaryQuery(sql, wide(c.key), wide(c.first), wide(c.last));
        Rows rows = run(sql, "CustomerID", columns);
        // The size is checked before the values because rows[id][column] adds a zero for an entry
        // that is not there, and a missing customer with zero figures would otherwise pass.
        ASSERT_EQ(rows.size(), c.expected.size());
        for (const auto& [id, expected] : c.expected)
            for (const auto& [column, value] : expected)
                EXPECT_NEAR(rows[id][column], value, 1e-9) << id << " " << column;
    }

    // The name is text and run reads its columns as numbers, so this check opens a cursor of its
    // own.
    ReadOnlyCursor cursor;
    zekString sql;
    ASSERT_TRUE(cursor.open(db.db.getNativeConnection(), db.db.GetConnectionType(),
                            buildCustomerSummaryQuery(sql, u"A", zekString(), zekString())));
    ASSERT_TRUE(cursor.moveNext());
    EXPECT_EQ(utf8(cursor.getFieldValue(u"CustomerName")), "Ann");
}

TEST_F(AccountSummaryTest, ReturnsCountBothKindsWithOrWithoutTheOther) {
    seedAccounts(*this);
    // E has two stand-alone returns and no order at all, so a query that started from order lines
    // would miss this customer. Together they come to 2 x 5 + 1 tax + 5 = 16.
    insert("Customer", "zekuid, Name, locationid", "'E', 'Ed', '1'");
    insert("Returns",
           "zekuid, CustomerID, ProductID, Quantity, UnitPrice, Tax2Rate, locationid, lastupdatedate",
           "'R3', 'E', 'P3', 2, 5, 10, '1', '20240109'");
    insert("Returns", "zekuid, CustomerID, ProductID, Quantity, UnitPrice, locationid, lastupdatedate",
           "'R4', 'E', 'P3', 1, 5, '1', '20240109'");
    // An empty first date means no lower bound. Listed and amounts run in parallel, one entry for
    // each row of the list form.
    struct Case {
        const char* customer;
        const char* first;
        Rows totals;
        std::vector<std::string> listed; // date/product, newest first
        std::vector<double> amounts;
    };
    // For C the totals add both kinds of return: 5 + 10 = 15 before discount and tax, and Tax1 is
    // 0.25 from the order line plus 10% of 10. B has no returns and gets no row at all, unlike in
    // the summary, where it has a row of zeros.
    const std::vector<Case> cases = {
        // An order return on one day and a stand-alone return on another.
        {"C",
         "",
         {{"C",
           {{"ReturnAmount", 15},
            {"DiscountAmount", 0.5},
            {"Tax1Amount", 1.25},
            {"Tax2Amount", 0.1},
            {"Tax3Amount", 0.1}}}},
         {"20240107/P2", "20240106/P1"},
         {10.5, 5.45}},
        {"C",
         "20240107",
         {{"C",
           {{"ReturnAmount", 10},
            {"DiscountAmount", 0.5},
            {"Tax1Amount", 1},
            {"Tax2Amount", 0},
            {"Tax3Amount", 0}}}},
         {"20240107/P2"},
         {10.5}},
        // Only stand-alone returns, two of one day and product.
        {"E",
         "",
         {{"E",
           {{"ReturnAmount", 15},
            {"DiscountAmount", 0},
            {"Tax1Amount", 0},
            {"Tax2Amount", 1},
            {"Tax3Amount", 0}}}},
         {"20240109/P3"},
         {16}},
        {"B", "", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + " from '" + c.first + "'");
        zekString sql;
        // The 1 asks for totals per customer; the same builder with 0 in that place, further down,
        // gives the list by day and product.
        buildCustomerReturnsQuery(sql, wide(c.customer), wide(c.first), zekString(), 1, 0);
        EXPECT_EQ(run(sql, "OrderCustomerID",
                      {"ReturnAmount", "DiscountAmount", "Tax1Amount", "Tax2Amount", "Tax3Amount"}),
                  c.totals);
        buildCustomerReturnsQuery(sql, wide(c.customer), wide(c.first), zekString(), 0, 0);
        // The list is read here instead of through run, because Rows is a map sorted by key and
        // would lose the newest-first order that is being checked.
        for (NativeConnection* connection : {db.db.getNativeConnection(), odbcConnection.get()}) {
            // The ODBC entry is null when the driver could not be registered.
            if (!connection) continue;
            ReadOnlyCursor cursor;
            ASSERT_TRUE(cursor.open(connection, connection == odbcConnection.get() ? 1003 : 1001, sql))
                << utf8(cursor.getLastError());
            std::vector<std::string> listed;
            std::vector<double> amounts;
            while (cursor.moveNext()) {
                listed.push_back(utf8(cursor.getFieldValue(u"ReturnDate")) + "/" +
                                 utf8(cursor.getFieldValue(u"ProductID")));
                amounts.push_back(cursor.getFieldValue(u"Amount").toDouble());
            }
            EXPECT_EQ(listed, c.listed);
            EXPECT_EQ(amounts, c.amounts);
        }
    }
    // The account totals must reach the same 16 as the list for a customer whose returns all lie
    // outside orders.
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    ASSERT_EQ(getCustomerAccountTotals(u"E", sales, returns, refunds, payments), 1);
    EXPECT_DOUBLE_EQ(returns, 16) << "the account counts stand-alone returns";
}

// Orders saved by the record layer: the balance their saves keep, the summary's, the account
// totals' and the sales list's add up the same cents on both connections.
TEST_F(AccountSummaryTest, SavedOrdersCountTheCentsTheirLinesDo) {
    // The balance starts at 0, so what it holds after the saves comes from the two orders alone.
    insert("Customer", "zekuid, Name, Balance, locationid", "'A', 'Ann', 0, '1'");
    for (int n = 0; n < 2; ++n) {
        OrderHeader order;
        order.CustomerID = u"A";
        order.OrderStatus = u"Settled";
        // Three at 19.99 with 8.25% tax and 10% discount. The tax is worked out on the full 59.97,
        // not on the discounted amount, and each part is rounded to cents before the sum: 59.97 -
        // 6.00 + 4.95 = 58.92.
        order.addLine(u"P1", u"PH", u"", u"", u"Phone", 3, 19.99, u"", 8.25, 0, 0, 10, u"", 0, 0, u"",
                      u"SALE");
        zekString message;
        // No payment is passed, so the whole order total goes to the customer's balance.
        ASSERT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
        EXPECT_EQ(utf8(zekString::fromDouble(order.OrderTotal, 2)), "58.92");
    }
    // 59.97 - 6.00 (5.997) + 4.95 (4.947525), twice
    EXPECT_EQ(db.scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = 'A'"), "117.84");
    zekString sql;
    buildCustomerSummaryQuery(sql, u"A", zekString(), zekString());
    Rows rows = run(sql, "CustomerID", {"sales", "Balance"});
    EXPECT_NEAR(rows["A"]["sales"], 117.84, 1e-9);
    EXPECT_NEAR(rows["A"]["Balance"], 117.84, 1e-9);
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    ASSERT_EQ(getCustomerAccountTotals(u"A", sales, returns, refunds, payments), 1);
    // Compared without a tolerance: the total has to come back as exactly the double nearest to
    // 117.84, with no remainder from adding.
    EXPECT_EQ(sales, 117.84);
    buildCustomerSalesQuery(sql, u"A", zekString(), zekString(), 0, 1);
    rows = run(sql, "zekuid", {"itemtotal", "discountamount", "taxamount"});
    // Without this check an empty result would skip the loop below and pass. The itemtotal of each
    // line is already net of discount and includes tax, so it equals the order total.
    ASSERT_EQ(rows.size(), 2u);
    for (auto& [line, figures] : rows)
        EXPECT_EQ(figures, (std::map<std::string, double>{
                               {"itemtotal", 58.92}, {"discountamount", 6}, {"taxamount", 4.95}}))
            << line;
}

// Ann's orders as the saves leave them: one settled with a tip and a surcharge, paid in full; one held
// with a tip, a returned line and a deposit; one voided after it was paid. The summary and the account
// totals count the settled one's tip and surcharge off the payments, the held figure is what the
// saves still count of the held one, and the two add up to the balance the saves keep.
TEST_F(AccountSummaryTest, TheSavesKeepTheSummaryPlusWhatIsHeld) {
    insert("Customer", "zekuid, Name, Balance, locationid", "'A', 'Ann', 0, '1'");
    // B gets no orders and shows that the held query lists such a customer with 0.
    insert("Customer", "zekuid, Name, Balance, locationid", "'B', 'Bo', 0, '1'");
    struct Order {
        const char* status;
        double sale, returned, tip, surcharge, paid;
    };
    // The settled order is paid in full, 10 + 2 + 1.5 = 13.5, and so is the voided one, 10 + 2 =
    // 12. The held one comes to 50 - 4 + 5 = 51 and has a deposit of 20.
    for (const Order& o : std::vector<Order>{
             {"Settled", 10, 0, 2, 1.5, 13.5}, {"New", 50, 4, 5, 0, 20}, {"Voided", 10, 0, 2, 0, 12}}) {
        OrderHeader order;
        order.CustomerID = u"A";
        order.GratuityAmount = o.tip;
        order.SurchargeAmount = o.surcharge;
        order.addLine(u"P1", u"PH", u"", u"", u"Phone", 1, o.sale, u"", 0, 0, 0, 0, u"", 0, 0, u"", u"SALE");
        if (o.returned > 0)
            order.addLine(u"P2", u"CS", u"", u"", u"Case", 1, o.returned, u"", 0, 0, 0, 0, u"", 0, 0, u"",
                          u"RETURN");
        PaymentLine payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = o.paid;
        zekString message;
        ASSERT_EQ(order.saveWithLines({payment}, 1, message), 1) << utf8(message);
        // The held order stays as the save left it. The other two are settled through
        // setOrderStatus after the save, and the voided one passes through the settled state
        // first, as it would when voided after the sale was complete.
        if (std::string(o.status) != "New") {
            ASSERT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"Settled"), 1);
            if (std::string(o.status) == "Voided") ASSERT_EQ(OrderHeader::voidOrder(order.zekuid), 1);
        }
    }
    // Payments 13.50 + 20 + 12 less the settled tip and surcharge; held 50 - 4 + 5.
    zekString sql;
    // Payments are 45.5 - 3.5 = 42. The voided order adds nothing to sales, and its gratuity is
    // not taken off, but its payment of 12 still counts. The balance is 10 - 42 = -32.
    Rows summary = run(buildCustomerSummaryQuery(sql, u"A", zekString(), zekString()), "CustomerID",
                       {"sales", "payments", "Balance"});
    EXPECT_EQ(summary["A"],
              (std::map<std::string, double>{{"sales", 10}, {"payments", 42}, {"Balance", -32}}));
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    ASSERT_EQ(getCustomerAccountTotals(u"A", sales, returns, refunds, payments), 1);
    EXPECT_EQ(payments, 42);
    EXPECT_EQ(sales - returns - payments + refunds, -32);
    // The empty key asks for all customers. The held amount is what the order comes to, 51; its
    // deposit is already among the payments of the summary.
    EXPECT_EQ(run(buildCustomerHeldOrdersQuery(sql, zekString()), "CustomerID", {"HeldAmount"}),
              (Rows{{"A", {{"HeldAmount", 51}}}, {"B", {{"HeldAmount", 0}}}}));
    // The summary's -32 plus the held 51 gives 19. Order by order it is the same: 0 for the
    // settled one, 51 - 20 = 31 for the held one and -12 for the voided one.
    EXPECT_EQ(db.scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = 'A'"), "19.00");
}

// Products: P1 with every kind of movement, P2 a service, P3 at another location, P4 without
// movements, P5 sold below zero.
void seedStock(AccountSummaryTest& t) {
    const std::string product = "zekuid, Name, Price, IsServiceProduct, CurrentInventory, locationid";
    // The counter of 99 matches no sum of the movements, so a query that read the stored counter
    // instead of adding up movements would show at once.
    t.insert("Product", product, "'P1', 'Phone', 2.5, 'N', 99, '1'");
    t.insert("Product", product, "'P2', 'Repair', 10, 'Y', 5, '1'");
    t.insert("Product", product, "'P3', 'Case', 1, 'N', 5, '2'");
    t.insert("Product", product, "'P4', 'Cable', NULL, 'N', 5, '1'");
    // IsServiceProduct is NULL here, and P5 is still expected among the stocked products: just an
    // explicit Y takes a product out.
    t.insert("Product", product, "'P5', 'Charger', NULL, NULL, 5, '1'");
    t.insert("OrderHeader", "zekuid, OrderStatus", "'S1', 'Settled'");
    t.insert("OrderHeader", "zekuid, OrderStatus", "'S2', 'Open'");
    const std::string line = "zekuid, OrderID, ProductID, ItemType, OrderQuantity, locationid";
    // Of P1's lines, the sale of 3 and the return of 1 count. The sale of 2 is on an open order
    // and the sale of 4 is at location 2.
    t.insert("OrderDetail", line, "'D1', 'S1', 'P1', 'SALE', 3, '1'");
    t.insert("OrderDetail", line, "'D2', 'S2', 'P1', 'SALE', 2, '1'");
    t.insert("OrderDetail", line, "'D3', 'S1', 'P1', 'RETURN', 1, '1'");
    t.insert("OrderDetail", line, "'D4', 'S1', 'P1', 'SALE', 4, '2'");
    t.insert("OrderDetail", line, "'D5', 'S1', 'P2', 'SALE', 1, '1'");
    t.insert("OrderDetail", line, "'D6', 'S1', 'P5', 'SALE', 2.5, '1'");
    // The fractional quantity makes P1's stock end in a fraction, which the rebuild test needs to
    // show how it is cut to whole units.
    t.insert("Returns", "zekuid, ProductID, Quantity, locationid", "'R1', 'P1', 0.6, '1'");
    t.insert("InventoryAdjustment", "zekuid, ProductID, AdjustmentQuantity, locationid",
             "'A1', 'P1', -1, '1'");
    t.insert("ProductInventory", "zekuid, ProductID, Quantity, locationid", "'I1', 'P1', 10, '1'");
    t.insert("ProductInventory", "zekuid, ProductID, Quantity, locationid", "'I2', 'P3', 10, '2'");
}

TEST_F(AccountSummaryTest, InventoryMovementsPerProduct) {
    seedStock(*this);
    using Figures = std::map<std::string, double>;
    // Returned is 1 from the order line plus 0.6 from Returns. Stock is received 10 - sold 3 +
    // returned 1.6 - adjusted 1 = 7.6.
    const Figures p1 = {{"sold", 3},
                        {"returnedquantity", 1.6},
                        {"AdjustmentQuantity", -1},
                        {"ReceivedInventory", 10},
                        {"CurrentInventory", 7.6}};
    const Figures p4 = {{"sold", 0},
                        {"returnedquantity", 0},
                        {"AdjustmentQuantity", 0},
                        {"ReceivedInventory", 0},
                        {"CurrentInventory", 0}};
    // Sales without any receipt take the stock below zero, and the query reports -2.5 instead of
    // stopping at 0.
    Figures p5 = p4;
    p5["sold"] = 2.5;
    p5["CurrentInventory"] = -2.5;
    struct Case {
        const char* key;
        Rows count;
        Rows value;
    };
    // P1 is worth 7.6 x 2.5 = 19. P4 and P5, with stock of 0 and -2.5 and no price, appear in the
    // count but not in the value list. The service P2 and the other location's P3 give no row even
    // when asked for by key.
    const std::vector<Case> cases = {
        {"",
         {{"P1", p1}, {"P4", p4}, {"P5", p5}},
         {{"P1", {{"CurrentInventory", 7.6}, {"InventoryValue", 19}}}}},
        {"P1", {{"P1", p1}}, {{"P1", {{"CurrentInventory", 7.6}, {"InventoryValue", 19}}}}},
        {"P2", {}, {}},
        {"P3", {}, {}},
        {"P5", {{"P5", p5}}, {}},
        {"no'such", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key '") + c.key + "'");
        zekString sql;
        buildProductInventoryQuery(sql, wide(c.key));
        EXPECT_EQ(
            run(sql, "ProductID",
                {"sold", "returnedquantity", "AdjustmentQuantity", "ReceivedInventory", "CurrentInventory"}),
            c.count);
        buildProductInventoryValueQuery(sql, wide(c.key));
        EXPECT_EQ(run(sql, "ProductID", {"CurrentInventory", "InventoryValue"}), c.value);
    }
}

TEST_F(AccountSummaryTest, RebuildWritesWholeUnitsOfTheStockedProducts) {
    seedStock(*this);
    auto stock = [&](const char* id) { return db.column("Product", wide(id), "CurrentInventory"); };
    // The fraction is cut off toward zero: -2.5 becomes -2, where rounding down would give -3. In
    // the same way 7.6 becomes 7 below.
    rebuildProductInventory(u"P5");
    EXPECT_EQ(stock("P5"), "-2");
    EXPECT_EQ(stock("P1"), "99") << "only the keyed product";

    // An empty key rebuilds all stocked products of this location, including those without a
    // movement.
    rebuildProductInventory(zekString());
    EXPECT_EQ(stock("P1"), "7");
    EXPECT_EQ(stock("P4"), "0") << "no movement is no stock, whatever the counter held";
    EXPECT_EQ(stock("P2"), "5") << "a service keeps its counter";
    EXPECT_EQ(stock("P3"), "5") << "another location's product keeps its counter";

    // A query that cannot run writes nothing.
    ASSERT_TRUE(db.exec("UPDATE Product SET CurrentInventory = 42"));
    ASSERT_TRUE(db.exec("DROP TABLE Returns"));
    rebuildProductInventory(zekString());
    EXPECT_EQ(stock("P1"), "42");
}

// Every builder opens on both connections for any mix of given and empty keys and dates.
TEST_F(AccountSummaryTest, EveryBuilderRunsForAnyMixOfKeysAndDates) {
    // The fixture does not create these four tables. They have just enough columns for the
    // builders that read them.
    ASSERT_TRUE(db.exec("CREATE TABLE OrderFullfilment (zekuid, CustomerID, locationid, lastupdatedate)"));
    ASSERT_TRUE(db.exec("CREATE TABLE Layaway (zekuid, CustomerID, locationid, lastupdatedate)"));
    ASSERT_TRUE(
        db.exec("CREATE TABLE RepairOrder (zekuid, CustomerID, ReturnedToOwner, EntryDate, locationid, "
                "lastupdatedate)"));
    ASSERT_TRUE(db.exec("CREATE TABLE ProductPart (zekuid, RentalStartDateTime, RentalLastReturnDateTime, "
                        "RentedByCustomerID, locationid)"));
    using Builder = std::function<zekString(const zekString&, const zekString&, const zekString&)>;
    zekString sql;
    // Wrapping the builders in one signature lets a single loop run them all. Those without a
    // period ignore the two dates, and the fixed flags at the end vary between entries so that
    // totals and list forms are both covered.
    const std::vector<std::pair<const char*, Builder>> builders = {
        {"summary", [&](auto& k, auto& f, auto& l) { return buildCustomerSummaryQuery(sql, k, f, l); }},
        {"inventory", [&](auto& k, auto&, auto&) { return buildProductInventoryQuery(sql, k); }},
        {"inventory value", [&](auto& k, auto&, auto&) { return buildProductInventoryValueQuery(sql, k); }},
        {"sales totals",
         [&](auto& k, auto& f, auto& l) { return buildCustomerSalesQuery(sql, k, f, l, 1, 1); }},
        {"sales list",
         [&](auto& k, auto& f, auto& l) { return buildCustomerSalesQuery(sql, k, f, l, 0, 0); }},
        {"returns totals",
         [&](auto& k, auto& f, auto& l) { return buildCustomerReturnsQuery(sql, k, f, l, 1, 1); }},
        {"returns list",
         [&](auto& k, auto& f, auto& l) { return buildCustomerReturnsQuery(sql, k, f, l, 0, 1); }},
        {"payments",
         [&](auto& k, auto& f, auto& l) { return buildCustomerPaymentsQuery(sql, k, f, l, 0, 1); }},
        {"refunds", [&](auto& k, auto& f, auto& l) { return buildCustomerRefundsQuery(sql, k, f, l, 1, 0); }},
        {"fulfilments",
         [&](auto& k, auto& f, auto& l) { return buildCustomerFulfilmentsQuery(sql, k, f, l, 1); }},
        {"layaways", [&](auto& k, auto& f, auto& l) { return buildCustomerLayawaysQuery(sql, k, f, l, 0); }},
        {"rentals", [&](auto& k, auto&, auto&) { return buildCustomerRentalsQuery(sql, k, 1); }},
        {"repairs",
         [&](auto& k, auto& f, auto& l) { return buildCustomerOpenRepairsQuery(sql, k, f, l, 1); }},
    };
    for (const auto& [name, build] : builders)
        for (int mix = 0; mix < 8; ++mix) {
            // The three bits of mix switch key, first and last on, so 0 to 7 covers all
            // combinations: mix 5 is 4 + 1, a key and a last date without a first. The quote in
            // the key would break a statement that did not escape it.
            const zekString key = (mix & 1) ? zekString(u"K'1") : zekString();
            const zekString first = (mix & 2) ? zekString(u"20240101") : zekString();
            const zekString last = (mix & 4) ? zekString(u"20241231") : zekString();
            SCOPED_TRACE(std::string(name) + " mix " + std::to_string(mix));
            // No columns are requested, since the figures are checked elsewhere. What matters is
            // that the statement opens: a refusal on the native connection leaves the marker row,
            // and one on ODBC is reported inside run.
            Rows rows = run(build(key, first, last), "zekuid", {});
            EXPECT_EQ(rows.count("<refused>"), 0u);
        }
}

} // namespace
