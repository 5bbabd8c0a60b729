// Flat-file tables read back from files that someone else changed under them. The input is a
// count of 16-byte header entries, the header file, then the detail file.
#include "database/zekFileDB.h"
#include "support/FuzzSupport.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t headerSize = std::min<std::size_t>(data[0] * std::size_t{16}, size - 1);
    zekFileDB db(fuzz::wide(fuzz::folder()));
    fuzz::check(db.createTable(u"Lines"), "a table in our folder is made");
    for (const char16_t* text : {u"first record", u"zweiter Datensatz \u00fc", u"3"})
        fuzz::check(db.appendRecord(u"Lines", text), "a record is stored");

    const std::string folder = fuzz::folder();
    fuzz::writeFile(folder + "Lines_hdr2001.drn", data + 1, headerSize);
    fuzz::writeFile(folder + "Lines_dtl2001.drn", data + 1 + headerSize, size - 1 - headerSize);
    for (std::int64_t n = -1; n <= 4; ++n) {
        zekString text = u"untouched";
        if (!db.readRecord(u"Lines", n, text))
            fuzz::check(text == zekString(u"untouched"), "a failed read leaves the text");
        else
            fuzz::check(text.length() <= 3 * 128, "a record is no longer than what was written");
    }
    fuzz::check(db.appendRecord(u"Lines", u"after"), "a record is stored after damage");
    return 0;
}
