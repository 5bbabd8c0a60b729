/*
 * Lets the user choose a report and a period and shows the result in a viewer inside the window.
 * offeredReports decides which names the list holds, and reportEntries ties names to closures that
 * call a generator and, in most cases, the preview; the two are joined by the name text alone. The
 * date buttons write periodStart and periodEnd. Display Report reads the selected name, clears the
 * viewer and has runReport find and call the closure, which gets the dialog itself and so reaches
 * the period, the viewer and an owner for its pickers.
 */
#include "app/reports/ReportViewerDialog.h"

#include "app/reports/customerReports.h"
#include "app/reports/employeeReports.h"
#include "app/reports/fulfilmentReports.h"
#include "app/reports/gasReports.h"
#include "app/reports/inventoryReports.h"
#include "app/reports/paymentReports.h"
#include "app/reports/salesReports.h"
#include "app/reports/taxReports.h"
#include "app/shell/App_Software.h"
#include "app/shell/RecordSelector.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/dialogs/zekMonthlyCalendarDialog.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

#include <functional>

namespace {

using Generator = std::function<void(ReportViewerDialog&)>;

// One report that runReport can start. The name is the lookup key, so it must equal the text in
// offeredReports apart from case, including its spelling.
struct ReportEntry {
    const char16_t* name;
    Generator run;
};

// Which picker a report needs before it runs: answers the key, or false when cancelled.
bool pickCustomer(ReportViewerDialog& dialog, zekString& key) {
    // Required by the selector but not used further: the reports here take the key alone.
    zekString name;
    RecordSelector selector;
    return selector.selectCustomer(&dialog, key, name, 0, 0, 0, 0) == 1;
}

// Shared last step of the closures: it shows what the generator has just put into the viewer, so
// it must come after the build call.
void preview(ReportViewerDialog& dialog) {
    zekString error;
    dialog.viewer.showPreview(error);
}

using PeriodGenerator = void (*)(zekReportViewer&, const zekString&, const zekString&);
using KeyedGenerator = void (*)(zekReportViewer&, const zekString&, const zekString&, const zekString&);

// A report over the chosen dates (and an empty key), previewed.
Generator periodReport(PeriodGenerator generator) {
    // The generator is captured by value, because the closure outlives this call: it is kept in
    // the static list. The dates are read from the dialog when the report runs, not when the list
    // is built.
    return [generator](ReportViewerDialog& d) {
        generator(d.viewer, d.periodStart, d.periodEnd);
        preview(d);
    };
}
Generator periodReport(KeyedGenerator generator) {
    // The compiler picks this overload for generators that take a fourth argument, so the entries
    // below look the same for both kinds.
    return [generator](ReportViewerDialog& d) {
        generator(d.viewer, d.periodStart, d.periodEnd, zekString());
        preview(d);
    };
}

// Every report the dispatcher knows; the list offers those of the edition.
const std::vector<ReportEntry>& reportEntries() {
    // Built once, on the first report run, and shared by later dialogs. The closures therefore
    // keep no dialog of their own and get the current one as an argument.
    static const std::vector<ReportEntry> entries = {
        {u"Inventory Count Report",
         [](ReportViewerDialog& d) {
             // A stock report takes no dates, so the chosen period has no effect on it; the same
             // goes for the inventory value and product costing reports.
             buildInventoryCountReport(d.viewer);
             preview(d);
         }},
        {u"Inventory Value Report",
         [](ReportViewerDialog& d) {
             buildInventoryValueReport(d.viewer);
             preview(d);
         }},
        {u"Customer Balance Sheet Report", periodReport(buildCustomerSummaryReport)},
        {u"Product Popularity Report", periodReport(buildProductPopularityReport)},
        {u"Commissions Report",
         [](ReportViewerDialog& d) {
             buildCommissionsReport(d.viewer, 1, d.periodStart, d.periodEnd);
             zekString error;
             // Calls showPreview itself, unlike the entries that use preview, so that a failure
             // can be shown with its reason.
             if (!d.viewer.showPreview(error)) showErrorMessage(&d, error, u"Error");
         }},
        {u"Commissions Detailed Report By Employee",
         [](ReportViewerDialog& d) {
             zekString key, name;
             RecordSelector selector;
             // Any answer other than 1 ends the run before something is built. displayReport has
             // already cleared the viewer, so it stays empty after a cancelled choice.
             if (selector.selectEmployee(&d, key, name) != 1) return;
             buildCommissionsDetailReport(d.viewer, 0, d.periodStart, d.periodEnd, key);
             preview(d);
         }},
        {u"Customer Ranking Report", periodReport(buildCustomerRankingReport)},
        {u"Tank Reconciliation Report",
         [](ReportViewerDialog& d) {
             zekString key, text;
             RecordSelector selector;
             // Two questions in a row, the tank and then the month; cancelling either one ends the
             // run.
             if (selector.selectFuelTank(&d, key, text) != 1) return;
             zekString monthText;
             int month = 0, year = 0;
             // The month and year picked here take the place of the dialog's period, which this
             // report does not read.
             if (!zekMonthlyCalendarDialog::getMonth(&d, monthText, month, year, zekString())) return;
             buildTankReconciliationReport(d.viewer, year, month, key);
         }},
        {u"Fuel Sales Report", periodReport(buildFuelSalesReport)},
        {u"Fuel Purchases Report", periodReport(buildFuelPurchasesReport)},
        {u"Fuel Purchases By Vendor Report",
         [](ReportViewerDialog& d) {
             zekString key, name;
             RecordSelector selector;
             if (selector.selectSupplier(&d, key, name, 0) != 1) return;
             // The same builder as for Fuel Purchases Report, which goes through periodReport and
             // so passes an empty key instead of a chosen supplier.
             buildFuelPurchasesReport(d.viewer, d.periodStart, d.periodEnd, key);
             preview(d);
         }},
        {u"Price Adjustments Report", periodReport(buildPriceAdjustmentsReport)},
        {u"Collected Taxes Report", periodReport(buildCollectedTaxesReport)},
        {u"Tender Information Report", periodReport(buildTenderInformationReport)},
        {u"Tax Report Totals", periodReport(buildTaxSummaryReport)},
        {u"Tax Report - Detailed", periodReport(buildTaxDetailsReport)},
        {u"Sales Report", periodReport(buildDetailedSalesReport)},
        {u"Revenue Report", periodReport(buildRevenueReport)},
        {u"Profit Report", periodReport(buildProfitReport)},
        // Offered with fulfilment, but it has no report of its own: the viewer stays empty.
        {u"Fullfillment Report - All Customers", [](ReportViewerDialog&) {}},
        {u"Fullfillment Report - By Customer",
         [](ReportViewerDialog& d) {
             zekString key;
             if (!pickCustomer(d, key)) return;
             buildFulfilmentByCustomerReport(d.viewer, d.periodStart, d.periodEnd, key);
             preview(d);
         }},
        {u"Fullfillment Report - Unshipped Orders",
         [](ReportViewerDialog& d) {
             // Takes no period: the chosen dates do not limit the unshipped orders.
             buildUnshippedOrdersReport(d.viewer, zekString());
             preview(d);
         }},
        {u"Received Payments Report", periodReport(buildReceivedPaymentsReport)},
        {u"Cellular Payments Report", periodReport(buildAirtimePaymentsReport)},
        {u"Cellular Repairs Report", periodReport(buildRepairsReport)},
        {u"Expenses Report", periodReport(buildExpensesReport)},
        {u"Product Costing Report",
         [](ReportViewerDialog& d) {
             buildProductCostingReport(d.viewer);
             preview(d);
         }},
        {u"Gratuity Report", periodReport(buildGratuityReport)},
        {u"Labor Report",
         [](ReportViewerDialog& d) { printLaborReport(d.viewer, d.periodStart, d.periodEnd); }},
        {u"Products Rented Out",
         [](ReportViewerDialog& d) {
             buildRentedOutProductsReport(d.viewer);
             preview(d);
         }},
        {u"Rental History By Customer",
         [](ReportViewerDialog& d) {
             zekString key;
             if (!pickCustomer(d, key)) return;
             // The chosen dates do not apply.
             buildRentalHistoryReport(d.viewer, key, zekString(), zekString());
             preview(d);
         }},
        {u"Rental History By Date",
         [](ReportViewerDialog& d) {
             // The counterpart of the entry above: the period is given and the customer key is
             // left empty.
             buildRentalHistoryReport(d.viewer, zekString(), d.periodStart, d.periodEnd);
             preview(d);
         }},
        {u"Payroll Report", periodReport(buildPayrollReport)},
    };
    return entries;
}

} // namespace

ReportViewerDialog::ReportViewerDialog() {
    setTitle(u"Reports");
}

ReportViewerDialog::~ReportViewerDialog() = default;

// Puts the names together from the edition's switches, in the order in which the list shows them.
// A plain edition that is no gas station gets 7 + 5 + 1 + 2 + 2 + 1 = 18 names, a plain gas
// station 7 + 8 + 1 + 2 + 1 = 19. A name added here needs an entry of the same name in
// reportEntries, or choosing it does nothing.
std::vector<zekString> ReportViewerDialog::offeredReports() {
    const App_Software* software = App_Software::getInstance();
    const bool gas = software->isGasStation();
    std::vector<zekString> names = {u"Inventory Count Report",
                                    u"Inventory Value Report",
                                    u"Product Popularity Report",
                                    u"Commissions Report",
                                    u"Commissions Detailed Report By Employee",
                                    u"Customer Balance Sheet Report",
                                    u"Customer Ranking Report"};
    // Gas stations get the fuel reports in place of the general tax, sales, revenue and profit
    // reports.
    if (gas)
        names.insert(names.end(),
                     {u"Tank Reconciliation Report", u"Fuel Sales Report", u"Fuel Purchases Report",
                      u"Fuel Purchases By Vendor Report", u"Price Adjustments Report",
                      u"Collected Taxes Report", u"Tender Information Report", u"Expenses Report"});
    else
        names.insert(names.end(), {u"Tax Report Totals", u"Tax Report - Detailed", u"Sales Report",
                                   u"Revenue Report", u"Profit Report"});
    // A gas station is not offered these, even with fulfilment switched on.
    if (software->isFulfillmentEnabled() && !gas)
        names.insert(names.end(),
                     {u"Fullfillment Report - All Customers", u"Fullfillment Report - By Customer",
                      u"Fullfillment Report - Unshipped Orders"});
    names.push_back(u"Received Payments Report");
    if (software->isCellular())
        names.insert(names.end(), {u"Cellular Payments Report", u"Cellular Repairs Report"});
    // Expenses Report is already in the gas station block, so adding it here just for the others
    // keeps it from appearing twice.
    if (!gas) names.insert(names.end(), {u"Expenses Report", u"Product Costing Report"});
    names.insert(names.end(), {u"Gratuity Report", u"Labor Report"});
    if (software->isRental())
        names.insert(names.end(),
                     {u"Products Rented Out", u"Rental History By Customer", u"Rental History By Date"});
    names.push_back(u"Payroll Report");
    return names;
}

void ReportViewerDialog::onOpening(WindowEvent&) {
    setTitle(u"Reports");
    setSize(1800, 1000);
    setCentered(1);
    // Ends with the separator, so that a bare file name can be appended below.
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    struct Button {
        zekButton* button;
        const char16_t* caption;
        const char16_t* image;
    };
    // The six buttons differ in caption and image alone. They all report to actionPerformed, which
    // tells them apart by id.
    for (const Button& b :
         {Button{&startDateButton, u"Start Date", u"calendar.gif"},
          Button{&endDateButton, u"End Date", u"calendar.gif"},
          Button{&displayButton, u"Display Report", u"refresh.gif"},
          Button{&exportButton, u"Export", u"export.gif"}, Button{&printButton, u"Print", u"print.gif"},
          Button{&closeButton, u"Close", u"cancel.gif"}}) {
        b.button->setText(b.caption);
        b.button->setImage(images + b.image, 0);
        b.button->setActionHandler(this);
    }
    startDateLabel.setText(u"Start Date:");
    endDateLabel.setText(u"End Date:");
    startDateLabel.setAlignment(0);
    endDateLabel.setAlignment(0);
    reportList.setTitle(u"Reports");

    zekTablePanel* content = getContentPanel();
    // Without a content panel nothing can be placed, and the report list is not filled either.
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    // The right-hand pair is wider than the others: the longest report names need it.
    for (int size : {zekTablePanel::FILL, 120, 120, 120, 120, 120, 10, 140, 140})
        content->addColumn(size, -1);
    // Ten rows, numbered 0 to 9. The viewer covers columns 0 to 5 and rows 0 to 7, and the report
    // list sits at the right in row 7, the one that takes the remaining height.
    for (int size : {30, 30, 30, 30, 10, 30, 10, zekTablePanel::FILL, 10, 30}) content->addRow(size, -1);
    content->add(&viewer, 0, 0, 6, 8);
    content->add(&startDateLabel, 7, 0, 2, 1);
    content->add(&startDateField, 7, 1, 1, 1);
    content->add(&startDateButton, 8, 1, 1, 1);
    content->add(&endDateLabel, 7, 2, 2, 1);
    content->add(&endDateField, 7, 3, 1, 1);
    content->add(&endDateButton, 8, 3, 1, 1);
    content->add(&displayButton, 7, 5, 2, 1);
    content->add(&reportList, 7, 7, 2, 1);
    content->add(&exportButton, 5, 9, 1, 1);
    content->add(&printButton, 7, 9, 1, 1);
    content->add(&closeButton, 8, 9, 1, 1);
    // The viewer's own tool bar prints and pages the preview; the dialog's Print and Export
    // buttons do nothing.
    content->add(&viewer.getToolBar(), 0, 9, 5, 1);
    // The fields just display the dates. Changes go through pickDate, which keeps the text and the
    // stored period in step.
    startDateField.setEnabled(0);
    endDateField.setEnabled(0);
    // Filled when still empty, so opening the dialog again does not repeat the names.
    if (reportList.getItemCount() == 0)
        for (const zekString& name : offeredReports()) reportList.addItem(name, name, 0);
}

// Closes like cancelAction but leaves 1 in result instead of 0.
void ReportViewerDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void ReportViewerDialog::cancelAction() {
    result = 0;
    closeWindow();
}

// Serves both ends of the period: the caller passes the member to change together with the field
// that displays it. The two dates are not compared with each other here.
void ReportViewerDialog::pickDate(const zekString& title, zekString& date, zekTextField& field) {
    zekString chosen;
    int day = 0, month = 0, year = 0;
    // A cancelled calendar leaves the earlier date and its field untouched.
    if (!zekCalendarDialog::getDate(this, chosen, day, month, year, title)) return;
    date = chosen;
    // getDate fills day, month, year, while this call takes year, month, day. All three are ints,
    // so the compiler would not notice a wrong order.
    field.setText(ymdFromParts(year, month, day));
}

// Picking a date does not refresh the report; the new period counts from the next Display Report.
void ReportViewerDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == closeButton.getId())
        cancelAction();
    else if (source == startDateButton.getId())
        pickDate(u"Filter Start Date", periodStart, startDateField);
    else if (source == endDateButton.getId())
        pickDate(u"Filter End Date", periodEnd, endDateField);
    else if (source == displayButton.getId())
        displayReport();
    // "Export" and "Print" do nothing: the viewer's tool bar prints.
}

void ReportViewerDialog::displayReport() {
    zekString caption, value;
    // Without a selection it stops here, before clear, so the report already in the viewer stays.
    if (!reportList.getSelected(caption, value)) {
        ::showWarningMessage(this, u"Please select the report you wish to view", zekString());
        return;
    }
    // Cleared before the new run, so the old report does not stay on view when a picker is
    // cancelled.
    viewer.clear();
    setFocus(&reportList);
    // The caption serves as the key; offeredReports' names were added as both caption and value,
    // so either would do.
    runReport(caption);
}

// Runs the first entry whose name matches, ignoring case, so a duplicate further down would never
// be reached. An unknown name does nothing and gives no message.
void ReportViewerDialog::runReport(const zekString& name) {
    for (const ReportEntry& entry : reportEntries())
        if (name.equalsNoCase(entry.name)) {
            entry.run(*this);
            return;
        }
}
