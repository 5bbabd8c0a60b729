#pragma once

#include "foundation/zekString.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The native peer of zekFile and the one place of the foundation that makes POSIX file calls.
// It owns one file descriptor in one of three states: none (never opened or closed), invalid
// (the last open failed) or open. Every open asks for read and write access and takes a
// non-blocking advisory lock: shared for the ordinary opens, exclusive for openExclusive, so
// that an exclusive opener keeps out every other opener of this file layer, this process included.
// Only regular files are opened; a folder or a device is refused like a missing file.
class Win32File {
public:
    // Permission bits of files that an open creates (less the process umask).
    static constexpr int kSharedMode = 0666;
    static constexpr int kPrivateMode = 0600;

    Win32File();
    virtual ~Win32File();
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;

    // A failed open logs "path: system text" through the file log sink and leaves the peer invalid.
    // A handle still open is closed first.
    bool create(const zekString& path, bool failIfExists, int createMode = kSharedMode);
    bool open(const zekString& path, bool createIfMissing, int createMode = kSharedMode);
    bool openExclusive(const zekString& path, bool createIfMissing, int createMode = kSharedMode);

    bool close();
    std::int64_t getSize() const;
    bool seek(std::int64_t offset);
    bool write(const void* buffer, std::size_t count);
    bool read(void* buffer, std::size_t count);
    bool isOpen() const { return m_handle >= 0; }
    bool isInvalid() const { return m_handle == kInvalidHandle; }

    // Whole files by path.
    static bool exists(const zekString& path);
    static bool deleteFile(const zekString& path);
    static bool copyFile(const zekString& source, const zekString& target, bool failIfExists);
    // Moves a regular file to the target path in one step, replacing a file already there; both
    // paths on the same file system. False, with both paths unchanged, when it cannot.
    static bool renameFile(const zekString& source, const zekString& target);
    // Replaces the whole file at path so that a crash at any moment leaves the old file or the
    // new one: the bytes go to a new file beside it, which is synced and then renamed over it,
    // and the folder is synced. An existing file keeps its permission bits, less those outside
    // modeMask; a new one gets createMode (less the umask). A file without its owner's write bit
    // is refused, as is an existing file when overwrite is off. False with the old file whole
    // and the reason in error.
    static bool replaceWhole(const zekString& path, const void* data, std::size_t count, int createMode,
                             int modeMask, bool overwrite, std::string& error);

    // Writes the bytes to an existing character device (a serial or USB port): opened write-only,
    // never created and never made the controlling terminal. False when the path is no character
    // device, cannot be opened or takes fewer bytes.
    static bool writeToCharacterDevice(const zekString& path, const void* data, std::size_t count);
    static bool isCharacterDevice(const zekString& path);

    // A stdio stream with the sharing rules above (shared lock), for the modes r, w, a with the
    // optional '+', 'b', 't' (text: "\n" is written as CR LF and CR LF reads as "\n") and
    // 'x' (fail when the file exists). Null when the file cannot be opened or is not a regular
    // file. Never logs. The caller closes the stream with fclose.
    static std::FILE* openStream(const zekString& path, const char* mode, int createMode = kSharedMode);

    // Folders, by UTF-8 path.
    struct FolderItem {
        std::string name;
        bool folder = false;
        std::int64_t modifiedSeconds = 0; // since the epoch
        int modifiedMillis = 0;
        std::int64_t size = 0;
    };
    static bool makeFolder(const std::string& path, int mode = 0777); // true when it exists now
    static bool isFolder(const std::string& path);
    // Every item but "." and "..", in the order the system gives them; false when the folder
    // cannot be read.
    static bool readFolder(const std::string& path, std::vector<FolderItem>& items);
    // A folder only this user can enter: made with mode 0700 when missing; refused when it is
    // a symbolic link, not a folder or not owned by this user; group and other bits are cleared.
    static bool makePrivateFolder(const std::string& path);
    // Takes the group's and others' access away from a file or folder (a link is followed).
    // True when nobody else has any afterwards.
    static bool clearOtherAccess(const std::string& path);
    // A new private folder prefix + six random characters; empty on failure.
    static std::string makeUniquePrivateFolder(const std::string& prefix);

    // Process environment.
    static std::string environment(const char* name); // empty when unset
    static std::string homeFolder();                  // empty when unknown
    static std::string userName();                    // the login name; empty when unknown
    static unsigned userId();

private:
    static constexpr int kNoHandle = -1;
    static constexpr int kInvalidHandle = -2;

    enum class Sharing { Shared, Exclusive };
    bool openWith(const zekString& path, int flags, bool truncate, Sharing sharing, int createMode);
    void fail(const zekString& path, int error, const char* text = nullptr);

    int m_handle = kNoHandle;
};
