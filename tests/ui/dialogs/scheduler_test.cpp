/*
 * Checks the calendar scheduler first as a plain model and then painted in a window, driven by
 * mouse and key events handed straight to its handlers. Painting lays out the cells, blocks and
 * buttons, so a test paints before it looks up a rectangle to click. What the scheduler asks of
 * its owner ends in a recording listener, whose calls are compared as one joined text, while
 * message boxes, menus and forms are answered from scripts. The remaining results are read from
 * the appointment list, the scroll position and single pixels.
 */
#include "ui/dialogs/support/calendarFixtures.h"
#include "ui/dialogs/support/schedulerFixtures.h"

#include "foundation/dates.h"

#include <gtest/gtest.h>

namespace {

const zekColor kWorking(255, 255, 255);

TEST(SchedulerModel, TimeRangeRowsAndWorkingHours) {
    struct Range {
        int sh, sm, eh, em;
        size_t rows;
        const char* first;
        const char* last;
    };
    // One row per quarter hour, with the end left out: 10:00 to 18:00 gives 8 x 4 = 32 rows, the
    // last at 17:45. Uneven minutes go down to the quarter, so 9:10 to 9:40 gives 09:00 and 09:15.
    // The order matters, as one scheduler runs through the list: the three entries after that one
    // still show its two rows. Equal start and end leave no rows.
    const Range ranges[] = {
        {10, 0, 18, 0, 32, "10:00", "17:45"}, {9, 10, 9, 40, 2, "09:00", "09:15"},
        {12, 0, 11, 0, 2, "09:00", "09:15"},  {24, 0, 24, 0, 2, "09:00", "09:15"},
        {9, 50, 10, 0, 2, "09:00", "09:15"},  {9, 0, 9, 0, 0, "", ""},
    };
    zekCalendarScheduler s;
    for (const Range& r : ranges) {
        s.setTimeRange(r.sh, r.sm, r.eh, r.em);
        ASSERT_EQ(r.rows, s.getTimeRows().size()) << r.sh << ":" << r.sm;
        // Without rows there is no front() or back() to read.
        if (r.rows == 0) continue;
        EXPECT_EQ(r.first, s.getTimeRows().front().label.toUtf8());
        EXPECT_EQ(r.last, s.getTimeRows().back().label.toUtf8());
    }

    s.addSchedulee(u"E1", u"Ann", u"20260105", kWorking, kWorking);
    struct Hours {
        const char16_t* start;
        const char16_t* end;
        int first, last;
    };
    // Slots count quarter hours from midnight: 09:00 is 9 x 4 = 36, 17:30 is 17 x 4 + 2 = 70, and
    // 23:59 falls into slot 95. A time without four digits makes the whole day working time, even
    // though the other end is well formed.
    const Hours hours[] = {{u"0900", u"1730", 36, 70}, {u"0000", u"2359", 0, 95}, {u"900", u"1730", 0, 95}};
    for (const Hours& h : hours) {
        // The id was added as "E1", so this also shows that ids match in either case.
        s.setWorkingHours(u"e1", h.start, h.end);
        EXPECT_EQ(h.first, s.getSchedulees()[0].firstWorkingSlot);
        EXPECT_EQ(h.last, s.getSchedulees()[0].lastWorkingSlot);
    }
    // An unknown provider is refused and nothing is stored: the appointment at index 0 below is
    // the one of 45 minutes, not this one of 30.
    EXPECT_EQ(0, s.addAppointment(u"20260105", u"A1", u"E9", u"C1", u"Mia", u"Cut", 10, 0, 10, 30, u"ACTIVE",
                                  kWorking, kWorking));
    EXPECT_EQ(1, s.addAppointment(u"20260105", u"A1", u"e1", u"C1", u"Mia", u"Cut", 10, 0, 10, 45, u"ACTIVE",
                                  kWorking, kWorking));
    EXPECT_EQ(45, s.getAppointments()[0].lengthInMinutes);
    // Appointments do not outlive the providers they belong to.
    s.removeAllSchedulees();
    EXPECT_TRUE(s.getAppointments().empty());
}

class SchedulerTest : public ::testing::Test {
protected:
    // Three providers from 10:00 to 18:00, so row 0 is 10:00 and row 4 is 11:00. Message boxes are
    // answered with 1, which confirms, unless a test changes it. The final paint gives the cells
    // their rectangles.
    void SetUp() override {
        scheduler.setListener(&listener);
        scheduler.setTimeRange(10, 0, 18, 0);
        for (const char16_t* id : {u"1", u"2", u"3"})
            scheduler.addSchedulee(id, zekString(u"Provider ") + id, u"20260105", kWorking, kWorking);
        messages.answer = 1;
        host.paint();
    }
    // The customer id is "C" followed by the appointment id. The paint at the end gives the new
    // block its rectangle, so a test can click it at once.
    void book(const char16_t* id, const char16_t* schedulee, int sh, int sm, int eh, int em,
              const char16_t* status = u"ACTIVE") {
        scheduler.addAppointment(u"20260105", id, schedulee, u"C" + zekString(id), u"Mia Lane", u"Haircut",
                                 sh, sm, eh, em, status, kWorking, kWorking);
        host.paint();
    }
    // The row counts from the start of the time range and the column from the first provider, not
    // from the scroll position. A cell scrolled out of view is therefore not found.
    const zekCalendarScheduler::SlotCell& cell(int row, int column) {
        for (const auto& c : scheduler.getCells())
            if (c.rowIndex == row && c.scheduleeIndex == column) return c;
        ADD_FAILURE() << "no cell " << row << "," << column;
        // The failure is already recorded. A reference still has to be returned, so the first cell
        // stands in, which needs a grid that was laid out.
        return scheduler.getCells().front();
    }
    MouseEvent at(int row, int column) { return mouseAt(cell(row, column).rect); }
    void press(MouseEvent event) {
        scheduler.onMousePressed(event);
        scheduler.onMouseReleased(event);
        host.paint();
    }
    void rightClick(MouseEvent event) {
        scheduler.onRightPressed(event);
        host.paint();
    }
    // Samples the lower left corner, two pixels inside.
    zekColor pixelIn(const zekRect& r) { return host.pixel(r.x + 2, r.bottom() - 2); }

    // Has to stay above the host, which is constructed with a reference to it and is destroyed
    // first.
    TestScheduler scheduler;
    RecordingListener listener;
    // The content panel gives its one cell two pixels less than the window.
    WindowHost host{scheduler, 482, 420};
    RecordingMessages messages;
    ScriptedMenus menus;
    ScriptedPrompts prompts;
};

TEST_F(SchedulerTest, LayoutOfColumnsTitleAndHeader) {
    ASSERT_EQ(480, scheduler.getWidth());
    // Three columns of 133 take 399 of the 480 pixels, and the time column gets the remaining 81.
    EXPECT_EQ(133, scheduler.getColumnWidth());
    EXPECT_EQ(81, scheduler.getTimeColumnWidth());
    // The line height depends on the fonts of the machine, so it is measured rather than written
    // down. The small image gives the drawable a surface to measure on.
    zekDrawable probe;
    probe.getNativeGraphic().createImage(10, 10);
    probe.setFont(u"Arial", 10, 0, 0, 0);
    const int line = probe.getLineHeight();
    EXPECT_EQ(std::max(line, 25), scheduler.getTitleBar().height);
    EXPECT_EQ(line + line / 2, scheduler.getHeaderRow().height);
    // While all columns fit, the arrows have no width and cannot be hit.
    EXPECT_TRUE(scheduler.getLeftArrow().width == 0 && scheduler.getRightArrow().width == 0);

    for (const char16_t* id : {u"4", u"5", u"6", u"7", u"8"})
        scheduler.addSchedulee(id, u"More", u"20260105", kWorking, kWorking);
    host.paint();
    // Eight providers would get too little each, so the width stops at 80. Beside the time column
    // of 80 there is room for five, columns 0 to 4.
    EXPECT_EQ(80, scheduler.getColumnWidth());
    EXPECT_EQ(80, scheduler.getTimeColumnWidth());
    EXPECT_EQ(4, scheduler.getLastVisibleColumn());
    // The left arrow is there but disabled: a press scrolls nothing; the right one scrolls.
    press(mouseAt(scheduler.getLeftArrow()));
    EXPECT_EQ(0, scheduler.getFirstVisibleColumn());
    press(mouseAt(scheduler.getRightArrow()));
    EXPECT_EQ(1, scheduler.getFirstVisibleColumn());
    EXPECT_EQ(5, scheduler.getLastVisibleColumn());
}

TEST_F(SchedulerTest, BlocksCoverTheirRowsInTheirStatusColour) {
    book(u"A1", u"1", 10, 15, 11, 0, u"WAITING");
    book(u"A2", u"2", 10, 0, 10, 30, u"mystery");
    const auto& waiting = scheduler.getAppointments()[0];
    // 10:15 is row 1. The end at 11:00 is left out, so the last covered row is 3, which starts at
    // 10:45.
    EXPECT_EQ(1, waiting.firstRow);
    EXPECT_EQ(3, waiting.lastRow);
    EXPECT_EQ(1, waiting.visible);
    // The block leaves one pixel free at the top of its first cell and reaches the bottom of its
    // last.
    EXPECT_EQ(cell(1, 0).rect.y + 1, waiting.rect.y);
    EXPECT_EQ(cell(3, 0).rect.bottom(), waiting.rect.bottom());
    EXPECT_TRUE(sameColor(zekColor(237, 125, 49), pixelIn(waiting.rect)));
    // A status the scheduler does not know still gets a block, in a colour of its own.
    EXPECT_TRUE(sameColor(zekColor(170, 37, 255), pixelIn(scheduler.getAppointments()[1].rect)));

    // Scrolled past its start, the block is drawn from the top of the grid.
    KeyEvent key;
    // Two rows down, row 2 is the first one shown and the block's own first row is hidden.
    scheduler.onDown(key);
    scheduler.onDown(key);
    host.paint();
    EXPECT_EQ(cell(2, 0).rect.y + 1, scheduler.getAppointments()[0].rect.y);
    EXPECT_EQ(cell(2, 0).rect.y, scheduler.getCells().front().rect.y);
}

TEST_F(SchedulerTest, TheCurrentQuarterHourAndAnEmptyDay) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    getNowTime(hour, minute, second);
    // The range below ends at 23:45 in the last hour and has no row for the final quarter. The
    // minute before it is skipped as well, because the clock may move on before the paint.
    if (hour == 23 && minute >= 44) GTEST_SKIP() << "too close to midnight";
    // Shows just the current hour, four rows, or three in the hour before midnight.
    scheduler.setTimeRange(hour, 0, hour == 23 ? 23 : hour + 1, hour == 23 ? 45 : 0);
    host.paint();
    const auto& rows = scheduler.getTimeRows();
    for (size_t j = 0; j < rows.size(); ++j) {
        const zekRect time(0, rows[j].rect.y, scheduler.getTimeColumnWidth(), rows[j].rect.height);
        // At 37 minutes past, 37 / 15 = 2, so only the third time cell may be highlighted.
        const bool now = static_cast<int>(j) == minute / 15;
        EXPECT_EQ(now, sameColor(themeHighlightColor(), host.pixel(time.x + 3, time.y + 3))) << j;
    }

    scheduler.removeAllSchedulees();
    host.paint();
    // Even without providers the layout leaves a cell to paint, in the light face colour.
    const zekRect grid = scheduler.getCells().front().rect;
    EXPECT_TRUE(sameColor(themeLightFaceColor(), host.pixel(grid.x + 5, grid.y + 5)));
}

TEST_F(SchedulerTest, HiddenColumnsAndCancellationsAreNotDrawn) {
    for (const char16_t* id : {u"4", u"5", u"6"})
        scheduler.addSchedulee(id, u"More", u"20260105", kWorking, kWorking);
    book(u"A6", u"6", 10, 0, 11, 0);
    // With six columns only five fit, so the sixth provider's block is stored but marked as not
    // visible.
    EXPECT_EQ(0, scheduler.getAppointments()[0].visible);
    book(u"A7", u"1", 10, 0, 11, 0, u"CANCELLED");
    const auto& cancelled = scheduler.getAppointments()[1];
    // The flag tells only that the block lies within the view. Whether a cancelled block is
    // painted depends on the cancellations button, and so does the width of its legend entry.
    EXPECT_EQ(1, cancelled.visible);
    EXPECT_FALSE(sameColor(zekColor(199, 31, 34), pixelIn(cancelled.rect)));
    EXPECT_EQ(0, scheduler.getLegendRect(5).width);
    press(mouseAt(scheduler.getCancellationsButton()));
    EXPECT_TRUE(sameColor(zekColor(199, 31, 34), pixelIn(scheduler.getAppointments()[1].rect)));
    EXPECT_GT(scheduler.getLegendRect(5).width, 0);
}

TEST_F(SchedulerTest, PressSelectsTheTopmostBlockButNeverACancelledOne) {
    book(u"A1", u"1", 10, 0, 11, 0);
    book(u"A2", u"1", 10, 0, 11, 0);
    press(at(1, 0));
    // Both blocks cover the same cells, and the one booked later lies on top.
    EXPECT_EQ(1, scheduler.getSelectedIndex());
    EXPECT_TRUE(sameColor(themeHighlightColor(), pixelIn(scheduler.getAppointments()[1].rect)));
    book(u"A3", u"2", 10, 0, 11, 0, u"CANCELLED");
    // The cancelled block cannot be selected, and the press also clears the earlier selection.
    press(at(1, 1));
    EXPECT_EQ(-1, scheduler.getSelectedIndex());

    // Without the edit right a press selects nothing, and the menu below lacks its edit entry.
    listener.edit = 0;
    press(at(1, 0));
    EXPECT_EQ(-1, scheduler.getSelectedIndex());
    // Without the edit right a right click still offers the cancellation.
    rightClick(at(1, 0));
    EXPECT_EQ(
        "Move Appointment=2 Separator=1 Cancel Appointment=3 Separator=1 Link Appointment=5 Separator=1 "
        "Delete Permanently=6",
        menus.lastMenu());
    listener.cancel = 0;
    // Emptied so that the check below proves that no menu came up once the cancel right is gone
    // too.
    menus.shown.clear();
    rightClick(at(1, 0));
    EXPECT_TRUE(menus.shown.empty());
}

TEST_F(SchedulerTest, RightClickMenuCommands) {
    listener.linked = 1;
    listener.extras = {u"Checkout"};
    book(u"A1", u"1", 10, 0, 11, 0);
    struct Case {
        int command;
        int answer;
        const char* calls;
    };
    // An answer other than 1 stops the command before the listener hears of it. Cancelling,
    // deleting and the extra entry are followed by a reload; unlinking and starting a move are
    // not. The extra entries are numbered from 1000.
    const Case cases[] = {
        {3, 1, "cancel A1 | reload"},
        {3, 2, ""},
        {4, 1, "unlink A1"},
        {6, 1, "delete A1 | reload"},
        {2, 1, "beginMove A1"},
        {1000, 1, "extra Checkout A1 CA1 ACTIVE | reload"},
        {0, 1, ""},
    };
    for (const Case& c : cases) {
        listener.calls.clear();
        messages.answer = c.answer;
        menus.answers = {c.command};
        rightClick(at(2, 0));
        EXPECT_EQ(c.calls, listener.joined()) << c.command;
        // The right click itself selects the block, even when the menu is dismissed.
        EXPECT_EQ(0, scheduler.getSelectedIndex()) << c.command;
    }
    EXPECT_EQ(
        "Edit Appointment=1 Move Appointment=2 Separator=1 Cancel Appointment=3 Separator=1 "
        "Unlink Appointment=4 Separator=1 Link Appointment=5 Separator=1 Delete Permanently=6 Separator=1 "
        "Checkout=1000",
        menus.lastMenu());
    std::string captions;
    for (const auto& box : messages.boxes) captions += box.caption.toUtf8() + ";";
    // The boxes pile up over all cases. The cancellation appears twice because the refused one
    // asked as well, while the move and the extra entry ask nothing.
    EXPECT_EQ("Confirm Appointment Cancellation;Confirm Appointment Cancellation;Confirm Unlinking;Confirm "
              "Deletion;",
              captions);

    // An empty working cell offers a new booking.
    menus.answers = {1};
    rightClick(at(10, 2));
    EXPECT_EQ("New Appointment=1", menus.lastMenu());
    // Command 1 means editing on a block but a new booking on an empty cell, so here it opens the
    // booking dialog.
    EXPECT_EQ(1, scheduler.dialogsShown);
}

TEST_F(SchedulerTest, CancelledBlocksPassClicksToWhatLiesBelow) {
    book(u"A1", u"1", 10, 0, 11, 0);
    book(u"A2", u"1", 10, 0, 11, 0, u"CANCELLED");
    rightClick(at(1, 0));
    // The cancelled block was booked later and lies on top, but while hidden it lets the click
    // through to the block below.
    EXPECT_EQ(0, scheduler.getSelectedIndex());
    book(u"A3", u"2", 10, 0, 11, 0, u"CANCELLED");
    // Dismisses the menu, so the one dialog counted below comes from the double click alone.
    menus.answers = {0};
    rightClick(at(1, 1));
    EXPECT_EQ("New Appointment=1", menus.lastMenu());
    MouseEvent twice = at(1, 1);
    scheduler.onDoubleClick(twice);
    EXPECT_EQ(1, scheduler.dialogsShown);
    // Shown cancellations: a right click offers only the deletion; a double click books nothing.
    press(mouseAt(scheduler.getCancellationsButton()));
    rightClick(at(1, 1));
    EXPECT_EQ("Delete Permanently=6", menus.lastMenu());
    scheduler.onDoubleClick(twice);
    EXPECT_EQ(1, scheduler.dialogsShown);
}

TEST_F(SchedulerTest, LinkModeEndsOnAnotherBlock) {
    book(u"A1", u"1", 10, 0, 11, 0);
    book(u"A2", u"2", 10, 0, 11, 0);
    menus.answers = {5};
    rightClick(at(1, 0));
    EXPECT_EQ("A1", scheduler.getLinkSource().toUtf8());
    EXPECT_EQ("Click the appointment that you wish to link this appointment to",
              messages.boxes.back().text.toUtf8());
    // Neither the source itself nor an empty cell ends the link mode.
    press(at(1, 0));
    press(at(10, 2));
    EXPECT_EQ("A1", scheduler.getLinkSource().toUtf8());
    press(at(1, 1));
    // The mode ended with the press before, so this one only selects and no second link is
    // recorded.
    press(at(1, 1));
    EXPECT_EQ("link A1 A2", listener.joined());
    EXPECT_EQ("", scheduler.getLinkSource().toUtf8());
}

TEST_F(SchedulerTest, DraggingStoresEachCellThroughTheListener) {
    scheduler.setDragMoveEnabled(1);
    book(u"A1", u"1", 10, 0, 10, 45);
    MouseEvent down = at(1, 0);
    scheduler.onMousePressed(down);
    MouseEvent target = at(5, 1);
    scheduler.onMouseMoved(target);
    // Row 5 is 11:15. The block's start goes to the row under the pointer, although it was grabbed
    // at its second row, and its 45 minutes are kept. The listener is called during the drag, not
    // at the release.
    EXPECT_EQ("move 20260105 2 A1 11:15-12:00 45", listener.joined());
    const auto& moved = scheduler.getAppointments()[0];
    EXPECT_EQ(1, moved.column);
    EXPECT_EQ("2", moved.scheduleeId.toUtf8());
    EXPECT_EQ(11, moved.startHour);
    EXPECT_EQ(15, moved.startMinute);

    // Refused: the block stays; released: no more moves.
    listener.moveAnswer = 0;
    MouseEvent refused = at(8, 2);
    scheduler.onMouseMoved(refused);
    // The listener's refusal keeps the block at its last accepted place, not at the one where the
    // drag began.
    EXPECT_EQ(11, scheduler.getAppointments()[0].startHour);
    scheduler.onMouseReleased(refused);
    // Removes the calls made during the drag, so the check below sees only what follows the
    // release.
    listener.calls.clear();
    scheduler.onMouseMoved(refused);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(0, scheduler.isDragging());
}

TEST_F(SchedulerTest, LegendChangesTheSelectedStatusOnceConfirmed) {
    book(u"A1", u"1", 10, 0, 11, 0);
    press(at(1, 0));
    press(mouseAt(scheduler.getLegendRect(1)));
    EXPECT_EQ("Change the status of the selected appointment to [Waiting] ?",
              messages.boxes.back().text.toUtf8());
    EXPECT_EQ("Confirm Status Change", messages.boxes.back().caption.toUtf8());
    EXPECT_EQ("WAITING", scheduler.getAppointments()[0].status.toUtf8());
    // The question is still confirmed, but the listener refuses: the call is recorded, the status
    // stays WAITING and no reload follows.
    listener.statusAnswer = 0;
    press(mouseAt(scheduler.getLegendRect(3)));
    EXPECT_EQ("WAITING", scheduler.getAppointments()[0].status.toUtf8());
    EXPECT_EQ("status A1 WAITING | reload | status A1 COMPLETED", listener.joined());
}

// Cancelling one appointment of a chain may cancel the others: the schedule is read again and
// the appointment stays selected wherever the reload put it.
TEST_F(SchedulerTest, ALegendChangeShowsTheStoredScheduleAndKeepsTheSelection) {
    book(u"A1", u"1", 10, 0, 11, 0);
    book(u"A2", u"2", 10, 0, 11, 0);
    // Delivers the appointments in the opposite order. A1 goes from index 0 to 1, so a selection
    // kept by index alone would end up on A2.
    listener.onReload = [&] {
        scheduler.removeAllAppointments();
        book(u"A2", u"2", 10, 0, 11, 0, u"CANCELLED");
        book(u"A1", u"1", 10, 0, 11, 0, u"CANCELLED");
    };
    // Needed first, since the legend entry for cancellations has no width until they are shown.
    press(mouseAt(scheduler.getCancellationsButton()));
    press(at(1, 0));
    ASSERT_EQ(0, scheduler.getSelectedIndex());
    press(mouseAt(scheduler.getLegendRect(5)));
    ASSERT_EQ(2u, scheduler.getAppointments().size());
    for (const auto& block : scheduler.getAppointments())
        EXPECT_EQ("CANCELLED", block.status.toUtf8()) << block.appointmentId.toUtf8();
    EXPECT_EQ(1, scheduler.getSelectedIndex());
    EXPECT_EQ("status A1 CANCELLED | reload", listener.joined());
}

TEST_F(SchedulerTest, EmptyCellsServeTheListenersMoveMode) {
    scheduler.setWorkingHours(u"3", u"1200", u"1700");
    listener.movePending = 1;
    // Row 4 is 11:00, before this provider's working hours, and is ignored. Row 9 is 12:15 and is
    // passed to the listener as the new place.
    press(at(4, 2));
    press(at(9, 2));
    EXPECT_EQ("spot 3 12:15", listener.joined());
}

TEST_F(SchedulerTest, KeysScrollRowsAndColumnsButNeverMoveABlock) {
    for (const char16_t* id : {u"4", u"5", u"6", u"7"})
        scheduler.addSchedulee(id, u"More", u"20260105", kWorking, kWorking);
    scheduler.setTimeRange(0, 0, 23, 45);
    host.paint();
    // The first page starts at row 0, so this is the number of rows on a page and the distance one
    // page key should travel.
    const int shown = scheduler.getLastVisibleRow() + 1;
    ASSERT_GT(shown, 3);
    KeyEvent key;
    scheduler.onPageDown(key);
    host.paint();
    EXPECT_EQ(shown, scheduler.getFirstVisibleRow());
    scheduler.onPageUp(key);
    host.paint();
    EXPECT_EQ(0, scheduler.getFirstVisibleRow());
    scheduler.onEnd(key);
    host.paint();
    // The end is left out, so the range has 95 rows, 0 to 94.
    EXPECT_EQ(94, scheduler.getLastVisibleRow());
    scheduler.onHome(key);
    host.paint();
    EXPECT_EQ(0, scheduler.getFirstVisibleRow());

    book(u"A1", u"1", 0, 0, 1, 0);
    press(at(1, 0));
    ASSERT_EQ(0, scheduler.getSelectedIndex());
    scheduler.onRight(key);
    host.paint();
    // With a block selected, the arrow key scrolls the columns and leaves the block where it is.
    EXPECT_EQ(0, scheduler.getAppointments()[0].column);
    EXPECT_EQ(1, scheduler.getFirstVisibleColumn());
    scheduler.onLeft(key);
    // One step more than needed: the scroll stops at the first column.
    scheduler.onLeft(key);
    EXPECT_EQ(0, scheduler.getFirstVisibleColumn());
    EXPECT_TRUE(listener.calls.empty());
    scheduler.onEscape(key);
    EXPECT_EQ(-1, scheduler.getSelectedIndex());
}

// The owner reloads everything after each booking: the rows and columns stay scrolled, and a
// selection does not outlive its block.
TEST_F(SchedulerTest, ReloadKeepsTheView) {
    for (const char16_t* id : {u"4", u"5", u"6", u"7"})
        scheduler.addSchedulee(id, u"More", u"20260105", kWorking, kWorking);
    book(u"A1", u"5", 10, 0, 11, 0);
    KeyEvent key;
    scheduler.onDown(key);
    scheduler.onRight(key);
    scheduler.onRight(key);
    host.paint();
    // Two columns to the right, provider 5 at index 4 is still in view and can be pressed.
    press(mouseAt(scheduler.getAppointments()[0].rect));
    ASSERT_EQ(0, scheduler.getSelectedIndex());
    scheduler.setTimeRange(10, 0, 18, 0);
    // Takes the appointments along, so the selected block is gone and the selection must go with
    // it.
    scheduler.removeAllSchedulees();
    for (const char16_t* id : {u"1", u"2", u"3", u"4", u"5", u"6"})
        scheduler.addSchedulee(id, u"Again", u"20260105", kWorking, kWorking);
    host.paint();
    EXPECT_EQ(1, scheduler.getFirstVisibleRow());
    EXPECT_EQ(2, scheduler.getFirstVisibleColumn());
    // Only six providers come back. Starting at column 2 there is room for five, but the view ends
    // with the last one, index 5, and is not pulled back to fill the space.
    EXPECT_EQ(5, scheduler.getLastVisibleColumn());
    EXPECT_EQ(-1, scheduler.getSelectedIndex());
}

TEST_F(SchedulerTest, PageUpFromRowsEightToNineteenShowsTheTop) {
    scheduler.setTimeRange(0, 0, 23, 45);
    host.paint();
    const int shown = scheduler.getLastVisibleRow() + 1;
    KeyEvent key;
    for (int i = 0; i < 8; ++i) scheduler.onDown(key);
    host.paint();
    EXPECT_EQ(8, scheduler.getFirstVisibleRow());
    EXPECT_EQ(7 + shown, scheduler.getLastVisibleRow());
    scheduler.onPageUp(key);
    host.paint();
    // Page up goes back by the rows shown: 8 - shown, written here as 16 - (7 + shown) - 1. With
    // 12 rows on a page this is -4, which becomes 0. Any page of at least 8 rows therefore reaches
    // the top.
    EXPECT_EQ(std::max(0, 16 - (7 + shown) - 1), scheduler.getFirstVisibleRow());
}

TEST_F(SchedulerTest, DoubleClickEditsThroughTheAppointmentInfoForm) {
    book(u"A1", u"1", 10, 0, 10, 45);
    prompts.answers = {{"stylist", "3"}, {"starttime", "1130"}, {"duration", "60"}};
    MouseEvent twice = at(1, 0);
    scheduler.onDoubleClick(twice);
    ASSERT_EQ(3u, prompts.formFields.size());
    EXPECT_EQ("Service Provider", prompts.formFields[0].caption.toUtf8());
    // The form opens with the block's present values: the provider's id, the start as four digits
    // and the length in minutes.
    EXPECT_EQ("1", prompts.formFields[0].value.toUtf8());
    EXPECT_EQ("1000", prompts.formFields[1].value.toUtf8());
    EXPECT_EQ("45", prompts.formFields[2].value.toUtf8());
    // The end follows from the answers: 11:30 plus 60 minutes is 12:30. Provider 3 is column 2.
    EXPECT_EQ("move 20260105 3 A1 11:30-12:30 60", listener.joined());
    EXPECT_EQ(2, scheduler.getAppointments()[0].column);
    EXPECT_EQ(60, scheduler.getAppointments()[0].lengthInMinutes);

    // A length below 15 is refused before the listener hears of it.
    listener.calls.clear();
    prompts.answers = {{"stylist", "3"}, {"starttime", "1130"}, {"duration", "10"}};
    // The edit moved the block, and only a paint gives it the rectangle to click next.
    host.paint();
    MouseEvent again = mouseAt(scheduler.getAppointments()[0].rect, 2);
    scheduler.onDoubleClick(again);
    EXPECT_EQ("Duration must be in increments of 15 minutes", messages.boxes.back().text.toUtf8());
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(SchedulerTest, NewBookingSavesEachLineAndReloadsOnce) {
    // Plays the user. The first checks show what the dialog is given from the cell: row 2 is 10:30
    // and column 1 is provider 2. Returning 1 confirms the booking.
    scheduler.answerDialog = [](AppointmentDialog& dialog) {
        EXPECT_EQ("20260105", dialog.date.toUtf8());
        EXPECT_EQ("2", dialog.serviceProviderId.toUtf8());
        EXPECT_EQ(10, dialog.startHour);
        EXPECT_EQ(30, dialog.startMinute);
        EXPECT_EQ(3u, dialog.getServiceProviders().size());
        dialog.customerId = u"C9";
        dialog.customerName = u"Ivy";
        dialog.description = u"Note";
        AppointmentLine line;
        line.date = u"20260105";
        line.serviceProviderId = u"2";
        line.serviceId = u"S1";
        line.serviceName = u"Cut";
        line.startHour = 10;
        line.startMinute = 30;
        line.endHour = 11;
        line.endMinute = 0;
        dialog.lines = {line, line};
        // The lines differ only in the provider, so each call below can be matched to its line.
        // Customer and note come from the dialog and are the same for both.
        dialog.lines[1].serviceProviderId = u"3";
        return 1;
    };
    MouseEvent twice = at(2, 1);
    scheduler.onDoubleClick(twice);
    EXPECT_EQ("save 20260105 2 C9 Ivy S1 Cut Note 10:30-11:00 ACTIVE [] | "
              "save 20260105 3 C9 Ivy S1 Cut Note 10:30-11:00 ACTIVE [] | reload",
              listener.joined());
    // Not confirmed, nothing is saved; outside the working hours nothing opens.
    scheduler.answerDialog = nullptr;
    listener.calls.clear();
    scheduler.onDoubleClick(twice);
    EXPECT_TRUE(listener.calls.empty());
    scheduler.setWorkingHours(u"2", u"1200", u"1700");
    scheduler.onDoubleClick(twice);
    // The confirmed and the unconfirmed dialog count. The third double click hits 10:30, before
    // the new start at 12:00, and opens none.
    EXPECT_EQ(2, scheduler.dialogsShown);
}

} // namespace
