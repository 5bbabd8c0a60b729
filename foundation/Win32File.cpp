#include "foundation/Win32File.h"

#include "foundation/fileLog.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

std::string errorText(int error) {
    char buffer[256];
    // GNU form: returns a pointer to the text, which may or may not be the buffer.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return text ? std::string(text) : std::string("Unknown error");
}

void closeQuietly(int fd) {
    if (fd >= 0) ::close(fd);
}

// The advisory lock that stands in for the sharing modes. Only a lock held by another opener
// refuses the open; a file system without locks simply lets everyone in.
bool takeLock(int fd, bool exclusive) {
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return true;
    return errno != EWOULDBLOCK;
}

bool clearNonBlocking(int fd) {
    int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

bool writeAll(int fd, const char* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd, data + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until count bytes arrived, the file ended or an error; answers the bytes read or -1.
ssize_t readAll(int fd, char* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(fd, data + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

// Makes the names in a folder durable (after a rename).
bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a folder; the rename itself has still happened.
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    ::close(fd);
    return ok;
}

// Opens a regular file with the shared or exclusive lock; -1 with errno set on failure
// (EISDIR for a folder, ENXIO for anything else that is not a regular file).
int openRegular(const std::string& path, int flags, int mode, bool exclusive) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
    if (fd < 0) return -1;
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
    else if (!takeLock(fd, exclusive))
        error = EWOULDBLOCK;
    else if (!clearNonBlocking(fd))
        error = errno;
    if (error != 0) {
        closeQuietly(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Text mode of the stdio streams: "\n" goes out as CR LF, CR LF comes in as "\n".
struct TextStream {
    int fd = -1;
    std::string pending; // translated bytes not yet handed out
    std::size_t pendingAt = 0;
    bool heldCarriageReturn = false;
};

ssize_t textRead(void* cookie, char* buffer, size_t size) {
    auto* stream = static_cast<TextStream*>(cookie);
    while (stream->pendingAt >= stream->pending.size()) {
        stream->pending.clear();
        stream->pendingAt = 0;
        char raw[4096];
        ssize_t n = ::read(stream->fd, raw, sizeof raw);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) {
            if (!stream->heldCarriageReturn) return 0;
            stream->heldCarriageReturn = false;
            stream->pending.push_back('\r');
            break;
        }
        for (ssize_t i = 0; i < n; ++i) {
            char c = raw[i];
            if (stream->heldCarriageReturn) {
                stream->heldCarriageReturn = false;
                if (c == '\n') {
                    stream->pending.push_back('\n');
                    continue;
                }
                stream->pending.push_back('\r');
            }
            if (c == '\r')
                stream->heldCarriageReturn = true;
            else
                stream->pending.push_back(c);
        }
    }
    std::size_t count = std::min(size, stream->pending.size() - stream->pendingAt);
    std::memcpy(buffer, stream->pending.data() + stream->pendingAt, count);
    stream->pendingAt += count;
    return static_cast<ssize_t>(count);
}

ssize_t textWrite(void* cookie, const char* buffer, size_t size) {
    auto* stream = static_cast<TextStream*>(cookie);
    std::string out;
    out.reserve(size + size / 16 + 2);
    for (std::size_t i = 0; i < size; ++i) {
        if (buffer[i] == '\n') out.push_back('\r');
        out.push_back(buffer[i]);
    }
    if (!writeAll(stream->fd, out.data(), out.size())) return 0;
    return static_cast<ssize_t>(size);
}

int textSeek(void* cookie, off64_t* position, int whence) {
    auto* stream = static_cast<TextStream*>(cookie);
    // Positions are byte offsets on disk; unread translated bytes are dropped.
    stream->pending.clear();
    stream->pendingAt = 0;
    stream->heldCarriageReturn = false;
    off64_t result = ::lseek64(stream->fd, *position, whence);
    if (result < 0) return -1;
    *position = result;
    return 0;
}

int textClose(void* cookie) {
    auto* stream = static_cast<TextStream*>(cookie);
    int result = ::close(stream->fd);
    delete stream;
    return result == 0 ? 0 : EOF;
}

} // namespace

Win32File::Win32File() = default;

Win32File::~Win32File() {
    if (isOpen()) ::close(m_handle);
}

void Win32File::fail(const zekString& path, int error, const char* text) {
    m_handle = kInvalidHandle;
    std::string message = text ? std::string(text) : errorText(error);
    writeFileLog(path + u": " + zekString::utf8ToWide(message));
}

bool Win32File::openWith(const zekString& path, int flags, bool truncate, Sharing sharing, int createMode) {
    // A handle left open would keep its lock for the rest of the run.
    if (isOpen()) close();
    int fd = openRegular(path.toUtf8(), flags | O_RDWR, createMode, sharing == Sharing::Exclusive);
    if (fd < 0) {
        int error = errno;
        fail(path, error, error == ENXIO ? "Not a regular file" : nullptr);
        return false;
    }
    if (truncate && ::ftruncate(fd, 0) != 0) {
        int error = errno;
        closeQuietly(fd);
        fail(path, error);
        return false;
    }
    m_handle = fd;
    return true;
}

bool Win32File::create(const zekString& path, bool failIfExists, int createMode) {
    if (failIfExists) return openWith(path, O_CREAT | O_EXCL, false, Sharing::Shared, createMode);
    // Emptied only once the lock shows that no exclusive opener holds it.
    return openWith(path, O_CREAT, true, Sharing::Shared, createMode);
}

bool Win32File::open(const zekString& path, bool createIfMissing, int createMode) {
    return openWith(path, createIfMissing ? O_CREAT : 0, false, Sharing::Shared, createMode);
}

bool Win32File::openExclusive(const zekString& path, bool createIfMissing, int createMode) {
    return openWith(path, createIfMissing ? O_CREAT : 0, false, Sharing::Exclusive, createMode);
}

bool Win32File::close() {
    if (!isOpen()) return false;
    int result = ::close(m_handle);
    // The descriptor is gone even when close reports an error; it must not be closed again.
    m_handle = kNoHandle;
    return result == 0;
}

std::int64_t Win32File::getSize() const {
    if (!isOpen()) return -1;
    struct stat st {};
    if (::fstat(m_handle, &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool Win32File::seek(std::int64_t offset) {
    if (!isOpen()) return false;
    return ::lseek(m_handle, static_cast<off_t>(offset), SEEK_SET) != static_cast<off_t>(-1);
}

bool Win32File::write(const void* buffer, std::size_t count) {
    if (!isOpen()) return false;
    if (count == 0) return true;
    if (!buffer) return false;
    return writeAll(m_handle, static_cast<const char*>(buffer), count);
}

bool Win32File::read(void* buffer, std::size_t count) {
    if (!isOpen() || !buffer) return false;
    std::memset(buffer, 0, count);
    if (count == 0) return true;
    ssize_t got = readAll(m_handle, static_cast<char*>(buffer), count);
    return got >= 0 && static_cast<std::size_t>(got) == count;
}

namespace {

// Whether an opener holds the file exclusively, read from the kernel's lock table: an exclusive
// open takes a write flock, listed as "N: FLOCK ADVISORY WRITE pid major:minor:inode start end"
// (waiters carry "->" and hold nothing).
bool heldExclusively(const struct stat& st) {
    FILE* locks = std::fopen("/proc/locks", "re");
    if (!locks) return false;
    char line[256];
    bool held = false;
    while (!held && std::fgets(line, sizeof line, locks)) {
        char type[16] = "", access[16] = "";
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line, "%*d: %15s %*s %15s %*d %x:%x:%llu", type, access, &major, &minor, &inode) != 5)
            continue;
        held = std::strcmp(type, "FLOCK") == 0 && std::strcmp(access, "WRITE") == 0 &&
               major == ::major(st.st_dev) && minor == ::minor(st.st_dev) && inode == st.st_ino;
    }
    std::fclose(locks);
    return held;
}

} // namespace

// Never opens the file: closing any descriptor of a file drops every POSIX lock this process
// holds on it, and the database engine keeps its locks on the open database file that way.
bool Win32File::exists(const zekString& path) {
    const std::string target = path.toUtf8();
    struct stat st {};
    return ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(target.c_str(), R_OK) == 0 &&
           !heldExclusively(st);
}

bool Win32File::deleteFile(const zekString& path) {
    return ::unlink(path.toUtf8().c_str()) == 0;
}

bool Win32File::renameFile(const zekString& source, const zekString& target) {
    const std::string from = source.toUtf8();
    struct stat sourceStat {};
    if (::lstat(from.c_str(), &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode)) return false;
    const std::string to = target.toUtf8();
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    // The move is on disk only once the folder is.
    const std::size_t slash = to.rfind('/');
    syncFolder(slash == std::string::npos ? std::string(".") : to.substr(0, slash + 1));
    return true;
}

namespace {

// The file a path names, following symbolic links, so that a link is kept and its target replaced.
std::string resolvedTarget(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

// Temporary files of earlier saves of this file whose process has died (killed midway): the
// name is "." + file name + "." + process id + "-" + count + ".tmp".
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = "." + name + ".";
    while (struct dirent* entry = ::readdir(dir)) {
        const std::string item = entry->d_name;
        if (item.size() <= prefix.size() + 4 || item.compare(0, prefix.size(), prefix) != 0 ||
            item.compare(item.size() - 4, 4, ".tmp") != 0)
            continue;
        const std::string middle = item.substr(prefix.size(), item.size() - prefix.size() - 4);
        const std::size_t dash = middle.find('-');
        if (dash == 0 || dash == std::string::npos ||
            middle.find_first_not_of("0123456789-") != std::string::npos)
            continue;
        const long owner = std::strtol(middle.substr(0, dash).c_str(), nullptr, 10);
        if (owner <= 0 || owner == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace

bool Win32File::replaceWhole(const zekString& path, const void* data, std::size_t count, int createMode,
                             int modeMask, bool overwrite, std::string& error) {
    error.clear();
    if (path.length() == 0 || (count > 0 && !data)) {
        error = "No file name";
        return false;
    }
    const std::string target = resolvedTarget(path.toUtf8());
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        error = target + ": Not a regular file";
        return false;
    }
    if (exists && !overwrite) {
        error = target + ": " + errorText(EEXIST);
        return false;
    }
    if (exists && (existing.st_mode & S_IWUSR) == 0) {
        error = target + ": The file is read-only";
        return false;
    }

    // A name of our own beside the target; O_EXCL refuses one that someone else made meanwhile.
    std::string temporary;
    int fd = -1;
    const int openMode = exists ? static_cast<int>(existing.st_mode & 0777) & modeMask : createMode;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        static std::atomic<unsigned> counter{0};
        const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(counter++);
        temporary = folder + "." + name + "." + suffix + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, openMode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = temporary + ": " + errorText(errno);
        return false;
    }
    int failure = 0;
    const char* step = "";
    errno = 0;
    // The new file belongs to whoever owned the old one (a save run by the administrator must
    // not lock its owner out); a refusal leaves it ours.
    if (exists && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()))
        (void)::fchown(fd, existing.st_uid, existing.st_gid);
    if (exists && ::fchmod(fd, existing.st_mode & 07777 & static_cast<mode_t>(modeMask)) != 0) {
        failure = errno;
    } else if (!writeAll(fd, static_cast<const char*>(data), count)) {
        failure = errno != 0 ? errno : EIO;
    } else if (::fsync(fd) != 0) {
        failure = errno;
    }
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0) {
        // link refuses an existing target without a window between a test and the create.
        bool placed = overwrite ? ::rename(temporary.c_str(), target.c_str()) == 0
                                : ::link(temporary.c_str(), target.c_str()) == 0;
        if (!placed) {
            failure = errno;
            step = "cannot replace the file: ";
        } else if (!overwrite) {
            ::unlink(temporary.c_str());
        }
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
        error = target + ": " + step + errorText(failure);
        return false;
    }
    removeStaleTemporaries(folder, name);
    if (!syncFolder(folder)) {
        error = folder + ": " + errorText(errno);
        return false;
    }
    return true;
}

bool Win32File::copyFile(const zekString& source, const zekString& target, bool failIfExists) {
    int in = openRegular(source.toUtf8(), O_RDONLY, 0, false);
    if (in < 0) return false;
    struct stat sourceStat {};
    if (::fstat(in, &sourceStat) != 0) {
        ::close(in);
        return false;
    }
    std::string targetPath = target.toUtf8();
    int mode = static_cast<int>(sourceStat.st_mode & 0777);
    bool created = true;
    int out = openRegular(targetPath, O_WRONLY | O_CREAT | O_EXCL, mode, false);
    if (out < 0 && errno == EEXIST && !failIfExists) {
        created = false;
        out = openRegular(targetPath, O_WRONLY, 0, false);
    }
    if (out < 0) {
        ::close(in);
        return false;
    }
    struct stat targetStat {};
    bool ok = ::fstat(out, &targetStat) == 0;
    // Copying a file onto itself would empty it.
    if (ok && targetStat.st_dev == sourceStat.st_dev && targetStat.st_ino == sourceStat.st_ino) ok = false;
    if (ok && !created) ok = ::ftruncate(out, 0) == 0;
    char block[65536];
    while (ok) {
        ssize_t n = readAll(in, block, sizeof block);
        if (n < 0) ok = false;
        if (n <= 0) break;
        ok = writeAll(out, block, static_cast<std::size_t>(n));
    }
    ::close(in);
    // A copy that is renamed over a file next must be on disk first.
    if (ok && ::fsync(out) != 0) ok = false;
    if (::close(out) != 0) ok = false;
    if (!ok && created) ::unlink(targetPath.c_str());
    return ok;
}

std::FILE* Win32File::openStream(const zekString& path, const char* mode, int createMode) {
    if (!mode || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) return nullptr;
    bool update = std::strchr(mode, '+') != nullptr;
    bool text = std::strchr(mode, 't') != nullptr;
    bool exclusiveCreate = std::strchr(mode, 'x') != nullptr;
    int flags = update ? O_RDWR : (mode[0] == 'r' ? O_RDONLY : O_WRONLY);
    if (mode[0] != 'r') flags |= O_CREAT;
    if (mode[0] == 'a') flags |= O_APPEND;
    if (exclusiveCreate && mode[0] != 'r') flags |= O_EXCL;

    int fd = openRegular(path.toUtf8(), flags, createMode, false);
    if (fd < 0) return nullptr;
    if (mode[0] == 'w' && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::string stdioMode(1, mode[0]);
    if (update) stdioMode += '+';
    std::FILE* stream = nullptr;
    if (text) {
        auto* cookie = new TextStream;
        cookie->fd = fd;
        cookie_io_functions_t functions{textRead, textWrite, textSeek, textClose};
        stream = ::fopencookie(cookie, stdioMode.c_str(), functions);
        if (!stream) delete cookie;
    } else {
        stream = ::fdopen(fd, stdioMode.c_str());
    }
    if (!stream) ::close(fd);
    return stream;
}

bool Win32File::makeFolder(const std::string& path, int mode) {
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
    return errno == EEXIST && isFolder(path);
}

bool Win32File::isFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Win32File::readFolder(const std::string& path, std::vector<FolderItem>& items) {
    items.clear();
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    int dirFd = ::dirfd(dir);
    while (struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        FolderItem item;
        item.name = entry->d_name;
        struct stat st {};
        // A dangling link still shows, with the link's own times.
        if (::fstatat(dirFd, entry->d_name, &st, 0) == 0 ||
            ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            item.folder = S_ISDIR(st.st_mode);
            item.modifiedSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
            item.modifiedMillis = static_cast<int>(st.st_mtim.tv_nsec / 1000000);
            item.size = static_cast<std::int64_t>(st.st_size);
        } else {
            item.folder = entry->d_type == DT_DIR;
        }
        items.push_back(std::move(item));
    }
    ::closedir(dir);
    return true;
}

bool Win32File::makePrivateFolder(const std::string& path) {
    if (path.empty()) return false;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // O_NOFOLLOW refuses a link planted in our place; the checks then run on what we opened.
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
    if (ok && (st.st_mode & 077) != 0) ok = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

bool Win32File::clearOtherAccess(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    if ((st.st_mode & 077) == 0) return true;
    return ::chmod(path.c_str(), st.st_mode & 07700) == 0;
}

std::string Win32File::makeUniquePrivateFolder(const std::string& prefix) {
    std::string pattern = prefix + "XXXXXX";
    if (!::mkdtemp(pattern.data())) return std::string();
    return pattern;
}

std::string Win32File::environment(const char* name) {
    const char* value = name ? std::getenv(name) : nullptr;
    return value ? std::string(value) : std::string();
}

std::string Win32File::homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    struct passwd record {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &record, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
        return std::string(found->pw_dir);
    return std::string();
}

std::string Win32File::userName() {
    struct passwd record {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &record, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return std::string(found->pw_name);
    return environment("USER");
}

unsigned Win32File::userId() {
    return static_cast<unsigned>(::getuid());
}

bool Win32File::isCharacterDevice(const zekString& path) {
    struct stat info {};
    return ::stat(path.toUtf8().c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

bool Win32File::writeToCharacterDevice(const zekString& path, const void* data, std::size_t count) {
    // Non-blocking only while opening, so that a serial line without carrier does not hang here.
    int fd = ::open(path.toUtf8().c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISCHR(info.st_mode) && clearNonBlocking(fd);
    if (ok && count > 0) ok = data != nullptr && writeAll(fd, static_cast<const char*>(data), count);
    if (::close(fd) != 0) ok = false;
    return ok;
}
