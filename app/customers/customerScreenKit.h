#pragma once

#include "foundation/zekString.h"

class ReadOnlyCursor;
struct SqlStatement;

// What the customer screens share: cursors, the walk-in key, the location and image paths.

inline constexpr int kArrowCursor = 1;
inline constexpr int kWaitCursor = 4;
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 2;
inline constexpr int kAlignCenter = 4;

// A file of the images folder.
zekString customerImagePath(const zekString& file);
// The walk-in customer's key, compared without regard to case.
int isWalkInCustomer(const zekString& customerId);
// The current business location of the application's database ("1" without one).
zekString customerLocationId();
// A read-only cursor on the application's database for the statement; 0 when it cannot run.
int openCustomerCursor(ReadOnlyCursor& cursor, const SqlStatement& sql);
// The balance the customer's history gives (sales - returns - payments + refunds), two decimals;
// 0 when the summary has no row for the customer.
int computeCustomerBalance(const zekString& customerId, double& balance);
// The balance the saves keep for that history balance: it plus what the orders neither settled nor
// voided still add (lines, tips, surcharges), so that their later settle moves nothing twice. 0
// when that cannot be read.
int computeKeptCustomerBalance(const zekString& customerId, double historyBalance, double& kept);
