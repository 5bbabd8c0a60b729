#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "output/printerPeer.h"
#include "ui/windowing/zekDrawable.h"

#include <memory>

// A printer as a drawing surface. Coordinates are printer dots (600 per inch). Usual order:
// open, startDoc, then per page startPage, getPrintableArea, drawing, endPage; finally endDoc,
// or abortDoc when a step failed. Every operation gives 0 while the printer is not open.
class zekPrinter : public zekDrawable {
public:
    zekPrinter();
    ~zekPrinter() override;

    // A known queue by name; an unknown or empty name shows the print dialog. 0 when the user
    // cancelled it or there is no printer.
    int open(const zekString& printerName);
    // Starts the job "zekPrintJob", or one of the given name.
    int startDoc();
    int startDoc(const zekString& jobName);
    int startPage();
    int endPage();
    int endDoc();
    int abortDoc();
    int isOpen() const { return m_open; }

    // The physical page at (0, 0), in dots.
    int getPageSize(zekRect& out);
    // The page less the margins, in whole percent of the page's width (left, right) or height.
    int getPrintableArea(zekRect& out, int left, int top, int right, int bottom);
    // Offsets of the device's printable area from the page's top-left edge, in dots.
    int getPhysicalOffset(int& x, int& y);

private:
    void bindContext();
    int finishDocument(int (IPrinterPeer::*finish)());

    std::unique_ptr<IPrinterPeer> m_peer;
    int m_open = 0;
};
