#pragma once

#include "foundation/zekString.h"

#include <map>
#include <set>

class OrderDetail;
class Product;

// Where a unit started, as its first line (by update stamp, then line number) among those that
// stand and those a save or a void takes away tells it: a sale, on the shelf; a return, taken on as
// sold. A line of an earlier void, or one taken off earlier, tells nothing. Unread: no line told it.
enum class UnitStart { Unread, InStock, Sold };

// The in-stock flag of the unit of a line that a void or a save takes back, as the unit's lines on
// the orders tell it: out of stock when the latest line of an order not voided (by its update
// stamp, then its sale number) sells it, in stock when that line takes it back; a rental unit
// checked in after the line that rented it is back. With no such line the unit is where it started,
// read before the lines went (unread: where taking this line back leaves it).
// Runs in the caller's transaction; 1, or 0 with the database's error in message. A line without a
// unit, or a unit without a part, is left alone.
int settleUnitStock(const OrderDetail& takenBack, const Product& product, UnitStart start,
                    zekString& message);

// A unit's lines on the orders that stand go in turn, sale and return. A stored line of a unit may
// go, taken off by a save or voided with its order, unless the unit's next standing line after it
// (by update stamp, then line number) is of the other kind: a return with no sale before it would
// be money paid out for a phone nobody paid for, a sale after a sale one phone charged twice. A line
// whose standing line just before it is of its own kind may go all the same: an older file's two
// lines of one kind in a row are put back in turn by taking the second off; and so may a line with
// no standing line before it whose next fits where the unit started, so that an order's own sale
// and return of a unit go together. The lines in going (their keys: the others the save takes off,
// or the voided order's own) do not count as staying. Reads the stored lines only, in the caller's
// transaction, and tells where the unit started when start is given, for the settle once they are
// gone; 1 when the line may go, or has no unit, or its unit no part; 0 with the refusal, naming the
// sale of the later line (refused set when given), or with the database's error.
enum class UnitLineGoing { TakenOff, Voided };
int unitLineMayGo(const OrderDetail& line, const std::set<zekString>& going, UnitLineGoing how,
                  zekString& message, int* refused = nullptr, UnitStart* start = nullptr);

// The unit of a line that a save adds (not one it keeps from the stored order), taken by one write
// that holds only while the unit is where the line finds it: a sale takes a unit whose flag is not
// 'N', a return one whose flag is not 'Y' (a NULL or empty flag is out, as the look-up reads it). So
// two tills that took one unit cannot both sell it, nor both take it back.
// A unit without a part is left alone, unless no part row of a product counted by its parts holds
// the serial number at all, active or deleted: the unit was renamed after the line went on the
// sale, and the line would sell or take back nothing.
// Runs in the caller's transaction; 1 when taken, or when the line has no unit or the unit no part;
// 0 with the refusal, or the database's error, in message.
int takeLineUnit(const OrderDetail& line, zekString& message);

// The same takes without the writes, for a screen to tell before it asks for money: each unit is
// read once, then carried through a cart's new lines in order as the save's takes would leave it.
class UnitTakes {
public:
    // 1 when the take of this line would hold, else 0 with the refusal the take would give (or the
    // database's error).
    int take(const OrderDetail& line, zekString& message);

private:
    struct Holds {
        bool sale = false, returns = false;
    };
    std::map<zekString, Holds> units; // by part key
};

// The sale number of an order that stands (not voided) with a line of the unit, the lowest when
// several do; empty when none does. 1 when read; 0 with the database's error.
int unitStandingSale(const zekString& productId, const zekString& serialNumber, zekString& saleNumber,
                     zekString& message);
// The refusal of deleting a unit with its sales while one of them stands.
zekString unitOnStandingSaleMessage(const zekString& serialNumber, const zekString& saleNumber);

// Whether no part row of the line's product, active or deleted, holds its serial number, for a
// product counted by its parts (serialized or rented) and a line with one: its unit was renamed.
// The product is read only when no row holds it. 1 when read; 0 with the database's error.
int unitRenamedAway(const OrderDetail& line, bool& renamed, zekString& message);
// The refusal of a new line whose unit was renamed after it went on the sale.
zekString unitRenamedMessage(const zekString& serialNumber);
// And of a cart opened before its stored line's unit was renamed.
zekString unitRenamedSinceOpenedMessage(const zekString& serialNumber);

// The refusal of a return of a unit whose sale line the same save takes off that order.
zekString unitTakenOffMessage(const zekString& serialNumber);
// And of a sale of a unit whose return line the same save takes off.
zekString unitReturnTakenOffMessage(const zekString& serialNumber);
