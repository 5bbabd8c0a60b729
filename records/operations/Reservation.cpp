/*
 * Maps a table reservation to its columns, fills a new one with today's defaults and requires a
 * date and a name before saving. The constructor runs clear, so a caller that sets only a name
 * already has a reservation that passes the checks in save.
 */
#include "records/operations/Reservation.h"

#include "foundation/dates.h"

const RecordTable<Reservation>& Reservation::recordTable() {
    using R = Reservation;
    static const RecordTable<R> table{u"Reservation",
                                      {
                                          recordColumn(u"ReservationDate", 10, &R::ReservationDate),
                                          recordColumn(u"ReservationTime", 10, &R::ReservationTime),
                                          recordColumn(u"ReservationName", 40, &R::ReservationName),
                                          recordColumn(u"ReservationTelephone", 20, &R::ReservationTelephone),
                                          recordColumn(u"ReservationCount", &R::ReservationCount),
                                          recordColumn(u"ReservedObject", 20, &R::ReservedObject),
                                          recordColumn(u"ReservedOn", 10, &R::ReservedOn),
                                          recordColumn(u"ReservedBy", 40, &R::ReservedBy),
                                          recordColumn(u"ReservationStatus", 20, &R::ReservationStatus),
                                      },
                                      {u"ReservationName", u"ReservationDate"}};
    return table;
}

int Reservation::clear() {
    // The reset goes first; after the lines below it would wipe the defaults they set.
    recordResetColumns(*this);
    todayYmd(ReservationDate);
    // Copied instead of asking for the date again, so both fields hold the same day even when
    // midnight falls in between.
    ReservedOn = ReservationDate;
    ReservationStatus = u"Active";
    return 1;
}

int Reservation::save(zekString& message) {
    // Normally filled by clear, so this catches a date emptied later. Only emptiness is tested,
    // neither the form of the date nor whether it lies in the past.
    if (ReservationDate.length() == 0) {
        message = u"Reservation Date is not set";
        return 0;
    }
    if (ReservationName.length() == 0) {
        message = u"Reservation Name is not set";
        return 0;
    }
    // Time, telephone, party count and status are passed on unchecked.
    return recordSave(*this, message);
}
