#include "ui/windowing/zekTabbedPane.h"

#include "ui/windowing/classNames.h"

zekTabbedPane::zekTabbedPane() {
    addColumn(FILL, 0);
    addRow(35, 0);
    addRow(2, 0);
    addRow(FILL, 0);
    add(&tabBar, 0, 0, 1, 1);
    add(&cardPanel, 0, 2, 1, 1);
    className = makeTabbedPaneClassName();
    selectionHandler = nullptr;
    paneListener = nullptr;
    tabBar.setSelectionHandler(this);
}

zekTabbedPane::~zekTabbedPane() {
    tabBar.setSelectionHandler(nullptr);
}

int zekTabbedPane::addTab(const zekString& title, int value, zekComponent* page, int option,
                          const zekString& imagePath) {
    if (page == nullptr) return -1;
    const int index = tabBar.addTab(title, value, option, imagePath);
    cardPanel.addCard(title, page);
    repaint();
    return index;
}

void zekTabbedPane::selectTab(const zekString& title) {
    tabBar.selectByTitle(title);
    cardPanel.showCard(tabBar.getSelectedTitle());
    repaint();
}

zekString zekTabbedPane::getTabTitle(int index) const {
    return tabBar.getTitle(index);
}

void zekTabbedPane::onTabSelected(SelectionEvent* event) {
    cardPanel.showCard(tabBar.getSelectedTitle());
    if (selectionHandler != nullptr) fireSelectionEvent(event);
}

int zekTabbedPane::requestTab() {
    if (paneListener == nullptr) return -1;
    const int index = paneListener->requestTab();
    if (index < 0) return -1;
    tabBar.selectByTitle(tabBar.getTitle(index));
    return index;
}

int zekTabbedPane::confirmClose() {
    return cardPanel.canLeave();
}
