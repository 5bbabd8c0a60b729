#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// One line of an order in the queue; a sub-line (an add-on) carries its parent's id.
class zekFulfillmentQueueLine {
public:
    zekString id;
    zekString text;
    // Remaining quantity (count mode).
    int quantity = 0;
    int subLine = 0;
    // Fulfilled mark; count mode sets it when the quantity reaches 0.
    int checked = 0;
    // As last painted: the line's row and its check box or "-" button.
    zekRect row;
    zekRect box;
};

// One open order: a panel of the queue.
class zekFulfillmentQueueOrder {
public:
    zekString id;
    zekString title;
    // Main lines, each followed by its sub-lines.
    std::vector<zekFulfillmentQueueLine> lines;
    int firstLine = 0;
    int lastLine = -1;
    // As last painted: the panel and its own "<< Prev" / "Next >>".
    zekRect panel;
    zekRect prevLink;
    zekRect nextLink;
};

// Asked to store each change of a line. It gets copies, so it may remove the line or the order
// from the queue meanwhile. A zero answer makes the queue undo the change.
class zekFulfillmentQueueListener {
public:
    virtual ~zekFulfillmentQueueListener() = default;
    virtual int confirmLineChange(int lineIndex, const zekFulfillmentQueueOrder& order,
                                  const zekFulfillmentQueueLine& line, const zekString& text, int quantity,
                                  int checked) = 0;
};

// The kitchen monitor's open orders as panels side by side, each listing its lines still to be
// prepared with their add-ons indented. A line's check box toggles its fulfilled mark, or in count
// mode its "-" button counts the remaining quantity down; the listener stores or refuses each
// change. Orders page by rows of panels; lines scroll inside their panel.
class zekFulfillmentQueue : public zekComponent {
public:
    zekFulfillmentQueue();
    ~zekFulfillmentQueue() override;

    // Nothing when an order with that id exists.
    void addOrder(const zekString& orderId, const zekString& title);
    void addLine(const zekString& orderId, const zekString& lineId, const zekString& text, int quantity);
    // Inserted after the last line with the parent's id.
    void addSubLine(const zekString& orderId, const zekString& parentLineId, const zekString& text);
    // Removes the main line and its sub-lines, which share its id.
    void removeLine(const zekString& orderId, const zekString& lineId);
    void removeOrder(const zekString& orderId);
    void removeAllOrders();
    int getOrderCount() const { return static_cast<int>(orders.size()); }
    // 1 with the values of the order at index; 0 outside the list.
    int getOrder(int index, zekString& orderId, zekString& title) const;
    // -1 when there is no such order.
    int getMainLineCount(const zekString& orderId) const;
    void setCountMode(int flag);
    void setListener(zekFulfillmentQueueListener* value) { listener = value; }
    // One row of panels forward, when the last order is not yet shown.
    void scrollRowForward();

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;

    const std::vector<zekFulfillmentQueueOrder>& getOrders() const { return orders; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    const zekRect& getPrevLinkRect() const { return prevLink; }
    const zekRect& getNextLinkRect() const { return nextLink; }

private:
    zekFulfillmentQueueOrder* findOrder(const zekString& orderId);
    void drawPanel(zekDrawable* drawable, zekFulfillmentQueueOrder& order, int lineHeight);
    bool rowBack();
    bool rowForward();
    // The order whose panel is shown under the point, or -1.
    int shownOrderAt(int px, int py) const;
    void changeLine(int orderIndex, int lineIndex);

    std::vector<zekFulfillmentQueueOrder> orders;
    zekFulfillmentQueueListener* listener = nullptr;
    zekRect prevLink;
    zekRect nextLink;
    int rows = 2;
    int columns = 4;
    int verticalGap = 10;
    int horizontalGap = 10;
    int firstVisible = 0;
    int lastVisible = -1;
    int countMode = 0;
};
