// The tax rate window over real rows: what a save writes to the history, what reopening shows,
// and a refused save.
#include "app/reports/TaxRateDialog.h"
#include "taxesFixture.h"

namespace {

using taxestest::today;
using taxestest::wide;

class TaxRates : public taxestest::TaxesTest {
protected:
    std::string yesterday() {
        zekString day = wide(today());
        previousDay(day);
        return day.toUtf8();
    }
    // The history, oldest first: "effective>end:rate1/rate2/rate3" joined by "|".
    std::string history() {
        std::string rows;
        ReadOnlyCursor cursor;
        if (!cursor.open(db.getNativeConnection(), db.GetConnectionType(),
                         u"SELECT TaxEffectiveDate, COALESCE(TaxEndDate, ''), Tax1Rate, Tax2Rate, Tax3Rate "
                         u"FROM TaxRate ORDER BY NativeID"))
            return "<no query>";
        while (cursor.moveNext()) {
            rows += (rows.empty() ? "" : "|") + cursor.getFieldValueAt(0).toUtf8() + ">" +
                    cursor.getFieldValueAt(1).toUtf8() + ":" + cursor.getFieldValueAt(2).toUtf8() + "/" +
                    cursor.getFieldValueAt(3).toUtf8() + "/" + cursor.getFieldValueAt(4).toUtf8();
        }
        return rows;
    }
    // Opens the window, notes what the fields show, types the rates given (empty: leaves the
    // field) and saves. Answers whether the window stayed open.
    bool saveInWindow(const std::vector<const char16_t*>& typed, std::string& shown) {
        TaxRateDialog dialog;
        bool open = false;
        then([&] {
            shown.clear();
            for (int i = 0; i < 3; ++i) {
                shown += (i ? "/" : "") + dialog.taxFields[i].getValue().toUtf8();
                if (typed[static_cast<size_t>(i)][0] != u'\0')
                    dialog.taxFields[i].setValue(typed[static_cast<size_t>(i)]);
            }
            dialog.getOkButton().fireAction();
            open = isOpen(dialog);
            if (open) dialog.closeWindow();
        });
        dialog.showModal(&owner);
        return open;
    }
};

TEST_F(TaxRates, WhatASaveWritesAndWhatReopeningShows) {
    const std::string day = today();
    struct Case {
        const char* name;
        std::vector<const char16_t*> typed;
        std::string shownBefore;
        std::string history;
    };
    // Each case goes on from the history the one before left.
    const std::vector<Case> cases = {
        {"no row yet: the first, effective today", {u"6.25", u"7.00", u"1.5"}, "//", day + ">:6.25/7/1.5"},
        {"nothing changed writes nothing", {u"", u"", u""}, "6.25/7/1.5", day + ">:6.25/7/1.5"},
        {"a change of a hundredth is written",
         {u"", u"7.01", u""},
         "6.25/7/1.5",
         day + ">" + yesterday() + ":6.25/7/1.5|" + day + ">:6.25/7.01/1.5"},
    };
    for (const Case& c : cases) {
        std::string shown;
        EXPECT_FALSE(saveInWindow(c.typed, shown)) << c.name << ": Save closes the window";
        EXPECT_EQ(shown, c.shownBefore) << c.name;
        EXPECT_EQ(history(), c.history) << c.name;
    }
    std::string shown;
    saveInWindow({u"", u"", u""}, shown);
    EXPECT_EQ(shown, "6.25/7.01/1.5") << "reopened on the new rates";
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(TaxRates, SevenTwentyFiveToSevenTwentySixIsAChange) {
    TaxRate rates;
    rates.Tax1Rate = u"7.25";
    rates.Tax2Rate = u"0";
    rates.Tax3Rate = u"0";
    zekString message;
    ASSERT_EQ(rates.save(message), 1) << message.toUtf8();
    // Effective since an older day, so that the row that ends it is told from the new one.
    sql("UPDATE TaxRate SET TaxEffectiveDate = '20200101'");
    std::string shown;
    EXPECT_FALSE(saveInWindow({u"7.26", u"", u""}, shown));
    EXPECT_EQ(shown, "7.25/0/0");
    EXPECT_EQ(history(), "20200101>" + yesterday() + ":7.25/0/0|" + today() + ">:7.26/0/0");
}

TEST_F(TaxRates, ARefusedSaveKeepsTheWindowAndTheTable) {
    sql("CREATE TRIGGER refuse BEFORE INSERT ON TaxRate BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    std::string shown;
    EXPECT_TRUE(saveInWindow({u"5", u"5", u"5"}, shown));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Error saving the tax rate");
    EXPECT_NE(messages.boxes[0].text.find("disk full"), std::string::npos) << messages.boxes[0].text;
    EXPECT_EQ(history(), "");
}

} // namespace
