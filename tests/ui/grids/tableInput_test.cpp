// The data table through the fake native layer: the painted layout, the page that follows the
// selection, keys, presses, the wheel, column resizing, header sorting, button cells and the
// read-only edit state.

#include "tableFixtures.h"

#include "ui/windowing/dialogServices.h"
#include "ui/windowing/windowProc.h"

namespace {

using namespace tabletest;

// Keeps each call as one string, the row, a space and the column name, so a single comparison
// checks the row, the column and the number of calls. A press in row 2 of the column Select
// becomes "2 Select".
class ButtonLog : public zekTableListener {
public:
    void buttonCellPressed(zekTable* table, std::int64_t row, const zekString& column) override {
        presses.push_back(std::to_string(row) + " " + column.toUtf8());
    }
    std::vector<std::string> presses;
};

// Copies three fields out of each event instead of keeping its pointer, so a test can read them
// after the call has returned.
class MouseLog : public zekMouseHandler {
public:
    void mousePerformed(MouseEvent* event) override {
        seen.push_back({event->id, event->sourceId, event->clickCount});
    }
    struct Seen {
        std::int64_t id;
        std::int64_t sourceId;
        int clicks;
    };
    std::vector<Seen> seen;
};

// Stores a copy of each reported change. An empty list is the useful result here: it shows that
// keys sent to a cell in edit state led to no change.
class ChangeRecorder : public zekDataChangeHandler {
public:
    void dataChanged(ChangeEvent* event) override { events.push_back(*event); }
    std::vector<ChangeEvent> events;
};

class TableInputTest : public TableTest {
protected:
    // Three visible columns of equal weight and a hidden one, on count customers.
    void fill(int count) {
        // The highest number is listed first, so row r shows "First" followed by count - r. With
        // 1000 customers row 0 is First1000 and row 999 is First1.
        db.addManyCustomers(count);
        addTableColumn(table, u"FirstName", u"First", 30, 1, 1);
        addTableColumn(table, u"LastName", u"Last", 30, 1);
        // Added third but hidden, so Name moves in front of it: the indexes are FirstName 0,
        // LastName 1, Name 2 and zekuid 3. The tests' column numbers rely on this order.
        addTableColumn(table, u"zekuid", u"Key", 30, 1, 0, 0);
        addTableColumn(table, u"Name", u"Name", 30, 1);
        // A fatal assertion in a helper leaves just the helper. After a failed load the paint is
        // skipped, but the calling test still goes on.
        ASSERT_EQ(table.load(u"Customer", 1), 1);
        // The helpers that press a cell read the rectangles of the last paint, so a test that
        // changes the columns afterwards has to paint again first.
        paint();
    }
    void focusTable() { getApplication().setFocusedComponentId(table.getId()); }
};

// The expected sizes are computed from the font measured at run time, so the test does not depend
// on one machine's fonts. With a line height of 16, a row is 18 high and a one-line header 16 + 16
// / 5 = 19.
TEST_F(TableInputTest, LayoutFollowsTheFontsTheRowCountAndTheCaptions) {
    db.addManyCustomers(7);
    addTableColumn(table, u"FirstName", u"First", 10, 1);
    addTableColumn(table, u"LastName", u"Last", 30, 1, 0, 1, 0, u"", 1);
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    paint();
    zekDrawable measure;
    // Text can be measured once the drawable has an image to work on; one pixel is enough, because
    // nothing is drawn into it.
    measure.getNativeGraphic().createImage(1, 1);
    measure.setFont(u"Arial", 10, 0, 0, 0);
    const int line = measure.getLineHeight(u"M");

    EXPECT_EQ(table.getRowNumberRect().width, 30) << "the measured text is narrower";
    EXPECT_EQ(table.getRowHeight(), line + 2);
    EXPECT_EQ(table.getHeaderRect().height, line + line / 5);
    EXPECT_EQ(table.getHeaderRect().x, table.getRowNumberRect().right() + 1);
    EXPECT_EQ(table.getDataRect().y, table.getHeaderRect().bottom() + 2);
    // The integer division counts whole rows: a data area 100 high with rows of 18 gives a page of
    // 5.
    EXPECT_EQ(table.getPageSize(), table.getDataRect().height / table.getRowHeight());
    // The totals row appears because LastName was added with its totals argument set to 1.
    EXPECT_EQ(table.isTotalsRowShown(), 1);
    EXPECT_EQ(table.getTotalsRect().height, line + 4);
    EXPECT_EQ(table.getTotalsRect().y, table.getDataRect().bottom() + 1);
    EXPECT_EQ(table.getRowRects().size(), static_cast<size_t>(table.getPageSize()));
    const zekRect exportButton = table.getExportButtonRect();
    EXPECT_EQ(exportButton.x, table.getX() + 10);
    EXPECT_EQ(exportButton.y, table.getY() + 10);
    EXPECT_EQ(exportButton.width, 16);
    EXPECT_EQ(exportButton.height, 16);
    // Widths by weight, the last column reaching the header's right edge.
    EXPECT_EQ(table.getColumn(0).width, table.getHeaderRect().width * 10 / 40);
    // Integer division can lose pixels, and the last column takes them up. For a header 567 wide,
    // weight 10 of 40 gives 141, and the second column gets the remaining 426.
    EXPECT_EQ(table.getColumn(1).cellRect.right(), table.getHeaderRect().right());

    // Both values are saved now because the title and the two-line caption added next change the
    // header's position and height.
    const int oneLineHeader = table.getHeaderRect().height;
    const int oneLineTop = table.getHeaderRect().y;
    table.setTitle(u"SEARCH RESULTS");
    addTableColumn(table, u"Name", u"Full\nName", 10, 1);
    paint();
    // One caption with a line break makes the header two lines high for the whole table, not just
    // for its own column.
    EXPECT_EQ(table.getHeaderRect().height, 2 * oneLineHeader);
    measure.setFont(u"Arial", 10, 1, 0, 0);
    EXPECT_EQ(table.getHeaderRect().y, oneLineTop + measure.getLineHeight(u"AAA") + 3)
        << "below the title strip";

    // A narrow table has no export button, and a press there does nothing.
    table.setBounds(table.getX(), table.getY(), 40, 200);
    table.repaint();
    EXPECT_EQ(table.getExportButtonRect().width, 0);
    // An offset of 12 lies inside the area the button had before, which ran from 10 to 26, so the
    // press would open the menu if the button were still active.
    press(table.getX() + 12, table.getY() + 12);
    EXPECT_TRUE(menus.shown.empty());
}

TEST_F(TableInputTest, RowNumberColumnGrowsWithTheRowCount) {
    fill(1000);
    zekDrawable measure;
    measure.getNativeGraphic().createImage(1, 1);
    measure.setFont(u"Arial", 10, 0, 0, 0);
    // For 1000 rows the sample text is "1001M". Its width is used as measured between 30 and 80
    // and is cut to the nearer limit outside that range.
    EXPECT_EQ(table.getRowNumberRect().width, std::clamp(measure.getTextWidth(u"1001M"), 30, 80));
}

TEST_F(TableInputTest, KeysMoveTheSelectionAndThePageFollows) {
    fill(1000);
    pressCell(0, 1);
    const int page = table.getPageSize();
    // The steps need a page of several rows. If a page held one row, the first Down would already
    // have to scroll, and the expected first row 0 would be wrong.
    ASSERT_GT(page, 3);
    struct Step {
        int key;
        std::int64_t row;
        std::int64_t first;
    };
    // Each step starts where the one before ended. With a page of 20, PageDown from row 1 selects
    // 21 and the page becomes rows 2 to 21. End selects 999 with row 980 on top, PageUp then
    // selects 979, which lies above the page and so becomes its first row, and Up goes on to 978.
    const std::vector<Step> steps = {
        {zekKey::Up, 0, 0},
        {zekKey::PageUp, 0, 0},
        {zekKey::Down, 1, 0},
        {zekKey::PageDown, 1 + page, 2},
        {zekKey::End, 999, 1000 - page},
        {zekKey::Down, 999, 1000 - page},
        {zekKey::PageDown, 999, 1000 - page},
        {zekKey::PageUp, 999 - page, 999 - page},
        {zekKey::Up, 998 - page, 998 - page},
        {zekKey::Home, 0, 0},
    };
    for (const Step& step : steps) {
        key(step.key);
        EXPECT_EQ(table.getSelectedRow(), step.row) << step.key;
        EXPECT_EQ(table.getFirstVisibleRow(), step.first) << step.key;
        EXPECT_EQ(table.getSelectedColumn(), 1) << step.key;
    }
    key(zekKey::End);
    EXPECT_EQ(table.getLastVisibleRow(), 999);
    // With a page of 20 the last page starts at row 980, and that row holds First20.
    EXPECT_EQ(value(table.getFirstVisibleRow(), u"FirstName"), "First" + std::to_string(page));

    // The scroll bar's position shows the page starting there, not past the end.
    table.setScrollPos(500);
    EXPECT_EQ(table.getFirstVisibleRow(), 500);
    // Moving the scroll bar also moves the selection to the row asked for, so the selection does
    // not stay behind outside the page.
    EXPECT_EQ(table.getSelectedRow(), 500);
    // Row 999 exists, but a page starting there would be almost empty, so the start is held at the
    // last full page.
    table.setScrollPos(999);
    EXPECT_EQ(table.getFirstVisibleRow(), 1000 - page);
    table.setScrollPos(1000);
    EXPECT_EQ(table.getFirstVisibleRow(), 1000 - page) << "past the rows: ignored";
}

TEST_F(TableInputTest, TabWalksTheVisibleColumnsAndNeverLeavesTheTable) {
    fill(3);
    pressCell(0, 0);
    struct Step {
        int key;
        bool shift;
        std::int64_t row;
        int column;
    };
    // Shift+Tab in the first cell stays put. Tab after the last visible column goes to column 0 of
    // the next row, and Shift+Tab goes back to column 2 of the row above. In the last row there is
    // no next row, so Tab returns to column 0 of the same row. The hidden column 3 is never a
    // stop.
    const std::vector<Step> steps = {
        {zekKey::Tab, true, 0, 0},  {zekKey::Tab, false, 0, 1}, {zekKey::Tab, false, 0, 2},
        {zekKey::Tab, false, 1, 0}, {zekKey::Tab, true, 0, 2},  {zekKey::End, false, 2, 2},
        {zekKey::Tab, false, 2, 0},
    };
    for (const Step& step : steps) {
        key(step.key, step.shift);
        EXPECT_EQ(table.getSelectedRow(), step.row);
        EXPECT_EQ(table.getSelectedColumn(), step.column);
        EXPECT_EQ(getApplication().getFocusedComponentId(), table.getId());
    }
}

TEST_F(TableInputTest, WheelNotchesAddUpAndActAsUpAndDown) {
    fill(50);
    pressCell(5, 0);
    const zekPoint p = cellPoint(5, 0);
    struct Step {
        int delta;
        std::int64_t row;
    };
    // A notch is 120 and positive values move up. 60 is held back, and the next 60 completes a
    // notch, from row 5 to 4. -360 is three notches down, to 7. -100 is held back again until -20
    // completes it, to 8.
    for (const Step& step : std::vector<Step>{{60, 5}, {60, 4}, {-360, 7}, {-100, 7}, {-20, 8}}) {
        NativeMessage message;
        message.kind = NativeMessageKind::MouseWheel;
        // The wheel message carries a position that includes the window's origin, while the press
        // helpers pass positions inside the window, so the origin is added here.
        message.x = p.x + host.native->originX;
        message.y = p.y + host.native->originY;
        message.wheelDelta = step.delta;
        host.native->deliver(message);
        EXPECT_EQ(table.getSelectedRow(), step.row) << step.delta;
    }
}

TEST_F(TableInputTest, ButtonCellsTellTheListenerAndKeepTheColumn) {
    db.addManyCustomers(3);
    addTableColumn(table, u"FirstName", u"First", 30, 1);
    addTableColumn(table, u"Select", u"Select", 10, 17, 1, 1, 4);
    ButtonLog buttons;
    table.setListener(&buttons);
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    paint();
    // Puts the selection in column 0 first. Without this, the later check that a button press
    // leaves the column alone would have nothing to compare with.
    pressCell(0, 0);
    pressCell(2, 1);
    EXPECT_EQ(buttons.presses, std::vector<std::string>({"2 Select"}));
    EXPECT_EQ(table.getSelectedRow(), 2);
    EXPECT_EQ(table.getSelectedColumn(), 0);
    // The value of a button cell is its caption, so it can be read like any other cell.
    EXPECT_EQ(value(2, u"Select"), "Select");
    table.setListener(nullptr);
    // With the listener removed the press has nobody to tell, and the log stays at one entry.
    pressCell(1, 1);
    EXPECT_EQ(buttons.presses.size(), 1u);
}

TEST_F(TableInputTest, HeaderDoubleClicksSortUpThenDownAndRowDoubleClicksAreReported) {
    fill(5);
    MouseLog mice;
    table.setMouseHandler(&mice);
    const zekRect header = table.getColumn(0).cellRect;
    // The helper sends a plain press before the double click. Direction A afterwards shows that
    // the pair counts as one sort: two would already have turned it to D.
    doubleClick(header.x + header.width / 2, header.y + header.height / 2);
    EXPECT_EQ(table.getSortColumn().toUtf8(), "FirstName");
    EXPECT_EQ(table.getSortDirection(), u'A');
    EXPECT_EQ(value(0, u"FirstName"), "First1");
    EXPECT_GT(table.getColumn(0).sortArrowRect.width, 0);
    doubleClick(header.x + header.width / 2, header.y + header.height / 2);
    EXPECT_EQ(table.getSortDirection(), u'D');
    EXPECT_EQ(value(0, u"FirstName"), "First5");
    // Double clicks on the header are used up by sorting and do not reach the mouse handler.
    EXPECT_TRUE(mice.seen.empty());

    const zekPoint p = cellPoint(3, 1);
    doubleClick(p.x, p.y);
    ASSERT_EQ(mice.seen.size(), 1u);
    EXPECT_EQ(mice.seen[0].id, table.getId());
    EXPECT_EQ(mice.seen[0].sourceId, table.getId());
    EXPECT_EQ(mice.seen[0].clicks, 2);
    // The row was selected by the plain press that comes before the double click.
    EXPECT_EQ(table.getSelectedRow(), 3);
}

TEST_F(TableInputTest, DraggingABorderShiftsTheDifferenceToTheColumnsAfterIt) {
    fill(3);
    addTableColumn(table, u"Telephone", u"Phone", 30, 1);
    // The new visible column goes in front of the hidden one, to index 3. It needs a paint to get
    // a width before the widths are noted.
    paint();
    const int before[4] = {table.getColumn(0).width, table.getColumn(1).width, table.getColumn(2).width,
                           table.getColumn(3).width};
    const zekRect middle = table.getColumn(1).cellRect;
    const int y = middle.y + middle.height / 2;
    host.native->mouse(NativeMessageKind::LeftButtonDown, middle.right(), y);
    EXPECT_EQ(table.isResizing(), 1);
    EXPECT_EQ(host.native->cursorKind, 8);
    // Moving the border 30 to the left takes 30 from column 1 and gives 15 to each of the two
    // visible columns after it. The sum stays the same, and column 0 in front of the border is not
    // touched.
    host.native->mouse(NativeMessageKind::MouseMove, middle.right() - 30, y);
    host.native->mouse(NativeMessageKind::LeftButtonUp, middle.right() - 30, y);
    EXPECT_EQ(table.isResizing(), 0);
    EXPECT_EQ(table.getColumn(0).width, before[0]);
    EXPECT_EQ(table.getColumn(1).width, before[1] - 30);
    EXPECT_EQ(table.getColumn(2).width, before[2] + 15);
    EXPECT_EQ(table.getColumn(3).width, before[3] + 15) << "the hidden column after them takes no share";
    // A paint works the widths out again, so the border would jump back here if the drag had
    // changed the widths alone.
    paint();
    EXPECT_EQ(table.getColumn(1).cellRect.right(), middle.right() - 30) << "the widths hold as weights";
}

TEST_F(TableInputTest, AnEditedCellMovesItsCaretButNothingChangesIt) {
    // The space gives the Ctrl+arrow steps a word boundary to stop at: "Ann" starts at position 5
    // of the 8 characters.
    db.addCustomer(u"Mary Ann", u"Lee");
    addTableColumn(table, u"FirstName", u"First", 30, 1, 1);
    addTableColumn(table, u"LastName", u"Last", 30, 1);
    ChangeRecorder changes;
    table.setDataChangeHandler(&changes);
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    paint();
    pressCell(0, 1);
    pressCell(0, 1);
    EXPECT_EQ(table.isCellEditing(), 0) << "not an editable column";
    pressCell(0, 0);
    EXPECT_EQ(table.isCellEditing(), 0) << "the first press selects";
    pressCell(0, 0);
    ASSERT_EQ(table.isCellEditing(), 1);
    struct Step {
        int key;
        bool ctrl;
        int caret;
    };
    // End puts the caret behind the last character, at 8, and Left goes to 7. Ctrl+Left jumps to
    // the start of "Ann" at 5, then to 0. Ctrl+Right returns to 5, Right goes to 6 and Home to 0.
    for (const Step& step : std::vector<Step>{{zekKey::End, false, 8},
                                              {zekKey::Left, false, 7},
                                              {zekKey::Left, true, 5},
                                              {zekKey::Left, true, 0},
                                              {zekKey::Right, true, 5},
                                              {zekKey::Right, false, 6},
                                              {zekKey::Home, false, 0}}) {
        key(step.key, false, step.ctrl);
        EXPECT_EQ(table.getCaret(), step.caret) << step.key;
    }
    // The cell is still in edit state while these keys arrive, so the unchanged value is not just
    // the result of keys sent to an idle table.
    host.native->typed(u'x');
    key(zekKey::Delete);
    key(zekKey::Backspace);
    EXPECT_EQ(value(0, u"FirstName"), "Mary Ann");
    EXPECT_TRUE(changes.events.empty());
    key(zekKey::Tab);
    EXPECT_EQ(table.isCellEditing(), 0) << "the selection moved";
}

TEST_F(TableInputTest, TheCalendarAndTheLookupListLeaveTheValueAsStored) {
    db.addCustomer(u"Pat", u"Lee");
    ASSERT_TRUE(db.records.exec("UPDATE Customer SET DateOfBirth = '20010203'"));
    addTableColumn(table, u"DateOfBirth", u"Born", 30, 7, 1);
    addTableColumn(table, u"LastName", u"Last", 30, 2, 1);
    Dialogs calendar;
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    paint();
    const zekRect born = table.getColumn(0).cellRect;
    const zekRect row = table.getRowRects()[0];
    // Five pixels from the right edge is the cell's button zone, so a single press opens the
    // calendar without selecting the cell first.
    press(born.right() - 5, row.y + 3);
    // The calendar is given the stored date to start from. It answers 19991231 with success, and
    // the cell still keeps 20010203.
    EXPECT_EQ(calendar.dates, std::vector<std::string>({"20010203"}));
    EXPECT_EQ(value(0, u"DateOfBirth"), "20010203");

    pressCell(0, 1);
    pressCell(0, 1);
    ASSERT_EQ(table.isCellEditing(), 1);
    // F1 + 3 is F4, the keyboard's way to open the list of the cell being edited.
    key(zekKey::F1 + 3);
    EXPECT_EQ(table.isDropDownOpen(), 1);
    key(zekKey::Escape);
    EXPECT_EQ(table.isDropDownOpen(), 0);
    const zekRect last = table.getColumn(1).cellRect;
    press(last.right() - 5, row.y + 3);
    EXPECT_EQ(table.isDropDownOpen(), 1) << "the button zone";
    key(zekKey::Down);
    EXPECT_EQ(table.getSelectedRow(), 0);
    pressCell(0, 0);
    EXPECT_EQ(table.isDropDownOpen(), 0) << "a press outside closes it";
    EXPECT_EQ(value(0, u"LastName"), "Lee");
}

TEST_F(TableInputTest, ALoadStartsAgainAtTheFirstRowWithNothingOpen) {
    db.addManyCustomers(200);
    addTableColumn(table, u"FirstName", u"First", 30, 1);
    // As a lookup column it has a list to open, which lets the test bring every piece of state
    // away from its start before loading again.
    addTableColumn(table, u"LastName", u"Last", 30, zekGridType::Lookup, 1);
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    paint();
    pressCell(0, 0);
    key(zekKey::End);
    ASSERT_EQ(table.getSelectedRow(), 199);
    const zekRect last = table.getColumn(1).cellRect;
    const zekRect shown = table.getRowRects()[static_cast<size_t>(199 - table.getFirstVisibleRow())];
    // The press opens the list and also moves the selection from column 0 to column 1, so the
    // reset of the column can be seen too.
    press(last.right() - 5, shown.y + 3);
    ASSERT_EQ(table.isDropDownOpen(), 1);
    ASSERT_EQ(table.getSelectedColumn(), 1);

    // The next search opens on its first page.
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    // Checked before any paint: the load itself resets the selection and closes the list. The
    // paint further down then brings the page back to row 0.
    EXPECT_EQ(table.getSelectedRow(), 0);
    EXPECT_EQ(table.getSelectedColumn(), 0);
    EXPECT_EQ(table.isDropDownOpen(), 0);
    EXPECT_EQ(table.isCellEditing(), 0);
    paint();
    EXPECT_EQ(table.getFirstVisibleRow(), 0);
    EXPECT_EQ(table.getSelectedRow(), 0);
    EXPECT_EQ(table.getDropDownRect().width, 0) << "no list drawn";
}

TEST_F(TableInputTest, PasswordCellsAreDrawnMasked) {
    db.addCustomer(u"Pat", u"Lee", u"", u"s3cret");
    // Six plain stars are stored as ordinary text, as many as "s3cret" has characters, to serve as
    // the picture the masked cell must match.
    ASSERT_TRUE(db.records.exec("UPDATE Customer SET Website = '******'"));
    addTableColumn(table, u"Note", u"Secret", 30, 15);
    addTableColumn(table, u"Website", u"Stars", 30, 1);
    addTableColumn(table, u"FirstName", u"First", 30, 1);
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    // Selects the row through its third cell, so neither of the two compared cells is the selected
    // one and both are painted alike.
    table.selectCell(0, 2);
    paint();
    // Row 0 is selected: both cells in the highlight colours, the same stars in each.
    const zekRect row = table.getRowRects()[0];
    const zekRect secret = table.getColumn(0).cellRect;
    const zekRect stars = table.getColumn(1).cellRect;
    // The loop compares pixels at the same offset in both cells, which makes sense just for equal
    // widths.
    ASSERT_EQ(secret.width, stars.width);
    int inked = 0;
    for (int y = row.y + 1; y < row.bottom(); ++y)
        for (int x = 2; x < secret.width - 2; ++x) {
            const zekColor a = host.pixel(secret.x + x, y);
            const zekColor b = host.pixel(stars.x + x, y);
            ASSERT_TRUE(sameColor(a, b)) << x << "," << y;
            // Counts the pixels that differ from the background. Two blank cells would match as
            // well, so this count is what shows that something was drawn.
            inked += sameColor(a, themeHighlightColor()) ? 0 : 1;
        }
    EXPECT_GT(inked, 10) << "the stars are drawn";
}

TEST_F(TableInputTest, CaptionsAndTheTitleOfferTheirTranslation) {
    fill(3);
    Labels labels;
    table.setTitle(u"RESULTS");
    // The title strip moves the header down, so the caption's rectangle is read after this paint.
    paint();
    const zekRect header = table.getColumn(1).cellRect;
    host.native->mouse(NativeMessageKind::RightButtonDown, header.x + 4, header.y + 4);
    // A height of 8 falls in the title strip above the header, so this press offers the title and
    // not the caption below it.
    host.native->mouse(NativeMessageKind::RightButtonDown, header.x + 4, 8);
    EXPECT_EQ(labels.edits, std::vector<std::string>({"Last asked", "RESULTS asked"}));
    EXPECT_TRUE(menus.shown.empty());
}

} // namespace
