// The gift certificate with its preview, a stored promotion, the cash drawer set-up, the cash
// tips list and entry, and a cashier shift counted in and being closed, each over rows seeded
// through the records.
#include "app/sales/App_CashDrawerSetupDialog.h"
#include "app/sales/App_CashTipEntryDialog.h"
#include "app/sales/App_CashTipsDialog.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_GiftCertificate.h"
#include "app/sales/App_PromotionDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "app/sales/cashDrawer.h"
#include "foundation/dates.h"
#include "records/core/CashTip.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/GiftCertificate.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/Refund.h"
#include "records/operations/CashierShift.h"
#include "records/operations/Promotion.h"
#include "tools/renderProgram.h"
#include "tools/renderSales.h"
#include "tools/renderSupport.h"
#include "ui/windowing/zekApplication.h"

#include <string>

namespace {

// The customer is saved first because the certificate stores its id, and the certificate before
// the dialogs because the first one opens it from storage.
bool paintGiftCertificate(RenderedProgram& program, const std::string& folder) {
    zekString message;
    Customer customer;
    customer.Name = u"Rosa Diaz";
    if (!program.saved(customer.save(message), message, "a customer")) return false;
    PaymentMethod giftCard;
    giftCard.Name = u"Gift Card";
    // The type name is asked of PaymentMethod instead of being spelled out, so this row keeps to
    // whatever the record class calls a gift card.
    giftCard.PaymentType = PaymentMethod::giftCardTypeName();
    if (!program.saved(giftCard.validateAndSave(message), message, "a payment method")) return false;
    GiftCertificate certificate;
    certificate.CertificateNumber = u"GC-100245";
    certificate.CustomerID = customer.zekuid;
    certificate.IssuedToName = u"Amy Santiago";
    certificate.ExpirationDate = u"20281231";
    todayYmd(certificate.IssuedDate);
    certificate.IssuedByEmployeeID = u"0";
    certificate.PurchaseValue = 50;
    certificate.Value = 50;
    if (!program.saved(certificate.save(message), message, "a gift certificate")) return false;
    bool ok = true;
    {
        // A stored certificate is named by its NativeID, while the sale below is given the
        // customer's zekuid; the two kinds of id are not interchangeable. The preview is updated
        // after opening and before painting, so that it is drawn from the opened certificate.
        App_GiftCertificate dialog(1, certificate.NativeID, zekString());
        WindowEvent opening;
        dialog.onOpening(opening);
        dialog.updatePreview();
        ok &= renderDialog(dialog, folder + "/gift-certificate.png", false);
    }
    {
        App_GiftCertificate sale(0, zekString(), customer.zekuid);
        ok &= renderDialog(sale, folder + "/gift-certificate-sale.png");
    }
    return ok;
}

// The product is saved first so that the promotion can point at it. The dates are fixed text, not
// worked out from today, so the picture shows the same period on each run.
bool paintPromotion(RenderedProgram& program, const std::string& folder) {
    zekString message;
    Product product;
    product.Name = u"Phone Case, Clear";
    product.Sku = u"CASE-CLR";
    product.CategoryID = u"Accessories";
    if (!program.saved(product.save(message), message, "a product")) return false;
    Promotion promotion;
    promotion.PromotionNumber = u"SPRING-15";
    promotion.PromotionName = u"Spring accessories";
    promotion.ProductID = product.zekuid;
    promotion.EffectiveDate = u"20270301";
    promotion.ExpirationDate = u"20270531";
    promotion.DiscountRate = 15;
    if (!program.saved(promotion.save(message), message, "a promotion")) return false;
    App_PromotionDialog dialog(1, promotion.NativeID);
    return renderDialog(dialog, folder + "/promotion.png");
}

// The dialog is given no settings, so they have to be stored before it is built. If storing them
// fails, no picture is made.
bool paintDrawer(RenderedProgram&, const std::string& folder) {
    DrawerSettings settings;
    settings.portName = u"COM1";
    settings.portType = u"Serial Port";
    settings.codes = u"27,112,0,25,250";
    settings.openWhenFullyPaid = 1;
    if (!saveDrawerSettings(settings)) return false;
    App_CashDrawerSetupDialog dialog;
    return renderDialog(dialog, folder + "/cash-drawer-setup.png");
}

// Each employee is made the current user while their own tips are saved, and the administrator is
// logged in again before the two dialogs are painted.
bool paintTips(RenderedProgram& program, const std::string& folder) {
    zekString message;
    const char16_t* names[][2] = {{u"Ann", u"Lee"}, {u"Marco", u"Diaz"}};
    zekString today;
    todayYmd(today);
    int n = 0;
    for (const auto& name : names) {
        Employee employee;
        employee.FirstName = name[0];
        employee.LastName = name[1];
        employee.LocationNumber = u"1";
        employee.UserName = name[0];
        if (!program.saved(employee.save(message), message, "an employee")) return false;
        getApplication().setCurrentUser(employee.zekuid, employee.UserName);
        for (int day = 1; day <= 2; ++day) {
            CashTip tip;
            tip.TippedEmployeeID = employee.zekuid;
            // Keeps the year and month of today and puts in day 01 or 02. The single "0" in front
            // holds only for days below 10.
            tip.ReportedDate = today.left(6) + u"0" + zekString::fromInt(day);
            // On the first of a month the second tip would lie in the future, so it is moved back
            // to today and both tips share that date. Year, month and day stand in that order, so
            // comparing the numbers compares the dates.
            if (tip.ReportedDate.toLong() > today.toLong()) tip.ReportedDate = today;
            // n is not reset between employees, so the four amounts all differ: 19.75, 27.00,
            // 34.25 and 41.50.
            tip.Amount = 12.5 + 7.25 * ++n;
            if (!program.saved(tip.save(message), message, "a cash tip")) return false;
        }
    }
    program.logInAdministrator();
    bool ok = true;
    {
        App_CashTipsDialog list;
        ok &= renderDialog(list, folder + "/cash-tips.png");
    }
    {
        App_CashTipEntryDialog entry;
        entry.chosenDate = today;
        entry.amount = 18.75;
        ok &= renderDialog(entry, folder + "/cash-tip-entry.png");
    }
    return ok;
}

// The shift, the payments and the refund must all be stored before the dialogs call loadShift.
// Both dialogs work from the same shift, first as it was counted in and then as it is being
// closed.
bool paintShift(RenderedProgram& program, const std::string& folder) {
    zekString message, today;
    todayYmd(today);
    PaymentMethod cash;
    cash.Name = u"Cash";
    cash.PaymentType = PaymentMethod::cashTypeName();
    if (!program.saved(cash.validateAndSave(message), message, "a payment method")) return false;
    CashierShift shift;
    shift.clear();
    // The time is joined to the date as text. It must sort before the stamp used for the payments
    // and the refund, which begins with 09 where this begins with 08.
    shift.InDateTime = today + u"080000000";
    shift.EmployeeID = getApplication().getCurrentUserId();
    shift.IsCheckedOut = 0;
    shift.InDenomination6Count = u"20";
    shift.InDenomination8Count = u"6";
    shift.InDenomination9Count = u"5";
    shift.InAdditionalAmount = 12.5;
    if (!program.saved(shift.save(message), message, "a cashier shift")) return false;
    // Stamped after the shift's start: rows of its first day count from the start on.
    const zekString stamp = today + u"090000000";
    // These rows are written by SQL that sets updatedatetime itself, which places them after the
    // shift's start. The ids, location and active flag have to be spelled out as well. Together
    // the two payments come to 235.49.
    program.database().executeSql(
        u"INSERT INTO OrderPayment (zekuid, NativeID, locationid, isactive, PaymentDate, PaymentAmount, "
        u"PaymentMethodName, EmployeeID, updatedatetime) VALUES ('R1', '1', '1', 'Y', '" +
        today + u"', 145.5, 'Cash', '0', '" + stamp + u"'), ('R2', '2', '1', 'Y', '" + today +
        u"', 89.99, 'Visa', '0', '" + stamp + u"')");
    // Stamped like the payments, so it belongs to the same shift; it takes the 235.49 received
    // down to 223.49.
    program.database().executeSql(
        u"INSERT INTO Refund (zekuid, NativeID, locationid, isactive, RefundDate, "
        u"RefundAmount, EmployeeID, updatedatetime) VALUES ('F1', '1', '1', 'Y', '" +
        today + u"', 12, '0', '" + stamp + u"')");
    bool ok = true;
    {
        App_StartCashierShiftDialog start;
        WindowEvent opening;
        start.onOpening(opening);
        // Called after onOpening and before painting, so that the picture holds the stored opening
        // counts.
        start.loadShift();
        ok &= renderDialog(start, folder + "/cashier-shift-start.png", false);
    }
    {
        App_CloseCashierShiftDialog close;
        WindowEvent opening;
        close.onOpening(opening);
        close.loadShift();
        // The closing counts are entered after loadShift, so that loading cannot replace them, and
        // updateSummary comes last so that the summary takes them in.
        close.getEndBlock().counts[5].setValue(u"18");
        close.getEndBlock().counts[8].setValue(u"15");
        close.getEndBlock().counts[9].setValue(u"4");
        // Equal to the one Visa payment seeded above, so the amount entered for cards agrees with
        // the amount recorded.
        close.getCreditCardsField().setValue(u"89.99");
        close.getNoteArea().setText(u"Counted with the manager.");
        close.updateSummary();
        ok &= renderDialog(close, folder + "/cashier-shift-close.png", false);
    }
    return ok;
}

// The && chain adds the painters from left to right and stops at the first call that returns
// false, in which case those after it are not added. Each painter seeds its own rows and has its
// own name.
const bool registered = addSalesScreenPainter("shifts-certificates", paintGiftCertificate) &&
                        addSalesScreenPainter("shifts-promotions", paintPromotion) &&
                        addSalesScreenPainter("shifts-drawer", paintDrawer) &&
                        addSalesScreenPainter("shifts-tips", paintTips) &&
                        addSalesScreenPainter("shifts-cashier", paintShift);

} // namespace
