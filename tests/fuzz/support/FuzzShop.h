#pragma once

#include "foundation/zekString.h"

#include <cstdint>

class zekDatabase;

// The shop that the screens' readers run in: the application object's data folder in the
// fuzzing folder, the edition's names, the installation defaults (company profile, location file
// markers), the stored-value key below, and message boxes counted instead of shown. Made once
// per process.
namespace fuzz {

// The stored-value key of the shop; the seeds are enciphered with it.
inline constexpr unsigned char kShopKey[16] = {7, 1, 4, 9, 2, 8, 3, 6, 5, 0, 11, 13, 12, 15, 14, 10};
inline constexpr const char16_t* kShopCompany = u"Quvo Cell";
inline constexpr const char16_t* kLocationStartMarker = u"QUVO-LOCATION-BEGIN";
inline constexpr const char16_t* kLocationEndMarker = u"QUVO-LOCATION-END";

void openShop();
// The shop with a schema-built SQLite file as the application's and the records' database.
zekDatabase& shopDatabase();
// The message boxes shown since the shop opened.
int shownBoxes();
// The first column of the query's first row as a number; aborts when the query fails.
std::int64_t shopCount(const zekString& query);
// Runs a statement on the shop's database; aborts when it fails.
void shopSql(const zekString& statement);

} // namespace fuzz
