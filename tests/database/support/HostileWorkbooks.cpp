#include "database/support/HostileWorkbooks.h"

#include "database/compoundFile.h"

#include <algorithm>

namespace hostile {

namespace {

void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& b, std::uint32_t v) {
    put16(b, static_cast<std::uint16_t>(v));
    put16(b, static_cast<std::uint16_t>(v >> 16));
}

void patch32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void append(Bytes& to, const Bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

Bytes rowColumn(int row, int column) {
    Bytes d;
    put16(d, static_cast<std::uint16_t>(row));
    put16(d, static_cast<std::uint16_t>(column));
    return d;
}

Bytes textCell(int row, int column, const std::string& text) {
    Bytes d = rowColumn(row, column);
    put16(d, 15);
    put16(d, static_cast<std::uint16_t>(text.size()));
    d.push_back(0);
    d.insert(d.end(), text.begin(), text.end());
    return biffRecord(0x0204, d);
}

} // namespace

Bytes biffRecord(std::uint16_t type, const Bytes& data) {
    Bytes r;
    put16(r, type);
    put16(r, static_cast<std::uint16_t>(data.size()));
    append(r, data);
    return r;
}

Bytes bofRecord(std::uint16_t kind) {
    Bytes d;
    put16(d, 0x0600);
    put16(d, kind);
    put16(d, 0x0DBB);
    put16(d, 0x07CC);
    put32(d, 0);
    put32(d, 6);
    return biffRecord(0x0809, d);
}

Bytes workbookFile(const std::vector<Sheet>& sheets, const Bytes& sstRecords, const std::vector<int>& sheetOf,
                   const std::vector<std::size_t>& skipInto) {
    Bytes stream = bofRecord(0x0005);
    std::vector<std::size_t> offsetAt;
    for (const Sheet& sheet : sheets) {
        Bytes d;
        put32(d, 0);
        d.push_back(0);
        d.push_back(0);
        d.push_back(static_cast<std::uint8_t>(sheet.name.size()));
        d.push_back(1);
        for (char16_t c : sheet.name) put16(d, c);
        offsetAt.push_back(stream.size() + 4);
        append(stream, biffRecord(0x0085, d));
    }
    append(stream, sstRecords);
    append(stream, biffRecord(0x000A, {}));
    std::vector<std::uint32_t> starts;
    for (const Sheet& sheet : sheets) {
        starts.push_back(static_cast<std::uint32_t>(stream.size()));
        append(stream, bofRecord(0x0010));
        append(stream, sheet.records);
        append(stream, biffRecord(0x000A, {}));
    }
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::size_t sheet = i < sheetOf.size() ? static_cast<std::size_t>(sheetOf[i]) : i;
        const std::size_t skip = i < skipInto.size() ? skipInto[i] : 0;
        patch32(stream, offsetAt[i], starts[sheet] + static_cast<std::uint32_t>(skip));
    }
    return CompoundFile::build(u"Workbook", stream);
}

Bytes blankCell(int row, int column) {
    Bytes d = rowColumn(row, column);
    put16(d, 15);
    return biffRecord(0x0201, d);
}

Bytes mulBlank(int row, int firstColumn, int count) {
    Bytes d = rowColumn(row, firstColumn);
    for (int i = 0; i < count; ++i) put16(d, 15);
    put16(d, static_cast<std::uint16_t>(firstColumn + count - 1));
    return biffRecord(0x00BE, d);
}

Bytes labelSstCell(int row, int column, std::uint32_t index) {
    Bytes d = rowColumn(row, column);
    put16(d, 15);
    put32(d, index);
    return biffRecord(0x00FD, d);
}

Bytes sstOfOneString(std::size_t length, char fill) {
    constexpr std::size_t kMaxData = 8224;
    Bytes first;
    put32(first, 1);
    put32(first, 1);
    put16(first, static_cast<std::uint16_t>(length));
    first.push_back(0);
    std::size_t done = std::min(length, kMaxData - first.size());
    first.insert(first.end(), done, static_cast<std::uint8_t>(fill));
    Bytes out = biffRecord(0x00FC, first);
    while (done < length) {
        Bytes more{0};
        std::size_t n = std::min(length - done, kMaxData - 1);
        more.insert(more.end(), n, static_cast<std::uint8_t>(fill));
        append(out, biffRecord(0x003C, more));
        done += n;
    }
    return out;
}

Bytes cornerBlankWorkbook() {
    Sheet sheet{u"Sheet1", textCell(0, 0, "Name")};
    append(sheet.records, blankCell(65535, 255));
    return workbookFile({sheet});
}

Bytes sharedSheetWorkbook() {
    Sheet data{u"Sheet1", {}};
    for (int row = 0; row < 20; ++row) append(data.records, mulBlank(row, 0, 256));
    return workbookFile({data, Sheet{u"Sheet2", {}}}, {}, {0, 0});
}

Bytes nestedSheetsWorkbook(int depth) {
    std::vector<Sheet> sheets{Sheet{u"Sheet1", {}}};
    std::vector<int> sheetOf{0};
    std::vector<std::size_t> skipInto{0};
    const std::size_t step = bofRecord(0x0010).size() + blankCell(0, 0).size();
    for (int i = 1; i < depth; ++i) {
        append(sheets[0].records, blankCell(i, 0));
        append(sheets[0].records, bofRecord(0x0010));
        sheets.push_back(Sheet{u"S", {}});
        sheetOf.push_back(0);
        skipInto.push_back(static_cast<std::size_t>(i) * step);
    }
    for (int i = 1; i < depth; ++i) append(sheets[0].records, biffRecord(0x000A, {}));
    return workbookFile(sheets, {}, sheetOf, skipInto);
}

Bytes blankRowsWorkbook(int rows) {
    Sheet sheet{u"Sheet1", {}};
    for (int row = 0; row < rows; ++row) append(sheet.records, mulBlank(row, 0, 256));
    return workbookFile({sheet});
}

Bytes sharedLongStringWorkbook(int count) {
    Sheet sheet{u"Sheet1", {}};
    for (int i = 0; i < count; ++i) append(sheet.records, labelSstCell(i / 256, i % 256, 0));
    return workbookFile({sheet}, sstOfOneString(65535, 'w'));
}

Bytes loopingChainFile(std::uint32_t claimedSize, int fatCopies) {
    constexpr std::size_t ss = 512;
    const std::size_t streamSectors = std::max<std::size_t>(8, static_cast<std::size_t>(fatCopies) + 2);
    Bytes stream = bofRecord(0x0005);
    stream.resize(streamSectors * ss, 0);
    Bytes file = CompoundFile::build(u"Workbook", stream);
    // The layout of a built file: header, FAT in sector 0, directory in 1, the stream from 2 on.
    const std::uint32_t firstStream = 2;
    const std::size_t lastStream = firstStream + streamSectors - 1;
    patch32(file, ss + 4 * lastStream, firstStream);
    patch32(file, 44, static_cast<std::uint32_t>(fatCopies));
    for (int i = 0; i < fatCopies; ++i) patch32(file, 76 + 4 * static_cast<std::size_t>(i), 0);
    patch32(file, 2 * ss + 128 + 120, claimedSize);
    return file;
}

} // namespace hostile
