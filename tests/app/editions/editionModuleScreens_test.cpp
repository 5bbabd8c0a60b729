// The shell's edition module operations open their screens, each closing with nothing saved.
#include "app/editions/App_AirtimePaymentDialog.h"
#include "app/editions/App_GeneralRepair.h"
#include "app/editions/App_KitchenMonitorDialog.h"
#include "app/editions/App_ModifierSelectionDialog.h"
#include "app/editions/App_ModifierSetupDialog.h"
#include "app/editions/App_RepairOrderDialog.h"
#include "app/editions/App_ReservationsDialog.h"
#include "app/editions/App_RestaurantLayoutDialog.h"
#include "app/editions/App_TableSelectorPanel.h"
#include "app/editions/AppointmentRequestDialog.h"
#include "app/editions/EditionModuleScreens.h"
#include "app/editions/LoanCalculator.h"
#include "app/editions/RequestedAppointmentsDialog.h"
#include "app/shell/support/openedScreens.h"
#include "editionsFixture.h"

#include <vector>

namespace {

class EditionModuleScreensTest : public editionstest::EditionsTest {
protected:
    void SetUp() override {
        EditionsTest::SetUp();
        setEditionModuleScreens(&screens);
    }
    void TearDown() override {
        setEditionModuleScreens(nullptr);
        EditionsTest::TearDown();
    }
    template <typename T> std::function<bool()> shows() {
        return [this] { return top<T>() != nullptr; };
    }
    EditionModuleScreens screens;
};

TEST_F(EditionModuleScreensTest, EachOperationOpensItsScreen) {
    logInAdministrator();
    std::vector<ChosenModifier> chosen;
    const std::vector<shelltest::OpenedScreen> cases = {
        {"layout", [&] { return editionModuleScreens().showRestaurantLayout(&owner); },
         shows<App_RestaurantLayoutDialog>()},
        {"modifiers", [&] { return editionModuleScreens().showModifierSetup(&owner); },
         shows<App_ModifierSetupDialog>()},
        {"kitchen", [&] { return editionModuleScreens().showKitchenMonitor(&owner); },
         shows<App_KitchenMonitorDialog>()},
        {"reservations", [&] { return editionModuleScreens().showReservations(&owner); },
         shows<App_ReservationsDialog>()},
        {"modifier choice", [&] { return editionModuleScreens().selectModifiers(&owner, chosen); },
         shows<App_ModifierSelectionDialog>()},
        {"loan", [&] { return editionModuleScreens().showLoanCalculator(&owner); }, shows<LoanCalculator>()},
        {"airtime", [&] { return editionModuleScreens().showAirtimePayment(&owner, zekString()); },
         shows<App_AirtimePaymentDialog>()},
        {"repair", [&] { return editionModuleScreens().showRepairOrder(&owner, zekString()); },
         shows<App_RepairOrderDialog>()},
        {"general repair",
         [&] { return editionModuleScreens().showGeneralRepair(&owner, zekString(), zekString()); },
         shows<App_GeneralRepair>()},
        {"request", [&] { return editionModuleScreens().showAppointmentRequest(&owner); },
         shows<AppointmentRequestDialog>()},
        {"requests", [&] { return editionModuleScreens().showRequestedAppointments(&owner); },
         shows<RequestedAppointmentsDialog>()},
    };
    shelltest::expectEachOpens(
        cases, [&](std::function<void()> step) { then(std::move(step)); }, [&] { return top<zekDialog>(); });
    EXPECT_TRUE(chosen.empty()) << "a closed choice hands nothing back";
}

TEST_F(EditionModuleScreensTest, TheTableSelectorIsMadeAsTheSaleScreensListenerAndReloads) {
    zekComponent* panel = editionModuleScreens().createTableSelectorPanel(u"Dining Room");
    ASSERT_NE(dynamic_cast<App_TableSelectorPanel*>(panel), nullptr);
    EXPECT_NE(dynamic_cast<App_OrderSavelistener*>(panel), nullptr);
    editionModuleScreens().reloadFloorLayout(panel);
    delete panel;
}

} // namespace
