// Airtime payment entry over a schema-built SQLite file: the amount's lower bound, the saved
// payment that takes only a confirmation number and a note, and the receipt read back from PDF.
#include "app/editions/App_AirtimePaymentDialog.h"
#include "editionsFixture.h"
#include "foundation/dates.h"
#include "output/support/pdfOutput.h"
#include "records/operations/AirtimePayment.h"

namespace {

using editionstest::utf8;

// Gives the tests one customer and one carrier to pay for. The dialog is modal, so a test queues
// its steps with then and thenPick before showModal, and they run in that order as the windows
// open.
class AirtimePayments : public editionstest::EditionsTest {
protected:
    void SetUp() override {
        EditionsTest::SetUp();
        customer = addCustomer(u"Omar", u"5553334444");
        carrier = addCarrier(u"Bluewave Mobile");
    }
    // Returns the payment's number, the key by which the dialog and the receipt find it again. An
    // empty reference stands for a payment the carrier has not confirmed yet.
    zekString storePayment(const zekString& reference) {
        AirtimePayment payment;
        payment.CarrierID = carrier;
        payment.CustomerID = customer;
        payment.EmployeeID = u"0";
        payment.IMEI = u"490154203237518";
        payment.Telephone = u"5553334444";
        payment.Description = u"Monthly plan";
        payment.ReferenceNumber = reference;
        payment.EntryDate = u"20261110";
        payment.PaymentAmount = 35;
        zekString message;
        EXPECT_EQ(payment.save(message), 1) << utf8(message);
        return payment.NativeID;
    }
    zekString customer, carrier;
};

TEST_F(AirtimePayments, TheAmountMustBeAtLeastOne) {
    // The bound itself is accepted: 0.99 and an empty amount are refused, 1.00 is saved.
    for (const auto& [amount, refusal] : std::vector<std::pair<const char16_t*, std::string>>{
             {u"0.99", "Invalid payment amount"}, {u"", "Invalid payment amount"}, {u"1.00", ""}}) {
        messages.boxes.clear();
        messages.answer = kAnswerNo;
        // An empty number opens the dialog for a new payment.
        App_AirtimePaymentDialog dialog{zekString()};
        // The press opens a picker, which the queued pick answers; the step after that runs in the
        // payment dialog again.
        then([&] { dialog.selectCarrierButton.fireAction(); });
        thenPick(carrier);
        then([&] { dialog.selectCustomerButton.fireAction(); });
        thenPick(customer);
        then([&] {
            dialog.imeiField.setText(u"490154203237518");
            dialog.telephoneField.setText(u"5553334444");
            dialog.amountField.setValue(amount);
            dialog.saveButton.fireAction();
            // A refused save leaves the dialog open, and without this press showModal would not
            // return.
            if (!refusal.empty()) dialog.closeButton.fireAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(boxes(), refusal.empty() ? "Confirm Printing: Would you like to print a receipt?" : refusal)
            << utf8(zekString(amount));
        EXPECT_EQ(dialog.isSaved(), refusal.empty() ? 1 : 0);
    }
    // The refused amounts left no row behind, so the one found is the accepted 1.00, stored as the
    // number 1.
    EXPECT_EQ(scalar("SELECT PaymentAmount || ' ' || CarrierID || ' ' || CustomerID FROM AirtimePayment"),
              "1 " + utf8(carrier) + " " + utf8(customer));
}

TEST_F(AirtimePayments, ASavedPaymentTakesTheConfirmationAndNoteOnly) {
    const zekString number = storePayment(zekString());
    // The payment was stored under employee 0. Another employee logs in to show that a later save
    // records who made it, which is why the expected row ends with the clerk's key.
    const zekString clerk = addEmployee(u"mia", u"pw-mia-1", u"1");
    logIn(clerk, u"mia");
    App_AirtimePaymentDialog dialog(number);
    // Collected while the dialog is open, because the state of its controls is wanted before the
    // save; the comparisons follow once it has closed.
    std::vector<int> shown;
    std::string form;
    then([&] {
        for (zekComponent* c : std::initializer_list<zekComponent*>{
                 &dialog.imeiField, &dialog.telephoneField, &dialog.paymentDate, &dialog.amountField,
                 &dialog.selectCarrierButton, &dialog.selectCustomerButton, &dialog.carrierField,
                 &dialog.customerField, &dialog.noteArea, &dialog.confirmationField, &dialog.printButton})
            shown.push_back(c->isEnabled() ? 1 : 0);
        form = utf8(dialog.carrierField.getText() + u"|" + dialog.customerField.getText() + u"|" +
                    dialog.amountField.getValue());
        dialog.confirmationField.setText(u"BW-77120");
        dialog.noteArea.setText(u"Processed by phone");
        // What a turn of the wheel does to the locked date.
        dialog.paymentDate.setDate(u"20200101");
        messages.answer = kAnswerNo;
        dialog.saveButton.fireAction();
    });
    dialog.showModal(&owner);
    // The first eight controls describe the payment and are locked; note, confirmation and print
    // button stay usable.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(form, "Bluewave Mobile|Omar|35.00");
    EXPECT_EQ(rowsIn("AirtimePayment"), 1);
    // Still one row, updated in place. The date is 20261110 although the locked date control was
    // moved to 20200101, so the save does not take the date from the control.
    EXPECT_EQ(
        scalar("SELECT ReferenceNumber || '|' || Description || '|' || IMEI || '|' || Telephone || '|' || "
               "EntryDate || '|' || PaymentAmount || '|' || EmployeeID FROM AirtimePayment"),
        "BW-77120|Processed by phone|490154203237518|5553334444|20261110|35|" + utf8(clerk));
}

TEST_F(AirtimePayments, TheReceiptShowsTheConfirmationOnlyWhenThereIsOne) {
    const zekString open = storePayment(zekString());
    const zekString done = storePayment(u"BW-90001");
    outputtest::PrintToPdf pdf(folder.path());
    // A number that no payment has prints nothing, so the first PDF opened belongs to the first
    // stored payment.
    printAirtimePaymentReceipt(u"404");
    EXPECT_EQ(pdf.opened(), 0);
    printAirtimePaymentReceipt(open);
    printAirtimePaymentReceipt(done);
    ASSERT_EQ(pdf.opened(), 2);
    const std::string without = outputtest::pdfText(pdf.path(1));
    const std::string with = outputtest::pdfText(pdf.path(2));
    // The date goes through the program's own formatting, so the check holds whatever display
    // format is in force.
    for (const std::string& shown :
         {std::string("Harbour Mobile Repairs"), std::string("Airtime Payment Receipt"),
          std::string("Bluewave Mobile"), std::string("Omar"), std::string("Admin"),
          std::string("490154203237518"), std::string("5553334444"), std::string("Payment Amount:"),
          std::string("35.00"), std::string("Monthly plan"), utf8(formatDateForDisplay(u"20261110"))})
        EXPECT_NE(without.find(shown), std::string::npos) << shown << "\n" << without;
    // The label is matched letter by letter. The next check, which must find the same label on the
    // confirmed receipt, keeps this one from passing merely because the text looked for is never
    // printed.
    EXPECT_EQ(without.find("Carrier Confimation:"), std::string::npos) << without;
    EXPECT_NE(with.find("Carrier Confimation:"), std::string::npos) << with;
    EXPECT_NE(with.find("BW-90001"), std::string::npos) << with;
}

} // namespace
