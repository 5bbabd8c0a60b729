#include "ui/grids/zekSplitterPanel.h"

#include "ui/windowing/classNames.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

void propagate(zekComponent* component, int flag) {
    if (auto* splitter = dynamic_cast<zekSplitterPanel*>(component))
        propagateSplitterVisibility(splitter, flag);
    else
        component->setInheritedVisibleFlag(flag);
}

} // namespace

zekSplitterPanel::zekSplitterPanel() {
    static const bool registered = [] {
        registerVisibilityPropagation(makeSplitterPanelClassName(), &propagate);
        return true;
    }();
    (void)registered;
    className = makeSplitterPanelClassName();
    setFocusable(0);
}

zekSplitterPanel::~zekSplitterPanel() = default;

void zekSplitterPanel::setPanes(zekComponent* first, zekComponent* second) {
    children.clear();
    firstPane = first;
    secondPane = second;
    for (zekComponent* pane : {first, second}) {
        if (pane == nullptr || hasChild(pane)) continue;
        add(pane);
        pane->setParent(this);
    }
}

int propagateSplitterVisibility(zekSplitterPanel* splitter, int flag) {
    if (splitter == nullptr) return 0;
    splitter->setInheritedVisibleFlag(flag);
    if (flag == 0) return 1;
    propagateVisibilityTo(splitter->getFirstPane(), flag);
    propagateVisibilityTo(splitter->getSecondPane(), flag);
    return 1;
}
