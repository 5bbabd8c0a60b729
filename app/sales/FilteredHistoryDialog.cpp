#include "app/sales/FilteredHistoryDialog.h"

#include "app/shell/RecordSelector.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "records/core/Customer.h"
#include "ui/dialogs/zekGetDateRangeDialog.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr int kLeft = 0;
constexpr int kWaitCursor = 4;
constexpr int kArrowCursor = 0;

} // namespace

FilteredHistoryDialog::FilteredHistoryDialog(const Look& look) : look(look) {
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    struct Caption {
        zekButton* button;
        const char16_t* text;
        const char16_t* image;
    };
    for (const Caption& c : {Caption{&closeButton, u"Close", u"close.gif"},
                             Caption{&customerButton, u"Filter By Customer", u"select.gif"},
                             Caption{&dateButton, u"Filter By Date", u"calendar.gif"},
                             Caption{&clearButton, u"Clear Filters", u"clear.gif"},
                             Caption{&deleteButton, look.deleteCaption, u"delete.gif"}}) {
        c.button->setText(c.text);
        c.button->setImage(images + c.image, 0);
        c.button->setActionHandler(this);
    }
    clearButton.setEnabled(0);
    customerCaption.setText(u"Customer:");
    fromCaption.setText(u"From Date:");
    toCaption.setText(u"To Date:");
    for (zekLabel* value : {&customerValue, &fromValue, &toValue}) {
        value->setBorder(1);
        value->setAlignment(kLeft);
    }
    grid.setTitle(look.gridTitle);
    grid.setShowRowNumbers(0);
}

FilteredHistoryDialog::~FilteredHistoryDialog() = default;

void FilteredHistoryDialog::onOpening(WindowEvent&) {
    setTitle(look.windowTitle);
    setSize(1400, 800);
    setCentered(1);
    result = 0;
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {look.firstColumnWidth, 180, 180, zekTablePanel::FILL, 100, 100, 100, 100, 100,
                     look.lastColumnWidth})
        content->addColumn(size, -1);
    for (int size : {30, 10, zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
    content->add(&customerCaption, 0, 0, 1, 1);
    content->add(&customerValue, 1, 0, 1, 1);
    content->add(&customerButton, 2, 0, 1, 1);
    content->add(&dateButton, 3, 0, 2, 1);
    content->add(&fromCaption, 5, 0, 1, 1);
    content->add(&fromValue, 6, 0, 1, 1);
    content->add(&toCaption, 7, 0, 1, 1);
    content->add(&toValue, 8, 0, 1, 1);
    content->add(&clearButton, 9, 0, 1, 1);
    content->add(&grid, 0, 2, 10, 1);
    content->add(&deleteButton, 0, 4, 1, 1);
    content->add(&closeButton, 9, 4, 1, 1);
}

void FilteredHistoryDialog::close(int value) {
    result = value;
    closeWindow();
}

void FilteredHistoryDialog::defaultAction() {
    close(1);
}

void FilteredHistoryDialog::cancelAction() {
    close(0);
}

void FilteredHistoryDialog::setCustomerFilter(const zekString& customerId, const zekString& name) {
    customerFilter = customerId;
    customerValue.setText(name);
    clearButton.setEnabled(1);
    reload();
}

void FilteredHistoryDialog::setDateFilter(const zekString& from, const zekString& to) {
    fromDate = from;
    toDate = to;
    fromValue.setText(formatDateForDisplay(from));
    toValue.setText(formatDateForDisplay(to));
    clearButton.setEnabled(1);
    reload();
}

void FilteredHistoryDialog::clearFilters() {
    customerFilter = zekString();
    fromDate = zekString();
    toDate = zekString();
    for (zekLabel* value : {&customerValue, &fromValue, &toValue}) value->setText(zekString());
    clearButton.setEnabled(0);
    reload();
}

void FilteredHistoryDialog::pickCustomer() {
    RecordSelector selector;
    zekString id, text;
    if (!selector.selectCustomer(this, id, text, 0, 0, 0, 0)) return;
    Customer customer;
    if (!customer.loadByZekuid(id)) return;
    setCustomerFilter(customer.zekuid, customer.Name);
}

void FilteredHistoryDialog::pickDates() {
    zekString from, to;
    if (zekGetDateRangeDialog::getDateRange(this, from, to, u"Date Range")) setDateFilter(from, to);
}

void FilteredHistoryDialog::reloadGrid(const zekString& table, const zekString& customerColumn,
                                       const zekString& dateColumn) {
    setCursor(kWaitCursor);
    grid.setRepaintEnabled(0);
    grid.reset();
    grid.setTitle(look.windowTitle);
    grid.setShowRowNumbers(0);
    addColumns();
    if (look.everyLocation) {
        // The record set's filters keep to this location; a clause of our own covers them all.
        zekString clause = u"isactive <> 'N'";
        std::vector<zekString> values;
        const auto condition = [&](const zekString& column, const char16_t* op, const zekString& value) {
            if (value.length() == 0) return;
            clause.append(u" AND " + column + u" " + op + u" ?");
            values.push_back(value);
        };
        condition(customerColumn, u"=", customerFilter);
        condition(dateColumn, u">=", fromDate);
        condition(dateColumn, u"<=", toDate);
        grid.setWhereClause(clause, values);
    } else {
        // The filter values are bound by the grid's record set.
        if (customerFilter.length() > 0) grid.addFilter(customerColumn, u"=", customerFilter, 0, 0);
        if (fromDate.length() > 0) grid.addFilter(dateColumn, u">=", fromDate, 0, 0);
        if (toDate.length() > 0) grid.addFilter(dateColumn, u"<=", toDate, 0, 0);
    }
    grid.load(table, u"UpdateDatetime", 0);
    grid.setRepaintEnabled(1);
    setCursor(kArrowCursor);
}

void FilteredHistoryDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == closeButton.getId())
        close(0);
    else if (source == customerButton.getId())
        pickCustomer();
    else if (source == dateButton.getId())
        pickDates();
    else if (source == clearButton.getId())
        clearFilters();
    else if (source == deleteButton.getId())
        deleteSelected();
}
