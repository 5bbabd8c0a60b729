/*
 * Edits the active business settings record on five tabs: opening hours, printer margins, formats,
 * invoice note and units. Opening the dialog builds the pages, loads the record and copies it into
 * the widgets with loadFields. Saving goes the other way: collectFields checks the input and
 * writes it into the same settings object, then saveSettings checks the telephone mask and the
 * date order before storing it. Each failure shows its message and returns 0 with the dialog still
 * open. All tabs share that one object and are saved together.
 */
#include "app/settings/BusinessSettingsDialog.h"

#include "app/settings/setupKit.h"
#include "app/shell/imageButtons.h"
#include "foundation/dates.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekFont.h"

namespace {

constexpr int kFill = zekTablePanel::FILL;

// Going through the number drops any padding already stored, so 9 and 09 both become 09, while 12
// stays 12.
zekString twoDigits(const zekString& number) {
    zekString text = zekString::fromInt(number.toInt());
    text.padLeft(2, u'0');
    return text;
}

// Stored hours and minutes are separate texts without fixed width; hour 8 and minute 5 are shown
// as 08:05.
zekString shownTime(const zekString& hour, const zekString& minute) {
    return twoDigits(hour) + u":" + twoDigits(minute);
}

zekString spinnerText(const zekSpinner& spinner) {
    zekString text;
    return spinner.getText(text);
}

// One typed time: hour 0 to 23 and minute 0 to 59, else the message naming the day.
bool readTime(const zekString& text, const zekString& day, const char16_t* which, int& hour, int& minute,
              zekString& message) {
    // The hour is judged first, so a time with both parts out of range, such as hour 25 and minute
    // 70, gets the hour message. The latest accepted time is 23:59; hour 24 is refused.
    parseHourMinute(text, hour, minute);
    if (hour < 0 || hour > 23) {
        message = zekString(u"Invalid ") + which + u" time for " + day + u" - hour must be between 0 and 23";
        return false;
    }
    if (minute < 0 || minute > 59) {
        message =
            zekString(u"Invalid ") + which + u" time for " + day + u" - minutes must be between 0 and 59";
        return false;
    }
    return true;
}

} // namespace

BusinessSettingsDialog::BusinessSettingsDialog() {
    hoursGrid.setTitle(u"Business Hours");
    hoursGrid.setShowRowNumbers(1);
    hoursGrid.addColumn(kDayColumn, u"Day", 3, kSetupAlignCentred, 0, zekGridType::Text);
    hoursGrid.addColumn(kStartColumn, u"Start Time", 2, kSetupAlignCentred, 1, zekGridType::Text);
    hoursGrid.addColumn(kEndColumn, u"End Time", 2, kSetupAlignCentred, 1, zekGridType::Text);
    // All four margins share the range 0 to 50 in steps of 1.
    for (zekSpinner* spinner : {&marginLeft, &marginTop, &marginRight, &marginBottom})
        spinner->setRange(0, 50, 1);
    // The lengths limit typing only; text set from the record is not checked against them here.
    telephoneMaskField.setMaxLength(30);
    currencyNameField.setMaxLength(40);
    currencySymbolField.setMaxLength(10);
    for (zekTextField* unit : {&weightUnitField, &sizeUnitField, &volumeUnitField}) unit->setMaxLength(30);
}

BusinessSettingsDialog::~BusinessSettingsDialog() = default;

void BusinessSettingsDialog::onOpening(WindowEvent&) {
    setTitle(u"Business Settings");
    setSize(700, 430);
    setCentered(1);
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    // Reset at each opening, so the opener never sees the outcome of an earlier one.
    saved = 0;
    setUpImageButtons(this, {{&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                             {&saveButton, u"Save", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});

    hoursPage.addColumn(kFill, -1);
    hoursPage.addRow(kFill, -1);
    hoursPage.add(&hoursGrid, 0, 0, 1, 1);

    marginsHeading.setText(u"Printer Margins");
    marginsHeading.setFont(defaultFontName, defaultFontSize + 1, 1, 0);
    marginsHeading.setUnderline(1);
    leftCaption.setText(u"Left Margin:");
    topCaption.setText(u"Top Margin:");
    rightCaption.setText(u"Right Margin:");
    bottomCaption.setText(u"Bottom Margin:");
    // Two pairs of caption and value columns put the four margins into two rows; the last column
    // and row take up the spare space.
    for (int size : {120, 100, 120, 100, kFill}) marginsPage.addColumn(size, -1);
    for (int size : {30, 30, 30, kFill}) marginsPage.addRow(size, -1);
    marginsPage.add(&marginsHeading, 0, 0, 4, 1);
    marginsPage.add(&leftCaption, 0, 1, 1, 1);
    marginsPage.add(&marginLeft, 1, 1, 1, 1);
    marginsPage.add(&topCaption, 2, 1, 1, 1);
    marginsPage.add(&marginTop, 3, 1, 1, 1);
    marginsPage.add(&rightCaption, 0, 2, 1, 1);
    marginsPage.add(&marginRight, 1, 2, 1, 1);
    marginsPage.add(&bottomCaption, 2, 2, 1, 1);
    marginsPage.add(&marginBottom, 3, 2, 1, 1);

    dateCaption.setText(u"Date Format:");
    // The slashes are fixed labels between the three choices and are not part of what gets stored.
    for (zekLabel& s : slash) {
        s.setText(u"/");
        s.setAlignment(kSetupAlignCentred);
    }
    telephoneCaption.setText(u"Telephone Format:");
    telephoneHint.setText(u" (###) ###-####");
    currencyNameCaption.setText(u"Currency Name:");
    currencySymbolCaption.setText(u"Currency Symbol:");
    // The 20 wide columns are for the slashes. The mask and currency name fields span columns 1 to
    // 3, which makes them 100 + 20 + 100 = 220 wide.
    for (int size : {130, 100, 20, 100, 20, 100, kFill}) formatsPage.addColumn(size, -1);
    for (int size : {30, 30, 30, 30, kFill}) formatsPage.addRow(size, -1);
    formatsPage.add(&dateCaption, 0, 0, 1, 1);
    formatsPage.add(&datePart[0], 1, 0, 1, 1);
    formatsPage.add(&slash[0], 2, 0, 1, 1);
    formatsPage.add(&datePart[1], 3, 0, 1, 1);
    formatsPage.add(&slash[1], 4, 0, 1, 1);
    formatsPage.add(&datePart[2], 5, 0, 1, 1);
    formatsPage.add(&telephoneCaption, 0, 1, 1, 1);
    formatsPage.add(&telephoneMaskField, 1, 1, 3, 1);
    formatsPage.add(&telephoneHint, 4, 1, 3, 1);
    formatsPage.add(&currencyNameCaption, 0, 2, 1, 1);
    formatsPage.add(&currencyNameField, 1, 2, 3, 1);
    formatsPage.add(&currencySymbolCaption, 0, 3, 1, 1);
    formatsPage.add(&currencySymbolField, 1, 3, 1, 1);

    invoiceCaption.setText(u"Invoice Note");
    invoiceCaption.setAlignment(kSetupAlignCentred);
    invoicePage.addColumn(kFill, -1);
    for (int size : {25, kFill}) invoicePage.addRow(size, -1);
    invoicePage.add(&invoiceCaption, 0, 0, 1, 1);
    invoicePage.add(&invoiceNoteArea, 0, 1, 1, 1);

    weightCaption.setText(u"Weight Unit:");
    sizeCaption.setText(u"Size Unit:");
    volumeCaption.setText(u"Volume Unit:");
    for (int size : {130, 200, kFill}) otherPage.addColumn(size, -1);
    for (int size : {30, 30, 30, kFill}) otherPage.addRow(size, -1);
    otherPage.add(&weightCaption, 0, 0, 1, 1);
    otherPage.add(&weightUnitField, 1, 0, 1, 1);
    otherPage.add(&sizeCaption, 0, 1, 1, 1);
    otherPage.add(&sizeUnitField, 1, 1, 1, 1);
    otherPage.add(&volumeCaption, 0, 2, 1, 1);
    otherPage.add(&volumeUnitField, 1, 2, 1, 1);

    tabs.addTab(u"Business Hours", 0, &hoursPage, 0, zekString());
    tabs.addTab(u"Printer Margins", 1, &marginsPage, 0, zekString());
    tabs.addTab(u"Formats", 2, &formatsPage, 0, zekString());
    tabs.addTab(u"Invoice Settings", 3, &invoicePage, 0, zekString());
    tabs.addTab(u"Other", 4, &otherPage, 0, zekString());

    // Without a content panel only the placing is skipped; the record is still loaded and the
    // widgets filled.
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {kFill, 130, 100, 100}) content->addColumn(size, -1);
        for (int size : {kFill, 10, 30}) content->addRow(size, -1);
        content->add(&tabs, 0, 0, 4, 1);
        content->add(&saveAndCloseButton, 1, 2, 1, 1);
        content->add(&saveButton, 2, 2, 1, 1);
        content->add(&cancelButton, 3, 2, 1, 1);
    }
    // Has to come before loadFields, which only copies from this object. If no active record is
    // found, the object's present values are shown.
    settings.loadFirstActive();
    loadFields();
}

void BusinessSettingsDialog::loadFields() {
    // The rows are rebuilt from nothing, so calling this again does not list the days twice.
    hoursGrid.removeAllRows();
    for (const BusinessSettings::Weekday& day : BusinessSettings::weekdays()) {
        const std::int64_t row = hoursGrid.addRow(0);
        hoursGrid.setValue(row, kDayColumn, day.name);
        // Each weekday entry holds pointers to the settings members for its day, and
        // settings.*day.startHour follows such a pointer. One loop can so serve all days without
        // naming their fields.
        hoursGrid.setValue(row, kStartColumn, shownTime(settings.*day.startHour, settings.*day.startMinute));
        hoursGrid.setValue(row, kEndColumn, shownTime(settings.*day.endHour, settings.*day.endMinute));
    }
    // The array order is the order of the three boxes on screen, and collectFields uses the same
    // one.
    const zekString* parts[] = {&settings.DateFormatPartOne, &settings.DateFormatPartTwo,
                                &settings.DateFormatPartThree};
    for (int i = 0; i < 3; ++i) {
        // The choices are emptied before being added, so that a repeated load does not double
        // them.
        datePart[i].removeAllItems();
        datePart[i].addItem(u"Month", u"MONTH", 0);
        datePart[i].addItem(u"Day", u"DAY", 0);
        datePart[i].addItem(u"Year", u"YEAR", 0);
        zekString part = *parts[i];
        // The item values are upper case, so a stored Month is converted to match MONTH. The copy
        // leaves the record's own text unchanged. A value that fits no item leaves the box without
        // a selection, which collectFields refuses until the user picks one.
        if (!datePart[i].selectValue(part.toUpperCase())) datePart[i].selectIndex(-1);
    }
    marginLeft.setText(settings.PrinterMarginLeft);
    marginTop.setText(settings.PrinterMarginTop);
    marginRight.setText(settings.PrinterMarginRight);
    marginBottom.setText(settings.PrinterMarginBottom);
    weightUnitField.setText(settings.WeightUnit);
    sizeUnitField.setText(settings.SizeUnit);
    volumeUnitField.setText(settings.VolumeUnit);
    telephoneMaskField.setText(settings.TelephoneMask);
    currencyNameField.setText(settings.CurrencyName);
    currencySymbolField.setText(settings.CurrencySymbol);
    invoiceNoteArea.setText(settings.InvoiceNote);
}

// Values go into the settings object as they are read, so a refusal further down leaves the
// earlier ones changed in memory. Nothing is stored by this method, and the next attempt reads all
// the widgets again.
int BusinessSettingsDialog::collectFields() {
    zekString* parts[] = {&settings.DateFormatPartOne, &settings.DateFormatPartTwo,
                          &settings.DateFormatPartThree};
    const char16_t* partTitles[] = {u"Part 1", u"Part 2", u"Part 3"};
    for (int i = 0; i < 3; ++i) {
        zekString value;
        datePart[i].getSelectedValue(value);
        // Both tests are needed to be sure of a real choice: one catches a box with nothing
        // selected, the other an item without a value. The message title tells which of the three
        // parts is meant.
        if (datePart[i].getSelectedIndex() < 0 || value.length() == 0) {
            showErrorMessage(u"Invalid Date Format", partTitles[i]);
            return 0;
        }
        *parts[i] = value;
    }
    settings.PrinterMarginLeft = spinnerText(marginLeft);
    settings.PrinterMarginTop = spinnerText(marginTop);
    settings.PrinterMarginRight = spinnerText(marginRight);
    settings.PrinterMarginBottom = spinnerText(marginBottom);
    // An emptied unit keeps the unit it had.
    const std::pair<zekTextField*, zekString*> units[] = {{&weightUnitField, &settings.WeightUnit},
                                                          {&sizeUnitField, &settings.SizeUnit},
                                                          {&volumeUnitField, &settings.VolumeUnit}};
    for (const auto& [field, unit] : units)
        if (field->getText().length() > 0) *unit = field->getText();
    // Unlike the units, these texts are taken over even when empty. An empty mask is stopped later
    // in saveSettings because it has no # in it.
    settings.TelephoneMask = telephoneMaskField.getText();
    settings.CurrencyName = currencyNameField.getText();
    settings.CurrencySymbol = currencySymbolField.getText();
    settings.InvoiceNote = invoiceNoteArea.getText();

    // The hours are checked row by row and the first bad time ends the save. Days above it have
    // already been taken over by then.
    for (std::int64_t row = 0; row < hoursGrid.getRowCount(); ++row) {
        zekString day, start, end, message;
        hoursGrid.getValue(row, kDayColumn, day);
        hoursGrid.getValue(row, kStartColumn, start);
        hoursGrid.getValue(row, kEndColumn, end);
        int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
        if (!readTime(start, day, u"start", startHour, startMinute, message)) {
            showErrorMessage(message, u"Invalid Start time");
            return 0;
        }
        if (!readTime(end, day, u"end", endHour, endMinute, message)) {
            showErrorMessage(message, u"Invalid End time");
            return 0;
        }
        // Minutes matter only when the hours are equal: 09:30 to 09:15 is refused, 09:30 to 10:15
        // is not. Equal times pass. A span across midnight, such as 22:00 to 02:00, counts as
        // ending too early and cannot be entered.
        if (endHour < startHour || (endHour == startHour && endMinute < startMinute)) {
            showErrorMessage(u"End Time cannot be earlier than the Start Time", u"Invalid End time");
            return 0;
        }
        // The row is tied to its day by the name in the first column, not by its position. The
        // times are stored as plain numbers, so 08:05 becomes 8 and 5, and shownTime pads them
        // again for display.
        if (const BusinessSettings::Weekday* d = BusinessSettings::weekdayNamed(day)) {
            settings.*d->startHour = zekString::fromInt(startHour);
            settings.*d->startMinute = zekString::fromInt(startMinute);
            settings.*d->endHour = zekString::fromInt(endHour);
            settings.*d->endMinute = zekString::fromInt(endMinute);
        }
    }
    return 1;
}

// The order matters: the two checks below look at the settings object, so collectFields has to
// fill it first, and the store is reached only when everything has passed.
int BusinessSettingsDialog::saveSettings(int close) {
    if (!collectFields()) return 0;
    // One # anywhere is enough to pass; the other characters of the mask are not examined.
    if (settings.TelephoneMask.indexOf(u"#") < 0) {
        showErrorMessage(
            u"The telephone mask you have entered does not contain any '#' characters, which results in "
            u"disabling "
            u"entry into all telephone fields throughout the program. Please modify the mask so it will "
            u"contain # "
            u"in every position where you would expect the user to enter a telephone digit. For example, the "
            u"telephone mask for US phone numbers is (###) ###-####.",
            u"Invalid telephone mask");
        return 0;
    }
    const zekString& one = settings.DateFormatPartOne;
    const zekString& two = settings.DateFormatPartTwo;
    const zekString& three = settings.DateFormatPartThree;
    // There are only three choices for three parts, so when no two are equal, month, day and year
    // each occur exactly once. MONTH, DAY, MONTH fails on the first and third part. Case is
    // ignored in the comparison.
    if (one.equalsNoCase(two) || one.equalsNoCase(three) || two.equalsNoCase(three)) {
        showErrorMessage(
            u"The date format you have selected is invalid, each component of the date must be unique",
            zekString());
        return 0;
    }
    zekString message;
    if (!settings.save(message)) {
        showErrorMessage(message, u"Error saving the settings");
        return 0;
    }
    // Only the closing path sets saved. A plain save confirms with a message instead and leaves
    // the dialog open for further changes.
    if (close) {
        saved = 1;
        closeWindow();
    } else {
        showInformationMessage(u"Saved Successfully!", zekString());
    }
    return 1;
}

void BusinessSettingsDialog::cancelAction() {
    // Cancelling drops what is in the widgets; a record stored earlier with the plain Save button
    // is not taken back.
    saved = 0;
    closeWindow();
}

void BusinessSettingsDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveAndCloseButton.getId())
        saveSettings(1);
    else if (source == saveButton.getId())
        saveSettings(0);
    else if (source == cancelButton.getId())
        cancelAction();
}
