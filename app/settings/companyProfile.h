#pragma once

#include "app/shell/screenServices.h"

class IDatabase;

// The company profile deciphered into the block that printouts and mail read, and the location
// files that add a business location.

// The longest value the block keeps of each field, in code units.
namespace companyProfileLimits {
inline constexpr int kName = 98;
inline constexpr int kAddress = 98;
inline constexpr int kCity = 98;
inline constexpr int kState = 48;
inline constexpr int kZipCode = 48;
inline constexpr int kTelephone = 48;
inline constexpr int kFax = 48;
inline constexpr int kEmail = 98;
inline constexpr int kWebSite = 248;
} // namespace companyProfileLimits

// Fills the block from the stored profile; with none (or an unnamed one) the installation's
// default profile, stored when it has a name. Always 1.
int loadCompanyProfile(IDatabase* database, CompanyProfileBlock& block);
// Stores the block's values, trimmed and enciphered, as the profile row. 0 when the store failed
// (the database's last error says why) or no stored-value key is loaded.
int saveCompanyProfileBlock(IDatabase* database, const CompanyProfileBlock& block);
// As saveCompanyProfileBlock, but 0 without storing when the company name is empty.
int saveCompanyProfileBlockIfNamed(IDatabase* database, const CompanyProfileBlock& block);
void clearCompanyProfileBlock(CompanyProfileBlock& block);

// The byte size read of a location file, and its slots (code-unit offset, width).
inline constexpr int kLocationFileBytes = 2910;
struct LocationFileSlot {
    int offset;
    int width;
};
inline constexpr LocationFileSlot kLocationStartSlot{0, 100};
inline constexpr LocationFileSlot kLocationNumberSlot{100, 50};
inline constexpr LocationFileSlot kLocationNameSlot{150, 255};
inline constexpr LocationFileSlot kLocationAddressSlot{405, 200};
inline constexpr LocationFileSlot kLocationAddress2Slot{605, 200};
inline constexpr LocationFileSlot kLocationTelephoneSlot{805, 50};
inline constexpr LocationFileSlot kLocationFaxSlot{855, 50};
inline constexpr LocationFileSlot kLocationEmailSlot{905, 450};
inline constexpr LocationFileSlot kLocationEndSlot{1355, 100};

// The two texts that mark a location file, from the installation's configuration.
zekString locationFileStartMarker();
zekString locationFileEndMarker();

// Reads a location file and stores its location in the application's database: 1 when stored.
// A file that is missing, short or wrongly marked gives 0 silently; a refused location shows
// the database's reason under "Error importing selected file".
int importLocationFile(const zekString& path);
