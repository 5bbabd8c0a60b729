#include "database/BusinessLocation.h"
#include "database/BusinessProfile.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"

namespace {

const char16_t* const kProfileTable = u"BusinessProfile";
const char16_t* const kLocationTable = u"BusinessLocation";
// Active rows, in a literal clause: location rows are read whatever location is current.
const char16_t* const kActiveRows = u"(isactive<>'N' or isactive IS NULL)";

struct ColumnSpec {
    const char16_t* name;
    int length;
};

const ColumnSpec kProfileColumns[] = {
    {u"locationnumber", 20}, {u"companyname", 200},  {u"companyaddress", 200}, {u"companyaddress2", 200},
    {u"companycity", 60},    {u"companystate", 30},  {u"companyzipcode", 30},  {u"companytelephone", 30},
    {u"companyfax", 30},     {u"companyemail", 200}, {u"companywebsite", 200},
};

const ColumnSpec kLocationColumns[] = {
    {u"code", 200}, {u"address", 200}, {u"address2", 200}, {u"telephone", 30}, {u"fax", 30}, {u"email", 200},
};

zekString trimmed(const zekString& text) {
    zekString copy(text);
    copy.trim();
    return copy;
}

zekString enciphered(const zekString& text) {
    zekString copy(text);
    return encryptString(copy);
}

zekString deciphered(const zekString& text) {
    zekString copy(text);
    return decryptString(copy);
}

// The column's value in the current row, empty when it cannot be read.
zekString fieldText(zekDatabase& db, int handle, const char16_t* column) {
    zekString value;
    db.RecordsetGetFieldValue(handle, column, value);
    return value;
}

zekString townLine(const zekString& city, const zekString& state, const zekString& zipCode) {
    return city + u", " + state + u" " + zipCode;
}

} // namespace

void zekDatabase::ensureProfileTables() {
    createTable(kProfileTable);
    for (const ColumnSpec& column : kProfileColumns)
        addColumn(kProfileTable, column.name, u"varchar", 100, column.length, 0, 0, 0, 0, 0, zekString());
    createTable(kLocationTable);
    for (const ColumnSpec& column : kLocationColumns)
        addColumn(kLocationTable, column.name, u"varchar", 100, column.length, 0, 0, 0, 0, 0, zekString());
}

int zekDatabase::loadCompanyProfile(BusinessProfile& profile) {
    bool loaded = false;
    int handle = 0;
    if (RecordsetCreate(handle)) {
        if (RecordsetOpen(handle, kProfileTable, u"NativeID", 1) && RecordsetMoveFirst(handle)) {
            auto field = [&](const char16_t* column) { return fieldText(*this, handle, column); };
            profile.locationNumber = m_locationId;
            profile.companyName = field(u"companyname");
            profile.companyAddress = field(u"companyaddress");
            profile.companyAddress2 = field(u"companyaddress2");
            profile.city = field(u"companycity");
            profile.state = field(u"companystate");
            profile.zipCode = field(u"companyzipcode");
            profile.telephone = field(u"companytelephone");
            profile.fax = field(u"companyfax");
            profile.email = field(u"companyemail");
            profile.webSite = field(u"companywebsite");
            loaded = true;
        }
        RecordsetClose(handle);
    }
    if (loaded) {
        profile.companyAddress2.trim();
        if (profile.companyAddress2.length() == 0)
            profile.companyAddress2 = townLine(profile.city, profile.state, profile.zipCode);
    } else {
        profile = BusinessProfile();
    }
    return 1;
}

int zekDatabase::saveCompanyProfile(const BusinessProfile& profile) {
    int handle = 0;
    if (!RecordsetCreate(handle)) return 0;
    if (!RecordsetOpen(handle, kProfileTable, u"NativeID", 1) ||
        (!RecordsetMoveFirst(handle) && !RecordsetAddNew(handle))) {
        RecordsetClose(handle);
        return 0;
    }
    zekString address2 = profile.companyAddress2;
    if (trimmed(address2).length() == 0) address2 = townLine(profile.city, profile.state, profile.zipCode);
    RecordsetSetFieldValue(handle, u"companyname", profile.companyName);
    RecordsetSetFieldValue(handle, u"companyaddress", profile.companyAddress);
    RecordsetSetFieldValue(handle, u"companyaddress2", address2);
    RecordsetSetFieldValue(handle, u"companycity", profile.city);
    RecordsetSetFieldValue(handle, u"companystate", profile.state);
    RecordsetSetFieldValue(handle, u"companyzipcode", profile.zipCode);
    RecordsetSetFieldValue(handle, u"companytelephone", profile.telephone);
    RecordsetSetFieldValue(handle, u"companyfax", profile.fax);
    RecordsetSetFieldValue(handle, u"companyemail", profile.email);
    RecordsetSetFieldValue(handle, u"companywebsite", profile.webSite);
    zekString zekuid;
    zekString nativeId;
    // Reported once through the result; the close must not write it a second time.
    return RecordsetCloseAfterWrite(handle, RecordsetUpdate(handle, zekuid, nativeId));
}

int zekDatabase::saveBusinessLocation(const BusinessLocation& location) {
    zekString number = trimmed(location.locationNumber);
    zekString name = trimmed(location.name);
    if (number.length() == 0 || name.length() == 0 || trimmed(location.address).length() == 0 ||
        trimmed(location.address2).length() == 0) {
        m_lastError = u"locationnumber, companyname, and address cannot be blank";
        return 0;
    }
    // Without the key every column would be stored as "", and the code would match any such row.
    if (!hasStoredValueKey()) {
        m_lastError = u"The stored-value key is not loaded, so the business location cannot be enciphered; "
                      u"nothing was saved";
        return 0;
    }
    // The cipher gives equal texts equal cipher texts, so the code finds the row saved before.
    zekString code = enciphered(name + u"_SEP_" + number);
    zekString address = enciphered(location.address);
    zekString address2 = enciphered(location.address2);
    zekString telephone = enciphered(location.telephone);
    zekString fax = enciphered(location.fax);
    zekString email = enciphered(location.email);

    int handle = 0;
    if (!RecordsetCreate(handle)) return 0;
    // Looked up in every location, as the list shows them all; the code is Base64 text.
    RecordsetSetWhereGroupByAndOrderByClause(handle, u"code=" + sqlQuoted(code) + u" and " + kActiveRows);
    if (!RecordsetOpen(handle, kLocationTable, u"NativeID", 1)) {
        RecordsetClose(handle);
        return 0;
    }
    if (!RecordsetMoveFirst(handle)) {
        if (!RecordsetAddNew(handle)) {
            RecordsetClose(handle);
            return 0;
        }
        RecordsetSetFieldValue(handle, u"code", code);
    }
    RecordsetSetFieldValue(handle, u"address", address);
    RecordsetSetFieldValue(handle, u"address2", address2);
    RecordsetSetFieldValue(handle, u"telephone", telephone);
    RecordsetSetFieldValue(handle, u"fax", fax);
    RecordsetSetFieldValue(handle, u"email", email);
    zekString zekuid;
    zekString nativeId;
    return RecordsetCloseAfterWrite(handle, RecordsetUpdate(handle, zekuid, nativeId));
}

int zekDatabase::loadBusinessLocations(std::vector<BusinessLocation>& locations) {
    locations.clear();
    BusinessProfile profile;
    loadCompanyProfile(profile);
    BusinessLocation main;
    main.locationNumber = u"1";
    main.name = u"Main Location";
    main.address = deciphered(profile.companyAddress);
    main.address2 = deciphered(profile.companyAddress2);
    main.telephone = deciphered(profile.telephone);
    main.fax = deciphered(profile.fax);
    main.email = deciphered(profile.email);
    locations.push_back(main);

    int handle = 0;
    if (!RecordsetCreate(handle)) return 1;
    // Not filtered on the current location: after one login has chosen a location, the next
    // login must still find its own.
    RecordsetSetWhereGroupByAndOrderByClause(handle, kActiveRows);
    if (RecordsetOpen(handle, kLocationTable, u"NativeID", 1)) {
        for (int ok = RecordsetMoveFirst(handle); ok; ok = RecordsetMoveNext(handle)) {
            auto field = [&](const char16_t* column) { return deciphered(fieldText(*this, handle, column)); };
            std::vector<zekString> parts;
            field(u"code").splitBySeparator(u"_SEP_", parts);
            if (parts.size() != 2) continue;
            zekString number = trimmed(parts[1]);
            if (number.compare(u"1") == 0) continue;
            BusinessLocation entry;
            entry.locationNumber = number;
            entry.address = field(u"address");
            entry.address2 = field(u"address2");
            entry.telephone = field(u"telephone");
            entry.fax = field(u"fax");
            entry.email = field(u"email");
            entry.name = entry.address;
            locations.push_back(entry);
        }
    }
    RecordsetClose(handle);
    return 1;
}

int zekDatabase::selectBusinessLocation(const zekString& locationNumber) {
    std::vector<BusinessLocation> locations;
    loadBusinessLocations(locations);
    for (const BusinessLocation& location : locations) {
        if (location.locationNumber.equalsNoCase(locationNumber)) {
            m_locationId = locationNumber;
            return 1;
        }
    }
    m_locationId = u"1";
    return 0;
}
