#include "app/reports/reportLayout.h"

#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "output/zekReportViewer.h"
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
    viewer.addHeaderLine(0, 0, 0);
    if (withPeriod) addPeriodCaption(viewer, start, end);
}

void addReportCaptionCell(zekReportViewer& viewer, const zekString& text, int alignment) {
    viewer.addHeaderCell(text, 100, alignment, 1, kWhite, reportTextColor, u"Arial", 10, 0, 0, 0, 0);
}

void addReportColumns(zekReportViewer& viewer, std::initializer_list<ReportColumn> columns,
                      const ReportLook& look) {
    for (const ReportColumn& c : columns)
        viewer.addHeaderCell(c.caption, c.weight, c.captionAlignment < 0 ? c.alignment : c.captionAlignment,
                             1, kWhite, reportTextColor, u"Arial", 10, look.boldCaptions, 0, 0, 0);
    viewer.addHeaderLine(0, 0, 1);
    viewer.beginLine(0, 0, 0);
    for (const ReportColumn& c : columns) {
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
    if (auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase())) {
        const zekString id = db->getLocationId();
        if (id.length() > 0) return id;
    }
    return zekString(u"1");
}

ReportQuery& ReportQuery::text(const zekString& piece) {
    statement.text.append(piece);
    return *this;
}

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

ReportQuery& ReportQuery::period(const zekString& column, const zekString& start, const zekString& end) {
    given(zekString(u" and ") + column + u">=", start);
    return given(zekString(u" and ") + column + u"<=", end);
}

ReportQuery& ReportQuery::location(const zekString& column) {
    return value(zekString(u" and ") + column + u"=", reportLocationId());
}

namespace {

// amount, discount of a row as SQL over its quantity and price columns.
zekString amountOf(const zekString& quantity, const zekString& price) {
    return zekString(u"COALESCE(") + quantity + u",0)*COALESCE(" + price + u",0)";
}

} // namespace

void appendOrderLineFigures(ReportQuery& query, const zekString& prefix, const SaleFigures& figures,
                            const zekString& start, const zekString& end) {
    const zekString amount = amountOf(u"OrderDetail.OrderQuantity", u"OrderDetail.UnitPrice");
    const zekString discount = amount + u"*COALESCE(OrderDetail.DiscountRate,0)/100.0";
    query.text(u"(select ");
    if (figures.groupColumn.length() > 0)
        query.text(zekString(u"OrderDetail.") + figures.groupColumn + u" as KeyID,");
    query.text(zekString(u"SUM(COALESCE(OrderDetail.OrderQuantity,0)) as ") + prefix + u"Quantity,");
    query.text(zekString(u"SUM(") + amount + u") as " + prefix + u"Amount,");
    query.text(zekString(u"SUM(") + discount + u") as " + prefix + u"DiscountAmount,");
    query.text(zekString(u"SUM(COALESCE(OrderDetail.Tax1Amount,0)+COALESCE(OrderDetail.Tax2Amount,0)+"
                         u"COALESCE(OrderDetail.Tax3Amount,0)) as ") +
               prefix + u"TaxAmount");
    if (figures.perTax)
        for (const char16_t* n : {u"1", u"2", u"3"})
            query.text(zekString(u",SUM(COALESCE(OrderDetail.Tax") + n + u"Amount,0)) as " + prefix + u"Tax" +
                       n + u"Amount");
    if (figures.costs) {
        query.text(zekString(u",SUM((") + amount + u"-" + discount +
                   u")*COALESCE(OrderDetail.CommissionRate,0)/100.0) as " + prefix + u"CommissionAmount");
        query.text(zekString(u",SUM(") + amountOf(u"OrderDetail.OrderQuantity", u"OrderDetail.ProductCost") +
                   u") as " + prefix + u"Cost");
    }
    query.text(u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.zekuid"
               u" WHERE OrderHeader.OrderStatus='Settled'");
    query.text(figures.orderReturns
                   ? u" and OrderDetail.ItemType='RETURN'"
                   : u" and (OrderDetail.ItemType IS NULL or OrderDetail.ItemType<>'RETURN')");
    query.location(u"OrderDetail.locationid");
    query.period(u"OrderDetail.lastupdatedate", start, end);
    if (figures.groupColumn.length() > 0)
        query.text(zekString(u" GROUP BY OrderDetail.") + figures.groupColumn);
    query.text(u")");
}

void appendReturnsFigures(ReportQuery& query, const SaleFigures& figures, const zekString& start,
                          const zekString& end) {
    const zekString amount = amountOf(u"Returns.Quantity", u"Returns.UnitPrice");
    query.text(u"(select ");
    if (figures.groupColumn.length() > 0)
        query.text(zekString(u"Returns.") + figures.groupColumn + u" as KeyID,");
    query.text(u"SUM(COALESCE(Returns.Quantity,0)) as ReturnsQuantity,");
    query.text(zekString(u"SUM(") + amount + u") as ReturnsAmount,");
    query.text(zekString(u"SUM(") + amount +
               u"*COALESCE(Returns.DiscountRate,0)/100.0) as ReturnsDiscountAmount,");
    query.text(zekString(u"SUM(") + amount + u"*COALESCE(Returns.Tax1Rate,0)/100.0)+SUM(" + amount +
               u"*COALESCE(Returns.Tax2Rate,0)/100.0)+SUM(" + amount +
               u"*COALESCE(Returns.Tax3Rate,0)/100.0) as ReturnsTaxAmount");
    if (figures.perTax)
        for (const char16_t* n : {u"1", u"2", u"3"})
            query.text(zekString(u",SUM(") + amount + u"*COALESCE(Returns.Tax" + n +
                       u"Rate,0)/100.0) as ReturnsTax" + n + u"Amount");
    query.text(u" FROM Returns WHERE 1=1");
    query.location(u"Returns.locationid");
    query.period(u"Returns.lastupdatedate", start, end);
    if (figures.groupColumn.length() > 0) query.text(zekString(u" GROUP BY Returns.") + figures.groupColumn);
    query.text(u")");
}

void appendTakings(ReportQuery& query, SaleFigures figures, const zekString& on, const zekString& start,
                   const zekString& end) {
    const bool joined = figures.groupColumn.length() > 0;
    auto close = [&](const char16_t* alias, bool last) {
        query.text(zekString(u" ") + alias);
        if (joined) query.text(zekString(u" ON ") + on + u"=" + alias + u".KeyID");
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
