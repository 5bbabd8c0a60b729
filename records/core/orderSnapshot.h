#pragma once

#include "foundation/zekString.h"

#include <vector>

// What another till's save of an order changes, as the order stands in the file: its status,
// customer and paid total, and the keys of its line, payment and refund rows. A save rewrites every
// line with a new key, so two readings that agree mean nobody saved the order in between.
struct OrderSnapshot {
    zekString orderId; // empty when no such order is stored
    zekString status;
    zekString customerId;
    long long paidCents = 0;
    std::vector<zekString> lineKeys, paymentKeys, refundKeys; // each in key order

    bool operator==(const OrderSnapshot&) const = default;
};

// The order by zekuid, else by sale number as OrderHeader::loadByNativeId finds it. 1 when read
// (an order that is not stored leaves the snapshot empty), 0 when a statement failed.
int readOrderSnapshot(const zekString& keyOrNumber, OrderSnapshot& snapshot);
