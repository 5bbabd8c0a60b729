#pragma once

class OrderDetail;
class Product;
class zekString;

// The in-stock flag of the unit of a line that a void or a save takes back, as the unit's lines on
// the orders tell it: out of stock when the latest line of an order not voided (by its update
// stamp, then its sale number) sells it, in stock when that line takes it back; a rental unit
// checked in after the line that rented it is back. With no such line the unit is in stock, unless
// no order ever sold it (one taken on as sold): it is then where taking the line back leaves it.
// Runs in the caller's transaction; 1, or 0 with the database's error in message. A line without a
// unit, or a unit without a part, is left alone.
int settleUnitStock(const OrderDetail& takenBack, const Product& product, zekString& message);
