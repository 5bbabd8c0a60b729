/*
 * Tests the barcode encoders and the drawer from both ends. Whole symbols are drawn, saved as PNG
 * and read back by command-line decoders, while pattern strings and code values are compared with
 * ones worked out by hand. Pixel reads check where a symbol lands and that refused data leaves the
 * page alone. The decoding tests skip themselves when their tool is not installed, so a run
 * without zbarimg and dmtxread shows nothing about readability.
 */
#include "foundation/support/fileTestSupport.h"
#include "output/barcodeEanUpc.h"
#include "output/barcodeLinear.h"
#include "output/barcodes.h"
#include "output/support/runCommand.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/zekDrawable.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

const zekColor kWhite(255, 255, 255);
// A colour that is neither black nor white, so a pixel still showing it has not been drawn on, not
// even with a symbol's white background.
const zekColor kPaper(10, 200, 10);

// A white page with a quiet zone round the barcode's rectangle, written to PNG for a decoder.
class BarcodeImage {
public:
    // The quiet zone is added on both sides: a 200 x 100 barcode gets a 280 x 180 page.
    BarcodeImage(int width, int height) : m_width(width + 2 * kQuiet), m_height(height + 2 * kQuiet) {
        pinTestFonts();
        m_page.getNativeGraphic().createImage(m_width, m_height);
        m_page.fillRect(zekRect(0, 0, m_width + 1, m_height + 1), kWhite);
    }
    int draw(const zekString& data, int symbology) {
        // The last two numbers are a width and a height. For a width of 240 the page is 320 wide,
        // and 320 - 80 gives the 240 back, starting at 40.
        return drawBarcode(m_page, data, symbology,
                           zekRect(kQuiet, kQuiet, m_width - 2 * kQuiet, m_height - 2 * kQuiet));
    }
    std::string save(const TestFolder& folder, const std::string& name) {
        const std::string path = folder.file(name + ".png");
        m_page.getNativeGraphic().saveToPng(zekString::utf8ToWide(path));
        return path;
    }
    zekDrawable& page() { return m_page; }

    static constexpr int kQuiet = 40;

private:
    int m_width;
    int m_height;
    zekDrawable m_page;
};

// Takes off only the line ends the decoder adds after its text; trailing spaces stay, since they
// would be part of the data.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

struct DecodeCase {
    int symbology;
    std::string data;
    std::string decoded; // what zbarimg reads back
};

// Three pixels per module for the linear symbols, whose module count the pattern gives.
int widthFor(int symbology, const std::string& data) {
    struct Map {
        int symbology;
        LinearSymbology linear;
    };
    // Symbologies without an entry here, such as the EAN and UPC ones, get the fixed width at the
    // end of the function.
    static const Map kLinear[] = {{kBarcodeCode128Auto, LinearSymbology::Code128Auto},
                                  {kBarcodeCode128B, LinearSymbology::Code128B},
                                  {kBarcodeCode128C, LinearSymbology::Code128C},
                                  {kBarcodeCode39, LinearSymbology::Code39},
                                  {kBarcodeCode93, LinearSymbology::Code93},
                                  {kBarcodeCodabar, LinearSymbology::Codabar},
                                  {kBarcodeInterleaved2of5, LinearSymbology::Interleaved2of5}};
    for (const Map& m : kLinear) {
        zekString pattern;
        if (m.symbology == symbology && encodeLinear(m.linear, data.c_str(), pattern, 1))
            return (barPatternModules(pattern) + 1) * 3;
    }
    // Also reached when encodeLinear refuses the data. An EAN-13 symbol has 95 modules, 285 pixels
    // at three each, so 360 leaves room.
    return 360;
}

TEST(Barcodes, DrawnSymbolsDecodeToTheirData) {
    if (!toolAvailable("zbarimg")) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    // The third field holds the check characters that the encoder adds. Code 39 sums its values
    // modulo 43: ABC-123 gives 10 + 11 + 12 + 36 + 1 + 2 + 3 = 75, remainder 32, which is W.
    // Codabar 123 between two A's sums to 38, and 10, the dash, brings it to 48, a multiple of 16.
    // Interleaved 2 of 5 needs an even number of digits, so 123456 with its check digit 5 also
    // gets a leading zero.
    const std::vector<DecodeCase> cases = {
        {kBarcodeCode128Auto, "Shop-42 receipt", "Shop-42 receipt"},
        {kBarcodeCode128Auto, "AB12345", "AB12345"},
        {kBarcodeCode128Auto, "1234567890", "1234567890"},
        {kBarcodeCode128B, "Hello World~", "Hello World~"},
        {kBarcodeCode128C, "12345678", "12345678"},
        {kBarcodeCode39, "ABC-123", "ABC-123W"},
        {kBarcodeCode39, "abc", "ABCX"},
        // 60 characters: well over 600 modules, none of them lost.
        {kBarcodeCode39, std::string(60, '7'), std::string(60, '7') + "X"},
        {kBarcodeCode93, "CODE 93/X", "CODE 93/X"},
        {kBarcodeCode93, "Mixed case", "Mixed case"},
        // Long enough for both check weights to start over.
        {kBarcodeCode93, "CODE 93 WITH MORE THAN TWENTY-FIVE CHARS",
         "CODE 93 WITH MORE THAN TWENTY-FIVE CHARS"},
        {kBarcodeCodabar, "123", "A123-A"},
        {kBarcodeInterleaved2of5, "1234567", "12345670"},
        {kBarcodeInterleaved2of5, "123456", "01234565"},
        {kBarcodeEan13, "400638133393", "4006381333931"},
        {kBarcodeEan13, "4006381333931", "4006381333931"},
        {kBarcodeEan8, "9638507", "96385074"},
        {kBarcodeEan8, "96385074", "96385074"},
        {kBarcodeUpcA, "03600029145", "036000291452"},
        {kBarcodeUpcA, "036000291452", "036000291452"},
        {kBarcodeUpcE, "01234565", "01234565"},
        {kBarcodeUpcE, "123456", "01234565"},
        {kBarcodeUpcE, "0123456", "01234565"},
        {kBarcodeUpcE, "123456 12", "01234565"},
        {kBarcodeQrCode, "Caf\xc3\xa9 \xe2\x9c\x93 42", "Caf\xc3\xa9 \xe2\x9c\x93 42"},
        {0, "zero falls to QR", "zero falls to QR"},
        {16, "sixteen too", "sixteen too"},
    };
    TestFolder folder;
    int n = 0;
    for (const DecodeCase& c : cases) {
        // 0 and 16 are drawn as QR codes, so they need the square page too; the rest get a width
        // that suits their modules and a height of 150.
        const bool square = c.symbology == kBarcodeQrCode || c.symbology == 0 || c.symbology == 16;
        BarcodeImage image(square ? 240 : widthFor(c.symbology, c.data), square ? 240 : 150);
        // A symbol that is not drawn ends the test, while a misread one below is only recorded and
        // the loop goes on.
        ASSERT_EQ(1, image.draw(zekString::utf8ToWide(c.data), c.symbology)) << c.data;
        const std::string png = image.save(folder, "code" + std::to_string(n++));
        // Each symbology is switched on by name so the result does not hang on the tool's
        // defaults, and --raw leaves out the type name in front of the data.
        CommandResult r = runCommand("zbarimg --quiet --raw -Supca.enable -Supce.enable -Sean8.enable "
                                     "-Scodabar.enable -Si25.enable -Scode93.enable " +
                                     png + " 2>/dev/null");
        EXPECT_EQ(c.decoded, trimmed(r.output)) << "symbology " << c.symbology << " data " << c.data;
    }
}

TEST(Barcodes, DataMatrixDecodesAndStartsAtEighteenModules) {
    if (!toolAvailable("dmtxread")) GTEST_SKIP() << "dmtxread (dmtx-utils) is not installed";
    TestFolder folder;
    // The smallest symbol, a text with a character outside ASCII, and one long enough to need a
    // much larger symbol.
    const std::vector<std::string> data = {"7", "SKU-0042-\xc3\xa4", std::string(300, 'Q')};
    for (std::size_t i = 0; i < data.size(); ++i) {
        BarcodeImage image(300, 300);
        ASSERT_EQ(1, image.draw(zekString::utf8ToWide(data[i]), kBarcodeDataMatrix));
        const std::string png = image.save(folder, "dm" + std::to_string(i));
        // -N1 stops the reader after the first symbol instead of searching the rest of the
        // picture.
        CommandResult r = runCommand("dmtxread -N1 " + png + " 2>/dev/null");
        EXPECT_EQ(data[i], trimmed(r.output));
    }
    // One character, one pixel per module: the finder's solid edges run down column 1 and
    // along row 18 of a 20 x 20 copy, so the symbol is 18 x 18 with its white border.
    zekDrawable page;
    page.getNativeGraphic().createImage(20, 20);
    ASSERT_EQ(1, drawBarcode(page, u"7", kBarcodeDataMatrix, zekRect(0, 0, 20, 20)));
    for (int k = 1; k <= 18; ++k) {
        zekColor left;
        zekColor bottom;
        page.getNativeGraphic().getPixel(1, k, left);
        page.getNativeGraphic().getPixel(k, 18, bottom);
        // The sum is 0 only when both pixels are black in red, so one check covers both edges at
        // step k.
        EXPECT_EQ(0, left.red + bottom.red) << k;
    }
    zekColor border;
    // Column 0 lies just outside the finder's edge in column 1 and must be white.
    page.getNativeGraphic().getPixel(0, 5, border);
    EXPECT_EQ(255, border.red);
}

TEST(Barcodes, MsiAndPlesseyPatternsMatchTheirStandards) {
    struct Case {
        const char* name;
        std::function<int(zekString&)> encode;
        const char* pattern;
    };
    // In both patterns a 0 bit is written 13 and a 1 bit 31. The MSI check digit 5 is 0101, hence
    // 13 31 13 31; the Plessey digit 1 is 1000 with its lowest bit first, hence 31 13 13 13.
    const std::vector<Case> cases = {
        // 1 2 and the Luhn check 5, four bits each, most significant first.
        {"MSI 12", [](zekString& p) { return encodeMsi("12", p, 1); },
         "031"
         "13131331"
         "13133113"
         "13311331"
         "131"},
        // 1, least significant bit first, and its eight CRC bits 1 1 1 0 1 1 0 0.
        {"Plessey 1", [](zekString& p) { return encodePlessey("1", p); },
         "0"
         "31311331"
         "31131313"
         "3131311331311313"
         "331311313"},
        {"Plessey lower case", [](zekString& p) { return encodePlessey("a", p); }, nullptr},
    };
    for (const Case& c : cases) {
        zekString pattern;
        ASSERT_EQ(1, c.encode(pattern)) << c.name;
        // A case without a pattern only has to encode; what lower case must look like is settled
        // below by comparing it with upper case.
        if (c.pattern) {
            EXPECT_EQ(std::string(c.pattern), pattern.toUtf8()) << c.name;
        }
    }
    zekString upper;
    zekString lower;
    encodePlessey("ABCDEF", upper);
    encodePlessey("abcdef", lower);
    EXPECT_EQ(upper.toUtf8(), lower.toUtf8());
}

TEST(Barcodes, AutomaticCode128ChoosesItsCodeSets) {
    struct Case {
        std::string data;
        std::vector<int> values; // without the check value and the stop
    };
    // 103, 104 and 105 start code sets A, B and C; 99 switches to C, 100 to B, and 98 shifts one
    // character. In set B a value is the character code less 32, so a is 97 - 32 = 65. An odd run
    // of digits after letters gives its first digit to B: AB12345 ends in 17, 99, 23, 45. At the
    // start of the data the pairs come first, so 12345a leaves the 5, value 21, for B.
    const std::vector<Case> cases = {
        {"1234", {105, 12, 34}},
        {"12", {105, 12}},
        {"123", {104, 17, 18, 19}},
        {"AB12345", {104, 33, 34, 17, 99, 23, 45}},
        // A lower-case letter among control characters: Shift, staying in A.
        {"\x01"
         "a\x01",
         {103, 65, 98, 65, 65}},
        // Followed by more lower case: Code B.
        {"\x01"
         "ab",
         {103, 65, 100, 65, 66}},
        {"12345a", {105, 12, 34, 100, 21, 65}},
        {"a12345", {104, 65, 17, 99, 23, 45}},
    };
    for (const Case& c : cases) {
        int values[64];
        int count = 0;
        ASSERT_EQ(1, code128AutoValues(c.data.c_str(), values, 64, count)) << c.data;
        // Two more than listed, for the check value and the stop. It must hold before the loop and
        // the reads from the end below index the array.
        ASSERT_EQ(c.values.size() + 2, static_cast<std::size_t>(count)) << c.data;
        // The start value counts once and each later value is multiplied by its position. For 1234
        // that is 105 + 1 x 12 + 2 x 34 = 185, and 185 modulo 103 is 82.
        long check = values[0];
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(c.values[i], values[i]) << c.data << " at " << i;
            if (i > 0) check += static_cast<long>(i) * values[i];
        }
        EXPECT_EQ(check % 103, values[count - 2]) << c.data;
        EXPECT_EQ(106, values[count - 1]);
    }
}

// The drawer tells the tall guard bars by their letters; every space, guard spaces included, and
// every digit element is a figure.
TEST(Barcodes, UpcEPatternWritesOnlyTheGuardBarsAsLetters) {
    // Six digits, seven with number system 1, eight with the check digit, and six with a two-digit
    // add-on. All must give 34 elements, so the add-on does not lengthen the pattern.
    for (const char* data : {"123456", "1123456", "01234565", "654321 12"}) {
        zekString pattern;
        ASSERT_EQ(encodeUpcE(data, pattern), 1) << data;
        const std::string text = pattern.toUtf8();
        // Margin mark, three guard elements, 24 digit elements, six guard elements.
        ASSERT_EQ(text.size(), 34u) << data;
        std::string letters;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] >= 'a' && text[i] <= 'z')
                letters += std::to_string(i) + " ";
            else
                EXPECT_TRUE(i == 0 || (text[i] >= '1' && text[i] <= '9'))
                    << data << " at " << i << ": " << text;
        // Positions 1 and 3 are the bars of the opening guard, 29, 31 and 33 those of the closing
        // one; the spaces between them, 2, 30 and 32, stay figures.
        EXPECT_EQ(letters, "1 3 29 31 33 ") << data << ": " << text;
    }
}

// Data that no product has is refused whole: never padded, cut or given another check digit.
TEST(Barcodes, RejectedDataDrawsNothingAndSaysWhy) {
    struct Case {
        int symbology;
        std::string data;
    };
    // The wrong check digits are one off the right ones: 01234565 is accepted above and 01234566
    // must not be. Likewise 300 letters fit a Data Matrix above, but 1100 are refused.
    const std::vector<Case> cases = {
        {kBarcodeEan13, "40063813339"},    // 11 digits
        {kBarcodeEan13, "4006381333932"},  // wrong check
        {kBarcodeEan13, "40063813339312"}, // 14 digits
        {kBarcodeEan13, "40063813339A"},
        {kBarcodeEan13, ""},
        {kBarcodeEan8, "963850"},
        {kBarcodeEan8, "96385075"},
        {kBarcodeEan8, "963850741234"},
        {kBarcodeUpcA, "0360002914"},
        {kBarcodeUpcA, "036000291453"},
        {kBarcodeUpcA, "03600029145X"},
        {kBarcodeUpcA, ""},
        {kBarcodeUpcE, "01234566"}, // wrong check
        {kBarcodeUpcE, "21234565"}, // number system 2
        {kBarcodeUpcE, "12345"},
        {kBarcodeUpcE, "123456 123"}, // add-on of three
        {kBarcodeUpcE, "12345X"},
        {kBarcodeCode128B, "tab\there"},
        {kBarcodeCode128C, "123"},
        {kBarcodeCode128C, "12a4"},
        {kBarcodeCode128Auto, "caf\xc3\xa9"},
        {kBarcodeCode93, "caf\xc3\xa9"},
        {kBarcodeCode39, "a_b"},
        {kBarcodeCodabar, "12X"},
        {kBarcodeInterleaved2of5, "12 34"},
        {kBarcodeMsi, "12A"},
        {kBarcodePlessey, "12G"},
        {kBarcodeQrCode, ""},
        {kBarcodeDataMatrix, std::string(1153, '9')},
        {kBarcodeDataMatrix, std::string(1100, 'Q')},
    };
    for (const Case& c : cases) {
        BarcodeImage image(200, 100);
        // Covers the whole 280 x 180 page, quiet zone included, so drawing outside the barcode's
        // rectangle would show as well.
        image.page().fillRect(zekRect(0, 0, 400, 400), kPaper);
        EXPECT_EQ(0, image.draw(zekString::utf8ToWide(c.data), c.symbology)) << c.symbology << " " << c.data;
        // The reason must be there after every refusal, whichever encoder turned the data down.
        EXPECT_NE(0, getBarcodeLastError().length()) << c.data;
        zekColor pixel;
        int untouched = 0;
        for (int y = 0; y < 180; y += 7)
            for (int x = 0; x < 280; x += 7) {
                image.page().getNativeGraphic().getPixel(x, y, pixel);
                untouched += (pixel.red == 10 && pixel.green == 200) ? 1 : 0;
            }
        // Sampling every seventh pixel gives 26 rows, 0 to 175, of 40 columns, 0 to 273; all 1040
        // samples must still show the paper colour.
        EXPECT_EQ(26 * 40, untouched) << c.symbology << " " << c.data;
    }
    BarcodeImage image(200, 100);
    EXPECT_EQ(1, image.draw(u"OK", kBarcodeCode39));
    // The last refused case left a message behind, so this also shows that a successful draw
    // clears it.
    EXPECT_TRUE((getBarcodeLastError().length() == 0));
}

TEST(Barcodes, SquareSymbolsTakeTheCentredSquareAndLinearOnesTheWholeRectangle) {
    struct Case {
        int symbology;
        int left;  // first dark column expected at or after
        int right; // last dark column expected at or before
    };
    // In a rectangle of 300 x 100 the largest square is 100 wide and starts at (300 - 100) / 2 =
    // 100, so it ends at column 199. The linear symbol may use columns 0 to 299.
    for (const Case& c : {Case{kBarcodeQrCode, 100, 199}, Case{kBarcodeDataMatrix, 100, 199},
                          Case{kBarcodeCode128B, 0, 299}}) {
        zekDrawable page;
        page.getNativeGraphic().createImage(300, 100);
        page.fillRect(zekRect(0, 0, 301, 101), kPaper);
        ASSERT_EQ(1, drawBarcode(page, u"ABC", c.symbology, zekRect(0, 0, 300, 100)));
        int first = -1;
        int last = -1;
        int paperInside = 0;
        // Columns run in the outer loop, so the first dark pixel found gives the leftmost dark
        // column and the last one the rightmost.
        for (int x = 0; x < 300; ++x)
            for (int y = 0; y < 100; ++y) {
                zekColor p;
                page.getNativeGraphic().getPixel(x, y, p);
                if (p.red == 0 && p.green == 0) {
                    if (first < 0) first = x;
                    last = x;
                }
                if (x >= c.left && x <= c.right && p.green == 200 && p.red == 10) ++paperInside;
            }
        // If nothing dark was drawn, first is still -1 and this fails even for the linear case,
        // whose left is 0.
        EXPECT_GE(first, c.left) << c.symbology;
        EXPECT_LE(last, c.right) << c.symbology;
        // The symbol must paint its light parts too: no paper colour may show through inside its
        // area, while outside it the paper is not checked.
        EXPECT_EQ(0, paperInside) << c.symbology;
    }
}

TEST(Barcodes, SkuTypesChooseTheirSymbology) {
    // Plain numbers rather than the kBarcode constants, so renumbering those would show up here.
    // Lower-case qrcode and ean13 check that case does not matter, and the empty text and ISBN get
    // 3, the same as 128A.
    const std::vector<std::pair<const char16_t*, int>> cases = {
        {u"DATAMATRIX", 1}, {u"qrcode", 2},   {u"128A", 3}, {u"128B", 4},  {u"128C", 5},
        {u"CODE39", 6},     {u"CODE93", 7},   {u"EAN8", 8}, {u"ean13", 9}, {u"UPCA", 10},
        {u"UPCE", 11},      {u"CODABAR", 12}, {u"I25", 13}, {u"MSI", 3},   {u"PLESSEY_UK", 15},
        {u"", 3},           {u"ISBN", 3}};
    for (const auto& [text, symbology] : cases)
        EXPECT_EQ(symbology, symbologyForSkuType(text)) << zekString(text).toUtf8();
}

} // namespace
