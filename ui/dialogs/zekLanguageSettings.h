#pragma once

#include "foundation/zekDictionary.h"
#include "foundation/zekString.h"
#include "ui/windowing/labelServices.h"

#include <array>

// The interface language of the database's "language_settings" row, read once per process.
struct zekLanguageSettings {
    // Read, or reading was tried on an open database.
    bool loaded = false;
    zekString languageName;
    zekString rightToLeft = u"N";
    zekString dateFormat = u"MM/DD/YYYY";
};

// The language keys, in the order of the dictionary table's columns and of the label editor.
inline constexpr std::array<const char16_t*, 11> kLanguageKeys = {
    u"english", u"spanish", u"french",  u"italian", u"german", u"arabic",
    u"persian", u"turkish", u"chinese", u"russian", u"other"};

// The settings of the process.
zekLanguageSettings& languageSettings();

// Reads the settings row, then the dictionary; 0 without a database object (nothing counts as
// loaded then), else what loading the dictionary gives.
int loadLanguageSettings();
// Empties the global dictionary and fills it from "language_dictionary"; 0 without a database
// object or a record set, else the result of closing the record set.
int loadLanguageDictionary();
// Loads the settings when they are not loaded yet.
void ensureLanguageSettingsLoaded();

// The text to show for an English text: its translation, else the text itself.
zekString translateLanguageLabel(const zekString& text);
// "Y" in any case.
bool isLanguageRightToLeft();

// A label's text in each language (keyed by language key) from the table; always 0.
int readLabelTranslations(const zekString& labelKey, zekDictionary& values);
// Writes the eleven texts and the translation of the interface language to the table and the
// global dictionary; the result of the row write, 0 on any earlier failure.
int saveLabelTranslations(const zekString& labelKey, const zekDictionary& values);
// Stores the text as the key's translation in the table and, even when that write fails, in
// the global dictionary.
void resetLabelTranslation(const zekString& key, const zekString& text);

// The real label services over the settings and the dictionary.
class zekLanguageLabelServices : public ILabelServices {
public:
    zekString translateLabel(const zekString& text) override { return translateLanguageLabel(text); }
    bool isRightToLeftLanguage() override { return isLanguageRightToLeft(); }
    int editLabelTranslation(zekComponent* component, const zekPoint& screenPoint, const zekString& text,
                             int askFirst) override;
};

// Installs the one provider of the process; start-up calls it.
void installLanguageLabelServices();
