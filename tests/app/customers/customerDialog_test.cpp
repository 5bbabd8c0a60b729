/*
 * Drives the customer set-up form through its own fields and buttons, then checks what reached the
 * Customer table. Steps passed to inDialog or then act on the form while it is shown; the checks
 * that follow read the saved row by the key the form or the seeding gave. Forms are opened
 * directly, in a chosen mode, or through CustomerScreens. Stored values are compared as raw column
 * text, and the card number also through a loaded Customer record, which gives the plain number
 * back.
 */
#include "app/customers/CustomerDialog.h"
#include "app/customers/CustomerScreens.h"

#include "customerFixture.h"
#include "foundation/cipher.h"
#include "foundation/dates.h"

namespace {

using namespace customertest;

class CustomerDialogTest : public CustomerTest {
protected:
    static std::string today() {
        zekString day;
        todayYmd(day);
        return utf8(day);
    }
    // The buttons are members of the dialog and exist in every mode, so only a parent tells
    // whether the mode has placed one on the form.
    static bool laidOut(const zekComponent& c) { return c.getParent() != nullptr; }
};

TEST_F(CustomerDialogTest, TheModesChooseTheButtonsTheHeightAndWhatSaveDoes) {
    struct Case {
        int find, closeOnSave, select;
        int height;
        const char* accept; // "" when not laid out
        bool saveShown;
        const char* close;
        bool saveCloses;
    };
    // Heights are nominal, against a width of 700: the find mode expects a difference of 0 and the
    // others 650 - 700 = -50. The name built from the three flags, such as 100, labels failures
    // and also keeps the four saved customers apart, as Ann100 and so on.
    const std::vector<Case> cases = {
        {1, 0, 0, 700, "Save and Close", true, "Close", false},
        {0, 0, 0, 650, "Save and Close", true, "Close", false},
        {0, 1, 0, 650, "", true, "Close", true},
        {0, 0, 1, 650, "Save/Select", false, "Cancel", true},
    };
    for (const Case& c : cases) {
        const std::string name =
            std::to_string(c.find) + std::to_string(c.closeOnSave) + std::to_string(c.select);
        CustomerDialog dialog(c.find, c.closeOnSave, c.select);
        bool stillOpen = false;
        inDialog(dialog, [&] {
            // Both sides carry the window's edge alike.
            EXPECT_EQ(dialog.getHeight() - dialog.getWidth(), c.height - 700) << name;
            EXPECT_EQ(laidOut(dialog.findButton), c.find == 1) << name;
            EXPECT_EQ(laidOut(dialog.acceptButton), std::string(c.accept) != "") << name;
            if (laidOut(dialog.acceptButton)) EXPECT_EQ(caption(dialog.acceptButton), c.accept) << name;
            EXPECT_EQ(laidOut(dialog.saveButton), c.saveShown) << name;
            EXPECT_EQ(caption(dialog.closeButton), c.close) << name;
            // A fresh form takes marketing.
            EXPECT_EQ(dialog.marketingCheck.isChecked(), 1) << name;
            dialog.firstNameField.setText(u"Ann" + zekString::utf8ToWide(name));
            dialog.lastNameField.setText(u"Lee");
            (c.select ? dialog.acceptButton : dialog.saveButton).fireAction();
            // Read inside the callback, while the form may still be up; once inDialog has
            // returned, this could no longer tell a form closed by Save from one closed
            // afterwards.
            stillOpen = top<CustomerDialog>() == &dialog;
            if (stillOpen) {
                // Cleared for the next customer.
                EXPECT_EQ(utf8(dialog.firstNameField.getText()), "") << name;
                // A cleared form is not the same as a fresh one: the marketing box starts checked
                // but is unchecked after a Save that keeps the form open.
                EXPECT_EQ(dialog.marketingCheck.isChecked(), 0) << name;
            }
        });
        EXPECT_EQ(stillOpen, !c.saveCloses) << name;
        // The result is 1 only when the Save closes the form. After a Save that leaves it open the
        // result stays 0, yet getSelectedCustomer still gives the customer just saved, although
        // the fields have been cleared.
        EXPECT_EQ(dialog.result, c.saveCloses ? 1 : 0) << name;
        zekString id, shown;
        ASSERT_EQ(dialog.getSelectedCustomer(id, shown), 1) << name;
        EXPECT_EQ(utf8(shown), "Ann" + name + " Lee");
        EXPECT_EQ(column(id, "FirstName"), "Ann" + name);
    }
}

TEST_F(CustomerDialogTest, SaveCompletesTheNamesAndRefusesWhatItCannot) {
    // The row that the last case below collides with, having the same names and the same address.
    addCustomer(u"Bo", u"Kent", [](Customer& c) { c.AddressLine1 = u"1 Elm St"; });
    struct Case {
        const char16_t *first, *last, *company, *address;
        std::string box, storedFirst, storedLast, storedName;
    };
    // With both names empty, the company supplies them: Acme Tools splits into Acme and Tools,
    // while Acme alone leaves no last name and is refused. A refused save expects the reason first
    // and then the general error.
    const std::vector<Case> cases = {
        {u"Ann", u"Lee", u"", u"", "", "Ann", "Lee", "Ann Lee"},
        {u"", u"", u"Acme Tools", u"", "", "Acme", "Tools", "Acme Tools"},
        {u"", u"", u"Acme", u"", "Last name is not set|Error saving the customer", "", "", ""},
        {u"Bo", u"Kent", u"", u"1 Elm St", "Record Already Exists|Error saving the customer", "", "", ""},
    };
    for (const Case& c : cases) {
        // The boxes collect over the whole test, so each case starts from an empty list.
        messages.boxes.clear();
        CustomerDialog dialog(0, 1, 0);
        inDialog(dialog, [&] {
            dialog.firstNameField.setText(c.first);
            dialog.lastNameField.setText(c.last);
            dialog.companyField.setText(c.company);
            dialog.address1Field.setText(c.address);
            dialog.saveButton.fireAction();
        });
        EXPECT_EQ(boxes(), c.box) << utf8(c.company);
        zekString id, shown;
        // A refused Save selects nobody, so there is no key and no stored row to look at for those
        // cases.
        EXPECT_EQ(dialog.getSelectedCustomer(id, shown), c.box.empty() ? 1 : 0);
        if (!c.box.empty()) continue;
        EXPECT_EQ(column(id, "FirstName"), c.storedFirst);
        EXPECT_EQ(column(id, "LastName"), c.storedLast);
        EXPECT_EQ(column(id, "Name"), c.storedName);
    }
    // Bo Kent from the seeding, Ann Lee and Acme Tools; the two refused cases added no row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer"), "3");
}

TEST_F(CustomerDialogTest, TheMobileAndSmsPhonesFillEachOther) {
    struct Case {
        const char16_t *mobile, *sms;
        std::string storedMobile, storedSms;
    };
    // An empty number is taken from the other field, in either direction. When both are given,
    // each is kept as typed.
    const std::vector<Case> cases = {{u"", u"5551234567", "5551234567", "5551234567"},
                                     {u"5559876543", u"", "5559876543", "5559876543"},
                                     {u"5551111111", u"5552222222", "5551111111", "5552222222"}};
    int n = 0;
    for (const Case& c : cases) {
        CustomerDialog dialog(0, 1, 0);
        inDialog(dialog, [&] {
            dialog.firstNameField.setText(u"Pat" + zekString::fromInt(++n));
            dialog.lastNameField.setText(u"Moss");
            dialog.mobileField.setValue(c.mobile);
            dialog.smsField.setValue(c.sms);
            // The key must be one that RecordingScreens::fillSmsCarrierCombo puts into the combo.
            dialog.carrierCombo.selectValue(u"carrier-a");
            dialog.saveButton.fireAction();
        });
        zekString id, shown;
        ASSERT_EQ(dialog.getSelectedCustomer(id, shown), 1);
        EXPECT_EQ(column(id, "MobilePhone"), c.storedMobile);
        EXPECT_EQ(column(id, "SMSNumber"), c.storedSms);
        EXPECT_EQ(column(id, "SMSCarrierID"), "carrier-a");
    }
}

TEST_F(CustomerDialogTest, AnUntouchedFormKeepsEmptyDatesAndTheStoredCardNumber) {
    const zekString id = addCustomer(u"Ann", u"Lee", [](Customer& c) {
        c.CreditCardNumber = u"4111111111111111";
        c.DateOfBirth = u"19800214";
    });
    // Read straight from the column, so this is the enciphered text; loading the record further
    // down gives the number back in plain form.
    const std::string storedCipher = column(id, "CreditCardNumber");
    ASSERT_NE(storedCipher, "4111111111111111") << "the card number is stored enciphered";

    CustomerScreens customerScreens;
    then([&] {
        auto* dialog = top<CustomerDialog>();
        ASSERT_NE(dialog, nullptr);
        // Only the last four digits are shown. Saving with the mask untouched must keep the real
        // number and not store the asterisks.
        EXPECT_EQ(utf8(dialog->cardNumberField.getText()), "************1111");
        zekString shown;
        EXPECT_EQ(utf8(dialog->birthDateSelector.getDate(shown)), "19800214");
        // The selector shows today for a date that is not set. What it shows therefore cannot be
        // saved blindly: the untouched anniversary has to stay empty, as checked after the Save.
        EXPECT_EQ(utf8(dialog->anniversarySelector.getDate(shown)), today());
        dialog->noteField.setText(u"untouched otherwise");
        dialog->saveButton.fireAction();
    });
    EXPECT_EQ(customerScreens.editCustomer(&owner, id), 1);
    EXPECT_EQ(column(id, "DateOfBirth"), "19800214");
    EXPECT_EQ(column(id, "AnniversaryDate"), "");
    EXPECT_EQ(column(id, "Note"), "untouched otherwise");
    // Neither the seeding nor the steps above give this date, yet it is stored as today.
    EXPECT_EQ(column(id, "EstablishedDate"), today());
    Customer stored;
    ASSERT_EQ(stored.loadByZekuid(id), 1);
    EXPECT_EQ(utf8(stored.CreditCardNumber), "4111111111111111");

    // A number typed over the mask replaces it, enciphered; a changed date is taken.
    then([&] {
        auto* dialog = top<CustomerDialog>();
        ASSERT_NE(dialog, nullptr);
        dialog->cardNumberField.setText(u"5500000000000004");
        dialog->anniversarySelector.setDate(u"20100601");
        dialog->saveButton.fireAction();
    });
    EXPECT_EQ(customerScreens.editCustomer(&owner, id), 1);
    ASSERT_EQ(stored.loadByZekuid(id), 1);
    EXPECT_EQ(utf8(stored.CreditCardNumber), "5500000000000004");
    EXPECT_NE(column(id, "CreditCardNumber"), "5500000000000004");
    EXPECT_EQ(column(id, "AnniversaryDate"), "20100601");

    // A new customer saved without touching the selectors has no dates.
    zekString newId, newName;
    // The steps are handed over before the form is opened, because they run while showCustomerForm
    // is showing it and their Save is what closes it.
    then([&] {
        auto* dialog = top<CustomerDialog>();
        ASSERT_NE(dialog, nullptr);
        dialog->firstNameField.setText(u"Cy");
        dialog->lastNameField.setText(u"Dunn");
        dialog->saveButton.fireAction();
    });
    ASSERT_EQ(customerScreens.showCustomerForm(&owner, 0, 1, 0, newId, newName), 1);
    EXPECT_EQ(utf8(newName), "Cy Dunn");
    // Both columns are empty, so only the separator is left.
    EXPECT_EQ(column(newId, "DateOfBirth") + "|" + column(newId, "AnniversaryDate"), "|");
}

TEST_F(CustomerDialogTest, TheBalanceIsRecomputedFromTheHistoryAndSaved) {
    const zekString id = addCustomer(u"Ann", u"Lee");
    // The balance expected below is 100 sold - 10 returned - 50 paid + 5 refunded = 45.00.
    addSettledOrder(id, 100, 10);
    addPayment(id, 50, u"20260105");
    addRefund(id, 5, u"20260106");
    // A planted wrong figure. Without it, 45.00 could simply be the balance the saves had already
    // kept, and the test would not show that the form recomputes it.
    sql("UPDATE Customer SET Balance = 999 WHERE zekuid = '" + utf8(id) + "'");

    CustomerDialog dialog(0, 1, 0);
    then([&] {
        EXPECT_EQ(utf8(dialog.balanceField.getValue()), "45.00");
        dialog.saveButton.fireAction();
    });
    EXPECT_EQ(dialog.showForCustomer(&owner, id), 1);
    EXPECT_EQ(column(id, "printf('%.2f', Balance)"), "45.00");
}

// Ten sales, each paid its stored total: the balance kept by the saves, the one the form shows and
// the one its Save writes are all 0.00.
TEST_F(CustomerDialogTest, ACustomerWhoPaidEverySaleInFullOwesNothingBeforeAndAfterASave) {
    struct Line {
        double quantity, price, rate, discount;
        int exempt = 0;
        const char16_t* itemType = u"SALE";
        double addOn = 0;
    };
    // Amounts chosen so that rounding matters. Two lines of 10 at 8.25 percent carry 0.825 of tax
    // each: rounded line by line that makes 1.66, rounded on the sum 1.65. If the saves and the
    // form rounded differently, a cent would stay owed. Exempt, return and add-on lines are mixed
    // in.
    const std::vector<std::vector<Line>> carts = {
        {{3, 19.99, 8.25, 10}},
        {{1, 10, 8.25, 0}, {1, 10, 8.25, 0}},
        {{1, 19.99, 7.75, 10}, {2, 9.99, 0, 10, 1}, {3, 4.35, 7.75, 10}},
        {{1, 12.49, 8.25, 0, 0, u"SALE", 1.25}, {1, 4.35, 8.25, 0, 0, u"RETURN"}},
        {{3, 6.75, 7.75, 7.5}, {1, 0.125, 7.75, 0}},
    };
    const zekString id = addCustomer(u"Ann", u"Lee");
    // Five carts taken twice make the ten sales, all for one customer, so that small differences
    // add up instead of hiding in a single order.
    for (int round = 0; round < 2; ++round) {
        for (const std::vector<Line>& cart : carts) {
            OrderHeader order;
            order.CustomerID = id;
            order.OrderStatus = u"Settled";
            for (const Line& l : cart) {
                // The index that addLine returns ties the add-on to its own line.
                const int index =
                    order.addLine(u"P-1", u"SKU-1", u"", u"", u"Item", l.quantity, l.price, u"0", l.rate, 0,
                                  0, l.discount, u"", l.exempt, 0, u"", l.itemType);
                if (l.addOn > 0) order.addLineAddOn(index, u"Wrap", l.addOn);
            }
            double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0;
            PaymentLine paid;
            paid.PaymentType = u"Cash";
            // The last argument receives the order's total straight into the payment, so the
            // customer pays exactly what the order itself computes and not a figure worked out by
            // the test.
            ASSERT_EQ(order.computeTotals(subtotal, tax, discount, tip, surcharge, paid.PaymentAmount), 1);
            zekString message;
            ASSERT_EQ(order.saveWithLines({paid}, 1, message), 1) << utf8(message);
        }
    }
    EXPECT_EQ(column(id, "printf('%.2f', Balance)"), "0.00") << "kept by the saves";

    CustomerDialog dialog(0, 1, 0);
    then([&] {
        EXPECT_EQ(utf8(dialog.balanceField.getValue()), "0.00") << "recomputed from the history";
        dialog.saveButton.fireAction();
    });
    EXPECT_EQ(dialog.showForCustomer(&owner, id), 1);
    EXPECT_EQ(column(id, "printf('%.2f', Balance)"), "0.00") << "after the Save";
}

TEST_F(CustomerDialogTest, FindLoadsTheCustomerAndAKeyNotFoundOpensANewForm) {
    const zekString id = addCustomer(u"Ann", u"Lee", [](Customer& c) { c.Email = u"ann@example.test"; });
    CustomerDialog dialog(1, 0, 0);
    inDialog(dialog, [&] {
        // Sets up the customer to be picked before the button is fired, since the choice is made
        // while that action runs.
        pick(id);
        dialog.findButton.fireAction();
        EXPECT_EQ(utf8(dialog.emailField.getText()), "ann@example.test");
    });
    zekString found, shown;
    // Finding a customer is enough to select it. The result stays 0 because nothing was saved.
    EXPECT_EQ(dialog.getSelectedCustomer(found, shown), 1);
    EXPECT_EQ(found, id);
    EXPECT_EQ(dialog.result, 0);

    CustomerDialog missing(0, 1, 0);
    then([&] {
        EXPECT_EQ(utf8(missing.firstNameField.getText()), "");
        missing.firstNameField.setText(u"Di");
        missing.lastNameField.setText(u"Roe");
        missing.saveButton.fireAction();
    });
    // An unknown key is not an error: the form opens empty and its Save adds a new customer, which
    // makes two rows with Ann's.
    EXPECT_EQ(missing.showForCustomer(&owner, u"no-such-key"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customer"), "2");
}

} // namespace
