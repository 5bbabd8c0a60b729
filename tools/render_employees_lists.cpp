// The labor records, the payroll register and the commission payments, each list over a few
// weeks of seeded rows and each entry form with one row in it.
#include "app/employees/App_CommissionsPaymentsDialog.h"
#include "app/employees/ClockInOutDialog.h"
#include "app/employees/PayrollDialog.h"
#include "foundation/dates.h"
#include "records/core/Employee.h"
#include "tools/renderEmployees.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"

#include <string>
#include <vector>

namespace {

// Paints three lists of employee records and, for each, the entry form holding one of its rows.
// paintLists has seedEmployees fill a vector of ids, and seedRows hands those out to shifts,
// payroll entries and commission payments, so it needs at least three ids. In each block the list
// is painted first, then listedRow takes a row from its panel to load the form. Seeding stops at
// the first record that cannot be saved, and then nothing is painted.
bool seedRows(RenderedProgram& program, const std::vector<zekString>& ids) {
    zekString message;
    const struct {
        int day;
        const char16_t *in, *outTime;
        int overnight;
    } shifts[] = {{1, u"0800", u"1630", 0},
                  {1, u"0900", u"1745", 0},
                  {2, u"2200", u"0600", 1},
                  {3, u"0815", u"1200", 0},
                  {4, u"0830", u"", 0}};
    int n = 0;
    for (const auto& s : shifts) {
        ClockInOutRecord shift;
        // Deals the shifts out in turn: the five go to employees 0, 1, 2, 0 and 1. The open shift
        // on day 4 is thus employee 1's second.
        shift.ClockedInEmployeeID = ids[static_cast<size_t>(n++ % 3)];
        shift.ClockedOutEmployeeID = u"0";
        shift.ClockInDate = dayOfThisMonth(s.day);
        shift.ClockInTime = s.in;
        // An empty end time marks a shift still running, which gets neither a clock-out date nor a
        // time.
        if (*s.outTime) {
            shift.ClockOutDate = shift.ClockInDate;
            // addDaysToYmd changes the date in place. The shift from 2200 on day 2 ends at 0600 on
            // day 3; without the extra day it would end before it began.
            if (s.overnight) addDaysToYmd(shift.ClockOutDate, 1);
            shift.ClockOutTime = s.outTime;
        }
        if (!program.saved(shift.save(message), message, "a shift")) return false;
    }
    for (int i = 0; i < 3; ++i) {
        PayrollRecord pay;
        pay.EmployeeID = ids[static_cast<size_t>(i)];
        pay.PaymentDate = dayOfThisMonth(1 + i);
        pay.ReferenceNumber = zekString(u"CHK-10") + zekString::fromInt(40 + i);
        pay.GrossPay = 1850 + 125.5 * i;
        pay.Deduction1Name = u"Federal Tax";
        // The deductions are 15, 6.2 and 1.45 percent of the gross pay, to about a cent. A change
        // to the gross formula needs the matching change in all three.
        pay.Deduction1Amount = 277.5 + 18.83 * i;
        pay.Deduction2Name = u"Social Security";
        pay.Deduction2Amount = 114.7 + 7.78 * i;
        pay.Deduction3Name = u"Medicare";
        pay.Deduction3Amount = 26.83 + 1.82 * i;
        // Worked out last, from the fields set above. The first entry gives 1850 - 277.50 - 114.70
        // - 26.83 = 1430.97.
        pay.NetPay = pay.GrossPay - pay.Deduction1Amount - pay.Deduction2Amount - pay.Deduction3Amount;
        if (!program.saved(pay.save(message), message, "a payroll entry")) return false;
    }
    const char16_t* notes[] = {u"November sales", u"Phone activations", u"Accessories bonus"};
    for (int i = 0; i < 3; ++i) {
        CommissionsPayment payment;
        // Days 2, 5 and 8 of this month, with amounts of 145.25, 205.25 and 265.25.
        payment.PaymentDate = dayOfThisMonth(2 + 3 * i);
        payment.PaymentAmount = 145.25 + 60 * i;
        payment.PaidByEmployeeID = ids[static_cast<size_t>(i)];
        payment.ReferenceNumber = zekString(u"CHQ ") + zekString::fromInt(2201 + i);
        payment.Note = notes[i];
        if (!program.saved(payment.save(message), message, "a commission payment")) return false;
    }
    return true;
}

bool paintLists(RenderedProgram& program, const std::string& folder) {
    std::vector<zekString> ids;
    if (!seedEmployees(program, ids) || !seedRows(program, ids)) return false;
    bool ok = true;
    {
        ClockInOutDialog labor;
        // &= does not short-circuit, so each picture is attempted whatever happened to those
        // before it.
        ok &= renderDialog(labor, folder + "/labor-records.png");
        ClockInOutEntryDialog entry;
        entry.loadFrom(listedRow<ClockInOutRecord>(labor.panel));
        ok &= renderDialog(entry, folder + "/labor-record-entry.png");
    }
    {
        PayrollDialog payroll;
        ok &= renderDialog(payroll, folder + "/payroll-register.png");
        PayrollEntryDialog entry;
        entry.loadFrom(listedRow<PayrollRecord>(payroll.panel));
        ok &= renderDialog(entry, folder + "/payroll-entry.png");
    }
    {
        // The braces are needed: in parentheses, two zekString() arguments would be read as the
        // declaration of a function.
        App_CommissionsPaymentsDialog commissions{zekString(), zekString()};
        ok &= renderDialog(commissions, folder + "/commission-payments.png");
        App_CommissionsPaymentFormDialog form;
        form.loadFrom(listedRow<CommissionsPayment>(commissions.panel));
        ok &= renderDialog(form, folder + "/commissions-payment.png");
    }
    return ok;
}

// Adds the painter during static initialisation, so no other code has to name paintLists.
const bool registered = addEmployeeScreenPainter("lists", paintLists);

} // namespace
