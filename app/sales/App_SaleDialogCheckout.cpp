// The sale screen's checkout: the copy of the cart into the order, the balance, payment, the
// settling save with the change given back, the receipt offer and the void.
#include "app/sales/App_OrderPaymentsDialog.h"
#include "app/sales/App_OverPaymentAllocationDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/cardVoid.h"
#include "app/sales/giftCertificateBalance.h"
#include "app/sales/printOrderInvoice.h"
#include "app/sales/salesScreenKit.h"
#include "app/shell/App_Software.h"
#include "foundation/dates.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Refund.h"
#include "records/core/lineTaxes.h"
#include "records/core/recordSupport.h"
#include "records/operations/FloorLayoutItem.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char16_t* kWalkInKey = u"99999999";

zekString twoDecimals(double value) {
    return zekString::fromDouble(value, 2);
}

const char16_t* const kOvertakenMessage =
    u"This order was changed at another workstation after it was opened here. Nothing was saved: close "
    u"it without saving and open it again.";

// Read under the save's write lock, before anything is written: every save puts back the lines and
// payments the screen holds, so one from a screen that another till has overtaken would undo what
// that till stored. 1 when the order is as the screen opened it, or is new, voided or gone (the
// save's own refusals say so); 0 with overtaken set, or with the database's error.
int storedAsOpened(const zekString& orderId, const OrderSnapshot& opened, int& overtaken, zekString& message,
                   int* voidedSinceOpened = nullptr) {
    overtaken = 0;
    if (voidedSinceOpened) *voidedSinceOpened = 0;
    if (orderId.length() == 0) return 1;
    OrderSnapshot now;
    if (!readOrderSnapshot(orderId, now, &message)) return 0;
    if (now.status.equalsNoCase(u"Voided") && voidedSinceOpened)
        *voidedSinceOpened = opened.status.equalsNoCase(u"Voided") ? 0 : 1;
    if (now.orderId.length() == 0 || now.status.equalsNoCase(u"Voided") || now == opened) return 1;
    overtaken = 1;
    return 0;
}

// Read again as a command that may take money starts (Pay, a hold, the Exit save), so that a
// screen another till has overtaken, or a unit of the cart another till sold since it went on, is
// refused before the cashier is asked for any; the reads under the save's lock still decide. The
// order holds the cart's lines. 1 to go on; else the refusal shown, nothing changed.
int goesOnAsOpened(zekComponent* screen, const OrderHeader& order, const OrderSnapshot& opened) {
    int overtaken = 0, voided = 0;
    zekString message;
    const int asOpened = storedAsOpened(order.zekuid, opened, overtaken, message, &voided);
    // Voided at another till: told now, as the save would tell it, before any money is asked for.
    if (asOpened && voided) {
        showErrorMessage(screen, u"A voided sale cannot be changed", u"Error Saving the Cart");
        return 0;
    }
    if (asOpened) {
        if (order.unitsToSellInStock(message)) return 1;
        showErrorMessage(screen, message, u"Error Saving the Cart");
        return 0;
    }
    if (overtaken)
        showErrorMessage(screen, kOvertakenMessage, u"");
    else
        showErrorMessage(screen, message, u"Error Saving the Cart");
    return 0;
}

} // namespace

int App_SaleDialog::copyCartToOrder() {
    order.CustomerID = customerKey;
    // The cashier who starts the order owns it: the invoice names that cashier.
    if (order.zekuid.length() == 0 && order.EmployeeID.length() == 0)
        order.EmployeeID = getApplication().getCurrentUserId();
    order.clearLines();
    double tipValue = 0, tipAmount = 0;
    int tipIsPercent = 0;
    zekString tipText;
    cart.getTip(tipValue, tipIsPercent, tipText, tipAmount);
    order.GratuityAmount = tipAmount;
    order.GratuityPaidToEmployeeNo = tipText;
    order.GratuityPercent = tipIsPercent ? tipValue : 0;
    cart.getSurcharge(order.SurchargeAmount);

    int count = 0;
    cart.getLineCount(count);
    int lastLine = -1;
    for (int index = 0; index < count; ++index) {
        if (cart.isAddOnLine(index)) {
            if (cart.getParentLineId(index) < 0 || lastLine < 0) continue;
            zekString name;
            double price = 0;
            cart.getName(index, name);
            cart.getUnitPrice(index, price);
            order.addLineAddOn(lastLine, name, price);
            continue;
        }
        zekString itemType, productId, sku, serial, categoryId, categoryText, name, employeeId, employeeName,
            seat, rentalStart;
        int quantity = 0, printed = 0, taxExempt = 0, vatIncluded = 0;
        double unitPrice = 0, discountRate = 0, vat = 0, tax1 = 0, tax2 = 0, tax3 = 0, lineTax = 0;
        cart.getItemType(index, itemType);
        cart.getProductId(index, productId);
        cart.getSku(index, sku);
        cart.getSerialNumber(index, serial);
        cart.getCategory(index, categoryId, categoryText);
        cart.getName(index, name);
        cart.getEmployee(index, employeeId, employeeName);
        cart.getSeatOrCheckNo(index, seat);
        cart.getQuantity(index, quantity);
        cart.getQuantityPrintedToKitchen(index, printed);
        cart.getUnitPrice(index, unitPrice);
        cart.getDiscountRate(index, discountRate);
        cart.getTaxes(index, taxExempt, vatIncluded, vat, tax1, tax2, tax3, lineTax);
        cart.getLineProperty(index, u"RentalStartDateTime", rentalStart);
        lastLine =
            order.addLine(productId, sku, serial, categoryId, name, quantity, unitPrice, employeeId, tax1,
                          tax2, tax3, discountRate, seat, taxExempt, vatIncluded, rentalStart, itemType);
        OrderDetail& added = order.lines[static_cast<size_t>(lastLine)];
        added.VATAmountPerUnit = vat;
        // The stored line it was loaded from, so that the save can tell that line renamed since.
        if (const zekRestaurantSalesReceipt::ReceiptLine* line = cart.lineAt(index))
            added.zekuid = line->lineKey;
        zekString certificate, promotion;
        if (cart.getLineProperty(index, u"GiftCertificateID", certificate) && certificate.length() > 0)
            order.setGiftCertificateId(lastLine, certificate);
        if (cart.getLineProperty(index, u"PromotionID", promotion) && promotion.length() > 0)
            order.setPromotionId(lastLine, promotion);
        order.setPrintedToKitchen(lastLine, std::min(printed, quantity));
    }
    return 1;
}

double App_SaleDialog::getPaymentsTotal(std::vector<PaymentLine>& out) const {
    out = paymentList;
    return sumPayments();
}

double App_SaleDialog::sumPayments() const {
    double total = 0;
    for (const PaymentLine& line : paymentList) total += line.PaymentAmount;
    return total;
}

int App_SaleDialog::getBalanceDue(double& balance) {
    if (!paymentsOpen) {
        balance = 0;
        return 0;
    }
    double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    balance = total - paidNetOfChange();
    return 1;
}

int App_SaleDialog::refreshBalance() {
    refreshCounts();
    double balance = 0;
    if (!getBalanceDue(balance)) return 0;
    // In cents: 20.00 less 19.99 is a little more than 0.01 in binary.
    balanceCaption.setText(moneyCents(balance) <= 1 ? u"Refund Amount" : u"Balance");
    balanceValue.setText(twoDecimals(balance));
    cart.setPaymentsTotal(twoDecimals(sumPayments()));
    return 1;
}

// The two count boxes show the units of products and of services in the cart.
void App_SaleDialog::refreshCounts() {
    int count = 0, products = 0, services = 0;
    cart.getLineCount(count);
    for (int index = 0; index < count; ++index) {
        const zekRestaurantSalesReceipt::ReceiptLine* line = cart.lineAt(index);
        if (line == nullptr || line->isAddOn) continue;
        (line->serviceFlag ? services : products) += line->quantity;
    }
    productCountValue.setText(zekString::fromLong(products));
    serviceCountValue.setText(zekString::fromLong(services));
}

int App_SaleDialog::checkFullyPaid(double& orderTotal, double& paymentsTotal, int showMessages) {
    paymentsTotal = paidNetOfChange();
    double subtotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0;
    if (!order.computeTotals(subtotal, tax, discount, gratuity, surcharge, orderTotal)) {
        if (showMessages) showErrorMessage(u"Error calculating this cart total", u"");
        return 0;
    }
    const double difference = orderTotal - paymentsTotal;
    // Compared at cents: 10.00 less 9.99 is a little more than 0.01 in binary.
    if (std::round(difference * 100) > 1) {
        if (showMessages)
            showErrorMessage(u"You must pay the balance of " + twoDecimals(difference) +
                                 u" before you may settle this order",
                             u"");
        return 0;
    }
    return 1;
}

void App_SaleDialog::payOrder() {
    if (!editable) return;
    if (customerKey.length() == 0) {
        showErrorMessage(u"You must select a customer first!", u"Nothing Saved");
        return;
    }
    copyCartToOrder();
    if (!goesOnAsOpened(this, order, openedAs)) return;
    const int settle = settlesOnPay();
    if (settle && showQuestionMessage(
                      u"After Paying and finalizing an order, you will no longer be able to make any changes "
                      u"to it, are you sure you want to settle this order?",
                      u"Settle order?", kQuestionYesNo) != kAnswerYes)
        return;
    double subtotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
    order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total);
    const double balance = balanceValue.getText().toDouble(-1);
    if (balance >= 0.01) {
        // The screen shows the payments handed to it on their rows and takes them off what is due,
        // so it is handed what they must come to: the total and the change already given.
        App_OrderPaymentsDialog payments(paymentList.empty() ? balance : total + changeGiven, paymentList,
                                         settle);
        payments.showModal(this);
        if (payments.getResult() != 1) {
            setFocus(&skuField);
            return;
        }
        setPaymentList(payments.getPaymentLines());
    }
    refreshBalance();
    if (saveAndOfferReceipt(settle) && !App_Software::getInstance()->isWholesale())
        closeAccepted();
    else
        setFocus(&skuField);
}

void App_SaleDialog::setPaymentList(const std::vector<PaymentLine>& payments) {
    paymentList.clear();
    for (const PaymentLine& line : payments)
        if (line.PaymentAmount > 0) paymentList.push_back(line);
    cart.setPaymentsTotal(twoDecimals(sumPayments()));
    modified = 1;
}

int App_SaleDialog::saveOrder(int settle) {
    if (!editable && !paymentsOpen) {
        showWarningMessage(u"This sale is read-only, you cannot make or save any changes to it",
                           u"Cannot modify an existing sale");
        return 0;
    }
    int count = 0;
    cart.getLineCount(count);
    if (count == 0) {
        showErrorMessage(u"Cart must contain at least one item", u"");
        return 0;
    }
    if (customerKey.length() == 0) {
        showErrorMessage(u"Please select or enter a new customer information in order to save this sale",
                         u"");
        return 0;
    }
    // Again after Pay's payments screen, which may have stood open for a while.
    copyCartToOrder();
    if (!goesOnAsOpened(this, order, openedAs)) return 0;
    double subtotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
    if (!order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total)) {
        showErrorMessage(u"Error calculating this cart total", u"");
        return 0;
    }
    std::vector<PaymentLine> payments;
    getPaymentsTotal(payments);
    // A certificate this sale sells is not paid for yet: it cannot pay for the sale.
    zekString ownTender;
    std::vector<std::size_t> refusedTenders;
    if (!refuseTendersOfCertificates(payments, soldCertificates, ownTender, refusedTenders)) {
        showTenderRefusal(ownTender, takeOffRefusedTenders(refusedTenders));
        return 0;
    }
    // What came in beyond the change already handed back: only a new excess is allocated.
    const double paid = paidNetOfChange();

    double change = 0;
    // The tip as it was: a refused save leaves the cart as it was.
    double tipBefore = 0, tipAmountBefore = 0;
    int tipPercentBefore = 0;
    zekString tipTextBefore;
    cart.getTip(tipBefore, tipPercentBefore, tipTextBefore, tipAmountBefore);
    const auto restoreTip = [&] { cart.setTip(tipBefore, tipPercentBefore, tipTextBefore); };
    // In cents: 15.51 less 15.50 is a little less than 0.01 in binary.
    const long long excessCents = moneyCents(paid - total);
    if (!App_Software::getInstance()->isWholesale() && excessCents >= 1) {
        App_OverPaymentAllocationDialog allocation(total, paid);
        allocation.showModal(this);
        if (allocation.getResult() == 1) {
            const long long allocatedCents = moneyCents(allocation.getTip());
            double tipValue = 0, tipAmount = 0;
            int tipIsPercent = 0;
            zekString tipText;
            cart.getTip(tipValue, tipIsPercent, tipText, tipAmount);
            // A tip typed below a cent is none (it needs no employee): the cart's tip stays as it
            // was. A tip counts at two places, and by the cart only above a cent; the change is the
            // rest of the excess, so that the payments less the change come to the order's total.
            const long long tipCents = moneyCents(tipAmount) + allocatedCents;
            long long countedCents = 0;
            if (App_OverPaymentAllocationDialog::isTip(allocation.getTip()) && tipCents > 1) {
                cart.setTip(static_cast<double>(tipCents) / 100, 0, allocation.getTipEmployee());
                countedCents = allocatedCents;
            }
            change = static_cast<double>(excessCents - countedCents) / 100;
            copyCartToOrder();
        }
    }

    if (customerKey == kWalkInKey) {
        for (int index = 0; index < count; ++index) {
            zekString rental;
            if (cart.isAddOnLine(index) || !cart.getLineProperty(index, u"IsRentalProduct", rental) ||
                rental != u"Y")
                continue;
            showErrorMessage(
                u"This sale cannot be saved because you have added rental product(s) which requires a "
                u"non-walkin customer in order to rent them",
                u"Cart not saved");
            restoreTip();
            return 0;
        }
    }

    setCursor(kWaitCursor);
    double orderTotal = 0, paymentsTotal = 0;
    if (settle) {
        if (!checkFullyPaid(orderTotal, paymentsTotal, 1)) {
            restoreTip();
            setCursor(kArrowCursor);
            return 0;
        }
    } else {
        checkFullyPaid(orderTotal, paymentsTotal, 0);
    }
    if (App_Software::getInstance()->isRestaurant()) cart.printKitchenTicket();
    order.markAllPrintedToKitchen();
    order.ReferenceID = referenceId;
    order.ReferenceType = referenceType;

    // The order, its lines, payments, the settled status and the change given back stand or fall
    // together: a till that crashed half-way would otherwise hold a paid order without its change.
    zekString message, refusal;
    // The order as it stands before the save, put back when the save is rolled back: a held order
    // keeps its key (else the next press stores it again as a new order), a new one stays without
    // the key of a row that was never committed.
    const OrderHeader unsaved = order;
    {
        RecordTransaction transaction;
        int overtaken = 0;
        // An empty list writes nothing: the record layer keeps the stored payments, of which the
        // list always holds every one.
        int saved = transaction.begun() && storedAsOpened(order.zekuid, openedAs, overtaken, message) &&
                    order.saveWithLines(payments, payments.empty() ? 0 : 1, message);
        if (saved && settle && order.OrderStatus != u"Settled") {
            saved = OrderHeader::setOrderStatus(order.zekuid, u"Settled", message);
            if (saved) order.OrderStatus = u"Settled";
        }
        // Read under the write lock with these tenders stored: another till cannot spend the same
        // certificate in between.
        if (saved && !checkGiftCertificateTenders(payments, refusal, refusedTenders)) saved = 0;
        // Taken back with the save, so that a refused save keeps them.
        if (saved) takeBackDroppedCertificates(order.lines);
        if (saved && change >= 0.01) {
            Refund refund;
            refund.CustomerID = order.CustomerID;
            // The cashier who hands the change over, whose shift the tender counts in too.
            refund.EmployeeID = getApplication().getCurrentUserId();
            refund.OrderID = order.zekuid;
            todayYmd(refund.RefundDate);
            refund.PaymentType = PaymentMethod::cashTypeName();
            refund.RefundAmount = change;
            refund.Note = Refund::changeNote();
            saved = refund.save(message);
        }
        if (saved) saved = transaction.commit();
        if (!saved) {
            if (message.length() == 0 && refusal.length() == 0 && !overtaken)
                recordFailWithLastError(message);
            transaction.rollback();
            // The failed save wrote nothing: the screen keeps the order as it was before.
            order = unsaved;
            restoreTip();
            setCursor(kArrowCursor);
            // Shown once the transaction is over, so that other tills are not kept waiting.
            if (overtaken)
                showErrorMessage(kOvertakenMessage, u"");
            else if (refusal.length() > 0)
                showTenderRefusal(refusal, takeOffRefusedTenders(refusedTenders));
            else
                showErrorMessage(message, u"Error Saving the Cart");
            return 0;
        }
    }

    savedOrderKey = order.zekuid;
    const zekString number = order.NativeID;
    modified = 0;
    {
        const PaintHold hold(*this);
        cart.setRepaintEnabled(0);
        loadOrder(savedOrderKey);
        cart.setRepaintEnabled(1);
    }
    setCursor(kArrowCursor);
    if (change >= 0.01)
        showInformationMessage(u"Change amount = " + twoDecimals(change), u"Amount to refund to customer");
    if (saveListener != nullptr) saveListener->orderSaved(savedOrderKey, number);
    return 1;
}

int App_SaleDialog::saveAndOfferReceipt(int settle) {
    if (!saveOrder(settle)) return 0;
    if (order.OrderStatus == u"Settled" &&
        showQuestionMessage(u"Print receipt now?", u"Confirm printing", kQuestionYesNo) == kAnswerYes)
        printOrderInvoice(this, order.zekuid);
    return 1;
}

int App_SaleDialog::voidOrder(const zekString& orderKey) {
    if (showQuestionMessage(u"Are you sure you want to void this sale?", u"Confirm Void", kQuestionYesNo) !=
        kAnswerYes)
        return 0;
    zekString unitRefusal;
    if (!OrderHeader::voidOrder(orderKey, unitRefusal)) {
        // The order stays on the screen as it was; the other refusals are told as before.
        if (unitRefusal.length() > 0) showErrorMessage(unitRefusal, u"Sale Not Voided");
        return 0;
    }
    // The void takes back the certificates of the stored lines; those sold since go with them.
    takeBackDroppedCertificates({});
    // A card approved for a save that was refused is on no stored order: nothing else gives the
    // customer's money back.
    voidUnsavedTenders();
    FloorLayoutItem table;
    if (table.loadByOrderID(orderKey)) {
        table.OrderID = zekString();
        table.GuestName = zekString();
        table.GuestCount = 0;
        table.Status = u"Available";
        zekString message;
        table.save(message);
    }
    modified = 0;
    return resetOrder();
}

int App_SaleDialog::takeOffRefusedTenders(const std::vector<std::size_t>& refused) {
    // A refused tender would still count, so that Pay skips the payments screen and the same save
    // is refused again: it leaves the list, and what it was to pay is owed again.
    std::vector<PaymentLine> kept;
    int taken = 0;
    for (std::size_t index = 0; index < paymentList.size(); ++index) {
        const PaymentLine& line = paymentList[index];
        if (line.StoredPaymentID.length() == 0 &&
            std::find(refused.begin(), refused.end(), index) != refused.end()) {
            ++taken;
            continue;
        }
        kept.push_back(line);
    }
    if (taken == 0) return 0;
    paymentList = kept;
    modified = 1;
    refreshBalance();
    return taken;
}

void App_SaleDialog::showTenderRefusal(const zekString& refusal, int takenOff) {
    // Some refusals end without a full stop, which the second sentence needs before it.
    const zekString sentence = refusal.endsWith(u".") ? refusal : refusal + u".";
    showErrorMessage(takenOff > 0 ? sentence + u"\nThat tender was taken off this sale's payments." : refusal,
                     u"");
}

void App_SaleDialog::voidUnsavedTenders() {
    for (const PaymentLine& line : paymentList) {
        if (!isAuthorizedCardPayment(line)) continue;
        if (std::find(storedTransactions.begin(), storedTransactions.end(), line.GatewayTransactionID) !=
            storedTransactions.end())
            continue;
        // The sale goes either way; a refused void is told, as the payments screen tells it.
        voidCardAuthorizationOrShowReason(this, line);
    }
}
