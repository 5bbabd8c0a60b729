#pragma once

#include "foundation/zekString.h"

#include <string>
#include <vector>

// Opens a document (an exported workbook, a text file, a folder) with the desktop's default
// program for it. The default runs "xdg-open" with the path as its one argument, no shell in
// between; tests install a recording opener.
class IDocumentOpener {
public:
    virtual ~IDocumentOpener() = default;
    // 1 when the opening program was started; 0 for an empty path or when it could not start.
    virtual int openDocument(const zekString& path) = 0;
};

// Installs the opener (not owned; it must outlive its use). Null restores the default.
void setDocumentOpener(IDocumentOpener* opener);
IDocumentOpener& documentOpener();
// The installed opener's openDocument.
int openDocument(const zekString& path);

// Starts the program (found on PATH when it has no "/") with the argument vector as it is, the
// program's own name first, and does not wait for it; its exit is collected in the background.
// 1 when it started. Defined in Win32Process.cpp.
int spawnDetached(const std::vector<std::string>& arguments);
