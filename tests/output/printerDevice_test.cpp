// The printer devices and reports that components below the printing layer print through: a
// multi-grid and report rows printed on real PDF pages and read back.

#include "output/genericReportServices.h"
#include "output/printerDeviceServices.h"
#include "output/support/pdfOutput.h"
#include "ui/grids/zekMultiGrid.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

namespace {

// Installs the provider for one scope and clears it to null afterwards, even when an ASSERT leaves
// the test early, so that no later test inherits it.
struct ProviderScope {
    ProviderScope() { setPrinterDeviceProvider(&zekPrinterDevices()); }
    ~ProviderScope() { setPrinterDeviceProvider(nullptr); }
};

TEST(PrinterDevice, AMultiGridPrintsItsTitleAndCellsOnAPdfPage) {
    apptest::DataFolder folder;
    // Must stand before the print call, since it installs the factory that sends an opened printer
    // to a PDF.
    outputtest::PrintToPdf pdf(folder.path());
    ProviderScope provider;

    zekMultiGrid grid;
    grid.setBounds(0, 0, 800, 400);
    grid.setTitle(u"Daily Summary");
    grid.addGrid(100);
    const zekColor blue(40, 70, 140);
    const zekColor white(255, 255, 255);
    const int sales = grid.addTable(0, u"Store Sales", 1, 1, 1, blue, white);
    grid.addColumn(sales, u"Item", 0, 60, 1, 0);
    grid.addColumn(sales, u"Amount", 2, 40, 18, 1);
    const int first = grid.addRow(sales, 0, 0);
    // Cells are addressed by the table and row numbers that addTable and addRow returned, plus the
    // column's title.
    grid.setValue(sales, first, u"Item", u"Prepaid card");
    grid.setValue(sales, first, u"Amount", u"25.00");
    const int second = grid.addRow(sales, 0, 0);
    grid.setValue(sales, second, u"Item", u"Phone case");
    grid.setValue(sales, second, u"Amount", u"19.99");

    // The grid opens its own printer through the provider. One opened printer means that the
    // output is in path(1), which is why the count is asserted before the text is read.
    ASSERT_EQ(grid.print(), 1);
    ASSERT_EQ(pdf.opened(), 1);
    const std::string text = outputtest::pdfText(pdf.path(1));
    for (const char* expected :
         {"Daily Summary", "Store Sales", "Prepaid card", "25.00", "Phone case", "19.99"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
}

TEST(PrinterDevice, NoDrawableUntilThePrinterIsOpen) {
    apptest::DataFolder folder;
    outputtest::PrintToPdf pdf(folder.path());
    std::unique_ptr<IPrinterDevice> device = zekPrinterDevices().createPrinter();
    ASSERT_NE(device, nullptr);
    // Before open() there is no surface, so callers must be ready for a null drawable, and
    // startDoc() fails.
    EXPECT_EQ(device->getDrawable(), nullptr);
    EXPECT_EQ(device->startDoc(), 0);
    ASSERT_EQ(device->open(u""), 1);
    EXPECT_NE(device->getDrawable(), nullptr);
    EXPECT_EQ(device->startDoc(), 1);
    // Ends the started document without finishing it, so the test leaves no open job.
    EXPECT_EQ(device->abortDoc(), 1);
}

} // namespace

namespace {

// The report that the data table prints through, on a real PDF page.
TEST(GenericReportService, RowsFedThroughTheSeamArePrintedAndTheResultSaysSo) {
    // The report is taken straight from zekGenericReports(), so no ProviderScope is needed here.
    apptest::DataFolder folder;
    outputtest::PrintToPdf pdf(folder.path());
    std::unique_ptr<IGenericReport> report = zekGenericReports().createReport();
    ASSERT_NE(report, nullptr);
    report->setTitle(u"12/27/2026", u"Customers", u"All locations");
    report->addColumn(u"Name", 2, 4);
    report->addColumn(u"Owed", 1, 4);
    const char16_t* rows[][2] = {{u"Dana Ruiz", u"40.00"}, {u"Lee Park", u"12.50"}};
    for (const auto& row : rows) {
        // The column was added as "Name" and is filled as "name". The names must still reach the
        // page, so the lookup may not depend on case.
        report->setCell(u"name", row[0]);
        report->setCell(u"Owed", row[1]);
        // Closes the row; the next setCell calls fill a new one.
        report->endRow();
    }
    EXPECT_EQ(report->printReport(), 1);
    ASSERT_EQ(pdf.opened(), 1);
    const std::string text = outputtest::pdfText(pdf.path(1));
    for (const char* expected : {"Customers", "All locations", "Dana Ruiz", "40.00", "Lee Park", "12.50"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;

    // A report that was never fed a row prints nothing and says so.
    std::unique_ptr<IGenericReport> empty = zekGenericReports().createReport();
    // The count of opened printers stays at 1 as well, so an empty report has to be refused before
    // a printer is opened.
    EXPECT_EQ(empty->printReport(), 0);
    EXPECT_EQ(pdf.opened(), 1);
}

} // namespace
