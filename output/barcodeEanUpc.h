#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"

#include <string>

class zekDrawable;

// The EAN-13 symbol (and EAN-8, through setEan8Data) with its human-readable digits. Data is
// taken only as a whole valid number: 12 digits, or 13 whose last is the right check digit (7 or 8
// for EAN-8); anything else is rejected, never padded or cut, since that would be another product.
class BarcodeEan13 {
public:
    BarcodeEan13() = default;
    virtual ~BarcodeEan13() = default;

    // Module values: 0 space, 1 bar, 4 guard space, 5 guard bar (bit 0 dark, bit 2 full height).
    int setData(const char* data);
    int setEan8Data(const char* data);
    void draw(zekDrawable& target, int left, int top, int shortBottom, int guardBottom, const zekColor& bar,
              const zekColor& space, zekRect& extent);

    static char checkDigit(const char* twelveDigits);
    static char ean8CheckDigit(const char* sevenDigits);

    int getModuleCount() const { return m_count; }
    const unsigned char* getModules() const { return m_modules; }
    const char* getFirstDigit() const { return m_first; }
    const char* getLeftGroup() const { return m_left; }
    const char* getRightGroup() const { return m_right; }

private:
    void clear();
    void put(const char* bits, unsigned char guard);

    char m_first[2] = {};
    char m_left[7] = {};
    char m_right[7] = {};
    unsigned char m_modules[4096] = {};
    int m_count = 0;
};

// UPC-A: 11 digits, or 12 whose last is the right check digit. Draws a 13-module quiet zone on
// each side; 0 and nothing drawn when the data is rejected.
int drawUpcA(zekDrawable& target, int left, int top, int bottom, const char* data, zekRect& extent);
char upcACheckDigit(const char* elevenDigits);
// The UPC-A module string ('1' dark, '0' light) with its quiet zones; empty when rejected.
std::string upcAModules(const char* data);

// UPC-E (an add-on of 2 or 5 after a space is accepted and not drawn). Guard bars are written as
// letters so that the drawer runs them to the bottom.
int encodeUpcE(const char* data, zekString& pattern);
int drawUpcEPattern(zekDrawable& target, int left, int top, int bottom, const char* data, zekRect& extent);
// The eleven-digit UPC-A number of a number system and six UPC-E digits.
std::string expandUpcE(char numberSystem, const char* sixDigits);
