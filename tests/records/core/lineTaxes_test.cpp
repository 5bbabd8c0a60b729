// The line tax and discount arithmetic shared by the cart and the stored lines.
#include "records/core/lineTaxes.h"

#include "database/NativeConnection.h"
#include "database/ODBCConnection.h"
#include "database/ReadOnlyCursor.h"
#include "database/support/OdbcTestDriver.h"
#include "foundation/zekString.h"
#include "records/core/OrderHeader.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks line arithmetic at three levels: raw taxes and discounts that are left unrounded, line
// figures rounded to cents, and order totals summed from those rounded lines. One table of worked
// cases feeds the line, order and SQL tests, so they are held to the same figures. The last test
// stores the inputs in a database and has the SQL expressions compute them again over two kinds of
// connection. A cent of difference between the C++ and the SQL fails it.
TEST(LineTaxesTest, TaxesAndDiscountOfOneLine) {
    struct Case {
        const char* what;
        double quantity, unitPrice, extras;
        int exempt, perUnit;
        double vatPerUnit, rate1, rate2, rate3, discountRate;
        double tax1, tax2, tax3, discount;
    };
    // In the first row the amount is 2 x 10 + 3 = 23. The taxes are 8, 2 and 1 % of that full 23,
    // and the 10 % discount of 2.3 does not lower them. With a fixed tax per unit, 3 x 0.5 = 1.5
    // goes to the first tax and the other two stay 0.
    const std::vector<Case> cases = {
        {"three rates on the amount before discount", 2, 10, 3, 0, 0, 0, 8, 2, 1, 10, 1.84, 0.46, 0.23, 2.3},
        {"tax-exempt still discounted", 3, 10, 0, 1, 0, 0.5, 8, 0, 0, 10, 0, 0, 0, 3},
        {"per unit: quantity x fixed tax, rates unused", 3, 10, 0, 0, 1, 0.5, 8, 5, 5, 0, 1.5, 0, 0, 0},
        {"fractional quantity taxed on all of it", 2.5, 10, 0, 0, 0, 0, 10, 0, 0, 10, 2.5, 0, 0, 2.5},
        {"price 0: nothing", 4, 0, 0, 0, 0, 0.5, 8, 0, 0, 10, 0, 0, 0, 0},
        {"amount below 0: nothing", 1, -5, 0, 0, 1, 0.5, 8, 0, 0, 10, 0, 0, 0, 0},
        {"extras alone make an amount", 0, 10, 4, 0, 0, 0, 25, 0, 0, 50, 1, 0, 0, 2},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the function writes all four results, also when they are 0.
        double tax1 = -1, tax2 = -1, tax3 = -1, discount = -1;
        computeLineTaxes(c.quantity, c.unitPrice, c.extras, c.exempt, c.perUnit, c.vatPerUnit, c.rate1,
                         c.rate2, c.rate3, c.discountRate, tax1, tax2, tax3, discount);
        EXPECT_NEAR(tax1, c.tax1, 1e-9) << c.what;
        EXPECT_NEAR(tax2, c.tax2, 1e-9) << c.what;
        EXPECT_NEAR(tax3, c.tax3, 1e-9) << c.what;
        EXPECT_NEAR(discount, c.discount, 1e-9) << c.what;
    }
}

TEST(LineTaxesTest, NothingIsRounded) {
    double tax1 = 0, tax2 = 0, tax3 = 0, discount = 0;
    // 10 % of 0.125 is 0.0125, which rounding to cents would turn into 0.01.
    computeLineTaxes(1, 0.125, 0, 0, 0, 0, 10, 0, 0, 10, tax1, tax2, tax3, discount);
    EXPECT_DOUBLE_EQ(tax1, 0.0125);
    EXPECT_DOUBLE_EQ(discount, 0.0125);
}

// A line tax stays unrounded; shown at two places it rounds on its cents: 15.00 at 8.5 % is 1.275
// (held as 1.27499...) and shows 1.28.
TEST(LineTaxesTest, ALineTaxShowsRoundedOnItsCents) {
    struct Case {
        double quantity, unitPrice, rate;
        const char16_t* shown;
    };
    // 10 at 8.25 % is 0.825 and shows 0.83. A quantity of -1 makes the amount negative, which is
    // not taxed at all.
    const std::vector<Case> cases = {
        {1, 15, 8.5, u"1.28"}, {3, 5, 8.5, u"1.28"}, {1, 10, 8.25, u"0.83"}, {-1, 15, 8.5, u"0.00"}};
    for (const Case& c : cases) {
        double tax1 = 0, tax2 = 0, tax3 = 0, discount = 0;
        computeLineTaxes(c.quantity, c.unitPrice, 0, 0, 0, 0, c.rate, 0, 0, 0, tax1, tax2, tax3, discount);
        EXPECT_EQ(zekString::fromDouble(tax1, 2).toUtf8(), zekString(c.shown).toUtf8())
            << c.quantity << " x " << c.unitPrice << " at " << c.rate;
    }
}

// What a line is worth: every figure at two places, half away from zero, from its inputs as the
// row stores them.
struct MoneyCase {
    const char* what;
    LineMoneyInputs in;
    // The amount is before discount, and total is amount - discount + tax1. There are no columns
    // for the second and third tax, as no case sets their rates.
    double amount, discount, tax1, total;
};

LineMoneyInputs inputs(double quantity, double price, double rate, double discountRate, double addOns = 0) {
    LineMoneyInputs in;
    in.quantity = quantity;
    in.unitPrice = price;
    in.tax1Rate = rate;
    in.discountRate = discountRate;
    in.addOnsPricePerUnit = addOns;
    return in;
}

// Takes the inputs by value, so the change is made to a copy and the result can be used inside an
// initializer list. It reaches fields that inputs() has no parameter for.
template <class Change> LineMoneyInputs with(LineMoneyInputs in, Change change) {
    change(in);
    return in;
}

// Built on the first call and then shared by reference. The order test adds up every row, so a
// case added or changed here also changes the sums expected there.
const std::vector<MoneyCase>& moneyCases() {
    static const std::vector<MoneyCase> cases = {
        {"3 x 19.99 less 10 % at 8.25 %: 5.997 and 4.947525", inputs(3, 19.99, 8.25, 10), 59.97, 6, 4.95,
         58.92},
        {"10.00 at 8.25 %: the half cent of tax rounds up", inputs(1, 10, 8.25, 0), 10, 0, 0.83, 10.83},
        {"4.10 less 15 %: 0.615, held as 0.61499..., is 0.62", inputs(1, 4.1, 0, 15), 4.1, 0.62, 0, 3.48},
        {"1.40 at 22.5 %: 0.315, held as 0.31499..., is 0.32", inputs(1, 1.4, 22.5, 0), 1.4, 0, 0.32, 1.72},
        {"3 x 4.35 less 10 % at 7.75 %: 1.305 and 1.011375", inputs(3, 4.35, 7.75, 10), 13.05, 1.31, 1.01,
         12.75},
        {"add-ons counted, taxed and discounted with the line", inputs(2, 10, 8, 10, 1.5), 23, 2.3, 1.84,
         22.54},
        {"tax-exempt: discounted, not taxed",
         with(inputs(2, 9.99, 7.75, 10), [](LineMoneyInputs& in) { in.isTaxExempt = 1; }), 19.98, 2, 0,
         17.98},
        {"per-unit tax: quantity x the fixed tax",
         with(inputs(3, 6.75, 7.75, 7.5),
              [](LineMoneyInputs& in) {
                  // The fixed tax replaces the 7.75 % rate: 3 x 0.41 = 1.23. The discount is 7.5 %
                  // of 20.25, 1.51875, rounded to 1.52, and the total is 20.25 - 1.52 + 1.23 =
                  // 19.96.
                  in.vatIncluded = 1;
                  in.vatAmountPerUnit = 0.41;
              }),
         20.25, 1.52, 1.23, 19.96},
        {"inputs at two places, as stored: 3 x 0.125 is 3 x 0.13", inputs(3, 0.125, 7.75, 0), 0.39, 0, 0.03,
         0.42},
        {"a rate above 100 discounts nothing", inputs(1, 10, 0, 150), 10, 0, 0, 10},
        {"price 0 counts nothing", inputs(2, 0, 8.25, 10), 0, 0, 0, 0},
        {"an amount below 0 counts nothing", inputs(1, -3, 8.25, 10), 0, 0, 0, 0},
    };
    return cases;
}

TEST(LineMoneyTest, EachFigureAtTwoPlacesFromTheStoredInputs) {
    for (const MoneyCase& c : moneyCases()) {
        SCOPED_TRACE(c.what);
        // A return has the same positive figures as a sale. Only sign turns to -1, and whoever
        // adds lines up has to apply it.
        for (int isReturn : {0, 1}) {
            LineMoneyInputs in = c.in;
            in.isReturn = isReturn;
            const LineMoney money = lineMoney(in);
            EXPECT_EQ(money.sign, isReturn ? -1 : 1);
            // Exact: each figure is the double nearest its cents.
            EXPECT_EQ(money.amount, c.amount);
            EXPECT_EQ(money.discount, c.discount);
            EXPECT_EQ(money.tax1, c.tax1);
            EXPECT_EQ(money.tax2 + money.tax3, 0);
            EXPECT_EQ(money.total(), c.total);
        }
    }
}

TEST(LineMoneyTest, MoneyRoundsHalfAwayFromZeroOnItsCents) {
    struct Case {
        double value, rounded;
    };
    // A value a hair below the half cent, as binary doubles often hold it, still rounds up, while
    // 0.614 goes down. The same values are tried negated, so -0.615 gives -0.62.
    for (const Case& c : std::vector<Case>{{0.615, 0.62},
                                           {0.6149999999999999, 0.62},
                                           {1.005, 1.01},
                                           {2.675, 2.68},
                                           {0.614, 0.61},
                                           {0.0049, 0},
                                           {123456.785, 123456.79},
                                           {0, 0}}) {
        EXPECT_EQ(roundMoney(c.value), c.rounded) << c.value;
        EXPECT_EQ(roundMoney(-c.value), -c.rounded) << -c.value;
    }
}

TEST(LineMoneyTest, OrderFiguresAreTheSumsOfTheLines) {
    OrderMoney money;
    for (const MoneyCase& c : moneyCases()) money.addLine(lineMoney(c.in));
    // The return equals the second case with its sign reversed, so the two cancel in the sums.
    LineMoneyInputs back = inputs(1, 10, 8.25, 0);
    back.isReturn = 1;
    money.addLine(lineMoney(back));
    // Called after the last line, with the tip and the surcharge. The tip of 1.004 is rounded to 1
    // before it counts: 152.14 - 13.75 + 9.38 + 1 + 2.5 = 151.27.
    money.close(1.004, 2.5);
    // The cases' figures, less the return's 10.00 and 0.83.
    EXPECT_EQ(money.subtotal, 152.14);
    EXPECT_EQ(money.discount, 13.75);
    EXPECT_EQ(money.tax, 9.38);
    EXPECT_EQ(money.tip, 1);
    EXPECT_EQ(money.surcharge, 2.5);
    EXPECT_EQ(money.total, 151.27);
}

// The SQL figures of stored rows, run on a real SQLite file natively and through the SQLite ODBC
// driver, are the C++ figures of the same rows to the cent, half cents held below themselves too.
TEST(LineMoneyTest, TheSqlCountsTheCentsThatTheLinesDo) {
    RecordTestDatabase db;
    db.create<OrderHeader>();
    struct Row {
        LineMoneyInputs in;
        LineMoney money;
    };
    std::vector<Row> rows;
    for (const MoneyCase& c : moneyCases()) rows.push_back({c.in, {}});
    // Adds 4 x 11 x 3 x 6 = 792 combinations to the worked cases. Only prices above 10 get an
    // add-on, so lines with and without one are both covered.
    for (double quantity : {1, 2, 3, 7})
        for (double price : {0.05, 1.4, 4.1, 4.35, 8.2, 10.05, 12.49, 16.9, 19.99, 33.3, 199.99})
            for (double rate : {7.75, 8.25, 22.5})
                for (double discountRate : {0.0, 5.0, 7.5, 12.5, 15.0, 33.33})
                    rows.push_back({inputs(quantity, price, rate, discountRate, price > 10 ? 1.25 : 0), {}});
    // One transaction spares a commit for each insert. It has to be committed before the ODBC
    // connection reads, since another connection does not see uncommitted rows.
    ASSERT_TRUE(db.exec("BEGIN"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        // Quantity and price are rounded before lineMoney runs, so the C++ side starts from the
        // same two-place values as the row; 0.125 becomes 0.13 in both.
        row.in.quantity = roundMoney(row.in.quantity);
        row.in.unitPrice = roundMoney(row.in.unitPrice);
        row.money = lineMoney(row.in);
        auto text = [](double value) { return zekString::fromDouble(value, 2).toUtf8(); };
        // The key is the row's index in rows, which is how a fetched row finds its expected
        // figures later. The tax is written as an amount already worked out in C++, so the SQL
        // adds up stored taxes and applies no rates.
        ASSERT_TRUE(db.exec("INSERT INTO OrderDetail (zekuid, OrderQuantity, UnitPrice, AddOnsPricePerUnit, "
                            "DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount) VALUES ('" +
                            std::to_string(i) + "', " + text(row.in.quantity) + ", " +
                            text(row.in.unitPrice) + ", " + text(row.in.addOnsPricePerUnit) + ", " +
                            text(row.in.discountRate) + ", " + text(row.money.tax1) + ", 0, 0)"))
            << db.lastError();
    }
    ASSERT_TRUE(db.exec("COMMIT"));

    const LineMoneyColumns columns = orderLineMoneyColumns();
    // Both connections run this same text, so the expressions have to work through either route.
    const zekString sql = zekString(u"select zekuid,")
                              .append(lineAmountSql(columns))
                              .append(u" as amount,")
                              .append(lineDiscountSql(columns))
                              .append(u" as discount,")
                              .append(lineStoredTaxSql(u"Tax1Amount"))
                              .append(u" as tax,")
                              .append(orderLineTotalSql())
                              .append(u" as total FROM OrderDetail");
    // Owns the ODBC connection, while kinds holds plain pointers. It must therefore outlive the
    // loop over kinds; the native connection belongs to db.
    std::vector<std::unique_ptr<NativeConnection>> connections;
    std::vector<std::pair<NativeConnection*, int>> kinds = {{db.db.getNativeConnection(), 1001}};
    ASSERT_TRUE(registerOdbcTestDriver()) << "the SQLite ODBC driver";
    auto odbc = std::make_unique<ODBCConnection>();
    zekString file;
    // Points the ODBC driver at the file in the test database's folder, so both routes read the
    // same rows.
    file.assignUtf8(db.folder() + "/records.db");
    ASSERT_EQ(odbc->connectWithConnectionString(odbcTestConnectionString(file)), 1)
        << utf8(odbc->getLastError());
    // Ownership moves here and odbc is null afterwards, so the connect and its error text have to
    // come first.
    connections.push_back(std::make_unique<NativeConnection>(std::move(odbc)));
    kinds.push_back({connections.back().get(), 1003});
    for (const auto& [connection, kind] : kinds) {
        SCOPED_TRACE(kind == 1003 ? "ODBC" : "SQLite");
        ReadOnlyCursor cursor;
        ASSERT_TRUE(cursor.open(connection, kind, sql)) << utf8(cursor.getLastError());
        std::size_t seen = 0;
        while (cursor.moveNext()) {
            // The query has no ORDER BY, so rows may arrive in any order and are matched by key,
            // not by position.
            const Row& row = rows[static_cast<std::size_t>(cursor.getFieldValue(u"zekuid").toLong())];
            // Both sides are turned into text at two places, so noise below the cent in a fetched
            // double does not count as a difference.
            auto cents = [&](const char16_t* column) {
                return zekString::fromDouble(cursor.getFieldValue(column).toDouble(), 2).toUtf8();
            };
            auto expected = [](double value) { return zekString::fromDouble(value, 2).toUtf8(); };
            const std::string line = std::to_string(row.in.quantity) + " x " +
                                     std::to_string(row.in.unitPrice) + " less " +
                                     std::to_string(row.in.discountRate);
            EXPECT_EQ(cents(u"amount"), expected(row.money.amount)) << line;
            EXPECT_EQ(cents(u"discount"), expected(row.money.discount)) << line;
            EXPECT_EQ(cents(u"tax"), expected(row.money.tax())) << line;
            EXPECT_EQ(cents(u"total"), expected(row.money.total())) << line;
            ++seen;
        }
        // Without this count, a cursor that returned no rows would skip the comparisons and pass.
        EXPECT_EQ(seen, rows.size());
    }
}

} // namespace
