#include "records/operations/BusinessSettings.h"

namespace {

const char16_t* const kDefaultWeightUnit = u"LB";
const char16_t* const kDefaultSizeUnit = u"Inch";
const char16_t* const kDefaultVolumeUnit = u"Gallon";
const char16_t* const kDefaultTelephoneMask = u"(###) ###-####";

// Trims the text and gives it the default when nothing is left.
void trimOrDefault(zekString& text, const char16_t* fallback) {
    text.trim();
    if (text.length() == 0) text = fallback;
}

} // namespace

const std::array<BusinessSettings::Weekday, 7>& BusinessSettings::weekdays() {
    using B = BusinessSettings;
    static const std::array<Weekday, 7> week{{
        {1, u"Sunday", &B::SundayStartHour, &B::SundayStartMinute, &B::SundayEndHour, &B::SundayEndMinute},
        {2, u"Monday", &B::MondayStartHour, &B::MondayStartMinute, &B::MondayEndHour, &B::MondayEndMinute},
        {3, u"Tuesday", &B::TuesdayStartHour, &B::TuesdayStartMinute, &B::TuesdayEndHour,
         &B::TuesdayEndMinute},
        {4, u"Wednesday", &B::WednesdayStartHour, &B::WednesdayStartMinute, &B::WednesdayEndHour,
         &B::WednesdayEndMinute},
        {5, u"Thursday", &B::ThursdayStartHour, &B::ThursdayStartMinute, &B::ThursdayEndHour,
         &B::ThursdayEndMinute},
        {6, u"Friday", &B::FridayStartHour, &B::FridayStartMinute, &B::FridayEndHour, &B::FridayEndMinute},
        {7, u"Saturday", &B::SaturdayStartHour, &B::SaturdayStartMinute, &B::SaturdayEndHour,
         &B::SaturdayEndMinute},
    }};
    return week;
}

const BusinessSettings::Weekday* BusinessSettings::weekdayNamed(const zekString& name) {
    for (const Weekday& day : weekdays())
        if (name.equalsNoCase(day.name)) return &day;
    return nullptr;
}

const RecordTable<BusinessSettings>& BusinessSettings::recordTable() {
    using B = BusinessSettings;
    static const RecordTable<B> table{
        u"BusinessSettings",
        {
            recordColumn(u"SundayStartHour", 3, &B::SundayStartHour),
            recordColumn(u"SundayStartMinute", 3, &B::SundayStartMinute),
            recordColumn(u"SundayEndHour", 3, &B::SundayEndHour),
            recordColumn(u"SundayEndMinute", 3, &B::SundayEndMinute),
            recordColumn(u"MondayStartHour", 3, &B::MondayStartHour),
            recordColumn(u"MondayStartMinute", 3, &B::MondayStartMinute),
            recordColumn(u"MondayEndHour", 3, &B::MondayEndHour),
            recordColumn(u"MondayEndMinute", 3, &B::MondayEndMinute),
            recordColumn(u"TuesdayStartHour", 3, &B::TuesdayStartHour),
            recordColumn(u"TuesdayStartMinute", 3, &B::TuesdayStartMinute),
            recordColumn(u"TuesdayEndHour", 3, &B::TuesdayEndHour),
            recordColumn(u"TuesdayEndMinute", 3, &B::TuesdayEndMinute),
            recordColumn(u"WednesdayStartHour", 3, &B::WednesdayStartHour),
            recordColumn(u"WednesdayStartMinute", 3, &B::WednesdayStartMinute),
            recordColumn(u"WednesdayEndHour", 3, &B::WednesdayEndHour),
            recordColumn(u"WednesdayEndMinute", 3, &B::WednesdayEndMinute),
            recordColumn(u"ThursdayStartHour", 3, &B::ThursdayStartHour),
            recordColumn(u"ThursdayStartMinute", 3, &B::ThursdayStartMinute),
            recordColumn(u"ThursdayEndHour", 3, &B::ThursdayEndHour),
            recordColumn(u"ThursdayEndMinute", 3, &B::ThursdayEndMinute),
            recordColumn(u"FridayStartHour", 3, &B::FridayStartHour),
            recordColumn(u"FridayStartMinute", 3, &B::FridayStartMinute),
            recordColumn(u"FridayEndHour", 3, &B::FridayEndHour),
            recordColumn(u"FridayEndMinute", 3, &B::FridayEndMinute),
            recordColumn(u"SaturdayStartHour", 3, &B::SaturdayStartHour),
            recordColumn(u"SaturdayStartMinute", 3, &B::SaturdayStartMinute),
            recordColumn(u"SaturdayEndHour", 3, &B::SaturdayEndHour),
            recordColumn(u"SaturdayEndMinute", 3, &B::SaturdayEndMinute),
            recordColumn(u"InvoiceNote", 1024, &B::InvoiceNote),
            recordColumn(u"DateFormatPartOne", 10, &B::DateFormatPartOne),
            recordColumn(u"DateFormatPartTwo", 10, &B::DateFormatPartTwo),
            recordColumn(u"DateFormatPartThree", 10, &B::DateFormatPartThree),
            recordColumn(u"TelephoneMask", 30, &B::TelephoneMask),
            recordColumn(u"CurrencyName", 40, &B::CurrencyName),
            recordColumn(u"CurrencySymbol", 10, &B::CurrencySymbol),
            recordColumn(u"PrinterMarginLeft", 5, &B::PrinterMarginLeft),
            recordColumn(u"PrinterMarginTop", 5, &B::PrinterMarginTop),
            recordColumn(u"PrinterMarginRight", 5, &B::PrinterMarginRight),
            recordColumn(u"PrinterMarginBottom", 5, &B::PrinterMarginBottom),
            recordColumn(u"WeightUnit", 30, &B::WeightUnit),
            recordColumn(u"SizeUnit", 30, &B::SizeUnit),
            recordColumn(u"VolumeUnit", 30, &B::VolumeUnit),
            recordColumn(u"IsReservationSystemEnabled", 1, &B::IsReservationSystemEnabled),
            recordColumn(u"IsWaitingListEnabled", 1, &B::IsWaitingListEnabled),
        },
        {}};
    return table;
}

int BusinessSettings::clear() {
    recordResetColumns(*this);
    SundayStartHour = u"10";
    SundayStartMinute = u"0";
    SundayEndHour = u"18";
    SundayEndMinute = u"0";
    MondayStartHour = u"10";
    MondayStartMinute = u"0";
    MondayEndHour = u"18";
    MondayEndMinute = u"0";
    TuesdayStartHour = u"10";
    TuesdayStartMinute = u"0";
    TuesdayEndHour = u"18";
    TuesdayEndMinute = u"0";
    WednesdayStartHour = u"10";
    WednesdayStartMinute = u"0";
    WednesdayEndHour = u"18";
    WednesdayEndMinute = u"0";
    ThursdayStartHour = u"10";
    ThursdayStartMinute = u"0";
    ThursdayEndHour = u"18";
    ThursdayEndMinute = u"0";
    FridayStartHour = u"10";
    FridayStartMinute = u"0";
    FridayEndHour = u"18";
    FridayEndMinute = u"0";
    SaturdayStartHour = u"10";
    SaturdayStartMinute = u"0";
    SaturdayEndHour = u"18";
    SaturdayEndMinute = u"0";
    DateFormatPartOne = u"MONTH";
    DateFormatPartTwo = u"DAY";
    DateFormatPartThree = u"YEAR";
    TelephoneMask = kDefaultTelephoneMask;
    CurrencyName = u"Dollar";
    CurrencySymbol = u"$";
    PrinterMarginLeft = u"5";
    PrinterMarginTop = u"5";
    PrinterMarginRight = u"5";
    PrinterMarginBottom = u"5";
    WeightUnit = kDefaultWeightUnit;
    SizeUnit = kDefaultSizeUnit;
    VolumeUnit = kDefaultVolumeUnit;
    return 1;
}

int BusinessSettings::loadFromRecordset(int handle) {
    recordLoad(*this, handle);
    trimOrDefault(WeightUnit, kDefaultWeightUnit);
    trimOrDefault(SizeUnit, kDefaultSizeUnit);
    trimOrDefault(VolumeUnit, kDefaultVolumeUnit);
    DateFormatPartOne.trim();
    DateFormatPartTwo.trim();
    DateFormatPartThree.trim();
    // The three parts make one format: a missing part resets all of them.
    if (DateFormatPartOne.length() == 0 || DateFormatPartTwo.length() == 0 ||
        DateFormatPartThree.length() == 0) {
        DateFormatPartOne = u"MONTH";
        DateFormatPartTwo = u"DAY";
        DateFormatPartThree = u"YEAR";
    }
    trimOrDefault(TelephoneMask, kDefaultTelephoneMask);
    return 1;
}

int BusinessSettings::loadFirstActive() {
    int opened = 0;
    if (recordLoadFirstActive(*this, &opened)) return 1;
    if (!opened) return 0;
    zekString scratch;
    return save(scratch);
}
