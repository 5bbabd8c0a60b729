#pragma once

#include "foundation/zekFile.h"
#include "foundation/zekString.h"

#include <vector>

// A settings file held whole in memory: ordered sections of ordered key=value pairs, matched
// without regard to case (first match in file order), written back whole in UTF-8 with CR LF.
class zekIniFile {
public:
    zekIniFile();
    virtual ~zekIniFile();

    // False when the file cannot be read; the object is then unchanged.
    bool load(const zekString& path);
    zekString getValue(const zekString& section, const zekString& key) const;
    // True when an existing key got the value, false when the pair was added.
    bool setValue(const zekString& section, const zekString& key, const zekString& value);
    // False without touching the disk when the path is empty or there are no sections, and
    // when overwrite is off and a file exists. Saved whole (zekFile::saveWhole): a failure
    // leaves the old file as it was. A file this call creates gets createMode, and an existing
    // one keeps its mode less the bits outside createMode: settings files can hold the
    // database password and the stored-value key, so they are private by default.
    bool saveAs(const zekString& path, bool overwrite, int createMode = zekFile::kPrivateMode);
    // saveAs the loaded path, overwriting; false when no load succeeded.
    bool save();

    struct Pair {
        zekString key;
        zekString value;
    };
    struct Section {
        zekString name;
        std::vector<Pair> pairs;
    };
    const std::vector<Section>& sections() const { return m_sections; }

private:
    Section* findSection(const zekString& name);
    const Section* findSection(const zekString& name) const;

    std::vector<Section> m_sections;
    zekString m_path;
};
