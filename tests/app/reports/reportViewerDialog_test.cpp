// The "Reports" dialog: the edition's report list, the date buttons, and the dispatcher that
// clears the viewer, runs the chosen generator over the range and previews it.
#include "app/reports/ReportViewerDialog.h"
#include "app/shell/App_Software.h"
#include "reportsFixture.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

#include <algorithm>

namespace {

using reporttest::ReportsTest;

class ReportViewerDialogTest : public ReportsTest {
protected:
    // Answers null both when no window is open and when the topmost one is of another type, so
    // callers assert before using it.
    template <class T> T* top() {
        if (scope.platform.live.empty()) return nullptr;
        return dynamic_cast<T*>(scope.platform.live.back()->getUserData());
    }
    // Picks the day in the calendar that the next press opens.
    void pickDay(const std::string& title, const char16_t* day) {
        // This only queues the step, which runs when the calendar is open and pumping. Title and
        // day are captured by value since pickDay has returned by then.
        scope.platform.then([this, title, day] {
            auto* calendar = top<zekCalendarDialog>();
            ASSERT_NE(calendar, nullptr);
            EXPECT_EQ(calendar->getTitle().toUtf8(), title);
            calendar->getCalendar().setSelectedDate(day);
            calendar->getOkButton().fireAction();
        });
    }
    // Finds a report by its shown text, ignoring letter case, and answers -1 when the list lacks
    // it. Callers pass the row to setScrollPos, which is how they choose the report to display.
    static int indexOf(ReportViewerDialog& dialog, const char16_t* name) {
        for (int i = 0; i < dialog.reportList.getItemCount(); ++i)
            if (dialog.reportList.itemAt(i)->displayText.equalsNoCase(name)) return i;
        return -1;
    }
    // Flattens all header lines into one string so that a caption can be searched for without
    // knowing which line or cell holds it.
    static std::string headerText(zekReportViewer& viewer) {
        std::string text;
        for (const ReportLine& line : viewer.getHeaderLines())
            for (const ReportCell& cell : line.cells) text += cell.text.toUtf8() + "|";
        return text;
    }

    zekFrame owner;
};

TEST_P(ReportViewerDialogTest, TheListFollowsTheEdition) {
    // These lead the list in each edition tested. The comparison below is of whole vectors, so
    // order counts as much as content.
    const std::vector<std::string> common = {"Inventory Count Report",
                                             "Inventory Value Report",
                                             "Product Popularity Report",
                                             "Commissions Report",
                                             "Commissions Detailed Report By Employee",
                                             "Customer Balance Sheet Report",
                                             "Customer Ranking Report"};
    // The block shared by three of the editions; the gas station edition replaces it with its
    // fuel, tax and tender reports.
    const std::vector<std::string> others = {"Tax Report Totals", "Tax Report - Detailed", "Sales Report",
                                             "Revenue Report", "Profit Report"};
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        const char16_t* edition;
        int fulfilment;
        std::vector<std::string> names;
    };
    // The fulfilment flag alone does not add reports: the gas station case has it set and lists no
    // fulfilment report, while the cellular case has it set and lists three.
    const std::vector<Case> cases = {
        {u"QuvoRetail", 0,
         join({common,
               others,
               {"Received Payments Report", "Expenses Report", "Product Costing Report", "Gratuity Report",
                "Labor Report", "Payroll Report"}})},
        {u"QuvoGasStation", 1,
         join({common,
               {"Tank Reconciliation Report", "Fuel Sales Report", "Fuel Purchases Report",
                "Fuel Purchases By Vendor Report", "Price Adjustments Report", "Collected Taxes Report",
                "Tender Information Report", "Expenses Report", "Received Payments Report", "Gratuity Report",
                "Labor Report", "Payroll Report"}})},
        {u"QuvoCellular", 1,
         join({common,
               others,
               {"Fullfillment Report - All Customers", "Fullfillment Report - By Customer",
                "Fullfillment Report - Unshipped Orders", "Received Payments Report",
                "Cellular Payments Report", "Cellular Repairs Report", "Expenses Report",
                "Product Costing Report", "Gratuity Report", "Labor Report", "Payroll Report"}})},
        {u"QuvoRental", 0,
         join({common,
               others,
               {"Received Payments Report", "Expenses Report", "Product Costing Report", "Gratuity Report",
                "Labor Report", "Products Rented Out", "Rental History By Customer", "Rental History By Date",
                "Payroll Report"}})},
    };
    for (const Case& c : cases) {
        // offeredReports() is static and takes no arguments, so the edition and the flag must be
        // set on the shared App_Software before it is asked.
        App_Software::getInstance()->setEditionKeyForTesting(c.edition);
        App_Software::getInstance()->setFulfillmentEnabled(c.fulfilment);
        std::vector<std::string> names;
        for (const zekString& name : ReportViewerDialog::offeredReports()) names.push_back(name.toUtf8());
        EXPECT_EQ(names, c.names) << zekString(c.edition).toUtf8();
    }
}

TEST_P(ReportViewerDialogTest, EveryReportNameFitsTheList) {
    // Text widths depend on the font, so the test fonts are pinned before anything is measured or
    // laid out.
    pinTestFonts();
    // The edition with the longest names.
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoCellular");
    App_Software::getInstance()->setFulfillmentEnabled(1);
    // The small image only gives the drawable something to measure text with; nothing is painted
    // on it.
    zekDrawable measure;
    ASSERT_EQ(1, measure.getNativeGraphic().createImage(10, 10));
    measure.setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    ReportViewerDialog dialog;
    scope.platform.then([&] {
        // The row rectangles are read after a repaint has laid the list out, and the check for an
        // empty list guards the access to the first one.
        dialog.getContentPanel()->repaint();
        ASSERT_FALSE(dialog.reportList.getRowRects().empty());
        const int width = dialog.reportList.getRowRects()[0].width;
        // Each row is drawn with a blank before its name.
        for (const zekString& name : ReportViewerDialog::offeredReports())
            EXPECT_LE(measure.getTextWidth(zekString(u" ") + name), width) << name.toUtf8();
        dialog.closeWindow();
    });
    dialog.showModal(&owner);
}

TEST_P(ReportViewerDialogTest, DisplayWithoutASelectionWarns) {
    ReportViewerDialog dialog; // never opened: its list is empty
    // The single header line is a marker: had displayReport cleared the viewer before looking at
    // the selection, the count below would be 0.
    dialog.viewer.addHeaderLine(0, 0, 0);
    dialog.displayReport();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Please select the report you wish to view");
    EXPECT_EQ(messages.boxes[0].caption, "");
    EXPECT_EQ(dialog.viewer.getHeaderLines().size(), 1u) << "the viewer stays as it was";
}

TEST_P(ReportViewerDialogTest, ARangeAndTwoReportsInTurn) {
    // One product with 2 at 10.00 inside September and 1 at 10.00 on the last day of August, so
    // the two ranges below give different sums.
    const std::string product = row("Product", {{"Name", "Widget"}});
    const std::string header = order("C1", "Settled", "20170905");
    line(header, "C1", product, "SALE", "2", "10", "20170905");
    line(header, "C1", product, "SALE", "1", "10", "20170831"); // before the start

    ReportViewerDialog dialog;
    // Each pump runs one step; a date button's calendar pumps the step after it.
    scope.platform.then([&] { dialog.endDateButton.fireAction(); });
    pickDay("Filter End Date", u"20170930");
    scope.platform.then([&] {
        // Only an end date: an open start.
        useDriver();
        dialog.reportList.setScrollPos(indexOf(dialog, u"Sales Report"));
        dialog.displayButton.fireAction();
        EXPECT_NE(headerText(dialog.viewer).find("Up to 09/30/2017"), std::string::npos);
        // The sales report stores one row per product, so the single product gives one row even
        // though the open start lets both lines count.
        EXPECT_EQ(dialog.viewer.getStoredRowCount(), 1u);
        EXPECT_EQ(dialog.endDateField.getText().toUtf8(), "20170930");
    });
    // The first report ran without a start date; this second calendar adds one while the end date
    // picked earlier stays in force, as the range in the next header shows.
    scope.platform.then([&] { dialog.startDateButton.fireAction(); });
    pickDay("Filter Start Date", u"20170901");
    scope.platform.then([&] {
        dialog.reportList.setScrollPos(indexOf(dialog, u"Revenue Report"));
        dialog.displayButton.fireAction();
        const std::string text = headerText(dialog.viewer);
        EXPECT_NE(text.find("REVENUE REPORT"), std::string::npos);
        EXPECT_EQ(text.find("DETAILED SALES REPORT"), std::string::npos) << "cleared in between";
        EXPECT_NE(text.find("09/01/2017 - 09/30/2017"), std::string::npos);
        zekString stored;
        ASSERT_TRUE(dialog.viewer.readStoredRow(0, stored));
        // 2 × 10.00 from the line of September 5; counting the August line as well would give
        // 30.00.
        EXPECT_EQ(reporttest::normalised(extractTagValue(stored, u"GrossSales")), "20.00");
        dialog.exportButton.fireAction();
        dialog.printButton.fireAction();
        EXPECT_TRUE(messages.boxes.empty()) << "Export and Print do nothing";
        dialog.closeButton.fireAction();
    });
    dialog.showModal(&owner);
    // Closing by the button leaves 0, whereas the default action leaves 1, as the next test
    // expects. The chosen period can still be read from the dialog after it has closed.
    EXPECT_EQ(dialog.result, 0);
    EXPECT_EQ(dialog.periodStart.toUtf8(), "20170901");
    EXPECT_EQ(dialog.periodEnd.toUtf8(), "20170930");
}

TEST_P(ReportViewerDialogTest, DefaultActionClosesAndUnknownNamesDoNothing) {
    ReportViewerDialog dialog;
    scope.platform.then([&] {
        EXPECT_EQ(dialog.reportList.getItemCount(),
                  static_cast<int>(ReportViewerDialog::offeredReports().size()));
        // The marker line again: a name the dispatcher does not know must leave the viewer
        // uncleared.
        dialog.viewer.addHeaderLine(0, 0, 0);
        dialog.runReport(u"No Such Report");
        EXPECT_EQ(dialog.viewer.getHeaderLines().size(), 1u);
        dialog.runReport(u"fullfillment report - all customers");
        EXPECT_EQ(dialog.viewer.getHeaderLines().size(), 1u) << "runs no generator";
        dialog.defaultAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(dialog.result, 1);
}

// The preview prints and pages through the viewer's own tool bar, which the dialog shows.
TEST_P(ReportViewerDialogTest, TheViewersToolBarStandsOnTheDialog) {
    ReportViewerDialog dialog;
    bool placed = false;
    scope.platform.then([&] {
        // The parent is compared while the dialog is open, since the tool bar's place on the panel
        // is what the user would see.
        placed = dialog.viewer.getToolBar().getParent() == dialog.getContentPanel();
        dialog.closeButton.fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_TRUE(placed);
}

TEST_P(ReportViewerDialogTest, AFailingCommissionsReportSaysSoTwice) {
    // Without its table the commissions query fails, which is the failure the test wants to see
    // reported.
    sql("DROP TABLE CommissionsPayment");
    ReportViewerDialog dialog;
    useDriver();
    dialog.runReport(u"Commissions Report");
    const std::vector<std::string> shown = captions();
    // The first box has the viewer's caption and the second comes from the commissions path; both
    // carry the same text, which names the table that could not be read.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Report Error");
    EXPECT_EQ(shown[1], "Error");
    EXPECT_EQ(messages.boxes[0].text, messages.boxes[1].text);
    EXPECT_NE(messages.boxes[1].text.find("CommissionsPayment"), std::string::npos) << messages.boxes[1].text;
    // Another report that fails shows the viewer's box only.
    messages.boxes.clear();
    sql("DROP TABLE CashTip");
    dialog.runReport(u"Gratuity Report");
    EXPECT_EQ(captions(), std::vector<std::string>{"Report Error"});
}

TEST_P(ReportViewerDialogTest, ACancelledPickerRunsNoReport) {
    // The rental and fulfilment names below are not on this edition's list, yet each is expected
    // to open its picker, so runReport goes by the name and not by the list offered.
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoGasStation");
    for (const char16_t* name : {u"Rental History By Customer", u"Fullfillment Report - By Customer",
                                 u"Commissions Detailed Report By Employee",
                                 u"Fuel Purchases By Vendor Report", u"Tank Reconciliation Report"}) {
        ReportViewerDialog dialog;
        // Without this flag an unknown name would pass too, as it also leaves the viewer empty.
        bool asked = false;
        scope.platform.then([&] {
            // The dialog itself is never shown here, so the topmost window during the step is the
            // picker. The base class is enough because only cancelAction is needed, whichever
            // picker it is.
            zekWindow* picker =
                scope.platform.live.empty() ? nullptr : scope.platform.live.back()->getUserData();
            asked = picker != nullptr;
            if (picker) picker->cancelAction();
        });
        dialog.runReport(name);
        EXPECT_TRUE(asked) << zekString(name).toUtf8();
        // No header lines and no prepared report mean that the choice is asked for before anything
        // is built.
        EXPECT_TRUE(dialog.viewer.getHeaderLines().empty()) << zekString(name).toUtf8();
        EXPECT_EQ(dialog.viewer.isPrepared(), 0) << zekString(name).toUtf8();
        // Drops a step that was not consumed, so it cannot run against the next report's picker.
        scope.platform.script.clear();
    }
}

// Each test runs twice, with false for the native connection and true for the ODBC driver.
INSTANTIATE_TEST_SUITE_P(Drivers, ReportViewerDialogTest, ::testing::Bool(), reporttest::driverName);

} // namespace
