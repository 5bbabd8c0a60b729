/*
 * Checks the twelve denomination fields of the currency setup dialog, from the defaults shown on
 * opening to the single row that Save writes. The run helper opens a new dialog, types, presses a
 * button and reports what the fields showed beforehand, so a second run reveals what the first one
 * stored. Values are compared as text, which makes the number of decimals part of the result.
 */
#include "app/settings/CurrencyDenominationsSetupDialog.h"

#include "settingsFixture.h"

namespace {

using namespace settingstest;

using Values = std::vector<std::string>;

class CurrencyTest : public SettingsTest {
protected:
    static Values shown(CurrencyDenominationsSetupDialog& d) {
        Values values;
        for (zekMaskedField& field : d.fields) values.push_back(utf8(field.getValue()));
        return values;
    }
    std::string stored() {
        std::string columns;
        for (int i = 1; i <= 12; ++i)
            columns += std::string(i > 1 ? " || ',' || " : "") + "Denomination" + std::to_string(i);
        return scalar("SELECT COUNT(*) FROM CurrencyDenominations") + ":" +
               scalar("SELECT " + columns + " FROM CurrencyDenominations");
    }
    // Opens the dialog, types the values (nullptr leaves a place) and presses Save or Cancel;
    // answers what the fields showed on opening and whether the dialog stayed open.
    Values run(const std::vector<const char16_t*>& typed, bool save, bool* stayed = nullptr) {
        // A new dialog is built for each run, so its opening values cannot be left over from an
        // earlier one.
        CurrencyDenominationsSetupDialog d;
        Values opening;
        inDialog(d, [&] {
            opening = shown(d);
            for (std::size_t i = 0; i < typed.size(); ++i)
                if (typed[i]) d.fields[i].setValue(typed[i]);
            (save ? d.saveButton : d.cancelButton).fireAction();
            if (stayed) *stayed = top<CurrencyDenominationsSetupDialog>() == &d;
        });
        return opening;
    }
};

TEST_F(CurrencyTest, TheDefaultsAreStoredAsTheFirstRowAndShownFromItThereafter) {
    const Values defaults = {"0.01", "0.05", "0.10",  "0.25", "0.50",  "1.00",
                             "2.00", "5.00", "10.00", "20.0", "50.00", "100.00"};
    EXPECT_EQ(run({}, false), defaults);
    EXPECT_EQ(stored(), "0:<none>") << "cancel stores nothing";
    EXPECT_EQ(run({}, true), defaults);
    EXPECT_EQ(stored(), "1:0.01,0.05,0.10,0.25,0.50,1.00,2.00,5.00,10.00,20.0,50.00,100.00");
    // Largest first and an empty place are stored as entered, on the same row.
    run({u"100.00", u"50.00", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
         u""},
        true);
    // Places 3 to 11 were passed as nullptr and keep their defaults. The emptied twelfth place
    // leaves the trailing comma.
    EXPECT_EQ(stored(), "1:100.00,50.00,0.10,0.25,0.50,1.00,2.00,5.00,10.00,20.0,50.00,");
    EXPECT_EQ(run({}, false)[0], "100.00");
    EXPECT_EQ(boxes(), "");
}

TEST_F(CurrencyTest, OnlyTheFirstPlaceBelowACentIsReportedAndNothingIsStored) {
    struct Case {
        std::vector<const char16_t*> typed;
        std::string box;
    };
    // Places are counted from 1 in the message, so index 2 is Denomination 3. The first case also
    // has a zero in place 7, which goes unreported.
    const std::vector<Case> cases = {
        {{nullptr, nullptr, u"0", nullptr, nullptr, nullptr, u"0"}, "Denomination 3 must be numeric|"},
        {{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
          u"0.00"},
         "Denomination 12 must be numeric|"},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        bool stayed = false;
        run(c.typed, true, &stayed);
        EXPECT_TRUE(stayed) << c.box;
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(stored(), "0:<none>");
    }
    messages.boxes.clear();
    run({u"0.01"}, true);
    EXPECT_EQ(boxes(), "") << "a cent passes";
}

TEST_F(CurrencyTest, AFailedStoreShowsTheDatabaseErrorAndStaysOpen) {
    // The dialog still opens without its table, and the failure appears on Save.
    sql("DROP TABLE CurrencyDenominations");
    bool stayed = false;
    run({}, true, &stayed);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Error saving the settings");
    EXPECT_NE(messages.boxes[0].text, "");
}

} // namespace
