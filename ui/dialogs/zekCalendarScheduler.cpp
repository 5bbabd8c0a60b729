/*
 * Holds a day plan as time rows, schedulee columns and appointment blocks, and turns mouse and key
 * input into listener calls. Schedulees must be added before their appointments, since a block is
 * tied to a column index. Clicks are resolved against the rectangles kept in the blocks, cells and
 * buttons. selectedIndex, dragging and linkSource carry a gesture from one event to the next: a
 * press selects, movement drags, and a link begun in the right-click menu ends at a later left
 * click. Blocks are addressed by index, so code that lets the listener reload must find its block
 * again by id.
 */
#include "ui/dialogs/zekCalendarScheduler.h"

#include "foundation/dates.h"
#include "ui/dialogs/AppointmentDialog.h"
#include "ui/windowing/zekPopupMenu.h"

#include <algorithm>

namespace {

constexpr int kMaxVisibleColumns = 5;

// Legend order: the status code each entry sets and its caption.
const char16_t* const kLegendCodes[6] = {u"ACTIVE",    u"WAITING", u"INPROGRESS",
                                         u"COMPLETED", u"NOSHOW",  u"CANCELLED"};
// Runs parallel to kLegendCodes and legendRects: entry 3 asks with "Completed" and stores
// COMPLETED. Reordering one array alone would store a status other than the one the user
// confirmed.
const char16_t* const kLegendCaptions[6] = {u"Scheduled", u"Waiting", u"In Progress",
                                            u"Completed", u"No Show", u"Cancelled"};

bool isCancelled(const zekCalendarScheduler::AppointmentBlock& block) {
    return block.status.equalsNoCase(u"CANCELLED");
}

// "HHMM" to a slot number; false unless four characters.
bool slotOf(const zekString& text, int& slot) {
    if (text.length() != 4) return false;
    // Integer division drops the minutes past the quarter: "1050" gives 50 / 15 = 3 plus 10 * 4 =
    // 40, slot 43, which starts at 10:45.
    slot = static_cast<int>(text.substring(2, 2).toLong()) / 15 +
           static_cast<int>(text.substring(0, 2).toLong()) * 4;
    return true;
}

} // namespace

zekCalendarScheduler::zekCalendarScheduler() {
    className = u"zekCalendarScheduler";
}

zekCalendarScheduler::~zekCalendarScheduler() = default;

void zekCalendarScheduler::setTitle(const zekString& text) {
    title = text;
    repaint();
}

void zekCalendarScheduler::setTimeRange(int startHour, int startMinute, int endHour, int endMinute) {
    auto badHour = [](int h) { return h < 0 || h > 23; };
    auto badMinute = [](int m) { return m < 0 || m > 45; };
    // Checked before the old rows are cleared, so a refused range changes nothing. Minutes above
    // 45 are refused too.
    if (badHour(startHour) || badHour(endHour) || endHour < startHour || badMinute(startMinute) ||
        badMinute(endMinute))
        return;
    timeRows.clear();
    // Counts in slots so that hours and quarters need no separate carry. 08:00 to 18:30 runs from
    // slot 32 up to, not including, 74: 42 rows, the last at 18:15. An end that is not after the
    // start leaves no rows.
    for (int slot = startHour * 4 + startMinute / 15; slot < endHour * 4 + endMinute / 15; ++slot) {
        TimeRow row;
        row.hour = slot / 4;
        row.minute = (slot % 4) * 15;
        zekString::format(row.label, u"%02d:%02d", row.hour, row.minute);
        timeRows.push_back(row);
    }
    // The owner sets the range again on every reload: the view stays where the user scrolled it.
    firstVisibleRow = std::min(firstVisibleRow, std::max(0, static_cast<int>(timeRows.size()) - 1));
    repaint();
}

void zekCalendarScheduler::removeAllSchedulees() {
    schedulees.clear();
    // Blocks hold indexes into schedulees, so they cannot outlive the list; the selection in turn
    // is an index into blocks.
    blocks.clear();
    selectedIndex = -1;
    repaint();
}

void zekCalendarScheduler::addSchedulee(const zekString& id, const zekString& name, const zekString& date,
                                        const zekColor& workingColor, const zekColor& secondColor) {
    Schedulee schedulee;
    schedulee.id = id;
    schedulee.name = name;
    schedulee.date = date;
    schedulee.workingColor = workingColor;
    schedulee.secondColor = secondColor;
    // The order of the calls is the order of the columns. Ids are not checked for duplicates:
    // indexOfSchedulee finds the first match, so appointments of a repeated id go to its first
    // column.
    schedulees.push_back(schedulee);
    repaint();
}

void zekCalendarScheduler::setWorkingHours(const zekString& scheduleeId, const zekString& start,
                                           const zekString& end) {
    int first = 0;
    int last = 0;
    const int index = indexOfSchedulee(scheduleeId);
    // Both texts are parsed before either slot is stored, so a bad end cannot leave a new start
    // beside the old end. "0900" and "1700" give slots 36 and 68, and the cell at 17:00 still
    // counts as working time.
    if (index < 0 || !slotOf(start, first) || !slotOf(end, last)) return;
    schedulees[index].firstWorkingSlot = first;
    schedulees[index].lastWorkingSlot = last;
    repaint();
}

void zekCalendarScheduler::removeAllAppointments() {
    blocks.clear();
    selectedIndex = -1;
    repaint();
}

int zekCalendarScheduler::addAppointment(const zekString& date, const zekString& appointmentId,
                                         const zekString& scheduleeId, const zekString& customerId,
                                         const zekString& firstLine, const zekString& secondLine,
                                         int startHour, int startMinute, int endHour, int endMinute,
                                         const zekString& status, const zekColor& color,
                                         const zekColor& secondColor) {
    const int column = indexOfSchedulee(scheduleeId);
    // Without a column the block could be neither placed nor moved, so it is refused and the
    // caller is told by the 0.
    if (column < 0) return 0;
    AppointmentBlock block;
    block.date = date;
    block.scheduleeId = scheduleeId;
    block.appointmentId = appointmentId;
    block.customerId = customerId;
    block.firstLine = firstLine;
    block.secondLine = secondLine;
    block.status = status;
    block.column = column;
    block.startHour = startHour;
    block.startMinute = startMinute;
    block.endHour = endHour;
    block.endMinute = endMinute;
    // Worked out in minutes since midnight so that the hour needs no borrowing: 10:45 to 11:30 is
    // 690 - 645 = 45.
    block.lengthInMinutes = endHour * 60 + endMinute - (startHour * 60 + startMinute);
    block.color = color;
    block.secondColor = secondColor;
    blocks.push_back(block);
    repaint();
    return 1;
}

int zekCalendarScheduler::indexOfSchedulee(const zekString& id) const {
    for (std::size_t i = 0; i < schedulees.size(); ++i)
        if (schedulees[i].id.equalsNoCase(id)) return static_cast<int>(i);
    return -1;
}

// ---- Hit tests ----

int zekCalendarScheduler::blockAt(int px, int py, bool includeCancelled) const {
    // Walks backwards so that the block added last wins where rectangles overlap.
    for (int i = static_cast<int>(blocks.size()) - 1; i >= 0; --i) {
        const AppointmentBlock& block = blocks[i];
        // A new block starts with visible 0, so it cannot be hit before that flag is set, whatever
        // its rectangle holds.
        if (block.visible == 0 || !block.rect.contains(px, py)) continue;
        if (!includeCancelled && isCancelled(block)) continue;
        return i;
    }
    return -1;
}

const zekCalendarScheduler::SlotCell* zekCalendarScheduler::cellAt(int px, int py, bool edgesIncluded) const {
    for (const SlotCell& cell : cells) {
        const zekRect& r = cell.rect;
        // The strict test leaves a point on the line between two cells without a cell, so a click
        // there does nothing. With edges included, such a point belongs to the first matching cell
        // in the list.
        const bool inside =
            edgesIncluded ? r.contains(px, py) : px > r.x && px < r.right() && py > r.y && py < r.bottom();
        if (inside) return &cell;
    }
    return nullptr;
}

bool zekCalendarScheduler::isWorkingCell(const SlotCell& cell) const {
    // Filler cells carry hour -1. The indexes are checked against the present lists because the
    // cells may come from a layout made before rows or schedulees were replaced.
    if (cell.hour < 0 || cell.rowIndex < 0 || cell.rowIndex >= static_cast<int>(timeRows.size()))
        return false;
    if (cell.scheduleeIndex < 0 || cell.scheduleeIndex >= static_cast<int>(schedulees.size())) return false;
    const Schedulee& s = schedulees[cell.scheduleeIndex];
    const int slot = cell.hour * 4 + cell.minute / 15;
    return slot >= s.firstWorkingSlot && slot <= s.lastWorkingSlot;
}

bool zekCalendarScheduler::ask(const zekString& text, const zekString& caption) {
    return showQuestionMessage(text, caption, 5) == 1;
}

// ---- Mouse ----

void zekCalendarScheduler::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    lastPointer = zekPoint(event.x, event.y);
    const int px = event.x;
    const int py = event.y;
    const int lastSchedulee = static_cast<int>(schedulees.size()) - 1;
    // An arrow that cannot scroll further is not consumed here; the press goes on to the later
    // tests. Using an arrow, the cancellations button or a legend entry also drops a pending link,
    // while scrolling by key or wheel keeps it.
    if (leftArrow.contains(px, py) && firstVisibleColumn > 0) {
        linkSource = zekString();
        scrollColumns(-1);
        return;
    }
    if (rightArrow.contains(px, py) && lastVisibleColumn < lastSchedulee) {
        linkSource = zekString();
        scrollColumns(1);
        return;
    }
    if (cancellationsButton.contains(px, py)) {
        linkSource = zekString();
        showCancellations = showCancellations != 0 ? 0 : 1;
        repaint();
        return;
    }
    // The arrows and the cancellations button work without a listener; everything below has to ask
    // it.
    if (listener == nullptr) return;
    for (int i = 0; i < 6; ++i) {
        if (!legendRects[i].contains(px, py)) continue;
        linkSource = zekString();
        if (selectedIndex < 0) return;
        const zekString caption = kLegendCaptions[i];
        if (!ask(u"Change the status of the selected appointment to [" + caption + u"] ?",
                 u"Confirm Status Change"))
            return;
        // Copied because reloadSchedule may rebuild blocks, after which the old index no longer
        // identifies this appointment.
        const zekString appointmentId = blocks[selectedIndex].appointmentId;
        if (listener->changeAppointmentStatus(appointmentId, kLegendCodes[i]) != 0) {
            blocks[selectedIndex].status = kLegendCodes[i];
            // A cancellation may have changed the whole chain: show what is stored, with the
            // same appointment selected.
            listener->reloadSchedule();
            // Reset first, so that the selection stays empty when the appointment is no longer
            // among the reloaded blocks.
            selectedIndex = -1;
            for (int b = 0; b < static_cast<int>(blocks.size()); ++b)
                if (blocks[b].appointmentId.equalsNoCase(appointmentId)) selectedIndex = b;
            repaint();
        }
        return;
    }
    // Remembered so that a click that changes nothing visible causes no repaint.
    const bool hadSelection = selectedIndex >= 0;
    selectedIndex = -1;
    if (listener->canEditAppointment() == 0) {
        if (hadSelection) repaint();
        return;
    }
    // Cancelled blocks are passed over even while they are shown, so the press reaches a live
    // block beneath them, or the empty cell.
    const int hit = blockAt(px, py, false);
    if (hit >= 0) {
        // With no link pending the press selects the block and arms a drag. With one pending, a
        // different block completes the link, while a press on the source itself leaves the link
        // waiting for another click.
        if (linkSource.length() == 0) {
            selectedIndex = hit;
            dragging = 1;
        } else if (!blocks[hit].appointmentId.equalsNoCase(linkSource)) {
            const zekString source = linkSource;
            // Cleared before the call, so that whatever the listener does, the next press is an
            // ordinary one.
            linkSource = zekString();
            listener->linkAppointments(source, blocks[hit].appointmentId);
        }
        repaint();
        return;
    }
    if (hadSelection) repaint();
    const SlotCell* cell = cellAt(px, py, false);
    // A press on free working time matters only while a move begun from the menu is pending; the
    // listener then receives the target schedulee and time.
    if (cell != nullptr && isWorkingCell(*cell) && listener->isMovePending() != 0)
        listener->emptySpotClicked(schedulees[cell->scheduleeIndex].id, cell->hour, cell->minute);
}

void zekCalendarScheduler::onMouseReleased(MouseEvent&) {
    // Nothing is stored on release: onMouseMoved has already moved the block, cell by cell,
    // through the listener.
    dragging = 0;
    lastPointer = zekPoint(-1, -1);
    repaint();
}

void zekCalendarScheduler::onMouseMoved(MouseEvent& event) {
    if (dragMoveEnabled == 0 || listener == nullptr || listener->canEditAppointment() == 0) return;
    lastPointer = zekPoint(event.x, event.y);
    if (dragging == 0 || selectedIndex < 0) return;
    for (const SlotCell& cell : cells) {
        // Filler cells with hour -1 are skipped, which cellAt would not do. The first real cell
        // under the pointer ends the search, whether or not the listener accepts the move.
        if (!cell.rect.contains(event.x, event.y) || cell.hour < 0) continue;
        if (moveAppointmentTo(selectedIndex, cell.hour, cell.minute, cell.scheduleeIndex) == 1) repaint();
        return;
    }
}

int zekCalendarScheduler::moveAppointmentTo(int blockIndex, int hour, int minute, int column) {
    if (blockIndex < 0 || blockIndex >= static_cast<int>(blocks.size())) return 0;
    if (column < 0 || column >= static_cast<int>(schedulees.size())) return 0;
    AppointmentBlock& block = blocks[blockIndex];
    // Answering 0 here without asking keeps a drag inside one cell from storing the same position
    // with every mouse movement.
    if (hour == block.startHour && minute == block.startMinute && column == block.column) return 0;
    // Shifts the end by the same distance as the start. A block from 10:00 to 10:45 moved to 13:30
    // gives 645 + 810 - 600 = 855, which is 14:15.
    const int newEnd = block.endHour * 60 + block.endMinute + (hour * 60 + minute) -
                       (block.startHour * 60 + block.startMinute);
    const int endHour = newEnd / 60;
    const int endMinute = newEnd % 60;
    if (listener == nullptr ||
        listener->moveAppointment(block.date, schedulees[column].id, block.appointmentId, hour, minute,
                                  endHour, endMinute, block.lengthInMinutes) == 0)
        return 0;
    block.column = column;
    block.scheduleeId = schedulees[column].id;
    block.startHour = hour;
    block.startMinute = minute;
    block.endHour = endHour;
    block.endMinute = endMinute;
    block.lengthInMinutes = newEnd - (hour * 60 + minute);
    return 1;
}

void zekCalendarScheduler::onDoubleClick(MouseEvent& event) {
    requestFocus(this);
    lastPointer = zekPoint(event.x, event.y);
    linkSource = zekString();
    if (leftArrow.contains(event.x, event.y) || rightArrow.contains(event.x, event.y)) {
        // Handled as another press, so that rapid clicks on an arrow keep scrolling.
        onMousePressed(event);
        return;
    }
    if (listener == nullptr || listener->canEditAppointment() == 0) return;
    int cancelledHits = 0;
    for (int i = static_cast<int>(blocks.size()) - 1; i >= 0; --i) {
        const AppointmentBlock& block = blocks[i];
        if (block.visible == 0 || !block.rect.contains(event.x, event.y)) continue;
        // Cancelled blocks are counted, not chosen, so that a live block beneath one can still be
        // opened.
        if (isCancelled(block)) {
            ++cancelledHits;
            continue;
        }
        editAppointmentInfo(i);
        return;
    }
    // While cancellations are shown, a cancelled block covers its cell and nothing is booked
    // there. While they are hidden, the cell counts as free and a new booking may go on.
    if (cancelledHits > 0 && showCancellations != 0) return;
    if (listener->canCreateAppointment() == 0) return;
    // No drag may stay armed when the modal booking dialog opens.
    dragging = 0;
    const SlotCell* cell = cellAt(event.x, event.y, false);
    if (cell != nullptr && isWorkingCell(*cell)) openNewAppointment(*cell);
}

void zekCalendarScheduler::onRightPressed(MouseEvent& event) {
    if (listener == nullptr) return;
    lastPointer = zekPoint(event.x, event.y);
    linkSource = zekString();
    selectedIndex = -1;
    const int hit = blockAt(event.x, event.y, showCancellations != 0);
    if (hit < 0) {
        repaint();
        const SlotCell* found = cellAt(event.x, event.y, false);
        if (found == nullptr || !isWorkingCell(*found) || listener->canCreateAppointment() == 0) return;
        // Copied because the menu runs before the cell is used; the pointer would dangle if cells
        // were refilled meanwhile.
        const SlotCell cell = *found;
        zekPopupMenu menu;
        menu.addItem(u"New Appointment", 1);
        if (menu.show(event.screenX, event.screenY, getWindow()) == 1) openNewAppointment(cell);
        return;
    }
    // A copy for the same reason: its id, customer and status are still needed after the menu and
    // the questions, when blocks may have been rebuilt.
    const AppointmentBlock block = blocks[hit];
    const bool cancelled = isCancelled(block);
    const bool editAllowed = listener->canEditAppointment() != 0;
    const bool cancelAllowed = listener->canCancelAppointment() != 0;
    // Without the right to edit, only a live block that may be cancelled gets a menu. This test
    // comes before the delete and extra items, so those cannot open the menu by themselves.
    if (!editAllowed && (!cancelAllowed || cancelled)) {
        repaint();
        return;
    }
    selectedIndex = hit;
    repaint();

    zekPopupMenu menu;
    int items = 0;
    auto add = [&](const zekString& text, int command, bool separatorFirst) {
        if (separatorFirst) menu.addSeparator();
        menu.addItem(text, command);
        ++items;
    };
    if (editAllowed && !cancelled) add(u"Edit Appointment", 1, false);
    if (!cancelled && listener->canMoveAppointment() != 0) add(u"Move Appointment", 2, false);
    if (cancelAllowed && !cancelled) add(u"Cancel Appointment", 3, true);
    if (!cancelled && listener->isAppointmentLinked(block.appointmentId) != 0)
        add(u"Unlink Appointment", 4, true);
    if (!cancelled && listener->canLinkAppointment(block.appointmentId) != 0)
        add(u"Link Appointment", 5, true);
    // For a cancelled block none of the items above are added, so this is the first one and takes
    // no separator.
    if (listener->canDeleteAppointment() != 0) add(u"Delete Permanently", 6, !cancelled);
    std::vector<zekString> extras;
    listener->getExtraMenuItems(extras, block.appointmentId, block.status);
    // Extra items are numbered from 1000 to stay clear of the fixed commands 1 to 6. The third
    // extra gets 1002, and the default branch below maps it back to extras[2].
    for (std::size_t n = 0; n < extras.size(); ++n) add(extras[n], 1000 + static_cast<int>(n), n == 0);
    if (items == 0) return;

    const int command = menu.show(event.screenX, event.screenY, getWindow());
    int reload = 0;
    switch (command) {
    case 1:
        editAppointmentInfo(hit);
        selectedIndex = -1;
        repaint();
        break;
    case 2:
        // Only announces the move. The target comes from a later left click on a free working
        // cell, which onMousePressed reports while isMovePending answers nonzero.
        listener->beginAppointmentMove(block.appointmentId);
        break;
    case 3:
        if (ask(u"Are you sure you want to cancel the selected appointment?",
                u"Confirm Appointment Cancellation"))
            reload = listener->cancelAppointment(block.appointmentId);
        break;
    case 4:
        if (ask(u"The appointment will be unlinked from its sibling(s), are you sure you want to unlink it?",
                u"Confirm Unlinking"))
            reload = listener->unlinkAppointment(block.appointmentId);
        break;
    case 5:
        // Starts the link; the next left click on another live block completes it in
        // onMousePressed.
        linkSource = block.appointmentId;
        showInformationMessage(u"Click the appointment that you wish to link this appointment to",
                               zekString());
        break;
    case 6:
        if (ask(u"The appointment will be permanently deleted, are you sure you want to delete it?",
                u"Confirm Deletion"))
            reload = listener->deleteAppointment(block.appointmentId);
        break;
    default:
        if (command >= 1000 && command - 1000 < static_cast<int>(extras.size()))
            reload = listener->extraMenuItemChosen(extras[command - 1000], block.appointmentId,
                                                   block.customerId, block.status);
        break;
    }
    // Stays 0 when a question is declined, when the listener answers 0, or when the menu gives no
    // known command, so the schedule is reloaded only after a reported change.
    if (reload != 0) {
        listener->reloadSchedule();
        repaint();
    }
}

// ---- Booking and editing ----

int zekCalendarScheduler::runAppointmentDialog(AppointmentDialog& dialog) {
    dialog.showModal(this);
    return dialog.result;
}

void zekCalendarScheduler::openNewAppointment(const SlotCell& cell) {
    if (cell.scheduleeIndex < 0 || cell.scheduleeIndex >= static_cast<int>(schedulees.size())) {
        showErrorMessage(u"Error retrieving the calendar date", zekString());
        return;
    }
    const Schedulee& schedulee = schedulees[cell.scheduleeIndex];
    AppointmentDialog dialog(listener);
    dialog.setTitle(u"New Appointment");
    // The date comes from the column, since each schedulee carries its own. The cell and the
    // schedulee are read only before the dialog runs, so a change to the lists during it does no
    // harm here.
    dialog.date = schedulee.date;
    for (const Schedulee& s : schedulees) dialog.addServiceProvider(s.id, s.name);
    dialog.serviceProviderId = schedulee.id;
    dialog.startHour = cell.hour;
    dialog.startMinute = cell.minute;
    if (runAppointmentDialog(dialog) != 1 || listener == nullptr) return;
    // One confirmed dialog can hold several lines, each with its own provider, service and times
    // but sharing customer, description and status. Each line is saved as a separate appointment.
    for (const AppointmentLine& line : dialog.lines) {
        zekString newId;
        listener->saveNewAppointment(line.date, line.serviceProviderId, dialog.customerId,
                                     dialog.customerName, line.serviceId, line.serviceName,
                                     dialog.description, line.startHour, line.startMinute, line.endHour,
                                     line.endMinute, dialog.status, zekString(), newId);
    }
    // Reloads once, after the last line. No blocks are added here, so the new bookings appear
    // through the owner's reload.
    listener->reloadSchedule();
}

void zekCalendarScheduler::editAppointmentInfo(int blockIndex) {
    if (blockIndex < 0 || blockIndex >= static_cast<int>(blocks.size()) || listener == nullptr) return;
    std::vector<zekProperty> providers;
    for (const Schedulee& s : schedulees) {
        zekProperty provider;
        provider.key = s.id;
        provider.label = s.name;
        providers.push_back(provider);
    }
    AppointmentBlock& block = blocks[blockIndex];
    zekString start = makeHhmm(block.startHour, block.startMinute);
    zekString length = zekString::fromInt(block.lengthInMinutes);
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int minutes = 0;
    zekString providerId;
    zekString providerName;
    // The answers go into local variables, so a dismissed prompt or a refusal by the listener
    // leaves the block as it was.
    if (askAppointmentInfo(this, providers, block.scheduleeId, zekString(), start, length, startHour,
                           startMinute, endHour, endMinute, minutes, providerId, providerName) != 1)
        return;
    if (listener->moveAppointment(block.date, providerId, block.appointmentId, startHour, startMinute,
                                  endHour, endMinute, minutes) == 0)
        return;
    block.scheduleeId = providerId;
    // An id that no schedulee has would give -1; column 0 is used instead, so the value never
    // becomes a negative index.
    block.column = std::max(0, indexOfSchedulee(providerId));
    block.startHour = startHour;
    block.startMinute = startMinute;
    block.endHour = endHour;
    block.endMinute = endMinute;
    block.lengthInMinutes = minutes;
    repaint();
}

// ---- Scrolling ----

int zekCalendarScheduler::scrollRowsDown(int count) {
    const int lastRow = static_cast<int>(timeRows.size()) - 1;
    if (lastVisibleRow >= lastRow) return 0;
    // Cut to the rows that remain, so a page near the end moves only as far as the last row. With
    // 60 rows and 0 to 39 shown, a count of 40 moves by 20, to rows 20 to 59.
    const int step = std::min(count, lastRow - lastVisibleRow);
    lastVisibleRow += step;
    firstVisibleRow = std::max(0, firstVisibleRow + step);
    return 1;
}

void zekCalendarScheduler::onMouseWheel(MouseEvent& event) {
    KeyEvent key;
    // One row for each wheel event, however large the delta. The blank key event is enough because
    // onUp and onDown do not read it.
    if (event.wheelDelta > 0)
        onUp(key);
    else if (event.wheelDelta < 0)
        onDown(key);
}

int zekCalendarScheduler::onUp(KeyEvent&) {
    // Answers 1 even when nothing moves, as the other scrolling keys do; among the key handlers
    // here only onEscape can answer 0.
    if (firstVisibleRow <= 0) return 1;
    --firstVisibleRow;
    repaint();
    return 1;
}

int zekCalendarScheduler::onDown(KeyEvent&) {
    if (scrollRowsDown(1) != 0) repaint();
    return 1;
}

int zekCalendarScheduler::onPageUp(KeyEvent&) {
    if (firstVisibleRow <= 0) return 1;
    // The first row less the number of rows shown: with 40 to 59 visible, 2 * 40 - 59 - 1 = 20,
    // one page of 20 rows up.
    firstVisibleRow = std::max(0, 2 * firstVisibleRow - lastVisibleRow - 1);
    repaint();
    return 1;
}

int zekCalendarScheduler::onPageDown(KeyEvent&) {
    // The count is the number of rows now shown, both ends included, so the row after the last one
    // becomes the first.
    if (scrollRowsDown(lastVisibleRow - firstVisibleRow + 1) != 0) repaint();
    return 1;
}

int zekCalendarScheduler::onHome(KeyEvent&) {
    if (firstVisibleRow <= 0) return 1;
    firstVisibleRow = 0;
    repaint();
    return 1;
}

int zekCalendarScheduler::onEnd(KeyEvent&) {
    const int lastRow = static_cast<int>(timeRows.size()) - 1;
    if (lastVisibleRow >= lastRow) return 1;
    // Shifts the window by the rows still below it, keeping its height: of 60 rows with 10 to 29
    // shown, 10 + 59 - 29 = 40, so 40 to 59 are shown. It must run before lastVisibleRow is
    // overwritten.
    firstVisibleRow = std::max(0, firstVisibleRow + lastRow - lastVisibleRow);
    lastVisibleRow = lastRow;
    repaint();
    return 1;
}

// Left and Right scroll the columns, with or without a selected block: a block only moves through
// the listener, so that the screen never shows an appointment where it is not stored.
void zekCalendarScheduler::scrollColumns(int step) {
    const int count = static_cast<int>(schedulees.size());
    if ((step < 0 && firstVisibleColumn <= 0) || (step > 0 && lastVisibleColumn >= count - 1)) return;
    firstVisibleColumn += step;
    // The last column follows the first at once, because the limit test above relies on it. With 8
    // schedulees, a first column of 1 gives min(1 + 5 - 1, 7) = 5. The lower clamp bound of 1
    // keeps the width positive.
    lastVisibleColumn =
        std::min(firstVisibleColumn + std::clamp(count, 1, kMaxVisibleColumns) - 1, count - 1);
    repaint();
}

int zekCalendarScheduler::onLeft(KeyEvent&) {
    scrollColumns(-1);
    return 1;
}

int zekCalendarScheduler::onRight(KeyEvent&) {
    scrollColumns(1);
    return 1;
}

int zekCalendarScheduler::onEscape(KeyEvent&) {
    // Answers 1 only when there was a selection to drop. A pending link is left waiting.
    if (selectedIndex < 0) return 0;
    selectedIndex = -1;
    repaint();
    return 1;
}
