// Tax payments over real rows: the year, one day and one employee, the form's checks in their
// order, the tax type stored and shown again, and which saves reload the list.
#include "app/reports/App_TaxPaymentsDialog.h"
#include "taxesFixture.h"

namespace {

using taxestest::today;
using taxestest::wide;

// Tests share rows written straight through the record, so what a list shows can be checked
// without relying on the form; the form is driven only where its own behaviour is under test.
class TaxPayments : public taxestest::TaxesTest {
protected:
    // Saves one payment on a day given as yyyymmdd. A refused save is reported with the record's
    // message but does not stop the test, so the checks after it may fail too.
    zekString addPayment(const std::string& day, const char16_t* taxType, double amount,
                         const zekString& employee, const char16_t* note) {
        TaxPayment payment;
        payment.PaymentDate = wide(day);
        payment.TaxType_1_2_or3 = taxType;
        payment.PaymentAmount = amount;
        payment.PaidByEmployeeID = employee;
        payment.Note = note;
        zekString message;
        EXPECT_EQ(payment.save(message), 1) << message.toUtf8();
        return payment.zekuid;
    }
    static std::string yearStart() { return today().substr(0, 4) + "0101"; }
    // The latest day outside the default range: previousDay changes its argument in place, so a
    // year start of 20240101 becomes 20231231.
    static std::string lastYear() {
        zekString day = wide(yearStart());
        previousDay(day);
        return day.toUtf8();
    }
    // The heading expected over the list. Both bounds are always written out, so a single day
    // appears twice, on either side of the dash.
    static std::string title(const std::string& from, const std::string& to) {
        return "T A X   P A Y M E N T S  -  " + formatDateForDisplay(wide(from)).toUtf8() + "-" +
               formatDateForDisplay(wide(to)).toUtf8();
    }
};

TEST_F(TaxPayments, TheYearOneDayAndOneEmployee) {
    addPayment(yearStart(), u"3", 10, ann, u"first");
    addPayment(today(), u"1", 20, ann, u"ann today");
    addPayment(today(), u"2", 30, bob, u"bob today");
    addPayment(lastYear(), u"1", 40, bob, u"last year");
    struct Case {
        const char* name;
        std::string day;
        zekString employee;
        std::string notes; // sorted: rows of one day have no fixed order
        std::string types;
        std::string title;
    };
    // An empty day stands for 1 January up to today and an empty employee for everyone. The
    // payment dated the day before the year starts must therefore be missing from every case, and
    // the last case drops Ann's payment of the same day.
    const std::vector<Case> cases = {
        {"the year up to today", "", zekString(), "ann today|bob today|first", "1|2|3",
         title(yearStart(), today())},
        {"one day", today(), zekString(), "ann today|bob today", "1|2", title(today(), today())},
        {"one day, one employee", today(), bob, "bob today", "2", title(today(), today())},
    };
    for (const Case& c : cases) {
        // The dialog is never shown here: constructing it is enough to fill the list and its
        // heading.
        App_TaxPaymentsDialog dialog(wide(c.day), c.employee);
        EXPECT_EQ(dialog.getTitle().toUtf8(), "Tax Payments History") << c.name;
        EXPECT_EQ(dialog.panel.list.getTitle().toUtf8(), c.title) << c.name;
        EXPECT_EQ(shown(dialog.panel, u"Note", true), c.notes) << c.name;
        EXPECT_EQ(shown(dialog.panel, u"TaxType_1_2_or3", true), c.types) << c.name;
    }
    App_TaxPaymentsDialog dialog{zekString(), zekString()};
    // The column holds employee ids but displays names, one for each row, hence Ann twice for her
    // two payments.
    EXPECT_EQ(shown(dialog.panel, u"PaidByEmployeeID", true), "Ann Clerk|Ann Clerk|Bob Clerk");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(TaxPayments, TheFormChecksDateTypeAndAmountInThatOrder) {
    struct Case {
        const char* name;
        std::string day;
        const char16_t* taxType;
        const char16_t* amount;
        std::string box;
        std::string stored; // type|amount|employee|reference, "" when nothing was stored
    };
    // Each refused case passes one check more than the one before. The first fails all three yet
    // expects only the date's message, which proves the order. An amount of 0.01 still counts as
    // not set, while 12.5 is accepted.
    const std::vector<Case> cases = {
        {"no date, no type", "", u"", u"0", "Payment date is not set", ""},
        {"no type is refused before the amount", today(), u"", u"0", "You must select a Tax type", ""},
        {"0.01", today(), u"2", u"0.01", "Payment amount is not set", ""},
        {"Tax 2", today(), u"2", u"12.5", "", "2|12.5|bob|CHQ 12"},
    };
    for (const Case& c : cases) {
        // The query below has no WHERE clause, so a row left by an earlier case would be taken for
        // this one's.
        sql("DELETE FROM TaxPayment");
        messages.boxes.clear();
        App_TaxPaymentsDialog dialog{zekString(), zekString()};
        std::string typeItems, typeBefore;
        bool stayedOpen = false;
        runShown(dialog, [&] {
            // These steps are only queued here; they run once addEntry opens the form, so they
            // have to be handed over first.
            inForm<App_TaxPaymentFormDialog>([&](App_TaxPaymentFormDialog& form) {
                EXPECT_EQ(form.getTitle().toUtf8(), "Tax Payment");
                typeItems = items(form.taxTypeList);
                typeBefore = selected(form.taxTypeList);
                // Without a day in the case the date stays as the new form opened, which is what
                // the first check refuses.
                if (!c.day.empty()) form.paymentDate = wide(c.day);
                form.taxTypeList.selectValue(c.taxType);
                form.employeeList.selectValue(bob);
                form.amountField.setValue(c.amount);
                form.referenceField.setText(u"CHQ 12");
                form.getOkButton().fireAction();
                stayedOpen = isOpen(form);
                // A refused form stays up, and addEntry does not return until it is closed.
                if (stayedOpen) form.getCancelButton().fireAction();
            });
            dialog.panel.addEntry();
        });
        EXPECT_EQ(typeItems, "Tax 1=1|Tax 2=2|Tax 3=3") << c.name;
        EXPECT_EQ(typeBefore, "") << c.name << ": a new form has no tax type";
        EXPECT_EQ(stayedOpen, !c.box.empty()) << c.name;
        EXPECT_EQ(boxTexts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.name;
        std::string stored =
            scalar("SELECT TaxType_1_2_or3 || '|' || PaymentAmount || '|' || PaidByEmployeeID || '|' || "
                   "ReferenceNumber FROM TaxPayment");
        // The employee's id is known only at run time, so it is swapped for a fixed word:
        // "2|12.5|<id>|CHQ 12" becomes "2|12.5|bob|CHQ 12".
        if (const auto at = stored.find(bob.toUtf8()); at != std::string::npos)
            stored.replace(at, bob.length(), "bob");
        EXPECT_EQ(stored, c.stored) << c.name;
        if (!c.stored.empty()) EXPECT_EQ(shown(dialog.panel, u"TaxType_1_2_or3"), "2") << c.name;
    }
}

TEST_F(TaxPayments, AnEditShowsTheStoredTypeANewRowOutsideTheRangeIsNotListed) {
    addPayment(today(), u"3", 15, ann, u"kept");
    App_TaxPaymentsDialog dialog{zekString(), zekString()};
    App_TaxPaymentsPanel& panel = dialog.panel;
    std::string typeShown;
    runShown(dialog, [&] {
        inForm<App_TaxPaymentFormDialog>([&](App_TaxPaymentFormDialog& form) {
            typeShown = selected(form.taxTypeList);
            form.taxTypeList.selectValue(u"1");
            form.getOkButton().fireAction();
        });
        // Editing works on the selected row, so the only payment is selected first.
        panel.list.selectRow(0);
        panel.editSelectedEntry();
        EXPECT_EQ(shown(panel, u"TaxType_1_2_or3"), "1") << "a change reloads";
        inForm<App_TaxPaymentFormDialog>([&](App_TaxPaymentFormDialog& form) {
            // Dated before the year starts, the new payment lies outside the range the open list
            // covers.
            form.paymentDate = wide(lastYear());
            form.taxTypeList.selectValue(u"2");
            form.amountField.setValue(u"5");
            form.getOkButton().fireAction();
        });
        panel.addEntry();
        EXPECT_EQ(panel.list.getRowCount(), 1) << "saved outside the range: not listed";
    });
    EXPECT_EQ(typeShown, "3");
    // The list's row count alone would also fit a save that never happened; the table shows that
    // the second payment was written.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TaxPayment"), "2");
    EXPECT_EQ(scalar("SELECT TaxType_1_2_or3 FROM TaxPayment WHERE PaymentDate = '" + lastYear() + "'"), "2");

    // Filled beforehand so that the check below can tell an error text that was cleared from one
    // that was never touched.
    zekString date = u"untouched", error = u"stale";
    then([this] {
        auto* form = top<App_TaxPaymentFormDialog>();
        ASSERT_NE(form, nullptr);
        form->getCancelButton().fireAction();
    });
    EXPECT_FALSE(enterNewTaxPayment(&owner, date, error));
    EXPECT_EQ(error.toUtf8(), "") << "a cancelled form is no failure";
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
