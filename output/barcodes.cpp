/*
 * Builds each symbol on a white off-screen surface, then copies the used part, stretched, into the
 * caller's rectangle. drawBarcode picks a renderer by number; the linear ones share renderLinear,
 * the EAN and UPC ones share renderRetail, and QR Code and Data Matrix plot their own grids. A
 * renderer ends in copyExtent on success and in reject or noSurface on failure, so the target is
 * not drawn on until the symbol is complete. Those three functions also maintain the one shared
 * error text, g_lastError.
 */
#include "output/barcodes.h"

#include "output/barcodeEanUpc.h"
#include "output/barcodeLinear.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

extern "C" {
#include <iec16022/iec16022ecc200.h>
#include <qrencode.h>
}

namespace {

// Describes the latest failure and is reset by copyExtent on success; the next draw replaces it,
// so read it before drawing again.
zekString g_lastError;

const zekColor kBlack(0, 0, 0);
const zekColor kWhite(255, 255, 255);

constexpr int kLinearWidth = 600;
// One row and column more than is drawn: the copy takes one white column right of the last bar
// and one row below the bars, which then come from the surface itself.
constexpr int kLinearHeight = 101;
constexpr int kRetailHeight = 161;

int reject(const char16_t* symbology) {
    g_lastError = zekString(symbology) + u" cannot encode this data.";
    return 0;
}

int noSurface() {
    g_lastError = u"The barcode image could not be made.";
    return 0;
}

// A white surface for a target that can be drawn on. Always at screen resolution: the symbol is
// drawn one pixel per module and stretched, and the EAN digits keep their size on any target.
bool makeSurface(zekDrawable& surface, zekDrawable& target, int width, int height) {
    if (!target.getNativeGraphic().getDeviceContext()) return false;
    if (!surface.getNativeGraphic().createImage(width, height)) return false;
    // The fill is part of the result: renderDataMatrix plots only dark modules, and the margin
    // around both matrix symbols is never plotted.
    surface.fillRect(zekRect(0, 0, width + 1, height + 1), kWhite);
    return true;
}

int copyExtent(zekDrawable& target, zekDrawable& surface, const zekRect& extent, const zekRect& rect) {
    // Only the extent is stretched, not the whole surface. The added 1 takes in the white edge: a
    // 21-module QR Code has extent width 22, so columns 0 to 22 are copied, with modules in 1 to
    // 21.
    target.copyFrom(&surface, rect.x, rect.y, rect.width, rect.height, extent.x, extent.y, extent.width + 1,
                    extent.height + 1);
    g_lastError = zekString();
    return 1;
}

int renderLinear(zekDrawable& target, const std::string& data, const zekRect& rect, LinearSymbology symbology,
                 const char16_t* name) {
    zekString pattern;
    // Encoding comes first because the surface width depends on the pattern; bad data is therefore
    // reported even when no surface could be made.
    if (!encodeLinear(symbology, data.c_str(), pattern, 1)) return reject(name);
    // Wide enough for the whole symbol, so no module is lost.
    const int width = std::max(kLinearWidth, barPatternModules(pattern) + 2);
    zekDrawable surface;
    // A 700-module pattern gets a surface 702 wide, a 300-module one keeps 600; the spare white is
    // not copied, since the extent stops at the symbol.
    if (!makeSurface(surface, target, width, kLinearHeight)) return noSurface();
    zekRect extent;
    drawBarPatternAt(surface, 0, 0, 99, pattern, extent, 0);
    return copyExtent(target, surface, extent, rect);
}

// Draws on a 600 x 161 surface with draw, which reports the extent or returns 0 for bad data.
int renderRetail(zekDrawable& target, const zekRect& rect, const char16_t* name,
                 const std::function<int(zekDrawable&, zekRect&)>& draw) {
    zekDrawable surface;
    // Unlike in renderLinear, the surface must exist before the data is checked, because draw does
    // both the checking and the drawing.
    if (!makeSurface(surface, target, kLinearWidth, kRetailHeight)) return noSurface();
    zekRect extent;
    if (!draw(surface, extent)) return reject(name);
    return copyExtent(target, surface, extent, rect);
}

zekRect centredSquare(const zekRect& rect) {
    zekRect square = rect;
    // Size first, then position, as centring depends on the size: a 300 x 100 rect gives a 100 x
    // 100 square, 100 in from the left.
    square.makeSquare();
    square.centerIn(rect);
    return square;
}

} // namespace

zekString getBarcodeLastError() {
    return g_lastError;
}

int symbologyForSkuType(const zekString& skuType) {
    struct Entry {
        const char16_t* text;
        int symbology;
    };
    static const Entry kTypes[] = {{u"DATAMATRIX", kBarcodeDataMatrix},
                                   {u"QRCODE", kBarcodeQrCode},
                                   {u"128B", kBarcodeCode128B},
                                   {u"128C", kBarcodeCode128C},
                                   {u"CODE39", kBarcodeCode39},
                                   {u"CODE93", kBarcodeCode93},
                                   {u"EAN8", kBarcodeEan8},
                                   {u"EAN13", kBarcodeEan13},
                                   {u"UPCA", kBarcodeUpcA},
                                   {u"UPCE", kBarcodeUpcE},
                                   {u"CODABAR", kBarcodeCodabar},
                                   {u"I25", kBarcodeInterleaved2of5},
                                   {u"PLESSEY_UK", kBarcodePlessey}};
    // Case is ignored but the whole text must match: "qrcode" finds QR Code, while "QR" falls
    // through to automatic Code 128.
    for (const Entry& entry : kTypes)
        if (skuType.equalsNoCase(entry.text)) return entry.symbology;
    return kBarcodeCode128Auto;
}

int renderQrCode(zekDrawable& target, const std::string& data, const zekRect& rect) {
    zekDrawable surface;
    if (!makeSurface(surface, target, 200, 200)) return noSurface();
    // Version 0 lets the library choose the smallest symbol that holds the data; it returns null
    // for empty or too long data. The largest symbol is 177 modules wide, so it fits the 200 x 200
    // surface with its margin.
    QRcode* code = QRcode_encodeString(data.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) return reject(u"QR Code");
    const int width = code->width;
    // Bit 0 of a byte is the module's colour; the mask drops the library's other flags.
    for (int r = 0; r < width; ++r)
        for (int c = 0; c < width; ++c)
            surface.setPixel(c + 1, r + 1, (code->data[r * width + c] & 1) ? kBlack : kWhite);
    QRcode_free(code);
    return copyExtent(target, surface, zekRect(0, 0, width + 1, width + 1), rect);
}

int renderDataMatrix(zekDrawable& target, const std::string& data, const zekRect& rect) {
    zekDrawable surface;
    if (!makeSurface(surface, target, 200, 200)) return noSurface();
    // Two digits to a codeword is the densest encodation, and the largest square asked for holds
    // 576 codewords: longer data cannot fit, and the encoder is not safe to try it. Nor is it with
    // no data at all (an empty SKU): it frees memory it never had.
    if (data.empty() || data.size() > 1152) return reject(u"Data Matrix");
    std::string bytes = data;
    // w and h carry the wanted size in, 0 leaving it to the encoder, and the size used out. The
    // encoding text is freed after each try, but the grid passes to the caller, who must free it.
    auto encode = [&](int& w, int& h) {
        char* encoding = nullptr;
        unsigned char* grid =
            iec16022ecc200(&w, &h, &encoding, static_cast<int>(bytes.size()),
                           reinterpret_cast<unsigned char*>(bytes.data()), nullptr, nullptr, nullptr);
        std::free(encoding);
        return grid;
    };
    // The encoder's own choice first (it reports each size it cannot use), then squares from
    // 18 x 18 up to that size or larger.
    int w = 0;
    int h = 0;
    unsigned char* grid = encode(w, h);
    if (!grid) return reject(u"Data Matrix");
    // Small or rectangular results are dropped and retried: 12 x 12 starts again at 18, 8 x 32 at
    // 32. Sides stay even because the symbol sizes are even. A side that is no symbol size, such
    // as 28, gives no grid, and the loop moves on.
    if (w != h || w < 18) {
        std::free(grid);
        grid = nullptr;
        for (int side = std::max(18, std::max(w, h) + (std::max(w, h) % 2)); side <= 96 && !grid; side += 2) {
            w = side;
            h = side;
            grid = encode(w, h);
        }
    }
    // The encoder's own choice may be a square above 96, such as 104 x 104; it skips the retries
    // and is refused and freed below.
    if (grid && w <= 96 && w == h) {
        // Grid rows run from the bottom up: with h = 18, row 0 lands on y 18 and row 17 on y 1.
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (grid[r * w + c]) surface.setPixel(c + 1, h - r, kBlack);
        std::free(grid);
        return copyExtent(target, surface, zekRect(0, 0, w + 1, h + 1), rect);
    }
    std::free(grid);
    return reject(u"Data Matrix");
}

// The linear wrappers differ only in the symbology and the name for the error text; nothing checks
// that the two agree.
int renderCode128Auto(zekDrawable& t, const std::string& d, const zekRect& r) {
    return renderLinear(t, d, r, LinearSymbology::Code128Auto, u"Code 128");
}
int renderCode128B(zekDrawable& t, const std::string& d, const zekRect& r) {
    return renderLinear(t, d, r, LinearSymbology::Code128B, u"Code 128 B");
}
int renderCode128C(zekDrawable& t, const std::string& d, const zekRect& r) {
    return renderLinear(t, d, r, LinearSymbology::Code128C, u"Code 128 C");
}
int renderCode39(zekDrawable& t, const std::string& d, const zekRect& r) {
    return renderLinear(t, d, r, LinearSymbology::Code39, u"Code 39");
}
int renderCode93(zekDrawable& t, const std::string& d, const zekRect& r) {
    return renderLinear(t, d, r, LinearSymbology::Code93, u"Code 93");
}
int renderCodabar(zekDrawable& t, const std::string& d, const zekRect& r) {
    return renderLinear(t, d, r, LinearSymbology::Codabar, u"Codabar");
}
int renderInterleaved2of5(zekDrawable& t, const std::string& d, const zekRect& r) {
    return renderLinear(t, d, r, LinearSymbology::Interleaved2of5, u"Interleaved 2 of 5");
}
int renderMsi(zekDrawable& t, const std::string& d, const zekRect& r) {
    return renderLinear(t, d, r, LinearSymbology::Msi, u"MSI");
}
int renderPlessey(zekDrawable& t, const std::string& d, const zekRect& r) {
    return renderLinear(t, d, r, LinearSymbology::Plessey, u"Plessey");
}

// setData has to accept the data before draw is called; returning 0 makes renderRetail reject it
// and leave the target alone.
int renderEan13(zekDrawable& target, const std::string& data, const zekRect& rect) {
    return renderRetail(target, rect, u"EAN-13", [&](zekDrawable& surface, zekRect& extent) {
        BarcodeEan13 symbol;
        if (!symbol.setData(data.c_str())) return 0;
        symbol.draw(surface, 0, 0, 120, 160, kBlack, kWhite, extent);
        return 1;
    });
}

int renderEan8(zekDrawable& target, const std::string& data, const zekRect& rect) {
    return renderRetail(target, rect, u"EAN-8", [&](zekDrawable& surface, zekRect& extent) {
        BarcodeEan13 symbol;
        if (!symbol.setEan8Data(data.c_str())) return 0;
        symbol.draw(surface, 0, 0, 120, 160, kBlack, kWhite, extent);
        return 1;
    });
}

// drawUpcA encodes and draws in one call, so its result goes straight back to renderRetail, where
// 0 means refused data.
int renderUpcA(zekDrawable& target, const std::string& data, const zekRect& rect) {
    return renderRetail(target, rect, u"UPC-A", [&](zekDrawable& surface, zekRect& extent) {
        return drawUpcA(surface, 0, 0, 159, data.c_str(), extent);
    });
}

int renderUpcE(zekDrawable& target, const std::string& data, const zekRect& rect) {
    return renderRetail(target, rect, u"UPC-E", [&](zekDrawable& surface, zekRect& extent) {
        return drawUpcEPattern(surface, 0, 0, 159, data.c_str(), extent);
    });
}

int drawBarcode(zekDrawable& target, const zekString& data, int symbology, const zekRect& rect) {
    const std::string bytes = data.toUtf8();
    switch (symbology) {
    case kBarcodeDataMatrix:
        return renderDataMatrix(target, bytes, centredSquare(rect));
    case kBarcodeCode128Auto:
        return renderCode128Auto(target, bytes, rect);
    case kBarcodeCode128B:
        return renderCode128B(target, bytes, rect);
    case kBarcodeCode128C:
        return renderCode128C(target, bytes, rect);
    case kBarcodeCode39:
        return renderCode39(target, bytes, rect);
    case kBarcodeCode93:
        return renderCode93(target, bytes, rect);
    case kBarcodeEan8:
        return renderEan8(target, bytes, rect);
    case kBarcodeEan13:
        return renderEan13(target, bytes, rect);
    case kBarcodeUpcA:
        return renderUpcA(target, bytes, rect);
    case kBarcodeUpcE:
        return renderUpcE(target, bytes, rect);
    case kBarcodeCodabar:
        return renderCodabar(target, bytes, rect);
    case kBarcodeInterleaved2of5:
        return renderInterleaved2of5(target, bytes, rect);
    case kBarcodeMsi:
        return renderMsi(target, bytes, rect);
    case kBarcodePlessey:
        return renderPlessey(target, bytes, rect);
    // Serves kBarcodeQrCode and also numbers with no case above, so 99 draws a QR Code.
    default:
        return renderQrCode(target, bytes, centredSquare(rect));
    }
}
