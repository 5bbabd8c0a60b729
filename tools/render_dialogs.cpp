// render-dialogs: builds every input dialog as its helper would show it and paints its content
// onto an off-screen image, one PNG each, so that a person can look them over. The window's own
// title bar is the desktop's and is not drawn.
//
//     render-dialogs <output folder> [theme]

#include "tools/renderSupport.h"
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

#include <string>

// Builds one dialog after another as a local of main, fills it through its setters and passes it
// to renderDialog with a file name under the output folder. The pictures do not depend on each
// other: a failure is remembered in ok and the remaining dialogs are still painted. The exit code
// is 2 when startRendering refuses the start, 1 when a picture failed and 0 otherwise.
int main(int argc, char** argv) {
    std::string folder;
    if (!startRendering(argc, argv, "render-dialogs <output folder> [theme]", folder)) return 2;
    // The separator is added once here, so the file names below carry none.
    folder += "/";
    bool ok = true;

    zekGetStringDialog text(-1);
    text.setPrompt(u"Enter the promotion code:");
    text.getTextField().setText(u"SUMMER26");
    text.setFieldSpan(-1);
    // renderDialog comes before ok in the expression because && skips its right side once the left
    // is false.
    ok = renderDialog(text, folder + "string-dialog.png") && ok;

    // The same class a second time, with 600 and a field span of 3 where the first passes -1 for
    // both, and with no text put in its field.
    zekGetStringDialog wide(600);
    wide.setPrompt(u"Return price:");
    wide.setFieldSpan(3);
    ok = renderDialog(wide, folder + "string-dialog-600.png") && ok;

    zekGetNumberDialog number;
    // The range is in place before the value arrives, so 12 meets a field that already has its
    // limits of 1 and 9999.
    number.setRange(1, 9999, 0);
    number.setPrompt(u"New quantity:");
    number.getNumberField().setValue(u"12");
    ok = renderDialog(number, folder + "number-dialog.png") && ok;

    zekGetNoteDialog note;
    note.setPrompt(u"Order notes:");
    note.setNote(u"Deliver after 5 pm.\nRing twice.");
    ok = renderDialog(note, folder + "note-dialog.png") && ok;

    zekGetMaskedInputDialog masked;
    masked.setPrompt(u"Telephone:");
    // The mask is set first and the value holds bare digits. Its ten places take the ten digits in
    // order, so 5551234567 reads (555) 123-4567.
    masked.getInputField().setMask(u"(###) ###-####");
    masked.getInputField().setValue(u"5551234567");
    ok = renderDialog(masked, folder + "masked-input-dialog.png") && ok;

    zekGetTimeDialog time;
    time.setPrompt(u"Start time");
    // The time is four digits, hours then minutes, without a colon: 0930 is half past nine.
    time.getTimeSelector().setTime(u"0930");
    ok = renderDialog(time, folder + "time-dialog.png") && ok;

    zekGetDriveDialog drive;
    ok = renderDialog(drive, folder + "drive-dialog.png") && ok;

    zekGetColorDialog color;
    ok = renderDialog(color, folder + "color-dialog.png") && ok;

    zekGetFontDialog font;
    font.setFont(u"Liberation Sans", 12, 1, 0, 0);
    ok = renderDialog(font, folder + "font-dialog.png") && ok;

    zekPickNumberDialog seats(1, 12, u"Seat Selection", u"Seat");
    seats.setTitle(u"Seat Selection");
    ok = renderDialog(seats, folder + "pick-number-dialog.png") && ok;

    zekMultipleInputDialog form(-1);
    form.addField(u"First Name:", u"Ann", 1, -1);
    form.addField(u"Last Name:", u"Lee", 0, -1);
    form.addField(u"Telephone:", u"", 1, 3);
    ok = renderDialog(form, folder + "multiple-input-dialog.png") && ok;

    zekGeneralInputDialog general;
    std::vector<zekProperty> stylists(2);
    stylists[0].key = u"E1";
    stylists[0].label = u"Dana";
    stylists[1].key = u"E2";
    stylists[1].label = u"Lee";
    // The last argument is the key of an entry and not its label, so E2 preselects Lee.
    general.addComboField(u"stylist", u"Service Provider", stylists, u"E2");
    general.addTimeField(u"starttime", u"Appointment Start Time", u"1015", 15);
    // The numbers fit together: 45 lies between 15 and 360 and is a multiple of 15. A new starting
    // value should keep to that.
    general.addSpinnerField(u"duration", u"Length In Minutes", 15, 360, 15, 45);
    general.setWidth(300);
    ok = renderDialog(general, folder + "general-input-dialog.png") && ok;

    zekKeyboardDialog keyboard(zekKeyboardDialog::kTextKind, zekString(), 9, 2);
    keyboard.setText(u"HELLO");
    ok = renderDialog(keyboard, folder + "keyboard-dialog.png") && ok;

    // No date is handed to this dialog or to the two after it, so they show whatever they start
    // with.
    zekCalendarDialog calendar;
    ok = renderDialog(calendar, folder + "calendar-dialog.png") && ok;

    zekGetDateRangeDialog range;
    ok = renderDialog(range, folder + "date-range-dialog.png") && ok;

    zekMonthlyCalendarDialog month;
    ok = renderDialog(month, folder + "month-dialog.png") && ok;
    return ok ? 0 : 1;
}
