#include "app/editions/App_ReservationsPanel.h"

#include "app/editions/ReservationDialog.h"
#include "app/shell/App_Software.h"
#include "foundation/dates.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <vector>

namespace {

constexpr const char16_t* kKey = u"reservationid";
constexpr const char16_t* kTelephone = u"reservationTelephone";

void fillForm(ReservationDialog& form, zekGridMemory& list, std::int64_t row) {
    list.getValue(row, u"ReservationCount", form.count);
    list.getValue(row, u"ReservationTime", form.time);
    list.getValue(row, u"ReservationName", form.name);
    list.getValue(row, kTelephone, form.telephone);
    list.getValue(row, u"ReservationStatus", form.status);
    list.getValue(row, u"ReservedObject", form.object);
}

void takeForm(Reservation& reservation, const ReservationDialog& form) {
    reservation.ReservationCount = form.count.toInt();
    reservation.ReservationName = form.name;
    reservation.ReservationTelephone = form.telephone;
    reservation.ReservationStatus = form.status;
    reservation.ReservationTime = form.time;
    reservation.ReservedObject = form.object;
}

} // namespace

App_ReservationsPanel::App_ReservationsPanel() {
    setMargins(0, 0, 0, 0);
    for (int size : {FILL, 10, 140}) addColumn(size, -1);
    for (int size : {120, 10, FILL}) addRow(size, -1);
    add(&dateStrip, 0, 0, 3, 1);
    add(&list, 0, 2, 1, 1);
    add(&commands, 2, 2, 1, 1);
    dateStrip.setSelectionHandler(this);
    commands.setActionHandler(this);
    for (const char16_t* command : {u"Add Reservation", u"Edit Reservation", u"Delete Reservation"}) {
        zekString id(command);
        id.replaceAll(u" ", u"");
        commands.addItem(command, id, zekString(), themePanelColor(), themePanelTextColor());
    }
    list.setTitle(u"Reservations");
    const bool restaurant = App_Software::getInstance()->isRestaurant();
    list.addColumn(u"ReservationDate", u"Date", 1, 0, 0, zekGridType::Date);
    list.addColumn(u"ReservationTime", u"Time", 1, 0, 0, zekGridType::Time);
    list.addColumn(u"ReservationName", u"Name", 2, 0, 0, zekGridType::Text);
    list.addColumn(u"ReservationCount", restaurant ? u"#Guests" : u"Guests", 1, 0, 0, zekGridType::Text);
    list.addColumn(u"ReservedObject", u"Table", 1, 0, 0, zekGridType::Text);
    list.addColumn(u"ReservationStatus", u"Status", 1, 0, 0, zekGridType::Text);
    for (const char16_t* hidden : {kKey, kTelephone})
        list.addColumn(hidden, u"Hidden", 1, 0, 0, zekGridType::Text, zekString(), 9, 2,
                       zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    loadReservations();
}

App_ReservationsPanel::~App_ReservationsPanel() = default;

void App_ReservationsPanel::writeRow(std::int64_t row, const Reservation& reservation) {
    list.setValue(row, kKey, reservation.zekuid);
    list.setValue(row, u"ReservationDate", reservation.ReservationDate);
    list.setValue(row, u"ReservationTime", reservation.ReservationTime);
    list.setValue(row, u"ReservationName", reservation.ReservationName);
    list.setValue(row, kTelephone, reservation.ReservationTelephone);
    list.setValue(row, u"ReservationCount", zekString::fromInt(reservation.ReservationCount));
    list.setValue(row, u"ReservedObject", reservation.ReservedObject);
    list.setValue(row, u"ReservationStatus", reservation.ReservationStatus);
}

void App_ReservationsPanel::loadReservations() {
    list.setRepaintEnabled(0);
    list.removeAllRows();
    std::vector<Reservation> day;
    recordLoadList(day, {{u"ReservationDate", dateStrip.getSelectedDate()}});
    for (const Reservation& reservation : day) {
        const std::int64_t row = list.addRow(0);
        if (row >= 0) writeRow(row, reservation);
    }
    list.setRepaintEnabled(1);
}

void App_ReservationsPanel::selectionPerformed(SelectionEvent* event) {
    if (event != nullptr && event->getSourceId() == dateStrip.getId()) loadReservations();
}

void App_ReservationsPanel::actionPerformed(ActionEvent* event) {
    if (event == nullptr || event->getSourceId() != commands.getId()) return;
    if (event->commandText == u"AddReservation")
        addReservation();
    else if (event->commandText == u"EditReservation")
        editReservation();
    else if (event->commandText == u"DeleteReservation")
        deleteReservation();
}

void App_ReservationsPanel::addReservation() {
    ReservationDialog form;
    form.showModal(this);
    if (!form.result) return;
    Reservation reservation;
    takeForm(reservation, form);
    zekString today;
    todayYmd(today);
    reservation.ReservationDate = today;
    reservation.ReservedOn = today;
    reservation.ReservedBy = getApplication().getCurrentUserId();
    zekString message;
    if (!reservation.save(message)) {
        showErrorMessage(message, zekString());
        return;
    }
    const std::int64_t row = list.addRow(0);
    if (row >= 0) writeRow(row, reservation);
}

void App_ReservationsPanel::editReservation() {
    const std::int64_t row = list.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the reservation you wish to edit.",
                         u"Reservation selection missing");
        return;
    }
    zekString key;
    list.getValue(row, kKey, key);
    Reservation reservation;
    if (!reservation.loadByZekuid(key)) {
        showErrorMessage(u"Error retrieving the reservation record", zekString());
        return;
    }
    ReservationDialog form;
    fillForm(form, list, row);
    form.showModal(this);
    if (!form.result) return;
    takeForm(reservation, form);
    zekString message;
    if (!reservation.save(message)) {
        showErrorMessage(message, zekString());
        return;
    }
    writeRow(row, reservation);
}

void App_ReservationsPanel::deleteReservation() {
    const std::int64_t row = list.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the reservation you wish to delete.",
                         u"Reservation selection missing");
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected reservation?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    zekString key;
    list.getValue(row, kKey, key);
    // The row leaves the list only once the booking is really gone from the book.
    if (!Reservation::deactivate(key)) {
        zekString error;
        if (IDatabase* db = getRecordDatabase()) db->getLastError(error);
        showErrorMessage(error, zekString());
        return;
    }
    list.deleteRow(row);
}
