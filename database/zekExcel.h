#pragma once

#include "foundation/zekString.h"

#include <functional>
#include <memory>
#include <vector>

namespace biff8 {
class Workbook;
class Worksheet;
} // namespace biff8

// Excel 97-2003 workbooks (".xls"): the cells of a named sheet read as text for the data
// import, and a new one-sheet workbook written cell by cell for the table exports.
// Rows and columns count from 0.
class zekExcel {
public:
    zekExcel();
    virtual ~zekExcel();
    zekExcel(const zekExcel&) = delete;
    zekExcel& operator=(const zekExcel&) = delete;

    // Replaces the workbook by a new one with the one sheet "Sheet1".
    int newWorkbook();
    // 1 when the file was read as a workbook; 0 leaves the workbook empty.
    int load(const zekString& path);
    int saveAs(const zekString& path);

    zekString getSheetName(int index) const;
    int getRowCount(const zekString& sheetName) const;
    int getColumnCount(const zekString& sheetName) const;
    // Whole numbers as decimal text, other numbers with exactly 5 decimals, texts as they
    // are; formulas, blanks and missing cells give the empty text.
    zekString getCellText(const zekString& sheetName, int row, int column) const;
    // Hands every row that holds at least one cell (blanks count) to visit, in row order, with
    // getCellText of each of the sheet's columns; rows without cells are not visited, so the
    // work follows the cells that exist. Stops when visit returns false.
    void visitRows(const zekString& sheetName,
                   const std::function<bool(int row, std::vector<zekString>& texts)>& visit) const;
    int setCellText(const zekString& sheetName, int row, int column, const zekString& text);
    int setCellNumber(const zekString& sheetName, int row, int column, double value);

private:
    biff8::Worksheet* findSheet(const zekString& sheetName) const;

    std::unique_ptr<biff8::Workbook> m_workbook;
};
