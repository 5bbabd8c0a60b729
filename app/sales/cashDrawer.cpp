/*
 * Opens the cash drawer, either by printing a slip on the station's receipt printer or by writing
 * configured code bytes to a port device, and logs the opening. The settings live in a fixed-size
 * binary record that encodeDrawerSettings and decodeDrawerSettings translate, with loading and
 * saving built on them. openCashDrawer reads that record anew on each call, so saved changes count
 * from the next opening. The port way goes through drawerPortDevice and drawerCodeBytes; both ways
 * end in appendDrawerLog.
 */
#include "app/sales/cashDrawer.h"

#include "foundation/dates.h"
#include "foundation/paths.h"
#include "foundation/zekFile.h"
#include "foundation/zekIniFile.h"
#include "output/zekPrinter.h"
#include "ui/windowing/printerServices.h"
#include "ui/windowing/zekApplication.h"

#include <cstdio>
#include <string>

namespace {

// Byte offsets into the record, each the end of the field before it: the flag at 0 takes 2 bytes,
// the port name 2 to 101, the port type 102 to 201, the codes 202 to 801, the reserved text 802 to
// 861. The last flag ends at 865 and the bytes up to 898 stay zero. Moving an offset makes
// existing settings files unreadable.
constexpr std::size_t kPortOffset = 2;
constexpr std::size_t kPortTypeOffset = 102;
constexpr std::size_t kCodesOffset = 202;
constexpr std::size_t kReservedOffset = 802;
constexpr std::size_t kFullyPaidOffset = 862;
constexpr std::size_t kShowButtonOffset = 864;

// Stores the low byte first whatever the machine's own byte order, and unitAt reads it back the
// same way; u'Y' becomes 59 00 in hex.
void putUnit(std::vector<unsigned char>& bytes, std::size_t at, char16_t unit) {
    bytes[at] = static_cast<unsigned char>(unit & 0xFF);
    bytes[at + 1] = static_cast<unsigned char>(unit >> 8);
}

char16_t unitAt(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The text cut to leave room for its terminator; the rest of the field stays zero.
void putText(std::vector<unsigned char>& bytes, std::size_t at, std::size_t fieldBytes,
             const zekString& text) {
    // Two bytes a unit, less one unit for the terminator: a 100-byte field holds 49 units, the
    // 600-byte codes field 299 and the 60-byte one 29. Longer text is cut without notice.
    const std::size_t capacity = fieldBytes / 2 - 1;
    const std::size_t count = static_cast<std::size_t>(text.length());
    for (std::size_t i = 0; i < count && i < capacity; ++i)
        putUnit(bytes, at + 2 * i, text.charAt(static_cast<int>(i)));
}

zekString textAt(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t fieldBytes) {
    std::u16string units;
    // Stops at the first zero unit or at the field's end, so a field filled without a terminator
    // still cannot run into the next one.
    for (std::size_t i = 0; i + 1 < fieldBytes; i += 2) {
        char16_t unit = unitAt(bytes, at + i);
        if (unit == 0) break;
        units.push_back(unit);
    }
    return zekString(units);
}

zekString dataFile(const char16_t* name) {
    return getApplication().getDataFolder() + pathSeparator() + name;
}

// Prints one line with the time on the station's receipt printer and logs the opening. A step that
// fails shows its error and returns before the log line is written, so the log has no entry for a
// slip that was never started.
void printerOpening() {
    zekApplication& application = getApplication();
    PrinterRecord record;
    application.getStationPrinter(record);
    zekPrinter printer;
    if (!printer.open(record.printerName)) {
        application.showError(u"Unable to obtain a handle to the receipt printer.", u".");
        return;
    }
    if (!printer.startDoc()) {
        printer.abortDoc();
        application.showError(u"Error connecting to the receipt printer.", u".");
        return;
    }
    if (!printer.startPage()) {
        application.showError(u"Error connecting to the receipt printer.", u".");
        printer.endDoc();
        return;
    }
    zekString now;
    formatNowForDisplay(now);
    // One line across the page inside the line printer's 5 % margins: 500 dots are under two
    // inches on a receipt printer, and the line cut there lost its date.
    zekRect line(0, 0, 500, 100);
    zekRect page;
    // The page's own area replaces the 500 dots only when it could be read and is wider; otherwise
    // the fixed rectangle stays as the fallback.
    if (printer.getPrintableArea(page, 5, 5, 5, 5) && page.width > line.width) line = page;
    printer.drawText(u"Cash Drawer Opened at " + now, line, 0, 1, 0);
    printer.endPage();
    appendDrawerLog(zekString(), zekString());
    printer.endDoc();
}

} // namespace

std::vector<unsigned char> encodeDrawerSettings(const DrawerSettings& settings) {
    std::vector<unsigned char> bytes(kDrawerRecordSize, 0);
    putUnit(bytes, 0, settings.printerConnected ? u'Y' : u'N');
    putText(bytes, kPortOffset, 100, settings.portName);
    putText(bytes, kPortTypeOffset, 100, settings.portType);
    putText(bytes, kCodesOffset, 600, settings.codes);
    putText(bytes, kReservedOffset, 60, settings.reserved);
    putUnit(bytes, kFullyPaidOffset, settings.openWhenFullyPaid ? u'Y' : u'N');
    putUnit(bytes, kShowButtonOffset, settings.showOpenButton ? u'Y' : u'N');
    return bytes;
}

int decodeDrawerSettings(const std::vector<unsigned char>& bytes, DrawerSettings& settings) {
    // unitAt indexes without a check, so the length is tested before the first read. A short
    // record leaves the caller's settings untouched.
    if (bytes.size() < kDrawerRecordSize) return 0;
    // Here only a Y counts, unlike the last two flags: a record of zeros decodes as no printer
    // connected, but with both of those set.
    settings.printerConnected = unitAt(bytes, 0) == u'Y';
    settings.portName = textAt(bytes, kPortOffset, 100);
    settings.portType = textAt(bytes, kPortTypeOffset, 100);
    settings.codes = textAt(bytes, kCodesOffset, 600);
    settings.reserved = textAt(bytes, kReservedOffset, 60);
    // These two count as set unless they say no.
    settings.openWhenFullyPaid = unitAt(bytes, kFullyPaidOffset) != u'N';
    settings.showOpenButton = unitAt(bytes, kShowButtonOffset) != u'N';
    return 1;
}

zekString drawerSettingsPath() {
    return dataFile(u"zekDrawer.dat");
}

zekString drawerLogPath() {
    return dataFile(u"zekDrawerLog.txt");
}

int loadDrawerSettings(DrawerSettings& settings) {
    std::vector<unsigned char> bytes(kDrawerRecordSize, 0);
    if (!zekFile::readBytes(drawerSettingsPath(), bytes.data(), bytes.size())) return 0;
    return decodeDrawerSettings(bytes, settings);
}

int loadDrawerSettings(int& printerConnected, zekString& portName, zekString& portType, zekString& codes,
                       zekString& reserved, int& openWhenFullyPaid, int& showOpenButton) {
    DrawerSettings settings;
    // The caller's variables are assigned only after a full load, so a failure leaves them as they
    // were.
    if (!loadDrawerSettings(settings)) return 0;
    printerConnected = settings.printerConnected;
    portName = settings.portName;
    portType = settings.portType;
    codes = settings.codes;
    reserved = settings.reserved;
    openWhenFullyPaid = settings.openWhenFullyPaid;
    showOpenButton = settings.showOpenButton;
    return 1;
}

int saveDrawerSettings(const DrawerSettings& settings) {
    const std::vector<unsigned char> bytes = encodeDrawerSettings(settings);
    return zekFile::saveWhole(drawerSettingsPath(), bytes.data(), bytes.size()) ? 1 : 0;
}

std::vector<unsigned char> drawerCodeBytes(const zekString& codes) {
    std::vector<zekString> items;
    codes.split(u", ", items);
    std::vector<unsigned char> bytes;
    // Keeps the low eight bits of each number: the codes "65, 300" give the bytes 41 and 2C in
    // hex, as 300 less 256 is 44.
    for (const zekString& item : items) bytes.push_back(static_cast<unsigned char>(item.toInt() & 0xFF));
    return bytes;
}

zekString drawerPortDevice(const zekString& portName) {
    const zekString settings = getApplication().getSettingsPath();
    zekIniFile ini;
    // A mapping in the settings file comes before the built-in names, so it can redirect COM1 as
    // well as give a device to a name the table lacks.
    if (portName.length() > 0 && settings.length() > 0 && ini.load(settings)) {
        zekString mapped = ini.getValue(u"CashDrawer", portName);
        if (mapped.trim().length() > 0) return mapped;
    }
    static const char16_t* const kNames[] = {u"COM1", u"COM2", u"COM3", u"COM4",
                                             u"USB1", u"USB2", u"USB3", u"USB4"};
    for (int i = 0; i < 8; ++i) {
        if (portName.compare(kNames[i]) != 0) continue;
        // The table holds two runs of four, so the remainder is the zero-based device number: USB3
        // stands at index 6 and gives 2, hence /dev/ttyUSB2, or /dev/usb/lp2 when the former is no
        // device.
        const zekString number = zekString::fromInt(i % 4);
        if (i < 4) return u"/dev/ttyS" + number;
        const zekString serial = u"/dev/ttyUSB" + number;
        return zekFile::isDevice(serial) ? serial : u"/dev/usb/lp" + number;
    }
    return zekString();
}

void openCashDrawer(const zekString& userText, const zekString& reason) {
    DrawerSettings settings;
    if (!loadDrawerSettings(settings)) {
        getApplication().showError(
            u"Unable to retrieve Cash Drawer settings, please make sure the cash drawer has been setup.",
            u"Database Error.");
        return;
    }
    // With a connected printer the port name and codes are not looked at.
    if (settings.printerConnected) {
        printerOpening();
        return;
    }
    const zekString device = drawerPortDevice(settings.portName);
    const std::vector<unsigned char> bytes = drawerCodeBytes(settings.codes);
    // Only an existing device is written, so a name can never make or overwrite a file.
    if (device.length() == 0 || !zekFile::writeToDevice(device, bytes.data(), bytes.size())) {
        getApplication().showError(u"Unable to connect to the cash drawer port.", u"Invalid port.");
        return;
    }
    // Reached only after the device took the bytes, so a failed port opening leaves no log line.
    appendDrawerLog(userText, reason);
}

void appendDrawerLog(const zekString& userText, const zekString& reason) {
    std::FILE* log = openFileShared(drawerLogPath(), "at");
    if (log == nullptr) return;
    zekApplication& application = getApplication();
    // A copy, because trimming changes the text in place. A name of blanks alone counts as none
    // and gives way to the current user's name and number.
    zekString user = userText;
    user.trim();
    if (user.length() == 0)
        user = application.getCurrentUserName() + u"   (User#  " + application.getCurrentUserId() + u")";
    zekString line;
    formatNowForDisplay(line);
    line.append(u": Cash Drawer opened by User  ").append(user);
    if (reason.length() > 0) line.append(u"   REASON: ").append(reason);
    line.append(u"\n");
    // Converted before writing, since the size passed to fwrite must count UTF-8 bytes and not
    // characters.
    const std::string text = line.toUtf8();
    std::fwrite(text.data(), 1, text.size(), log);
    std::fclose(log);
}
