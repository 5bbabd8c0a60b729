#pragma once

#include "database/ReadOnlyCursor.h"
#include "database/sqlForms.h"
#include "database/zekFileDB.h"
#include "foundation/zekProperty.h"
#include "output/zekLinePrinter.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekToolBar.h"

#include <cstdint>
#include <vector>

// A tabular report: header lines, then one detail line whose cells are bound to the columns of
// an SQL query; every result row becomes one detail line. The rows go to a row-store table as
// they are read, one tagged text per row, and only the rows of the page on screen are read back.
// The component previews the report page by page; print sends all of it to a line printer.
class zekReportViewer : public zekComponent, public zekActionHandler {
public:
    zekReportViewer();
    ~zekReportViewer() override;

    int clear();
    void addHeaderLine(int boxed, int underlined, int struckThrough);
    void addHeaderCell(const zekString& text, int width, int alignment, int columnType,
                       const zekColor& background, const zekColor& textColor, const zekString& fontName,
                       int fontSize, int bold, int italic, int box, int underline);
    void setQuery(const zekString& sql);
    // A query whose values are bound, never spliced into its text.
    void setQuery(const SqlStatement& sql);
    void beginLine(int boxed, int underlined, int struckThrough);
    void addCell(const zekString& fieldName, int width, int alignment, int columnType,
                 const zekColor& background, const zekColor& textColor, const zekString& fontName,
                 int fontSize, int bold, int italic, int box, int underline, int total);
    void setDefaultFieldValue(const zekString& fieldName, const zekString& value);
    int showPreview(zekString& errorText);
    void print();

    zekToolBar& getToolBar() { return toolBar; }
    std::int64_t getFirstRow() const { return firstRow; }
    std::int64_t getLastRow() const { return lastRow; }
    std::int64_t getRowsPerPage() const { return rowsPerPage; }
    std::uint64_t getStoredRowCount() const;
    int isPrepared() const { return prepared; }
    const std::vector<ReportLine>& getHeaderLines() const { return headerLines; }
    const ReportLine& getDetailLine() const { return detailLine; }
    // The stored row n as tagged text; false when it cannot be read.
    bool readStoredRow(std::int64_t n, zekString& row);

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;
    int onEnter(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;
    void actionPerformed(ActionEvent* event) override;

private:
    void fillDetailCells(const zekString& row);

    std::vector<ReportLine> headerLines;
    ReportLine detailLine;
    std::vector<zekProperty> defaultValues;
    zekToolBar toolBar;
    std::int64_t firstRow = 0;
    std::int64_t lastRow = -1;
    std::int64_t rowsPerPage = 0;
    int prepared = 0;
    SqlStatement query;
    zekFileDB rowStore;
    zekString storeTable;
};

// The value of a column in a stored row: the exact tag first; without one, the first tag that
// ends in the name. Empty when there is none or the value is empty.
zekString extractTagValue(const zekString& text, const zekString& name);
// Values are stored with &, < and > escaped, so that a value cannot end or fake a tag.
zekString escapeReportValue(const zekString& value);
zekString unescapeReportValue(const zekString& value);
