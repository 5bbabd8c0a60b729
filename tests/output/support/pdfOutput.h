#pragma once

// Printouts to PDF files for the tests, and what poppler reads back from them.

#include "output/printerPeer.h"

#include <string>

namespace outputtest {

// For its lifetime every zekPrinter opened writes to <folder>/print-<n>.pdf, n counting the
// printers opened from 1.
class PrintToPdf {
public:
    explicit PrintToPdf(std::string folder, int pageWidth = 5100, int pageHeight = 6600);
    ~PrintToPdf();
    PrintToPdf(const PrintToPdf&) = delete;
    PrintToPdf& operator=(const PrintToPdf&) = delete;

    std::string path(int n) const;
    int opened() const { return m_opened; }

private:
    std::string m_folder;
    int m_opened = 0;
};

// The text of a PDF in its layout (pdftotext -layout), pages separated by form feeds; empty
// when the file cannot be read.
std::string pdfText(const std::string& pdf);
// Pages of a PDF (pdfinfo); 0 when it cannot be read.
int pdfPageCount(const std::string& pdf);
// Output of a shell command line built from trusted test paths.
std::string commandOutput(const std::string& command);

} // namespace outputtest
