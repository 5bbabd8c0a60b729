// Path pieces, folders, data and temporary folders and listings: the static half of zekFile.
#include "foundation/paths.h"

#include "foundation/Win32File.h"
#include "foundation/zekFile.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

bool isSeparator(char16_t unit) {
    return unit == u'/' || unit == u'\\';
}

int lastSeparator(const zekString& path) {
    for (int i = path.length() - 1; i >= 0; --i)
        if (isSeparator(path.charAt(i))) return i;
    return -1;
}

// Drops trailing "/" but keeps the root itself.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

zekString modifiedText(std::int64_t seconds, int millis) {
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!::localtime_r(&time, &local)) return zekString();
    zekString text;
    zekString::format(text, u"%02d/%02d/%04d  %02d:%02d:%02d:%03d", local.tm_mon + 1, local.tm_mday,
                      local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, millis);
    return text;
}

zekFileEntry driveEntry(const zekString& root) {
    zekFileEntry entry;
    entry.setFolder(1);
    entry.setName(root);
    entry.setPath(root);
    return entry;
}

} // namespace

zekString pathSeparator() {
    return zekString(u"/");
}

char16_t pathSeparatorChar() {
    return u'/';
}

int copyFile(const zekString& sourcePath, const zekString& targetPath) {
    return zekFile::copyFile(sourcePath, targetPath, true) ? 1 : 0;
}

zekString zekFile::getFileName(const zekString& path) {
    return path.substring(lastSeparator(path) + 1);
}

zekString zekFile::getExtension(const zekString& path) {
    // Only the file name counts, so that a dot in a folder name never makes an extension.
    zekString name = getFileName(path);
    int dot = -1;
    for (int i = name.length() - 1; i >= 0 && dot < 0; --i)
        if (name.charAt(i) == u'.') dot = i;
    if (dot < 0) return zekString();
    return name.substring(dot + 1);
}

zekString zekFile::getFolder(const zekString& path) {
    if (path.length() > 0 && isSeparator(path.charAt(path.length() - 1))) return path;
    int last = lastSeparator(path);
    return last < 0 ? zekString() : path.left(last + 1);
}

bool zekFile::createFolders(const zekString& path) {
    std::string target = path.toUtf8();
    if (target.empty()) return false;
    // Every folder along the way, dotted names included; a refusal on the way (an existing
    // folder, a root) is judged by the final check alone.
    for (std::size_t i = 1; i < target.size(); ++i)
        if (target[i] == '/' && target[i - 1] != '/') Win32File::makeFolder(target.substr(0, i));
    std::string whole = withoutTrailingSlashes(target);
    Win32File::makeFolder(whole);
    return Win32File::isFolder(whole);
}

bool zekFile::makePrivate(const zekString& path) {
    return Win32File::clearOtherAccess(path.toUtf8());
}

zekString zekFile::getProgramFilesFolder() {
    std::string base = Win32File::environment("XDG_DATA_HOME");
    if (base.empty() || base[0] != '/') {
        std::string home = Win32File::homeFolder();
        if (home.empty()) return zekString();
        base = withoutTrailingSlashes(home) + "/.local/share";
    }
    base = withoutTrailingSlashes(base);
    if (base != "/") base += '/';
    return zekString::utf8ToWide(base);
}

zekString zekFile::getProgramFilesDrive() {
    return getProgramFilesFolder();
}

zekString zekFile::getDataFolder(const zekString& folderName) {
    std::string chosen = Win32File::environment("QUVO_DATA_DIR");
    if (!chosen.empty()) return zekString::utf8ToWide(withoutTrailingSlashes(chosen));
    return getProgramFilesDrive() + folderName;
}

zekString zekFile::getDriveRoot(const zekString& path) {
    return path.charAt(0) == u'/' ? zekString(u"/") : zekString();
}

zekString zekFile::getTempFolder() {
    std::string runtime = Win32File::environment("XDG_RUNTIME_DIR");
    if (!runtime.empty() && runtime[0] == '/') {
        std::string folder = withoutTrailingSlashes(runtime) + "/quvo";
        if (Win32File::makePrivateFolder(folder)) return zekString::utf8ToWide(folder + "/");
    }
    std::string tmp = Win32File::environment("TMPDIR");
    if (tmp.empty() || tmp[0] != '/') tmp = "/tmp";
    std::string perUser = withoutTrailingSlashes(tmp) + "/quvo-" + std::to_string(Win32File::userId());
    if (Win32File::makePrivateFolder(perUser)) return zekString::utf8ToWide(perUser + "/");
    // Someone else holds that name: a fresh folder of our own for the rest of the run.
    static std::string ownFolder;
    if (ownFolder.empty() || !Win32File::makePrivateFolder(ownFolder))
        ownFolder = Win32File::makeUniquePrivateFolder(perUser + "-");
    return ownFolder.empty() ? zekString() : zekString::utf8ToWide(ownFolder + "/");
}

bool zekFile::listDrives(std::vector<zekFileEntry>& entries) {
    entries.clear();
    entries.push_back(driveEntry(u"/"));
    std::string home = withoutTrailingSlashes(Win32File::homeFolder());
    if (!home.empty() && home != "/") entries.push_back(driveEntry(zekString::utf8ToWide(home + "/")));
    listMountedMedia(entries, u"/", zekString::utf8ToWide(Win32File::userName()));
    return true;
}

void zekFile::listMountedMedia(std::vector<zekFileEntry>& entries, const zekString& root,
                               const zekString& user) {
    std::vector<std::string> parents;
    const std::string base = root.toUtf8();
    // Without a user name the media folders would be the ones of every user.
    if (user.length() > 0 && user.indexOf(u"/") < 0) {
        parents.push_back(base + "media/" + user.toUtf8());
        parents.push_back(base + "run/media/" + user.toUtf8());
    }
    parents.push_back(base + "mnt");
    for (const std::string& parent : parents) {
        std::vector<Win32File::FolderItem> items;
        if (!Win32File::readFolder(parent, items)) continue;
        std::vector<std::string> names;
        for (const Win32File::FolderItem& item : items)
            if (item.folder) names.push_back(item.name);
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            entries.push_back(driveEntry(zekString::utf8ToWide(parent + "/" + name + "/")));
    }
}

bool zekFile::listFolder(std::vector<zekFileEntry>& entries, const zekString& folder,
                         const zekString& extension) {
    entries.clear();
    zekString base = folder;
    if (!base.endsWith(u"/")) base.appendChar(pathSeparatorChar());
    std::vector<Win32File::FolderItem> items;
    if (!Win32File::readFolder(base.toUtf8(), items)) return false;
    zekString suffix = extension.length() > 0 ? u"." + extension : zekString();
    for (const Win32File::FolderItem& item : items) {
        zekString name = zekString::utf8ToWide(item.name);
        if (suffix.length() > 0 && !name.endsWith(suffix.cStr(), false)) continue;
        zekFileEntry entry;
        entry.setFolder(item.folder ? 1 : 0);
        entry.setName(name);
        entry.setPath(base + name);
        entry.setModifiedText(modifiedText(item.modifiedSeconds, item.modifiedMillis));
        entry.setSize(static_cast<std::int32_t>(static_cast<std::uint32_t>(item.size & 0xffffffffLL)));
        entries.push_back(entry);
    }
    return true;
}

zekString programFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return zekString();
    return zekString::utf8ToWide(exe.parent_path().string());
}
