/*
 * Checks and converts number text typed into the receiving screens. The received quantity is read
 * in two steps, first as a plain decimal and then against the upper limit, and outputs are written
 * only on success.
 */
#include "app/inventory/receivingScreenKit.h"

#include "foundation/paths.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekApplication.h"

int isDecimalNumberText(const zekString& text) {
    const int length = text.length();
    int index = 0;
    if (index < length && (text.charCodeAt(index) == u'-' || text.charCodeAt(index) == u'+')) ++index;
    int digits = 0, points = 0;
    for (; index < length; ++index) {
        const int unit = text.charCodeAt(index);
        if (unit >= u'0' && unit <= u'9')
            ++digits;
        else if (unit == u'.' && points == 0)
            ++points;
        else
            return 0;
    }
    // A sign or a point alone is not a number: "-." gives 0, while "5." gives 1.
    return digits > 0;
}

zekString wholeUnitsText(const zekString& text) {
    return zekString::fromInt(text.toInt());
}

int readPlainDecimal(const zekString& text, double& value) {
    zekString trimmed = text;
    trimmed.trim();
    int digits = 0, points = 0;
    for (int i = 0; i < trimmed.length(); ++i) {
        const char16_t unit = trimmed.charAt(i);
        // The second point ends the reading, so "1.2.3" is refused; a sign or a comma is refused
        // at once.
        if (unit >= u'0' && unit <= u'9')
            ++digits;
        else if (unit != u'.' || ++points > 1)
            return 0;
    }
    if (digits == 0) return 0;
    value = trimmed.toDouble();
    return 1;
}

int readReceivedQuantity(const zekString& text, ReceivedQuantity& quantity) {
    double value = 0;
    // The limit also keeps the cast below within the range of int. "12.75" gives the value 12.75
    // and 12 whole units.
    if (!readPlainDecimal(text, value) || !(value < 1e9)) return 0;
    quantity.value = value;
    quantity.wholeUnits = static_cast<int>(value);
    return 1;
}
