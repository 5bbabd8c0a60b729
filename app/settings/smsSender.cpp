#include "app/settings/smsSender.h"

#include "app/settings/emailSettings.h"
#include "app/shell/frontScreenCommands.h"
#include "output/zekEmail.h"
#include "records/core/Customer.h"
#include "records/operations/SMSCarrier.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

#include <vector>

zekString buildSmsAddress(const zekString& customerId, zekString& error) {
    Customer customer;
    if (!customer.loadByZekuid(customerId)) {
        error = u"Error retrieving the record of the customer with id = " + customerId;
        return zekString();
    }
    if (customer.SMSCarrierID.length() == 0) {
        error = u"There is no carrier setup for the selected customer";
        return zekString();
    }
    SMSCarrier carrier;
    if (!carrier.loadByZekuid(customer.SMSCarrierID)) {
        error = u"Error loading the record of the SMS carrier with ID = " + customer.SMSCarrierID;
        return zekString();
    }
    if (carrier.EmailDomain.length() == 0) {
        error = u"The domain name for the SMS Carrier [" + carrier.CarrierName +
                u"] is not specified in the setup";
        return zekString();
    }
    return carrier.Prefix + customer.SMSNumber + u"@" + carrier.EmailDomain;
}

int sendSmsToCustomer(const zekString& customerId, const zekString& message, zekString& error) {
    const zekString address = buildSmsAddress(customerId, error);
    if (address.length() == 0) return 0;
    EmailSettingsRecord settings;
    if (!loadEmailSettings(settings)) {
        error = u"Error retrieving the email profile";
        return 0;
    }
    zekEmail sender;
    configureEmailSender(sender, settings);
    zekFrame* main = getApplication().getMainWindow();
    if (sender.send(address, zekString(), message))
        showInformationMessage(main, u"Message Sent", u"Message Delivered");
    else
        showErrorMessage(main, sender.getLastError(), u"Error sending the sms message");
    return 1;
}

int emailCustomerById(zekEmail& sender, const zekString& customerId, const zekString& subject,
                      const zekString& body) {
    Customer customer;
    if (!customer.loadByZekuid(customerId) || customer.Email.length() == 0 || !customer.Email.contains(u"@"))
        return 0;
    return sender.send(customer.Email, subject, body);
}

int fillSmsCarrierCombo(zekComboBox& combo) {
    combo.removeAllItems();
    std::vector<SMSCarrier> carriers;
    if (!recordLoadList(carriers, {})) return 0;
    for (const SMSCarrier& carrier : carriers) combo.addItem(carrier.CarrierName, carrier.zekuid, 1);
    return 1;
}
