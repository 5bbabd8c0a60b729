#pragma once

#include "ui/windowing/zekContainer.h"

#include <vector>

// Panels side by side that the screen shows or folds. Only its children and the visibility walk
// over them live here; it draws nothing of its own.
class zekAccordionHorizontal : public zekContainer {
public:
    zekAccordionHorizontal();
    ~zekAccordionHorizontal() override;

    // Appends a panel slot (not owned); a null slot stays empty and is skipped by the walk.
    void addPanel(zekComponent* panel);
    const std::vector<zekComponent*>& getPanels() const { return panels; }

private:
    std::vector<zekComponent*> panels;
};

// Stores the flag as the accordion's inherited visibility and passes it to each panel in order.
int propagateAccordionVisibility(zekAccordionHorizontal* accordion, int flag);
