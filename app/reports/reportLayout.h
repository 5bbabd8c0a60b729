#pragma once

#include "database/sqlForms.h"
#include "foundation/zekColor.h"
#include "foundation/zekString.h"

#include <initializer_list>

class zekReportViewer;

// What every report generator shares: the header frame (title, blank line, period caption,
// column captions, rule line), the cell styles, and the statement with its values bound.

// Text colour of every header cell.
extern const zekColor reportTextColor;

// "start - end", "Since start" or "Up to end" into the last header line, then a fresh header
// line for the captions; nothing unless a bound is eight characters long.
void addPeriodCaption(zekReportViewer& viewer, const zekString& start, const zekString& end);

// How a detail cell is drawn and whether its column is summed.
enum class ReportCellStyle { Detail, Total, BoldTotal };

struct ReportColumn {
    const char16_t* caption;
    const char16_t* field;
    int weight;
    int alignment; // 0 left, 2 right, 4 centred
    int type;
    ReportCellStyle style = ReportCellStyle::Detail;
    int captionAlignment = -1; // -1: that of the cell
};

// What a few reports draw differently from the standard styles.
struct ReportLook {
    int titleAlignment = 4;
    int titleSize = 12;
    int boldCaptions = 0;
    const char16_t* detailFont = u"ARIAL";
    int detailSize = 9;
    bool headerColouredDetail = false; // detail text in reportTextColor
};

// A header line (0, 0, 0) holding one cell of weight 100.
void addReportTitleLine(zekReportViewer& viewer, const zekString& text, int alignment, int size, int bold,
                        const zekColor& color);
// Steps of the frame up to the captions: title, blank line, and, when asked, the period caption.
void beginReportHeader(zekReportViewer& viewer, const zekString& title, const zekString& start,
                       const zekString& end, bool withPeriod, const ReportLook& look = ReportLook());
// A caption-style cell of weight 100 into the last header line.
void addReportCaptionCell(zekReportViewer& viewer, const zekString& text, int alignment);
// The captions into the last header line, the rule line, and the detail line.
void addReportColumns(zekReportViewer& viewer, std::initializer_list<ReportColumn> columns,
                      const ReportLook& look = ReportLook());

// The current business location ("1" when none was chosen).
zekString reportLocationId();

// A report statement: text pieces, each value bound to a "?" marker in the order written.
class ReportQuery {
public:
    ReportQuery& text(const zekString& piece);
    // piece, then the value's marker.
    ReportQuery& value(const zekString& piece, const zekString& value);
    // The same only when the value is given.
    ReportQuery& given(const zekString& piece, const zekString& value);
    // " and <column>>=?" and " and <column><=?" for the bounds that are given.
    ReportQuery& period(const zekString& column, const zekString& start, const zekString& end);
    // " and <column>=?" with the current location.
    ReportQuery& location(const zekString& column);

    SqlStatement statement;
};

// The commission of one order line: a percentage of its discounted quantity x price before tax,
// at the line's own rate, unrounded.
const zekString& lineCommissionSql();

// Sums over the rows that statements of takings read, as one derived table, each line counted at
// the two places its order stores (add-ons included). The settled order lines (the sale lines, or
// the order returns) give <prefix>Quantity, <prefix>Amount, <prefix>DiscountAmount and
// <prefix>TaxAmount; with perTax also <prefix>Tax1Amount to <prefix>Tax3Amount, with costs
// <prefix>Cost and, for the sale lines alone, <prefix>CommissionAmount. With a group column the
// sums are per its value, given as KeyID; without, one row.
struct SaleFigures {
    bool orderReturns = false;
    zekString groupColumn; // of OrderDetail, or of Returns for the returns' figures
    bool perTax = false;
    bool costs = false;
};
void appendOrderLineFigures(ReportQuery& query, const zekString& prefix, const SaleFigures& figures,
                            const zekString& start, const zekString& end);
// The same over the stand-alone returns, prefix "Returns": their tax from the stored rates, their
// cost (with costs) at the product's cost, since the row keeps none.
void appendReturnsFigures(ReportQuery& query, const SaleFigures& figures, const zekString& start,
                          const zekString& end);
// The three as derived tables "sales", "orderreturns" and "returns". Without a group column they
// stand side by side (one row each, so one row in all); with one, each is LEFT JOINed on
// "<on>=<alias>.KeyID".
void appendTakings(ReportQuery& query, SaleFigures figures, const zekString& on, const zekString& start,
                   const zekString& end);
