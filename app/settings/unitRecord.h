#pragma once

#include "foundation/zekString.h"

#include <cstddef>
#include <vector>

// Fixed-size records of UTF-16LE code units, as the small settings files keep them: text slots
// of a fixed width, each ended by a 0 unit and padded with 0 units, and one-unit flags.
class UnitRecord {
public:
    explicit UnitRecord(std::size_t units) : bytes(units * 2, 0) {}

    std::size_t unitCount() const { return bytes.size() / 2; }
    std::vector<unsigned char>& data() { return bytes; }
    const std::vector<unsigned char>& data() const { return bytes; }

    char16_t unitAt(std::size_t unit) const;
    void putUnit(std::size_t unit, char16_t value);
    // The slot's text up to its first 0 unit; a slot without one ends at its width, so that a
    // text never runs into the next slot.
    zekString textAt(std::size_t unit, std::size_t width) const;
    // 0 when the text and its terminator do not fit the slot (nothing is written then).
    int putText(std::size_t unit, std::size_t width, const zekString& text);

private:
    std::vector<unsigned char> bytes;
};
