#include "ui/grids/zekRearranger.h"

#include "foundation/paths.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"
#include "ui/windowing/zekTablePanel.h"

#include <utility>

zekRearranger::zekRearranger() {
    className = u"zekRearranger";
}

zekRearranger::~zekRearranger() = default;

void zekRearranger::addItem(const zekString& text, const zekString& key) {
    RearrangerItem item;
    item.text = text;
    item.value = key;
    items.push_back(item);
    repaint();
}

void zekRearranger::getItems(std::vector<zekProperty>& out) const {
    out.clear();
    for (const RearrangerItem& item : items) {
        zekProperty property;
        property.key = item.value;
        property.label = item.text;
        out.push_back(property);
    }
}

void zekRearranger::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    drawable->setFont(defaultFontName, 10, 0, 0, 0);
    const zekRect strip(rect.x, rect.bottom() - 30, rect.width, 30);
    const int listBottom = strip.y - 1;
    const int lineHeight = drawable->getLineHeight();

    lastVisibleIndex = firstVisibleIndex - 1;
    int top = rect.y + 2;
    for (int index = firstVisibleIndex; index >= 0 && index < static_cast<int>(items.size()); ++index) {
        const zekRect row(rect.x + 4, top, rect.width - 8, lineHeight);
        if (row.bottom() > listBottom) break;
        items[index].rect = row;
        lastVisibleIndex = index;
        if (index == selectedIndex) {
            drawable->fillRect(row, themeHighlightColor());
            drawable->setTextColor(themeHighlightTextColor());
        } else {
            drawable->setTextColor(getForegroundColor());
        }
        drawable->drawText(items[index].text, row, 0, 1, 1);
        top = row.bottom();
    }

    upButtonRect = zekRect(rect.x, strip.y + 1, rect.width / 2, 28);
    downButtonRect = zekRect(rect.right() + 1 - rect.width / 2, strip.y + 1, rect.width / 2, 28);
    drawable->drawUpArrowButton(upButtonRect, 1, 0);
    drawable->drawDownArrowButton(downButtonRect, 1, 0);
    drawable->drawLineColored(rect.x, strip.y, rect.right() + 1, strip.y, zekColor(128, 128, 128));
    drawable->drawGrayBorder(rect);
}

int zekRearranger::onUp(KeyEvent&) {
    if (!active() || firstVisibleIndex <= 0) return 1;
    --firstVisibleIndex;
    --lastVisibleIndex;
    repaint();
    return 1;
}

int zekRearranger::onDown(KeyEvent&) {
    if (!active() || lastVisibleIndex >= static_cast<int>(items.size()) - 1) return 1;
    ++firstVisibleIndex;
    ++lastVisibleIndex;
    repaint();
    return 1;
}

void zekRearranger::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

void zekRearranger::onMousePressed(MouseEvent& event) {
    if (!active()) return;
    requestFocus(this);
    const int last = static_cast<int>(items.size()) - 1;
    if (upButtonRect.contains(event.x, event.y)) {
        if (selectedIndex > last) selectedIndex = last;
        if (selectedIndex > 0) {
            std::swap(items[selectedIndex], items[selectedIndex - 1]);
            --selectedIndex;
            if (selectedIndex < firstVisibleIndex) firstVisibleIndex = selectedIndex;
            repaint();
        }
    } else if (downButtonRect.contains(event.x, event.y) && last >= 0) {
        if (selectedIndex < 0) selectedIndex = 0;
        if (selectedIndex < last) {
            std::swap(items[selectedIndex], items[selectedIndex + 1]);
            ++selectedIndex;
            if (selectedIndex > lastVisibleIndex) ++firstVisibleIndex;
            repaint();
        }
    }
    const int count = static_cast<int>(items.size());
    if (firstVisibleIndex < 0 || firstVisibleIndex >= count) firstVisibleIndex = 0;
    if (lastVisibleIndex < firstVisibleIndex || lastVisibleIndex >= count) lastVisibleIndex = last;
    for (int index = firstVisibleIndex; index <= lastVisibleIndex && index < count; ++index) {
        if (items[index].rect.contains(event.x, event.y)) {
            selectedIndex = index;
            repaint();
            return;
        }
    }
}

zekRearrangerDialog::zekRearrangerDialog() = default;

zekRearrangerDialog::~zekRearrangerDialog() = default;

void zekRearrangerDialog::setTitle(const zekString& text) {
    list.setTitle(text);
    list.repaint();
    zekWindow::setTitle(text);
}

void zekRearrangerDialog::onOpening(WindowEvent&) {
    setSize(400, 500);
    accepted = 0;
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    okButton.setText(u"OK");
    okButton.setImage(images + u"ok.gif", 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(images + u"cancel.gif", 0);
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(10, 10, 10, 10);
    content->addColumn(zekTablePanel::FILL, -1);
    content->addColumn(80, -1);
    content->addColumn(80, -1);
    content->addRow(zekTablePanel::FILL, -1);
    content->addRow(10, -1);
    content->addRow(30, -1);
    content->add(&list, 0, 0, 3, 1);
    content->add(&okButton, 1, 2, 1, 1);
    content->add(&cancelButton, 2, 2, 1, 1);
}

void zekRearrangerDialog::defaultAction() {
    accepted = 1;
    closeWindow();
}

void zekRearrangerDialog::cancelAction() {
    accepted = 0;
    closeWindow();
}

void zekRearrangerDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}
