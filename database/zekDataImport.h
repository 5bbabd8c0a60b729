#pragma once

#include "foundation/zekString.h"

#include <vector>

// Receives the rows of an import, one list of field texts per row.
class zekDataImportListener {
public:
    virtual ~zekDataImportListener() = default;
    // 0 stops the reading; any other value goes on.
    virtual int importRow(std::vector<zekString> fields) = 0;
};

// Reads the rows of a file that the administrator imports: a sheet of an Excel 97-2003
// workbook, or a delimited text file. Each operation opens, reads and closes its file.
class zekDataImport {
public:
    virtual ~zekDataImport() = default;

    // 1 when the workbook was loaded (also when the listener stopped early). A sheet of
    // another name yields no rows.
    int readExcelRows(const zekString& path, const zekString& sheetName, int skipFirstRow,
                      zekDataImportListener* listener);
    // The trimmed texts of row 0, one per column; returns their number.
    int readExcelHeader(const zekString& path, const zekString& sheetName, std::vector<zekString>& header);

    // Records end at a line end or at the delimiter after the expected field count; double
    // quotes protect delimiters (which then do not count as a field's end) and are dropped. A
    // line break inside a quoted field, before its closing quote, is a blank of the field. A
    // leading byte-order mark is no text; a file that is not valid UTF-8 is read as
    // Windows-1252. 1 when the file was opened (also when the listener stopped early).
    int readTextRows(const zekString& path, char16_t delimiter, int fieldCount, int skipFirstRecord,
                     zekDataImportListener* listener);
    // The fields of the first record (its first line, and the lines a quoted field runs on
    // into); returns their number, 0 for an empty file.
    int readTextHeader(const zekString& path, char16_t delimiter, std::vector<zekString>& header);
};
