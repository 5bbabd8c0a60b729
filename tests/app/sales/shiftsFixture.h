#pragma once

// The shift, drawer, tip, certificate and promotion screens over the shell's schema-built SQLite
// file, the built-in administrator logged in, with rows written straight into the tables the
// period sums read and the cashier's password answered in the prompt.

#include "app/employees/editorFixture.h"
#include "records/core/PaymentMethod.h"
#include "ui/dialogs/zekGetStringDialog.h"

#include <string>

namespace shiftstest {

using shelltest::utf8;

class ShiftsTest : public editortest::EditorTest {
protected:
    // One row of a table the period sums read, at a location ("1" is this one). The moment is the
    // row's stamp (17 digits), its first eight digits the row's date.
    void payment(const std::string& moment, double amount, const std::string& method,
                 const std::string& employee, const std::string& location = "1") {
        row("OrderPayment", "PaymentDate", moment, "PaymentAmount, PaymentMethodName, EmployeeID",
            number(amount) + "," + quote(method) + "," + quote(employee), location);
    }
    void refund(const std::string& moment, double amount, const std::string& employee,
                const std::string& location = "1") {
        row("Refund", "RefundDate", moment, "RefundAmount, EmployeeID",
            number(amount) + "," + quote(employee), location);
    }
    void expense(const std::string& moment, double amount, const std::string& employee,
                 const std::string& location = "1") {
        row("Expense", "lastupdatedate", moment, "PaymentAmount, PaidByID",
            number(amount) + "," + quote(employee), location);
    }
    void method(const char16_t* name, const zekString& type) {
        PaymentMethod m;
        m.Name = name;
        m.PaymentType = type;
        zekString message;
        ASSERT_EQ(m.validateAndSave(message), 1) << utf8(message);
    }
    // The next password prompt gets the text and OK.
    void thenCashierPassword(const char16_t* password) {
        then([this, password] {
            auto* prompt = top<zekGetStringDialog>();
            ASSERT_NE(prompt, nullptr);
            prompt->getTextField().setText(password);
            prompt->getOkButton().fireAction();
        });
    }
    std::string boxes() const {
        std::string out;
        for (const apptest::MessageLog::Box& box : messages.boxes) out += (out.empty() ? "" : "|") + box.text;
        return out;
    }

    static std::string quote(const std::string& text) { return "'" + text + "'"; }
    static std::string number(double value) { return std::to_string(value); }

private:
    void row(const std::string& table, const std::string& dateColumn, const std::string& moment,
             const std::string& columns, const std::string& values, const std::string& location) {
        const std::string n = std::to_string(++rows);
        sql("INSERT INTO " + table + " (zekuid, NativeID, locationid, isactive, updatedatetime, " +
            dateColumn + ", " + columns + ") VALUES ('" + table + n + "', '" + n + "', " + quote(location) +
            ", 'Y', " + quote(moment) + ", " + quote(moment.substr(0, 8)) + ", " + values + ")");
    }
    int rows = 0;
};

} // namespace shiftstest
