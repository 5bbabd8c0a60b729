// The labor records and the payroll register over a year of 100 employees (36,500 shifts and
// 2,600 payments): each list opened on the year and every row walked as the grid shows it (the
// employee's name looked up, dates, times, a shift's total minutes, amounts), against one bare
// prepared statement per list reading the same rows and computing the same texts, in the same run;
// prints both times and their ratio per list (goal: within 2x).
//
//   bench_employee_lists [employees] [days]
//
// Defaults 100 employees and 365 days; one shift per employee and day, a payment per employee
// every 14 days. Each side takes the best of five, the two taking turns. Numbers are printed with
// the C locale, which this program never changes.
#include "app/employees/ClockInOutDialog.h"
#include "app/employees/PayrollDialog.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/Employee.h"
#include "records/operations/ClockInOutRecord.h"
#include "records/operations/PayrollRecord.h"
#include "ui/windowing/zekApplication.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>

namespace {

constexpr int kRounds = 5;
const char16_t* const kFirstDay = u"20250101";

// Employees, shifts and payments in one transaction. Shifts start between 07:00 and 09:54; one in
// 20 runs past midnight, one in 50 is still open.
bool seed(zekDatabase& db, int employees, int days) {
    if (!Employee::createSchema(&db) || !ClockInOutRecord::createSchema(&db) ||
        !PayrollRecord::createSchema(&db))
        return false;
    const std::string e = std::to_string(employees);
    const std::string shifts = std::to_string(static_cast<long long>(employees) * days);
    const std::string payments = std::to_string(static_cast<long long>(employees) * std::max(1, days / 14));
    const std::string numbers =
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ";
    const std::string day = "strftime('%Y%m%d', '2025-01-01', '+' || (i / " + e + ") || ' days')";
    const std::string statements[] = {
        "BEGIN",
        "INSERT INTO Employee(zekuid,NativeID,updatedatetime,locationid,isactive,FirstName,LastName,"
        "LocationNumber) " +
            numbers + e +
            ") SELECT 'E' || i, i, printf('2024%010d', i), '1', 'Y', 'First' || i, 'Last' || i, '1' FROM n",
        "INSERT INTO ClockInOutRecord(zekuid,NativeID,updatedatetime,locationid,isactive,ClockedInEmployeeID,"
        "ClockedOutEmployeeID,ClockInDate,ClockInTime,ClockOutDate,ClockOutTime) " +
            numbers + shifts + ") SELECT 'S' || i, i, printf('2025%010d', i), '1', 'Y', 'E' || (i % " + e +
            "), '', " + day + ", printf('%02d%02d', 7 + i % 3, i % 55), " +
            "CASE WHEN i % 50 = 7 THEN '' WHEN i % 20 = 3 THEN strftime('%Y%m%d', '2025-01-01', '+' || (i "
            "/ " +
            e + " + 1) || ' days') ELSE " + day + " END, " +
            "CASE WHEN i % 50 = 7 THEN '' WHEN i % 20 = 3 THEN '0130' ELSE printf('%02d%02d', 15 + i % 4, i "
            "% 59) END "
            "FROM n",
        "INSERT INTO PayrollRecord(zekuid,NativeID,updatedatetime,locationid,isactive,EmployeeID,PaymentDate,"
        "ReferenceNumber,GrossPay,Deduction1Name,Deduction1Amount,NetPay) " +
            numbers + payments + ") SELECT 'P' || i, i, printf('2025%010d', i), '1', 'Y', 'E' || (i % " + e +
            "), strftime('%Y%m%d', '2025-01-10', '+' || (14 * (i / " + e + ")) || ' days'), 'CHK' || i, " +
            "printf('%.2f', 1000 + i % 500 + 0.25), 'Tax', printf('%.2f', 200 + i % 100), " +
            "printf('%.2f', 800 + i % 400 + 0.25) FROM n",
        "COMMIT"};
    return runStatements(db, statements);
}

struct Walk {
    double ms = 0;
    std::int64_t rows = -1;
    // Text units shown, so both sides are seen to produce the same texts.
    std::int64_t units = 0;
};

// Reloads the list on the year and formats every cell of every row as the grid shows it.
Walk throughList(RecordListPanel& panel, const zekString& lastDay) {
    const BenchClock::time_point start = BenchClock::now();
    panel.fromDate = kFirstDay;
    panel.toDate = lastDay;
    panel.refreshList();
    Walk walk;
    walk.rows = panel.list.getRowCount();
    const int columns = panel.list.getColumnCount();
    for (std::int64_t row = 0; row < walk.rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            zekString text;
            panel.list.formatCellValue(row, column, true, text);
            walk.units += text.length();
        }
    }
    walk.ms = millisecondsSince(start);
    return walk;
}

// The names the list's look-up shows, read bare.
std::unordered_map<std::u16string, zekString> employeeNames(zekDatabase& db) {
    std::unordered_map<std::u16string, zekString> names;
    ReadOnlyCursor cursor;
    if (!cursor.open(db.getNativeConnection(), db.GetConnectionType(),
                     zekString(u"SELECT zekuid, FirstName FROM Employee WHERE isactive <> 'N'")))
        return names;
    while (cursor.moveNext()) names[cursor.getFieldValueAt(0).cStr()] = cursor.getFieldValueAt(1);
    return names;
}

// One statement over the year's rows in the list's order; each row's texts come from format.
Walk bare(zekDatabase& db, const zekString& sql, const zekString& lastDay,
          const std::function<std::int64_t(ReadOnlyCursor&,
                                           const std::unordered_map<std::u16string, zekString>&)>& format) {
    const BenchClock::time_point start = BenchClock::now();
    const auto names = employeeNames(db);
    SqlStatement statement{sql};
    statement.values = {SqlValue::ofText(kFirstDay), SqlValue::ofText(lastDay),
                        SqlValue::ofText(db.getLocationId())};
    ReadOnlyCursor cursor;
    Walk walk;
    if (!cursor.open(db.getNativeConnection(), db.GetConnectionType(), statement)) return walk;
    walk.rows = 0;
    while (cursor.moveNext()) {
        walk.units += format(cursor, names);
        ++walk.rows;
    }
    walk.ms = millisecondsSince(start);
    return walk;
}

zekString nameOf(const std::unordered_map<std::u16string, zekString>& names, const zekString& id) {
    const auto found = names.find(id.cStr());
    return found == names.end() ? id : found->second;
}

// The shown columns, or every column of the row as the list's record set reads it.
zekString selectList(bool wholeRows, const char16_t* shown) {
    return zekString(u"SELECT ") + (wholeRows ? zekString(u"*") : zekString(shown));
}

Walk bareShifts(zekDatabase& db, const zekString& lastDay, bool wholeRows) {
    return bare(
        db,
        selectList(wholeRows, u"ClockedInEmployeeID, ClockInDate, ClockInTime, ClockOutDate, ClockOutTime") +
            u" FROM ClockInOutRecord WHERE ClockInDate >= ? AND ClockInDate <= ? AND locationid = ? AND "
            u"(isactive IS NULL OR isactive <> 'N') ORDER BY ClockInDate",
        lastDay, [](ReadOnlyCursor& row, const auto& names) {
            const zekString inDate = row.getFieldValue(u"ClockInDate");
            const zekString inTime = row.getFieldValue(u"ClockInTime");
            const zekString outDate = row.getFieldValue(u"ClockOutDate");
            const zekString outTime = row.getFieldValue(u"ClockOutTime");
            return static_cast<std::int64_t>(
                nameOf(names, row.getFieldValue(u"ClockedInEmployeeID")).length() +
                formatDateForDisplay(inDate).length() + formatHhmm(inTime).length() +
                clockOutText(outDate, outTime, false).length() +
                clockOutText(outDate, outTime, true).length() +
                shiftLengthText(inDate, inTime, outDate, outTime).length());
        });
}

Walk barePayments(zekDatabase& db, const zekString& lastDay, bool wholeRows) {
    return bare(db,
                selectList(wholeRows, u"PaymentDate, EmployeeID, GrossPay, NetPay") +
                    u" FROM PayrollRecord WHERE PaymentDate >= ? AND PaymentDate <= ? AND locationid = ? AND "
                    u"(isactive IS NULL OR isactive <> 'N') ORDER BY PaymentDate",
                lastDay, [](ReadOnlyCursor& row, const auto& names) {
                    return static_cast<std::int64_t>(
                        formatDateForDisplay(row.getFieldValue(u"PaymentDate")).length() +
                        nameOf(names, row.getFieldValue(u"EmployeeID")).length() +
                        zekString::fromDouble(row.getFieldValue(u"GrossPay").toDouble(-1), 2).length() +
                        zekString::fromDouble(row.getFieldValue(u"NetPay").toDouble(-1), 2).length());
                });
}

// Best of the rounds, the sides taking turns; 1 when they listed different rows or texts. The
// ratio is taken against the bare statement reading whole rows, as the list's record set does;
// the one reading only the shown columns is printed beside it.
int compare(const char* name, RecordListPanel& panel, const zekString& lastDay,
            Walk (*bareWalk)(zekDatabase&, const zekString&, bool), zekDatabase& db) {
    Walk best[3];
    int result = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Walk walks[3] = {throughList(panel, lastDay), bareWalk(db, lastDay, true),
                               bareWalk(db, lastDay, false)};
        for (int side = 0; side < 3; ++side) {
            if (walks[side].rows != walks[0].rows || walks[side].units != walks[0].units) {
                std::fprintf(
                    stderr, "%s: the list showed %lld rows (%lld units), a bare statement %lld (%lld)\n",
                    name, static_cast<long long>(walks[0].rows), static_cast<long long>(walks[0].units),
                    static_cast<long long>(walks[side].rows), static_cast<long long>(walks[side].units));
                result = 1;
            }
            if (round == 0 || walks[side].ms < best[side].ms) best[side] = walks[side];
        }
    }
    const auto ratio = [&](int side) { return best[side].ms > 0 ? best[0].ms / best[side].ms : 0.0; };
    std::printf("%s, %lld rows: list %.2f ms, bare statement %.2f ms, ratio %.2f (goal: within 2); "
                "shown columns only: %.2f ms, ratio %.2f\n",
                name, static_cast<long long>(best[0].rows), best[0].ms, best[1].ms, ratio(1), best[2].ms,
                ratio(2));
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const int employees = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const int days = argc > 2 ? std::max(1, std::atoi(argv[2])) : 365;
    const BenchFolder folder("zeklistsbench");
    if (folder.path.empty()) return 1;
    zekDatabase db;
    if (!db.createDatabase(zekString::utf8ToWide(folder.path + "/bench.db"), u"", u"", u"", u"", u"", 0))
        return fail("createDatabase", db);
    const BenchClock::time_point start = BenchClock::now();
    if (!seed(db, employees, days)) return fail("seeding", db);
    std::printf("%d employees, %lld shifts and %lld payments seeded in %.0f ms\n", employees,
                static_cast<long long>(employees) * days,
                static_cast<long long>(employees) * std::max(1, days / 14), millisecondsSince(start));
    zekString lastDay = kFirstDay;
    addDaysToYmd(lastDay, days - 1);
    getApplication().setDatabase(&db);
    int result = 0;
    {
        ClockInOutDialog labor;
        PayrollDialog payroll;
        result |= compare("labor records", labor.panel, lastDay, bareShifts, db);
        result |= compare("payroll register", payroll.panel, lastDay, barePayments, db);
    }
    getApplication().setDatabase(nullptr);
    db.close();
    return result;
}
