#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"

class zekDrawable;

// Bar patterns: the first character is a margin mark that is never drawn; every further
// character is one element, bars and spaces alternating from a bar, its width in modules being
// the digit's value or the letter's place in the alphabet.

// Each encoder returns 1 and sets pattern, or 0 (pattern unchanged) when the data is rejected.
int encodeCode128Auto(const char* data, zekString& pattern);
int encodeCode128B(const char* data, zekString& pattern);
int encodeCode128C(const char* data, zekString& pattern);
int encodeCode39(const char* data, zekString& pattern, int withCheck);
int encodeCode93(const char* data, zekString& pattern, int withCheck);
int encodeCodabar(const char* data, zekString& pattern, int withCheck);
int encodeInterleaved2of5(const char* data, zekString& pattern, int withCheck);
int encodeMsi(const char* data, zekString& pattern, int withCheck);
int encodePlessey(const char* data, zekString& pattern);

// The automatic Code 128 walk: the symbol values from start to stop. 0 for bytes from 128 up.
int code128AutoValues(const char* data, int* values, int capacity, int& count);

// Width in modules of one element of a pattern; 0 for anything else.
int barElementWidth(char16_t element);
// Modules drawn by a pattern (margin mark left out).
int barPatternModules(const zekString& pattern);

// Draws an already encoded pattern one pixel per module from (left, top) down to bottom (the
// end row left out). Extent: origin (left, top), width to the last drawn column, height
// bottom - top + 1. tallLetters: letters run to bottom, figures to three quarters of the height.
void drawBarPatternAt(zekDrawable& target, int left, int top, int bottom, const zekString& pattern,
                      zekRect& extent, int tallLetters);

// The drawer of each symbology: encodes and draws; 0, nothing drawn and extent width 0 when the
// encoder rejects the data.
enum class LinearSymbology {
    Code128Auto,
    Code128B,
    Code128C,
    Code39,
    Code93,
    Codabar,
    Interleaved2of5,
    Msi,
    Plessey
};
int encodeLinear(LinearSymbology symbology, const char* data, zekString& pattern, int withCheck);
int drawBarPattern(zekDrawable& target, int left, int top, int bottom, LinearSymbology symbology,
                   const char* data, zekRect& extent, int withCheck = 1);
