// The cart's two printouts: the kitchen ticket and the invoice. Rows that do not fit go on to a
// new page, which repeats the heading rows and column heads; an add-on row stays on the page of
// its main line.

#include "output/zekRestaurantSalesReceipt.h"

#include "foundation/dates.h"
#include "output/zekPrinter.h"
#include "ui/windowing/zekApplication.h"

#include <functional>

namespace {

const zekColor kBlack(0, 0, 0);
const zekColor kDarkRed(178, 0, 0);

zekString money(double value) {
    return zekString::fromDouble(value, 2);
}

// Reformats the clock text only when it has the 14 characters of a full date and time; text of
// another length is printed as it stands.
zekString printedNow() {
    zekString now;
    nowYmdHhmmss(now);
    return now.length() == 14 ? formatTimestampForDisplay(now) : now;
}

// One printout on the printer of a role, page by page.
class PagedPrintout {
public:
    // Calls go in the order begin, setHeading, ensureRoom before a row or group of rows, finish.
    // begin comes first because it fills the area and line height that the other steps measure
    // with.
    explicit PagedPrintout(const PrinterRecord& record) : m_record(record) {}

    // Opens the printer and starts the document and the first page; false when any step fails
    // (the document is dropped).
    bool begin() {
        if (!m_printer.open(m_record.printerName)) return false;
        m_printer.getPrintableArea(
            m_area, static_cast<int>(m_record.marginLeft), static_cast<int>(m_record.marginTop),
            static_cast<int>(m_record.marginRight), static_cast<int>(m_record.marginBottom));
        // Until startDoc succeeds there is no document to drop, so only a failure of the first
        // page needs abortDoc.
        if (!m_printer.startDoc()) return false;
        if (!m_printer.startPage()) {
            m_printer.abortDoc();
            return false;
        }
        // The font is selected before the measurement, because the height of the body rows is
        // taken from it once and used for the whole printout.
        useRecordFont();
        m_lineHeight = m_printer.getLineHeight();
        return true;
    }

    // Run at the start of each page, and by a heading that has switched fonts, so that body rows
    // do not inherit the heading's font or a colour left by an earlier row.
    void useRecordFont() {
        m_printer.setTextColor(kBlack);
        m_printer.setTransparent(1);
        m_printer.setFont(m_record.fontName, static_cast<int>(m_record.fontSize), 1, 0, 0);
    }

    // Draws the heading rows; returns where the body starts.
    void setHeading(std::function<int()> heading) {
        // The callable is kept and run again for later pages, so whatever it captures by reference
        // must live until the last ensureRoom call. Its return value becomes the new y.
        m_heading = std::move(heading);
        y = m_heading();
    }

    // Room for rows more rows on this page, else a new page below its heading.
    void ensureRoom(int rows) {
        // With a line height of 20 and the bottom at 1000, two rows asked for at y = 960 still fit
        // exactly (960 + 40), while at 961 they go to a new page. y is moved only by a page
        // change; the caller advances it past what it draws.
        if (m_failed || y + rows * m_lineHeight <= bottom()) return;
        if (!m_printer.endPage() || !m_printer.startPage()) {
            // A failed page change is remembered instead of reported: later calls return at once,
            // the caller goes on drawing without checks, and finish drops the document.
            m_failed = true;
            return;
        }
        useRecordFont();
        y = m_heading();
    }

    // Ends the page and the document; false (the document dropped) when a step failed.
    bool finish() {
        if (m_failed || !m_printer.endPage()) {
            m_printer.abortDoc();
            return false;
        }
        return m_printer.endDoc() != 0;
    }

    void rule(int atY) { m_printer.drawLine(m_area.x, atY, m_area.x + m_area.width, atY); }
    // A height of 0 stands for the body line height.
    zekRect row(int atY, int height = 0) const {
        return zekRect(m_area.x, atY, m_area.width, height > 0 ? height : m_lineHeight);
    }
    int bottom() const { return m_area.y + m_area.height; }

    zekPrinter& printer() { return m_printer; }
    const zekRect& area() const { return m_area; }
    const PrinterRecord& record() const { return m_record; }
    int L() const { return m_lineHeight; }
    // Top of the next free body row, shared by ensureRoom and the drawing code; headings count
    // with a local y of their own.
    int y = 0;

private:
    PrinterRecord m_record;
    zekPrinter m_printer;
    zekRect m_area;
    int m_lineHeight = 0;
    bool m_failed = false;
    std::function<int()> m_heading;
};

} // namespace

// Returns 1 without opening the printer when the cart is empty or nothing is left to send, so 1
// means that nothing is outstanding, not that paper came out.
int zekRestaurantSalesReceipt::printKitchenTicket() {
    if (m_lines.empty()) return 1;
    // Adds up only shortfalls: quantity 3 with 1 already printed counts 2, and a line printed
    // beyond its quantity does not cancel another line's.
    int open = 0;
    for (const ReceiptLine& line : m_lines)
        if (!line.kitchenExempt && line.quantityPrintedToKitchen < line.quantity)
            open += line.quantity - line.quantityPrintedToKitchen;
    if (open <= 0) return 1;

    PrinterRecord record;
    getApplication().getKitchenPrinter(record);
    PagedPrintout page(record);
    if (!page.begin()) return 0;
    zekPrinter& p = page.printer();
    const int L = page.L();
    // The quantity column is as wide as four digits; names start right after it.
    const int Q = p.getTextWidth(u"8888");
    const zekString printed = printedNow();
    // With the area at 0, L = 20 and the three default rows at 20, 40 and 60, the time goes to 80,
    // the rule to 120 and the body starts at 140.
    page.setHeading([&] {
        int y = page.area().y + L;
        if (m_headerLines.empty()) {
            for (const zekString& text : {u"Table: " + m_tableText, u"Order Number: " + m_orderNumber,
                                          u"Customer: " + m_customer[1]}) {
                p.drawText(text, page.row(y), 4, 1, 1);
                y += L;
            }
        } else {
            for (const PrintLine& line : m_headerLines) {
                // Header lines that would pass the bottom of the page are left out.
                if (y + L > page.bottom()) break;
                p.drawText(line.text, page.row(y), line.alignment, 1, 1);
                y += L;
            }
        }
        p.drawText(printed, page.row(y), 4, 1, 1);
        page.rule(y + 2 * L);
        return y + 3 * L;
    });

    // Carries the main line's flag down to the add-ons below it, so their own flag does not count
    // here. This relies on add-ons standing directly below their main line.
    int exempt = 1;
    for (ReceiptLine& line : m_lines) {
        if (!line.isAddOn) exempt = line.kitchenExempt;
        if (exempt || line.quantityPrintedToKitchen >= line.quantity) continue;
        if (!line.isAddOn) {
            // Counted before drawing, so that the page can only change ahead of the main line: the
            // add-on loop below advances y without asking for room.
            int addOns = 0;
            for (const ReceiptLine& addOn : m_lines) addOns += addOn.parentId == line.id;
            page.ensureRoom(1 + addOns);
            line.row = page.row(page.y);
            p.setTextColor(kBlack);
            p.drawText(zekString::fromLong(line.quantity - line.quantityPrintedToKitchen),
                       zekRect(line.row.x, page.y, Q, L), 4, 1, 1);
            zekRect name(line.row.x + Q, page.y, line.row.width - Q, L);
            p.drawText(line.name, name, 0, 1, 1);
            p.setTextColor(kDarkRed);
            for (const ReceiptLine& addOn : m_lines) {
                if (addOn.parentId != line.id) continue;
                // y moves before each add-on is drawn and so ends on the last row drawn; the
                // common step at the end of the loop goes past it. A main line at 200 with two
                // add-ons and L = 20 uses 200, 220 and 240, and leaves y at 260.
                page.y += L;
                name.y = page.y;
                p.drawText(u"       > " + addOn.name, name, 0, 1, 1);
            }
            p.setTextColor(kBlack);
        } else {
            page.ensureRoom(1);
            line.row = page.row(page.y);
        }
        page.y += L;
    }
    // Marked only once the spooler has the ticket, so that a failed ticket is offered again.
    if (!page.finish()) return 0;
    // Covers exempt lines too, and lowers a printed count that stood above the quantity, so a
    // later increase is measured from the present quantity.
    for (ReceiptLine& line : m_lines) line.quantityPrintedToKitchen = line.quantity;
    return 1;
}

// Unlike the kitchen ticket, an empty cart gives 0 here.
int zekRestaurantSalesReceipt::printInvoice() {
    if (m_lines.empty()) return 0;
    PrinterRecord record;
    getApplication().getStationPrinter(record);
    PagedPrintout page(record);
    if (!page.begin()) return 0;
    refreshTotals();
    zekPrinter& p = page.printer();
    const int L = page.L();
    const zekRect& area = page.area();
    const int W = area.width;
    // Each outer column takes a fifth of the width and the item column the rest, including the
    // remainder of the division. Neighbours overlap by one unit: for W = 500 from x = 0 the
    // columns start at 0, 299 and 398.
    const zekRect item(area.x, 0, W - 2 * (W / 5), L);
    const zekRect quantity(item.x + item.width - 1, 0, W / 5, L);
    const zekRect amount(quantity.x + quantity.width - 1, 0, W / 5, L);
    // Takes the rectangle by value, so the column templates keep their y of 0.
    auto at = [](zekRect r, int y) {
        r.y = y;
        return r;
    };
    const zekString printed = printedNow();
    page.setHeading([&] {
        p.setFont(record.fontName, 18, 1, 0, 0);
        // Measured after the font change, because the header lines are spaced by this taller or
        // smaller font and not by L.
        const int L18 = p.getLineHeight();
        int y = area.y + L;
        for (PrintLine& line : m_headerLines) {
            if (y + L18 > page.bottom()) break;
            line.rect = page.row(y, L18);
            p.drawText(line.text, line.rect, line.alignment, 1, 1);
            y += L18;
        }
        // The rows from here on are spaced by L, which belongs to the record's font.
        page.useRecordFont();
        y += L18;
        for (const zekString& text : {m_customer[1], m_cashierName, u"Invoice#: " + m_orderNumber}) {
            p.drawText(text, page.row(y), 4, 1, 1);
            y += L;
        }
        p.drawText(printed, page.row(y), 4, 1, 1);
        page.rule(y + 2 * L);
        p.drawText(u"ITEM", at(item, y + 3 * L), 0, 1, 1);
        p.drawText(u"QTY", at(quantity, y + 3 * L), 2, 1, 1);
        p.drawText(u"AMT", at(amount, y + 3 * L), 2, 1, 1);
        page.rule(y + 4 * L);
        return y + 5 * L;
    });

    const int count = static_cast<int>(m_lines.size());
    for (int i = 0; i < count; ++i) {
        ReceiptLine& line = m_lines[i];
        if (line.isAddOn) {
            // The main line has already reserved this row, so a page change happens here only when
            // the group is longer than a page body.
            page.ensureRoom(1);
            line.row = page.row(page.y);
            p.drawText(u"          > " + line.name, line.row, 0, 1, 1);
            // For the main line's quantity, so that the rows add up to the subtotal.
            p.drawText(money(getLineAmount(i)), line.row, 2, 1, 1);
        } else {
            // Counts the run of add-ons directly below the line, testing the index before reading,
            // so that a group moves to the next page as a whole.
            int addOns = 0;
            while (i + 1 + addOns < count && m_lines[i + 1 + addOns].isAddOn) ++addOns;
            page.ensureRoom(1 + addOns);
            line.row = page.row(page.y);
            zekString name = line.name;
            // The employee is added only for a positive id with a name; an id of 0 leaves the bare
            // item name.
            if (line.employeeId.toLong() > 0 && line.employeeName.length() > 0)
                name.append(u" (" + line.employeeName + u")");
            p.drawText(name, at(item, page.y), 0, 1, 1);
            p.drawText(zekString::fromLong(line.quantity), at(quantity, page.y), 2, 1, 1);
            p.drawText(money(line.quantity * line.unitPrice), at(amount, page.y), 2, 1, 1);
        }
        page.y += L;
    }

    page.ensureRoom(2);
    page.rule(page.y + L);
    page.y += 2 * L;
    // Spans the item and quantity columns, so the total labels end where the amounts begin.
    const zekRect label(area.x, 0, quantity.x + quantity.width - area.x, L);
    // Keeps the row of the last total drawn, which may be on a later page than the first one.
    int balanceY = page.y;
    auto totalRow = [&](const zekString& text, double value) {
        page.ensureRoom(1);
        balanceY = page.y;
        p.drawText(text, at(label, page.y), 2, 1, 1);
        p.drawText(money(value), at(amount, page.y), 2, 1, 1);
        page.y += L;
    };
    const ShownTotals shown = getShownTotals();
    totalRow(u"Subtotal:", shown.subtotal);
    // Every amount that the total holds is shown.
    if (shown.tax != 0) totalRow(u"Tax:", shown.tax);
    // Printed even when zero, unlike tax and surcharge.
    totalRow(u"Discount:", shown.discount);
    if (m_tipValue > 0) {
        // A percentage tip of 15 reads "Tip Amount (15%):" and a fixed one "Tip Amount:"; the
        // figure beside it is the worked-out amount in both cases.
        zekString text = u"Tip Amount";
        text.append(m_tipIsPercent ? u" (" + zekString::fromLong(static_cast<long>(m_tipValue)) + u"%):"
                                   : u":");
        totalRow(text, shown.tipAmount);
    }
    if (shown.surcharge != 0) totalRow(u"Surcharge:", shown.surcharge);
    totalRow(u"Total:", shown.total);
    totalRow(u"Payment:", m_paymentsTotalText.toDouble(-1));
    const double balance = getShownBalance();
    // A total of 20.00 with 50.00 paid gives -30.00, printed with its sign as "Change Amount:".
    // The small margin keeps a rounding remainder just below zero under "Balance:".
    totalRow(balance >= -0.01 ? u"Balance:" : u"Change Amount:", balance);

    // Leaves one blank row after the last total: with that row at 600 and L = 20, the rule is
    // drawn at 640 and the footer starts at 660.
    page.y = balanceY + 2 * L;
    page.ensureRoom(1);
    page.rule(page.y);
    page.y += L;
    // Footer lines are printed from the end of the list to its front. Each split row asks for its
    // own room, so a long text can run on to the next page, and rect is left holding the last row.
    for (auto line = m_footerLines.rbegin(); line != m_footerLines.rend(); ++line) {
        std::vector<zekString> rows;
        p.getNativeGraphic().splitParagraphs(line->text, rows, page.row(0));
        for (const zekString& text : rows) {
            page.ensureRoom(1);
            line->rect = page.row(page.y);
            p.drawText(text, line->rect, line->alignment, 1, 1);
            page.y += L;
        }
    }
    return page.finish() ? 1 : 0;
}
