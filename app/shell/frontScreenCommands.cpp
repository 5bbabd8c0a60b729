/*
 * Carries out two front screen commands: sending reminders for a day's active appointments and
 * starting a rental return. Reminders run from a date prompt through a filtered recordset to one
 * SMS and one e-mail call per appointment, with a single configured sender shared by the whole
 * run. The rental return turns a typed Sku into a product before the return screen is opened.
 */
#include "app/shell/frontScreenCommands.h"

#include "app/shell/screenServices.h"
#include "foundation/dates.h"
#include "output/zekEmail.h"
#include "records/core/Product.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekComponent.h"

namespace {

constexpr int kRentalAttempts = 5;

// The stored profile is enciphered: the settings hand out its deciphered texts.
zekString businessName() {
    // When the profile cannot be loaded the name is empty, and the reminder text then ends after
    // "with".
    CompanyProfileBlock block;
    if (!settingsScreens().loadCompanyProfile(getApplication().getDatabase(), block)) return zekString();
    return block.companyname;
}

} // namespace

// The flags are stored as text: "Y" or "y" switches one on, and anything else, empty included,
// leaves it off. The six texts are passed by position, so their stored order matters.
void configureEmailSender(zekEmail& sender, const EmailSettingsRecord& settings) {
    sender.setSettings(settings.useMapi.equalsNoCase(u"Y") ? 1 : 0,
                       settings.useSsl.equalsNoCase(u"Y") ? 1 : 0, settings.texts[0], settings.texts[1],
                       settings.texts[2], settings.texts[3], settings.texts[4], settings.texts[5]);
}

int sendAppointmentReminders(zekComponent* owner) {
    zekString date;
    int day = 0, month = 0, year = 0;
    if (!zekCalendarDialog::getDate(owner, date, day, month, year, u"Select Appointments Date")) return 0;
    zekString today;
    todayYmd(today);
    // This compares text, so it relies on both dates being written year first; an equal date
    // passes, which lets today's reminders go out.
    if (date.compareNoCase(today) < 0) {
        owner->showErrorMessage(
            u"You have selected a past date, reminders cannot be sent for dates that have passed", u"");
        return 0;
    }
    int count = 0;
    IDatabase* db = getApplication().getDatabase();
    int handle = 0;
    if (db && db->RecordsetCreate(handle)) {
        // Both filters must be in place before the recordset is opened, since they choose the rows
        // it returns.
        db->RecordsetAddFilterColumn(handle, u"AppointmentDate", u"=", date, 0, 0);
        db->RecordsetAddFilterColumn(handle, u"AppointmentStatus", u"=", u"ACTIVE", 0, 0);
        EmailSettingsRecord settings;
        // The tests run left to right, so the e-mail settings are loaded only once a first
        // appointment is found. If any test fails the count stays 0, and the closing message still
        // reports it.
        if (db->RecordsetOpen(handle, u"Appointment", zekString(), 1) && db->RecordsetMoveFirst(handle) &&
            settingsScreens().loadEmailSettings(settings)) {
            owner->setCursor(4);
            const zekString business = businessName();
            zekEmail sender;
            configureEmailSender(sender, settings);
            const zekString shownDate = formatDateForDisplay(date);
            do {
                zekString customerId, service, time;
                db->RecordsetGetFieldValue(handle, u"CustomerID", customerId);
                db->RecordsetGetFieldValue(handle, u"ServiceName", service);
                db->RecordsetGetFieldValue(handle, u"AppointmentTime", time);
                const zekString message = u"This is a reminder that you have an appointment for a " +
                                          service + u" on " + shownDate + u" at " + formatHhmm(time) +
                                          u" with " + business;
                zekString smsError;
                settingsScreens().sendSmsToCustomer(customerId, message, smsError);
                settingsScreens().emailCustomer(sender, customerId, u"Appointment Reminder", message);
                // Counts appointments handled, not messages delivered: one appointment adds 1
                // whatever the two sends report.
                ++count;
            } while (db->RecordsetMoveNext(handle));
            owner->setCursor(0);
        }
        db->RecordsetClose(handle);
    }
    owner->showInformationMessage(u"A total of " + zekString::fromInt(count) + u" reminders were processed!",
                                  u"");
    return count;
}

void returnRentalCommand(zekComponent* owner) {
    zekString sku, serial;
    // Cancelling the dialog ends the command at once. An unknown Sku shows an error and uses up
    // one attempt, so after the fifth the command ends without opening the return.
    for (int attempt = 0; attempt < kRentalAttempts; ++attempt) {
        if (!zekMultipleInputDialog::getTwoValues(owner, u"Enter or scan the returned product Sku", sku,
                                                  u"Serial Number", serial, u"Returned product Serial Number",
                                                  -1, -1, -1))
            return;
        Product product;
        if (product.loadBySku(sku)) {
            editionModuleScreens().returnRental(owner, product.zekuid, serial, zekString());
            return;
        }
        owner->showErrorMessage(u"Invalid Sku", u"");
    }
}
