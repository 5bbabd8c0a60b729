#pragma once

#include "ui/windowing/handlers.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekTimer.h"

// A whole-number input between a decrease arrow (left) and an increase arrow (right). The number
// lives only as its decimal text. Steps (arrows with auto-repeat, Up and Down, the wheel) and
// setText send a ChangeEvent and mark the window modified; typed digits edit the text quietly.
class zekSpinner : public zekComponent, public zekTimerHandler {
public:
    zekSpinner();
    ~zekSpinner() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

    void timerFired(std::int64_t timerId) override;

    // The number text is left as it is, even outside the new range.
    void setRange(int minimum, int maximum, int step);
    // The text read as a number (0 when it is none).
    void setText(const zekString& text);
    zekString& getText(zekString& out) const;
    void setNumber(long number);
    void stepUp();
    void stepDown();
    // 0: typed digits, Backspace and Delete are refused; the arrows, keys and wheel still step.
    void setEditable(int flag);

    int getCaret() const { return caret; }
    const zekRect& getIncreaseArrow() const { return increaseArrow; }
    const zekRect& getDecreaseArrow() const { return decreaseArrow; }
    int isIncreaseHeld() const { return increaseHeld; }
    int isDecreaseHeld() const { return decreaseHeld; }

    static constexpr std::int64_t kIncreaseTimerId = 2034;
    static constexpr std::int64_t kDecreaseTimerId = 2035;

private:
    bool typing() const { return isEnabled() && hasFocus(); }
    void clampCaret();

    int step = 1;
    int minimum = 0;
    int maximum = 99999;
    zekTimer increaseTimer;
    zekTimer decreaseTimer;
    zekString numberText;
    int caret = 0;
    zekRect increaseArrow;
    zekRect decreaseArrow;
    int increaseHeld = 0;
    int decreaseHeld = 0;
    int wheelRemainder = 0;
    int editable = 1;
};
