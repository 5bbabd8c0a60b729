#pragma once

#include "foundation/zekProperty.h"
#include "foundation/zekString.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

class zekCalendarSchedulerListener;
class zekComponent;
class zekGridMemory;

// One booked service of the booking dialog.
struct AppointmentLine {
    zekString rowId;
    zekString date;
    zekString serviceProviderId;
    zekString serviceProviderName;
    zekString serviceId;
    zekString serviceName;
    int startHour = 0;
    int endHour = 0;
    int startMinute = 0;
    int endMinute = 0;
    int lengthInMinutes = 0;
};

// The "Appointment Info" prompt over the owner: provider, start time and length of one booking.
// providers are ids (key) and names (label). 1 when the user confirmed valid values: the outs are
// filled, startText becomes "HH:MM" and lengthText the chosen length. Errors are shown over the
// owner and answer 0.
int askAppointmentInfo(zekComponent* owner, const std::vector<zekProperty>& providers,
                       const zekString& providerId, const zekString& providerName, zekString& startText,
                       zekString& lengthText, int& startHour, int& startMinute, int& endHour, int& endMinute,
                       int& lengthInMinutes, zekString& outProviderId, zekString& outProviderName);

// The modal booking dialog the scheduler opens on an empty working cell. It writes nothing: it
// gathers a customer, a status, a description and one or more lines, and the scheduler hands
// each line to the listener. With a listener whose usesServices answers true it books services
// picked from category and service buttons; otherwise one described appointment.
class AppointmentDialog : public zekDialog,
                          public zekSelectionHandler,
                          public zekMouseHandler,
                          public zekDataChangeHandler {
public:
    explicit AppointmentDialog(zekCalendarSchedulerListener* listener);
    ~AppointmentDialog() override;

    void addServiceProvider(const zekString& id, const zekString& name);
    const std::vector<zekProperty>& getServiceProviders() const { return providers; }

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void selectionPerformed(SelectionEvent* event) override;
    void mousePerformed(MouseEvent* event) override;
    void dataChanged(ChangeEvent* event) override {}

    // The steps behind the buttons, also run by the tests.
    // A service picked: its id, caption and length in minutes become a line after the prompt.
    int addService(const zekString& serviceId, const zekString& serviceName, const zekString& lengthText);
    // Edits the line with the row id through the prompt; 0 when nothing changed.
    int editLine(const zekString& rowId);
    // Removes the line with the row id after the user confirmed.
    int deleteLine(const zekString& rowId);
    // A date picked in the date strip; earlier than today reverts with a message.
    void pickDate(const zekString& ymd);
    // OK: validates, completes the lines and closes with result 1; 0 keeps the dialog open.
    int confirm();
    // Cancel: asks first; 1 when the dialog closed.
    int cancel();
    // The category, the service list and "Show All Services".
    void chooseCategory(const zekString& categoryId);
    void setShowAllServices(int flag);
    // The services shown as buttons: ids in order.
    const std::vector<zekProperty>& getShownServices() const { return shownServices; }
    int usesServiceForm() const { return servicesForm; }
    // The selected-services grid; null before the contents are built.
    zekGridMemory* getServicesGrid();

    // ---- Fields the opener sets and reads ----
    zekString date;
    zekString serviceProviderId;
    zekString customerId;
    zekString customerName;
    zekString description;
    zekString telephone;
    zekString status = u"ACTIVE";
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int lengthInMinutes = 15;
    std::vector<AppointmentLine> lines;
    int result = 0;

private:
    struct Widgets;
    void buildDescribedForm();
    void buildServicesForm();
    void buildShared();
    void reloadServiceButtons();
    void rebuildGridTitle();
    // 1 when the time is free or the user agreed to double-book it.
    int acceptBooking(const zekString& lineDate, const zekString& providerId, int hour, int minute,
                      int length, const zekString& question);
    zekString imagePath(const char16_t* file) const;
    // The "Appointment Info" prompt for a line, then the double-booking check on testDate; the
    // line takes the answers when both agree.
    int promptLine(AppointmentLine& line, const zekString& providerId, const zekString& providerName,
                   const zekString& testDate);
    std::vector<AppointmentLine>::iterator findLine(const zekString& rowId);
    // The selected-services grid: the row of a line, a line's cells, the selected line's row id.
    std::int64_t gridRowOf(const zekString& rowId);
    void showLine(const AppointmentLine& line);
    zekString selectedRowId();

    zekCalendarSchedulerListener* listener = nullptr;
    std::vector<zekProperty> providers;
    std::vector<zekProperty> services;
    std::vector<zekProperty> shownServices;
    std::vector<zekString> providerServices;
    int nextRowId = 1;
    int servicesForm = 0;
    int categoriesFilled = 0;
    int showAllServices = 1;
    std::unique_ptr<Widgets> widgets;
};
