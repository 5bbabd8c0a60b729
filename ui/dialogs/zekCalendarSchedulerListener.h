#pragma once

#include "foundation/zekProperty.h"
#include "foundation/zekString.h"

#include <vector>

// What the appointment scheduler and its booking dialog ask their owner, which stores
// everything: rights, customers, services, and every change before the scheduler's display copy
// follows it. Results are 0 for false and non-zero for true; "out" arguments are filled by the
// owner. Every answer defaults to false and every list to empty.
class zekCalendarSchedulerListener {
public:
    virtual ~zekCalendarSchedulerListener() = default;

    virtual int canCreateAppointment() { return 0; }
    virtual int canEditAppointment() { return 0; }
    virtual int canCancelAppointment() { return 0; }
    virtual int canDeleteAppointment() { return 0; }
    virtual int canMoveAppointment() { return 0; }
    virtual int isAppointmentLinked(const zekString& appointmentId) { return 0; }
    virtual int canLinkAppointment(const zekString& appointmentId) { return 0; }
    virtual int selectCustomer(zekString& customerId, zekString& customerName) { return 0; }
    virtual int createCustomer(zekString& customerId, zekString& customerName) { return 0; }
    virtual int usesServices() { return 0; }
    // Category id as first text (key), name as second (label).
    virtual int loadServiceCategories(std::vector<zekProperty>& categories) { return 0; }
    // Service id, name and length in minutes (firstInt).
    virtual int loadCategoryServices(const zekString& categoryId, std::vector<zekProperty>& services) {
        return 0;
    }
    virtual int loadProviderServices(const zekString& providerId, std::vector<zekString>& serviceIds) {
        return 0;
    }
    virtual int saveNewAppointment(const zekString& date, const zekString& scheduleeId,
                                   const zekString& customerId, const zekString& customerName,
                                   const zekString& serviceId, const zekString& serviceName,
                                   const zekString& description, int startHour, int startMinute, int endHour,
                                   int endMinute, const zekString& status,
                                   const zekString& linkedAppointmentId, zekString& newAppointmentId) {
        return 0;
    }
    // True means stored; only then does the scheduler's block follow.
    virtual int moveAppointment(const zekString& date, const zekString& scheduleeId,
                                const zekString& appointmentId, int startHour, int startMinute, int endHour,
                                int endMinute, int lengthInMinutes) {
        return 0;
    }
    virtual int cancelAppointment(const zekString& appointmentId) { return 0; }
    virtual int deleteAppointment(const zekString& appointmentId) { return 0; }
    virtual int beginAppointmentMove(const zekString& appointmentId) { return 0; }
    virtual int unlinkAppointment(const zekString& appointmentId) { return 0; }
    virtual void linkAppointments(const zekString& chosenAppointmentId,
                                  const zekString& clickedAppointmentId) {}
    virtual int isTimeBooked(const zekString& excludedAppointmentId, const zekString& date,
                             const zekString& scheduleeId, int startHour, int startMinute,
                             int lengthInMinutes) {
        return 0;
    }
    virtual int changeAppointmentStatus(const zekString& appointmentId, const zekString& status) { return 0; }
    virtual int getExtraMenuItems(std::vector<zekString>& items, const zekString& appointmentId,
                                  const zekString& status) {
        return 0;
    }
    virtual int extraMenuItemChosen(const zekString& item, const zekString& appointmentId,
                                    const zekString& customerId, const zekString& status) {
        return 0;
    }
    virtual void reloadSchedule() {}
    virtual int isMovePending() { return 0; }
    virtual void emptySpotClicked(const zekString& scheduleeId, int hour, int minute) {}
};
