#include "ui/windowing/zekCardPanel.h"

#include "ui/windowing/classNames.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekWindow.h"

namespace {

void propagateCardPanelVisibility(zekComponent* component, int flag) {
    if (auto* panel = dynamic_cast<zekCardPanel*>(component))
        panel->propagateVisibility(flag);
    else
        component->setInheritedVisibleFlag(flag);
}

} // namespace

zekCardPanel::zekCardPanel() {
    // Table panels and setVisible find the card panel's pass-down by its class name.
    static const bool registered = [] {
        registerVisibilityPropagation(makeCardPanelClassName(), &propagateCardPanelVisibility);
        return true;
    }();
    (void)registered;
    className = makeCardPanelClassName();
    setFocusable(0);
}

zekCardPanel::~zekCardPanel() = default;

void zekCardPanel::setCardVisible(zekComponent* card, int flag) {
    if (auto* page = dynamic_cast<zekTablePanel*>(card))
        page->propagateVisibility(flag);
    else
        card->setInheritedVisibleFlag(flag);
}

void zekCardPanel::addCard(const zekString& name, zekComponent* component) {
    if (component == nullptr || hasChild(component)) return;
    component->setBounds(0, 0, 0, 0);
    component->setInheritedVisibleFlag(children.empty() ? 1 : 0);
    add(component);
    cards.emplace_back(name, component->getId());
    component->setParent(this);
    component->setContainerId(id);
    if (cards.size() == 1) showCard(cards.front().name);
}

void zekCardPanel::showCard(const zekString& name) {
    if (!isVisible()) {
        for (const ComponentName& card : cards) {
            if (card.name.equalsNoCase(name) && findById(card.componentId) != nullptr) {
                currentName = card.name;
                break;
            }
        }
        return;
    }
    setRepaintEnabled(0);
    currentName = zekString();
    for (const ComponentName& card : cards) {
        zekComponent* component = findById(card.componentId);
        if (component == nullptr) continue;
        const bool chosen = card.name.equalsNoCase(name);
        setCardVisible(component, chosen ? 1 : 0);
        if (chosen) currentName = card.name;
    }
    setRepaintEnabled(1);
    if (zekWindow* holder = getWindow()) holder->repaint();
}

void zekCardPanel::propagateVisibility(int flag) {
    inheritedVisible = flag;
    for (zekComponent* card : children) {
        if (card != nullptr) setCardVisible(card, 0);
    }
}

int zekCardPanel::canLeave() {
    for (const ComponentName& card : cards) {
        zekComponent* component = findById(card.componentId);
        if (component == nullptr || !component->getClassName().equalsNoCase(u"zekTablePanel")) continue;
        auto* page = dynamic_cast<zekTablePanel*>(component);
        if (page != nullptr && page->canLeave() == 0) return 0;
    }
    return 1;
}

void zekCardPanel::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr || !isVisible()) return;
    zekColor panelBackground;
    zekColor text;
    getPanelColors(panelBackground, text);
    drawable->fillRect(rect, panelBackground);
    drawable->setTextColor(text);

    const zekRect area(rect.x - 1, rect.y - 1, width, height);
    for (zekComponent* card : children) {
        if (card == nullptr) continue;
        if (card->isVisible())
            card->setBounds(area.x, area.y, area.width, area.height);
        else
            card->setBounds(0, 0, 0, 0);
    }
    if (border != 0) drawable->drawGrayBorder(area);
    for (zekComponent* card : children) {
        if (card == nullptr || !card->isVisible()) continue;
        const zekRect bounds = card->getBounds();
        const int right = bounds.x + bounds.width - 1;
        const int bottom = bounds.y + bounds.height - 1;
        if (area.contains(bounds.x, bounds.y) && area.contains(right, bottom)) card->render(drawable);
    }
}
