// The combo box and its list over the fake native layer: items, selection and its events, keys,
// the wheel, where the list opens, the list window's keys, mouse and timers, and the short list's
// pop-up menu.

#include "choiceFixtures.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekListHandler.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/colorChecks.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPopupMenu.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for the real menu so that a press on a short list returns at once. It installs itself
// when built and puts the former presenter back when destroyed, so nested instances must end in
// reverse order. Each call records the items and the position, then returns the scripted answer as
// the chosen command.
class MenuScript : public IPopupMenuPresenter {
public:
    MenuScript() { previous = setPopupMenuPresenter(this); }
    ~MenuScript() override { setPopupMenuPresenter(previous); }
    int present(const std::vector<zekPopupMenuItem>& items, int screenX, int screenY, zekWindow*) override {
        ++shows;
        shown = items;
        x = screenX;
        y = screenY;
        return answer;
    }
    IPopupMenuPresenter* previous = nullptr;
    std::vector<zekPopupMenuItem> shown;
    int shows = 0;
    int x = 0;
    int y = 0;
    // Command id handed back by the next call. Ids are the row index plus one, so 3 picks "Item
    // 2", and 0 means that nothing was chosen.
    int answer = 0;
};

// Keeps one box in a dialog window, with a log for its selection events. Tests send input through
// the fake window rather than to the box, so hit testing and focus are exercised as well.
class ComboBoxTest : public ::testing::Test {
protected:
    ComboBoxTest() {
        pinTestFonts();
        // Several tests expect fixed positions that follow from these bounds. The client area
        // starts 10 right and 20 down on the screen, so the point under the field's lower left
        // corner is (20, 142).
        box.setBounds(10, 100, 150, 22);
        box.setSelectionHandler(&events);
        win.hold(box);
    }
    void fill(int count) {
        // The last argument 0 appends, which keeps row i equal to "Item i". A sorted insert would
        // put "Item 10" before "Item 2".
        for (int i = 0; i < count; ++i) box.addItem(zekString(u"Item ") + zekString::fromInt(i), u"", 0);
    }
    std::string selected() {
        zekString text;
        box.getSelectedText(text);
        return text.toUtf8();
    }
    // Presses the field; a list of 20 items or more opens its window.
    FakeNativeWindow* openList() {
        win.press(box.getX() + 20, box.getY() + 5);
        // Read after the press, because opening is what creates the window. Callers check the
        // result for null before they use it.
        return static_cast<FakeNativeWindow*>(box.getList().getNativeWindow());
    }

    WidgetWindow win;
    zekComboBox box;
    SelectionLog events;
};

TEST_F(ComboBoxTest, ItemsInsertSortedWithoutRegardToCaseAndValuesDefaultToTheText) {
    // The 1 asks for a sorted insert. "A" goes before "b", "c" after it, and "a" lands behind the
    // equal "A", which gives A, a, b, c. The next two items pass 0 and stay at the end in the
    // order they were added, Cash before Card.
    for (const char16_t* text : {u"b", u"A", u"c", u"a"}) box.addItem(text, u"", 1);
    box.addItem(u"Cash", u"", 0);
    box.addItem(u"Card", u"CC", 0);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"A", "A"}, {"a", "a"}, {"b", "b"}, {"c", "c"}, {"Cash", "Cash"}, {"Card", "CC"}};
    ASSERT_EQ(box.getItemCount(), 6);
    for (int i = 0; i < 6; ++i) {
        zekString text, value;
        EXPECT_EQ(box.getItem(i, text, value), 1);
        EXPECT_EQ(text.toUtf8(), expected[i].first) << i;
        EXPECT_EQ(value.toUtf8(), expected[i].second) << i;
    }
    // Both strings start out filled, so the check fails if a bad index merely leaves the outputs
    // alone. The sum of the lengths is 0 only when both were emptied.
    zekString text = u"x", value = u"y";
    EXPECT_EQ(box.getItem(6, text, value), 0);
    EXPECT_EQ(text.length() + value.length(), 0);
    EXPECT_EQ(box.indexOfText(u"CASH"), 4);
    EXPECT_EQ(box.indexOfText(u""), -1);
    EXPECT_TRUE(events.seen.empty()) << "adding without a selection reports nothing";
}

TEST_F(ComboBoxTest, EverySelectionChangeReportsOnceAndMarksTheWindowModified) {
    box.addItem(u"Cash", u"", 0);
    box.addItem(u"Card", u"CC", 0);
    // One action with its return value, the text shown afterwards and whether an event is due. The
    // return value and the event are independent: an index out of range returns 0 and still
    // reports, while choosing the same item again returns 1 and stays silent.
    struct Step {
        const char* name;
        std::function<int()> run;
        int result;
        std::string text;
        bool reported;
    };
    // The steps share one box and build on each other, so their order counts. "Empty value clears"
    // reports only because "Card" was selected just before, and "removing all" because index 1
    // was.
    const std::vector<Step> steps = {
        {"value found without regard to case", [&] { return box.selectValue(u"CASH"); }, 1, "Cash", true},
        {"same item again", [&] { return box.selectText(u"cash"); }, 1, "Cash", false},
        {"unknown value", [&] { return box.selectValue(u"Cheque"); }, 0, "Cash", false},
        {"by value", [&] { return box.selectValue(u"cc"); }, 1, "Card", true},
        {"empty value clears", [&] { return box.selectValue(u""); }, 1, "", true},
        {"index", [&] { return box.selectIndex(0); }, 1, "Cash", true},
        {"index out of range clears", [&] { return box.selectIndex(2); }, 0, "", true},
        {"index again", [&] { return box.selectIndex(1); }, 1, "Card", true},
        {"removing all",
         [&] {
             box.removeAllItems();
             return 1;
         },
         1, "", true},
    };
    std::string previous;
    for (const Step& step : steps) {
        // Both the log and the modified flag are reset before the step, so what is found
        // afterwards comes from this step alone.
        events.seen.clear();
        win.dialog.setModified(0);
        EXPECT_EQ(step.run(), step.result) << step.name;
        EXPECT_EQ(selected(), step.text) << step.name;
        // Must stop the test on a mismatch, since the first entry is read below.
        ASSERT_EQ(events.seen.size(), step.reported ? 1u : 0u) << step.name;
        EXPECT_EQ(win.dialog.isModified(), step.reported ? 1 : 0) << step.name;
        if (step.reported) {
            const SeenSelection& e = events.seen[0];
            EXPECT_EQ(e.sourceId, box.getId()) << step.name;
            EXPECT_EQ(e.first, step.text) << step.name;
            EXPECT_EQ(e.previousItem, previous) << step.name;
            EXPECT_EQ(e.newItem, step.text) << step.name;
        }
        // Carried over also for silent steps, where the text is unchanged. After a clearing step
        // it is empty, which is what the next event must give as the previous item.
        previous = step.text;
    }
}

// The box keeps the index, not the item. With b and c present and index 0 selected, inserting "a"
// at row 0 moves "b" to row 1. Index 0 now names "a", and that counts as a change to be reported.
TEST_F(ComboBoxTest, SelectionFollowsTheIndexWhenAnItemIsInsertedBeforeIt) {
    box.addItem(u"b", u"", 1);
    box.addItem(u"c", u"", 1);
    box.selectIndex(0);
    events.seen.clear();
    box.addItem(u"a", u"", 1);
    EXPECT_EQ(selected(), "a");
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0].previousItem, "b");
}

TEST_F(ComboBoxTest, RenameChangesTheItemButNotTheShownSelection) {
    box.addItem(u"Old", u"7", 0);
    box.addItem(u"Other", u"", 0);
    box.selectValue(u"7");
    // The third argument finds the item by its value, "7". The next call leaves that empty and
    // finds its item through the second argument, where "OTHER" matches "Other" because case does
    // not count.
    box.renameItem(u"New", u"", u"7");
    box.renameItem(u"Another", u"OTHER", u"");
    zekString text, value;
    box.getItem(0, text, value);
    EXPECT_EQ(text.toUtf8(), "New");
    box.getItem(1, text, value);
    EXPECT_EQ(text.toUtf8(), "Another");
    // The field goes on showing the text taken when the item was selected. A rename does not reach
    // it until something is selected again.
    EXPECT_EQ(selected(), "Old");
}

TEST_F(ComboBoxTest, RequiredBoxCountsTheFirstItemAsNoChoice) {
    fill(3);
    struct Case {
        int required;
        int index;
        int valid;
    };
    // With the box required, index -1 and index 0 both fail and 1 is the first that passes.
    // Without the requirement even -1 is valid.
    for (const Case& c : std::vector<Case>{{1, -1, 0}, {1, 0, 0}, {1, 1, 1}, {0, -1, 1}, {0, 0, 1}}) {
        box.setRequired(c.required);
        box.selectIndex(c.index);
        EXPECT_EQ(box.validate(), c.valid) << c.required << " " << c.index;
        // The flag says that a validation has taken place, not that it failed, so it is 1 for the
        // valid cases too.
        EXPECT_EQ(box.isValidationShown(), 1);
    }
    box.selectIndex(2);
    EXPECT_EQ(box.isValidationShown(), 0) << "a new selection clears the validated flag";
}

TEST_F(ComboBoxTest, RequiredBoxWithoutAChoiceIsShownLightYellowUntilAValueIsSet) {
    fill(3);
    box.setRequired(1);
    // No component has the focus from here on, so the sampled colour cannot depend on it.
    getApplication().setFocusedComponentId(-1);
    // Samples the window's drawing surface at (135, 105), inside the field. It sees what was
    // painted last, so a change shows here only after the box has repainted.
    auto fieldPixel = [&] {
        zekColor c;
        win.dialog.getGraphics(&win.dialog)
            ->getNativeGraphic()
            .getPixel(box.getX() + box.getWidth() - 25, box.getY() + 5, c);
        return c;
    };
    const zekColor yellow(255, 255, 192);
    // Row 0 is already an invalid choice for a required box, but the yellow has to wait until
    // validate has run.
    box.selectIndex(0);
    box.repaint();
    EXPECT_FALSE(sameColor(fieldPixel(), yellow)) << "not validated yet";
    EXPECT_EQ(box.validate(), 0);
    // Nothing repaints explicitly between the validation and this sample, so validate has to do
    // it. The same holds for the selection below.
    EXPECT_TRUE(sameColor(fieldPixel(), yellow));
    box.selectIndex(1);
    EXPECT_FALSE(sameColor(fieldPixel(), yellow));
}

TEST_F(ComboBoxTest, KeysThroughTheWindowMoveTheSelectionWithoutOpeningAnything) {
    for (const char16_t* text : {u"Apple", u"Avocado", u"Banana", u"blue"}) box.addItem(text, u"", 0);
    // Keys enter at the window and are passed to the focused component, so without this the box
    // would receive none.
    win.focus(box);
    box.selectIndex(0);
    struct Step {
        std::function<void()> input;
        std::string expected;
    };
    FakeNativeWindow& w = *win.native;
    // Each step starts from the row the last one left. A letter looks for the next item after the
    // current one that begins with it, in either case: "b" goes from Avocado to Banana, then "B"
    // to blue. With no match further down, the selection stays.
    const std::vector<Step> steps = {
        {[&] { w.typed('a'); }, "Avocado"},
        {[&] { w.typed('a'); }, "Avocado"}, // no wrap to the top
        {[&] { w.typed('b'); }, "Banana"},
        {[&] { w.typed('B'); }, "blue"},
        {[&] { w.key(zekKey::Up); }, "Banana"},
        {[&] { w.key(zekKey::Home); }, "Apple"},
        {[&] { w.key(zekKey::Up); }, "Apple"},
        {[&] { w.key(zekKey::End); }, "blue"},
        {[&] { w.key(zekKey::Down); }, "blue"},
        {[&] { w.typed('z'); }, "blue"},
        // A list window that never showed pages by one item.
        {[&] { w.key(zekKey::PageUp); }, "Banana"},
        {[&] { w.key(zekKey::PageDown); }, "blue"},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].input();
        EXPECT_EQ(selected(), steps[i].expected) << "step " << i;
    }
    EXPECT_EQ(win.scope.platform.live.size(), 1u) << "no list window opened";
    box.setEnabled(0);
    // The box stands on "blue", the last row, so a Home that got through would show as "Apple".
    w.key(zekKey::Home);
    EXPECT_EQ(selected(), "blue") << "a disabled box ignores keys";
}

// A notch is 120 units and a negative delta moves down. Smaller deltas add up until a notch is
// full.
TEST(ComboBoxWheel, StepsByWholeNotchesAndKeepsTheRemainder) {
    struct Case {
        std::vector<int> deltas;
        int expected;
    };
    // For -90, -90, -60 the first delta moves nothing. The second makes -180, which is one step
    // with -60 left over, and the third completes -120 for the second step. For -50, 170 the net
    // is one notch up, which has no effect at row 0.
    const std::vector<Case> cases = {
        {{-120}, 1},          {{-60, -60}, 1},  {{-60}, 0}, {{-240}, 2},
        {{-90, -90, -60}, 2}, {{-120, 120}, 0}, {{120}, 0}, // at the first item Up does nothing
        {{-50, 170}, 0},
    };
    std::vector<std::unique_ptr<zekComboBox>> boxes; // outlive the window that holds them
    WidgetWindow win;
    for (size_t i = 0; i < cases.size(); ++i) {
        // A new box for each case, so that no remainder of one case leaks into the next.
        auto& fresh = *boxes.emplace_back(std::make_unique<zekComboBox>());
        for (int n = 0; n < 10; ++n) fresh.addItem(zekString::fromInt(n), u"", 0);
        // The boxes are 22 high and 30 apart, so the wheel at 5 below the top of one hits that box
        // and no other.
        const int top = 30 + static_cast<int>(i) * 30;
        fresh.setBounds(300, top, 100, 22);
        win.hold(fresh);
        fresh.selectIndex(0);
        for (int delta : cases[i].deltas) win.wheel(310, top + 5, delta);
        EXPECT_EQ(fresh.getSelectedIndex(), cases[i].expected) << "case " << i;
    }
}

TEST_F(ComboBoxTest, ListOpensBelowTheFieldSizedByTheRoomInTheWindow) {
    // Client area 800 x 600: the window reports 801 x 601.
    struct Case {
        int x, y, w;
        int expectedWidth, expectedHeight;
    };
    // The smallest list height is measured with the list's font instead of written down, because
    // it depends on the font's metrics. The drawable needs an image before it can measure, and 1 x
    // 1 is enough.
    const int oneRow = [] {
        zekDrawable d;
        d.getNativeGraphic().createImage(1, 1);
        d.setFont(u"Arial", 9, 0, 0, 0);
        return d.getLineHeight(u"M") + 7;
    }();
    // At x 600 the list is cut to 801 - 600 - 10 = 191. At x 780 only 11 would remain, so it keeps
    // the field's own width of 150. At y 540 there are 601 - 540 - 22 = 39 pixels below the field
    // and the list takes 30 of them.
    const std::vector<Case> cases = {
        {10, 100, 150, 300, 150},  {600, 100, 150, 191, 150},   {10, 100, 250, 250, 150},
        {10, 540, 150, 300, 30},   {10, 575, 150, 300, oneRow}, // no room: at least one row
        {780, 100, 150, 150, 150},
    };
    fill(25);
    for (const Case& c : cases) {
        box.setBounds(c.x, c.y, c.w, 22);
        FakeNativeWindow* list = openList();
        ASSERT_NE(list, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(list->params.kind, NativeWindowKind::Popup);
        EXPECT_EQ(list->params.owner, win.native);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->placement.x, c.x + 10) << c.x << "," << c.y;
        EXPECT_EQ(list->placement.y, c.y + 22 + 20) << c.x << "," << c.y;
        EXPECT_EQ(list->placement.width, c.expectedWidth) << c.x << "," << c.y;
        EXPECT_EQ(list->placement.height, c.expectedHeight) << c.x << "," << c.y;
        // Closes the list so that the next press opens a new one from the next bounds, instead of
        // meeting one that is still showing.
        list->key(zekKey::Escape);
        EXPECT_FALSE(box.getList().isShowing());
    }
}

TEST_F(ComboBoxTest, ListWindowPicksWithKeysAndClosesWithoutChangeOtherwise) {
    fill(25);
    box.selectIndex(0);
    struct Case {
        const char* name;
        std::function<void(FakeNativeWindow&)> input;
        std::string expected;
    };
    // Arrow keys move only the row inside the list. The box takes it over on Enter or on a press
    // on a row, and each other way of closing drops it. "Item 0" as the expected text therefore
    // means no change and no event.
    const std::vector<Case> cases = {
        {"Down, Down, Enter",
         [](FakeNativeWindow& l) {
             l.key(zekKey::Down);
             l.key(zekKey::Down);
             l.key(zekKey::Enter);
         },
         "Item 2"},
        {"Down then Escape",
         [](FakeNativeWindow& l) {
             l.key(zekKey::Down);
             l.key(zekKey::Escape);
         },
         "Item 0"},
        {"focus lost to another window",
         [](FakeNativeWindow& l) { l.deliver({NativeMessageKind::KillFocus}); }, "Item 0"},
        {"press outside", [](FakeNativeWindow& l) { l.mouse(NativeMessageKind::LeftButtonDown, -20, 40); },
         "Item 0"},
        {"close request", [](FakeNativeWindow& l) { l.deliver({NativeMessageKind::Close}); }, "Item 0"},
        {"End, Enter",
         [](FakeNativeWindow& l) {
             l.key(zekKey::End);
             l.key(zekKey::Enter);
         },
         "Item 24"},
        {"click on the second row",
         [&](FakeNativeWindow& l) {
             // Looked up when the input runs, not when the table is built, because a row has its
             // place on screen only once the list has opened.
             const zekRect row = box.getList().itemAt(1)->rowRect;
             l.mouse(NativeMessageKind::LeftButtonDown, row.x + 3, row.y + 1);
         },
         "Item 1"},
    };
    for (const Case& c : cases) {
        // Goes back to the start row before the log is cleared, so the event of this reset is not
        // counted against the case.
        box.selectIndex(0);
        events.seen.clear();
        FakeNativeWindow* list = openList();
        ASSERT_NE(list, nullptr) << c.name;
        c.input(*list);
        EXPECT_EQ(selected(), c.expected) << c.name;
        EXPECT_EQ(events.seen.size(), c.expected == "Item 0" ? 0u : 1u) << c.name;
        EXPECT_FALSE(box.getList().isShowing()) << c.name;
        // The fake object can still be asked after its window was destroyed, which is how the test
        // tells a closed window from a hidden one.
        EXPECT_FALSE(list->exists()) << c.name;
    }
}

TEST_F(ComboBoxTest, HeldArrowButtonStepsOnItsTimerAndOnceMoreOnRelease) {
    fill(25);
    box.selectIndex(0);
    FakeNativeWindow* list = openList();
    ASSERT_NE(list, nullptr);
    zekDropdownList& dropdown = box.getList();
    const zekRect down = dropdown.getDownButtonRect();
    ASSERT_GT(down.height, 0) << "25 rows do not fit: the scroll bar shows";
    EXPECT_EQ(dropdown.getUpButtonRect().width, 18);

    // The press starts the timer but does not step by itself: two ticks lead from row 0 to row 2,
    // and the release adds the step to row 3. The timer must be gone after the release, or the
    // list would go on moving.
    list->mouse(NativeMessageKind::LeftButtonDown, down.x + 5, down.y + 5);
    ASSERT_EQ(list->timers.count(102), 1u);
    EXPECT_EQ(list->timers[102].interval, 100);
    EXPECT_EQ(dropdown.getActiveTimerId(), 102);
    EXPECT_TRUE(list->tick(102));
    EXPECT_TRUE(list->tick(102));
    EXPECT_EQ(dropdown.getSelectedIndex(), 2);
    list->mouse(NativeMessageKind::LeftButtonUp, down.x + 5, down.y + 5);
    EXPECT_EQ(list->timers.count(102), 0u);
    EXPECT_EQ(dropdown.getActiveTimerId(), -1);
    EXPECT_EQ(dropdown.getSelectedIndex(), 3);
    EXPECT_EQ(selected(), "Item 0") << "stepping is not picking";

    // Down past the last visible row scrolls the view; the up button then repeats upwards.
    for (int i = 0; i < 20; ++i) list->key(zekKey::Down);
    // The twenty steps lead from row 3 to row 23, one short of the last row, so none is lost at
    // the end.
    EXPECT_GT(dropdown.getFirstVisibleRow(), 0);
    const zekRect up = dropdown.getUpButtonRect();
    const int before = dropdown.getSelectedIndex();
    list->mouse(NativeMessageKind::LeftButtonDown, up.x + 5, up.y + 5);
    EXPECT_TRUE(list->tick(101));
    list->mouse(NativeMessageKind::LeftButtonUp, up.x + 5, up.y + 5);
    // One tick and the release make two steps up, from 23 to 21. The wheel delta of -240 below is
    // two notches down and returns to 23.
    EXPECT_EQ(dropdown.getSelectedIndex(), before - 2);

    // The wheel in the list steps by notches.
    NativeMessage wheel;
    wheel.kind = NativeMessageKind::MouseWheel;
    wheel.wheelDelta = -240;
    list->deliver(wheel);
    EXPECT_EQ(dropdown.getSelectedIndex(), before);
    list->key(zekKey::Escape);
}

TEST_F(ComboBoxTest, ListWindowPaintsTheSelectedRowHighlightedAndTheTrack) {
    fill(25);
    box.selectIndex(3);
    FakeNativeWindow* list = openList();
    ASSERT_NE(list, nullptr);
    // The colours are read from the list's back buffer, which exists only once the list has
    // painted.
    ASSERT_NE(list->backBuffer, nullptr);
    zekDropdownList& dropdown = box.getList();
    auto pixel = [&](int px, int py) {
        zekColor c;
        list->backBuffer->getNativeGraphic().getPixel(px, py, c);
        return c;
    };
    const zekRect selectedRow = dropdown.itemAt(3)->rowRect;
    const zekRect otherRow = dropdown.itemAt(4)->rowRect;
    // Row rectangles are filled in by painting. An empty one would make the pixel checks below
    // meaningless, so the test stops here.
    ASSERT_GT(selectedRow.width, 0);
    EXPECT_EQ(selectedRow.x, 5);
    EXPECT_EQ(selectedRow.y, 5 + 3 * selectedRow.height) << "rows follow each other from the top";
    EXPECT_EQ(selectedRow.right() + 1, dropdown.getTrackRect().x) << "rows end at the scroll bar";
    // Taken near the right end of the row, away from the start of the text, so that the background
    // is hit and not a letter.
    EXPECT_TRUE(sameColor(pixel(selectedRow.right() - 2, selectedRow.y + 1), themeHighlightColor()));
    EXPECT_TRUE(sameColor(pixel(otherRow.right() - 2, otherRow.y + 1), zekColor(255, 255, 255)));
    EXPECT_TRUE(sameColor(pixel(2, 2), zekColor(255, 255, 255)));
    EXPECT_TRUE(sameColor(pixel(0, 40), zekColor(128, 128, 128))) << "a thin border";
    const zekRect track = dropdown.getTrackRect();
    const zekRect thumb = dropdown.getThumbRect();
    EXPECT_EQ(thumb.y, track.y) << "the first row shows: the thumb is at the top";
    // A point 3 below the thumb and halfway across the 18 wide bar shows the bare track.
    EXPECT_TRUE(sameColor(pixel(track.x + 9, thumb.bottom() + 3), zekColor(241, 241, 241)));
    list->key(zekKey::Escape);
}

TEST_F(ComboBoxTest, ShortListOpensThePopupMenu) {
    // 19 is the longest list that still uses the menu; from 20 items on the list window opens.
    fill(19);
    MenuScript menu;
    struct Case {
        int answer;
        std::string expected;
    };
    // The answer 0 comes second on purpose: it must leave the "Item 2" of the first case in place
    // rather than clear the selection.
    for (const Case& c : std::vector<Case>{{3, "Item 2"}, {0, "Item 2"}, {19, "Item 18"}}) {
        menu.answer = c.answer;
        win.press(box.getX() + 20, box.getY() + 5);
        EXPECT_EQ(selected(), c.expected) << c.answer;
    }
    EXPECT_EQ(menu.shows, 3);
    ASSERT_EQ(menu.shown.size(), 19u);
    EXPECT_EQ(menu.shown[0].commandId, 1);
    EXPECT_EQ(menu.shown[18].text.toUtf8(), "Item 18");
    EXPECT_EQ(menu.x, 10 + 10);
    EXPECT_EQ(menu.y, 20 + 100 + 22);
    EXPECT_EQ(win.scope.platform.live.size(), 1u) << "no list window";
    box.setEnabled(0);
    win.press(box.getX() + 20, box.getY() + 5);
    EXPECT_EQ(menu.shows, 3) << "a disabled box ignores the press";
}

TEST_F(ComboBoxTest, AddButtonAsksTheScreenForANewRecord) {
    // The handler adds the record and selects it too, since the box only calls it. It receives the
    // box, so one handler can serve several.
    struct Adder : zekListHandler {
        void onAddItem(zekComboBox* comboBox) override {
            comboBox->addItem(u"New", u"", 0);
            comboBox->selectText(u"New");
            ++calls;
        }
        int calls = 0;
    } adder;
    box.setAddButtonHandler(&adder);
    box.setButtonVisible(1);
    zekDrawable d;
    d.getNativeGraphic().createImage(200, 150);
    // The button rectangles are worked out while painting, so the box has to be painted before
    // they are read. The image of 200 x 150 holds the box, which ends at (160, 122).
    box.paint(&d, box.getBounds());
    const zekRect arrow = box.getArrowButtonRect();
    const zekRect add = box.getAddButtonRect();
    // The add button sits directly left of the arrow: it starts arrow.width + 2 before it and is
    // just as wide, so the two touch without overlapping.
    EXPECT_EQ(add.x, arrow.x - arrow.width - 2);
    EXPECT_EQ(add.width, arrow.width + 2);
    win.press(add.x + 3, add.y + 3);
    EXPECT_EQ(adder.calls, 1);
    EXPECT_EQ(selected(), "New");
    EXPECT_EQ(getApplication().getFocusedComponentId(), box.getId());

    box.setButtonVisible(0);
    // Hiding takes effect on the rectangle with the next paint, which empties it.
    box.paint(&d, box.getBounds());
    EXPECT_EQ(box.getAddButtonRect().height, 0) << "a hidden button cannot be hit";
}

TEST(ComboBoxLifetime, BoxDestroyedWhileItsListShowsClosesTheListFirst) {
    pinTestFonts();
    // Held by pointer so that it can be destroyed in the middle of the test, while the window is
    // still alive.
    auto box = std::make_unique<zekComboBox>();
    zekComboBox placeholder;
    WidgetWindow win;
    box->setBounds(10, 100, 150, 22);
    win.hold(*box);
    for (int i = 0; i < 30; ++i) box->addItem(zekString::fromInt(i), u"", 0);
    win.press(15, 105);
    auto* list = static_cast<FakeNativeWindow*>(box->getList().getNativeWindow());
    ASSERT_NE(list, nullptr);
    box->setVisible(0);
    box.reset();
    EXPECT_EQ(win.scope.platform.live.size(), 1u) << "only the dialog is left";
}

} // namespace

namespace {

TEST(ComboBoxLifetime, ListWindowGoesWithItsOwnerWindow) {
    pinTestFonts();
    WidgetWindow win;
    zekComboBox box;
    box.setBounds(10, 100, 150, 22);
    win.hold(box);
    for (int i = 0; i < 30; ++i) box.addItem(zekString::fromInt(i), u"", 0);
    box.selectIndex(4);
    win.press(15, 105);
    ASSERT_TRUE(box.getList().isShowing());
    // Destroys the dialog's native window while the list is open. The list has to notice that its
    // window went with the owner, while the box keeps its selection.
    win.native->destroy();
    EXPECT_FALSE(box.getList().isShowing());
    EXPECT_EQ(box.getSelectedIndex(), 4);
    // Called directly, since no window is left to deliver the key. If it were handled, the row
    // would become 5.
    box.getList().onKey(zekKey::Down);
    EXPECT_EQ(box.getList().getSelectedIndex(), 4) << "a list without its window takes no keys";
}

} // namespace
