/*
 * Shows orders as a grid of panels, each listing its lines with a check box or a minus button, and
 * lets the user mark lines as done. Painting also does the layout: it works out which orders and
 * lines fit and stores their rectangles and the last visible indexes. The mouse and paging code
 * reads those stored values, so it acts on what was last painted. Edits and scrolling change the
 * data or a first index and then ask for a repaint, which refreshes the layout. A change to a line
 * is made first and then put to the listener, which can have it undone.
 */
#include "ui/widgets/zekFulfillmentQueue.h"

#include "ui/windowing/rectEdges.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"

#include <algorithm>

namespace {

const zekColor kHeader(51, 102, 152);
const zekColor kLink(60, 127, 177);
const zekColor kGrey(128, 128, 128);
const zekColor kDarkLine(92, 92, 92);
const zekColor kWhite(255, 255, 255);
const zekColor kEdge(221, 221, 221);
// Height of the strip along the bottom that holds the links for paging through the orders; the
// links use the full height as their hit area.
constexpr int kBarHeight = 23;

} // namespace

zekFulfillmentQueue::zekFulfillmentQueue() {
    className = u"zekFulfillmentQueue";
}

zekFulfillmentQueue::~zekFulfillmentQueue() = default;

// Ids match without regard to case. The pointer leads into the orders vector, so adding or
// removing an order can invalidate it; use it at once and do not keep it. Null when no order has
// the id.
zekFulfillmentQueueOrder* zekFulfillmentQueue::findOrder(const zekString& orderId) {
    for (zekFulfillmentQueueOrder& order : orders)
        if (order.id.equalsNoCase(orderId)) return &order;
    return nullptr;
}

void zekFulfillmentQueue::addOrder(const zekString& orderId, const zekString& title) {
    // An id already present leaves the existing order as it is: its title is not replaced and its
    // lines stay.
    if (findOrder(orderId) == nullptr) {
        zekFulfillmentQueueOrder order;
        order.id = orderId;
        order.title = title;
        orders.push_back(order);
    }
    repaint();
}

void zekFulfillmentQueue::addLine(const zekString& orderId, const zekString& lineId, const zekString& text,
                                  int quantity) {
    zekFulfillmentQueueOrder* order = findOrder(orderId);
    // An unknown order is ignored. Line ids are not checked for duplicates, so adding the same id
    // twice gives two lines.
    if (order == nullptr) return;
    zekFulfillmentQueueLine line;
    line.id = lineId;
    line.text = text;
    line.quantity = quantity;
    order->lines.push_back(line);
    repaint();
}

void zekFulfillmentQueue::addSubLine(const zekString& orderId, const zekString& parentLineId,
                                     const zekString& text) {
    zekFulfillmentQueueOrder* order = findOrder(orderId);
    if (order == nullptr) return;
    // Sub-lines carry their parent's id, so the search from the end stops at the parent's last
    // sub-line, or at the parent itself when it has none. New sub-lines therefore land after
    // earlier ones. With the parent at 0 and one sub-line at 1, the match is 1 and the new line
    // goes in at 2. Without a match nothing is added.
    for (int i = static_cast<int>(order->lines.size()) - 1; i >= 0; --i) {
        if (!order->lines[i].id.equalsNoCase(parentLineId)) continue;
        zekFulfillmentQueueLine line;
        line.id = order->lines[i].id;
        line.text = text;
        // Marks the row as text only: it gets no box when painted, ignores presses and is left out
        // of the main line count.
        line.subLine = 1;
        order->lines.insert(order->lines.begin() + i + 1, line);
        repaint();
        return;
    }
}

void zekFulfillmentQueue::removeLine(const zekString& orderId, const zekString& lineId) {
    zekFulfillmentQueueOrder* order = findOrder(orderId);
    if (order == nullptr) return;
    auto& lines = order->lines;
    // Removes every line with this id, which takes the sub-lines along with their parent because
    // they share it.
    lines.erase(
        std::remove_if(lines.begin(), lines.end(),
                       [&](const zekFulfillmentQueueLine& line) { return line.id.equalsNoCase(lineId); }),
        lines.end());
    repaint();
}

void zekFulfillmentQueue::removeOrder(const zekString& orderId) {
    for (auto it = orders.begin(); it != orders.end(); ++it) {
        if (it->id.equalsNoCase(orderId)) {
            orders.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            break;
        }
    }
    repaint();
}

void zekFulfillmentQueue::removeAllOrders() {
    // The first visible index is left alone; the next paint finds it out of range and sets it back
    // to 0.
    orders.clear();
    repaint();
}

int zekFulfillmentQueue::getOrder(int index, zekString& orderId, zekString& title) const {
    // On a bad index both output strings keep what the caller had in them.
    if (index < 0 || index >= static_cast<int>(orders.size())) return 0;
    orderId = orders[index].id;
    title = orders[index].title;
    return 1;
}

int zekFulfillmentQueue::getMainLineCount(const zekString& orderId) const {
    // Sub-lines are not counted. An order without main lines gives 0, while an unknown order gives
    // -1, so callers can tell the two apart.
    for (const zekFulfillmentQueueOrder& order : orders) {
        if (!order.id.equalsNoCase(orderId)) continue;
        return static_cast<int>(
            std::count_if(order.lines.begin(), order.lines.end(),
                          [](const zekFulfillmentQueueLine& line) { return line.subLine == 0; }));
    }
    return -1;
}

void zekFulfillmentQueue::setCountMode(int flag) {
    if (flag == countMode) return;
    countMode = flag;
    repaint();
}

// ---- Painting ----

void zekFulfillmentQueue::drawPanel(zekDrawable* drawable, zekFulfillmentQueueOrder& order, int l) {
    // Expects the panel rectangle to be set already. From top to bottom it holds the title, the
    // column header, the rows and a footer for the links; l is the height of one text row, and the
    // other three bands are 4 taller.
    const zekRect& p = order.panel;
    const zekRect header(p.x, p.y, p.width, l + 4);
    drawable->fillRect(header, kHeader);
    if (order.title.length() > 0) {
        drawable->setTextColor(kWhite);
        drawable->drawText(order.title, header, 4, 1, 1);
    }
    const zekRect columnHeader(p.x, bottomOf(header) + 1, p.width, l + 4);
    drawable->drawHeaderCell(columnHeader);
    drawable->setTextColor(themeHeaderTextColor());
    drawable->drawText(u" Item", columnHeader, 0, 1, 1);
    drawable->drawText(countMode != 0 ? u"Remaining Count    " : u"Fulfilled ", columnHeader, 2, 1, 1);
    const zekRect footer(p.x, bottomOf(p) - 4 - l, p.width, l + 4);
    const int right = rightOf(p) + 1;
    drawable->drawLineColored(p.x, bottomOf(header), right, bottomOf(header), kGrey);
    drawable->drawLineColored(p.x, bottomOf(columnHeader), right, bottomOf(columnHeader), kGrey);
    drawable->drawLineColored(p.x, footer.y, right, footer.y, kGrey);

    const int count = static_cast<int>(order.lines.size());
    // Lines may have been removed since the last paint, so a start beyond the end falls back to
    // the first line.
    if (order.firstLine < 0 || order.firstLine >= count) order.firstLine = 0;
    // One before the start means that no row is shown; the loop raises it for each row that fits.
    order.lastLine = order.firstLine - 1;
    drawable->setTextColor(getForegroundColor());
    int y = bottomOf(columnHeader) + 2;
    for (int i = order.firstLine; i < count; ++i, y += l) {
        zekFulfillmentQueueLine& line = order.lines[i];
        const zekRect row(p.x, y, p.width, l);
        // Only whole rows are drawn. Rows left out keep old rectangles, which is why hit tests
        // stay between the first and last shown line.
        if (bottomOf(row) > footer.y) break;
        line.row = row;
        order.lastLine = i;
        if (line.subLine != 0) {
            drawable->drawText(u"     " + line.text, row, 0, 1, 1);
            continue;
        }
        drawable->drawText(u" " + line.text, row, 0, 1, 1);
        // Hit area for presses, in both modes; set for main lines only.
        line.box = zekRect(rightOf(row) - 24, row.y, 16, l);
        if (countMode == 0) {
            drawable->drawCheckBox(line.box, 1, line.checked, 4, 1);
        } else {
            const zekColor same = themePanelColor();
            drawable->drawButton(line.box, u"-", 1, 0, 0, 1, zekString(), 0, same, same, 0);
            drawable->drawText(zekString::fromInt(line.quantity) + u"  ",
                               zekRect(row.x, row.y, line.box.x - row.x, l), 2, 1, 1);
        }
    }

    // Cleared first, so that a link not drawn this time does not keep its old hit area. With 10
    // lines, the first shown at 2 and five rows fitting, the last is 6: both links appear, since 2
    // is above 0 and 6 is below 9.
    order.prevLink = zekRect();
    order.nextLink = zekRect();
    drawable->setTextColor(kLink);
    if (order.firstLine > 0) {
        order.prevLink = zekRect(footer.x + 10, footer.y, drawable->getTextWidth(u"<< Prev "), footer.height);
        drawable->drawText(u"<< Prev", order.prevLink, 0, 1, 1);
    }
    if (order.lastLine < count - 1) {
        const int w = drawable->getTextWidth(u" Next >>");
        order.nextLink = zekRect(rightOf(footer) - 10 - w, footer.y, w, footer.height);
        drawable->drawText(u"Next >>", order.nextLink, 2, 1, 1);
    }
    drawable->drawGrayBorder(p);
}

void zekFulfillmentQueue::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr || !isVisible() || rect.width == 0 || rect.height == 0) return;
    zekDrawable::ColorSaver colors(*drawable);
    drawable->setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    const int l = drawable->getLineHeight(u"M");
    drawable->fillFace(rect);
    drawable->fillRect(rect, getBackgroundColor());
    const zekRect bar(rect.x, bottomOf(rect) - kBarHeight, rect.width, kBarHeight);
    const zekRect list(rect.x, rect.y, rect.width - 1, bar.y - rect.y + 1);
    drawable->fillRect(list, kWhite);
    drawable->drawLineColored(rightOf(list), list.y, rightOf(list), bottomOf(list) + 1, kEdge);

    const int count = static_cast<int>(orders.size());
    // Must come before the grid is laid out, as orders may have been removed since the last paint.
    if (firstVisible < 0 || firstVisible >= count) firstVisible = 0;
    // There is one more gap than there are columns, as both outer edges get one. With a width of
    // 300, two columns and a gap of 10, each panel is (300 - 30) / 2 = 135 wide. The columns and
    // rows are divisors and must not be zero.
    const int pw = (list.width - (columns + 1) * horizontalGap) / columns;
    const int ph = (list.height - (rows + 1) * verticalGap) / rows;
    int drawn = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const zekRect panel(list.x + horizontalGap - 1 + c * (pw + horizontalGap),
                                list.y + verticalGap - 1 + r * (ph + verticalGap), pw, ph);
            // Orders fill the grid row by row. With two columns and a first order of 2, the second
            // cell of the second row shows 2 + 1 * 2 + 1 = 5. Cells past the last order get only a
            // border.
            const int index = firstVisible + r * columns + c;
            if (index >= count) {
                drawable->drawGrayBorder(panel);
                continue;
            }
            orders[index].panel = panel;
            drawPanel(drawable, orders[index], l);
            ++drawn;
        }
    }
    // With no orders this is -1, which also keeps the next link away.
    lastVisible = firstVisible - 1 + drawn;

    prevLink = zekRect();
    nextLink = zekRect();
    drawable->setTextColor(kLink);
    if (firstVisible > 0) {
        prevLink = zekRect(bar.x + 10, bar.y, drawable->getTextWidth(u"<< Prev "), kBarHeight);
        drawable->drawText(u"<< Prev", prevLink, 0, 1, 1);
    }
    if (lastVisible < count - 1) {
        const int w = drawable->getTextWidth(u" Next >>");
        nextLink = zekRect(rightOf(list) - 10 - w, bar.y, w, kBarHeight);
        drawable->drawText(u"Next >>", nextLink, 2, 1, 1);
    }
    drawable->drawLineColored(bar.x, bar.y, rightOf(list) + 1, bar.y, kDarkLine);
    drawable->drawGrayBorder(rect);
}

// ---- Paging ----

bool zekFulfillmentQueue::rowBack() {
    if (firstVisible <= 0) return false;
    // Moves by a whole grid row but not below 0: with two columns, 3 becomes 1 and 1 becomes 0.
    firstVisible = std::max(0, firstVisible - columns);
    repaint();
    return true;
}

bool zekFulfillmentQueue::rowForward() {
    // Relies on the last index stored by paint; once the final order is shown there is nothing
    // further to move to.
    if (lastVisible >= static_cast<int>(orders.size()) - 1) return false;
    firstVisible += columns;
    repaint();
    return true;
}

void zekFulfillmentQueue::scrollRowForward() {
    rowForward();
}

int zekFulfillmentQueue::onUp(KeyEvent&) {
    return rowBack() ? 1 : 0;
}

int zekFulfillmentQueue::onDown(KeyEvent&) {
    return rowForward() ? 1 : 0;
}

// ---- Mouse ----

int zekFulfillmentQueue::shownOrderAt(int px, int py) const {
    const int count = static_cast<int>(orders.size());
    // Orders outside the shown range may still hold panel rectangles from an earlier paint, so
    // they are not tested. The check against the count covers orders removed since then.
    for (int i = std::max(firstVisible, 0); i <= lastVisible && i < count; ++i)
        if (orders[i].panel.contains(px, py)) return i;
    return -1;
}

void zekFulfillmentQueue::onMousePressed(MouseEvent& event) {
    // Focus is taken even when there are no orders.
    requestFocus(this);
    if (orders.empty()) return;
    if (prevLink.contains(event.x, event.y)) {
        rowBack();
        return;
    }
    if (nextLink.contains(event.x, event.y)) {
        rowForward();
        return;
    }
    const int hit = shownOrderAt(event.x, event.y);
    if (hit < 0 || orders[hit].lines.empty()) return;
    zekFulfillmentQueueOrder& order = orders[hit];
    const int count = static_cast<int>(order.lines.size());
    if (order.prevLink.contains(event.x, event.y) || order.nextLink.contains(event.x, event.y)) {
        if (order.prevLink.contains(event.x, event.y)) {
            // A panel's links scroll by a single line, whereas the queue's own links move by a row
            // of panels.
            if (order.firstLine > 0) --order.firstLine;
        } else if (order.lastLine < count - 1) {
            ++order.firstLine;
        }
        repaint();
        return;
    }
    for (int i = std::max(order.firstLine, 0); i <= order.lastLine && i < count; ++i) {
        const zekFulfillmentQueueLine& line = order.lines[i];
        if (line.subLine == 0 && line.box.contains(event.x, event.y)) {
            changeLine(hit, i);
            return;
        }
    }
}

// Both indexes must be valid. Count mode takes one off the quantity, and reaching 0 also checks
// the line; otherwise the check mark is toggled.
void zekFulfillmentQueue::changeLine(int orderIndex, int lineIndex) {
    zekFulfillmentQueueLine& line = orders[orderIndex].lines[lineIndex];
    const int oldQuantity = line.quantity;
    const int oldChecked = line.checked;
    if (countMode != 0) {
        // Nothing is left to count down, so the listener is not asked either.
        if (line.quantity <= 0) return;
        --line.quantity;
        if (line.quantity == 0) line.checked = 1;
    } else {
        line.checked = line.checked != 0 ? 0 : 1;
    }
    repaint();
    if (listener == nullptr) return;

    // The listener may remove the line or the whole order: it gets copies, and afterwards the
    // line is looked up again rather than reached through anything held from before the call.
    const zekFulfillmentQueueOrder order = orders[orderIndex];
    const zekFulfillmentQueueLine changed = order.lines[lineIndex];
    // A non-zero answer keeps the change; 0 goes on to undo it.
    if (listener->confirmLineChange(lineIndex, order, changed, changed.text, changed.quantity,
                                    changed.checked) != 0)
        return;
    zekFulfillmentQueueOrder* now = findOrder(order.id);
    if (now == nullptr) return;
    zekFulfillmentQueueLine* target = nullptr;
    // The old position is tried first, because ids may repeat and this picks the line that was
    // pressed. If the lines have shifted, the first main line with the id is taken. Sub-lines must
    // be skipped, since they share that id.
    if (lineIndex < static_cast<int>(now->lines.size()) && now->lines[lineIndex].subLine == 0 &&
        now->lines[lineIndex].id.equalsNoCase(changed.id)) {
        target = &now->lines[lineIndex];
    } else {
        for (zekFulfillmentQueueLine& candidate : now->lines) {
            if (candidate.subLine == 0 && candidate.id.equalsNoCase(changed.id)) {
                target = &candidate;
                break;
            }
        }
    }
    if (target == nullptr) return;
    // Both values go back, as one step in count mode can alter both: from 1 to 0 the line also
    // became checked.
    target->quantity = oldQuantity;
    target->checked = oldChecked;
    repaint();
}

void zekFulfillmentQueue::onDoubleClick(MouseEvent& event) {
    // Acts as a press, so a double-click on a box changes the line and one on a link scrolls.
    onMousePressed(event);
}

void zekFulfillmentQueue::onMouseWheel(MouseEvent& event) {
    const int hit = shownOrderAt(event.x, event.y);
    if (hit < 0 || orders[hit].lines.empty()) return;
    zekFulfillmentQueueOrder& order = orders[hit];
    const int count = static_cast<int>(order.lines.size());
    // Scrolls the panel under the pointer by one line per event, whatever the size of the delta:
    // -240 moves as far as -1. At either end nothing changes and no repaint is asked for.
    if (event.wheelDelta < 0 && order.lastLine < count - 1)
        ++order.firstLine;
    else if (event.wheelDelta > 0 && order.firstLine > 0)
        --order.firstLine;
    else
        return;
    repaint();
}
