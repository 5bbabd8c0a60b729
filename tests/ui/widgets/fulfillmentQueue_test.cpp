// Orders and lines by id, paging of panels, line scrolling by links and the wheel, line changes in
// both modes with the listener accepting, refusing, or removing the line or order as it answers.

#include "itemWidgetFixtures.h"

#include "ui/widgets/zekFulfillmentQueue.h"

#include <gtest/gtest.h>

namespace {

// Records each change and answers with a fixed answer; a step may change the queue meanwhile.
class RecordingKitchen : public zekFulfillmentQueueListener {
public:
    int confirmLineChange(int lineIndex, const zekFulfillmentQueueOrder& order,
                          const zekFulfillmentQueueLine& line, const zekString& text, int quantity,
                          int checked) override {
        // The step runs before order and line are read, so these references must still be good
        // after the queue has removed their originals.
        if (duringAnswer) duringAnswer();
        // Read after the step: copies survive the removal of what they came from.
        calls.push_back(std::to_string(lineIndex) + " " + order.id.toUtf8() + " " + line.id.toUtf8() + " " +
                        text.toUtf8() + " " + std::to_string(quantity) + " " + std::to_string(checked));
        return answer;
    }
    std::vector<std::string> calls;
    // 1 accepts the change, 0 refuses it and makes the queue undo it.
    int answer = 1;
    std::function<void()> duringAnswer;
};

// Writes each line as its id, "+" for a sub-line, the quantity, and "x" if it is checked: "L1=2
// l1+=0".
std::string lineState(const zekFulfillmentQueueOrder& order) {
    std::string text;
    for (const zekFulfillmentQueueLine& line : order.lines) {
        if (!text.empty()) text += " ";
        text += line.id.toUtf8() + (line.subLine ? "+" : "") + "=" + std::to_string(line.quantity) +
                (line.checked ? "x" : "");
    }
    return text;
}

TEST(FulfillmentQueueContent, OrdersAndLinesByIdIgnoringCase) {
    zekFulfillmentQueue queue;
    queue.addOrder(u"o1", u"Order 1 - Table 4");
    queue.addOrder(u"O1", u"again");
    // "O1" equals "o1", so the second order was not added.
    EXPECT_EQ(queue.getOrderCount(), 1);
    queue.addLine(u"O1", u"L1", u"Burger", 2);
    queue.addLine(u"o1", u"L2", u"Fries", 1);
    queue.addLine(u"o1", u"l1", u"Burger", 1); // a second line with the same id
    queue.addLine(u"none", u"L3", u"Soup", 1);
    queue.addSubLine(u"o1", u"L1", u"No onions");
    queue.addSubLine(u"o1", u"missing", u"Extra");
    // After the last line of that id, carrying its id.
    EXPECT_EQ(lineState(queue.getOrders()[0]), "L1=2 L2=1 l1=1 l1+=0");
    // Four lines are in the order, but the sub-line doesn't count. For an unknown order the answer
    // is -1, which keeps it apart from an order with no lines.
    EXPECT_EQ(queue.getMainLineCount(u"O1"), 3);
    EXPECT_EQ(queue.getMainLineCount(u"none"), -1);

    queue.removeLine(u"o1", u"l1");
    // One call removes both lines with this id, whatever their case, and the sub-line that carries
    // it.
    EXPECT_EQ(lineState(queue.getOrders()[0]), "L2=1");

    queue.addOrder(u"o2", u"Order 2");
    queue.addLine(u"o2", u"A", u"Tea", 1);
    queue.addSubLine(u"o2", u"A", u"Lemon");
    queue.removeLine(u"o2", u"A");
    queue.addSubLine(u"o2", u"A", u"Milk");
    // The order stays when its last line goes, so the count is 0 and not -1.
    EXPECT_EQ(queue.getMainLineCount(u"o2"), 0);
    zekString orderId;
    zekString title;
    ASSERT_EQ(queue.getOrder(1, orderId, title), 1);
    EXPECT_EQ(orderId.toUtf8(), "o2");
    // An index past the end or below zero gives 0 and is no error.
    EXPECT_EQ(queue.getOrder(2, orderId, title), 0);
    EXPECT_EQ(queue.getOrder(-1, orderId, title), 0);
    queue.removeOrder(u"O1");
    EXPECT_EQ(queue.getOrderCount(), 1);
    queue.removeAllOrders();
    EXPECT_EQ(queue.getOrderCount(), 0);
}

TEST(FulfillmentQueueContent, ASubLineForARepeatedParentGoesAfterTheLastOccurrence) {
    zekFulfillmentQueue queue;
    queue.addOrder(u"o", u"");
    queue.addLine(u"o", u"P", u"Pizza", 1);
    queue.addLine(u"o", u"Q", u"Salad", 1);
    queue.addLine(u"o", u"P", u"Pizza", 1);
    queue.addLine(u"o", u"R", u"Cake", 1);
    queue.addSubLine(u"o", u"p", u"Extra cheese");
    // The sub-line follows the second P and carries that line's id, "P", not the "p" of the call.
    EXPECT_EQ(lineState(queue.getOrders()[0]), "P=1 Q=1 P=1 P+=0 R=1");
}

class FulfillmentQueueTest : public ::testing::Test {
protected:
    FulfillmentQueueTest() : host(queue, 900, 500) { queue.setListener(&kitchen); }
    // Paints at the end because the panels, check boxes and links get their places during the
    // paint. Line k gets the quantity k + 1.
    void addOrders(int count, int linesEach) {
        for (int i = 0; i < count; ++i) {
            const zekString orderId = u"o" + zekString::fromInt(i);
            queue.addOrder(orderId, u"Order " + zekString::fromInt(i));
            for (int k = 0; k < linesEach; ++k)
                queue.addLine(orderId, u"L" + zekString::fromInt(k), u"Item " + zekString::fromInt(k), k + 1);
        }
        host.paint();
    }
    // Refers into the queue's own list, so a reference taken here must not be used after orders
    // are added or removed.
    const zekFulfillmentQueueOrder& order(int i) { return queue.getOrders()[i]; }
    const zekRect& box(int orderIndex, int line) { return order(orderIndex).lines[line].box; }

    RecordingKitchen kitchen;
    zekFulfillmentQueue queue;
    WindowHost host;
    // Needs host.native, so it has to be declared after the host.
    Input input{*host.native};
};

TEST_F(FulfillmentQueueTest, OrdersPageARowOfPanelsAtATime) {
    addOrders(9, 1);
    EXPECT_EQ(queue.getFirstVisible(), 0);
    EXPECT_EQ(queue.getLastVisible(), 7);
    // A width of 0 means that the link isn't shown. Eight panels fit, so of the nine orders just
    // the last is hidden and only the next link appears.
    EXPECT_EQ(queue.getPrevLinkRect().width, 0);
    ASSERT_GT(queue.getNextLinkRect().width, 0);
    // Panels: 10 pixels apart, four across, two down.
    const zekRect first = order(0).panel;
    EXPECT_EQ(order(1).panel.x, first.x + first.width + 10);
    EXPECT_EQ(order(4).panel.y, first.y + first.height + 10);
    EXPECT_EQ(colorText(host.pixel(first.x, first.y + first.height / 2)), "128,128,128");

    input.click(queue.getNextLinkRect());
    // A step moves by one row of four, not by the eight panels, so orders 4 to 7 go from the
    // second row to the first.
    EXPECT_EQ(queue.getFirstVisible(), 4);
    EXPECT_EQ(queue.getLastVisible(), 8);
    EXPECT_EQ(queue.getNextLinkRect().width, 0);
    ASSERT_GT(queue.getPrevLinkRect().width, 0);
    // Order 8 starts the second row; the three panels after it are empty frames.
    EXPECT_EQ(boxText(order(4).panel), boxText(first));
    EXPECT_EQ(order(8).panel.x, first.x);
    EXPECT_EQ(order(8).panel.y, first.y + first.height + 10);

    queue.requestFocus(&queue);
    input.key(zekKey::Down);
    // Order 8 is already in view, so Down has nowhere to go.
    EXPECT_EQ(queue.getFirstVisible(), 4);
    input.key(zekKey::Up);
    EXPECT_EQ(queue.getFirstVisible(), 0);
    // Moves to order 4 again, so that the link has something to go back to.
    input.key(zekKey::Down);
    input.click(queue.getPrevLinkRect());
    EXPECT_EQ(queue.getFirstVisible(), 0);
}

TEST_F(FulfillmentQueueTest, LinesScrollInsideTheirPanelOneAtATime) {
    addOrders(1, 20);
    // The reference stays good for the whole test, since scrolling neither adds nor removes
    // orders.
    const zekFulfillmentQueueOrder& o = order(0);
    ASSERT_LT(o.lastLine, 19);
    ASSERT_GT(o.nextLink.width, 0);
    EXPECT_EQ(o.prevLink.width, 0);
    const int last = o.lastLine;
    // Two notches arrive in one message, yet the list moves by a single line: the sign counts, not
    // the amount.
    input.wheel(o.panel, -240);
    EXPECT_EQ(o.firstLine, 1);
    EXPECT_EQ(o.lastLine, last + 1);
    input.click(o.nextLink);
    EXPECT_EQ(o.firstLine, 2);
    ASSERT_GT(o.prevLink.width, 0);
    input.click(o.prevLink);
    input.wheel(o.panel, 120);
    EXPECT_EQ(o.firstLine, 0);
    input.wheel(o.panel, 120);
    EXPECT_EQ(o.firstLine, 0);
    while (o.lastLine < 19) input.wheel(o.panel, -120);
    const int end = o.firstLine;
    input.wheel(o.panel, -120);
    EXPECT_EQ(o.firstLine, end);
    EXPECT_EQ(o.nextLink.width, 0);
}

TEST_F(FulfillmentQueueTest, ChangesKeptOrUndoneByTheAnswer) {
    struct Case {
        const char* what;
        int countMode;
        int quantity;
        int answer;
        int presses; // a double click presses twice
        const char* after;
        size_t calls;
    };
    // Counting from 3 with a double click asks twice and ends at 1. A quantity of 0 sends no
    // question and sets no check. In the check box mode the quantity stays at 2 whatever is
    // pressed.
    const std::vector<Case> cases = {
        {"count down to zero checks the line", 1, 1, 1, 1, "L0=0x", 1},
        {"a refused count is undone", 1, 1, 0, 1, "L0=1", 1},
        {"nothing left to count asks nothing", 1, 0, 1, 1, "L0=0", 0},
        {"a double click counts twice", 1, 3, 1, 2, "L0=1", 2},
        {"the check box toggles", 0, 2, 1, 1, "L0=2x", 1},
        {"a refused toggle is undone", 0, 2, 0, 1, "L0=2", 1},
        {"toggling twice", 0, 2, 1, 2, "L0=2", 2},
    };
    for (const Case& k : cases) {
        queue.removeAllOrders();
        kitchen.calls.clear();
        kitchen.answer = k.answer;
        queue.setCountMode(k.countMode);
        queue.addOrder(u"o", u"Order");
        queue.addLine(u"o", u"L0", u"Burger", k.quantity);
        // The click needs the box of the line just added, and the paint is what places it.
        host.paint();
        if (k.presses == 2)
            input.doubleClick(box(0, 0));
        else
            input.click(box(0, 0));
        EXPECT_EQ(lineState(order(0)), k.after) << k.what;
        EXPECT_EQ(kitchen.calls.size(), k.calls) << k.what;
    }
    // What the listener is told: index, order, line, text, new quantity, new checked.
    queue.removeAllOrders();
    kitchen.calls.clear();
    queue.setCountMode(1);
    queue.addOrder(u"o", u"Order");
    queue.addLine(u"o", u"A", u"Soup", 1);
    queue.addSubLine(u"o", u"A", u"Croutons");
    queue.addLine(u"o", u"B", u"Steak", 2);
    host.paint();
    input.click(box(0, 2));
    ASSERT_EQ(kitchen.calls.size(), 1u);
    // The index counts sub-lines too: Soup is 0, Croutons 1 and Steak 2. The quantity is the new
    // one, 2 - 1 = 1.
    EXPECT_EQ(kitchen.calls[0], "2 o B Steak 1 0");
    // Sub-lines have no control.
    input.click(order(0).lines[1].row);
    EXPECT_EQ(kitchen.calls.size(), 1u);
}

TEST_F(FulfillmentQueueTest, TheListenerMayRemoveTheLineOrTheOrderWhileItAnswers) {
    struct Case {
        const char* what;
        std::function<void()> step;
        int answer;
        const char* after; // lines of the order left, "-" when the order is gone
    };
    // With A removed, B moves from index 1 to 0, so an undo by index would hit C; by id it gives B
    // its 2 back. After the refill the new B also stays at 2, not 3, and its sub-line, which has
    // the same id, is left alone.
    const std::vector<Case> cases = {
        {"removes the finished line and keeps the change", [this] { queue.removeLine(u"o", u"B"); }, 1,
         "A=1 C=3"},
        {"removes the line and refuses", [this] { queue.removeLine(u"o", u"B"); }, 0, "A=1 C=3"},
        {"removes the order and refuses", [this] { queue.removeOrder(u"o"); }, 0, "-"},
        {"removes the line before it and refuses: found by id", [this] { queue.removeLine(u"o", u"A"); }, 0,
         "B=2 C=3"},
        {"refills the queue and refuses",
         [this] {
             queue.removeAllOrders();
             queue.addOrder(u"x", u"Other");
             queue.addOrder(u"O", u"Order");
             queue.addLine(u"O", u"B", u"Steak", 2);
             queue.addSubLine(u"O", u"B", u"Rare");
         },
         0, "B=2 B+=0"},
    };
    for (const Case& k : cases) {
        queue.removeAllOrders();
        kitchen.calls.clear();
        queue.setCountMode(1);
        queue.addOrder(u"o", u"Order");
        queue.addLine(u"o", u"A", u"Soup", 1);
        queue.addLine(u"o", u"B", u"Steak", 2);
        queue.addLine(u"o", u"C", u"Pie", 3);
        host.paint();
        kitchen.answer = k.answer;
        // Set after the queue is filled and painted, so that the step acts during the click and on
        // the lines of this case.
        kitchen.duringAnswer = k.step;
        input.click(box(0, 1));
        kitchen.duringAnswer = nullptr;
        ASSERT_EQ(kitchen.calls.size(), 1u) << k.what;
        // The same in each case, though some steps have already removed the line or the order when
        // this text is put together.
        EXPECT_EQ(kitchen.calls[0], "1 o B Steak 1 0") << k.what;
        // Stays "-" if no order with this id is left. The comparison ignores case, so the refilled
        // order "O" is found and "x" is passed over.
        std::string state = "-";
        for (const zekFulfillmentQueueOrder& o : queue.getOrders())
            if (o.id.equalsNoCase(u"o")) state = lineState(o);
        EXPECT_EQ(state, k.after) << k.what;
    }
}

TEST_F(FulfillmentQueueTest, TheControlSitsAtTheRightOfItsRowInBothModes) {
    addOrders(1, 1);
    for (const int countMode : {0, 1}) {
        queue.setCountMode(countMode);
        host.paint();
        const zekRect row = order(0).lines[0].row;
        // For a row 200 wide at x = 10 the box starts at 10 + 200 - 1 - 24 = 185 and ends at 201,
        // 9 pixels before the end of the row. It has the full height of the row.
        EXPECT_EQ(boxText(box(0, 0)), boxText(zekRect(row.x + row.width - 1 - 24, row.y, 16, row.height)));
        EXPECT_EQ(row.width, order(0).panel.width);
    }
}

} // namespace
