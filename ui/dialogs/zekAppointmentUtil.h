#pragma once

#include "foundation/zekObject.h"
#include "foundation/zekString.h"

#include <vector>

// A start and a length on one day: a free run of a provider, or a slot offered for a request.
struct AppointmentSlot {
    zekString providerId;
    zekString providerName;
    int hour = 0;
    int minute = 0;
    int lengthInMinutes = 0;
};

struct AppointmentProvider {
    zekString providerId;
    zekString providerName;
    int startHour = 0;
    int endHour = 0;
    int startMinute = 0;
    int endMinute = 0;
    // One flag per quarter hour of the day: 0 free, 1 busy.
    int busy[96] = {};
    std::vector<AppointmentSlot> freeRuns;
};

struct BookedAppointment {
    zekString providerId;
    int hour = 0;
    int minute = 0;
    zekString date;
    int lengthInMinutes = 0;
};

// Finds the free times of service providers on one day of 96 quarter-hour slots: bookings mark
// every slot they touch busy, and a request is answered with each quarter-hour start at which a
// provider is free for the whole length, ending by midnight. No screen, no database: its user
// fills it (providers, then a date's bookings, computeFreeSlots) and asks. Ids and dates compare
// without regard to case; malformed texts are ignored.
class zekAppointmentUtil : public zekObject {
public:
    zekAppointmentUtil();
    ~zekAppointmentUtil() override;

    // Nothing when a provider with that id is there already.
    void addProvider(const zekString& providerId, const zekString& providerName);
    void setProviderHours(const zekString& providerId, int startHour, int startMinute, int endHour,
                          int endMinute);
    // Two "HHMM" texts; acts only when both have four characters.
    void setProviderHours(const zekString& providerId, const zekString& start, const zekString& end);
    void clearAppointments();
    // Acts only for a four-character time and an eight-character date.
    void addAppointment(const zekString& providerId, const zekString& time, const zekString& date,
                        int lengthInMinutes);
    // hour x 4 + minute / 15; -1 unless the text has four characters.
    static int slotIndexOf(const zekString& time);
    int computeFreeSlots(const zekString& date);
    // Fills result (emptied first) ordered by provider, then time; an empty filter takes every
    // provider. from and to bound the start of a slot, not its end.
    std::vector<AppointmentSlot>& findAvailableSlots(std::vector<AppointmentSlot>& result,
                                                     const zekString& filter, const zekString& from,
                                                     const zekString& to, int lengthInMinutes);

    const std::vector<AppointmentProvider>& getProviders() const { return providers; }

private:
    AppointmentProvider* findProvider(const zekString& providerId);

    std::vector<AppointmentProvider> providers;
    std::vector<BookedAppointment> bookings;
};
