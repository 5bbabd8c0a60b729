// The date, date-range and month dialogs over the calendars, and the forms the calendars and the
// appointment screens ask through their prompt seam.

#include "dialogFixtures.h"

#include "foundation/dates.h"
#include "ui/dialogs/calendarCommon.h"
#include "ui/dialogs/dialogProvider.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/dialogs/zekGeneralInputDialog.h"
#include "ui/dialogs/zekGetDateRangeDialog.h"
#include "ui/dialogs/zekMonthlyCalendarDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/widgets/zekSpinner.h"

namespace {

using CalendarDialogTest = DialogTest;

std::string today() {
    zekString text;
    todayYmd(text);
    return text.toUtf8();
}

TEST_F(CalendarDialogTest, TheDateDialogOpensOnTodayWhateverItIsGiven) {
    zekString date = u"19991231";
    int day = 31, month = 12, year = 1999;
    then([&] {
        EXPECT_EQ(top().caption.toUtf8(), "Pick a day");
        EXPECT_EQ(shown<zekCalendarDialog>().getCalendar().getSelectedDate().toUtf8(), today());
        key(zekKey::Enter);
    });
    EXPECT_EQ(zekCalendarDialog::getDate(nullptr, date, day, month, year, u"Pick a day"), 1);
    int y = 0, m = 0, d = 0;
    getToday(y, m, d);
    EXPECT_EQ(date.toUtf8(), today());
    EXPECT_EQ(day, d);
    EXPECT_EQ(month, m);
    EXPECT_EQ(year, y);

    // A day clicked, then Escape: nothing changes.
    then([&] {
        auto& calendar = shown<zekCalendarDialog>().getCalendar();
        clickAt(calendar.getDayCell(0));
        EXPECT_EQ(calendar.getSelectedDate().right(2).toUtf8(), "01");
        EXPECT_TRUE(stillUp(shown<zekCalendarDialog>()));
        key(zekKey::Escape);
    });
    EXPECT_EQ(zekCalendarDialog::getDate(&frame, date, day, month, year, u""), 0);
    EXPECT_EQ(date.toUtf8(), today());
}

TEST_F(CalendarDialogTest, TheRangeMustNotEndBeforeItStarts) {
    struct Case {
        const char* name;
        int startYear, startMonth, startDay;
        int endYear, endMonth, endDay;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"the 30th to the 1st", 2026, 4, 30, 2026, 4, 1, "Start date cannot be after the end date"},
        {"across a year the wrong way", 2027, 1, 1, 2026, 12, 31, "Start date cannot be after the end date"},
        {"one day", 2026, 2, 28, 2026, 2, 28, nullptr},
        {"a month", 2026, 2, 1, 2026, 3, 1, nullptr},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        zekString start = u"s", end = u"e";
        then([&] {
            auto& d = shown<zekGetDateRangeDialog>();
            EXPECT_EQ(top().caption.toUtf8(), "Please select the start and end dates");
            d.getStartCalendar().setSelectedYmd(c.startYear, c.startMonth, c.startDay);
            d.getEndCalendar().setSelectedYmd(c.endYear, c.endMonth, c.endDay);
            key(zekKey::Enter);
            if (top().userData == &d) closeBox();
        });
        const int result = zekGetDateRangeDialog::getDateRange(&frame, start, end, u"Date Range");
        if (c.refusal) {
            EXPECT_EQ(result, 0) << c.name;
            ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
            EXPECT_EQ(messages.boxes[0].text, c.refusal) << c.name;
            EXPECT_EQ(messages.boxes[0].caption, "Invalid date range") << c.name;
            EXPECT_EQ(messages.boxes[0].kind, MessageKind::Warning) << c.name;
            EXPECT_EQ(start.toUtf8() + end.toUtf8(), "se") << c.name;
        } else {
            EXPECT_EQ(result, 1) << c.name;
            EXPECT_TRUE(messages.boxes.empty()) << c.name;
            EXPECT_EQ(start.toUtf8(),
                      calendarCommon::formatYmd(c.startYear, c.startMonth, c.startDay).toUtf8());
            EXPECT_EQ(end.toUtf8(), calendarCommon::formatYmd(c.endYear, c.endMonth, c.endDay).toUtf8());
        }
    }

    // Left on today, both are today.
    zekString start, end;
    then([&] { key(zekKey::Enter); });
    EXPECT_EQ(zekGetDateRangeDialog::getDateRange(&frame, start, end, u""), 1);
    EXPECT_EQ(start.toUtf8(), today());
    EXPECT_EQ(end.toUtf8(), today());
}

TEST_F(CalendarDialogTest, TheMonthDialogHandsBackTheClickedMonth) {
    zekString text = u"x";
    int month = 0, year = 0;
    then([&] {
        auto& calendar = shown<zekMonthlyCalendarDialog>().getCalendar();
        clickAt(calendar.getMonthCell(2));
        click(shown<zekMonthlyCalendarDialog>().getOkButton());
    });
    EXPECT_EQ(zekMonthlyCalendarDialog::getMonth(&frame, text, month, year, u"Monthly Report"), 1);
    int y = 0, m = 0, d = 0;
    getToday(y, m, d);
    EXPECT_EQ(text.toUtf8(), std::to_string(y) + "03");
    EXPECT_EQ(month, 3);
    EXPECT_EQ(year, y);
}

class PromptSeamTest : public DialogTest {
public:
    PromptSeamTest() { installDialogServices(); }
    ~PromptSeamTest() override {
        setCalendarPrompts(nullptr);
        setDialogServices(nullptr);
    }
};

TEST_F(PromptSeamTest, SkipMovesTheDateByTheTypedMonthsWeeksAndDays) {
    zekString date = u"20260101";
    then([&] {
        auto& form = shown<zekMultipleInputDialog>();
        EXPECT_EQ(top().caption.toUtf8(), "Skip");
        EXPECT_EQ(top().placement.width, 400);
        EXPECT_EQ(form.getLabel(1).getText().toUtf8(), "Weeks");
        click(form.getTextField(0));
        type(u"1");
        click(form.getTextField(1));
        type(u"1");
        click(form.getTextField(2));
        type(u"2");
        key(zekKey::Enter);
    });
    EXPECT_TRUE(calendarCommon::skipDate(&frame, date));
    // 30 + 7 + 2 days.
    EXPECT_EQ(date.toUtf8(), "20260209");
}

TEST_F(PromptSeamTest, AskedFieldsComeBackFromTheGeneralForm) {
    std::vector<zekPromptField> fields(3);
    fields[0].kind = zekPromptField::Choice;
    fields[0].key = u"stylist";
    fields[0].caption = u"Service Provider";
    fields[0].items.resize(2);
    fields[0].items[0].key = u"E1";
    fields[0].items[0].label = u"Dana";
    fields[0].items[1].key = u"E2";
    fields[0].items[1].label = u"Lee";
    fields[0].value = u"E2";
    fields[1].kind = zekPromptField::Time;
    fields[1].key = u"starttime";
    fields[1].value = u"0915";
    fields[1].step = 15;
    fields[2].kind = zekPromptField::Number;
    fields[2].key = u"duration";
    fields[2].minimum = 15;
    fields[2].maximum = 360;
    fields[2].step = 15;
    fields[2].value = u"30";
    then([&] {
        auto& form = shown<zekGeneralInputDialog>();
        EXPECT_EQ(top().caption.toUtf8(), "Appointment Info");
        EXPECT_EQ(top().placement.width, 300);
        EXPECT_EQ(top().placement.height, 6 * 30 + 160);
        EXPECT_EQ(form.getCaption(0).getText().toUtf8(), "Service Provider");
        static_cast<zekSpinner&>(form.getInput(2)).stepUp();
        click(form.getOkButton());
    });
    EXPECT_EQ(calendarPrompts().askFields(nullptr, u"Appointment Info", 300, fields), 1);
    EXPECT_EQ(fields[0].value.toUtf8(), "E2");
    EXPECT_EQ(fields[1].value.toUtf8(), "0915");
    EXPECT_EQ(fields[2].value.toUtf8(), "45");

    then([&] { closeBox(); });
    EXPECT_EQ(calendarPrompts().askFields(&frame, u"Appointment Info", 300, fields), 0);
    EXPECT_EQ(fields[2].value.toUtf8(), "45");
}

} // namespace
