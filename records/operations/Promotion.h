#pragma once

#include "records/core/recordSupport.h"

// A discount on a product for a period: a percentage when DiscountRateIsPercentagePoint is on,
// otherwise an amount. Promotion numbers are unique across the whole table (a unique index),
// whatever the location and whether the row is active.
class Promotion {
public:
    Promotion() { clear(); }

    static const RecordTable<Promotion>& recordTable();
    static zekString tableName() { return recordTable().name; }
    // The table, its columns and the unique index on PromotionNumber.
    static int createSchema(IDatabase* db);

    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByNativeID(const zekString& id) { return recordFindBy(*this, {{u"NativeID", id}}); }
    int loadByPromotionNumber(const zekString& number) {
        return recordFindBy(*this, {{u"PromotionNumber", number}});
    }
    // Trims and requires PromotionNumber and PromotionName; DiscountRate at least 0.01. A number
    // already used is refused by the database, with its error text.
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ProductID;
    zekString PromotionNumber;
    zekString PromotionName;
    zekString EffectiveDate;
    zekString ExpirationDate;
    double DiscountRate = 0;
    int DiscountRateIsPercentagePoint = 1;
};
