// The invoice of a stored sale printed to a PDF file and read back: header, lines with their
// add-ons under them, the total charged, the cashier and the footer; the refusals of a missing or
// empty sale. Also the quote made into an order, gone once the order is saved, and the shell's
// operations opening the sale screen.
#include "app/sales/App_QuoteDialog.h"
#include "app/sales/SalesScreens.h"
#include "app/sales/printOrderInvoice.h"
#include "app/shell/support/openedScreens.h"
#include "records/core/QuoteHeader.h"
#include "records/operations/BusinessSettings.h"
#include "saleFixture.h"

#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

// Checks printed invoices and screens against sales stored in the test database. storedSale writes
// a settled order directly through OrderHeader, printed passes its key to printOrderInvoice and
// extracts the text of the PDF that was opened, and has searches that text. The tests that open
// screens queue their steps with then before the call that shows the dialog, because that call
// returns only after the dialog closes.
class SaleInvoice : public SaleTest {
protected:
    // Stores two radios at 15.50 with a 1.25 add-on and a cash payment of 33.50. The add-on counts
    // once per radio: 2 x 15.50 + 2 x 1.25 = 33.50. An empty employeeId leaves the sale without a
    // cashier.
    zekString storedSale(const zekString& employeeId) {
        OrderHeader order;
        order.CustomerID = addCustomer(u"Ann", u"Lee");
        order.EmployeeID = employeeId;
        order.OrderStatus = u"Settled";
        const zekString radio = addProduct(u"RADIO-1", u"Pocket radio", 15.50);
        const int line = order.addLine(radio, u"RADIO-1", u"", u"", u"Pocket radio", 2, 15.50, u"", 0, 0, 0,
                                       0, u"1", 1, 0, u"", u"SALE");
        // The index returned by addLine ties the add-on to its radio.
        order.addLineAddOn(line, u"Gift wrap", 1.25);
        PaymentLine paid;
        paid.PaymentType = u"Cash";
        paid.PaymentAmount = 33.50;
        zekString message;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value; after a failed save the test goes on with the key as it is.
        EXPECT_EQ(order.saveWithLines({paid}, 1, message), 1) << utf8(message);
        return order.zekuid;
    }
    // Reads the PDF opened last. When none was opened it returns a marker text, so the caller's
    // searches fail with a readable message.
    std::string printed(const zekString& orderKey) {
        printOrderInvoice(&owner, orderKey);
        if (pdfs.opened() == 0) return "<nothing printed>";
        return outputtest::pdfText(pdfs.path(pdfs.opened()));
    }
    static bool has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(SaleInvoice, PrintsHeaderLinesWithAddOnsTotalsCashierAndThanks) {
    const zekString clerk = addEmployee(u"maria", u"Pass-1234", u"1");
    const std::string text = printed(storedSale(clerk));
    for (const char* part :
         {"Sunrise market", "12 Harbour Road", "Portland, ME 04101", "Pocket radio", "Gift wrap", "33.50",
          "maria Clerk", "Thank you for shopping at Sunrise market", "Please Keep Your Receipt"})
        EXPECT_TRUE(has(text, part)) << part << " in\n" << text;
    // The search is case-sensitive, so this fails if the business name is printed in capitals
    // anywhere.
    EXPECT_FALSE(has(text, "SUNRISE")) << text;
}

TEST_F(SaleInvoice, AnInvoiceNoteReplacesTheThanksAndTheAdministratorIsTheDefaultCashier) {
    BusinessSettings business;
    // The note is set on the active settings record after loading it, so the save works on that
    // record and not on a blank one.
    business.loadFirstActive();
    business.InvoiceNote = u"Returns within 30 days\r\n\r\nKeep\tthis copy";
    zekString message;
    ASSERT_EQ(business.save(message), 1) << utf8(message);
    const std::string text = printed(storedSale(zekString()));
    EXPECT_TRUE(has(text, "Returns within 30 days")) << text;
    // The note holds a tab between these words; the text read back must show a space in its place.
    EXPECT_TRUE(has(text, "Keep this copy")) << text;
    EXPECT_TRUE(has(text, "Administrator")) << text;
    EXPECT_FALSE(has(text, "Thank you for shopping")) << text;
}

TEST_F(SaleInvoice, AMissingOrEmptySalePrintsNothing) {
    OrderHeader empty;
    empty.CustomerID = u"99999999";
    zekString message;
    // A sale without lines can be saved, so it is the printing that has to refuse it.
    ASSERT_EQ(empty.saveWithLines({}, 0, message), 1) << utf8(message);
    struct Case {
        zekString key;
        std::string text, caption;
    } cases[] = {{u"no-such-sale", "Error loading the sale no-such-sale from the database",
                  "Unable to load specified sale number"},
                 {empty.zekuid, "Selected sale does not contain any items", "Cannot print empty carts"}};
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one below covers this print alone.
        messages.boxes.clear();
        printOrderInvoice(&owner, c.key);
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, c.text);
        EXPECT_EQ(messages.boxes[0].caption, c.caption);
    }
    // Checked after the loop, so neither refusal may have opened a PDF.
    EXPECT_EQ(pdfs.opened(), 0);
}

TEST_F(SaleInvoice, AConvertedQuoteIsGoneOnceItsOrderIsSaved) {
    const zekString customer = addCustomer(u"Ben", u"Ode");
    const zekString radio = addProduct(u"RADIO-1", u"Pocket radio", 15.50);
    QuoteHeader quote;
    quote.CustomerID = customer;
    quote.addLine(radio, u"RADIO-1", u"", u"Pocket radio", 3, 15.50, u"");
    zekString message;
    ASSERT_EQ(quote.saveWithLines(message), 1) << utf8(message);

    App_QuoteDialog screen;
    zekString orderId;
    then([&] {
        App_QuotePanel& panel = screen.getPanel();
        ASSERT_EQ(panel.loadQuote(quote.zekuid), 1);
        // Queued before the convert action below, which opens the sale screen and needs this step
        // waiting to hold the order and close it.
        then([&] {
            auto* sale = top<App_SaleDialog>();
            ASSERT_NE(sale, nullptr) << "the sale screen is open";
            EXPECT_EQ(utf8(sale->getCustomerKey()), utf8(customer));
            // Three radios at 15.50 carried over from the quote make 46.50.
            EXPECT_NEAR(cartTotal(*sale), 46.50, 0.001);
            command(*sale, SaleCommand::HoldAndClose);
            orderId = sale->getSavedOrderKey();
        });
        ActionEvent convert;
        convert.setSourceId(panel.getButtons().getId());
        convert.commandText = u"ConvertToOrder";
        panel.actionPerformed(&convert);
        EXPECT_EQ(utf8(panel.getQuoteKey()), "") << "the screen is back on a new quote";
        // Ends the modal loop, letting showModal below return so the stored records can be
        // checked.
        screen.closeWindow();
    });
    screen.showModal(&owner);
    QuoteHeader gone;
    EXPECT_EQ(gone.loadByZekuid(quote.zekuid), 0);
    OrderHeader order;
    ASSERT_EQ(order.loadByZekuid(orderId), 1);
    // Fatal, because lines[0] is read next.
    ASSERT_EQ(order.getLineCount(), 1);
    EXPECT_EQ(order.lines[0].OrderQuantity, 3);
    EXPECT_EQ(utf8(order.CustomerID), utf8(customer));
}

TEST_F(SaleInvoice, TheShellsOrderOperationsOpenTheSaleScreen) {
    SalesScreens screens;
    // Registers a pointer to a local object; it has to be taken back before the test returns, or
    // the pointer would dangle.
    setSalesScreens(&screens);
    const zekString id = storedSale(zekString());
    OrderHeader stored;
    // Loaded again to get NativeID, the number expected in the caption of both stored-order cases.
    stored.loadByZekuid(id);
    zekString orderId;
    const auto shown = [this] { return top<App_SaleDialog>() != nullptr; };
    const std::string numbered = "Order Number: " + utf8(stored.NativeID);
    const std::vector<shelltest::OpenedScreen> cases = {
        {"new order",
         [&] { return salesScreens().newOrder(&owner, u"Pickup", orderId, zekString(), {}, u"", u""); },
         shown, "New Order"},
        {"new pickup order",
         [&] { return salesScreens().newPickupOrder(&owner, zekString(), orderId, {}, u"R-1", u"Repair"); },
         shown, "New Order"},
        {"stored order", [&] { return salesScreens().openOrder(&owner, id); }, shown, numbered},
        {"stored order by number", [&] { return salesScreens().openOrderByNumber(&owner, stored.NativeID); },
         shown, numbered},
    };
    shelltest::expectEachOpens(
        cases, [&](std::function<void()> step) { then(std::move(step)); }, [&] { return top<zekDialog>(); });
    EXPECT_EQ(utf8(orderId), "") << "nothing was saved";
    setSalesScreens(nullptr);
}

} // namespace
