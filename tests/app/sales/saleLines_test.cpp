// The sale screen's line entry over a schema-built SQLite file: each way a line enters the cart
// and the figures the cart then shows, the refusals of bad prices and discounts, and the rights.
#include "app/sales/App_GiftCertificate.h"
#include "foundation/dates.h"
#include "records/core/OrderHeader.h"
#include "records/core/ProductPart.h"
#include "records/operations/Promotion.h"
#include "records/operations/TaxRate.h"
#include "saleFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

// Enters lines into an App_SaleDialog through runNewOrder or runOrder and compares the cart, the
// balance, the messages and the stored rows with what is expected. SetUp stores a customer and a
// few products, whose keys stay in members for the tests. Prompts are answered by queued steps
// such as thenPick and thenString, which must be queued before the command that raises the prompt
// and in the order the prompts appear. The inventory and modules objects of the fixture hold
// preset answers and record the calls made to them.
class SaleLines : public SaleTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the records below are added to the fixture it prepares.
        SaleTest::SetUp();
        customer = addCustomer(u"Ann", u"Lee");
        caseKey = addProduct(u"CASE-9", u"Phone case", 9.99);
        // Its SKU holds the one above: a scanned "CASE-9" is still the case, without a picker.
        addProduct(u"CASE-99", u"Wallet case", 19.99);
        chargerKey = addProduct(u"CHG-20", u"Phone charger", 20.00);
        // The add-on group "Extras" makes a scan of the tablet ask for add-ons; the other products
        // here have none and enter the cart directly.
        guardedKey = addProduct(u"TAB-1", u"Tablet", 100.00, 5,
                                [](Product& product) { product.ProductAddOn = u"Extras"; });
    }
    // With percentage 1 the rate is a percentage of the price; with 0 it is an amount taken off,
    // so a rate of 3.00 brings a 20.00 charger to 17.00. expires is written as yyyymmdd, and the
    // default leaves the promotion without a date.
    zekString addPromotion(const zekString& number, double rate, int percentage,
                           const zekString& expires = zekString()) {
        Promotion promotion;
        promotion.PromotionNumber = number;
        promotion.PromotionName = u"Promotion " + number;
        promotion.DiscountRate = rate;
        promotion.DiscountRateIsPercentagePoint = percentage;
        promotion.ExpirationDate = expires;
        zekString message;
        EXPECT_EQ(promotion.save(message), 1) << utf8(message);
        return promotion.zekuid;
    }
    // A stored, settled line of the customer, as the history grids list it.
    void addHistory(const zekString& productId, const zekString& name, double price) {
        OrderHeader order;
        order.CustomerID = customer;
        order.OrderStatus = u"Settled";
        order.addLine(productId, u"", u"", u"", name, 1, price, u"", 0, 0, 0, 0, u"1", 1, 0, u"", u"SALE");
        zekString message;
        // A fatal failure here leaves only this helper; the calling test carries on.
        ASSERT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
    }
    // Returns "type name" for each cart line in cart order. Add-ons have lines of their own, so a
    // tablet with a guard gives "SALE Tablet" and then "SALE Screen guard".
    static std::vector<std::string> lineNames(App_SaleDialog& sale) {
        std::vector<std::string> names;
        int count = 0;
        sale.getCart().getLineCount(count);
        for (int index = 0; index < count; ++index) {
            zekString name, type;
            sale.getCart().getName(index, name);
            sale.getCart().getItemType(index, type);
            names.push_back(utf8(type) + " " + utf8(name));
        }
        return names;
    }
    zekString customer, caseKey, chargerKey, guardedKey;
};

TEST_F(SaleLines, EachEntryPutsItsLineAndFiguresInTheCart) {
    // Stored before any dialog opens, so that the double-click case finds exactly one history row
    // to select.
    addHistory(chargerKey, u"Phone charger", 20.00);
    struct Case {
        const char* name;
        std::function<void(App_SaleDialog&)> enter;
        std::vector<std::string> lines;
        double total;
        const char* balance;
    };
    const std::vector<Case> cases = {
        {"SKU typed as a scanner types it",
         [](App_SaleDialog& s) { scan(s, u"CASE-9"); },
         {"SALE Phone case"},
         9.99,
         "9.99"},
        {"part of a name",
         [](App_SaleDialog& s) {
             s.getNameField().setText(u"charger");
             // The name field holds only part of "Phone charger", and no other product of this
             // test contains it, so the line enters without a choice to make.
             s.enterProduct(0);
         },
         {"SALE Phone charger"},
         20.00,
         "20.00"},
        {"add-ons chosen for the product count in the total",
         [this](App_SaleDialog& s) {
             SelectedOption guard;
             guard.name = u"Screen guard";
             guard.price = 4.50;
             // Presets what the add-on choice hands back when the scan asks for it: 100.00 + 4.50
             // = 104.50.
             inventory.chosen = {guard};
             scan(s, u"TAB-1");
         },
         {"SALE Tablet", "SALE Screen guard"},
         104.50,
         "104.50"},
        {"a double click on the customer's history",
         [this](App_SaleDialog& s) {
             // A fatal failure inside this lambda ends only the entry step; the cart checks after
             // it still run and fail too.
             ASSERT_EQ(s.getProductHistory().getRowCount(), 1);
             s.getProductHistory().selectRow(0);
             MouseEvent click;
             click.setSourceId(s.getProductHistory().getId());
             click.clickCount = 2;
             s.mousePerformed(&click);
         },
         {"SALE Phone charger"},
         20.00,
         "20.00"},
        {"a return at the receipt's price takes the amount off",
         [this](App_SaleDialog& s) {
             scan(s, u"CHG-20");
             // Two prompts follow the Return command, first the product and then its price, so the
             // answers are queued in that order. The typed 5.00 counts, not the product's 9.99:
             // 20.00 - 5.00 = 15.00.
             thenPick(caseKey);
             thenString("5.00");
             command(s, SaleCommand::Return);
         },
         {"SALE Phone charger", "RETURN Phone case"},
         15.00,
         "15.00"},
        {"a discount for every sold line",
         [this](App_SaleDialog& s) {
             scan(s, u"CHG-20");
             // The number is a percentage: 25% of 20.00 is 5.00, leaving 15.00.
             thenString("25");
             command(s, SaleCommand::Discount);
         },
         {"SALE Phone charger"},
         15.00,
         "15.00"},
        {"a fixed promotion prices the selected line",
         [this](App_SaleDialog& s) {
             scan(s, u"CHG-20");
             // Picks the row by its promotion number. The 3.00 comes off the 20.00 line, and the
             // promotion's name is added to the line's name.
             thenPickWhere(u"PromotionNumber", u"P-3");
             command(s, SaleCommand::Promotion);
         },
         {"SALE Phone charger (Promotion P-3)"},
         17.00,
         "17.00"},
        {"a surcharge over the order",
         [this](App_SaleDialog& s) {
             scan(s, u"CASE-9");
             // The surcharge raises the total, 9.99 + 2.01 = 12.00, without adding a line to the
             // cart.
             thenString("2.01");
             command(s, SaleCommand::Surcharge);
         },
         {"SALE Phone case"},
         12.00,
         "12.00"},
    };
    // Needed before the loop, since the promotion case picks this record when its entry runs;
    // building the table above runs none of the entries.
    addPromotion(u"P-3", 3.00, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so no line or discount carries over to the next.
        App_SaleDialog sale{zekString()};
        runNewOrder(sale, customer, [&] {
            c.enter(sale);
            EXPECT_EQ(lineNames(sale), c.lines);
            EXPECT_NEAR(cartTotal(sale), c.total, 0.001);
            EXPECT_EQ(utf8(sale.getBalanceValue().getText()), c.balance);
            EXPECT_EQ(sale.isChanged(), 1);
        });
    }
    // Over all the cases only the tablet's scan asked for add-ons, and it asked once.
    EXPECT_EQ(inventory.calls, std::vector<std::string>{"Extras"});
}

// Each case starts with one charger in the cart, tries an entry that must be turned down, and
// expects the charger alone at 20.00 afterwards. A null text marks a refusal that shows no message
// at all.
TEST_F(SaleLines, RefusalsLeaveTheCartAsItWas) {
    struct Case {
        const char* name;
        std::function<void(App_SaleDialog&)> enter;
        const char* text;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"unknown SKU", [](App_SaleDialog& s) { scan(s, u"NOPE"); }, "No matching SKU found", ""},
        {"unknown name",
         [](App_SaleDialog& s) {
             s.getNameField().setText(u"Nothing like it");
             s.enterProduct(0);
         },
         "No matching product found", ""},
        {"discount above 100",
         [this](App_SaleDialog& s) {
             // Just above the limit, so a check that drops the fraction would let it through.
             thenString("100.5");
             command(s, SaleCommand::Discount);
         },
         "Discount percentage cannot exceed 100%!", "Invalid discount rate."},
        {"negative discount",
         [this](App_SaleDialog& s) {
             thenString("-10");
             command(s, SaleCommand::Discount);
         },
         "Discount percentage cannot be negative!", "Invalid discount rate."},
        {"percentage promotion above 100",
         [this](App_SaleDialog& s) {
             // The promotion itself is stored with 150 percent; the limit is applied when the sale
             // uses it.
             thenPickWhere(u"PromotionNumber", u"BIG");
             command(s, SaleCommand::Promotion);
         },
         "Discount percentage cannot exceed 100%!", "Invalid discount rate."},
        {"expired promotion",
         [this](App_SaleDialog& s) {
             thenPickWhere(u"PromotionNumber", u"OLD");
             command(s, SaleCommand::Promotion);
         },
         "The selected promotion expired on 01/02/2020", ""},
        {"negative line price",
         [this](App_SaleDialog& s) {
             // Aimed at the charger already in the cart, whose 20.00 has to stand.
             thenString("-1");
             s.changeLinePrice();
         },
         "The price cannot be negative", ""},
        {"negative return price",
         [this](App_SaleDialog& s) {
             // The product is picked successfully and the refusal comes at the price, so no return
             // line may be left behind.
             thenPick(caseKey);
             thenString("-5");
             command(s, SaleCommand::Return);
         },
         "The price cannot be negative", ""},
        {"rental refused by the rental check",
         [this](App_SaleDialog& s) {
             // The rental check answers no, and the line is dropped without a message from the
             // sale screen.
             modules.rentalAnswer = 0;
             scan(s, u"RENT-1");
         },
         nullptr, nullptr},
        {"add-on choice cancelled",
         [this](App_SaleDialog& s) {
             // Cancelling the add-on choice drops the tablet as well, instead of selling it
             // without extras.
             inventory.answer = 0;
             scan(s, u"TAB-1");
         },
         nullptr, nullptr},
    };
    addPromotion(u"BIG", 150, 1);
    // The date 20200102 appears in the message as 01/02/2020, month first.
    addPromotion(u"OLD", 10, 1, u"20200102");
    addProduct(u"RENT-1", u"Rental phone", 15, 3, [](Product& product) { product.IsRentalProduct = 1; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases set one of these answers to 0; without the reset the refusal would carry over
        // into the cases after them.
        inventory.answer = 1;
        modules.rentalAnswer = 1;
        App_SaleDialog sale{zekString()};
        runNewOrder(sale, customer, [&] {
            scan(sale, u"CHG-20");
            // Cleared after the charger's scan, so only messages from the tested entry remain.
            messages.boxes.clear();
            c.enter(sale);
            EXPECT_EQ(lineNames(sale), std::vector<std::string>{"SALE Phone charger"});
            EXPECT_NEAR(cartTotal(sale), 20.00, 0.001);
            if (c.text == nullptr) {
                // The streamed text is evaluated only when the expectation fails, that is when a
                // box exists, so front() is not called on an empty list.
                EXPECT_TRUE(messages.boxes.empty()) << messages.boxes.front().text;
                return;
            }
            // Fatal, because back() below needs at least one box.
            ASSERT_FALSE(messages.boxes.empty());
            EXPECT_EQ(messages.boxes.back().text, c.text);
            EXPECT_EQ(messages.boxes.back().caption, c.caption);
        });
    }
    // The rental product alone goes through the rental check; the charger scanned in every case
    // does not.
    EXPECT_EQ(modules.rentalChecks.size(), 1u);
}

TEST_F(SaleLines, DiscountAndPromotionNeedTheDiscountRight) {
    const zekString clerk = addEmployee(u"CLERK", u"Pass-1234", u"1");
    // The clerk is given no rights and is logged in before the dialog is built, so the whole sale
    // runs as that user.
    logIn(clerk, u"CLERK");
    App_SaleDialog sale{zekString()};
    runNewOrder(sale, customer, [&] {
        scan(sale, u"CHG-20");
        for (int id : {SaleCommand::Discount, SaleCommand::Promotion}) {
            messages.boxes.clear();
            // No answer is queued for a percentage or a promotion, as the refusal has to come
            // before either prompt.
            command(sale, id);
            ASSERT_EQ(messages.boxes.size(), 1u);
            EXPECT_EQ(messages.boxes[0].caption, "Unauthorized");
        }
        EXPECT_NEAR(cartTotal(sale), 20.00, 0.001);
    });
}

// Follows one serialized unit through three sales: sold, returned, then offered again. At each
// step the list of units offered is captured and compared, along with the stock flag of IMEI-A.
TEST_F(SaleLines, AReturnedPhoneNamesItsUnitAndComesBackIntoStock) {
    const zekString phone =
        addProduct(u"PHONE-1", u"Phone", 300.00, 0, [](Product& product) { product.IsSerialized = 1; });
    // Two units in stock make the sale ask which one is sold, and leave IMEI-B as the unit that
    // must not be offered for return.
    for (const char16_t* serial : {u"IMEI-A", u"IMEI-B"}) {
        ProductPart part;
        part.ProductID = phone;
        part.SerialNumber = serial;
        zekString message;
        ASSERT_EQ(part.save(message), 1) << utf8(message);
    }
    // Reads the serial of the first cart line, which is enough as the sales that use it hold a
    // single line.
    auto lineSerial = [](App_SaleDialog& sale) {
        zekString serial;
        sale.getCart().getSerialNumber(0, serial);
        return utf8(serial);
    };

    std::string offeredForSale, soldSerial;
    App_SaleDialog sale{zekString()};
    runNewOrder(sale, customer, [&] {
        // Picks IMEI-A and stores the serials offered, joined with "|", in the string passed
        // along.
        thenPickPart("IMEI-A", offeredForSale);
        scan(sale, u"PHONE-1");
        soldSerial = lineSerial(sale);
        command(sale, SaleCommand::HoldAndClose);
    });
    EXPECT_EQ(offeredForSale, "IMEI-A|IMEI-B");
    EXPECT_EQ(soldSerial, "IMEI-A");
    // Holding the order is enough to take the sold unit out of stock.
    EXPECT_EQ(unitInStock("IMEI-A"), "N");

    std::string offeredCancelled, offeredForReturn, returnedSerial, linesAfterCancel;
    App_SaleDialog giveBack{zekString()};
    runNewOrder(giveBack, customer, [&] {
        thenPick(phone);
        // An empty serial cancels the choice. The return then ends without asking a price, which
        // is why none is queued for this first attempt.
        thenPickPart("", offeredCancelled);
        command(giveBack, SaleCommand::Return);
        // Starts at -1, so a count that was not filled in cannot pass for an empty cart.
        int count = -1;
        giveBack.getCart().getLineCount(count);
        linesAfterCancel = std::to_string(count);
        thenPick(phone);
        thenPickPart("IMEI-A", offeredForReturn);
        // Unit chosen this time, so the price prompt follows and needs its answer.
        thenString("300.00");
        command(giveBack, SaleCommand::Return);
        returnedSerial = lineSerial(giveBack);
        // The returned amount is the customer's, given back as change.
        thenAllChange();
        command(giveBack, SaleCommand::HoldAndClose);
    });
    EXPECT_EQ(offeredCancelled, "IMEI-A") << "only the units sold can come back";
    EXPECT_EQ(linesAfterCancel, "0");
    EXPECT_EQ(offeredForReturn, "IMEI-A");
    EXPECT_EQ(returnedSerial, "IMEI-A");
    // Saving the return, not just adding its line, puts the unit back in stock.
    EXPECT_EQ(unitInStock("IMEI-A"), "Y");

    std::string offeredAgain;
    App_SaleDialog again{zekString()};
    runNewOrder(again, customer, [&] {
        thenPickPart("IMEI-A", offeredAgain);
        scan(again, u"PHONE-1");
    });
    EXPECT_EQ(offeredAgain, "IMEI-A|IMEI-B") << "the returned phone sells again by its IMEI";
    // A step left in the script would mean that an expected prompt did not appear.
    EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
}

TEST_F(SaleLines, CustomerShowsHistoryAndWalkInNone) {
    // Three separate orders of the same product: the history must list each line on its own, not
    // merge them into one row.
    for (int i = 0; i < 3; ++i) addHistory(chargerKey, u"Phone charger", 20.00);
    addHistory(caseKey, u"Phone case", 9.99);
    App_SaleDialog sale{zekString()};
    runNewOrder(sale, customer, [&] {
        EXPECT_EQ(sale.getProductHistory().getRowCount(), 4);
        EXPECT_EQ(sale.getServiceHistory().getRowCount(), 0);
        std::vector<std::string> rows;
        for (std::int64_t row = 0; row < sale.getProductHistory().getRowCount(); ++row) {
            std::string shown;
            // Joins the columns with "|" so that a row compares as one text, such as today's date
            // followed by "|Phone charger|1|20|SALE|" and the product's key.
            for (const char16_t* column :
                 {u"LastUpdateDate", u"Name", u"OrderQuantity", u"UnitPrice", u"ItemType", u"ProductID"}) {
                zekString value;
                sale.getProductHistory().getValue(row, column, value);
                shown += utf8(value) + "|";
            }
            rows.push_back(shown);
        }
        // Sorted because the test does not depend on the order in which the grid lists lines of
        // the same day. After sorting, "Phone case" comes before the three equal "Phone charger"
        // rows.
        std::sort(rows.begin(), rows.end());
        zekString today;
        todayYmd(today);
        const std::string charger = utf8(today) + "|Phone charger|1|20|SALE|" + utf8(chargerKey) + "|";
        EXPECT_EQ(rows,
                  (std::vector<std::string>{utf8(today) + "|Phone case|1|9.99|SALE|" + utf8(caseKey) + "|",
                                            charger, charger, charger}));
        ActionEvent walkIn;
        walkIn.setSourceId(sale.getWalkInButton().getId());
        // Switching to the walk-in customer during the sale has to empty the grid filled for the
        // previous one.
        sale.actionPerformed(&walkIn);
        EXPECT_EQ(utf8(sale.getCustomerKey()), "99999999");
        EXPECT_EQ(sale.getProductHistory().getRowCount(), 0);
        // Cleared so that the single box checked below comes from the note button.
        messages.boxes.clear();
        ActionEvent note;
        note.setSourceId(sale.getNoteButton().getId());
        sale.actionPerformed(&note);
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text,
                  "The selected customer is the system walk-in customer, notes are not "
                  "applicable to this type of customer.");
    });
}

TEST_F(SaleLines, AGiftCertificateSellsWithoutTaxWhateverItsProductSays) {
    TaxRate rates;
    rates.TaxEffectiveDate = u"20200101";
    // The rate is a percentage held as text; the taxed product at the end shows that it is in
    // force.
    rates.Tax1Rate = u"8.25";
    zekString message;
    ASSERT_EQ(rates.save(message), 1) << utf8(message);
    struct Case {
        const char* name;
        bool storedTaxable; // the gift-card product exists, made without an exemption
        const char16_t* number;
    } cases[] = {{"made by the sale", false, u"GC-50"}, {"stored taxable", true, u"GC-51"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storedTaxable)
            sql("UPDATE Product SET IsTaxExempt = 'N', isactive = 'Y' WHERE Sku = 'giftcard'");
        App_SaleDialog sale{zekString()};
        runNewOrder(sale, customer, [&] {
            thenIssueCertificate(c.number, u"50.00");
            command(sale, SaleCommand::GiftCard);
            EXPECT_EQ(lineNames(sale), std::vector<std::string>{"SALE Gift Certificate"});
            EXPECT_NEAR(cartTotal(sale), 50.00, 0.001);
            int exempt = 0, vatIncluded = 0;
            double vat = 0, tax1 = 0, tax2 = 0, tax3 = 0, lineTax = 0;
            sale.getCart().getTaxes(0, exempt, vatIncluded, vat, tax1, tax2, tax3, lineTax);
            EXPECT_EQ(exempt, 1);
            EXPECT_EQ(tax1, 0);
        });
        // Only for the first case, where the sale made the product; in the second the stored flag
        // was changed by hand.
        if (!c.storedTaxable) {
            EXPECT_EQ(scalar("SELECT IsTaxExempt FROM Product WHERE Sku = 'giftcard'"), "Y");
        }
    }
    // A product that is not a certificate still pays the tax.
    addProduct(u"TAXED-1", u"Headset", 100.00, 5, [](Product& product) { product.IsTaxExempt = 0; });
    App_SaleDialog taxed{zekString()};
    runNewOrder(taxed, customer, [&] {
        scan(taxed, u"TAXED-1");
        // The comparison sale: 100.00 plus 8.25 percent is 108.25. Without it, a rate that was
        // never applied would make the certificate cases pass as well.
        EXPECT_NEAR(cartTotal(taxed), 108.25, 0.001);
    });
}

TEST_F(SaleLines, SellingAGiftCertificateTakesTheGiftCardRight) {
    const zekString clerk = addEmployee(u"CLERK", u"Pass-1234", u"1");
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // Set before logIn on each pass: the first pass gives the clerk no rights, the second only
        // EditGiftCards.
        setRights(clerk, allowed ? std::initializer_list<const char16_t*>{u"EditGiftCards"}
                                 : std::initializer_list<const char16_t*>{});
        logIn(clerk, u"CLERK");
        messages.boxes.clear();
        bool entryOpened = false;
        App_SaleDialog sale{zekString()};
        runNewOrder(sale, customer, [&] {
            // Refused, nothing opens; an entry opened all the same closes when its loop runs dry.
            if (allowed)
                then([&] {
                    // top gives null when the open window is of another type, so entryOpened
                    // records whether the certificate entry itself came up.
                    auto* entry = top<App_GiftCertificate>();
                    entryOpened = entry != nullptr;
                    if (entry) entry->getCloseButton().fireAction();
                });
            command(sale, SaleCommand::GiftCard);
            // Holds on both passes: refused the first time, and closed without issuing anything
            // the second.
            EXPECT_TRUE(lineNames(sale).empty());
        });
        EXPECT_EQ(entryOpened, allowed);
        const std::vector<std::string> shownCaptions = captions();
        // Counts only the refusal's caption, so other messages do not disturb the result: one
        // without the right, none with it.
        EXPECT_EQ(std::count(shownCaptions.begin(), shownCaptions.end(), "Unauthorized"), allowed ? 0 : 1);
    }
    // Closing the entry must not leave a stored certificate behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GiftCertificate"), "0");
}

// One certificate line is one certificate of its value, whether just sold or reopened on a held
// order: its "+" leaves the total, and what a later save stores, as it was.
TEST_F(SaleLines, ACertificateLineTakesNoQuantityClickNewOrReopened) {
    struct Case {
        const char* name;
        const char16_t* number; // a certificate sold first; null: none
        bool reopened;          // held, then clicked on the reopened order
        const char16_t* sku;    // the line clicked
        double total;           // after the click
    };
    const std::vector<Case> cases = {
        {"a certificate line just sold", u"GC-60", false, u"giftcard", 50.00},
        {"a held order's certificate line, reopened", u"GC-61", true, u"giftcard", 50.00},
        {"a charger's line: the click lands", nullptr, false, u"CHG-20", 40.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the query at the end reads the total of this case's only
        // order.
        sql("DELETE FROM OrderHeader");
        sql("DELETE FROM OrderDetail");
        // No case expects -1, so a click step that did not run is noticed.
        double shown = -1;
        // Used by both the new and the reopened sale. The total is read between the click and the
        // hold, so the cart shown and the amount stored are checked separately.
        auto clickPlus = [&](App_SaleDialog& sale) {
            clickOnLine(sale, c.sku, &zekRestaurantSalesReceipt::ReceiptLine::plusButton);
            shown = cartTotal(sale);
            command(sale, SaleCommand::HoldAndClose);
        };
        App_SaleDialog sale{zekString()};
        runNewOrder(sale, customer, [&] {
            if (c.number != nullptr) {
                thenIssueCertificate(c.number, u"50.00");
                command(sale, SaleCommand::GiftCard);
            } else {
                scan(sale, c.sku);
            }
            // For the reopened case the first dialog only holds the order; the click comes later,
            // in a second dialog that loads it from the database.
            if (c.reopened)
                command(sale, SaleCommand::HoldAndClose);
            else
                clickPlus(sale);
        });
        // Fatal, as the reopening below needs the key of an order that was saved.
        ASSERT_EQ(sale.getResult(), 1) << "held";
        if (c.reopened) {
            App_SaleDialog reopened{zekString()};
            runOrder(reopened, sale.getSavedOrderKey(), [&] { clickPlus(reopened); });
        }
        EXPECT_NEAR(shown, c.total, 0.001);
        // Both sides are formatted with two decimals and compared as text, so 50 and 50.00 count
        // as equal.
        EXPECT_EQ(scalar("SELECT printf('%.2f', OrderTotal) FROM OrderHeader"),
                  utf8(zekString::fromDouble(c.total, 2)))
            << "what the hold stored";
    }
}

} // namespace
