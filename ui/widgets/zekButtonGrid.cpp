#include "ui/widgets/zekButtonGrid.h"

#include "ui/widgets/itemWidgets.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/rectEdges.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"

#include <algorithm>

namespace {

const zekColor kLinkBlue(60, 127, 177);
const zekColor kDarkLine(92, 92, 92);
const zekColor kHintGrey(168, 168, 168);

} // namespace

zekButtonGrid::zekButtonGrid() {
    className = u"zekButtonGrid";
    captionSize = defaultFontSize;
}

zekButtonGrid::~zekButtonGrid() = default;

zekButtonGridItem* zekButtonGrid::findItem(const zekString& itemId) {
    for (zekButtonGridItem& item : items)
        if (item.id.equalsNoCase(itemId)) return &item;
    return nullptr;
}

void zekButtonGrid::addItem(const zekString& caption, const zekString& itemId, const zekString& image,
                            const zekColor& backColor, const zekColor& textColor) {
    zekButtonGridItem item;
    item.captions.push_back(caption);
    item.id = itemId;
    item.image = existingFile(image);
    pickItemColors(backColor, textColor, item.backColor, item.textColor);
    items.push_back(item);
    repaint();
}

void zekButtonGrid::updateItem(const zekString& itemId, const zekString& caption, const zekString& image,
                               const zekColor& backColor, const zekColor& textColor) {
    zekButtonGridItem* item = findItem(itemId);
    if (item == nullptr) return;
    item->captions.assign(1, caption);
    item->image = existingFile(image);
    // Unlike adding, the grid's own colours stand in for unreadable ones.
    if (colorsNearlyEqual(backColor, textColor)) {
        item->backColor = getBackgroundColor();
        item->textColor = getForegroundColor();
    } else {
        item->backColor = backColor;
        item->textColor = textColor;
    }
    repaint();
}

void zekButtonGrid::removeItem(const zekString& itemId) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->id.equalsNoCase(itemId)) {
            items.erase(it);
            repaint();
            return;
        }
    }
}

void zekButtonGrid::removeAllItems() {
    items.clear();
    repaint();
}

int zekButtonGrid::getItem(const zekString& itemId, zekString& caption, zekString& image, zekColor& backColor,
                           zekColor& textColor) const {
    for (const zekButtonGridItem& item : items) {
        if (!item.id.equalsNoCase(itemId)) continue;
        zekString joined;
        for (std::size_t i = 0; i < item.captions.size(); ++i) {
            if (i > 0) joined.append(u"\n");
            joined.append(item.captions[i]);
        }
        caption = joined;
        image = item.image;
        backColor = item.backColor;
        textColor = item.textColor;
        return 1;
    }
    return 0;
}

void zekButtonGrid::setItemEnabled(const zekString& itemId, int flag) {
    if (zekButtonGridItem* item = findItem(itemId)) item->enabled = flag;
    repaint();
}

void zekButtonGrid::setAllItemsEnabled(int flag) {
    for (zekButtonGridItem& item : items) item.enabled = flag;
    repaint();
}

void zekButtonGrid::setItemProperty(const zekString& itemId, const zekString& name, const zekString& value) {
    zekButtonGridItem* item = findItem(itemId);
    if (item == nullptr) return;
    for (zekProperty& property : item->properties) {
        if (property.key.equalsNoCase(name)) {
            property.label = value;
            return;
        }
    }
    zekProperty property;
    property.key = name;
    property.label = value;
    item->properties.push_back(property);
}

zekString zekButtonGrid::getItemProperty(const zekString& itemId, const zekString& name) const {
    for (const zekButtonGridItem& item : items) {
        if (!item.id.equalsNoCase(itemId)) continue;
        for (const zekProperty& property : item.properties)
            if (property.key.equalsNoCase(name)) return property.label;
    }
    return zekString();
}

void zekButtonGrid::setTitle(const zekString& text) {
    title = text;
    repaint();
}

void zekButtonGrid::setCaptionFont(int pointSize, int isBold) {
    captionSize = pointSize;
    captionBold = isBold;
    repaint();
}

void zekButtonGrid::setShowImageSizeHint(int flag) {
    showImageSizeHint = flag;
    repaint();
}

void zekButtonGrid::setImagePosition(int mode) {
    imagePosition = mode;
    repaint();
}

void zekButtonGrid::setColumns(int count) {
    if (count <= 0) return;
    columns = count;
    repaint();
}

void zekButtonGrid::setRows(int count) {
    if (count <= 0) return;
    rows = count;
    repaint();
}

void zekButtonGrid::setHorizontalGap(int pixels) {
    horizontalGap = std::max(pixels, 3);
    repaint();
}

void zekButtonGrid::setVerticalGap(int pixels) {
    verticalGap = std::max(pixels, 3);
    repaint();
}

void zekButtonGrid::setFireOnPress(int flag) {
    fireOnPress = flag;
}

void zekButtonGrid::setClickOnPress(int flag) {
    clickOnPress = flag;
}

// ---- Painting ----

void zekButtonGrid::drawItem(zekDrawable* drawable, int index, const zekRect& cell, int s, int t) {
    zekButtonGridItem& item = items[index];
    const bool pressed = index == pressedIndex;
    const zekColor fill = pressed ? themeHighlightColor() : item.backColor;
    const zekColor ink = pressed ? themeHighlightTextColor() : item.textColor;
    if (drawable->isFlatTheme())
        drawable->fillRect(cell, fill);
    else
        drawable->drawButton(cell, zekString(), 1, pressed ? 1 : 0, 0, 0, zekString(), 0, fill, ink, 0);
    item.bounds = cell;

    const zekRect& b = cell;
    zekRect image;
    zekRect caption;
    int captionAlign = 0;
    if (imagePosition == 0) {
        image = zekRect(b.x + 2, b.y + (b.height - s) / 2, s, s);
        const int left = rightOf(image) + 5;
        caption = zekRect(left, b.y + (b.height - t) / 2, rightOf(b) - 5 - left + 1, t);
    } else if (imagePosition == 2) {
        image = zekRect(rightOf(b) - 2 - s, b.y + (b.height - s) / 2, s, s);
        const int left = b.x + 5;
        caption = zekRect(left, b.y + (b.height - t) / 2, image.x - left - 10, t);
    } else {
        captionAlign = 4;
        const int blockHeight = std::min(s + t + 7, b.height);
        const zekRect block(b.x, b.y + (b.height - blockHeight) / 2, b.width, blockHeight);
        image = zekRect(b.x + (b.width - s) / 2, 0, s, s);
        caption = zekRect(block.x, 0, block.width, t);
        zekRect* upper = &image;
        zekRect* lower = &caption;
        if (imagePosition == 3) {
            caption.y = block.y + 2;
            image.y = bottomOf(block) - 2 - s;
            std::swap(upper, lower);
        } else {
            image.y = block.y + 2;
            caption.y = bottomOf(block) - 2 - t;
        }
        const int above = upper->y - b.y;
        const int below = bottomOf(b) - bottomOf(*lower);
        const int m = std::min(std::min(above, below) - 10, 20);
        if (m > 0) {
            upper->y -= m / 2;
            lower->y += m / 2;
        }
    }

    const bool hasImage = item.image.length() > 0;
    if (hasImage) {
        zekRect covered;
        if (drawable->drawImageFile(item.image, image, 1, covered, 4) == 0 && showImageSizeHint != 0) {
            zekDrawable::ColorSaver colors(*drawable);
            drawable->setTextColor(kHintGrey);
            drawable->drawMultilineText(
                u"Image Size\n" + zekString::fromInt(s) + u"x" + zekString::fromInt(s), image, 1);
        }
    }
    drawable->setTextColor(item.enabled != 0 ? ink : themeGrayColor());
    const zekString text = item.captions.empty() ? zekString() : item.captions.front();
    if (hasImage)
        drawable->drawText(text, caption, captionAlign, 1, 1);
    else
        drawable->drawText(text, cell, 4, 1, 1);
    drawable->drawGrayBorder(cell);
}

void zekButtonGrid::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    rowBack = rowForward = pageBack = pageForward = firstPage = lastPage = zekRect();
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;
    zekDrawable::ColorSaver colors(*drawable);
    drawable->setFont(defaultFontName, captionSize, captionBold, 0, 0);
    const int l = drawable->getLineHeight();
    const int t = l + 2;
    const zekRect strip = titleStripRect(rect, title, t);
    const int count = static_cast<int>(items.size());
    const int perPage = rows * columns;
    const bool paged = count > perPage;
    const int n = paged ? 30 : 1;
    navigationStrip = zekRect(rect.x, rect.y + rect.height - n, rect.width, n);
    if (paged) drawable->fillRect(navigationStrip, getBackgroundColor());

    int x0 = rect.x + marginX;
    int y0 = bottomOf(strip) + marginY;
    const int w = rect.width - 2 * marginX;
    const int h = (navigationStrip.y - marginY) - y0 + 1;
    const int bw = columns == 1 ? w : (w - (columns - 1) * horizontalGap) / columns;
    const int bh = rows == 1 ? h : (h - (rows - 1) * verticalGap) / rows;
    x0 += (w - (columns * bw + (columns - 1) * horizontalGap)) / 2;
    y0 += (h - (rows * bh + (rows - 1) * verticalGap)) / 2;
    int s = std::min({96, bw - 4, bh - 4});
    if (imagePosition != 0 && imagePosition != 2 && s + t + 14 > bh) s = bh - t - 14;
    s = std::max(s, 0);

    // Row by row; painting stops at the first cell without a button.
    int drawn = 0;
    for (int cell = 0; cell < perPage; ++cell) {
        const int index = firstVisible + cell;
        if (index < 0 || index >= count) break;
        const int r = cell / columns;
        const int c = cell % columns;
        drawItem(drawable, index, zekRect(x0 + c * (bw + horizontalGap), y0 + r * (bh + verticalGap), bw, bh),
                 s, t);
        ++drawn;
    }
    lastVisible = firstVisible - 1 + drawn;

    drawable->setFont(defaultFontName, captionSize, captionBold, 0, 0);
    drawTitleStrip(drawable, strip, title);
    drawable->setTextColor(kLinkBlue);
    if (firstVisible > 0) {
        rowBack = zekRect(navigationStrip.x + 1, navigationStrip.y, 30, n);
        pageBack = zekRect(rowBack.x + 31, navigationStrip.y, 30, n);
        firstPage = zekRect(pageBack.x + 31, navigationStrip.y, 30, n);
        drawable->drawUpArrowButton(rowBack, 1, 0);
        drawable->drawPageUpButton(pageBack, 1, 0);
        drawable->drawTopButton(firstPage, 1, 0);
    }
    if (lastVisible < count - 1) {
        rowForward = zekRect(rightOf(navigationStrip) - 31, navigationStrip.y, 30, n);
        pageForward = zekRect(rowForward.x - 31, navigationStrip.y, 30, n);
        lastPage = zekRect(pageForward.x - 31, navigationStrip.y, 30, n);
        drawable->drawDownArrowButton(rowForward, 1, 0);
        drawable->drawPageDownButton(pageForward, 1, 0);
        drawable->drawEndButton(lastPage, 1, 0);
    }
    drawable->drawLineColored(navigationStrip.x, navigationStrip.y, rightOf(navigationStrip) + 1,
                              navigationStrip.y, kDarkLine);
    drawable->drawGrayBorder(rect);
}

// ---- Paging ----

bool zekButtonGrid::rowBackStep() {
    if (firstVisible <= 0) return false;
    firstVisible = std::max(0, firstVisible - columns);
    return true;
}

bool zekButtonGrid::rowForwardStep() {
    if (lastVisible >= static_cast<int>(items.size()) - 1) return false;
    firstVisible += columns;
    // Until the next paint recomputes it, so that repeated steps stop at the last button.
    lastVisible = std::min(lastVisible + columns, static_cast<int>(items.size()) - 1);
    return true;
}

void zekButtonGrid::scrollRowForward() {
    if (rowForwardStep()) repaint();
}

int zekButtonGrid::onUp(KeyEvent&) {
    if (!rowBackStep()) return 0;
    repaint();
    return 1;
}

int zekButtonGrid::onDown(KeyEvent&) {
    if (!rowForwardStep()) return 0;
    repaint();
    return 1;
}

int zekButtonGrid::onPageUp(KeyEvent&) {
    if (firstVisible <= 0) return 0;
    firstVisible = std::max(0, firstVisible - rows * columns);
    repaint();
    return 1;
}

int zekButtonGrid::onPageDown(KeyEvent&) {
    const int count = static_cast<int>(items.size());
    const int perPage = rows * columns;
    if (lastVisible >= count - 1) return 0;
    firstVisible += perPage;
    lastVisible = firstVisible + perPage - 1;
    if (lastVisible > count - 1) {
        lastVisible = count - 1;
        firstVisible = std::max(0, count - perPage);
    }
    repaint();
    return 1;
}

int zekButtonGrid::onHome(KeyEvent&) {
    if (firstVisible <= 0) return 0;
    firstVisible = 0;
    repaint();
    return 1;
}

int zekButtonGrid::onEnd(KeyEvent&) {
    const int count = static_cast<int>(items.size());
    if (lastVisible >= count - 1) return 0;
    lastVisible = count - 1;
    firstVisible = std::max(0, count - rows * columns);
    repaint();
    return 1;
}

void zekButtonGrid::onMouseWheel(MouseEvent& event) {
    const int sum = event.wheelDelta + wheelRemainder;
    const int steps = sum / 120;
    wheelRemainder = sum % 120;
    if (steps == 0) return;
    int left = steps > 0 ? steps : -steps;
    while (left > 0 && (steps > 0 ? rowBackStep() : rowForwardStep())) --left;
    repaint();
}

// ---- Mouse ----

void zekButtonGrid::fireItem(int index) {
    const zekButtonGridItem& item = items[index];
    fireItemAction(*this, item.id, item.captions.empty() ? zekString() : item.captions.front());
}

void zekButtonGrid::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    KeyEvent key;
    if (rowBack.contains(event.x, event.y)) {
        onUp(key);
        return;
    }
    if (pageBack.contains(event.x, event.y)) {
        onPageUp(key);
        return;
    }
    if (firstPage.contains(event.x, event.y)) {
        onHome(key);
        return;
    }
    if (rowForward.contains(event.x, event.y)) {
        onDown(key);
        return;
    }
    if (pageForward.contains(event.x, event.y)) {
        onPageDown(key);
        return;
    }
    if (lastPage.contains(event.x, event.y)) {
        onEnd(key);
        return;
    }
    pressedIndex = -1;
    int hit = -1;
    for (int k = std::max(firstVisible, 0); k <= lastVisible && k < count; ++k) {
        if (items[k].bounds.contains(event.x, event.y)) {
            hit = k;
            break;
        }
    }
    if (hit < 0 || items[hit].enabled == 0) return;
    pressedIndex = hit;
    if (fireOnPress != 0) {
        repaint();
        fireItem(hit);
        repaint();
        return;
    }
    if (clickOnPress != 0) release(event);
    if (event.clickCount > 1) pressedIndex = -1;
    repaint();
}

void zekButtonGrid::release(MouseEvent& event) {
    const int count = static_cast<int>(items.size());
    if (pressedIndex < 0 || pressedIndex >= count || pressedIndex < firstVisible ||
        pressedIndex > lastVisible)
        return;
    const int released = pressedIndex;
    pressedIndex = -1;
    repaint();
    if (items[released].bounds.contains(event.x, event.y)) fireItem(released);
}

void zekButtonGrid::onMouseReleased(MouseEvent& event) {
    if (items.empty() || fireOnPress != 0) return;
    release(event);
}

void zekButtonGrid::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

void zekButtonGrid::onRightPressed(MouseEvent& event) {
    const int count = static_cast<int>(items.size());
    for (int k = std::max(firstVisible, 0); k <= lastVisible && k < count; ++k) {
        if (!items[k].bounds.contains(event.x, event.y)) continue;
        if (items[k].captions.empty() || items[k].captions.front().length() == 0) return;
        const zekString caption = items[k].captions.front();
        if (editLabelTranslation(this, zekPoint(event.screenX, event.screenY), caption, 1) != 0) repaint();
        return;
    }
}

void zekButtonGrid::onMouseMoved(MouseEvent&) {
    // The picture does not follow the pointer: nothing to redraw.
}
