#pragma once

#include "foundation/zekHashMap.h"
#include "foundation/zekString.h"

// The key of a label text: the same label whatever blanks, line breaks, quotes or trailing colon
// it carries. These keys are stored in the translations table, so the rule must not change.
zekString normalizeDictionaryKey(const zekString& text);

// Key to one text, without regard to case.
class zekDictionary {
public:
    zekDictionary();
    virtual ~zekDictionary();

    // An empty key stores nothing.
    void setValue(const zekString& key, const zekString& text);
    // The text up to its first "~|~"; empty for an empty or absent key.
    zekString getValue(const zekString& key) const;
    bool containsKey(const zekString& key) const;
    void clear();

    // Stores a translation under the normalised label; key and text are cut to 99 units.
    void setValueAndStore(const zekString& label, const zekString& translation);

private:
    zekHashMap m_map;
};
