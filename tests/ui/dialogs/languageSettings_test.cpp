// The interface language and the translation of labels, read from a schema-built SQLite file.

#include "support/languageFixtures.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

namespace {

class LanguageSettingsTest : public ::testing::Test {
protected:
    SchemaDatabase database;
};

TEST_F(LanguageSettingsTest, TranslationsFollowTheColonAndKeyRules) {
    // The blanks around the translation are stored as given and must be gone when it is looked up.
    ASSERT_TRUE(database.addTranslation(u"Name", u"  Nombre "));
    ASSERT_TRUE(database.addTranslation(u"City", u"Ciudad:"));
    ASSERT_TRUE(database.addTranslation(u"Blank", u""));
    ASSERT_TRUE(database.addTranslation(u"Save Close", u"Guardar"));
    // Only the part before the separator is shown, so this entry reads "Uno".
    ASSERT_TRUE(database.addTranslation(u"Joined", u"Uno~|~Dos"));
    zekString longLabel, longTranslation;
    // Both texts exceed the 99 characters an entry keeps. The full label of 150 therefore finds
    // nothing and comes back as it is, while its first 99 characters find the first 99 of the
    // translation.
    longLabel.fill(u'a', 150);
    longTranslation.fill(u'b', 150);
    ASSERT_TRUE(database.addTranslation(longLabel, longTranslation));
    // Loaded after the rows were added, so that the dictionary contains them.
    ASSERT_EQ(loadLanguageSettings(), 1);

    struct Case {
        zekString text;
        zekString expected;
    };
    // Lookup ignores case, runs of blanks and the ampersand, so "SAVE   close" and "Save & Close"
    // share the key "Save Close". A text that finds no usable translation is returned untouched,
    // outer blanks included.
    const std::vector<Case> cases = {
        {u"Name:", u"Nombre:"},         // the colon comes back
        {u"City:", u"Ciudad:"},         // no second colon
        {u"  Name ", u"Nombre"},        // trimmed translation
        {u"  Unknown ", u"  Unknown "}, // no entry: blanks kept
        {u"Blank:", u"Blank:"},         // empty translation: the text as it is
        {u"&&&", u"&&&"},               // no key
        {u"   ", u"   "},
        {u"", u""},
        {u"SAVE   close", u"Guardar"},
        {u"Save & Close", u"Guardar"},
        {u"Joined", u"Uno"},
        {longLabel, longLabel}, // stored cut, never found whole
        {longLabel.left(99), longTranslation.left(99)},
    };
    // Through the framework's entry point, as every caption asks.
    installLanguageLabelServices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toUtf8());
        EXPECT_EQ(translateLabel(c.text).toUtf8(), c.expected.toUtf8());
    }
    // The installed services are global and would otherwise stay in place for later tests. The
    // loop uses EXPECT, so a failed case still gets here.
    setLabelServices(nullptr);
}

TEST_F(LanguageSettingsTest, OnlyTheFirstSettingsRowCounts) {
    // The two rows differ in language and in direction, so the result shows which row was read and
    // that both values came from the same one.
    ASSERT_TRUE(database.setLanguage(u"spanish", u"y"));
    ASSERT_TRUE(database.setLanguage(u"arabic", u"N"));
    // The first row in the record set's own order.
    IDatabase& db = database.records.db;
    // The test asks the record set which row comes first instead of assuming the order of
    // insertion.
    int handle = 0;
    zekString first;
    ASSERT_TRUE(db.RecordsetCreate(handle));
    ASSERT_TRUE(db.RecordsetOpen(handle, u"language_settings", zekString(), 1));
    ASSERT_TRUE(db.RecordsetMoveFirst(handle));
    db.RecordsetGetFieldValue(handle, u"language_name", first);
    db.RecordsetClose(handle);

    EXPECT_EQ(loadLanguageSettings(), 1);
    EXPECT_TRUE(languageSettings().loaded);
    EXPECT_EQ(languageSettings().languageName.toUtf8(), first.toUtf8());
    EXPECT_EQ(isLanguageRightToLeft(), first == zekString(u"spanish"));
}

TEST_F(LanguageSettingsTest, OnlyYReadsRightToLeft) {
    ASSERT_TRUE(database.setLanguage(u"arabic"));
    for (const char* value : {"Y", "y", "N", "", "Yes"}) {
        ASSERT_TRUE(database.records.exec(std::string("UPDATE language_settings SET is_right_to_left = '") +
                                          value + "'"));
        // Drops the settings already held, so the next question has to read the updated row.
        // Without this, the answer for the first value would be repeated for all five.
        languageSettings() = zekLanguageSettings();
        // Only the single letter counts, in either case: "Yes" reads left to right.
        const bool expected = std::string(value) == "Y" || std::string(value) == "y";
        EXPECT_EQ(isLanguageRightToLeft(), expected) << value;
    }
}

TEST_F(LanguageSettingsTest, WithoutAnOpenDatabaseNothingLoadsAndTheNextCallTriesAgain) {
    // No database at all and one that is not connected behave alike: the load returns 0, the text
    // comes back unchanged, and the settings stay marked as not loaded.
    getApplication().setDatabase(nullptr);
    EXPECT_EQ(loadLanguageSettings(), 0);
    EXPECT_EQ(translateLanguageLabel(u"Name:").toUtf8(), "Name:");
    EXPECT_FALSE(languageSettings().loaded);

    zekDatabase unconnected;
    getApplication().setDatabase(&unconnected);
    EXPECT_EQ(loadLanguageSettings(), 0);
    EXPECT_FALSE(languageSettings().loaded);

    ASSERT_TRUE(database.addTranslation(u"Name", u"Nombre"));
    // Also replaces the pointer to the local database before that object goes out of scope.
    getApplication().setDatabase(&database.records.db);
    // No explicit load here: the translation call itself loads the settings, because the earlier
    // attempts left them unloaded.
    EXPECT_EQ(translateLanguageLabel(u"Name:").toUtf8(), "Nombre:");
    EXPECT_TRUE(languageSettings().loaded);
}

TEST_F(LanguageSettingsTest, MissingTablesGiveTheInitialSettingsWithoutMessage) {
    ASSERT_TRUE(database.records.exec("DROP TABLE language_settings"));
    ASSERT_TRUE(database.records.exec("DROP TABLE language_dictionary"));
    apptest::MessageLog messages;
    // Unlike a missing database, missing tables count as a successful load. The settings keep
    // their initial values and are marked as loaded.
    EXPECT_EQ(loadLanguageSettings(), 1);
    EXPECT_TRUE(languageSettings().loaded);
    EXPECT_EQ(languageSettings().dateFormat.toUtf8(), "MM/DD/YYYY");
    EXPECT_FALSE(isLanguageRightToLeft());
    EXPECT_EQ(translateLanguageLabel(u"Name").toUtf8(), "Name");
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
