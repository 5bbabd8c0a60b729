// The compound file and the BIFF8 workbook inside it, as the data import reads them.
#include "database/biff8Workbook.h"
#include "database/compoundFile.h"
#include "database/zekDataImport.h"
#include "database/zekExcel.h"
#include "support/FuzzSupport.h"

namespace {

// Receives the rows of readExcelRows and holds each to 256 fields, the width of a BIFF8 sheet.
class Counter : public zekDataImportListener {
public:
    int importRow(std::vector<zekString> fields) override {
        fuzz::check(fields.size() <= 256, "a row holds at most the grid's columns");
        ++rows;
        return 1;
    }
    std::size_t rows = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CompoundFile container;
    if (container.load(data, size)) {
        std::vector<std::uint8_t> stream;
        // The names are tried whether or not the container has them. The third starts with the
        // character 5, as the standard property stream does.
        for (const char16_t* name : {u"Workbook", u"Book", u"\x05SummaryInformation"})
            if (container.readStream(name, stream))
                fuzz::check(stream.size() <= size, "a stream is no larger than its file");
    }

    // The same bytes go through the file readers even when the container refused them, so their
    // own refusal is tried too.
    const std::string path = fuzz::folder() + "import.xls";
    fuzz::writeFile(path, data, size);
    zekExcel book;
    if (book.load(fuzz::wide(path))) {
        // Four sheets are asked for regardless of how many the book has, so indexes past the last
        // one are tried as well.
        for (int i = 0; i < 4; ++i) {
            zekString sheet = book.getSheetName(i);
            book.getCellText(sheet, 0, 0);
            book.getRowCount(sheet);
        }
    }

    zekDataImport import;
    Counter counter;
    if (import.readExcelRows(fuzz::wide(path), u"Sheet1", 1, &counter) == 1) {
        std::vector<zekString> header;
        int columns = import.readExcelHeader(fuzz::wide(path), u"Sheet1", header);
        // The sign and upper bound are tested before the count is compared with the texts
        // delivered.
        fuzz::check(columns >= 0 && columns <= 256 && static_cast<int>(header.size()) == columns,
                    "the header has one text per column");
    }
    return 0;
}
