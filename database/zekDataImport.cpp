#include "database/zekDataImport.h"

#include "database/zekExcel.h"
#include "foundation/zekFile.h"

#include <cstdio>
#include <string>

namespace {

// The state machine runs over bytes; the bytes of a field are UTF-8, or Windows-1252 when the
// file is not valid UTF-8. Neither holds an ASCII byte inside a multi-byte character, so no
// byte of a letter can be taken for a delimiter, a quote or a line end.
bool isDelimiter(unsigned char byte, char16_t delimiter) {
    return delimiter < 0x80 && byte == delimiter;
}

enum class TextEncoding { utf8, windows1252 };

// Spreadsheets save "Unicode text" as UTF-8 and plain CSV in Windows-1252; the latter is never
// valid UTF-8 once it holds a letter above ASCII, so validity decides. The stream is rewound.
TextEncoding detectEncoding(std::FILE* stream) {
    int need = 0;                          // continuation bytes still expected
    unsigned char low = 0x80, high = 0xBF; // bounds of the next continuation byte
    bool valid = true;
    unsigned char chunk[4096];
    std::size_t count;
    while (valid && (count = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        for (std::size_t i = 0; i < count && valid; ++i) {
            const unsigned char c = chunk[i];
            if (need > 0) {
                valid = c >= low && c <= high;
                low = 0x80;
                high = 0xBF;
                --need;
            } else if (c >= 0x80) {
                if (c >= 0xC2 && c <= 0xDF) {
                    need = 1;
                } else if (c >= 0xE0 && c <= 0xEF) {
                    need = 2;
                    if (c == 0xE0) low = 0xA0;  // overlong
                    if (c == 0xED) high = 0x9F; // surrogates
                } else if (c >= 0xF0 && c <= 0xF4) {
                    need = 3;
                    if (c == 0xF0) low = 0x90;
                    if (c == 0xF4) high = 0x8F; // above U+10FFFF
                } else {
                    valid = false;
                }
            }
        }
    }
    std::rewind(stream);
    return valid && need == 0 ? TextEncoding::utf8 : TextEncoding::windows1252;
}

// 0x80..0x9F of Windows-1252; the five bytes it leaves unassigned keep their own code point,
// as browsers decode them, so no byte of the file is lost.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

zekString fieldText(const std::string& bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::utf8) return zekString::utf8ToWide(std::string_view(bytes));
    std::u16string units;
    units.reserve(bytes.size());
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        units.push_back(c >= 0x80 && c <= 0x9F ? kWindows1252High[c - 0x80] : static_cast<char16_t>(c));
    }
    return zekString(units);
}

// Import files come from a path the user chose: they are only ever opened for reading. A leading
// byte-order mark (spreadsheets write one ahead of "CSV UTF-8") is stepped over in either
// encoding, else it would be an invisible first character of the first field.
std::FILE* openTextSource(const zekString& path, TextEncoding& encoding) {
    std::FILE* stream = openFileShared(path, "rt");
    if (!stream) return nullptr;
    encoding = detectEncoding(stream);
    unsigned char mark[3];
    if (std::fread(mark, 1, sizeof mark, stream) != sizeof mark || mark[0] != 0xEF || mark[1] != 0xBB ||
        mark[2] != 0xBF)
        std::rewind(stream);
    return stream;
}

// What a byte of a delimited file is to the record it stands in. Double quotes protect delimiters.
// A line break inside a field that began with a quote, before its closing quote, belongs to the
// field as one blank (CR LF as one): a spreadsheet's cell of two lines. Anywhere else it ends the
// record, so a lone inch mark in a field never joins the lines after it.
class DelimitedBytes {
public:
    enum Kind { Text, Quote, Blank, FieldEnd, RecordEnd, Dropped };

    explicit DelimitedBytes(char16_t delimiter) : m_delimiter(delimiter) {}

    Kind take(unsigned char c) {
        const bool lineFeedOfCrLf = m_afterCr && c == '\n';
        m_afterCr = false;
        if (lineFeedOfCrLf) return Dropped;
        const bool insideQuotes = m_quotes % 2 != 0;
        if (isDelimiter(c, m_delimiter)) {
            if (insideQuotes) return Blank;
            nextField();
            return FieldEnd;
        }
        if (c == '\n' || c == '\r') {
            if (insideQuotes && m_quotedField) {
                m_afterCr = c == '\r';
                return Blank;
            }
            nextField();
            return RecordEnd;
        }
        if (c == '"') {
            if (m_fieldStart) m_quotedField = true;
            m_fieldStart = false;
            ++m_quotes;
            return Quote;
        }
        m_fieldStart = false;
        return Text;
    }

private:
    // A field starts with its quotes even, so they are counted by field.
    void nextField() {
        m_quotes = 0;
        m_fieldStart = true;
        m_quotedField = false;
    }

    char16_t m_delimiter;
    int m_quotes = 0;
    bool m_fieldStart = true;
    bool m_quotedField = false;
    bool m_afterCr = false; // a CR inside quotes was the blank, so a LF right after it is dropped
};

} // namespace

int zekDataImport::readExcelRows(const zekString& path, const zekString& sheetName, int skipFirstRow,
                                 zekDataImportListener* listener) {
    if (path.length() == 0 || !listener) return 0;
    zekExcel workbook;
    if (!workbook.load(path)) return 0;
    // Only rows that hold cells: one far-away blank cell must not make thousands of empty rows.
    workbook.visitRows(sheetName, [&](int row, std::vector<zekString>& fields) {
        if ((row == 0 && skipFirstRow) || fields.empty()) return true;
        for (zekString& field : fields) field.trim();
        return listener->importRow(fields) != 0;
    });
    return 1;
}

int zekDataImport::readExcelHeader(const zekString& path, const zekString& sheetName,
                                   std::vector<zekString>& header) {
    header.clear();
    if (path.length() == 0) return 0;
    zekExcel workbook;
    if (!workbook.load(path)) return 0;
    const int columns = workbook.getColumnCount(sheetName);
    for (int column = 0; column < columns; ++column)
        header.push_back(workbook.getCellText(sheetName, 0, column).trim());
    return columns;
}

int zekDataImport::readTextRows(const zekString& path, char16_t delimiter, int fieldCount,
                                int skipFirstRecord, zekDataImportListener* listener) {
    if (path.length() == 0 || fieldCount < 1 || !listener) return 0;
    TextEncoding encoding = TextEncoding::utf8;
    std::FILE* stream = openTextSource(path, encoding);
    if (!stream) return 0;

    DelimitedBytes bytes(delimiter);
    std::string field;
    std::vector<zekString> fields;
    int delimiters = 0;
    long long record = 0;

    // Hands the record over and starts the next one; false when the listener says stop.
    auto endRecord = [&]() {
        if (!field.empty()) fields.push_back(fieldText(field, encoding));
        bool goOn = true;
        if (!(record == 0 && skipFirstRecord) && !fields.empty()) goOn = listener->importRow(fields) != 0;
        field.clear();
        fields.clear();
        delimiters = 0;
        ++record;
        return goOn;
    };

    char chunk[1023];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char c = static_cast<unsigned char>(chunk[i]);
            switch (bytes.take(c)) {
            case DelimitedBytes::FieldEnd:
                if (++delimiters <= fieldCount) {
                    fields.push_back(fieldText(field, encoding));
                    field.clear();
                    break;
                }
                [[fallthrough]];
            case DelimitedBytes::RecordEnd:
                if (!endRecord()) {
                    std::fclose(stream);
                    return 1;
                }
                break;
            case DelimitedBytes::Blank:
                field.push_back(' ');
                break;
            case DelimitedBytes::Text:
                if (c >= ' ') field.push_back(static_cast<char>(c));
                break;
            case DelimitedBytes::Quote:
            case DelimitedBytes::Dropped:
                break;
            }
        }
    }
    // A last line without a line end is a record all the same.
    if (!field.empty() || !fields.empty()) endRecord();
    std::fclose(stream);
    return 1;
}

int zekDataImport::readTextHeader(const zekString& path, char16_t delimiter, std::vector<zekString>& header) {
    header.clear();
    if (path.length() == 0) return 0;
    TextEncoding encoding = TextEncoding::utf8;
    std::FILE* stream = openTextSource(path, encoding);
    if (!stream) return 0;
    // The first record: its first line, and the lines a quoted field runs on into.
    DelimitedBytes bytes(delimiter);
    std::string field;
    std::size_t read = 0;
    int c = 0;
    while (read < 4095 && (c = std::fgetc(stream)) != EOF) {
        ++read;
        const DelimitedBytes::Kind kind = bytes.take(static_cast<unsigned char>(c));
        if (kind == DelimitedBytes::RecordEnd) break;
        if (kind == DelimitedBytes::FieldEnd) {
            header.push_back(fieldText(field, encoding));
            field.clear();
        } else if (kind == DelimitedBytes::Blank) {
            field.push_back(' ');
        } else if (kind == DelimitedBytes::Text) {
            field.push_back(static_cast<char>(c));
        }
    }
    std::fclose(stream);
    if (read == 0) return 0;
    header.push_back(fieldText(field, encoding).trim());
    return static_cast<int>(header.size());
}
