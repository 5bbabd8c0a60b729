#pragma once

#include "foundation/zekString.h"

#include <memory>

// A printed list of rows in weighted columns, as the printing layer lays it out on the report
// printer: title, header lines, captions, then the rows fed one at a time. Seen from the
// components that print their rows (the data table).
class IGenericReport {
public:
    virtual ~IGenericReport() = default;
    virtual void setTitle(const zekString& date, const zekString& title, const zekString& subtitle) = 0;
    // Lines 1 to 4; other numbers are ignored.
    virtual void setHeaderLine(int line, const zekString& text) = 0;
    virtual void addColumn(const zekString& caption, int weight, int alignment) = 0;
    // Fills the current row's cell of the column with that caption (compared without regard to case).
    virtual void setCell(const zekString& caption, const zekString& text) = 0;
    // Lays the row out and prints it, starting the print job and the pages as needed.
    virtual void endRow() = 0;
    // Finishes the last page and the job; 1 when something was printed.
    virtual int printReport() = 0;
};

// Makes reports. The printing layer installs the real one at start-up; until then there is no
// report and nothing prints.
class IGenericReportProvider {
public:
    virtual ~IGenericReportProvider() = default;
    virtual std::unique_ptr<IGenericReport> createReport() = 0;
};

// Installs the provider (not owned; it must outlive its use). Null restores "no report".
void setGenericReportProvider(IGenericReportProvider* provider);
// A new report; null while no provider is installed.
std::unique_ptr<IGenericReport> createGenericReport();
