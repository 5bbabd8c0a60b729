#pragma once

#include "foundation/zekDictionary.h"
#include "foundation/zekString.h"

// The label translations of the interface language.
class zekLanguageDictionary : public zekDictionary {
public:
    zekLanguageDictionary();
    ~zekLanguageDictionary() override;

    // The stored translation (trimmed, keeping the label's trailing colon), or the label as
    // given when it has none; empty for a label without a key.
    zekString translate(const zekString& label) const;
};

// The one language dictionary of the process.
zekLanguageDictionary& getLanguageDictionary();
