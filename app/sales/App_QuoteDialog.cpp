#include "app/sales/App_QuoteDialog.h"

#include "app/sales/salesScreenKit.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

App_QuoteDialog::App_QuoteDialog() {
    setTitle(u"Customer Quote");
    titleLabel.setText(u"Customer Quote");
    titleLabel.setFont(u"Arial", 14, 1, 0);
    titleLabel.setAlignment(0);
    titleLabel.setForegroundColor(zekColor(128, 0, 0));
}

App_QuoteDialog::~App_QuoteDialog() = default;

void App_QuoteDialog::onOpening(WindowEvent&) {
    setSize(1400, 1000);
    setFullScreen();
    setCentered(1);
    setUpImageButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                             {&closeButton, u"Close", u"cancel.gif"},
                             {&printButton, u"Print", u"print.gif"}});
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {120, 120, zekTablePanel::FILL, 120, 120, 120}) content->addColumn(size, -1);
    for (int size : {zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
    content->add(&panel, 0, 0, 6, 1);
    content->add(&titleLabel, 0, 2, 3, 1);
    content->add(&printButton, 3, 2, 1, 1);
    content->add(&saveButton, 4, 2, 1, 1);
    content->add(&closeButton, 5, 2, 1, 1);
}

int App_QuoteDialog::canClose(WindowEvent&) {
    return panel.confirmSaveChanges();
}

void App_QuoteDialog::defaultAction() {
    panel.saveQuote();
}

void App_QuoteDialog::cancelAction() {
    closeWindow();
}

void App_QuoteDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveButton.getId())
        panel.saveQuote();
    else if (source == printButton.getId())
        panel.printQuote();
    else if (source == closeButton.getId())
        closeWindow();
}
