// The sale screen's customer histories as the order lines grow: 10,000, 100,000 and 1,000,000
// lines over 1,000 customers and 1,000 products (every 50th a service). The timed customer has
// bought products only, so its service history finds nothing and must look at all of its lines.
// At each size the screen's load of one customer (the customer, then both history grids, on the
// fake native layer) is timed beside the same two history queries stepped on bare SQLite,
// reading the shown columns of at most 101 rows each. Prints each time and the ratio of the time
// at the largest size to the time at 10,000 (goal: at most 1.5, and a few milliseconds).
//
//   bench_customer_history [largest]
//
// largest: the largest size of the three that is run (default 1,000,000; 10,000 runs the first
// alone, compared with itself). Each time is the best of 25, the two sides taking turns. Numbers
// are printed with the C locale, which this program never changes.
#include "app/sales/App_SaleDialog.h"
#include "bench/benchApplicationDatabase.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/zekDatabase.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 25;
constexpr int kCustomers = 1000;
constexpr int kProducts = 1000;
// The customer whose history is loaded; keys are digits, as the record layer makes them.
constexpr long long kFirstCustomerKey = 7000000000LL;
constexpr int kTimedCustomer = 1;

std::string customerKey(int i) {
    return std::to_string(kFirstCustomerKey + i);
}

class SilentMessages : public IMessageServices {
public:
    void showMessage(zekComponent*, MessageKind, const zekString&, const zekString&) override {}
    int askQuestion(zekComponent*, const zekString&, const zekString&, int) override { return kAnswerNo; }
};

bool seedCustomersAndProducts(zekDatabase& db) {
    if (!createDatabaseSchema(&db)) return false;
    const std::string statements[] = {
        "BEGIN",
        "INSERT INTO Customer(zekuid,NativeID,updatedatetime,locationid,isactive,Name,FirstName,LastName) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kCustomers - 1) + ") SELECT " + std::to_string(kFirstCustomerKey) +
            " + i, i + 1, printf('2024%010d', i), '1', 'Y', printf('Customer %04d', i), 'Ann', "
            "printf('Lee%04d', i) FROM n",
        "INSERT INTO "
        "Product(zekuid,NativeID,updatedatetime,locationid,isactive,Name,Sku,IsServiceProduct,Price) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kProducts - 1) +
            ") SELECT 8000000000 + i, i + 1, printf('2024%010d', i), '1', 'Y', printf('Item %04d', i), "
            "printf('SKU%04d', i), CASE WHEN i % 50 = 0 THEN 'Y' ELSE 'N' END, 10 + i % 90 FROM n",
        "COMMIT"};
    return runStatements(db, statements);
}

// Lines from the first to the last - 1, in one transaction: line i belongs to customer i % 1,000,
// newer as i grows; the timed customer's lines name products only.
bool addLines(zekDatabase& db, long long first, long long last) {
    const std::string timed = std::to_string(kTimedCustomer);
    const std::string statements[] = {
        "BEGIN",
        "INSERT INTO OrderDetail(zekuid,NativeID,lastupdatedate,updatedatetime,locationid,isactive,ItemType,"
        "CustomerID,OrderID,ProductID,Sku,Name,OrderQuantity,UnitPrice) "
        "WITH RECURSIVE n(i) AS (SELECT " +
            std::to_string(first) + " UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(last - 1) +
            "), p(i, c, k) AS (SELECT i, i % " + std::to_string(kCustomers) + ", (i / " +
            std::to_string(kCustomers) + ") % " + std::to_string(kProducts) +
            " FROM n), q(i, c, k) AS (SELECT i, c, CASE WHEN c = " + timed +
            " AND k % 50 = 0 THEN k + 1 ELSE k END FROM p) "
            "SELECT 9000000000 + i, i + 1, '20240101', printf('2024%013d', i), '1', 'Y', "
            "CASE WHEN i % 20 = 0 THEN 'RETURN' ELSE 'SALE' END, " +
            std::to_string(kFirstCustomerKey) +
            " + c, 6000000000 + i / 5, 8000000000 + k, printf('SKU%04d', k), "
            "printf('Item %04d', k), 1 + i % 3, 10 + k % 90 FROM q",
        "COMMIT"};
    return runStatements(db, statements);
}

// The screen's history query, stepped bare: the shown columns of at most 101 rows.
class BareHistory {
public:
    BareHistory(sqlite3* db, bool services) {
        const std::string sql =
            std::string("SELECT OrderDetail.* FROM OrderDetail JOIN Product ON Product.zekuid = "
                        "OrderDetail.ProductID WHERE OrderDetail.CustomerID = ? AND ") +
            (services ? "Product.IsServiceProduct = 'Y'" : "COALESCE(Product.IsServiceProduct, '') <> 'Y'") +
            " AND OrderDetail.locationid = ? ORDER BY OrderDetail.updatedatetime DESC";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK)
            m_statement = nullptr;
    }
    ~BareHistory() { sqlite3_finalize(m_statement); }
    BareHistory(const BareHistory&) = delete;
    BareHistory& operator=(const BareHistory&) = delete;
    bool ready() const { return m_statement != nullptr; }

    // The rows read, or -1.
    int read(const std::string& customer) {
        sqlite3_bind_text(m_statement, 1, customer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m_statement, 2, "1", -1, SQLITE_STATIC);
        if (m_columns.empty()) {
            for (const char* name :
                 {"lastupdatedate", "Name", "OrderQuantity", "UnitPrice", "ItemType", "ProductID"})
                for (int i = 0; i < sqlite3_column_count(m_statement); ++i)
                    if (sqlite3_stricmp(sqlite3_column_name(m_statement, i), name) == 0)
                        m_columns.push_back(i);
        }
        int rows = 0, rc = SQLITE_ROW;
        while (rows <= 100 && (rc = sqlite3_step(m_statement)) == SQLITE_ROW) {
            for (int column : m_columns) {
                const unsigned char* text = sqlite3_column_text(m_statement, column);
                m_read += text ? static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)) : 0;
            }
            ++rows;
        }
        const bool failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
        sqlite3_reset(m_statement);
        return failed ? -1 : rows;
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    std::vector<int> m_columns;
    std::size_t m_read = 0;
};

struct Figures {
    long long lines = 0;
    double screen = 0, bare = 0;
};

} // namespace

int main(int argc, char** argv) {
    const long long largest = argc > 1 ? std::max(10000LL, std::atoll(argv[1])) : 1000000;
    const BenchFolder folder("zekhistorybench");
    if (folder.path.empty()) return 1;
    int result = 0;
    FakePlatformScope scope;
    SilentMessages messages;
    setMessageServices(&messages);
    {
        zekDatabase db;
        if (!openApplicationDatabase(db, folder.path)) return 1;
        if (!seedCustomersAndProducts(db)) return fail("seeding", db);
        getApplication().setCurrentUser(u"0", u"TOLVE");
        auto* handle = static_cast<sqlite3*>(db.getConnectionHandle());

        std::vector<Figures> figures;
        App_SaleDialog sale{zekString()};
        scope.platform.then([&] {
            BareHistory bareServices(handle, true), bareProducts(handle, false);
            if (!bareServices.ready() || !bareProducts.ready()) {
                std::fprintf(stderr, "prepare failed: %s\n", sqlite3_errmsg(handle));
                result = 1;
                sale.closeWindow();
                return;
            }
            const std::string customer = customerKey(kTimedCustomer);
            const zekString key = zekString::utf8ToWide(customer);
            long long lines = 0;
            for (long long size : {10000LL, 100000LL, 1000000LL}) {
                if (size > largest) break;
                const BenchClock::time_point seeding = BenchClock::now();
                if (!addLines(db, lines, size)) {
                    fail("adding lines", db);
                    result = 1;
                    break;
                }
                lines = size;
                std::printf("%lld order lines in %.0f ms\n", lines, millisecondsSince(seeding));
                Figures best{lines, 0, 0};
                for (int round = 0; round < kRounds; ++round) {
                    BenchClock::time_point start = BenchClock::now();
                    sale.setCustomer(key);
                    const double screen = millisecondsSince(start);
                    start = BenchClock::now();
                    const int services = bareServices.read(customer), products = bareProducts.read(customer);
                    const double bare = millisecondsSince(start);
                    if (services != sale.getServiceHistory().getRowCount() ||
                        products != sale.getProductHistory().getRowCount() || products == 0) {
                        std::fprintf(stderr,
                                     "the screen shows %lld services and %lld products, bare %d and %d\n",
                                     static_cast<long long>(sale.getServiceHistory().getRowCount()),
                                     static_cast<long long>(sale.getProductHistory().getRowCount()), services,
                                     products);
                        result = 1;
                    }
                    if (round == 0 || screen < best.screen) best.screen = screen;
                    if (round == 0 || bare < best.bare) best.bare = bare;
                }
                figures.push_back(best);
                std::printf("%8lld lines: the screen's history load %.2f ms, the two bare queries %.2f ms, "
                            "ratio %.2f\n",
                            best.lines, best.screen, best.bare,
                            best.bare > 0 ? best.screen / best.bare : 0.0);
            }
            sale.closeWindow();
        });
        zekFrame owner;
        sale.showModal(&owner);
        if (!figures.empty()) {
            const Figures &first = figures.front(), &last = figures.back();
            std::printf(
                "ratio of the time at %lld lines to the time at %lld: screen %.2f, bare %.2f (goal: at "
                "most 1.5)\n",
                last.lines, first.lines, first.screen > 0 ? last.screen / first.screen : 0.0,
                first.bare > 0 ? last.bare / first.bare : 0.0);
        }
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }
    setMessageServices(nullptr);
    return result;
}
