// Gift certificates over a schema-built SQLite file: the save's refusals in order, the balance
// from this location's gift-card payments (numbers stored enciphered), what may be deleted, and
// the printed certificate read back from its PDF.
#include "app/sales/App_GiftCertificate.h"
#include "app/sales/giftCertificateBalance.h"
#include "foundation/cipher.h"
#include "output/support/pdfOutput.h"
#include "records/core/GiftCertificate.h"
#include "shiftsFixture.h"
#include "ui/windowing/events.h"

namespace {

using shelltest::utf8;
using shiftstest::ShiftsTest;

// Drives the gift certificate dialog, the balance query and the printing over certificates that
// belong to one customer seeded in SetUp. Test certificates go in through the record's own save,
// while payments are inserted by SQL so that a test can pick their location. Dialog steps are
// queued with then() before showModal(), run in that order while the dialog is up, and have to
// leave it closed. The message log lives across the dialogs of a test, so the loop that compares
// boxes empties it on each pass.
class GiftCertificates : public ShiftsTest {
protected:
    void SetUp() override {
        ShiftsTest::SetUp();
        sql("INSERT INTO Customer (zekuid, NativeID, locationid, isactive, Name) VALUES ('C1', '1', '1', "
            "'Y', "
            "'Rosa Diaz')");
    }
    // Saves past the dialog with purchase price and value equal, so the opening balance is the
    // value passed. Answers the NativeID, the key that the balance query, the dialog and the
    // printing take. The balance test reads the fixed expiration back as 12/31/2028.
    zekString issue(const char16_t* number, double value) {
        GiftCertificate c;
        c.CertificateNumber = number;
        c.CustomerID = u"C1";
        c.IssuedToName = u"Amy Santiago";
        c.ExpirationDate = u"20281231";
        c.IssuedDate = u"20270105";
        c.IssuedByEmployeeID = u"0";
        c.PurchaseValue = value;
        c.Value = value;
        zekString message;
        EXPECT_EQ(c.save(message), 1) << utf8(message);
        return c.NativeID;
    }
    // The number goes in enciphered, as a sale would store it; a plain number here would not stand
    // for a real payment. The location is a parameter because a payment of another location must
    // leave the balance alone.
    void spend(const char16_t* number, double amount, const std::string& location) {
        zekString stored;
        ASSERT_TRUE(encipherForStorage(number, stored));
        sql("INSERT INTO OrderPayment (zekuid, NativeID, locationid, isactive, PaymentType, "
            "PaymentReferenceNo, "
            "PaymentAmount) VALUES ('P" +
            std::to_string(++payments) + "', '" + std::to_string(payments) + "', '" + location +
            "', 'Y', 'GiftCard', '" + utf8(stored) + "', " + std::to_string(amount) + ")");
    }
    // Hands the dialog the change event directly, with the field named by its id, after a test has
    // set the field's value in code.
    void type(App_GiftCertificate& dialog, zekComponent& field) {
        ChangeEvent event;
        event.setSourceId(field.getId());
        dialog.dataChanged(&event);
    }
    // Raised before each insert, so that no two payments of a test share a zekuid.
    int payments = 0;
};

TEST_F(GiftCertificates, SavingRefusesInOrderAndFillsWhatWasLeftOut) {
    issue(u"GC-1", 25);
    struct Case {
        const char* name;
        const char16_t* number;
        int customer;
        const char16_t* issuedTo;
        const char16_t* purchase;
        std::string refusal; // empty: saved
    };
    // Each refused case spoils one field and leaves the others good. The cases refused for other
    // fields reuse GC-2, so if one of them had been stored, the last case would be refused as a
    // number in use.
    const std::vector<Case> cases = {
        {"blank number", u"   ", 1, u"Amy", u"10", "You must enter the gift certificate number"},
        {"number in use, after trimming", u"  GC-1 ", 1, u"Amy", u"10",
         "The gift certificate number you have entered is already in use."},
        {"no customer", u"GC-2", 0, u"Amy", u"10", "Customer ID is not set"},
        {"no one it is for", u"GC-2", 1, u"", u"10", "Issued-To Name is not set"},
        {"no price", u"GC-2", 1, u"Amy", u"0", "Purchase Value is not set"},
        {"saved", u" GC-2 ", 1, u"Amy", u"40", ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        App_GiftCertificate dialog(1, zekString(), zekString());
        then([&] {
            if (c.customer) dialog.setCustomer(u"C1", u"Rosa Diaz");
            dialog.getNumberField().setText(c.number);
            dialog.getIssuedToField().setText(c.issuedTo);
            dialog.getPurchaseField().setValue(c.purchase);
            type(dialog, dialog.getPurchaseField());
            // An empty value is not refused: the saved row takes the purchase price, 40, as the
            // last query shows.
            dialog.getValueField().setValue(u"");          // the render value left empty
            // Not refused either: the saved row gets 20991231 in place of the partial date.
            dialog.getExpirationField().setValue(u"0615"); // not a whole date
            // Declines the offer to print that follows a successful save.
            messages.answer = kAnswerNo;
            dialog.getSaveButton().fireAction();
            // A successful save closes the dialog itself with result 1. After a refusal it stays
            // open, and without the Close press showModal() would not return.
            if (c.refusal.empty()) return;
            dialog.getCloseButton().fireAction();
        });
        dialog.showModal(&owner);
        if (c.refusal.empty()) {
            EXPECT_EQ(dialog.getResult(), 1) << c.name;
            EXPECT_EQ(utf8(dialog.getSavedNumber()), "GC-2");
            EXPECT_EQ(boxes(), "Would you like to print a copy of the certificate?");
        } else {
            EXPECT_EQ(dialog.getResult(), 0) << c.name;
            EXPECT_EQ(boxes(), c.refusal) << c.name;
        }
    }
    EXPECT_EQ(scalar("SELECT CertificateNumber || ' ' || Value || ' ' || PurchaseValue || ' ' || "
                     "ExpirationDate || ' ' "
                     "|| CustomerID FROM GiftCertificate WHERE CertificateNumber <> 'GC-1'"),
              "GC-2 40 40 20991231 C1");
}

TEST_F(GiftCertificates, TheBalanceCountsThisLocationsGiftCardPayments) {
    const zekString unused = issue(u"GC-10", 50);
    const zekString spent = issue(u"GC-11", 50);
    const zekString elsewhere = issue(u"GC-12", 50);
    spend(u"GC-11", 30, "1");
    spend(u"GC-11", 20, "1");
    spend(u"GC-12", 50, "2");
    // Starts at -1 so that the 0 checked below proves the query wrote it even when it failed.
    double balance = -1;
    EXPECT_EQ(getGiftCertificateBalance(unused, balance), 0) << "no gift-card method yet";
    EXPECT_EQ(balance, 0);
    // From here on the balance can be worked out: the query answers 1 only once a payment method
    // of the gift-card type exists.
    method(u"Gift Card", PaymentMethod::giftCardTypeName());
    struct Case {
        zekString id;
        const char* balance;
        int deletable;
    };
    // GC-10 has no payments and keeps 50.00; GC-11 comes to 50 - 30 - 20 = 0.00; GC-12 keeps 50.00
    // because its payment was taken at location 2. Only the spent one may not be deleted.
    for (const Case& c :
         std::vector<Case>{{unused, "50.00", 1}, {spent, "0.00", 0}, {elsewhere, "50.00", 1}}) {
        ASSERT_EQ(getGiftCertificateBalance(c.id, balance), 1);
        EXPECT_EQ(utf8(zekString::fromDouble(balance, 2)), c.balance) << utf8(c.id);
        App_GiftCertificate dialog(1, c.id, zekString());
        std::string shown;
        int deleteEnabled = -1;
        then([&] {
            shown = utf8(dialog.getBalanceField().getText()) + " " +
                    utf8(dialog.getCustomerField().getText()) + " " +
                    utf8(dialog.getExpirationField().getText());
            // The fields are read before this press, so they show what opening by id loaded. Find
            // then opens the number prompt, which the next queued step answers.
            dialog.getFindButton().fireAction();
        });
        then([&] {
            auto* prompt = top<zekGetStringDialog>();
            ASSERT_NE(prompt, nullptr);
            // Types the number of the certificate already open, for example GC-1 and 0 for GC-10,
            // so the delete button is judged after a lookup by number.
            prompt->getTextField().setText(u"GC-1" + zekString(c.id == unused  ? u"0"
                                                               : c.id == spent ? u"1"
                                                                               : u"2"));
            prompt->getOkButton().fireAction();
        });
        then([&] {
            deleteEnabled = dialog.getDeleteButton().isEnabled();
            dialog.getCloseButton().fireAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(shown, std::string(c.balance) + " Rosa Diaz 12/31/2028");
        EXPECT_EQ(deleteEnabled, c.deletable) << c.balance;
    }
    // An id that matches no certificate deletes nothing and answers 0.
    EXPECT_EQ(GiftCertificate::deleteIfUnused(u"nothing"), 0);
}

TEST_F(GiftCertificates, TheCertificatePrintsWithItsNamesAndValue) {
    const zekString id = issue(u"GC-77", 75);
    outputtest::PrintToPdf pdf(folder.path());
    // Neither an empty id nor an unknown one may start a print job, so the count is still 0 before
    // the real certificate is printed.
    printGiftCertificate(zekString());
    printGiftCertificate(u"no such id");
    EXPECT_EQ(pdf.opened(), 0);
    printGiftCertificate(id);
    ASSERT_EQ(pdf.opened(), 1);
    const std::string text = outputtest::pdfText(pdf.path(1));
    for (const char* shown : {"GC-77", "Amy Santiago", "Rosa Diaz", "75.00"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;

    App_GiftCertificate dialog(0, zekString(), zekString());
    then([&] {
        // The dialog holds no certificate, so the button is enabled by hand to reach the handler's
        // own check for a missing record.
        dialog.getPrintButton().setEnabled(1);
        dialog.getPrintButton().fireAction();
        dialog.getCloseButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(boxes(), "No record is currently selected");
}

} // namespace
