#include "ui/grids/zekAccordionHorizontal.h"

#include "ui/windowing/classNames.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

void propagate(zekComponent* component, int flag) {
    if (auto* accordion = dynamic_cast<zekAccordionHorizontal*>(component))
        propagateAccordionVisibility(accordion, flag);
    else
        component->setInheritedVisibleFlag(flag);
}

} // namespace

zekAccordionHorizontal::zekAccordionHorizontal() {
    static const bool registered = [] {
        registerVisibilityPropagation(makeAccordionHorizontalClassName(), &propagate);
        return true;
    }();
    (void)registered;
    className = makeAccordionHorizontalClassName();
    setFocusable(0);
}

zekAccordionHorizontal::~zekAccordionHorizontal() = default;

void zekAccordionHorizontal::addPanel(zekComponent* panel) {
    panels.push_back(panel);
    if (panel == nullptr || hasChild(panel)) return;
    add(panel);
    panel->setParent(this);
}

int propagateAccordionVisibility(zekAccordionHorizontal* accordion, int flag) {
    if (accordion == nullptr) return 0;
    accordion->setInheritedVisibleFlag(flag);
    for (zekComponent* panel : accordion->getPanels()) propagateVisibilityTo(panel, flag);
    return 1;
}
