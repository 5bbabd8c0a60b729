// Printouts to PDF files and poppler's reading of them, as the output tests have it.
#include "output/support/pdfOutput.cpp"
