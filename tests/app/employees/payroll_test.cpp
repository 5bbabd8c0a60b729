// The payroll register over real payments: amounts as typed and stored, the deduction rows, and
// which additions reload the list.
#include "app/employees/PayrollDialog.h"
#include "laborFixture.h"

namespace {

using labortest::today;
using labortest::wide;

class Payroll : public labortest::LaborTest {
protected:
    // The stored row; the amount columns are numeric, so SQLite gives 12.5 for "12.50".
    std::string stored(const std::string& columns) {
        return scalar("SELECT " + columns + " FROM PayrollRecord");
    }
    // Fills the next payroll form, then presses OK.
    void enterPayment(const std::string& day, const char16_t* gross, const char16_t* net,
                      std::vector<std::pair<const char16_t*, const char16_t*>> rows) {
        inForm<PayrollEntryDialog>([this, day, gross, net, rows](PayrollEntryDialog& form) {
            form.employeeList.selectValue(ann);
            form.payDateSelector.setDate(wide(day));
            form.referenceField.setText(u"CHK-7");
            form.grossPayField.setValue(gross);
            form.netPayField.setValue(net);
            for (std::size_t n = 0; n < rows.size(); ++n) {
                form.deductions.setValue(n, u"DeductionName", rows[n].first);
                form.deductions.setValue(n, u"DeductionAmount", rows[n].second);
            }
            form.getOkButton().fireAction();
        });
    }
};

TEST_F(Payroll, AmountsAreStoredAsTypedWithTwoDecimals) {
    PayrollDialog dialog;
    RecordListPanel& panel = dialog.panel;
    runShown(dialog, [&] {
        enterPayment(
            today(), u"1500.5", u"1200.25",
            {{u"Federal", u"250.125"}, {u"", u"10"}, {u"Union", u""}, {u"", u""}, {u"State", u"39.994"}});
        panel.addEntry();
    });
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(stored("EmployeeID || '|' || PaymentDate || '|' || ReferenceNumber"),
              ann.toUtf8() + "|" + today() + "|CHK-7");
    EXPECT_EQ(stored("GrossPay || '|' || NetPay"), "1500.5|1200.25");
    EXPECT_EQ(stored("Deduction1Name || '=' || Deduction1Amount || ' ' || Deduction2Name || '=' || "
                     "Deduction2Amount || ' ' || "
                     "Deduction3Name || '=' || Deduction3Amount || ' ' || Deduction5Name || '=' || "
                     "Deduction5Amount || ' ' || "
                     "Deduction9Name || '=' || Deduction9Amount"),
              "Federal=250.13 =10 Union=0 State=39.99 =0");
    ASSERT_EQ(panel.list.getRowCount(), 1);
    EXPECT_EQ(shown(panel, u"EmployeeID"), "Ann");
    EXPECT_EQ(shown(panel, u"GrossPay") + " " + shown(panel, u"NetPay"), "1500.50 1200.25");
    EXPECT_EQ(panel.list.getTitle().toUtf8(),
              "P A Y R O L L   R E C O R D S  -  " +
                  formatDateForDisplay(wide(today().substr(0, 6) + "01")).toUtf8() + "-" +
                  formatDateForDisplay(wide(today())).toUtf8());

    // Reopened, the rows with a name or an amount come back in their places; Cancel writes nothing.
    std::vector<std::string> rows, shownAmounts;
    runShown(dialog, [&] {
        inForm<PayrollEntryDialog>([&](PayrollEntryDialog& form) {
            for (std::int64_t row = 0; row < form.deductions.getRowCount(); ++row) {
                zekString name, amount, drawn;
                form.deductions.getValue(row, u"DeductionName", name);
                form.deductions.getValue(row, u"DeductionAmount", amount);
                rows.push_back(name.toUtf8() + "=" + amount.toUtf8());
                form.deductions.formatCellValue(row, form.deductions.findColumnIndex(u"DeductionAmount"),
                                                false, drawn);
                shownAmounts.push_back(drawn.trim().toUtf8());
            }
            EXPECT_EQ(form.grossPayField.getValue().toUtf8(), "1500.50");
            form.grossPayField.setValue(u"1.00");
            form.getCancelButton().fireAction();
        });
        panel.list.selectRow(0);
        panel.editSelectedEntry();
    });
    EXPECT_EQ(rows, (std::vector<std::string>{"Federal=250.13", "=10.00", "Union=0.00", "=", "State=39.99",
                                              "=", "=", "=", "="}));
    // The empty rows stay empty on screen.
    EXPECT_EQ(shownAmounts,
              (std::vector<std::string>{"250.13", "10.00", "0.00", "", "39.99", "", "", "", ""}));
    EXPECT_EQ(stored("GrossPay"), "1500.5");
}

TEST_F(Payroll, ADeductionThatIsNoNumberIsRefusedByRow) {
    PayrollDialog dialog;
    RecordListPanel& panel = dialog.panel;
    bool stayedOpen = false;
    runShown(dialog, [&] {
        inForm<PayrollEntryDialog>([&](PayrollEntryDialog& form) {
            form.employeeList.selectValue(bob);
            form.grossPayField.setValue(u"100");
            form.deductions.setValue(0, u"DeductionName", u"Tax");
            form.deductions.setValue(0, u"DeductionAmount", u"5");
            form.deductions.setValue(1, u"DeductionName", u"Pension");
            form.deductions.setValue(1, u"DeductionAmount", u"12,50");
            form.getOkButton().fireAction();
            stayedOpen = static_cast<FakeNativeWindow&>(form.getNativeWindow()).exists();
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM PayrollRecord"), "0");
            form.deductions.setValue(1, u"DeductionAmount", u"12.50");
            form.getOkButton().fireAction();
        });
        panel.addEntry();
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "The deduction amount of row 2 is not a number: 12,50");
    EXPECT_EQ(stored("Deduction1Amount || '|' || Deduction2Name || '|' || Deduction2Amount"),
              "5|Pension|12.5");
}

TEST_F(Payroll, AdditionsOutsideTheRangeAreStoredButNotListed) {
    struct Case {
        const char* name;
        std::string day;
        bool listed;
    };
    zekString lastMonth = wide(today().substr(0, 6) + "01");
    previousDay(lastMonth);
    const std::vector<Case> cases = {
        {"today", today(), true},
        {"first of the month", today().substr(0, 6) + "01", true},
        {"the month before", lastMonth.toUtf8(), false},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM PayrollRecord");
        PayrollDialog dialog;
        RecordListPanel& panel = dialog.panel;
        runShown(dialog, [&] {
            enterPayment(c.day, u"0", u"0", {});
            panel.addEntry();
        });
        EXPECT_EQ(stored("PaymentDate || '|' || GrossPay || '|' || NetPay"), c.day + "|0|0") << c.name;
        EXPECT_EQ(panel.list.getRowCount(), c.listed ? 1 : 0) << c.name;
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(Payroll, RefusalsOfTheFormAndTheList) {
    PayrollDialog dialog;
    RecordListPanel& panel = dialog.panel;
    runShown(dialog, [&] {
        panel.editSelectedEntry();
        panel.deleteSelectedEntry();
        inForm<PayrollEntryDialog>([&](PayrollEntryDialog& form) {
            form.getOkButton().fireAction();
            form.getCancelButton().fireAction();
        });
        panel.addEntry();
    });
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please select the payroll entry you wish to modify",
                                                    "Please select the payroll entry you wish to delete",
                                                    "Please select an employee"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PayrollRecord"), "0");
}

} // namespace
