#include "ui/dialogs/zekLanguageSettings.h"

#include "database/IDatabase.h"
#include "foundation/zekLanguageDictionary.h"
#include "ui/windowing/zekApplication.h"

namespace {

constexpr const char16_t* kSettingsTable = u"language_settings";
constexpr const char16_t* kDictionaryTable = u"language_dictionary";

// A record set on the dictionary holding the row of one label (when it has one).
int openLabelRow(IDatabase& database, const zekString& key, int& handle) {
    if (!database.RecordsetCreate(handle)) return 0;
    database.RecordsetAddFilterColumn(handle, u"label", u"=", key, 0, 0);
    if (!database.RecordsetOpen(handle, kDictionaryTable, zekString(), 1)) {
        database.RecordsetClose(handle);
        return 0;
    }
    return 1;
}

} // namespace

zekLanguageSettings& languageSettings() {
    static zekLanguageSettings settings;
    return settings;
}

void ensureLanguageSettingsLoaded() {
    if (!languageSettings().loaded) loadLanguageSettings();
}

int loadLanguageSettings() {
    IDatabase* database = getApplication().getDatabase();
    // Not connected yet (a caption painted during start-up): try again once it is.
    if (!database || !database->isOpen()) return 0;
    zekLanguageSettings& settings = languageSettings();
    settings.rightToLeft = u"N";
    settings.dateFormat = u"MM/DD/YYYY";
    int handle = 0;
    if (database->RecordsetCreate(handle)) {
        if (database->RecordsetOpen(handle, kSettingsTable, zekString(), 1) &&
            database->RecordsetMoveFirst(handle)) {
            database->RecordsetGetFieldValue(handle, u"language_name", settings.languageName);
            database->RecordsetGetFieldValue(handle, u"is_right_to_left", settings.rightToLeft);
            database->RecordsetGetFieldValue(handle, u"date_format", settings.dateFormat);
        }
        database->RecordsetClose(handle);
    }
    settings.loaded = true;
    return loadLanguageDictionary();
}

int loadLanguageDictionary() {
    IDatabase* database = getApplication().getDatabase();
    if (!database) return 0;
    ensureLanguageSettingsLoaded();
    zekLanguageDictionary& dictionary = getLanguageDictionary();
    dictionary.clear();
    int handle = 0;
    if (!database->RecordsetCreate(handle)) return 0;
    if (database->RecordsetOpen(handle, kDictionaryTable, zekString(), 1) &&
        database->RecordsetMoveFirst(handle)) {
        do {
            zekString label, translation;
            database->RecordsetGetFieldValue(handle, u"label", label);
            database->RecordsetGetFieldValue(handle, u"translation", translation);
            dictionary.setValueAndStore(label, translation);
        } while (database->RecordsetMoveNext(handle));
    }
    return database->RecordsetClose(handle);
}

zekString translateLanguageLabel(const zekString& text) {
    ensureLanguageSettingsLoaded();
    if (text.length() == 0) return zekString();
    const zekLanguageDictionary& dictionary = getLanguageDictionary();
    // A text without an entry, or whose entry is empty, shows as it is: blanks and colon kept.
    const zekString key = normalizeDictionaryKey(text);
    if (key.length() == 0 || !dictionary.containsKey(key)) return text;
    zekString translation = dictionary.getValue(key);
    translation.trim();
    if (translation.length() == 0) return text;
    zekString trimmed = text;
    trimmed.trim();
    if (trimmed.endsWith(u":") && !translation.endsWith(u":")) translation.appendChar(u':');
    return translation;
}

bool isLanguageRightToLeft() {
    ensureLanguageSettingsLoaded();
    return languageSettings().rightToLeft.equalsNoCase(u"Y");
}

int readLabelTranslations(const zekString& labelKey, zekDictionary& values) {
    IDatabase* database = getApplication().getDatabase();
    if (!database) return 0;
    ensureLanguageSettingsLoaded();
    values.clear();
    int handle = 0;
    if (!openLabelRow(*database, labelKey, handle)) return 0;
    if (database->RecordsetMoveFirst(handle)) {
        for (const char16_t* language : kLanguageKeys) {
            zekString text;
            database->RecordsetGetFieldValue(handle, language, text);
            values.setValue(language, text);
        }
    }
    database->RecordsetClose(handle);
    return 0;
}

int saveLabelTranslations(const zekString& labelKey, const zekDictionary& values) {
    IDatabase* database = getApplication().getDatabase();
    if (!database) return 0;
    ensureLanguageSettingsLoaded();
    int handle = 0;
    if (!openLabelRow(*database, labelKey, handle)) return 0;
    if (!database->RecordsetMoveFirst(handle)) {
        if (!database->RecordsetAddNew(handle)) {
            database->RecordsetClose(handle);
            return 0;
        }
        database->RecordsetSetFieldValue(handle, u"label", labelKey);
    }
    zekString english = values.getValue(u"english");
    if (english.length() == 0) english = normalizeDictionaryKey(labelKey);
    database->RecordsetSetFieldValue(handle, u"english", english);
    // An empty field keeps the text the column held.
    for (std::size_t i = 1; i < kLanguageKeys.size(); ++i) {
        const zekString text = values.getValue(kLanguageKeys[i]);
        if (text.length() > 0) database->RecordsetSetFieldValue(handle, kLanguageKeys[i], text);
    }
    zekString translation;
    const zekString& language = languageSettings().languageName;
    for (std::size_t i = 0; i < kLanguageKeys.size(); ++i) {
        if (!language.equalsNoCase(kLanguageKeys[i])) continue;
        translation = i == 0 ? english : values.getValue(kLanguageKeys[i]);
        break;
    }
    database->RecordsetSetFieldValue(handle, u"translation", translation);
    getLanguageDictionary().setValueAndStore(labelKey, translation);
    zekString zekuid, nativeId;
    const int written = database->RecordsetUpdate(handle, zekuid, nativeId);
    // A refused row is not tried again on closing.
    if (!written) database->RecordsetDiscardPending(handle);
    database->RecordsetClose(handle);
    return written;
}

void resetLabelTranslation(const zekString& key, const zekString& text) {
    IDatabase* database = getApplication().getDatabase();
    if (!database) return;
    ensureLanguageSettingsLoaded();
    zekString trimmed = text;
    trimmed.trim();
    if (trimmed.length() == 0) return;
    const zekString labelKey = normalizeDictionaryKey(key);
    int handle = 0;
    if (openLabelRow(*database, labelKey, handle)) {
        bool write = true;
        if (database->RecordsetMoveFirst(handle)) {
            database->RecordsetSetFieldValue(handle, u"translation", text);
        } else if (database->RecordsetAddNew(handle)) {
            database->RecordsetSetFieldValue(handle, u"label", labelKey);
            database->RecordsetSetFieldValue(handle, u"translation", text);
        } else {
            write = false;
        }
        if (write) {
            zekString zekuid, nativeId;
            if (!database->RecordsetUpdate(handle, zekuid, nativeId))
                database->RecordsetDiscardPending(handle);
        }
        database->RecordsetClose(handle);
    }
    getLanguageDictionary().setValueAndStore(labelKey, trimmed);
}

void installLanguageLabelServices() {
    static zekLanguageLabelServices services;
    setLabelServices(&services);
}
