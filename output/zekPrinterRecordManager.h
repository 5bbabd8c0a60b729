#pragma once

#include "foundation/zekString.h"
#include "ui/windowing/printerServices.h"

#include <vector>

// Reader and writer of the printers file "zekPrinters.dat": a 32-bit record count, then one
// 1720-byte record per printer. Nothing of the file is kept between calls.
class zekPrinterRecordManager {
public:
    explicit zekPrinterRecordManager(const zekString& printersFilePath);
    virtual ~zekPrinterRecordManager();

    // Empties the list, then appends the file's records in file order. 1 when the whole file was
    // read; 0 for an empty path, a missing file or a failed read (records read before it stay).
    int loadPrinters(std::vector<PrinterRecord>& printers);
    // Writes the list in order, replacing the file in one step; the old file stays whole when
    // anything fails (an error box says what, result 0). An empty list leaves the file as it is.
    int savePrinters(const std::vector<PrinterRecord>& printers);

private:
    zekString m_path;
};

// The print system's destinations, each once; always 1.
int enumeratePrinterNames(std::vector<zekString>& names);

// The printers file and the installed printers as the application object asks for them.
IPrinterServices& printersFileServices();
