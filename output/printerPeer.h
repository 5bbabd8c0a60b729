#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/Win32Graphic.h"

#include <functional>
#include <memory>
#include <vector>

// Resolution of every printout: pages are laid out in dots of 1/600 inch (Letter is 5100 x 6600).
inline constexpr int kPrinterDotsPerInch = 600;

// The platform half of a printer: where the pages go and the drawing context they are drawn on.
// A document's pages are drawn on a PDF surface in the private temporary folder; ending the
// document hands the file to its destination, aborting it drops the file.
class IPrinterPeer {
public:
    virtual ~IPrinterPeer() = default;
    // Chooses the destination and its page: 1 when ready, 0 when the user cancelled or there is
    // no destination. Any document of an earlier open is dropped first.
    virtual int open(const zekString& printerName) = 0;
    // 1 once the document's surface exists; 0 when not open or already in a document.
    virtual int startDoc(const zekString& jobName) = 0;
    virtual int startPage() = 0;
    virtual int endPage() = 0;
    // Finishes the file and delivers it; 1 when the destination took it.
    virtual int endDoc() = 0;
    virtual int abortDoc() = 0;
    // The context to draw on (device dots), or null; it changes at startDoc, endDoc and abortDoc.
    virtual cairo_t* getContext() = 0;
    // Physical page size in dots, and the offsets of the printable area from its top-left edge.
    virtual int getPageWidth() const = 0;
    virtual int getPageHeight() const = 0;
    virtual int getOffsetX() const = 0;
    virtual int getOffsetY() const = 0;
};

// The spooler's peer: a non-empty name that the print system knows is that queue; an unknown or
// empty name shows the print dialog, whose printer (or file) takes the document.
std::unique_ptr<IPrinterPeer> makeSpoolerPrinterPeer();
// Writes each finished document to the PDF file at the path (replacing it); the page is given
// in dots.
std::unique_ptr<IPrinterPeer> makePdfFilePrinterPeer(const zekString& path, int pageWidth = 5100,
                                                     int pageHeight = 6600);

// Every zekPrinter takes its peer from this factory: the spooler's by default; tests and tools
// send printouts to files through it. An empty factory restores the spooler's.
using PrinterPeerFactory = std::function<std::unique_ptr<IPrinterPeer>()>;
void setPrinterPeerFactory(PrinterPeerFactory factory);
std::unique_ptr<IPrinterPeer> makePrinterPeer();

// The print system's destinations, each name once; an unreachable print system gives none.
void listPrintDestinations(std::vector<zekString>& names);
