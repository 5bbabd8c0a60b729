#include "ui/dialogs/zekAppointmentUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Booking {
    const char16_t* provider;
    const char16_t* time;
    const char16_t* date;
    int length;
};

// "HH:MM/length" of each item, joined by blanks.
std::string listed(const std::vector<AppointmentSlot>& slots, bool withProvider = false) {
    std::string text;
    for (const AppointmentSlot& s : slots) {
        char item[48];
        std::snprintf(item, sizeof item, "%s%02d:%02d/%d",
                      withProvider ? (s.providerId.toUtf8() + "@").c_str() : "", s.hour, s.minute,
                      s.lengthInMinutes);
        text += (text.empty() ? "" : " ") + std::string(item);
    }
    return text;
}

zekAppointmentUtil dayOf(const std::vector<Booking>& bookings) {
    zekAppointmentUtil util;
    util.addProvider(u"E1", u"Ann Lee");
    util.addProvider(u"e1", u"Duplicate");
    util.addProvider(u"E2", u"Bob Ray");
    for (const Booking& b : bookings) util.addAppointment(b.provider, b.time, b.date, b.length);
    util.computeFreeSlots(u"20260105");
    return util;
}

TEST(AppointmentUtil, FreeRunsRoundBookingsUpToWholeQuarterHours) {
    struct Case {
        std::vector<Booking> bookings;
        const char* runs; // of E1
    };
    const Case cases[] = {
        {{{u"E1", u"1000", u"20260105", 60}}, "00:00/600 11:00/780"},
        // 20 minutes touch two slots; 10:05 starts in the 10:00 slot.
        {{{u"E1", u"1000", u"20260105", 20}}, "00:00/600 10:30/810"},
        {{{u"E1", u"1005", u"20260105", 15}}, "00:00/600 10:30/810"},
        // Overlapping bookings mark their union; another date and another provider mark nothing.
        {{{u"e1", u"0900", u"20260105", 60}, {u"E1", u"0930", u"20260105", 60}}, "00:00/540 10:30/810"},
        {{{u"E1", u"0900", u"20260106", 60},
          {u"E2", u"0900", u"20260105", 60},
          {u"X", u"0900", u"20260105", 60}},
         "00:00/1440"},
        // Malformed texts are ignored; a booking past midnight stops at the last slot.
        {{{u"E1", u"900", u"20260105", 60}, {u"E1", u"0900", u"2026015", 60}}, "00:00/1440"},
        {{{u"E1", u"2330", u"20260105", 120}}, "00:00/1410"},
    };
    for (const Case& c : cases) {
        zekAppointmentUtil util = dayOf(c.bookings);
        ASSERT_EQ(2u, util.getProviders().size());
        EXPECT_EQ(c.runs, listed(util.getProviders()[0].freeRuns)) << c.runs;
    }
}

TEST(AppointmentUtil, AvailableSlotsInAWindow) {
    struct Case {
        const char16_t* filter;
        const char16_t* from;
        const char16_t* to;
        int length;
        const char* offered;
    };
    // E1 is booked 10:00-11:00 and 11:30-12:30; E2 is free all day.
    zekAppointmentUtil util = dayOf({{u"E1", u"1000", u"20260105", 60}, {u"E1", u"1130", u"20260105", 60}});
    const Case cases[] = {
        {u"E1", u"0900", u"1200", 30, "09:00/30 09:15/30 09:30/30 11:00/30"},
        // 20 minutes need two free slots: 11:15 would run into the 11:30 booking.
        {u"e1", u"1045", u"1200", 20, "11:00/20"},
        {u"E1", u"0930", u"1000", 15, "09:30/15 09:45/15"},
        {u"E2", u"2300", u"2400", 45, "23:00/45 23:15/45"},
        // An unreadable start lets the window open at midnight; an unreadable end lets nothing through.
        {u"E2", u"", u"0030", 15, "00:00/15 00:15/15"},
        {u"E2", u"0000", u"", 15, ""},
        {u"", u"1100", u"1130", 30, "E1@11:00/30 E2@11:00/30 E2@11:15/30"},
    };
    std::vector<AppointmentSlot> result(3);
    for (const Case& c : cases) {
        util.findAvailableSlots(result, c.filter, c.from, c.to, c.length);
        EXPECT_EQ(c.offered, listed(result, std::u16string(c.filter).empty())) << c.offered;
    }
}

TEST(AppointmentUtil, SlotIndexAndProviderHours) {
    EXPECT_EQ(58, zekAppointmentUtil::slotIndexOf(u"1437"));
    EXPECT_EQ(0, zekAppointmentUtil::slotIndexOf(u"0000"));
    EXPECT_EQ(95, zekAppointmentUtil::slotIndexOf(u"2359"));
    EXPECT_EQ(-1, zekAppointmentUtil::slotIndexOf(u"937"));
    zekAppointmentUtil util;
    util.addProvider(u"E1", u"Ann Lee");
    util.setProviderHours(u"e1", u"0930", u"1745");
    util.setProviderHours(u"E1", u"930", u"1800");
    util.setProviderHours(u"E9", 1, 2, 3, 4);
    const AppointmentProvider& p = util.getProviders()[0];
    EXPECT_EQ(9, p.startHour);
    EXPECT_EQ(30, p.startMinute);
    EXPECT_EQ(17, p.endHour);
    EXPECT_EQ(45, p.endMinute);
}

} // namespace
