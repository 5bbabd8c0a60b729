#pragma once

#include "foundation/zekProperty.h"
#include "foundation/zekString.h"

#include <vector>

class ReadOnlyCursor;
struct SqlStatement;

// The current business location of the records' database.
zekString salesLocationId();
// A read-only cursor on the records' database for the statement; 0 when it cannot run.
int openSalesCursor(ReadOnlyCursor& cursor, const SqlStatement& sql);

// The money of a period at the current business location, for the shift close. The bounds are
// dates or timestamps; only their first eight digits (the day) count, so a shift started in the
// morning still takes in the rows dated that day. An empty customer id takes every customer; an
// employee id that is no number above 0 (the built-in administrator's "0") takes every employee.
// A statement that cannot run gives 0 (or no entries).
double sumPaymentsInPeriod(const zekString& from, const zekString& to, const zekString& customerId,
                           const zekString& employeeId);
double sumRefundsInPeriod(const zekString& from, const zekString& to, const zekString& customerId,
                          const zekString& employeeId);
double sumExpensesInPeriod(const zekString& from, const zekString& to, const zekString& customerId,
                           const zekString& employeeId);
// One entry per payment method name: the name as key, the total as value.
std::vector<zekProperty> sumPaymentsByMethodInPeriod(const zekString& from, const zekString& to,
                                                     const zekString& customerId,
                                                     const zekString& employeeId);
