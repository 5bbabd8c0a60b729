/*
 * Checks the event types and the way zekComponent passes them to handlers. The first test looks at
 * the values a new event starts with and at copying. The second connects two components to one
 * Screen, which logs the calls it receives, then compares that log with the events that were
 * fired. The log holds pointers to the events, so they must live as long as the Screen is
 * inspected.
 */
#include "ui/windowing/events.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekComponent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Events, NewEventsHaveEmptyTextsAndNoSource) {
    ActionEvent action;
    SelectionEvent selection;
    WindowEvent window;
    ChangeEvent change;
    FocusEvent focus;
    // Going through the base class checks the fields shared by the five types in one loop.
    const Event* all[] = {&action, &selection, &window, &change, &focus};
    for (const Event* e : all) {
        EXPECT_EQ(e->sourceId, -1);
        EXPECT_EQ(e->id, 0);
        EXPECT_EQ(e->firstText.length(), 0);
        EXPECT_EQ(e->secondText.length(), 0);
    }
    EXPECT_EQ(action.commandText.length() + action.spareText.length(), 0);
    EXPECT_EQ(selection.firstItemText.length() + selection.secondItemText.length(), 0);
    EXPECT_EQ(selection.selectedRow, 0);
    EXPECT_EQ(change.oldText.length() + change.newText.length(), 0);
    EXPECT_EQ(change.row + change.column, 0);

    change.newText = u"12.5";
    change.sourceId = 7;
    // Copied after one field of ChangeEvent itself and one used through Event were set, so both
    // levels must survive the copy.
    ChangeEvent copy(change);
    EXPECT_EQ(copy.newText, zekString(u"12.5"));
    EXPECT_EQ(copy.sourceId, 7);
}

// One handler of every kind, as a dialog is for all of its components.
class Screen : public zekActionHandler,
               public zekSelectionHandler,
               public zekDataChangeHandler,
               public zekMouseHandler {
public:
    void actionPerformed(ActionEvent* event) override { record(event, 'a'); }
    void selectionPerformed(SelectionEvent* event) override { record(event, 's'); }
    void dataChanged(ChangeEvent* event) override { record(event, 'c'); }
    void mousePerformed(MouseEvent* event) override { record(event, 'm'); }

    struct Call {
        char kind;
        std::int64_t sourceId;
        const Event* event;
    };
    std::vector<Call> calls;

private:
    // Reads the source id through the event, so a null event must never get this far.
    void record(Event* event, char kind) { calls.push_back({kind, event->sourceId, event}); }
};

void fireAll(zekComponent& c, ActionEvent& a, SelectionEvent& s, ChangeEvent& ch, MouseEvent& m) {
    c.fireActionEvent(&a);
    c.fireSelectionEvent(&s);
    c.fireDataChangeEvent(&ch);
    c.fireMouseEvent(&m);
}

TEST(Events, FireHelpersReachTheStoredHandlerOnly) {
    zekComponent button;
    zekComponent field;
    Screen screen;
    ActionEvent action;
    SelectionEvent selection;
    ChangeEvent change;
    MouseEvent mouse;

    fireAll(button, action, selection, change, mouse); // no handler: nothing happens
    button.fireActionEvent(nullptr);

    button.setActionHandler(&screen);
    // These three setters hand back the handler now in place, which lets the call be checked
    // directly.
    EXPECT_EQ(button.setSelectionHandler(&screen), &screen);
    EXPECT_EQ(button.setDataChangeHandler(&screen), &screen);
    EXPECT_EQ(button.setMouseHandler(&screen), &screen);
    field.setActionHandler(&screen);

    for (Event* e : std::vector<Event*>{&action, &selection, &change, &mouse}) {
        e->id = button.getId();
        e->sourceId = button.getId();
    }
    fireAll(button, action, selection, change, mouse);
    ActionEvent enter;
    enter.sourceId = field.getId();
    // The field has just an action handler, and its event becomes the fifth call in the log.
    field.fireActionEvent(&enter);
    // A null event is dropped even with a handler set; otherwise there would be a sixth call.
    button.fireActionEvent(nullptr);

    // Four calls from the button and one from the field. ASSERT, because the loop below indexes
    // five entries.
    ASSERT_EQ(screen.calls.size(), 5u);
    const char kinds[] = {'a', 's', 'c', 'm', 'a'};
    const Event* events[] = {&action, &selection, &change, &mouse, &enter};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(screen.calls[i].kind, kinds[i]);
        EXPECT_EQ(screen.calls[i].event, events[i]) << "the sender's own event, not a copy";
    }
    EXPECT_EQ(screen.calls[3].sourceId, button.getId());
    EXPECT_EQ(screen.calls[4].sourceId, field.getId()) << "senders are told apart by source id";

    // Null removes a handler.
    button.setActionHandler(nullptr);
    EXPECT_EQ(button.setMouseHandler(nullptr), nullptr);
    // Both handlers were removed above, so the log must stay at five.
    button.fireActionEvent(&action);
    button.fireMouseEvent(&mouse);
    EXPECT_EQ(screen.calls.size(), 5u);
}

} // namespace
