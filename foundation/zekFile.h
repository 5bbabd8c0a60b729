#pragma once

#include "foundation/zekFileEntry.h"
#include "foundation/zekString.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class Win32File;

// The framework's file object: one file opened for reading and writing through its peer, plus
// static helpers that act on whole files, paths, folders and listings by path.
// Paths use "/" between names. Only regular files count as files: a folder never "exists".
class zekFile {
public:
    // Permission bits of newly created files (less the umask); secrets ask for the private ones.
    static constexpr int kSharedMode = 0666;
    static constexpr int kPrivateMode = 0600;

    zekFile();
    virtual ~zekFile();
    zekFile(const zekFile&) = delete;
    zekFile& operator=(const zekFile&) = delete;

    // Opening. Every open is for reading and writing and shared with other openers, except
    // openExclusive, which keeps every other opener of the file layer out until closed.
    // A failed open logs "path: system text" through the file log sink (fileLog.h).
    bool create(const zekString& path, bool failIfExists = false, int createMode = kSharedMode);
    bool open(const zekString& path, bool createIfMissing = false, int createMode = kSharedMode);
    bool openExclusive(const zekString& path, bool createIfMissing = false, int createMode = kSharedMode);
    bool close();

    std::int64_t getSize() const; // -1 when not open
    bool seek(std::int64_t offset);
    bool rewind() { return seek(0); }
    bool write(const void* buffer, std::size_t count);
    // Clears count bytes, then reads them; false unless all arrived (the bytes that did stay in front).
    bool read(void* buffer, std::size_t count);

    // Whole files by path.
    static bool exists(const zekString& path);
    static bool deleteFile(const zekString& path);
    static bool copyFile(const zekString& source, const zekString& target, bool failIfExists);
    // Moves a file in one step, replacing a file at the target: readers see the old file or the
    // new one, never a part. Same file system only; false leaves both paths as they were.
    static bool renameFile(const zekString& source, const zekString& target);
    // Replaces the whole file so that a crash at any moment leaves the old file or the new one,
    // never a part: the bytes go to a new file beside it with the final mode, which is synced,
    // renamed over the old one, and the folder synced. An existing file keeps its mode less the
    // bits outside modeMask; a new one gets createMode. A read-only file is refused, and so is an
    // existing file when overwrite is off. False leaves the old file whole and keeps the reason
    // for lastSaveError (of this thread); the caller reports it.
    static bool saveWhole(const zekString& path, const void* data, std::size_t count,
                          int createMode = kSharedMode, int modeMask = 0777, bool overwrite = true);
    static zekString lastSaveError();
    static bool readBytes(const zekString& path, void* buffer, std::size_t count);
    static bool writeBytes(const zekString& path, const void* buffer, std::size_t count,
                           int createMode = kSharedMode);
    // The bytes to an existing character device (a port); a plain file or a missing path is refused.
    static bool writeToDevice(const zekString& path, const void* data, std::size_t count);
    static bool isDevice(const zekString& path);
    // The text in UTF-8 with "\n" written as CR LF, saved whole as saveWhole does. Pages and
    // exports the program places itself hold customers' data, so a new file is private unless
    // the caller (writing where the user chose) asks for the shared mode.
    static bool writeTextFile(const zekString& path, const zekString& text, int createMode = kPrivateMode);

    // Path pieces; "\" counts as a separator here as well as "/".
    static zekString getFileName(const zekString& path);
    static zekString getExtension(const zekString& path); // of the file name only
    static zekString getFolder(const zekString& path);

    // Folders. createFolders makes every missing folder along the path (names may hold dots);
    // true when the whole path is a folder afterwards.
    static bool createFolders(const zekString& path);
    // Takes the group's and others' access away from a file or folder that holds data or a
    // secret. True when nobody else has any afterwards; false when it is missing or cannot change.
    static bool makePrivate(const zekString& path);

    // Where the program keeps its data. There are no drives here:
    // - getProgramFilesFolder and getProgramFilesDrive give the user's data home, the folder
    //   under which the data folder sits: $XDG_DATA_HOME when it is an absolute path, else
    //   ~/.local/share; with "/" at the end; empty when no home folder is known.
    // - getDataFolder gives the data folder itself, without a final "/": $QUVO_DATA_DIR when
    //   set, else the data home followed by the folder name (the edition key). Not created here.
    // - getDriveRoot gives "/" for an absolute path and the empty text otherwise.
    static zekString getProgramFilesFolder();
    static zekString getProgramFilesDrive();
    static zekString getDataFolder(const zekString& folderName);
    static zekString getDriveRoot(const zekString& path);
    // A folder that only this user can enter (mode 0700), created when missing, with "/" at the
    // end: $XDG_RUNTIME_DIR/quvo, else $TMPDIR (or /tmp) followed by /quvo-<uid>; when neither
    // can be trusted, a new private folder made for this run.
    static zekString getTempFolder();

    // Listings. listDrives gives the file system root "/", the home folder and the mounted media
    // (listMountedMedia under "/"), each as a folder entry whose path ends in "/"; listFolder gives the items
    // of one folder, all of them when the extension is empty, else those whose name ends in "." and the
    // extension (case folded); false when the folder cannot be read.
    static bool listDrives(std::vector<zekFileEntry>& entries);
    // Appends the folders in <root>media/<user>, <root>run/media/<user> and <root>mnt, each group
    // sorted by name; the root ends in "/".
    static void listMountedMedia(std::vector<zekFileEntry>& entries, const zekString& root,
                                 const zekString& user);
    static bool listFolder(std::vector<zekFileEntry>& entries, const zekString& folder,
                           const zekString& extension);

    // The open-file dialog, modal over the given native window (a GtkWindow, or null).
    // True with the chosen path as the vector's one item; false with an empty vector when
    // cancelled. Defined in GtkFileDialog.cpp: callers link zek_foundation_gtk.
    static bool browseForFile(void* ownerWindow, std::vector<zekString>& paths, bool fileMustExist,
                              const zekString& title, const zekString& fileName,
                              const zekString& defaultExtension, const zekString& initialFolder);
    // The folder chooser, modal over the given native window (a GtkWindow, or null): true with
    // the chosen folder in folder; false with folder unchanged when cancelled or without a
    // display. Defined in GtkFileDialog.cpp.
    static bool browseForFolder(void* ownerWindow, zekString& folder, const zekString& title);

private:
    std::unique_ptr<Win32File> m_peer;
};

// Opens a file by path as a stdio stream in one of the modes "rt", "wt", "wt+", "at+" (also the
// other r/w/a modes, 'b' for bytes, 'x' to fail when the file exists), shared with other openers;
// in text mode "\n" is written as CR LF and CR LF read as "\n". Files it creates get createMode.
// Null when the file cannot be opened. The caller closes the stream with fclose.
std::FILE* openFileShared(const zekString& path, const char* mode, int createMode = zekFile::kSharedMode);
