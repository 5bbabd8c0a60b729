/*
 * Writes the SQL behind customer accounts and stock counts, and runs it where totals or stored
 * counters are needed. Small helpers append conditions to a growing statement; the builders
 * combine them with the money expressions of lineTaxes.h and only produce text.
 * getCustomerAccountTotals and rebuildProductInventory then open those statements on the record
 * connection and read the columns by alias, so an alias changed in a builder must change in its
 * reader. The last two functions adjust a stored balance or stock count. The business location is
 * looked up while a statement is built, not when it is run.
 */
#include "records/core/accountQueries.h"

#include "database/ReadOnlyCursor.h"
#include "database/RecordsetFilter.h"
#include "database/zekDatabase.h"
#include "records/core/Customer.h"
#include "records/core/Product.h"
#include "records/core/lineTaxes.h"
#include "records/core/recordSupport.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The cast gives null both for no database and for one of another kind, and either way the
// location falls back to "1".
zekString currentLocationId() {
    if (auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase())) return db->getLocationId();
    return zekString(u"1");
}

// " and <column><op>'<value>'" when the value is given.
void addCondition(zekString& sql, const char16_t* column, const char16_t* operatorText,
                  const zekString& value) {
    // An empty value adds nothing, which widens the result: without a customer id a statement
    // covers every customer. With column CustomerID, operator = and value 42 the text gains " and
    // CustomerID='42'". Column and operator go in as they are, so they must be fixed text from the
    // code.
    if (value.length() == 0) return;
    sql.append(u" and ").append(column).append(operatorText).append(sqlQuoted(value));
}

// Unlike addCondition this is unconditional. It starts with " and ", so the statement must already
// have a WHERE with a condition in it.
void addLocation(zekString& sql, const char16_t* column) {
    sql.append(u" and ").append(column).append(u"=").append(sqlQuoted(currentLocationId()));
}

// Both ends are inclusive and independent: giving only a first date leaves the range open at the
// end.
void addDates(zekString& sql, const char16_t* column, const zekString& firstDate, const zekString& lastDate) {
    addCondition(sql, column, u">=", firstDate);
    addCondition(sql, column, u"<=", lastDate);
}

// Has to be the last thing appended, since no condition may follow ORDER BY.
void addOrder(zekString& sql, const char16_t* column, int newestFirst) {
    sql.append(u" ORDER BY ").append(column).append(newestFirst ? u" DESC" : u" ASC");
}

// A list of "select *" rows of one table with the usual customer and date conditions.
zekString& buildCustomerTableQuery(zekString& sql, const char16_t* table, const zekString& customerId,
                                   const zekString& firstDate, const zekString& lastDate, int newestFirst) {
    // WHERE 1=1 gives the conditions that follow something to attach their " and " to. The
    // assignment discards what sql held, so none of the arguments may refer to that same string.
    sql = zekString(u"select * FROM ").append(table).append(u" WHERE 1=1");
    addLocation(sql, u"locationid");
    addCondition(sql, u"CustomerID", u"=", customerId);
    addDates(sql, u"lastupdatedate", firstDate, lastDate);
    addOrder(sql, u"lastupdatedate", newestFirst);
    return sql;
}

// A row of Returns counts as an order line of its quantity and price, its taxes from its rates.
LineMoneyColumns standAloneReturnColumns() {
    // Filled by position, so the order must follow the fields of LineMoneyColumns.
    return {u"Quantity", u"UnitPrice", nullptr, u"DiscountRate"};
}

// The column is found by name, so it must be an alias or column the statement really selects.
double readDouble(ReadOnlyCursor& cursor, const char16_t* column) {
    return cursor.getFieldValue(column).toDouble();
}

} // namespace

zekString& buildCustomerSalesQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                   const zekString& lastDate, int totals, int newestFirst) {
    // Each line counts its own figures at two places, as the order that holds it does.
    const LineMoneyColumns line = orderLineMoneyColumns();
    // Totals give a single row over all matching lines, with no GROUP BY. When no line matches,
    // SQL makes these sums NULL rather than 0.
    if (totals) {
        sql = zekString(u"select round(sum(")
                  .append(lineAmountSql(line))
                  .append(u"),2) as SalesAmount,round(sum(")
                  .append(lineDiscountSql(line))
                  .append(u"),2) as DiscountAmount");
        // Each sum takes the name of its stored column, for example ",round(sum(...),2) as
        // Tax1Amount", and getCustomerAccountTotals reads it back under that name.
        for (const char16_t* tax : {u"Tax1Amount", u"Tax2Amount", u"Tax3Amount"})
            sql.append(u",round(sum(").append(lineStoredTaxSql(tax)).append(u"),2) as ").append(tax);
    } else {
        // The star brings the columns of both joined tables. Both have a locationid, for one,
        // which is why the conditions below name their table.
        sql = zekString(u"select *,")
                  .append(orderLineTaxSql())
                  .append(u" as taxamount,")
                  .append(lineDiscountSql(line))
                  .append(u" as discountamount,")
                  .append(orderLineTotalSql())
                  .append(u" as itemtotal");
    }
    sql.append(u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.zekuid"
               u" WHERE 1=1");
    addLocation(sql, u"OrderDetail.locationid");
    // The status test also drops lines whose order header is not found, because a NULL status is
    // not equal to 'Settled'; the outer join therefore acts as an inner one here.
    sql.append(u" and OrderHeader.OrderStatus='Settled' and OrderDetail.ItemType<>'RETURN'");
    addCondition(sql, u"OrderDetail.CustomerID", u"=", customerId);
    addDates(sql, u"OrderDetail.lastupdatedate", firstDate, lastDate);
    // The totals row has no single UpdateDateTime to sort by, and standard SQL does not allow
    // ordering an aggregate by an ungrouped column.
    if (!totals) addOrder(sql, u"OrderDetail.UpdateDateTime", newestFirst);
    return sql;
}

zekString& buildCustomerReturnsQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                     const zekString& lastDate, int totals, int) {
    // Order returns and stand-alone returns as one list of like rows, summed again per customer
    // (or per day and product): a return counts whether or not the other kind exists beside it.
    const LineMoneyColumns orderLine = orderLineMoneyColumns();
    // The first select of a UNION names the columns for both halves, so the Group and Line aliases
    // used by the outer sums are set here. Totals carry one key, the customer; the list carries
    // two, date and product.
    zekString orderPart(totals ? u"select OrderDetail.CustomerID as GroupCustomerID,"
                               : u"select OrderDetail.lastupdatedate as GroupDate,OrderDetail.ProductID as "
                                 u"GroupProductID,");
    orderPart.append(lineAmountSql(orderLine)).append(u" as LineAmount,");
    orderPart.append(lineDiscountSql(orderLine)).append(u" as LineDiscount,");
    orderPart.append(lineStoredTaxSql(u"Tax1Amount")).append(u" as LineTax1,");
    orderPart.append(lineStoredTaxSql(u"Tax2Amount")).append(u" as LineTax2,");
    orderPart.append(lineStoredTaxSql(u"Tax3Amount"))
        .append(u" as LineTax3,COALESCE(OrderQuantity,0) as LineQuantity");
    orderPart.append(
        u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.zekuid"
        u" WHERE OrderDetail.CustomerID=");
    orderPart.append(sqlQuoted(customerId));
    addLocation(orderPart, u"OrderDetail.locationid");
    orderPart.append(u" and OrderHeader.OrderStatus='Settled' and OrderDetail.ItemType='RETURN'");
    addDates(orderPart, u"OrderDetail.lastupdatedate", firstDate, lastDate);

    const LineMoneyColumns returnLine = standAloneReturnColumns();
    zekString returnsPart(totals ? u"select Returns.CustomerID,"
                                 : u"select Returns.lastupdatedate,Returns.ProductID,");
    // Matched to the order half by position alone: amount, discount, three taxes, quantity, after
    // the same number of keys. A column added, dropped or moved in one half must be changed
    // likewise in the other.
    returnsPart.append(lineAmountSql(returnLine)).append(u",");
    returnsPart.append(lineDiscountSql(returnLine)).append(u",");
    // Order lines have their tax amounts stored, but a Returns row has only rates, so each tax is
    // worked out from the line's money and its rate.
    returnsPart.append(lineRateTaxSql(returnLine, u"Tax1Rate")).append(u",");
    returnsPart.append(lineRateTaxSql(returnLine, u"Tax2Rate")).append(u",");
    returnsPart.append(lineRateTaxSql(returnLine, u"Tax3Rate")).append(u",COALESCE(Quantity,0)");
    returnsPart.append(u" FROM Returns WHERE 1=1");
    addLocation(returnsPart, u"Returns.locationid");
    addCondition(returnsPart, u"Returns.CustomerID", u"=", customerId);
    addDates(returnsPart, u"Returns.lastupdatedate", firstDate, lastDate);

    // These sums run over both kinds of return at once, which is why the rounding to two places
    // comes after the SUM.
    const char16_t* sums = u"round(COALESCE(SUM(LineAmount),0),2) as ReturnAmount,"
                           u"round(COALESCE(SUM(LineDiscount),0),2) as DiscountAmount,"
                           u"round(COALESCE(SUM(LineTax1),0),2) as Tax1Amount,"
                           u"round(COALESCE(SUM(LineTax2),0),2) as Tax2Amount,"
                           u"round(COALESCE(SUM(LineTax3),0),2) as Tax3Amount";
    if (totals) {
        // The key is renamed on the way out: readers see OrderCustomerID, never the inner
        // GroupCustomerID.
        sql = zekString(u"select GroupCustomerID as OrderCustomerID,").append(sums);
    } else {
        // Amount is what the customer gets back for the day and product: a line amount of 20.00
        // with a discount of 2.00 and taxes of 1.80 gives 19.80.
        sql = zekString(u"select GroupDate as ReturnDate,GroupProductID as ProductID,").append(sums);
        sql.append(u",round(COALESCE(SUM(LineQuantity),0),2) as Quantity,"
                   u"round(COALESCE(SUM(LineAmount-LineDiscount+LineTax1+LineTax2+LineTax3),0),2) as Amount");
    }
    // UNION ALL matters: a plain UNION drops equal rows, so two returns of one product on one day
    // for 5.00 each would count as 5.00 instead of 10.00. The derived table is given a name
    // because some databases refuse one without.
    sql.append(u" FROM (")
        .append(orderPart)
        .append(u" UNION ALL ")
        .append(returnsPart)
        .append(u") bothreturns");
    // Being grouped, the totals yield no row at all for a customer without returns, so a reader
    // has to start from 0.
    sql.append(totals ? u" GROUP BY GroupCustomerID"
                      : u" GROUP BY GroupDate,GroupProductID ORDER BY ReturnDate DESC");
    return sql;
}

zekString& buildCustomerPaymentsQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                      const zekString& lastDate, int totals, int newestFirst) {
    // The total is the plain sum of the payments, tips and surcharges included;
    // getCustomerAccountTotals takes those off in a separate step. In the list, an order with a
    // 5.00 tip paid in two payments shows 5.00 on both rows, so adding up that column would take
    // off 10.00.
    if (totals) {
        sql = u"select round(sum(COALESCE(PaymentAmount,0)),2) as Payments";
    } else {
        // What of the payment's order is paid beyond its lines, once the order is settled: a list that
        // counts its payments takes it off once per order, as the account does.
        sql = zekString(u"select OrderHeader.zekuid as OrderNumber,OrderPayment.*,"
                        u"(CASE WHEN OrderHeader.OrderStatus='Settled' THEN ")
                  .append(orderTipSql())
                  .append(u"+")
                  .append(orderSurchargeSql())
                  .append(u" ELSE 0 END) as SettledTipAndSurcharge");
    }
    // Nothing below tests the order's status, so the outer join keeps payments of unsettled orders
    // and those without a matching order. For the latter OrderNumber is NULL and the CASE falls
    // through to 0.
    sql.append(u" FROM OrderPayment LEFT OUTER JOIN OrderHeader ON OrderPayment.OrderID=OrderHeader.zekuid"
               u" WHERE 1=1");
    addLocation(sql, u"OrderPayment.locationid");
    addCondition(sql, u"OrderPayment.CustomerID", u"=", customerId);
    // The statement goes by the payment's own date, whereas the customer summary bounds payments
    // by lastupdatedate; the same range can therefore pick different payments in the two.
    addDates(sql, u"OrderPayment.PaymentDate", firstDate, lastDate);
    if (!totals) addOrder(sql, u"PaymentDate", newestFirst);
    return sql;
}

zekString& buildCustomerRefundsQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                     const zekString& lastDate, int totals, int newestFirst) {
    sql = totals ? u"select round(sum(COALESCE(RefundAmount,0)),2) as Refunds" : u"select *";
    sql.append(u" FROM Refund WHERE 1=1");
    addLocation(sql, u"Refund.locationid");
    addCondition(sql, u"Refund.CustomerID", u"=", customerId);
    // The range is tested on lastupdatedate while the list is sorted by RefundDate, so the first
    // and last rows need not be those nearest the bounds.
    addDates(sql, u"Refund.lastupdatedate", firstDate, lastDate);
    if (!totals) addOrder(sql, u"RefundDate", newestFirst);
    return sql;
}

zekString& buildCustomerFulfilmentsQuery(zekString& sql, const zekString& customerId,
                                         const zekString& firstDate, const zekString& lastDate,
                                         int newestFirst) {
    return buildCustomerTableQuery(sql, u"OrderFullfilment", customerId, firstDate, lastDate, newestFirst);
}

zekString& buildCustomerLayawaysQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                      const zekString& lastDate, int newestFirst) {
    return buildCustomerTableQuery(sql, u"Layaway", customerId, firstDate, lastDate, newestFirst);
}

zekString& buildCustomerRentalsQuery(zekString& sql, const zekString& customerId, int newestFirst) {
    // The rental test already opens the WHERE, so no 1=1 is needed before the location. There is
    // no date range: the list shows what is out at present.
    sql = u"select * FROM ProductPart WHERE RentalStartDateTime>RentalLastReturnDateTime";
    addLocation(sql, u"locationid");
    addCondition(sql, u"RentedByCustomerID", u"=", customerId);
    addOrder(sql, u"RentalStartDateTime", newestFirst);
    return sql;
}

zekString& buildCustomerOpenRepairsQuery(zekString& sql, const zekString& customerId,
                                         const zekString& firstDate, const zekString& lastDate,
                                         int newestFirst) {
    sql = u"select * FROM RepairOrder WHERE ReturnedToOwner<>'Y'";
    addLocation(sql, u"locationid");
    addCondition(sql, u"CustomerID", u"=", customerId);
    addDates(sql, u"lastupdatedate", firstDate, lastDate);
    // Sorted by when the repair was entered, though the range above is on the last update.
    addOrder(sql, u"EntryDate", newestFirst);
    return sql;
}

namespace {

// The conditions every grouped part of the summary carries on its own table.
void addSummaryConditions(zekString& sql, const char16_t* table, const zekString& customerId,
                          const zekString& firstDate, const zekString& lastDate) {
    // The table name is put before every column because some of these parts join OrderHeader,
    // where a bare locationid would be ambiguous. Each joined string is a temporary that lives
    // until its call ends, long enough for the pointer from cStr().
    const zekString t(table);
    addLocation(sql, (t + u".locationid").cStr());
    addCondition(sql, (t + u".CustomerID").cStr(), u"=", customerId);
    addDates(sql, (t + u".lastupdatedate").cStr(), firstDate, lastDate);
}

// " and OrderHeader.OrderStatus ..." for the orders the account counts (settled) or the saves still
// hold against the customer (neither settled nor voided).
const char16_t* orderStatusCondition(bool settled) {
    // The two groups never overlap, so an order is not counted twice when summary and held amount
    // are added. A missing status or 'Open' counts as held, 'Settled' as settled, and 'Voided' in
    // whatever case as neither.
    return settled ? u" and OrderHeader.OrderStatus='Settled'"
                   : u" and COALESCE(OrderHeader.OrderStatus,'')<>'Settled'"
                     u" and UPPER(COALESCE(OrderHeader.OrderStatus,''))<>'VOIDED'";
}

// The tips and surcharges of those orders per customer: CustomerID, GratuityAmount, SurchargeAmount.
zekString orderExtrasPerCustomer(bool settled, const zekString& customerId, const zekString& firstDate,
                                 const zekString& lastDate) {
    // Sums over order headers, not payments, so an order paid in several parts gives its tip and
    // surcharge once. A customer with no such order has no row.
    zekString sql = zekString(u"select OrderHeader.CustomerID,round(SUM(")
                        .append(orderTipSql())
                        .append(u"),2) as GratuityAmount,round(SUM(")
                        .append(orderSurchargeSql())
                        .append(u"),2) as SurchargeAmount FROM OrderHeader WHERE 1=1")
                        .append(orderStatusCondition(settled));
    // Must come before the GROUP BY, as it still adds to the WHERE.
    addSummaryConditions(sql, u"OrderHeader", customerId, firstDate, lastDate);
    return sql.append(u" GROUP BY OrderHeader.CustomerID");
}

// Settled order lines, sales or order returns, summed per customer under the given names.
void appendSummaryLines(zekString& sql, const char16_t* itemTypeTest, const char16_t* amount,
                        const char16_t* discount, const char16_t* tax, const char16_t* name,
                        const zekString& customerId, const zekString& firstDate, const zekString& lastDate) {
    // itemTypeTest is the bare operator set before 'RETURN': "<>" picks sales, "=" picks returns.
    // The amount, discount and tax names are used without a table in the outer select, so each
    // call needs names of its own.
    const LineMoneyColumns line = orderLineMoneyColumns();
    sql.append(u" LEFT JOIN (select OrderDetail.CustomerID,SUM(")
        .append(lineAmountSql(line))
        .append(u") as ")
        .append(amount)
        .append(u",SUM(")
        .append(lineDiscountSql(line))
        .append(u") as ")
        .append(discount)
        .append(u",SUM(")
        .append(orderLineTaxSql())
        .append(u") as ")
        .append(tax)
        .append(u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.zekuid"
                u" WHERE OrderHeader.OrderStatus='Settled' and OrderDetail.ItemType")
        .append(itemTypeTest)
        .append(u"'RETURN'");
    // The conditions sit inside the joined select. Placed after the LEFT JOIN they would remove
    // customers who have no lines instead of leaving them with zeros.
    addSummaryConditions(sql, u"OrderDetail", customerId, firstDate, lastDate);
    sql.append(u" GROUP BY OrderDetail.CustomerID) ")
        .append(name)
        .append(u" ON customers.zekuid=")
        .append(name)
        .append(u".CustomerID");
}

// The five grouped movements of the stocked products of the location, joined to the list "prods".
void appendInventoryMovements(zekString& sql, const zekString& productId) {
    // Each movement is summed to one row per product before it is joined. Joining the raw rows
    // would multiply them: 3 sales and 2 adjustments of a product would make 6 rows and inflate
    // both sums.
    const zekString location = sqlQuoted(currentLocationId());
    auto lines = [&](const char16_t* sum, const char16_t* itemTypeTest, const char16_t* name) {
        sql.append(u" LEFT JOIN (select ProductID,SUM(COALESCE(OrderQuantity,0)) ")
            .append(sum)
            .append(u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.zekuid"
                    u" WHERE OrderHeader.OrderStatus='Settled' and OrderDetail.locationid=")
            .append(location)
            .append(u" and OrderDetail.ItemType")
            .append(itemTypeTest)
            .append(u"'RETURN'");
        addCondition(sql, u"OrderDetail.ProductID", u"=", productId);
        sql.append(u" GROUP BY ProductID) ")
            .append(name)
            .append(u" ON prods.zekuid=")
            .append(name)
            .append(u".ProductID");
    };
    auto table = [&](const char16_t* column, const char16_t* sum, const char16_t* tableName,
                     const char16_t* name) {
        // Same shape as the lambda above, for tables that carry a quantity of their own and need
        // no order status.
        const zekString t(tableName);
        sql.append(u" LEFT JOIN (select ProductID,SUM(COALESCE(")
            .append(column)
            .append(u",0)) ")
            .append(sum)
            .append(u" FROM ")
            .append(t)
            .append(u" WHERE ")
            .append(t)
            .append(u".locationid=")
            .append(location);
        addCondition(sql, (t + u".ProductID").cStr(), u"=", productId);
        sql.append(u" GROUP BY ProductID) ")
            .append(name)
            .append(u" ON prods.zekuid=")
            .append(name)
            .append(u".ProductID");
    };
    // The second argument of each call is a name that kCurrentInventorySum and
    // buildProductInventoryQuery use, so the spellings must agree. Returns arrive from two sources
    // and keep two names, added together only in the outer select.
    lines(u"SoldQuantity", u"<>", u"sales");
    lines(u"ReturnedQuantity1", u"=", u"orderreturns");
    table(u"Quantity", u"ReturnedQuantity2", u"Returns", u"returns");
    table(u"AdjustmentQuantity", u"AdjustmentQuantity", u"InventoryAdjustment", u"inventoryadjustments");
    table(u"Quantity", u"ReceivedInventory", u"ProductInventory", u"receivedinventory");
}

// The stocked products of the location (a product without the flag set is stocked).
void appendInventoryProducts(zekString& sql, const char16_t* columns, const zekString& productId) {
    // The chosen columns must include zekuid, which every movement joins on, and whatever the
    // outer select reads from prods.
    sql.append(u" FROM (select ")
        .append(columns)
        .append(u" FROM Product WHERE COALESCE(IsServiceProduct,'N')<>'Y' and Product.locationid=");
    sql.append(sqlQuoted(currentLocationId()));
    addCondition(sql, u"Product.zekuid", u"=", productId);
    sql.append(u") prods");
}

// A product without some movement has NULL from that LEFT JOIN, and one NULL would make the whole
// sum NULL, hence a COALESCE on each term. Returned 1 and 2, adjusted 1, received 10 and sold 7
// give 7. The text has no brackets of its own, so it must be bracketed before being multiplied or
// compared.
const char16_t* const kCurrentInventorySum =
    u"COALESCE(ReturnedQuantity1,0)+COALESCE(ReturnedQuantity2,0)+"
    u"COALESCE(AdjustmentQuantity,0)+COALESCE(ReceivedInventory,0)-COALESCE(SoldQuantity,0)";

} // namespace

zekString& buildCustomerSummaryQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                     const zekString& lastDate) {
    // These pieces of SQL are used twice, for their own column and again inside Balance, because a
    // select cannot refer to its own aliases.
    const char16_t* sales =
        u"COALESCE(SalesAmount,0)+COALESCE(SalesTaxAmount,0)-COALESCE(SalesDiscountAmount,0)";
    const char16_t* orderReturns = u"COALESCE(OrderReturnsAmount,0)+COALESCE(OrderReturnsTaxAmount,0)"
                                   u"-COALESCE(OrderReturnsDiscountAmount,0)";
    const char16_t* returns =
        u"COALESCE(ReturnsAmount,0)+COALESCE(ReturnsTaxAmount,0)-COALESCE(ReturnsDiscountAmount,0)";
    // A tip or surcharge is paid with its order but is no sale of a line.
    const char16_t* payments =
        u"COALESCE(PaymentAmount,0)-COALESCE(GratuityAmount,0)-COALESCE(SurchargeAmount,0)";
    const char16_t* refunds = u"COALESCE(RefundAmount,0)";

    sql = u"select customers.zekuid as CustomerID,customers.Name as CustomerName,";
    sql.append(u"round(").append(sales).append(u",2) as sales,");
    sql.append(u"round(").append(orderReturns).append(u"+").append(returns).append(u",2) as returns,");
    sql.append(u"round(").append(payments).append(u",2) as payments,");
    sql.append(u"round(").append(refunds).append(u",2) as refunds,");
    // The brackets keep the signs right: without them, subtracting a return would add its tax back
    // in reverse of what is meant. Sales of 110, returns of 30, payments of 60 with a 5 tip and
    // refunds of 10 give 110-30-55+10=35.
    sql.append(u"round(").append(sales).append(u"-(").append(orderReturns).append(u")-(").append(returns);
    sql.append(u")-(").append(payments).append(u")+").append(refunds).append(u",2) as Balance");

    // The list of customers is the base of every join, so a customer without any movement still
    // gets a row, with zeros.
    sql.append(u" FROM (select zekuid,Name FROM Customer WHERE 1=1");
    addCondition(sql, u"Customer.zekuid", u"=", customerId);
    sql.append(u") customers");

    sql.append(u" LEFT JOIN (")
        .append(orderExtrasPerCustomer(true, customerId, firstDate, lastDate))
        .append(u") orders ON customers.zekuid=orders.CustomerID");

    appendSummaryLines(sql, u"<>", u"SalesAmount", u"SalesDiscountAmount", u"SalesTaxAmount", u"sales",
                       customerId, firstDate, lastDate);
    appendSummaryLines(sql, u"=", u"OrderReturnsAmount", u"OrderReturnsDiscountAmount",
                       u"OrderReturnsTaxAmount", u"orderreturns", customerId, firstDate, lastDate);

    // Stand-alone returns are summed apart from order returns and added to them only in the outer
    // select, so a customer may have either kind alone.
    const LineMoneyColumns returnLine = standAloneReturnColumns();
    sql.append(u" LEFT JOIN (select Returns.CustomerID,SUM(")
        .append(lineAmountSql(returnLine))
        .append(u") as ReturnsAmount,SUM(")
        .append(lineDiscountSql(returnLine))
        .append(u") as ReturnsDiscountAmount,SUM(")
        .append(lineRateTaxesSql(returnLine, u"Tax1Rate", u"Tax2Rate", u"Tax3Rate"))
        .append(u") as ReturnsTaxAmount FROM Returns WHERE 1=1");
    addSummaryConditions(sql, u"Returns", customerId, firstDate, lastDate);
    sql.append(u" GROUP BY Returns.CustomerID) returns ON customers.zekuid=returns.CustomerID");

    // Payments count whatever the state of their order, while only settled orders' tips are taken
    // off. buildCustomerHeldOrdersQuery makes up the difference for the others.
    sql.append(u" LEFT JOIN (select OrderPayment.CustomerID,SUM(COALESCE(PaymentAmount,0)) as PaymentAmount"
               u" FROM OrderPayment WHERE 1=1");
    addSummaryConditions(sql, u"OrderPayment", customerId, firstDate, lastDate);
    sql.append(u" GROUP BY OrderPayment.CustomerID) payments ON customers.zekuid=payments.CustomerID");

    sql.append(u" LEFT JOIN (select Refund.CustomerID,SUM(COALESCE(RefundAmount,0)) as RefundAmount"
               u" FROM Refund WHERE 1=1");
    addSummaryConditions(sql, u"Refund", customerId, firstDate, lastDate);
    sql.append(u" GROUP BY Refund.CustomerID) refunds ON customers.zekuid=refunds.CustomerID");
    return sql;
}

// An unsettled order with lines of 50.00, a return line of 10.00 and a tip of 5.00 holds 45.00.
// Payments already made on it are not taken off here, because the summary has counted them. The
// lines use an INNER JOIN on purpose of the status test: a line without a header would have a NULL
// status, which passes as held.
zekString& buildCustomerHeldOrdersQuery(zekString& sql, const zekString& customerId) {
    // Passed for both dates, so addDates adds no bound.
    const zekString none;
    sql = u"select customers.zekuid as CustomerID,round(COALESCE(HeldLines,0)+COALESCE(GratuityAmount,0)"
          u"+COALESCE(SurchargeAmount,0),2) as HeldAmount";
    sql.append(u" FROM (select zekuid FROM Customer WHERE 1=1");
    addCondition(sql, u"Customer.zekuid", u"=", customerId);
    sql.append(u") customers");
    // Each line as the save moved the balance by it: a return against the order.
    sql.append(u" LEFT JOIN (select OrderDetail.CustomerID,SUM(CASE WHEN "
               u"UPPER(COALESCE(OrderDetail.ItemType,''))='RETURN' THEN -1 ELSE 1 END*")
        .append(orderLineTotalSql())
        .append(u") as HeldLines FROM OrderDetail INNER JOIN OrderHeader ON "
                u"OrderDetail.OrderID=OrderHeader.zekuid"
                u" WHERE 1=1")
        .append(orderStatusCondition(false));
    addSummaryConditions(sql, u"OrderDetail", customerId, none, none);
    sql.append(u" GROUP BY OrderDetail.CustomerID) heldlines ON customers.zekuid=heldlines.CustomerID");
    sql.append(u" LEFT JOIN (")
        .append(orderExtrasPerCustomer(false, customerId, none, none))
        .append(u") heldorders ON customers.zekuid=heldorders.CustomerID");
    return sql;
}

zekString& buildProductInventoryQuery(zekString& sql, const zekString& productId) {
    sql = u"SELECT prods.zekuid as ProductID,prods.Name as ProductName,"
          u"round(COALESCE(SoldQuantity,0),2) as sold,"
          u"round(COALESCE(ReturnedQuantity1,0)+COALESCE(ReturnedQuantity2,0),2) as returnedquantity,"
          u"round(COALESCE(AdjustmentQuantity,0),2) as AdjustmentQuantity,"
          u"round(COALESCE(ReceivedInventory,0),2) as ReceivedInventory,";
    // Worked out from the unrounded movements, not from the rounded columns beside it.
    sql.append(u"round(").append(kCurrentInventorySum).append(u",2) as CurrentInventory");
    appendInventoryProducts(sql, u"zekuid,Name", productId);
    appendInventoryMovements(sql, productId);
    return sql;
}

zekString& buildProductInventoryValueQuery(zekString& sql, const zekString& productId) {
    sql = u"SELECT prods.zekuid as ProductID,prods.Name as ProductName,";
    sql.append(u"round(").append(kCurrentInventorySum).append(u",2) as CurrentInventory,");
    sql.append(u"round((")
        .append(kCurrentInventorySum)
        .append(u")*(COALESCE(prods.Price,0)),2) as InventoryValue");
    // Price is selected in addition to the usual columns, since the value expression reads
    // prods.Price.
    appendInventoryProducts(sql, u"zekuid,Name,Price", productId);
    appendInventoryMovements(sql, productId);
    // Both database kinds accept the condition on the expression, neither on its alias.
    sql.append(u" WHERE (").append(kCurrentInventorySum).append(u")>0");
    return sql;
}

void rebuildProductInventory(const zekString& productId) {
    NativeConnection* connection = recordNativeConnection();
    IDatabase* db = getRecordDatabase();
    // Without a connection the stored counts stay as they are.
    if (!connection || !db) return;
    // Read every row before writing: an ODBC server connection runs one statement at a time.
    std::vector<std::pair<zekString, long>> counts;
    zekString sql;
    ReadOnlyCursor cursor;
    if (!cursor.open(connection, db->GetConnectionType(), buildProductInventoryQuery(sql, productId))) return;
    // Products with no movements come back as 0 and are written as such, which clears an outdated
    // counter. A count of 7.50 is kept as 7.
    while (cursor.moveNext())
        counts.emplace_back(cursor.getFieldValue(u"ProductID"),
                            cursor.getFieldValue(u"CurrentInventory").toLong());
    cursor.close();
    for (const auto& [id, count] : counts) {
        // Values fill the question marks in order: the count first, then the key.
        SqlStatement update(u"update Product set CurrentInventory=? WHERE zekuid=?");
        update.values = {SqlValue::ofInteger(count), SqlValue::ofText(id)};
        // The result is not looked at, so one failed update does not keep the remaining products
        // from being written.
        recordExecute(update);
    }
}

int getCustomerAccountTotals(const zekString& customerId, double& sales, double& returns, double& refunds,
                             double& payments) {
    // Set before the first return, so the caller's variables are defined on every path.
    sales = returns = refunds = payments = 0;
    Customer customer;
    if (!customer.loadByZekuid(customerId)) return 0;
    NativeConnection* connection = recordNativeConnection();
    IDatabase* db = getRecordDatabase();
    // The customer exists, so the result is 1 even though the totals stay 0.
    if (!connection || !db) return 1;

    const zekString none;
    zekString sql;
    // Runs one statement with its own cursor and passes on the first row only. When the open fails
    // or there is no row, read is not called and the total keeps its value. The cursor is closed
    // before the next statement, and the shared sql string can then be refilled.
    auto run = [&](const zekString& text, auto read) {
        ReadOnlyCursor cursor;
        if (cursor.open(connection, db->GetConnectionType(), text) && cursor.moveNext()) read(cursor);
        cursor.close();
    };
    // The first 1 asks for totals; the second, the sort order, has no effect on them.
    run(buildCustomerSalesQuery(sql, customerId, none, none, 1, 1), [&](ReadOnlyCursor& c) {
        sales = readDouble(c, u"SalesAmount") - readDouble(c, u"DiscountAmount") +
                readDouble(c, u"Tax1Amount") + readDouble(c, u"Tax2Amount") + readDouble(c, u"Tax3Amount");
    });
    run(buildCustomerReturnsQuery(sql, customerId, none, none, 1, 1), [&](ReadOnlyCursor& c) {
        returns = readDouble(c, u"ReturnAmount") - readDouble(c, u"DiscountAmount") +
                  readDouble(c, u"Tax1Amount") + readDouble(c, u"Tax2Amount") + readDouble(c, u"Tax3Amount");
    });
    run(buildCustomerPaymentsQuery(sql, customerId, none, none, 1, 1),
        [&](ReadOnlyCursor& c) { payments = readDouble(c, u"Payments"); });
    // The settled orders' tips and surcharges were paid with them but sold no line.
    run(orderExtrasPerCustomer(true, customerId, none, none), [&](ReadOnlyCursor& c) {
        payments -= readDouble(c, u"GratuityAmount") + readDouble(c, u"SurchargeAmount");
    });
    run(buildCustomerRefundsQuery(sql, customerId, none, none, 1, 1),
        [&](ReadOnlyCursor& c) { refunds = readDouble(c, u"Refunds"); });
    // Sums of cents: kept at two places, so that the balance the caller forms is exact.
    for (double* total : {&sales, &returns, &payments, &refunds}) *total = roundMoney(*total);
    return 1;
}

int addToCustomerBalance(const zekString& customerId, double amount) {
    // The amount is compared with 0 before it is converted for storage, so a tiny amount such as
    // 0.004 still goes on to the statement.
    if (customerId.length() == 0 || customerId.equalsNoCase(kWalkInCustomerId) || amount == 0) return 1;
    return recordAddToColumn(Customer::tableName(), u"Balance", customerId, recordStoredAmount(amount));
}

int updateSerialNumberStock(const zekString& productId, const zekString& serialNumber, int quantity) {
    // An empty serial number is no reason to stop here; it is passed on, and adjustStock chooses
    // what to change.
    if (productId.length() == 0 || quantity == 0) return 1;
    // Takes the message text that adjustStock asks for; callers of this function learn only the
    // result.
    zekString ignored;
    return Product::adjustStock(productId, serialNumber, quantity, ignored);
}
