/*
 * Gives fuzz targets a temporary folder, whole-file reading and writing, and a way to stop on a
 * broken promise. The folder is made on first use and removed at normal exit. fail() aborts, which
 * skips exit handlers, so after a failed check the folder and its last input stay on disk.
 */
#include "support/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fuzz {

const std::string& folder() {
    // Kept for the exit handler, which runs after the statics are gone.
    static const std::string* made = [] {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "zekfuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) fail("cannot make the fuzzing folder");
        auto* path = new std::string(pattern + "/");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*made, ignored);
        });
        return path;
    }();
    return *made;
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) fail("cannot write an input file");
    // An empty input may come with a null pointer, so fwrite is skipped for it.
    bool ok = size == 0 || std::fwrite(data, 1, size, out) == size;
    // fclose comes first in the condition so that the file is closed even after a short write; it
    // also reports errors that show only when the buffer is flushed.
    if (std::fclose(out) != 0 || !ok) fail("cannot write an input file");
}

void writeFile(const std::string& path, const std::string& bytes) {
    writeFile(path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
