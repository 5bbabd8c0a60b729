#include "app/editions/App_KitchenMonitorDialog.h"

#include "editionsFixture.h"

#include <cmath>

namespace {

using namespace editionstest;

class KitchenMonitorTest : public RestaurantTest {
protected:
    // Every order on the board as "title: line xN, +add-on, ..." in board order.
    static std::vector<std::string> board(App_KitchenMonitor& monitor) {
        std::vector<std::string> out;
        for (const zekFulfillmentQueueOrder& o : monitor.getBoard().getOrders()) {
            std::string text = utf8(o.title) + ":";
            for (const zekFulfillmentQueueLine& line : o.lines)
                text += line.subLine ? " +" + utf8(line.text)
                                     : " " + utf8(line.text) + " x" + std::to_string(line.quantity);
            out.push_back(text);
        }
        return out;
    }
    // The board's own step for a click on the line: one unit off, then the listener's answer.
    int strike(App_KitchenMonitor& monitor, const zekString& lineId) {
        for (const zekFulfillmentQueueOrder& o : monitor.getBoard().getOrders())
            for (const zekFulfillmentQueueLine& line : o.lines)
                if (line.id == lineId && !line.subLine) {
                    const zekFulfillmentQueueOrder orderCopy = o;
                    const zekFulfillmentQueueLine lineCopy = line;
                    return monitor.confirmLineChange(0, orderCopy, lineCopy, lineCopy.text,
                                                     lineCopy.quantity - 1, 0);
                }
        ADD_FAILURE() << "line not on the board";
        return -1;
    }
    void stamp(const zekString& lineId, const char* when) {
        sql("UPDATE OrderDetail SET updatedatetime = '" + std::string(when) + "' WHERE zekuid = '" +
            utf8(lineId) + "'");
    }
    FakeNativeWindow& mainFake() { return static_cast<FakeNativeWindow&>(owner.getNativeWindow()); }
};

TEST_F(KitchenMonitorTest, TheBoardListsOnlyWhatTheKitchenStillHasToMake) {
    OrderHeader first = order({{u"Soup", 3}, {u"Steak", 2}, {u"Refund", 1, u"RETURN"}, {u"Half", 0.5}});
    first.addLineAddOn(0, u"Hot", 0);
    first.addLineAddOn(1, u"Rare", 0);
    zekString message;
    ASSERT_EQ(first.saveWithLines({}, 0, message), 1) << utf8(message);
    OrderHeader second = order({{u"Pie", 1}, {u"Done", 2}, {u"Elsewhere", 1}, {u"Dropped", 1}});
    OrderHeader voided = order({{u"Voided", 1}});
    OrderHeader removed = order({{u"Removed", 1}});

    sql("UPDATE OrderDetail SET FullfilledQuantity = 2 WHERE Name = 'Done'");
    sql("UPDATE OrderDetail SET locationid = '2' WHERE Name = 'Elsewhere'");
    sql("UPDATE OrderDetail SET isactive = 'N' WHERE Name = 'Dropped'");
    sql("UPDATE OrderHeader SET OrderStatus = 'voided' WHERE zekuid = '" + utf8(voided.zekuid) + "'");
    sql("UPDATE OrderHeader SET isactive = 'N' WHERE zekuid = '" + utf8(removed.zekuid) + "'");
    // The second order's line is the oldest, so its box comes first.
    stamp(second.lines[0].zekuid, "20240101080000");
    stamp(first.lines[0].zekuid, "20240101090000");
    stamp(first.lines[1].zekuid, "20240101090001");

    App_KitchenMonitor monitor;
    EXPECT_EQ(board(monitor),
              (std::vector<std::string>{"Order " + utf8(second.NativeID) + ": Pie x1",
                                        "Order " + utf8(first.NativeID) + ": Soup x3 +Hot Steak x2 +Rare"}));
    EXPECT_EQ(monitor.isBusy(), 0);
}

TEST_F(KitchenMonitorTest, AStrikeOffWritesOneUnitMoreThanIsStoredNow) {
    OrderHeader o = order({{u"Soup", 3}, {u"Tea", 1}});
    o.addLineAddOn(1, u"Lemon", 0);
    zekString message;
    ASSERT_EQ(o.saveWithLines({}, 0, message), 1);
    const zekString soup = o.lines[0].zekuid, tea = o.lines[1].zekuid;
    App_KitchenMonitor monitor;

    messages.answer = kAnswerNo;
    EXPECT_EQ(strike(monitor, soup), 0) << "No undoes the click";
    EXPECT_EQ(fulfilled(soup), "0");
    EXPECT_EQ(boxes(), "Update and remove the item [Soup] from order [" + utf8(o.zekuid) + "]|Update item?");

    messages.answer = kAnswerYes;
    EXPECT_EQ(strike(monitor, soup), 1);
    EXPECT_EQ(fulfilled(soup), "1");
    // Another kitchen screen strikes one more meanwhile: this board still shows 2, and its next
    // strike adds to what is stored instead of writing its own count.
    sql("UPDATE OrderDetail SET FullfilledQuantity = 2 WHERE zekuid = '" + utf8(soup) + "'");
    EXPECT_EQ(strike(monitor, soup), 1);
    EXPECT_EQ(fulfilled(soup), "3");
    EXPECT_EQ(board(monitor), (std::vector<std::string>{"Order " + utf8(o.NativeID) + ": Tea x1 +Lemon"}))
        << "the line is done everywhere, so it goes";
    // A line that is already done everywhere is not written past its quantity.
    sql("UPDATE OrderDetail SET FullfilledQuantity = 1 WHERE zekuid = '" + utf8(tea) + "'");
    EXPECT_EQ(strike(monitor, tea), 0);
    EXPECT_EQ(fulfilled(tea), "1");
    sql("UPDATE OrderDetail SET FullfilledQuantity = 0 WHERE zekuid = '" + utf8(tea) + "'");
    EXPECT_EQ(strike(monitor, tea), 1);
    EXPECT_EQ(fulfilled(tea), "1");
    EXPECT_TRUE(board(monitor).empty()) << "the order's last line took the box with it";
}

TEST_F(KitchenMonitorTest, AStrikeOnALineThatIsGoneWritesNothing) {
    OrderHeader o = order({{u"Soup", 2}});
    App_KitchenMonitor monitor;
    const zekString stale = o.lines[0].zekuid;
    // The sale screen saves the order again: its lines are written anew under new keys.
    zekString message;
    ASSERT_EQ(o.saveWithLines({}, 0, message), 1);
    EXPECT_EQ(strike(monitor, stale), 0);
    EXPECT_EQ(fulfilled(o.lines[0].zekuid), "0");
}

TEST_F(KitchenMonitorTest, TheTimerRebuildsTheBoardExceptWhileTheQuestionIsOpen) {
    OrderHeader o = order({{u"Soup", 2}});
    App_KitchenMonitorDialog dialog;
    App_KitchenMonitor& monitor = dialog.getMonitor();
    zekTimer& timer = monitor.getTimer();
    const auto id = reinterpret_cast<std::uintptr_t>(&timer);
    ASSERT_EQ(timer.getInterval(), 30000);

    // A new order arrives; the tick while the question is open leaves the board as it is.
    order({{u"Pie", 1}});
    struct TickingBox : apptest::MessageLog {
        std::function<void()> during;
        int askQuestion(zekComponent* owner, const zekString& text, const zekString& caption,
                        int kind) override {
            during();
            return MessageLog::askQuestion(owner, text, caption, kind);
        }
    } box;
    size_t ordersDuringQuestion = 99;
    box.during = [&] {
        EXPECT_TRUE(mainFake().tick(id));
        ordersDuringQuestion = monitor.getBoard().getOrders().size();
    };
    box.answer = kAnswerNo;
    EXPECT_EQ(strike(monitor, o.lines[0].zekuid), 0);
    EXPECT_EQ(ordersDuringQuestion, 1u);
    EXPECT_TRUE(mainFake().tick(id));
    EXPECT_EQ(monitor.getBoard().getOrders().size(), 2u);

    // Refresh reloads at once; Close stops the timer.
    order({{u"Tea", 1}});
    inDialog(dialog, [&] {
        EXPECT_EQ(utf8(dialog.getTitle()), "Active Orders");
        dialog.getRefreshButton().fireAction();
        EXPECT_EQ(monitor.getBoard().getOrders().size(), 3u);
        dialog.getCloseButton().fireAction();
    });
    EXPECT_EQ(dialog.result, 0);
    EXPECT_TRUE(timer.isStopped());
    EXPECT_FALSE(mainFake().tick(id)) << "no refresh after the dialog is gone";
}

} // namespace
