// The settings screens as the administration page opens them.
#include "app/settings/App_ExportDatabaseDialog.h"
#include "app/settings/App_PaymentGatewaySetupDialog.h"
#include "app/settings/App_SMSCarrierSetupDialog.h"
#include "app/settings/BusinessSettingsDialog.h"
#include "app/settings/CompanyProfileDialog.h"
#include "app/settings/CurrencyDenominationsSetupDialog.h"
#include "app/settings/DataImportDialog.h"
#include "app/settings/EmailSettingsDialog.h"
#include "app/settings/GenericTypesDialog.h"
#include "app/settings/PaymentMethodDialog.h"
#include "app/settings/PrintersSetupDialog.h"
#include "app/settings/SendEmailDialog.h"
#include "app/settings/SettingsScreens.h"
#include "app/shell/App_AdminPanel.h"
#include "app/shell/MorvaneMainFrame.h"

#include "settingsFixture.h"

namespace {

using namespace settingstest;

// Installs the real settings screens and builds the main frame's pages, so that a press on the
// administration page travels the whole way: button, page, installed service, dialog, and from
// there to the test's database. `press` carries out that trip for one button.
class SettingsScreensTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The base set-up comes first, so the test's own defaults file is in place before the
        // screens are registered and the pages are built.
        setSettingsScreens(&screens);
        frame.buildPages();
    }
    void TearDown() override {
        // Unregistered before the base tears down: the registered pointer leads to a member of
        // this fixture and must not outlive it.
        setSettingsScreens(nullptr);
        SettingsTest::TearDown();
    }
    // Presses the page's button; the step runs in the screen it opens, which it must close.
    template <class D> void press(const char16_t* caption, std::function<void(D&)> step) {
        zekButton* button = frame.getAdminPanel().findButton(caption);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next press.
        ASSERT_NE(button, nullptr) << utf8(caption);
        bool ran = false;
        // Queued before the click, because the screen runs inside actionPerformed and the step has
        // to be waiting for it. `ran` is set only after a screen of type D was found on top, so a
        // button that opens nothing, or another screen, fails the check at the end.
        then([this, step, &ran] {
            D* screen = top<D>();
            ASSERT_NE(screen, nullptr) << "the screen is open";
            ran = true;
            step(*screen);
            // A step that pressed OK, Cancel or Close has already closed the screen; this closes
            // it for those that did not, so even an empty step works.
            if (top<D>() == screen) screen->closeWindow();
        });
        ActionEvent event;
        // The page recognises its buttons by the id of the event's source, so an event carrying
        // that id stands in for a real click.
        event.setSourceId(button->getId());
        frame.getAdminPanel().actionPerformed(&event);
        EXPECT_TRUE(ran) << utf8(caption);
    }

    SettingsScreens screens;
    MorvaneMainFrame frame;
};

TEST_F(SettingsScreensTest, TheAdministratorSetsUpTheMailAccountAndACarrier) {
    press<EmailSettingsDialog>(u"Email Server Setup", [](EmailSettingsDialog& d) {
        d.serverField.setText(u"smtp.quvo.test");
        d.addressField.setText(u"clerk@quvo.test");
        d.passwordField.setText(u"Mail-Pw 9");
        d.confirmField.setText(u"Mail-Pw 9");
        d.fromField.setText(u"shop@quvo.test");
        d.okButton.fireAction();
    });
    // Opened a second time to read back what the first visit stored. The port was never typed, so
    // 25 is the value the screen supplies itself.
    press<EmailSettingsDialog>(u"Email Server Setup", [](EmailSettingsDialog& d) {
        EXPECT_EQ(utf8(d.serverField.getText()) + " " + utf8(d.portField.getText()), "smtp.quvo.test 25");
        EXPECT_EQ(utf8(d.passwordField.getText()), "Mail-Pw 9");
        EXPECT_EQ(d.passwordField.isPassword(), 1) << "drawn as '*'";
        EXPECT_EQ(d.confirmField.isPassword(), 1);
        d.cancelButton.fireAction();
    });
    // Loads the record through the service as well: the password must come back exactly as typed,
    // not only look right in the dialog.
    EmailSettingsRecord settings;
    ASSERT_EQ(screens.loadEmailSettings(settings), 1);
    EXPECT_EQ(utf8(settings.texts[kPasswordText]), "Mail-Pw 9");

    press<App_SMSCarrierSetupDialog>(u"SMS Carriers Setup", [this](App_SMSCarrierSetupDialog& d) {
        // The answer is queued first, since the add button opens the form and waits for it. The
        // same order applies wherever answerForm is used.
        answerForm(u"Northwave", u"", u"sms.northwave.test");
        d.addButton.fireAction();
        EXPECT_EQ(d.grid.getRowCount(), 1);
        d.closeButton.fireAction();
    });
    // Name and domain are joined into one value, so a single comparison checks both columns of the
    // one active carrier.
    EXPECT_EQ(scalar("SELECT CarrierName || '@' || EmailDomain FROM SMSCarrier WHERE isactive <> 'N'"),
              "Northwave@sms.northwave.test");
    EXPECT_EQ(boxes(), "");
}

TEST_F(SettingsScreensTest, TheListsOpenAtTheirSizeAndTheProfileLoadsOnce) {
    press<GenericTypesDialog>(u"Customer Terms", [](GenericTypesDialog& d) {
        // The opener's width, not the editor's own 600 (the window adds its frame).
        EXPECT_NEAR(d.getWidth(), 900, 4);
        EXPECT_EQ(utf8(d.getTitle()), "Customer Terms");
    });
    // Loaded twice on purpose: the first call creates the profile row from the defaults file, and
    // the second, which also fills the block, must find that row instead of adding another. The
    // count of 1 below proves it.
    EXPECT_EQ(screens.loadCompanyProfile(&db), 1);
    CompanyProfileBlock block;
    EXPECT_EQ(screens.loadCompanyProfile(&db, block), 1);
    EXPECT_EQ(utf8(block.companyname), "Quvo Cell");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BusinessProfile"), "1");
}

// Each button of the administration page that belongs to the settings opens its own screen.
TEST_F(SettingsScreensTest, EachAdministrationButtonOpensItsScreen) {
    // Does nothing, because `press` itself checks the type of the opened screen and closes it.
    // Taking the common base zekDialog lets one step serve every screen type.
    const auto opens = [](zekDialog&) {};
    press<CompanyProfileDialog>(u"Company Profile", opens);
    press<BusinessSettingsDialog>(u"General Settings", opens);
    press<EmailSettingsDialog>(u"Email Server Setup", opens);
    press<CurrencyDenominationsSetupDialog>(u"Currency Setup", opens);
    press<PaymentMethodDialog>(u"Payment Methods", opens);
    press<PrintersSetupDialog>(u"Printer Settings", opens);
    press<App_SMSCarrierSetupDialog>(u"SMS Carriers Setup", opens);
    press<GenericTypesDialog>(u"Job Titles", opens);
    press<App_PaymentGatewaySetupDialog>(u"Payment Gateway", opens);
    press<DataImportDialog>(u"Import Data", opens);
    EXPECT_EQ(top<zekDialog>(), nullptr) << "every screen closed";
}

// The two the administration page has no button for: the export (after the login page's own
// administrator prompt) and the send e-mail form.
TEST_F(SettingsScreensTest, TheExportAndTheMailFormOpenOverTheirOwner) {
    bool exportShown = false;
    // Notes which dialog is on top, then closes whatever is there, so a wrong dialog fails the
    // check below instead of leaving the call waiting.
    then([&] {
        exportShown = top<App_ExportDatabaseDialog>() != nullptr;
        top<zekDialog>()->closeWindow();
    });
    EXPECT_EQ(settingsScreens().showExportDatabase(&owner, 1), 0) << "closed: nothing saved";
    EXPECT_TRUE(exportShown);
    bool mailShown = false;
    then([&] {
        mailShown = top<SendEmailDialog>() != nullptr;
        top<zekDialog>()->closeWindow();
    });
    // Called through the registered service with a plain owner component, as no button of the page
    // leads to this form.
    settingsScreens().showSendEmail(&owner, u"ann@example.test");
    EXPECT_TRUE(mailShown);
    EXPECT_EQ(top<zekDialog>(), nullptr);
}

} // namespace
