#include "ui/dialogs/zekAppointmentUtil.h"

#include "foundation/dates.h"

#include <algorithm>

namespace {

constexpr int kSlots = 96;
constexpr int kSlotMinutes = 15;

// "HHMM" into hour and minute; false unless the text has four characters.
bool readHhmm(const zekString& text, int& hour, int& minute) {
    if (text.length() != 4) return false;
    hour = static_cast<int>(text.substring(0, 2).stripLeadingZeros().toLong());
    minute = static_cast<int>(text.substring(2, 2).stripLeadingZeros().toLong());
    return true;
}

// Whole quarter hours, rounded up: a length touching part of a slot needs all of it.
int slotsCovering(int minutes) {
    return minutes <= 0 ? 0 : (minutes + kSlotMinutes - 1) / kSlotMinutes;
}

} // namespace

zekAppointmentUtil::zekAppointmentUtil() = default;

zekAppointmentUtil::~zekAppointmentUtil() = default;

AppointmentProvider* zekAppointmentUtil::findProvider(const zekString& providerId) {
    for (AppointmentProvider& provider : providers)
        if (provider.providerId.equalsNoCase(providerId)) return &provider;
    return nullptr;
}

void zekAppointmentUtil::addProvider(const zekString& providerId, const zekString& providerName) {
    if (findProvider(providerId) != nullptr) return;
    AppointmentProvider provider;
    provider.providerId = providerId;
    provider.providerName = providerName;
    providers.push_back(provider);
}

void zekAppointmentUtil::setProviderHours(const zekString& providerId, int startHour, int startMinute,
                                          int endHour, int endMinute) {
    AppointmentProvider* provider = findProvider(providerId);
    if (provider == nullptr) return;
    provider->startHour = startHour;
    provider->startMinute = startMinute;
    provider->endHour = endHour;
    provider->endMinute = endMinute;
}

void zekAppointmentUtil::setProviderHours(const zekString& providerId, const zekString& start,
                                          const zekString& end) {
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    if (!readHhmm(start, startHour, startMinute) || !readHhmm(end, endHour, endMinute)) return;
    setProviderHours(providerId, startHour, startMinute, endHour, endMinute);
}

void zekAppointmentUtil::clearAppointments() {
    bookings.clear();
}

void zekAppointmentUtil::addAppointment(const zekString& providerId, const zekString& time,
                                        const zekString& date, int lengthInMinutes) {
    BookedAppointment booking;
    if (date.length() != 8 || !readHhmm(time, booking.hour, booking.minute)) return;
    booking.providerId = providerId;
    booking.date = date;
    booking.lengthInMinutes = lengthInMinutes;
    bookings.push_back(booking);
}

int zekAppointmentUtil::slotIndexOf(const zekString& time) {
    int hour = 0;
    int minute = 0;
    if (!readHhmm(time, hour, minute)) return -1;
    return hour * 4 + minute / kSlotMinutes;
}

int zekAppointmentUtil::computeFreeSlots(const zekString& date) {
    for (AppointmentProvider& provider : providers) {
        provider.freeRuns.clear();
        std::fill(std::begin(provider.busy), std::end(provider.busy), 0);
    }
    for (const BookedAppointment& booking : bookings) {
        if (!booking.date.equalsNoCase(date)) continue;
        const int startMinutes = booking.hour * 60 + booking.minute;
        const int first = startMinutes / kSlotMinutes;
        const int last = slotsCovering(startMinutes + booking.lengthInMinutes) - 1;
        AppointmentProvider* provider = findProvider(booking.providerId);
        if (first < 0 || provider == nullptr) continue;
        for (int slot = first; slot <= last && slot < kSlots; ++slot) provider->busy[slot] = 1;
    }
    for (AppointmentProvider& provider : providers) {
        for (int slot = 0; slot < kSlots;) {
            if (provider.busy[slot] != 0) {
                ++slot;
                continue;
            }
            const int start = slot;
            while (slot < kSlots && provider.busy[slot] == 0) ++slot;
            AppointmentSlot run;
            run.providerId = provider.providerId;
            run.providerName = provider.providerName;
            run.hour = start / 4;
            run.minute = (start % 4) * kSlotMinutes;
            run.lengthInMinutes = (slot - start) * kSlotMinutes;
            provider.freeRuns.push_back(run);
        }
    }
    return 1;
}

std::vector<AppointmentSlot>&
zekAppointmentUtil::findAvailableSlots(std::vector<AppointmentSlot>& result, const zekString& filter,
                                       const zekString& from, const zekString& to, int lengthInMinutes) {
    result.clear();
    const int fromSlot = slotIndexOf(from);
    const int toSlot = slotIndexOf(to);
    const int need = slotsCovering(lengthInMinutes);
    for (const AppointmentProvider& provider : providers) {
        if (filter.length() > 0 && !filter.equalsNoCase(provider.providerId)) continue;
        for (const AppointmentSlot& run : provider.freeRuns) {
            if (run.lengthInMinutes < lengthInMinutes) continue;
            int endHour = 0;
            int endMinute = 0;
            addMinutesToTime(run.hour, run.minute, run.lengthInMinutes, endHour, endMinute);
            const int runEnd = endHour * 4 + endMinute / kSlotMinutes;
            for (int h = std::max(run.hour * 4 + run.minute / kSlotMinutes, fromSlot); h < runEnd; ++h) {
                if (h < fromSlot || h >= toSlot) continue;
                bool free = h + need <= kSlots;
                for (int slot = h; free && slot < h + need; ++slot) free = provider.busy[slot] == 0;
                if (!free) break;
                AppointmentSlot offer;
                offer.providerId = provider.providerId;
                offer.providerName = provider.providerName;
                offer.hour = h / 4;
                offer.minute = (h % 4) * kSlotMinutes;
                offer.lengthInMinutes = lengthInMinutes;
                result.push_back(offer);
            }
        }
    }
    return result;
}
