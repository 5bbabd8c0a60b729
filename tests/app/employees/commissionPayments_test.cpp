// Commission payments over real rows: the year's range, one day and one employee, the amount
// checks of the form, and which saves reload the list.
#include "app/employees/App_CommissionsPaymentsDialog.h"
#include "laborFixture.h"

namespace {

using labortest::today;
using labortest::wide;

class CommissionPayments : public labortest::LaborTest {
protected:
    // Saves through the record class instead of the form, so tests can seed days, amounts and
    // employees without passing the form's checks.
    zekString addPayment(const std::string& day, double amount, const zekString& employee,
                         const char16_t* note) {
        CommissionsPayment payment;
        payment.PaymentDate = wide(day);
        payment.PaymentAmount = amount;
        payment.PaidByEmployeeID = employee;
        payment.Note = note;
        zekString message;
        EXPECT_EQ(payment.save(message), 1) << message.toUtf8();
        return payment.zekuid;
    }
    // Dates are eight digits with the year first: "20260315" gives "20260101".
    static std::string yearStart() { return today().substr(0, 4) + "0101"; }
    // Built with the same date formatting as the fields, so the expected title follows the display
    // format in use.
    static std::string title(const std::string& from, const std::string& to) {
        return "C O M M I S S I O N   P A Y M E N T S  -  " + formatDateForDisplay(wide(from)).toUtf8() +
               "-" + formatDateForDisplay(wide(to)).toUtf8();
    }
};

TEST_F(CommissionPayments, TheYearOneDayAndOneEmployee) {
    // previousDay works in place: "20260101" becomes "20251231", the nearest day outside the
    // year's range.
    zekString lastYear = wide(yearStart());
    previousDay(lastYear);
    addPayment(yearStart(), 10, ann, u"first");
    addPayment(today(), 20, ann, u"ann today");
    addPayment(today(), 30, bob, u"bob today");
    addPayment(lastYear.toUtf8(), 40, bob, u"last year");

    struct Case {
        const char* name;
        std::string day;
        zekString employee;
        std::string notes; // sorted: rows of one day have no fixed order
        std::string title;
    };
    // An empty day means the range from the first of January to today, and an empty employee means
    // everyone. The payment of last year must not appear in any of the cases.
    const std::vector<Case> cases = {
        {"the year up to today", "", zekString(), "ann today|bob today|first", title(yearStart(), today())},
        {"one day", today(), zekString(), "ann today|bob today", title(today(), today())},
        {"one day, one employee", today(), bob, "bob today", title(today(), today())},
        {"one employee over the year", "", ann, "ann today|first", title(yearStart(), today())},
    };
    for (const Case& c : cases) {
        // The list is already filled by the constructor, so the panel can be checked without
        // showing the dialog.
        App_CommissionsPaymentsDialog dialog(wide(c.day), c.employee);
        App_CommissionsPaymentsPanel& panel = dialog.panel;
        EXPECT_EQ(panel.list.getTitle().toUtf8(), c.title) << c.name;
        EXPECT_EQ(panel.startField.getText().toUtf8(), formatDateForDisplay(panel.fromDate).toUtf8())
            << c.name;
        // Kept in the order of the list, for the check of the first and last row; the sorted form
        // below is for the content.
        const std::string notes = shown(panel, u"Note");
        EXPECT_EQ(shown(panel, u"Note", true), c.notes) << c.name;
        // Newest first.
        if (c.day.empty() && yearStart() != today()) {
            // Takes the text after the last separator. With a single row rfind finds none, and
            // npos + 1 wraps to 0, which gives the whole text.
            EXPECT_EQ(notes.substr(notes.rfind('|') + 1), "first") << c.name;
        }
    }
    App_CommissionsPaymentsDialog dialog{zekString(), zekString()};
    EXPECT_EQ(shown(dialog.panel, u"PaidByEmployeeID", true), "Ann Clerk|Ann Clerk|Bob Clerk");
    // The 40 paid last year is missing. The employee column above shows names, although the rows
    // store ids.
    EXPECT_EQ(shown(dialog.panel, u"PaymentAmount", true), "10|20|30");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(CommissionPayments, TheFormChecksDateAndAmount) {
    struct Case {
        const char* name;
        std::string day;
        const char16_t* amount;
        std::string box;
        std::string stored; // amount stored, "" when nothing was
    };
    // An amount of 0.01 still counts as not set, and 0.02 is the smallest one tried that is
    // stored. A payment without an employee is accepted, one without a date is not.
    const std::vector<Case> cases = {
        {"no date", "", u"25", "Payment date is not set", ""},
        {"0.01", today(), u"0.01", "Payment amount is not set", ""},
        {"0.02", today(), u"0.02", "", "0.02"},
        {"no employee", today(), u"7.5", "", "7.5"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CommissionsPayment");
        messages.boxes.clear();
        App_CommissionsPaymentsDialog dialog{zekString(), zekString()};
        App_CommissionsPaymentsPanel& panel = dialog.panel;
        bool stayedOpen = false;
        runShown(dialog, [&] {
            // Queued before addEntry, which opens the form and does not return until it has
            // closed. The step for the form would come too late after that call.
            inForm<App_CommissionsPaymentFormDialog>([&](App_CommissionsPaymentFormDialog& form) {
                if (!c.day.empty()) {
                    // The same order applies to the calendar: the day to pick must be set before
                    // the button opens it. In the case without a date no button is pressed, so the
                    // form keeps its empty date.
                    pickInCalendar(c.day);
                    form.selectDateButton.fireAction();
                    EXPECT_EQ(form.dateField.getText().toUtf8(), formatDateForDisplay(wide(c.day)).toUtf8());
                }
                if (std::string(c.name) != "no employee") form.employeeList.selectValue(bob);
                form.amountField.setValue(c.amount);
                form.referenceField.setText(u"CHQ 12");
                form.getOkButton().fireAction();
                // Whether OK was accepted is read from the form's window: it still exists after a
                // refusal. The form must then be cancelled so that addEntry can return.
                stayedOpen = static_cast<FakeNativeWindow&>(form.getNativeWindow()).exists();
                if (stayedOpen) form.getCancelButton().fireAction();
            });
            panel.addEntry();
        });
        EXPECT_EQ(stayedOpen, !c.box.empty()) << c.name;
        EXPECT_EQ(boxTexts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.name;
        // With the table emptied at the start of the case, an empty result means that no row was
        // stored.
        EXPECT_EQ(scalar("SELECT PaymentAmount FROM CommissionsPayment"), c.stored) << c.name;
        if (c.stored.empty()) continue;
        EXPECT_EQ(panel.list.getRowCount(), 1) << c.name;
        // The missing employee is stored as an empty text, not as NULL: a NULL would swallow the
        // reference number too, and "|CHQ 12" would not come back.
        EXPECT_EQ(scalar("SELECT PaidByEmployeeID || '|' || ReferenceNumber FROM CommissionsPayment"),
                  (std::string(c.name) == "no employee" ? "" : bob.toUtf8()) + "|CHQ 12")
            << c.name;
    }
}

TEST_F(CommissionPayments, NewOutsideTheRangeIsNotListedAChangeAlwaysReloads) {
    const zekString id = addPayment(today(), 15, ann, u"kept");
    App_CommissionsPaymentsDialog dialog{zekString(), zekString()};
    App_CommissionsPaymentsPanel& panel = dialog.panel;
    zekString lastYear = wide(yearStart());
    previousDay(lastYear);
    std::string employees;
    runShown(dialog, [&] {
        inForm<App_CommissionsPaymentFormDialog>([&](App_CommissionsPaymentFormDialog& form) {
            // Sets the date field of the form directly and so passes by the calendar, which this
            // test needs just for the range.
            form.paymentDate = lastYear;
            form.amountField.setValue(u"5");
            form.getOkButton().fireAction();
        });
        panel.addEntry();
        // The new payment is stored, as the count of 2 shows, but it lies on the day before the
        // range and the list keeps its one row.
        EXPECT_EQ(panel.list.getRowCount(), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CommissionsPayment"), "2");
        // An edit moved out of the range still reloads: the row leaves the list.
        inForm<App_CommissionsPaymentFormDialog>([&](App_CommissionsPaymentFormDialog& form) {
            // Reads the employee choices in the order the form lists them, for the check after the
            // dialog has closed.
            for (int i = 0; i < form.employeeList.getItemCount(); ++i) {
                zekString text, value;
                form.employeeList.getItem(i, text, value);
                employees += (i ? "|" : "") + text.toUtf8();
            }
            zekString selected;
            form.employeeList.getSelectedValue(selected);
            // The edit form opens with the stored values: the employee selected and the amount of
            // 15 shown with two decimals.
            EXPECT_EQ(selected, ann);
            EXPECT_EQ(form.amountField.getValue().toUtf8(), "15.00");
            form.paymentDate = lastYear;
            form.getOkButton().fireAction();
        });
        // editSelectedEntry works on the selected row; without a selection it would show a message
        // and leave the queued form step unused.
        panel.list.selectRow(0);
        panel.editSelectedEntry();
        // Both payments now lie on 31 December of last year, outside the range.
        EXPECT_EQ(panel.list.getRowCount(), 0);
        // Picking a range date reloads at once; a cancelled pick changes nothing.
        pickInCalendar("");
        // The empty day set above stands for a calendar that was cancelled, so the range and the
        // empty list stay.
        panel.startButton.fireAction();
        EXPECT_EQ(panel.list.getRowCount(), 0);
        pickInCalendar(lastYear.toUtf8());
        panel.startButton.fireAction();
        // The range now starts on 31 December, its first day included, and so takes in both
        // payments.
        EXPECT_EQ(panel.list.getRowCount(), 2);
    });
    EXPECT_EQ(scalar("SELECT PaymentDate FROM CommissionsPayment WHERE zekuid = '" + id.toUtf8() + "'"),
              lastYear.toUtf8());
    EXPECT_EQ(employees, "Ann Clerk|Bob Clerk");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(CommissionPayments, TheListsRefusalsAndTheDeleteQuestion) {
    App_CommissionsPaymentsDialog dialog{zekString(), zekString()};
    App_CommissionsPaymentsPanel& panel = dialog.panel;
    runShown(dialog, [&] {
        // With nothing selected both commands stop at their message, which gives the first two
        // boxes in the list below.
        panel.editSelectedEntry();
        panel.deleteSelectedEntry();
        const zekString id = addPayment(today(), 15, ann, u"gone");
        // The payment was added past the panel, so the list shows it after a refresh and not
        // before.
        panel.refreshList();
        panel.list.selectRow(0);
        // The answer must be set before the delete, which asks its question within the call. After
        // No the row stays.
        messages.answer = kAnswerNo;
        panel.deleteSelectedEntry();
        EXPECT_EQ(panel.list.getRowCount(), 1);
        // A row deleted elsewhere cannot be edited.
        sql("DELETE FROM CommissionsPayment");
        // The list was not refreshed, so it still shows the deleted row and lets it be selected;
        // the edit fails when it loads the record.
        panel.list.selectRow(0);
        panel.editSelectedEntry();
        addPayment(today(), 15, ann, u"gone");
        panel.refreshList();
        messages.answer = kAnswerYes;
        panel.list.selectRow(0);
        panel.deleteSelectedEntry();
        EXPECT_EQ(panel.list.getRowCount(), 0);
    });
    // The boxes in the order of the steps: two without a selection, the question answered with No,
    // the failed edit, the question answered with Yes. The successful delete adds no box of its
    // own.
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"Please select the entry you wish to modify",
                                        "Please select the entry you wish to delete",
                                        "Are you sure you want to delete the selected entry?",
                                        "Error retrieving the selected entry record from the database",
                                        "Are you sure you want to delete the selected entry?"}));
    EXPECT_EQ(messages.boxes[2].caption, "Confirm Deletion");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CommissionsPayment"), "0");
}

TEST_F(CommissionPayments, TheEntryFunctionAndARefusedSave) {
    zekString date, error;
    // A cancelled form reports nothing.
    then([this] {
        auto* form = top<App_CommissionsPaymentFormDialog>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->getTitle().toUtf8(), "Commissions Payment");
        form->getCancelButton().fireAction();
    });
    // False with an empty error is a cancelled form, so a caller can tell it from a save that
    // failed and need not show a message.
    EXPECT_FALSE(enterNewCommissionsPayment(&owner, date, error));
    EXPECT_EQ(error.toUtf8(), "");
    then([this] {
        auto* form = top<App_CommissionsPaymentFormDialog>();
        ASSERT_NE(form, nullptr);
        form->paymentDate = u"20260315";
        form->amountField.setValue(u"12.5");
        form->validateAndClose();
    });
    EXPECT_TRUE(enterNewCommissionsPayment(&owner, date, error));
    // The date typed into the form comes back to the caller, which needs it to decide whether the
    // new payment falls within a listed range.
    EXPECT_EQ(date.toUtf8(), "20260315");
    EXPECT_EQ(scalar("SELECT PaymentAmount FROM CommissionsPayment"), "12.5");

    // A save the database refuses is reported with its reason; the list stays as it was.
    App_CommissionsPaymentsDialog dialog{zekString(), zekString()};
    // Counted and not assumed: whether the payment of 15 March 2026 just stored is listed depends
    // on the day the test runs.
    const std::int64_t rows = dialog.panel.list.getRowCount();
    runShown(dialog, [&] {
        // The trigger makes SQLite abort the insert with the text "disk full". It is created after
        // the accepted payment above, which it would have refused too.
        sql("CREATE TRIGGER refuse BEFORE INSERT ON CommissionsPayment BEGIN SELECT RAISE(ABORT, 'disk "
            "full'); END");
        inForm<App_CommissionsPaymentFormDialog>([](App_CommissionsPaymentFormDialog& form) {
            form.paymentDate = u"20260316";
            form.amountField.setValue(u"3");
            form.validateAndClose();
        });
        dialog.panel.addEntry();
    });
    ASSERT_EQ(messages.boxes.size(), 1u);
    // rfind with start 0 can match at the beginning alone, so this checks that the text starts
    // with the fixed part; the database's reason must follow somewhere after it.
    EXPECT_EQ(messages.boxes[0].text.rfind("Error adding entry to the database: ", 0), 0u)
        << messages.boxes[0].text;
    EXPECT_NE(messages.boxes[0].text.find("disk full"), std::string::npos) << messages.boxes[0].text;
    EXPECT_EQ(dialog.panel.list.getRowCount(), rows);
}

} // namespace
