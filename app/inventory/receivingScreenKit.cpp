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
    return digits > 0;
}

zekString wholeUnitsText(const zekString& text) {
    return zekString::fromInt(text.toInt());
}
