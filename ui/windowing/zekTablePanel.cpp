#include "ui/windowing/zekTablePanel.h"

#include "ui/windowing/classNames.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>
#include <utility>

namespace {

bool isFill(const zekTablePanel::zekTablePanelColumn& entry) {
    return entry.requestedSize == zekTablePanel::FILL;
}

// A column or row as added: a negative size makes it a fill entry.
template <typename Entry> Entry newEntry(int size, int maximum) {
    Entry entry;
    entry.requestedSize = size < 0 ? zekTablePanel::FILL : size;
    entry.size = entry.requestedSize;
    entry.maximum = maximum;
    return entry;
}

// Sizes and places one axis (columns or rows) in the extent from start: fixed entries take their
// requested size, fill entries share what is left (maxima count only when some fill entries have
// one and some do not), and fixed entries shrink in proportion when they overflow.
template <typename Entry>
void layoutAxis(std::vector<Entry>& entries, int start, int extent, int gap, int leadMargin,
                int trailMargin) {
    const int count = static_cast<int>(entries.size());
    const int available = extent - (count - 1) * gap - leadMargin - trailMargin;
    int used = 0;
    int fixedTotal = 0;
    int fillCount = 0;
    int cappedCount = 0;
    for (Entry& entry : entries) {
        if (isFill(entry)) {
            entry.size = 0;
            ++fillCount;
            if (entry.maximum > 0) ++cappedCount;
        } else {
            entry.size = entry.requestedSize;
            used += entry.size;
            fixedTotal += entry.size;
        }
    }

    if (used < available && fillCount > 0) {
        bool finished = false;
        int share = (available - used) / fillCount;
        if (share > 0) {
            const bool capsCount = cappedCount > 0 && cappedCount < fillCount;
            if (capsCount) {
                for (Entry& entry : entries) {
                    if (!isFill(entry) || entry.maximum <= 0) continue;
                    entry.size = entry.maximum < share ? entry.maximum : share;
                    used += entry.size;
                }
                share = (available - used) / (fillCount - cappedCount);
            }
            for (Entry& entry : entries) {
                if (!isFill(entry) || (capsCount && entry.maximum > 0)) continue;
                entry.size = share;
                used += share;
                if (used >= available) {
                    finished = true;
                    break;
                }
            }
        }
        while (!finished && used < available) {
            for (Entry& entry : entries) {
                if (!isFill(entry)) continue;
                ++entry.size;
                if (++used >= available) break;
            }
        }
    }

    if (used > available && fixedTotal > 0) {
        // Percent is taken once; an overflow below one percent of the fixed total stays uncut.
        const long long percent = (static_cast<long long>(used) - available) * 100 / fixedTotal;
        bool changed = true;
        while (changed && used > available) {
            changed = false;
            for (Entry& entry : entries) {
                if (isFill(entry)) continue;
                long long cut = entry.requestedSize * percent / 100;
                cut = std::min<long long>(cut, used - available);
                cut = std::min<long long>(cut, entry.size);
                if (cut > 0) {
                    entry.size -= static_cast<int>(cut);
                    used -= static_cast<int>(cut);
                    changed = true;
                }
                if (used <= available) break;
            }
        }
    }

    int position = start + leadMargin;
    for (Entry& entry : entries) {
        entry.position = position;
        position += entry.size + gap;
    }
}

// One-line inputs keep one line however high their row is.
bool keepsOneLine(const zekString& name) {
    return name == zekString(u"zekCheckBox") || name == zekString(u"zekComboBox") ||
           name == makeLookupFieldClassName() || name == zekString(u"zekTextField") ||
           name == zekString(u"zekSpinner");
}

// The table panel and the panels that override its pass-down.
bool passesThroughTablePanel(const zekString& name) {
    return name.equalsNoCase(makeTablePanelClassName()) || name.equalsNoCase(makeTabbedPaneClassName()) ||
           name.equalsNoCase(makeAccordionVerticalClassName());
}

std::vector<std::pair<zekString, zekVisibilityPropagation>>& propagations() {
    static std::vector<std::pair<zekString, zekVisibilityPropagation>> table;
    return table;
}

} // namespace

int propagateContainerVisibility(zekComponent* component, int flag) {
    if (component == nullptr) return 0;
    const zekString name = component->getClassName();
    if (passesThroughTablePanel(name)) {
        auto* panel = dynamic_cast<zekTablePanel*>(component);
        if (panel == nullptr) return 0;
        panel->setInheritedVisible(flag);
        return 1;
    }
    zekVisibilityPropagation propagation = findVisibilityPropagation(name);
    if (propagation == nullptr) return 0;
    propagation(component, flag);
    return 1;
}

void propagateVisibilityTo(zekComponent* child, int flag) {
    if (child != nullptr && propagateContainerVisibility(child, flag) == 0)
        child->setInheritedVisibleFlag(flag);
}

void registerVisibilityPropagation(const zekString& name, zekVisibilityPropagation propagation) {
    auto& table = propagations();
    auto found = std::find_if(table.begin(), table.end(),
                              [&](const auto& entry) { return entry.first.equalsNoCase(name); });
    if (found != table.end()) table.erase(found);
    if (propagation != nullptr) table.emplace_back(name, propagation);
}

zekVisibilityPropagation findVisibilityPropagation(const zekString& name) {
    for (const auto& entry : propagations()) {
        if (entry.first.equalsNoCase(name)) return entry.second;
    }
    return nullptr;
}

zekTablePanel::zekTablePanel() {
    className = makeTablePanelClassName();
    setFocusable(0);
    border = 0;
}

zekTablePanel::~zekTablePanel() = default;

int zekTablePanel::closeWindow() {
    return parent != nullptr ? parent->closeWindow() : 0;
}

void zekTablePanel::onShown() {}

void zekTablePanel::setInheritedVisible(int flag) {
    inheritedVisible = flag;
    if (flag != 0) onShown();
    for (zekComponent* child : children) {
        propagateVisibilityTo(child, flag);
    }
}

int zekTablePanel::confirmClose() {
    return 1;
}

int zekTablePanel::reservedQuery1() {
    return 0;
}

int zekTablePanel::reservedQuery2() {
    return 0;
}

void zekTablePanel::setMargins(int left, int top, int right, int bottom) {
    leftMargin = left;
    topMargin = top;
    rightMargin = right;
    bottomMargin = bottom;
}

void zekTablePanel::addColumn(int size, int maximum) {
    columns.push_back(newEntry<zekTablePanelColumn>(size, maximum));
}

int zekTablePanel::addRow(int size, int maximum) {
    rows.push_back(newEntry<zekTablePanelRow>(size, maximum));
    return static_cast<int>(rows.size()) - 1;
}

void zekTablePanel::add(zekComponent* component, int column, int row, int colSpan, int rSpan) {
    if (component == nullptr || hasChild(component)) return;
    component->setCell(column, row, colSpan, rSpan);
    component->setBounds(0, 0, 0, 0);
    zekContainer::add(component);
    component->setParent(this);
    component->setContainerId(id);
}

void zekTablePanel::setTitle(const zekString& text) {
    setBorder(1);
    title = text;
    repaint();
}

void zekTablePanel::layout(int px, int py, int w, int h) {
    for (zekComponent* child : children) {
        if (child != nullptr) child->setBounds(px, py, 0, 0);
    }
    if (!isVisible() || columns.empty() || rows.empty()) return;

    if (columns.size() == 1 && rows.size() == 1 && isFill(columns[0]) && isFill(rows[0])) {
        columns[0].position = px + leftMargin;
        columns[0].size = w - leftMargin - rightMargin;
        rows[0].position = py + topMargin;
        rows[0].size = h - topMargin - bottomMargin;
        if (children.size() == 1) {
            if (children[0] != nullptr)
                children[0]->setBounds(columns[0].position, rows[0].position, columns[0].size, rows[0].size);
            return;
        }
    } else {
        layoutAxis(columns, px, w, columnGap, leftMargin, rightMargin);
        layoutAxis(rows, py, h, rowGap, topMargin, bottomMargin);
    }

    const int columnCount = static_cast<int>(columns.size());
    const int rowCount = static_cast<int>(rows.size());
    for (zekComponent* child : children) {
        if (child == nullptr) continue;
        if (!child->isVisible()) {
            child->setBounds(0, 0, 0, 0);
            continue;
        }
        // Clamped from the requested cell, so that columns added later still count.
        const int column = std::clamp(child->getRequestedColumn(), 0, columnCount - 1);
        const int row = std::clamp(child->getRequestedRow(), 0, rowCount - 1);
        int colSpan = std::max(child->getRequestedColumnSpan(), 1);
        int rSpan = std::max(child->getRequestedRowSpan(), 1);
        if (colSpan > columnCount - column) colSpan = columnCount - column;
        if (rSpan > rowCount - row) rSpan = rowCount - row;
        child->setEffectiveCell(column, row, colSpan, rSpan);

        const zekTablePanelColumn& first = columns[column];
        const zekTablePanelColumn& last = columns[column + colSpan - 1];
        const zekTablePanelRow& top = rows[row];
        const zekTablePanelRow& bottom = rows[row + rSpan - 1];
        int cx = first.position;
        int cy = top.position;
        const int cw = last.position + last.size - first.position;
        int ch = bottom.position + bottom.size - top.position;
        if (ch > 30 && keepsOneLine(child->getClassName())) ch = 30;
        if (cx < 0) cx = 0;
        if (cy < 0) cy = 0;
        child->setBounds(cx, cy, cw, ch);
    }
}

void zekTablePanel::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr || !isVisible()) return;
    zekColor panelBackground;
    zekColor panelText;
    getPanelColors(panelBackground, panelText);
    drawable->fillRect(rect, panelBackground);

    int textHeight = 0;
    zekRect inner(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2);
    if (border != 0) {
        if (title.length() > 0) textHeight = drawable->getLineHeight(u"M");
        inner = zekRect(rect.x + 10, rect.y + textHeight + 5, rect.width - 20, rect.height - textHeight - 10);
    }
    layout(inner.x, inner.y, inner.width, inner.height);

    titleStrip = zekRect();
    if (border != 0) {
        if (title.length() == 0) {
            drawable->drawGrayBorder(rect);
        } else {
            drawable->drawRect(rect);
            drawable->setFont(u"Arial", 10, 1, 0, 0);
            titleStrip = zekRect(rect.x, rect.y, rect.width, textHeight);
            drawable->fillCaption(titleStrip);
            drawable->setTextColor(themeCaptionTextColor());
            drawable->drawText(title, titleStrip, 4, 1, 1);
            drawable->drawGrayBorder(titleStrip);
        }
    }
    paintChildren(drawable);
}

void zekTablePanel::paintChildren(zekDrawable* drawable) {
    for (zekComponent* child : children) {
        if (child == nullptr || !child->isVisible()) continue;
        drawable->setBackgroundColor(getBackgroundColor());
        drawable->fillBackground(child->getBounds());
        child->render(drawable);
    }
}

void zekTablePanel::onRightPressed(MouseEvent& event) {
    if (title.length() == 0 || !titleStrip.contains(event.x, event.y)) return;
    // The title text itself stays; the editor changes its translation.
    if (editLabelTranslation(this, zekPoint(event.screenX, event.screenY), title, 1) != 0) repaint();
}
