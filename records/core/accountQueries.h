#pragma once

#include "foundation/zekString.h"

// The customer side of the shared query module: the SQL of a customer's account statement, the
// account totals, and the two running updates that record saves make after each change (a
// customer's stored balance, a product's stock count or serial-number flag).
//
// Builders write the statement into sql and return it; ids and dates go in as quoted literals and
// count as given when not empty. Every statement keeps to the current business location.

// The walk-in customer: sales without a registered customer. Its balance never moves.
inline constexpr const char16_t* kWalkInCustomerId = u"99999999";

// Settled sale lines (not RETURN), each line's figures at two places as its order counts them.
// Totals: SalesAmount, DiscountAmount, Tax1Amount..Tax3Amount.
// List: every column plus taxamount, discountamount and itemtotal.
zekString& buildCustomerSalesQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                   const zekString& lastDate, int totals, int newestFirst);
// Settled RETURN lines and the Returns rows, each kind counted with or without the other. Totals,
// per customer: OrderCustomerID, ReturnAmount, DiscountAmount, Tax1Amount..Tax3Amount. List, one
// row per return date and product, newest first always: ReturnDate, ProductID, the same five,
// Quantity and Amount.
zekString& buildCustomerReturnsQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                     const zekString& lastDate, int totals, int newestFirst);
// Totals: Payments. List: OrderNumber, every OrderPayment column and SettledTipAndSurcharge (the
// tip and surcharge of the payment's order once it is settled, else 0).
zekString& buildCustomerPaymentsQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                      const zekString& lastDate, int totals, int newestFirst);
// Totals: Refunds. List: every Refund column.
zekString& buildCustomerRefundsQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                     const zekString& lastDate, int totals, int newestFirst);
zekString& buildCustomerFulfilmentsQuery(zekString& sql, const zekString& customerId,
                                         const zekString& firstDate, const zekString& lastDate,
                                         int newestFirst);
zekString& buildCustomerLayawaysQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                      const zekString& lastDate, int newestFirst);
// Product parts out on rent (started after their last return); every part out without an id.
zekString& buildCustomerRentalsQuery(zekString& sql, const zekString& customerId, int newestFirst);
zekString& buildCustomerOpenRepairsQuery(zekString& sql, const zekString& customerId,
                                         const zekString& firstDate, const zekString& lastDate,
                                         int newestFirst);

// One row per customer: CustomerID, CustomerName, sales, returns, payments, refunds and Balance
// (sales - returns - payments + refunds; the settled orders' tips and surcharges are taken off the
// payments, which paid them but bought no line with them).
// Order lines count as their orders count them, each figure at two places (lineMoney). Every customer of
// every location without a key, only that one with it; the figures keep to the location, each table bounded
// by its own lastupdatedate.
zekString& buildCustomerSummaryQuery(zekString& sql, const zekString& customerId, const zekString& firstDate,
                                     const zekString& lastDate);

// One row per customer (every one without a key): CustomerID and HeldAmount, what the customer's
// orders that are neither settled nor voided add to the stored balance (their lines, returns
// negative, tips and surcharges) and the summary leaves out. Summary plus held is the balance the
// saves keep. Kept to the location, undated.
zekString& buildCustomerHeldOrdersQuery(zekString& sql, const zekString& customerId);

// One row per stocked (not service) product of the location, or only the keyed one: ProductID,
// ProductName, sold, returnedquantity, AdjustmentQuantity, ReceivedInventory and CurrentInventory
// (returned + adjusted + received - sold), from the movements rather than the stored counter.
zekString& buildProductInventoryQuery(zekString& sql, const zekString& productId);
// ProductID, ProductName, CurrentInventory and InventoryValue (at the product's Price) of the
// products whose current quantity is above 0.
zekString& buildProductInventoryValueQuery(zekString& sql, const zekString& productId);

// Writes each product's CurrentInventory from its movements, in whole units (the integer part):
// every stocked product of the location for an empty key, else that one. Nothing is reported; a
// query that does not open changes nothing and a refused update leaves only that row as it was.
void rebuildProductInventory(const zekString& productId);

// The four totals of a customer's whole account, as the summary counts them (payments less the
// settled orders' tips and surcharges); the balance is sales - returns - payments + refunds. 0 with every
// total 0 when the customer is not found; a query that fails counts 0.
int getCustomerAccountTotals(const zekString& customerId, double& sales, double& returns, double& refunds,
                             double& payments);

// Adds the amount (two decimals) to the customer's stored Balance: positive when the customer owes
// more. Nothing is done, with success, for an empty id, the walk-in customer or an amount of 0.
// 0 when the statement fails (the database object keeps the error), so that a save can roll back.
int addToCustomerBalance(const zekString& customerId, double amount);

// A stock change in whole units (negative when units leave): with a serial number the part's
// in-stock flag, without one the product's CurrentInventory (Product::adjustStock). Nothing is
// done, with success, for an empty product id or a change of 0; 0 when the statement fails.
int updateSerialNumberStock(const zekString& productId, const zekString& serialNumber, int quantity);
