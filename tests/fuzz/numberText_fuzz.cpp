// Number text: read whatever is typed or stored, write it back at every decimal count.
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zekString text = fuzz::wide(fuzz::text(data, size));
    const int i = text.toInt();
    const long l = text.toLong();
    const std::int64_t w = text.toInt64();
    // The parsed value is what must survive, not the typed text, so input that is no number or too
    // large is still a fair case.
    fuzz::check(zekString::fromInt(i).toInt() == i, "an int reads back");
    fuzz::check(zekString::fromLong(l).toLong() == l, "a long reads back");
    fuzz::check(zekString::fromInt64(w).toInt64() == w, "a 64-bit value reads back");
    // The widths passed on go from -3 to 27, negative and zero included. Doubles are not compared,
    // since rounding to few decimals may change them; the calls only have to return.
    for (int decimals = -1; decimals <= 9; ++decimals) {
        const double value = text.toDouble(decimals);
        zekString written = zekString::fromDouble(value, decimals);
        written.toDouble(decimals);
        zekString padded;
        padded.setDouble(value, decimals, decimals * 3, u'0');
        padded.setInt(i, decimals, u' ');
    }
    return 0;
}
