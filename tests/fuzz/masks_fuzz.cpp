// Edit masks and format patterns: the first line is the mask or pattern, the rest the text.
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zekString input = fuzz::wide(fuzz::text(data, size));
    const int newline = input.indexOf(u"\n");
    const zekString mask = newline < 0 ? input : input.left(newline);
    const zekString rest = newline < 0 ? zekString() : input.substring(newline + 1);

    zekString masked = rest;
    masked.applyMask(mask);
    fuzz::check(masked.length() == mask.length(), "a masked text is as long as its mask");

    // A pattern of any shape with the values callers pass; conversions beyond them read nothing.
    zekString result;
    zekString::format(result, mask.cStr(), 2017, 9, 3.25, rest, -5);
    fuzz::check(result.length() <= 8095, "formatted output is cut at 8,095 units");
    zekString none;
    zekString::format(none, mask.cStr());
    return 0;
}
