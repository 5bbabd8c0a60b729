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
// dates or timestamps. Rows are dated by day; on the first day only those stamped (updatedatetime)
// at or after the lower bound count, so a second shift of the day leaves the first one's money
// out; on the last day every row counts. An empty customer id takes every customer; an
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
