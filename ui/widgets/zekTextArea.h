#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekTimer.h"

#include <vector>

// A line and a column within it.
struct TextPosition {
    int line = 0;
    int column = 0;
    bool isAfter(const TextPosition& other) const {
        return line > other.line || (line == other.line && column > other.column);
    }
};

// One line of the text area and where the last paint drew it.
struct TextAreaLine {
    TextAreaLine() = default;
    explicit TextAreaLine(const zekString& value) : text(value) {}
    zekString text;
    zekRect rowRect;
};

// Splits a text into its non-empty lines (CR and LF end a line; a tab is four blanks). Answers 1.
int splitTextLines(const zekString& text, std::vector<zekString>& lines);

// The multi-line text input: lines that scroll horizontally (no wrapping), a fixed-pitch font,
// caret, keyboard and mouse selection, a drag selection that keeps scrolling on timers 1001 to
// 1004, the clipboard and a right-button menu. It raises no events and never marks its window
// modified; screens read the text when they save.
class zekTextArea : public zekComponent, public zekTimerHandler {
public:
    static constexpr int kLeftScrollTimer = 1001;
    static constexpr int kRightScrollTimer = 1002;
    static constexpr int kUpScrollTimer = 1003;
    static constexpr int kDownScrollTimer = 1004;
    static constexpr int kWheelNotch = 120;

    zekTextArea();
    ~zekTextArea() override;

    void setText(const zekString& text);
    void getText(zekString& out) const;
    zekString getText() const;
    // Stored only: no edit applies it.
    void setMaxLength(int length) { maxLength = length; }
    void selectAll();
    void getSelectedText(zekString& out) const;
    int copySelection();
    int deleteSelection();
    int paste();

    int validate() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;
    int onInsert(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;
    int onEnter(KeyEvent& event) override;
    int onEscape(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;
    int isScrollable() override { return 1; }
    std::int64_t getScrollRange() override { return static_cast<std::int64_t>(lines.size()); }
    std::int64_t getScrollPos() override { return topLine; }
    int getPageSize() override { return pageSize; }
    void setScrollPos(std::int64_t position) override;
    void onTimer(std::int64_t timerId);
    void timerFired(std::int64_t timerId) override { onTimer(timerId); }

    // The caret under a client point, from the row rectangles of the last paint.
    void caretFromPoint(int px, int py);
    // The visible part of a line cut at the selection; 0 for a line out of range.
    int splitVisibleLine(int lineIndex, zekString& before, zekString& inside, zekString& after) const;
    void scrollToCaretColumn();

    // ---- State, for tests and the widget sheet ----
    int getLineCount() const { return static_cast<int>(lines.size()); }
    zekString getLine(int index) const { return lines[static_cast<size_t>(index)].text; }
    TextPosition getCaret() const { return TextPosition{caretLine, caretColumn}; }
    void setCaret(int line, int column);
    int getTopLine() const { return topLine; }
    int getFirstVisibleColumn() const { return firstVisibleColumn; }
    int isSelectionActive() const { return selectionActive; }
    TextPosition getSelectionStart() const { return selectionStart; }
    TextPosition getSelectionEnd() const { return selectionEnd; }
    const zekRect& getTextRect() const { return textRect; }
    zekTimer& getTimer(std::int64_t timerId);

private:
    bool normaliseCaretLine();
    void extendSelectionFrom(const TextPosition& before);
    int finishLineMove(const TextPosition& before, bool shift);
    void orderSelection();
    void stopTimers();
    int lineLength(int index) const { return lines[static_cast<size_t>(index)].text.length(); }
    zekString& lineText(int index) { return lines[static_cast<size_t>(index)].text; }
    int lastLine() const { return static_cast<int>(lines.size()) - 1; }
    void limitColumnToLine();
    void wordLeft();
    void wordRight();
    int vertical(KeyEvent& event, int target);

    std::vector<TextAreaLine> lines;
    int maxLength = -1;
    zekTimer leftScrollTimer;
    zekTimer rightScrollTimer;
    zekTimer upScrollTimer;
    zekTimer downScrollTimer;
    int topLine = 0;
    int lastVisibleLine = -1;
    int caretLine = 0;
    int pageSize = 0;
    int firstVisibleColumn = 0;
    int caretColumn = 0;
    int visibleColumns = 0;
    int characterWidth = 0;
    int selectionActive = 0;
    TextPosition anchor;
    TextPosition selectionStart;
    TextPosition selectionEnd;
    zekRect textRect;
    // Wheel units short of a whole notch, kept for the next wheel event.
    int wheelRemainder = 0;
};
