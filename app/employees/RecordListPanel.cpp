#include "app/employees/RecordListPanel.h"

#include "foundation/dates.h"
#include "foundation/paths.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <utility>

zekString spacedTitle(const zekString& words) {
    zekString upper(words);
    upper.trim();
    upper.toUpperCase();
    zekString spaced;
    for (int i = 0; i < upper.length(); ++i) {
        const char16_t unit = upper.charAt(i);
        if (unit == u' ') {
            if (spaced.length() > 0 && spaced.charAt(spaced.length() - 1) != u' ') spaced.append(u"   ");
            continue;
        }
        if (spaced.length() > 0 && spaced.charAt(spaced.length() - 1) != u' ') spaced.appendChar(u' ');
        spaced.appendChar(unit);
    }
    return spaced;
}

RecordListPanel::RecordListPanel(RecordListShape listShape, RecordListEntries& listEntries)
    : shape(std::move(listShape)), entries(listEntries) {
    const bool monthly = shape.range == RecordListRange::MonthAtFilter;
    startLabel.setText(monthly ? u"Start Date:" : u"Filter Start Date:");
    endLabel.setText(monthly ? u"End Date:" : u"Filter End Date:");
    for (zekTextField* field : {&startField, &endField}) {
        field->setEnabled(0);
        field->setAlignment(4);
    }
    prepareDialogButton(startButton, u"Start Date", u"calendar.gif", this);
    prepareDialogButton(endButton, u"End Date", u"calendar.gif", this);
    prepareDialogButton(filterButton, u"Filter", u"filter.gif", this);

    commandMenu.setItemHeight(40);
    const zekColor back = themePanelColor();
    const zekColor text = themePanelTextColor();
    commandMenu.addItem(shape.addCaption, zekString::fromInt(RecordListCommand::Add), zekString(), back,
                        text);
    commandMenu.addSeparator();
    commandMenu.addItem(shape.editCaption, zekString::fromInt(RecordListCommand::Edit), zekString(), back,
                        text);
    commandMenu.addItem(shape.deleteCaption, zekString::fromInt(RecordListCommand::Delete), zekString(), back,
                        text);
    commandMenu.setActionHandler(this);

    list.setTitle(spacedTitle(shape.titleWords));
    list.setShowRowNumbers(0);
    for (const RecordListColumn& column : shape.columns) {
        list.addColumn(column.name, column.caption, column.weight, column.alignment, 0, column.typeCode);
        if (column.employeeLookup != nullptr)
            list.setLookupColumn(column.name, u"Employee", u"zekuid", column.employeeLookup);
    }
    list.setMouseHandler(this);

    zekString today;
    todayYmd(today);
    fromDate = today.left(monthly ? 6 : 4) + (monthly ? u"01" : u"0101");
    toDate = today;
    showRange();

    for (int width : shape.layoutColumns) addColumn(width, -1);
    for (int height : {30, 10, FILL}) addRow(height, -1);
    add(&startLabel, 0, 0, 1, 1);
    add(&startField, 1, 0, 1, 1);
    add(&startButton, 2, 0, 1, 1);
    if (monthly) {
        add(&endLabel, 3, 0, 1, 1);
        add(&endField, 4, 0, 1, 1);
        add(&endButton, 5, 0, 1, 1);
        add(&filterButton, 7, 0, 1, 1);
    } else {
        add(&endLabel, 3, 0, 3, 1);
        add(&endField, 6, 0, 1, 1);
        add(&endButton, 7, 0, 1, 1);
    }
    add(&list, 0, 2, 8, 1);
    add(&commandMenu, 9, 0, 1, 3);
    refreshList();
}

RecordListPanel::~RecordListPanel() = default;

void RecordListPanel::showRange() {
    startField.setText(formatDateForDisplay(fromDate));
    endField.setText(formatDateForDisplay(toDate));
}

void RecordListPanel::setFilter(const zekString& date, const zekString& id) {
    if (date.length() > 0) {
        fromDate = date;
        toDate = date;
    }
    filterId = id;
    showRange();
    refreshList();
}

void RecordListPanel::refreshList() {
    list.setRepaintEnabled(0);
    list.clearFilters();
    if (fromDate.length() > 0) list.addFilter(shape.dateColumn, u">=", fromDate, 0, 0);
    if (toDate.length() > 0) list.addFilter(shape.dateColumn, u"<=", toDate, 0, 0);
    if (shape.filterColumn.length() > 0 && filterId.length() > 0)
        list.addFilter(shape.filterColumn, u"=", filterId, 0, 0);
    list.load(shape.table, shape.dateColumn, shape.ascending);
    ++loadCount;
    list.setTitle(spacedTitle(shape.titleWords) + u"  -  " + formatDateForDisplay(fromDate) + u"-" +
                  formatDateForDisplay(toDate));
    list.setRepaintEnabled(1);
}

zekString RecordListPanel::selectedZekuid() {
    zekString zekuid;
    const std::int64_t row = list.getSelectedRow();
    if (row >= 0) list.getValue(row, u"zekuid", zekuid);
    return zekuid;
}

void RecordListPanel::addEntry() {
    zekString date, error;
    if (entries.enterNewEntry(this, date, error)) {
        const long day = date.toLong();
        if (!shape.reloadNewOnlyInRange || (fromDate.toLong() <= day && toDate.toLong() >= day))
            refreshList();
    } else if (error.length() > 0) {
        showErrorMessage(u"Error adding entry to the database: " + error, zekString());
    }
}

void RecordListPanel::editSelectedEntry() {
    if (list.getSelectedRow() < 0) {
        showErrorMessage(shape.selectToModify, zekString());
        return;
    }
    const zekString zekuid = selectedZekuid();
    if (zekuid.length() == 0) return;
    zekString error;
    switch (entries.editEntry(this, zekuid, error)) {
    case RecordEntryOutcome::Saved:
        refreshList();
        break;
    case RecordEntryOutcome::Failed:
        showErrorMessage(shape.updateFailed + error, zekString());
        break;
    case RecordEntryOutcome::Missing:
        showErrorMessage(shape.retrieveFailed, zekString());
        break;
    case RecordEntryOutcome::Cancelled:
        break;
    }
}

void RecordListPanel::deleteSelectedEntry() {
    if (list.getSelectedRow() < 0) {
        showErrorMessage(shape.selectToDelete, zekString());
        return;
    }
    if (showQuestionMessage(shape.deleteQuestion, u"Confirm Deletion", 5) != 1) return;
    const zekString zekuid = selectedZekuid();
    if (zekuid.length() > 0 && entries.deleteEntry(zekuid)) refreshList();
}

void RecordListPanel::pickDate(zekString& date, zekTextField& field) {
    int day = 0, month = 0, year = 0;
    if (!zekCalendarDialog::getDate(this, date, day, month, year, zekString())) return;
    field.setText(formatDateForDisplay(date));
    if (shape.range == RecordListRange::YearAtOnce) refreshList();
}

void RecordListPanel::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == commandMenu.getId()) {
        switch (event->getId()) {
        case RecordListCommand::Add:
            addEntry();
            break;
        case RecordListCommand::Edit:
            editSelectedEntry();
            break;
        case RecordListCommand::Delete:
            deleteSelectedEntry();
            break;
        default:
            break;
        }
    } else if (source == startButton.getId()) {
        pickDate(fromDate, startField);
    } else if (source == endButton.getId()) {
        pickDate(toDate, endField);
    } else if (source == filterButton.getId()) {
        refreshList();
    }
}

void RecordListPanel::mousePerformed(MouseEvent* event) {
    if (event != nullptr && event->getSourceId() == list.getId()) editSelectedEntry();
}
