/*
 * Builds what the reports share: the header and column layout sent to a zekReportViewer, and the
 * SQL that feeds it. The layout helpers write into the viewer's last header line, so their order
 * matters: title, blank line, period caption, column captions, rule line, detail line. On the SQL
 * side, ReportQuery collects text and bound values together, and the append functions write
 * derived tables into it, which appendTakings strings into one FROM clause. The column names made
 * there from a prefix, such as SalesAmount or ReturnsTax1Amount, are spelled out again in the
 * callers' select lists, so both must change together.
 */
#include "app/reports/reportLayout.h"

#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "output/zekReportViewer.h"
#include "records/core/lineTaxes.h"
#include "ui/windowing/zekApplication.h"

const zekColor reportTextColor(0, 0, 0);

namespace {

const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);

} // namespace

void addReportTitleLine(zekReportViewer& viewer, const zekString& text, int alignment, int size, int bold,
                        const zekColor& color) {
    viewer.addHeaderLine(0, 0, 0);
    viewer.addHeaderCell(text, 100, alignment, 1, kWhite, color, u"Arial", size, bold, 0, 0, 0);
}

// Must follow a call that opened a header line, since the caption goes into the current one. When
// neither bound qualifies it returns before adding a line, so the column captions then take the
// line that stood ready for the period.
void addPeriodCaption(zekReportViewer& viewer, const zekString& start, const zekString& end) {
    const bool from = start.length() == 8;
    const bool to = end.length() == 8;
    zekString caption;
    if (from && to)
        caption = formatDateForDisplay(start) + u" - " + formatDateForDisplay(end);
    else if (from)
        caption = zekString(u"Since ") + formatDateForDisplay(start);
    else if (to)
        caption = zekString(u"Up to ") + formatDateForDisplay(end);
    else
        return;
    viewer.addHeaderCell(caption, 100, 4, 1, kWhite, reportTextColor, u"Arial", 12, 1, 0, 0, 0);
    viewer.addHeaderLine(0, 0, 0);
}

void beginReportHeader(zekReportViewer& viewer, const zekString& title, const zekString& start,
                       const zekString& end, bool withPeriod, const ReportLook& look) {
    addReportTitleLine(viewer, title, look.titleAlignment, look.titleSize, 1, reportTextColor);
    viewer.addHeaderLine(0, 0, 0);
    // The first of these two lines stays blank; the second receives the period caption or, without
    // one, the column captions.
    viewer.addHeaderLine(0, 0, 0);
    if (withPeriod) addPeriodCaption(viewer, start, end);
}

void addReportCaptionCell(zekReportViewer& viewer, const zekString& text, int alignment) {
    viewer.addHeaderCell(text, 100, alignment, 1, kWhite, reportTextColor, u"Arial", 10, 0, 0, 0, 0);
}

// Captions and detail cells come from the same list with the same weights, which keeps each
// caption over its column. The captions must go in before the rule line is added, because cells
// land in the newest header line.
void addReportColumns(zekReportViewer& viewer, std::initializer_list<ReportColumn> columns,
                      const ReportLook& look) {
    for (const ReportColumn& c : columns)
        viewer.addHeaderCell(c.caption, c.weight, c.captionAlignment < 0 ? c.alignment : c.captionAlignment,
                             1, kWhite, reportTextColor, u"Arial", 10, look.boldCaptions, 0, 0, 0);
    viewer.addHeaderLine(0, 0, 1);
    viewer.beginLine(0, 0, 0);
    for (const ReportColumn& c : columns) {
        // The look's font, size and colour reach Detail cells alone. Total and BoldTotal cells
        // stay Arial 10 in black, and their last argument of 1 is what marks the column as summed.
        if (c.style == ReportCellStyle::Detail)
            viewer.addCell(c.field, c.weight, c.alignment, c.type, kWhite,
                           look.headerColouredDetail ? reportTextColor : kBlack, look.detailFont,
                           look.detailSize, 0, 0, 0, 0, 0);
        else
            viewer.addCell(c.field, c.weight, c.alignment, c.type, kWhite, kBlack, u"Arial", 10,
                           c.style == ReportCellStyle::BoldTotal ? 1 : 0, 0, 0, 0, 1);
    }
}

zekString reportLocationId() {
    // The cast gives null both when there is no database and when it is of another class. Those
    // cases and an empty id all end in "1", so the location filter has a value to bind.
    if (auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase())) {
        const zekString id = db->getLocationId();
        if (id.length() > 0) return id;
    }
    return zekString(u"1");
}

// The piece enters the SQL verbatim. Anything that comes from a user or a record belongs in
// value(), and a "?" written here would shift the pairing of markers and values.
ReportQuery& ReportQuery::text(const zekString& piece) {
    statement.text.append(piece);
    return *this;
}

// Marker and value are added in one step, so the nth "?" belongs to the nth entry of values.
// Nested tables must therefore be appended at the point where they stand in the statement.
ReportQuery& ReportQuery::value(const zekString& piece, const zekString& value) {
    statement.text.append(piece);
    statement.text.append(u"?");
    statement.values.push_back(SqlValue::ofText(value));
    return *this;
}

ReportQuery& ReportQuery::given(const zekString& piece, const zekString& value) {
    if (value.length() > 0) this->value(piece, value);
    return *this;
}

// Both bounds are inclusive, and an empty one adds neither text nor value. The pieces begin with "
// and ", so a WHERE with at least one condition must already be written.
ReportQuery& ReportQuery::period(const zekString& column, const zekString& start, const zekString& end) {
    given(zekString(u" and ") + column + u">=", start);
    return given(zekString(u" and ") + column + u"<=", end);
}

ReportQuery& ReportQuery::location(const zekString& column) {
    return value(zekString(u" and ") + column + u"=", reportLocationId());
}

// Quantity 2 at 50.00 with 10 percent discount and a 5 percent rate gives (100 - 10) * 5 / 100 =
// 4.50. The COALESCE calls matter because one NULL factor would make the whole product NULL and
// SUM would skip the line.
const zekString& lineCommissionSql() {
    static const zekString commission =
        u"((COALESCE(OrderDetail.OrderQuantity,0)*COALESCE(OrderDetail.UnitPrice,0))-"
        u"(COALESCE(OrderDetail.OrderQuantity,0)*COALESCE(OrderDetail.UnitPrice,0)*"
        u"COALESCE(OrderDetail.DiscountRate,0)/100.0))*COALESCE(OrderDetail.CommissionRate,0)/100.0";
    return commission;
}

namespace {

// A Returns row counts as an order line of its quantity and price; it keeps no add-ons that count.
LineMoneyColumns returnsColumns() {
    return {u"Returns.Quantity", u"Returns.UnitPrice", nullptr, u"Returns.DiscountRate"};
}

// ",SUM(<figure>) as <name>".
zekString summed(const zekString& figure, const zekString& name) {
    return zekString(u",SUM(") + figure + u") as " + name;
}

} // namespace

void appendOrderLineFigures(ReportQuery& query, const zekString& prefix, const SaleFigures& figures,
                            const zekString& start, const zekString& end) {
    // Each line at the two places its order stores, so the sums are the stored orders' cents.
    const LineMoneyColumns line = orderLineMoneyColumns();
    query.text(u"(select ");
    if (figures.groupColumn.length() > 0)
        query.text(zekString(u"OrderDetail.") + figures.groupColumn + u" as KeyID,");
    query.text(zekString(u"SUM(COALESCE(OrderDetail.OrderQuantity,0)) as ") + prefix + u"Quantity");
    query.text(summed(lineAmountSql(line), prefix + u"Amount"));
    query.text(summed(lineDiscountSql(line), prefix + u"DiscountAmount"));
    query.text(summed(orderLineTaxSql(), prefix + u"TaxAmount"));
    if (figures.perTax)
        for (const char16_t* n : {u"1", u"2", u"3"})
            query.text(summed(lineStoredTaxSql((zekString(u"Tax") + n + u"Amount").cStr()),
                              prefix + u"Tax" + n + u"Amount"));
    if (figures.costs) {
        // Returned lines earn no commission.
        if (!figures.orderReturns) query.text(summed(lineCommissionSql(), prefix + u"CommissionAmount"));
        query.text(summed(u"COALESCE(OrderDetail.OrderQuantity,0)*COALESCE(OrderDetail.ProductCost,0)",
                          prefix + u"Cost"));
    }
    // The status test also drops lines whose order is not found, since their OrderStatus is NULL
    // after the outer join.
    query.text(u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.zekuid"
               u" WHERE OrderHeader.OrderStatus='Settled'");
    // Comparing NULL with <> is not true in SQL, so without the IS NULL test the lines with no
    // item type would vanish from the sales.
    query.text(figures.orderReturns
                   ? u" and OrderDetail.ItemType='RETURN'"
                   : u" and (OrderDetail.ItemType IS NULL or OrderDetail.ItemType<>'RETURN')");
    query.location(u"OrderDetail.locationid");
    query.period(u"OrderDetail.lastupdatedate", start, end);
    // Without GROUP BY the sums still give one row when no line matches, but with NULL in it; the
    // callers' COALESCE turns that into 0.
    if (figures.groupColumn.length() > 0)
        query.text(zekString(u" GROUP BY OrderDetail.") + figures.groupColumn);
    query.text(u")");
}

void appendReturnsFigures(ReportQuery& query, const SaleFigures& figures, const zekString& start,
                          const zekString& end) {
    const LineMoneyColumns line = returnsColumns();
    query.text(u"(select ");
    if (figures.groupColumn.length() > 0)
        query.text(zekString(u"Returns.") + figures.groupColumn + u" as KeyID,");
    query.text(u"SUM(COALESCE(Returns.Quantity,0)) as ReturnsQuantity");
    query.text(summed(lineAmountSql(line), u"ReturnsAmount"));
    query.text(summed(lineDiscountSql(line), u"ReturnsDiscountAmount"));
    // The row keeps rates only: each tax at two places from its rate, as the customer's account counts it.
    query.text(summed(lineRateTaxesSql(line, u"Returns.Tax1Rate", u"Returns.Tax2Rate", u"Returns.Tax3Rate"),
                      u"ReturnsTaxAmount"));
    if (figures.perTax)
        for (const char16_t* n : {u"1", u"2", u"3"})
            query.text(summed(lineRateTaxSql(line, (zekString(u"Returns.Tax") + n + u"Rate").cStr()),
                              zekString(u"ReturnsTax") + n + u"Amount"));
    // The table keeps no cost: the product's own.
    if (figures.costs)
        query.text(summed(u"COALESCE(Returns.Quantity,0)*COALESCE(Product.ProductCost,0)", u"ReturnsCost"));
    query.text(u" FROM Returns");
    // An outer join, so a return whose product is not found keeps its amounts and counts with cost
    // 0.
    if (figures.costs) query.text(u" LEFT OUTER JOIN Product ON Returns.ProductID=Product.zekuid");
    query.text(u" WHERE 1=1");
    query.location(u"Returns.locationid");
    query.period(u"Returns.lastupdatedate", start, end);
    if (figures.groupColumn.length() > 0) query.text(zekString(u" GROUP BY Returns.") + figures.groupColumn);
    query.text(u")");
}

// With on "prods.zekuid" this writes " LEFT JOIN (...) sales ON prods.zekuid=sales.KeyID LEFT JOIN
// (...) orderreturns ON ...", and without a group column "(...) sales,(...) orderreturns,(...)
// returns". Each table is summed before it is joined; joining raw rows would pair 3 sale lines
// with 2 returns into 6 rows and inflate both sums. The figures are taken by value because
// orderReturns is switched between the calls.
void appendTakings(ReportQuery& query, SaleFigures figures, const zekString& on, const zekString& start,
                   const zekString& end) {
    const bool joined = figures.groupColumn.length() > 0;
    auto close = [&](const char16_t* alias, bool last) {
        query.text(zekString(u" ") + alias);
        if (joined) query.text(zekString(u" ON ") + on + u"=" + alias + u".KeyID");
        // The separator to the next table; after the last one it is left out so that the caller
        // can go on with its own text.
        if (!last) query.text(joined ? u" LEFT JOIN " : u",");
    };
    if (joined) query.text(u" LEFT JOIN ");
    figures.orderReturns = false;
    appendOrderLineFigures(query, u"Sales", figures, start, end);
    close(u"sales", false);
    figures.orderReturns = true;
    appendOrderLineFigures(query, u"OrderReturns", figures, start, end);
    close(u"orderreturns", false);
    appendReturnsFigures(query, figures, start, end);
    close(u"returns", true);
}
