#pragma once

#include "app/sales/App_CashTips.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// "Reported Cash Tips": the tips of a date range, with Delete and Close.
class App_CashTipsDialog : public zekDialog {
public:
    App_CashTipsDialog();
    ~App_CashTipsDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;

    App_CashTips& getPanel() { return panel; }
    zekButton& getDeleteButton() { return deleteButton; }
    zekButton& getCloseButton() { return closeButton; }

private:
    App_CashTips panel;
    zekButton deleteButton;
    zekButton closeButton;
};
