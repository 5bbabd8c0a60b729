#pragma once

#include "ui/widgets/zekFulfillmentQueue.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekTimer.h"

// The kitchen's board of the lines still to be prepared, order by order with their add-ons. A
// click strikes off one unit, written at once; the board rebuilds itself every 30 seconds.
class App_KitchenMonitor : public zekTablePanel,
                           public zekActionHandler,
                           public zekTimerHandler,
                           public zekFulfillmentQueueListener {
public:
    static constexpr int kRefreshMs = 30000;

    App_KitchenMonitor();
    ~App_KitchenMonitor() override;

    void loadActiveOrders();
    void loadAddOns();
    void stopRefresh();

    void actionPerformed(ActionEvent* event) override {}
    void timerFired(std::int64_t id) override;
    int confirmLineChange(int lineIndex, const zekFulfillmentQueueOrder& order,
                          const zekFulfillmentQueueLine& line, const zekString& text, int quantity,
                          int checked) override;

    zekFulfillmentQueue& getBoard() { return board; }
    zekTimer& getTimer() { return refreshTimer; }
    int isBusy() const { return busy; }

private:
    zekTimer refreshTimer;
    // Set by a reload and by a strike-off while its question is open; the timer skips then.
    int busy = 0;
    zekFulfillmentQueue board;
};
