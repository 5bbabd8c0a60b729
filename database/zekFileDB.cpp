#include "database/zekFileDB.h"

#include "foundation/zekFile.h"

#include <array>
#include <bit>

namespace {

constexpr std::size_t kEntrySize = 16;
// Offsets stay within the signed range of zekFile::seek.
constexpr std::uint64_t kLargestOffset = static_cast<std::uint64_t>(INT64_MAX);

void putUint64(unsigned char* out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t getUint64(const unsigned char* in) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | in[i];
    return value;
}

// The table's name becomes part of a file name in our folder, never a path of its own.
bool isUsableName(const zekString& name) {
    for (int i = 0; i < name.length(); ++i) {
        char16_t unit = name.charAt(i);
        if (unit == u'/' || unit == u'\\') return false;
    }
    return true;
}

// A fresh private file. A file of that name left by an earlier owner is replaced, never opened,
// so its contents (or a link planted in its place) play no part.
bool createFresh(zekFile& file, const zekString& path) {
    if (file.create(path, true, zekFile::kPrivateMode)) return true;
    if (!zekFile::deleteFile(path)) return false;
    return file.create(path, true, zekFile::kPrivateMode);
}

} // namespace

zekFileDB::zekFileDB() : zekFileDB(zekFile::getTempFolder()) {}

zekFileDB::zekFileDB(const zekString& folder) : m_folder(folder) {
    if (m_folder.length() > 0 && !m_folder.endsWith(u"/")) m_folder.appendChar(u'/');
}

zekFileDB::~zekFileDB() {
    for (auto& table : m_tables) {
        table->header->close();
        table->detail->close();
        zekFile::deleteFile(table->headerPath);
        zekFile::deleteFile(table->detailPath);
    }
    m_tables.clear();
}

zekFileDB::FileDBTable* zekFileDB::findTable(const zekString& name) {
    for (auto& table : m_tables)
        if (table->name.compareNoCase(name) == 0) return table.get();
    return nullptr;
}

const zekFileDB::FileDBTable* zekFileDB::findTable(const zekString& name) const {
    return const_cast<zekFileDB*>(this)->findTable(name);
}

bool zekFileDB::createTable(const zekString& name) {
    if (findTable(name)) return true;
    if (m_folder.length() == 0 || !isUsableName(name)) return false;

    auto table = std::make_unique<FileDBTable>();
    table->name = name;
    table->headerPath = m_folder + name + u"_hdr2001.drn";
    table->detailPath = m_folder + name + u"_dtl2001.drn";
    table->header = std::make_unique<zekFile>();
    table->detail = std::make_unique<zekFile>();

    if (!createFresh(*table->header, table->headerPath)) return false;
    if (!createFresh(*table->detail, table->detailPath)) {
        table->header->close();
        zekFile::deleteFile(table->headerPath);
        return false;
    }
    m_tables.push_back(std::move(table));
    return true;
}

bool zekFileDB::appendRecord(const zekString& name, const zekString& text) {
    return appendRecords(name, std::vector<zekString>{text});
}

bool zekFileDB::appendRecords(const zekString& name, const std::vector<zekString>& texts) {
    RecordBatch batch;
    for (const zekString& text : texts) {
        batch.m_text.append(text.cStr(), static_cast<std::size_t>(text.length()));
        batch.endRecord();
    }
    return appendBatch(name, batch);
}

bool zekFileDB::appendBatch(const zekString& name, const RecordBatch& batch) {
    if (batch.empty() || m_tables.empty()) return false;
    FileDBTable* table = findTable(name);
    if (!table) return false;

    std::uint64_t offset = table->detailLength;
    std::vector<unsigned char> entries(kEntrySize * batch.size());
    std::size_t start = 0;
    for (std::size_t r = 0; r < batch.size(); ++r) {
        const std::uint64_t length = 2u * static_cast<std::uint64_t>(batch.m_ends[r] - start);
        if (length == 0 || offset > kLargestOffset - length ||
            table->recordCount + r > kLargestOffset / kEntrySize - 1)
            return false;
        putUint64(entries.data() + kEntrySize * r, offset);
        putUint64(entries.data() + kEntrySize * r + 8, length);
        offset += length;
        start = batch.m_ends[r];
    }
    // UTF-16LE whatever the host's byte order: a little-endian host writes its units as they are.
    // Text after the last ended record is no record.
    const std::u16string_view text(batch.m_text.data(), batch.m_ends.back());
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::vector<unsigned char> swapped;
    if constexpr (std::endian::native != std::endian::little) {
        swapped.resize(2 * text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            swapped[2 * i] = static_cast<unsigned char>(text[i] & 0xFF);
            swapped[2 * i + 1] = static_cast<unsigned char>(text[i] >> 8);
        }
        bytes = swapped.data();
    }
    // One write per file for the whole batch; the counts move only when both were written, so
    // a failed batch leaves no record of it.
    if (!table->detail->seek(static_cast<std::int64_t>(table->detailLength))) return false;
    if (!table->detail->write(bytes, 2 * text.size())) return false;
    if (!table->header->seek(static_cast<std::int64_t>(kEntrySize * table->recordCount))) return false;
    if (!table->header->write(entries.data(), entries.size())) return false;

    table->recordCount += batch.size();
    table->detailLength = offset;
    return true;
}

std::uint64_t zekFileDB::getRecordCount(const zekString& name) const {
    const FileDBTable* table = findTable(name);
    return table ? table->recordCount : 0;
}

bool zekFileDB::readRecord(const zekString& name, std::int64_t n, zekString& text) {
    if (n < 0 || m_tables.empty()) return false;
    FileDBTable* table = findTable(name);
    if (!table || static_cast<std::uint64_t>(n) >= table->recordCount) return false;

    std::array<unsigned char, kEntrySize> entry{};
    if (!table->header->seek(static_cast<std::int64_t>(kEntrySize) * n)) return false;
    if (!table->header->read(entry.data(), entry.size())) return false;
    const std::uint64_t offset = getUint64(entry.data());
    const std::uint64_t length = getUint64(entry.data() + 8);
    // An entry that points outside what this object wrote is not one of ours.
    if (offset > table->detailLength || length > table->detailLength - offset || length % 2 != 0)
        return false;

    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    if (!table->detail->seek(static_cast<std::int64_t>(offset))) return false;
    if (length > 0 && !table->detail->read(bytes.data(), bytes.size())) return false;

    std::u16string units(static_cast<std::size_t>(length / 2), u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    text = zekString(std::u16string_view(units));
    return true;
}

bool zekFileDB::clearTable(const zekString& name) {
    if (FileDBTable* table = findTable(name)) table->recordCount = 0;
    return true;
}
