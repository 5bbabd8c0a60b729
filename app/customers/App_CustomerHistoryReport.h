#pragma once

#include "app/customers/App_CustomerHistoryPanel.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Customer History": the history panel of one customer, given or picked with "Customer".
class App_CustomerHistoryReport : public zekDialog {
public:
    // A key fills the history at once; an empty one waits for a pick.
    explicit App_CustomerHistoryReport(const zekString& customerId);
    ~App_CustomerHistoryReport() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { closeWindow(); }
    void cancelAction() override { closeWindow(); }
    void actionPerformed(ActionEvent* event) override;

    void pickCustomer();

    zekLabel customerCaption;
    zekTextField customerNameField;
    App_CustomerHistoryPanel panel;
    zekButton customerButton;
    zekButton closeButton;

private:
    zekString customerId; // given to the constructor, replaced by each pick
};
