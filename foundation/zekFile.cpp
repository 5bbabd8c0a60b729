/*
 * Forwards file work to Win32File: the object methods go to the one peer made in the constructor,
 * and the static helpers act by path without it. saveWhole is the route for saves that must not
 * leave a part behind, and writeTextFile goes through it. A failed save leaves its reason in a
 * per-thread text that lastSaveError returns.
 */
#include "foundation/zekFile.h"

#include "foundation/Win32File.h"

#include <string>

namespace {

// One per thread, so a save on another thread cannot replace the reason before the caller reads
// it.
thread_local zekString t_lastSaveError;

} // namespace

zekFile::zekFile() : m_peer(std::make_unique<Win32File>()) {}

// Defined here because unique_ptr needs the complete Win32File to delete it, and the header only
// declares that class.
zekFile::~zekFile() = default;

bool zekFile::create(const zekString& path, bool failIfExists, int createMode) {
    return m_peer->create(path, failIfExists, createMode);
}

bool zekFile::open(const zekString& path, bool createIfMissing, int createMode) {
    return m_peer->open(path, createIfMissing, createMode);
}

bool zekFile::openExclusive(const zekString& path, bool createIfMissing, int createMode) {
    return m_peer->openExclusive(path, createIfMissing, createMode);
}

bool zekFile::close() {
    return m_peer->close();
}

std::int64_t zekFile::getSize() const {
    return m_peer->getSize();
}

bool zekFile::seek(std::int64_t offset) {
    return m_peer->seek(offset);
}

bool zekFile::write(const void* buffer, std::size_t count) {
    return m_peer->write(buffer, count);
}

bool zekFile::read(void* buffer, std::size_t count) {
    return m_peer->read(buffer, count);
}

bool zekFile::exists(const zekString& path) {
    return Win32File::exists(path);
}

bool zekFile::deleteFile(const zekString& path) {
    return Win32File::deleteFile(path);
}

bool zekFile::copyFile(const zekString& source, const zekString& target, bool failIfExists) {
    return Win32File::copyFile(source, target, failIfExists);
}

bool zekFile::renameFile(const zekString& source, const zekString& target) {
    return Win32File::renameFile(source, target);
}

bool zekFile::readBytes(const zekString& path, void* buffer, std::size_t count) {
    Win32File file;
    if (!file.open(path, false)) return false;
    bool ok = file.read(buffer, count);
    file.close();
    return ok;
}

bool zekFile::writeBytes(const zekString& path, const void* buffer, std::size_t count, int createMode) {
    Win32File file;
    if (!file.create(path, false, createMode)) return false;
    bool ok = file.write(buffer, count);
    // Closing can report a write error that showed up late, so it counts towards the result.
    if (!file.close()) ok = false;
    return ok;
}

bool zekFile::saveWhole(const zekString& path, const void* data, std::size_t count, int createMode,
                        int modeMask, bool overwrite) {
    std::string error;
    if (Win32File::replaceWhole(path, data, count, createMode, modeMask, overwrite, error)) {
        // Success clears the reason of an earlier failure, so lastSaveError speaks of this
        // thread's latest save.
        t_lastSaveError = zekString();
        return true;
    }
    t_lastSaveError = zekString::utf8ToWide(error);
    return false;
}

zekString zekFile::lastSaveError() {
    return t_lastSaveError;
}

bool zekFile::writeTextFile(const zekString& path, const zekString& text, int createMode) {
    std::string bytes;
    const std::string utf8 = text.toUtf8();
    bytes.reserve(utf8.size() + utf8.size() / 16);
    // Going byte by byte works because in UTF-8 a "\n" byte never occurs inside a longer sequence.
    // "a\nb" grows from 3 bytes to 4; a "\r" already in the text is kept, so lines should end in a
    // bare "\n".
    for (char c : utf8) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return saveWhole(path, bytes.data(), bytes.size(), createMode);
}

bool zekFile::writeToDevice(const zekString& path, const void* data, std::size_t count) {
    return Win32File::writeToCharacterDevice(path, data, count);
}

bool zekFile::isDevice(const zekString& path) {
    return Win32File::isCharacterDevice(path);
}

std::FILE* openFileShared(const zekString& path, const char* mode, int createMode) {
    return Win32File::openStream(path, mode, createMode);
}
