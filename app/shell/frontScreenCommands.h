#pragma once

class zekComponent;
class zekEmail;
struct EmailSettingsRecord;

// The sender configured from the e-mail settings in their stored order.
void configureEmailSender(zekEmail& sender, const EmailSettingsRecord& settings);

// "Send Reminders": every active appointment of a chosen day, by SMS and e-mail. The count of
// appointments processed.
int sendAppointmentReminders(zekComponent* owner);

// "Return Rental": asks for the Sku and serial number, up to five times, and hands a known
// product to the rental return.
void returnRentalCommand(zekComponent* owner);
