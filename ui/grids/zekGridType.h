#pragma once

// Column type codes of the data grid and the data table. A code a view does not know shows as
// text. The grid knows no option lists, telephone or stamp columns; the table no computed,
// restricted, money or image columns.
namespace zekGridType {
inline constexpr int Text = 1;
inline constexpr int Lookup = 2;
inline constexpr int Masked = 3;
inline constexpr int CheckBox = 4;
// Another code screens ask for an option list by (see zekTable::addColumn).
inline constexpr int OptionListAlias = 5;
inline constexpr int Number = 6;
inline constexpr int Date = 7;
inline constexpr int Computed = 10;
inline constexpr int OptionList = 11;
inline constexpr int Restricted = 14;
inline constexpr int Password = 15;
inline constexpr int Telephone = 16;
inline constexpr int Button = 17;
inline constexpr int Money = 18;
inline constexpr int Time = 19;
// A date of 8 digits or a timestamp of 14 or 17.
inline constexpr int Stamp = 20;
inline constexpr int Image = 22;
} // namespace zekGridType
