#pragma once

#include "foundation/zekProperty.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "records/core/lineTaxes.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// The order cart of the sale screen: the order's lines (sale and return lines with their add-on
// lines directly below them), tip and surcharge, the totals worked out after every change, the
// panel that shows and edits them, and the kitchen ticket and invoice printed from them.
// The totals follow the stored order's arithmetic: a main line is taxed and discounted together
// with its add-ons (extra = quantity x the sum of its add-on prices) and each line's figures are
// taken at two places (lineMoney), so that what the cart shows is what the order stores.
class zekRestaurantSalesReceipt : public zekComponent {
public:
    struct ReceiptLine {
        int id = -1;
        int parentId = -1;
        int isAddOn = 0;
        int quantityEditable = 1;
        int kitchenExempt = 1;
        // The values the totals read, kept together.
        int quantity = 0;
        int quantityPrintedToKitchen = 0;
        double unitPrice = 0;
        int isTaxExempt = 0;
        int vatIncluded = 0;
        double vatAmountPerUnit = 0;
        double tax1Rate = 0;
        double tax2Rate = 0;
        double tax3Rate = 0;
        double discountRate = 0;
        zekString itemType = u"SALE";
        zekString lineKey;
        zekString productId;
        zekString sku;
        zekString serialNumber;
        zekString name;
        zekString employeeId;
        zekString employeeName;
        zekString categoryId;
        zekString categoryText;
        int serviceFlag = 0;
        zekString weight;
        zekString orderDate;
        zekString entryTime;
        zekString entryDate;
        zekString seatOrCheckNo = u"1";
        std::vector<zekProperty> properties;
        zekRect row, seatButton, minusButton, plusButton, quantityBox, deleteButton;
    };

    struct PrintLine {
        zekString text;
        int alignment = 0;
        zekRect rect;
    };

    zekRestaurantSalesReceipt();
    ~zekRestaurantSalesReceipt() override;

    // ---- Lines ----
    int addLine(const zekString& itemType, int quantity, const zekString& name, double unitPrice,
                int kitchenExempt);
    int insertLine(int index, const zekString& itemType, int quantity, const zekString& name,
                   double unitPrice, int kitchenExempt);
    // -1 when no line has the parent id.
    int addAddOn(const zekString& name, const zekString& price, int parentLineId, int kitchenExempt,
                 int unused);
    int insertAddOnLine(const zekString& name, const zekString& price, int parentLineId, int kitchenExempt,
                        int unused);
    // Removes the line and its add-ons.
    void deleteLine(int index);
    void clear();

    void getLineCount(int& count) const { count = static_cast<int>(m_lines.size()); }
    int getLineId(int index) const;
    int getParentLineId(int index) const;
    int isAddOnLine(int index) const;

    void setLineKey(int index, const zekString& key);
    void setProductId(int index, const zekString& text);
    void setSku(int index, const zekString& text);
    void setSerialNumber(int index, const zekString& text);
    void setName(int index, const zekString& text);
    void setEmployee(int index, const zekString& id, const zekString& name);
    void setCategory(int index, const zekString& id, const zekString& text);
    void setLineReservedValue(int index, int value);
    void setQuantityPrintedToKitchen(int index, int quantity);
    void setUnitPrice(int index, double price);
    void setTaxes(int index, int isTaxExempt, int vatIncluded, double vatAmountPerUnit, double tax1Rate,
                  double tax2Rate, double tax3Rate);
    // Not on "RETURN" lines.
    void setDiscountRate(int index, double rate);
    void setWeight(int index, const zekString& text);
    void setOrderDate(int index, const zekString& text);
    void setEntryTime(int index, const zekString& text);
    void setEntryDate(int index, const zekString& text);
    void setSeatOrCheckNo(int index, const zekString& text);
    void setQuantityEditable(int index, int flag);
    void setLineProperty(int index, const zekString& key, const zekString& value);

    void getItemType(int index, zekString& out) const;
    void getProductId(int index, zekString& out) const;
    void getSku(int index, zekString& out) const;
    void getSerialNumber(int index, zekString& out) const;
    void getName(int index, zekString& out) const;
    void getSeatOrCheckNo(int index, zekString& out) const;
    void getEmployee(int index, zekString& id, zekString& name) const;
    void getCategory(int index, zekString& id, zekString& text) const;
    void getQuantity(int index, int& out) const;
    void getQuantityPrintedToKitchen(int index, int& out) const;
    void getUnitPrice(int index, double& out) const;
    void getDiscountRate(int index, double& out) const;
    // The line tax is the main line's with its add-ons, unrounded and not negated; 0 on add-ons.
    void getTaxes(int index, int& isTaxExempt, int& vatIncluded, double& vatAmountPerUnit, double& tax1Rate,
                  double& tax2Rate, double& tax3Rate, double& lineTax) const;
    int getLineProperty(int index, const zekString& key, zekString& value) const;
    // The amount a row shows: quantity x unit price at two places, an add-on's for its main line's
    // quantity.
    double getLineAmount(int index) const;

    int incrementQuantity();
    int decrementQuantity();

    // ---- Order values and totals ----
    void setTip(double value, int isPercent, const zekString& label);
    void getTip(double& value, int& isPercent, zekString& label, double& amount);
    void setSurcharge(double amount);
    void getSurcharge(double& amount);
    void setDiscountRateForAllLines(double rate);
    // Works the totals out now and repaints; every change marks them for working out again before
    // they are next read, shown or printed.
    void recalculateTotals();
    // As the stored order computes them (OrderMoney): every figure at two places, the sums of the
    // lines' own; total = subtotal + tax + tip + surcharge - discount.
    void getTotals(double& subtotal, double& tax, double& discount, double& tipAmount, double& surcharge,
                   double& total);
    // The same figures, as shown and printed.
    struct ShownTotals {
        double subtotal = 0, tax = 0, discount = 0, tipAmount = 0, surcharge = 0, total = 0;
    };
    ShownTotals getShownTotals();
    // The shown total less the payments-total text, both at two places.
    double getShownBalance();
    int isModified() const { return m_modified; }
    void clearModified() { m_modified = 0; }

    // ---- Display ----
    void setCustomer(const zekString& id, const zekString& displayName, const zekString& text3,
                     const zekString& text4, const zekString& text5, const zekString& text6,
                     const zekString& text7, const zekString& text8, const zekString& text9,
                     const zekString& text10);
    void setOrderNumber(const zekString& text);
    void setOrderType(const zekString& text);
    void setOrderStatus(const zekString& text);
    void setCashier(const zekString& id, const zekString& name);
    void setPaymentsTotal(const zekString& text) { m_paymentsTotalText = text; }
    void setShowSeatColumn(int flag);
    void setReservedFlag(int flag);
    void addHeaderLine(const zekString& text, int alignment);
    void addFooterLine(const zekString& text, int alignment);
    void selectLine(int index);
    int getSelectedLine() const;
    int getFirstVisible() const { return m_firstVisible; }
    int getLastVisible() const { return m_lastVisible; }
    int getRowsPerPage() const { return m_rowsPerPage; }
    const ReceiptLine* lineAt(int index) const { return valid(index) ? &m_lines[index] : nullptr; }
    zekRect getUpArrow() const { return m_upArrow; }
    zekRect getDownArrow() const { return m_downArrow; }

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;

    // ---- Printouts ----
    // The lines not yet sent to the kitchen on the kitchen printer; marks them sent once the page
    // and the document were printed. 1 when printed.
    int printKitchenTicket();
    // The order as an invoice on the station printer; 0 when nothing was printed.
    int printInvoice();

private:
    bool valid(int index) const { return index >= 0 && index < static_cast<int>(m_lines.size()); }
    ReceiptLine* edit(int index) { return valid(index) ? &m_lines[index] : nullptr; }
    void changed(int recompute);
    // The sum of the add-on prices directly below a main line.
    double addOnPriceSum(int index) const;
    void moveSelectionUp(int steps);
    void moveSelectionDown(int steps);
    void repaintIfShown();
    void totalsChanged();
    void refreshTotals();
    void computeTotals();
    // Marks for working out again the main line whose figures the line at the index counts in:
    // the line itself, or for an add-on the nearest main line above it.
    void figuresChanged(int index);
    void computeFigures(int index);

    friend class ReceiptPrinting;

    std::vector<ReceiptLine> m_lines;
    // What the totals add up, one entry for each line at the same index: a main line's figures
    // with its add-ons (nothing on add-ons and lines of no amount), worked
    // out again only when the line or its add-ons change, so that the totals walk no line records.
    struct LineFigures {
        LineMoney money;
        int isAddOn = 0;
        int stale = 1;
    };
    std::vector<LineFigures> m_figures;
    int m_nextLineId = 1;
    int m_modified = 0;
    double m_tipValue = 0;
    int m_tipIsPercent = 0;
    zekString m_tipLabel;
    double m_surcharge = 0;
    double m_tipAmount = 0;
    double m_subtotal = 0;
    double m_tax = 0;
    double m_discount = 0;
    double m_total = 0;
    int m_totalsStale = 0;

    std::vector<PrintLine> m_headerLines;
    std::vector<PrintLine> m_footerLines;
    zekString m_cashierId, m_cashierName;
    zekString m_customer[10];
    zekString m_tableText;
    zekString m_orderNumber, m_orderType, m_orderStatus;
    int m_reservedFlag = 1;
    int m_showSeatColumn = 1;
    int m_confirmDeletion = 1;
    int m_firstVisible = 0;
    int m_lastVisible = -1;
    int m_selected = 0;
    int m_rowsPerPage = 0;
    int m_wheelRemainder = 0;
    zekRect m_upArrow, m_downArrow;
    zekString m_paymentsTotalText = u"0.00";
};
