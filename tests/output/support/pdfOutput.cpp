/*
 * Redirects opened printers to numbered PDF files and reads those files back through the pdftotext
 * and pdfinfo commands. Failures of the commands show up as empty text or zero pages, not as
 * errors.
 */
#include "output/support/pdfOutput.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace outputtest {

PrintToPdf::PrintToPdf(std::string folder, int pageWidth, int pageHeight) : m_folder(std::move(folder)) {
    // The factory holds a pointer to this object, so the destructor has to remove it.
    setPrinterPeerFactory([this, pageWidth, pageHeight] {
        // Counted before the path is built, so the first file is number 1.
        ++m_opened;
        return makePdfFilePrinterPeer(zekString::utf8ToWide(path(m_opened)), pageWidth, pageHeight);
    });
}

PrintToPdf::~PrintToPdf() {
    setPrinterPeerFactory(nullptr);
}

std::string PrintToPdf::path(int n) const {
    return m_folder + "/print-" + std::to_string(n) + ".pdf";
}

std::string commandOutput(const std::string& command) {
    std::string output;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer;
    std::size_t count;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), count);
    ::pclose(pipe);
    return output;
}

std::string pdfText(const std::string& pdf) {
    return commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

int pdfPageCount(const std::string& pdf) {
    std::string info = commandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    std::size_t at = info.find("Pages:");
    // Skips the six characters of "Pages:"; atoi passes over the blanks before the number.
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

} // namespace outputtest
