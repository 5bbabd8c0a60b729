#pragma once

#include "foundation/zekString.h"

#include <vector>

class zekComponent;

// One start offered for a request: a stylist free for the whole length from that time.
struct OfferedSlot {
    zekString date; // YYYYMMDD
    zekString stylistId;
    zekString stylistName;
    zekString time; // HHMM
    int lengthInMinutes = 0;
};

// What a request asks for: a stylist (empty: any service stylist), dates, a window for the start
// and a length.
struct SlotRequest {
    zekString stylistId;
    zekString fromDate;
    zekString toDate;
    zekString fromTime;
    zekString toTime;
    int lengthInMinutes = 0;
};

// The free starts of the request's first 21 days, by date, then stylist (in the order the rows
// are read), then time. Cancelled and inactive appointments leave their time free. A stylist
// with working hours for the weekday is offered only what fits inside them; one with working
// hours on other weekdays only is not offered that day; one without any keeps the whole day.
std::vector<OfferedSlot> findRequestSlots(const SlotRequest& request);

// Offers the free starts in a list, confirms the chosen one and books it for the customer.
// 1 when an appointment was booked; 0 for no slot, no choice, No, or a failed booking (its error
// shown).
int showAvailableTimeSlots(zekComponent* owner, const SlotRequest& request, const zekString& customerId,
                           const zekString& customerName, const zekString& telephone, const zekString& note);
