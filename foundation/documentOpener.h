#pragma once

#include "foundation/Win32Process.h" // spawnDetached: the process starter beneath the opener
#include "foundation/zekString.h"

// Opens a document (an exported workbook, a text file, a folder) with the desktop's default
// program for it. The default runs "xdg-open", found on PATH by the process starter and started
// by its full path, with the path as its one argument and no shell in between; tests install a
// recording opener.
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
