#include "database/zekExcel.h"

#include "database/biff8Workbook.h"
#include "foundation/zekFile.h"

#include <cstdio>
#include <vector>

namespace {

std::u16string toU16(const zekString& text) {
    return std::u16string(text.cStr(), static_cast<std::size_t>(text.length()));
}

// The workbook comes from a path the user chose: read it through a read-only stream.
bool readWholeFile(const zekString& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::FILE* stream = openFileShared(path, "rb");
    if (!stream) return false;
    std::uint8_t chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, stream)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    bool ok = !std::ferror(stream);
    std::fclose(stream);
    return ok;
}

zekString cellText(const biff8::Cell& cell) {
    switch (cell.type) {
    case biff8::CellType::Integer:
        return zekString::fromInt(cell.integer);
    case biff8::CellType::Double:
        return zekString::fromDouble(cell.number, 5);
    case biff8::CellType::Text:
        return zekString(cell.textView());
    default:
        return zekString();
    }
}

} // namespace

zekExcel::zekExcel() : m_workbook(std::make_unique<biff8::Workbook>()) {}

zekExcel::~zekExcel() = default;

int zekExcel::newWorkbook() {
    m_workbook->reset(1);
    return 1;
}

int zekExcel::load(const zekString& path) {
    m_workbook->clear();
    std::vector<std::uint8_t> bytes;
    if (path.length() == 0 || !readWholeFile(path, bytes)) return 0;
    return m_workbook->read(bytes) ? 1 : 0;
}

int zekExcel::saveAs(const zekString& path) {
    if (path.length() == 0) return 0;
    std::vector<std::uint8_t> bytes = m_workbook->write();
    // Saved whole: a full disk or a crash leaves the workbook that was there, not a cut one.
    return zekFile::saveWhole(path, bytes.data(), bytes.size()) ? 1 : 0;
}

biff8::Worksheet* zekExcel::findSheet(const zekString& sheetName) const {
    return m_workbook->findSheet(toU16(sheetName));
}

zekString zekExcel::getSheetName(int index) const {
    const biff8::Worksheet* sheet = m_workbook->sheet(index);
    return sheet ? zekString(std::u16string_view(sheet->name())) : zekString();
}

int zekExcel::getRowCount(const zekString& sheetName) const {
    const biff8::Worksheet* sheet = findSheet(sheetName);
    return sheet ? sheet->rowCount() : 0;
}

int zekExcel::getColumnCount(const zekString& sheetName) const {
    const biff8::Worksheet* sheet = findSheet(sheetName);
    return sheet ? sheet->columnCount() : 0;
}

zekString zekExcel::getCellText(const zekString& sheetName, int row, int column) const {
    const biff8::Worksheet* sheet = findSheet(sheetName);
    const biff8::Cell* cell = sheet ? sheet->find(row, column) : nullptr;
    return cell ? cellText(*cell) : zekString();
}

void zekExcel::visitRows(const zekString& sheetName,
                         const std::function<bool(int row, std::vector<zekString>& texts)>& visit) const {
    const biff8::Worksheet* sheet = findSheet(sheetName);
    if (!sheet) return;
    const auto columns = static_cast<std::size_t>(sheet->columnCount());
    const auto& cells = sheet->cells();
    for (auto it = cells.begin(); it != cells.end();) {
        const int row = biff8::Worksheet::rowOf(it->first);
        std::vector<zekString> texts(columns);
        for (; it != cells.end() && biff8::Worksheet::rowOf(it->first) == row; ++it)
            texts[static_cast<std::size_t>(biff8::Worksheet::columnOf(it->first))] = cellText(it->second);
        if (!visit(row, texts)) return;
    }
}

int zekExcel::setCellText(const zekString& sheetName, int row, int column, const zekString& text) {
    biff8::Worksheet* sheet = findSheet(sheetName);
    biff8::Cell* cell = sheet ? sheet->at(row, column) : nullptr;
    if (!cell) return 0;
    cell->type = biff8::CellType::Text;
    cell->setText(toU16(text));
    return 1;
}

int zekExcel::setCellNumber(const zekString& sheetName, int row, int column, double value) {
    biff8::Worksheet* sheet = findSheet(sheetName);
    biff8::Cell* cell = sheet ? sheet->at(row, column) : nullptr;
    if (!cell) return 0;
    cell->type = biff8::CellType::Double;
    cell->number = value;
    cell->text.reset();
    return 1;
}
