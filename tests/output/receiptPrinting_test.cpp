/*
 * Prints kitchen tickets, invoices and gift certificates to PDF and checks the text that comes
 * out. The Printouts fixture holds a cart and a PDF factory, so a print call on the cart opens a
 * numbered file that pdfText reads back. Kitchen tickets change the cart: a successful one marks
 * its quantities as printed, which decides what the next one contains. FailingPeer breaks a chosen
 * step to show that these marks wait for the whole document. The invoice tests follow the amounts
 * from the lines to the balance.
 */
#include "output/zekGiftCertificate.h"
#include "output/zekRestaurantSalesReceipt.h"

#include "output/support/pdfOutput.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using outputtest::pdfPageCount;
using outputtest::pdfText;
using outputtest::PrintToPdf;

namespace {

// Prints to PDF like the file peer, but fails one step.
class FailingPeer : public IPrinterPeer {
public:
    // The step that reports failure; the other calls go on to the real peer.
    enum Step { StartPage, EndPage, EndDoc };
    FailingPeer(std::unique_ptr<IPrinterPeer> inner, Step step) : m_inner(std::move(inner)), m_step(step) {}
    int open(const zekString& name) override { return m_inner->open(name); }
    int startDoc(const zekString& job) override { return m_inner->startDoc(job); }
    int startPage() override { return m_step == StartPage ? 0 : m_inner->startPage(); }
    int endPage() override { return m_step == EndPage ? 0 : m_inner->endPage(); }
    // The inner document is aborted before the failure is reported, so it is not left open and no
    // finished PDF appears.
    int endDoc() override {
        if (m_step != EndDoc) return m_inner->endDoc();
        m_inner->abortDoc();
        return 0;
    }
    int abortDoc() override { return m_inner->abortDoc(); }
    cairo_t* getContext() override { return m_inner->getContext(); }
    int getPageWidth() const override { return m_inner->getPageWidth(); }
    int getPageHeight() const override { return m_inner->getPageHeight(); }
    int getOffsetX() const override { return m_inner->getOffsetX(); }
    int getOffsetY() const override { return m_inner->getOffsetY(); }

private:
    std::unique_ptr<IPrinterPeer> m_inner;
    Step m_step;
};

// Searches on from one character after the last hit, so overlapping matches count too.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The pattern may match anywhere in the text. Dots, brackets and dollar signs meant literally must
// be escaped.
bool hasRow(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern));
}

// Text after the last form feed is dropped. Nothing is lost by this, since pdftotext closes the
// last page with one as well.
std::vector<std::string> pages(const std::string& text) {
    std::vector<std::string> result;
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    return result;
}

class Printouts : public ::testing::Test {
protected:
    int quantityPrinted(int index) {
        int printed = 0;
        cart.getQuantityPrintedToKitchen(index, printed);
        return printed;
    }

    // The folder comes first because the PDF output takes its path.
    apptest::DataFolder folder;
    PrintToPdf pdf{folder.path()};
    zekRestaurantSalesReceipt cart;
};

} // namespace

TEST_F(Printouts, KitchenTicketPrintsWhatTheKitchenHasNotSeen) {
    cart.setOrderNumber(u"1042");
    cart.setCustomer(u"9", u"Dana Ruiz", u"", u"", u"", u"", u"", u"", u"", u"");
    int burger = cart.addLine(u"SALE", 2, u"Burger", 8, 0);
    cart.addAddOn(u"Cheese", u"1", cart.getLineId(burger), 0, 0);
    cart.addAddOn(u"Bacon", u"1.5", cart.getLineId(burger), 0, 0);
    int soda = cart.addLine(u"SALE", 3, u"Soda", 2, 0);
    // One of three sodas is already marked as printed, so the ticket must ask for two.
    cart.setQuantityPrintedToKitchen(soda, 1);
    // The last argument marks the whole line as already printed, which keeps the salad and its
    // add-on off the ticket.
    int salad = cart.addLine(u"SALE", 1, u"Salad", 6, 1);
    cart.addAddOn(u"Dressing", u"0.5", cart.getLineId(salad), 0, 0);

    ASSERT_EQ(cart.printKitchenTicket(), 1);
    std::string text = pdfText(pdf.path(1));
    EXPECT_TRUE(hasRow(text, "Order Number: 1042")) << text;
    EXPECT_TRUE(hasRow(text, "Customer: Dana Ruiz"));
    EXPECT_TRUE(hasRow(text, "\\d\\d/\\d\\d/\\d{4}-\\d\\d:\\d\\d:\\d\\d"));
    EXPECT_TRUE(hasRow(text, "2 +Burger"));
    EXPECT_TRUE(hasRow(text, "> Cheese"));
    EXPECT_TRUE(hasRow(text, "> Bacon"));
    EXPECT_TRUE(hasRow(text, "2 +Soda")) << "the open quantity";
    EXPECT_EQ(text.find("Salad"), std::string::npos);
    EXPECT_EQ(text.find("Dressing"), std::string::npos) << "an add-on counts with its line's flag";
    // After a successful ticket no line has an open quantity, whether it was on the ticket or had
    // been marked before.
    int lines = 0;
    cart.getLineCount(lines);
    for (int i = 0; i < lines; ++i) {
        int quantity = 0;
        cart.getQuantity(i, quantity);
        EXPECT_EQ(quantityPrinted(i), quantity) << "line " << i;
    }

    // The next ticket has only what was added since.
    cart.addLine(u"SALE", 1, u"Fries", 3, 0);
    // The soda goes from 3 to 4 with 3 marked as printed, which leaves 1 for this ticket.
    cart.selectLine(soda);
    cart.incrementQuantity();
    ASSERT_EQ(cart.printKitchenTicket(), 1);
    text = pdfText(pdf.path(2));
    EXPECT_TRUE(hasRow(text, "1 +Fries"));
    EXPECT_TRUE(hasRow(text, "1 +Soda"));
    EXPECT_EQ(text.find("Burger"), std::string::npos);

    // Nothing open: nothing printed.
    ASSERT_EQ(cart.printKitchenTicket(), 1);
    // With nothing to print the call still returns 1, but it opens no printer, so the count stays
    // at 2.
    EXPECT_EQ(pdf.opened(), 2);
}

TEST_F(Printouts, ALongKitchenTicketGoesOnToANewPageWithItsHeading) {
    cart.setOrderNumber(u"77");
    for (int i = 1; i <= 70; ++i) {
        // Seventy dishes with an add-on each make 140 rows, meant to need more than one page.
        int line = cart.addLine(u"SALE", 1, u"Dish " + zekString::fromLong(i), 5, 0);
        cart.addAddOn(u"Side " + zekString::fromLong(i), u"1", cart.getLineId(line), 0, 0);
    }
    ASSERT_EQ(cart.printKitchenTicket(), 1);
    std::vector<std::string> sheets = pages(pdfText(pdf.path(1)));
    ASSERT_GE(sheets.size(), 2u);
    std::string all;
    for (const std::string& sheet : sheets) {
        // A page has the heading exactly once, including those begun in the middle of the list.
        EXPECT_EQ(count(sheet, "Order Number: 77"), 1);
        // Every dish's add-on is on the dish's page.
        for (int i = 1; i <= 70; ++i)
            EXPECT_EQ(count(sheet, "Dish " + std::to_string(i) + "\n"),
                      count(sheet, "> Side " + std::to_string(i) + "\n"));
        all += sheet;
    }
    // No dish is lost or repeated at a page break. The line end in the search text keeps "Dish 1"
    // from matching "Dish 10".
    for (int i = 1; i <= 70; ++i) EXPECT_EQ(count(all, "Dish " + std::to_string(i) + "\n"), 1) << i;
}

TEST_F(Printouts, AFailedKitchenTicketKeepsTheMarks) {
    cart.addLine(u"SALE", 2, u"Soup", 4, 0);
    for (FailingPeer::Step step : {FailingPeer::StartPage, FailingPeer::EndPage, FailingPeer::EndDoc}) {
        // Replaces the fixture's PDF factory. The step is captured by value, and a new peer is
        // made for each attempt.
        setPrinterPeerFactory([&, step] {
            return std::make_unique<FailingPeer>(
                makePdfFilePrinterPeer(zekString::utf8ToWide(folder.file("x.pdf"))), step);
        });
        EXPECT_EQ(cart.printKitchenTicket(), 0) << step;
        // The marks may be set only after endDoc() succeeds; set earlier, a ticket that never came
        // out would be missing from the next one.
        EXPECT_EQ(quantityPrinted(0), 0) << step;
    }
    setPrinterPeerFactory(nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.file("x.pdf")));
}

TEST_F(Printouts, InvoiceShowsLinesAndEveryAmountOfTheTotal) {
    cart.setOrderNumber(u"5001");
    cart.setCashier(u"3", u"Sam Cashier");
    cart.setCustomer(u"9", u"Dana Ruiz", u"", u"", u"", u"", u"", u"", u"", u"");
    cart.addHeaderLine(u"Cell Corner", 4);
    // Footer lines come out in reverse order of adding: "Thank you" is added last and must print
    // first.
    cart.addFooterLine(u"Please Keep Your Receipt", 4);
    cart.addFooterLine(u"Thank you", 4);
    int phone = cart.addLine(u"SALE", 2, u"Phone Case", 7.5, 0);
    cart.setEmployee(phone, u"4", u"Ana");
    cart.addAddOn(u"Screen film", u"2.50", cart.getLineId(phone), 0, 0);
    int cable = cart.addLine(u"RETURN", 2, u"Cable", 5, 0);
    // An employee with the id 0 is not named on the invoice, while Ana, with the id 4, is shown in
    // brackets.
    cart.setEmployee(cable, u"0", u"Nobody");
    // The rate is a percentage and covers the add-on too: 0.03% of 15.00 + 5.00 is 0.006, which
    // prints as 0.01.
    cart.setTaxes(phone, 0, 0, 0, 0.03, 0, 0);
    cart.setSurcharge(9.99);
    cart.setPaymentsTotal(u"25.00");

    ASSERT_EQ(cart.printInvoice(), 1);
    std::string text = pdfText(pdf.path(1));
    EXPECT_LT(text.find("Cell Corner"), text.find("Dana Ruiz")) << text;
    EXPECT_TRUE(hasRow(text, "Invoice#: 5001"));
    EXPECT_TRUE(hasRow(text, "Sam Cashier"));
    EXPECT_TRUE(hasRow(text, "Phone Case \\(Ana\\) +2 +15\\.00"));
    EXPECT_TRUE(hasRow(text, "> Screen film +5\\.00")) << "for its line's quantity";
    EXPECT_TRUE(hasRow(text, "Cable +2 +10\\.00")) << "a return prints its amount unsigned";
    EXPECT_EQ(text.find("Nobody"), std::string::npos);
    // 15.00 + 5.00 - 10.00: the return is subtracted here although its own row has no sign. With
    // 0.01 tax and 9.99 surcharge the total is 20.00, and a payment of 25.00 leaves -5.00.
    EXPECT_TRUE(hasRow(text, "Subtotal: +10\\.00"));
    EXPECT_TRUE(hasRow(text, "Tax: +0\\.01")) << "a tax that is not 0.00 is shown";
    EXPECT_TRUE(hasRow(text, "Surcharge: +9\\.99"));
    EXPECT_TRUE(hasRow(text, "Total: +20\\.00"));
    EXPECT_TRUE(hasRow(text, "Payment: +25\\.00"));
    EXPECT_TRUE(hasRow(text, "Change Amount: +-5\\.00"));
    EXPECT_LT(text.find("Thank you"), text.find("Please Keep Your Receipt"));
    EXPECT_GT(text.find("Thank you"), text.find("Change Amount"));

    zekRestaurantSalesReceipt empty;
    // A receipt without lines is refused before a printer is opened, so the count stays at 1.
    EXPECT_EQ(empty.printInvoice(), 0) << "nothing printed";
    EXPECT_EQ(pdf.opened(), 1);
}

// Each printed figure is rounded on its cents (a tax of 1.275 prints 1.28), and the total and
// balance are formed from the printed figures.
TEST_F(Printouts, InvoiceFiguresAddUpAsPrinted) {
    struct Case {
        int quantity;
        double price, rate, tipPercent;
        const char16_t* payments;
        std::vector<std::string> rows;
    };
    // In the first case 8.25% of 10 is 0.825, printed as 0.83, so 10.83 settles it exactly. In the
    // last case the tip is taken on the amount with tax: 14% of 10.83 is 1.5162, printed as 1.52,
    // and 10.83 + 1.52 = 12.35. The closing row is called Balance at zero and Change Amount when
    // too much was paid: 16.28 - 20 = -3.72.
    const std::vector<Case> cases = {
        {1,
         10,
         8.25,
         0,
         u"10.83",
         {"Tax: +0\\.83", "Total: +10\\.83", "Payment: +10\\.83", "Balance: +0\\.00"}},
        {3,
         5,
         8.5,
         0,
         u"16.28",
         {"Tax: +1\\.28", "Total: +16\\.28", "Payment: +16\\.28", "Balance: +0\\.00"}},
        {1, 15, 8.5, 0, u"20", {"Tax: +1\\.28", "Total: +16\\.28", "Change Amount: +-3\\.72"}},
        {1, 10, 8.25, 14, u"12.35", {"Tip Amount \\(14%\\): +1\\.52", "Total: +12\\.35", "Balance: +0\\.00"}},
    };
    // The cases share one PrintToPdf, so the file number goes up with each receipt.
    int printed = 0;
    for (const Case& c : cases) {
        // A new receipt for each case, so no line, tip or payment carries over.
        zekRestaurantSalesReceipt receipt;
        const int line = receipt.addLine(u"SALE", c.quantity, u"Charger", c.price, 0);
        receipt.setTaxes(line, 0, 0, 0, c.rate, 0, 0);
        receipt.setTip(c.tipPercent, 1, u"");
        receipt.setPaymentsTotal(c.payments);
        ASSERT_EQ(receipt.printInvoice(), 1);
        const std::string text = pdfText(pdf.path(++printed));
        for (const std::string& row : c.rows) EXPECT_TRUE(hasRow(text, row)) << row << "\n" << text;
    }
}

TEST_F(Printouts, ALongInvoiceRepeatsItsHeadingOnEveryPage) {
    cart.setOrderNumber(u"88");
    for (int i = 1; i <= 80; ++i) cart.addLine(u"SALE", 1, u"Accessory " + zekString::fromLong(i), 1, 0);
    cart.setPaymentsTotal(u"80.00");
    ASSERT_EQ(cart.printInvoice(), 1);
    std::vector<std::string> sheets = pages(pdfText(pdf.path(1)));
    ASSERT_GE(sheets.size(), 2u);
    std::string all;
    for (const std::string& sheet : sheets) {
        EXPECT_EQ(count(sheet, "Invoice#: 88"), 1);
        EXPECT_TRUE(hasRow(sheet, "ITEM +QTY +AMT"));
        all += sheet;
    }
    // An amount follows the name on the same row, so a space, not a line end, keeps "Accessory 1"
    // apart from "Accessory 10".
    for (int i = 1; i <= 80; ++i) EXPECT_EQ(count(all, "Accessory " + std::to_string(i) + " "), 1) << i;
    // Eighty lines at 1.00 are paid in full, and the closing figures belong on the last page.
    EXPECT_TRUE(hasRow(sheets.back(), "Balance: +0\\.00"));
}

TEST_F(Printouts, GiftCertificate) {
    zekGiftCertificate certificate;
    // Dates go in as year, month and day without separators, and the amount as plain text: "25"
    // has to print as $25.00.
    certificate.setCertificate(u"", u"Cell Corner", u"GC-1001", u"Lee Park", u"Dana Ruiz", u"Sam Cashier",
                               u"20271231", u"20261227", u"25");
    ASSERT_EQ(certificate.print(), 1);
    std::string text = pdfText(pdf.path(1));
    for (const char* expected :
         {"Cell Corner", "$25.00", "Gift Certificate", "PURCHASED FOR: Lee Park", "PURCHASED BY: Dana Ruiz",
          "CERTIFICATE No.: GC-1001", "ISSUED BY: Sam Cashier", "Approved By", "Signature:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Checks the shape of the date alone, not the order of its parts.
    EXPECT_TRUE(hasRow(text, "EXPIRATION DATE: \\d+/\\d+/\\d+"));
    EXPECT_TRUE(hasRow(text, "entitles the bearer to \\$25.00"));
}
