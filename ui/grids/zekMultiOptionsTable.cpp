/*
 * Keeps a flat list of rows, each a group header or an option below its header, and draws, scrolls
 * and edits it in place. Painting drives the rest: it works out how many rows fit, which are
 * visible and where each row, price field and button lies, and mouse presses are tested against
 * those stored rectangles. Outside edit mode a press changes the selection; in edit mode it goes
 * to a price field or, through the listener, to a button. Typed keys reach the one option whose
 * price was pressed last. Group names are matched without regard to case, and changes to rows must
 * keep the index of that price in step.
 */
#include "ui/grids/zekMultiOptionsTable.h"

#include "ui/windowing/zekDrawable.h"

#include <algorithm>

namespace {

const zekColor kGroupNameColor(40, 72, 124);

void drawSelectedButton(zekDrawable* drawable, const zekRect& rect, const zekString& caption) {
    drawable->drawButton(rect, caption, 1, 1, 0, 1, zekString(), 0, themePanelColor(), themePanelColor(), 0);
}

// A typed price takes no third decimal.
bool hasTwoDecimals(const zekString& text) {
    // Counts the characters after the point: "12.34" has length 5 and its point at 2, so 5 - 2 - 1
    // = 2 and the text is full. A text without a point is never full.
    const int point = text.indexOf(u".");
    return point >= 0 && text.length() - point - 1 >= 2;
}

} // namespace

zekMultiOptionsTable::zekMultiOptionsTable() {
    className = u"zekMultiOptionsTable";
}

zekMultiOptionsTable::~zekMultiOptionsTable() = default;

void zekMultiOptionsTable::setTitle(const zekString& text) {
    title = text;
    repaint();
}

// The priced row is kept when edit mode ends, but priceOption() ignores it until edit mode
// returns.
void zekMultiOptionsTable::setEditMode(int flag) {
    editMode = flag;
    repaint();
}

void zekMultiOptionsTable::setListener(zekMultiOptionsTableListener* tableListener, int showDeleteButton,
                                       int showEditButton) {
    listener = tableListener;
    showDelete = showDeleteButton;
    showEdit = showEditButton;
    repaint();
}

int zekMultiOptionsTable::groupIndex(const zekString& name) const {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].name.equalsNoCase(name)) return static_cast<int>(i);
    }
    return -1;
}

// The price being typed stays on its option whatever rows come and go around it.
void zekMultiOptionsTable::eraseRow(int index) {
    // With the price in row 5, erasing row 2 moves it to 4, erasing row 5 ends the typing, and
    // erasing row 7 leaves it alone.
    rows.erase(rows.begin() + index);
    if (priceRow == index)
        priceRow = -1;
    else if (priceRow > index)
        --priceRow;
}

void zekMultiOptionsTable::insertRow(int index, const OptionRow& row) {
    rows.insert(rows.begin() + index, row);
    // A row inserted exactly at the priced row pushes that option down too, hence >= and not >.
    if (priceRow >= index) ++priceRow;
}

void zekMultiOptionsTable::addGroup(const zekString& name, int choiceMode) {
    // An empty name is refused because an empty currentGroup stands for no group. A name already
    // there is ignored and keeps its old choice mode.
    if (name.length() == 0 || groupIndex(name) >= 0) return;
    OptionGroup group;
    group.name = name;
    group.choiceMode = choiceMode;
    groups.push_back(group);
    OptionRow header;
    header.group = name;
    header.isHeader = 1;
    header.choiceMode = choiceMode;
    rows.push_back(header);
    currentGroup = name;
    // Scrolls to the end so that the new header shows: with 8 rows and a page of 5, rows 3 to 7
    // become visible. Before a paint has found a page size there is nothing to work out.
    if (pageSize > 0) {
        lastVisible = static_cast<int>(rows.size()) - 1;
        firstVisible = std::max(lastVisible - pageSize + 1, 0);
    }
    repaint();
}

void zekMultiOptionsTable::addOption(const zekString& group, const zekString& name, const zekString& text,
                                     const zekString& key, double price, int selected,
                                     const zekString& note) {
    const int g = groupIndex(group);
    if (g < 0) return;
    OptionRow row;
    row.group = groups[g].name;
    row.choiceMode = groups[g].choiceMode;
    row.name = name;
    row.text = text;
    row.key = key;
    // The price is held as text from here on, since typing edits it character by character;
    // readers turn it back into a number.
    row.priceText = zekString::fromDouble(price, 2);
    row.note = note;
    row.selected = selected;
    // Finds the last row of the group, so the option joins the end of its own group and not the
    // end of the list. The header row carries the group name as well, so the first option lands
    // right below it.
    int after = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].group.equalsNoCase(group)) continue;
        after = static_cast<int>(i);
        // Choice mode 0 allows one selected option per group, so a new selected option clears
        // those before it.
        if (row.choiceMode == 0 && selected != 0) rows[i].selected = 0;
    }
    insertRow(after + 1, row);
    repaint();
}

// Appends to the caller's vector without clearing it, so a reused vector keeps its earlier
// entries.
void zekMultiOptionsTable::getSelectedOptions(std::vector<SelectedOption>& options) {
    for (const OptionRow& row : rows) {
        if (row.isHeader != 0 || row.selected == 0) continue;
        SelectedOption option;
        option.group = row.group;
        option.name = row.name;
        option.key = row.key;
        option.selected = 1;
        option.choiceMode = row.choiceMode;
        option.price = row.priceText.toDouble();
        option.note = row.note;
        options.push_back(option);
    }
}

int zekMultiOptionsTable::getRow(int index, zekString& group, int& isHeader, zekString& name, zekString& text,
                                 zekString& key, double& price, int& selected, zekString& note) {
    // An index out of range answers 0 and leaves the output arguments untouched.
    if (index < 0 || index >= static_cast<int>(rows.size())) return 0;
    const OptionRow& row = rows[index];
    group = row.group;
    isHeader = row.isHeader;
    name = row.name;
    text = row.text;
    key = row.key;
    price = row.priceText.toDouble();
    selected = row.selected;
    note = row.note;
    return 1;
}

int zekMultiOptionsTable::countOptions(const zekString& group) const {
    int count = 0;
    for (const OptionRow& row : rows) count += row.isHeader == 0 && row.group.equalsNoCase(group) ? 1 : 0;
    return count;
}

int zekMultiOptionsTable::getCurrentGroup(zekString& name, int& choiceMode) {
    if (currentGroup.length() == 0) return 0;
    // The current group is kept by name and may have been removed since, so it is looked up again
    // and a missing one answers 0.
    const int g = groupIndex(currentGroup);
    if (g < 0) return 0;
    name = groups[g].name;
    choiceMode = groups[g].choiceMode;
    return 1;
}

void zekMultiOptionsTable::setAllSelected(int flag) {
    bool changed = false;
    for (OptionRow& row : rows) {
        // Groups with choice mode 0 are left out, because selecting all their options would break
        // their single choice.
        if (row.isHeader != 0 || row.choiceMode == 0 || row.selected == flag) continue;
        row.selected = flag;
        changed = true;
    }
    if (changed) repaint();
}

void zekMultiOptionsTable::removeGroup(const zekString& name) {
    const int g = groupIndex(name);
    if (g < 0) return;
    // Runs backwards because each erase shifts the later rows down; going forwards would skip the
    // row after each erased one.
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        if (rows[i].group.equalsNoCase(name)) eraseRow(i);
    }
    groups.erase(groups.begin() + g);
    repaint();
}

void zekMultiOptionsTable::removeAll() {
    groups.clear();
    rows.clear();
    // No eraseRow() runs here, so the priced row has to be reset by hand.
    priceRow = -1;
    repaint();
}

int zekMultiOptionsTable::isScrollable() {
    return 1;
}

// Range, position and page size are all counted in rows, not pixels.
std::int64_t zekMultiOptionsTable::getScrollRange() {
    return static_cast<std::int64_t>(rows.size());
}

std::int64_t zekMultiOptionsTable::getScrollPos() {
    return firstVisible;
}

int zekMultiOptionsTable::getPageSize() {
    return pageSize;
}

void zekMultiOptionsTable::setScrollPos(std::int64_t position) {
    if (position < 0 || position >= static_cast<std::int64_t>(rows.size())) return;
    const int last = static_cast<int>(rows.size()) - 1;
    firstVisible = static_cast<int>(position);
    lastVisible = firstVisible + pageSize - 1;
    // Keeps the last page full: with 10 rows and a page of 4, position 8 would end at row 11, so
    // the view becomes rows 6 to 9.
    if (lastVisible > last) {
        lastVisible = last;
        firstVisible = std::max(lastVisible - pageSize + 1, 0);
    }
    repaint();
}

void zekMultiOptionsTable::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    drawable->setFont(u"Arial", 10, 1, 0, 0);
    drawable->fillRect(rect, getBackgroundColor());
    drawable->setTextColor(getForegroundColor());

    const int lineHeight = drawable->getLineHeight();
    const int captionHeight = lineHeight > 24 ? lineHeight + 10 : 25;
    const zekRect caption(rect.x + 1, rect.y + 1, rect.width - 2, captionHeight);
    drawable->drawCaptionBar(caption, title, 4);
    const int listX = rect.x + 6;
    const int top = caption.bottom() + 10;
    const int listWidth = rect.width - 12;
    const int listHeight = rect.bottom() - top - 9;
    const int rowHeight = lineHeight + 5;
    const int pitch = rowHeight + 5;
    // Only whole rows count: a line height of 16 gives a pitch of 26, so a list 270 high holds 10
    // rows.
    pageSize = pitch > 0 ? listHeight / pitch : 0;
    if (rows.empty()) {
        drawable->drawRectColored(rect, zekColor(128, 128, 128));
        return;
    }

    const int count = static_cast<int>(rows.size());
    // Removing rows can leave the first visible row past the end, so it is brought back into range
    // before rows are indexed.
    if (firstVisible < 0 || firstVisible >= count) firstVisible = 0;
    lastVisible = std::min(firstVisible + pageSize - 1, count - 1);
    int y = top;
    for (int index = firstVisible; index <= lastVisible; ++index, y += pitch) {
        OptionRow& row = rows[index];
        row.rowRect = zekRect(listX + 5, y, listWidth - 10, rowHeight);
        row.priceRect = zekRect(row.rowRect.right() - 55, y, 50, rowHeight);
        // Buttons not drawn in this pass get a tiny rectangle at the origin, so that their place
        // from an earlier paint no longer takes presses.
        row.addSelectionRect = row.deleteRect = row.editRect = zekRect(0, 0, 1, 1);
        drawable->setTextColor(getForegroundColor());
        // A reference, not a copy: the indent given to options further down moves r as well.
        const zekRect& r = row.rowRect;

        if (row.isHeader != 0) {
            if (index != 0) drawable->drawLine(r.x, y - 2, r.right() + 1, y - 2);
            drawable->setFont(u"Arial", 10, 1, 0, 0);
            if (row.group.equalsNoCase(currentGroup)) {
                drawable->fillHighlight(r);
                drawable->setTextColor(themeHighlightTextColor());
            } else {
                drawable->setTextColor(kGroupNameColor);
            }
            drawable->drawText(row.group, r, 0, 1, 1);
            if (editMode != 0 && countOptions(row.group) > 0) {
                // The button starts at the middle of the row and is at most 100 wide. In a row
                // from 0 to 400 it covers 200 to 300, and the next button starts at 305 with at
                // most 95 left.
                row.editRect = zekRect(r.right() - r.width / 2, y, std::min(r.width / 2, 100), rowHeight);
                drawSelectedButton(drawable, row.editRect, u"Edit Group");
                const int addX = row.editRect.x + row.editRect.width + 5;
                row.addSelectionRect = zekRect(
                    addX, y, std::min(r.right() - addX, drawable->getTextWidth(u"Add Selection") + 50),
                    rowHeight);
                drawSelectedButton(drawable, row.addSelectionRect, u"Add Selection");
                drawable->drawText(u"+Price  ", zekRect(r.right() - 100, y, 100, rowHeight), 2, 1, 1);
            }
            continue;
        }

        drawable->setFont(u"Arial", 10, 0, 0, 0);
        // Indents the option below its header. Taking the same 30 off the width keeps the right
        // edge, so the price rectangle computed above still fits.
        row.rowRect.x += 30;
        row.rowRect.width -= 30;
        if (row.choiceMode != 0) {
            drawable->drawCheckBox(zekRect(r.x, y, 20, rowHeight), editMode == 0 ? 1 : 0, row.selected, 0, 1);
            drawable->drawText(row.text, zekRect(r.x + 23, y, r.right() - (r.x + 23), rowHeight), 0, 1, 1);
        } else {
            drawable->drawRadioOption(r, row.text, row.selected, editMode == 0 ? 1 : 0, 0);
        }
        if (editMode == 0) {
            drawable->drawText(row.priceText, row.priceRect, 2, 1, 1);
            continue;
        }
        zekString price = row.priceText;
        // The caret goes on a local copy, so it never becomes part of the stored price.
        if (index == priceRow && hasFocus()) price.append(u"|");
        drawable->drawText(price, row.priceRect, 4, 1, 1);
        drawable->drawButtonFrame(row.priceRect, 0, zekString(), 0);
        if (showDelete != 0) {
            row.deleteRect = zekRect(row.priceRect.x - 80, y, 70, rowHeight);
            drawSelectedButton(drawable, row.deleteRect, u"Delete");
        }
        if (showEdit != 0) {
            // The buttons line up leftwards from the price: with the price at x 500, delete starts
            // at 420 and edit at 345. Without a delete button, edit takes the place at 420.
            row.editRect = showDelete != 0 ? zekRect(row.deleteRect.x - 75, y, 70, rowHeight)
                                           : zekRect(row.priceRect.x - 80, y, 70, rowHeight);
            drawSelectedButton(drawable, row.editRect, u"Edit");
        }
    }
    drawable->drawGrayBorder(rect);
}

// Also guards mouse presses, which rely on there being at least one row.
bool zekMultiOptionsTable::canScroll() const {
    return isEnabled() && isVisible() && !rows.empty();
}

// Only the sign of the argument counts: the view moves by one row, and false means it was already
// at that end.
bool zekMultiOptionsTable::scrollBy(int rowsToMove) {
    const int last = static_cast<int>(rows.size()) - 1;
    if (rowsToMove < 0) {
        if (firstVisible <= 0) return false;
        --firstVisible;
        --lastVisible;
        return true;
    }
    if (lastVisible >= last) return false;
    ++firstVisible;
    ++lastVisible;
    return true;
}

int zekMultiOptionsTable::onUp(KeyEvent&) {
    if (canScroll() && scrollBy(-1)) repaint();
    return 1;
}

int zekMultiOptionsTable::onDown(KeyEvent&) {
    if (canScroll() && scrollBy(1)) repaint();
    return 1;
}

void zekMultiOptionsTable::onMouseWheel(MouseEvent& event) {
    if (!canScroll() || event.wheelDelta == 0) return;
    if (scrollBy(event.wheelDelta < 0 ? 1 : -1)) repaint();
}

int zekMultiOptionsTable::onPageUp(KeyEvent&) {
    if (!canScroll()) return 1;
    // Steps back by the number of rows now shown: from rows 6 to 9 the first becomes 2. The last
    // visible row is set by the next paint.
    firstVisible = std::max(firstVisible - (lastVisible - firstVisible + 1), 0);
    repaint();
    return 1;
}

int zekMultiOptionsTable::onPageDown(KeyEvent&) {
    if (!canScroll()) return 1;
    const int last = static_cast<int>(rows.size()) - 1;
    // Near the end the step shrinks to keep a full page: with 10 rows and a page of 4, rows 4 to 7
    // are followed by rows 6 to 9.
    lastVisible = std::min(lastVisible + pageSize, last);
    firstVisible = std::max(lastVisible - pageSize + 1, 0);
    repaint();
    return 1;
}

// The gate for all price typing: null outside edit mode or with no priced row, and the key
// handlers then answer 0. The pointer is into rows, so it holds only until rows are added or
// removed.
OptionRow* zekMultiOptionsTable::priceOption() {
    if (editMode == 0 || priceRow < 0 || priceRow >= static_cast<int>(rows.size())) return nullptr;
    return &rows[priceRow];
}

int zekMultiOptionsTable::onChar(KeyEvent& event) {
    OptionRow* row = priceOption();
    if (row == nullptr) return 0;
    const char16_t unit = event.keyChar;
    if (unit >= u'0' && unit <= u'9') {
        // A price such as "12.50" takes no more digits until some are deleted, as digits are only
        // added at the end.
        if (!hasTwoDecimals(row->priceText)) row->priceText.appendChar(unit);
    } else if (unit == u'.') {
        if (row->priceText.indexOf(u".") < 0) row->priceText.appendChar(unit);
    }
    repaint();
    return 1;
}

int zekMultiOptionsTable::onDelete(KeyEvent&) {
    OptionRow* row = priceOption();
    if (row == nullptr) return 0;
    // Clears the whole price, while backspace takes off one character.
    row->priceText = zekString();
    repaint();
    return 1;
}

int zekMultiOptionsTable::onBackspace(KeyEvent&) {
    OptionRow* row = priceOption();
    if (row == nullptr) return 0;
    if (row->priceText.length() > 0) row->priceText = row->priceText.left(row->priceText.length() - 1);
    repaint();
    return 1;
}

void zekMultiOptionsTable::onDoubleClick(MouseEvent& event) {
    // The second click of a fast pair counts as a further press, so a check box toggles again.
    onMousePressed(event);
}

// The listener gets copies: it may add or remove rows while it runs.
void zekMultiOptionsTable::pressHeader(int index, int px, int py) {
    OptionRow header = rows[index];
    if (editMode != 0 && listener != nullptr) {
        if (header.addSelectionRect.contains(px, py)) {
            listener->addSelection(header, header.choiceMode);
        } else if (header.editRect.contains(px, py)) {
            const zekString oldName = header.group;
            int mode = header.choiceMode;
            if (listener->editGroup(header, mode) != 0) {
                // Looks the group up by its old name, since the listener may have changed the
                // groups. The new name and mode must reach both the group and all its rows,
                // because rows are tied to their group by name alone.
                const int g = groupIndex(oldName);
                if (g >= 0) {
                    groups[g].name = header.group;
                    groups[g].choiceMode = mode;
                }
                for (OptionRow& row : rows) {
                    if (!row.group.equalsNoCase(oldName)) continue;
                    row.group = header.group;
                    row.choiceMode = mode;
                }
            }
        }
    }
    // Uses the copy's name, which is the new one after an accepted rename, so the group stays
    // current.
    currentGroup = header.group;
    repaint();
}

void zekMultiOptionsTable::pressOption(int index, int px, int py) {
    // Pressing an option leaves no group current, so no header is highlighted at the next paint.
    currentGroup = zekString();
    OptionRow& row = rows[index];
    if (editMode != 0) {
        if (row.priceRect.contains(px, py)) {
            priceRow = index;
        } else if (listener != nullptr && row.deleteRect.contains(px, py)) {
            OptionRow option = row;
            // The row goes only when the listener answers non-zero, and the index is checked again
            // because the list may have become shorter during the call.
            if (listener->deleteOption(option, option.key, option.name) != 0 &&
                index < static_cast<int>(rows.size()))
                eraseRow(index);
        } else if (listener != nullptr && row.editRect.contains(px, py)) {
            zekString key = row.key;
            zekString name = row.name;
            // Key and name are copies the listener may change; they are stored only when it
            // answers non-zero.
            if (listener->editOption(row.group, key, name) == 0) return;
            if (index < static_cast<int>(rows.size())) {
                rows[index].key = key;
                rows[index].name = name;
            }
        }
    } else if (row.choiceMode != 0) {
        row.selected = row.selected != 0 ? 0 : 1;
    } else {
        const zekString group = row.group;
        // Clears the whole group first and then selects the pressed row, so exactly one option
        // stays selected; pressing the selected one again keeps it.
        for (OptionRow& other : rows) {
            if (other.isHeader == 0 && other.group.equalsNoCase(group)) other.selected = 0;
        }
        rows[index].selected = 1;
    }
    repaint();
}

void zekMultiOptionsTable::onMousePressed(MouseEvent& event) {
    if (!canScroll()) return;
    requestFocus(this);
    const int last = static_cast<int>(rows.size()) - 1;
    // The visible range dates from the last paint or scroll, and rows may have gone since, so it
    // is brought back inside the list before indexing.
    if (firstVisible < 0 || firstVisible > last) firstVisible = 0;
    if (lastVisible < firstVisible || lastVisible > last) lastVisible = last;
    for (int index = firstVisible; index <= lastVisible; ++index) {
        if (!rows[index].rowRect.contains(event.x, event.y)) continue;
        if (rows[index].isHeader != 0)
            pressHeader(index, event.x, event.y);
        else
            pressOption(index, event.x, event.y);
        // Stops at the first hit, as the press may have changed the rows this loop walks.
        return;
    }
}
