#pragma once

#include "app/shell/screenServices.h"

// The restaurant, salon, cellular and rental screens that the shell opens. Start-up installs one
// instance. The restaurant screens are in EditionModuleScreens.cpp; repairs, airtime, rentals,
// the loan calculator and the appointment requests in EditionModuleScreensServices.cpp.
class EditionModuleScreens : public IEditionModuleScreens {
public:
    int showRestaurantLayout(zekComponent* owner) override;
    int showModifierSetup(zekComponent* owner) override;
    int showKitchenMonitor(zekComponent* owner) override;
    int showReservations(zekComponent* owner) override;
    zekComponent* createTableSelectorPanel(const zekString& frameTitle) override;
    void reloadFloorLayout(zekComponent* tableSelector) override;
    int selectModifiers(zekComponent* owner, std::vector<ChosenModifier>& chosen) override;

    int showLoanCalculator(zekComponent* owner) override;
    int showAirtimePayment(zekComponent* owner, const zekString& paymentNumber) override;
    int showRepairOrder(zekComponent* owner, const zekString& repairNumber) override;
    int showGeneralRepair(zekComponent* owner, const zekString& repairNumber,
                          const zekString& customerId) override;
    int returnRental(zekComponent* owner, const zekString& productId, const zekString& serialNumber,
                     const zekString& text) override;
    int checkRentalLine(zekComponent* owner, int isRental, const zekString& productId,
                        const zekString& serialNumber, const zekString& customerId,
                        zekString& warning) override;
    int showAppointmentRequest(zekComponent* owner) override;
    int showRequestedAppointments(zekComponent* owner) override;
};
