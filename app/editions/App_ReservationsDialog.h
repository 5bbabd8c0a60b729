#pragma once

#include "app/editions/App_ReservationsPanel.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// "Reservations": the reservation book with Close.
class App_ReservationsDialog : public zekDialog {
public:
    App_ReservationsDialog();
    ~App_ReservationsDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    App_ReservationsPanel& getPanel() { return panel; }
    zekButton& getCloseButton() { return closeButton; }
    int result = 0;

private:
    App_ReservationsPanel panel;
    zekButton closeButton;
};
