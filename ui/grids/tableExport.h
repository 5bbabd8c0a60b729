#pragma once

#include "foundation/zekString.h"

#include <cstdint>

class zekComponent;

// What the table exports read: the exported columns in order with their captions, whether a
// column's values go into workbooks as numbers, and the cells' stored texts. Grids and the data
// table implement it over their own rows.
class zekExportSource {
public:
    virtual ~zekExportSource() = default;
    virtual int getExportColumnCount() = 0;
    virtual zekString getExportCaption(int column) = 0;
    // A number column: its values that read wholly as numbers become number cells.
    virtual int isExportNumberColumn(int column) = 0;
    virtual std::int64_t getExportRowCount() = 0;
    // The cell as exported: the stored text, or one "*" per character of a password.
    virtual zekString getExportValue(std::int64_t row, int column) = 0;
};

inline constexpr int kRowsPerWorkbook = 5000;
// The longest workbook path; a longer one is refused, not cut.
inline constexpr int kMaxWorkbookPathLength = 253;
inline constexpr const char16_t* kPipeTextFileName = u"TableData_Piped.txt";

// One "*" per character.
zekString maskedText(const zekString& text);

// 1 when the text, blanks trimmed, is wholly a number (sign, digits, one ".", exponent; no
// thousands separators); value then holds it.
int readWholeNumber(const zekString& text, double& value);

// The folder choice of the exports over the owner: 1 with the folder, ending in the path
// separator, in folder; 0 when not confirmed or empty.
int chooseExportFolder(zekComponent* owner, zekString& folder);

// "%soutput_%d.xls" of the folder (ending in the separator) and the workbook number from 1.
zekString workbookPath(const zekString& folder, int number);

// One workbook at path: the captions in row 0, then source rows firstRow .. firstRow + count - 1
// in sheet rows 1 ..; 1 when saved. A path longer than kMaxWorkbookPathLength is not written.
int writeWorkbook(zekExportSource& source, std::int64_t firstRow, std::int64_t count, const zekString& path);

// The pipe-delimited file at path, UTF-16LE without byte-order mark: the caption line, then one
// line per row, "|" between fields, "\r\n" after each line. The file is replaced whole or not at
// all. 1 when written; 0 when its folder is not there to hold it; -1 when the save failed.
int writePipeText(zekExportSource& source, const zekString& path);

// The export commands, with their messages over the owner: "No data to export" for nothing to
// export, the folder choice, the files, the question whether to open each one, and the summary.
void exportSourceToWorkbooks(zekComponent* owner, zekExportSource& source);
void exportSourceToPipeText(zekComponent* owner, zekExportSource& source);
