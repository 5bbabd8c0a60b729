/*
 * Reads and writes OLE2 compound files held in memory. Loading checks the header, gathers the FAT
 * through the DIFAT, then uses the FAT to follow the directory, the mini FAT and the mini stream;
 * those tables stay in the object, and a stream look-up walks the directory tree and copies one
 * chain out of them. So a stream can be read after a load that returned true. Building works the
 * other way and touches no object state: it settles the sector counts first, then lays out header,
 * FAT, DIFAT, directory and stream in one zero-filled buffer.
 */
#include "database/compoundFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Sector numbers above kMaxRegularSector are markers and name no place in the file, which is why
// sectorData refuses them. kNoStream has the same bits as kFreeSector but belongs to directory
// links, not to the FAT.
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;
constexpr std::uint32_t kMaxRegularSector = 0xFFFFFFFA;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kDirEntrySize = 128;
constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// Fields are little-endian and put together byte by byte, so neither the host's byte order nor the
// alignment of p matters: bytes FE FF give 0xFFFE. The caller makes sure the bytes exist.
std::uint16_t get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t get32(const std::uint8_t* p) {
    // The bytes are widened to unsigned before the shift; a top byte of 0x80 or more shifted by 24
    // would not fit a signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

char16_t foldAscii(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
}

bool sameName(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

// Fills one 128-byte directory entry. The name field has room for 31 units and a terminating zero,
// so a longer name is cut. The stored length is in bytes and counts the terminator: "Root Entry"
// has 10 units and gives 22, an empty name gives 0. Left and right stay unlinked, so an entry
// written here has no siblings.
void writeDirEntry(std::uint8_t* p, const std::u16string& name, std::uint8_t type, std::uint32_t child,
                   std::uint32_t start, std::uint32_t size) {
    std::memset(p, 0, kDirEntrySize);
    std::size_t units = std::min<std::size_t>(name.size(), 31);
    for (std::size_t i = 0; i < units; ++i) put16(p + 2 * i, name[i]);
    put16(p + 64, static_cast<std::uint16_t>(units ? (units + 1) * 2 : 0));
    p[66] = type;
    p[67] = 1; // black: a tree of one node per level is trivially valid
    put32(p + 68, kNoStream);
    put32(p + 72, kNoStream);
    put32(p + 76, child);
    put32(p + 116, start);
    put32(p + 120, size);
}

} // namespace

const std::uint8_t* CompoundFile::sectorData(std::uint32_t sector) const {
    if (sector > kMaxRegularSector) return nullptr;
    // Sector 0 starts after the header, which takes up one whole sector: with 512-byte sectors,
    // sector 2 begins at byte 1536. The sum is done in 64 bits so that a large sector number
    // cannot wrap round to a valid offset.
    std::uint64_t offset = (static_cast<std::uint64_t>(sector) + 1) * m_sectorSize;
    if (offset + m_sectorSize > m_data.size()) return nullptr;
    return m_data.data() + offset;
}

bool CompoundFile::readSector(std::uint32_t sector, std::vector<std::uint8_t>& out) const {
    const std::uint8_t* p = sectorData(sector);
    if (!p) return false;
    out.insert(out.end(), p, p + m_sectorSize);
    return true;
}

// Follows a chain through fat from start and appends one unit of base for each link. It serves
// both regular sectors and the 64-byte pieces of the mini stream. The largest 64-bit size means
// "until the end marker"; any other size is exact, and a chain that ends before it fails. On
// false, out may still hold what was read up to then.
bool CompoundFile::readChain(const std::vector<std::uint32_t>& fat, std::uint32_t start, std::uint64_t size,
                             std::size_t unit, const std::uint8_t* base, std::size_t baseSize,
                             std::vector<std::uint8_t>& out) const {
    out.clear();
    const bool sized = size != std::numeric_limits<std::uint64_t>::max();
    // An empty stream needs no sector, so its start is not looked at and may be any marker.
    if (sized && size == 0) return true;
    std::uint32_t sector = start;
    // A chain visits each sector of the file once at most; one that comes back to a sector loops,
    // and would read more than the file holds. The FAT may list far more entries than the file
    // has sectors, so it is no bound of its own.
    const std::size_t sectors = std::min(fat.size(), baseSize / unit);
    std::vector<bool> visited(sectors, false);
    // One step more than there are sectors, so that a chain using every sector still gets to see
    // its end marker.
    for (std::size_t steps = 0; steps <= sectors; ++steps) {
        if (sector == kEndOfChain) break;
        // This one bound covers both uses of the number, as index into fat and as place in base,
        // because sectors is the smaller of the two limits.
        if (sector >= sectors || visited[sector]) return false;
        visited[sector] = true;
        std::uint64_t offset = static_cast<std::uint64_t>(sector) * unit;
        out.insert(out.end(), base + offset, base + offset + unit);
        // The last unit is usually filled in part: a size of 700 in 512-byte sectors reads two of
        // them, 1024 bytes, and is cut back to 700. Links after that point are not followed.
        if (sized && out.size() >= size) {
            out.resize(static_cast<std::size_t>(size));
            return true;
        }
        sector = fat[sector];
    }
    if (sector != kEndOfChain) return false;
    return !sized;
}

bool CompoundFile::load(const std::uint8_t* data, std::size_t size) {
    m_data.clear();
    m_fat.clear();
    m_miniFat.clear();
    m_entries.clear();
    m_miniStream.clear();
    if (!data || size < kHeaderSize || std::memcmp(data, kSignature, 8) != 0) return false;

    const std::uint8_t* h = data;
    std::uint16_t major = get16(h + 26);
    std::uint16_t sectorShift = get16(h + 30);
    std::uint16_t miniShift = get16(h + 32);
    if (get16(h + 28) != 0xFFFE) return false;
    // Version 3 goes with 512-byte sectors and version 4 with 4096-byte ones; other pairs are
    // refused, so the later arithmetic has just these two sizes to deal with.
    if (!((major == 3 && sectorShift == 9) || (major == 4 && sectorShift == 12))) return false;
    if (miniShift != 6) return false;
    m_sectorSize = std::size_t{1} << sectorShift;
    m_miniCutoff = get32(h + 56);

    // A last sector cut short by the writer reads as if padded with zeros.
    m_data.assign(data, data + size);
    // Rounds up to whole sectors: 1000 bytes become 1024 when sectors have 512. The header's
    // sector is not counted in sectorCount.
    std::size_t whole = ((m_data.size() + m_sectorSize - 1) / m_sectorSize) * m_sectorSize;
    m_data.resize(std::max(whole, m_sectorSize), 0);
    const std::size_t sectorCount = m_data.size() / m_sectorSize - 1;

    // The FAT's own sectors: 109 in the header, the rest in the DIFAT chain.
    std::uint32_t fatSectors = get32(h + 44);
    // A count larger than the file can hold is refused before any list grows by it.
    if (fatSectors > sectorCount) return false;
    std::vector<std::uint32_t> fatList;
    for (int i = 0; i < 109 && fatList.size() < fatSectors; ++i) {
        std::uint32_t s = get32(h + 76 + 4 * i);
        if (s != kFreeSector) fatList.push_back(s);
    }
    std::uint32_t difat = get32(h + 68);
    // The last number in a DIFAT sector links to the next one, which leaves 127 entries in a
    // 512-byte sector.
    const std::size_t perDifat = m_sectorSize / 4 - 1;
    for (std::size_t steps = 0; fatList.size() < fatSectors && difat != kEndOfChain && difat != kFreeSector;
         ++steps) {
        const std::uint8_t* p = sectorData(difat);
        // The step limit ends a DIFAT chain that loops through sectors of free entries; fatList
        // would not grow there, so the loop's own condition would not stop it.
        if (!p || steps > sectorCount) return false;
        for (std::size_t i = 0; i < perDifat && fatList.size() < fatSectors; ++i) {
            std::uint32_t s = get32(p + 4 * i);
            if (s != kFreeSector) fatList.push_back(s);
        }
        difat = get32(p + 4 * perDifat);
    }
    if (fatList.size() < fatSectors) return false;
    for (std::uint32_t s : fatList) {
        const std::uint8_t* p = sectorData(s);
        if (!p) return false;
        // FAT sectors are joined in list order, so that m_fat[n] is the sector that follows sector
        // n. Another order would link the wrong sectors.
        for (std::size_t i = 0; i < m_sectorSize / 4; ++i) m_fat.push_back(get32(p + 4 * i));
    }

    const std::uint8_t* base = m_data.data() + m_sectorSize;
    const std::size_t baseSize = m_data.size() - m_sectorSize;
    const std::uint64_t untilEnd = std::numeric_limits<std::uint64_t>::max();

    std::vector<std::uint8_t> dir;
    if (!readChain(m_fat, get32(h + 48), untilEnd, m_sectorSize, base, baseSize, dir)) return false;
    for (std::size_t off = 0; off + kDirEntrySize <= dir.size(); off += kDirEntrySize) {
        const std::uint8_t* p = dir.data() + off;
        Entry e;
        // The stored length is in bytes with the terminator included; it is capped at the 64 bytes
        // of the field so that a wrong length cannot run into the fields behind the name.
        std::size_t nameBytes = std::min<std::size_t>(get16(p + 64), 64);
        for (std::size_t i = 0; i + 1 < nameBytes; i += 2) {
            char16_t c = get16(p + i);
            if (c == 0) break;
            e.name.push_back(c);
        }
        e.type = p[66];
        e.left = get32(p + 68);
        e.right = get32(p + 72);
        e.child = get32(p + 76);
        e.start = get32(p + 116);
        e.size = get32(p + 120);
        // Version 3 readers must ignore the high half; some writers leave garbage in it.
        if (major == 4) e.size |= static_cast<std::uint64_t>(get32(p + 124)) << 32;
        m_entries.push_back(e);
    }
    // Entry 0 has to be the root: its child is where readStream starts, and its own chain holds
    // the mini stream.
    if (m_entries.empty() || m_entries[0].type != 5) return false;

    std::uint32_t miniFatStart = get32(h + 60);
    if (miniFatStart != kEndOfChain && miniFatStart != kFreeSector) {
        std::vector<std::uint8_t> raw;
        if (!readChain(m_fat, miniFatStart, untilEnd, m_sectorSize, base, baseSize, raw)) return false;
        for (std::size_t i = 0; i + 4 <= raw.size(); i += 4) m_miniFat.push_back(get32(raw.data() + i));
        const Entry& root = m_entries[0];
        // The mini stream is an ordinary chain of regular sectors, so it is read through m_fat;
        // m_miniFat then links the 64-byte pieces inside it.
        if (!readChain(m_fat, root.start, root.size, m_sectorSize, base, baseSize, m_miniStream))
            return false;
    }
    return true;
}

bool CompoundFile::readStream(const std::u16string& name, std::vector<std::uint8_t>& out) const {
    out.clear();
    if (m_entries.empty()) return false;
    // The root's children form a binary tree through the left and right links.
    std::vector<bool> seen(m_entries.size(), false);
    std::vector<std::uint32_t> pending{m_entries[0].child};
    const Entry* found = nullptr;
    while (!pending.empty() && !found) {
        std::uint32_t id = pending.back();
        pending.pop_back();
        // Absent links hold kNoStream, which is beyond the entry count and is dropped here
        // together with damaged ids. The seen marks end a walk whose links form a loop. The walk
        // ignores the tree's sort order, so a badly sorted directory still yields its streams.
        if (id >= m_entries.size() || seen[id]) continue;
        seen[id] = true;
        const Entry& e = m_entries[id];
        if (e.type == 2 && sameName(e.name, name)) found = &e;
        pending.push_back(e.left);
        pending.push_back(e.right);
    }
    if (!found) return false;
    // The size alone decides where a stream lives. With a cutoff of 4096, a stream of 4095 bytes
    // is in the mini stream and one of 4096 in regular sectors.
    if (found->size < m_miniCutoff)
        return readChain(m_miniFat, found->start, found->size, 64, m_miniStream.data(), m_miniStream.size(),
                         out);
    return readChain(m_fat, found->start, found->size, m_sectorSize, m_data.data() + m_sectorSize,
                     m_data.size() - m_sectorSize, out);
}

std::vector<std::uint8_t> CompoundFile::build(const std::u16string& streamName,
                                              const std::vector<std::uint8_t>& stream) {
    constexpr std::size_t ss = 512;
    constexpr std::size_t perFat = ss / 4;
    constexpr std::size_t perDifat = perFat - 1;
    // Padding up to the cutoff puts the stream on the regular side of the size test in readStream.
    const std::size_t streamSize = std::max<std::size_t>(stream.size(), 4096);
    const std::size_t streamSectors = (streamSize + ss - 1) / ss;

    // FAT and DIFAT sectors count themselves, so grow them until they cover everything.
    std::size_t fatCount = 1, difatCount = 0;
    // Example: 127 stream sectors, the directory and one FAT sector make 129, more than the 128
    // entries of one FAT sector. The second round counts 130 with two FAT sectors, still needs
    // two, and stops.
    for (;;) {
        std::size_t total = streamSectors + 1 + fatCount + difatCount;
        std::size_t needFat = (total + perFat - 1) / perFat;
        std::size_t needDifat = needFat > 109 ? (needFat - 109 + perDifat - 1) / perDifat : 0;
        if (needFat == fatCount && needDifat == difatCount) break;
        fatCount = needFat;
        difatCount = needDifat;
    }
    // The order in the file is FAT, DIFAT, directory, stream, so each start follows from the
    // counts before it.
    const std::uint32_t firstDifat = static_cast<std::uint32_t>(fatCount);
    const std::uint32_t dirSector = static_cast<std::uint32_t>(fatCount + difatCount);
    const std::uint32_t firstStream = dirSector + 1;
    const std::size_t totalSectors = firstStream + streamSectors;

    // The zero fill matters: header fields not set below and the padding behind a short stream
    // rely on it.
    std::vector<std::uint8_t> out(ss + totalSectors * ss, 0);
    std::uint8_t* h = out.data();
    std::memcpy(h, kSignature, 8);
    put16(h + 24, 0x003E);
    put16(h + 26, 3);
    put16(h + 28, 0xFFFE);
    put16(h + 30, 9);
    put16(h + 32, 6);
    put32(h + 44, static_cast<std::uint32_t>(fatCount));
    put32(h + 48, dirSector);
    put32(h + 56, 4096);
    // With no mini FAT, load skips the mini stream altogether.
    put32(h + 60, kEndOfChain);
    put32(h + 68, difatCount ? firstDifat : kEndOfChain);
    put32(h + 72, static_cast<std::uint32_t>(difatCount));
    for (std::size_t i = 0; i < 109; ++i)
        put32(h + 76 + 4 * i, i < fatCount ? static_cast<std::uint32_t>(i) : kFreeSector);

    auto sector = [&](std::size_t n) { return out.data() + ss + n * ss; };
    for (std::size_t d = 0; d < difatCount; ++d) {
        std::uint8_t* p = sector(firstDifat + d);
        for (std::size_t i = 0; i < perDifat; ++i) {
            // The header lists FAT sectors 0 to 108, so the first DIFAT sector goes on with 109
            // and the second with 236.
            std::size_t fatIndex = 109 + d * perDifat + i;
            put32(p + 4 * i, fatIndex < fatCount ? static_cast<std::uint32_t>(fatIndex) : kFreeSector);
        }
        put32(p + 4 * perDifat,
              d + 1 < difatCount ? static_cast<std::uint32_t>(firstDifat + d + 1) : kEndOfChain);
    }

    // The FAT may have more entries than the file has sectors; the surplus stays marked free.
    std::vector<std::uint32_t> fat(fatCount * perFat, kFreeSector);
    for (std::size_t i = 0; i < fatCount; ++i) fat[i] = kFatSector;
    for (std::size_t i = 0; i < difatCount; ++i) fat[firstDifat + i] = kDifatSector;
    fat[dirSector] = kEndOfChain;
    for (std::size_t i = 0; i < streamSectors; ++i)
        fat[firstStream + i] =
            i + 1 < streamSectors ? static_cast<std::uint32_t>(firstStream + i + 1) : kEndOfChain;
    // The FAT occupies the first sectors, so entry 130 lands in sector 1 at byte 8.
    for (std::size_t i = 0; i < fat.size(); ++i) put32(sector(i / perFat) + 4 * (i % perFat), fat[i]);

    std::uint8_t* dir = sector(dirSector);
    // Child 1 is the index of the stream's entry, written next.
    writeDirEntry(dir, u"Root Entry", 5, 1, kEndOfChain, 0);
    writeDirEntry(dir + kDirEntrySize, streamName, 2, kNoStream, firstStream,
                  static_cast<std::uint32_t>(streamSize));
    // The directory sector holds four entries and two are unused. Their links need the marker
    // because the zero already there would name the root entry.
    for (int i = 2; i < 4; ++i) {
        std::uint8_t* p = dir + i * kDirEntrySize;
        put32(p + 68, kNoStream);
        put32(p + 72, kNoStream);
        put32(p + 76, kNoStream);
    }

    std::memcpy(sector(firstStream), stream.data(), stream.size());
    return out;
}
