#pragma once

#include "foundation/zekString.h"

class OrderDetail;
class Product;

// The in-stock flag of the unit of a line that a void or a save takes back, as the unit's lines on
// the orders tell it: out of stock when the latest line of an order not voided (by its update
// stamp, then its sale number) sells it, in stock when that line takes it back; a rental unit
// checked in after the line that rented it is back. With no such line the unit is in stock, unless
// no order ever sold it (one taken on as sold): it is then where taking the line back leaves it.
// Runs in the caller's transaction; 1, or 0 with the database's error in message. A line without a
// unit, or a unit without a part, is left alone.
int settleUnitStock(const OrderDetail& takenBack, const Product& product, zekString& message);

// The unit of a line that a save adds (not one it keeps from the stored order), taken by one write
// that holds only while the unit is where the line finds it: a sale takes a unit whose flag is not
// 'N', a return one whose flag is not 'Y' (a NULL or empty flag is out, as the look-up reads it). So
// two tills that took one unit cannot both sell it, nor both take it back.
// Runs in the caller's transaction; 1 when taken, or when the line has no unit or the unit no part;
// 0 with the refusal, or the database's error, in message.
int takeLineUnit(const OrderDetail& line, zekString& message);
// The same look without the write, for a screen to tell before it asks for money: 1 when the unit
// can still be taken, else 0 with the refusal the take would give (or the database's error).
int lineUnitTakeable(const OrderDetail& line, zekString& message);
// The refusal of a return of a unit whose sale line the same save takes off that order.
zekString unitTakenOffMessage(const zekString& serialNumber);
