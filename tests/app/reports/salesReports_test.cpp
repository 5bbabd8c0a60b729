// The sales, revenue and profit reports over a seeded file: settled lines only, order returns and
// stand-alone returns, discounts and taxes, the location and the period on lastupdatedate; over
// orders saved by the record layer, the cents they store.
#include "app/reports/customerReports.h"
#include "app/reports/salesReports.h"
#include "app/reports/taxReports.h"
#include "records/core/OrderHeader.h"
#include "records/core/lineTaxes.h"
#include "reportsFixture.h"

#include <cmath>

namespace {

using reporttest::ReportsTest;

// The seeded file holds one product with sales and returns, one without, and the payments, refunds
// and expenses of the same days. The rows meant to be left out carry large quantities or 99.00 so
// that counting one by mistake shows in the sums.
class SalesReports : public ReportsTest {
protected:
    void seed() {
        widget = row("Product", {{"Name", "Widget"}});
        // A product nobody bought: the sales report must still give it a row of zeros.
        row("Product", {{"Name", "Idle"}});
        const std::string settled = order("C1", "Settled", "20170905");
        // 2 at 10.00, 10 % off, 1.80 tax, commission 5 %, cost 6.00.
        line(settled, "C1", widget, "SALE", "2", "10", "20170905",
             {{"DiscountRate", "10"}, {"Tax1Amount", "1.80"}, {"CommissionRate", "5"}, {"ProductCost", "6"}});
        // Taken back on the order for 10.00 plus 0.90 of tax, that is 10.90.
        line(settled, "C1", widget, "RETURN", "1", "10", "20170906", {{"Tax1Amount", "0.90"}});
        // A stand-alone return stores the tax as a rate, not an amount: 10 % of 5.00 makes 5.50,
        // and with the 10.90 above 16.40 in returns.
        row("Returns", {{"ProductID", widget},
                        {"CustomerID", "C1"},
                        {"Quantity", "1"},
                        {"UnitPrice", "5"},
                        {"Tax1Rate", "10"},
                        {"lastupdatedate", "20170907"}});
        // Counted nowhere: an open order, another location, outside the period.
        const std::string open = order("C1", "Open", "20170905");
        line(open, "C1", widget, "SALE", "7", "10", "20170905");
        // The order belongs to location 1 and only this line to location 2, so the filter must
        // look at the line as well.
        line(settled, "C1", widget, "SALE", "7", "10", "20170905", {{"locationid", "2"}});
        line(settled, "C1", widget, "SALE", "7", "10", "20171005");

        // Received are 50.00 here and 10.00 of airtime, 60.00 together. The airtime payment that
        // has a reference number is not counted.
        row("OrderPayment", {{"PaymentAmount", "50"}, {"lastupdatedate", "20170905"}});
        row("AirtimePayment", {{"PaymentAmount", "10"}, {"lastupdatedate", "20170905"}});
        row("AirtimePayment",
            {{"PaymentAmount", "99"}, {"ReferenceNumber", "R1"}, {"lastupdatedate", "20170905"}});
        row("AirtimePayment", {{"PaymentAmount", "99"}, {"locationid", "2"}, {"lastupdatedate", "20170905"}});
        // With the 15.00 expense this leaves 60.00 - 5.00 - 15.00 = 40.00, the last figure of the
        // revenue row.
        row("Refund", {{"RefundAmount", "5"}, {"lastupdatedate", "20170905"}});
        row("Expense", {{"PaymentAmount", "15"}, {"lastupdatedate", "20170905"}});
        row("Expense", {{"PaymentAmount", "99"}, {"lastupdatedate", "20170801"}});
    }
    std::string widget;
};

TEST_P(SalesReports, FiguresOfEachReport) {
    seed();
    using Generator = void (*)(zekReportViewer&, const zekString&, const zekString&);
    struct Case {
        const char* name;
        Generator generator;
        const char16_t* start;
        const char16_t* end;
        // The order of the rows is not part of what is tested, so the expected rows are kept
        // sorted and the result is sorted before comparing.
        std::vector<std::string> rows; // sorted
        std::string totals;
    };
    // An empty start or end leaves that side of the period open, and a period of a single day
    // includes that day. The profit row reads sales, discounts, commission, cost and what remains:
    // with the returns off, 5.00 - 2.00 - 0.90 - 12.00 = -9.90.
    const std::vector<Case> cases = {
        // 20.00 + 1.80 - 2.00 sold; (10.00 + 0.90) + (5.00 + 0.50) taken back.
        {"sales",
         buildDetailedSalesReport,
         u"20170901",
         u"20170930",
         {"Idle|0.00|0.00|0.00|0.00", "Widget|2.00|19.80|2.00|16.40"},
         "19.80|16.40"},
        {"sales without activity",
         buildDetailedSalesReport,
         u"20180101",
         u"",
         {"Idle|0.00|0.00|0.00|0.00", "Widget|0.00|0.00|0.00|0.00"},
         "0.00|0.00"},
        {"revenue", buildRevenueReport, u"20170901", u"20170930", {"19.80|16.40|5.00|15.00|60.00|40.00"}, ""},
        {"revenue without activity",
         buildRevenueReport,
         u"",
         u"20170101",
         {"0.00|0.00|0.00|0.00|0.00|0.00"},
         ""},
        // Discounts apart: 20.00 - 2.00 - 0.90 - 12.00, on the day of the sale alone.
        {"profit of the sale",
         buildProfitReport,
         u"20170905",
         u"20170905",
         {"20.00|2.00|0.90|12.00|5.10"},
         ""},
        // The returns taken off: 20.00 - 10.00 - 5.00 of sales; the commission stays.
        {"profit", buildProfitReport, u"20170901", u"20170930", {"5.00|2.00|0.90|12.00|-9.90"}, ""},
        {"profit without activity",
         buildProfitReport,
         u"20180101",
         u"20180102",
         {"0.00|0.00|0.00|0.00|0.00"},
         ""},
    };
    for (const Case& c : cases) {
        // run() makes a new viewer for each case, so no header or row carries over from the report
        // before.
        reporttest::ReportRun result = run([&](zekReportViewer& v) { c.generator(v, c.start, c.end); });
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        std::sort(result.rows.begin(), result.rows.end());
        EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(result.totals, c.totals) << c.name;
    }
}

TEST_P(SalesReports, TitlesAndCaptions) {
    const reporttest::ReportRun result =
        run([](zekReportViewer& v) { buildDetailedSalesReport(v, u"20170901", u""); });
    // The empty strings are header lines without text; they are compared too, so the spacing of
    // the title block is fixed. An empty end date turns the range into "Since".
    const std::vector<std::string> header = {
        "DETAILED SALES REPORT", "", "Since 09/01/2017",
        "Product|Quantity Sold|Sales Amount|Quantity Returned|Returns Amount", ""};
    EXPECT_EQ(result.header, header);
}

// A day of a phone sold and taken back on an order, a case sold and one of the two brought back
// apart, and a gift certificate sold for cash and spent on the phone's sale.
TEST_P(SalesReports, ReturnsAndCertificatesByHand) {
    // Cost stands both on the product and on the order lines. The stand-alone return below gives
    // none, so the 4.00 taken off for it comes from the product.
    const std::string phone = row("Product", {{"Name", "Phone"}, {"ProductCost", "250"}});
    const std::string kase = row("Product", {{"Name", "Case"}, {"ProductCost", "4"}});
    const std::string certificate = row("Product", {{"Name", "Certificate"}});
    const std::string day = "20170905";
    const std::string sale = order("C1", "Settled", day);
    line(sale, "C1", phone, "SALE", "1", "399", day, {{"ProductCost", "250"}});
    // 30.00 less 10 % is 27.00, which with the phone's 399.00 makes the 426.00 paid below.
    // Commission is 5 % of the 27.00, or 1.35.
    line(sale, "C1", kase, "SALE", "2", "15", day,
         {{"DiscountRate", "10"}, {"CommissionRate", "5"}, {"ProductCost", "4"}});
    // 426.00, of which 20.00 on the certificate (its type in another letter case).
    row("OrderPayment",
        {{"OrderID", sale}, {"PaymentType", "Cash"}, {"PaymentAmount", "406"}, {"lastupdatedate", day}});
    // Cash for this certificate is already counted on the order that sold it, so counting its use
    // as well would report the same 20.00 twice.
    row("OrderPayment",
        {{"OrderID", sale}, {"PaymentType", "giftcard"}, {"PaymentAmount", "20"}, {"lastupdatedate", day}});
    const std::string sold = order("C2", "Settled", day);
    line(sold, "C2", certificate, "SALE", "1", "20", day);
    row("OrderPayment",
        {{"OrderID", sold}, {"PaymentType", "Cash"}, {"PaymentAmount", "20"}, {"lastupdatedate", day}});
    const std::string back = order("C1", "Settled", day);
    line(back, "C1", phone, "RETURN", "1", "399", day, {{"ProductCost", "250"}});
    // One of the two cases at 15.00 less 10 % is 13.50, the amount of the second refund.
    row("Returns", {{"ProductID", kase},
                    {"CustomerID", "C1"},
                    {"Quantity", "1"},
                    {"UnitPrice", "15"},
                    {"DiscountRate", "10"},
                    {"lastupdatedate", day}});
    row("Refund", {{"RefundAmount", "399"}, {"lastupdatedate", day}});
    row("Refund", {{"RefundAmount", "13.50"}, {"lastupdatedate", day}});

    struct Case {
        const char* name;
        void (*generator)(zekReportViewer&, const zekString&, const zekString&);
        std::string row;
    };
    // Profit ends at 35.00 - 1.50 - 1.35 - 4.00 = 28.15, and revenue at 426.00 received less
    // 412.50 refunded, 13.50.
    const std::vector<Case> cases = {
        // 399 + 30 + 20 - 399 - 15 sold; 3.00 - 1.50 off; 5 % of 27.00 earned; 250 + 8 - 250 - 4 spent.
        {"profit", buildProfitReport, "35.00|1.50|1.35|4.00|28.15"},
        // 426.00 + 20.00 sold, 399.00 + 13.50 back and refunded; received 406.00 + 20.00 in cash.
        {"revenue", buildRevenueReport, "446.00|412.50|412.50|0.00|426.00|13.50"},
    };
    for (const Case& c : cases) {
        const reporttest::ReportRun result = run([&](zekReportViewer& v) { c.generator(v, u"", u""); });
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        EXPECT_EQ(result.rows, std::vector<std::string>{c.row}) << c.name;
    }
}

// Orders saved by the record layer, each paid exactly, one order of a line taken back and a
// stand-alone return: the reports count the cents the orders store.
TEST_P(SalesReports, FiguresOfTheStoredOrders) {
    row("Customer", {{"zekuid", "C1"}, {"Name", "Ann"}});
    for (const char* product : {"P-A", "P-B", "P-C"})
        row("Product", {{"zekuid", product}, {"Name", product}});
    struct Line {
        const char16_t* product;
        double quantity, price, tax1, tax2, discount, addOn;
    };
    // Per-line remainders: a price of three places, a fractional quantity, half-cent discounts, an add-on.
    const std::vector<std::vector<Line>> kinds = {
        {{u"P-A", 3, 3.375, 7.75, 0, 10, 0},
         {u"P-B", 1, 10.10, 8.25, 0, 5, 0},
         {u"P-C", 1, 3.33, 7.75, 0, 0, 0}},
        {{u"P-A", 1.5, 3.33, 7.75, 0, 10.09, 0}},
        {{u"P-B", 2, 4.99, 8.25, 1, 12.5, 0.35}},
    };
    // Signed cents of what the stored orders hold.
    long long total = 0, returned = 0, amount = 0, discount = 0, tax[3] = {0, 0, 0};
    long long sold = 0, taken = 0; // line amounts alone
    // Builds an order, saves it, reads it back and adds what was stored to the running sums, so
    // the expected figures come from the file and not from the object in memory.
    auto save = [&](const std::vector<Line>& lines, const char16_t* type) {
        OrderHeader order;
        order.CustomerID = u"C1";
        order.OrderStatus = u"Settled";
        for (const Line& l : lines) {
            const int index = order.addLine(l.product, u"", u"", u"", u"Item", l.quantity, l.price, u"",
                                            l.tax1, l.tax2, 0, l.discount, u"", 0, 0, u"", type);
            if (l.addOn > 0) order.addLineAddOn(index, u"Strap", l.addOn);
        }
        zekString message;
        std::vector<PaymentLine> payments;
        const bool sale = zekString(type) == u"SALE";
        if (sale) {
            double due = 0, ignored = 0;
            // Only the last figure, the amount due, is wanted; the other five go into one
            // throwaway variable.
            order.computeTotals(ignored, ignored, ignored, ignored, ignored, due);
            PaymentLine cash;
            cash.PaymentType = u"Cash";
            cash.PaymentAmount = due;
            payments.push_back(cash);
        }
        ASSERT_EQ(order.saveWithLines(payments, sale ? 1 : 0, message), 1) << message.toUtf8();
        // A fresh header is loaded by id so that any rounding done on saving is included.
        OrderHeader stored;
        ASSERT_EQ(stored.loadByZekuid(order.zekuid), 1);
        (sale ? total : returned) += std::llround(stored.OrderTotal * 100);
        if (sale) EXPECT_EQ(std::llround(stored.PaymentsTotal * 100), std::llround(stored.OrderTotal * 100));
        for (const OrderDetail& l : stored.lines) {
            const LineMoney money = l.money();
            // Amount and discount cents already carry the line's sign, so returns lower these
            // sums. Multiplying by the sign again turns them positive for the taken sum, and it
            // gives the unsigned stored taxes their direction.
            amount += money.amountCents;
            (sale ? sold : taken) += money.sign * money.amountCents;
            discount += money.discountCents;
            const double taxes[3] = {l.Tax1Amount, l.Tax2Amount, l.Tax3Amount};
            for (int n = 0; n < 3; ++n) tax[n] += money.sign * std::llround(taxes[n] * 100);
        }
    };
    // Makes 34 orders of the first kind and 33 of each other. Repetition makes small errors
    // visible: 3 × 3.375 is 10.125, and half a cent mishandled 34 times is already 0.17.
    for (int n = 0; n < 100; ++n) save(kinds[n % kinds.size()], u"SALE");
    save(kinds[1], u"RETURN");
    // A batch of stand-alone returns: the rows keep rates only, and the one rule gives their figures.
    struct Back {
        double quantity, price, discount, tax1, tax2;
    };
    // The three equal rows show where rounding happens: 7.75 % of 3.33 is 0.258, counted as 0.26
    // each and 0.78 together, while rounding only the sum would give 0.77.
    const std::vector<Back> batch = {
        {1.5, 6.67, 12.5, 8.25, 1}, {1, 3.33, 0, 7.75, 0}, {1, 3.33, 0, 7.75, 0}, {1, 3.33, 0, 7.75, 0}};
    // The returned order's total is stored negative, so it is negated to start the positive sum of
    // returns.
    long long returns = -returned;
    for (const Back& b : batch) {
        // Two decimals lose nothing here, as no value of the batch has more.
        auto text = [](double value) { return zekString::fromDouble(value, 2).toUtf8(); };
        row("Returns", {{"ProductID", "P-C"},
                        {"CustomerID", "C1"},
                        {"Quantity", text(b.quantity)},
                        {"UnitPrice", text(b.price)},
                        {"DiscountRate", text(b.discount)},
                        {"Tax1Rate", text(b.tax1)},
                        {"Tax2Rate", text(b.tax2)}});
        LineMoneyInputs in;
        in.quantity = b.quantity;
        in.unitPrice = b.price;
        in.discountRate = b.discount;
        in.tax1Rate = b.tax1;
        in.tax2Rate = b.tax2;
        const LineMoney back = lineMoney(in);
        // lineMoney() gets no item type and answers positive figures, so a return is subtracted
        // here by hand, unlike the order lines above.
        amount -= back.amountCents;
        taken += back.amountCents;
        discount -= back.discountCents;
        tax[0] -= std::llround(back.tax1 * 100);
        tax[1] -= std::llround(back.tax2 * 100);
        returns += back.amountCents - back.discountCents + back.taxCents;
    }

    // Sums stay in whole cents until this point, so adding a hundred orders brings in no
    // floating-point drift.
    auto money = [](long long cents) {
        return zekString::fromDouble(static_cast<double>(cents) / 100, 2).toUtf8();
    };
    const std::string sales = money(total);
    struct Case {
        const char* name;
        void (*generator)(zekReportViewer&, const zekString&, const zekString&);
        std::vector<std::string> rows; // empty: the totals alone
        std::string totals;
    };
    // Each sale was paid exactly and there are no refunds or expenses, so in the revenue row the
    // sales figure also stands as received and as the net. The ranking counts line amounts before
    // discount and tax, hence sold and taken instead of the order totals.
    const std::vector<Case> cases = {
        {"sales", buildDetailedSalesReport, {}, sales + "|" + money(returns)},
        {"revenue",
         buildRevenueReport,
         {sales + "|" + money(returns) + "|0.00|0.00|" + sales + "|" + sales},
         ""},
        {"profit",
         buildProfitReport,
         {money(amount) + "|" + money(discount) + "|0.00|0.00|" + money(amount - discount)},
         ""},
        {"customer ranking",
         buildCustomerRankingReport,
         {"C1|Ann|" + money(sold) + "|" + money(taken) + "|" + money(sold - taken)},
         money(sold - taken)},
        {"tax summary",
         buildTaxSummaryReport,
         {money(tax[0]) + "|" + money(tax[1]) + "|" + money(tax[2])},
         ""},
    };
    for (const Case& c : cases) {
        const reporttest::ReportRun result = run([&](zekReportViewer& v) { c.generator(v, u"", u""); });
        ASSERT_EQ(result.previewed, 1) << c.name << ": " << result.error.toUtf8();
        // The sales report has a row per product, which is not worked out here; its totals are
        // compared instead.
        if (!c.rows.empty()) EXPECT_EQ(result.rows, c.rows) << c.name;
        EXPECT_EQ(result.totals, c.totals) << c.name;
    }
}

// Both drivers must arrive at the same figures, so each test runs once over the native connection
// and once over ODBC.
INSTANTIATE_TEST_SUITE_P(Drivers, SalesReports, ::testing::Bool(), reporttest::driverName);

} // namespace
