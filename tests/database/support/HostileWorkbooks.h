#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Workbook files that no sane writer makes, built record by record: the reader must refuse them
// or read them within bounds. The fuzzing corpus keeps the same files.
namespace hostile {

using Bytes = std::vector<std::uint8_t>;

// One BIFF8 record: type, 16-bit length, data.
Bytes biffRecord(std::uint16_t type, const Bytes& data);

struct Sheet {
    std::u16string name;
    Bytes records; // cell records between the sheet's BOF and EOF
};

// A whole ".xls" file: the globals (BOF, one BOUNDSHEET per sheet, the shared strings given as
// ready SST and CONTINUE records, EOF), then the sheets. sheetOf[i] names the sheet whose
// records BOUNDSHEET i points at (empty: each its own), skipInto[i] how many bytes into them.
Bytes workbookFile(const std::vector<Sheet>& sheets, const Bytes& sstRecords = {},
                   const std::vector<int>& sheetOf = {}, const std::vector<std::size_t>& skipInto = {});

Bytes bofRecord(std::uint16_t kind);

Bytes blankCell(int row, int column);
Bytes mulBlank(int row, int firstColumn, int count);
Bytes labelSstCell(int row, int column, std::uint32_t index);

// An SST of one string of the given number of one-byte characters, split into CONTINUE records.
Bytes sstOfOneString(std::size_t length, char fill);

// A blank cell at the last row and column of the grid, below a header cell.
Bytes cornerBlankWorkbook();
// Two sheet entries on the records of one sheet.
Bytes sharedSheetWorkbook();
// depth sheet entries, each on the next of depth nested BOF records of one sheet: each entry
// would read all the records of those inside it again.
Bytes nestedSheetsWorkbook(int depth);
// One sheet of rows full rows of 256 blank cells.
Bytes blankRowsWorkbook(int rows);
// count cells that all refer to one shared string of 65,535 characters.
Bytes sharedLongStringWorkbook(int count);
// A compound file whose stream chain runs back to its start, with a declared stream size of
// claimedSize; fatCopies repeats the one FAT sector in the header's list, so that the FAT
// seems far longer than the file.
Bytes loopingChainFile(std::uint32_t claimedSize, int fatCopies = 1);

} // namespace hostile
