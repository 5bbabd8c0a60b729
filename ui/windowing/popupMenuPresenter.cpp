/*
 * Holds the presenter for context menus, falling back to GTK while none is installed.
 */
#include "ui/windowing/popupMenuPresenter.h"

namespace {
IPopupMenuPresenter* g_presenter = nullptr;
} // namespace

IPopupMenuPresenter* setPopupMenuPresenter(IPopupMenuPresenter* presenter) {
    // A null result means that the default was active; passing it back restores that state.
    IPopupMenuPresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

IPopupMenuPresenter& popupMenuPresenter() {
    return g_presenter ? *g_presenter : gtkPopupMenuPresenter();
}
