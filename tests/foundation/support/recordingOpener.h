#pragma once

// A document opener that opens nothing and keeps the paths it was asked for, in order. It stands
// in for the desktop's opener for as long as it lives, unless told to wait to be installed.

#include "foundation/documentOpener.h"

#include <string>
#include <vector>

class RecordingOpener : public IDocumentOpener {
public:
    explicit RecordingOpener(bool install = true) : installed(install) {
        if (installed) setDocumentOpener(this);
    }
    ~RecordingOpener() override {
        if (installed) setDocumentOpener(nullptr);
    }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    int openDocument(const zekString& path) override {
        opened.push_back(path.toUtf8());
        return 1;
    }

    std::vector<std::string> opened;

private:
    bool installed;
};
