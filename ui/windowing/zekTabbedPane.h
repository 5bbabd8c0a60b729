#pragma once

#include "ui/windowing/handlers.h"
#include "ui/windowing/zekCardPanel.h"
#include "ui/windowing/zekTabBar.h"
#include "ui/windowing/zekTablePanel.h"

// A tab bar above a card panel: one tab per page, the tab's title being the card's name;
// choosing a tab shows the page of the same name. Screens learn of tab changes through the
// pane's own selection handler, which receives the tab bar's event (id: the tab's value).
class zekTabbedPane : public zekTablePanel, public zekSelectionHandler, public zekTabbedPaneListener {
public:
    zekTabbedPane();
    ~zekTabbedPane() override;
    zekTabbedPane(const zekTabbedPane&) = delete;
    zekTabbedPane& operator=(const zekTabbedPane&) = delete;

    // Adds a tab and its page (option and imagePath have no effect); answers the tab's index,
    // -1 for a null page. value is the id of the tab's selection events.
    int addTab(const zekString& title, int value, zekComponent* page, int option, const zekString& imagePath);
    void selectTab(const zekString& title);
    zekString getTabTitle(int index) const;

    // The tab bar's selection: shows the page, then tells the pane's selection handler.
    void onTabSelected(SelectionEvent* event);
    void selectionPerformed(SelectionEvent* event) override { onTabSelected(event); }
    // Asks the pane's own listener for a tab to show; -1 without one or for none.
    int requestTab() override;
    void setTabbedPaneListener(zekTabbedPaneListener* listener) { paneListener = listener; }

    // The pane may be left when every page may.
    int confirmClose() override;

    zekTabBar& getTabBar() { return tabBar; }
    zekCardPanel& getCardPanel() { return cardPanel; }

private:
    zekTabBar tabBar;
    zekCardPanel cardPanel;
    zekTabbedPaneListener* paneListener = nullptr;
};
