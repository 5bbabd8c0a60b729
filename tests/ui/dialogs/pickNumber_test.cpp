// The pick-number dialog: its page shapes, the range it shows and what its helper hands back.

#include "dialogFixtures.h"

#include "ui/dialogs/zekPickNumberDialog.h"

namespace {

using PickNumberTest = DialogTest;

TEST_F(PickNumberTest, PageShapes) {
    struct Case {
        int minimum, maximum;
        int columns, rows;
    };
    // The columns are the smallest number whose square holds the whole range, and the rows are as
    // many as that width needs: 50 numbers take 8 columns, since 7 x 7 is 49, and then 7 rows. The
    // page stops growing at 10 by 10, so the 101 numbers of 0..100 do not widen it.
    const std::vector<Case> cases = {
        {1, 2, 2, 1},
        {1, 3, 2, 2},
        {1, 5, 3, 2},
        {1, 7, 3, 3},
        {1, 12, 4, 3},
        {1, 13, 4, 4},
        {1, 20, 5, 4},
        {1, 50, 8, 7},
        {1, 64, 8, 8},
        {1, 99, 10, 10},
        {1, 100, 10, 10},
        {0, 100, 10, 10},
        {5, 5, 1, 1},
        // A minimum above the maximum becomes 0.
        {9, 3, 2, 2},
    };
    for (const Case& c : cases) {
        zekPickNumberDialog dialog(c.minimum, c.maximum, u"", u"");
        EXPECT_EQ(dialog.getColumns(), c.columns) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(dialog.getRows(), c.rows) << c.minimum << ".." << c.maximum;
    }
}

TEST_F(PickNumberTest, ShownRangeAndCaptions) {
    struct Case {
        int minimum, maximum;
        const char16_t* prefix;
        int first, last;
        const char* firstCaption;
        int count;
    };
    // The shown range stays within 0..100. For 150..200 the maximum is cut to 100, which leaves
    // the minimum above it, so the minimum becomes 0 and 101 buttons appear. A range of one number
    // shows the bare number, even with a prefix.
    const std::vector<Case> cases = {
        {1, 12, u"Seat", 1, 12, "Seat 1", 12}, {5, 5, u"Seat", 5, 5, "5", 1},
        {0, 150, u"", 0, 100, "0", 101},       {-3, 10, u"Ticket", 0, 10, "Ticket 0", 11},
        {150, 200, u"", 0, 100, "0", 101},
    };
    for (const Case& c : cases) {
        zekPickNumberDialog dialog(c.minimum, c.maximum, u"", c.prefix);
        EXPECT_EQ(dialog.getMinimum(), c.first);
        EXPECT_EQ(dialog.getMaximum(), c.last);
        const auto& items = dialog.getButtonGrid().getItems();
        // ASSERT, because front() and back() below need at least one item.
        ASSERT_EQ(static_cast<int>(items.size()), c.count) << c.minimum;
        EXPECT_EQ(items.front().captions.front().toUtf8(), c.firstCaption);
        // The id carries the number itself, without the prefix of the caption.
        EXPECT_EQ(items.front().id.toInt(), c.first);
        EXPECT_EQ(items.back().id.toInt(), c.last);
        EXPECT_EQ(colorToText(items.front().backColor).toUtf8(), colorToText(themePanelColor()).toUtf8());
    }
}

TEST_F(PickNumberTest, APressRecordsAndOkConfirmsWithinTheCallersRange) {
    struct Case {
        int minimum, maximum;
        int pressIndex; // -1: none
        int result;
        int number;
    };
    const std::vector<Case> cases = {
        {1, 12, 6, 1, 7},
        {-3, 10, 0, 1, 0},
        // The dialog had to move this range: what it shows is not the caller's.
        {150, 200, 3, 0, -7},
    };
    for (const Case& c : cases) {
        // Not a number any of the dialogs offers, so an untouched variable can be told from a
        // picked 0.
        int number = -7;
        // Queued first, because pickNumber returns only once the dialog has ended.
        then([&] {
            auto& d = shown<zekPickNumberDialog>();
            EXPECT_EQ(d.getButtonGrid().getItems().size() > 0, true);
            // Two presses: the last one counts, and neither ends the dialog.
            clickAt(d.getButtonGrid().getItems()[c.pressIndex + 1].bounds);
            clickAt(d.getButtonGrid().getItems()[c.pressIndex].bounds);
            EXPECT_TRUE(stillUp(d));
            key(zekKey::Enter);
        });
        // In the last case the fourth button stands for 3. The dialog shows 0..100, but 3 lies
        // outside the caller's 150..200, so Enter yields 0 and the number stays -7.
        EXPECT_EQ(
            zekPickNumberDialog::pickNumber(&frame, c.minimum, c.maximum, number, u"Seat Selection", u""),
            c.result);
        EXPECT_EQ(number, c.number);
    }
    int number = 4;
    then([&] {
        EXPECT_EQ(shown<zekPickNumberDialog>().getButtonGrid().getRows(), 3);
        key(zekKey::Escape);
    });
    // Escape returns 0 and leaves the caller's number as it was.
    EXPECT_EQ(zekPickNumberDialog::pickNumber(&frame, 1, 12, number, u"Seat Selection", u"Seat"), 0);
    EXPECT_EQ(number, 4);
}

} // namespace
