// The sale screen over 100,000 products on the fake native layer, both pairs in one run:
// - Enter in the SKU field to the repainted cart (the product of a scanned code found, the line
//   added with its taxes, the balance, the cart repainted into the window's back buffer) against
//   the bound SKU query of that code on a bare cursor plus the cart's addLine and getTotals
//   (goal: at most 1.5x and 16 ms);
// - the settling save of five lines paid by two tenders with change given back (order, lines,
//   payments, "Settled" and the change refund, then the reload) against saveWithLines,
//   setOrderStatus and Refund::save in one transaction (goal: at most 2x).
//
// The over-payment screen is shown and answered by the script; the paints of both screens during
// a save are counted from what their windows were asked to show.
//
//   bench_sale_screen [products] [saves]
//
// Defaults 100,000 products and 30 saves. The Enter pair takes the best of nine, the two sides
// taking turns; the save pair times saves in turns of 10. Numbers are printed with the C locale,
// which this program never changes.
#include "app/sales/App_OverPaymentAllocationDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "bench/benchApplicationDatabase.h"
#include "bench/benchClock.h"
#include "bench/benchFailure.h"
#include "bench/benchFolder.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/OrderHeader.h"
#include "records/core/Refund.h"
#include "records/core/recordSupport.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kEnterRounds = 9;
constexpr int kSaveTurn = 10;
// Keys are digits, as the record layer makes them (a key with letters is compared folded).
const char* const kCustomer = "7000000001";

zekString productKey(std::int64_t i) {
    return zekString::utf8ToWide(std::to_string(8000000000LL + i));
}

// Boxes pass silently; questions answer No (a dropped cart asks "Save changes?").
class SilentMessages : public IMessageServices {
public:
    void showMessage(zekComponent*, MessageKind, const zekString&, const zekString&) override { ++shown; }
    int askQuestion(zekComponent*, const zekString&, const zekString&, int) override { return kAnswerNo; }
    int shown = 0;
};

// One customer, a category and the products in one transaction; every 50th a service.
bool seed(zekDatabase& db, std::int64_t rows) {
    if (!createDatabaseSchema(&db)) return false;
    const std::string statements[] = {
        "BEGIN",
        "INSERT INTO Customer(zekuid,NativeID,updatedatetime,locationid,isactive,Name,FirstName,LastName) "
        "VALUES ('" +
            std::string(kCustomer) + "',1,'20240000000001','1','Y','Ann Lee','Ann','Lee')",
        "INSERT INTO Category(zekuid,NativeID,updatedatetime,locationid,isactive,Name,CategoryType) VALUES "
        "('7100000001',1,'20240000000001','1','Y','Phones','STOCK')",
        "INSERT INTO Product(zekuid,NativeID,updatedatetime,locationid,isactive,Name,Sku,CategoryID,"
        "IsServiceProduct,IsTaxExempt,Price,ProductCost,CurrentInventory) WITH RECURSIVE n(i) AS (SELECT 1 "
        "UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(rows) +
            ") SELECT 8000000000 + i, i, printf('2024%010d', i), '1', 'Y', printf('Handset %06d', i), "
            "printf('SKU%07d', i), '7100000001', CASE WHEN i % 50 = 0 THEN 'Y' ELSE 'N' END, 'N', 10 + i % "
            "90, 5, "
            "1000 FROM n",
        "COMMIT"};
    return runStatements(db, statements);
}

zekString skuOf(std::int64_t i) {
    char text[16];
    std::snprintf(text, sizeof text, "SKU%07lld", static_cast<long long>(i));
    return zekString::utf8ToWide(text);
}

// The bare side of Enter: the bound SKU query of a scanned code, the match read,
// the line added to a cart and its totals taken.
double bareEnter(zekDatabase& db, zekRestaurantSalesReceipt& cart, const zekString& sku, double& total) {
    const BenchClock::time_point start = BenchClock::now();
    SqlStatement query(u"SELECT * FROM Product WHERE Sku = ? AND COALESCE(isactive,'')<>'N' AND "
                       u"locationid = ?");
    query.values = sqlTextValues({sku, db.getLocationId()});
    ReadOnlyCursor cursor;
    if (cursor.open(db.getNativeConnection(), db.GetConnectionType(), query) && cursor.moveNext()) {
        const int index = cart.addLine(u"SALE", 1, cursor.getFieldValue(u"Name"),
                                       cursor.getFieldValue(u"Price").toDouble(-1), 1);
        cart.setSku(index, cursor.getFieldValue(u"Sku"));
        cart.setProductId(index, cursor.getFieldValue(u"zekuid"));
    }
    double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    return millisecondsSince(start);
}

double screenEnter(App_SaleDialog& sale, const zekString& sku, double& total) {
    const BenchClock::time_point start = BenchClock::now();
    sale.getSkuField().setText(sku);
    ActionEvent enter;
    enter.setSourceId(sale.getSkuField().getId());
    sale.actionPerformed(&enter);
    // The screen repaints its cart itself, into the window's back buffer.
    total = sale.getCart().getShownTotals().total;
    return millisecondsSince(start);
}

constexpr double kChange = 10;

// Two tenders paying the total and the change: a check of 30.00 and the rest in cash.
std::vector<PaymentLine> tenders(double total) {
    PaymentLine cash, check;
    cash.PaymentType = u"Cash";
    cash.PaymentAmount = total + kChange - 30;
    check.PaymentType = u"Check";
    check.PaymentReferenceNo = u"1001";
    check.PaymentAmount = 30;
    return {cash, check};
}

// Five lines of the products from the first.
void fillCart(App_SaleDialog& sale, std::int64_t first) {
    for (std::int64_t i = 0; i < 5; ++i) {
        Product product;
        product.loadByZekuid(productKey(first + i));
        sale.addProductLine(product, zekString(), 1);
    }
}

// The order the screen saves, made from the same products before the clock starts.
OrderHeader bareOrder(std::int64_t first) {
    OrderHeader order;
    order.CustomerID = zekString::utf8ToWide(kCustomer);
    order.OrderType = u"Pickup";
    order.OrderStatus = u"New";
    for (std::int64_t i = 0; i < 5; ++i) {
        Product product;
        product.loadByZekuid(productKey(first + i));
        order.addLine(product.zekuid, product.Sku, u"", u"", product.Name, 1, product.Price, u"", 0, 0, 0, 0,
                      u"1", product.IsTaxExempt, product.VATIncluded, u"", u"SALE");
    }
    return order;
}

bool bareSettle(OrderHeader& order) {
    double subtotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
    order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total);
    zekString message;
    RecordTransaction transaction;
    int saved = transaction.begun() && order.saveWithLines(tenders(total), 1, message) &&
                OrderHeader::setOrderStatus(order.zekuid, u"Settled", message);
    if (saved) {
        Refund refund;
        refund.CustomerID = order.CustomerID;
        refund.OrderID = order.zekuid;
        todayYmd(refund.RefundDate);
        refund.PaymentType = u"Cash";
        refund.RefundAmount = kChange;
        refund.Note = u"Change Amount";
        saved = refund.save(message);
    }
    if (!saved) std::fprintf(stderr, "the bare settle failed: %s\n", message.toUtf8().c_str());
    return saved && transaction.commit();
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t rows = argc > 1 ? std::max(100LL, std::atoll(argv[1])) : 100000;
    const int saves = argc > 2 ? std::max(kSaveTurn, std::atoi(argv[2])) : 30;
    const BenchFolder folder("zeksalebench");
    if (folder.path.empty()) return 1;
    int result = 0;
    FakePlatformScope scope;
    SilentMessages messages;
    setMessageServices(&messages);
    {
        zekDatabase db;
        if (!openApplicationDatabase(db, folder.path)) return 1;
        const BenchClock::time_point start = BenchClock::now();
        if (!seed(db, rows)) return fail("seeding", db);
        std::printf("%lld products seeded in %.0f ms\n", static_cast<long long>(rows),
                    millisecondsSince(start));
        getApplication().setCurrentUser(u"0", u"TOLVE");

        App_SaleDialog sale{zekString()};
        scope.platform.then([&] {
            // ---- Enter in the SKU field ----
            zekRestaurantSalesReceipt bareCart;
            double screenBest = 0, bareBest = 0;
            for (int round = 0; round < kEnterRounds; ++round) {
                const zekString sku = skuOf(rows / 2 + round * 7);
                double screenTotal = 0, bareTotal = 0;
                const double screenMs = screenEnter(sale, sku, screenTotal);
                const double bareMs = bareEnter(db, bareCart, sku, bareTotal);
                if (round == 0 || screenMs < screenBest) screenBest = screenMs;
                if (round == 0 || bareMs < bareBest) bareBest = bareMs;
                if (std::abs(screenTotal - bareTotal) > 0.001) {
                    std::fprintf(stderr, "the screen's cart totals %.2f, the bare cart %.2f\n", screenTotal,
                                 bareTotal);
                    result = 1;
                }
            }
            std::printf("Enter in the SKU field to the repainted cart: %.2f ms, bare SKU query with addLine "
                        "and getTotals: %.2f ms, ratio %.2f (goal: at most 1.5 and 16 ms)\n",
                        screenBest, bareBest, bareBest > 0 ? screenBest / bareBest : 0.0);
            sale.resetOrder();

            // ---- The settling save ----
            double screenMs = 0, bareMs = 0;
            int screenSaved = 0, bareSaved = 0;
            FakeNativeWindow* salePeer = nullptr;
            for (FakeNativeWindow* peer : scope.platform.live)
                if (peer->getUserData() == &sale) salePeer = peer;
            std::size_t salePaints = 0, allocationPaints = 0;
            for (int done = 0; done < saves; done += kSaveTurn) {
                for (int i = 0; i < kSaveTurn; ++i) {
                    sale.startOrder(u"Pickup", zekString::utf8ToWide(kCustomer));
                    fillCart(sale, 1 + (done + i) % (rows - 5));
                    sale.setPaymentList(tenders(sale.getCart().getShownTotals().total));
                    // The over-payment screen gives the excess back as change.
                    scope.platform.next([&scope, &allocationPaints] {
                        if (scope.platform.live.empty()) return;
                        FakeNativeWindow* peer = scope.platform.live.back();
                        if (auto* allocation =
                                dynamic_cast<App_OverPaymentAllocationDialog*>(peer->getUserData())) {
                            allocationPaints += peer->presents.size();
                            allocation->acceptAllocation();
                        }
                    });
                    const std::size_t paintsBefore = salePeer != nullptr ? salePeer->presents.size() : 0;
                    const BenchClock::time_point turn = BenchClock::now();
                    screenSaved += sale.saveOrder(1);
                    screenMs += millisecondsSince(turn);
                    if (salePeer != nullptr) salePaints += salePeer->presents.size() - paintsBefore;
                }
                for (int i = 0; i < kSaveTurn; ++i) {
                    OrderHeader order = bareOrder(1 + (done + i) % (rows - 5));
                    const BenchClock::time_point turn = BenchClock::now();
                    bareSaved += bareSettle(order) ? 1 : 0;
                    bareMs += millisecondsSince(turn);
                }
            }
            if (screenSaved != bareSaved || screenSaved == 0) {
                std::fprintf(stderr, "the screen settled %d orders, the bare transaction %d\n", screenSaved,
                             bareSaved);
                result = 1;
            }
            std::printf("settling save, five lines, two tenders and change: %.2f ms a sale, saveWithLines, "
                        "setOrderStatus and Refund::save in one transaction: %.2f ms, ratio %.2f (goal: at "
                        "most 2)\n",
                        screenMs / saves, bareMs / saves, bareMs > 0 ? screenMs / bareMs : 0.0);
            std::printf("paints a settling save: %.1f parts of the sale screen, %.1f of the over-payment "
                        "screen\n",
                        static_cast<double>(salePaints) / saves,
                        static_cast<double>(allocationPaints) / saves);
            sale.closeWindow();
        });
        // A frame to own the screen, as the dashboard does.
        zekFrame owner;
        sale.showModal(&owner);
        getApplication().setDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }
    setMessageServices(nullptr);
    return result;
}
