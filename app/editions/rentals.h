#pragma once

#include "foundation/zekString.h"

class zekComponent;

// The two ends of a rental of a serial-numbered part. A part is out on rental while its start
// compares later than its last return.

// Before a sale line is added: 1 to add it, 0 to leave it out. warning (emptied first) is set
// when a rental goes to the walk-in customer; a part never returned asks the cashier.
int checkRentalLine(zekComponent* owner, int isRental, const zekString& productId,
                    const zekString& serialNumber, const zekString& customerId, zekString& warning);

// Brings the part back into stock at the moment (fourteen digits; empty: now), tells the time
// out, takes an optional late fee and writes the rental's history row. 1 only when both the part
// and its history row were saved; every message is shown here.
int returnRental(zekComponent* owner, const zekString& productId, const zekString& serialNumber,
                 const zekString& moment);

// "This rental has been out for ..." for a start and an end of fourteen digits.
zekString rentalTimeOutQuestion(const zekString& start, const zekString& end);
