#pragma once

#include "app/settings/ListSetupDialog.h"

class SMSCarrier;

// "SMS Carrier Setup": the carriers whose e-mail gateways carry text messages. The grid mirrors
// the active rows; a deleted carrier is marked inactive.
class App_SMSCarrierSetupDialog : public ListSetupDialog {
public:
    App_SMSCarrierSetupDialog();
    ~App_SMSCarrierSetupDialog() override;

    void onOpening(WindowEvent& event) override;

protected:
    void addEntry() override;
    void editEntry() override;
    void deleteEntry() override;

private:
    void loadCarriers();
    void showCarrier(std::int64_t row, const SMSCarrier& carrier);
    // Asks for the carrier's values, stores it and shows it in the row (-1: a new row).
    void storeCarrier(SMSCarrier& carrier, std::int64_t row);
};
