// print-report-samples: prints a sample report, a table printout and a label sheet to PDF files
// in the given folder, so that a person can look them over after a change.
//
//     print-report-samples <folder>

#include "tools/sampleSheets.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: print-report-samples <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    int failures = 0;
    const struct {
        const char* file;
        int (*print)(const std::string&, const std::string&);
    } samples[] = {
        {"/report.pdf",
         [](const std::string& path, const std::string& dir) { return printSampleReport(path, dir); }},
        {"/table-report.pdf",
         [](const std::string& path, const std::string&) { return printSampleTableReport(path); }},
        {"/labels.pdf",
         [](const std::string& path, const std::string&) { return printSampleLabelSheet(path); }},
    };
    for (const auto& s : samples) {
        const std::string path = folder + s.file;
        const int ok = s.print(path, folder);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
        failures += ok ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
