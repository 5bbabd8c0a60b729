/*
 * Checks the two outputs of zekMailingLabels: a print job, whose PDF is read back as text and as
 * decoded barcodes, and the screen, where pixels are probed. A job runs through beginPrint, print
 * and endPrint in that order; print uses up the labels, while painting leaves them in place.
 * Labels fill the cells of a sheet one after another, a label with several copies takes several
 * cells, and data that cannot be encoded costs a cell its symbol but not its caption.
 */
#include "output/zekMailingLabels.h"

#include "output/barcodes.h"
#include "output/support/pdfOutput.h"
#include "output/support/runCommand.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

using apptest::DataFolder;
using outputtest::pdfPageCount;
using outputtest::pdfText;
using outputtest::PrintToPdf;

namespace {

// Pads to four digits, so 31 with the prefix "Item " gives "Item 0031". Equal lengths keep one
// number from being found inside a longer one.
zekString numbered(const char16_t* prefix, int n) {
    zekString text = zekString::fromInt(n);
    text.padLeft(4, u'0');
    return zekString(prefix) + text;
}

} // namespace

TEST(MailingLabels, TheDefaultSheetHasThreeColumnsOfTenRows) {
    zekMailingLabels sheet;
    // The sheet is symmetrical at this size. The third column starts at 114 + 2 * 1648 = 3410 and
    // ends at 4986, which leaves 114 of 5100; the tenth row starts at 5700 and ends at 6300, which
    // leaves 300 of 6600. The casts drop fractions before comparing.
    const zekMailingLabels::Geometry g = sheet.computeGeometry(5100, 6600);
    EXPECT_EQ(114, static_cast<int>(g.cellX(0)));
    EXPECT_EQ(3, sheet.getColumns());
    EXPECT_EQ(10, sheet.getRows());
    EXPECT_EQ(1576, static_cast<int>(g.labelWidth));
    EXPECT_EQ(600, static_cast<int>(g.labelHeight));
    EXPECT_EQ(114 + 2 * (1576 + 72), static_cast<int>(g.cellX(2)));
    EXPECT_EQ(300 + 9 * 600, static_cast<int>(g.cellY(9)));
}

TEST(MailingLabels, ThirtyOneLabelsPrintOnTwoPagesAndTheirBarcodesDecode) {
    if (!toolAvailable("zbarimg") || !toolAvailable("pdftoppm"))
        GTEST_SKIP() << "zbarimg or pdftoppm missing";
    DataFolder folder;
    PrintToPdf pdf(folder.path());
    {
        zekMailingLabels sheet;
        sheet.setDefaultLayout();
        // One label more than the 3 * 10 cells of a sheet, so the last must open a second page.
        for (int n = 1; n <= 31; ++n)
            sheet.addBarcodeLabel(numbered(u"SKU", n), kBarcodeCode128Auto, 1, numbered(u"Item ", n));
        ASSERT_EQ(1, sheet.beginPrint());
        sheet.print();
        EXPECT_TRUE(sheet.getLabels().empty());
        sheet.endPrint();
    }
    ASSERT_EQ(2, pdfPageCount(pdf.path(1)));
    const std::string text = pdfText(pdf.path(1));
    const std::string first = text.substr(0, text.find('\f'));
    const std::string second = text.substr(text.find('\f') + 1);
    EXPECT_EQ(30, countOf(first, "Item "));
    EXPECT_EQ(1, countOf(second, "Item "));
    EXPECT_NE(std::string::npos, second.find("Item 0031"));

    const std::string prefix = folder.path() + "/sheet";
    // Renders the first page alone. With two pages in the file the page number has one digit,
    // hence the "-1.png" read below.
    ASSERT_EQ(0, runCommand("pdftoppm -r 200 -png -f 1 -l 1 " + pdf.path(1) + " " + prefix).exitCode);
    CommandResult decoded = runCommand("zbarimg --quiet --raw " + prefix + "-1.png 2>/dev/null");
    // The set makes the order of decoding irrelevant and drops repeats, so 30 entries mean 30
    // different symbols were read.
    std::set<std::string> found;
    std::istringstream lines(decoded.output);
    for (std::string line; std::getline(lines, line);) found.insert(line);
    EXPECT_EQ(30u, found.size()) << decoded.output;
    EXPECT_EQ(1u, found.count("SKU0001"));
    EXPECT_EQ(1u, found.count("SKU0030"));
}

TEST(MailingLabels, CopiesFillConsecutiveCellsAndABadSymbolLeavesOnlyItsCaption) {
    DataFolder folder;
    PrintToPdf pdf(folder.path());
    {
        zekMailingLabels sheet;
        sheet.addBarcodeLabel(u"4006381333931", kBarcodeEan13, 4, u"Four copies");
        // Zero copies still takes one cell, as the count of its caption shows. The number is
        // refused as EAN-13, so that cell has no symbol.
        sheet.addBarcodeLabel(u"12345", kBarcodeEan13, 0, u"Not a product number");
        ASSERT_EQ(1, sheet.beginPrint());
        sheet.print();
        sheet.endPrint();
    }
    ASSERT_EQ(1, pdfPageCount(pdf.path(1)));
    const std::string text = pdfText(pdf.path(1));
    EXPECT_EQ(4, countOf(text, "Four copies"));
    EXPECT_EQ(1, countOf(text, "Not a product number"));
    // Returns instead of skipping, because the page and caption checks above have already been
    // made and should count.
    if (!toolAvailable("zbarimg") || !toolAvailable("pdftoppm")) return;
    // The symbol decodes (the decoder reports equal symbols once); the refused number gives none.
    const std::string prefix = folder.path() + "/copies";
    ASSERT_EQ(0, runCommand("pdftoppm -r 200 -png " + pdf.path(1) + " " + prefix).exitCode);
    CommandResult decoded = runCommand("zbarimg --quiet --raw " + prefix + "-1.png 2>/dev/null");
    EXPECT_EQ("4006381333931\n", decoded.output);
}

TEST(MailingLabels, WithoutAPrintJobNothingIsPrintedAndTheLabelsStay) {
    zekMailingLabels sheet;
    sheet.addBarcodeLabel(u"A1", kBarcodeCode39, 2, u"");
    // With no beginPrint before it, print must neither draw nor use up labels, so the label keeps
    // both its copies. endPrint without a job has no effect either.
    sheet.print();
    ASSERT_EQ(1u, sheet.getLabels().size());
    EXPECT_EQ(2, sheet.getLabels()[0].copies);
    sheet.endPrint();
    EXPECT_EQ(0, sheet.isPrinting());
}

TEST(MailingLabels, TheScreenShowsTheFirstSheetAsFarAsTheComponentIsTall) {
    struct Case {
        int height;
        int cellsShown;
    };
    // 100 pixels stand for an inch of page height: five rows fit in 600 pixels, all ten in 1200.
    for (const Case& c : {Case{1200, 30}, Case{600, 15}}) {
        zekMailingLabels sheet;
        // Ten labels more than a sheet holds, so the count below is limited by the cells that fit
        // and not by the labels.
        for (int n = 1; n <= 40; ++n) sheet.addBarcodeLabel(numbered(u"A", n), kBarcodeCode39, 1, u"");
        zekDrawable screen;
        screen.getNativeGraphic().createImage(500, c.height);
        sheet.setBounds(0, 0, 500, c.height);
        sheet.paint(&screen, sheet.getBounds());
        // The sheet is drawn 6 pixels in from the edges, so 500 leaves 488 in width, and eleven
        // inches give 1100 in height. With rows 100 pixels high below a margin of 50, the fifth
        // ends at 6 + 50 + 500 = 556 and fits into 600, while the sixth would end at 656.
        const zekMailingLabels::Geometry g = sheet.computeGeometry(488, 1100);
        int shown = 0;
        // Goes two rows past the ten of the sheet, so anything drawn below it would be counted
        // too.
        for (int r = 0; r < 12; ++r)
            for (int col = 0; col < 3; ++col) {
                const int x = 6 + static_cast<int>(g.cellX(col) + g.labelWidth / 2);
                const int y = 6 + static_cast<int>(g.cellY(r) + g.labelHeight / 2);
                int dark = 0;
                // Scans 41 pixels across the middle of the cell, where the bars of a symbol would
                // be crossed. More than three black ones count as a symbol; positions for which
                // getPixel reports failure add nothing.
                for (int dx = -20; dx <= 20; ++dx) {
                    zekColor p;
                    if (screen.getNativeGraphic().getPixel(x + dx, y, p)) dark += p.red == 0 && p.green == 0;
                }
                shown += dark > 3;
            }
        EXPECT_EQ(c.cellsShown, shown) << c.height;
        EXPECT_EQ(40u, sheet.getLabels().size()) << "the screen uses no label up";
    }
}

// A product with an empty SKU of type DATAMATRIX (or one of only a NUL) once took the whole
// program down inside the encoder; now its cell keeps just its caption.
TEST(MailingLabels, AnEmptyDataMatrixLeavesItsCellWithoutASymbol) {
    DataFolder folder;
    PrintToPdf pdf(folder.path());
    zekString nul;
    // This string has length 1, so a check for an empty string alone would not catch it.
    nul.appendChar(u'\0');
    {
        zekMailingLabels sheet;
        sheet.addBarcodeLabel(u"", kBarcodeDataMatrix, 1, u"Empty SKU");
        sheet.addBarcodeLabel(nul, kBarcodeDataMatrix, 1, u"Only a NUL");
        // Comes after the two refused labels to show that the sheet carries on past them.
        sheet.addBarcodeLabel(u"SKU-7", kBarcodeDataMatrix, 1, u"Real SKU");
        ASSERT_EQ(1, sheet.beginPrint());
        sheet.print();
        sheet.endPrint();
    }
    ASSERT_EQ(1, pdfPageCount(pdf.path(1)));
    const std::string text = pdfText(pdf.path(1));
    EXPECT_EQ(1, countOf(text, "Empty SKU"));
    EXPECT_EQ(1, countOf(text, "Only a NUL"));
    EXPECT_EQ(1, countOf(text, "Real SKU"));

    // On screen too, and the drawer says why.
    zekDrawable screen;
    screen.getNativeGraphic().createImage(200, 200);
    for (const zekString& data : {zekString(), nul}) {
        // Both strings must end in the same way: a result of 0 and a text that the caller can
        // show.
        EXPECT_EQ(0, drawBarcode(screen, data, kBarcodeDataMatrix, zekRect(0, 0, 200, 200)));
        EXPECT_EQ("Data Matrix cannot encode this data.", getBarcodeLastError().toUtf8());
    }
}
