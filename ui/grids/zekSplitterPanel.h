#pragma once

#include "ui/windowing/zekContainer.h"

// Two panes, first and second, that a screen lays out with a divider. Only the panes and the
// visibility walk over them live here; it draws nothing of its own.
class zekSplitterPanel : public zekContainer {
public:
    zekSplitterPanel();
    ~zekSplitterPanel() override;

    // Either pane may be null (not owned).
    void setPanes(zekComponent* first, zekComponent* second);
    zekComponent* getFirstPane() const { return firstPane; }
    zekComponent* getSecondPane() const { return secondPane; }

private:
    zekComponent* firstPane = nullptr;
    zekComponent* secondPane = nullptr;
};

// Stores the flag as the splitter's inherited visibility; when showing, passes it to the first
// and then the second pane. Hiding stops at the splitter: its own flag already hides the panes.
int propagateSplitterVisibility(zekSplitterPanel* splitter, int flag);
