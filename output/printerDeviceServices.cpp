/*
 * Adapts zekPrinter to the printer interface of the lower layer: the provider creates a separate
 * device for each caller, and the device forwards its calls to its own printer.
 */
#include "output/printerDeviceServices.h"

#include "output/zekPrinter.h"

namespace {

class PrinterDevice : public IPrinterDevice {
public:
    int open(const zekString& printerName) override { return m_printer.open(printerName); }
    int getPrintableArea(zekRect& area, int leftMargin, int topMargin, int rightMargin,
                         int bottomMargin) override {
        return m_printer.getPrintableArea(area, leftMargin, topMargin, rightMargin, bottomMargin);
    }
    int startDoc() override { return m_printer.startDoc(); }
    int startPage() override { return m_printer.startPage(); }
    int endPage() override { return m_printer.endPage(); }
    int endDoc() override { return m_printer.endDoc(); }
    int abortDoc() override { return m_printer.abortDoc(); }
    // The printer is itself the drawing target, null until open. The device keeps ownership, so
    // the pointer must not outlive it.
    zekDrawable* getDrawable() override { return m_printer.isOpen() ? &m_printer : nullptr; }

private:
    zekPrinter m_printer;
};

class PrinterDevices : public IPrinterDeviceProvider {
public:
    std::unique_ptr<IPrinterDevice> createPrinter() override { return std::make_unique<PrinterDevice>(); }
};

} // namespace

IPrinterDeviceProvider& zekPrinterDevices() {
    // One provider serves all callers, built on the first call.
    static PrinterDevices provider;
    return provider;
}
