#pragma once

#include "foundation/zekString.h"

#include <cstdint>

// One drive, folder or file of a listing; a value kept in vectors by the listing's caller.
class zekFileEntry {
public:
    zekFileEntry();

    void setFolder(std::int32_t flag) { folder = flag; }
    void setName(const zekString& text) { name = text; }
    void setPath(const zekString& text) { path = text; }
    void setModifiedText(const zekString& text) { modifiedText = text; }
    void setSize(std::int32_t value) { size = value; }
    zekString getPath() const { return path; }

    std::int32_t folder;    // 1 for a drive or folder, 0 for a file
    zekString name;         // own name; for a drive its root
    zekString path;         // full path; for a drive its root
    zekString modifiedText; // last-write time in local time, as the listing prints it
    std::int32_t size;      // low 32 bits of the size in bytes
};
