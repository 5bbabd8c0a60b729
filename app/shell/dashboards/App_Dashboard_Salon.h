#pragma once

#include "app/shell/IDashboard.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "records/operations/Appointment.h"
#include "ui/dialogs/zekCalendarScheduler.h"
#include "ui/dialogs/zekCalendarSchedulerListener.h"
#include "ui/dialogs/zekVerticalCalendar.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/windowing/zekTablePanel.h"

// The salon's appointment book: a month calendar to choose the day, the counter's commands and
// the day schedule with a column per service provider. The schedule draws and edits; every rule
// about appointments (which days may change, chains of linked appointments, checkout into a
// sale) is decided here, through the scheduler's listener.
class App_Dashboard_Salon : public zekTablePanel,
                            public zekActionHandler,
                            public zekSelectionHandler,
                            public zekCalendarSchedulerListener,
                            public IDashboard {
public:
    App_Dashboard_Salon();
    ~App_Dashboard_Salon() override;

    void setCustomerDashboard(ICustomerDashboard* dashboard) { customerDashboard = dashboard; }
    void activate() override {}
    // The front screen's call on the way back from the administration page.
    void refresh() override { reload(); }

    // Time rows from today's business hours, then the providers and appointments of the day shown.
    void reload();
    void loadServiceProviders();
    void loadAppointments(const zekString& date);
    void showCustomerHistory(const zekString& customerId);

    void selectionPerformed(SelectionEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

    // The one writer of new appointments; 1 with the new row's zekuid, else 0 with the message.
    static int createAppointment(const zekString& date, const zekString& providerId,
                                 const zekString& customerId, const zekString& customerName,
                                 const zekString& serviceId, const zekString& serviceName,
                                 const zekString& description, int startHour, int startMinute, int endHour,
                                 int endMinute, const zekString& status, const zekString& linkedToId,
                                 zekString& newId, zekString& error);

    // ---- What the schedule asks ----
    int canCreateAppointment() override { return isDisplayedDateOpen(); }
    int canEditAppointment() override { return isDisplayedDateOpen(); }
    int canCancelAppointment() override { return isDisplayedDateOpen(); }
    int canDeleteAppointment() override { return isDisplayedDateOpen(); }
    int canMoveAppointment() override { return 1; }
    int isAppointmentLinked(const zekString& appointmentId) override;
    int canLinkAppointment(const zekString& appointmentId) override;
    int selectCustomer(zekString& customerId, zekString& customerName) override;
    int createCustomer(zekString& customerId, zekString& customerName) override;
    int usesServices() override { return 1; }
    int loadServiceCategories(std::vector<zekProperty>& categories) override;
    int loadCategoryServices(const zekString& categoryId, std::vector<zekProperty>& services) override;
    int loadProviderServices(const zekString& providerId, std::vector<zekString>& serviceIds) override;
    int saveNewAppointment(const zekString& date, const zekString& providerId, const zekString& customerId,
                           const zekString& customerName, const zekString& serviceId,
                           const zekString& serviceName, const zekString& description, int startHour,
                           int startMinute, int endHour, int endMinute, const zekString& status,
                           const zekString& linkedToId, zekString& newId) override;
    int moveAppointment(const zekString& date, const zekString& providerId, const zekString& appointmentId,
                        int startHour, int startMinute, int endHour, int endMinute,
                        int lengthInMinutes) override;
    int cancelAppointment(const zekString& appointmentId) override;
    int deleteAppointment(const zekString& appointmentId) override;
    int beginAppointmentMove(const zekString& appointmentId) override;
    int unlinkAppointment(const zekString& appointmentId) override;
    void linkAppointments(const zekString& appointmentId, const zekString& targetId) override {
        linkToTarget(appointmentId, targetId);
    }
    // 1 when the appointment now names the target as its root.
    int linkToTarget(const zekString& appointmentId, const zekString& targetId);
    int isTimeBooked(const zekString& excludedId, const zekString& date, const zekString& providerId,
                     int startHour, int startMinute, int lengthInMinutes) override;
    int changeAppointmentStatus(const zekString& appointmentId, const zekString& status) override;
    int getExtraMenuItems(std::vector<zekString>& items, const zekString& appointmentId,
                          const zekString& status) override;
    int extraMenuItemChosen(const zekString& item, const zekString& appointmentId,
                            const zekString& customerId, const zekString& status) override;
    void reloadSchedule() override;
    int isMovePending() override { return movePending; }
    void emptySpotClicked(const zekString& providerId, int hour, int minute) override;

    zekString displayedDate;
    int movePending = 0;
    Appointment moving;
    zekVerticalCalendar calendar;
    zekButtonGrid commands;
    zekCalendarScheduler scheduler;

private:
    void buildComponents();
    void layout();
    void runCommand(const zekString& command);
    void lookUpProduct(int service);
    void clockInOut();
    // 1 when the day shown is today or later: days gone by are read only.
    int isDisplayedDateOpen() const;
    // Applies the step to every member; one error box lists the messages of those that failed.
    int applyToChain(std::vector<Appointment>& chain, int (*step)(Appointment&, zekString&));
    // The chain-wide cancel and delete: the chain's question first, then the one or all.
    int changeChain(const zekString& appointmentId, const zekString& action,
                    int (*step)(Appointment&, zekString&), int reportSingleFailure);

    ICustomerDashboard* customerDashboard = nullptr;
};
