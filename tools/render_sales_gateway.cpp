// The payment entry dialog (a card payment with the balance due, and a gift certificate), and the
// card scanner waiting for a swipe and after one.

#include "app/sales/App_CreditCardScannerReaderDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "records/core/PaymentMethod.h"
#include "tools/renderProgram.h"
#include "tools/renderSales.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

#include <string>

namespace {

// The rows go in one by one, and the first that fails to save ends the seeding with false, so the
// caller then paints nothing.
bool seedPaymentMethods(RenderedProgram& program) {
    for (const auto& [name, type] :
         {std::pair{u"Cash", u"Cash"}, std::pair{u"Visa / Mastercard", u"CreditCard"},
          std::pair{u"Gift Certificate", u"GiftCard"}, std::pair{u"Check", u"Check"}}) {
        PaymentMethod method;
        method.Name = name;
        method.PaymentType = type;
        zekString message;
        if (!program.saved(method.validateAndSave(message), message, "a payment method")) return false;
    }
    return true;
}

// Each dialog lives in its own block and is gone before the next one is built. The render call
// stands left of "&& ok", so it runs even after an earlier picture failed, and one failure still
// makes the result false.
bool paintPaymentDialog(RenderedProgram& program, const std::string& folder) {
    if (!seedPaymentMethods(program)) return false;
    bool ok = true;
    {
        App_PaymentDialog dialog(u"");
        dialog.setAmountDue(86.4);
        WindowEvent opening;
        dialog.onOpening(opening);
        // This is the Name given to the card method by seedPaymentMethods, letter for letter;
        // change the two together.
        dialog.paymentTypeCombo.selectText(u"Visa / Mastercard");
        dialog.amountField.setText(u"86.40");
        dialog.referenceField.setText(u"4111111111111111");
        dialog.expirationField.setText(u"1228");
        dialog.securityCodeField.setText(u"123");
        dialog.nameField.setText(u"ANN LEE");
        // The false goes with the onOpening call made by hand above, which has to come before the
        // fields are filled in.
        ok = renderDialog(dialog, folder + "/payment-card.png", false) && ok;
    }
    {
        App_PaymentDialog dialog(u"GiftCard");
        WindowEvent opening;
        dialog.onOpening(opening);
        dialog.amountField.setText(u"25.00");
        dialog.referenceField.setText(u"GC-100245");
        ok = renderDialog(dialog, folder + "/payment-gift-certificate.png", false) && ok;
    }
    return ok;
}

// The first picture is of an untouched scanner; the second needs a new one, with the swipe put in
// the field before acceptScan reads it. No rows are seeded here.
bool paintCardScanner(RenderedProgram&, const std::string& folder) {
    bool ok = true;
    {
        App_CreditCardScannerReaderDialog scanner;
        ok = renderDialog(scanner, folder + "/card-scanner.png") && ok;
    }
    App_CreditCardScannerReaderDialog scanner;
    WindowEvent opening;
    scanner.onOpening(opening);
    scanner.scanField.setText(u"%B4111111111111111^LEE/ANN^2512101?");
    scanner.acceptScan();
    return renderDialog(scanner, folder + "/card-scanner-parsed.png", false) && ok;
}

// These constants exist for their initialisers, which add the painters during static
// initialisation.
const bool paymentAdded = addSalesScreenPainter("payment-entry", paintPaymentDialog);
const bool scannerAdded = addSalesScreenPainter("card-scanner", paintCardScanner);

} // namespace
