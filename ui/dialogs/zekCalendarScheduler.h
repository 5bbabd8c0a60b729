#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekPoint.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/dialogs/zekCalendarSchedulerListener.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

class AppointmentDialog;

// The salon's day planner: quarter-hour rows by schedulee columns (at most five shown), each
// appointment a block coloured by its status. It stores nothing: it keeps display copies of what
// its owner adds, asks the listener before every change, follows only when the listener agrees,
// and asks it to reload after bookings, cancellations, deletions and unlinks. Ids and status
// codes compare without regard to case. User-interface thread only.
class zekCalendarScheduler : public zekComponent {
public:
    struct TimeRow {
        zekRect rect;
        zekString label;
        int hour = 0;
        int minute = 0;
    };
    struct Schedulee {
        zekRect rect;
        zekString id;
        zekString name;
        zekString date;
        zekColor workingColor;
        zekColor secondColor;
        // Slot numbers (hour x 4 + minute / 15), both inclusive.
        int firstWorkingSlot = 0;
        int lastWorkingSlot = 96;
    };
    struct AppointmentBlock {
        zekRect rect;
        zekString date;
        zekString scheduleeId;
        zekString appointmentId;
        zekString customerId;
        zekString firstLine;
        zekString secondLine;
        zekString status;
        int visible = 0;
        int firstRow = 0;
        int lastRow = 0;
        int lengthInMinutes = 0;
        int column = 0;
        int startHour = 0;
        int startMinute = 0;
        int endHour = 0;
        int endMinute = 0;
        zekColor color;
        zekColor secondColor;
    };
    struct SlotCell {
        zekRect rect;
        int rowIndex = 0;
        int scheduleeIndex = 0;
        // -1 for cells below the last time row.
        int hour = -1;
        int minute = -1;
    };

    zekCalendarScheduler();
    ~zekCalendarScheduler() override;

    // ---- Owner operations ----
    void setListener(zekCalendarSchedulerListener* value) { listener = value; }
    void setDragMoveEnabled(int flag) { dragMoveEnabled = flag; }
    // Empty shows "A P P O I N T M E N T S".
    void setTitle(const zekString& text);
    // One row per quarter hour from the start up to, not including, the end (minutes cut to the
    // quarter below). Out-of-range arguments keep the old rows.
    void setTimeRange(int startHour, int startMinute, int endHour, int endMinute);
    void removeAllSchedulees();
    void addSchedulee(const zekString& id, const zekString& name, const zekString& date,
                      const zekColor& workingColor, const zekColor& secondColor);
    // Two "HHMM" texts, both inclusive; ignored for other lengths or an unknown id.
    void setWorkingHours(const zekString& scheduleeId, const zekString& start, const zekString& end);
    void removeAllAppointments();
    // 0, adding nothing, when no schedulee has the id.
    int addAppointment(const zekString& date, const zekString& appointmentId, const zekString& scheduleeId,
                       const zekString& customerId, const zekString& firstLine, const zekString& secondLine,
                       int startHour, int startMinute, int endHour, int endMinute, const zekString& status,
                       const zekColor& color, const zekColor& secondColor);
    int indexOfSchedulee(const zekString& id) const;

    // ---- Painting ----
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    // The legend entry of one status: swatch and caption; the entry's rectangle is answered.
    zekRect drawLegendEntry(zekDrawable& drawable, const zekRect& strip, int x, int statusIndex);

    // ---- Interaction ----
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;
    int onEscape(KeyEvent& event) override;

    // Moves the block to the row time and column, keeping its length, once the listener stored
    // it; 1 when it moved.
    int moveAppointmentTo(int blockIndex, int hour, int minute, int column);
    // 0 when the last row is already shown.
    int scrollRowsDown(int count);
    // The "Appointment Info" prompt for a block; the block follows when the listener stores it.
    void editAppointmentInfo(int blockIndex);
    // Books new appointments for a cell through the booking dialog.
    void openNewAppointment(const SlotCell& cell);

    // ---- State, for the owner and the tests ----
    const std::vector<TimeRow>& getTimeRows() const { return timeRows; }
    const std::vector<Schedulee>& getSchedulees() const { return schedulees; }
    const std::vector<AppointmentBlock>& getAppointments() const { return blocks; }
    const std::vector<SlotCell>& getCells() const { return cells; }
    int getSelectedIndex() const { return selectedIndex; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    int getFirstVisibleColumn() const { return firstVisibleColumn; }
    int getLastVisibleColumn() const { return lastVisibleColumn; }
    int isShowingCancellations() const { return showCancellations; }
    const zekString& getLinkSource() const { return linkSource; }
    int isDragging() const { return dragging; }
    const zekRect& getLegendRect(int index) const { return legendRects[index]; }
    const zekRect& getCancellationsButton() const { return cancellationsButton; }
    const zekRect& getLeftArrow() const { return leftArrow; }
    const zekRect& getRightArrow() const { return rightArrow; }
    const zekRect& getTitleBar() const { return titleBar; }
    const zekRect& getHeaderRow() const { return headerRow; }
    int getTimeColumnWidth() const { return timeColumnWidth; }
    int getColumnWidth() const { return columnWidth; }

protected:
    // Shows the booking dialog modally; 1 when it was confirmed. Screens without a display
    // (tests) answer it themselves.
    virtual int runAppointmentDialog(AppointmentDialog& dialog);

private:
    void paintRows(zekDrawable& d, int lineHeight, int nowMinutes);
    void paintBlocks(zekDrawable& d, int lineHeight);
    void paintLegend(zekDrawable& d);
    // The topmost visible block under the point; cancelled ones are passed over unless
    // includeCancelled.
    int blockAt(int px, int py, bool includeCancelled) const;
    // The cell under the point (strictly inside for clicks, edges included for dragging).
    const SlotCell* cellAt(int px, int py, bool edgesIncluded) const;
    bool isWorkingCell(const SlotCell& cell) const;
    bool ask(const zekString& text, const zekString& caption);
    void scrollColumns(int step);

    zekCalendarSchedulerListener* listener = nullptr;
    zekString title;
    std::vector<TimeRow> timeRows;
    std::vector<Schedulee> schedulees;
    std::vector<AppointmentBlock> blocks;
    std::vector<SlotCell> cells;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int firstVisibleColumn = 0;
    int lastVisibleColumn = -1;
    int selectedIndex = -1;
    zekPoint lastPointer{-1, -1};
    int dragging = 0;
    int dragMoveEnabled = 0;
    int showCancellations = 0;
    zekString linkSource;
    zekRect legendRects[6];
    zekRect cancellationsButton;
    zekRect leftArrow;
    zekRect rightArrow;
    // The layout of the last paint.
    zekRect titleBar;
    zekRect headerRow;
    zekRect gridArea;
    zekRect legendStrip;
    int timeColumnWidth = 80;
    int columnWidth = 0;
    int visibleRowSlots = 0;
};
