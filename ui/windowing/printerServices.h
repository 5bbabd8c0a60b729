#pragma once

#include "foundation/zekString.h"

#include <vector>

// Printer roles of the printers file.
inline constexpr int kReportPrinterRole = 10;
inline constexpr int kStationPrinterRole = 11;
inline constexpr int kKitchenPrinterRole = 12;

// One configured printer as the printers file holds it: the fields that the application
// object's look-ups by role copy.
struct PrinterRecord {
    zekString printerName;
    int isActive = 1;
    int isReceiptPrinter = 0;
    // The report printer's one option of the printers set-up screen.
    int thirdFlag = 0;
    int printerType = 0;
    zekString port;
    zekString fontName;
    double fontSize = 0;
    double marginLeft = 0;
    double marginTop = 0;
    double marginRight = 0;
    double marginBottom = 0;
};

// The printers that the framework asks about: the configured ones of the printers file and the
// ones installed on the computer. The printing layer installs the real provider; until then
// there is no printer at all.
class IPrinterServices {
public:
    virtual ~IPrinterServices() = default;
    // Empties the list, then appends the records of the printers file at that path in file
    // order; a missing or unreadable file leaves the list empty. 0 when the path is empty.
    virtual int loadPrinters(const zekString& printersFilePath, std::vector<PrinterRecord>& printers) = 0;
    // Empties the list, then appends the names of the installed printers; 1.
    virtual int listInstalledPrinters(std::vector<zekString>& names) = 0;
};

// The provider that knows no printer.
IPrinterServices& noPrinterServices();

// Forwards to the application object's provider.
int listInstalledPrinters(std::vector<zekString>& names);
