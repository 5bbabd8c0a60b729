// The "Reports" dialog: the report list with nothing previewed, and the "Sales Report" over this
// month previewed beside it, over a few settled orders saved through their records.
#include "app/reports/ReportViewerDialog.h"
#include "foundation/Event.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/Product.h"
#include "tools/renderEmployees.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool seedOrders(RenderedProgram& program) {
    zekString message;
    const struct {
        const char16_t *name, *sku;
        double price;
    } products[] = {{u"Galaxy A15 128GB", u"SM-A155", 199.99},
                    {u"Clear Phone Case", u"CPC-01", 14.99},
                    {u"USB-C Fast Charger 25W", u"CHG-25", 24.5},
                    {u"Tempered Glass Screen", u"TGS-02", 9.99},
                    {u"Prepaid SIM Starter Kit", u"SIM-PP", 5}};
    std::vector<Product> stock;
    for (const auto& p : products) {
        Product product;
        product.Name = p.name;
        product.Sku = p.sku;
        product.CategoryID = u"Accessories";
        product.Price = p.price;
        product.CurrentInventory = 40;
        if (!program.saved(product.save(message), message, "a product")) return false;
        stock.push_back(product);
    }
    Customer customer;
    customer.FirstName = u"Dana";
    customer.LastName = u"Whitfield";
    if (!program.saved(customer.save(message), message, "a customer")) return false;
    // {product, quantity, item type}: the last order takes a case back.
    const struct {
        int product;
        double quantity;
        const char16_t* type;
    } orders[][3] = {{{0, 1, u"SALE"}, {1, 1, u"SALE"}, {3, 1, u"SALE"}},
                     {{2, 2, u"SALE"}, {4, 3, u"SALE"}, {-1, 0, nullptr}},
                     {{0, 2, u"SALE"}, {1, 2, u"SALE"}, {2, 1, u"SALE"}},
                     {{3, 4, u"SALE"}, {1, 1, u"RETURN"}, {-1, 0, nullptr}}};
    for (const auto& lines : orders) {
        OrderHeader order;
        order.CustomerID = customer.zekuid;
        order.OrderType = u"Pickup";
        order.OrderStatus = u"Settled";
        for (const auto& l : lines) {
            if (l.product < 0) continue;
            const Product& p = stock[static_cast<size_t>(l.product)];
            order.addLine(p.zekuid, p.Sku, zekString(), p.CategoryID, p.Name, l.quantity, p.Price,
                          zekString(), 6.25, 0, 0, 0, zekString(), 0, 0, zekString(), l.type);
        }
        if (!program.saved(order.saveWithLines({}, 0, message), message, "an order")) return false;
    }
    return true;
}

bool paintReportList(RenderedProgram& program, const std::string& folder) {
    if (!seedOrders(program)) return false;
    ReportViewerDialog dialog;
    bool ok = renderDialog(dialog, folder + "/reports.png");
    // As a person goes on: the date buttons leave this month up to today, the report chosen in
    // the list, then "Display Report".
    dialog.periodStart = dayOfThisMonth(1);
    todayYmd(dialog.periodEnd);
    dialog.startDateField.setText(dialog.periodStart);
    dialog.endDateField.setText(dialog.periodEnd);
    // Down the list to the report with the arrow key, from its first row.
    KeyEvent down;
    for (int row = 0; row < dialog.reportList.getItemCount(); ++row) {
        if (dialog.reportList.itemAt(row)->displayText == u"Sales Report") break;
        dialog.reportList.onDown(down);
    }
    dialog.displayButton.fireAction();
    zekString chosen, value;
    dialog.reportList.getSelected(chosen, value);
    if (chosen != u"Sales Report" || dialog.viewer.getStoredRowCount() == 0) {
        std::fprintf(stderr, "render-employees: no Sales Report previewed\n");
        return false;
    }
    return renderDialog(dialog, folder + "/reports-sales-report.png", false) && ok;
}

const bool registered = addEmployeeScreenPainter("reports-list", paintReportList);

} // namespace
