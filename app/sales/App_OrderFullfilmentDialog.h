#pragma once

#include "app/sales/App_OrderFullfilment.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// "Order Fullfilment": the fulfilment panel with OK (save, then close) and Cancel.
class App_OrderFullfilmentDialog : public zekDialog {
public:
    App_OrderFullfilmentDialog();
    ~App_OrderFullfilmentDialog() override;

    void onOpening(WindowEvent& event) override;
    int canClose(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    App_OrderFullfilment& getPanel() { return panel; }
    zekButton& getOkButton() { return okButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    App_OrderFullfilment panel;
    zekButton okButton;
    zekButton cancelButton;
};
