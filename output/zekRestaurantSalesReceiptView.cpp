// The cart panel: painting, keys, wheel and clicks.

#include "output/zekRestaurantSalesReceipt.h"

#include "foundation/themes.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>

namespace {

const zekColor kGray(128, 128, 128);
const zekColor kBoxOutline(92, 92, 92);
const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);

zekString money(double value) {
    return zekString::fromDouble(value, 2);
}

// Off the page, so that no click hits a button that is not drawn.
const zekRect kNowhere(-10000, -10000, 0, 0);

} // namespace

void zekRestaurantSalesReceipt::setCustomer(const zekString& id, const zekString& displayName,
                                            const zekString& text3, const zekString& text4,
                                            const zekString& text5, const zekString& text6,
                                            const zekString& text7, const zekString& text8,
                                            const zekString& text9, const zekString& text10) {
    const zekString* texts[] = {&id,    &displayName, &text3, &text4, &text5,
                                &text6, &text7,       &text8, &text9, &text10};
    for (int i = 0; i < 10; ++i) m_customer[i] = *texts[i];
    repaintIfShown();
}

void zekRestaurantSalesReceipt::setOrderNumber(const zekString& text) {
    m_orderNumber = text;
    repaintIfShown();
}

void zekRestaurantSalesReceipt::setOrderType(const zekString& text) {
    m_orderType = text;
    repaintIfShown();
}

void zekRestaurantSalesReceipt::setOrderStatus(const zekString& text) {
    m_orderStatus = text;
    repaintIfShown();
}

void zekRestaurantSalesReceipt::setCashier(const zekString& id, const zekString& name) {
    m_cashierId = id;
    m_cashierName = name;
    repaintIfShown();
}

void zekRestaurantSalesReceipt::setShowSeatColumn(int flag) {
    if (m_showSeatColumn == flag) return;
    m_showSeatColumn = flag;
    repaintIfShown();
}

void zekRestaurantSalesReceipt::setReservedFlag(int flag) {
    if (m_reservedFlag == flag) return;
    m_reservedFlag = flag;
    repaintIfShown();
}

void zekRestaurantSalesReceipt::addHeaderLine(const zekString& text, int alignment) {
    m_headerLines.push_back(PrintLine{text, alignment, zekRect()});
    repaintIfShown();
}

void zekRestaurantSalesReceipt::addFooterLine(const zekString& text, int alignment) {
    m_footerLines.push_back(PrintLine{text, alignment, zekRect()});
    repaintIfShown();
}

void zekRestaurantSalesReceipt::selectLine(int index) {
    if (!valid(index)) return;
    m_selected = index;
    repaintIfShown();
}

int zekRestaurantSalesReceipt::getSelectedLine() const {
    return valid(m_selected) ? m_selected : -1;
}

// ---- Painting ----

void zekRestaurantSalesReceipt::paint(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable) return;
    zekDrawable& d = *drawable;
    d.fillFace(rect);
    if (!isVisible()) return;
    m_rowsPerPage = 0;
    refreshTotals();
    d.fillRect(rect, getBackgroundColor());
    d.setFont(u"Arial", 10, 0, 0, 0);
    d.setTransparent(1);
    const int L = d.getLineHeight();
    const int width = rect.width;
    const zekColor foreground = getForegroundColor();

    // Header.
    zekRect header(rect.x, rect.y, width, 3 * L);
    d.fillRect(header, paletteCaptionColor());
    d.setTextColor(paletteCaptionTextColor());
    zekRect row1(rect.x, rect.y + 5, width, L);
    d.drawText(u"  ORDER NUMBER: " + m_orderNumber, row1, 0, 1, 1);
    if (m_orderStatus.length() > 0) d.drawText(u"ORDER STATUS:  " + m_orderStatus + u" ", row1, 2, 1, 1);
    d.drawText(u"CART ITEMS", row1, 4, 1, 1);
    zekRect row2(rect.x, row1.y + L, width, L);
    d.drawText(u"  CUSTOMER: " + m_customer[1], row2, 0, 1, 1);
    if (m_orderType.length() > 0) d.drawText(m_orderType + u" ", row2, 2, 1, 1);
    d.drawLineColored(rect.x, header.y + header.height - 1, rect.x + width, header.y + header.height - 1,
                      kGray);
    d.setTextColor(foreground);

    // Body and columns, from the right edge inwards.
    const int bodyTop = header.y + header.height;
    const int bodyBottom = rect.y + rect.height - 2;
    const int A = std::min(width / 6, 20);
    const int Q = d.getTextWidth(u"8888");
    const int right = rect.x + width;
    const int amountX = right - 50;
    const int deleteX = amountX - A + 1;
    const int plusX = deleteX - A + 1;
    const int quantityX = plusX - Q + 1;
    const int minusX = quantityX - A + 1;
    const int seatX = minusX - A + 1;
    const int productRight = m_showSeatColumn ? seatX : minusX;

    int y = bodyTop;
    int drawnHeaderLines = 0;
    for (PrintLine& line : m_headerLines) {
        if (y + L > bodyBottom) break;
        line.rect = zekRect(rect.x, y, width, L);
        d.drawText(line.text, line.rect, line.alignment, 1, 1);
        y += L;
        ++drawnHeaderLines;
    }
    if (drawnHeaderLines > 0) {
        d.drawLineColored(rect.x, y + L / 2, right, y + L / 2, kGray);
        y += L;
    }
    zekRect columns(rect.x, y, width - 1, L + L / 2);
    d.drawHeaderCell(columns);
    d.setTextColor(themeHeaderTextColor());
    d.drawText(u" PRODUCT", columns, 0, 1, 1);
    d.drawText(u"PRICE/UNIT ", zekRect(rect.x, y, productRight - rect.x, columns.height), 2, 1, 1);
    // The seat buttons are narrower than "CHK": the caption may reach into the minus column.
    if (m_showSeatColumn)
        d.drawText(u"CHK", zekRect(seatX, y, std::max(A, d.getTextWidth(u"CHK")), columns.height), 2, 1, 1);
    d.drawText(u"QTY", zekRect(minusX, y, plusX + A - minusX, columns.height), 4, 1, 1);
    d.drawLineColored(rect.x, y + columns.height, right, y + columns.height, kGray);
    d.setTextColor(foreground);
    const int listTop = y + columns.height + 4;

    // Bottom block, upwards.
    int bottom = bodyBottom;
    auto bottomRow = [&](zekRect& out) {
        if (bottom - L < listTop) return false;
        bottom -= L;
        out = zekRect(rect.x, bottom, width, L);
        return true;
    };
    for (auto line = m_footerLines.rbegin(); line != m_footerLines.rend(); ++line) {
        zekRect r;
        if (!bottomRow(r)) break;
        line->rect = r;
        d.drawText(line->text, r, line->alignment, 1, 1);
    }
    const int labelWidth = width - d.getTextWidth(u"0000000000000.00");
    auto totalRow = [&](const zekString& label, double value) {
        zekRect r;
        if (!bottomRow(r)) return;
        d.drawText(label, zekRect(r.x, r.y, labelWidth, L), 2, 1, 1);
        d.drawText(money(value), zekRect(r.x + labelWidth, r.y, width - labelWidth - 5, L), 2, 1, 1);
    };
    const ShownTotals shown = getShownTotals();
    totalRow(u"TOTAL:", shown.total);
    if (m_tipValue > 0) {
        zekString label = u"TIP AMOUNT";
        label.append(m_tipIsPercent ? u" (" + zekString::fromLong(static_cast<long>(m_tipValue)) + u"%):"
                                    : u":");
        totalRow(label, shown.tipAmount);
    }
    // Every amount that the total holds is shown.
    if (m_surcharge != 0) totalRow(u"SURCHARGE:", shown.surcharge);
    totalRow(u"TAX:", shown.tax);
    totalRow(u"DISCOUNT:", shown.discount);
    totalRow(u"SUBTOTAL:", shown.subtotal);
    if (bottom - L >= listTop) d.drawLineColored(rect.x, bottom - L / 2, right, bottom - L / 2, kGray);

    // Scroll strip and rows.
    int strip = std::min((bottom - listTop) / 2, 20);
    int listHeight = bottom - listTop - strip;
    m_rowsPerPage = std::max(listHeight / std::max(L, 1), 1);
    const int count = static_cast<int>(m_lines.size());
    m_lastVisible = std::min(m_firstVisible + m_rowsPerPage - 1, count - 1);
    for (int i = m_firstVisible; i <= m_lastVisible && i >= 0; ++i) {
        ReceiptLine& line = m_lines[i];
        int top = listTop + (i - m_firstVisible) * L;
        line.row = zekRect(rect.x, top, width, L);
        line.seatButton = m_showSeatColumn ? zekRect(seatX, top, A, L) : kNowhere;
        line.minusButton = zekRect(minusX, top, A, L);
        line.quantityBox = zekRect(quantityX, top, Q, L);
        line.plusButton = zekRect(plusX, top, A, L);
        line.deleteButton = zekRect(deleteX, top, A, L);
        if (line.serialNumber.length() > 0) line.minusButton = line.plusButton = kNowhere;
        const bool chosen = i == m_selected;
        if (chosen) {
            d.fillHighlight(line.row);
            d.setTextColor(paletteHighlightTextColor());
        } else {
            d.fillRect(line.row, getBackgroundColor());
            d.setTextColor(foreground);
        }
        zekRect product(rect.x, top, productRight - rect.x, L);
        const zekString price = money(line.unitPrice) + u" ";
        // A long name is cut a blank before the unit price.
        const int nameRight = productRight - d.getTextWidth(u" " + price);
        auto nameRect = [&](int left) { return zekRect(left, top, std::max(nameRight - left, 0), L); };
        const bool deletable = isEnabled() && m_confirmDeletion;
        if (line.isAddOn) {
            d.drawText(u"> " + line.name, nameRect(product.x + 30), 0, 1, 1);
            d.drawText(price, product, 2, 1, 1);
            if (deletable)
                d.drawButton(line.deleteButton, u"X", 1, 0, 0, 1, zekString(), 0, kWhite, kBlack, 0);
            // For the main line's quantity, so that the rows add up to the subtotal.
            d.drawText(money(getLineAmount(i)), zekRect(amountX, top, 45, L), 2, 1, 1);
        } else {
            zekString text = u" " + line.name;
            if (line.serialNumber.length() > 0) text.append(u" (SN: " + line.serialNumber + u")");
            text.append(u" (" + line.itemType + u") ");
            d.drawText(text, nameRect(product.x), 0, 1, 1);
            d.drawText(price, product, 2, 1, 1);
            if (m_showSeatColumn)
                d.drawButton(line.seatButton, line.seatOrCheckNo, 1, 0, 0, 1, zekString(), 0, kBlack, kBlack,
                             0);
            const bool editable = isEnabled() && line.quantityEditable && line.serialNumber.length() == 0;
            if (editable) d.drawButton(line.minusButton, u"-", 1, 0, 0, 1, zekString(), 0, kWhite, kBlack, 0);
            d.fillRect(line.quantityBox, kWhite);
            d.setTextColor(kBlack);
            d.drawText(zekString::fromLong(line.quantity), line.quantityBox, 4, 1, 1);
            d.drawRectColored(line.quantityBox, kBoxOutline);
            if (editable) d.drawButton(line.plusButton, u"+", 1, 0, 0, 1, zekString(), 0, kWhite, kBlack, 0);
            if (deletable)
                d.drawButton(line.deleteButton, u"X", 1, 0, 0, 1, zekString(), 0, kWhite, kBlack, 0);
            d.setTextColor(chosen ? paletteHighlightTextColor() : foreground);
            zekString amount = money(getLineAmount(i));
            if (line.itemType.equalsNoCase(u"RETURN")) amount = u"-" + amount;
            d.drawText(amount, zekRect(amountX, top, 45, L), 2, 1, 1);
        }
    }
    d.setTextColor(foreground);

    // Scroll arrows.
    m_upArrow = m_downArrow = zekRect();
    if (m_firstVisible > 0 || m_lastVisible < count - 1) {
        int arrow = std::min(width / 2, 24);
        int stripTop = bottom - strip;
        m_downArrow = zekRect(right - arrow, stripTop, arrow, strip);
        m_upArrow = zekRect(right - 2 * arrow, stripTop, arrow, strip);
        d.drawUpArrowButton(m_upArrow, m_firstVisible > 0, 0);
        d.drawDownArrowButton(m_downArrow, m_lastVisible < count - 1, 0);
    }
    d.drawGrayBorder(rect);
}

// ---- Keys and wheel ----

void zekRestaurantSalesReceipt::moveSelectionUp(int steps) {
    if (m_selected <= 0) return;
    m_selected = std::max(m_selected - steps, 0);
    if (m_selected < m_firstVisible) m_firstVisible = m_selected;
    repaintIfShown();
}

void zekRestaurantSalesReceipt::moveSelectionDown(int steps) {
    const int last = static_cast<int>(m_lines.size()) - 1;
    if (m_selected >= last) return;
    m_selected = std::min(m_selected + steps, last);
    if (m_selected > m_lastVisible) {
        m_lastVisible = m_selected;
        m_firstVisible = std::max(m_selected + 1 - m_rowsPerPage, 0);
    }
    repaintIfShown();
}

int zekRestaurantSalesReceipt::onUp(KeyEvent&) {
    moveSelectionUp(1);
    return 1;
}

int zekRestaurantSalesReceipt::onDown(KeyEvent&) {
    moveSelectionDown(1);
    return 1;
}

int zekRestaurantSalesReceipt::onPageUp(KeyEvent&) {
    moveSelectionUp(m_rowsPerPage);
    return 1;
}

int zekRestaurantSalesReceipt::onPageDown(KeyEvent&) {
    const int last = static_cast<int>(m_lines.size()) - 1;
    if (m_selected >= last) return 1;
    m_selected = std::min(m_selected + m_rowsPerPage, last);
    m_lastVisible = m_selected;
    m_firstVisible = std::max(m_selected - m_rowsPerPage + 1, 0);
    repaintIfShown();
    return 1;
}

int zekRestaurantSalesReceipt::onHome(KeyEvent&) {
    if (m_selected <= 0) return 1;
    m_selected = m_firstVisible = 0;
    repaintIfShown();
    return 1;
}

int zekRestaurantSalesReceipt::onEnd(KeyEvent&) {
    const int count = static_cast<int>(m_lines.size());
    if (m_selected >= count - 1) return 1;
    m_selected = m_lastVisible = count - 1;
    m_firstVisible = std::max(count - m_rowsPerPage, 0);
    repaintIfShown();
    return 1;
}

void zekRestaurantSalesReceipt::onMouseWheel(MouseEvent& event) {
    int sum = m_wheelRemainder + event.wheelDelta;
    int steps = sum / 120;
    m_wheelRemainder = sum % 120;
    if (steps < 0)
        moveSelectionDown(-steps);
    else if (steps > 0)
        moveSelectionUp(steps);
}

// ---- Clicks ----

void zekRestaurantSalesReceipt::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    KeyEvent key;
    if (m_upArrow.contains(event.x, event.y)) {
        onUp(key);
        return;
    }
    if (m_downArrow.contains(event.x, event.y)) {
        onDown(key);
        return;
    }
    for (int i = m_firstVisible; i <= m_lastVisible && valid(i); ++i) {
        ReceiptLine& line = m_lines[i];
        if (!line.row.contains(event.x, event.y)) continue;
        m_selected = i;
        repaintIfShown();
        if (!isEnabled()) break;
        ChangeEvent change;
        change.setId(getId());
        change.setSourceId(getId());
        if (m_showSeatColumn && !line.isAddOn && line.seatButton.contains(event.x, event.y)) {
            int seat = line.seatOrCheckNo.toInt();
            line.seatOrCheckNo = seat < 9 ? zekString::fromLong(seat + 1) : zekString(u"1");
        } else if (!line.isAddOn && line.minusButton.contains(event.x, event.y)) {
            if (line.quantityEditable) {
                decrementQuantity();
                fireDataChangeEvent(&change);
            }
        } else if (!line.isAddOn && line.plusButton.contains(event.x, event.y)) {
            if (line.quantityEditable) {
                incrementQuantity();
                fireDataChangeEvent(&change);
            }
        } else if (m_confirmDeletion && line.deleteButton.contains(event.x, event.y)) {
            zekString question = u"Are you sure you want to delete the item \"" + line.name + u"\"?";
            if (showQuestionMessage(question, u"Confirm Deletion", 5) == kAnswerYes) {
                deleteLine(m_selected);
                fireDataChangeEvent(&change);
            }
        } else if (event.clickCount > 1) {
            MouseEvent doubleClick;
            doubleClick.clickCount = 2;
            doubleClick.setId(getId());
            doubleClick.setSourceId(getId());
            fireMouseEvent(&doubleClick);
        }
        break;
    }
    repaintIfShown();
}
