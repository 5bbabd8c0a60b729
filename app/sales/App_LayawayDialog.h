#pragma once

#include "app/sales/App_LayawayPanel.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// "Layway Order Entry": the layaway screen with a Close button.
class App_LayawayDialog : public zekDialog {
public:
    App_LayawayDialog();
    ~App_LayawayDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { close(); }
    void cancelAction() override { close(); }
    void actionPerformed(ActionEvent* event) override;

    void close();
    int getResult() const { return result; }
    App_LayawayPanel& getPanel() { return panel; }
    zekButton& getCloseButton() { return closeButton; }

private:
    App_LayawayPanel panel;
    zekButton closeButton;
    // 0 whenever it closes; nobody reads it.
    int result = 0;
};
