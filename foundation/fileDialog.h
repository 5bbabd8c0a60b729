#pragma once

#include "foundation/zekString.h"

#include <string>

// What the open-file dialog of zekFile::browseForFile shows, worked out from its arguments.
struct FileDialogRequest {
    std::string title;          // UTF-8; the given title or "Please select or enter a file name"
    std::string fileName;       // UTF-8; at most 519 units of the given name
    std::string initialFolder;  // UTF-8; empty leaves the choice to the dialog
    zekString defaultExtension; // without a leading dot
    bool fileMustExist = false; // GTK's open dialog confirms existing files only, either way
};

FileDialogRequest makeFileDialogRequest(bool fileMustExist, const zekString& title, const zekString& fileName,
                                        const zekString& defaultExtension, const zekString& initialFolder);

// The path to hand back: a name without any extension that names no existing file gets the
// default extension.
zekString completeChosenPath(const FileDialogRequest& request, const zekString& chosen);
