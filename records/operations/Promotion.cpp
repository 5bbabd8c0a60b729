/*
 * Maps a promotion to its columns, gives new records a percentage discount by default and checks
 * number, name and rate before saving. Uniqueness of the number is left to the index made in
 * createSchema, so save does not look for an existing one.
 */
#include "records/operations/Promotion.h"

const RecordTable<Promotion>& Promotion::recordTable() {
    using P = Promotion;
    static const RecordTable<P> table{
        u"Promotion",
        {
            recordColumn(u"ProductID", 40, &P::ProductID),
            recordColumn(u"PromotionNumber", 40, &P::PromotionNumber),
            recordColumn(u"PromotionName", 40, &P::PromotionName),
            recordColumn(u"EffectiveDate", 10, &P::EffectiveDate),
            recordColumn(u"ExpirationDate", 10, &P::ExpirationDate),
            recordColumn(u"DiscountRate", &P::DiscountRate),
            recordColumn(u"DiscountRateIsPercentagePoint", 1, &P::DiscountRateIsPercentagePoint),
        },
        {}};
    return table;
}

int Promotion::createSchema(IDatabase* db) {
    recordCreateSchema<Promotion>(db);
    // Comes after the table is created, since the index needs its column. Without a database the
    // index is skipped.
    if (db) db->createIndex(tableName(), u"PromotionNumber", 1);
    return 1;
}

int Promotion::clear() {
    recordResetColumns(*this);
    // Must follow the reset, which covers this column too and would undo the default.
    DiscountRateIsPercentagePoint = 1;
    return 1;
}

int Promotion::save(zekString& message) {
    if (PromotionNumber.trim().length() == 0) {
        message = u"Promotion number cannot be null or blank";
        return 0;
    }
    if (PromotionName.trim().length() == 0) {
        message = u"Promotion name cannot be null or blank";
        return 0;
    }
    // The limit is one hundredth, not zero: 0.01 passes, while 0.005 is refused with the same
    // message as 0.
    if (DiscountRate < 0.01) {
        message = u"Discount rate cannot be zero or less";
        return 0;
    }
    return recordSave(*this, message);
}
