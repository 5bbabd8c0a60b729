/*
 * Turns the record stream of an .xls workbook into sheets of cells, and sheets back into such a
 * stream. On reading, a scanner cuts the stream into records, each joined with its CONTINUE parts,
 * and a reader takes fields across those parts; the opening records yield the sheet list and
 * shared strings, after which each worksheet is read at its listed offset. One cell budget runs
 * through the sheets of a workbook. On writing, the shared strings are gathered before any sheet
 * goes out, since text cells hold only an index, and sheet offsets are filled in once they are
 * known.
 */
#include "database/biff8Workbook.h"

#include "database/compoundFile.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace biff8 {

namespace {

// The values are the first two bytes of a record header, low byte first, so kBof stands in the
// stream as 09 08. The fixed underlying type lets them be compared with a record's type and passed
// to the writer without a cast.
enum : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFilePass = 0x002F,
    kFont = 0x0031,
    kContinue = 0x003C,
    kWindow1 = 0x003D,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kMulBlank = 0x00BE,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kExtSst = 0x00FF,
    kDimensions = 0x0200,
    kBlank = 0x0201,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kWindow2 = 0x023E,
    kRk = 0x027E,
    kStyle = 0x0293,
    kBof = 0x0809,
};

// Counts a record's data without its 4-byte header. Only the shared-string writer cuts by it; the
// scanner accepts whatever length a header gives, as long as the stream holds it.
constexpr std::size_t kMaxRecordData = 8224;

// ---------------------------------------------------------------------------------------
// Reading

struct Segment {
    // Points into the stream's own buffer, so the stream must outlive the record and stay
    // unchanged while it is read.
    const std::uint8_t* data;
    std::size_t size;
};

// One record with the CONTINUE records that follow it.
struct Record {
    std::uint16_t type = 0;
    std::vector<Segment> parts;
};

// Reads across the parts of a record. A text's characters may continue in the next part,
// which then starts with a fresh option byte saying whether they are one or two bytes wide.
class RecordReader {
public:
    explicit RecordReader(const Record& record) : m_parts(record.parts) {}

    // Turns false at the first read past the last part and never turns true again, while number
    // reads from there on give 0. A caller can therefore read several fields in a row and test
    // once before using them.
    bool ok() const { return m_ok; }

    // Plain fields cross from part to part, over empty ones too, without an option byte being
    // taken; only chars() expects one there.
    std::uint8_t u8() {
        while (m_part < m_parts.size() && m_pos >= m_parts[m_part].size) nextPart();
        if (m_part >= m_parts.size()) {
            m_ok = false;
            return 0;
        }
        return m_parts[m_part].data[m_pos++];
    }
    std::uint16_t u16() {
        // The low byte is read in a statement of its own, because the order of two u8() calls
        // within one expression would not be fixed.
        std::uint16_t lo = u8();
        return static_cast<std::uint16_t>(lo | (u8() << 8));
    }
    std::uint32_t u32() {
        std::uint32_t lo = u16();
        return lo | (static_cast<std::uint32_t>(u16()) << 16);
    }
    double f64() {
        std::uint64_t bits = u32();
        bits |= static_cast<std::uint64_t>(u32()) << 32;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    void skip(std::size_t count) {
        while (count > 0 && m_ok) {
            if (m_part >= m_parts.size()) {
                m_ok = false;
                return;
            }
            // The inner minimum keeps the unsigned subtraction from wrapping should the position
            // ever lie beyond the part's end.
            std::size_t avail = m_parts[m_part].size - std::min(m_pos, m_parts[m_part].size);
            if (avail == 0) {
                nextPart();
                continue;
            }
            std::size_t n = std::min(avail, count);
            m_pos += n;
            count -= n;
        }
    }
    // Reads count UTF-16 units, not bytes. With "abcd" cut after "ab" and a next part of 01 63 00
    // 64 00, the 01 switches to two-byte units and "cd" follows. A text that ends exactly at a
    // part's end takes no option byte, since the loop stops before it looks further; the next
    // field then simply starts in the next part.
    std::u16string chars(std::size_t count, bool highByte) {
        std::u16string text;
        // The cap keeps a large count in a short record from reserving memory for text that is not
        // there.
        text.reserve(std::min<std::size_t>(count, 4096));
        while (count > 0 && m_ok) {
            if (m_part >= m_parts.size()) {
                m_ok = false;
                break;
            }
            if (m_pos >= m_parts[m_part].size) {
                // This has to happen before u8() or u16() is called below, as those would cross
                // the boundary themselves and take the option byte for a character.
                nextPart();
                if (m_part >= m_parts.size()) {
                    m_ok = false;
                    break;
                }
                // An empty CONTINUE holds no option byte; the next part brings it.
                if (m_parts[m_part].size > 0) highByte = (m_parts[m_part].data[m_pos++] & 0x01) != 0;
                continue;
            }
            text.push_back(highByte ? static_cast<char16_t>(u16()) : static_cast<char16_t>(u8()));
            --count;
        }
        return text;
    }

private:
    void nextPart() {
        ++m_part;
        m_pos = 0;
    }

    const std::vector<Segment>& m_parts;
    std::size_t m_part = 0;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

// Walks the records of the workbook stream from an offset.
class RecordScanner {
public:
    RecordScanner(const std::vector<std::uint8_t>& stream, std::size_t offset)
        : m_stream(stream), m_pos(offset) {}

    // Where the next record starts.
    std::size_t position() const { return m_pos; }

    // Fills the record and moves past it and its CONTINUE records. False means that no whole
    // record is left, whether the stream ends there or a length runs past its end. A CONTINUE that
    // is cut short is left out, and the record is returned with the parts before it.
    bool next(Record& record) {
        record.parts.clear();
        if (!header(record.type, m_pos)) return false;
        record.parts.push_back(body(m_pos));
        m_pos += 4 + record.parts.back().size;
        std::uint16_t type;
        while (header(type, m_pos) && type == kContinue) {
            record.parts.push_back(body(m_pos));
            m_pos += 4 + record.parts.back().size;
        }
        return true;
    }

private:
    // Succeeds only if both the four header bytes and the body they announce lie within the
    // stream. body() checks nothing itself and may be called only for an offset that passed here.
    bool header(std::uint16_t& type, std::size_t at) const {
        if (at + 4 > m_stream.size()) return false;
        type = static_cast<std::uint16_t>(m_stream[at] | (m_stream[at + 1] << 8));
        std::size_t length = m_stream[at + 2] | (m_stream[at + 3] << 8);
        return at + 4 + length <= m_stream.size();
    }
    Segment body(std::size_t at) const {
        std::size_t length = m_stream[at + 2] | (m_stream[at + 3] << 8);
        return Segment{m_stream.data() + at + 4, length};
    }

    const std::vector<std::uint8_t>& m_stream;
    std::size_t m_pos;
};

// Unpacks a number squeezed into 32 bits: bit 0 asks for a division by 100, bit 1 says that the
// upper 30 bits are a signed integer. For 0xC0E7 both bits are set, the shift gives 12345 and the
// cell becomes the double 123.45; with bit 0 clear it would stay an integer.
void readRk(std::uint32_t rk, Cell& cell) {
    const bool div100 = (rk & 1) != 0;
    if (rk & 2) {
        std::int32_t value = static_cast<std::int32_t>(rk) >> 2;
        if (!div100) {
            cell.type = CellType::Integer;
            cell.integer = value;
            return;
        }
        cell.type = CellType::Double;
        cell.number = value / 100.0;
        return;
    }
    // Without bit 1 the value is the top of a double whose lower bits are zero, so the two flag
    // bits must be masked out first. 0x3FF00000 gives 1.0, and 0x3FF00001 gives 0.01.
    std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    cell.type = CellType::Double;
    cell.number = div100 ? value / 100.0 : value;
}

// A string of the shared-string table or of a LABEL record, after its 16-bit length.
std::u16string readUnicodeString(RecordReader& in, bool extended) {
    // The order is fixed by the layout: the run count and the extra size stand before the
    // characters, the data they measure after them. Only shared strings have these two; for cell
    // records the flag bits are ignored.
    std::uint16_t count = in.u16();
    std::uint8_t flags = in.u8();
    std::uint16_t runs = 0;
    std::uint32_t extSize = 0;
    if (extended && (flags & 0x08)) runs = in.u16();
    if (extended && (flags & 0x04)) extSize = in.u32();
    std::u16string text = in.chars(count, (flags & 0x01) != 0);
    // Cut only after the whole text was read, so that the reader stands at what follows it and the
    // next string of the table starts in the right place.
    if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);
    in.skip(4u * runs);
    in.skip(extSize);
    return text;
}

using SharedStrings = std::vector<std::shared_ptr<const std::u16string>>;

// Cells find their text by position, so strings are appended in file order. The announced number
// is only an upper bound: a string takes at least three bytes, so a table that ends early stops
// the loop, and the strings completed until then are kept.
void readSst(const Record& record, SharedStrings& sst) {
    RecordReader in(record);
    in.u32(); // total references
    std::uint32_t unique = in.u32();
    for (std::uint32_t i = 0; i < unique && in.ok(); ++i) {
        std::u16string text = readUnicodeString(in, true);
        if (!in.ok()) break;
        sst.push_back(std::make_shared<const std::u16string>(std::move(text)));
    }
}

// Counts the cells of the whole workbook against its limit.
class CellBudget {
public:
    explicit CellBudget(std::size_t limit) : m_limit(limit) {}
    bool exceeded() const { return m_exceeded; }
    // Goes between the readers and Worksheet::at so that new cells are counted. Writing again to
    // an existing cell costs nothing, and a position outside the grid gives null without being
    // counted. With a limit of 2 the third new cell sets the flag; it already exists in the sheet
    // by then, so the caller has to give up the workbook.
    Cell* at(Worksheet& sheet, int row, int column) {
        std::size_t before = sheet.cells().size();
        Cell* cell = m_exceeded ? nullptr : sheet.at(row, column);
        if (cell && sheet.cells().size() > before && ++m_used > m_limit) {
            m_exceeded = true;
            return nullptr;
        }
        return cell;
    }

private:
    std::size_t m_limit;
    std::size_t m_used = 0;
    bool m_exceeded = false;
};

// Reads the sheet's records from its BOF to the matching EOF; end becomes the offset after it.
bool readSheet(const std::vector<std::uint8_t>& stream, std::size_t offset, const SharedStrings& sst,
               CellBudget& budget, Worksheet& sheet, std::size_t& end) {
    // The end offset is set only on success. A missing BOF, a stream that ends before the matching
    // EOF, or a spent budget gives false, with the cells read so far still in the sheet.
    RecordScanner scanner(stream, offset);
    Record record;
    if (!scanner.next(record) || record.type != kBof) return false;
    int depth = 1; // charts embedded in a sheet bring their own BOF and EOF
    while (depth > 0) {
        if (!scanner.next(record)) return false;
        if (record.type == kBof) {
            ++depth;
            continue;
        }
        if (record.type == kEof) {
            --depth;
            continue;
        }
        // Records of an embedded part are stepped over; their row and column fields would
        // otherwise land in this sheet's cells.
        if (depth != 1) continue;
        RecordReader in(record);
        switch (record.type) {
        case kLabelSst: {
            // Separate declarators are evaluated from left to right, so the row is surely read
            // before the column.
            int row = in.u16(), col = in.u16();
            in.u16();
            std::uint32_t index = in.u32();
            Cell* cell = in.ok() ? budget.at(sheet, row, col) : nullptr;
            if (cell) {
                cell->type = CellType::Text;
                // An index beyond the table leaves a text cell without a string, which textView()
                // shows as empty text.
                cell->text = index < sst.size() ? sst[index] : nullptr;
            }
            break;
        }
        case kLabel:
        case kRString: {
            int row = in.u16(), col = in.u16();
            in.u16();
            std::u16string text = readUnicodeString(in, false);
            Cell* cell = in.ok() ? budget.at(sheet, row, col) : nullptr;
            if (cell) {
                cell->type = CellType::Text;
                cell->setText(std::move(text));
            }
            break;
        }
        case kRk: {
            int row = in.u16(), col = in.u16();
            in.u16();
            std::uint32_t rk = in.u32();
            Cell* cell = in.ok() ? budget.at(sheet, row, col) : nullptr;
            if (cell) readRk(rk, *cell);
            break;
        }
        case kMulRk: {
            int row = in.u16(), first = in.u16();
            // Six bytes are fixed: row, first column and a closing field that is not read. Each
            // cell takes six more, a format and a packed number, so 18 bytes hold (18 - 6) / 6 = 2
            // cells. The size test keeps the subtraction from wrapping.
            std::size_t size = record.parts[0].size;
            std::size_t count = size >= 6 ? (size - 6) / 6 : 0;
            for (std::size_t i = 0; i < count; ++i) {
                in.u16();
                std::uint32_t rk = in.u32();
                if (!in.ok()) break;
                if (Cell* cell = budget.at(sheet, row, first + static_cast<int>(i))) readRk(rk, *cell);
            }
            break;
        }
        case kNumber: {
            int row = in.u16(), col = in.u16();
            in.u16();
            double value = in.f64();
            Cell* cell = in.ok() ? budget.at(sheet, row, col) : nullptr;
            if (cell) {
                cell->type = CellType::Double;
                cell->number = value;
            }
            break;
        }
        case kFormula: {
            int row = in.u16(), col = in.u16();
            Cell* cell = in.ok() ? budget.at(sheet, row, col) : nullptr;
            // Only the fact that a formula stands here is kept; neither its result nor its
            // expression is read.
            if (cell) cell->type = CellType::Formula;
            break;
        }
        case kBoolErr: {
            int row = in.u16(), col = in.u16();
            in.u16();
            std::uint8_t value = in.u8();
            std::uint8_t isError = in.u8();
            // The cell is made even for an error, so it counts against the budget and widens the
            // sheet, but its type is left as it was.
            Cell* cell = in.ok() ? budget.at(sheet, row, col) : nullptr;
            // A boolean reads as 1 or 0; an error value holds nothing worth reading.
            if (cell && !isError) {
                cell->type = CellType::Integer;
                cell->integer = value ? 1 : 0;
            }
            break;
        }
        case kBlank: {
            int row = in.u16(), col = in.u16();
            // Nothing is stored, yet the call matters: it makes the empty cell and extends the row
            // and column counts.
            if (in.ok()) budget.at(sheet, row, col);
            break;
        }
        case kMulBlank: {
            int row = in.u16(), first = in.u16();
            std::size_t size = record.parts[0].size;
            // As with packed numbers six bytes are fixed, but a blank brings only a two-byte
            // format: 12 bytes hold 3 cells.
            std::size_t count = size >= 6 ? (size - 6) / 2 : 0;
            if (in.ok())
                for (std::size_t i = 0; i < count; ++i) budget.at(sheet, row, first + static_cast<int>(i));
            break;
        }
        default:
            break;
        }
        // Tested after each record, so that a workbook past its limit stops here and not at the
        // end of the sheet.
        if (budget.exceeded()) return false;
    }
    end = scanner.position();
    return true;
}

// ---------------------------------------------------------------------------------------
// Writing

class StreamWriter {
public:
    std::vector<std::uint8_t> bytes;

    // Returns where the header starts; the data begins 4 bytes later, which callers add when they
    // need a field's place. The length field has 16 bits, so data must be split before it comes
    // here.
    std::size_t record(std::uint16_t type, const std::vector<std::uint8_t>& data) {
        std::size_t at = bytes.size();
        put16(type);
        put16(static_cast<std::uint16_t>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
        return at;
    }
    void put16(std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void patch32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
};

// Collects the data of one record, low byte first. The calls return the object itself so that
// fields can be chained in file order, and the bytes are taken from b at the end.
struct Data {
    std::vector<std::uint8_t> b;
    Data& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Data& u16(std::uint16_t v) {
        return u8(static_cast<std::uint8_t>(v)).u8(static_cast<std::uint8_t>(v >> 8));
    }
    Data& u32(std::uint32_t v) {
        return u16(static_cast<std::uint16_t>(v)).u16(static_cast<std::uint16_t>(v >> 16));
    }
    Data& f64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return u32(static_cast<std::uint32_t>(bits)).u32(static_cast<std::uint32_t>(bits >> 32));
    }
    // Without highByte each unit is cut to its low byte, so the flag must come from
    // needsHighByte() for the whole text.
    Data& chars(const std::u16string& text, bool highByte) {
        for (char16_t c : text) highByte ? u16(c) : u8(static_cast<std::uint8_t>(c));
        return *this;
    }
};

bool needsHighByte(const std::u16string& text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; });
}

std::vector<std::uint8_t> bof(std::uint16_t kind) {
    return Data().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06).b;
}

std::vector<std::uint8_t> xf(bool style) {
    Data d;
    d.u16(0).u16(0).u16(style ? 0xFFF5 : 0x0001).u8(0x20).u8(0).u8(0).u8(style ? 0xF4 : 0x00);
    d.u32(0).u32(0).u16(0x20C0);
    return d.b;
}

// The shared-string table and its index, split into CONTINUE records where a record fills.
// Strings keep their header in one record; characters cut at a record's end carry on in the
// next one behind a repeated option byte.
void writeSst(StreamWriter& out, const std::vector<std::u16string>& strings, std::uint32_t references) {
    std::vector<std::vector<std::uint8_t>> records(1);
    Data counts;
    counts.u32(references).u32(static_cast<std::uint32_t>(strings.size()));
    records[0] = counts.b;

    // Every bucket-th string is marked for the index. The size grows with the table so that there
    // are at most 128 marks: 1000 strings give 8 and 125 marks, 2000 give 16 and again 125. The
    // index thus fits in one record.
    const std::size_t bucket = std::max<std::size_t>(8, (strings.size() + 127) / 128);
    struct Mark {
        std::size_t record, offset;
    };
    std::vector<Mark> marks;

    for (std::size_t i = 0; i < strings.size(); ++i) {
        const std::u16string& text = strings[i];
        const bool high = needsHighByte(text);
        const std::size_t width = high ? 2 : 1;
        // The 3 header bytes must be followed by at least one character in the same record. With 4
        // bytes left a one-byte text still starts here, while a two-byte text needs 5 and opens a
        // new record, which begins with its header and no option byte.
        if (kMaxRecordData - records.back().size() < 3 + (text.empty() ? 0 : width)) records.emplace_back();
        if (i % bucket == 0) marks.push_back({records.size() - 1, records.back().size()});
        Data head;
        head.u16(static_cast<std::uint16_t>(text.size())).u8(high ? 1 : 0);
        records.back().insert(records.back().end(), head.b.begin(), head.b.end());
        std::size_t done = 0;
        while (done < text.size()) {
            // Counted in whole characters, so a two-byte one is never split: with 3 bytes left one
            // character is written and the last byte stays unused.
            std::size_t room = (kMaxRecordData - records.back().size()) / width;
            if (room == 0) {
                records.emplace_back();
                records.back().push_back(high ? 1 : 0);
                continue;
            }
            std::size_t n = std::min(room, text.size() - done);
            Data part;
            part.chars(text.substr(done, n), high);
            records.back().insert(records.back().end(), part.b.begin(), part.b.end());
            done += n;
        }
    }

    std::vector<std::size_t> starts;
    for (std::size_t r = 0; r < records.size(); ++r)
        starts.push_back(out.record(r == 0 ? kSst : kContinue, records[r]));

    Data ext;
    ext.u16(static_cast<std::uint16_t>(bucket));
    for (const Mark& m : marks) {
        // Marks count from the start of a record's data, the index from its header, hence the 4.
        // The first string follows the 8 bytes of counts, so its entry says 12, plus the record's
        // place in the stream. That place is known only now that the records are written.
        std::size_t withHeader = m.offset + 4;
        ext.u32(static_cast<std::uint32_t>(starts[m.record] + withHeader))
            .u16(static_cast<std::uint16_t>(withHeader))
            .u16(0);
    }
    out.record(kExtSst, ext.b);
}

} // namespace

// ---------------------------------------------------------------------------------------

const Cell* Worksheet::find(int row, int column) const {
    // The check comes before the key is built: a negative number or a column above 16 bits would
    // run into the row's half and name another cell. Row 2, column 3 has the key 0x00020003.
    if (row < 0 || column < 0 || row >= kMaxRows || column >= kMaxColumns) return nullptr;
    auto it = m_cells.find(key(row, column));
    return it == m_cells.end() ? nullptr : &it->second;
}

Cell* Worksheet::at(int row, int column) {
    if (row < 0 || column < 0 || row >= kMaxRows || column >= kMaxColumns) return nullptr;
    // The counts only grow. The pointer returned stays good while further cells are added, since a
    // map does not move its elements.
    m_rows = std::max(m_rows, row + 1);
    m_columns = std::max(m_columns, column + 1);
    return &m_cells[key(row, column)];
}

// A count of zero or less leaves no sheets at all.
void Workbook::reset(int sheetCount) {
    m_sheets.clear();
    for (int i = 1; i <= sheetCount; ++i) {
        std::u16string name = u"Sheet";
        for (char c : std::to_string(i)) name.push_back(static_cast<char16_t>(c));
        m_sheets.emplace_back(name);
    }
}

// The pointer leads into the vector of sheets and is void once the workbook is reset, cleared or
// read anew.
Worksheet* Workbook::sheet(int index) {
    return index >= 0 && index < sheetCount() ? &m_sheets[static_cast<std::size_t>(index)] : nullptr;
}

const Worksheet* Workbook::sheet(int index) const {
    return index >= 0 && index < sheetCount() ? &m_sheets[static_cast<std::size_t>(index)] : nullptr;
}

Worksheet* Workbook::findSheet(const std::u16string& name) {
    // Of several sheets with one name the first is found.
    for (Worksheet& s : m_sheets)
        if (s.name() == name) return &s;
    return nullptr;
}

bool Workbook::read(const std::vector<std::uint8_t>& fileBytes, std::size_t cellLimit) {
    m_sheets.clear();
    CompoundFile container;
    std::vector<std::uint8_t> stream;
    // A few writers name the BIFF8 stream "Book", as BIFF5 did; the BOF record decides.
    if (!container.load(fileBytes.data(), fileBytes.size()) ||
        (!container.readStream(u"Workbook", stream) && !container.readStream(u"Book", stream)))
        return false;
    // By the time this fails some sheets may already be filled, so they are dropped here.
    if (!readStream(stream, cellLimit)) {
        m_sheets.clear();
        return false;
    }
    return true;
}

bool Workbook::readStream(const std::vector<std::uint8_t>& stream, std::size_t cellLimit) {
    RecordScanner scanner(stream, 0);
    Record record;
    if (!scanner.next(record) || record.type != kBof) return false;
    {
        RecordReader in(record);
        std::uint16_t version = in.u16();
        std::uint16_t kind = in.u16();
        if (!in.ok() || version != 0x0600 || kind != 0x0005) return false;
    }

    struct SheetInfo {
        std::uint32_t offset = 0;
        std::uint8_t kind = 0;
        std::u16string name;
    };
    std::vector<SheetInfo> infos;
    SharedStrings sst;
    for (;;) {
        if (!scanner.next(record)) return false;
        if (record.type == kEof) break;
        if (record.type == kFilePass) return false; // encrypted: nothing readable without the password
        RecordReader in(record);
        if (record.type == kBoundSheet) {
            SheetInfo info;
            info.offset = in.u32();
            in.u8();
            info.kind = in.u8();
            std::uint8_t count = in.u8();
            std::uint8_t flags = in.u8();
            info.name = in.chars(count, (flags & 0x01) != 0);
            if (!in.ok()) return false;
            infos.push_back(std::move(info));
        } else if (record.type == kSst) {
            readSst(record, sst);
        }
    }

    // All sheets are made before any is read, in the order of their entries. Their indexes match
    // infos, so reading by offset below does not change the order the caller sees.
    for (const SheetInfo& info : infos) m_sheets.emplace_back(info.name);
    // Worksheets are read in the order of their records, and each must begin after the one
    // before it ends: entries on the same or overlapping records would read them over and over
    // (no writer makes such a file). Charts and macro sheets hold no cells and stay empty.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < infos.size(); ++i)
        if (infos[i].kind == 0) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return infos[a].offset < infos[b].offset; });
    CellBudget budget(cellLimit);
    // The first sheet may start right after the opening records. If these end at 500 and a sheet
    // runs from 500 to 900, another entry at 700 or again at 500 fails the test below.
    std::size_t readUpTo = scanner.position();
    for (std::size_t i : order) {
        if (infos[i].offset < readUpTo) return false;
        if (!readSheet(stream, infos[i].offset, sst, budget, m_sheets[i], readUpTo)) return false;
    }
    return true;
}

std::vector<std::uint8_t> Workbook::write() const {
    StreamWriter out;
    out.record(kBof, bof(0x0005));
    out.record(kCodePage, Data().u16(1200).b);
    out.record(kWindow1,
               Data().u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258).b);
    for (int i = 0; i < 4; ++i) {
        Data font;
        font.u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0);
        font.u8(5).u8(0).chars(u"Arial", false);
        out.record(kFont, font.b);
    }
    // Excel wants the fifteen style formats before the first cell format.
    for (int i = 0; i < 15; ++i) out.record(kXf, xf(true));
    // Counted from zero this is format 15, the number that the cell records below carry. Another
    // format put before it would shift that number.
    out.record(kXf, xf(false));
    out.record(kStyle, Data().u16(0x8000).u8(0).u8(0xFF).b);

    std::vector<std::size_t> sheetOffsets;
    for (const Worksheet& s : m_sheets) {
        std::u16string name = s.name().substr(0, 31);
        bool high = needsHighByte(name);
        Data d;
        d.u32(0).u8(0).u8(0).u8(static_cast<std::uint8_t>(name.size())).u8(high ? 1 : 0).chars(name, high);
        // The offset field is written as 0 and its place remembered: it is the first field of the
        // data, 4 bytes after the record's start. It is filled in when the sheet itself is
        // written.
        sheetOffsets.push_back(out.record(kBoundSheet, d.b) + 4);
    }

    std::vector<std::u16string> strings;
    std::unordered_map<std::u16string, std::uint32_t> indexOf;
    std::uint32_t references = 0;
    for (const Worksheet& s : m_sheets)
        for (const auto& [key, cell] : s.cells()) {
            // The type decides, not the pointer: a cell that was text and then became a number may
            // still hold its old string.
            if (cell.type != CellType::Text) continue;
            std::u16string text(cell.textView().substr(0, kMaxTextLength));
            // The current size becomes the index of a new text, and the text is moved only after
            // the map has its own copy. Cells "a", "a", "b" give two strings and three references.
            if (indexOf.emplace(text, static_cast<std::uint32_t>(strings.size())).second)
                strings.push_back(std::move(text));
            ++references;
        }
    writeSst(out, strings, references);
    out.record(kEof, {});

    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        const Worksheet& s = m_sheets[i];
        // Must come before the sheet's BOF is written, while the stream's size is still the offset
        // at which that record will start.
        out.patch32(sheetOffsets[i], static_cast<std::uint32_t>(out.bytes.size()));
        out.record(kBof, bof(0x0010));
        out.record(kDimensions, Data()
                                    .u32(0)
                                    .u32(static_cast<std::uint32_t>(s.rowCount()))
                                    .u16(0)
                                    .u16(static_cast<std::uint16_t>(s.columnCount()))
                                    .u16(0)
                                    .b);
        std::uint16_t window = i == 0 ? 0x06B6 : 0x00B6;
        out.record(kWindow2, Data().u16(window).u16(0).u16(0).u32(0x40).u16(0).u16(0).u32(0).b);
        for (const auto& [key, cell] : s.cells()) {
            std::uint16_t row = static_cast<std::uint16_t>(key >> 16);
            std::uint16_t col = static_cast<std::uint16_t>(key & 0xFFFF);
            switch (cell.type) {
            case CellType::Text:
                out.record(kLabelSst,
                           Data()
                               .u16(row)
                               .u16(col)
                               .u16(15)
                               .u32(indexOf[std::u16string(cell.textView().substr(0, kMaxTextLength))])
                               .b);
                break;
            case CellType::Double:
                out.record(kNumber, Data().u16(row).u16(col).u16(15).f64(cell.number).b);
                break;
            case CellType::Integer:
                // Integers are written as doubles, which hold any 32-bit value exactly, so a cell
                // written as an integer is read back as a double.
                out.record(kNumber, Data().u16(row).u16(col).u16(15).f64(cell.integer).b);
                break;
            // Empty and formula cells get no record, though they still count in the dimensions
            // above.
            default:
                break;
            }
        }
        out.record(kEof, {});
    }
    return CompoundFile::build(u"Workbook", out.bytes);
}

} // namespace biff8
