#pragma once

#include "records/core/recordSupport.h"

#include <array>

// The business settings: opening hours per weekday, invoice note, date format, telephone mask,
// currency, printer margins, units and the reservation and waiting-list switches. One row per
// business location; loading a location without one stores the defaults for it.
class BusinessSettings {
public:
    BusinessSettings() { clear(); }

    static const RecordTable<BusinessSettings>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<BusinessSettings>(db); }

    int clear();
    // Empty units, date-format parts and telephone mask get their defaults back.
    int loadFromRecordset(int handle);
    // The current location's row; when there is none the defaults are stored as its row.
    int loadFirstActive();
    int save(zekString& message) { return recordSave(*this, message); }

    // One weekday's opening hours: its number (Sunday is 1), its English name and its four texts.
    struct Weekday {
        int number;
        const char16_t* name;
        zekString BusinessSettings::*startHour;
        zekString BusinessSettings::*startMinute;
        zekString BusinessSettings::*endHour;
        zekString BusinessSettings::*endMinute;
    };
    // Sunday to Saturday.
    static const std::array<Weekday, 7>& weekdays();
    // The weekday of that name, any case; null when the name is none.
    static const Weekday* weekdayNamed(const zekString& name);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString SundayStartHour;
    zekString SundayStartMinute;
    zekString SundayEndHour;
    zekString SundayEndMinute;
    zekString MondayStartHour;
    zekString MondayStartMinute;
    zekString MondayEndHour;
    zekString MondayEndMinute;
    zekString TuesdayStartHour;
    zekString TuesdayStartMinute;
    zekString TuesdayEndHour;
    zekString TuesdayEndMinute;
    zekString WednesdayStartHour;
    zekString WednesdayStartMinute;
    zekString WednesdayEndHour;
    zekString WednesdayEndMinute;
    zekString ThursdayStartHour;
    zekString ThursdayStartMinute;
    zekString ThursdayEndHour;
    zekString ThursdayEndMinute;
    zekString FridayStartHour;
    zekString FridayStartMinute;
    zekString FridayEndHour;
    zekString FridayEndMinute;
    zekString SaturdayStartHour;
    zekString SaturdayStartMinute;
    zekString SaturdayEndHour;
    zekString SaturdayEndMinute;
    zekString InvoiceNote;
    zekString DateFormatPartOne;
    zekString DateFormatPartTwo;
    zekString DateFormatPartThree;
    zekString TelephoneMask;
    zekString CurrencyName;
    zekString CurrencySymbol;
    zekString PrinterMarginLeft;
    zekString PrinterMarginTop;
    zekString PrinterMarginRight;
    zekString PrinterMarginBottom;
    zekString WeightUnit;
    zekString SizeUnit;
    zekString VolumeUnit;
    int IsReservationSystemEnabled = 0;
    int IsWaitingListEnabled = 0;
};
