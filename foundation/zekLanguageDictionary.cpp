/*
 * Looks up display labels under a normalized key and hands back display-ready text, from one
 * shared instance.
 */
#include "foundation/zekLanguageDictionary.h"

zekLanguageDictionary::zekLanguageDictionary() = default;

zekLanguageDictionary::~zekLanguageDictionary() = default;

zekString zekLanguageDictionary::translate(const zekString& label) const {
    zekString trimmed = label;
    trimmed.trim();
    const bool endsWithColon = trimmed.endsWith(u":");
    const zekString key = normalizeDictionaryKey(trimmed);
    if (trimmed.length() == 0 || key.length() == 0) return zekString();
    if (!containsKey(key)) return label;
    zekString text = getValue(key);
    text.trim();
    // The colon is noted before the key is normalized, so a translation stored as "Nom" answers
    // "Name:" with "Nom:".
    if (endsWithColon && !text.endsWith(u":")) text.appendChar(u':');
    return text;
}

zekLanguageDictionary& getLanguageDictionary() {
    static zekLanguageDictionary dictionary;
    return dictionary;
}
