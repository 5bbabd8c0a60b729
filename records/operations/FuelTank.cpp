#include "records/operations/FuelTank.h"

const RecordTable<FuelTank>& FuelTank::recordTable() {
    using T = FuelTank;
    static const RecordTable<T> table{
        u"FuelTank",
        {
            recordColumn(u"TankNo", 20, &T::TankNo),
            recordColumn(u"Description", 50, &T::Description),
            // Volumes are not money: the opening volume keeps six decimals, unrounded.
            recordColumn(u"InitialInventory", &T::InitialInventory).withDecimals(-1),
            recordColumn(u"FuelTypeID", 40, &T::FuelTypeID),
            recordColumn(u"TankType", 30, &T::TankType),
            recordColumn(u"TankVolume", 20, &T::TankVolume),
            recordColumn(u"DealerDailyPercentage", 20, &T::DealerDailyPercentage),
            recordColumn(u"DealerDailyVolume", 20, &T::DealerDailyVolume),
            recordColumn(u"FederalDailyPercentage", 20, &T::FederalDailyPercentage),
            recordColumn(u"FederalDailyVolume", 20, &T::FederalDailyVolume),
            recordColumn(u"LocalDailyPercentage", 20, &T::LocalDailyPercentage),
            recordColumn(u"LocalDailyVolume", 20, &T::LocalDailyVolume),
            recordColumn(u"MaximumWater", 20, &T::MaximumWater),
            recordColumn(u"OilDailyPercentage", 20, &T::OilDailyPercentage),
            recordColumn(u"OilDailyVolume", 20, &T::OilDailyVolume),
            recordColumn(u"Position", 40, &T::Position),
            recordColumn(u"Depth", 20, &T::Depth),
        },
        {}};
    return table;
}

int FuelTank::save(zekString& message) {
    if (TankNo.length() == 0) {
        message = u"Tank Number is not set";
        return 0;
    }
    if (FuelTypeID.length() == 0) {
        message = u"Fuel Type is not set";
        return 0;
    }
    return recordSave(*this, message);
}
