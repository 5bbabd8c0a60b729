#pragma once

#include "records/operations/Reservation.h"
#include "ui/dialogs/zekHorizontalCalendar.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The reservation book: the bookings of the day picked on the date strip, with add, edit and
// delete.
class App_ReservationsPanel : public zekTablePanel, public zekActionHandler, public zekSelectionHandler {
public:
    App_ReservationsPanel();
    ~App_ReservationsPanel() override;

    void loadReservations();
    void actionPerformed(ActionEvent* event) override;
    void selectionPerformed(SelectionEvent* event) override;

    void addReservation();
    void editReservation();
    void deleteReservation();

    zekHorizontalCalendar& getDateStrip() { return dateStrip; }
    zekButtonMenu& getCommands() { return commands; }
    zekGridMemory& getList() { return list; }

private:
    void writeRow(std::int64_t row, const Reservation& reservation);

    zekHorizontalCalendar dateStrip;
    zekButtonMenu commands;
    zekGridMemory list;
};
