#include "app/settings/companyProfile.h"

#include "app/settings/unitRecord.h"
#include "database/BusinessLocation.h"
#include "database/BusinessProfile.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "foundation/zekFile.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

namespace {

namespace limits = companyProfileLimits;

zekString deciphered(const zekString& text, int longest) {
    zekString copy(text);
    return decryptString(copy).left(longest);
}

zekString trimmed(const zekString& text) {
    zekString copy(text);
    return copy.trim();
}

zekString profileDefault(const char16_t* key) {
    return getProgramDefault(u"CompanyProfile", key);
}

void writeDefaultProfile(CompanyProfileBlock& block) {
    block.companyname = profileDefault(u"Name");
    block.companyaddress = profileDefault(u"Address");
    block.companyaddress2 = profileDefault(u"Address2");
    block.companycity = profileDefault(u"City");
    block.companystate = profileDefault(u"State");
    block.companyzipcode = profileDefault(u"ZipCode");
    block.companytelephone = u"(999) 999-9999";
    block.companyfax = u"(999) 999-9999";
    block.companyemail = profileDefault(u"Email");
    block.companywebsite = profileDefault(u"WebSite");
}

} // namespace

void clearCompanyProfileBlock(CompanyProfileBlock& block) {
    block = CompanyProfileBlock();
}

int loadCompanyProfile(IDatabase* database, CompanyProfileBlock& block) {
    BusinessProfile profile;
    zekDatabase* own = dynamic_cast<zekDatabase*>(database);
    if (own) own->loadCompanyProfile(profile);
    clearCompanyProfileBlock(block);
    if (trimmed(profile.companyName).length() > 0) {
        block.companyname = deciphered(profile.companyName, limits::kName);
        block.companyaddress = deciphered(profile.companyAddress, limits::kAddress);
        block.companyaddress2 = deciphered(profile.companyAddress2, limits::kAddress);
        block.companycity = deciphered(profile.city, limits::kCity);
        block.companystate = deciphered(profile.state, limits::kState);
        block.companyzipcode = deciphered(profile.zipCode, limits::kZipCode);
        block.companytelephone = deciphered(profile.telephone, limits::kTelephone);
        block.companyfax = deciphered(profile.fax, limits::kFax);
        block.companyemail = deciphered(profile.email, limits::kEmail);
        block.companywebsite = deciphered(profile.webSite, limits::kWebSite);
        return 1;
    }
    writeDefaultProfile(block);
    // The block keeps the default even when it cannot be stored.
    saveCompanyProfileBlockIfNamed(database, block);
    return 1;
}

int saveCompanyProfileBlock(IDatabase* database, const CompanyProfileBlock& block) {
    zekDatabase* own = dynamic_cast<zekDatabase*>(database);
    if (own == nullptr) return 0;
    CompanyProfileBlock plain = block;
    for (zekString* value :
         {&plain.companyname, &plain.companyaddress, &plain.companyaddress2, &plain.companycity,
          &plain.companystate, &plain.companyzipcode, &plain.companytelephone, &plain.companyfax,
          &plain.companyemail, &plain.companywebsite})
        value->trim();
    if (plain.companyaddress2.length() == 0)
        plain.companyaddress2 = plain.companycity + u", " + plain.companystate + u" " + plain.companyzipcode;
    BusinessProfile profile;
    const std::pair<const zekString*, zekString*> fields[] = {
        {&plain.companyname, &profile.companyName},
        {&plain.companyaddress, &profile.companyAddress},
        {&plain.companyaddress2, &profile.companyAddress2},
        {&plain.companycity, &profile.city},
        {&plain.companystate, &profile.state},
        {&plain.companyzipcode, &profile.zipCode},
        {&plain.companytelephone, &profile.telephone},
        {&plain.companyfax, &profile.fax},
        {&plain.companyemail, &profile.email},
        {&plain.companywebsite, &profile.webSite},
    };
    for (const auto& [value, stored] : fields) {
        // Without the key every value would be stored as "" and the profile lost.
        if (value->length() > 0 && !encipherForStorage(*value, *stored)) return 0;
    }
    return own->saveCompanyProfile(profile);
}

int saveCompanyProfileBlockIfNamed(IDatabase* database, const CompanyProfileBlock& block) {
    if (block.companyname.length() == 0) return 0;
    return saveCompanyProfileBlock(database, block);
}

zekString locationFileStartMarker() {
    return getProgramDefault(u"LocationFile", u"StartMarker");
}

zekString locationFileEndMarker() {
    return getProgramDefault(u"LocationFile", u"EndMarker");
}

int importLocationFile(const zekString& path) {
    UnitRecord file(kLocationFileBytes / 2);
    if (!zekFile::readBytes(path, file.data().data(), file.data().size())) return 0;
    auto slot = [&](const LocationFileSlot& s) {
        zekString text = file.textAt(static_cast<std::size_t>(s.offset), static_cast<std::size_t>(s.width));
        return decryptString(text);
    };
    const zekString start = locationFileStartMarker();
    const zekString end = locationFileEndMarker();
    // Unset markers would let any file of empty slots pass.
    if (start.length() == 0 || end.length() == 0 || !slot(kLocationStartSlot).equalsNoCase(start) ||
        !slot(kLocationEndSlot).equalsNoCase(end))
        return 0;
    BusinessLocation location;
    location.locationNumber = slot(kLocationNumberSlot);
    location.name = slot(kLocationNameSlot);
    location.address = slot(kLocationAddressSlot);
    location.address2 = slot(kLocationAddress2Slot);
    location.telephone = slot(kLocationTelephoneSlot);
    location.fax = slot(kLocationFaxSlot);
    location.email = slot(kLocationEmailSlot);

    zekApplication& application = getApplication();
    zekDatabase* own = dynamic_cast<zekDatabase*>(application.getDatabase());
    zekString problem;
    if (own == nullptr) {
        problem = u"Error retrieving the company profile record";
    } else {
        // A location belongs to the company of this database's profile.
        BusinessProfile profile;
        own->loadCompanyProfile(profile);
        zekString company = profile.companyName;
        decryptString(company);
        if (trimmed(location.locationNumber).length() == 0 || trimmed(location.name).length() == 0 ||
            trimmed(location.address).length() == 0 || trimmed(location.address2).length() == 0)
            problem = u"locationnumber, companyname, and address cannot be blank";
        else if (company.length() == 0)
            problem = u"Error retrieving the company profile record";
        else if (!trimmed(company).equalsNoCase(trimmed(location.name)))
            problem = u"Location record is not associated with this company";
        else if (own->saveBusinessLocation(location))
            return 1;
        else
            own->getLastError(problem);
    }
    showErrorMessage(application.getMainWindow(), problem, u"Error importing selected file");
    return 0;
}
