#include "foundation/fileDialog.h"

#include "foundation/zekFile.h"

namespace {
// The name box holds 520 units with its terminator.
constexpr int kMaximumFileName = 519;
} // namespace

FileDialogRequest makeFileDialogRequest(bool fileMustExist, const zekString& title, const zekString& fileName,
                                        const zekString& defaultExtension, const zekString& initialFolder) {
    FileDialogRequest request;
    request.title = title.length() > 0 ? title.toUtf8() : std::string("Please select or enter a file name");
    zekString name = fileName.left(kMaximumFileName);
    // Never cut a surrogate pair in half.
    if (name.length() == kMaximumFileName && name.charAt(kMaximumFileName - 1) >= 0xD800 &&
        name.charAt(kMaximumFileName - 1) <= 0xDBFF)
        name = name.left(kMaximumFileName - 1);
    request.fileName = name.toUtf8();
    request.initialFolder = initialFolder.toUtf8();
    int start = 0;
    while (defaultExtension.charAt(start) == u'.') ++start;
    request.defaultExtension = defaultExtension.substring(start);
    request.fileMustExist = fileMustExist;
    return request;
}

zekString completeChosenPath(const FileDialogRequest& request, const zekString& chosen) {
    if (request.defaultExtension.length() == 0) return chosen;
    zekString name = zekFile::getFileName(chosen);
    if (name.length() == 0 || name.indexOf(u".") >= 0 || zekFile::exists(chosen)) return chosen;
    return chosen + u"." + request.defaultExtension;
}
