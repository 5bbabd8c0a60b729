// Over-payment allocation over a schema-built SQLite file: the amounts it proposes, tip and refund
// kept together as the cashier types, and what OK and Cancel leave for the sale screen.
#include "app/sales/App_OverPaymentAllocationDialog.h"
#include "paymentsFixture.h"
#include "ui/windowing/windowProc.h"

#include <string>
#include <vector>

namespace {

using paymentstest::PaymentsTest;
using shelltest::utf8;

// Adds typing through the native window, so that the dialog reacts to each key as it does for a
// cashier. Plain setText is used just to empty a field.
class OverPayment : public PaymentsTest {
protected:
    // Types the text into the field as the cashier would, replacing what it held.
    void typeInto(App_OverPaymentAllocationDialog& dialog, zekTextField& field, const std::u16string& text) {
        // Emptied first so the keys replace the old amount instead of adding to it. Focus comes
        // next, because the window hands typed characters to the focused field. The dialog must
        // already be open, as its window is taken from the end of the live list.
        field.setText(zekString());
        dialog.setFocus(&field);
        for (char16_t unit : text) scope.platform.live.back()->typed(unit);
    }
};

// The refund is the difference of the rounded amounts on screen, not of the raw ones: 10.004 and
// 20.006 show as 10.00 and 20.01, giving 10.01, while the raw difference of 10.002 would show
// 10.00.
TEST_F(OverPayment, ProposesTheDifferenceOfTheShownAmountsAsRefund) {
    struct Case {
        double total, paid;
        std::string balance, overPayment, refund;
    };
    const std::vector<Case> cases = {
        {50, 60, "50.00", "60.00", "10.00"},
        {10.004, 20.006, "10.00", "20.01", "10.01"},
        {12.5, 12.5, "12.50", "12.50", "0.00"},
    };
    for (const Case& c : cases) {
        App_OverPaymentAllocationDialog dialog(c.total, c.paid);
        bool tipFocused = false;
        then([&] {
            // Focus is sampled while the dialog is open; the field texts can be read after it
            // closes, as the object is still there.
            tipFocused = dialog.findFocusedComponent() == &dialog.getTipField();
            dialog.getCancelButton().fireAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(utf8(dialog.getBalanceField().getText()), c.balance);
        EXPECT_EQ(utf8(dialog.getOverPaymentField().getText()), c.overPayment);
        EXPECT_EQ(utf8(dialog.getRefundField().getText()), c.refund);
        EXPECT_EQ(utf8(dialog.getTipField().getText()), "");
        // The cursor starts in the tip field just when there is an excess to divide.
        EXPECT_EQ(tipFocused, c.refund != "0.00") << c.refund;
        EXPECT_EQ(dialog.getBalanceField().isEnabled(), 0);
        EXPECT_EQ(dialog.getOverPaymentField().isEnabled(), 0);
    }
}

// Tip and refund always add up to the excess of 10: tip 4 gives refund 6.00, refund 7 gives tip
// 3.00, tip 3 gives refund 7.00. A refund of 12 drives the tip to -2.00, which is shown as it is
// while typing.
TEST_F(OverPayment, TypingOneAmountSetsTheOther) {
    App_OverPaymentAllocationDialog dialog(50, 60);
    std::vector<std::string> seen;
    then([&] {
        typeInto(dialog, dialog.getTipField(), u"4");
        seen.push_back(utf8(dialog.getRefundField().getText()));
        typeInto(dialog, dialog.getRefundField(), u"7");
        seen.push_back(utf8(dialog.getTipField().getText()));
        typeInto(dialog, dialog.getTipField(), u"3");
        seen.push_back(utf8(dialog.getRefundField().getText()));
        typeInto(dialog, dialog.getRefundField(), u"12");
        seen.push_back(utf8(dialog.getTipField().getText()));
        dialog.getCancelButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(seen, (std::vector<std::string>{"6.00", "3.00", "7.00", "-2.00"}));

    // A tip typed to fractional cents counts at two places: the refund shown is what the sale
    // gives back.
    App_OverPaymentAllocationDialog cents(15.50, 15.55);
    seen.clear();
    then([&] {
        // The excess is 0.05 and a half cent rounds up: 0.015 counts as 0.02 and leaves 0.03,
        // 0.005 leaves 0.04, 0.045 leaves 0.00, and 0.055 counts as 0.06 and gives -0.01.
        for (const char16_t* tip : {u"0.015", u"0.005", u"0.045", u"0.055"}) {
            typeInto(cents, cents.getTipField(), tip);
            seen.push_back(utf8(cents.getRefundField().getText()));
        }
        cents.getCancelButton().fireAction();
    });
    cents.showModal(&owner);
    EXPECT_EQ(seen, (std::vector<std::string>{"0.03", "0.04", "0.00", "-0.01"}));
}

TEST_F(OverPayment, ATipNeedsAnEmployeeAndOkHandsBackWhatWasTyped) {
    // Added before Ann although she is expected first in the list, so the order of creation cannot
    // pass for the sorted order.
    addPerson(u"Bob", u"Ray");
    const zekString ann = addPerson(u"Ann", u"Lee");
    const zekString gone = addPerson(u"Zed", u"Gone");
    // Deactivated so that the list can be checked for leaving former staff out.
    sql("UPDATE Employee SET isactive = 'N' WHERE zekuid = '" + utf8(gone) + "'");
    struct Case {
        const char* name;
        const char16_t* tip;
        bool chooseAnn;
        int result;
        double tipRead, refundRead;
        bool annGetsIt;
        std::string boxes;
    };
    const std::string missing =
        "Please select the employee to whom the tip amount should go|Missing Selection";
    // A tip of 0.009 needs no employee and is read back as typed, while the refund takes it at two
    // places: 10 - 0.01 = 9.99.
    const std::vector<Case> cases = {
        {"no tip", u"", false, 1, 0, 10, false, ""},
        {"tip below a cent", u"0.009", false, 1, 0.009, 9.99, false, ""},
        {"tip, nobody chosen", u"2", false, 0, 2, 8, false, missing},
        {"tip to Ann", u"2", true, 1, 2, 8, true, ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        App_OverPaymentAllocationDialog dialog(50, 60);
        bool open = false;
        std::vector<std::string> employees;
        then([&] {
            zekComboBox& choices = dialog.getEmployeeSelector();
            for (int i = 0; i < choices.getItemCount(); ++i) {
                zekString text, value;
                choices.getItem(i, text, value);
                employees.push_back(utf8(text));
            }
            if (*c.tip) typeInto(dialog, dialog.getTipField(), c.tip);
            if (c.chooseAnn) choices.selectValue(ann);
            dialog.getOkButton().fireAction();
            // A refused OK keeps the dialog open. That has to be noted before cancelAction closes
            // it, and without that close showModal would not return.
            open = isOpen(&dialog);
            if (open) dialog.cancelAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(boxes(), c.boxes) << c.name;
        EXPECT_EQ(open, !c.boxes.empty()) << c.name;
        EXPECT_EQ(dialog.getResult(), c.result) << c.name;
        EXPECT_EQ(employees, (std::vector<std::string>{"Ann Lee", "Bob Ray"})) << c.name;
        // The amounts matter to the caller only after an accepted OK, so the refused case is not
        // read.
        if (c.result == 1) {
            EXPECT_DOUBLE_EQ(dialog.getTip(), c.tipRead) << c.name;
            EXPECT_DOUBLE_EQ(dialog.getRefund(), c.refundRead) << c.name;
            EXPECT_EQ(dialog.getTipEmployee(), c.annGetsIt ? ann : zekString()) << c.name;
        }
    }
}

// The excess is 100 - 78.36 = 21.64. A refund of 100 makes the tip -78.36, a tip of 30 makes the
// refund -8.36, and a tip of -5 makes the refund 26.64; each leaves one side negative and is
// refused. Giving the whole excess to either side leaves the other at zero, which must pass even
// though these amounts have no exact binary form.
TEST_F(OverPayment, OkRefusesANegativeTipOrRefund) {
    const zekString ann = addPerson(u"Ann", u"Lee");
    // 21.64 over.
    struct Case {
        const char* name;
        const char16_t* tip;    // typed, else left
        const char16_t* refund; // typed, else left
        int result;
        double refundRead;
    };
    const std::vector<Case> cases = {
        {"refund above the excess", nullptr, u"100", 0, 0},
        {"tip above the excess", u"30", nullptr, 0, 0},
        {"negative tip", u"-5", nullptr, 0, 0},
        {"the whole excess back", nullptr, u"21.64", 1, 21.64},
        {"the whole excess as tip", u"21.64", nullptr, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        App_OverPaymentAllocationDialog dialog(78.36, 100);
        bool open = false;
        then([&] {
            if (c.tip) typeInto(dialog, dialog.getTipField(), c.tip);
            if (c.refund) typeInto(dialog, dialog.getRefundField(), c.refund);
            // Chosen in every case, so that a refusal cannot come from a missing employee.
            dialog.getEmployeeSelector().selectValue(ann);
            dialog.getOkButton().fireAction();
            open = isOpen(&dialog);
            if (open) dialog.cancelAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(dialog.getResult(), c.result);
        EXPECT_EQ(open, c.result == 0);
        if (c.result == 1) {
            EXPECT_TRUE(messages.boxes.empty());
            // Allows for the binary remainder of the subtraction.
            EXPECT_NEAR(dialog.getRefund(), c.refundRead, 1e-9);
            continue;
        }
        // Exactly one box, checked before it is indexed.
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, "Neither the tip nor the refund amount may be below zero");
        EXPECT_EQ(messages.boxes[0].caption, "Invalid Amount");
    }
}

// Enter is pressed on the untouched proposal, an empty tip and the full 10.00 as refund, so it is
// accepted without an employee.
TEST_F(OverPayment, EscapeAndTheCloseBoxLeaveResultZeroAndEnterAccepts) {
    struct Case {
        const char* name;
        int key; // 0: the close box
        int result;
    };
    for (const Case& c :
         std::vector<Case>{{"escape", zekKey::Escape, 0}, {"close box", 0, 0}, {"enter", zekKey::Enter, 1}}) {
        App_OverPaymentAllocationDialog dialog(50, 60);
        then([&] {
            // The dialog's own window, the newest one while it is shown. Keys and the close
            // message go through it and not through the dialog's methods.
            FakeNativeWindow* window = scope.platform.live.back();
            if (c.key)
                window->key(c.key);
            else
                window->deliver(NativeMessage{NativeMessageKind::Close});
        });
        dialog.showModal(&owner);
        EXPECT_EQ(dialog.getResult(), c.result) << c.name;
    }
}

} // namespace
