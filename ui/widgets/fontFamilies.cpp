#include "ui/widgets/fontFamilies.h"

#include "ui/windowing/Win32Graphic.h"

#include <algorithm>

void addFontFamilyName(std::vector<zekString>& names, const zekString& name) {
    if (name.length() == 0 || name.charAt(0) == u'@') return;
    for (const zekString& known : names) {
        if (known.equalsNoCase(name)) return;
    }
    auto at = std::find_if(names.begin(), names.end(),
                           [&](const zekString& other) { return other.compareNoCase(name) > 0; });
    names.insert(at, name);
}

const std::vector<zekString>& getFontFamilies() {
    static std::vector<zekString> families;
    if (!families.empty()) return families;
    std::vector<zekString> reported;
    listFontFamilyNames(reported);
    for (const zekString& name : reported) addFontFamilyName(families, name);
    return families;
}
