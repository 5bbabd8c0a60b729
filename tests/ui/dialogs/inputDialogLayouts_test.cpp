// Sizes and layouts of the input dialogs as their helpers show them.

#include "dialogFixtures.h"

#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/dialogs/zekGeneralInputDialog.h"
#include "ui/dialogs/zekGetColorDialog.h"
#include "ui/dialogs/zekGetDateRangeDialog.h"
#include "ui/dialogs/zekGetDriveDialog.h"
#include "ui/dialogs/zekGetFontDialog.h"
#include "ui/dialogs/zekGetMaskedInputDialog.h"
#include "ui/dialogs/zekGetNoteDialog.h"
#include "ui/dialogs/zekGetNumberDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekGetTimeDialog.h"
#include "ui/dialogs/zekKeyboardDialog.h"
#include "ui/dialogs/zekMonthlyCalendarDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/dialogs/zekPickNumberDialog.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

using LayoutTest = DialogTest;

// A component of the dialog that is up, found from its window.
using Part = std::function<zekComponent&(zekWindow&)>;

// Hides the dialog's type behind a function on the window, so that parts of different dialogs fit
// into one table. D is deduced from the getter passed in. The cast is to a reference, so a window
// of another type throws std::bad_cast instead of giving a null part.
template <class D> Part part(zekComponent& (*get)(D&)) {
    return [get](zekWindow& window) -> zekComponent& { return get(dynamic_cast<D&>(window)); };
}

// Where a component must sit in the grid of the content panel. Columns and rows count from 0, so
// {0, 1, 6, 1} is the second row, from the first column across six.
struct Cell {
    Part component;
    int column, row, columnSpan, rowSpan;
};

// One dialog to open and what it must look like. The call of open returns only after the dialog
// has ended, so the checks have to run in a step queued before it. With no cells, just the size
// and the horizontal position are checked.
struct Case {
    const char* name;
    std::function<void(zekComponent* owner)> open;
    int width, height;
    std::vector<Cell> cells;
};

zekComponent& stringField(zekGetStringDialog& d) {
    return d.getTextField();
}
zekComponent& stringOk(zekGetStringDialog& d) {
    return d.getOkButton();
}
zekComponent& stringCancel(zekGetStringDialog& d) {
    return d.getCancelButton();
}
zekComponent& numberField(zekGetNumberDialog& d) {
    return d.getNumberField();
}
zekComponent& numberRange(zekGetNumberDialog& d) {
    return d.getRangeLabel();
}
zekComponent& numberOk(zekGetNumberDialog& d) {
    return d.getOkButton();
}
zekComponent& noteArea(zekGetNoteDialog& d) {
    return d.getTextArea();
}
zekComponent& noteCancel(zekGetNoteDialog& d) {
    return d.getCancelButton();
}
zekComponent& maskedField(zekGetMaskedInputDialog& d) {
    return d.getInputField();
}
zekComponent& timeSelector(zekGetTimeDialog& d) {
    return d.getTimeSelector();
}
zekComponent& timeOk(zekGetTimeDialog& d) {
    return d.getOkButton();
}
zekComponent& driveList(zekGetDriveDialog& d) {
    return d.getDriveList();
}
zekComponent& colorBlue(zekGetColorDialog& d) {
    return d.getBlueField();
}
zekComponent& colorPreview(zekGetColorDialog& d) {
    return d.getPreview();
}
zekComponent& colorCancel(zekGetColorDialog& d) {
    return d.getCancelButton();
}
zekComponent& fontList(zekGetFontDialog& d) {
    return d.getFontList();
}
zekComponent& fontUnderlined(zekGetFontDialog& d) {
    return d.getUnderlinedBox();
}
zekComponent& fontOk(zekGetFontDialog& d) {
    return d.getOkButton();
}
zekComponent& pickGrid(zekPickNumberDialog& d) {
    return d.getButtonGrid();
}
zekComponent& pickCancel(zekPickNumberDialog& d) {
    return d.getCancelButton();
}
// Fields count from 0, so 1 is the second one.
zekComponent& formSecondField(zekMultipleInputDialog& d) {
    return d.getTextField(1);
}
zekComponent& formThirdLabel(zekMultipleInputDialog& d) {
    return d.getLabel(2);
}
// A label sits in the row above its field: field n is in row 2n + 1 and its label in row 2n, which
// puts the third label in row 4 and the third field in row 5.
zekComponent& formThirdField(zekMultipleInputDialog& d) {
    return d.getTextField(2);
}
zekComponent& formOk(zekMultipleInputDialog& d) {
    return d.getOkButton();
}
// The third entry that openGeneral() adds, the spinner.
zekComponent& generalLastInput(zekGeneralInputDialog& d) {
    return d.getInput(2);
}
zekComponent& generalCancel(zekGeneralInputDialog& d) {
    return d.getCancelButton();
}
zekComponent& calendar(zekCalendarDialog& d) {
    return d.getCalendar();
}
zekComponent& calendarOk(zekCalendarDialog& d) {
    return d.getOkButton();
}
zekComponent& monthCalendar(zekMonthlyCalendarDialog& d) {
    return d.getCalendar();
}
zekComponent& monthCancel(zekMonthlyCalendarDialog& d) {
    return d.getCancelButton();
}
zekComponent& rangeStart(zekGetDateRangeDialog& d) {
    return d.getStartCalendar();
}
zekComponent& rangeEnd(zekGetDateRangeDialog& d) {
    return d.getEndCalendar();
}
zekComponent& rangeOk(zekGetDateRangeDialog& d) {
    return d.getOkButton();
}
zekComponent& rangeCancel(zekGetDateRangeDialog& d) {
    return d.getCancelButton();
}
zekComponent& keyboardField(zekKeyboardDialog& d) {
    return d.getMaskedField();
}
zekComponent& keyboardNumbers(zekKeyboardDialog& d) {
    return d.getNumberKeys();
}

// The result and the text are dropped, since callers look at the dialog while it is up and then
// close it. Mind the order: the span comes before the width, as in the helper.
void openString(zekComponent* owner, int span, int width) {
    zekString text;
    zekGetStringDialog::getString(owner, u"Prompt", text, 0, u"", span, width);
}

// Passes one span per field and then the width. The second span is the caller's to vary; the first
// stays at -1 and the third at 80, which is more columns than the form has and still comes out as
// 6.
int openForm(zekComponent* owner, int width, int secondSpan) {
    zekString a, b, c;
    return zekMultipleInputDialog::getThreeValues(owner, u"A", a, u"B", b, u"C", c, u"", -1, secondSpan, 80,
                                                  width);
}

// Builds the form by hand instead of through a static helper, because the entries are added one at
// a time. All of them have to be there before showModal(), as the height and the row of the
// buttons depend on them.
void openGeneral(zekComponent* owner, int width) {
    zekGeneralInputDialog dialog;
    dialog.addTextField(u"name", u"Name", u"", 1);
    dialog.addTimeField(u"starttime", u"Start", u"0900", 15);
    dialog.addSpinnerField(u"length", u"Length", 15, 360, 15, 60);
    // 0 stands for the form's own width, 450 in the table below. A width that is set can still be
    // limited: 5000 comes out as 1000, while 300 is taken as given.
    if (width != 0) dialog.setWidth(width);
    dialog.showModal(owner);
}

TEST_F(LayoutTest, SizesAndCells) {
    // In the text dialog the spans -1 and 7 both come out as the full six columns, as does 0,
    // while 3 is kept. The widths -1 and 0 both give 300. From 600 on, the buttons shrink from
    // three columns each to one each, in columns 4 and 5.
    const std::vector<Case> cases = {
        {"text, default width",
         [](zekComponent* o) { openString(o, -1, -1); },
         300,
         180,
         {{part(stringField), 0, 1, 6, 1}, {part(stringOk), 0, 3, 3, 1}, {part(stringCancel), 3, 3, 3, 1}}},
        {"text, 599 wide: the buttons share the row",
         [](zekComponent* o) { openString(o, 3, 599); },
         599,
         180,
         {{part(stringField), 0, 1, 3, 1}, {part(stringOk), 0, 3, 3, 1}, {part(stringCancel), 3, 3, 3, 1}}},
        {"text, 600 wide: the buttons at the right",
         [](zekComponent* o) { openString(o, 0, 600); },
         600,
         180,
         {{part(stringField), 0, 1, 6, 1}, {part(stringOk), 4, 3, 1, 1}, {part(stringCancel), 5, 3, 1, 1}}},
        {"text, span 7",
         [](zekComponent* o) { openString(o, 7, 0); },
         300,
         180,
         {{part(stringField), 0, 1, 6, 1}}},
        {"number",
         [](zekComponent* o) {
             // The variables in these openers are there to be passed by reference; closing the
             // dialog ends each case, so what they hold afterwards is not looked at.
             zekString v;
             zekGetNumberDialog::getNumber(o, 0, 10, 2, u"", v, u"");
         },
         500,
         200,
         {{part(numberField), 0, 1, 1, 1}, {part(numberRange), 0, 2, 4, 1}, {part(numberOk), 2, 4, 1, 1}}},
        {"note",
         [](zekComponent* o) {
             zekString v;
             zekGetNoteDialog::getNote(o, u"", v, u"");
         },
         600,
         410,
         {{part(noteArea), 0, 1, 3, 1}, {part(noteCancel), 2, 3, 1, 1}}},
        {"masked input",
         [](zekComponent* o) {
             zekString v;
             zekGetMaskedInputDialog::getMaskedInput(o, u"", v, u"###", u"");
         },
         500,
         180,
         {{part(maskedField), 0, 1, 4, 1}}},
        {"time",
         [](zekComponent* o) {
             zekString v;
             // OK is in column 2 here, not in column 0 as in the narrow text dialog, although both
             // windows are 300 wide: the time dialog has its own grid of four columns.
             zekGetTimeDialog::getTime(o, u"", v, u"");
         },
         300,
         180,
         {{part(timeSelector), 0, 1, 4, 1}, {part(timeOk), 2, 3, 1, 1}}},
        {"drive",
         [](zekComponent* o) {
             zekString v;
             zekGetDriveDialog::getDrive(o, v, u"");
         },
         500,
         180,
         {{part(driveList), 0, 1, 4, 1}}},
        {"colour",
         [](zekComponent* o) {
             zekColor v;
             zekGetColorDialog::getColor(o, v);
         },
         500,
         500,
         {{part(colorBlue), 4, 2, 1, 1}, {part(colorPreview), 0, 4, 5, 1}, {part(colorCancel), 4, 6, 1, 1}}},
        {"font",
         [](zekComponent* o) {
             zekString name;
             double size = 10;
             int b = 0, i = 0, u = 0;
             zekGetFontDialog::getFont(o, name, size, b, i, u);
         },
         400,
         260,
         {{part(fontList), 1, 0, 2, 1}, {part(fontUnderlined), 1, 4, 2, 1}, {part(fontOk), 1, 6, 1, 1}}},
        {"pick number",
         [](zekComponent* o) {
             int n = 0;
             zekPickNumberDialog::pickNumber(o, 1, 12, n, u"Seat Selection", u"Seat");
         },
         900,
         605,
         {{part(pickGrid), 0, 0, 3, 1}, {part(pickCancel), 2, 2, 1, 1}}},
        {"form of three fields",
         [](zekComponent* o) { openForm(o, -1, -1); },
         400,
         270,
         {{part(formSecondField), 0, 3, 6, 1},
          {part(formThirdLabel), 0, 4, 6, 1},
          {part(formThirdField), 0, 5, 6, 1},
          {part(formOk), 4, 7, 1, 1}}},
        {"form 600 wide, second field over two columns",
         [](zekComponent* o) { openForm(o, 600, 2); },
         600,
         270,
         {{part(formSecondField), 0, 3, 2, 1}}},
        {"general form of three entries",
         [](zekComponent* o) { openGeneral(o, 0); },
         450,
         340,
         {{part(generalLastInput), 0, 5, 3, 1}, {part(generalCancel), 2, 7, 1, 1}}},
        {"general form, width 300", [](zekComponent* o) { openGeneral(o, 300); }, 300, 340, {}},
        {"general form, width 5000", [](zekComponent* o) { openGeneral(o, 5000); }, 1000, 340, {}},
        {"date",
         [](zekComponent* o) {
             zekString date;
             int d = 0, m = 0, y = 0;
             zekCalendarDialog::getDate(o, date, d, m, y, u"");
         },
         360,
         405,
         {{part(calendar), 0, 0, 4, 1}, {part(calendarOk), 2, 2, 1, 1}}},
        {"month",
         [](zekComponent* o) {
             zekString text;
             int m = 0, y = 0;
             zekMonthlyCalendarDialog::getMonth(o, text, m, y, u"");
         },
         330,
         280,
         {{part(monthCalendar), 0, 0, 4, 1}, {part(monthCancel), 3, 1, 1, 1}}},
        {"date range",
         [](zekComponent* o) {
             zekString start, end;
             // The buttons stand one above the other in column 4, beside the calendars, which is
             // why Cancel shares row 1 with them and the calendars span two rows.
             zekGetDateRangeDialog::getDateRange(o, start, end, u"Date Range");
         },
         700,
         400,
         {{part(rangeStart), 0, 1, 1, 2},
          {part(rangeEnd), 2, 1, 1, 2},
          {part(rangeOk), 4, 0, 1, 1},
          {part(rangeCancel), 4, 1, 1, 1}}},
        {"keyboard, date kind",
         [](zekComponent* o) {
             zekString v;
             // The date kind edits in the masked field, so that is the field which has to be in
             // the content panel and have a cell.
             zekKeyboardDialog::editText(o, zekKeyboardDialog::kDateKind, u"", 0, 0, u"", v);
         },
         900,
         450,
         {{part(keyboardField), 0, 0, 4, 1}, {part(keyboardNumbers), 2, 2, 2, 1}}},
    };
    for (const Case& c : cases) {
        // The step holds c by reference. That works because it runs inside c.open() below, before
        // the loop moves on to the next case.
        then([&] {
            EXPECT_EQ(top().placement.width, c.width) << c.name;
            EXPECT_EQ(top().placement.height, c.height) << c.name;
            // Centred on the 1280 by 1024 screen (less the 35 of the task bar).
            EXPECT_EQ(top().placement.x, (1280 - c.width) / 2) << c.name;
            for (const Cell& cell : c.cells) {
                // The native window's user data leads back to the dialog object. The part is
                // looked up afresh here, as the dialog is created by the opener and can be reached
                // only while it is up.
                zekComponent& component = cell.component(*top().userData);
                // The part must be a direct child of the content panel, or the cell numbers
                // checked next would belong to the grid of some inner panel.
                EXPECT_EQ(component.getParent(), top().userData->getContentPanel()) << c.name;
                EXPECT_EQ(component.getCellColumn(), cell.column) << c.name;
                EXPECT_EQ(component.getCellRow(), cell.row) << c.name;
                EXPECT_EQ(component.getColumnSpan(), cell.columnSpan) << c.name;
                EXPECT_EQ(component.getRowSpan(), cell.rowSpan) << c.name;
                // A width above 0 shows that the layout has run and given the cell room, which the
                // cell numbers alone would not tell.
                EXPECT_GT(component.getWidth(), 0) << c.name;
            }
            // Without this the opener would have no reason to return, as nothing else in the step
            // ends the dialog.
            closeBox();
        });
        // The frame is passed as owner in each case, which the colour and font helpers need in
        // order to show anything.
        c.open(&frame);
        EXPECT_FALSE(platform().ranDry) << c.name;
    }
}

TEST_F(LayoutTest, APromptIsAsWideAsItsTitleAndKeepsTheButtonsOfItsOwnWidth) {
    // Ten pixels a character and 120 for the frame's buttons: 60 characters need 720.
    platform().titleCharWidth = 10;
    const zekString wide(std::u16string(60, u'T'));
    // 200 characters ask for 200 * 10 + 120 = 2120, more than the screen has, so the window is
    // held at 1280.
    const zekString huge(std::u16string(200, u'T'));
    // Makes an opener for a given title. Title and width are captured by value, because the opener
    // is called long after this function has returned and one of the titles is a temporary.
    const auto titled = [](const zekString& title, int width) {
        return [title, width](zekComponent* o) {
            zekString text;
            zekGetStringDialog::getString(o, u"Prompt", text, 0, title, -1, width);
        };
    };
    // The places of the buttons in the two layouts of the text dialog. Which one applies follows
    // from the width asked for, not from the width the title leads to: 599 and 600 both end up as
    // 720 here, yet 599 keeps the wide shared buttons.
    const Cell sharedOk{part(stringOk), 0, 3, 3, 1}, sharedCancel{part(stringCancel), 3, 3, 3, 1};
    const Cell rightOk{part(stringOk), 4, 3, 1, 1}, rightCancel{part(stringCancel), 5, 3, 1, 1};
    // A title can widen the window but does not narrow it: "New Customer" needs 12 * 10 + 120 =
    // 240, so the 600 asked for stays.
    const std::vector<Case> cases = {
        {"text, default width", titled(wide, -1), 720, 180, {sharedOk, sharedCancel}},
        {"text, 599 wide: the buttons still share the row",
         titled(wide, 599),
         720,
         180,
         {sharedOk, sharedCancel}},
        {"text, 600 wide", titled(wide, 600), 720, 180, {rightOk, rightCancel}},
        {"text, 600 wide, a title that fits", titled(u"New Customer", 600), 600, 180, {rightOk, rightCancel}},
        {"text, a title longer than the screen", titled(huge, -1), 1280, 180, {sharedOk, sharedCancel}},
        {"number",
         [&](zekComponent* o) {
             // Without a title this dialog is 500 wide, so the 720 comes from the title alone. The
             // height stays at 200.
             zekString v;
             zekGetNumberDialog::getNumber(o, 0, 10, 2, u"", v, wide);
         },
         720,
         200,
         {{part(numberOk), 2, 4, 1, 1}}},
        {"time, titled while it builds",
         [&](zekComponent* o) {
             // Goes from 300 to 720, and OK keeps its column and span.
             zekString v;
             zekGetTimeDialog::getTime(o, u"", v, wide);
         },
         720,
         180,
         {{part(timeOk), 2, 3, 1, 1}}},
    };
    for (const Case& c : cases) {
        then([&] {
            EXPECT_EQ(top().placement.width, c.width) << c.name;
            EXPECT_EQ(top().placement.height, c.height) << c.name;
            // The widened window is centred again: 720 gives (1280 - 720) / 2 = 280, and the 1280
            // of the longest title gives 0.
            EXPECT_EQ(top().placement.x, (1280 - c.width) / 2) << c.name;
            // The content is laid out across the whole window (the framework's inclusive edge).
            EXPECT_EQ(top().userData->getContentPanel()->getWidth(), c.width + 1) << c.name;
            for (const Cell& cell : c.cells) {
                zekComponent& component = cell.component(*top().userData);
                // Rows are not compared here, since the title affects the width only; column and
                // span are what tell the two button layouts apart.
                EXPECT_EQ(component.getCellColumn(), cell.column) << c.name;
                EXPECT_EQ(component.getColumnSpan(), cell.columnSpan) << c.name;
            }
            closeBox();
        });
        c.open(&frame);
        EXPECT_FALSE(platform().ranDry) << c.name;
    }
}

TEST_F(LayoutTest, SpansShareTheFillColumns) {
    // Half of the text dialog's six fill columns, and all of them.
    int half = 0, whole = 0;
    then([&] {
        // The width has to be noted while the dialog is up, since the field belongs to a dialog
        // that the helper owns.
        half = shown<zekGetStringDialog>().getTextField().getWidth();
        closeBox();
    });
    // 500 keeps the dialog under the 600 at which the buttons move into columns of their own, so
    // all six columns share the width evenly.
    openString(&frame, 3, 500);
    then([&] {
        whole = shown<zekGetStringDialog>().getTextField().getWidth();
        closeBox();
    });
    openString(&frame, -1, 500);
    // The expected 461 pixels do not halve evenly, 230 * 2 being 460, so an exact comparison would
    // be too strict.
    EXPECT_NEAR(half * 2, whole, 2);
    EXPECT_NEAR(whole, 500 + 1 - 40, 2);

    // Two of the form's four fill columns: half of what is left beside the two buttons' columns.
    then([&] {
        // With whole numbers this is 601 - 40 - 180 = 381, halved to 190. The form is 600 wide, so
        // its two button columns have to be taken off first.
        EXPECT_NEAR(shown<zekMultipleInputDialog>().getTextField(1).getWidth(), (600 + 1 - 40 - 180) / 2, 2);
        closeBox();
    });
    openForm(&frame, 600, 2);
}

} // namespace
