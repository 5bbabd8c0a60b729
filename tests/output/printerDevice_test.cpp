// The printer devices that components below the printing layer print through: a multi-grid
// printed on a real PDF page and read back.

#include "output/printerDeviceServices.h"
#include "output/support/pdfOutput.h"
#include "ui/grids/zekMultiGrid.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

namespace {

struct ProviderScope {
    ProviderScope() { setPrinterDeviceProvider(&zekPrinterDevices()); }
    ~ProviderScope() { setPrinterDeviceProvider(nullptr); }
};

TEST(PrinterDevice, AMultiGridPrintsItsTitleAndCellsOnAPdfPage) {
    apptest::DataFolder folder;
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
    grid.setValue(sales, first, u"Item", u"Prepaid card");
    grid.setValue(sales, first, u"Amount", u"25.00");
    const int second = grid.addRow(sales, 0, 0);
    grid.setValue(sales, second, u"Item", u"Phone case");
    grid.setValue(sales, second, u"Amount", u"19.99");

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
    EXPECT_EQ(device->getDrawable(), nullptr);
    EXPECT_EQ(device->startDoc(), 0);
    ASSERT_EQ(device->open(u""), 1);
    EXPECT_NE(device->getDrawable(), nullptr);
    EXPECT_EQ(device->startDoc(), 1);
    EXPECT_EQ(device->abortDoc(), 1);
}

} // namespace
