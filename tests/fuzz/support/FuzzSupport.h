#pragma once

#include "foundation/zekString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// What every fuzz target shares: a private folder of its own for the files the readers open,
// and a way to fail loudly when a reader breaks a promise that a crash would not show.
namespace fuzz {

// A folder made once per process; "/" at the end.
const std::string& folder();
// Writes the bytes to the file (made or emptied); aborts when it cannot, since a target that
// cannot lay out its input tests nothing.
void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size);
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

inline zekString wide(const std::string& utf8) {
    return zekString::utf8ToWide(utf8);
}

// The input as UTF-8 text (zero bytes and all).
inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

[[noreturn]] void fail(const char* what);

inline void check(bool condition, const char* what) {
    if (!condition) fail(what);
}

} // namespace fuzz
