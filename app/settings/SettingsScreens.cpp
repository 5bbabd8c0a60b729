#include "app/settings/SettingsScreens.h"

#include "app/settings/App_PaymentGatewaySetupDialog.h"
#include "app/settings/App_SMSCarrierSetupDialog.h"
#include "app/settings/CompanyProfileDialog.h"
#include "app/settings/CurrencyDenominationsSetupDialog.h"
#include "app/settings/EmailSettingsDialog.h"
#include "app/settings/GenericTypesDialog.h"
#include "app/settings/SendEmailDialog.h"
#include "app/settings/companyProfile.h"
#include "app/settings/emailSettings.h"
#include "app/settings/smsSender.h"

namespace {

template <class D> int shown(D& dialog, zekComponent* owner) {
    dialog.showModal(owner);
    return dialog.result;
}

} // namespace

int SettingsScreens::showCompanyProfile(zekComponent* owner) {
    CompanyProfileDialog dialog;
    return shown(dialog, owner);
}

int SettingsScreens::showEmailSettings(zekComponent* owner) {
    EmailSettingsDialog dialog;
    return shown(dialog, owner);
}

int SettingsScreens::showSmsCarriers(zekComponent* owner) {
    App_SMSCarrierSetupDialog dialog;
    dialog.showModal(owner);
    return 1;
}

int SettingsScreens::showPaymentGatewaySetup(zekComponent* owner) {
    App_PaymentGatewaySetupDialog dialog;
    return shown(dialog, owner);
}

int SettingsScreens::showCurrencyDenominations(zekComponent* owner) {
    CurrencyDenominationsSetupDialog dialog;
    return shown(dialog, owner);
}

int SettingsScreens::showGenericTypes(zekComponent* owner, const zekString& listName, const zekString& title,
                                      const zekString& columnTitle, int width, int height) {
    GenericTypesDialog dialog(listName, title, columnTitle);
    dialog.setSize(width, height);
    return shown(dialog, owner);
}

int SettingsScreens::loadEmailSettings(EmailSettingsRecord& settings) {
    return ::loadEmailSettings(settings);
}

int SettingsScreens::emailCustomer(zekEmail& sender, const zekString& customerId, const zekString& subject,
                                   const zekString& message) {
    return emailCustomerById(sender, customerId, subject, message);
}

int SettingsScreens::sendSmsToCustomer(const zekString& customerId, const zekString& message,
                                       zekString& error) {
    return ::sendSmsToCustomer(customerId, message, error);
}

int SettingsScreens::fillSmsCarrierCombo(zekComboBox& combo) {
    return ::fillSmsCarrierCombo(combo);
}

int SettingsScreens::showSendEmail(zekComponent* owner, const zekString& address) {
    SendEmailDialog dialog;
    dialog.initialAddress = address;
    return shown(dialog, owner);
}

int SettingsScreens::loadCompanyProfile(IDatabase* database) {
    CompanyProfileBlock block;
    return ::loadCompanyProfile(database, block);
}

int SettingsScreens::loadCompanyProfile(IDatabase* database, CompanyProfileBlock& block) {
    return ::loadCompanyProfile(database, block);
}
