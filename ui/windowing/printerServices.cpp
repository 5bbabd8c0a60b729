/*
 * Supplies a provider that reports no printers, and forwards the installed-printer query to
 * whichever provider the application object holds.
 */
#include "ui/windowing/printerServices.h"

#include "ui/windowing/zekApplication.h"

namespace {

class NoPrinters : public IPrinterServices {
public:
    int loadPrinters(const zekString& printersFilePath, std::vector<PrinterRecord>& printers) override {
        printers.clear();
        // The 1 says only that a path was given; the file is not opened and the list stays empty.
        return printersFilePath.length() > 0 ? 1 : 0;
    }
    int listInstalledPrinters(std::vector<zekString>& names) override {
        names.clear();
        return 1;
    }
};

} // namespace

IPrinterServices& noPrinterServices() {
    static NoPrinters none;
    return none;
}

int listInstalledPrinters(std::vector<zekString>& names) {
    return getApplication().getPrinterServices().listInstalledPrinters(names);
}
