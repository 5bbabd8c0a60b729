/*
 * Drives the painted cart with keys, wheel and mouse clicks on an in-memory canvas. The CartView
 * fixture ties a cart to counting handlers and a message log; press() clicks a rectangle taken
 * from a line and repaints, so the next lookup reads a fresh layout. Rows and buttons have to be
 * painted before a test reads their positions.
 */
#include "output/zekRestaurantSalesReceipt.h"

#include "ui/windowing/events.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/support/drawingCanvas.h"

#include <gtest/gtest.h>

namespace {

// Counts notifications, so a test can tell an action that reports from one that changes the cart
// silently.
class Handlers : public zekDataChangeHandler, public zekMouseHandler {
public:
    void dataChanged(ChangeEvent*) override { ++changes; }
    // Adds one for a click count of exactly 2; single clicks add nothing.
    void mousePerformed(MouseEvent* event) override { doubleClicks += event->clickCount == 2; }
    int changes = 0;
    int doubleClicks = 0;
};

class CartView : public DrawingCanvas<400, 300> {
protected:
    void SetUp() override {
        // The base sets up first, before the cart is prepared for painting on its canvas.
        DrawingCanvas::SetUp();
        cart.setBounds(0, 0, kWidth, kHeight);
        cart.setDataChangeHandler(&handlers);
        cart.setMouseHandler(&handlers);
    }
    void paint() { cart.paint(&d, zekRect(0, 0, kWidth, kHeight)); }
    // Clicks the middle of the rectangle, so a target must have its centre on the part to be hit.
    void press(const zekRect& r, int clicks = 1) {
        MouseEvent event;
        event.x = r.x + r.width / 2;
        event.y = r.y + r.height / 2;
        event.clickCount = clicks;
        cart.onMousePressed(event);
        paint();
    }
    void fillLines(int count) {
        // Names and prices count from 1 while rows count from 0: "Item 2" is row 1.
        for (int i = 1; i <= count; ++i) cart.addLine(u"SALE", 1, u"Item " + zekString::fromLong(i), i, 0);
        paint();
    }

    apptest::MessageLog messages;
    // Declared before the cart, and so destroyed after it: the cart holds pointers to this object.
    Handlers handlers;
    zekRestaurantSalesReceipt cart;
};

} // namespace

TEST_F(CartView, AnEmptyCartShowsNoArrowsAndNoSelection) {
    paint();
    EXPECT_GT(cart.getRowsPerPage(), 0);
    EXPECT_EQ(cart.getSelectedLine(), -1);
    // An arrow that is not shown has a width of 0.
    EXPECT_EQ(cart.getUpArrow().width, 0);
    EXPECT_EQ(cart.getDownArrow().width, 0);
}

TEST_F(CartView, NewLinesScrollIntoViewAndKeysMoveTheSelection) {
    paint();
    int rows = cart.getRowsPerPage();
    // Three lines more than a page force scrolling. With 10 rows there are 13 lines, the last one,
    // 12, is selected and row 3 is at the top.
    fillLines(rows + 3);
    int count = rows + 3;
    EXPECT_EQ(cart.getSelectedLine(), count - 1);
    EXPECT_EQ(cart.getLastVisible(), count - 1);
    EXPECT_EQ(cart.getFirstVisible(), count - rows);
    EXPECT_GT(cart.getUpArrow().width, 0);

    KeyEvent key;
    cart.onHome(key);
    EXPECT_EQ(cart.getSelectedLine(), 0);
    EXPECT_EQ(cart.getFirstVisible(), 0);
    paint();
    cart.onUp(key);
    EXPECT_EQ(cart.getSelectedLine(), 0) << "already at the top";
    // The selection moves a whole page, but the view scrolls just far enough to show it: with 10
    // rows, selection 10 and first visible row 1.
    cart.onPageDown(key);
    EXPECT_EQ(cart.getSelectedLine(), rows);
    EXPECT_EQ(cart.getFirstVisible(), 1);
    cart.onEnd(key);
    EXPECT_EQ(cart.getSelectedLine(), count - 1);
    EXPECT_EQ(cart.getFirstVisible(), count - rows);
    cart.onPageUp(key);
    EXPECT_EQ(cart.getSelectedLine(), count - 1 - rows);

    MouseEvent wheel;
    // Half of a 120-unit wheel notch. The cart keeps the remainder, so the first event moves
    // nothing and the second completes a step; -240 then makes two steps down.
    wheel.wheelDelta = 60;
    cart.onMouseWheel(wheel);
    EXPECT_EQ(cart.getSelectedLine(), count - 1 - rows);
    cart.onMouseWheel(wheel);
    EXPECT_EQ(cart.getSelectedLine(), count - 2 - rows) << "two half notches make one step up";
    wheel.wheelDelta = -240;
    cart.onMouseWheel(wheel);
    EXPECT_EQ(cart.getSelectedLine(), count - rows);
    EXPECT_EQ(handlers.changes, 0) << "keys and the wheel report nothing";
}

TEST_F(CartView, ButtonsChangeQuantitySeatAndDeleteAfterAsking) {
    fillLines(2);
    // A serial number takes the quantity buttons away from the second line.
    cart.setSerialNumber(1, u"IMEI-1");
    paint();
    const auto* line = cart.lineAt(0);
    press(line->plusButton);
    int quantity = 0;
    cart.getQuantity(0, quantity);
    EXPECT_EQ(quantity, 2);
    press(cart.lineAt(0)->minusButton);
    press(cart.lineAt(0)->minusButton);
    cart.getQuantity(0, quantity);
    EXPECT_EQ(quantity, 1);
    // Plus once and minus twice make three reports, although the last click left the quantity at
    // 1.
    EXPECT_EQ(handlers.changes, 3) << "a minus click at 1 still reports";

    zekString seat;
    // The seat button counts up and wraps, so 9 is followed by 1. These clicks report no change,
    // as the count is still 3 further down.
    cart.setSeatOrCheckNo(0, u"9");
    paint();
    press(cart.lineAt(0)->seatButton);
    cart.getSeatOrCheckNo(0, seat);
    EXPECT_EQ(seat.toUtf8(), "1");
    press(cart.lineAt(0)->seatButton);
    cart.getSeatOrCheckNo(0, seat);
    EXPECT_EQ(seat.toUtf8(), "2");

    // The serialised line has no quantity buttons: the click only selects it.
    zekRect whereMinusWas = cart.lineAt(0)->minusButton;
    // Aims at the column of the first line's minus button, but in the second line's row.
    whereMinusWas.y = cart.lineAt(1)->row.y;
    press(whereMinusWas);
    EXPECT_EQ(cart.getSelectedLine(), 1);
    cart.getQuantity(1, quantity);
    EXPECT_EQ(quantity, 1);
    EXPECT_EQ(handlers.changes, 3);
    EXPECT_NE(cart.lineAt(1)->minusButton.x, whereMinusWas.x);

    // A refusal keeps the line and reports nothing; the count reaches 4 with the confirmed
    // deletion.
    messages.answer = kAnswerNo;
    press(cart.lineAt(1)->deleteButton);
    int count = 0;
    cart.getLineCount(count);
    EXPECT_EQ(count, 2);
    // Fatal on failure, since the next lines read the first box.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Are you sure you want to delete the item \"Item 2\"?");
    EXPECT_EQ(messages.boxes[0].caption, "Confirm Deletion");
    messages.answer = kAnswerYes;
    press(cart.lineAt(1)->deleteButton);
    cart.getLineCount(count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(cart.getSelectedLine(), 0);
    EXPECT_EQ(handlers.changes, 4);

    press(cart.lineAt(0)->quantityBox, 2);
    EXPECT_EQ(handlers.doubleClicks, 1) << "the quantity box is not a button";
    zekRect product = cart.lineAt(0)->row;
    // Narrowed to 40 so that the click lands 20 pixels into the row, on the product text and clear
    // of the buttons.
    product.width = 40;
    press(product, 2);
    press(product, 1);
    EXPECT_EQ(handlers.doubleClicks, 2);

    cart.setEnabled(0);
    press(cart.lineAt(0)->plusButton);
    cart.getQuantity(0, quantity);
    EXPECT_EQ(quantity, 1) << "a disabled cart ignores its buttons";
}

// A long name stops a blank before the unit price; "CHK" is wider than the seat buttons and is
// shown whole.
TEST_F(CartView, ALongNameStopsBeforeThePriceAndTheSeatCaptionShowsWhole) {
    zekString name;
    for (int i = 0; i < 60; ++i) name.append(u"W");
    cart.addLine(u"SALE", 1, name, 10, 0);
    paint();
    const auto* line = cart.lineAt(0);
    ASSERT_NE(line, nullptr);
    // The columns of the strip holding a pixel unlike the same row's pixel near the right edge,
    // where nothing is written.
    auto written = [&](int left, int right, int top, int bottom) {
        // Columns are gathered from left to right and at most once, so front() and back() give the
        // extent of the writing.
        std::vector<int> columns;
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y)
                if (!sameColor(at(x, y), at(kWidth - 5, y))) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    };
    // The product area ends where the seat button starts; the price is right-aligned in it.
    const int priceLeft = line->seatButton.x - d.getTextWidth(u"10.00 ");
    // A name running on to the price would leave marks in these three columns. The next check
    // makes sure the name was drawn at all.
    EXPECT_TRUE(written(priceLeft - 4, priceLeft - 1, line->row.y, line->row.bottom()).empty());
    EXPECT_FALSE(written(line->row.x + 10, line->row.x + 30, line->row.y, line->row.bottom()).empty());

    // The column header row lies between the cart's header and the first line.
    const int headerBottom = 3 * d.getLineHeight();
    // The strip reaches past the seat button into the minus button's column, because the caption
    // is wider than its own.
    const std::vector<int> caption =
        written(line->seatButton.x, line->minusButton.x + 14, headerBottom + 2, line->row.y - 6);
    ASSERT_FALSE(caption.empty());
    // The measured width includes blank space beside the glyphs, so the ink may be up to 3 pixels
    // narrower.
    EXPECT_GE(caption.back() - caption.front() + 1, d.getTextWidth(u"CHK") - 3);
}
