/*
 * Keeps printer settings in a binary file: a four-byte record count, then fixed-size records, with
 * numbers and UTF-16 text stored low byte first. Saving encodes all records into one buffer and
 * replaces the file as a whole. Loading reads record by record, replaces unusable fonts, sizes and
 * margins with defaults, and keeps what it could read even when it reports failure. The same
 * loading is also offered through a shared services object, together with the list of installed
 * printers.
 */
#include "output/zekPrinterRecordManager.h"

#include "foundation/zekFile.h"
#include "output/printerPeer.h"
#include "ui/windowing/messageServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// These numbers are the file format, so changing one makes existing files read wrongly. Text sizes
// count two-byte units: the name's 512 units fill bytes 0 to 1023, and the receipt flag follows at
// 1024. Bytes after the margins text stay zero.
constexpr std::size_t kRecordSize = 1720;
constexpr std::size_t kNameAt = 0, kNameUnits = 512;
constexpr std::size_t kReceiptAt = 1024, kActiveAt = 1028, kThirdAt = 1032, kFlagUnits = 2;
constexpr std::size_t kTypeAt = 1036;
constexpr std::size_t kPortAt = 1040, kPortUnits = 30;
constexpr std::size_t kFontAt = 1100, kFontUnits = 50;
constexpr std::size_t kFontSizeAt = 1200;
constexpr std::size_t kMarginsAt = 1208, kMarginsUnits = 25;
constexpr double kDefaultMargin = 5;
constexpr char16_t kSaveCaption[] = u"zekPrinter.savePrinters";

using RecordImage = std::array<unsigned char, kRecordSize>;

// Record 2 starts at 4 + 2 * 1720 = 3444. Passing the record count gives the size of the whole
// file.
std::int64_t recordOffset(std::size_t index) {
    return 4 + static_cast<std::int64_t>(index) * kRecordSize;
}

// Shifting fixes the byte order whatever the machine uses: 258 is stored as 2, 1, 0, 0.
void putInt32(unsigned char* at, std::int32_t value) {
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::int32_t getInt32(const unsigned char* at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

void putDouble(unsigned char* at, double value) {
    std::uint64_t bits;
    // The double's bits are copied into an integer so that they can be shifted out in the same
    // fixed order.
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

double getDouble(const unsigned char* at) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(at[i]) << (8 * i);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// At most units - 1 code units and the NUL; a cut never splits a surrogate pair.
void putText(RecordImage& image, std::size_t at, std::size_t units, const zekString& text) {
    std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(text.length()), units - 1);
    if (count > 0 && count < static_cast<std::size_t>(text.length())) {
        int last = text.charCodeAt(static_cast<int>(count) - 1);
        if (last >= 0xD800 && last <= 0xDBFF) --count;
    }
    for (std::size_t i = 0; i < count; ++i) {
        int unit = text.charCodeAt(static_cast<int>(i));
        image[at + 2 * i] = static_cast<unsigned char>(unit & 0xFF);
        image[at + 2 * i + 1] = static_cast<unsigned char>(unit >> 8);
    }
}

// Stops at the first NUL or at the field's end, so a field without a terminator cannot run into
// the next one.
zekString getText(const RecordImage& image, std::size_t at, std::size_t units) {
    zekString text;
    for (std::size_t i = 0; i < units; ++i) {
        char16_t unit = static_cast<char16_t>(image[at + 2 * i] | (image[at + 2 * i + 1] << 8));
        if (unit == 0) break;
        text.appendChar(unit);
    }
    return text;
}

// Margins are stored as whole numbers, so 7.5 is written as 7.
zekString marginText(double margin) {
    return zekString::fromLong(static_cast<long>(margin));
}

RecordImage encode(const PrinterRecord& printer) {
    RecordImage image{};
    putText(image, kNameAt, kNameUnits, printer.printerName);
    putText(image, kReceiptAt, kFlagUnits, printer.isReceiptPrinter ? u"Y" : u"N");
    putText(image, kActiveAt, kFlagUnits, printer.isActive ? u"Y" : u"N");
    putText(image, kThirdAt, kFlagUnits, printer.thirdFlag ? u"Y" : u"N");
    putInt32(image.data() + kTypeAt, printer.printerType);
    putText(image, kPortAt, kPortUnits, printer.port);
    putText(image, kFontAt, kFontUnits, printer.fontName);
    putDouble(image.data() + kFontSizeAt, printer.fontSize);
    // The order left, top, right, bottom must match the pointer list in decode. The joined text is
    // cut after 24 units.
    zekString margins = marginText(printer.marginLeft) + u"|" + marginText(printer.marginTop) + u"|" +
                        marginText(printer.marginRight) + u"|" + marginText(printer.marginBottom);
    putText(image, kMarginsAt, kMarginsUnits, margins);
    return image;
}

PrinterRecord decode(const RecordImage& image) {
    PrinterRecord printer;
    printer.printerName = getText(image, kNameAt, kNameUnits);
    // Only a Y with a zero high byte counts as set; other content reads as 0.
    auto flag = [&](std::size_t at) { return image[at] == 'Y' && image[at + 1] == 0 ? 1 : 0; };
    printer.isReceiptPrinter = flag(kReceiptAt);
    printer.isActive = flag(kActiveAt);
    printer.thirdFlag = flag(kThirdAt);
    printer.printerType = getInt32(image.data() + kTypeAt);
    printer.port = getText(image, kPortAt, kPortUnits);
    printer.fontName = getText(image, kFontAt, kFontUnits);
    // Trimming first lets a name made only of blanks fall back to Arial too.
    printer.fontName.trim();
    if (printer.fontName.length() == 0) printer.fontName = u"Arial";
    printer.fontSize = getDouble(image.data() + kFontSizeAt);
    // Written as a negated range so that NaN, which fails every comparison, also becomes 10.
    if (!(printer.fontSize >= 8 && printer.fontSize <= 48)) printer.fontSize = 10;
    double* margins[] = {&printer.marginLeft, &printer.marginTop, &printer.marginRight,
                         &printer.marginBottom};
    std::vector<zekString> items;
    getText(image, kMarginsAt, kMarginsUnits).split(u"|", items);
    for (std::size_t k = 0; k < 4; ++k) {
        // Missing, zero and negative margins become 5, so "10|0|7" loads as 10, 5, 7 and 5.
        long value = k < items.size() ? items[k].toLong() : 0;
        *margins[k] = value > 0 ? static_cast<double>(value) : kDefaultMargin;
    }
    return printer;
}

void saveFailed(const char16_t* text) {
    showErrorMessage(nullptr, text, kSaveCaption);
}

// Holds no path or data; each load works through a temporary manager for the path it is given.
class PrintersFileServices : public IPrinterServices {
public:
    int loadPrinters(const zekString& path, std::vector<PrinterRecord>& printers) override {
        return zekPrinterRecordManager(path).loadPrinters(printers);
    }
    int listInstalledPrinters(std::vector<zekString>& names) override { return enumeratePrinterNames(names); }
};

} // namespace

zekPrinterRecordManager::zekPrinterRecordManager(const zekString& printersFilePath)
    : m_path(printersFilePath) {}

zekPrinterRecordManager::~zekPrinterRecordManager() = default;

// The list is emptied first, so old entries never survive a failed load. A result of 0 can still
// come with records, so callers must not take it to mean an empty list. A count of zero or less
// loads nothing and gives 1.
int zekPrinterRecordManager::loadPrinters(std::vector<PrinterRecord>& printers) {
    printers.clear();
    if (m_path.length() == 0) return 0;
    zekFile file;
    if (!file.openExclusive(m_path, false)) return 0;
    unsigned char countBytes[4];
    if (!file.seek(0) || !file.read(countBytes, sizeof countBytes)) {
        file.close();
        return 0;
    }
    int result = 1;
    std::int32_t count = getInt32(countBytes);
    for (std::int32_t i = 0; i < count; ++i) {
        RecordImage image;
        if (!file.seek(recordOffset(static_cast<std::size_t>(i))) || !file.read(image.data(), image.size())) {
            result = 0;
            // A short file has nothing further to give.
            if (file.getSize() < recordOffset(static_cast<std::size_t>(i) + 1)) break;
            continue;
        }
        printers.push_back(decode(image));
    }
    file.close();
    return result;
}

int zekPrinterRecordManager::savePrinters(const std::vector<PrinterRecord>& printers) {
    if (m_path.length() == 0) return 0;
    // An empty list counts as success and leaves the existing file untouched.
    if (printers.empty()) return 1;
    // The buffer is sized for the count and all records, so each copy below stays within it.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(recordOffset(printers.size())));
    putInt32(bytes.data(), static_cast<std::int32_t>(printers.size()));
    for (std::size_t i = 0; i < printers.size(); ++i) {
        RecordImage image = encode(printers[i]);
        std::copy(image.begin(), image.end(), bytes.begin() + recordOffset(i));
    }
    // Saved whole: a failure or a crash midway keeps the old file.
    if (!zekFile::saveWhole(m_path, bytes.data(), bytes.size())) {
        saveFailed(u"File write error - 1");
        return 0;
    }
    return 1;
}

// Gives 1 even when no printers were found; callers must look at the list itself.
int enumeratePrinterNames(std::vector<zekString>& names) {
    listPrintDestinations(names);
    return 1;
}

// The one instance is created on the first call and lasts until the program ends, so callers must
// not delete it.
IPrinterServices& printersFileServices() {
    static PrintersFileServices services;
    return services;
}
