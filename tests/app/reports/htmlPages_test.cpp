// The quote and purchase order pages: the whole text of a purchase order, the quote's totals, the
// data folder's logo, and record texts that cannot change the page.
#include "app/reports/htmlPages.h"
#include "app/shell/screenServices.h"
#include "database/sqlForms.h"
#include "foundation/dates.h"
#include "queriesFixture.h"
#include "records/core/Customer.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/QuoteHeader.h"
#include "records/core/Supplier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using reportstest::QueriesTest;
using shelltest::utf8;

// Stands in for the settings screens while an object of it is alive: pages built in that time take
// their company lines from loadCompanyProfile. The destructor puts back null and not whatever was
// set before, so two of these must not overlap.
class CompanyProfile : public ISettingsScreens {
public:
    CompanyProfile() { setSettingsScreens(this); }
    ~CompanyProfile() override { setSettingsScreens(nullptr); }
    // Fills only the four fields the pages are checked for and ignores the database, so no company
    // row has to be stored. The & in the name is there on purpose: it must reach the page as
    // &amp;.
    int loadCompanyProfile(IDatabase* database, CompanyProfileBlock& block) override {
        block.companyname = u"Zed & Co";
        block.companyaddress = u"1 Main Street";
        block.companyaddress2 = u"Springfield, IL 62701";
        block.companytelephone = u"(555) 010-0100";
        return 1;
    }
};

// Counts the hits of part in text. The search resumes one character after the start of a hit, so
// overlapping hits count too: "aa" is found twice in "aaa". None of the parts counted here can
// overlap itself.
int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

class HtmlPagesTest : public QueriesTest {
protected:
    // The order carries only the supplier's id while the page prints the name, so the supplier has
    // to be a stored row. The id is read after save. EXPECT does not stop the test, so a failed
    // save shows its message and the test goes on.
    zekString saveSupplier(const char16_t* name) {
        Supplier supplier;
        supplier.Name = name;
        zekString message;
        EXPECT_EQ(supplier.save(message), 1) << utf8(message);
        return supplier.zekuid;
    }
    // Puts a logo where the pages look for one. The folder comes first because ofstream creates no
    // directories, and binary mode keeps the bytes as given. The stream is a temporary, so the
    // file is closed and complete when the statement ends.
    void writeLogo(const std::string& bytes) {
        std::filesystem::create_directories(folder.file("images"));
        std::ofstream(folder.file("images/logo.gif"), std::ios::binary) << bytes;
    }
};

// Compares the whole page with one expected string, so any change to the markup, the order of the
// blocks or the spacing shows up here and has to be repeated in the expected text.
TEST_F(HtmlPagesTest, PurchaseOrderPage) {
    CompanyProfile company;
    PurchaseOrderHeader order;
    order.NativeID = u"PO-7";
    order.OrderDate = u"20240105";
    // A supplier name that is itself markup: it must come out as escaped text in the SUPPLIER
    // line, quotes included.
    order.SupplierID = saveSupplier(u"<script>alert('x')</script>");
    // The quantity 2.5 prints as 2, yet the total is worked out from the full value: 2.5 x 4 =
    // 10.00.
    order.addLine(u"P1", u"SKU1", u"SUP-1", u"Cable \"long\"", 2.5, 4);
    // 3.125 is exact in binary, so this line pins the rounding of a half: price and total both
    // print as 3.13.
    order.addLine(u"P2", u"SKU2", u"SUP-2", u"Case", 1, 3.125);
    zekString page;
    ASSERT_EQ(buildPurchaseOrderHtml(order, page), 1);

    const std::string small = "<font family=\"verdana\" size=\"3\" color=\"#555555\"><b>";
    const std::string large = "<font family=\"verdana\" size=\"6\" color=\"#555555\"><b>";
    const std::string rule = "<tr><td colspan=\"100%\"><hr></td></tr>";
    // BILL TO and SHIP TO hold the same company block and differ only in the legend. Only the name
    // is bold.
    auto address = [&](const std::string& legend) {
        return "<td align=\"center\" style=\"width:50%;\"><fieldset><legend><b>" + legend +
               "</b></legend><b>Zed &amp; Co</b><br/>1 Main Street<br/>Springfield, IL 62701<br/>(555) "
               "010-0100</fieldset></td>";
    };
    // One row of the table. The widths 20, 35, 15, 15 and 15 add up to 100 and must match those of
    // the heading row in the expected text below.
    auto line = [](const std::string& sku, const std::string& name, const std::string& qty,
                   const std::string& price, const std::string& total) {
        return "<tr><td width=\"20%\" align=\"left\">" + sku + "</td><td width=\"35%\" align=\"left\">" +
               name + "</td><td width=\"15%\" align=\"right\">" + qty +
               "</td><td width=\"15%\" align=\"right\">" + price + "</td><td width=\"15%\" align=\"right\">" +
               total + "</td></tr>";
    };
    // Header block, address pair, line table, with a rule after each. The date goes through
    // formatDateForDisplay, as the page's does, so the test does not fix a display format of its
    // own.
    const std::string expected =
        "<html><head><meta charset=\"utf-8\"><title></title></head><body><center><table "
        "style=\"width:90%;\"><tr><td width=\"100%\"><table width=\"100%\"><tr><td align=\"left\"><p>" +
        large + "Zed &amp; Co</b></font><br/>" + small + "1 Main Street</b></font><br/>" + small +
        "Springfield, IL 62701</b></font><br/>" + small +
        "(555) 010-0100</b></font></p></td><td "
        "align=\"right\"><p>" +
        large + "PURCHASE ORDER</b></font><br/>" + small +
        "DATE:     " + utf8(formatDateForDisplay(u"20240105")) + "</b></font><br/>" + small +
        "ORDER ID: PO-7</b></font><br/>" + small +
        "SUPPLIER: &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;</b></font></p></td></tr><tr><td "
        "align=\"left\" height=\"20px\"></td><td align=\"right\" height=\"20px\"></td></tr>" +
        rule + "<tr>" + address("BILL TO:") + address("SHIP TO:") + "</tr></table></td></tr>" + rule +
        "<tr><td width=\"100%\"><table width=\"100%\" border=\"0\"><tr "
        "style=\"background-color:#555555;color:#FFFFFF;\"><td width=\"20%\" align=\"center\"><b>SUPPLIER "
        "SKU</b></td><td width=\"35%\" align=\"center\"><b>DESCRIPTION</b></td><td width=\"15%\" "
        "align=\"center\"><b>QTY</b></td><td width=\"15%\" align=\"center\"><b>PRICE</b></td><td "
        "width=\"15%\" "
        "align=\"center\"><b>TOTAL</b></td></tr>" +
        line("SUP-1", "Cable &quot;long&quot;", "2", "4.00", "10.00") +
        line("SUP-2", "Case", "1", "3.13", "3.13") + "</table></td></tr>" + rule +
        "</table></center></body></html>";
    EXPECT_EQ(utf8(page), expected);

    // An order without lines gives 0 and an emptied page. The old text put in first proves that
    // the builder clears the page and does not merely leave it alone.
    PurchaseOrderHeader empty;
    page = u"old";
    EXPECT_EQ(buildPurchaseOrderHtml(empty, page), 0);
    EXPECT_EQ(utf8(page), "");
}

// Looks for fragments instead of comparing the whole page: the ids, the customer block, both line
// rows, the note and the totals, for three surcharges.
TEST_F(HtmlPagesTest, QuoteTotalsAndCustomerBlock) {
    CompanyProfile company;
    Customer customer;
    customer.FirstName = u"Ann";
    customer.LastName = u"O'Neil";
    // Markup in an address line, and the apostrophe in the last name above, must both come out
    // escaped in the customer block.
    customer.AddressLine1 = u"2 Elm <b>Road</b>";
    customer.AddressLine2 = u"Shelbyville";
    customer.Telephone = u"555-0199";
    zekString message;
    // The customer is stored because the quote refers to it by id alone. ASSERT ends the test
    // here, since the checks below need the id.
    ASSERT_EQ(customer.save(message), 1) << utf8(message);

    // One surcharge with the number of rows expected in the totals table and the final total.
    // Three rows are always there: subtotal, discount and total. With 5 a surcharge row joins
    // them, and 18.00 + 5 = 23.00. With 0.01 the total moves to 18.01 but no surcharge row is
    // printed.
    struct Case {
        double surcharge;
        int totalRows;
        std::string total;
    };
    // Lines: 2 x 10.00 less 10 %, and one of no amount that counts nothing.
    for (const Case& c : std::vector<Case>{{0, 3, "18.00"}, {0.01, 3, "18.01"}, {5, 4, "23.00"}}) {
        SCOPED_TRACE(c.surcharge);
        QuoteHeader quote;
        // The quote is never saved, so its id is set by hand. The page prints the id and the
        // number from the object it is given.
        quote.zekuid = u"Q-UID";
        quote.NativeID = u"1042";
        quote.QuoteDate = u"20240107";
        quote.CustomerID = customer.zekuid;
        quote.QuoteNote = u"Valid & binding for 30 days";
        quote.addLine(u"P1", u"SKU1", u"CAT", u"Phone", 2, 10, u"EMP-1");
        quote.addLine(u"P2", u"SKU2", u"CAT", u"Free case", 1, 0, u"EMP-1");
        // 10 % of the 20.00 subtotal is the 2.00 in the discount row, which leaves 18.00 before
        // any surcharge.
        quote.setDiscountPercent(10);
        quote.SurchargeAmount = c.surcharge;
        zekString page;
        ASSERT_EQ(buildQuoteHtml(quote, page), 1);
        const std::string text = utf8(page);
        EXPECT_NE(text.find("QUOTE ID: Q-UID - QUOTE NUMBER: 1042</b>"), std::string::npos);
        EXPECT_NE(text.find("CUSTOMER ID: " + utf8(customer.zekuid) + "</b></font></p>"), std::string::npos);
        EXPECT_NE(text.find("<legend><b>CUSTOMER INFO:</b></legend><b>Ann O&#39;Neil</b><br/>2 Elm "
                            "&lt;b&gt;Road&lt;/b&gt;<br/>Shelbyville<br/>555-0199</fieldset>"),
                  std::string::npos);
        EXPECT_NE(text.find("<b>Product ID</b></td>"), std::string::npos);
        // The first column holds the product id, P1, and not the SKU. The price stays at the
        // undiscounted 10.00 while the row total is already 18.00, discount taken off.
        EXPECT_NE(
            text.find(">P1</td><td width=\"35%\" align=\"left\">Phone</td><td width=\"15%\" "
                      "align=\"right\">2</td><td width=\"15%\" align=\"right\">10.00</td><td width=\"15%\" "
                      "align=\"right\">18.00</td>"),
            std::string::npos);
        // A line without an amount is still listed, with 0.00 for price and total.
        EXPECT_NE(text.find(">Free case</td><td width=\"15%\" align=\"right\">1</td><td width=\"15%\" "
                            "align=\"right\">0.00</td><td width=\"15%\" align=\"right\">0.00</td>"),
                  std::string::npos);
        EXPECT_NE(text.find("<p>Valid &amp; binding for 30 days</p>"), std::string::npos);
        // Each totals row starts with this empty 40 % cell, so counting the cells counts the rows.
        EXPECT_EQ(count(text, "<td width=\"40%\" align=\"left\"></td>"), c.totalRows);
        EXPECT_NE(text.find("<b>Subtotal:</b></td><td width=\"30%\" align=\"right\">20.00</td>"),
                  std::string::npos);
        EXPECT_NE(text.find("<b>Discount Amount:</b></td><td width=\"30%\" align=\"right\">2.00</td>"),
                  std::string::npos);
        // Turns the row count into the number of surcharge rows: 3 - 3 = 0 or 4 - 3 = 1.
        EXPECT_EQ(count(text, "Surcharge Amount:"), c.totalRows - 3);
        EXPECT_NE(text.find("<b>Total:</b></td><td width=\"30%\" align=\"right\">" + c.total + "</td>"),
                  std::string::npos);
    }
}

// Builds the same quote twice, before and after the logo file exists. The second page shows the
// image, so the folder is looked at on every build and not just once.
TEST_F(HtmlPagesTest, TheDataFoldersLogoTakesThePlaceOfTheNameBlock) {
    CompanyProfile company;
    QuoteHeader quote;
    quote.addLine(u"P1", u"SKU1", u"CAT", u"Phone", 1, 10, u"EMP-1");
    zekString page;
    ASSERT_EQ(buildQuoteHtml(quote, page), 1);
    EXPECT_NE(utf8(page).find("<td align=\"left\"><p>"), std::string::npos) << "name block without a logo";

    // The media type comes from the name, not the content.
    writeLogo("\x89PNG");
    ASSERT_EQ(buildQuoteHtml(quote, page), 1);
    const std::string text = utf8(page);
    // The four bytes 89 50 4E 47 encode to iVBORw==. They begin like a PNG, but the file is named
    // logo.gif, so the page says image/gif.
    EXPECT_NE(
        text.find("<td align=\"left\"><img src=\"data:image/gif;base64,iVBORw==\" alt=\"Image\" /></td>"),
        std::string::npos)
        << text.substr(0, 400);
    // Searches the whole page: with a logo, the company name appears nowhere in a quote.
    EXPECT_EQ(text.find("Zed &amp; Co"), std::string::npos);
}

// No CompanyProfile is created here, so the default settings screens answer. The page is still
// built and returns 1, with empty bold tags where the company name would stand.
TEST_F(HtmlPagesTest, WithoutTheSettingsScreensTheCompanyLinesAreEmpty) {
    QuoteHeader quote;
    quote.addLine(u"P1", u"SKU1", u"CAT", u"Phone", 1, 10, u"EMP-1");
    zekString page;
    ASSERT_EQ(buildQuoteHtml(quote, page), 1);
    EXPECT_NE(utf8(page).find("<td align=\"left\"><p><font family=\"verdana\" size=\"6\" "
                              "color=\"#555555\"><b></b></font><br/>"),
              std::string::npos);
    // As with the purchase order, a quote without lines gives 0 and clears the page, which still
    // holds the one built above.
    QuoteHeader empty;
    EXPECT_EQ(buildQuoteHtml(empty, page), 0);
    EXPECT_EQ(utf8(page), "");

    // The shell's defaults answer 0 and leave the outs alone.
    page = u"kept";
    // Here 0 comes with the text kept, unlike the 0 of the real builder, which empties the page.
    // Callers cannot tell the two apart by the return value alone.
    EXPECT_EQ(reportScreens().buildQuoteHtml(quote, page), 0);
    EXPECT_EQ(reportScreens().buildPurchaseOrderHtml(PurchaseOrderHeader(), page), 0);
    EXPECT_EQ(utf8(page), "kept");
    CompanyProfileBlock block;
    block.companyname = u"kept";
    EXPECT_EQ(settingsScreens().loadCompanyProfile(&db, block), 0);
    EXPECT_EQ(utf8(block.companyname), "kept");
    EXPECT_EQ(reportScreens().showQueryViewer(&owner, SqlStatement(u"SELECT 1"), u"T", {}), 0);
}

} // namespace
