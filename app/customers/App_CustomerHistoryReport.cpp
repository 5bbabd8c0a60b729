/*
 * Wraps the history panel in a dialog and decides whose history it shows. A key given to the
 * constructor fills the panel before the window opens; later pickCustomer replaces the key and
 * fills it again. The layout and the buttons are set up in onOpening.
 */
#include "app/customers/App_CustomerHistoryReport.h"

#include "app/customers/customerScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/imageButtons.h"
#include "ui/windowing/zekTablePanel.h"

// The panel is a member and so is fully built, tables included, before this body runs; that is why
// it can be filled here already.
App_CustomerHistoryReport::App_CustomerHistoryReport(const zekString& key) : customerId(key) {
    customerCaption.setText(u"Selected Customer:");
    customerNameField.setEnabled(0);
    customerNameField.setAlignment(kAlignCenter);
    if (customerId.length() > 0) panel.showHistory(customerId);
}

App_CustomerHistoryReport::~App_CustomerHistoryReport() = default;

void App_CustomerHistoryReport::onOpening(WindowEvent&) {
    setTitle(u"Customer History");
    setSize(1200, 720);
    setCentered(1);
    setUpImageButtons(this,
                      {{&customerButton, u"Customer", nullptr}, {&closeButton, u"Close", u"close.gif"}});
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        // Rows 1 and 3 are gaps of 10. The panel spans all five columns of the FILL row and so
        // takes up the space left over.
        for (int width : {120, 300, 120, zekTablePanel::FILL, 80}) content->addColumn(width, -1);
        for (int height : {30, 10, zekTablePanel::FILL, 10, 30}) content->addRow(height, -1);
        content->add(&customerCaption, 0, 0, 1, 1);
        content->add(&customerNameField, 1, 0, 1, 1);
        content->add(&customerButton, 2, 0, 1, 1);
        content->add(&panel, 0, 2, 5, 1);
        content->add(&closeButton, 4, 4, 1, 1);
    }
}

void App_CustomerHistoryReport::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == customerButton.getId())
        pickCustomer();
    else if (event->getSourceId() == closeButton.getId())
        closeWindow();
}

void App_CustomerHistoryReport::pickCustomer() {
    RecordSelector selector;
    zekString id, name;
    // A cancelled selection leaves the key, the name and the history as they were.
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    customerId = id;
    customerNameField.setText(name);
    panel.showHistory(customerId);
}
