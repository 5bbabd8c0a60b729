#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The OLE2 compound-file container that holds the streams of an Excel 97-2003 workbook.
// Reading follows the FAT, the mini stream and the directory of any version 3 or 4 file;
// writing makes a simple version 3 file of one stream. Every offset read from the file is
// checked, so a damaged or hostile file fails to load instead of reading out of bounds.
class CompoundFile {
public:
    // Parses the container's header, FAT, mini FAT and directory; false when the bytes are
    // no compound file or any of its tables is damaged. The bytes are copied.
    bool load(const std::uint8_t* data, std::size_t size);

    // Copies the named stream of the root storage (names compare without regard to ASCII
    // case, as the format wants); false when there is none or its sector chain is broken.
    bool readStream(const std::u16string& name, std::vector<std::uint8_t>& out) const;

    // A whole compound file with one stream in the root storage. Streams below the mini
    // stream cutoff (4,096 bytes) are padded with zero bytes to it, so every stream lives
    // in regular sectors and the file needs no mini stream.
    static std::vector<std::uint8_t> build(const std::u16string& streamName,
                                           const std::vector<std::uint8_t>& stream);

private:
    struct Entry {
        std::u16string name;
        std::uint8_t type = 0; // 1 storage, 2 stream, 5 root
        std::uint32_t left = 0, right = 0, child = 0;
        std::uint32_t start = 0;
        std::uint64_t size = 0;
    };

    bool readChain(const std::vector<std::uint32_t>& fat, std::uint32_t start, std::uint64_t size,
                   std::size_t unit, const std::uint8_t* base, std::size_t baseSize,
                   std::vector<std::uint8_t>& out) const;
    bool readSector(std::uint32_t sector, std::vector<std::uint8_t>& out) const;
    const std::uint8_t* sectorData(std::uint32_t sector) const;

    std::vector<std::uint8_t> m_data;
    std::size_t m_sectorSize = 512;
    std::uint32_t m_miniCutoff = 4096;
    std::vector<std::uint32_t> m_fat;
    std::vector<std::uint32_t> m_miniFat;
    std::vector<Entry> m_entries;
    std::vector<std::uint8_t> m_miniStream;
};
