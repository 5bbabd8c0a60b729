// The printouts-to-PDF helper of the output tests, built into the edition screens' tests as well.
#include "output/support/pdfOutput.cpp"
