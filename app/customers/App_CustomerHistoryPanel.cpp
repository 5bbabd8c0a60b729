/*
 * Builds a two-section grid of a customer's transactions and refills it on demand. The constructor
 * creates the tables once and keeps their ids in tables, with -1 for one the edition leaves out.
 * showHistory empties the tables, zeroes the running totals and calls the fill methods, which
 * mostly build a query and let readRows pass its rows to a lambda. The payment, return, refund and
 * purchase fills also add to the totals, so fillSummary has to run after them. Since rowLimit caps
 * the fills, the summary covers the rows on screen and not the whole account.
 */
#include "app/customers/App_CustomerHistoryPanel.h"

#include "app/customers/customerScreenKit.h"
#include "app/shell/App_Software.h"
#include "database/ReadOnlyCursor.h"
#include "database/sqlForms.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/Product.h"
#include "records/core/accountQueries.h"
#include "records/operations/Appointment.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <functional>
#include <set>

namespace {

constexpr int kText = zekGridType::Text;
constexpr int kDecimal = zekGridType::Money;

// Gives an amount two decimals for display, so 12.5 is shown as 12.50. The running totals do not
// use this text: they add the column's own value, so the rounding of the cells does not build up
// in the sums.
zekString money(const zekString& text) {
    return zekString::fromDouble(text.toDouble(), 2);
}

// Reads the query's rows, at most while more() holds; a query that does not open adds nothing.
void readRows(const zekString& sql, const std::function<bool()>& more,
              const std::function<void(ReadOnlyCursor&)>& take) {
    ReadOnlyCursor cursor;
    // more() is tested before moveNext(), so once the caller's limit is reached no further row is
    // fetched. The callers pass lambdas that capture their counters by reference, which is how
    // take() raising a count ends this loop.
    if (openCustomerCursor(cursor, SqlStatement(sql)))
        while (more() && cursor.moveNext()) take(cursor);
    // Reached whether or not the cursor opened, so there is one way out for both cases.
    cursor.close();
}

} // namespace

App_CustomerHistoryPanel::App_CustomerHistoryPanel() {
    buildContents();
}

App_CustomerHistoryPanel::~App_CustomerHistoryPanel() = default;

void App_CustomerHistoryPanel::buildContents() {
    purchasesTotal = paymentsTotal = returnsTotal = refundsTotal = 0;
    // Set before the title, which is built from it: a limit of 10 gives "10 Most Recent
    // transactions/type". showHistory builds the same text again from rowLimit, so the two
    // wordings have to be kept alike.
    rowLimit = 10;
    grid.setTitle(zekString::fromInt(rowLimit) + u" Most Recent transactions/type");
    grid.setListener(this);
    const int first = grid.addGrid(50);
    const int second = grid.addGrid(50);
    App_Software* software = App_Software::getInstance();
    const zekColor back = themeCaptionColor();
    const zekColor text = themeCaptionTextColor();
    // Adds a table to one of the two sections in the caption colours of the theme, or answers -1
    // without touching the grid when the edition does not show it. That -1 is what the column loop
    // below and showHistory test before they use an id.
    auto table = [&](int section, const char16_t* title, bool shown) {
        if (!shown) return -1;
        return grid.addTable(section == 1 ? first : second, title, 0, 0, 0, back, text);
    };
    tables.rentals = table(1, u" R E N T A L S", software->isRental());
    // The summary does not go through table(), because it has colours of its own, white on green.
    // It exists in every edition, so fillSummary can use its id without a test.
    tables.summary =
        grid.addTable(second, u" S U M M A R Y", 0, 0, 0, zekColor(0, 128, 0), zekColor(255, 255, 255));
    tables.purchases = table(1, u" P U R C H A S E S", true);
    tables.payments = table(2, u" P A Y M E N T S", true);
    tables.returns = table(1, u" R E T U R N S", true);
    tables.refunds = table(2, u" R E F U N D S", true);
    tables.delivered = table(1, u" I T E M S   D E L I V E R E D", software->isWholesale());
    tables.layawayPurchases = table(2, u" L A Y A W A Y   P UR C H A S E S", true);
    tables.layawayPayments = table(2, u" L A Y A W A Y   P A Y M E N T S", true);
    tables.repairs = table(1, u" R E P A I R S", software->isJewelry() || software->isCellular());
    tables.appointments = table(1, u" A P P O I N T M E N T S ", software->isSalon());

    // The columns of all the tables in one list. The entry points at the table's id, so one row of
    // data can name a table that may turn out to be hidden.
    struct Column {
        int* table;
        const char16_t* name;
        int alignment, width, kind, total;
    };
    // The widths of a table's columns add up to 100, for example 25 + 5 * 15 for the purchases and
    // 20 + 30 + 30 + 20 for the payments; a new column has to take its share from the others. The
    // names are also the keys the fill methods pass to setValue, so a renamed column must be
    // renamed there too. A total of 1 is given just to the columns of kind kDecimal.
    const Column columns[] = {
        {&tables.summary, u"Type", kAlignLeft, 75, kText, 0},
        {&tables.summary, u"Amount", kAlignRight, 25, kText, 0},
        {&tables.payments, u"Date", kAlignCenter, 20, kText, 0},
        {&tables.payments, u"Payment Type", kAlignLeft, 30, kText, 0},
        {&tables.payments, u"Order Number", kAlignLeft, 30, kText, 0},
        {&tables.payments, u"Amount", kAlignRight, 20, kDecimal, 1},
        {&tables.returns, u"Date", kAlignLeft, 20, kText, 0},
        {&tables.returns, u"Product", kAlignLeft, 40, kText, 0},
        {&tables.returns, u"Quantity", kAlignRight, 20, kText, 0},
        {&tables.returns, u"Amount", kAlignRight, 20, kDecimal, 1},
        {&tables.purchases, u"Product Name", kAlignLeft, 25, kText, 0},
        {&tables.purchases, u"Quantity", kAlignRight, 15, kText, 0},
        {&tables.purchases, u"Price/Unit", kAlignRight, 15, kText, 0},
        {&tables.purchases, u"Tax", kAlignRight, 15, kText, 0},
        {&tables.purchases, u"Discount", kAlignRight, 15, kText, 0},
        {&tables.purchases, u"Total", kAlignRight, 15, kDecimal, 1},
        {&tables.refunds, u"Refund Date", kAlignCenter, 25, kText, 0},
        {&tables.refunds, u"Refund Amount", kAlignRight, 25, kText, 0},
        {&tables.refunds, u"Note", kAlignLeft, 50, kText, 0},
        {&tables.layawayPurchases, u"Product Name", kAlignLeft, 50, kText, 0},
        {&tables.layawayPurchases, u"Quantity", kAlignRight, 25, kText, 0},
        {&tables.layawayPurchases, u"Price/Unit", kAlignRight, 25, kText, 0},
        {&tables.layawayPayments, u"Date", kAlignCenter, 25, kText, 0},
        {&tables.layawayPayments, u"Payment Type", kAlignLeft, 50, kText, 0},
        {&tables.layawayPayments, u"Amount", kAlignRight, 25, kDecimal, 1},
        {&tables.delivered, u"Order Number", kAlignLeft, 50, kText, 0},
        {&tables.delivered, u"Product", kAlignLeft, 25, kText, 0},
        {&tables.delivered, u"Quantity", kAlignRight, 25, kText, 0},
        {&tables.rentals, u"Product Name", kAlignLeft, 50, kText, 0},
        {&tables.rentals, u"SerialNumber", kAlignLeft, 30, kText, 0},
        {&tables.rentals, u"Rental Date", kAlignRight, 20, kText, 0},
        {&tables.repairs, u"Description", kAlignLeft, 50, kText, 0},
        {&tables.repairs, u"Repair Status", kAlignLeft, 30, kText, 0},
        {&tables.repairs, u"Entry Date", kAlignCenter, 20, kText, 0},
        {&tables.appointments, u"Service", kAlignLeft, 50, kText, 0},
        {&tables.appointments, u"Date", kAlignCenter, 25, kText, 0},
        {&tables.appointments, u"Time", kAlignCenter, 25, kText, 0},
    };
    // The ids are read here, after the addTable calls above have stored them. Columns of a hidden
    // table are skipped, as there is no table -1 to add them to.
    for (const Column& c : columns)
        if (*c.table >= 0) grid.addColumn(*c.table, c.name, c.alignment, c.width, c.kind, c.total);

    addColumn(FILL, -1);
    addRow(FILL, -1);
    add(&grid, 0, 0, 1, 1);
}

// Can be called again and again on the same panel: titles, rows and totals of the previous
// customer are cleared before anything is loaded. Repainting is off while the rows change, and
// both ways out have to turn it on again, or the grid would stay frozen.
void App_CustomerHistoryPanel::showHistory(const zekString& key) {
    customerId = key;
    purchasesTotal = paymentsTotal = returnsTotal = refundsTotal = 0;
    grid.setRepaintEnabled(0);
    // The title without a name is set first, so that on the early return below the previous
    // customer's name does not stay above empty tables.
    const zekString limitText = zekString::fromInt(rowLimit) + u" Most Recent transactions/type";
    grid.setTitle(limitText);
    // The summary is emptied as well; otherwise each call would add five more lines below the old
    // ones.
    for (int id : {tables.rentals, tables.summary, tables.purchases, tables.payments, tables.returns,
                   tables.refunds, tables.delivered, tables.layawayPurchases, tables.layawayPayments,
                   tables.repairs, tables.appointments})
        if (id >= 0) grid.removeAllRows(id);
    Customer customer;
    // The walk-in test comes first, so no record is looked up for that key. On this way out even
    // the summary stays empty, rather than showing a row of zeros.
    if (isWalkInCustomer(key) || !customer.loadByZekuid(key)) {
        grid.setRepaintEnabled(1);
        return;
    }
    grid.setTitle(u"Customer Name: " + customer.Name + u"     -     " + limitText);
    // The fills without a test belong to tables that exist in every edition; the others run only
    // if their table was created. Among themselves they may run in any order, but fillSummary
    // reads the totals four of them collect and so stays last.
    fillPayments();
    fillReturns();
    fillRefunds();
    fillPurchases();
    if (tables.delivered >= 0) fillDelivered();
    fillLayaways();
    if (tables.rentals >= 0) fillRentals();
    if (tables.repairs >= 0) fillRepairs();
    if (tables.appointments >= 0) fillAppointments();
    fillSummary();
    grid.setRepaintEnabled(1);
}

// One query delivers both ordinary and layaway payments, and this method splits them over two
// tables, each with its own limit. Only the ordinary ones enter paymentsTotal, which matches
// purchasesTotal: the layaway purchases are not part of that either.
void App_CustomerHistoryPanel::fillPayments() {
    zekString sql;
    buildCustomerPaymentsQuery(sql, customerId, zekString(), zekString(), 0, 1);
    // Reading goes on until both counts reach the limit or the rows run out. With 10 ordinary and
    // 3 layaway payments taken, the loop continues in search of layaway rows.
    int shown = 0, layaway = 0;
    // A settled order's tip and surcharge were paid but bought no purchase: taken off once per order.
    std::set<zekString> countedOrders;
    readRows(
        sql, [&] { return shown < rowLimit || layaway < rowLimit; },
        [&](ReadOnlyCursor& c) {
            // Trimmed so that an id made up of blanks counts as no layaway item.
            zekString layawayItem = c.getFieldValue(u"LayawayItemID");
            layawayItem.trim();
            const bool onLayaway = layawayItem.length() > 0;
            int& count = onLayaway ? layaway : shown;
            // A row whose own table is full is dropped here, before it is counted, shown or added
            // to the total, while the other table may still be filling. The total thus stays the
            // sum of what is shown.
            if (count >= rowLimit) return;
            ++count;
            const int id = onLayaway ? tables.layawayPayments : tables.payments;
            const int row = grid.addRow(id, 0, 0);
            const zekString amount = c.getFieldValue(u"PaymentAmount");
            grid.setValue(id, row, u"RowID", c.getFieldValue(u"zekuid"));
            grid.setValue(id, row, u"Payment Type", c.getFieldValue(u"PaymentMethodName"));
            grid.setValue(id, row, u"Date", formatDateForDisplay(c.getFieldValue(u"PaymentDate")));
            grid.setValue(id, row, u"Amount", money(amount));
            if (!onLayaway) {
                const zekString order = c.getFieldValue(u"OrderNumber");
                grid.setValue(id, row, u"Order Number", order);
                paymentsTotal += amount.toDouble();
                // insert().second is true only the first time an order number is seen. Two
                // payments of 60 and 50 on one order with 10 of tip and surcharge give 60 - 10 +
                // 50 = 100. Without the set, the 10 would come off twice and leave 90. A payment
                // without an order number has nothing taken off.
                if (order.length() > 0 && countedOrders.insert(order).second)
                    paymentsTotal -= c.getFieldValue(u"SettledTipAndSurcharge").toDouble();
            }
        });
}

// The sum collected here is subtracted in the balance of fillSummary, apart from the refunds,
// which are added there.
void App_CustomerHistoryPanel::fillReturns() {
    zekString sql;
    buildCustomerReturnsQuery(sql, customerId, zekString(), zekString(), 0, 1);
    int count = 0;
    readRows(
        sql, [&] { return count < rowLimit; },
        [&](ReadOnlyCursor& c) {
            ++count;
            const int row = grid.addRow(tables.returns, 0, 0);
            const zekString amount = c.getFieldValue(u"Amount");
            grid.setValue(tables.returns, row, u"Date", formatDateForDisplay(c.getFieldValue(u"ReturnDate")));
            grid.setValue(tables.returns, row, u"Product", c.getFieldValue(u"ProductID"));
            grid.setValue(tables.returns, row, u"Quantity", c.getFieldValue(u"Quantity"));
            grid.setValue(tables.returns, row, u"Amount", money(amount));
            // Adds the column value rather than the formatted text in the cell.
            returnsTotal += amount.toDouble();
        });
}

// Money handed back to the customer. It is kept apart from paymentsTotal, since it enters the
// balance with the opposite sign.
void App_CustomerHistoryPanel::fillRefunds() {
    zekString sql;
    buildCustomerRefundsQuery(sql, customerId, zekString(), zekString(), 0, 1);
    int count = 0;
    readRows(
        sql, [&] { return count < rowLimit; },
        [&](ReadOnlyCursor& c) {
            ++count;
            const int row = grid.addRow(tables.refunds, 0, 0);
            const zekString amount = c.getFieldValue(u"RefundAmount");
            grid.setValue(tables.refunds, row, u"RowID", c.getFieldValue(u"zekuid"));
            grid.setValue(tables.refunds, row, u"Note", c.getFieldValue(u"Note"));
            grid.setValue(tables.refunds, row, u"Refund Date",
                          formatDateForDisplay(c.getFieldValue(u"RefundDate")));
            grid.setValue(tables.refunds, row, u"Refund Amount", money(amount));
            refundsTotal += amount.toDouble();
        });
}

// Fills one row per item sold. The total comes from the query's itemtotal and is not worked out
// here from quantity, price, tax and discount, so a change to how an item is totalled belongs in
// the query.
void App_CustomerHistoryPanel::fillPurchases() {
    zekString sql;
    buildCustomerSalesQuery(sql, customerId, zekString(), zekString(), 0, 1);
    int count = 0;
    readRows(
        sql, [&] { return count < rowLimit; },
        [&](ReadOnlyCursor& c) {
            ++count;
            const int id = tables.purchases;
            const int row = grid.addRow(id, 0, 0);
            const zekString total = c.getFieldValue(u"itemtotal");
            grid.setValue(id, row, u"RowID", c.getFieldValue(u"zekuid"));
            grid.setValue(id, row, u"Product Name", c.getFieldValue(u"Name"));
            grid.setValue(id, row, u"Quantity", c.getFieldValue(u"OrderQuantity"));
            grid.setValue(id, row, u"Price/Unit", money(c.getFieldValue(u"UnitPrice")));
            grid.setValue(id, row, u"Tax", money(c.getFieldValue(u"TaxAmount")));
            grid.setValue(id, row, u"Discount", money(c.getFieldValue(u"DiscountAmount")));
            grid.setValue(id, row, u"Total", money(total));
            purchasesTotal += total.toDouble();
        });
}

// Call it only when tables.delivered is not -1, as showHistory does; the id is used without a
// further test. Quantities only, so none of the totals change.
void App_CustomerHistoryPanel::fillDelivered() {
    zekString sql;
    buildCustomerFulfilmentsQuery(sql, customerId, zekString(), zekString(), 1);
    int count = 0;
    readRows(
        sql, [&] { return count < rowLimit; },
        [&](ReadOnlyCursor& c) {
            ++count;
            const int id = tables.delivered;
            const int row = grid.addRow(id, 0, 0);
            grid.setValue(id, row, u"OrderID", c.getFieldValue(u"OrderID"));
            grid.setValue(id, row, u"Order Number", c.getFieldValue(u"OrderID"));
            grid.setValue(id, row, u"Product", c.getFieldValue(u"ProductID"));
            grid.setValue(id, row, u"Quantity", c.getFieldValue(u"Quantity"));
            grid.setValue(id, row, u"Date", formatDateForDisplay(c.getFieldValue(u"lastupdatedate")));
        });
}

// Fills only the items on layaway; their payments are placed by fillPayments. Nothing is added to
// purchasesTotal, so the summary leaves layaways out on both sides.
void App_CustomerHistoryPanel::fillLayaways() {
    zekString sql;
    buildCustomerLayawaysQuery(sql, customerId, zekString(), zekString(), 1);
    int count = 0;
    readRows(
        sql, [&] { return count < rowLimit; },
        [&](ReadOnlyCursor& c) {
            ++count;
            const int id = tables.layawayPurchases;
            const int row = grid.addRow(id, 0, 0);
            grid.setValue(id, row, u"RowID", c.getFieldValue(u"zekuid"));
            grid.setValue(id, row, u"Product Name", c.getFieldValue(u"Name"));
            grid.setValue(id, row, u"Quantity", c.getFieldValue(u"OrderQuantity"));
            grid.setValue(id, row, u"Price/Unit", money(c.getFieldValue(u"UnitPrice")));
        });
}

// Needs the rentals table to exist, which showHistory tests. The serial number serves both as the
// visible column and as the row's key.
void App_CustomerHistoryPanel::fillRentals() {
    zekString sql;
    buildCustomerRentalsQuery(sql, customerId, 0);
    int count = 0;
    readRows(
        sql, [&] { return count < rowLimit; },
        [&](ReadOnlyCursor& c) {
            ++count;
            const int id = tables.rentals;
            const int row = grid.addRow(id, 0, 0);
            const zekString productId = c.getFieldValue(u"ProductID");
            // A new record for each row, so the name of one product cannot carry over to the next.
            // The lookup costs one load per row, bounded by rowLimit, and the product's key is
            // shown if the load fails.
            Product product;
            grid.setValue(id, row, u"RowID", c.getFieldValue(u"SerialNumber"));
            grid.setValue(id, row, u"Product Name",
                          product.loadByZekuid(productId) ? product.Name : productId);
            grid.setValue(id, row, u"SerialNumber", c.getFieldValue(u"SerialNumber"));
            grid.setValue(id, row, u"Rental Date",
                          formatTimestampForDisplay(c.getFieldValue(u"RentalStartDateTime")));
        });
}

// Runs only where the repairs table exists. The row's key is the repair's NativeID, whereas the
// payment, refund, purchase and layaway purchase rows carry the zekuid.
void App_CustomerHistoryPanel::fillRepairs() {
    zekString sql;
    buildCustomerOpenRepairsQuery(sql, customerId, zekString(), zekString(), 0);
    int count = 0;
    readRows(
        sql, [&] { return count < rowLimit; },
        [&](ReadOnlyCursor& c) {
            ++count;
            const int id = tables.repairs;
            const int row = grid.addRow(id, 0, 0);
            grid.setValue(id, row, u"RowID", c.getFieldValue(u"NativeID"));
            grid.setValue(id, row, u"Description", c.getFieldValue(u"Description"));
            grid.setValue(id, row, u"Repair Status", c.getFieldValue(u"RepairStatus"));
            grid.setValue(id, row, u"Entry Date", formatDateForDisplay(c.getFieldValue(u"EntryDate")));
        });
}

// Reads the appointments through a recordset of the application's database instead of readRows, so
// it has to move, count and close for itself.
void App_CustomerHistoryPanel::fillAppointments() {
    IDatabase* db = getApplication().getDatabase();
    int handle = 0;
    // Without a database or a handle there is nothing to close yet, so it can leave at once.
    if (!db || !db->RecordsetCreate(handle)) return;
    db->RecordsetAddFilterColumn(handle, u"CustomerID", u"=", customerId, 0, 0);
    if (db->RecordsetOpen(handle, Appointment::tableName(), u"AppointmentDate", 0) &&
        db->RecordsetMoveFirst(handle)) {
        int count = 0;
        // moveFirst has already placed the recordset on a row, so the row is taken before anything
        // is tested; this relies on rowLimit being at least 1. With a limit of 10 the count
        // becomes 10 after the tenth row, the comparison fails and RecordsetMoveNext is not called
        // again.
        do {
            const int id = tables.appointments;
            const int row = grid.addRow(id, 0, 0);
            zekString service, date, time;
            db->RecordsetGetFieldValue(handle, u"ServiceName", service);
            db->RecordsetGetFieldValue(handle, u"AppointmentDate", date);
            db->RecordsetGetFieldValue(handle, u"AppointmentTime", time);
            grid.setValue(id, row, u"Service", service);
            grid.setValue(id, row, u"Date", formatDateForDisplay(date));
            grid.setValue(id, row, u"Time", formatHhmm(time));
        } while (++count < rowLimit && db->RecordsetMoveNext(handle));
    }
    // Outside the block above, so that the handle is also given back when the open failed or no
    // appointment was found.
    db->RecordsetClose(handle);
}

// Writes the four sums and the balance. Returns and payments lower what the purchases came to,
// while a refund raises it again because that money went back to the customer. Purchases 200,
// returns 30, payments 150 and refunds 20 give 200 - 30 - 150 + 20 = 40.
void App_CustomerHistoryPanel::fillSummary() {
    struct Line {
        const char16_t* type;
        double amount;
    };
    // The balance counts the returns shown too, as the account summary does, so they have a row
    // of their own: the summary adds up on screen.
    for (const Line& line :
         {Line{u"Purchases", purchasesTotal}, Line{u"Returns", returnsTotal},
          Line{u"Payments", paymentsTotal}, Line{u"Refunds", refundsTotal},
          Line{u"BALANCE", purchasesTotal - returnsTotal - paymentsTotal + refundsTotal}}) {
        const int row = grid.addRow(tables.summary, 0, 0);
        grid.setValue(tables.summary, row, u"Type", line.type);
        grid.setValue(tables.summary, row, u"Amount", zekString::fromDouble(line.amount, 2));
    }
}
