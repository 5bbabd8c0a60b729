/*
 * Builds a font record by copying the five values given, without checking them.
 */
#include "ui/windowing/zekFont.h"

zekFont::zekFont(const zekString& faceName, std::int32_t pointSize, std::int32_t isBold,
                 std::int32_t isItalic, std::int32_t isUnderline)
    : name(faceName), size(pointSize), bold(isBold), italic(isItalic), underline(isUnderline) {}
