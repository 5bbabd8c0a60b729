// The card gateway account with its test card, the cash denominations and a generic list.

#include "app/settings/App_CreditCardInfoDialog.h"
#include "app/settings/App_PaymentGatewaySetupDialog.h"
#include "app/settings/CurrencyDenominationsSetupDialog.h"
#include "app/settings/GenericTypesDialog.h"
#include "records/core/PaymentGateway.h"
#include "records/operations/GenericType.h"
#include "tools/renderProgram.h"
#include "tools/renderSettings.h"
#include "tools/renderSupport.h"

namespace {

// The account is saved before the setup dialog is made, and a failed save ends the painter before
// an image is attempted. The card form is filled by hand.
bool paintGateway(RenderedProgram& program, const std::string& folder) {
    PaymentGateway gateway;
    gateway.Code = u"Authorize.Net";
    gateway.AccessTokenId = u"demo-login-id";
    gateway.AccessPassword = u"demo-key";
    gateway.IsDefault = 1;
    gateway.IsTestAccount = 1;
    zekString message;
    if (!program.saved(gateway.save(message), message, "the gateway account")) return false;
    bool ok = true;
    App_PaymentGatewaySetupDialog setup;
    // The call stands before && ok, so one failed image doesn't stop the next, yet the result
    // stays false.
    ok = renderDialog(setup, folder + "/payment-gateway.png") && ok;
    App_CreditCardInfoDialog card;
    card.amountField.setText(u"8.95");
    card.cardField.setText(u"4111111111111111");
    card.expirationField.setText(u"0130");
    ok = renderDialog(card, folder + "/credit-card-info.png") && ok;
    return ok;
}

bool paintLists(RenderedProgram& program, const std::string& folder) {
    // Each title is a record of its own under one shared TypeName. A refused save leaves the
    // earlier titles stored and paints nothing.
    for (const char16_t* title : {u"Technician", u"Cashier", u"Store Manager"}) {
        GenericType entry;
        entry.TypeName = u"JobTitleType";
        entry.TypeText = title;
        zekString message;
        if (!program.saved(entry.save(message), message, "a job title")) return false;
    }
    bool ok = true;
    CurrencyDenominationsSetupDialog denominations;
    ok = renderDialog(denominations, folder + "/currency-denominations.png") && ok;
    // The first argument is the TypeName the entries above were saved under; change the two
    // together.
    GenericTypesDialog titles(u"JobTitleType", u"Job Titles", u"Title");
    ok = renderDialog(titles, folder + "/job-titles.png") && ok;
    return ok;
}

// The initializer runs before main and registers the painter under this name. The constant is
// there to make that call happen; the next line does the same for the lists.
const bool gatewayAdded = addSettingsScreenPainter("payment-gateway", paintGateway);
const bool listsAdded = addSettingsScreenPainter("denominations-and-lists", paintLists);

} // namespace
