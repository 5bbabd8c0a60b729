// Delimited-text import: every record handed over, with the delimiters the import dialog offers.
#include "database/zekDataImport.h"
#include "support/FuzzSupport.h"

#include <string>

namespace {

// Receives the records during readTextRows and checks the size of each on arrival; nothing is kept
// but the count.
class Counter : public zekDataImportListener {
public:
    int importRow(std::vector<zekString> fields) override {
        fuzz::check(!fields.empty(), "no empty record is handed over");
        // With one field asked for, a record may arrive with two.
        fuzz::check(fields.size() <= limit + 1, "a record holds at most one field more than asked");
        ++rows;
        return 1;
    }
    // Must be set before the read starts, as importRow checks against it.
    std::size_t limit = 0;
    std::size_t rows = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::folder() + "import.txt";
    fuzz::writeFile(path, data, size);
    const zekString file = fuzz::wide(path);
    zekDataImport import;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // These are the two contents without a header: no bytes at all, or the three-byte mark alone.
    const bool noText = bytes.empty() || bytes == "\xEF\xBB\xBF";

    struct Shape {
        char16_t delimiter;
        int fields;
        int skip;
    };
    // The same import object serves all four shapes, so state left over from one read would affect
    // the next.
    for (const Shape& shape : {Shape{u'|', 3, 1}, Shape{u',', 1, 0}, Shape{u'\t', 8, 0}, Shape{u';', 2, 1}}) {
        // A fresh listener for each shape, since the limit differs.
        Counter counter;
        counter.limit = static_cast<std::size_t>(shape.fields);
        fuzz::check(import.readTextRows(file, shape.delimiter, shape.fields, shape.skip, &counter) == 1,
                    "an existing file is read");
        std::vector<zekString> header;
        int count = import.readTextHeader(file, shape.delimiter, header);
        fuzz::check(count == static_cast<int>(header.size()), "the header count is its length");
        fuzz::check((count == 0) == noText, "only a file empty but for a byte-order mark has no header");
    }
    return 0;
}
