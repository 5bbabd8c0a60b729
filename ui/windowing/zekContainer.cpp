/*
 * Keeps a list of child pointers and answers hit tests, id look-ups and visible-component listings
 * by recursing through it. The three searches narrow a child to a container through one helper and
 * call themselves on it, so they share list order as their priority. The pointers are not deleted
 * here, so a child has to outlive its place in the list.
 */
#include "ui/windowing/zekContainer.h"

#include <algorithm>

namespace {

// A child that answers the container question and really is one.
zekContainer* asContainer(zekComponent* child) {
    return child != nullptr && child->isContainer() != 0 ? dynamic_cast<zekContainer*>(child) : nullptr;
}

} // namespace

zekContainer::zekContainer() {
    className = u"zekContainer";
    focusable = 0;
    border = 0;
}

zekContainer::~zekContainer() = default;

int zekContainer::isContainer() {
    return 1;
}

void zekContainer::add(zekComponent* child) {
    if (child != nullptr) children.push_back(child);
}

bool zekContainer::hasChild(const zekComponent* child) const {
    return std::find(children.begin(), children.end(), child) != children.end();
}

zekComponent* zekContainer::findComponentAt(int px, int py) {
    if (!isVisible() || !contains(px, py)) return nullptr;
    if (children.empty()) return this;
    for (zekComponent* child : children) {
        if (child == nullptr || !child->isVisible() || !child->contains(px, py)) continue;
        // The point is passed on unchanged, so nested children must use the same coordinate space
        // as this container.
        if (auto* inner = asContainer(child)) {
            if (zekComponent* found = inner->findComponentAt(px, py)) return found;
        }
        return child;
    }
    return this;
}

zekComponent* zekContainer::findById(int componentId) {
    if (componentId <= 0) return nullptr;
    if (componentId == id) return this;
    for (zekComponent* child : children) {
        // Container children are left to the second loop, where their own findById compares their
        // id. With a duplicate id, a plain child therefore wins over a container listed before it.
        if (child != nullptr && child->isContainer() == 0 && child->getId() == componentId) return child;
    }
    for (zekComponent* child : children) {
        auto* inner = asContainer(child);
        if (inner == nullptr) continue;
        if (zekComponent* found = inner->findById(componentId)) return found;
    }
    return nullptr;
}

void zekContainer::collectVisible(std::vector<zekComponent*>& list) {
    if (!isVisible()) return;
    for (zekComponent* child : children) {
        if (child == nullptr || !child->isVisible()) continue;
        list.push_back(child);
        if (auto* inner = asContainer(child)) inner->collectVisible(list);
    }
}
