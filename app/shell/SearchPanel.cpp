#include "app/shell/SearchPanel.h"

#include "ui/dialogs/zekInputDialog.h"

namespace {

struct FilterOperator {
    const char16_t* caption;
    const char16_t* value;
};

constexpr FilterOperator kOperators[] = {
    {u"EXACT MATCH", u"="},
    {u"<=", u"<="},
    {u">=", u">="},
    {u"<", u"<"},
    {u">", u">"},
    {u"CONTAINS (LIKE %-%)", u"contains"},
    {u"ENDS WITH", u"endsWith"},
    {u"STARTS WITH", u"startsWith"},
};

} // namespace

SearchPanel::SearchPanel() {
    filterByLabel.setText(u"Filter By:");
    operatorLabel.setText(u"Filter Operator:");
    valueLabel.setText(u"Filter Value:");
    for (zekLabel* label : {&filterByLabel, &operatorLabel, &valueLabel}) label->setAlignment(0);
    for (const FilterOperator& op : kOperators) filterOperator.addItem(op.caption, op.value, 0);
    filterOperator.selectValue(u"contains");
    prepareDialogButton(findButton, u"Find Matches", u"find.gif", this);
    prepareDialogButton(showAllButton, u"Show All", u"showall.gif", this);

    setMargins(10, 10, 10, 10);
    addColumn(FILL, -1);
    for (int height : {30, 3, 30, 3, 30, 3, 30, 3, 30, 3, 30, 3, 30, 10, 30}) addRow(height, -1);
    add(&filterByLabel, 0, 0, 1, 1);
    add(&filterBy, 0, 2, 1, 1);
    add(&operatorLabel, 0, 4, 1, 1);
    add(&filterOperator, 0, 6, 1, 1);
    add(&valueLabel, 0, 8, 1, 1);
    add(&filterValue, 0, 10, 1, 1);
    add(&findButton, 0, 12, 1, 1);
    add(&showAllButton, 0, 14, 1, 1);
}

void SearchPanel::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == findButton.getId())
        findMatches();
    else if (event->getSourceId() == showAllButton.getId())
        showAll();
}

void SearchPanel::findMatches() {
    if (!listener) return;
    zekString column, op;
    filterBy.getSelectedValue(column);
    filterOperator.getSelectedValue(op);
    const zekString value = filterValue.getText();
    if (column.length() == 0) {
        showErrorMessage(u"Please select the \"Filter By\"", u"Missing Selection");
    } else if (op.length() == 0) {
        showErrorMessage(u"Please select the  \"Filter Operator\"", u"Missing Selection");
    } else if (value.length() == 0) {
        showErrorMessage(u"Please enter a filter value", u"Missing entry");
    } else {
        listener->addFilter(column, op, value);
        listener->reload();
    }
}

void SearchPanel::showAll() {
    if (!listener) return;
    listener->resetFilters();
    listener->reload();
}
