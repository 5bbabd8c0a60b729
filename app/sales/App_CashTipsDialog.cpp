/*
 * Puts the cash tips panel in a window and hands its Delete button on to the panel, which asks,
 * deletes and reloads by itself. The panel loads its rows while being constructed, so onOpening
 * only has to size the window and place the parts.
 */
#include "app/sales/App_CashTipsDialog.h"

#include "app/sales/shiftCounting.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

App_CashTipsDialog::App_CashTipsDialog() {
    setTitle(u"Reported Cash Tips");
}

App_CashTipsDialog::~App_CashTipsDialog() = default;

void App_CashTipsDialog::onOpening(WindowEvent&) {
    setSize(1200, 720);
    setCentered(1);
    setUpImageButtons(this,
                      {{&deleteButton, u"Delete", u"delete.gif"}, {&closeButton, u"Close", u"close.gif"}});
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {120, zekTablePanel::FILL, 120}) content->addColumn(size, -1);
    for (int size : {zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
    content->add(&panel, 0, 0, 3, 1);
    content->add(&deleteButton, 0, 2, 1, 1);
    content->add(&closeButton, 2, 2, 1, 1);
}

// Only the dialog's own two buttons are matched; the panel answers its date buttons in its own
// actionPerformed.
void App_CashTipsDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == deleteButton.getId())
        panel.deleteSelected();
    else if (event->getSourceId() == closeButton.getId())
        closeWindow();
}
