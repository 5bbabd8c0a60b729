#pragma once

#include "ui/windowing/zekComponent.h"

#include <vector>

// A component that lists child components (non-owning: children belong to whoever created them,
// normally the screen, as members). The look-ups that route input start at containers.
class zekContainer : public zekComponent {
public:
    zekContainer();
    zekContainer(const zekContainer& other) = default;
    zekContainer& operator=(const zekContainer& other) = default;
    ~zekContainer() override;

    int isContainer() override;

    // Appends a non-null child; duplicates are not checked here (the table panel's add refuses
    // them and sets the parent).
    void add(zekComponent* child);

    // The component under the point: the first visible child in list order that contains it,
    // searched recursively into containers; the container itself when no child does; null when
    // the container is hidden or does not contain the point.
    zekComponent* findComponentAt(int px, int py);
    // The component with the id, this container included: direct children first, then each
    // child container in order. Null for ids of 0 or less. Visibility is not tested.
    zekComponent* findById(int componentId);
    // Appends the visible descendants in pre-order (a container, then its visible descendants);
    // the container itself is not appended. Nothing when the container is hidden.
    void collectVisible(std::vector<zekComponent*>& list);

    const std::vector<zekComponent*>& getChildren() const { return children; }
    int getChildCount() const { return static_cast<int>(children.size()); }
    bool hasChild(const zekComponent* child) const;

protected:
    std::vector<zekComponent*> children;
};
