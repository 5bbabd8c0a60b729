#include "ui/widgets/zekTextArea.h"

#include "foundation/clipboard.h"
#include "foundation/themes.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPopupMenu.h"

#include <algorithm>

namespace {

constexpr int kMenuSelectAll = 1;
constexpr int kMenuCut = 2;
constexpr int kMenuCopy = 3;
constexpr int kMenuPaste = 4;
constexpr int kScrollInterval = 25;

bool isBreak(char16_t unit) {
    return unit == 13 || unit == 10;
}

bool inside(const zekRect& r, int px, int py) {
    return px >= r.x && px <= r.x + r.width - 1 && py >= r.y && py <= r.y + r.height - 1;
}

} // namespace

int splitTextLines(const zekString& text, std::vector<zekString>& lines) {
    lines.clear();
    zekString current;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        if (isBreak(unit)) {
            if (current.length() > 0) lines.push_back(current);
            current = zekString();
        } else if (unit == 9) {
            current.append(u"    ");
        } else {
            current.appendChar(unit);
        }
    }
    if (current.length() > 0) lines.push_back(current);
    return 1;
}

zekTextArea::zekTextArea() {
    className = u"zekTextArea";
    lines.emplace_back(zekString());
    leftScrollTimer.setId(kLeftScrollTimer);
    rightScrollTimer.setId(kRightScrollTimer);
    upScrollTimer.setId(kUpScrollTimer);
    downScrollTimer.setId(kDownScrollTimer);
}

zekTextArea::~zekTextArea() = default;

zekTimer& zekTextArea::getTimer(std::int64_t timerId) {
    switch (timerId) {
    case kLeftScrollTimer:
        return leftScrollTimer;
    case kRightScrollTimer:
        return rightScrollTimer;
    case kUpScrollTimer:
        return upScrollTimer;
    default:
        return downScrollTimer;
    }
}

// ---- Text ----

void zekTextArea::setText(const zekString& text) {
    std::vector<zekString> split;
    splitTextLines(text, split);
    lines.clear();
    for (const zekString& line : split) lines.emplace_back(line);
    if (lines.empty()) lines.emplace_back(zekString());
    selectionActive = 0;
    topLine = 0;
    lastVisibleLine = -1;
    caretLine = 0;
    caretColumn = 0;
    firstVisibleColumn = 0;
    validationShown = 0;
    repaint();
}

void zekTextArea::getText(zekString& out) const {
    out = zekString();
    for (const TextAreaLine& line : lines) {
        if (out.length() > 0) out.append(u"\n");
        out.append(line.text);
    }
}

zekString zekTextArea::getText() const {
    zekString text;
    getText(text);
    return text;
}

void zekTextArea::setCaret(int line, int column) {
    caretLine = std::clamp(line, 0, lastLine());
    caretColumn = std::clamp(column, 0, lineLength(caretLine));
}

int zekTextArea::validate() {
    validationShown = 1;
    if (!isRequired()) return 1;
    zekString text = getText();
    if (text.trim().length() > 0) return 1;
    repaint();
    return 0;
}

void zekTextArea::setScrollPos(std::int64_t position) {
    if (position < 0 || position >= static_cast<std::int64_t>(lines.size())) return;
    topLine = static_cast<int>(position);
    repaint();
}

// ---- Selection ----

void zekTextArea::orderSelection() {
    const TextPosition caret{caretLine, caretColumn};
    if (caret.isAfter(anchor)) {
        selectionStart = anchor;
        selectionEnd = caret;
    } else {
        selectionStart = caret;
        selectionEnd = anchor;
    }
}

void zekTextArea::extendSelectionFrom(const TextPosition& before) {
    if (!selectionActive) {
        selectionActive = 1;
        anchor = before;
    }
    orderSelection();
}

void zekTextArea::selectAll() {
    selectionActive = 1;
    anchor = TextPosition{0, 0};
    caretLine = lastLine();
    topLine = std::max(caretLine - pageSize + 1, 0);
    caretColumn = lineLength(caretLine);
    scrollToCaretColumn();
    selectionStart = anchor;
    selectionEnd = TextPosition{caretLine, caretColumn};
    repaint();
}

void zekTextArea::getSelectedText(zekString& out) const {
    out = zekString();
    if (lines.empty() || !selectionActive || !selectionEnd.isAfter(selectionStart)) return;
    const TextPosition& s = selectionStart;
    const TextPosition& e = selectionEnd;
    for (int i = s.line; i <= e.line && i <= lastLine(); ++i) {
        const zekString& text = lines[static_cast<size_t>(i)].text;
        if (s.line == e.line) {
            out.append(text.substring(s.column, e.column - s.column));
        } else if (i == s.line) {
            if (s.column < text.length()) out.append(text.substring(s.column));
            out.append(u"\r\n");
        } else if (i < e.line) {
            out.append(text);
            out.append(u"\r\n");
        } else if (e.column > 0) {
            out.append(text.left(e.column));
        }
    }
}

int zekTextArea::copySelection() {
    zekString selected;
    getSelectedText(selected);
    if (selected.length() == 0) return 0;
    copyToClipboard(selected);
    return 1;
}

int zekTextArea::deleteSelection() {
    if (!selectionActive || !selectionEnd.isAfter(selectionStart) || lines.empty()) return 0;
    const int startLine = std::clamp(selectionStart.line, 0, lastLine());
    const int endLine = std::clamp(selectionEnd.line, 0, lastLine());
    const zekString& first = lines[static_cast<size_t>(startLine)].text;
    const zekString& last = lines[static_cast<size_t>(endLine)].text;
    const zekString head = selectionStart.column > 0 ? first.left(selectionStart.column) : zekString();
    const zekString tail =
        selectionEnd.column < last.length() ? last.substring(selectionEnd.column) : zekString();
    const zekString joined = head + tail;
    lines.erase(lines.begin() + startLine, lines.begin() + endLine + 1);
    caretLine = startLine;
    caretColumn = head.length();
    if (caretColumn < firstVisibleColumn) firstVisibleColumn = caretColumn;
    lines.insert(lines.begin() + startLine, TextAreaLine(joined));
    selectionActive = 0;
    repaint();
    return 1;
}

int zekTextArea::paste() {
    zekString clip;
    if (!pasteFromClipboard(clip) || clip.length() == 0) return 0;
    deleteSelection();
    std::vector<zekString> pasted(1);
    bool startedLine = false;
    for (int i = 0; i < clip.length(); ++i) {
        const char16_t unit = clip.charAt(i);
        if (isBreak(unit)) {
            if (startedLine) {
                startedLine = false;
            } else {
                pasted.emplace_back();
                startedLine = true;
            }
            continue;
        }
        startedLine = false;
        if (unit == 9)
            pasted.back().append(u"    ");
        else
            pasted.back().appendChar(unit);
    }
    caretLine = std::clamp(caretLine, 0, lastLine());
    const zekString line = lineText(caretLine);
    const int column = std::clamp(caretColumn, 0, line.length());
    if (column > 0) pasted.front() = line.left(column) + pasted.front();
    if (column < line.length()) pasted.back().append(line.substring(column));
    lines.erase(lines.begin() + caretLine);
    for (size_t i = 0; i < pasted.size(); ++i)
        lines.insert(lines.begin() + caretLine + static_cast<long>(i), TextAreaLine(pasted[i]));
    repaint();
    return 1;
}

// ---- Keys ----

bool zekTextArea::normaliseCaretLine() {
    if (caretLine < topLine || caretLine > lastVisibleLine) caretLine = topLine;
    return !lines.empty() && caretLine >= 0 && caretLine <= lastLine();
}

void zekTextArea::scrollToCaretColumn() {
    if (lines.empty()) return;
    firstVisibleColumn = std::max(caretColumn - visibleColumns + 1, 0);
}

void zekTextArea::limitColumnToLine() {
    if (caretColumn > lineLength(caretLine)) {
        caretColumn = lineLength(caretLine);
        scrollToCaretColumn();
    }
}

int zekTextArea::onChar(KeyEvent& event) {
    const char16_t unit = event.keyChar;
    if (event.ctrl && (unit == u'A' || unit == u'a')) {
        selectAll();
        return 1;
    }
    if (event.ctrl && (unit == u'C' || unit == u'c')) {
        copySelection();
        return 1;
    }
    if (event.ctrl && (unit == u'V' || unit == u'v')) {
        paste();
        return 1;
    }
    // Printable ASCII only.
    if (unit < 32 || unit > 126) return 0;
    deleteSelection();
    if (!normaliseCaretLine()) return 1;
    zekString& line = lineText(caretLine);
    caretColumn = std::clamp(caretColumn, 0, line.length());
    if (caretColumn == 0) {
        line = unit + line;
        caretColumn = 1;
    } else if (caretColumn < line.length()) {
        line.insertCharAt(caretColumn, unit);
        ++caretColumn;
        if (caretColumn >= firstVisibleColumn + visibleColumns - 1) ++firstVisibleColumn;
    } else {
        line.appendChar(unit);
        ++caretColumn;
        scrollToCaretColumn();
    }
    repaint();
    return 1;
}

int zekTextArea::onEnter(KeyEvent&) {
    if (deleteSelection()) return 1;
    if (!normaliseCaretLine()) return 1;
    const zekString line = lineText(caretLine);
    const int column = std::clamp(caretColumn, 0, line.length());
    lineText(caretLine) = line.left(column);
    lines.insert(lines.begin() + caretLine + 1, TextAreaLine(line.substring(column)));
    ++caretLine;
    caretColumn = 0;
    firstVisibleColumn = 0;
    if (caretLine > lastVisibleLine) topLine = std::max(caretLine - pageSize + 1, 0);
    repaint();
    return 1;
}

int zekTextArea::onBackspace(KeyEvent&) {
    if (deleteSelection()) return 1;
    if (!normaliseCaretLine()) return 1;
    caretColumn = std::clamp(caretColumn, 0, lineLength(caretLine));
    if (caretColumn == 0) {
        if (caretLine == 0) return 1;
        const int previousLength = lineLength(caretLine - 1);
        lineText(caretLine - 1).append(lineText(caretLine));
        lines.erase(lines.begin() + caretLine);
        --caretLine;
        caretColumn = previousLength;
        if (caretLine < topLine) topLine = caretLine;
        scrollToCaretColumn();
    } else {
        lineText(caretLine).removeCharAt(caretColumn - 1);
        --caretColumn;
        if (firstVisibleColumn > 0) --firstVisibleColumn;
    }
    repaint();
    return 1;
}

int zekTextArea::onDelete(KeyEvent&) {
    if (deleteSelection()) return 1;
    if (!normaliseCaretLine()) return 1;
    caretColumn = std::clamp(caretColumn, 0, lineLength(caretLine));
    if (caretColumn == lineLength(caretLine)) {
        if (caretLine == lastLine()) return 1;
        lineText(caretLine).append(lineText(caretLine + 1));
        lines.erase(lines.begin() + caretLine + 1);
    } else {
        lineText(caretLine).removeCharAt(caretColumn);
        if (caretColumn == lineLength(caretLine) && firstVisibleColumn > 0) --firstVisibleColumn;
    }
    repaint();
    return 1;
}

int zekTextArea::onInsert(KeyEvent& event) {
    if (event.ctrl)
        copySelection();
    else if (event.shift)
        paste();
    return 1;
}

int zekTextArea::onEscape(KeyEvent&) {
    selectionActive = 0;
    repaint();
    return 1;
}

// The end of every move to another line: the caret kept within its line, the selection
// extended with Shift or dropped without it, and a repaint.
int zekTextArea::finishLineMove(const TextPosition& before, bool shift) {
    limitColumnToLine();
    if (shift)
        extendSelectionFrom(before);
    else
        selectionActive = 0;
    repaint();
    return 1;
}

int zekTextArea::onUp(KeyEvent& event) {
    if (!normaliseCaretLine() || caretLine == 0) return 1;
    const TextPosition before{caretLine, caretColumn};
    --caretLine;
    if (caretLine < topLine) topLine = caretLine;
    return finishLineMove(before, event.shift);
}

int zekTextArea::onDown(KeyEvent& event) {
    if (!normaliseCaretLine() || caretLine == lastLine()) return 1;
    const TextPosition before{caretLine, caretColumn};
    ++caretLine;
    if (caretLine > lastVisibleLine) ++topLine;
    return finishLineMove(before, event.shift);
}

int zekTextArea::onPageUp(KeyEvent& event) {
    if (!normaliseCaretLine() || caretLine == 0) return 1;
    const TextPosition before{caretLine, caretColumn};
    caretLine = std::max(caretLine - pageSize, 0);
    if (caretLine < topLine) topLine = caretLine;
    return finishLineMove(before, event.shift);
}

int zekTextArea::onPageDown(KeyEvent& event) {
    if (!normaliseCaretLine() || caretLine == lastLine()) return 1;
    const TextPosition before{caretLine, caretColumn};
    caretLine = std::min(caretLine + pageSize, lastLine());
    topLine = std::max(caretLine - pageSize + 1, 0);
    return finishLineMove(before, event.shift);
}

void zekTextArea::wordLeft() {
    const zekString& line = lineText(caretLine);
    caretColumn = std::min(caretColumn, line.length()) - 1;
    while (caretColumn > 0 && line.charAt(caretColumn) == u' ') --caretColumn;
    while (caretColumn > 0 && line.charAt(caretColumn) != u' ') --caretColumn;
    if (line.charAt(caretColumn) == u' ') ++caretColumn;
}

void zekTextArea::wordRight() {
    const zekString& line = lineText(caretLine);
    if (caretColumn < 0) caretColumn = 0;
    while (caretColumn < line.length() && line.charAt(caretColumn) == u' ') ++caretColumn;
    while (caretColumn < line.length() && line.charAt(caretColumn) != u' ') ++caretColumn;
    while (caretColumn < line.length() && line.charAt(caretColumn) == u' ') ++caretColumn;
}

int zekTextArea::onLeft(KeyEvent& event) {
    if (!normaliseCaretLine()) return 1;
    caretColumn = std::clamp(caretColumn, 0, lineLength(caretLine));
    if (caretColumn == 0 && caretLine == 0) {
        if (!event.shift && selectionActive) selectionActive = 0;
        repaint();
        return 1;
    }
    const TextPosition before{caretLine, caretColumn};
    auto toPreviousLineEnd = [&] {
        --caretLine;
        caretColumn = lineLength(caretLine);
        if (caretLine < topLine) topLine = caretLine;
        scrollToCaretColumn();
    };
    if (event.shift) {
        if (caretColumn > 0)
            --caretColumn;
        else
            toPreviousLineEnd();
        extendSelectionFrom(before);
    } else if (event.ctrl && caretColumn > 0) {
        wordLeft();
        selectionActive = 0;
    } else {
        if (caretColumn > 0)
            --caretColumn;
        else
            toPreviousLineEnd();
        selectionActive = 0;
        if (caretColumn < firstVisibleColumn) firstVisibleColumn = caretColumn;
    }
    repaint();
    return 1;
}

int zekTextArea::onRight(KeyEvent& event) {
    if (!normaliseCaretLine()) return 1;
    caretColumn = std::clamp(caretColumn, 0, lineLength(caretLine));
    const bool atLineEnd = caretColumn == lineLength(caretLine);
    if (atLineEnd && caretLine == lastLine()) {
        if (!event.shift && selectionActive) selectionActive = 0;
        repaint();
        return 1;
    }
    const TextPosition before{caretLine, caretColumn};
    auto toNextLineStart = [&] {
        ++caretLine;
        caretColumn = 0;
        firstVisibleColumn = 0;
        if (caretLine > lastVisibleLine) topLine = std::max(caretLine - pageSize + 1, 0);
    };
    if (event.shift) {
        if (!atLineEnd) {
            ++caretColumn;
            scrollToCaretColumn();
        } else {
            toNextLineStart();
        }
        extendSelectionFrom(before);
    } else {
        if (event.ctrl) {
            wordRight();
        } else if (!atLineEnd) {
            ++caretColumn;
        } else {
            toNextLineStart();
        }
        selectionActive = 0;
        if ((event.ctrl || !atLineEnd) && caretColumn >= firstVisibleColumn + visibleColumns - 1)
            ++firstVisibleColumn;
    }
    repaint();
    return 1;
}

int zekTextArea::onHome(KeyEvent& event) {
    if (!normaliseCaretLine()) return 1;
    if (caretColumn == 0 && caretLine == 0) {
        if (!event.shift && selectionActive) selectionActive = 0;
        repaint();
        return 1;
    }
    const TextPosition before{caretLine, caretColumn};
    if (event.ctrl) {
        caretLine = 0;
        topLine = 0;
    }
    caretColumn = 0;
    if (event.shift) extendSelectionFrom(before);
    firstVisibleColumn = 0;
    repaint();
    return 1;
}

int zekTextArea::onEnd(KeyEvent& event) {
    if (!normaliseCaretLine()) return 1;
    if (caretLine == lastLine() && caretColumn >= lineLength(caretLine)) {
        if (!event.shift && selectionActive) selectionActive = 0;
        repaint();
        return 1;
    }
    const TextPosition before{caretLine, caretColumn};
    if (event.ctrl) {
        caretLine = lastLine();
        topLine = std::max(lastLine() - pageSize + 1, 0);
    }
    caretColumn = lineLength(caretLine);
    if (event.shift) extendSelectionFrom(before);
    if (caretColumn >= firstVisibleColumn + visibleColumns - 1) scrollToCaretColumn();
    repaint();
    return 1;
}

// ---- Mouse ----

void zekTextArea::stopTimers() {
    leftScrollTimer.stop();
    rightScrollTimer.stop();
    upScrollTimer.stop();
    downScrollTimer.stop();
}

void zekTextArea::caretFromPoint(int px, int py) {
    if (lines.empty() || characterWidth <= 0) return;
    const int last = std::min(lastVisibleLine, lastLine());
    for (int i = topLine; i <= last; ++i) {
        const zekRect& row = lines[static_cast<size_t>(i)].rowRect;
        if (!inside(row, px, py)) continue;
        caretLine = i;
        caretColumn = std::clamp(firstVisibleColumn + (px - row.x + 1) / characterWidth, firstVisibleColumn,
                                 std::max(lineLength(i), firstVisibleColumn));
        caretColumn = std::min(caretColumn, lineLength(i));
        return;
    }
    if (last >= topLine && last >= 0) {
        const zekRect& row = lines[static_cast<size_t>(last)].rowRect;
        if (py > row.y + row.height - 1) {
            caretLine = last;
            caretColumn = lineLength(last);
        }
    }
}

void zekTextArea::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    const TextPosition before{caretLine, caretColumn};
    caretFromPoint(event.x, event.y);
    if (event.shift) {
        if (!selectionActive) {
            anchor = before;
            selectionActive = 1;
        }
        orderSelection();
    } else {
        anchor = selectionStart = selectionEnd = TextPosition{caretLine, caretColumn};
        selectionActive = 1;
    }
    repaint();
}

void zekTextArea::onMouseMoved(MouseEvent& event) {
    if (!selectionActive || !event.leftButton) {
        stopTimers();
        repaint();
        return;
    }
    const int px = event.x;
    const int py = event.y;
    if (px < textRect.x) {
        leftScrollTimer.start(this, kScrollInterval, 0);
    } else if (px > textRect.x + textRect.width - 1) {
        rightScrollTimer.start(this, kScrollInterval, 0);
    } else if (py < textRect.y) {
        upScrollTimer.start(this, kScrollInterval, 0);
    } else if (py > textRect.y + textRect.height - 1) {
        downScrollTimer.start(this, kScrollInterval, 0);
    } else {
        stopTimers();
        caretFromPoint(px, py);
        orderSelection();
    }
    repaint();
}

void zekTextArea::onTimer(std::int64_t timerId) {
    if (lines.empty()) return;
    caretLine = std::clamp(caretLine, 0, lastLine());
    switch (timerId) {
    case kLeftScrollTimer:
        if (caretColumn <= 0) {
            leftScrollTimer.stop();
            return;
        }
        --caretColumn;
        if (caretColumn < firstVisibleColumn) firstVisibleColumn = caretColumn;
        break;
    case kRightScrollTimer:
        if (caretColumn >= lineLength(caretLine)) {
            rightScrollTimer.stop();
            return;
        }
        ++caretColumn;
        ++firstVisibleColumn;
        break;
    case kUpScrollTimer:
        if (caretLine <= 0) {
            upScrollTimer.stop();
            return;
        }
        --caretLine;
        if (caretLine < topLine) topLine = caretLine;
        break;
    case kDownScrollTimer:
        if (caretLine >= lastLine()) {
            downScrollTimer.stop();
            return;
        }
        ++caretLine;
        ++topLine;
        break;
    default:
        return;
    }
    caretColumn = std::min(caretColumn, lineLength(caretLine));
    orderSelection();
    repaint();
}

void zekTextArea::onMouseReleased(MouseEvent&) {
    stopTimers();
    repaint();
}

void zekTextArea::onDoubleClick(MouseEvent& event) {
    stopTimers();
    if (selectionActive) {
        selectionActive = 0;
        repaint();
    }
    caretFromPoint(event.x, event.y);
    if (lines.empty()) return;
    const zekString& line = lineText(caretLine);
    if (caretColumn >= line.length() || line.charAt(caretColumn) == u' ') return;
    int start = caretColumn;
    while (start > 0 && line.charAt(start - 1) != u' ') --start;
    int end = caretColumn;
    while (end < line.length() && line.charAt(end) != u' ') ++end;
    anchor = selectionStart = TextPosition{caretLine, start};
    selectionEnd = TextPosition{caretLine, end};
    selectionActive = 1;
    repaint();
}

void zekTextArea::onMouseWheel(MouseEvent& event) {
    repaint();
    // Whole notches move one line each; what is short of a notch waits for the next event.
    wheelRemainder += event.wheelDelta;
    const int notches = wheelRemainder / kWheelNotch;
    wheelRemainder -= notches * kWheelNotch;
    KeyEvent key;
    for (int i = 0; i < notches; ++i) onUp(key);
    for (int i = 0; i < -notches; ++i) onDown(key);
}

void zekTextArea::onRightPressed(MouseEvent& event) {
    zekPopupMenu menu;
    menu.addItem(u"Select All", kMenuSelectAll, 1);
    menu.addSeparator();
    menu.addItem(u"Cut", kMenuCut, 1);
    menu.addItem(u"Copy", kMenuCopy, 1);
    menu.addItem(u"Paste", kMenuPaste, 1);
    switch (menu.show(event.screenX, event.screenY, getWindow())) {
    case kMenuSelectAll:
        selectAll();
        break;
    case kMenuCut:
        copySelection();
        deleteSelection();
        break;
    case kMenuCopy:
        copySelection();
        break;
    case kMenuPaste:
        paste();
        break;
    default:
        break;
    }
}

void zekTextArea::onFocusGained(FocusEvent&) {
    repaint();
}

void zekTextArea::onFocusLost(FocusEvent&) {
    repaint();
}

// ---- Painting ----

int zekTextArea::splitVisibleLine(int lineIndex, zekString& before, zekString& inside,
                                  zekString& after) const {
    before = inside = after = zekString();
    if (lineIndex < 0 || lineIndex > lastLine()) return 0;
    const zekString& line = lines[static_cast<size_t>(lineIndex)].text;
    const int last = std::min(firstVisibleColumn + visibleColumns - 1, line.length() - 1);
    if (firstVisibleColumn < 0 || firstVisibleColumn > last) return 1;
    const zekString visible = line.substring(firstVisibleColumn, last - firstVisibleColumn + 1);
    const bool selected = selectionActive && selectionEnd.isAfter(selectionStart);
    if (selected && lineIndex >= selectionStart.line && lineIndex <= selectionEnd.line) {
        for (int c = firstVisibleColumn; c <= last; ++c) {
            const TextPosition here{lineIndex, c};
            const char16_t unit = line.charAt(c);
            if (selectionStart.isAfter(here))
                before.appendChar(unit);
            else if (selectionEnd.isAfter(here))
                inside.appendChar(unit);
            else
                after.appendChar(unit);
        }
    }
    if (before.length() == 0 && inside.length() == 0 && after.length() == 0) before = visible;
    return 1;
}

void zekTextArea::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    const bool invalid = isRequired() && validationShown != 0 && getText().length() == 0;
    if (invalid)
        drawable->fillRequiredFieldHighlight(rect);
    else
        drawable->fillFieldBackground(rect, isEnabled() ? 1 : 0);
    drawable->setFont(u"Courier New", 10, 0, 0, 0);
    textRect = zekRect(rect.x + 3, rect.y + 2, rect.width - 6, rect.height - 4);
    const int lineHeight = drawable->getLineHeight(u"M") + 2;
    characterWidth = drawable->getTextWidth(u"M");
    if (lineHeight <= 0 || characterWidth <= 0) return;
    const int caretHeight = std::min(lineHeight, textRect.height);
    int caretX = textRect.x;
    int caretY = textRect.y;

    pageSize = std::max(textRect.height / lineHeight, 1);
    if (topLine < 0 || topLine > lastLine()) topLine = 0;
    lastVisibleLine = topLine - 1;
    const int caretLength = caretLine >= 0 && caretLine <= lastLine() ? lineLength(caretLine) : 0;
    if (firstVisibleColumn < 0 || firstVisibleColumn >= caretLength) firstVisibleColumn = 0;
    visibleColumns = textRect.width / characterWidth;

    const zekColor textColor = invalid ? themeEditTextColor() : themeEnabledTextColor(isEnabled());
    int rowY = textRect.y;
    for (int i = topLine; i <= lastLine() && i < topLine + pageSize; ++i) {
        TextAreaLine& line = lines[static_cast<size_t>(i)];
        line.rowRect = zekRect(textRect.x, rowY, textRect.width, lineHeight);
        lastVisibleLine = i;
        if (i == caretLine) {
            caretX = textRect.x + (caretColumn - firstVisibleColumn) * characterWidth;
            caretY = rowY;
        }
        zekString before, inside, after;
        splitVisibleLine(i, before, inside, after);
        drawable->setTextColor(textColor);
        if (inside.length() == 0 && after.length() == 0) {
            drawable->drawText(before, line.rowRect, 0, 1, 1);
        } else {
            int partX = line.rowRect.x;
            const int beforeWidth = drawable->getTextWidth(before);
            drawable->drawText(before, zekRect(partX, rowY, beforeWidth, lineHeight), 0, 1, 1);
            if (beforeWidth > 0) partX += beforeWidth - 1;
            const int insideWidth = drawable->getTextWidth(inside);
            const zekRect insideRect(partX, rowY, insideWidth, lineHeight);
            if (insideWidth > 0) {
                drawable->fillRect(insideRect, themeHighlightColor());
                drawable->setTextColor(themeHighlightTextColor());
                drawable->drawText(inside, insideRect, 0, 1, 1);
                partX += insideWidth - 1;
            }
            drawable->setTextColor(textColor);
            drawable->drawText(after, zekRect(partX, rowY, drawable->getTextWidth(after), lineHeight), 0, 1,
                               1);
        }
        rowY += lineHeight;
    }
    if (hasFocus()) {
        const int x = std::min(caretX, textRect.x + textRect.width - 1);
        drawable->drawLineColored(x, caretY, x, caretY + caretHeight - 1, drawable->getTextColor());
    }
    drawable->drawGrayBorder(rect);
}
