#include "foundation/documentOpener.h"

namespace {

class XdgOpener : public IDocumentOpener {
public:
    int openDocument(const zekString& path) override {
        if (path.length() == 0) return 0;
        return startProgram(findProgramOnPath("xdg-open"), {path.toUtf8()});
    }
};

IDocumentOpener& xdgOpener() {
    static XdgOpener instance;
    return instance;
}

IDocumentOpener* g_opener = nullptr;

} // namespace

void setDocumentOpener(IDocumentOpener* opener) {
    g_opener = opener;
}

IDocumentOpener& documentOpener() {
    return g_opener ? *g_opener : xdgOpener();
}

int openDocument(const zekString& path) {
    return documentOpener().openDocument(path);
}
