// Quotes with their lines and add-ons across a real SQLite file.
#include "records/core/QuoteHeader.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds quotes in memory, saves them with their lines and add-ons, and checks the totals, the
// stored rows and what a reload gives back. Three tables hang together by key: a line points to
// its quote and an add-on to its line, so saveWithLines() has to hand new keys down as it writes.
// Most tests start from one sample quote whose figures are worked out by hand. Triggers and direct
// SQL then cause refused writes, odd rates and lost links, to show that a save or delete happens
// whole or not at all.
double number(const std::string& text) {
    return std::stod(text);
}

class QuoteTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<QuoteHeader>(); }

    // 2 x 10.00 (with one add-on), 1 x 5.00 (with two), a 10% discount and 3.00 surcharge.
    QuoteHeader sampleQuote() {
        QuoteHeader quote;
        quote.CustomerID = u"CUST-1";
        quote.QuoteNote = u"spring offer";
        quote.SurchargeAmount = 3;
        // The employee is left empty on this line and set on the next, so that both the default
        // and a given value are covered.
        quote.addLine(u"P-1", u"SKU-A", u"CAT-1", u"Alpha", 2, 10, u"");
        quote.addLine(u"P-2", u"SKU-B", u"CAT-2", u"Bravo", 1, 5, u"EMP-9");
        // One object serves for all three add-ons, since push_back() stores a copy each time.
        QuoteDetailAddOn addOn;
        addOn.Description = u"gift wrap";
        // The prices of single add-ons do not enter the quote's totals. Those use the line's
        // AddOnsPricePerUnit, which is not set here, so the subtotal is 25.00 and not more.
        addOn.Price = 1.5;
        quote.lines[0].addOns.push_back(addOn);
        addOn.Description = u"engraving";
        addOn.Price = 4;
        quote.lines[1].addOns.push_back(addOn);
        addOn.Description = u"card";
        addOn.Price = 0.5;
        quote.lines[1].addOns.push_back(addOn);
        // Comes after the lines are added, so that both are present when the rate is set.
        quote.setDiscountPercent(10);
        return quote;
    }

    // Puts all lines into one string, in the order of their NativeID, so that one comparison
    // covers names, rates, employees and order. A NULL in one of the joined columns would make
    // that line vanish from the text, because group_concat skips NULL.
    std::string linesOf(const zekString& quoteId) {
        return db.scalar("SELECT group_concat(Name || ':' || DiscountRate || ':' || EmployeeID, ',') FROM "
                         "(SELECT * FROM QuoteDetail WHERE QuoteID = '" +
                         utf8(quoteId) + "' ORDER BY NativeID)");
    }

    RecordTestDatabase db;
};

TEST_F(QuoteTest, SaveRefusesABadDateOrAMissingCustomerAndWritesNothing) {
    struct Case {
        const char16_t* date;
        const char16_t* customer;
        const char* message;
    };
    // The dates have seven and nine characters, one on either side of the eight required. The last
    // row has a good date, so that the customer check is reached.
    const std::vector<Case> cases{
        {u"2024011", u"CUST-1", "Invalid Quote Date"},
        {u"202401151", u"CUST-1", "Invalid Quote Date"},
        {u"20240115", u"", "CustomerID not set"},
    };
    for (const Case& c : cases) {
        QuoteHeader quote = sampleQuote();
        quote.QuoteDate = c.date;
        quote.CustomerID = c.customer;
        zekString message;
        EXPECT_EQ(quote.saveWithLines(message), 0);
        EXPECT_EQ(utf8(message), c.message);
        // The record must not keep a key after a refusal, or a later save would take it for a
        // quote that is already stored.
        EXPECT_EQ(quote.zekuid.length(), 0);
    }
    EXPECT_EQ(db.count("QuoteHeader"), 0);
    EXPECT_EQ(db.count("QuoteDetail"), 0);
}

TEST_F(QuoteTest, SavedQuoteHoldsItsTotalsLinesAndAddOnsAndReloadsInEntryOrder) {
    QuoteHeader quote = sampleQuote();
    quote.IsConverted = 1;
    zekString message;
    ASSERT_EQ(quote.saveWithLines(message), 1) << utf8(message);
    ASSERT_GT(quote.zekuid.length(), 0);
    ASSERT_GT(quote.NativeID.length(), 0);

    // Lines 20.00 + 5.00, less 10%, plus 3.00.
    EXPECT_DOUBLE_EQ(quote.DiscountAmount, 2.5);
    EXPECT_DOUBLE_EQ(quote.QuoteTotal, 25.5);
    EXPECT_NEAR(number(db.column("QuoteHeader", quote.zekuid, "DiscountAmount")), 2.5, 1e-9);
    EXPECT_NEAR(number(db.column("QuoteHeader", quote.zekuid, "QuoteTotal")), 25.5, 1e-9);
    EXPECT_EQ(db.column("QuoteHeader", quote.zekuid, "IsConverted"), "Y");
    // Every line carries the header's rate; an empty employee becomes the logged-in user.
    EXPECT_EQ(linesOf(quote.zekuid), "Alpha:10:EMP-1,Bravo:10:EMP-9");
    EXPECT_EQ(db.count("QuoteDetailAddOn"), 3);
    EXPECT_EQ(utf8(quote.lines[0].EmployeeID), "EMP-1");
    // The link is set on the record in memory as well as in the table, using the key the line
    // received in this save.
    EXPECT_EQ(utf8(quote.lines[1].addOns[0].OrderDetailID), utf8(quote.lines[1].zekuid));

    QuoteHeader back;
    ASSERT_EQ(back.loadByNativeId(quote.NativeID), 1);
    EXPECT_EQ(utf8(back.zekuid), utf8(quote.zekuid));
    EXPECT_EQ(back.IsConverted, 1);
    EXPECT_EQ(utf8(back.QuoteNote), "spring offer");
    EXPECT_DOUBLE_EQ(back.SurchargeAmount, 3);
    ASSERT_EQ(back.getLineCount(), 2);
    QuoteDetail line;
    ASSERT_EQ(back.getLine(0, line), 1);
    EXPECT_EQ(utf8(line.Name), "Alpha");
    EXPECT_EQ(utf8(line.Sku), "SKU-A");
    EXPECT_EQ(utf8(line.CategoryID), "CAT-1");
    ASSERT_EQ(line.addOns.size(), 1u);
    EXPECT_EQ(utf8(line.addOns[0].Description), "gift wrap");
    ASSERT_EQ(back.getLine(1, line), 1);
    ASSERT_EQ(line.addOns.size(), 2u);
    EXPECT_EQ(utf8(line.addOns[0].Description), "engraving");
    EXPECT_EQ(utf8(line.addOns[1].Description), "card");
    // A refused index leaves the output as it was, so the line still holds Bravo from the last
    // good call.
    EXPECT_EQ(back.getLine(-1, line), 0);
    EXPECT_EQ(back.getLine(2, line), 0);
    EXPECT_EQ(utf8(line.Name), "Bravo");

    // Saved again, the quote still has one set of rows, under new line keys.
    const zekString firstLineKey = back.lines[0].zekuid;
    // Saved twice in a row, because the second save has to find and replace the rows that the
    // first one wrote under new keys.
    ASSERT_EQ(back.saveWithLines(message), 1) << utf8(message);
    ASSERT_EQ(back.saveWithLines(message), 1) << utf8(message);
    EXPECT_EQ(db.count("QuoteHeader"), 1);
    EXPECT_EQ(db.count("QuoteDetail"), 2);
    EXPECT_EQ(db.count("QuoteDetailAddOn"), 3);
    EXPECT_FALSE(back.lines[0].zekuid == firstLineKey);
    QuoteHeader again;
    ASSERT_EQ(again.loadByZekuid(quote.zekuid), 1);
    EXPECT_EQ(utf8(again.lines[1].Sku), "SKU-B");
    EXPECT_EQ(again.lines[1].addOns.size(), 2u);
}

TEST_F(QuoteTest, TotalsSkipEmptyLinesAndDiscountTheRealQuantity) {
    struct Case {
        const char* what;
        std::vector<std::vector<double>> lines; // quantity, price, add-ons per unit
        double rate;
        double subtotal, discount, total;
    };
    // The total is the subtotal less the discount plus the surcharge of 3. For the last row that
    // is 3 x (10 + 2) = 36, less 50% = 18, plus 3 = 21. In the second row the line at -4 is left
    // out and not subtracted, so the subtotal stays 20. The discount of 2.5 on 2.5 units shows
    // that the quantity is not cut to 2, which would give 2.
    const std::vector<Case> cases{
        {"two lines", {{2, 10, 0}, {1, 5, 0}}, 10, 25, 2.5, 25.5},
        {"free and negative lines add nothing", {{2, 10, 0}, {1, 0, 0}, {1, -4, 0}}, 10, 20, 2, 21},
        {"a rate under 0.01 gives no discount", {{2, 10, 0}}, 0.005, 20, 0, 23},
        {"fractional quantity", {{2.5, 10, 0}}, 10, 25, 2.5, 25.5},
        {"add-ons priced per unit", {{3, 10, 2}}, 50, 36, 18, 21},
    };
    for (const Case& c : cases) {
        QuoteHeader quote;
        quote.SurchargeAmount = 3;
        for (const std::vector<double>& l : c.lines) {
            int index = quote.addLine(u"P", u"S", u"C", u"N", l[0], l[1], u"");
            quote.lines[static_cast<size_t>(index)].AddOnsPricePerUnit = l[2];
        }
        // Returns the number of lines, counting those that add nothing to the totals.
        EXPECT_EQ(quote.setDiscountPercent(c.rate), static_cast<int>(c.lines.size()));
        // Starts at values that no case expects, so an output that was never written shows up.
        double subtotal = -1, discount = -1, surcharge = -1, total = -1;
        ASSERT_EQ(quote.computeTotals(subtotal, discount, surcharge, total), 1) << c.what;
        EXPECT_DOUBLE_EQ(subtotal, c.subtotal) << c.what;
        EXPECT_DOUBLE_EQ(discount, c.discount) << c.what;
        EXPECT_DOUBLE_EQ(surcharge, 3) << c.what;
        EXPECT_DOUBLE_EQ(total, c.total) << c.what;
    }

    // A line total discounts the fraction too: 2.5 x 10.00 less 10% is 22.50.
    QuoteHeader quote;
    quote.addLine(u"P", u"S", u"C", u"N", 2.5, 10, u"");
    quote.addLine(u"P", u"S", u"C", u"N", 1, -4, u"");
    quote.setDiscountPercent(10);
    EXPECT_DOUBLE_EQ(quote.getLineTotal(0), 22.5);
    // A line with a negative price and an index past the end both give 0, so the result does not
    // tell a caller whether the line exists.
    EXPECT_DOUBLE_EQ(quote.getLineTotal(1), 0);
    EXPECT_DOUBLE_EQ(quote.getLineTotal(2), 0);

    // Without lines nothing is computed and the outputs stay as they were, but the surcharge.
    QuoteHeader empty;
    empty.SurchargeAmount = 4;
    double subtotal = 7, discount = 7, surcharge = 0, total = 7;
    EXPECT_EQ(empty.computeTotals(subtotal, discount, surcharge, total), 0);
    EXPECT_DOUBLE_EQ(surcharge, 4);
    // Three outputs that each keep their 7 add up to 21.
    EXPECT_DOUBLE_EQ(subtotal + discount + total, 21);
}

TEST_F(QuoteTest, QuoteWithoutLinesKeepsTheTotalsItHeld) {
    QuoteHeader quote;
    quote.CustomerID = u"CUST-1";
    quote.DiscountAmount = 1.25;
    quote.QuoteTotal = 9.75;
    zekString message;
    // A quote may be saved without lines. With nothing to compute from, the amounts already in the
    // record are stored and not replaced by zeros.
    ASSERT_EQ(quote.saveWithLines(message), 1) << utf8(message);
    EXPECT_NEAR(number(db.column("QuoteHeader", quote.zekuid, "QuoteTotal")), 9.75, 1e-9);
    EXPECT_NEAR(number(db.column("QuoteHeader", quote.zekuid, "DiscountAmount")), 1.25, 1e-9);
    QuoteHeader back;
    ASSERT_EQ(back.loadByZekuid(quote.zekuid), 1);
    EXPECT_EQ(back.getLineCount(), 0);
}

TEST_F(QuoteTest, AFailedStepRollsTheWholeSaveBack) {
    QuoteHeader quote = sampleQuote();
    zekString message;
    ASSERT_EQ(quote.saveWithLines(message), 1) << utf8(message);
    const zekString key = quote.zekuid;
    const zekString firstLine = quote.lines[0].zekuid;

    // An add-on the engine refuses: header and lines stay as stored, the record keeps its keys.
    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse_addon BEFORE INSERT ON QuoteDetailAddOn "
                        "WHEN NEW.Description = 'bad' BEGIN SELECT RAISE(ABORT, 'add-on refused'); END"));
    QuoteHeader edited;
    ASSERT_EQ(edited.loadByZekuid(key), 1);
    edited.QuoteNote = u"changed";
    edited.addLine(u"P-3", u"SKU-C", u"CAT-3", u"Charlie", 1, 99, u"");
    QuoteDetailAddOn bad;
    bad.Description = u"bad";
    // The refused add-on hangs on the third line, after lines and add-ons that the database
    // accepts.
    edited.lines[2].addOns.push_back(bad);
    message = zekString();
    EXPECT_EQ(edited.saveWithLines(message), 0);
    EXPECT_NE(utf8(message).find("add-on refused"), std::string::npos) << utf8(message);
    EXPECT_EQ(db.column("QuoteHeader", key, "QuoteNote"), "spring offer");
    EXPECT_EQ(db.count("QuoteDetail"), 2);
    EXPECT_EQ(db.count("QuoteDetailAddOn"), 3);
    // The old row is found under its old key, so replacing the lines was undone along with the
    // change to the header.
    EXPECT_EQ(db.column("QuoteDetail", firstLine, "Name"), "Alpha");
    EXPECT_EQ(utf8(edited.zekuid), utf8(key));
    // The line was new in this save, so it goes back to having no key.
    EXPECT_EQ(edited.lines[2].zekuid.length(), 0);

    // A new quote that fails leaves no row and no key behind.
    QuoteHeader fresh = edited;
    fresh.zekuid = zekString();
    fresh.NativeID = zekString();
    EXPECT_EQ(fresh.saveWithLines(message), 0);
    EXPECT_EQ(fresh.zekuid.length(), 0);
    EXPECT_EQ(db.count("QuoteHeader"), 1);

    // A quote whose header row is gone is not saved by halves.
    ASSERT_TRUE(db.exec("DROP TRIGGER refuse_addon"));
    ASSERT_TRUE(db.exec("DELETE FROM QuoteHeader"));
    message = u"kept";
    // The record still carries its key, so the save looks for a header that is no longer there. It
    // gives up without a message and without putting a new header in place, and the two detail
    // rows stay untouched.
    EXPECT_EQ(quote.saveWithLines(message), 0);
    EXPECT_EQ(utf8(message), "kept");
    EXPECT_EQ(db.count("QuoteHeader"), 0);
    EXPECT_EQ(db.count("QuoteDetail"), 2);
}

TEST_F(QuoteTest, LoadingDropsStrangeRatesAndOrphanAddOns) {
    QuoteHeader quote = sampleQuote();
    zekString message;
    ASSERT_EQ(quote.saveWithLines(message), 1) << utf8(message);
    // Rates outside 0 to 100 load as 0: neither 150 nor -5 is cut to the nearest limit.
    ASSERT_TRUE(db.exec("UPDATE QuoteDetail SET DiscountRate = 150 WHERE Name = 'Alpha'"));
    ASSERT_TRUE(db.exec("UPDATE QuoteDetail SET DiscountRate = -5 WHERE Name = 'Bravo'"));
    // The add-on now names a line that does not exist. The load leaves it out, and Bravo keeps one
    // of its two.
    ASSERT_TRUE(db.exec("UPDATE QuoteDetailAddOn SET OrderDetailID = 'gone' WHERE Description = 'card'"));

    QuoteHeader back;
    ASSERT_EQ(back.loadByZekuid(quote.zekuid), 1);
    EXPECT_DOUBLE_EQ(back.lines[0].DiscountRate, 0);
    EXPECT_DOUBLE_EQ(back.lines[1].DiscountRate, 0);
    ASSERT_EQ(back.lines[1].addOns.size(), 1u);
    EXPECT_EQ(utf8(back.lines[1].addOns[0].Description), "engraving");

    // The two loads differ when nothing is found: by NativeID the record keeps what it held, by
    // zekuid its lines are cleared.
    EXPECT_EQ(back.loadByNativeId(u"999999"), 0);
    EXPECT_EQ(utf8(back.zekuid), utf8(quote.zekuid));
    EXPECT_EQ(back.loadByZekuid(u"unknown"), 0);
    EXPECT_EQ(back.getLineCount(), 0);
}

TEST_F(QuoteTest, DeleteRemovesHeaderLinesAndAddOnsTogether) {
    QuoteHeader quote = sampleQuote();
    zekString message;
    ASSERT_EQ(quote.saveWithLines(message), 1) << utf8(message);
    EXPECT_EQ(QuoteHeader::deleteRow(u""), 0);

    // Blocks only the add-on table, so a header or line deleted in the same call must come back
    // when the add-ons are refused.
    ASSERT_TRUE(db.exec("CREATE TRIGGER keep_addons BEFORE DELETE ON QuoteDetailAddOn "
                        "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    EXPECT_EQ(QuoteHeader::deleteRow(quote.zekuid), 0);
    EXPECT_EQ(db.count("QuoteHeader"), 1);
    EXPECT_EQ(db.count("QuoteDetail"), 2);
    EXPECT_EQ(db.count("QuoteDetailAddOn"), 3);

    ASSERT_TRUE(db.exec("DROP TRIGGER keep_addons"));
    EXPECT_EQ(QuoteHeader::deleteRow(quote.zekuid), 1);
    EXPECT_EQ(db.count("QuoteHeader"), 0);
    EXPECT_EQ(db.count("QuoteDetail"), 0);
    EXPECT_EQ(db.count("QuoteDetailAddOn"), 0);
}

} // namespace
