// The quote screen and its dialog over a schema-built SQLite file: totals, the product search,
// save and load, void, print and the clean-up after the quote became an order.
#include "app/sales/App_QuoteDialog.h"
#include "app/sales/App_QuotePanel.h"
#include "app/sales/productSearch.h"
#include "app/shell/SearchDialog.h"
#include "foundation/zekFile.h"
#include "quotesFixture.h"
#include "ui/windowing/events.h"

#include <fstream>
#include <sstream>

namespace {

using namespace quotestest;

// Sends one key event per UTF-16 unit through onChar, as the keyboard would. The search tests rely
// on this to start the search while typing; tests that use setText call searchProducts themselves.
void type(zekTextField& field, const std::string& text) {
    const zekString units = zekString::utf8ToWide(text);
    for (int i = 0; i < units.length(); ++i) {
        KeyEvent key;
        key.keyChar = units.charAt(i);
        field.onChar(key);
    }
}

// Hands the command straight to the panel's handler, so whether the button is enabled plays no
// part. A command that opens a prompt blocks in here, and its answer must already be queued.
void press(App_QuotePanel& panel, const char16_t* command) {
    ActionEvent event;
    event.sourceId = panel.getButtons().getId();
    event.commandText = command;
    panel.actionPerformed(&event);
}

std::string cell(zekGrid& grid, std::int64_t row, const char16_t* column) {
    zekString text;
    grid.getValue(row, column, text);
    return utf8(text);
}

// Writes the row directly into the grid, without a product and without telling the panel. A test
// that needs totals or the changed mark to follow must recompute, press a command or send a
// ChangeEvent. The values are texts, so a case can also enter ones that are no number.
void addLine(App_QuotePanel& panel, const std::string& price, const std::string& quantity) {
    zekGridMemory& items = panel.getItemsGrid();
    const std::int64_t row = items.addRow(0);
    items.setValue(row, u"Name", u"Line");
    items.setValue(row, u"Price", zekString::utf8ToWide(price));
    items.setValue(row, u"Quantity", zekString::utf8ToWide(quantity));
}

// Binary mode keeps the bytes as written. A file that can't be opened gives an empty string, which
// then fails the caller's search for its text.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class QuoteScreenTest : public QuotesTest {
protected:
    // Runs the body inside the open quote dialog, then closes it dropping what is unsaved.
    void inQuoteDialog(const std::function<void(App_QuoteDialog&)>& body) {
        // The dialog outlives the queued step because showModal runs that step before it returns,
        // so capturing by reference works. The answer is set to No just before closing, so a
        // question about unsaved changes neither saves nor keeps the dialog open.
        App_QuoteDialog dialog;
        then([&] {
            body(dialog);
            messages.answer = kAnswerNo;
            dialog.closeWindow();
        });
        dialog.showModal(&owner);
    }
    // A screen with a customer and the product added from the search.
    void fillQuote(App_QuotePanel& panel, const zekString& customerId, const std::string& sku) {
        panel.showCustomer(customerId);
        panel.getSkuField().setText(zekString::utf8ToWide(sku));
        panel.searchProducts();
        // A failed ASSERT leaves only this helper and not the test that called it. Row 0 is added
        // below, so the SKU text should match just the product that is wanted.
        ASSERT_GE(panel.getSearchGrid().getRowCount(), 1);
        clickRow(panel, panel.getSearchGrid(), 0, u"AddToQuote");
    }
};

// The discount is taken from the subtotal and the surcharge is added after it. In the first case
// 10.00 x 2 + 5.50 x 1 = 25.50, 10% of that is 2.55, and 25.50 - 2.55 + 4 = 26.95. The third case
// gives 1.998 - 0.2997 + 0.005 = 1.7033, shown as 1.70. A surcharge also counts on a quote without
// lines.
TEST_F(QuoteScreenTest, TotalsFollowLinesDiscountAndSurcharge) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> lines; // price, quantity
        double discount, surcharge;
        const char *subtotal, *discountTotal, *total, *discountLabel;
    } cases[] = {
        {{{"10.00", "2"}, {"5.50", "1"}}, 10, 4, "25.50", "2.55", "26.95", "10.0%"},
        // Empty or zero quantities and prices that are no number count 0 and get no discount.
        {{{"10.00", ""}, {"abc", "3"}, {"7.25", "0"}}, 50, 0, "0.00", "0.00", "0.00", "50.0%"},
        // Nothing is rounded before the totals are formatted.
        {{{"0.333", "3"}, {"0.333", "3"}}, 15, 0.005, "2.00", "0.30", "1.70", "15.0%"},
        {{}, 0, 12.5, "0.00", "0.00", "12.50", "0.0%"},
    };
    for (const Case& c : cases) {
        std::string title;
        App_QuoteDialog dialog;
        then([&] {
            App_QuotePanel& screen = dialog.getPanel();
            for (const auto& [price, quantity] : c.lines) addLine(screen, price, quantity);
            // Queued before the press, which waits in the number prompt until this step has
            // answered it. The lines are already in the grid, so the commands total them as well.
            thenNumber(std::to_string(c.discount));
            press(screen, u"SetDiscount");
            thenNumber(std::to_string(c.surcharge), &title);
            press(screen, u"SetSurcharge");
            EXPECT_EQ(utf8(screen.getSubtotalValue().getText()), c.subtotal);
            EXPECT_EQ(utf8(screen.getDiscountTotalValue().getText()), c.discountTotal);
            EXPECT_EQ(utf8(screen.getTotalValue().getText()), c.total);
            EXPECT_EQ(utf8(screen.getDiscountValue().getText()), c.discountLabel);
            // The rows written by addLine don't mark the quote as changed; the discount and
            // surcharge commands do. Closing would therefore ask about saving, and No is set for
            // that.
            EXPECT_EQ(screen.isChanged(), 1);
            messages.answer = kAnswerNo;
            dialog.closeWindow();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(title, "Surcharge");
    }
}

// The same command is pressed without and then with the DiscountOrders right. In the first half no
// answer is queued, so the refusal has to come before the prompt opens, and the discount stays 0.
TEST_F(QuoteScreenTest, DiscountNeedsTheOrderDiscountRight) {
    const zekString clerk = addEmployee(u"clerk", u"pw", u"1");
    logIn(clerk, u"clerk");
    App_QuotePanel panel;
    addLine(panel, "10", "1");
    press(panel, u"SetDiscount");
    EXPECT_EQ(captions(), std::vector<std::string>{"Unauthorized"});
    EXPECT_EQ(panel.getDiscountPercent(), 0);

    setRights(clerk, {u"DiscountOrders"});
    logIn(clerk, u"clerk");
    inQuoteDialog([&](App_QuoteDialog& dialog) {
        thenNumber("20");
        press(dialog.getPanel(), u"SetDiscount");
        EXPECT_EQ(dialog.getPanel().getDiscountPercent(), 20);
    });
}

TEST_F(QuoteScreenTest, SearchFindsByContainedTextAtTheCurrentLocationOnly) {
    addProduct(u"PH-100", u"Phone Case Blue", 19.99);
    addProduct(u"PH-200", u"Phone Charger", 24.5);
    addProduct(u"O'NE-1", u"Bob's Holster", 12);
    addProduct(u"50%OFF", u"Sale Sleeve", 3);
    addProduct(u"500", u"Screen Film", 4);
    const zekString elsewhere = addProduct(u"PH-300", u"Phone Stand", 9);
    // Moved to another location by SQL after saving. Its SKU and name would match the search for
    // "P", so its absence there shows that the location is part of the filter.
    sql("UPDATE Product SET locationid = '2' WHERE zekuid = '" + utf8(elsewhere) + "'");
    // Filled fields must both match: "PH" with "Case" leaves PH-100 out of the three PH products.
    // Letter case is ignored, as "charger" finds Phone Charger. The apostrophes would end an SQL
    // string if they were pasted in unescaped, and blanks alone find nothing.
    struct Case {
        const char *sku, *name;
        std::vector<std::string> skus;
    } cases[] = {
        {"P", "", {"PH-100", "PH-200"}},
        {"", "charger", {"PH-200"}},
        {"PH", "Case", {"PH-100"}},
        {"O'N", "", {"O'NE-1"}},
        {"", "Bob's", {"O'NE-1"}},
        // The user's "%" is a character, not a wildcard.
        {"0%", "", {"50%OFF"}},
        {"   ", "", {}},
    };
    for (const Case& c : cases) {
        App_QuotePanel panel;
        type(panel.getSkuField(), c.sku);
        type(panel.getNameField(), c.name);
        std::vector<std::string> found;
        for (std::int64_t row = 0; row < panel.getSearchGrid().getRowCount(); ++row) {
            found.push_back(cell(panel.getSearchGrid(), row, u"Sku"));
            // The search grid gives the category's name, whereas a line added to the quote holds
            // its key, CAT-1.
            EXPECT_EQ(cell(panel.getSearchGrid(), row, u"Category"), "Merchandise");
        }
        // Sorted so that the check doesn't depend on the order of the rows; the expected lists
        // must be in sorted order too.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.skus) << c.sku << "|" << c.name;
    }
    // Clearing both fields leaves the last results in place.
    App_QuotePanel panel;
    type(panel.getSkuField(), "PH-1");
    panel.getSkuField().setText(zekString());
    ChangeEvent cleared;
    cleared.sourceId = panel.getSkuField().getId();
    // The event is delivered by hand with the field's id as its source. The single PH-100 row
    // found by typing must still be there afterwards.
    panel.dataChanged(&cleared);
    EXPECT_EQ(panel.getSearchGrid().getRowCount(), 1);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(QuoteScreenTest, SearchShowsAtMostAThousandRows) {
    // Checks both sides of the limit: exactly 1000 matches are shown without a message, while 1001
    // show 1000 rows and the warning.
    for (int total : {1000, 1001}) {
        sql("DELETE FROM Product");
        // One transaction around all the inserts; otherwise SQLite would commit each of the
        // thousand rows separately, which is far slower.
        sql("BEGIN");
        for (int i = 0; i < total; ++i)
            sql("INSERT INTO Product (zekuid, Sku, Name, Price, CategoryID, locationid, isactive) VALUES "
                "('p" +
                std::to_string(i) + "', 'BULK-" + std::to_string(i) + "', 'Bulk', '1.00', 'C', '" +
                utf8(db.getLocationId()) + "', 'Y')");
        sql("COMMIT");
        messages.boxes.clear();
        App_QuotePanel panel;
        // The search follows the typing, so the warning may come up for "B" as well as for "BULK".
        // That is why the last message is checked and not the number of messages.
        type(panel.getSkuField(), "BULK");
        EXPECT_EQ(panel.getSearchGrid().getRowCount(), 1000);
        if (total == 1000)
            EXPECT_TRUE(messages.boxes.empty());
        else
            EXPECT_EQ(lastText(), "Results exceeded 1000 matches, displaying only 1000 results");
    }
}

TEST_F(QuoteScreenTest, CustomerBlockShowsTheChosenCustomer) {
    const zekString customer = addCustomer(u"Nora", u"Quill");
    App_QuotePanel panel;
    addLine(panel, "1", "1");
    // Gives the panel a line and current totals first, so the check below shows that choosing a
    // customer doesn't mark even a filled quote as changed.
    panel.recomputeTotals();
    panel.showCustomer(customer);
    EXPECT_EQ(utf8(panel.getCustomerPanel().getNameField().getText()), "Nora Quill");
    EXPECT_EQ(utf8(panel.getCustomerPanel().getCityField().getText()), "Portland, ME 04101");
    EXPECT_EQ(panel.isChanged(), 0);

    // This id stands for the walk-in customer: the name is a fixed text, the email of the customer
    // shown before is cleared, and the id itself is kept.
    panel.showCustomer(u"99999999");
    EXPECT_EQ(utf8(panel.getCustomerPanel().getNameField().getText()), "Walk-in Customer");
    EXPECT_EQ(utf8(panel.getCustomerPanel().getEmailField().getText()), "");
    EXPECT_EQ(utf8(panel.getCustomerId()), "99999999");

    // A customer that can't be loaded empties the block and shows a message, but the customer id
    // keeps its previous value.
    panel.showCustomer(u"no-such-customer");
    EXPECT_EQ(lastText(), "Error loading record information for customer ID: no-such-customer");
    EXPECT_EQ(utf8(panel.getCustomerId()), "99999999");
    EXPECT_EQ(utf8(panel.getCustomerPanel().getNameField().getText()), "");
}

TEST_F(QuoteScreenTest, AddAndRemoveLines) {
    addProduct(u"CASE-1", u"Leather Case", 30);
    const zekString gone = addProduct(u"GONE-1", u"Old Case", 5);
    App_QuotePanel panel;
    panel.getSkuField().setText(u"CASE");
    panel.searchProducts();
    clickRow(panel, panel.getSearchGrid(), 0, u"AddToQuote");
    // Adding a product again makes a second line with quantity 1 instead of raising the first
    // line's quantity, so the subtotal is 2 x 30 = 60.00.
    clickRow(panel, panel.getSearchGrid(), 0, u"AddToQuote");
    zekGridMemory& items = panel.getItemsGrid();
    ASSERT_EQ(items.getRowCount(), 2);
    EXPECT_EQ(cell(items, 1, u"Quantity"), "1");
    EXPECT_EQ(cell(items, 1, u"Category"), "CAT-1");
    EXPECT_EQ(utf8(panel.getSubtotalValue().getText()), "60.00");

    // A product gone since the search adds nothing.
    panel.getSkuField().setText(u"GONE");
    panel.searchProducts();
    // The row is still in the search grid while its product is gone from the table, so adding has
    // to look the product up again and not copy the grid row.
    sql("DELETE FROM Product WHERE zekuid = '" + utf8(gone) + "'");
    clickRow(panel, panel.getSearchGrid(), 0, u"AddToQuote");
    EXPECT_EQ(items.getRowCount(), 2);

    messages.answer = kAnswerNo;
    clickRow(panel, items, 0, u"Delete");
    EXPECT_EQ(items.getRowCount(), 2);
    EXPECT_EQ(messages.boxes.back().caption, "Confirm Deletion");
    messages.answer = kAnswerYes;
    // After the Yes one line of 30 is left, and the total must follow without a separate
    // recompute.
    clickRow(panel, items, 0, u"Delete");
    EXPECT_EQ(items.getRowCount(), 1);
    EXPECT_EQ(utf8(panel.getTotalValue().getText()), "30.00");
}

// The checks have an order: with neither lines nor a customer, the empty quote is reported first.
// Once there is a line, the missing customer is reported. Neither attempt may leave a header row.
TEST_F(QuoteScreenTest, SaveRefusesAnEmptyQuoteOrOneWithoutCustomer) {
    App_QuotePanel panel;
    EXPECT_EQ(panel.saveQuote(), 0);
    EXPECT_EQ(messages.boxes.back().caption, "Nothing to Save");
    addLine(panel, "3", "1");
    EXPECT_EQ(panel.saveQuote(), 0);
    EXPECT_EQ(lastText(), "No customer is selected, please select a customer and click [Save Quote] again");
    EXPECT_EQ(rowsIn("QuoteHeader"), 0);
}

TEST_F(QuoteScreenTest, SavingTwiceUpdatesOneQuoteAndKeepsItsLines) {
    const zekString customer = addCustomer(u"Ada", u"Rowe");
    addProduct(u"SKU-A", u"Screen Guard", 8.5);
    App_QuotePanel panel;
    fillQuote(panel, customer, "SKU-A");
    clickRow(panel, panel.getSearchGrid(), 0, u"AddToQuote");
    // Set without a change event; the save takes the quantity from the grid, so 2.5 is still what
    // gets stored.
    panel.getItemsGrid().setValue(0, u"Quantity", u"2.5");
    ASSERT_EQ(panel.saveQuote(), 1);
    EXPECT_EQ(lastText(), "Quote saved!");
    EXPECT_EQ(panel.isChanged(), 0);
    const zekString firstKey = panel.getQuoteKey();
    const std::string number = scalar("SELECT NativeID FROM QuoteHeader");
    EXPECT_EQ(utf8(panel.getTitleLabel().getText()), "Quote " + number);
    // Two lines for one product stay two, and a fractional quantity survives the reload.
    ASSERT_EQ(panel.getItemsGrid().getRowCount(), 2);
    // After saving, the price typed as 8.5 reads 8.50, while the quantity keeps the form it was
    // given.
    EXPECT_EQ(cell(panel.getItemsGrid(), 0, u"Quantity"), "2.5");
    EXPECT_EQ(cell(panel.getItemsGrid(), 0, u"Price"), "8.50");

    // The second save must keep the key and update the same header. Two detail rows, not four,
    // show that the lines are not added on top of the stored ones.
    ASSERT_EQ(panel.saveQuote(), 1);
    EXPECT_EQ(panel.getQuoteKey(), firstKey);
    EXPECT_EQ(rowsIn("QuoteHeader"), 1);
    EXPECT_EQ(rowsIn("QuoteDetail"), 2);
    EXPECT_EQ(scalar("SELECT QuoteQuantity FROM QuoteDetail ORDER BY NativeID"), "2.5");
    EXPECT_EQ(scalar("SELECT CustomerID FROM QuoteHeader"), utf8(customer));
    // The built-in administrator is logged in here, and the lines carry 0 as the employee.
    EXPECT_EQ(scalar("SELECT EmployeeID FROM QuoteDetail LIMIT 1"), "0");

    // A quote deleted behind the screen is not written again.
    sql("DELETE FROM QuoteHeader");
    EXPECT_EQ(panel.saveQuote(), 0);
    EXPECT_EQ(lastText(), "Error retrieving the original quote in order to update it");
    EXPECT_EQ(rowsIn("QuoteHeader"), 0);
}

TEST_F(QuoteScreenTest, LookupByNumberThenVoidDeletesThatQuote) {
    const zekString customer = addCustomer(u"Ada", u"Rowe");
    addProduct(u"SKU-A", u"Screen Guard", 8.5);
    std::string number;
    {
        App_QuotePanel panel;
        fillQuote(panel, customer, "SKU-A");
        ASSERT_EQ(panel.saveQuote(), 1);
        number = scalar("SELECT NativeID FROM QuoteHeader");
        // With the customer taken away the save is refused, and the stored quote must stay as it
        // was: the lookup below still finds one line and Ada Rowe.
        panel.showCustomer(zekString());
        addLine(panel, "1", "1");
        ASSERT_EQ(panel.saveQuote(), 0);
    }
    inQuoteDialog([&](App_QuoteDialog& dialog) {
        App_QuotePanel& panel = dialog.getPanel();
        thenString("999");
        press(panel, u"LookupQuoteByNumber");
        EXPECT_EQ(lastText(), "No match found for the quote number you entered");
        thenString(number);
        press(panel, u"LookupQuoteByNumber");
        // For a saved quote the key and the number shown to the user are the same text.
        EXPECT_EQ(utf8(panel.getQuoteKey()), number);
        EXPECT_EQ(panel.getItemsGrid().getRowCount(), 1);
        EXPECT_EQ(utf8(panel.getCustomerPanel().getNameField().getText()), "Ada Rowe");
        messages.answer = kAnswerYes;
        press(panel, u"Void");
        EXPECT_EQ(messages.boxes.back().caption, "Confirm Void");
        // Voiding a stored quote deletes its header and its lines, then leaves the screen as a new
        // quote.
        EXPECT_EQ(rowsIn("QuoteHeader"), 0);
        EXPECT_EQ(rowsIn("QuoteDetail"), 0);
        EXPECT_EQ(utf8(panel.getTitleLabel().getText()), "New Quote");
        // Void on a new quote only clears the screen.
        const size_t boxes = messages.boxes.size();
        addLine(panel, "2", "2");
        press(panel, u"Void");
        EXPECT_EQ(messages.boxes.size(), boxes);
        EXPECT_EQ(panel.getItemsGrid().getRowCount(), 0);
    });
}

TEST_F(QuoteScreenTest, PickersChooseTheCustomerAndTheStoredQuote) {
    const zekString customer = addCustomer(u"Ada", u"Rowe");
    addProduct(u"SKU-A", u"Screen Guard", 8.5);
    QuoteHeader stored;
    stored.CustomerID = customer;
    // Stored without the screen: 3 at 8.5 gives the 25.50 expected after the quote is picked.
    stored.addLine(u"p", u"SKU-A", u"CAT-1", u"Screen Guard", 3, 8.5, u"0");
    zekString message;
    ASSERT_EQ(stored.saveWithLines(message), 1) << utf8(message);
    inQuoteDialog([&](App_QuoteDialog& dialog) {
        App_QuotePanel& panel = dialog.getPanel();
        thenPick(customer);
        press(panel, u"SelectCustomer");
        EXPECT_EQ(panel.getCustomerId(), customer);
        EXPECT_EQ(panel.isChanged(), 0);
        // The picked quote replaces the screen, unsaved lines and all.
        addLine(panel, "1", "1");
        then([&] {
            auto* picker = top<SearchDialog>();
            ASSERT_NE(picker, nullptr) << "the quote picker is open";
            // Closes the picker with a result as if the row had been chosen, so the test doesn't
            // depend on what the picker lists.
            picker->setResultAndClose(1, stored.zekuid, stored.NativeID);
        });
        press(panel, u"LookupQuote");
        EXPECT_EQ(panel.getQuoteKey(), stored.zekuid);
        ASSERT_EQ(panel.getItemsGrid().getRowCount(), 1);
        EXPECT_EQ(cell(panel.getItemsGrid(), 0, u"Quantity"), "3");
        EXPECT_EQ(utf8(panel.getTotalValue().getText()), "25.50");
    });
}

TEST_F(QuoteScreenTest, PrintWritesTheStoredQuoteAndOpensIt) {
    const zekString customer = addCustomer(u"Ada", u"Rowe");
    addProduct(u"SKU-A", u"Screen Guard", 8.5);
    App_QuotePanel panel;
    // A quote that was never saved has nothing stored to print, so the call asks for a quote and
    // returns 0.
    EXPECT_EQ(panel.printQuote(), 0);
    EXPECT_EQ(lastText(), "Please select the quote you wish to print");

    fillQuote(panel, customer, "SKU-A");
    ASSERT_EQ(panel.saveQuote(), 1);
    const size_t boxes = messages.boxes.size();
    // Saved: printed at once, without a prompt.
    EXPECT_EQ(panel.printQuote(), 1);
    EXPECT_EQ(messages.boxes.size(), boxes);
    // The file name is appended directly, so the temp folder's path must end with a separator. The
    // name is fixed, and each print writes to the same file.
    const std::string path = utf8(zekFile::getTempFolder()) + "QUOTE.html";
    ASSERT_EQ(opener.opened, std::vector<std::string>{path});
    EXPECT_NE(readFile(path).find("<td>Screen Guard</td><td>1.00</td>"), std::string::npos);

    // Changes dropped at the prompt: the stored version is printed, not the screen.
    panel.getItemsGrid().setValue(0, u"Quantity", u"7");
    // Setting the cell alone doesn't tell the panel of an edit. This event marks the quote as
    // changed, and without it the print would go ahead with no prompt.
    ChangeEvent edited;
    edited.sourceId = panel.getItemsGrid().getId();
    panel.dataChanged(&edited);
    messages.answer = kAnswerNo;
    EXPECT_EQ(panel.printQuote(), 1);
    EXPECT_EQ(messages.boxes.back().text, "Save changes to the current quote?");
    EXPECT_DOUBLE_EQ(reports.built.back().lines.at(0).QuoteQuantity, 1);
    // Cancel at the prompt prints nothing.
    messages.answer = kAnswerCancel;
    EXPECT_EQ(panel.printQuote(), 0);
    // Two so far: the print right after saving and the one answered No. The cancelled one must not
    // add a third.
    EXPECT_EQ(opener.opened.size(), 2u);

    // An empty page writes and opens nothing.
    reports.page = zekString();
    messages.answer = kAnswerNo;
    // The result is 1 even though nothing was opened, so the return value doesn't tell an empty
    // page from a printed one.
    EXPECT_EQ(panel.printQuote(), 1);
    EXPECT_EQ(opener.opened.size(), 2u);
}

TEST_F(QuoteScreenTest, ASavedOrderRemovesTheQuoteItCameFrom) {
    const zekString customer = addCustomer(u"Ada", u"Rowe");
    addProduct(u"SKU-A", u"Screen Guard", 8.5);
    App_QuotePanel panel;
    fillQuote(panel, customer, "SKU-A");
    ASSERT_EQ(panel.saveQuote(), 1);
    // Removes the stored quote with its lines and clears the key, so that the next call has no
    // quote to delete.
    panel.orderSaved(u"order-1", u"1001");
    EXPECT_EQ(rowsIn("QuoteHeader"), 0);
    EXPECT_EQ(rowsIn("QuoteDetail"), 0);
    EXPECT_EQ(utf8(panel.getQuoteKey()), "");
    // Later saves of the same order find nothing to remove.
    fillQuote(panel, customer, "SKU-A");
    // This second quote was never saved and has no key, so the call must leave the line on the
    // screen alone.
    panel.orderSaved(u"order-1", u"1001");
    EXPECT_EQ(panel.getItemsGrid().getRowCount(), 1);
}

TEST_F(QuoteScreenTest, ClosingWithUnsavedChangesOffersToSave) {
    struct Case {
        int answer;
        bool hasCustomer;
        bool closes;
        int quotes;
    } cases[] = {{kAnswerYes, false, false, 0},
                 {kAnswerYes, true, true, 1},
                 {kAnswerNo, false, true, 0},
                 {kAnswerCancel, true, false, 0}};
    const zekString customer = addCustomer(u"Ada", u"Rowe");
    for (const Case& c : cases) {
        // Removes the quote saved by an earlier case, so each expected count belongs to its own
        // case.
        sql("DELETE FROM QuoteHeader");
        App_QuoteDialog dialog;
        bool closed = false;
        then([&] {
            App_QuotePanel& panel = dialog.getPanel();
            if (c.hasCustomer) panel.showCustomer(customer);
            addLine(panel, "4", "1");
            ChangeEvent edited;
            edited.sourceId = panel.getItemsGrid().getId();
            panel.dataChanged(&edited);
            messages.answer = c.answer;
            closed = dialog.closeWindow() == 1;
            // A dialog that stayed open would keep showModal from returning, so it is closed again
            // with No. The first result is already kept in closed.
            if (!closed) {
                messages.answer = kAnswerNo;
                dialog.closeWindow();
            }
        });
        dialog.showModal(&owner);
        EXPECT_EQ(closed, c.closes) << c.answer;
        EXPECT_EQ(rowsIn("QuoteHeader"), c.quotes) << c.answer;
    }
    // Nothing changed: it closes without a question.
    messages.boxes.clear();
    inQuoteDialog([](App_QuoteDialog&) {});
    EXPECT_TRUE(messages.boxes.empty());
}

// Each %, _ and backslash gets a backslash in front, and the whole is wrapped in % to match
// anywhere in the text. The C++ literals double their backslashes: the input is a%b_c\d and the
// pattern is %a\%b\_c\\d%.
TEST(QuoteSearchPattern, EscapesTheWildcards) {
    EXPECT_EQ(containsPattern(u"a%b_c\\d").toUtf8(), "%a\\%b\\_c\\\\d%");
}

} // namespace
