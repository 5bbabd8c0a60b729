/*
 * Keeps each key's strings as one joined text in a map that ignores letter case. put joins them
 * with the separator and getValues splits them again, so a string that itself contains "~|~" comes
 * back as several. containsKey and count look at the entries alone, whatever text they hold.
 */
#include "foundation/zekHashMap.h"

const char16_t* const zekHashMap::separator = u"~|~";

zekHashMap::zekHashMap() = default;

zekHashMap::~zekHashMap() = default;

bool zekHashMap::put(const zekString& key, const std::vector<zekString>& strings) {
    if (strings.empty()) return false;
    zekString text = strings.front();
    for (size_t i = 1; i < strings.size(); ++i) {
        text.append(separator);
        text.append(strings[i]);
    }
    // insert_or_assign replaces the text but keeps the key as first spelled: "Name" stays when
    // "NAME" is put.
    m_entries.insert_or_assign(key, text);
    return true;
}

bool zekHashMap::getValues(const zekString& key, std::vector<zekString>& strings) const {
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return false;
    strings.clear();
    // Reached after put with a single empty string: the key exists, yet there are no parts to
    // give.
    if (found->second.length() == 0) return false;
    found->second.splitBySeparator(zekString(separator), strings);
    return true;
}

bool zekHashMap::containsKey(const zekString& key) const {
    return m_entries.count(key) > 0;
}

void zekHashMap::clear() {
    m_entries.clear();
}

int zekHashMap::count() const {
    return int(m_entries.size());
}
