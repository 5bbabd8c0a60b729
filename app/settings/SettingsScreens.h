#pragma once

#include "app/shell/screenServices.h"

// The settings and administration screens and services that the shell opens. Start-up installs
// one instance. The company, mail, SMS, gateway, denomination and list operations are in
// SettingsScreens.cpp; the import, business settings, export, payment method and printer screens
// in SettingsScreensSetup.cpp.
class SettingsScreens : public ISettingsScreens {
public:
    int showCompanyProfile(zekComponent* owner) override;
    int showEmailSettings(zekComponent* owner) override;
    int showSmsCarriers(zekComponent* owner) override;
    int showPaymentGatewaySetup(zekComponent* owner) override;
    int showCurrencyDenominations(zekComponent* owner) override;
    int showGenericTypes(zekComponent* owner, const zekString& listName, const zekString& title,
                         const zekString& columnTitle, int width, int height) override;
    int loadEmailSettings(EmailSettingsRecord& settings) override;
    int emailCustomer(zekEmail& sender, const zekString& customerId, const zekString& subject,
                      const zekString& message) override;
    int sendSmsToCustomer(const zekString& customerId, const zekString& message, zekString& error) override;
    int fillSmsCarrierCombo(zekComboBox& combo) override;
    int showSendEmail(zekComponent* owner, const zekString& address) override;
    int loadCompanyProfile(IDatabase* database) override;
    int loadCompanyProfile(IDatabase* database, CompanyProfileBlock& block) override;

    int showDataImport(zekComponent* owner) override;
    int showBusinessSettings(zekComponent* owner) override;
    int showExportDatabase(zekComponent* owner, int targetKind) override;
    int showPaymentMethods(zekComponent* owner) override;
    int showPrintersSetup(zekComponent* owner) override;
};
