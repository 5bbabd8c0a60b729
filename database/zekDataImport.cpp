#include "database/zekDataImport.h"

#include "database/zekExcel.h"
#include "foundation/zekFile.h"

#include <cstdio>
#include <string>

namespace {

// Import files come from a path the user chose: they are only ever opened for reading.
// Text mode reads CR LF as one line feed.
std::FILE* openTextSource(const zekString& path) {
    return openFileShared(path, "rt");
}

// The state machine runs over bytes; the bytes of a field are UTF-8, the narrow text of this
// platform. Multi-byte sequences never hold an ASCII unit, so they cannot be taken for a
// delimiter, a quote or a line end.
bool isDelimiter(unsigned char byte, char16_t delimiter) {
    return delimiter < 0x80 && byte == delimiter;
}

zekString fieldText(const std::string& bytes) {
    return zekString::utf8ToWide(std::string_view(bytes));
}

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
    std::FILE* stream = openTextSource(path);
    if (!stream) return 0;

    std::string field;
    std::vector<zekString> fields;
    int delimiters = 0;
    int quotes = 0;
    long long record = 0;

    // Hands the record over and starts the next one; false when the listener says stop.
    auto endRecord = [&]() {
        if (!field.empty()) fields.push_back(fieldText(field));
        bool goOn = true;
        if (!(record == 0 && skipFirstRecord) && !fields.empty()) goOn = listener->importRow(fields) != 0;
        field.clear();
        fields.clear();
        delimiters = 0;
        quotes = 0;
        ++record;
        return goOn;
    };

    char chunk[1023];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char c = static_cast<unsigned char>(chunk[i]);
            if (isDelimiter(c, delimiter)) {
                ++delimiters;
                if (delimiters > fieldCount) {
                    if (!endRecord()) {
                        std::fclose(stream);
                        return 1;
                    }
                } else if (quotes % 2 == 0) {
                    fields.push_back(fieldText(field));
                    field.clear();
                } else {
                    field.push_back(' ');
                }
            } else if (c == '\n' || c == '\r') {
                if (!endRecord()) {
                    std::fclose(stream);
                    return 1;
                }
            } else if (c == '"') {
                ++quotes;
            } else if (c >= ' ') {
                field.push_back(static_cast<char>(c));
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
    std::FILE* stream = openTextSource(path);
    if (!stream) return 0;
    std::string line;
    int c;
    while (line.size() < 4095 && (c = std::fgetc(stream)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    std::fclose(stream);
    if (line.empty()) return 0;

    std::string field;
    int quotes = 0;
    for (char ch : line) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\n' || c == '\r') break;
        if (isDelimiter(c, delimiter)) {
            if (quotes % 2 == 0) {
                header.push_back(fieldText(field));
                field.clear();
            } else {
                field.push_back(' ');
            }
        } else if (c == '"') {
            ++quotes;
        } else {
            field.push_back(ch);
        }
    }
    header.push_back(fieldText(field).trim());
    return static_cast<int>(header.size());
}
