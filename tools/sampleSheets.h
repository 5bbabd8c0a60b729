#pragma once

#include <string>

// Sample printouts of the report engine and the label sheet, written to PDF files for a person
// to look at. Each returns 1 when the file was written; the folder holds a scratch database.
int printSampleReport(const std::string& pdfPath, const std::string& scratchFolder);
int printSampleLabelSheet(const std::string& pdfPath);
// A table printout of two pages through the generic table report.
int printSampleTableReport(const std::string& pdfPath);
