#pragma once

#include "foundation/zekString.h"

#include <cstddef>
#include <vector>

// The drawer's settings as "zekDrawer.dat" keeps them.
struct DrawerSettings {
    int printerConnected = 0;
    zekString portName;
    zekString portType;
    zekString codes;
    zekString reserved;
    int openWhenFullyPaid = 0;
    int showOpenButton = 0;
};

// The fixed record of the settings file: 898 bytes, UTF-16 texts in their fields.
inline constexpr std::size_t kDrawerRecordSize = 898;
std::vector<unsigned char> encodeDrawerSettings(const DrawerSettings& settings);
// 0 when fewer than 898 bytes are given.
int decodeDrawerSettings(const std::vector<unsigned char>& bytes, DrawerSettings& settings);

zekString drawerSettingsPath();
zekString drawerLogPath();

// Reads the whole record of the data folder's "zekDrawer.dat"; 0 when it is missing or short.
int loadDrawerSettings(int& printerConnected, zekString& portName, zekString& portType, zekString& codes,
                       zekString& reserved, int& openWhenFullyPaid, int& showOpenButton);
int loadDrawerSettings(DrawerSettings& settings);
// Replaces the file whole; 1 when all 898 bytes were written.
int saveDrawerSettings(const DrawerSettings& settings);

// The bytes the codes text stands for: items split at commas and blanks, each one's low eight bits.
std::vector<unsigned char> drawerCodeBytes(const zekString& codes);
// The device a port name stands for: the settings file's CashDrawer/<name> when set, else COM1-4
// as ttyS0-3 and USB1-4 as ttyUSB0-3 (usb/lp0-3 when that is no device). Empty for other names.
zekString drawerPortDevice(const zekString& portName);

// Opens the drawer as the settings say and appends the log line; reports its own errors.
void openCashDrawer(const zekString& userText, const zekString& reason);
// One line of "zekDrawerLog.txt"; a log that cannot be opened loses the line silently.
void appendDrawerLog(const zekString& userText, const zekString& reason);
