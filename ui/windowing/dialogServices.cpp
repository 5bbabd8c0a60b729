#include "ui/windowing/dialogServices.h"

#include "foundation/zekFile.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekWindow.h"

int IDialogServices::chooseFolder(zekComponent* owner, zekString& folder) {
    zekWindow* window = owner ? owner->getWindow() : nullptr;
    return zekFile::browseForFolder(window ? window->getHandle() : nullptr, folder, zekString()) ? 1 : 0;
}

namespace {

IDialogServices& nothingConfirmed() {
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
