// The barcode drawer: the first byte is the symbology number (as a signed byte, so that 0,
// negative numbers and those past the table are tried too), the rest the data as UTF-8. Every
// symbol is drawn into a small image, on a rectangle whose shape the data's first byte sets.
#include "output/barcodes.h"
#include "support/FuzzSupport.h"
#include "ui/windowing/zekDrawable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int symbology = static_cast<signed char>(data[0]);
    const int shape = size > 1 ? data[1] : 0;
    const zekString text = fuzz::wide(fuzz::text(data + 1, size - 1));

    static zekDrawable page;
    static const bool made = page.getNativeGraphic().createImage(240, 120);
    fuzz::check(made, "the page can be made");
    const zekRect rect(2, 3, 40 + shape % 190, 20 + shape / 3);
    const int drawn = drawBarcode(page, text, symbology, rect);
    fuzz::check(drawn == 0 || drawn == 1, "the drawer answers 1 or 0");
    fuzz::check(drawn == 1 || getBarcodeLastError().length() > 0, "a refusal says why");
    return 0;
}
