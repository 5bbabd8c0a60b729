#pragma once

#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

// "Requested Appointments": the salon's waiting list, oldest first, with the slot search for the
// selected request; a request booked from here leaves the list.
class RequestedAppointmentsDialog : public zekDialog, public zekMouseHandler {
public:
    RequestedAppointmentsDialog();
    ~RequestedAppointmentsDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    // A double click on the list edits the row.
    void mousePerformed(MouseEvent* event) override;

    void reload();
    void editRequest();
    void showSlots();
    void deleteRequest();

    int getResult() const { return result; }

    zekGridDatabase list;
    zekButton slotsButton;
    zekButton editButton;
    zekButton deleteButton;
    zekButton closeButton;

private:
    // The selected row's key; 0 after the warning when no row is selected.
    int selectedId(const zekString& warning, zekString& id);

    int result = 0;
};
