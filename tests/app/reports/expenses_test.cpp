// Expenses over real rows: the payee that a supplier fills and the typed name that wins, the
// form's checks in their order, what an edit shows and stores, the supplier form behind "+", and
// the list of one day and one payee.
#include "app/reports/App_ExpensesDialog.h"
#include "app/shell/currentUserRights.h"
#include "taxesFixture.h"

namespace {

using taxestest::today;
using taxestest::wide;

// Puts two suppliers, two payment methods and helpers for expenses on top of the taxes fixture.
// Tests compare the Expense row as stored, not only what the form shows.
class Expenses : public taxestest::TaxesTest {
protected:
    // The base set-up goes first because the suppliers and payment methods are stored records. A
    // method has a name to show and a type to store, and here the two differ: "Cash Drawer" is of
    // type Cash.
    void SetUp() override {
        TaxesTest::SetUp();
        acme = addSupplier(u"Acme Parts");
        bolt = addSupplier(u"Bolt Supply");
        addPaymentMethod(u"Visa", u"CreditCard");
        addPaymentMethod(u"Cash Drawer", u"Cash");
    }
    // Stores an expense without the form, so the payee's id and name can disagree, as they do
    // after a supplier has been renamed.
    zekString addExpense(const std::string& day, const zekString& payeeId, const char16_t* payee,
                         const char16_t* type, double amount) {
        Expense expense;
        expense.PaymentDate = wide(day);
        expense.PaidToID = payeeId;
        expense.PaidToName = payee;
        expense.PaymentType = type;
        expense.PaymentAmount = amount;
        zekString message;
        EXPECT_EQ(expense.save(message), 1) << message.toUtf8();
        return expense.zekuid;
    }
    // The stored row, the ids written as the names of the test's suppliers and employees.
    std::string stored(const std::string& where = "1 = 1") {
        // Joins the columns into one string, for example "acme|Acme
        // Ltd|CreditCard|42.5|0|INV-7|CHQ 9|Spare parts". With no matching row the tests expect an
        // empty string. Pass a condition when several expenses are stored, as one row is what gets
        // compared.
        std::string row =
            scalar("SELECT PaidToID || '|' || PaidToName || '|' || PaymentType || '|' || "
                   "PaymentAmount || '|' || PaidByID || '|' || InvoiceNo || '|' || PaymentNumber || "
                   "'|' || Description FROM Expense WHERE " +
                   where);
        // Ids are made anew in each run, so they are swapped for short names that the expected
        // strings can spell out. Empty ids are left as they are, which is how a missing supplier
        // shows.
        for (const auto& [id, name] : {std::pair{acme, "acme"}, {bolt, "bolt"}, {bob, "bob"}}) {
            if (const auto at = row.find(id.toUtf8()); at != std::string::npos)
                row.replace(at, id.length(), name);
        }
        return row;
    }
    // Logs in one of the test's employees with the rights of that employee's row.
    void logIn(const zekString& id, const zekString& name) {
        // The user has to be set before the rights are reloaded, since the reload works on the
        // current user.
        getApplication().setCurrentUser(id, name);
        reloadCurrentUserPermissions();
    }

    zekString acme;
    zekString bolt;
};

// Each refused case leaves one thing out or too small and expects the box for just that. An amount
// of 0.01 still counts as not set. The accepted cases show the typed name winning over the
// supplier's, and an expense with no supplier at all.
TEST_F(Expenses, TheFormFillsThePayeeAndChecksInOrder) {
    struct Case {
        const char* name;
        std::string day;
        zekString supplier;
        const char16_t* typedName; // null: the name the supplier filled stays
        const char16_t* type;
        const char16_t* amount;
        std::string filledName; // what "Paid To Name:" showed once the supplier was chosen
        std::string box;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"no date", "", acme, nullptr, u"Cash", u"10", "Acme Parts", "Payment date is not set", ""},
        {"no payee name", today(), zekString(), nullptr, u"Cash", u"10", "", "Paid To Name is not set", ""},
        {"no payment type", today(), acme, nullptr, u"", u"10", "Acme Parts", "Payment type is not set", ""},
        {"0.01", today(), acme, nullptr, u"Cash", u"0.01", "Acme Parts", "Payment amount is not set", ""},
        {"a supplier, its name typed over", today(), acme, u"Acme Ltd", u"CreditCard", u"42.5", "Acme Parts",
         "", "acme|Acme Ltd|CreditCard|42.5|0|INV-7|CHQ 9|Spare parts"},
        {"a payee who is no supplier", today(), zekString(), u"Window Cleaner", u"Cash", u"20", "", "",
         "|Window Cleaner|Cash|20|0|INV-7|CHQ 9|Spare parts"},
    };
    for (const Case& c : cases) {
        // Rows and boxes of the previous case go first, because stored() and the list's row count
        // below look at the whole table.
        sql("DELETE FROM Expense");
        messages.boxes.clear();
        App_ExpensesDialog dialog{zekString(), zekString()};
        std::string filled, typeItems;
        bool stayedOpen = false;
        runShown(dialog, [&] {
            // The form's steps are prepared before addEntry is called, since that call opens the
            // form and does not come back until it closes.
            inForm<App_ExpensesFormDialog>([&](App_ExpensesFormDialog& form) {
                EXPECT_EQ(form.getTitle().toUtf8(), "Expense Entry");
                typeItems = items(form.paymentTypeList);
                // A case without a day leaves the form's own date alone, and the expected box
                // shows that a new form starts with none.
                if (!c.day.empty()) form.paymentDate = wide(c.day);
                // Choosing the supplier fills the name field, so the typed name has to be set
                // afterwards or it would be overwritten.
                form.supplierList.selectValue(c.supplier);
                filled = form.paidToNameField.getText().toUtf8();
                if (c.typedName != nullptr) form.paidToNameField.setText(c.typedName);
                form.paymentTypeList.selectValue(c.type);
                form.amountField.setValue(c.amount);
                form.invoiceField.setText(u"INV-7");
                form.referenceField.setText(u"CHQ 9");
                form.descriptionField.setText(u"Spare parts");
                form.getOkButton().fireAction();
                // A refused OK leaves the form open; that is noted first, and then the form is
                // cancelled so that the flow can go on.
                stayedOpen = isOpen(form);
                if (stayedOpen) form.getCancelButton().fireAction();
            });
            dialog.panel.addEntry();
        });
        EXPECT_EQ(typeItems, "Cash Drawer=Cash|Visa=CreditCard") << c.name;
        EXPECT_EQ(filled, c.filledName) << c.name;
        EXPECT_EQ(stayedOpen, !c.box.empty()) << c.name;
        EXPECT_EQ(boxTexts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.name;
        // The 0 in the expected rows is the payer's id: this test logs in none of its employees.
        EXPECT_EQ(stored(), c.stored) << c.name;
        // A stored expense also has to show in the panel behind the form, and a refused one must
        // not.
        EXPECT_EQ(dialog.panel.list.getRowCount(), c.stored.empty() ? 0 : 1) << c.name;
    }
}

// Opens two stored expenses, presses OK without a change, and checks that what the form showed is
// what it stored, except for the payer, who becomes the user logged in.
TEST_F(Expenses, AnEditShowsTheStoredPayeeAndStoresTheEditor) {
    // Two methods of one type: the first in display order is the one shown.
    const zekString amex = addPaymentMethod(u"Amex", u"Other");
    // Now Amex and Visa are both of type CreditCard. The expense keeps the type and not the
    // method, so the form cannot tell which was used and shows Amex, the first by name.
    sql("UPDATE PaymentMethod SET PaymentType = 'CreditCard' WHERE zekuid = '" + amex.toUtf8() + "'");
    // The name stored here differs from the supplier's present one, "Acme Parts". Selecting the
    // supplier on opening must not replace it.
    const zekString renamed = addExpense(today(), acme, u"Acme (old name)", u"CreditCard", 30);
    const zekString gone = addExpense(today(), bolt, u"Bolt Supply", u"Cash", 12);
    // Deactivated after the expense was stored. The form no longer offers this supplier, so
    // nothing is selected, and saving leaves the payee's id empty while the name stays.
    sql("UPDATE Supplier SET isActive = 'N' WHERE zekuid = '" + bolt.toUtf8() + "'");
    logIn(bob, u"Bob");
    struct Case {
        const char* name;
        zekString id;
        std::string supplier, payee, type, stored;
    };
    const std::vector<Case> cases = {
        {"a supplier renamed since", renamed, acme.toUtf8(), "Acme (old name)", "Amex",
         "acme|Acme (old name)|CreditCard|30|bob|||"},
        {"a supplier no longer active", gone, "", "Bolt Supply", "Cash Drawer",
         "|Bolt Supply|Cash|12|bob|||"},
    };
    for (const Case& c : cases) {
        App_ExpensesDialog dialog{zekString(), zekString()};
        App_Expenses& panel = dialog.panel;
        std::string supplier, payee, type;
        runShown(dialog, [&] {
            inForm<App_ExpensesFormDialog>([&](App_ExpensesFormDialog& form) {
                supplier = selected(form.supplierList);
                payee = form.paidToNameField.getText().toUtf8();
                zekString text;
                form.paymentTypeList.getSelectedText(text);
                type = text.toUtf8();
                form.getOkButton().fireAction();
            });
            // Both expenses are in the list, so the wanted one is found by its id and selected
            // before the edit.
            for (std::int64_t row = 0; row < panel.list.getRowCount(); ++row) {
                zekString zekuid;
                panel.list.getValue(row, u"zekuid", zekuid);
                if (zekuid == c.id) panel.list.selectRow(row);
            }
            panel.editSelectedEntry();
        });
        EXPECT_EQ(supplier, c.supplier) << c.name;
        EXPECT_EQ(payee, c.payee) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(stored("zekuid = '" + c.id.toUtf8() + "'"), c.stored) << c.name;
    }
    EXPECT_TRUE(messages.boxes.empty());
}

// Checks what comes back from the supplier form into the payee fields, and that the "+" depends on
// the EditSuppliers right.
TEST_F(Expenses, ThePlusButtonOpensTheSupplierFormOnlyWithTheRight) {
    const zekString withRight = addEmployee(u"Sue", u"secret", u"1", {u"EditSuppliers"});
    struct Case {
        const char* name;
        zekString chosenBefore;
        const char16_t* typedBefore;
        bool addsCedar; // the user adds "Cedar Co" and chooses it
        std::string selectedAfter, nameAfter;
    };
    // Closing without a choice clears a supplier selected before, together with the name it had
    // filled in. A name typed with no supplier selected is kept.
    const std::vector<Case> cases = {
        {"a supplier added and chosen", acme, nullptr, true, "cedar", "Cedar Co"},
        {"closed without a choice after one was selected", acme, nullptr, false, "", ""},
        {"closed without a choice, the typed name stays", zekString(), u"Someone", false, "", "Someone"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM Supplier WHERE Name = 'Cedar Co'");
        inventory.calls.clear();
        zekString cedar;
        // Plays the user's part in the supplier form. Returning 1 with id and name set means a
        // supplier was chosen; returning 0 leaves both untouched.
        inventory.onCall = [&](zekString& id, zekString& name) {
            if (!c.addsCedar) return 0;
            cedar = addSupplier(u"Cedar Co");
            id = cedar;
            name = u"Cedar Co";
            return 1;
        };
        // The login comes before the form is built, so that the form meets the rights of this
        // user.
        logIn(withRight, u"Sue");
        App_ExpensesFormDialog form;
        std::string selectedAfter, nameAfter;
        bool handled = false;
        then([&] {
            // The extra listener is what tells whether the supplier list has its "+".
            handled = form.supplierList.getExtraListener() != nullptr;
            form.supplierList.selectValue(c.chosenBefore);
            if (c.typedBefore != nullptr) form.paidToNameField.setText(c.typedBefore);
            form.onAddItem(&form.supplierList);
            selectedAfter = selected(form.supplierList);
            nameAfter = form.paidToNameField.getText().toUtf8();
            form.closeWindow();
        });
        form.showModal(&owner);
        EXPECT_TRUE(handled) << c.name;
        // One call in mode 0 is expected in each case, whether or not a supplier was chosen.
        EXPECT_EQ(inventory.calls, std::vector<std::string>{"supplier form 0"}) << c.name;
        // The new supplier's id is known only once the callback has run, so the "cedar" of the
        // table marks the case and the real id is compared.
        EXPECT_EQ(selectedAfter, c.addsCedar ? cedar.toUtf8() : c.selectedAfter) << c.name;
        EXPECT_EQ(nameAfter, c.nameAfter) << c.name;
    }

    logIn(ann, u"Ann");
    App_ExpensesFormDialog form;
    // Starts as true so that the check below fails if the step never runs.
    bool handled = true;
    then([&] {
        handled = form.supplierList.getExtraListener() != nullptr;
        form.closeWindow();
    });
    form.showModal(&owner);
    EXPECT_FALSE(handled) << "no \"+\" without the right";
}

// First the narrow view of one day and one payee, then the list's refusals, its date buttons, and
// a delete.
TEST_F(Expenses, OneDayAndOnePayeeAndTheListsMessages) {
    zekString yesterday = wide(today());
    // Changes the variable in place, so it holds the day before only from here on.
    previousDay(yesterday);
    addExpense(today(), acme, u"Acme Parts", u"Cash", 10);
    addExpense(today(), bolt, u"Bolt Supply", u"Cash", 20);
    addExpense(yesterday.toUtf8(), acme, u"Acme Parts", u"Cash", 30);
    // Of the three expenses only the 10 fits: the 20 went to the other payee and the 30 was paid
    // the day before.
    App_ExpensesDialog day{wide(today()), acme};
    EXPECT_EQ(day.getTitle().toUtf8(), "Expenses History");
    EXPECT_EQ(shown(day.panel, u"PaymentAmount"), "10");
    EXPECT_EQ(day.panel.list.getTitle().toUtf8(), "E X P E N S E S  -  " +
                                                      formatDateForDisplay(wide(today())).toUtf8() + "-" +
                                                      formatDateForDisplay(wide(today())).toUtf8());

    // A painted grid with rows has one selected: the refusals need an empty list.
    App_ExpensesDialog dialog{u"20000101", zekString()};
    // No expense is stored for the day this dialog starts with, so edit and delete find nothing
    // selected and give the first two boxes.
    App_Expenses& panel = dialog.panel;
    runShown(dialog, [&] {
        panel.editSelectedEntry();
        panel.deleteSelectedEntry();
        // The calendar's answer is prepared before the button that opens it is fired. With the
        // range set from yesterday to today and no payee, all three expenses appear.
        pickInCalendar(yesterday.toUtf8());
        panel.startButton.fireAction();
        pickInCalendar(today());
        panel.endButton.fireAction();
        EXPECT_EQ(panel.list.getRowCount(), 3);
        panel.list.selectRow(0);
        // The answer has to be set before the delete, which asks its question within the call.
        messages.answer = kAnswerYes;
        panel.deleteSelectedEntry();
        EXPECT_EQ(panel.list.getRowCount(), 2);
        // The rows go behind the list's back: it still shows its two lines, so one can be
        // selected, but the edit finds no record and reports that.
        sql("DELETE FROM Expense");
        panel.list.selectRow(0);
        panel.editSelectedEntry();
    });
    // Four boxes in the order of the steps. The confirmed delete adds none beyond its question,
    // which is the third box and the one whose caption is checked.
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"Please select the expense you wish to modify",
                                        "Please select the expense you wish to delete",
                                        "Are you sure you want to delete the selected expense?",
                                        "Error retrieving the selected expense record from the database"}));
    EXPECT_EQ(messages.boxes[2].caption, "Confirm Deletion");
}

} // namespace
