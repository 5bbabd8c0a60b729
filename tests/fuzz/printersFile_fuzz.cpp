// zekPrinters.dat: any bytes load as printer records or not; what loads saves, keeps its count,
// flags, type and font size, and soon saves as the same bytes again and again.
#include "output/zekPrinterRecordManager.h"
#include "support/FuzzShop.h"
#include "support/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::openShop();
    const std::string path = fuzz::folder() + "zekPrinters.dat";
    fuzz::writeFile(path, data, size);
    zekPrinterRecordManager manager(fuzz::wide(path));

    std::vector<PrinterRecord> printers;
    manager.loadPrinters(printers);
    if (printers.empty()) return 0;
    fuzz::check(manager.savePrinters(printers) == 1, "loaded printers save");
    std::vector<PrinterRecord> back;
    fuzz::check(manager.loadPrinters(back) == 1 && back.size() == printers.size(),
                "saved printers load whole");
    for (std::size_t i = 0; i < back.size(); ++i) {
        const PrinterRecord& a = printers[i];
        const PrinterRecord& b = back[i];
        fuzz::check(a.isActive == b.isActive && a.isReceiptPrinter == b.isReceiptPrinter &&
                        a.thirdFlag == b.thirdFlag && a.printerType == b.printerType &&
                        a.fontSize == b.fontSize,
                    "a saved printer's flags, type and font size load back the same");
        fuzz::check(a.printerName.left(b.printerName.length()) == b.printerName &&
                        a.port.left(b.port.length()) == b.port,
                    "a saved name and port load back whole or cut to their fields");
    }
    // A text cut at its field may end in a blank that the next load trims; after that the file
    // stays as it is.
    fuzz::check(manager.savePrinters(back) == 1, "printers loaded from a saved file save");
    const std::string saved = fuzz::readFile(path);
    std::vector<PrinterRecord> third;
    fuzz::check(manager.loadPrinters(third) == 1 && manager.savePrinters(third) == 1, "and save again");
    fuzz::check(fuzz::readFile(path) == saved, "saving what a saved file loads writes the same bytes");
    return 0;
}
