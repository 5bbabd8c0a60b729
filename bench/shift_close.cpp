// The cashier shift close's period sums over 10,000 sales: the payments grouped by method, and the
// payments, refunds and expenses totals of the shift's period for one cashier at this location,
// against the same four statements run on bare SQLite (prepared, bound, stepped), in the same run;
// prints both times and their ratio (goal: within 1.5x).
//
//   bench_shift_close [sales]
//
// Default 10,000 sales over 100 days by 10 cashiers at two locations, each with one payment (one
// of four methods); one sale in ten has a refund and one in twenty an expense. Each side takes the
// best of five, the two taking turns. Numbers are printed with the C locale.
#include "app/sales/periodSums.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/zekDatabase.h"
#include "records/core/Expense.h"
#include "records/core/OrderPayment.h"
#include "records/core/Refund.h"
#include "records/core/recordContext.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Each round times both sides once. The ratio at the end sets the fastest time of one side against
// the fastest of the other.
constexpr int kRounds = 5;
// The shift starts at noon of the tenth day; the period runs to the close's far upper bound.
const char16_t* const kShiftStart = u"20250110120000000";
// bareStep binds the same bounds as its own literals: the first eight digits of each as the day,
// and the whole start as the stamp. A change to either constant has to be made there too, or
// same() reports a difference.
const char16_t* const kUpperBound = u"22001231235959999";
// With this cashier the payments are those of sales 3, 13, 23 and so on. Sale 13, for example, is
// 8.25 paid as 'cash' on 20250114 at location 1.
const char* const kCashier = "3";

// Creates only the three tables the sums read, then fills them from one counter i that runs from 0
// to sales - 1. False when a table or a statement fails.
bool seed(zekDatabase& db, int sales) {
    if (!OrderPayment::createSchema(&db) || !Refund::createSchema(&db) || !Expense::createSchema(&db))
        return false;
    const std::string n = std::to_string(sales);
    // Left open at the limit: each insert appends the count and the closing parenthesis. With a
    // count of 3 the rows are 0, 1 and 2.
    const std::string numbers =
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ";
    // Day 0 is 20250101, so sales 9, 109, 209 and so on fall on 20250110, the day the shift
    // starts.
    const std::string day = "strftime('%Y%m%d', '2025-01-01', '+' || (i % 100) || ' days')";
    // Stamped in the morning or the afternoon, so the shift's first day splits at its start.
    const std::string stamp = day + " || CASE WHEN i % 2 = 0 THEN '080000000' ELSE '160000000' END";
    // One transaction around all the inserts, so that the file is committed once. Refunds and
    // expenses take their employee from i / 10 and i / 20, because i % 10 is 0 on each of their
    // rows: sale 30 gives a refund of 16.00 to employee 3.
    const std::string statements[] = {
        "BEGIN",
        "INSERT INTO OrderPayment(zekuid,NativeID,locationid,isactive,PaymentDate,PaymentAmount,"
        "PaymentMethodName,EmployeeID,CustomerID,updatedatetime) " +
            numbers + n + ") SELECT 'P' || i, i, CASE WHEN i % 7 = 0 THEN '2' ELSE '1' END, 'Y', " + day +
            ", 5 + (i % 300) * 0.25, CASE i % 4 WHEN 0 THEN 'Cash' WHEN 1 THEN 'cash' WHEN 2 THEN 'Visa' "
            "ELSE 'Check' END, (i % 10) || '', 'C' || (i % 500), " +
            stamp + " FROM n",
        "INSERT INTO "
        "Refund(zekuid,NativeID,locationid,isactive,RefundDate,RefundAmount,EmployeeID,CustomerID,"
        "updatedatetime) " +
            numbers + n + ") SELECT 'R' || i, i, CASE WHEN i % 7 = 0 THEN '2' ELSE '1' END, 'Y', " + day +
            ", 1 + (i % 40) * 0.5, ((i / 10) % 10) || '', 'C' || (i % 500), " + stamp +
            " FROM n WHERE i % 10 = 0",
        "INSERT INTO "
        "Expense(zekuid,NativeID,locationid,isactive,lastupdatedate,PaymentAmount,PaidByID,PaidToID,"
        "updatedatetime) " +
            numbers + n + ") SELECT 'X' || i, i, CASE WHEN i % 7 = 0 THEN '2' ELSE '1' END, 'Y', " + day +
            ", 2 + (i % 30), ((i / 20) % 10) || '', 'S' || (i % 20), " + stamp + " FROM n WHERE i % 20 = 0",
        "COMMIT"};
    return runStatements(db, statements);
}

// What one side found in one round, with the time it took. Both sides fill the same fields, so
// that same() can compare them.
struct Sums {
    double ms = 0;
    // cash and other split by method the rows that payments sums in one figure.
    double cash = 0, other = 0, payments = 0, refunds = 0, expenses = 0;
    // Groups returned, which also catches a method split differently while the amounts still
    // agree.
    int methods = 0;
};

// Leaves ms out, since the times are meant to differ. Amounts within half a cent count as equal:
// 10.00 matches 10.004 but not 10.01.
bool same(const Sums& a, const Sums& b) {
    auto close = [](double x, double y) { return std::fabs(x - y) < 0.005; };
    return a.methods == b.methods && close(a.cash, b.cash) && close(a.other, b.other) &&
           close(a.payments, b.payments) && close(a.refunds, b.refunds) && close(a.expenses, b.expenses);
}

// Needs the record database set first, as the period functions are given no connection. The clock
// also covers the conversion of the cashier's text and the sorting into cash and other.
Sums throughLayer() {
    const BenchClock::time_point start = BenchClock::now();
    Sums sums;
    const zekString cashier = zekString::utf8ToWide(kCashier);
    for (const zekProperty& entry :
         sumPaymentsByMethodInPeriod(kShiftStart, kUpperBound, zekString(), cashier)) {
        ++sums.methods;
        (entry.key.equalsNoCase(u"Cash") ? sums.cash : sums.other) += entry.value;
    }
    // Asked for separately although cash plus other would give it: the bare side runs this
    // statement too, and the ratio holds only while both do the same work.
    sums.payments = sumPaymentsInPeriod(kShiftStart, kUpperBound, zekString(), cashier);
    sums.refunds = sumRefundsInPeriod(kShiftStart, kUpperBound, zekString(), cashier);
    sums.expenses = sumExpensesInPeriod(kShiftStart, kUpperBound, zekString(), cashier);
    sums.ms = millisecondsSince(start);
    return sums;
}

// The same statements straight on SQLite: prepared, the bounds, cashier and location bound.
double bareStep(sqlite3* db, const char* sql, bool grouped, Sums& sums) {
    sqlite3_stmt* statement = nullptr;
    // Stays 0 for the grouped statement, whose results go straight into sums.
    double total = 0;
    // No seeded amount is negative, so a total of -1 cannot pass for a real sum.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return -1;
    // The six values follow the order of the placeholders in all four statements: day, day, stamp,
    // last day, cashier, location. On 20250110 a row stamped 160000000 counts and one stamped
    // 080000000 does not; later days count whatever their stamp. SQLITE_STATIC is enough because
    // the texts outlive the statement.
    sqlite3_bind_text(statement, 1, "20250110", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, "20250110", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 3, "20250110120000000", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 4, "22001231", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 5, kCashier, -1, SQLITE_STATIC);
    // Leaves out the sales whose number divides by 7, which seed puts at location 2.
    sqlite3_bind_text(statement, 6, "1", -1, SQLITE_STATIC);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        if (grouped) {
            ++sums.methods;
            // Copied because SQLite's pointer is good only until the next step. It must not be
            // null, which holds as seed names a method on every payment. Either case of the first
            // letter is accepted, which covers both seeded spellings of cash.
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const bool cash =
                name.size() == 4 && (name[0] == 'C' || name[0] == 'c') && name.substr(1) == "ash";
            (cash ? sums.cash : sums.other) += sqlite3_column_double(statement, 1);
        } else {
            // A sum without GROUP BY returns one row even when nothing matches; its NULL is read
            // here as 0.
            total = sqlite3_column_double(statement, 0);
        }
    }
    // Preparing and finalizing happen on every call, so their cost is part of the bare time.
    sqlite3_finalize(statement);
    return total;
}

// Runs the statements in the same order as throughLayer, so that each side meets the tables alike.
Sums bare(sqlite3* db) {
    const BenchClock::time_point start = BenchClock::now();
    Sums sums;
    // The return value is not needed: the call adds to cash, other and methods itself.
    bareStep(db,
             "select PaymentMethodName,sum(PaymentAmount) as PaymentsTotal FROM OrderPayment WHERE "
             "(PaymentDate>? or (PaymentDate=? and updatedatetime>=?)) and PaymentDate<=? and EmployeeID=? "
             "AND locationid=? GROUP BY PaymentMethodName",
             true, sums);
    sums.payments =
        bareStep(db,
                 "select sum(PaymentAmount) FROM OrderPayment WHERE (PaymentDate>? or (PaymentDate=? and "
                 "updatedatetime>=?)) and PaymentDate<=? and EmployeeID=? AND locationid=?",
                 false, sums);
    sums.refunds = bareStep(db,
                            "select sum(RefundAmount) FROM Refund WHERE (RefundDate>? or (RefundDate=? and "
                            "updatedatetime>=?)) and RefundDate<=? and "
                            "EmployeeID=? AND locationid=?",
                            false, sums);
    // An expense has its day in lastupdatedate and its cashier in PaidByID, so only the column
    // names differ from the statements above.
    sums.expenses =
        bareStep(db,
                 "select sum(PaymentAmount) FROM Expense WHERE (lastupdatedate>? or (lastupdatedate=? and "
                 "updatedatetime>=?)) and lastupdatedate<=? and PaidByID=? AND locationid=?",
                 false, sums);
    sums.ms = millisecondsSince(start);
    return sums;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, so there is always a sale to seed.
    const int sales = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const BenchFolder folder("zekshiftbench");
    if (folder.path.empty()) return 1;
    const std::string file = folder.path + "/bench.db";
    zekDatabase db;
    if (!db.createDatabase(zekString::utf8ToWide(file), u"", u"", u"", u"", u"", 0))
        return fail("createDatabase", db);
    const BenchClock::time_point start = BenchClock::now();
    if (!seed(db, sales)) return fail("seeding", db);
    // Rounded up because sale 0 has both a refund and an expense: 25 sales give 3 refunds (0, 10,
    // 20) and 2 expenses (0, 20).
    std::printf("%d sales with payments, %d refunds and %d expenses seeded in %.0f ms\n", sales,
                (sales + 9) / 10, (sales + 19) / 20, millisecondsSince(start));
    setRecordDatabase(&db);
    // A second connection to the same file, opened once the seeding is committed, so both sides
    // read the same rows.
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 1;
    // Index 0 is the record layer, index 1 the bare statements, as in sides below.
    Sums best[2];
    int result = 0;
    for (int round = 0; round < kRounds; ++round) {
        // A braced list is evaluated from left to right, so the record layer goes first in every
        // round.
        const Sums sides[2] = {throughLayer(), bare(raw)};
        if (!same(sides[0], sides[1])) {
            std::fprintf(stderr,
                         "the close's sums (%.2f cash, %.2f other, %.2f refunds, %.2f expenses) differ from "
                         "the bare statements' (%.2f, %.2f, %.2f, %.2f)\n",
                         sides[0].cash, sides[0].other, sides[0].refunds, sides[0].expenses, sides[1].cash,
                         sides[1].other, sides[1].refunds, sides[1].expenses);
            // The remaining rounds and the printout still follow; only the exit code tells of the
            // difference.
            result = 1;
        }
        // Round 0 is taken as it is, because the initial time of 0 could never be beaten. The
        // whole Sums is copied, so the printed amounts belong to the printed time.
        for (int side = 0; side < 2; ++side)
            if (round == 0 || sides[side].ms < best[side].ms) best[side] = sides[side];
    }
    sqlite3_close(raw);
    // Cleared before the close, so that the record layer is not left pointing at a closed
    // database.
    setRecordDatabase(nullptr);
    db.close();
    const double ratio = best[1].ms > 0 ? best[0].ms / best[1].ms : 0.0;
    std::printf(
        "shift close period sums, %d sales (cash %.2f, other %.2f, refunds %.2f, paid-outs %.2f): close "
        "%.2f ms, bare SQLite %.2f ms, ratio %.2f (goal: within 1.5)\n",
        sales, best[0].cash, best[0].other, best[0].refunds, best[0].expenses, best[0].ms, best[1].ms, ratio);
    return result;
}
