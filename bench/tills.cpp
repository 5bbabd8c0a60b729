// Three tills ringing up sales at once on one SQLite file, each a process of its own with its own
// connection and application object driving the real sale screen on the fake native layer: lines
// entered by SKU in the SKU field, taxes at 7.75 % (the rate in force) and 8.25 % (set on the
// line), exempt lines, returns, surcharges typed at "Add Surcharge", cash paid exactly or with
// change (one cent now and then), gift certificate tenders typed in the payment screen (some in
// lower case, some twice in one sale), over-payments given back as change or partly or wholly as a
// tip for the employee (a tip of one cent now and then), a few sales saved and then voided, and
// sales held (some with a deposit, some paid over their total and given change at the hold) that
// the next till settles later on a fresh screen opened on the held order. Now and then that settle
// is refused first and tried again on the same screen: the certificate tendered was spent at
// another counter between its entry and the settle, or another connection holds the file's write
// lock past the wait. Each till's first pickup, and one in a hundred after it, is overtaken on
// purpose: another screen saves the same held order unchanged between the pickup's load and its
// settle, the settle is refused with the overtaken box, and the order is opened again and settled
// in cash. Phones are sold by their units (a few serial numbers, so that the tills meet on one now
// and then): scanned by SKU, the single part going on by itself and the part picker answered for
// the others, and taken back with "Return Item" through the pickers. A save whose unit another
// till sold since its scan, or took back since its return went on, is refused with the unit's box;
// the cashier takes that line off and saves the rest (paid in cash), or leaves a sale with nothing
// else on it. Each till's first settle of a unit, and one in twenty after it, meets that on
// purpose: another counter sells the unit between the scan and the settle.
// Each till prints its rate in the first and the last fifth of its sales; then
// the parent checks the books with bare SQL, in cents:
// - every order a till saved is stored whole (status, lines, tenders, tip, surcharge), nothing
//   else is stored;
// - no order number or key is stored twice;
// - a settled order's payments less its change (the hold's included) lie between its stored total
//   less 0.01 and it;
// - each product's stock is its start less the units sold plus the units returned;
// - each certificate's balance as the screens read it is its value less every tender of it, and
//   never below -0.01;
// - each customer's balance is the stored totals (tips and surcharges in them) of the customer's
//   orders not voided, less the payments, plus the refunds;
// - each held order is settled at most once, under its own key, and never stored again as a new
//   order;
// - each overtaken pickup is refused once with that box, then settled;
// - each unit sold at another counter on purpose is refused with the unit's box, and each sale
//   refused with a unit's box is then saved without that line or left with nothing else on it;
// - on orders that stand (not voided), each phone unit's lines by updatedatetime, then NativeID,
//   take turns, a sale first, then a return; and each unit's in-stock flag is the one its latest
//   such line gives (out after a sale line, in after a return line or with none).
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
#include "app/sales/SalesScreens.h"
#include "app/sales/giftCertificateBalance.h"
#include "app/shell/SearchDialog.h"
#include "app/shell/startupSteps.h"
#include "app/shell/storedValueKey.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "records/core/Employee.h"
#include "records/core/GiftCertificate.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/recordContext.h"
#include "records/operations/TaxRate.h"
#include "records/operations/schemaBuilder.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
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
#include <functional>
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
// The one employee, to whom the tips go; the over-payment screen lists "FirstName LastName".
const char16_t* const kTipFirstName = u"Tina";
const char16_t* const kTipLastName = u"Tipped";
const char16_t* const kTipEmployee = u"Tina Tipped";
// The write lock held past the wait: the wait the settle has then, and the one every connection
// opens with (and that the holder waits to take the lock).
constexpr int kShortWaitMilliseconds = 100;
constexpr int kWaitMilliseconds = 5000;
// Each till's first pickup, and every one this many after it, is overtaken on purpose.
constexpr int kOvertakenEvery = 100;
const char* const kOvertakenBox = "This order was changed at another workstation after it was opened here. "
                                  "Nothing was saved: close it without saving and open it again.";

// Phones sold by their units (serial numbers): few units, so that the tills meet on one now and
// then. The first two have a single part, which the scan takes with no picker; the others two and
// three.
constexpr int kPhones = 4;
int phoneUnits(int phone) {
    return phone < 2 ? 1 : phone;
}
std::string phoneKey(int phone) {
    return std::to_string(8100000001LL + phone);
}
std::string phoneSku(int phone) {
    char text[16];
    std::snprintf(text, sizeof text, "PHN%02d", phone);
    return text;
}
std::string phoneSerial(int phone, int unit) {
    char text[24];
    std::snprintf(text, sizeof text, "3590%02d%09d", phone, unit + 1);
    return text;
}
long long phonePriceCents(int phone) {
    static const long long prices[kPhones] = {8999, 12949, 6495, 9925};
    return prices[phone];
}
// Each till's first settle of a unit, and every one this many after it, finds the unit sold at
// another counter between its scan and the settle.
constexpr int kUnitTakenEvery = 20;
// The boxes of a save refused for a unit, around its serial number, and the line of the unit the
// cashier then takes off: its sale when another till sold it since its scan, its return when
// another till took it back since (or the sale's own line of it came off).
const char* const kUnitBoxStart = "The unit with serial number [";
enum UnitRefusalKind { kUnitSold, kUnitReturned, kUnitRefusalKinds };
struct UnitBox {
    const char* end;
    const char16_t* lineType;
    UnitRefusalKind kind;
};
const UnitBox kUnitBoxes[] = {
    {"] was sold on another sale after it was put on this one. Nothing was saved: take it off this sale.",
     u"SALE", kUnitSold},
    {"] was put back in stock after it was added to this sale, so it cannot be returned. Nothing was "
     "saved: take it off this sale.",
     u"RETURN", kUnitReturned},
    {"] was taken off this sale, so it cannot be returned on it. Nothing was saved: take its return off "
     "this sale.",
     u"RETURN", kUnitReturned},
};
// How the printout names each kind's box.
const char* const kUnitBoxSays[kUnitRefusalKinds] = {"a unit another till sold since its scan",
                                                     "a unit back in stock since its return went on"};
// A void refused because a unit of its lines moved on at another till since the save; the box
// names the unit and the sale that moved it, so such refusals are counted under one reason.
const char* const kUnitVoidRefused = "so this sale cannot be voided";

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
// Each till's own certificates after the shared ones, each spent once at another counter while a
// held order's settle has it tendered.
int reservedCount(int sales) {
    return std::max(4, sales / 16);
}
int reservedCertificate(int sales, int till, int n) {
    return certificateCount(sales) + (till - 1) * reservedCount(sales) + n;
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
// The orders a till held, for the next till to settle.
std::string handoverPath(const std::string& folder, int till) {
    return folder + "/held-" + std::to_string(till) + ".txt";
}
long long cents(double amount) {
    return std::llround(amount * 100);
}
double money(long long amountCents) {
    return static_cast<double>(amountCents) / 100;
}

// ---- The parent's set-up ----

// Products (every fifth exempt, prices with odd cents), the phones and their units, customers, the
// tax rate in force, the payment methods, the employee who takes tips and the certificates, in the
// schema builder's file.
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
    for (int i = 0; i < kPhones; ++i)
        statements.push_back(
            "INSERT INTO "
            "Product(zekuid,NativeID,updatedatetime,locationid,isactive,Name,Sku,IsServiceProduct,"
            "IsTaxExempt,IsSerialized,Price,ProductCost,CurrentInventory) VALUES ('" +
            phoneKey(i) + "'," + std::to_string(kProducts + i + 1) +
            ",'20240101000000000','1','Y','Handset " + std::to_string(i) + "','" + phoneSku(i) +
            "','N','N','Y'," + centsText(phonePriceCents(i)) + ",40," + std::to_string(kStartStock) + ")");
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
    for (int phone = 0; phone < kPhones; ++phone)
        for (int unit = 0; unit < phoneUnits(phone); ++unit) {
            ProductPart part;
            part.ProductID = zekString::utf8ToWide(phoneKey(phone));
            part.SerialNumber = zekString::utf8ToWide(phoneSerial(phone, unit));
            if (!part.save(problem)) return false;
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
    Employee tipped;
    tipped.FirstName = kTipFirstName;
    tipped.LastName = kTipLastName;
    tipped.UserName = u"tina";
    tipped.Password = u"tina-till-1";
    tipped.LocationNumber = u"1";
    if (!tipped.save(problem)) return false;
    for (int i = 0; i < certificateCount(sales) + kTills * reservedCount(sales); ++i) {
        GiftCertificate certificate;
        certificate.CertificateNumber = zekString::utf8ToWide(certificateNumber(i));
        certificate.PurchaseValue = certificate.Value = money(kCertificateCents);
        certificate.CustomerID = zekString::utf8ToWide(customerKey(i % kCustomers));
        certificate.IssuedToName = u"Customer";
        if (!certificate.save(problem)) return false;
    }
    return true;
}

// ---- Bare reads ----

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

// ---- One till ----

// The last error or warning box is kept (it says why a sale was refused); the void and the
// deletion of a cart line are confirmed, every other question (a dropped cart's "Save changes?",
// "Print receipt now?") answered No.
class TillMessages : public IMessageServices {
public:
    void showMessage(zekComponent*, MessageKind kind, const zekString& text, const zekString&) override {
        if (kind == MessageKind::Error || kind == MessageKind::Warning) lastError = text.toUtf8();
    }
    int askQuestion(zekComponent*, const zekString& text, const zekString&, int) override {
        return text.startsWith(u"Are you sure you want to void") ||
                       text.startsWith(u"Are you sure you want to delete the item")
                   ? kAnswerYes
                   : kAnswerNo;
    }
    std::string lastError;
};

// An order as a till saved it: what the books must hold under its key.
struct SavedOrder {
    std::string key;
    std::string status = "SETTLED"; // as stored, in capitals
    int lines = 0, tenders = 0;
    long long tipCents = 0, surchargeCents = 0;
};

// A held order as the next till takes it over: its key and what the holder put in it.
struct HeldOrder {
    std::string key;
    int lines = 0;
    long long surchargeCents = 0;
    long long changeCents = 0; // handed back at the hold
};

// A held order that a till settled: its key, and the order as the screen saved it, under the key
// the screen gave back.
struct HeldSettle {
    std::string held;
    SavedOrder settled;
};

struct TillRun {
    std::vector<double> seconds; // each sale's end, from the first sale's start
    std::vector<SavedOrder> orders;
    std::vector<std::string> held; // the orders this till held for the next one
    std::vector<HeldSettle> settles;
    std::map<std::string, int> refused;  // the screen's reason, how often
    std::map<std::string, int> declined; // gift tenders the payment screen would not take
    // Pickups overtaken on purpose, those whose settle was refused with the overtaken box, and
    // those then opened again and settled.
    int overtaken = 0, overtakenRefused = 0, overtakenSettled = 0;
    // Units rung up on a sale line, taken back on a return line, and phones scanned with none on
    // the shelf.
    int unitsRung = 0, unitsReturned = 0, unitsNotOnShelf = 0;
    // Units sold at another counter on purpose between their scan here and the save, and those
    // whose save was then refused with the unit's box.
    int unitsTaken = 0, unitsTakenRefused = 0;
    // By kind, saves refused with a unit's box; the sales they came on, those saved once the
    // units were off, and those left with nothing else to save.
    struct UnitRefusals {
        int boxes = 0, sales = 0, saved = 0, left = 0;
    } unitRefusals[kUnitRefusalKinds];
};

// Held orders pass from a till to the next through a file of lines "key lines surcharge-cents
// change-cents": the holder appends a line once its save is done, the next till takes each whole
// line once.
class Handover {
public:
    Handover(const std::string& outPath, std::string inPath)
        : out(std::fopen(outPath.c_str(), "a")), inPath(std::move(inPath)) {}
    ~Handover() {
        if (out) std::fclose(out);
        if (in) std::fclose(in);
    }
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;

    bool isOpen() const { return out != nullptr; }
    void pass(const HeldOrder& order) {
        std::fprintf(out, "%s %d %lld %lld\n", order.key.c_str(), order.lines, order.surchargeCents,
                     order.changeCents);
        std::fflush(out);
    }
    // The next held order whose line is whole; false while none has come.
    bool take(HeldOrder& order) {
        if (!in && !(in = std::fopen(inPath.c_str(), "r"))) return false;
        const long at = std::ftell(in);
        char line[256];
        if (!std::fgets(line, sizeof line, in) || !std::strchr(line, '\n')) {
            // Also clears the end of the file, so that the next look reads on.
            std::fseek(in, at, SEEK_SET);
            return false;
        }
        char key[128];
        if (std::sscanf(line, "%127s %d %lld %lld", key, &order.lines, &order.surchargeCents,
                        &order.changeCents) != 4)
            return false;
        order.key = key;
        return true;
    }

private:
    FILE* out;
    FILE* in = nullptr;
    std::string inPath;
};

class Till {
public:
    Till(FakePlatformScope& scope, TillMessages& messages, App_SaleDialog& sale, zekDatabase& db,
         Handover& handover, sqlite3* holder, int till, int sales)
        : scope(scope), messages(messages), sale(sale), db(db), handover(handover), holder(holder),
          random(static_cast<unsigned>(till) * 7919u + 17u), till(till), sales(sales) {}

    void run(TillRun& out) {
        const BenchClock::time_point start = BenchClock::now();
        for (int i = 0; i < sales; ++i) {
            // Now and then the customer at the counter comes for an order held at the other till.
            HeldOrder held;
            if (pick(2) == 0 && handover.take(held))
                pickUp(held, out);
            else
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

    static int lineCount(App_SaleDialog& screen) {
        int count = 0;
        screen.getCart().getLineCount(count);
        return count;
    }
    static long long shownTotal(App_SaleDialog& screen) {
        return cents(screen.getCart().getShownTotals().total);
    }
    // What a held order still owes on the screen: its total less its payments net of the change
    // given at the hold; below nothing when a lower surcharge leaves more change to give.
    static long long owedCents(App_SaleDialog& screen, const HeldOrder& held) {
        long long due = shownTotal(screen) + held.changeCents;
        for (const PaymentLine& line : screen.getPaymentList()) due -= cents(line.PaymentAmount);
        return due;
    }

    void refuse(TillRun& out, const std::string& step) {
        out.refused[step + ": " + (messages.lastError.empty() ? "no message" : messages.lastError)]++;
    }

    template <class Window> Window* topWindow() const {
        return scope.platform.live.empty() ? nullptr
                                           : dynamic_cast<Window*>(scope.platform.live.back()->getUserData());
    }
    // Runs open with the steps queued, in order, for the windows it opens; steps that no window
    // took are dropped, so that they cannot answer a later one. How many steps ran.
    size_t withSteps(const std::vector<std::function<void()>>& steps, const std::function<void()>& open) {
        size_t ran = 0;
        const size_t before = scope.platform.script.size();
        for (size_t i = steps.size(); i-- > 0;)
            scope.platform.next([&ran, &steps, i] {
                ++ran;
                steps[i]();
            });
        open();
        for (size_t left = steps.size() - ran; left > 0 && scope.platform.script.size() > before; --left)
            scope.platform.script.pop_front();
        return ran;
    }
    bool withStep(const std::function<void()>& step, const std::function<void()>& open) {
        return withSteps({step}, open) == 1;
    }
    // The text typed into the field of the window on top, as the cashier types it.
    void typeInto(zekWindow& window, zekTextField& field, const std::string& text) {
        field.setText(zekString());
        window.setFocus(&field);
        for (char c : text) scope.platform.live.back()->typed(static_cast<unsigned char>(c));
    }

    // Enter in the SKU field, as the cashier scans.
    static bool enterSku(App_SaleDialog& screen, const std::string& sku) {
        const int before = lineCount(screen);
        screen.getSkuField().setText(zekString::utf8ToWide(sku));
        ActionEvent enter;
        enter.setSourceId(screen.getSkuField().getId());
        screen.actionPerformed(&enter);
        return lineCount(screen) == before + 1;
    }
    // A button of the command grid, as the cashier presses it.
    static void command(App_SaleDialog& screen, int id) {
        ActionEvent event;
        event.setSourceId(screen.getCommands().getId());
        event.setId(id);
        screen.actionPerformed(&event);
    }
    // The part picker answered with the unit of that serial, or with any unit it lists when none
    // is named; Cancel when it lists none (or not that one).
    void pickUnit(SearchDialog& picker, const std::string& serial) {
        std::vector<std::int64_t> rows;
        for (std::int64_t row = 0; row < picker.grid.getRowCount(); ++row) {
            zekString cell;
            picker.grid.getValue(row, u"SerialNumber", cell);
            if (serial.empty() || cell.toUtf8() == serial) rows.push_back(row);
        }
        if (rows.empty()) return picker.cancelAction();
        picker.grid.selectRow(rows[static_cast<size_t>(pick(static_cast<int>(rows.size())))]);
        picker.selectButton.fireAction();
    }
    // A phone scanned by its SKU: a phone of one part goes on with that unit, for one of several
    // the part picker offers the units in stock. The serial of the unit on the new line, or ""
    // when none was on the shelf (or not that one).
    std::string scanPhone(App_SaleDialog& screen, int phone, const std::string& serial, TillRun& out) {
        bool added = false;
        withStep(
            [&] {
                if (auto* picker = topWindow<SearchDialog>()) pickUnit(*picker, serial);
            },
            [&] { added = enterSku(screen, phoneSku(phone)); });
        zekString unit;
        if (added) screen.getCart().getSerialNumber(lineCount(screen) - 1, unit);
        if (unit.length() > 0) ++out.unitsRung;
        return unit.toUtf8();
    }
    // A phone the customer brings back: one of the units the file holds as sold, taken back by
    // "Return Item" through the product picker and the part picker at the phone's price. True
    // when its line went on the cart.
    bool returnPhone(App_SaleDialog& screen, TillRun& out) {
        const Rows sold = query(
            holder, "SELECT ProductID, SerialNumber FROM ProductPart WHERE COALESCE(IsInStock, 'Y') = 'N'");
        if (sold.empty()) return false;
        const std::vector<std::string>& unit = sold[static_cast<size_t>(pick(static_cast<int>(sold.size())))];
        int phone = 0;
        while (phone < kPhones && phoneKey(phone) != unit[0]) ++phone;
        if (phone == kPhones) return false;
        const int before = lineCount(screen);
        // Each window as it opens: the product, the unit (a phone of several parts), the price.
        const auto answer = [&] {
            if (auto* products = topWindow<zekIncrementalSearchDialog>()) {
                products->showAllRecords();
                for (std::int64_t row = 0; row < products->grid.getRowCount(); ++row) {
                    zekString key;
                    products->grid.getValue(row, u"zekuid", key);
                    if (key.toUtf8() != unit[0]) continue;
                    products->grid.selectRow(row);
                    products->selectCurrentRow();
                    return;
                }
                products->cancelAction();
            } else if (auto* parts = topWindow<SearchDialog>()) {
                pickUnit(*parts, unit[1]);
            } else if (auto* price = topWindow<zekGetStringDialog>()) {
                price->getTextField().setText(zekString::utf8ToWide(centsText(phonePriceCents(phone))));
                price->getOkButton().fireAction();
            }
        };
        withSteps({answer, answer, answer}, [&] { command(screen, SaleCommand::Return); });
        if (lineCount(screen) != before + 1) return false;
        ++out.unitsReturned;
        return true;
    }
    // The cart line taken off as the cashier does it: scrolled into view with the cart's arrows,
    // a click on its row's delete button, then Yes. True when it came off.
    bool takeOffLine(App_SaleDialog& screen, int index) {
        FakeNativeWindow* window = nullptr;
        for (FakeNativeWindow* peer : scope.platform.live)
            if (peer->getUserData() == &screen) window = peer;
        if (window == nullptr) return false;
        zekRestaurantSalesReceipt& cart = screen.getCart();
        const int before = lineCount(screen);
        const auto click = [window](const zekRect& at) {
            window->mouse(NativeMessageKind::LeftButtonDown, at.x + at.width / 2, at.y + at.height / 2);
            window->mouse(NativeMessageKind::LeftButtonUp, at.x + at.width / 2, at.y + at.height / 2);
        };
        NativeMessage paint;
        paint.kind = NativeMessageKind::Paint;
        window->deliver(paint);
        for (int clicks = 0;
             clicks <= 2 * before && (index < cart.getFirstVisible() || index > cart.getLastVisible());
             ++clicks) {
            click(index < cart.getFirstVisible() ? cart.getUpArrow() : cart.getDownArrow());
            window->deliver(paint);
        }
        const zekRect button = cart.lineAt(index)->deleteButton;
        if (button.width <= 0) return false;
        click(button);
        return lineCount(screen) == before - 1;
    }
    // On a unit's box the cashier takes the line of the unit it names off; the box's kind, or -1
    // when it was no such box or the line did not come off.
    int takeOffRefusedUnit(App_SaleDialog& screen, TillRun& out) {
        const std::string& box = messages.lastError;
        const size_t start = std::strlen(kUnitBoxStart), end = box.find(']');
        if (box.rfind(kUnitBoxStart, 0) != 0 || end == std::string::npos) return -1;
        const auto said = std::find_if(std::begin(kUnitBoxes), std::end(kUnitBoxes),
                                       [&](const UnitBox& b) { return box.substr(end) == b.end; });
        if (said == std::end(kUnitBoxes)) return -1;
        const std::string serial = box.substr(start, end - start);
        zekRestaurantSalesReceipt& cart = screen.getCart();
        for (int index = lineCount(screen) - 1; index >= 0; --index) {
            zekString type, unit;
            cart.getItemType(index, type);
            cart.getSerialNumber(index, unit);
            if (cart.isAddOnLine(index) || !type.equalsNoCase(said->lineType) || unit.toUtf8() != serial)
                continue;
            if (!takeOffLine(screen, index)) return -1;
            ++out.unitRefusals[said->kind].boxes;
            if (said->kind == kUnitSold && serial == takenElsewhere) {
                ++out.unitsTakenRefused;
                takenElsewhere.clear();
            }
            return said->kind;
        }
        return -1;
    }
    // The save, and after a unit's box, again with that unit's line taken off, save(false) paying
    // for what is left: 1 saved, 0 refused otherwise, -1 left with nothing else to save (nothing
    // stored).
    int saveWithoutRefusedUnits(App_SaleDialog& screen, const std::function<int(bool first)>& save,
                                TillRun& out) {
        if (save(true)) return 1;
        bool met[kUnitRefusalKinds] = {};
        const auto ended = [&](bool saved) {
            for (int kind = 0; kind < kUnitRefusalKinds; ++kind)
                if (met[kind]) ++(saved ? out.unitRefusals[kind].saved : out.unitRefusals[kind].left);
        };
        for (int kind; (kind = takeOffRefusedUnit(screen, out)) >= 0;) {
            if (!met[kind]) ++out.unitRefusals[kind].sales;
            met[kind] = true;
            if (lineCount(screen) == 0 || shownTotal(screen) < 1) {
                ended(false);
                return -1;
            }
            if (save(false)) {
                ended(true);
                return 1;
            }
        }
        return 0;
    }

    // "Add Surcharge" with the amount typed at its prompt.
    bool addSurcharge(App_SaleDialog& screen, long long amount) {
        bool answered = false;
        withStep(
            [&] {
                auto* prompt = topWindow<zekGetStringDialog>();
                if (prompt == nullptr) return;
                prompt->getTextField().setText(zekString::utf8ToWide(centsText(amount)));
                prompt->getOkButton().fireAction();
                answered = true;
            },
            [&] { command(screen, SaleCommand::Surcharge); });
        return answered;
    }

    // The tip the order keeps of one typed on an order without one: the cart counts a tip above a
    // cent only, and a cent's tip stays in the change.
    static long long keptTip(long long typed) { return typed > 1 ? typed : 0; }
    static PaymentLine cashTender(long long amount) {
        PaymentLine cash;
        cash.PaymentType = u"Cash";
        cash.PaymentAmount = money(amount);
        return cash;
    }
    // A gift certificate tender typed in the payment screen; 0 cents when the screen declined it.
    long long giftTender(App_SaleDialog& screen, int certificate, bool lowerCase, long long dueCents,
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
        dialog.showModal(&screen);
        if (dialog.getResult() != 1) {
            out.declined[messages.lastError.empty() ? "no message" : messages.lastError]++;
            return 0;
        }
        tenders.push_back(dialog.getPaymentLine());
        return cents(dialog.getPaymentLine().PaymentAmount);
    }
    // What is due, tendered as customers pay: a certificate now and then (now and then the same
    // once more for what is left), then cash, exact, a note too big or one cent over. What was
    // paid over goes back as change, or now and then one cent of it, half or all as a tip.
    void tenderFor(App_SaleDialog& screen, long long due, std::vector<PaymentLine>& tenders,
                   long long& tipCents, TillRun& out) {
        tipCents = 0;
        const int mode = pick(10);
        if (mode >= 7) {
            const int certificate = pick(certificateCount(sales));
            const bool lowerCase = pick(3) == 0;
            due -= giftTender(screen, certificate, lowerCase, due, tenders, out);
            if (due > 0 && pick(4) == 0) due -= giftTender(screen, certificate, lowerCase, due, tenders, out);
        }
        if (due <= 0) return;
        long long paid = due;
        if (mode >= 3 && mode <= 5) paid = (due / 500 + 1) * 500; // a note too big: change
        if (mode == 6) paid = due + 1;                            // one cent of change
        tenders.push_back(cashTender(paid));
        const long long over = paid - due;
        if (over > 0 && pick(3) == 0) {
            const int share = pick(3);
            tipCents = share == 0 ? 1 : share == 1 ? over : std::max(1LL, over / 2);
        }
    }
    // The Pay command's settling save with the tenders as the payments screen hands them back, or
    // with finalize 0 "Hold and Close"'s. The over-payment screen, when it opens, gives the tip to
    // the employee and the rest back as change.
    int settle(App_SaleDialog& screen, const std::vector<PaymentLine>& tenders, long long tipCents,
               int finalize = 1) {
        screen.setPaymentList(tenders);
        int settled = 0;
        withStep(
            [&] {
                auto* allocation = topWindow<App_OverPaymentAllocationDialog>();
                if (allocation == nullptr) return;
                if (tipCents > 0) {
                    typeInto(*allocation, allocation->getTipField(), centsText(tipCents));
                    allocation->getEmployeeSelector().selectText(kTipEmployee);
                }
                allocation->getOkButton().fireAction();
                // Still open after a refusal: the sale then goes on without the allocation.
                if (allocation->getResult() != 1) allocation->cancelAllocation();
            },
            [&] {
                // Only the save's own box explains a refusal.
                messages.lastError.clear();
                settled = screen.saveAndOfferReceipt(finalize);
            });
        return settled;
    }

    void oneSale(TillRun& out) {
        messages.lastError.clear();
        takenElsewhere.clear();
        const std::string customer = customerKey(pick(kCustomers));
        if (!sale.startOrder(u"Pickup", zekString::utf8ToWide(customer))) return refuse(out, "start");
        const int lines = 1 + pick(4);
        // The first unit this sale sells, and its phone; whether a unit is on the cart either way.
        std::string unit;
        int unitPhone = 0;
        bool units = false;
        for (int l = 0; l < lines; ++l) {
            // Now and then a phone; with none on the shelf the customer takes something else.
            if (pick(8) == 0) {
                const int phone = pick(kPhones);
                const std::string serial = scanPhone(sale, phone, "", out);
                if (!serial.empty()) {
                    if (unit.empty()) {
                        unit = serial;
                        unitPhone = phone;
                    }
                    units = true;
                    continue;
                }
                ++out.unitsNotOnShelf;
            }
            const int product = pick(kProducts);
            if (!enterSku(sale, productSku(product))) return refuse(out, "SKU");
            // A line of the neighbouring county's rate; exempt products stay exempt.
            if (product % 5 != 4 && pick(3) == 0) {
                sale.getCart().setTaxes(lineCount(sale) - 1, 0, 0, 0, kOtherTaxRate, 0, 0);
                sale.refreshBalance();
            }
        }
        // Now and then a phone comes back, and the customer buys more than it.
        if (pick(6) == 0 && returnPhone(sale, out)) {
            units = true;
            while (shownTotal(sale) < 100 && lineCount(sale) < 40 &&
                   enterSku(sale, productSku(pick(kProducts)))) {
            }
        }
        // A return taken in with the sale, when the sale still comes to more than it.
        const int returnedProduct = pick(kProducts);
        if (pick(8) == 0 && shownTotal(sale) > productPriceCents(returnedProduct) * 2) {
            Product returned;
            if (!returned.loadBySku(zekString::utf8ToWide(productSku(returnedProduct))) ||
                !sale.addReturnLine(returned, 1))
                return refuse(out, "return");
        }
        SavedOrder order;
        if (pick(6) == 0) {
            order.surchargeCents = 50 + pick(950);
            if (!addSurcharge(sale, order.surchargeCents)) return refuse(out, "surcharge");
        }
        const long long totalCents = shownTotal(sale);
        if (totalCents < 1) return refuse(out, "a cart that comes to a refund");
        // A few sales are saved open and then voided (more of those with a unit), some are held
        // for later.
        if (pick(units ? 8 : 40) == 0) return saveAndVoid(order, out);
        if (pick(10) == 0) return hold(order, totalCents, out);

        std::vector<PaymentLine> tenders;
        long long tipCents = 0;
        // Another counter sells the unit before this one settles; paid in cash, the sale can then
        // be refused for nothing but the unit.
        if (!unit.empty() && unitSaves++ % kUnitTakenEvery == 0 &&
            sellUnitAtAnotherCounter(sale, unitPhone, unit, out)) {
            ++out.unitsTaken;
            takenElsewhere = unit;
            tenders.push_back(cashTender(totalCents));
        } else {
            tenderFor(sale, totalCents, tenders, tipCents, out);
        }
        // What is left once a refused unit's line came off is paid in cash.
        const int saved = saveWithoutRefusedUnits(
            sale,
            [&](bool first) {
                if (!first) {
                    tenders = {cashTender(shownTotal(sale))};
                    tipCents = 0;
                }
                return settle(sale, tenders, tipCents);
            },
            out);
        if (saved < 0) return;
        if (!saved) return refuse(out, "settle");
        order.lines = lineCount(sale);
        order.tipCents = keptTip(tipCents);
        order.key = sale.getSavedOrderKey().toUtf8();
        order.tenders = static_cast<int>(tenders.size());
        out.orders.push_back(order);
    }

    void saveAndVoid(SavedOrder order, TillRun& out) {
        const int saved = saveWithoutRefusedUnits(
            sale,
            [&](bool) {
                sale.setPaymentList({});
                messages.lastError.clear();
                return sale.saveOrder(0);
            },
            out);
        if (saved < 0) return;
        if (!saved) return refuse(out, "save before the void");
        order.lines = lineCount(sale);
        const zekString key = sale.getSavedOrderKey();
        order.key = key.toUtf8();
        order.status = "NEW";
        messages.lastError.clear();
        if (!sale.voidOrder(key)) {
            // Stored open all the same: the books hold it as it is.
            out.orders.push_back(order);
            if (messages.lastError.find(kUnitVoidRefused) != std::string::npos) {
                out.refused["void refused for a unit"]++;
                return;
            }
            return refuse(out, "void");
        }
        order.status = "VOIDED";
        out.orders.push_back(order);
    }

    // "Hold and Close"'s save, the screen left open for the next sale, with a deposit now and
    // then: cash of a third in whole units, or a certificate for up to half. One in three pays
    // the rest with a note too big, the excess handed back as change at the hold; once a refused
    // unit's line came off, it is held with no deposit. The next till settles it.
    void hold(SavedOrder order, long long totalCents, TillRun& out) {
        std::vector<PaymentLine> deposit;
        const int kind = pick(3);
        if (kind == 1 && totalCents >= 300)
            deposit.push_back(cashTender(totalCents / 300 * 100));
        else if (kind == 2)
            giftTender(sale, pick(certificateCount(sales)), false, totalCents / 2, deposit, out);
        long long changeCents = 0;
        if (pick(3) == 0) {
            long long rest = totalCents;
            for (const PaymentLine& line : deposit) rest -= cents(line.PaymentAmount);
            const long long note = (rest / 500 + 1) * 500;
            deposit.push_back(cashTender(note));
            changeCents = note - rest;
        }
        const int saved = saveWithoutRefusedUnits(
            sale,
            [&](bool first) {
                if (!first) {
                    deposit.clear();
                    changeCents = 0;
                }
                return settle(sale, deposit, 0, 0);
            },
            out);
        if (saved < 0) return;
        if (!saved) return refuse(out, "hold");
        order.lines = lineCount(sale);
        order.key = sale.getSavedOrderKey().toUtf8();
        order.status = "NEW";
        order.tenders = static_cast<int>(deposit.size());
        out.orders.push_back(order);
        out.held.push_back(order.key);
        handover.pass({order.key, order.lines, order.surchargeCents, changeCents});
    }

    // The held order on a fresh screen, opened as the shell's open-order service opens one, and
    // settled there; the screen then closes as Pay closes it.
    void pickUp(const HeldOrder& held, TillRun& out) {
        const int variant = pickups++ % 4;
        const bool overtaken = pickups == 1 || pickups % kOvertakenEvery == 0;
        if (overtaken && !overtakenPickup(held, out)) return;
        messages.lastError.clear();
        SalesScreens screens;
        const bool opened = withStep(
            [&] {
                auto* screen = topWindow<App_SaleDialog>();
                if (screen == nullptr) return;
                const bool done = settleHeld(*screen, held, variant, overtaken, out);
                if (done && overtaken) ++out.overtakenSettled;
                if (done)
                    screen->closeAccepted();
                else
                    screen->closeCancelled();
            },
            [&] { screens.openOrder(&sale, zekString::utf8ToWide(held.key), nullptr); });
        if (!opened) refuse(out, "open a held order");
    }

    // The pickup's screen is overtaken between its load and its settle: another screen saves the
    // same held order unchanged (its lines under new keys, the books as they were). The settle is
    // refused with the overtaken box and the screen closed without saving; false when the pickup
    // is over already (it could not be opened, or it settled all the same).
    bool overtakenPickup(const HeldOrder& held, TillRun& out) {
        ++out.overtaken;
        messages.lastError.clear();
        SalesScreens screens;
        bool settledAnyway = false;
        const bool opened = withStep(
            [&] {
                auto* screen = topWindow<App_SaleDialog>();
                if (screen == nullptr) return;
                std::vector<PaymentLine> tenders = screen->getPaymentList();
                const long long due = owedCents(*screen, held);
                if (due > 0) tenders.push_back(cashTender(due));
                if (!saveAtAnotherTill(*screen, held, out)) {
                    screen->closeCancelled();
                    return;
                }
                if (settle(*screen, tenders, 0)) {
                    SavedOrder order{held.key, "SETTLED", held.lines, 0, 0, held.surchargeCents};
                    settledAnyway = settled(held, order, tenders, 0, *screen, out);
                    screen->closeAccepted();
                    return;
                }
                if (messages.lastError == kOvertakenBox) ++out.overtakenRefused;
                refuse(out, "settle of a held order overtaken at another till");
                screen->closeCancelled();
            },
            [&] { screens.openOrder(&sale, zekString::utf8ToWide(held.key), nullptr); });
        if (!opened) refuse(out, "open a held order");
        return opened && !settledAnyway;
    }
    // The held order opened on another screen over this one and saved there as it stands.
    bool saveAtAnotherTill(App_SaleDialog& owner, const HeldOrder& held, TillRun& out) {
        bool saved = false;
        SalesScreens screens;
        withStep(
            [&] {
                auto* other = topWindow<App_SaleDialog>();
                if (other == nullptr) return;
                messages.lastError.clear();
                saved = other->saveOrder(0) == 1;
                if (!saved) refuse(out, "save at another till of a held order");
                other->closeAccepted();
            },
            [&] { screens.openOrder(&owner, zekString::utf8ToWide(held.key), nullptr); });
        return saved;
    }

    // Settles the held order, the deposit kept beside what is tendered now. One pickup in four the
    // customer tenders a certificate that another counter takes in full before this one settles;
    // one in four another connection holds the write lock past the settle's wait. Either settle
    // is refused, and the cashier settles again on the same screen. The settle after an overtaken
    // one is paid in cash: a shared certificate tendered there may be spent at another till
    // meanwhile, and the pickup would be refused a second time.
    bool settleHeld(App_SaleDialog& screen, const HeldOrder& held, int variant, bool cashOnly, TillRun& out) {
        // The lines as the holder saved them: a screen that opened it otherwise stores it otherwise.
        SavedOrder order{held.key, "SETTLED", held.lines, 0, 0, held.surchargeCents};
        // Now and then the surcharge is changed at the pickup.
        if (pick(5) == 0) {
            order.surchargeCents = 50 + pick(950);
            if (!addSurcharge(screen, order.surchargeCents)) {
                refuse(out, "surcharge at the pickup");
                return false;
            }
        }
        const std::vector<PaymentLine> deposit = screen.getPaymentList();
        long long due = owedCents(screen, held);

        if (!cashOnly && variant == 1 && due >= 2 && spentElsewhere < reservedCount(sales)) {
            const int certificate = reservedCertificate(sales, till, spentElsewhere++);
            std::vector<PaymentLine> tenders = deposit;
            const long long covered = giftTender(screen, certificate, false, due, tenders, out);
            if (covered > 0 && spendAtAnotherCounter(screen, certificate, out)) {
                if (covered < due) tenders.push_back(cashTender(due - covered));
                if (settle(screen, tenders, 0)) return settled(held, order, tenders, 0, screen, out);
                refuse(out, "settle of a held order, its certificate spent meanwhile");
            }
        }
        std::vector<PaymentLine> tenders = deposit;
        long long tipCents = 0;
        if (!cashOnly)
            tenderFor(screen, due, tenders, tipCents, out);
        else if (due > 0)
            tenders.push_back(cashTender(due));
        if (variant == 3 && lockFile()) {
            db.setBusyTimeoutMilliseconds(kShortWaitMilliseconds);
            const int first = settle(screen, tenders, tipCents);
            db.setBusyTimeoutMilliseconds(kWaitMilliseconds);
            unlockFile();
            if (first) return settled(held, order, tenders, tipCents, screen, out);
            refuse(out, "settle of a held order, the file locked by another connection");
        }
        if (!settle(screen, tenders, tipCents)) {
            refuse(out, "settle of a held order");
            return false;
        }
        return settled(held, order, tenders, tipCents, screen, out);
    }
    bool settled(const HeldOrder& held, SavedOrder order, const std::vector<PaymentLine>& tenders,
                 long long tipCents, App_SaleDialog& screen, TillRun& out) {
        order.key = screen.getSavedOrderKey().toUtf8();
        order.tenders = static_cast<int>(tenders.size());
        order.tipCents = keptTip(tipCents);
        out.settles.push_back({held.key, order});
        return true;
    }

    // A sale at another counter, on a screen of its own over this one: ring puts its lines on and
    // gives the tenders for what they come to; true when it settled.
    bool saleAtAnotherCounter(App_SaleDialog& owner,
                              const std::function<void(App_SaleDialog&, std::vector<PaymentLine>&)>& ring,
                              TillRun& out) {
        bool sold = false;
        SalesScreens screens;
        zekString key;
        withStep(
            [&] {
                auto* counter = topWindow<App_SaleDialog>();
                if (counter == nullptr) return;
                std::vector<PaymentLine> tenders;
                ring(*counter, tenders);
                const int saved = lineCount(*counter) == 0
                                      ? -1
                                      : saveWithoutRefusedUnits(
                                            *counter,
                                            [&](bool first) {
                                                if (!first) tenders = {cashTender(shownTotal(*counter))};
                                                return settle(*counter, tenders, 0);
                                            },
                                            out);
                if (saved > 0) {
                    SavedOrder order;
                    order.key = counter->getSavedOrderKey().toUtf8();
                    order.lines = lineCount(*counter);
                    order.tenders = static_cast<int>(tenders.size());
                    out.orders.push_back(order);
                    sold = true;
                    counter->closeAccepted();
                    return;
                }
                if (saved == 0) refuse(out, "settle at another counter");
                counter->closeCancelled();
            },
            [&] {
                screens.newOrder(&owner, u"Pickup", key, zekString::utf8ToWide(customerKey(pick(kCustomers))),
                                 {}, zekString(), zekString(), nullptr);
            });
        return sold;
    }
    // A sale at another counter that takes what is left on the certificate.
    bool spendAtAnotherCounter(App_SaleDialog& owner, int certificate, TillRun& out) {
        return saleAtAnotherCounter(
            owner,
            [&](App_SaleDialog& counter, std::vector<PaymentLine>& tenders) {
                GiftCertificate found;
                double balance = 0;
                if (found.loadByCertificateNumber(zekString::utf8ToWide(certificateNumber(certificate))) &&
                    getGiftCertificateBalance(found.NativeID, balance))
                    while (shownTotal(counter) < cents(balance) && lineCount(counter) < 40 &&
                           enterSku(counter, productSku(pick(kProducts)))) {
                    }
                long long due = shownTotal(counter);
                due -= giftTender(counter, certificate, false, due, tenders, out);
                if (due > 0) tenders.push_back(cashTender(due));
            },
            out);
    }
    // A sale at another counter of the unit of that serial, scanned there as here, paid in cash.
    bool sellUnitAtAnotherCounter(App_SaleDialog& owner, int phone, const std::string& serial, TillRun& out) {
        return saleAtAnotherCounter(
            owner,
            [&](App_SaleDialog& counter, std::vector<PaymentLine>& tenders) {
                if (scanPhone(counter, phone, serial, out) == serial)
                    tenders.push_back(cashTender(shownTotal(counter)));
            },
            out);
    }

    // Another connection takes the file's write lock, and holds it until unlockFile.
    bool lockFile() {
        return sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    void unlockFile() { sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr); }

    FakePlatformScope& scope;
    TillMessages& messages;
    App_SaleDialog& sale;
    zekDatabase& db;
    Handover& handover;
    sqlite3* holder;
    std::mt19937 random;
    const int till;
    const int sales;
    int pickups = 0;
    int spentElsewhere = 0;     // this till's certificates spent at another counter so far
    int unitSaves = 0;          // sales with a unit of a phone that came to a settle so far
    std::string takenElsewhere; // this sale's unit, sold at another counter since its scan
};

bool writeOrder(std::ofstream& file, const SavedOrder& o) {
    file << o.key << " " << o.status << " " << o.lines << " " << o.tenders << " " << o.tipCents << " "
         << o.surchargeCents << "\n";
    return static_cast<bool>(file);
}
bool readOrder(std::istringstream& in, SavedOrder& o) {
    return static_cast<bool>(in >> o.key >> o.status >> o.lines >> o.tenders >> o.tipCents >>
                             o.surchargeCents);
}

bool writeResults(const std::string& path, const TillRun& run) {
    std::ofstream file(path);
    for (double s : run.seconds) file << "t " << s << "\n";
    for (const SavedOrder& o : run.orders) {
        file << "o ";
        writeOrder(file, o);
    }
    for (const std::string& key : run.held) file << "h " << key << "\n";
    for (const HeldSettle& s : run.settles) {
        file << "s " << s.held << " ";
        writeOrder(file, s.settled);
    }
    for (const auto& [reason, count] : run.refused) file << "r " << count << " " << reason << "\n";
    for (const auto& [reason, count] : run.declined) file << "d " << count << " " << reason << "\n";
    file << "v " << run.overtaken << " " << run.overtakenRefused << " " << run.overtakenSettled << "\n";
    file << "u " << run.unitsRung << " " << run.unitsReturned << " " << run.unitsNotOnShelf << " "
         << run.unitsTaken << " " << run.unitsTakenRefused;
    for (const TillRun::UnitRefusals& r : run.unitRefusals)
        file << " " << r.boxes << " " << r.sales << " " << r.saved << " " << r.left;
    file << "\n";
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
        // The other connection that holds the write lock now and then.
        sqlite3* holder = nullptr;
        if (sqlite3_open_v2(databasePath(folder).c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            std::fprintf(stderr, "till %d: the second connection failed: %s\n", till, sqlite3_errmsg(holder));
            sqlite3_close(holder);
            return 1;
        }
        sqlite3_busy_timeout(holder, kWaitMilliseconds);
        Handover handover(handoverPath(folder, till), handoverPath(folder, till == 1 ? kTills : till - 1));
        if (!handover.isOpen()) {
            std::fprintf(stderr, "till %d: the held orders' file cannot be written\n", till);
            sqlite3_close(holder);
            return 1;
        }
        getApplication().setDatabase(&db);
        configureRecordLayer();
        getApplication().setCurrentUser(u"0", u"TOLVE");
        TillRun run;
        App_SaleDialog sale{zekString()};
        scope.platform.then([&] {
            Till(scope, messages, sale, db, handover, holder, till, sales).run(run);
            sale.closeWindow();
        });
        zekFrame owner;
        sale.showModal(&owner);
        if (!writeResults(resultsPath(folder, till), run)) result = 1;
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
        sqlite3_close(holder);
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

// A held order a till settled, with the till.
struct TillSettle {
    int till = 0;
    HeldSettle settle;
};

// Held orders: each settled by one till at most and under its own key; and no order that no till
// saved holds a held order's customer and lines, which would be the held order stored again as a
// new one.
void checkHeld(sqlite3* db, const std::vector<std::string>& held, const std::vector<TillSettle>& settles,
               const std::set<std::string>& saved, Books& books) {
    std::vector<std::string> failures;
    const std::set<std::string> heldKeys(held.begin(), held.end());
    std::map<std::string, int> times;
    for (const TillSettle& s : settles) {
        const std::string till = std::to_string(s.till);
        ++times[s.settle.held];
        if (!heldKeys.count(s.settle.held))
            failures.push_back("order " + s.settle.held + ": settled as held by till " + till +
                               ", though no till held it");
        if (s.settle.settled.key != s.settle.held)
            failures.push_back("held order " + s.settle.held + ": settled by till " + till +
                               " as a new order " + s.settle.settled.key);
    }
    for (const auto& [key, count] : times)
        if (count > 1)
            failures.push_back("held order " + key + ": settled " + std::to_string(count) + " times");
    // Each stored order's number, and its customer and lines as one text.
    std::map<std::string, std::string> number, content;
    for (const auto& row : query(db, "SELECT zekuid, NativeID, CustomerID FROM OrderHeader")) {
        number[row[0]] = row[1];
        content[row[0]] = "customer " + row[2] + ":";
    }
    for (const auto& row :
         query(db, "SELECT OrderID, Sku, CAST(OrderQuantity AS INTEGER) AS units, "
                   "UPPER(ItemType) AS type FROM OrderDetail ORDER BY OrderID, Sku, units, type"))
        content[row[0]] += " " + row[1] + " x" + row[2] + " " + row[3];
    std::map<std::string, std::vector<std::string>> heldAs; // customer and lines: the held orders
    for (const std::string& key : held)
        if (content.count(key)) heldAs[content[key]].push_back(key);
    for (const auto& [key, text] : content) {
        const auto found = heldAs.find(text);
        if (saved.count(key) || found == heldAs.end()) continue;
        for (const std::string& original : found->second)
            failures.push_back("held order " + number[original] + " (" + original +
                               "): stored again as order " + number[key] + " (" + key + "), " + text);
    }
    books.report("held orders settled once, never stored again", failures, held.size());
}

// Phone units: on orders that stand, each unit's lines by updatedatetime, then NativeID, take
// turns, a sale first (every unit starts in stock), then a return, and so on; and each unit's flag
// is the one its latest standing line gives (out after a sale line, in after a return line or with
// none). A voided order's lines are out of the turn: its void put the unit back as it was.
void checkUnits(sqlite3* db, Books& books) {
    // Unit: its latest standing line's order, and whether that line sold it.
    struct Latest {
        std::string order;
        bool sold = false;
    };
    std::map<std::string, Latest> latest;
    std::vector<std::string> breaks, flags;
    size_t standing = 0;
    for (const auto& row :
         query(db, "SELECT d.ProductID || ' ' || d.SerialNumber, UPPER(d.ItemType) = 'SALE', h.NativeID "
                   "FROM OrderDetail d JOIN OrderHeader h ON h.zekuid = d.OrderID WHERE "
                   "COALESCE(d.SerialNumber, '') <> '' AND UPPER(COALESCE(h.OrderStatus,'')) <> 'VOIDED' "
                   "ORDER BY d.ProductID, d.SerialNumber, d.updatedatetime, d.NativeID")) {
        ++standing;
        const bool sale = row[1] == "1";
        Latest& last = latest[row[0]];
        if (sale == last.sold)
            breaks.push_back("unit " + row[0] + (sale ? ": sold on order " : ": returned on order ") +
                             row[2] +
                             (last.order.empty() ? ", with no line before it"
                              : sale             ? ", after its sale on order " + last.order
                                                 : ", after its return on order " + last.order) +
                             (sale ? ": a return expected" : ": a sale expected"));
        last = {row[2], sale};
    }
    const Rows parts = query(
        db, "SELECT ProductID || ' ' || SerialNumber, UPPER(COALESCE(IsInStock, 'Y')) FROM ProductPart");
    for (const auto& row : parts) {
        const Latest& last = latest[row[0]];
        const std::string rule = last.sold ? "N" : "Y";
        if (row[1] != rule)
            flags.push_back("unit " + row[0] + ": in stock " + row[1] + ", its latest line gives " + rule +
                            (last.order.empty() ? ""
                                                : (last.sold ? " (sold on order " : " (returned on order ") +
                                                      last.order + ")"));
    }
    books.report("phone units' lines sale and return in turn", breaks, standing);
    books.report("phone units' in-stock flags by their latest line", flags, parts.size());
}

void checkBooks(sqlite3* db, const std::vector<SavedOrder>& saved, const std::vector<std::string>& held,
                const std::vector<TillSettle>& settles, Books& books) {
    // Every order a till saved, stored whole; nothing stored that no till saved.
    std::vector<std::string> failures;
    std::set<std::string> keys;
    for (const SavedOrder& o : saved) {
        keys.insert(o.key);
        const Rows stored =
            query(db,
                  "SELECT UPPER(COALESCE(OrderStatus,'')), (SELECT count(*) FROM OrderDetail d "
                  "WHERE d.OrderID = h.zekuid), (SELECT count(*) FROM OrderPayment p WHERE "
                  "p.OrderID = h.zekuid), 'tip ' || " +
                      centsOf("COALESCE(h.GratuityAmount, 0)") + ", 'surcharge ' || " +
                      centsOf("COALESCE(h.SurchargeAmount, 0)") + " FROM OrderHeader h WHERE zekuid = ?",
                  {o.key});
        const std::string want = o.status + " " + std::to_string(o.lines) + " " + std::to_string(o.tenders) +
                                 " tip " + std::to_string(o.tipCents) + " surcharge " +
                                 std::to_string(o.surchargeCents);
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
    checkUnits(db, books);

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

    // Customers: stored totals of orders not voided (their tips and surcharges in them), less
    // payments, plus refunds.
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
    checkHeld(db, held, settles, keys, books);
    books.report("bare statements ran", failedStatements, statementsRun);
}

struct TillFile {
    std::vector<double> seconds;
    std::vector<SavedOrder> orders;
    std::vector<std::string> held;
    std::vector<HeldSettle> settles;
    std::vector<std::string> refused, declined; // "count reason"
    int refusedCount = 0;
    int overtaken = 0, overtakenRefused = 0, overtakenSettled = 0;
    TillRun units; // its unit counts only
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
            if (!readOrder(in, o)) return false;
            out.orders.push_back(o);
        } else if (kind == "h") {
            std::string key;
            in >> key;
            out.held.push_back(key);
        } else if (kind == "s") {
            HeldSettle s;
            if (!(in >> s.held) || !readOrder(in, s.settled)) return false;
            out.settles.push_back(s);
        } else if (kind == "v") {
            if (!(in >> out.overtaken >> out.overtakenRefused >> out.overtakenSettled)) return false;
        } else if (kind == "u") {
            TillRun& u = out.units;
            if (!(in >> u.unitsRung >> u.unitsReturned >> u.unitsNotOnShelf >> u.unitsTaken >>
                  u.unitsTakenRefused))
                return false;
            for (TillRun::UnitRefusals& r : u.unitRefusals)
                if (!(in >> r.boxes >> r.sales >> r.saved >> r.left)) return false;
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
        int units = 0;
        for (int phone = 0; phone < kPhones; ++phone) units += phoneUnits(phone);
        std::printf(
            "%d products, %d phones with %d units, %d customers and %d gift certificates seeded in %.0f ms\n",
            kProducts, kPhones, units, kCustomers, certificateCount(sales) + kTills * reservedCount(sales),
            millisecondsSince(start));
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
    std::vector<std::string> held;
    std::vector<TillSettle> settles;
    std::string ratios;
    std::vector<std::string> overtakenFailures, unitFailures;
    int overtaken = 0, unitSales = 0, unitsTaken = 0;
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
        for (const SavedOrder& o : run.orders) voided += o.status == "VOIDED" ? 1 : 0;
        std::printf(
            "till %d: first fifth %.1f sales/s, last fifth %.1f sales/s, last/first %.2f (%zu sales: %zu "
            "saved, %d of them voided, %zu held, %zu held orders of the other till settled, %d refused)\n",
            till, first, last, ratio, run.seconds.size(), run.orders.size(), voided, run.held.size(),
            run.settles.size(), run.refusedCount);
        for (const std::string& r : run.refused)
            std::printf("  refused (how often, the screen's reason): %s\n", r.c_str());
        for (const std::string& d : run.declined)
            std::printf("  gift tender declined by the payment screen: %s\n", d.c_str());
        std::printf("  pickups overtaken at another till: %d, refused with its box %d, opened again and "
                    "settled %d\n",
                    run.overtaken, run.overtakenRefused, run.overtakenSettled);
        const TillRun& u = run.units;
        std::printf(
            "  units of phones: %d rung up, %d taken back, %d scans with none on the shelf; %d sold at "
            "another counter between the scan and the save, %d of those refused with the unit's box\n",
            u.unitsRung, u.unitsReturned, u.unitsNotOnShelf, u.unitsTaken, u.unitsTakenRefused);
        unitsTaken += u.unitsTaken;
        if (u.unitsTakenRefused != u.unitsTaken)
            unitFailures.push_back("till " + std::to_string(till) + ": " + std::to_string(u.unitsTaken) +
                                   " units sold elsewhere on purpose, " +
                                   std::to_string(u.unitsTakenRefused) + " refused");
        for (int kind = 0; kind < kUnitRefusalKinds; ++kind) {
            const TillRun::UnitRefusals& r = u.unitRefusals[kind];
            std::printf("  saves refused with the box of %s: %d, on %d sales: saved without it %d, left with "
                        "nothing else to save %d\n",
                        kUnitBoxSays[kind], r.boxes, r.sales, r.saved, r.left);
            unitSales += r.sales;
            if (r.saved + r.left != r.sales)
                unitFailures.push_back("till " + std::to_string(till) + ": " + std::to_string(r.sales) +
                                       " sales refused with the box of " + kUnitBoxSays[kind] + ", " +
                                       std::to_string(r.saved) + " saved, " + std::to_string(r.left) +
                                       " left");
        }
        overtaken += run.overtaken;
        if (run.overtakenRefused != run.overtaken || run.overtakenSettled != run.overtaken)
            overtakenFailures.push_back("till " + std::to_string(till) + ": " +
                                        std::to_string(run.overtaken) + " overtaken, " +
                                        std::to_string(run.overtakenRefused) + " refused, " +
                                        std::to_string(run.overtakenSettled) + " settled");
        char text[32];
        std::snprintf(text, sizeof text, "%s%.2f", ratios.empty() ? "" : ", ", ratio);
        ratios += text;
        saved.insert(saved.end(), run.orders.begin(), run.orders.end());
        held.insert(held.end(), run.held.begin(), run.held.end());
        for (const HeldSettle& s : run.settles) settles.push_back({till, s});
    }
    std::printf("ratio last/first: %s\n", ratios.c_str());
    // A settled held order is what the till that settled it saved, under the held key.
    std::map<std::string, size_t> at;
    for (size_t i = 0; i < saved.size(); ++i) at[saved[i].key] = i;
    for (const TillSettle& s : settles) {
        const auto found = at.find(s.settle.held);
        if (found == at.end()) continue;
        const std::string key = saved[found->second].key;
        saved[found->second] = s.settle.settled;
        saved[found->second].key = key;
    }

    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(databasePath(folder.path).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "the books cannot be opened\n");
        sqlite3_close(raw);
        return 1;
    }
    Books books;
    books.report("overtaken pickups refused once, then settled", overtakenFailures,
                 static_cast<size_t>(overtaken));
    books.report("sales refused for a unit, then saved without it", unitFailures,
                 static_cast<size_t>(unitSales + unitsTaken));
    checkBooks(raw, saved, held, settles, books);
    sqlite3_close(raw);
    return result || books.failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--till") == 0)
        return runTill(argv[2], std::atoi(argv[3]), std::max(1, std::atoi(argv[4])));
    return runParent(argc > 1 ? std::max(5, std::atoi(argv[1])) : 2000);
}
