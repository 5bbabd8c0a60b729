/*
 * Keeps the lines of a restaurant receipt and works out their money. m_lines and m_figures run in
 * parallel, one entry of figures per line, so whatever inserts or erases in one must do the same
 * in the other. Add-ons sit directly below their main line and are counted in its figures, never
 * on their own. A change to a price, quantity, tax or discount marks the main line's figures and
 * the totals as stale, and the sums are made only when a getter asks for them. Then just the stale
 * lines are computed again and all main lines are added up.
 */
#include "output/zekRestaurantSalesReceipt.h"

#include "foundation/textRoutines.h"
#include "records/core/lineTaxes.h"

#include <algorithm>
#include <utility>

namespace {

// The item type decides in two places: such a line takes no discount rate, and its money is
// computed with the return flag set. The length is compared first, so that other types are ruled
// out without comparing text.
bool isReturn(const zekRestaurantSalesReceipt::ReceiptLine& line) {
    return line.itemType.length() == 6 && line.itemType.equalsNoCase(u"RETURN");
}

} // namespace

zekRestaurantSalesReceipt::zekRestaurantSalesReceipt() {
    className = u"zekRestaurantSalesReceipt";
}

zekRestaurantSalesReceipt::~zekRestaurantSalesReceipt() = default;

void zekRestaurantSalesReceipt::repaintIfShown() {
    repaint();
}

// Asks for one repaint either way, since totalsChanged repaints too. It does not mark the line's
// own figures: a setter of a money field has to call figuresChanged as well.
void zekRestaurantSalesReceipt::changed(int recompute) {
    m_modified = 1;
    if (recompute)
        totalsChanged();
    else
        repaintIfShown();
}

// ---- Lines ----

int zekRestaurantSalesReceipt::addLine(const zekString& itemType, int quantity, const zekString& name,
                                       double unitPrice, int kitchenExempt) {
    return insertLine(static_cast<int>(m_lines.size()), itemType, quantity, name, unitPrice, kitchenExempt);
}

// Returns the position the line really got: a negative index becomes 0, and one past the end
// appends. Callers that need a lasting handle use the line's id, because positions shift with
// every insertion and removal.
int zekRestaurantSalesReceipt::insertLine(int index, const zekString& itemType, int quantity,
                                          const zekString& name, double unitPrice, int kitchenExempt) {
    ReceiptLine line;
    // Ids come from a counter that clear leaves alone, so the id of a removed line is not given
    // out again.
    line.id = m_nextLineId++;
    line.itemType = itemType;
    line.quantity = quantity;
    line.name = name;
    line.unitPrice = unitPrice;
    line.kitchenExempt = kitchenExempt;
    if (index < 0) index = 0;
    if (index >= static_cast<int>(m_lines.size())) {
        m_lines.push_back(std::move(line));
        m_figures.emplace_back();
        index = static_cast<int>(m_lines.size()) - 1;
    } else {
        // Both lists get their entry at the same position before figuresChanged runs, because that
        // walks m_figures by line index.
        m_lines.insert(m_lines.begin() + index, std::move(line));
        m_figures.insert(m_figures.begin() + index, LineFigures());
    }
    // Inserted between a line and its add-ons, it cuts them off from it.
    figuresChanged(index - 1);
    // The new line is selected and scrolled into view as the page's last row when below it.
    if (m_rowsPerPage > 0) {
        m_selected = index;
        // With 10 rows to a page, rows 0 to 9 shown and a new line at 12, the page becomes 3 to
        // 12. A line above the page also ends up as its last row, or as near to that as row 0
        // allows: index 2 gives a first row of 0.
        if (index < m_firstVisible || index >= m_firstVisible + m_rowsPerPage) {
            m_lastVisible = index;
            m_firstVisible = std::max(index + 1 - m_rowsPerPage, 0);
        }
    }
    m_modified = 1;
    totalsChanged();
    return index;
}

int zekRestaurantSalesReceipt::addAddOn(const zekString& name, const zekString& price, int parentLineId,
                                        int kitchenExempt, int unused) {
    return insertAddOnLine(name, price, parentLineId, kitchenExempt, unused);
}

// Places an add-on below the add-ons its main line already has and returns its position, or -1
// when no line has that id; nothing is changed then.
int zekRestaurantSalesReceipt::insertAddOnLine(const zekString& name, const zekString& price,
                                               int parentLineId, int kitchenExempt, int) {
    int count = static_cast<int>(m_lines.size());
    int parent = 0;
    while (parent < count && m_lines[parent].id != parentLineId) ++parent;
    if (parent == count) return -1;
    ReceiptLine line;
    line.id = m_nextLineId++;
    line.isAddOn = 1;
    line.parentId = parentLineId;
    line.kitchenExempt = kitchenExempt;
    line.name = name;
    // The quantity of an add-on stays 1, because its price counts per unit of the main line:
    // getLineAmount uses the main line's quantity, and so does the tax computation.
    line.quantity = 1;
    line.unitPrice = price.toDouble(-1);
    // With the main line at 2 and add-ons at 3 and 4, the new one goes to 5. Keeping them together
    // matters, since the sums stop at the first line that is not an add-on of this main line.
    int at = parent + 1;
    while (at < count && m_lines[at].parentId == parentLineId) ++at;
    m_lines.insert(m_lines.begin() + at, std::move(line));
    LineFigures addOn;
    // An add-on has no figures of its own: computeTotals passes over the entry, so it is never
    // stale.
    addOn.isAddOn = 1;
    addOn.stale = 0;
    m_figures.insert(m_figures.begin() + at, addOn);
    // Walks up from the add-on and marks its main line, whose figures now include one price more.
    figuresChanged(at);
    totalsChanged();
    return at;
}

// Removes a line together with its add-ons; an invalid index does nothing.
void zekRestaurantSalesReceipt::deleteLine(int index) {
    if (!valid(index)) return;
    // Taken before the line is erased, because its add-ons are found by this id afterwards.
    int removedId = m_lines[index].id;
    // Whatever comes to sit below the line above a removed one may join its add-ons.
    auto remove = [this](int at) {
        m_lines.erase(m_lines.begin() + at);
        m_figures.erase(m_figures.begin() + at);
        // When an add-on goes, the line above is its main line or another of its add-ons, so this
        // reaches the main line whose sum has changed. For the first line the index is -1 and
        // nothing is marked.
        figuresChanged(at - 1);
    };
    // The line goes first, then its add-ons from the end of the list upwards, so that an erase
    // does not move the lines still to be looked at.
    remove(index);
    for (int i = static_cast<int>(m_lines.size()) - 1; i >= 0; --i)
        if (m_lines[i].parentId == removedId) remove(i);
    // Keeps the selection on an existing line; when the last line is gone it becomes -1.
    if (m_selected > static_cast<int>(m_lines.size()) - 1) m_selected = static_cast<int>(m_lines.size()) - 1;
    m_modified = 1;
    totalsChanged();
}

void zekRestaurantSalesReceipt::clear() {
    m_lines.clear();
    m_figures.clear();
    m_tipValue = m_surcharge = m_tipAmount = m_subtotal = m_tax = m_discount = 0;
    m_tipIsPercent = 0;
    m_paymentsTotalText = u"0.00";
    m_firstVisible = 0;
    // Together with a first row of 0 this stands for an empty page.
    m_lastVisible = -1;
    m_selected = 0;
    m_modified = 0;
    repaintIfShown();
}

int zekRestaurantSalesReceipt::getLineId(int index) const {
    return valid(index) ? m_lines[index].id : -1;
}

int zekRestaurantSalesReceipt::getParentLineId(int index) const {
    return valid(index) ? m_lines[index].parentId : -1;
}

int zekRestaurantSalesReceipt::isAddOnLine(int index) const {
    return valid(index) ? m_lines[index].isAddOn : 0;
}

// ---- Setters ----

#define ZEK_RECEIPT_SETTER(name, type, field, recompute)                                                     \
    void zekRestaurantSalesReceipt::name(int index, type value) {                                            \
        if (ReceiptLine* line = edit(index)) {                                                               \
            line->field = value;                                                                             \
            changed(recompute);                                                                              \
        }                                                                                                    \
    }

// The last argument tells whether the totals are marked stale (1) or the receipt is only repainted
// (0). None of these fields enters computeFigures, which is why the generated setters do not call
// figuresChanged. A field that does needs a setter of its own, like setUnitPrice.
ZEK_RECEIPT_SETTER(setProductId, const zekString&, productId, 0)
ZEK_RECEIPT_SETTER(setSku, const zekString&, sku, 0)
ZEK_RECEIPT_SETTER(setSerialNumber, const zekString&, serialNumber, 0)
ZEK_RECEIPT_SETTER(setName, const zekString&, name, 0)
ZEK_RECEIPT_SETTER(setLineReservedValue, int, serviceFlag, 0)
ZEK_RECEIPT_SETTER(setQuantityPrintedToKitchen, int, quantityPrintedToKitchen, 1)
ZEK_RECEIPT_SETTER(setWeight, const zekString&, weight, 0)
ZEK_RECEIPT_SETTER(setOrderDate, const zekString&, orderDate, 0)
ZEK_RECEIPT_SETTER(setEntryTime, const zekString&, entryTime, 0)
ZEK_RECEIPT_SETTER(setEntryDate, const zekString&, entryDate, 0)
ZEK_RECEIPT_SETTER(setSeatOrCheckNo, const zekString&, seatOrCheckNo, 0)

#undef ZEK_RECEIPT_SETTER

void zekRestaurantSalesReceipt::setUnitPrice(int index, double price) {
    if (ReceiptLine* line = edit(index)) {
        line->unitPrice = price;
        // Both marks are needed: this one for the line, changed(1) for the totals. With the second
        // alone, computeTotals would add up the line's old figures again. For an add-on the mark
        // goes to its main line.
        figuresChanged(index);
        changed(1);
    }
}

void zekRestaurantSalesReceipt::setLineKey(int index, const zekString& key) {
    if (ReceiptLine* line = edit(index)) {
        // Counts as a modification but asks for no repaint.
        line->lineKey = key;
        m_modified = 1;
    }
}

void zekRestaurantSalesReceipt::setEmployee(int index, const zekString& id, const zekString& name) {
    if (ReceiptLine* line = edit(index)) {
        line->employeeId = id;
        line->employeeName = name;
        changed(0);
    }
}

void zekRestaurantSalesReceipt::setCategory(int index, const zekString& id, const zekString& text) {
    if (ReceiptLine* line = edit(index)) {
        line->categoryId = id;
        line->categoryText = text;
        changed(0);
    }
}

void zekRestaurantSalesReceipt::setTaxes(int index, int isTaxExempt, int vatIncluded, double vatAmountPerUnit,
                                         double tax1Rate, double tax2Rate, double tax3Rate) {
    if (ReceiptLine* line = edit(index)) {
        // The tax values come in one call, so that the line is marked and repainted once for the
        // whole set.
        line->isTaxExempt = isTaxExempt;
        line->vatIncluded = vatIncluded;
        line->vatAmountPerUnit = vatAmountPerUnit;
        line->tax1Rate = tax1Rate;
        line->tax2Rate = tax2Rate;
        line->tax3Rate = tax3Rate;
        figuresChanged(index);
        changed(1);
    }
}

void zekRestaurantSalesReceipt::setDiscountRate(int index, double rate) {
    ReceiptLine* line = edit(index);
    // Return lines keep the rate they have; the call is ignored without notice.
    if (!line || isReturn(*line)) return;
    line->discountRate = rate;
    figuresChanged(index);
    changed(1);
}

void zekRestaurantSalesReceipt::setQuantityEditable(int index, int flag) {
    ReceiptLine* line = edit(index);
    // Setting the same flag again costs no repaint. The flag has no part in the money, so the
    // totals stay valid.
    if (!line || line->quantityEditable == flag) return;
    line->quantityEditable = flag;
    repaintIfShown();
}

void zekRestaurantSalesReceipt::setLineProperty(int index, const zekString& key, const zekString& value) {
    ReceiptLine* line = edit(index);
    if (!line) return;
    // Keys are unique within a line, ignoring case. A known key gets the new value and keeps the
    // spelling it was first stored with.
    for (zekProperty& property : line->properties) {
        if (property.key.equalsNoCase(key)) {
            property.label = value;
            return;
        }
    }
    zekProperty property;
    property.key = key;
    property.label = value;
    line->properties.push_back(property);
}

// ---- Getters ----

void zekRestaurantSalesReceipt::getItemType(int index, zekString& out) const {
    // An invalid index reads as a sale; the other text getters answer it with an empty text.
    out = valid(index) ? m_lines[index].itemType : zekString(u"SALE");
}

void zekRestaurantSalesReceipt::getProductId(int index, zekString& out) const {
    out = valid(index) ? m_lines[index].productId : zekString();
}

void zekRestaurantSalesReceipt::getSku(int index, zekString& out) const {
    out = valid(index) ? m_lines[index].sku : zekString();
}

void zekRestaurantSalesReceipt::getSerialNumber(int index, zekString& out) const {
    out = valid(index) ? m_lines[index].serialNumber : zekString();
}

void zekRestaurantSalesReceipt::getName(int index, zekString& out) const {
    out = valid(index) ? m_lines[index].name : zekString();
}

void zekRestaurantSalesReceipt::getSeatOrCheckNo(int index, zekString& out) const {
    out = valid(index) ? m_lines[index].seatOrCheckNo : zekString();
}

void zekRestaurantSalesReceipt::getEmployee(int index, zekString& id, zekString& name) const {
    id = valid(index) ? m_lines[index].employeeId : zekString();
    name = valid(index) ? m_lines[index].employeeName : zekString();
}

void zekRestaurantSalesReceipt::getCategory(int index, zekString& id, zekString& text) const {
    id = valid(index) ? m_lines[index].categoryId : zekString();
    text = valid(index) ? m_lines[index].categoryText : zekString();
}

void zekRestaurantSalesReceipt::getQuantity(int index, int& out) const {
    out = valid(index) ? m_lines[index].quantity : 0;
}

void zekRestaurantSalesReceipt::getQuantityPrintedToKitchen(int index, int& out) const {
    out = valid(index) ? m_lines[index].quantityPrintedToKitchen : 0;
}

void zekRestaurantSalesReceipt::getUnitPrice(int index, double& out) const {
    out = valid(index) ? m_lines[index].unitPrice : 0;
}

void zekRestaurantSalesReceipt::getDiscountRate(int index, double& out) const {
    out = valid(index) ? m_lines[index].discountRate : 0;
}

void zekRestaurantSalesReceipt::getTaxes(int index, int& isTaxExempt, int& vatIncluded,
                                         double& vatAmountPerUnit, double& tax1Rate, double& tax2Rate,
                                         double& tax3Rate, double& lineTax) const {
    // Everything is zeroed first, so an invalid index leaves no output undefined.
    isTaxExempt = vatIncluded = 0;
    vatAmountPerUnit = tax1Rate = tax2Rate = tax3Rate = lineTax = 0;
    if (!valid(index)) return;
    const ReceiptLine& line = m_lines[index];
    isTaxExempt = line.isTaxExempt;
    vatIncluded = line.vatIncluded;
    vatAmountPerUnit = line.vatAmountPerUnit;
    tax1Rate = line.tax1Rate;
    tax2Rate = line.tax2Rate;
    tax3Rate = line.tax3Rate;
    // An add-on reports its rates but no tax, since its price is taxed with the main line and
    // would otherwise show up twice.
    if (line.isAddOn) return;
    double tax1 = 0, tax2 = 0, tax3 = 0, discount = 0;
    // The add-ons are passed for the whole quantity: two units with add-ons of 0.50 and 0.25 give
    // 2 * 0.75 = 1.50. The tax is computed here and not read from m_figures, so it is right even
    // while those are stale.
    computeLineTaxes(line.quantity, line.unitPrice, line.quantity * addOnPriceSum(index), line.isTaxExempt,
                     line.vatIncluded, line.vatAmountPerUnit, line.tax1Rate, line.tax2Rate, line.tax3Rate,
                     line.discountRate, tax1, tax2, tax3, discount);
    lineTax = tax1 + tax2 + tax3;
}

int zekRestaurantSalesReceipt::getLineProperty(int index, const zekString& key, zekString& value) const {
    // Emptied before the search; the result tells a missing key (0) from one stored with an empty
    // value (1).
    value = zekString();
    if (!valid(index)) return 0;
    for (const zekProperty& property : m_lines[index].properties) {
        if (property.key.equalsNoCase(key)) {
            value = property.label;
            return 1;
        }
    }
    return 0;
}

// Sum of the add-on prices for one unit of the line. The index must be valid, as it is not checked
// here, and the walk ends at the first line that belongs elsewhere.
double zekRestaurantSalesReceipt::addOnPriceSum(int index) const {
    double sum = 0;
    int id = m_lines[index].id;
    for (int i = index + 1;
         i < static_cast<int>(m_lines.size()) && m_lines[i].isAddOn && m_lines[i].parentId == id; ++i)
        sum += m_lines[i].unitPrice;
    return sum;
}

// Price times quantity, without tax or discount. An add-on takes the quantity of its main line:
// 0.50 under a line of three gives 1.50. Rounding the price first matters: three at 1.334 give 3 *
// 1.33 = 3.99, where rounding only the product would give 4.00.
double zekRestaurantSalesReceipt::getLineAmount(int index) const {
    if (!valid(index)) return 0;
    const ReceiptLine& line = m_lines[index];
    int quantity = line.quantity;
    if (line.isAddOn) {
        for (const ReceiptLine& parent : m_lines)
            if (parent.id == line.parentId) quantity = parent.quantity;
    }
    // At two places on the price as the order's row keeps it, so that the rows add up to the subtotal.
    return roundMoney(quantity * roundMoney(line.unitPrice));
}

int zekRestaurantSalesReceipt::incrementQuantity() {
    ReceiptLine* line = edit(m_selected);
    // An add-on has no quantity of its own to step, so it is refused with 0, like a missing
    // selection.
    if (!line || line->isAddOn) return 0;
    ++line->quantity;
    figuresChanged(m_selected);
    changed(1);
    return 1;
}

int zekRestaurantSalesReceipt::decrementQuantity() {
    ReceiptLine* line = edit(m_selected);
    // Stops at 1; taking a line off the receipt is left to deleteLine.
    if (!line || line->isAddOn || line->quantity <= 1) return 0;
    --line->quantity;
    figuresChanged(m_selected);
    changed(1);
    return 1;
}

// ---- Order values and totals ----

void zekRestaurantSalesReceipt::setTip(double value, int isPercent, const zekString& label) {
    // The tip belongs to the order and not to a line, so only the totals become stale and the
    // figures of the lines are reused.
    m_tipValue = value;
    m_tipIsPercent = isPercent;
    m_tipLabel = label;
    totalsChanged();
}

void zekRestaurantSalesReceipt::getTip(double& value, int& isPercent, zekString& label, double& amount) {
    // The amount of a percentage tip depends on the lines, so the totals must be up to date before
    // it is read. value stays as it was set, be it a percentage or a sum.
    refreshTotals();
    value = m_tipValue;
    isPercent = m_tipIsPercent;
    label = m_tipLabel;
    amount = m_tipAmount;
}

void zekRestaurantSalesReceipt::setSurcharge(double amount) {
    m_surcharge = amount;
    totalsChanged();
}

void zekRestaurantSalesReceipt::getSurcharge(double& amount) {
    refreshTotals();
    // As it was set; getTotals gives it rounded.
    amount = m_surcharge;
}

void zekRestaurantSalesReceipt::setDiscountRateForAllLines(double rate) {
    if (m_lines.empty()) return;
    for (ReceiptLine& line : m_lines)
        if (!isReturn(line)) line.discountRate = rate;
    // Marks the main lines only, as add-ons carry no figures.
    for (LineFigures& figures : m_figures) figures.stale = !figures.isAddOn;
    totalsChanged();
}

// Marks and repaints without computing, so a series of edits costs one computation when the totals
// are next read.
void zekRestaurantSalesReceipt::totalsChanged() {
    m_totalsStale = 1;
    repaintIfShown();
}

void zekRestaurantSalesReceipt::refreshTotals() {
    if (m_totalsStale) computeTotals();
}

// Adds up the totals even when they are not marked stale. The lines are still computed again only
// where their own mark says so.
void zekRestaurantSalesReceipt::recalculateTotals() {
    computeTotals();
    repaintIfShown();
}

// Marks the main line that the given line counts with: for add-ons at 3 and 4 below a line at 2,
// index 4 marks 2. Positions outside the list are ignored, so callers may pass index - 1
// unchecked. The totals need their own mark through totalsChanged.
void zekRestaurantSalesReceipt::figuresChanged(int index) {
    if (index >= static_cast<int>(m_figures.size())) return;
    while (index >= 0 && m_figures[index].isAddOn) --index;
    if (index >= 0) m_figures[index].stale = 1;
}

// Expects a main line. Gathers its inputs and its add-ons' prices, and keeps the result until
// figuresChanged marks it again.
void zekRestaurantSalesReceipt::computeFigures(int index) {
    LineFigures& figures = m_figures[index];
    figures.stale = 0;
    const ReceiptLine& line = m_lines[index];
    // The add-ons sit directly below their main line and count with it.
    double addOns = 0;
    const int count = static_cast<int>(m_lines.size());
    for (int next = index + 1; next < count && m_lines[next].isAddOn && m_lines[next].parentId == line.id;
         ++next)
        addOns += m_lines[next].unitPrice;
    LineMoneyInputs in;
    in.quantity = line.quantity;
    in.unitPrice = line.unitPrice;
    // Per unit, as summed above, and not multiplied by the quantity as in getTaxes.
    in.addOnsPricePerUnit = addOns;
    in.isTaxExempt = line.isTaxExempt;
    in.vatIncluded = line.vatIncluded;
    in.vatAmountPerUnit = line.vatAmountPerUnit;
    in.tax1Rate = line.tax1Rate;
    in.tax2Rate = line.tax2Rate;
    in.tax3Rate = line.tax3Rate;
    in.discountRate = line.discountRate;
    in.isReturn = isReturn(line) ? 1 : 0;
    figures.money = lineMoney(in);
}

// Goes through all main lines but computes only the stale ones, so an edit to one line of a long
// receipt costs one computation and an addition.
void zekRestaurantSalesReceipt::computeTotals() {
    m_totalsStale = 0;
    OrderMoney money;
    const int count = static_cast<int>(m_figures.size());
    for (int i = 0; i < count; ++i) {
        LineFigures& figures = m_figures[i];
        // Already contained in the figures of its main line; adding it here would count it twice.
        if (figures.isAddOn) continue;
        if (figures.stale) computeFigures(i);
        money.addLine(figures.money);
    }
    double tip = 0;
    // Values up to 0.01 count as no tip. A percentage is taken of the lines' sum: 15 percent on
    // 40.00 gives 15 * 40 / 100 = 6.00.
    if (m_tipValue > 0.01) {
        tip = m_tipValue;
        if (m_tipIsPercent) tip = m_tipValue * money.lines() / 100;
    }
    // Tip and surcharge join after the last line, and the figures are copied to the members only
    // once the order is closed.
    money.close(tip, m_surcharge);
    m_subtotal = money.subtotal;
    m_tax = money.tax;
    m_discount = money.discount;
    m_tipAmount = money.tip;
    m_total = money.total;
}

void zekRestaurantSalesReceipt::getTotals(double& subtotal, double& tax, double& discount, double& tipAmount,
                                          double& surcharge, double& total) {
    // Must come first: the members below may still hold the sums from before the last edit.
    refreshTotals();
    subtotal = m_subtotal;
    tax = m_tax;
    discount = m_discount;
    tipAmount = m_tipAmount;
    surcharge = roundMoney(m_surcharge);
    total = m_total;
}

zekRestaurantSalesReceipt::ShownTotals zekRestaurantSalesReceipt::getShownTotals() {
    ShownTotals shown;
    getTotals(shown.subtotal, shown.tax, shown.discount, shown.tipAmount, shown.surcharge, shown.total);
    return shown;
}

double zekRestaurantSalesReceipt::getShownBalance() {
    // What is left to pay. A total of 25.40 with payments of "20.00" leaves 5.40, and with "30.00"
    // it gives -4.60, an overpayment. The difference is rounded again, because subtracting two
    // rounded doubles can leave a tiny remainder.
    return roundToDecimals(getShownTotals().total - roundToDecimals(m_paymentsTotalText.toDouble(-1), 2), 2);
}
