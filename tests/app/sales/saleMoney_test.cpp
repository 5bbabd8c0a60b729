// One figure for an order's money, through the sale screen over a schema-built SQLite file: for
// carts at 7.75 % and 8.25 % with exempt lines, per-unit tax, add-ons, line and order discounts
// and returns, the total the cart shows is the one the settle takes, the invoice prints, the order
// stores and its stored lines and taxes add up to.
#include "saleFixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

// Cents of a stored two-place number, read from its text.
long long cents(const std::string& text) {
    return std::llround(std::strtod(text.c_str(), nullptr) * 100);
}

// The whole cents of a product of cents and hundredths (a percentage), half away from zero.
long long centsOfPercent(long long amountCents, long long rateHundredths) {
    const long long scaled = amountCents * rateHundredths; // cents x 10^4
    return (scaled >= 0 ? scaled + 5000 : scaled - 5000) / 10000;
}

class SaleMoney : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        customer = addCustomer(u"Ann", u"Lee");
        auto taxable = [](Product& p) { p.IsTaxExempt = 0; };
        addProduct(u"PHONE", u"Phone", 19.99, 50, taxable);
        addProduct(u"CHARGER", u"Charger", 10.00, 50, taxable);
        addProduct(u"CABLE", u"Cable", 4.35, 50, taxable);
        addProduct(u"CASE", u"Case", 12.49, 50, [](Product& p) {
            p.IsTaxExempt = 0;
            p.ProductAddOn = u"Wraps";
        });
        addProduct(u"SIM", u"SIM card", 9.99, 50);
        addProduct(u"GUARD", u"Screen guard", 6.75, 50, [](Product& p) {
            p.IsTaxExempt = 0;
            p.VATIncluded = 1;
            p.VATAmount = 0.41;
        });
        SelectedOption wrap;
        wrap.name = u"Gift wrap";
        wrap.price = 1.25;
        inventory.chosen = {wrap};
    }
    // The order total as its stored rows add it up: per line quantity x (price + add-ons), that
    // amount x the discount rate, and the taxes as stored, each in whole cents; returns count
    // against it; then the tip and the surcharge.
    long long storedLinesCents(const zekString& orderId) {
        const std::string where = " FROM OrderDetail WHERE OrderID = '" + utf8(orderId) + "'";
        const int count = std::stoi(scalar("SELECT COUNT(*)" + where));
        long long total = 0;
        for (int row = 0; row < count; ++row) {
            auto value = [&](const std::string& column) {
                return scalar("SELECT printf('%.2f', COALESCE(" + column + ", 0))" + where +
                              " ORDER BY NativeID LIMIT 1 OFFSET " + std::to_string(row));
            };
            const long long quantity = cents(value("OrderQuantity"));
            const long long price = cents(value("UnitPrice")) + cents(value("AddOnsPricePerUnit"));
            const long long amount = centsOfPercent(quantity * price, 100);
            const long long discount = centsOfPercent(amount, cents(value("DiscountRate")));
            const long long taxes =
                cents(value("Tax1Amount")) + cents(value("Tax2Amount")) + cents(value("Tax3Amount"));
            const bool isReturn =
                scalar("SELECT UPPER(ItemType)" + where + " ORDER BY NativeID LIMIT 1 OFFSET " +
                       std::to_string(row)) == "RETURN";
            total += (isReturn ? -1 : 1) * (amount - discount + taxes);
        }
        const std::string header = " FROM OrderHeader WHERE zekuid = '" + utf8(orderId) + "'";
        return total + cents(scalar("SELECT printf('%.2f', COALESCE(GratuityAmount, 0))" + header)) +
               cents(scalar("SELECT printf('%.2f', COALESCE(SurchargeAmount, 0))" + header));
    }
    // The amount on the invoice's "Total:" row.
    static std::string printedTotal(const std::string& text) {
        const std::size_t at = text.find("Total:");
        if (at == std::string::npos) return "<no total>";
        const std::size_t start = text.find_first_of("-0123456789", at);
        const std::size_t end = text.find_first_not_of("-0123456789.", start);
        return text.substr(start, end - start);
    }

    zekString customer;
};

TEST_F(SaleMoney, ShownPrintedSettledStoredAndSummedAlike) {
    struct Item {
        const char16_t* sku;
        int quantity;
        double lineDiscount = 0;
        bool isReturn = false;
    };
    struct Cart {
        const char* name;
        const char16_t* rate;
        std::vector<Item> items;
        const char* orderDiscount; // "" for none
        const char* total;
    };
    const std::vector<Cart> carts = {
        // 59.97 - 6.00 (5.997) + 4.95 (4.947525)
        {"three phones less 10 % at 8.25 %", u"8.25", {{u"PHONE", 3, 10}}, "", "58.92"},
        // 0.825 of tax on each line: 0.83 twice, not 1.65 once
        {"two lines of 10.00 at 8.25 %", u"8.25", {{u"CHARGER", 1}, {u"CHARGER", 1}}, "", "21.66"},
        // discounts 2.00 + 2.00 + 1.31 (1.305), taxes 1.55 + 1.01, the SIM cards exempt
        {"an order discount of 10 % over an exempt line at 7.75 %",
         u"7.75",
         {{u"PHONE", 1}, {u"SIM", 2}, {u"CABLE", 3}},
         "10",
         "50.27"},
        // the case with its wrap, 13.74 + 1.13, less the cable taken back, 4.35 + 0.36
        {"a return beside a sale with an add-on at 8.25 %",
         u"8.25",
         {{u"CASE", 1}, {u"CABLE", 1, 0, true}},
         "",
         "10.16"},
        // 20.25 - 1.52 (1.51875) + 3 x 0.41
        {"per-unit tax and a line discount of 7.5 % at 7.75 %", u"7.75", {{u"GUARD", 3, 7.5}}, "", "19.96"},
    };
    for (const Cart& c : carts) {
        SCOPED_TRACE(c.name);
        taxRateInForce(c.rate);
        const int printedBefore = pdfs.opened();
        App_SaleDialog sale{zekString()};
        std::string shown, balance;
        zekString tender;
        runNewOrder(sale, customer, [&] {
            zekRestaurantSalesReceipt& cart = sale.getCart();
            for (const Item& item : c.items) {
                int index = 0;
                cart.getLineCount(index);
                if (item.isReturn) {
                    Product product;
                    ASSERT_EQ(product.loadBySku(item.sku), 1);
                    ASSERT_EQ(sale.addReturnLine(product, item.quantity), 1);
                } else {
                    ASSERT_EQ(sale.addProductBySku(item.sku, zekString(), item.quantity), 1);
                }
                if (item.lineDiscount > 0) cart.setDiscountRate(index, item.lineDiscount);
            }
            sale.refreshBalance();
            if (*c.orderDiscount) {
                thenString(c.orderDiscount);
                command(sale, SaleCommand::Discount);
            }
            shown = utf8(zekString::fromDouble(cartTotal(sale), 2));
            balance = utf8(sale.getBalanceValue().getText());
            tender = zekString::utf8ToWide(shown);
            thenTender(u"Cash", tender.cStr());
            thenSavePayments();
            command(sale, SaleCommand::Pay);
        });
        EXPECT_EQ(shown, c.total) << "shown";
        EXPECT_EQ(balance, c.total) << "balance due";
        ASSERT_EQ(sale.getResult(), 1) << "settled, paid the total shown";
        const zekString id = sale.getSavedOrderKey();
        const std::string header = " FROM OrderHeader WHERE zekuid = '" + utf8(id) + "'";
        EXPECT_EQ(scalar("SELECT OrderStatus" + header), "Settled");
        EXPECT_EQ(scalar("SELECT printf('%.2f', OrderTotal)" + header), c.total) << "stored";
        EXPECT_EQ(storedLinesCents(id), cents(c.total)) << "the stored lines add up to the stored total";
        ASSERT_EQ(pdfs.opened(), printedBefore + 1) << "the receipt printed";
        EXPECT_EQ(printedTotal(outputtest::pdfText(pdfs.path(pdfs.opened()))), c.total) << "printed";
    }
    // Sales paid in full leave the customer owing nothing.
    EXPECT_EQ(scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = '" + utf8(customer) + "'"),
              "0.00");
}

} // namespace
