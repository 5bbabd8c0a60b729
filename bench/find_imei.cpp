// "Find IMEI" on the cellular dashboard (both loaders: the bound LIKE condition, the joined SELECT
// and the grids filled with up to 251 rows each) against the same two statements run bare on a
// cursor reading the same fields of the same rows, in the same run; prints both times and their
// ratio (goal: at most 1.2).
//
//   bench_find_imei [rows] [customers]
//
// rows: airtime payments and as many repair orders (default 100000); customers: default 10000.
// Each side takes the best of seven look-ups, the two sides taking turns. Numbers are printed
// with the C locale, which this program never changes.
#include "app/shell/dashboards/App_Dashboard_Cellphone.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "records/core/Customer.h"
#include "records/operations/AirtimePayment.h"
#include "records/operations/RepairOrder.h"
#include "ui/windowing/zekApplication.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

constexpr int kRounds = 7;
const char16_t* const kLookUp = u"4242";

// Customers, payments and repairs in one transaction. Every tenth payment has been passed on to
// the carrier (every twentieth of those with an empty reference, which counts as not passed on);
// repairs cycle through the statuses, every seventh returned to its owner. IMEIs are 15 digits;
// one row in 37 contains the look-up text, spread over every state.
bool seed(zekDatabase& db, std::int64_t rows, std::int64_t customers) {
    if (!Customer::createSchema(&db) || !AirtimePayment::createSchema(&db) || !RepairOrder::createSchema(&db))
        return false;
    const std::string n = std::to_string(rows), c = std::to_string(customers);
    const std::string imei = "CASE WHEN i % 37 = 1 THEN printf('35%05d4242%04d', i % 100000, i % 10000) "
                             "ELSE printf('35%013d', i * 7919 % 10000000000000) END";
    const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ";
    const std::string statements[] = {
        "BEGIN",
        "INSERT INTO Customer(zekuid,NativeID,updatedatetime,locationid,isactive,Name,FirstName,LastName) " +
            numbers + c +
            ") SELECT 'C' || i, i, printf('2024%010d', i), '1', 'Y', 'Customer ' || i, 'First', 'Customer ' "
            "|| i "
            "FROM n",
        "INSERT INTO AirtimePayment(zekuid,NativeID,updatedatetime,locationid,isactive,CarrierID,CustomerID,"
        "EmployeeID,IMEI,Telephone,Description,ReferenceNumber,EntryDate,PaymentAmount) " +
            numbers + n + ") SELECT 'P' || i, i, printf('2024%010d', i), '1', 'Y', 'K1', 'C' || (i % " + c +
            " + 1), '0', " + imei +
            ", printf('555%07d', i), 'Prepaid', CASE WHEN i % 10 <> 0 THEN NULL WHEN i % 200 = 0 THEN '' "
            "ELSE 'CONF' || i END, printf('2026%02d%02d', i % 12 + 1, i % 28 + 1), '25.00' FROM n",
        "INSERT INTO RepairOrder(zekuid,NativeID,updatedatetime,locationid,isactive,CarrierID,CustomerID,"
        "EmployeeID,IMEI,Telephone,Description,RepairStatus,ReturnedToOwner,EntryDate) " +
            numbers + n + ") SELECT 'R' || i, i, printf('2024%010d', i), '1', 'Y', 'K1', 'C' || (i % " + c +
            " + 1), '0', " + imei +
            ", printf('556%07d', i), 'Screen', CASE i % 5 WHEN 0 THEN 'Not Started' WHEN 1 THEN 'In "
            "Progress' "
            "WHEN 2 THEN 'Repaired' WHEN 3 THEN 'Cannot Repair' ELSE 'Returned To Owner' END, "
            "CASE WHEN i % 7 = 0 THEN 'Y' ELSE 'N' END, printf('2026%02d%02d', i % 12 + 1, i % 28 + 1) FROM "
            "n",
        "COMMIT"};
    return runStatements(db, statements);
}

struct Look {
    double ms = 0;
    std::int64_t payments = -1;
    std::int64_t repairs = -1;
};

Look throughDashboard(App_Dashboard_Cellphone& dashboard) {
    dashboard.imeiField.setText(kLookUp);
    ActionEvent press;
    press.setSourceId(dashboard.findImeiButton.getId());
    const BenchClock::time_point start = BenchClock::now();
    dashboard.actionPerformed(&press);
    Look look;
    look.ms = millisecondsSince(start);
    look.payments = dashboard.paymentGrid.getRowCount();
    look.repairs = dashboard.repairGrid.getRowCount();
    return look;
}

// The statement's first 251 rows with the fields the dashboard reads; how many came.
std::int64_t readBare(zekDatabase& db, const SqlStatement& statement,
                      std::initializer_list<const char16_t*> fields) {
    ReadOnlyCursor cursor;
    if (!cursor.open(db.getNativeConnection(), db.GetConnectionType(), statement)) return -1;
    std::int64_t count = 0, units = 0;
    while (count < App_Dashboard_Cellphone::kRowLimit && cursor.moveNext()) {
        for (const char16_t* field : fields) units += cursor.getFieldValue(field).length();
        ++count;
    }
    cursor.close();
    return units > 0 ? count : -1;
}

Look bare(zekDatabase& db) {
    const zekString pattern = zekString(u"%") + kLookUp + u"%";
    SqlStatement payments(
        u"SELECT Customer.Name AS CustomerName, AirtimePayment.* FROM AirtimePayment INNER JOIN Customer ON "
        u"Customer.zekuid = AirtimePayment.CustomerID WHERE (ReferenceNumber IS NULL OR "
        u"LENGTH(ReferenceNumber)=0) AND AirtimePayment.IMEI LIKE ? AND AirtimePayment.locationid = ? "
        u"ORDER BY AirtimePayment.EntryDate DESC");
    payments.values = {SqlValue::ofText(pattern), SqlValue::ofText(db.getLocationId())};
    SqlStatement repairs(
        u"SELECT Customer.Name AS CustomerName, RepairOrder.* FROM RepairOrder INNER JOIN Customer ON "
        u"Customer.zekuid = RepairOrder.CustomerID WHERE (ReturnedToOwner<>'Y' AND (RepairStatus='Not "
        u"Started' "
        u"or RepairStatus='In Progress')) AND RepairOrder.IMEI LIKE ? AND RepairOrder.locationid = ? "
        u"ORDER BY RepairOrder.EntryDate DESC");
    repairs.values = payments.values;
    const BenchClock::time_point start = BenchClock::now();
    Look look;
    look.payments = readBare(db, payments,
                             {u"NativeID", u"IMEI", u"Telephone", u"Description", u"PaymentAmount",
                              u"EntryDate", u"CustomerName", u"ReferenceNumber"});
    look.repairs = readBare(db, repairs,
                            {u"NativeID", u"IMEI", u"Telephone", u"Description", u"CustomerName",
                             u"RepairStatus", u"ReturnedToOwner", u"EntryDate"});
    look.ms = millisecondsSince(start);
    return look;
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t rows = argc > 1 ? std::max(10LL, std::atoll(argv[1])) : 100000;
    const std::int64_t customers = argc > 2 ? std::max(1LL, std::atoll(argv[2])) : 10000;
    const BenchFolder folder("zekimeibench");
    if (folder.path.empty()) return 1;
    zekDatabase db;
    if (!db.createDatabase(zekString::utf8ToWide(folder.path + "/bench.db"), u"", u"", u"", u"", u"", 0))
        return fail("createDatabase", db);
    const BenchClock::time_point start = BenchClock::now();
    if (!seed(db, rows, customers)) return fail("seeding", db);
    std::printf("%lld airtime payments and %lld repair orders of %lld customers seeded in %.0f ms\n",
                static_cast<long long>(rows), static_cast<long long>(rows), static_cast<long long>(customers),
                millisecondsSince(start));
    getApplication().setDatabase(&db);
    int result = 0;
    {
        App_Dashboard_Cellphone dashboard;
        Look dashboardBest, bareBest;
        for (int round = 0; round < kRounds; ++round) {
            const Look d = throughDashboard(dashboard);
            const Look b = bare(db);
            if (d.payments != b.payments || d.repairs != b.repairs) {
                std::fprintf(stderr,
                             "the dashboard listed %lld payments and %lld repairs, the bare statements %lld "
                             "and %lld\n",
                             static_cast<long long>(d.payments), static_cast<long long>(d.repairs),
                             static_cast<long long>(b.payments), static_cast<long long>(b.repairs));
                result = 1;
            }
            if (round == 0 || d.ms < dashboardBest.ms) dashboardBest = d;
            if (round == 0 || b.ms < bareBest.ms) bareBest = b;
        }
        std::printf("\"Find IMEI\" %s: %lld payments and %lld repairs listed\n",
                    zekString(kLookUp).toUtf8().c_str(), static_cast<long long>(dashboardBest.payments),
                    static_cast<long long>(dashboardBest.repairs));
        std::printf("dashboard loaders: %.2f ms, bare statements: %.2f ms, ratio %.2f (goal: at most 1.2)\n",
                    dashboardBest.ms, bareBest.ms, bareBest.ms > 0 ? dashboardBest.ms / bareBest.ms : 0.0);
    }
    getApplication().setDatabase(nullptr);
    db.close();
    return result;
}
