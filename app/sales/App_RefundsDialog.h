#pragma once

#include "app/sales/App_Refunds.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// "Refund History": the refunds list and a Close button.
class App_RefundsDialog : public zekDialog {
public:
    App_RefundsDialog();
    ~App_RefundsDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    App_Refunds& getPanel() { return panel; }
    zekButton& getCloseButton() { return closeButton; }

private:
    App_Refunds panel;
    zekButton closeButton;
    // 1 when closed by Close or Enter; nobody reads it.
    int result = 0;
};
