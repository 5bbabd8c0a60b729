#pragma once

#include "foundation/zekString.h"

#include <vector>

// What another till's save of an order changes, as the order stands in the file: its status,
// customer and paid total, the keys of its line and payment rows, and its refund rows. A save
// rewrites every line with a new key, so two readings that agree mean nobody saved the order in
// between.
struct OrderSnapshot {
    // The refunds screen rewrites a refund in place under its key, so its figures count too.
    struct RefundRow {
        zekString key;
        long long amountCents = 0;
        zekString customerId;
        zekString note;

        bool operator==(const RefundRow&) const = default;
    };

    zekString orderId; // empty when no such order is stored
    zekString status;
    zekString customerId;
    long long paidCents = 0;
    std::vector<zekString> lineKeys, paymentKeys; // each in key order
    std::vector<RefundRow> refunds;               // in key order

    bool operator==(const OrderSnapshot&) const = default;
};

// The order by zekuid, else by sale number as OrderHeader::loadByNativeId finds it. 1 when read
// (an order that is not stored leaves the snapshot empty), 0 when a statement failed, with the
// engine's text in error when one is given.
int readOrderSnapshot(const zekString& keyOrNumber, OrderSnapshot& snapshot, zekString* error = nullptr);
