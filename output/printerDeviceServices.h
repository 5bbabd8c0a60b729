#pragma once

#include "ui/windowing/printerDevice.h"

// The printer devices of the components below the printing layer (the multi-grid and others),
// each a zekPrinter. Installed at start-up with setPrinterDeviceProvider.
IPrinterDeviceProvider& zekPrinterDevices();
