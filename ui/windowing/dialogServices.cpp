/*
 * Implements the default folder and file choosers and holds the one installed provider. The
 * pointer is looked up on each dialogServices() call, so a newly installed provider serves the
 * next call.
 */
#include "ui/windowing/dialogServices.h"

#include "foundation/zekFile.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekWindow.h"

#include <vector>

int IDialogServices::chooseFolder(zekComponent* owner, zekString& folder) {
    zekWindow* window = owner ? owner->getWindow() : nullptr;
    return zekFile::browseForFolder(window ? window->getHandle() : nullptr, folder, zekString()) ? 1 : 0;
}

int IDialogServices::chooseFile(zekComponent* owner, bool mustExist, const zekString& title,
                                const zekString& fileName, const zekString& defaultExtension,
                                const zekString& initialFolder, zekString& path) {
    zekWindow* window = owner ? owner->getWindow() : nullptr;
    std::vector<zekString> paths;
    // A confirmed choice with no paths counts as not confirmed, which also keeps front() off an
    // empty vector. The caller's path is written only after this test.
    if (!zekFile::browseForFile(window ? window->getHandle() : nullptr, paths, mustExist, title, fileName,
                                defaultExtension, initialFolder) ||
        paths.empty())
        return 0;
    path = paths.front();
    return 1;
}

namespace {

IDialogServices& nothingConfirmed() {
    // The interface class itself is the fallback, since each of its methods has a default body.
    static IDialogServices instance;
    return instance;
}

IDialogServices* g_services = nullptr;

} // namespace

void setDialogServices(IDialogServices* services) {
    g_services = services;
}

IDialogServices& dialogServices() {
    return g_services ? *g_services : nothingConfirmed();
}
