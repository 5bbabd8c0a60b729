/*
 * Reduces label texts to lookup keys and keeps one text per key in a zekHashMap. setValueAndStore
 * normalises and cuts the label itself, whereas setValue, getValue and containsKey take the key as
 * given. To find a label stored that way, a caller must pass it through normalizeDictionaryKey
 * first and cut the key to 99 units.
 */
#include "foundation/zekDictionary.h"

#include <vector>

namespace {

constexpr int storedLengthLimit = 99;

// Plain ASCII only: blanks, quotes, "&", "^" and accented letters all count as separators.
bool isKeyUnit(char16_t unit) {
    if ((unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9'))
        return true;
    switch (unit) {
    case u'!':
    case u'#':
    case u'$':
    case u'%':
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u',':
    case u'-':
    case u'.':
    case u'/':
    case u':':
    case u';':
    case u'<':
    case u'=':
    case u'>':
    case u'?':
    case u'@':
    case u'[':
    case u'\\':
    case u']':
    case u'_':
    case u'`':
    case u'{':
    case u'|':
    case u'}':
    case u'~':
        return true;
    default:
        return false;
    }
}

zekString cutToStoredLength(const zekString& text) {
    return text.length() > storedLengthLimit ? text.left(storedLengthLimit) : text;
}

} // namespace

zekString normalizeDictionaryKey(const zekString& text) {
    zekString key;
    bool inSeparator = false;
    // A run of separators becomes one blank, so "Save &as" gives "Save as", while "Sa&ve" gives
    // "Sa ve".
    for (int i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        if (isKeyUnit(unit)) {
            key.appendChar(unit);
            inSeparator = false;
        } else if (!inSeparator) {
            key.appendChar(u' ');
            inSeparator = true;
        }
    }
    // Trimming first lets a colon followed by blanks be found at the end: "Total: " gives "Total".
    // Only one colon is dropped.
    key.trim();
    if (key.endsWith(u":")) key.removeCharAt(key.length() - 1);
    return key;
}

zekDictionary::zekDictionary() = default;

zekDictionary::~zekDictionary() = default;

void zekDictionary::setValue(const zekString& key, const zekString& text) {
    if (key.length() == 0) return;
    m_map.put(key, {text});
}

zekString zekDictionary::getValue(const zekString& key) const {
    if (key.length() == 0) return zekString();
    std::vector<zekString> parts;
    // getValues also gives false for a stored empty text, so that reads the same as an absent key;
    // containsKey tells them apart.
    if (!m_map.getValues(key, parts) || parts.empty()) return zekString();
    return parts.front();
}

bool zekDictionary::containsKey(const zekString& key) const {
    return key.length() > 0 && m_map.containsKey(key);
}

void zekDictionary::clear() {
    m_map.clear();
}

// An empty translation is stored without comparing, because getValue gives the empty text for an
// absent key too and the comparison would see no change. One that differs from the held text only
// in letter case is not stored.
void zekDictionary::setValueAndStore(const zekString& label, const zekString& translation) {
    const zekString key = cutToStoredLength(normalizeDictionaryKey(label));
    if (key.length() == 0) return;
    // The uncut translation is compared, so an over-long one is stored again each time.
    if (translation.length() == 0 || getValue(key).compareNoCase(translation) != 0)
        setValue(key, cutToStoredLength(translation));
}
