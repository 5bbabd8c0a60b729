/*
 * Adds up payments, refunds and expenses of a period at the current location. Each public sum
 * picks a PeriodTable and hands it to periodTotal, which builds the select, lets appendConditions
 * add the table and the shared conditions, and reads one value through openSalesCursor. The totals
 * by payment method use the same conditions and add a grouping, so their rows are chosen exactly
 * as for the payments total.
 */
#include "app/sales/periodSums.h"

#include "database/ReadOnlyCursor.h"
#include "database/sqlForms.h"
#include "database/zekDatabase.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"

namespace {

// Table and column names cannot be bound as values, so they are joined into the statement's text.
// They must therefore stay fixed names from the code, while whatever a caller passes in goes
// through a question mark.
struct PeriodTable {
    const char16_t* table;
    const char16_t* summed;
    const char16_t* date;
    const char16_t* customer;
    const char16_t* employee;
    const char16_t* result;
};

const PeriodTable kPayments{u"OrderPayment", u"PaymentAmount", u"PaymentDate",
                            u"CustomerID",   u"EmployeeID",    u"PaymentsTotal"};
const PeriodTable kRefunds{u"Refund",     u"RefundAmount", u"RefundDate",
                           u"CustomerID", u"EmployeeID",   u"RefundsTotal"};
// Expenses are dated by their last update, and the customer and employee filters fall on the
// receiver and the payer.
const PeriodTable kExpenses{u"Expense",  u"PaymentAmount", u"lastupdatedate",
                            u"PaidToID", u"PaidByID",      u"ExpensesTotal"};

// " WHERE" and the period, customer, employee and location conditions, their values bound.
void appendConditions(SqlStatement& sql, const PeriodTable& t, const zekString& from, const zekString& to,
                      const zekString& customerId, const zekString& employeeId) {
    sql.text.append(u" FROM ").append(t.table).append(u" WHERE ");
    // The date columns hold days only; on the first day the row's stamp tells a second shift of
    // that day from the first one's money.
    sql.text.append(u"(")
        .append(t.date)
        .append(u">? or (")
        .append(t.date)
        .append(u"=? and updatedatetime>=?))");
    sql.text.append(u" and ").append(t.date).append(u"<=?");
    // The order of the pushes must follow the question marks. For a lower bound of 20240105143000
    // the day 20240105 is bound twice and then the full stamp: a row dated 20240106 passes by its
    // date, one dated 20240105 only if stamped at 14:30 or later.
    sql.values.push_back(SqlValue::ofText(from.left(8)));
    sql.values.push_back(SqlValue::ofText(from.left(8)));
    sql.values.push_back(SqlValue::ofText(from));
    // Cut to the day as well, since a day column is compared; the time in the upper bound has no
    // effect.
    sql.values.push_back(SqlValue::ofText(to.left(8)));
    if (customerId.length() > 0) {
        sql.text.append(u" AND ").append(t.customer).append(u"=?");
        sql.values.push_back(SqlValue::ofText(customerId));
    }
    // The number is parsed for this test only; what is bound is the text as given.
    if (employeeId.toInt64() > 0) {
        sql.text.append(u" and ").append(t.employee).append(u"=?");
        sql.values.push_back(SqlValue::ofText(employeeId));
    }
    sql.text.append(u" AND locationid=?");
    sql.values.push_back(SqlValue::ofText(salesLocationId()));
}

double periodTotal(const PeriodTable& t, const zekString& from, const zekString& to,
                   const zekString& customerId, const zekString& employeeId) {
    // The select list ends without a blank because appendConditions begins its text with one.
    SqlStatement sql(zekString(u"select sum(") + t.summed + u") as " + t.result);
    appendConditions(sql, t, from, to, customerId, employeeId);
    ReadOnlyCursor cursor;
    if (!openSalesCursor(cursor, sql) || !cursor.moveNext()) return 0;
    // Read by position, so the result name in the table entry can change without touching this
    // line.
    return cursor.getFieldValueAt(0).toDouble();
}

} // namespace

zekString salesLocationId() {
    // The fallback to location 1 covers both a missing database and one that is no zekDatabase.
    if (auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase())) return db->getLocationId();
    return zekString(u"1");
}

int openSalesCursor(ReadOnlyCursor& cursor, const SqlStatement& sql) {
    IDatabase* db = getRecordDatabase();
    if (db == nullptr) return 0;
    return cursor.open(recordNativeConnection(), db->GetConnectionType(), sql);
}

double sumPaymentsInPeriod(const zekString& from, const zekString& to, const zekString& customerId,
                           const zekString& employeeId) {
    return periodTotal(kPayments, from, to, customerId, employeeId);
}

double sumRefundsInPeriod(const zekString& from, const zekString& to, const zekString& customerId,
                          const zekString& employeeId) {
    return periodTotal(kRefunds, from, to, customerId, employeeId);
}

double sumExpensesInPeriod(const zekString& from, const zekString& to, const zekString& customerId,
                           const zekString& employeeId) {
    return periodTotal(kExpenses, from, to, customerId, employeeId);
}

std::vector<zekProperty> sumPaymentsByMethodInPeriod(const zekString& from, const zekString& to,
                                                     const zekString& customerId,
                                                     const zekString& employeeId) {
    std::vector<zekProperty> entries;
    SqlStatement sql(zekString(u"select PaymentMethodName,sum(PaymentAmount) as PaymentsTotal"));
    // The location condition as for the totals: another shop's payments are not in this drawer.
    appendConditions(sql, kPayments, from, to, customerId, employeeId);
    // Grouping has to come after the WHERE conditions, so it is added once appendConditions has
    // finished.
    sql.text.append(u" GROUP BY PaymentMethodName");
    ReadOnlyCursor cursor;
    // A statement that does not open gives the same empty list as a period without payments;
    // callers cannot tell the two apart.
    if (!openSalesCursor(cursor, sql)) return entries;
    while (cursor.moveNext()) {
        zekProperty entry;
        entry.key = cursor.getFieldValueAt(0);
        entry.value = cursor.getFieldValueAt(1).toDouble();
        entries.push_back(entry);
    }
    return entries;
}
