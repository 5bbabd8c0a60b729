/*
 * Creates printer devices through the installed provider. The caller owns the device and must test
 * for null, the result while no provider is set.
 */
#include "ui/windowing/printerDevice.h"

namespace {

IPrinterDeviceProvider*& installedProvider() {
    static IPrinterDeviceProvider* provider = nullptr;
    return provider;
}

} // namespace

void setPrinterDeviceProvider(IPrinterDeviceProvider* provider) {
    installedProvider() = provider;
}

std::unique_ptr<IPrinterDevice> createPrinterDevice() {
    IPrinterDeviceProvider* provider = installedProvider();
    return provider != nullptr ? provider->createPrinter() : nullptr;
}
