#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"

#include <memory>

class zekDrawable;

// A printer opened for one print job: the device that the printing layer provides, seen from the
// components that print (multi-grid and others). Coordinates are the printer's device units.
// Every operation answers 1 on success and 0 when the printer is not open or the step fails.
class IPrinterDevice {
public:
    virtual ~IPrinterDevice() = default;
    // Opens the named printer; an empty name, or one that cannot be opened, asks the user in the
    // print dialog. 0 when the user cancels or no printer can be opened.
    virtual int open(const zekString& printerName) = 0;
    // The page less the margins, each a whole percentage of the physical page width (left,
    // right) or height (top, bottom).
    virtual int getPrintableArea(zekRect& area, int leftMargin, int topMargin, int rightMargin,
                                 int bottomMargin) = 0;
    virtual int startDoc() = 0;
    virtual int startPage() = 0;
    virtual int endPage() = 0;
    virtual int endDoc() = 0;
    virtual int abortDoc() = 0;
    // The page's drawing surface while the printer is open; null otherwise.
    virtual zekDrawable* getDrawable() = 0;
};

// Makes printer devices. The printing layer installs the real one at start-up; until then there
// is no printer and every print job does nothing.
class IPrinterDeviceProvider {
public:
    virtual ~IPrinterDeviceProvider() = default;
    virtual std::unique_ptr<IPrinterDevice> createPrinter() = 0;
};

// Installs the provider (not owned; it must outlive its use). Null restores "no printer".
void setPrinterDeviceProvider(IPrinterDeviceProvider* provider);
// A new, unopened printer device; null while no provider is installed.
std::unique_ptr<IPrinterDevice> createPrinterDevice();
