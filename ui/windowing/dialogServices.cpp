#include "ui/windowing/dialogServices.h"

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
