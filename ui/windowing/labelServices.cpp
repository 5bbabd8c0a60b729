/*
 * Routes caption translation and reading direction to the installed provider, or to a pass-through
 * one while the pointer is null. Each request goes through current(), so replacing the provider
 * affects the next one.
 */
#include "ui/windowing/labelServices.h"

namespace {

class PassThroughLabels : public ILabelServices {
public:
    zekString translateLabel(const zekString& text) override { return text; }
    bool isRightToLeftLanguage() override { return false; }
};

PassThroughLabels& passThrough() {
    static PassThroughLabels instance;
    return instance;
}

ILabelServices* g_services = nullptr;

ILabelServices& current() {
    return g_services ? *g_services : passThrough();
}

} // namespace

void setLabelServices(ILabelServices* services) {
    g_services = services;
}

ILabelServices* getLabelServices() {
    return &current();
}

zekString translateLabel(const zekString& text) {
    // Answered here, so the provider is not asked about an empty caption.
    if (text.length() == 0) return zekString();
    return current().translateLabel(text);
}

bool isRightToLeftLanguage() {
    return current().isRightToLeftLanguage();
}
