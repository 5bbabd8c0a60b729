/*
 * Drives the business settings dialog through its own fields and buttons, then reads the
 * BusinessSettings table back with SQL. A test passes inDialog a lambda that fills fields and
 * fires an action, and afterwards compares the message boxes, the dialog's saved value and the
 * stored columns. Boxes are compared as message and caption joined by a bar, so the loops clear
 * the log before a new case. The database carries over between the cases of one test, which lets a
 * refused entry be checked against what an earlier case stored.
 */
#include "app/settings/BusinessSettingsDialog.h"

#include "settingsFixture.h"

namespace {

using namespace settingstest;

class BusinessSettingsTest : public SetupTest {
protected:
    // Types into the grid cells as text, so parsing and range checks are left to the dialog when
    // it saves. Row 1 is Monday, as the messages and column names in the hours test show.
    static void setHours(BusinessSettingsDialog& dialog, std::int64_t row, const char* start,
                         const char* end) {
        dialog.hoursGrid.setValue(row, BusinessSettingsDialog::kStartColumn, zekString::utf8ToWide(start));
        dialog.hoursGrid.setValue(row, BusinessSettingsDialog::kEndColumn, zekString::utf8ToWide(end));
    }
    static std::string hours(BusinessSettingsDialog& dialog, std::int64_t row) {
        zekString start, end;
        dialog.hoursGrid.getValue(row, BusinessSettingsDialog::kStartColumn, start);
        dialog.hoursGrid.getValue(row, BusinessSettingsDialog::kEndColumn, end);
        return utf8(start) + "-" + utf8(end);
    }
    // The columns must be joined in SQL into one value. In SQLite a NULL operand makes the whole
    // || result NULL, so an unset column shows up as a mismatch.
    std::string stored(const std::string& columns) {
        return scalar("SELECT " + columns + " FROM BusinessSettings");
    }
};

TEST_F(BusinessSettingsTest, HoursAreCheckedPerDayAndStoredAsPlainNumbers) {
    struct Case {
        const char* start;
        const char* end;
        std::string box; // empty: saved
        std::string mondayStored;
    };
    // An hour without minutes counts as minute 0, so "9" is stored as 9/0. Equal times pass and an
    // earlier end is refused; 10:30 to 10:15 shows that minutes decide when the hours are equal.
    const std::vector<Case> cases = {
        {"9:30", "17:00", "", "9/30/17/0"},
        {"9", "9:00", "", "9/0/9/0"},
        {"9:30", "10:00", "", "9/30/10/0"},
        {"18:00", "10:00", "End Time cannot be earlier than the Start Time|Invalid End time", ""},
        {"10:30", "10:15", "End Time cannot be earlier than the Start Time|Invalid End time", ""},
        {"24:00", "10:00", "Invalid start time for Monday - hour must be between 0 and 23|Invalid Start time",
         ""},
        {"10:75", "11:00",
         "Invalid start time for Monday - minutes must be between 0 and 59|Invalid Start time", ""},
        {"8:00", "25:00", "Invalid end time for Monday - hour must be between 0 and 23|Invalid End time", ""},
        {"8:00", "9:60", "Invalid end time for Monday - minutes must be between 0 and 59|Invalid End time",
         ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        // Read before the dialog saves. The third case leaves 9/30/10/0, and the six refused cases
        // after it must leave exactly that.
        const std::string before =
            stored("MondayStartHour || '/' || MondayStartMinute || '/' || MondayEndHour || "
                   "'/' || MondayEndMinute");
        BusinessSettingsDialog dialog;
        inDialog(dialog, [&] {
            setHours(dialog, 1, c.start, c.end);
            dialog.saveAndCloseButton.fireAction();
        });
        EXPECT_EQ(boxes(), c.box) << c.start << " " << c.end;
        EXPECT_EQ(dialog.saved, c.box.empty() ? 1 : 0) << c.start;
        EXPECT_EQ(stored("MondayStartHour || '/' || MondayStartMinute || '/' || MondayEndHour || '/' || "
                         "MondayEndMinute"),
                  c.box.empty() ? c.mondayStored : before)
            << c.start << " " << c.end;
    }
    // Row 1 shows the last accepted hours, padded to two digits: stored 9/30/10/0 reads
    // 09:30-10:00. Row 0 was not typed into and still has its defaults.
    BusinessSettingsDialog reopened;
    inDialog(reopened, [&] {
        EXPECT_EQ(hours(reopened, 0), "10:00-18:00") << "the defaults of a new row";
        EXPECT_EQ(hours(reopened, 1), "09:30-10:00");
    });
}

TEST_F(BusinessSettingsTest, TheMaskNeedsADigitPlaceAndTheDatePartsMustDiffer) {
    struct Case {
        const char16_t* mask;
        const char16_t* parts[3];
        std::string box;
    };
    const std::string mask =
        "The telephone mask you have entered does not contain any '#' characters, which results "
        "in disabling entry into all telephone fields throughout the program. Please modify the "
        "mask so it will contain # in every position where you would expect the user to enter a "
        "telephone digit. For example, the telephone mask for US phone numbers is (###) "
        "###-####.|Invalid telephone mask";
    const std::string unique =
        "The date format you have selected is invalid, each component of the date must be unique|";
    // The mask is checked before the date, and digits do not replace '#': 000-0000 is refused. A
    // repeated part is reported as not unique, while a part without a selection is named by its
    // place counted from 1.
    const std::vector<Case> cases = {
        {u"", {u"YEAR", u"MONTH", u"DAY"}, mask},
        {u"000-0000", {u"YEAR", u"MONTH", u"DAY"}, mask},
        {u"##.## x", {u"MONTH", u"DAY", u"MONTH"}, unique},
        {u"##.## x", {u"YEAR", u"", u"DAY"}, "Invalid Date Format|Part 2"},
        {u"##.## x", {u"YEAR", u"MONTH", u"DAY"}, "Saved Successfully!|"},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        BusinessSettingsDialog dialog;
        inDialog(dialog, [&] {
            dialog.telephoneMaskField.setText(c.mask);
            // A text the selector cannot find, such as the empty one, is turned into no selection;
            // otherwise the part could keep its earlier choice.
            for (int i = 0; i < 3; ++i)
                if (!dialog.datePart[i].selectValue(c.parts[i])) dialog.datePart[i].selectIndex(-1);
            dialog.saveButton.fireAction();
            EXPECT_EQ(top<BusinessSettingsDialog>(), &dialog) << "Save leaves the dialog open";
        });
        EXPECT_EQ(boxes(), c.box) << utf8(c.mask);
    }
    EXPECT_EQ(stored("TelephoneMask || '/' || DateFormatPartOne || DateFormatPartTwo || DateFormatPartThree"),
              "##.## x/YEARMONTHDAY");
}

TEST_F(BusinessSettingsTest, AnEmptiedUnitKeepsItsValueWhileOtherTextsAreStoredAsTheyStand) {
    BusinessSettings existing;
    ASSERT_EQ(existing.loadFirstActive(), 1);
    // The row must exist by now, or the UPDATE would match nothing. The dialog test does not touch
    // this column, so the 'Y' must survive the save.
    sql("UPDATE BusinessSettings SET IsWaitingListEnabled = 'Y'");
    BusinessSettingsDialog dialog;
    inDialog(dialog, [&] {
        EXPECT_EQ(utf8(dialog.weightUnitField.getText()), "LB");
        dialog.weightUnitField.setText(u"");
        dialog.volumeUnitField.setText(u"Litre");
        dialog.currencyNameField.setText(u"");
        dialog.currencySymbolField.setText(u"€");
        dialog.invoiceNoteArea.setText(u"Thank you");
        dialog.marginTop.setText(u"12");
        dialog.defaultAction();
    });
    EXPECT_EQ(dialog.saved, 1);
    EXPECT_EQ(boxes(), "");
    // The emptied weight unit is still LB, while the emptied currency name is stored empty and
    // leaves the two slashes after Litre.
    EXPECT_EQ(
        stored("WeightUnit || '/' || VolumeUnit || '/' || CurrencyName || '/' || CurrencySymbol || '/' || "
               "InvoiceNote || '/' || PrinterMarginTop || '/' || IsWaitingListEnabled"),
        "LB/Litre//€/Thank you/12/Y");
    EXPECT_EQ(stored("COUNT(*)"), "1");
}

} // namespace
