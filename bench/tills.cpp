// Three tills ringing up sales at once on one SQLite file, each a process of its own with its own
// connection and application object driving the real sale screen on the fake native layer: lines
// entered by SKU in the SKU field, taxes at 7.75 % (the rate in force) and 8.25 % (set on the
// line), exempt lines, returns, cash paid exactly or with change (one cent now and then), gift
// certificate tenders typed in the payment screen (some in lower case, some twice in one sale) and
// a few sales saved and then voided. Each till prints its rate in the first and the last fifth of
// its sales; then the parent checks the books with bare SQL, in cents:
// - every order a till saved is stored whole (status, lines, tenders), nothing else is stored;
// - no order number or key is stored twice;
// - a settled order's payments less its change lie between its stored total less 0.01 and it;
// - each product's stock is its start less the units sold plus the units returned;
// - each certificate's balance as the screens read it is its value less every tender of it, and
//   never below -0.01;
// - each customer's balance is the stored totals of the customer's orders less the payments plus
//   the refunds.
// A sale the screen refused (its box says why, a busy file included) counts as refused, not as a
// fault of the books; the refusals are printed by reason. Exit 1 when a till fails or a check does.
//
//   bench_tills [sales per till]
//
// Default 2,000 sales per till. Numbers are printed with the C locale, which this program never
// changes.
#include "app/sales/App_OverPaymentAllocationDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/giftCertificateBalance.h"
#include "app/shell/startupSteps.h"
#include "app/shell/storedValueKey.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "records/core/GiftCertificate.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/recordContext.h"
#include "records/operations/TaxRate.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kTills = 3;
constexpr int kProducts = 40;
constexpr int kCustomers = 6;
constexpr long long kStartStock = 100000;
constexpr long long kCertificateCents = 10000;
const char* const kTaxRate = "7.75";
constexpr double kOtherTaxRate = 8.25;

std::string productSku(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "TIL%04d", i);
    return text;
}
// Whole units and odd cents, so that the taxes round every way.
long long productPriceCents(int i) {
    static const int odd[] = {99, 49, 95, 25, 1};
    return (4 + (i * 37) % 45) * 100LL + odd[i % 5];
}
std::string centsText(long long amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", amount / 100, amount % 100);
    return text;
}
std::string customerKey(int i) {
    return std::to_string(7000000001LL + i);
}
std::string certificateNumber(int i) {
    return "GC-" + std::to_string(1001 + i);
}
// Enough certificates that most gift tenders find money left, few enough that tills meet on one.
int certificateCount(int sales) {
    return std::max(12, sales * 3 / 20);
}
std::string databasePath(const std::string& folder) {
    return folder + "/tills.db";
}
std::string settingsPath(const std::string& folder) {
    return folder + "/QuvoCellular.ini";
}
std::string resultsPath(const std::string& folder, int till) {
    return folder + "/till-" + std::to_string(till) + ".txt";
}
long long cents(double amount) {
    return std::llround(amount * 100);
}
double money(long long amountCents) {
    return static_cast<double>(amountCents) / 100;
}

// ---- The parent's set-up ----

// Products (every fifth exempt, prices with odd cents), customers, the tax rate in force, the
// payment methods and the certificates, in the schema builder's file.
bool seed(zekDatabase& db, int sales, zekString& problem) {
    if (!createDatabaseSchema(&db, problem)) return false;
    std::vector<std::string> statements = {"BEGIN"};
    for (int i = 0; i < kProducts; ++i)
        statements.push_back(
            "INSERT INTO "
            "Product(zekuid,NativeID,updatedatetime,locationid,isactive,Name,Sku,IsServiceProduct,"
            "IsTaxExempt,Price,ProductCost,CurrentInventory) VALUES ('" +
            std::to_string(8000000001LL + i) + "'," + std::to_string(i + 1) +
            ",'20240101000000000','1','Y','Phone " + std::to_string(i) + "','" + productSku(i) + "','N','" +
            (i % 5 == 4 ? "Y" : "N") + "'," + centsText(productPriceCents(i)) + ",3," +
            std::to_string(kStartStock) + ")");
    for (int i = 0; i < kCustomers; ++i)
        statements.push_back(
            "INSERT INTO Customer(zekuid,NativeID,updatedatetime,locationid,isactive,Name,FirstName,LastName,"
            "Balance) VALUES ('" +
            customerKey(i) + "'," + std::to_string(i + 1) + ",'20240101000000000','1','Y','Customer " +
            std::to_string(i) + "','Customer','" + std::to_string(i) + "',0)");
    statements.push_back("COMMIT");
    if (!runStatements(db, statements)) {
        db.getLastError(problem);
        return false;
    }
    TaxRate rate;
    rate.TaxEffectiveDate = u"20200101";
    rate.Tax1Rate = zekString::utf8ToWide(kTaxRate);
    if (!rate.save(problem)) return false;
    for (const auto& [name, type] :
         {std::pair{u"Cash", u"Cash"}, std::pair{u"Gift Certificate", u"GiftCard"}}) {
        PaymentMethod method;
        method.Name = name;
        method.PaymentType = type;
        if (!method.validateAndSave(problem)) return false;
    }
    for (int i = 0; i < certificateCount(sales); ++i) {
        GiftCertificate certificate;
        certificate.CertificateNumber = zekString::utf8ToWide(certificateNumber(i));
        certificate.PurchaseValue = certificate.Value = money(kCertificateCents);
        certificate.CustomerID = zekString::utf8ToWide(customerKey(i % kCustomers));
        certificate.IssuedToName = u"Customer";
        if (!certificate.save(problem)) return false;
    }
    return true;
}

// ---- One till ----

// The last error or warning box is kept (it says why a sale was refused); the void is
// confirmed, every other question (a dropped cart's "Save changes?") answered No.
class TillMessages : public IMessageServices {
public:
    void showMessage(zekComponent*, MessageKind kind, const zekString& text, const zekString&) override {
        if (kind == MessageKind::Error || kind == MessageKind::Warning) lastError = text.toUtf8();
    }
    int askQuestion(zekComponent*, const zekString& text, const zekString&, int) override {
        return text.startsWith(u"Are you sure you want to void") ? kAnswerYes : kAnswerNo;
    }
    std::string lastError;
};

struct SavedOrder {
    std::string key;
    int lines = 0, tenders = 0;
    bool voided = false;
};

struct TillRun {
    std::vector<double> seconds; // each sale's end, from the first sale's start
    std::vector<SavedOrder> orders;
    std::map<std::string, int> refused;  // the screen's reason, how often
    std::map<std::string, int> declined; // gift tenders the payment screen would not take
};

class Till {
public:
    Till(FakePlatformScope& scope, TillMessages& messages, App_SaleDialog& sale, int till)
        : scope(scope), messages(messages), sale(sale), random(static_cast<unsigned>(till) * 7919u + 17u) {}

    void run(int sales, int certificates, TillRun& out) {
        certificateTotal = certificates;
        const BenchClock::time_point start = BenchClock::now();
        for (int i = 0; i < sales; ++i) {
            oneSale(out);
            // A window this till did not expect found no step to answer it and was closed by the
            // quit of a loop run dry; that quit must not close the next sale's windows as well.
            if (scope.platform.ranDry || scope.platform.quitPending || !scope.platform.script.empty()) {
                out.refused["a window no step answered"]++;
                scope.platform.ranDry = scope.platform.quitPending = false;
                scope.platform.script.clear();
            }
            out.seconds.push_back(millisecondsSince(start) / 1000);
        }
    }

private:
    int pick(int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }

    int lineCount() {
        int count = 0;
        sale.getCart().getLineCount(count);
        return count;
    }

    void refuse(TillRun& out, const char* step) {
        out.refused[std::string(step) + ": " +
                    (messages.lastError.empty() ? "no message" : messages.lastError)]++;
    }

    // Enter in the SKU field, as the cashier scans.
    bool enterSku(const std::string& sku) {
        const int before = lineCount();
        sale.getSkuField().setText(zekString::utf8ToWide(sku));
        ActionEvent enter;
        enter.setSourceId(sale.getSkuField().getId());
        sale.actionPerformed(&enter);
        return lineCount() == before + 1;
    }

    // A gift certificate tender typed in the payment screen; 0 cents when the screen declined it.
    long long giftTender(int certificate, bool lowerCase, long long dueCents,
                         std::vector<PaymentLine>& tenders, TillRun& out) {
        zekString number = zekString::utf8ToWide(certificateNumber(certificate));
        GiftCertificate found;
        double balance = 0;
        if (!found.loadByCertificateNumber(number) || !getGiftCertificateBalance(found.NativeID, balance))
            return 0;
        // The cashier asks the balance and tenders what it covers.
        const long long amount = std::min(dueCents, cents(balance));
        if (amount < 1) return 0;
        if (lowerCase) number = zekString::utf8ToWide("gc-" + std::to_string(1001 + certificate));
        App_PaymentDialog dialog{zekString()};
        dialog.setAmountDue(money(dueCents));
        messages.lastError.clear();
        scope.platform.next([&] {
            dialog.paymentTypeCombo.selectText(u"Gift Certificate");
            dialog.amountField.setText(zekString::fromDouble(money(amount), 2));
            dialog.referenceField.setText(number);
            dialog.saveButton.fireAction();
            if (dialog.getResult() != 1) dialog.cancelButton.fireAction();
        });
        dialog.showModal(&sale);
        if (dialog.getResult() != 1) {
            out.declined[messages.lastError.empty() ? "no message" : messages.lastError]++;
            return 0;
        }
        tenders.push_back(dialog.getPaymentLine());
        return cents(dialog.getPaymentLine().PaymentAmount);
    }

    void oneSale(TillRun& out) {
        messages.lastError.clear();
        const std::string customer = customerKey(pick(kCustomers));
        if (!sale.startOrder(u"Pickup", zekString::utf8ToWide(customer))) return refuse(out, "start");
        const int lines = 1 + pick(4);
        for (int l = 0; l < lines; ++l) {
            const int product = pick(kProducts);
            if (!enterSku(productSku(product))) return refuse(out, "SKU");
            // A line of the neighbouring county's rate; exempt products stay exempt.
            if (product % 5 != 4 && pick(3) == 0) {
                sale.getCart().setTaxes(lineCount() - 1, 0, 0, 0, kOtherTaxRate, 0, 0);
                sale.refreshBalance();
            }
        }
        // A return taken in with the sale, when the sale still comes to more than it.
        const int returnedProduct = pick(kProducts);
        if (pick(8) == 0 &&
            cents(sale.getCart().getShownTotals().total) > productPriceCents(returnedProduct) * 2) {
            Product returned;
            if (!returned.loadBySku(zekString::utf8ToWide(productSku(returnedProduct))) ||
                !sale.addReturnLine(returned, 1))
                return refuse(out, "return");
        }
        const long long totalCents = cents(sale.getCart().getShownTotals().total);
        if (totalCents < 1) return refuse(out, "a cart that comes to a refund");
        // A few sales are saved open and then voided.
        if (pick(40) == 0) return saveAndVoid(out);

        std::vector<PaymentLine> tenders;
        long long due = totalCents;
        const int mode = pick(10);
        if (mode >= 7) {
            const int certificate = pick(certificateTotal);
            const bool lowerCase = pick(3) == 0;
            due -= giftTender(certificate, lowerCase, due, tenders, out);
            // Now and then the same certificate once more for what is left.
            if (due > 0 && pick(4) == 0) due -= giftTender(certificate, lowerCase, due, tenders, out);
        }
        if (due > 0) {
            long long paid = due;
            if (mode >= 3 && mode <= 5) paid = (due / 500 + 1) * 500; // a note too big: change
            if (mode == 6) paid = due + 1;                            // one cent of change
            PaymentLine cash;
            cash.PaymentType = u"Cash";
            cash.PaymentAmount = money(paid);
            tenders.push_back(cash);
        }
        sale.setPaymentList(tenders);
        // The over-payment screen gives the excess back as change; a step it did not take is
        // dropped so that it cannot answer a later window.
        const size_t steps = scope.platform.script.size();
        scope.platform.next([this] {
            if (scope.platform.live.empty()) return;
            if (auto* allocation =
                    dynamic_cast<App_OverPaymentAllocationDialog*>(scope.platform.live.back()->getUserData()))
                allocation->acceptAllocation();
        });
        const int cartLines = lineCount();
        // Only the save's own box explains a refusal.
        messages.lastError.clear();
        const int settled = sale.saveOrder(1);
        if (scope.platform.script.size() > steps) scope.platform.script.pop_front();
        if (!settled) return refuse(out, "settle");
        out.orders.push_back(
            {sale.getSavedOrderKey().toUtf8(), cartLines, static_cast<int>(tenders.size()), false});
    }

    void saveAndVoid(TillRun& out) {
        const int cartLines = lineCount();
        sale.setPaymentList({});
        messages.lastError.clear();
        if (!sale.saveOrder(0)) return refuse(out, "save before the void");
        const zekString key = sale.getSavedOrderKey();
        if (!sale.voidOrder(key)) {
            // Stored open all the same: the books hold it as it is.
            out.orders.push_back({key.toUtf8(), cartLines, 0, false});
            return refuse(out, "void");
        }
        out.orders.push_back({key.toUtf8(), cartLines, 0, true});
    }

    FakePlatformScope& scope;
    TillMessages& messages;
    App_SaleDialog& sale;
    std::mt19937 random;
    int certificateTotal = 1;
};

bool writeResults(const std::string& path, const TillRun& run) {
    std::ofstream file(path);
    for (double s : run.seconds) file << "t " << s << "\n";
    for (const SavedOrder& o : run.orders)
        file << "o " << o.key << " " << o.lines << " " << o.tenders << " " << (o.voided ? 1 : 0) << "\n";
    for (const auto& [reason, count] : run.refused) file << "r " << count << " " << reason << "\n";
    for (const auto& [reason, count] : run.declined) file << "d " << count << " " << reason << "\n";
    return static_cast<bool>(file);
}

int runTill(const std::string& folder, int till, int sales) {
    FakePlatformScope scope;
    TillMessages messages;
    setMessageServices(&messages);
    int result = 0;
    {
        zekDatabase db;
        if (!db.open(zekString::utf8ToWide(databasePath(folder)))) return fail("open", db);
        zekString problem;
        // The key the parent wrote to the settings file, as a workstation's start reads it.
        const zekString settings = zekString::utf8ToWide(settingsPath(folder));
        if (readStoredValueKey(settings, problem) != StoredValueKeyState::Loaded ||
            !settleStoredValueKey(db, settings, problem)) {
            std::fprintf(stderr, "till %d: stored-value key failed: %s\n", till, problem.toUtf8().c_str());
            return 1;
        }
        getApplication().setDatabase(&db);
        configureRecordLayer();
        getApplication().setCurrentUser(u"0", u"TOLVE");
        TillRun run;
        App_SaleDialog sale{zekString()};
        scope.platform.then([&] {
            Till(scope, messages, sale, till).run(sales, certificateCount(sales), run);
            sale.closeWindow();
        });
        zekFrame owner;
        sale.showModal(&owner);
        if (!writeResults(resultsPath(folder, till), run)) result = 1;
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }
    setMessageServices(nullptr);
    return result;
}

// ---- The parent: the tills, their figures, the books ----

pid_t startTill(int till, const std::string& folder, int sales) {
    std::vector<std::string> args = {"/proc/self/exe", "--till", folder, std::to_string(till),
                                     std::to_string(sales)};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Every bare statement that could not run; a check whose statement failed proves nothing.
std::vector<std::string> failedStatements;
size_t statementsRun = 0;

// Rows of a bare statement as texts (NULL as "").
using Rows = std::vector<std::vector<std::string>>;
Rows query(sqlite3* db, const std::string& sql, const std::vector<std::string>& values = {}) {
    Rows rows;
    sqlite3_stmt* statement = nullptr;
    ++statementsRun;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        for (size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const unsigned char* text = sqlite3_column_text(statement, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
    }
    if (rc != SQLITE_DONE) {
        failedStatements.push_back(sql.substr(0, 60) + "...: " + sqlite3_errmsg(db));
        // A failing row, so that the check it was for cannot pass.
        rows = {{"statement failed", "0", "0", "0"}};
    }
    sqlite3_finalize(statement);
    return rows;
}

// A number a bare statement read; 0 for anything else.
long long number(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

// A check's outcome: its name and "ok", or the count and the first few failing rows.
class Books {
public:
    void report(const char* name, const std::vector<std::string>& failures, size_t checked) {
        if (failures.empty()) {
            std::printf("check %s: ok (%zu checked)\n", name, checked);
            return;
        }
        failed = true;
        std::printf("check %s: %zu of %zu fail\n", name, failures.size(), checked);
        for (size_t i = 0; i < failures.size() && i < 5; ++i) std::printf("  %s\n", failures[i].c_str());
    }
    bool failed = false;
};

std::string join(const std::vector<std::string>& row) {
    std::string text;
    for (const std::string& value : row) text += (text.empty() ? "" : " ") + value;
    return text;
}

// The failing rows of a check that its statement selects, each shown as it reads; of so many checked.
void checkRows(Books& books, const char* name, const Rows& rows, size_t checked) {
    std::vector<std::string> failures;
    for (const auto& row : rows) failures.push_back(join(row));
    books.report(name, failures, checked);
}

const char* const kCents = "CAST(ROUND(%s * 100) AS INTEGER)";
std::string centsOf(const std::string& column) {
    char text[160];
    std::snprintf(text, sizeof text, kCents, column.c_str());
    return text;
}

void checkBooks(sqlite3* db, const std::vector<SavedOrder>& saved, Books& books) {
    // Every order a till saved, stored whole; nothing stored that no till saved.
    std::vector<std::string> failures;
    std::set<std::string> keys;
    for (const SavedOrder& o : saved) {
        keys.insert(o.key);
        const Rows stored =
            query(db,
                  "SELECT UPPER(COALESCE(OrderStatus,'')), (SELECT count(*) FROM OrderDetail d "
                  "WHERE d.OrderID = h.zekuid), (SELECT count(*) FROM OrderPayment p WHERE "
                  "p.OrderID = h.zekuid) FROM OrderHeader h WHERE zekuid = ?",
                  {o.key});
        const std::string status = o.voided ? "VOIDED" : (o.tenders > 0 ? "SETTLED" : "NEW");
        const std::string want = status + " " + std::to_string(o.lines) + " " + std::to_string(o.tenders);
        const std::string got = stored.size() == 1 ? join(stored[0]) : "missing";
        if (got != want) failures.push_back("order " + o.key + ": stored " + got + ", saved " + want);
    }
    for (const auto& row : query(db, "SELECT zekuid, NativeID, OrderStatus FROM OrderHeader"))
        if (!keys.count(row[0]))
            failures.push_back("order " + join(row) + ": stored, though no till saved it");
    for (const auto& row :
         query(db,
               "SELECT 'line', zekuid, OrderID FROM OrderDetail WHERE OrderID NOT IN (SELECT zekuid FROM "
               "OrderHeader) UNION ALL SELECT 'payment', zekuid, OrderID FROM OrderPayment WHERE OrderID NOT "
               "IN (SELECT zekuid FROM OrderHeader) UNION ALL SELECT 'refund', zekuid, OrderID FROM Refund "
               "WHERE OrderID NOT IN (SELECT zekuid FROM OrderHeader)"))
        failures.push_back(join(row) + ": its order is not stored");
    books.report("orders stored whole", failures, saved.size());

    checkRows(
        books, "no order number or key twice",
        query(db,
              "SELECT 'number', NativeID, count(*) FROM OrderHeader GROUP BY NativeID HAVING count(*) > 1 "
              "UNION ALL SELECT 'key', zekuid, count(*) FROM OrderHeader GROUP BY zekuid HAVING "
              "count(*) > 1"),
        static_cast<size_t>(number(query(db, "SELECT count(*) FROM OrderHeader")[0][0])));

    // total - 0.01 <= payments - change <= total, for every settled order.
    const std::string settled =
        "SELECT h.NativeID, " + centsOf("h.OrderTotal") + " AS total, COALESCE((SELECT SUM(" +
        centsOf("p.PaymentAmount") +
        ") FROM OrderPayment p WHERE p.OrderID = h.zekuid), 0) AS paid, COALESCE((SELECT SUM(" +
        centsOf("r.RefundAmount") +
        ") FROM Refund r WHERE r.OrderID = h.zekuid AND r.Note = 'Change Amount'), 0) AS change FROM "
        "OrderHeader h WHERE UPPER(h.OrderStatus) = 'SETTLED'";
    const Rows settledCount = query(db, "SELECT count(*) FROM (" + settled + ")");
    std::vector<std::string> money;
    for (const auto& row :
         query(db, "SELECT 'order ' || NativeID || ': total ' || total || ', paid ' || paid || ', change ' "
                   "|| change || ' (cents)' FROM (" +
                       settled + ") WHERE paid - change > total OR paid - change < total - 1"))
        money.push_back(row[0]);
    books.report("settled orders paid their total", money, static_cast<size_t>(number(settledCount[0][0])));

    // Stock: the start less the units sold plus those returned, on orders not voided.
    checkRows(
        books, "stock",
        query(db,
              "SELECT Sku, 'stock ' || CurrentInventory, 'expected ' || (" + std::to_string(kStartStock) +
                  " + moved) FROM (SELECT p.Sku, CAST(p.CurrentInventory AS INTEGER) AS CurrentInventory, "
                  "COALESCE((SELECT SUM(CASE WHEN UPPER(d.ItemType) = 'RETURN' THEN CAST(d.OrderQuantity "
                  "AS INTEGER) ELSE -CAST(d.OrderQuantity AS INTEGER) END) FROM OrderDetail d JOIN "
                  "OrderHeader h ON h.zekuid = d.OrderID WHERE d.ProductID = p.zekuid AND "
                  "UPPER(COALESCE(h.OrderStatus,'')) <> 'VOIDED'), 0) AS moved FROM Product p WHERE p.Sku "
                  "LIKE 'TIL%') WHERE CurrentInventory <> " +
                  std::to_string(kStartStock) + " + moved"),
        kProducts);

    // Certificates: the balance the screens read (tenders stored under its number as enciphered)
    // against every tender of it whatever the letters typed, and never below -0.01.
    std::map<std::string, long long> spent;
    for (auto row : query(db, "SELECT PaymentReferenceNo, " + centsOf("PaymentAmount") +
                                  " FROM OrderPayment WHERE UPPER(PaymentType) = 'GIFTCARD'")) {
        zekString reference = zekString::utf8ToWide(row[0]);
        std::string plain = decryptString(reference).toUtf8();
        std::transform(plain.begin(), plain.end(), plain.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        spent[plain] += number(row[1]);
    }
    std::vector<std::string> certificates;
    const Rows stored = query(db, "SELECT CertificateNumber, " + centsOf("Value") + " FROM GiftCertificate");
    for (const auto& row : stored) {
        zekString cipher;
        encipherForStorage(zekString::utf8ToWide(row[0]), cipher);
        const Rows exact = query(db,
                                 "SELECT COALESCE(SUM(" + centsOf("PaymentAmount") +
                                     "), 0) FROM OrderPayment WHERE UPPER(PaymentType) = 'GIFTCARD' AND "
                                     "PaymentReferenceNo = ?",
                                 {cipher.toUtf8()});
        const long long value = number(row[1]), read = value - number(exact[0][0]),
                        left = value - spent[row[0]];
        if (read != left || left < -1)
            certificates.push_back(row[0] + ": value " + row[1] + ", balance read " + std::to_string(read) +
                                   ", value less its tenders " + std::to_string(left) + " (cents)");
    }
    books.report("gift certificates", certificates, stored.size());

    // Customers: stored totals of orders not voided, less payments, plus refunds.
    checkRows(
        books, "customer balances",
        query(db,
              "SELECT zekuid, 'balance ' || balance, 'expected ' || (orders - paid + refunded), '(cents)' "
              "FROM (SELECT c.zekuid, " +
                  centsOf("c.Balance") + " AS balance, COALESCE((SELECT SUM(" + centsOf("h.OrderTotal") +
                  ") FROM OrderHeader h WHERE h.CustomerID = c.zekuid AND UPPER(COALESCE(h.OrderStatus,'')) "
                  "<> 'VOIDED'), 0) AS orders, COALESCE((SELECT SUM(" +
                  centsOf("p.PaymentAmount") +
                  ") FROM OrderPayment p WHERE p.CustomerID = c.zekuid), 0) AS paid, COALESCE((SELECT SUM(" +
                  centsOf("r.RefundAmount") +
                  ") FROM Refund r WHERE r.CustomerID = c.zekuid), 0) AS refunded FROM Customer c WHERE "
                  "c.Name LIKE 'Customer %') WHERE balance <> orders - paid + refunded"),
        kCustomers);
    books.report("bare statements ran", failedStatements, statementsRun);
}

struct TillFile {
    std::vector<double> seconds;
    std::vector<SavedOrder> orders;
    std::vector<std::string> refused, declined; // "count reason"
    int refusedCount = 0;
};

bool readResults(const std::string& path, TillFile& out) {
    std::ifstream file(path);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "t") {
            double s = 0;
            in >> s;
            out.seconds.push_back(s);
        } else if (kind == "o") {
            SavedOrder o;
            int voided = 0;
            in >> o.key >> o.lines >> o.tenders >> voided;
            o.voided = voided != 0;
            out.orders.push_back(o);
        } else if (kind == "r" || kind == "d") {
            int count = 0;
            in >> count;
            if (kind == "r") out.refusedCount += count;
            (kind == "r" ? out.refused : out.declined).push_back(line.substr(2));
        }
    }
    return true;
}

// Sales a second in the fifth of the sales from first (0-based), by the end times.
double rate(const std::vector<double>& seconds, size_t first, size_t count) {
    if (count == 0 || first + count > seconds.size()) return 0;
    const double from = first == 0 ? 0 : seconds[first - 1];
    const double span = seconds[first + count - 1] - from;
    return span > 0 ? static_cast<double>(count) / span : 0;
}

int runParent(int sales) {
    const BenchFolder folder("zektillsbench");
    if (folder.path.empty()) return 1;
    {
        zekDatabase db;
        if (!db.createDatabase(zekString::utf8ToWide(databasePath(folder.path)), u"", u"", u"", u"", u"", 0))
            return fail("createDatabase", db);
        zekString problem;
        if (!settleStoredValueKey(db, zekString::utf8ToWide(settingsPath(folder.path)), problem)) {
            std::fprintf(stderr, "stored-value key failed: %s\n", problem.toUtf8().c_str());
            return 1;
        }
        getApplication().setDatabase(&db);
        configureRecordLayer();
        const BenchClock::time_point start = BenchClock::now();
        if (!seed(db, sales, problem)) {
            std::fprintf(stderr, "seeding failed: %s\n", problem.toUtf8().c_str());
            return 1;
        }
        std::printf("%d products, %d customers and %d gift certificates seeded in %.0f ms\n", kProducts,
                    kCustomers, certificateCount(sales), millisecondsSince(start));
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }

    int result = 0;
    pid_t pids[kTills];
    for (int till = 1; till <= kTills; ++till) {
        pids[till - 1] = startTill(till, folder.path, sales);
        if (pids[till - 1] < 0) {
            std::fprintf(stderr, "till %d could not be started\n", till);
            result = 1;
        }
    }
    for (int till = 1; till <= kTills; ++till) {
        int status = 0;
        if (pids[till - 1] > 0 &&
            (::waitpid(pids[till - 1], &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            std::fprintf(stderr, "till %d ended with an error\n", till);
            result = 1;
        }
    }

    std::vector<SavedOrder> saved;
    std::string ratios;
    for (int till = 1; till <= kTills; ++till) {
        TillFile run;
        if (!readResults(resultsPath(folder.path, till), run)) {
            std::printf("till %d: no results\n", till);
            result = 1;
            continue;
        }
        const size_t fifth = run.seconds.size() / 5;
        const double first = rate(run.seconds, 0, fifth),
                     last = rate(run.seconds, run.seconds.size() - fifth, fifth);
        const double ratio = first > 0 ? last / first : 0;
        int voided = 0;
        for (const SavedOrder& o : run.orders) voided += o.voided ? 1 : 0;
        std::printf(
            "till %d: first fifth %.1f sales/s, last fifth %.1f sales/s, last/first %.2f (%zu sales: %zu "
            "saved, %d of them voided, %d refused)\n",
            till, first, last, ratio, run.seconds.size(), run.orders.size(), voided, run.refusedCount);
        for (const std::string& r : run.refused)
            std::printf("  refused (how often, the screen's reason): %s\n", r.c_str());
        for (const std::string& d : run.declined)
            std::printf("  gift tender declined by the payment screen: %s\n", d.c_str());
        char text[32];
        std::snprintf(text, sizeof text, "%s%.2f", ratios.empty() ? "" : ", ", ratio);
        ratios += text;
        saved.insert(saved.end(), run.orders.begin(), run.orders.end());
    }
    std::printf("ratio last/first: %s\n", ratios.c_str());

    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(databasePath(folder.path).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "the books cannot be opened\n");
        sqlite3_close(raw);
        return 1;
    }
    Books books;
    checkBooks(raw, saved, books);
    sqlite3_close(raw);
    return result || books.failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--till") == 0)
        return runTill(argv[2], std::atoi(argv[3]), std::max(1, std::atoi(argv[4])));
    return runParent(argc > 1 ? std::max(5, std::atoi(argv[1])) : 2000);
}
