// The mail account, the SMS carriers and the send e-mail form, over an account and three carriers.

#include "app/settings/App_SMSCarrierSetupDialog.h"
#include "app/settings/EmailSettingsDialog.h"
#include "app/settings/SendEmailDialog.h"
#include "app/settings/emailSettings.h"
#include "records/operations/SMSCarrier.h"
#include "tools/renderProgram.h"
#include "tools/renderSettings.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

namespace {

// The account and the carriers are stored before the first dialog is made, and the first refused
// save returns false with no image attempted.
bool paintMail(RenderedProgram& program, const std::string& folder) {
    EmailSettingsRecord account;
    // The account's texts sit in one array, indexed by the k...Text constants, while the two flags
    // below are the letters Y and N.
    account.texts[kFromEmailText] = u"shop@harbourmobile.example";
    account.texts[kServerText] = u"smtp.mail.example";
    account.texts[kPortText] = u"587";
    account.texts[kUserText] = u"shop@harbourmobile.example";
    account.texts[kPasswordText] = u"not-a-real-password";
    account.useMapi = u"N";
    account.useSsl = u"Y";
    zekString problem;
    if (!program.saved(saveEmailSettings(account, problem), problem, "the mail account")) return false;
    struct Carrier {
        const char16_t* name;
        const char16_t* prefix;
        const char16_t* domain;
    };
    // The list lives for the whole loop, so the reference c stays valid. Only Bluepeak has a
    // prefix, so the data holds carriers of both sorts.
    for (const Carrier& c : {Carrier{u"Northwave", u"", u"sms.northwave.example"},
                             Carrier{u"Bluepeak", u"1", u"txt.bluepeak.example"},
                             Carrier{u"Coastline", u"", u"msg.coastline.example"}}) {
        // A fresh record each round keeps one carrier's values and identity out of the next.
        SMSCarrier carrier;
        carrier.CarrierName = c.name;
        carrier.Prefix = c.prefix;
        carrier.EmailDomain = c.domain;
        zekString message;
        if (!program.saved(carrier.save(message), message, "a carrier")) return false;
    }
    bool ok = true;
    EmailSettingsDialog settings;
    ok = renderDialog(settings, folder + "/email-settings.png") && ok;
    App_SMSCarrierSetupDialog carriers;
    ok = renderDialog(carriers, folder + "/sms-carriers.png") && ok;
    SendEmailDialog mail;
    // The address is set before onOpening, where the form can pick it up; the subject, message and
    // attachment are typed in afterwards, as a user would.
    mail.initialAddress = u"nadia.farouk@example.com";
    WindowEvent opening;
    mail.onOpening(opening);
    mail.subjectField.setText(u"Your repair is ready");
    mail.messageArea.setText(u"Hello Nadia,\nyour phone is ready for pick-up.\nHarbour Mobile");
    // This is just text in the field; the painter creates no such file.
    mail.attachmentField.setText(u"/home/shop/repair-4471.txt");
    ok = renderDialog(mail, folder + "/send-email.png", false) && ok;
    return ok;
}

const bool mailAdded = addSettingsScreenPainter("mail-and-sms", paintMail);

} // namespace
