#pragma once

#include "app/sales/App_QuotePanel.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/zekDialog.h"

// "Customer Quote": the quote screen in a full-screen window with Print, Save and Close. Every
// way of closing first offers to save unsaved changes.
class App_QuoteDialog : public zekDialog {
public:
    App_QuoteDialog();
    ~App_QuoteDialog() override;

    void onOpening(WindowEvent& event) override;
    int canClose(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    App_QuotePanel& getPanel() { return panel; }
    zekButton& getPrintButton() { return printButton; }
    zekButton& getSaveButton() { return saveButton; }
    zekButton& getCloseButton() { return closeButton; }

private:
    App_QuotePanel panel;
    zekLabel titleLabel;
    zekButton printButton;
    zekButton saveButton;
    zekButton closeButton;
};
