#include "app/editions/App_ReservationsDialog.h"

#include "app/shell/imageButtons.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

App_ReservationsDialog::App_ReservationsDialog() {
    setTitle(u"Reservations");
}

App_ReservationsDialog::~App_ReservationsDialog() = default;

void App_ReservationsDialog::onOpening(WindowEvent&) {
    setSize(1200, 700);
    setCentered(1);
    result = 0;
    setUpImageButtons(this, {{&closeButton, u"Close", u"close.gif"}});
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {zekTablePanel::FILL, 10, 140}) content->addColumn(size, -1);
    for (int size : {zekTablePanel::FILL, 10, 30}) content->addRow(size, -1);
    content->add(&panel, 0, 0, 3, 1);
    content->add(&closeButton, 2, 2, 1, 1);
}

void App_ReservationsDialog::actionPerformed(ActionEvent* event) {
    if (event != nullptr && event->getSourceId() == closeButton.getId()) defaultAction();
}

void App_ReservationsDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void App_ReservationsDialog::cancelAction() {
    result = 0;
    closeWindow();
}
