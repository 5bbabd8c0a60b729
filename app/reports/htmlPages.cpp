/*
 * Builds a purchase order or a quote as one HTML string, written straight into the caller's page.
 * Both builders clear the page, stop at a document without lines, load the company and the other
 * party, and then call the append helpers in a fixed order. That order matters because tags opened
 * in one helper are closed in a later one or in the builder itself. Record texts pass through
 * Page::value, which escapes them, while Page::html takes markup as it stands.
 */
#include "app/reports/htmlPages.h"

#include "app/shell/screenServices.h"
#include "foundation/base64.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "records/core/Customer.h"
#include "records/core/PurchaseOrderDetail.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/QuoteDetail.h"
#include "records/core/QuoteHeader.h"
#include "records/core/Supplier.h"
#include "ui/windowing/zekApplication.h"

namespace {

// Both openings start a font and a bold tag, which either line end closes. The last line of a
// paragraph uses the end without a break, since the closing paragraph tag follows it.
const char16_t* const kLargeOpening = u"<font family=\"verdana\" size=\"6\" color=\"#555555\"><b>";
const char16_t* const kSmallOpening = u"<font family=\"verdana\" size=\"3\" color=\"#555555\"><b>";
const char16_t* const kLineEnd = u"</b></font><br/>";
const char16_t* const kLastLineEnd = u"</b></font>";
const char16_t* const kRuleRow = u"<tr><td colspan=\"100%\"><hr></td></tr>";

// Appends fixed HTML as it stands and record texts escaped.
class Page {
public:
    // Keeps a reference and no copy, so the string must outlive the Page. The methods return the
    // Page itself so that calls can be chained.
    explicit Page(zekString& text) : text(text) {}
    // Nothing is escaped here: pass literals or finished markup, and send anything from a record
    // through value().
    Page& html(const char16_t* fragment) {
        text.append(fragment);
        return *this;
    }
    Page& value(const zekString& recordText) {
        text.append(htmlEscaped(recordText));
        return *this;
    }
    Page& largeLine(const zekString& line) { return html(kLargeOpening).value(line).html(kLineEnd); }
    Page& smallLine(const zekString& line) { return html(kSmallOpening).value(line).html(kLineEnd); }
    Page& lastSmallLine(const zekString& line) { return html(kSmallOpening).value(line).html(kLastLineEnd); }

private:
    zekString& text;
};

zekString amountText(double amount) {
    return zekString::fromDouble(amount, 2);
}

// The cast drops the fraction toward zero, so 2.75 prints as 2.
zekString quantityText(double quantity) {
    return zekString::fromLong(static_cast<long>(quantity));
}

CompanyProfileBlock loadCompany() {
    CompanyProfileBlock company;
    settingsScreens().loadCompanyProfile(getApplication().getDatabase(), company);
    return company;
}

// Through the title block's opening: the logo, or the company's name block without one.
void appendHead(Page& page, const CompanyProfileBlock& company) {
    // Opens the outer table and, in its first cell, a title table. The builders close the title
    // table after the address cells; appendEnd closes the outer one.
    page.html(u"<html><head><meta charset=\"utf-8\"><title></title></head><body><center>"
              u"<table style=\"width:90%;\"><tr><td width=\"100%\"><table width=\"100%\"><tr>"
              u"<td align=\"left\">");
    const zekString sep = pathSeparator();
    const zekString logo = getApplication().getDataFolder() + sep + u"images" + sep + u"logo.gif";
    zekString image;
    if (htmlImageTag(logo, image)) {
        // The image text is already a complete tag, so it goes in unescaped.
        page.html(image.cStr());
    } else {
        page.html(u"<p>").largeLine(company.companyname);
        page.smallLine(company.companyaddress).smallLine(company.companyaddress2);
        page.lastSmallLine(company.companytelephone).html(u"</p>");
    }
    // Leaves the right-hand cell and its paragraph open for the builder's title lines;
    // appendTitleEnd closes them.
    page.html(u"</td><td align=\"right\"><p>");
}

// From the title block's end through the spacer and rule rows.
void appendTitleEnd(Page& page) {
    page.html(u"</p></td></tr>"
              u"<tr><td align=\"left\" height=\"20px\"></td><td align=\"right\" height=\"20px\"></td></tr>");
    page.html(kRuleRow);
}

// The legend is markup and goes in raw, while the four texts are escaped. An empty text still
// leaves its line break, so the cells keep the same height.
void appendAddressCell(Page& page, const char16_t* legend, const zekString& first, const zekString& second,
                       const zekString& third, const zekString& fourth) {
    page.html(u"<td align=\"center\" style=\"width:50%;\"><fieldset>").html(legend);
    page.html(u"<b>").value(first).html(u"</b><br/>").value(second).html(u"<br/>");
    page.value(third).html(u"<br/>").value(fourth).html(u"</fieldset></td>");
}

// The first cell comes in with its td tag still open, because its caption differs between orders
// and quotes; the tag is closed here. Column widths add up to 100 percent (20, 35 and three times
// 15) and must agree with those in appendLine.
void appendLinesHead(Page& page, const char16_t* firstHeadCell) {
    page.html(u"<tr><td width=\"100%\"><table width=\"100%\" border=\"0\">"
              u"<tr style=\"background-color:#555555;color:#FFFFFF;\">");
    page.html(firstHeadCell).html(u"</td>");
    page.html(u"<td width=\"35%\" align=\"center\"><b>DESCRIPTION</b></td>"
              u"<td width=\"15%\" align=\"center\"><b>QTY</b></td>"
              u"<td width=\"15%\" align=\"center\"><b>PRICE</b></td>"
              u"<td width=\"15%\" align=\"center\"><b>TOTAL</b></td></tr>");
}

// Takes the total from the caller and does no arithmetic, since orders multiply it out while
// quotes ask the quote for it.
void appendLine(Page& page, const zekString& first, const zekString& description, double quantity,
                double price, double total) {
    page.html(u"<tr><td width=\"20%\" align=\"left\">").value(first).html(u"</td>");
    page.html(u"<td width=\"35%\" align=\"left\">").value(description).html(u"</td>");
    for (const zekString& number : {quantityText(quantity), amountText(price), amountText(total)})
        page.html(u"<td width=\"15%\" align=\"right\">").value(number).html(u"</td>");
    page.html(u"</tr>");
}

void appendLinesEnd(Page& page) {
    page.html(u"</table></td></tr>").html(kRuleRow);
}

// The label goes in as markup, so pass a literal.
void appendTotalRow(Page& page, const char16_t* label, double amount) {
    page.html(u"<tr><td width=\"40%\" align=\"left\"></td><td width=\"30%\" align=\"right\"><b>").html(label);
    page.html(u"</b></td><td width=\"30%\" align=\"right\">").value(amountText(amount)).html(u"</td></tr>");
}

void appendEnd(Page& page) {
    page.html(u"</table></center></body></html>");
}

} // namespace

// Reads the source once and writes to a separate string, so the ampersands it adds are never
// escaped again: R&D becomes R&amp;D. Other units, including both halves of a surrogate pair, are
// copied unchanged.
zekString htmlEscaped(const zekString& text) {
    zekString escaped;
    for (int i = 0; i < text.length(); ++i) {
        switch (const char16_t unit = text.charAt(i)) {
        case u'&':
            escaped.append(u"&amp;");
            break;
        case u'<':
            escaped.append(u"&lt;");
            break;
        case u'>':
            escaped.append(u"&gt;");
            break;
        case u'"':
            escaped.append(u"&quot;");
            break;
        case u'\'':
            escaped.append(u"&#39;");
            break;
        default:
            escaped.appendChar(unit);
        }
    }
    return escaped;
}

int buildPurchaseOrderHtml(const PurchaseOrderHeader& order, zekString& page) {
    // Cleared before the line check, so a result of 0 never leaves an earlier page in the caller's
    // string.
    page = zekString();
    if (order.getLineCount() <= 0) return 0;
    const CompanyProfileBlock company = loadCompany();
    Supplier supplier;
    // Replaces whatever a failed load left behind with a blank record; the page is still built,
    // with an empty supplier name.
    if (!supplier.loadByZekuid(order.SupplierID)) supplier = Supplier();

    Page out(page);
    appendHead(out, company);
    out.largeLine(u"PURCHASE ORDER");
    out.smallLine(u"DATE:     " + formatDateForDisplay(order.OrderDate));
    out.smallLine(u"ORDER ID: " + order.NativeID);
    out.lastSmallLine(u"SUPPLIER: " + supplier.Name);
    appendTitleEnd(out);
    out.html(u"<tr>");
    // Both cells show the company's own address, as the business is the one billed and the one
    // receiving the goods.
    for (const char16_t* legend : {u"<legend><b>BILL TO:</b></legend>", u"<legend><b>SHIP TO:</b></legend>"})
        appendAddressCell(out, legend, company.companyname, company.companyaddress, company.companyaddress2,
                          company.companytelephone);
    out.html(u"</tr></table></td></tr>").html(kRuleRow);

    appendLinesHead(out, u"<td width=\"20%\" align=\"center\"><b>SUPPLIER SKU</b>");
    for (int i = 0; i < order.getLineCount(); ++i) {
        PurchaseOrderDetail line;
        // A line that can't be read is left out and the rest still follow; the result stays 1.
        if (!order.getLine(i, line)) continue;
        // The line total is worked out here: 12 units at 2.50 give 30.00.
        appendLine(out, line.SupplierSku, line.Name, line.OrderQuantity, line.UnitCost,
                   line.UnitCost * line.OrderQuantity);
    }
    appendLinesEnd(out);
    appendEnd(out);
    return 1;
}

int buildQuoteHtml(const QuoteHeader& quote, zekString& page) {
    page = zekString();
    if (quote.getLineCount() <= 0) return 0;
    const CompanyProfileBlock company = loadCompany();
    Customer customer;
    // As with the supplier, a customer that can't be loaded leaves blank fields and doesn't stop
    // the page.
    if (!customer.loadByZekuid(quote.CustomerID)) customer = Customer();

    Page out(page);
    appendHead(out, company);
    out.largeLine(u"Customer Quote");
    out.smallLine(u"DATE:     " + formatDateForDisplay(quote.QuoteDate));
    out.smallLine(u"QUOTE ID: " + quote.zekuid + u" - QUOTE NUMBER: " + quote.NativeID);
    out.lastSmallLine(u"CUSTOMER ID: " + quote.CustomerID);
    appendTitleEnd(out);
    out.html(u"<tr>");
    appendAddressCell(out, u"<legend><b>CUSTOMER INFO:</b></legend>",
                      customer.FirstName + u" " + customer.LastName, customer.AddressLine1,
                      customer.AddressLine2, customer.Telephone);
    out.html(u"</tr></table></td></tr>").html(kRuleRow);

    appendLinesHead(out, u"<td width=\"20%\" align=\"center\"><b>Product ID</b>");
    for (int i = 0; i < quote.getLineCount(); ++i) {
        QuoteDetail line;
        if (!quote.getLine(i, line)) continue;
        // The total comes from the quote by the same index i as the line, so any pricing rule in
        // getLineTotal shows up here too.
        appendLine(out, line.ProductID, line.Name, line.QuoteQuantity, line.UnitPrice, quote.getLineTotal(i));
    }
    appendLinesEnd(out);

    double subtotal = 0, discount = 0, surcharge = 0, total = 0;
    // Fills the four variables by reference, so it must run before the total rows are appended.
    quote.computeTotals(subtotal, discount, surcharge, total);
    // Opens a two-column row with the note on the left and a nested table of totals on the right;
    // the row and both tables are closed after the Total row.
    out.html(u"<tr><td width=\"100%\"><table width=\"100%\"><tr><td valign=\"top\" width=\"50%\"><p>");
    out.value(quote.QuoteNote).html(u"</p></td><td width=\"50%\"><table width=\"100%\">");
    appendTotalRow(out, u"Subtotal:", subtotal);
    appendTotalRow(out, u"Discount Amount:", discount);
    // Only a surcharge above 0.01 gets a row: 0.50 is shown, 0.00 is not. The discount row has no
    // such test and appears even at 0.00.
    if (surcharge > 0.01) appendTotalRow(out, u"Surcharge Amount:", surcharge);
    appendTotalRow(out, u"Total:", total);
    out.html(u"</table></td></tr></table></td></tr>");
    appendEnd(out);
    return 1;
}
