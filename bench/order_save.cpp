// Saves many sales of five lines and one cash payment each, once through the order records (the
// sale screen's save: header, lines, payment, stock and customer balance in one transaction) and
// once through bare SQLite statements that write the same rows, and prints both rates and their
// ratio. The paths take turns of 100 orders, so that both meet the same disk. Afterwards both
// files are compared, so that the bare path cannot win by writing less.
//
//   bench_order_save [orders]
//
// orders: sales per path (default 10000). Each path has a fresh SQLite file of its own, with the
// tables of the records' own createSchema, one customer and five products. The bare path runs,
// statement for statement, the writes that the record path makes (header insert, five line
// inserts, five stock and five balance updates, payment insert and its balance update) between
// BEGIN and COMMIT, with statements prepared once, and the reads that the record path makes (each
// line's product, the order's stored add-ons, the payment method). Both times are printed
// with their ratio, also over the first and the last 1,000 orders (goals: at most 1.3 on disk, 1.5 in
// memory; at 20,000 orders the records' last 1,000 at most 1.5 times their first). The bare path
// runs with the engine's default page cache and no mapping, the records with the program's
// connection settings. Numbers are printed with the C locale, which this program never changes.
#include "app/shell/storedValueKey.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/Refund.h"
#include "records/core/lineTaxes.h"
#include "records/core/recordContext.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLinesPerOrder = 5;
// Orders each path saves before the other takes its turn: enough that neither works in the
// other's caches, few enough that both see the same disk.
constexpr int kTurn = 100;
constexpr double kTax1Rate = 8.25;
const char16_t* const kUserId = u"EMP-BENCH";

struct ProductPlan {
    const char16_t* sku;
    const char16_t* name;
    double price;
    double cost;
    double commission;
};

const ProductPlan kProducts[kLinesPerOrder] = {
    {u"CASE-01", u"Phone case", 19.99, 6.10, 12.5},   {u"CABLE-02", u"Charging cable", 4.50, 1.20, 0},
    {u"HEAD-03", u"Headset", 129.00, 71.35, 5},       {u"FILM-04", u"Screen film", 0.99, 0.15, 0.005},
    {u"CHRG-05", u"Wall charger", 12.75, 5.40, 2.25},
};

// The same sale for both paths: one line of every product, 1 to 3 units, one discounted line.
double quantityOf(int order, int line) {
    return 1 + (order + line) % 3;
}
double discountOf(int line) {
    return line == 2 ? 10 : 0;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double round2(double value) {
    return std::round(value * 100) / 100;
}

std::string utf8(const zekString& text) {
    return text.toUtf8();
}

struct Shop {
    zekDatabase db;
    zekString customerId;
    Product products[kLinesPerOrder];
};

bool fail(const char* what, const zekString& message) {
    std::fprintf(stderr, "%s failed: %s\n", what, utf8(message).c_str());
    return false;
}

// The tables, one customer owing nothing, five products with plenty in stock and the cash method.
// The stored-value key is settled as at the program's start, with the settings file beside the file.
bool openShop(Shop& shop, const std::filesystem::path& file) {
    zekString path, settings, problem;
    path.assignUtf8(file.string());
    settings.assignUtf8((file.parent_path() / "QuvoCellular.ini").string());
    if (!shop.db.createDatabase(path, u"", u"", u"", u"", u"", 0)) return fail("open", path);
    if (!settleStoredValueKey(shop.db, settings, problem)) return fail("stored-value key", problem);
    setRecordDatabase(&shop.db);
    Customer::createSchema(&shop.db);
    Product::createSchema(&shop.db);
    ProductPart::createSchema(&shop.db);
    OrderHeader::createSchema(&shop.db);
    OrderPayment::createSchema(&shop.db);
    PaymentMethod::createSchema(&shop.db);
    Refund::createSchema(&shop.db);

    zekString message;
    Customer customer;
    customer.FirstName = u"Dana";
    customer.LastName = u"Whitlock";
    if (!customer.save(message)) return fail("customer save", message);
    shop.customerId = customer.zekuid;

    for (int i = 0; i < kLinesPerOrder; ++i) {
        Product& product = shop.products[i];
        product.Sku = kProducts[i].sku;
        product.Name = kProducts[i].name;
        product.CategoryID = u"ACCESSORIES";
        product.Price = kProducts[i].price;
        product.ProductCost = kProducts[i].cost;
        product.CommissionRate = kProducts[i].commission;
        product.CurrentInventory = 1000000;
        if (!product.save(message)) return fail("product save", message);
    }

    PaymentMethod cash;
    cash.Name = u"Cash Drawer";
    cash.PaymentType = u"Cash";
    if (!cash.validateAndSave(message)) return fail("payment method save", message);
    return true;
}

// The bare path runs with the engine's own page cache and no mapping, so that what the
// program's connection settings give shows beside it.
bool keepEngineDefaults(Shop& shop) {
    auto* db = static_cast<sqlite3*>(shop.db.getConnectionHandle());
    char* error = nullptr;
    if (sqlite3_exec(db, "PRAGMA cache_size = -2000; PRAGMA mmap_size = 0", nullptr, nullptr, &error) ==
        SQLITE_OK)
        return true;
    std::fprintf(stderr, "pragmas failed: %s\n", error ? error : "");
    sqlite3_free(error);
    return false;
}

void closeShop(Shop& shop) {
    if (getRecordDatabase() == &shop.db) setRecordDatabase(nullptr);
    shop.db.RecordsetCloseAll();
    shop.db.close();
}

// (a) The records: the cart copied into a header, saved with its payment written. Adds the
// order's time to the running total and records it.
bool recordOrder(Shop& shop, int n, std::vector<double>& finished) {
    setRecordDatabase(&shop.db);
    const Clock::time_point start = Clock::now();
    zekString message;
    OrderHeader order;
    order.CustomerID = shop.customerId;
    for (int i = 0; i < kLinesPerOrder; ++i) {
        const Product& p = shop.products[i];
        order.addLine(p.zekuid, p.Sku, zekString(), p.CategoryID, p.Name, quantityOf(n, i), p.Price,
                      zekString(), kTax1Rate, 0, 0, discountOf(i), u"1", 0, 0, zekString(), u"SALE");
    }
    double subtotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
    order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total);
    PaymentLine cash;
    cash.PaymentType = u"Cash";
    cash.PaymentAmount = round2(total);
    if (!order.saveWithLines({cash}, 1, message)) return fail("order save", message);
    finished.push_back((finished.empty() ? 0 : finished.back()) + secondsSince(start));
    return true;
}

// ---- (b) bare statements ----

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) m_statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ready() const { return m_statement != nullptr; }
    Statement& text(const std::string& value) {
        sqlite3_bind_text(m_statement, ++m_next, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& number(double value) {
        sqlite3_bind_double(m_statement, ++m_next, value);
        return *this;
    }
    // Steps through every row reading every column as text, as a look-up reads its row; the
    // number of rows.
    int readRows() {
        m_next = 0;
        int rows = 0, rc;
        while ((rc = sqlite3_step(m_statement)) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(m_statement); ++i) {
                const unsigned char* value = sqlite3_column_text(m_statement, i);
                m_read += value ? static_cast<std::size_t>(sqlite3_column_bytes(m_statement, i)) : 0;
            }
            ++rows;
        }
        sqlite3_reset(m_statement);
        if (rc != SQLITE_DONE) std::fprintf(stderr, "query failed: %s\n", sqlite3_errmsg(m_db));
        return rc == SQLITE_DONE ? rows : -1;
    }
    bool run() {
        m_next = 0;
        int rc = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        if (rc == SQLITE_DONE) return true;
        std::fprintf(stderr, "statement failed: %s\n", sqlite3_errmsg(m_db));
        return false;
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    int m_next = 0;
    std::size_t m_read = 0;
};

// The standard columns as the record-set layer stamps a new row: date, time with milliseconds, and
// a key of both plus a running number.
struct Stamp {
    std::string date, time, key;
};

Stamp stampNow(long long counter) {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    char date[32], time[32];
    std::snprintf(date, sizeof date, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    std::snprintf(time, sizeof time, "%02d%02d%02d%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(now.tv_usec / 1000));
    return Stamp{date, time, std::string(date) + time + std::to_string(counter)};
}

Statement& stamped(Statement& s, const Stamp& stamp) {
    return s.text(stamp.key)
        .text(stamp.date)
        .text(stamp.time)
        .text(stamp.date + stamp.time)
        .text("1")
        .text("Y")
        .text(stamp.date);
}

#define STANDARD_COLUMNS "zekuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,createddate"
#define STANDARD_MARKERS "?,?,?,?,?,?,?"

// The bare path; before each turn of its orders, the record path's orders of the same numbers
// run, so that both meet the same disk and machine. Only its own orders count in its times.
bool barePass(Shop& shop, int orders, std::vector<double>& finished, Shop& records,
              std::vector<double>& recordFinished) {
    auto* db = static_cast<sqlite3*>(shop.db.getConnectionHandle());
    Statement begin(db, "BEGIN TRANSACTION"), commit(db, "COMMIT TRANSACTION");
    Statement header(db, "INSERT INTO OrderHeader(" STANDARD_COLUMNS
                         ",OrderDate,CustomerID,EmployeeID,ShipToName,ShipToAddressLine1,ShipToAddressLine2,"
                         "ShipToTelephone,ShippingMethod,OrderStatus,OrderType,OrderNote,GratuityAmount,"
                         "SurchargeAmount,GratuityPercent,GratuityPaidToEmployeeNo,OrderTotal,PaymentsTotal,"
                         "ReferenceID,ReferenceType) VALUES(" STANDARD_MARKERS
                         ",?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Statement line(db, "INSERT INTO OrderDetail(" STANDARD_COLUMNS
                       ",ItemType,CustomerID,EmployeeID,OrderID,ProductID,Sku,SerialNumber,CategoryID,Name,"
                       "OrderQuantity,ShippedQuantity,FullfilledQuantity,OrderQuantityPrintedToKitchen,"
                       "UnitPrice,AddOnsPricePerUnit,VATAmountPerUnit,Tax1Amount,Tax1Rate,Tax2Amount,"
                       "Tax2Rate,Tax3Amount,Tax3Rate,DiscountRate,SeatOrCheckNo,IsTaxExempt,VATIncluded,"
                       "ProductCost,CommissionRate,RentalStartDateTime,GiftCertificateID,PromotionID) "
                       "VALUES(" STANDARD_MARKERS ",?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
                       "?,?,?,?)");
    Statement payment(db, "INSERT INTO OrderPayment(" STANDARD_COLUMNS
                          ",OrderID,LayawayItemID,CustomerID,EmployeeID,PaymentType,PaymentMethodName,"
                          "PaymentReferenceNo,PaymentDate,GatewayTransactionID,GatewayAuthorizationCode,"
                          "GatewayCancelAuthorizationCode,GatewayStatusCode,GatewayErrorText,"
                          "GatewayAuthorizationType,GatewayID,PaymentAmount) VALUES(" STANDARD_MARKERS
                          ",?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Statement stock(db, "UPDATE Product SET CurrentInventory = ROUND(COALESCE(CurrentInventory, 0) + ?, 2) "
                        "WHERE zekuid = ?");
    Statement balance(db, "update Customer set Balance=ROUND(COALESCE(Balance,0)+?,2) where zekuid=?");
    // The reads of the record path: each line's product, the order's stored add-ons (none for a new
    // sale, whose stored lines and payments are not read) and the cash method's name.
    Statement product(db, "SELECT * FROM Product WHERE zekuid = ? AND locationid = '1' AND "
                          "(UPPER(isActive) <> 'N' OR isActive IS NULL)");
    Statement storedAddOns(db, "SELECT * FROM OrderDetailAddOn WHERE OrderID = ? AND locationid = '1' AND "
                               "(UPPER(isActive) <> 'N' OR isActive IS NULL)");
    Statement method(db,
                     "SELECT * FROM PaymentMethod WHERE UPPER(PaymentType) = UPPER(?) AND locationid = '1' "
                     "AND (UPPER(isActive) <> 'N' OR isActive IS NULL)");
    for (const Statement* s :
         {&begin, &commit, &header, &line, &payment, &stock, &balance, &product, &storedAddOns, &method}) {
        if (!s->ready()) {
            std::fprintf(stderr, "prepare failed: %s\n", sqlite3_errmsg(db));
            return false;
        }
    }

    const std::string customer = utf8(shop.customerId), user = utf8(zekString(kUserId)), empty;
    struct Known {
        std::string id, sku, category, name;
        double price, cost, commission;
    } products[kLinesPerOrder];
    for (int i = 0; i < kLinesPerOrder; ++i) {
        const Product& p = shop.products[i];
        products[i] = {utf8(p.zekuid),
                       utf8(p.Sku),
                       utf8(p.CategoryID),
                       utf8(p.Name),
                       p.Price,
                       round2(p.ProductCost),
                       p.CommissionRate >= 0.01 ? std::round(p.CommissionRate * 1e6) / 1e6 : 0};
    }

    long long counter = 0;
    double elapsed = 0;
    for (int n = 0; n < orders; ++n) {
        for (int m = n; n % kTurn == 0 && m < std::min(n + kTurn, orders); ++m)
            if (!recordOrder(records, m, recordFinished)) return false;
        const Clock::time_point start = Clock::now();
        struct Figures {
            double quantity, tax1, discount, total;
        } figures[kLinesPerOrder];
        // The figures as the order's money is counted: each line's at two places, then summed.
        OrderMoney money;
        for (int i = 0; i < kLinesPerOrder; ++i) {
            Figures& f = figures[i];
            f.quantity = quantityOf(n, i);
            LineMoneyInputs inputs;
            inputs.quantity = f.quantity;
            inputs.unitPrice = products[i].price;
            inputs.tax1Rate = kTax1Rate;
            inputs.discountRate = discountOf(i);
            const LineMoney figured = lineMoney(inputs);
            f.tax1 = figured.tax1;
            f.discount = figured.discount;
            f.total = figured.total();
            money.addLine(figured);
        }
        money.close(0, 0);
        const double orderTotal = money.total;

        if (!begin.run()) return false;
        const Stamp head = stampNow(++counter);
        stamped(header, head)
            .text(head.date)
            .text(customer)
            .text(empty)
            .text(empty)
            .text(empty)
            .text(empty)
            .text(empty)
            .text(empty)
            .text("New")
            .text("DineIn")
            .text(empty)
            .number(0)
            .number(0)
            .number(0)
            .text(empty)
            .number(orderTotal)
            .number(orderTotal)
            .text(empty)
            .text(empty);
        if (!header.run()) return false;

        for (int i = 0; i < kLinesPerOrder; ++i) {
            const Known& p = products[i];
            const Figures& f = figures[i];
            if (product.text(p.id).readRows() != 1) return false;
            const Stamp lineStamp = stampNow(++counter);
            stamped(line, lineStamp)
                .text("SALE")
                .text(customer)
                .text(user)
                .text(head.key)
                .text(p.id)
                .text(p.sku)
                .text(empty)
                .text(p.category)
                .text(p.name)
                .number(f.quantity)
                .number(f.quantity)
                .number(0)
                .number(0)
                .number(p.price)
                .number(0)
                .number(0)
                .number(round2(f.tax1))
                .number(kTax1Rate)
                .number(0)
                .number(0)
                .number(0)
                .number(0)
                .number(discountOf(i))
                .text("1")
                .text("N")
                .text("N")
                .number(p.cost)
                .number(p.commission)
                .text(empty)
                .text(empty)
                .text(empty);
            if (!line.run()) return false;
            if (!stock.number(-std::trunc(f.quantity)).text(p.id).run()) return false;
            if (!balance.number(round2(f.total)).text(customer).run()) return false;
        }

        if (method.text("Cash").readRows() != 1) return false;
        const Stamp paymentStamp = stampNow(++counter);
        stamped(payment, paymentStamp)
            .text(head.key)
            .text(empty)
            .text(customer)
            .text(user)
            .text("Cash")
            .text("Cash Drawer")
            .text(empty)
            .text(head.date)
            .text(empty)
            .text(empty)
            .text(empty)
            .text(empty)
            .text(empty)
            .text(empty)
            .text(empty)
            .number(orderTotal);
        if (!payment.run()) return false;
        if (!balance.number(-orderTotal).text(customer).run()) return false;
        if (storedAddOns.text(head.key).readRows() != 0) return false;
        if (!commit.run()) return false;
        elapsed += secondsSince(start);
        finished.push_back(elapsed);
    }
    return true;
}

// Seconds of the orders from first to last - 1, given the running times at each order's end.
double spanOf(const std::vector<double>& finished, size_t first, size_t last) {
    return finished[last - 1] - (first == 0 ? 0 : finished[first - 1]);
}

// ---- Comparing the two files ----

struct Cell {
    bool isNumber = false;
    double number = 0;
    std::string text;
};

// First row of a query, every column.
std::vector<std::pair<std::string, Cell>> firstRow(sqlite3* db, const std::string& sql) {
    std::vector<std::pair<std::string, Cell>> row;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return row;
    if (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            Cell cell;
            int type = sqlite3_column_type(s, i);
            cell.isNumber = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
            cell.number = sqlite3_column_double(s, i);
            const unsigned char* text = sqlite3_column_text(s, i);
            cell.text = text ? reinterpret_cast<const char*>(text) : "<null>";
            row.emplace_back(sqlite3_column_name(s, i), cell);
        }
    }
    sqlite3_finalize(s);
    return row;
}

bool sameCell(const Cell& a, const Cell& b) {
    if (a.isNumber && b.isNumber) return std::fabs(a.number - b.number) < 0.005;
    return a.isNumber == b.isNumber && a.text == b.text;
}

// Keys, stamps and links differ between the files by nature; links are checked by joins instead.
bool isFileOwn(const std::string& column) {
    static const char* const names[] = {"NativeID",       "zekuid",         "lastupdatedate",
                                        "lastupdatetime", "updatedatetime", "CreatedDate",
                                        "OrderID",        "CustomerID",     "ProductID"};
    for (const char* name : names)
        if (sqlite3_stricmp(name, column.c_str()) == 0) return true;
    return false;
}

bool compareShops(Shop& records, Shop& bare) {
    auto* a = static_cast<sqlite3*>(records.db.getConnectionHandle());
    auto* b = static_cast<sqlite3*>(bare.db.getConnectionHandle());
    const std::string figures =
        "SELECT (SELECT COUNT(*) FROM OrderHeader) AS headers, (SELECT COUNT(*) FROM OrderDetail) AS lines,"
        " (SELECT COUNT(*) FROM OrderPayment) AS payments, (SELECT COUNT(*) FROM OrderDetailAddOn) AS addons,"
        " (SELECT COUNT(*) FROM OrderDetail d JOIN OrderHeader h ON h.zekuid = d.OrderID"
        "  JOIN Product p ON p.zekuid = d.ProductID JOIN Customer c ON c.zekuid = d.CustomerID) AS "
        "linked_lines,"
        " (SELECT COUNT(*) FROM OrderPayment y JOIN OrderHeader h ON h.zekuid = y.OrderID"
        "  JOIN Customer c ON c.zekuid = y.CustomerID) AS linked_payments,"
        " (SELECT COUNT(*) FROM OrderHeader h JOIN Customer c ON c.zekuid = h.CustomerID) AS linked_headers,"
        " (SELECT TOTAL(OrderTotal) FROM OrderHeader) AS order_totals,"
        " (SELECT TOTAL(Tax1Amount) FROM OrderDetail) AS line_taxes,"
        " (SELECT TOTAL(PaymentAmount) FROM OrderPayment) AS payments_total,"
        " (SELECT Balance FROM Customer) AS balance";
    std::vector<std::string> queries = {figures};
    for (int i = 0; i < kLinesPerOrder; ++i)
        queries.push_back("SELECT Sku, CurrentInventory FROM Product WHERE Sku = '" + utf8(kProducts[i].sku) +
                          "'");
    for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment"})
        queries.push_back(std::string("SELECT * FROM ") + table + " ORDER BY NativeID DESC LIMIT 1");

    bool same = true;
    for (const std::string& sql : queries) {
        const auto left = firstRow(a, sql), right = firstRow(b, sql);
        if (left.size() != right.size() || left.empty()) {
            std::fprintf(stderr, "mismatch: %s gives %zu and %zu columns\n", sql.c_str(), left.size(),
                         right.size());
            same = false;
            continue;
        }
        for (size_t i = 0; i < left.size(); ++i) {
            if (isFileOwn(left[i].first) && sql.find("SELECT *") == 0) continue;
            if (!sameCell(left[i].second, right[i].second)) {
                std::fprintf(stderr, "mismatch in %s: records %s, bare %s\n", left[i].first.c_str(),
                             left[i].second.text.c_str(), right[i].second.text.c_str());
                same = false;
            }
        }
    }
    return same;
}

} // namespace

int main(int argc, char** argv) {
    int orders = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (orders < 1) orders = 1;

    std::string pattern = (std::filesystem::temp_directory_path() / "zekbench-orders-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    setRecordCurrentUser(kUserId, u"bench");
    setOrderFulfillmentEnabled(0);

    int result = 1;
    {
        Shop records, bare;
        if (openShop(records, folder / "records.db") && openShop(bare, folder / "bare.db") &&
            keepEngineDefaults(bare)) {
            std::vector<double> recordTimes, bareTimes;
            const bool bareDone = barePass(bare, orders, bareTimes, records, recordTimes);
            if (bareDone) {
                const double recordSeconds = recordTimes.back(), bareSeconds = bareTimes.back();
                const double recordRate = orders / recordSeconds, bareRate = orders / bareSeconds;
                std::printf("%d orders of %d lines and one payment, one transaction each\n", orders,
                            kLinesPerOrder);
                std::printf("records       %9.3f s  %10.1f orders/s\n", recordSeconds, recordRate);
                std::printf("bare sqlite3  %9.3f s  %10.1f orders/s\n", bareSeconds, bareRate);
                std::printf("ratio         %9.2f x  (records take that many times as long; goal: at most 1.3 "
                            "on disk, 1.5 with TMPDIR on a tmpfs)\n",
                            bareRate / recordRate);
                const size_t n = static_cast<size_t>(orders), window = std::min<size_t>(1000, n);
                const double firstRecords = spanOf(recordTimes, 0, window),
                             firstBare = spanOf(bareTimes, 0, window);
                const double lastRecords = spanOf(recordTimes, n - window, n),
                             lastBare = spanOf(bareTimes, n - window, n);
                std::printf("first %4zu    records %8.3f s  bare %8.3f s  ratio %6.2f x\n", window,
                            firstRecords, firstBare, firstRecords / firstBare);
                std::printf(
                    "last  %4zu    records %8.3f s  bare %8.3f s  ratio %6.2f x  (last/first: records "
                    "%.2f, goal at most 1.5 at 20,000 orders; bare, with the engine's defaults, %.2f)\n",
                    window, lastRecords, lastBare, lastRecords / lastBare, lastRecords / firstRecords,
                    lastBare / firstBare);
                if (compareShops(records, bare)) {
                    std::printf("check         both files hold the same rows and figures\n");
                    result = 0;
                }
            }
        }
        closeShop(records);
        closeShop(bare);
    }
    setRecordCurrentUser(zekString(), zekString());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
