#pragma once

#include "foundation/zekString.h"

#include <map>
#include <vector>

// Maps a key, without regard to case, to a list of strings kept as one text joined with "~|~".
class zekHashMap {
public:
    zekHashMap();
    virtual ~zekHashMap();

    // Replaces what the key held; an empty list stores nothing and gives false.
    bool put(const zekString& key, const std::vector<zekString>& strings);
    // The key's text split at every "~|~", empty parts kept. False with the vector untouched when
    // the key is absent; false with the vector emptied when the key holds the empty text.
    bool getValues(const zekString& key, std::vector<zekString>& strings) const;
    bool containsKey(const zekString& key) const;
    void clear();
    int count() const;

    static const char16_t* const separator;

private:
    struct NoCaseLess {
        bool operator()(const zekString& a, const zekString& b) const { return a.compareNoCase(b) < 0; }
    };
    std::map<zekString, zekString, NoCaseLess> m_entries;
};
