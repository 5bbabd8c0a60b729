#pragma once

#include "foundation/zekPoint.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekTimer.h"

// The one-line text input of the forms: its own text, caret, selection and horizontal scroll, a
// fixed-pitch font, copy and paste, a maximum length, a password mode, a grey hint while empty, a
// drag selection that scrolls on timers 1001 and 1002, and an on-screen keyboard button while the
// application's keyboard switch is on. Every user edit is reported at once as a ChangeEvent;
// Enter sends an ActionEvent with the text. A password field never puts anything on the
// clipboard. User-interface thread only.
class zekTextField : public zekComponent, public zekTimerHandler {
public:
    static constexpr int kLeftScrollTimer = 1001;
    static constexpr int kRightScrollTimer = 1002;
    static constexpr int kKeyboardButtonWidth = 25;

    zekTextField();
    ~zekTextField() override;

    // No event; caret, selection and scroll stay as they are.
    void setText(const zekString& value);
    void getText(zekString& out) const { out = text; }
    zekString getText() const { return text; }
    // 0 or less: no limit. The current text is not cut.
    void setMaxLength(int length) { maxLength = length; }
    int getMaxLength() const { return maxLength; }
    void setPassword() { setPassword(1); }
    // A field that holds a secret only for some choices of its form (a card number) turns it off.
    void setPassword(int flag);
    int isPassword() const { return password; }
    void setHint(const zekString& value);
    void setKeyboardButton(int flag);
    // The button shows while the flag is set, the application's switch is on and the field is
    // enabled.
    bool isKeyboardButtonShown() const;

    int validate() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;
    int onInsert(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;
    int onEnter(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;
    void onTimer(std::int64_t timerId);
    void timerFired(std::int64_t timerId) override { onTimer(timerId); }

    // 1 when something was removed.
    int deleteSelection();
    zekString getSelectedText() const;
    void copySelection();
    void paste();
    void textChanged();

    // ---- State, for tests and the widget sheet ----
    int getCaret() const { return caret; }
    int getScrollStart() const { return scrollStart; }
    int getLastVisible() const { return lastVisible; }
    int isSelectionActive() const { return selectionActive; }
    int getSelectionStart() const { return selectionStart; }
    int getSelectionEnd() const { return selectionEnd; }
    const zekRect& getTextRect() const { return textRect; }
    const zekRect& getKeyboardButtonRect() const { return keyboardButtonRect; }
    zekTimer& getLeftScrollTimer() { return leftScrollTimer; }
    zekTimer& getRightScrollTimer() { return rightScrollTimer; }

private:
    void select(int start, int end);
    void selectAnchorToCaret();
    // A paint that puts the caret under the point.
    void locateAt(int px);
    void stopTimers();
    void openKeyboard();
    // What the paint measures: '*' per character in password mode.
    zekString shownText() const;
    bool showsRequiredHighlight() const;

    int maxLength = -1;
    zekString text;
    zekString hint;
    int password = 0;
    int keyboardButton = 1;
    zekTimer rightScrollTimer;
    zekTimer leftScrollTimer;
    int scrollStart = 0;
    int lastVisible = -1;
    int caret = 0;
    int scrollNeeded = 0;
    int locate = 0;
    zekPoint clickPoint;
    int selectionActive = 0;
    int anchor = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    zekRect textRect;
    zekRect keyboardButtonRect{0, 0, 1, 1};
};
