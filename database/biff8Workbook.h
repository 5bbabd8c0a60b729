#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The BIFF8 layer under zekExcel: a workbook in memory, read from and written to the bytes
// of an Excel 97-2003 ".xls" file (a "Workbook" stream in a compound file). It knows the cell
// records that hold values and nothing of formatting; texts are UTF-16 throughout.
namespace biff8 {

enum class CellType { Empty, Integer, Double, Text, Formula };

struct Cell {
    CellType type = CellType::Empty;
    std::int32_t integer = 0;
    double number = 0.0;
    // Cells that refer to one shared string all hold the same copy of it.
    std::shared_ptr<const std::u16string> text;

    std::u16string_view textView() const { return text ? std::u16string_view(*text) : std::u16string_view(); }
    void setText(std::u16string value) { text = std::make_shared<const std::u16string>(std::move(value)); }
};

constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
// Excel keeps at most this many characters in a cell; longer texts are cut when read or written.
constexpr std::size_t kMaxTextLength = 32767;
// The most cells a workbook may bring, blanks included: the size of the file alone does not
// bound what its records make.
constexpr std::size_t kMaxCells = std::size_t{1} << 22;

class Worksheet {
public:
    explicit Worksheet(std::u16string name = {}) : m_name(std::move(name)) {}

    const std::u16string& name() const { return m_name; }
    // One more than the highest row and column that hold a cell record (blanks included).
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // Null when the cell does not exist.
    const Cell* find(int row, int column) const;
    // Makes the cell when it does not exist; null outside the BIFF8 grid.
    Cell* at(int row, int column);

    // Keyed by row and column, in row-major order.
    const std::map<std::uint32_t, Cell>& cells() const { return m_cells; }
    static int rowOf(std::uint32_t key) { return static_cast<int>(key >> 16); }
    static int columnOf(std::uint32_t key) { return static_cast<int>(key & 0xFFFF); }

private:
    static std::uint32_t key(int row, int column) {
        return (static_cast<std::uint32_t>(row) << 16) | static_cast<std::uint32_t>(column);
    }

    std::u16string m_name;
    std::map<std::uint32_t, Cell> m_cells; // row-major order
    int m_rows = 0;
    int m_columns = 0;
};

class Workbook {
public:
    // A new workbook of the given number of empty sheets, named "Sheet1", "Sheet2", ...
    void reset(int sheetCount);
    void clear() { m_sheets.clear(); }

    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    Worksheet* sheet(int index);
    const Worksheet* sheet(int index) const;
    // Exact name match; null when there is none.
    Worksheet* findSheet(const std::u16string& name);

    // Replaces the workbook by the one in the bytes of an ".xls" file; on failure the
    // workbook is left empty. Encrypted and pre-BIFF8 workbooks fail, and so do workbooks of
    // more than cellLimit cells and those whose sheet entries share their records.
    bool read(const std::vector<std::uint8_t>& fileBytes, std::size_t cellLimit = kMaxCells);
    // The bytes of an ".xls" file holding every sheet's text and number cells.
    std::vector<std::uint8_t> write() const;

private:
    bool readStream(const std::vector<std::uint8_t>& stream, std::size_t cellLimit);

    std::vector<Worksheet> m_sheets;
};

} // namespace biff8
