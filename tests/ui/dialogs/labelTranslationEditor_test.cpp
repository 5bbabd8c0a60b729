// Editing one label's translations: the menu, the dialog, and what reaches the table and the
// global dictionary.

#include "support/languageFixtures.h"
#include "ui/dialogs/zekLanguageLabelValuesDialog.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kChange = zekLanguageLabelValuesDialog::kChangeTextCommand;
constexpr int kReset = zekLanguageLabelValuesDialog::kResetTextCommand;
constexpr int kEnglish = 0;
constexpr int kSpanish = 1;

// Members are built in the order they are declared, so the database exists before the platform and
// the owner frame. Each test gets fresh ones, while the label dictionary is reached through a
// global accessor.
class LabelEditorTest : public ::testing::Test {
protected:
    // Right-clicks the text: the menu answers the command; a dialog that opens gets the step,
    // then its OK (or Cancel) button.
    int edit(const zekString& text, std::vector<int> menu,
             std::function<void(zekLanguageLabelValuesDialog&)> step = nullptr, bool ok = true) {
        ScriptedMenu presenter(std::move(menu));
        // The step is queued before the call because the dialog opens and closes inside
        // editLabelTranslation, which returns only after a button was pressed. The step and the
        // button choice are captured by value, so they do not depend on this method's parameters.
        scope.platform.then([this, step, ok] {
            auto* dialog = dynamic_cast<zekLanguageLabelValuesDialog*>(scope.platform.live.back()->userData);
            // A failed ASSERT leaves only this lambda, not edit(), and then no button is pressed.
            ASSERT_NE(dialog, nullptr);
            // Keeps the label as the dialog holds it, for example "Price" for the text "Price:".
            // It is not reset between two calls in one test.
            opened = dialog->getLabel().toUtf8();
            if (step) step(*dialog);
            (ok ? dialog->okButton : dialog->cancelButton).fireAction();
        });
        const int result = services.editLabelTranslation(&owner, zekPoint(5, 5), text, 1);
        menusShown = static_cast<int>(presenter.shown.size());
        // Left in the script, the step would answer the dialog of the next edit() call.
        scope.platform.script.clear(); // a step for a dialog that never opened

        return result;
    }
    // Reads the fixture's own database. A test that makes another one has to ask that one instead.
    std::string column(const std::string& label, const std::string& name) {
        return database.dictionaryColumn(label, name);
    }

    SchemaDatabase database;
    FakePlatformScope scope;
    apptest::MessageLog messages;
    zekFrame owner;
    zekLanguageLabelServices services;
    // A start value that no label here has, so a dialog that never opened differs from one with an
    // empty label.
    std::string opened = "<not opened>";
    int menusShown = 0;
};

TEST_F(LabelEditorTest, NothingIsStoredUnlessChangedOrReset) {
    // A text without content brings up no menu at all, so the scripted command is never asked for.
    EXPECT_EQ(edit(u"", {kChange}), 0);
    EXPECT_EQ(menusShown, 0);

    EXPECT_EQ(edit(u"Price:", {0}), 0); // menu dismissed
    EXPECT_EQ(menusShown, 1);
    EXPECT_EQ(opened, "<not opened>");

    // The dialog opens and a field is filled, but Cancel discards it: the result is 0, and neither
    // the table nor the dictionary gets an entry.
    EXPECT_EQ(edit(
                  u"Price:", {kChange}, [](auto& d) { d.languageField(kSpanish).setText(u"Precio"); }, false),
              0);
    EXPECT_EQ(opened, "Price");
    EXPECT_EQ(database.records.count("language_dictionary"), 0);
    EXPECT_FALSE(getLanguageDictionary().containsKey(u"Price"));
}

TEST_F(LabelEditorTest, ResetStoresTheKeyAsTranslation) {
    // The row is stored under the key form, in which the apostrophe of "Don't Save" is a blank.
    ASSERT_TRUE(database.addTranslation(u"Don t Save", u"No guardar"));
    EXPECT_EQ(edit(u"Don't Save", {kReset}), 1);
    EXPECT_EQ(column("Don t Save", "translation"), "Don t Save");
    // Still one row: the reset overwrote "No guardar" in place instead of adding a second entry.
    EXPECT_EQ(database.records.count("language_dictionary"), 1);
    EXPECT_EQ(translateLanguageLabel(u"Don't Save").toUtf8(), "Don t Save");

    // A label without a row gets one.
    EXPECT_EQ(edit(u"Tom & Jerry", {kReset}), 1);
    // The ampersand and the blanks around it shrink to one blank in the key.
    EXPECT_EQ(column("Tom Jerry", "translation"), "Tom Jerry");
}

TEST_F(LabelEditorTest, TheInterfaceLanguageChoosesTheTranslation) {
    struct Case {
        const char16_t* language;
        const char16_t* spanishText;
        std::string translation;
        std::string shown;
    };
    // Each case fills only the Spanish field. The English column gets the key every time, while
    // the translation column follows the interface language, whose name matches in either case. A
    // language without a field, as in the last case, leaves the translation empty.
    const std::vector<Case> cases = {
        {u"ENGLISH", u"", "Total Due", "Total Due:"}, // empty English field: the key
        {u"spanish", u"Total a pagar", "Total a pagar", "Total a pagar:"},
        {u"spanish", u"", "", "Total Due:"}, // empty translation: shown in English
        {u"klingon", u"Total a pagar", "", "Total Due:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zekString(c.language).toUtf8() + " / " + zekString(c.spanishText).toUtf8());
        // A new database for each case, so no row from the case before is found and updated. The
        // edit writes to this one, which is why the columns are read from it and not through
        // column().
        SchemaDatabase fresh;
        ASSERT_TRUE(fresh.setLanguage(c.language));
        const zekString spanish = c.spanishText;
        // The two blanks become one and the colon is dropped, giving the key "Total Due". The
        // colon returns when the label is shown.
        EXPECT_EQ(
            edit(u"Total  Due:", {kChange}, [&](auto& d) { d.languageField(kSpanish).setText(spanish); }), 1);
        EXPECT_EQ(fresh.dictionaryColumn("Total Due", "english"), "Total Due");
        EXPECT_EQ(fresh.dictionaryColumn("Total Due", "translation"), c.translation);
        EXPECT_EQ(translateLanguageLabel(u"Total Due:").toUtf8(), c.shown);
    }
}

TEST_F(LabelEditorTest, TheDialogShowsTheStoredTextsAndAnEmptiedFieldKeepsItsColumn) {
    ASSERT_TRUE(database.setLanguage(u"spanish"));
    ASSERT_TRUE(database.addRow(u"language_dictionary", {{u"label", u"Customer"},
                                                         {u"translation", u"Cliente"},
                                                         {u"english", u"Customer"},
                                                         {u"spanish", u"Cliente"},
                                                         {u"french", u"Client"}}));
    std::string shownSpanish, shownFrench;
    EXPECT_EQ(edit(u"Customer", {kChange},
                   [&](auto& d) {
                       shownSpanish = d.languageField(kSpanish).getText().toUtf8();
                       shownFrench = d.languageField(2).getText().toUtf8();
                       d.languageField(kSpanish).setText(u"Comprador");
                       // An emptied field does not erase: "Client" stays in the French column,
                       // while the new Spanish text replaces the old one and also becomes the
                       // shown translation.
                       d.languageField(2).setText(u"");
                   }),
              1);
    EXPECT_EQ(shownSpanish, "Cliente");
    EXPECT_EQ(shownFrench, "Client");
    EXPECT_EQ(column("Customer", "french"), "Client");
    EXPECT_EQ(column("Customer", "spanish"), "Comprador");
    EXPECT_EQ(database.records.count("language_dictionary"), 1);
    EXPECT_EQ(translateLanguageLabel(u"Customer").toUtf8(), "Comprador");
}

TEST_F(LabelEditorTest, ALongTranslationIsWholeInTheTableAndCutInTheDictionary) {
    ASSERT_TRUE(database.setLanguage(u"english"));
    zekString text;
    // Longer than the 99 characters a dictionary entry keeps. The table column holds all 120, so
    // the text shown in the running program can be shorter than the stored one.
    text.fill(u'x', 120);
    EXPECT_EQ(edit(u"Notes", {kChange}, [&](auto& d) { d.languageField(kEnglish).setText(text); }), 1);
    EXPECT_EQ(column("Notes", "translation"), text.toUtf8());
    EXPECT_EQ(getLanguageDictionary().getValue(u"Notes").toUtf8(), text.left(99).toUtf8());
}

TEST_F(LabelEditorTest, WithoutTablesSavingStoresNothingButResetKeepsTheDictionary) {
    // With the table gone, a confirmed change returns 0 and leaves the dictionary alone, but a
    // reset still returns 1 and enters the key in memory. Neither brings up a message box.
    ASSERT_TRUE(database.records.exec("DROP TABLE language_dictionary"));
    EXPECT_EQ(edit(u"Price", {kChange}, [](auto& d) { d.languageField(kEnglish).setText(u"Cost"); }), 0);
    EXPECT_FALSE(getLanguageDictionary().containsKey(u"Price"));
    EXPECT_EQ(edit(u"Price", {kReset}), 1);
    EXPECT_EQ(getLanguageDictionary().getValue(u"Price").toUtf8(), "Price");
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
