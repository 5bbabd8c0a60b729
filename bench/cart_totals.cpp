// Adds lines to the order cart one by one, as the sale screen rings products up (each line with
// its tax rates and discount, the totals read after every addition, which works them out over the
// whole cart), against a
// bare loop that runs computeLineTaxes over the same lines after each addition and sums them.
// Prints both times (best of five runs) and their ratio (goal: at most 1.3).
//
//   bench_cart_totals [lines]
//
// lines: lines per run (default 1000). Numbers are printed with the C locale.
#include "output/zekRestaurantSalesReceipt.h"
#include "records/core/lineTaxes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Line {
    int quantity;
    double price;
    double rate1;
    double rate2;
    double discount;
};

Line lineAt(int i) {
    return Line{1 + i % 3, 0.99 + (i % 17) * 1.25, 8.25, (i % 4) ? 0.0 : 1.5, (i % 5) ? 0.0 : 10.0};
}

double cartRun(int count, double& total) {
    auto start = Clock::now();
    zekRestaurantSalesReceipt cart;
    for (int i = 0; i < count; ++i) {
        Line line = lineAt(i);
        int index = cart.addLine(i % 10 == 9 ? u"RETURN" : u"SALE", line.quantity, u"Item", line.price, 1);
        cart.setTaxes(index, 0, 0, 0, line.rate1, line.rate2, 0);
        cart.setDiscountRate(index, line.discount);
        // What the sale screen shows after each product.
        double subtotal, tax, discount, tip, surcharge;
        cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double bareRun(int count, double& total) {
    auto start = Clock::now();
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(lineAt(i));
        double subtotal = 0, tax = 0, discount = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const Line& line = lines[k];
            double amount = line.quantity * line.price;
            double t1, t2, t3, d;
            computeLineTaxes(line.quantity, line.price, 0, 0, 0, 0, line.rate1, line.rate2, 0,
                             k % 10 == 9 ? 0.0 : line.discount, t1, t2, t3, d);
            double sign = k % 10 == 9 ? -1 : 1;
            subtotal += sign * amount;
            tax += sign * (t1 + t2 + t3);
            discount += sign * d;
        }
        total = subtotal + tax - discount;
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (count <= 0) count = 1000;
    // Best of five runs each, so that one slow run (a page fault, another process) does not count.
    double cartTotal = 0, bareTotal = 0;
    double cart = 1e9, bare = 1e9;
    for (int run = 0; run < 5; ++run) {
        cart = std::min(cart, cartRun(count, cartTotal));
        bare = std::min(bare, bareRun(count, bareTotal));
    }
    std::printf("cart: %d lines added in %.4f s (total %.2f)\n", count, cart, cartTotal);
    std::printf("bare computeLineTaxes loop: %.4f s (total %.2f)\n", bare, bareTotal);
    std::printf("ratio cart / bare: %.2f (goal: at most 1.3)\n", bare > 0 ? cart / bare : 0.0);
    return 0;
}
