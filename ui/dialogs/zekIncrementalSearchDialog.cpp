#include "ui/dialogs/zekIncrementalSearchDialog.h"

#include "foundation/paths.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr const char16_t* kContains = u"Contains";
constexpr const char16_t* kStartsWith = u"Starts with";

zekString imagePath(const char16_t* file) {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

} // namespace

zekIncrementalSearchDialog::zekIncrementalSearchDialog() {
    setTitle(u"Search Dialog");
    grid.setTitle(u"Records");
    matchSwitch.setTexts(kStartsWith, kContains);
    matchSwitch.setValue(kContains);
    setCancelActionOnEscape(1);
}

zekIncrementalSearchDialog::~zekIncrementalSearchDialog() = default;

void zekIncrementalSearchDialog::setTable(const zekString& name, const zekString& order, int ascendingFlag) {
    table = name;
    orderColumn = order;
    ascending = ascendingFlag;
}

void zekIncrementalSearchDialog::addColumn(const SearchResultColumn& column) {
    grid.addColumn(column.fieldName, column.caption, column.width, column.alignment, 0, column.typeCode);
}

void zekIncrementalSearchDialog::addSearchField(const zekString& columnName, const zekString& caption) {
    searchFields.push_back(columnName);
    searchBy.addItem(caption, columnName, 1);
}

void zekIncrementalSearchDialog::setFilter(const zekString& condition, const std::vector<zekString>& values) {
    fixedCondition = condition;
    fixedValues = values;
}

void zekIncrementalSearchDialog::setResultColumns(const zekString& key, const zekString& display) {
    keyColumn = key;
    displayColumn = display;
}

void zekIncrementalSearchDialog::addButton(const zekString& caption, const zekString& value) {
    if (caption.length() == 0 || value.length() == 0) return;
    auto extra = std::make_unique<SearchDialogButton>();
    extra->caption = caption;
    extra->value = value;
    extraButtons.push_back(std::move(extra));
}

int zekIncrementalSearchDialog::getSelection(zekString& key, zekString& display) const {
    if (accepted == 0 && selectedKey.length() == 0) return 0;
    key = selectedKey;
    display = selectedDisplay;
    return 1;
}

int zekIncrementalSearchDialog::getChosenButton(zekString& value) const {
    if (chosenButton.length() == 0) return 0;
    value = chosenButton;
    return 1;
}

void zekIncrementalSearchDialog::onOpening(WindowEvent&) {
    setSize(800, 600);
    setCentered(1);
    accepted = 0;
    selectedKey = zekString();
    selectedDisplay = zekString();
    const struct {
        zekButton* button;
        const char16_t* caption;
        const char16_t* image;
    } buttons[] = {{&cancelButton, u"Cancel", u"cancel.gif"},
                   {&selectButton, u"Select", u"select.gif"},
                   {&showAllButton, u"Show All Records", u"showall.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.caption);
        b.button->setActionHandler(this);
        b.button->setImage(imagePath(b.image), 0);
    }
    searchCaption.setText(u"Search Text:");
    searchCaption.setAlignment(2);
    limitCaption.setText(u"Limit Search to:");
    pauseBox.setText(u"Pause Search");
    pauseBox.setChecked(0);
    allFieldsBox.setText(u"Search All Fields");
    allFieldsBox.setChecked(1);

    zekTablePanel* panel = getContentPanel();
    panel->setMargins(20, 20, 20, 20);
    for (int width : {140, 5, 200, 5, zekTablePanel::FILL, 10, 90, 90}) panel->addColumn(width, -1);
    for (int height : {30, 30, 2, 30, 2, 30, 10, zekTablePanel::FILL, 10, 30}) panel->addRow(height, -1);
    panel->add(&showAllButton, 2, 0, 1, 1);
    panel->add(&searchCaption, 0, 1, 1, 1);
    panel->add(&searchField, 2, 1, 1, 1);
    panel->add(&pauseBox, 4, 1, 1, 1);
    panel->add(&matchSwitch, 2, 3, 1, 1);
    panel->add(&limitCaption, 0, 5, 1, 1);
    panel->add(&searchBy, 2, 5, 1, 1);
    panel->add(&allFieldsBox, 4, 5, 1, 1);
    panel->add(&grid, 0, 7, 8, 1);
    for (int i = 0; i < static_cast<int>(extraButtons.size()) && i < kShownExtraButtons; ++i) {
        SearchDialogButton& extra = *extraButtons[i];
        extra.button.setText(extra.caption);
        extra.button.setActionHandler(this);
        if (extra.caption.indexOf(u"New", 0, false) >= 0 || extra.caption.indexOf(u"Add", 0, false) >= 0)
            extra.button.setImage(imagePath(u"add.gif"), 0);
        panel->add(&extra.button, 6, i, 2, 1);
    }
    panel->add(&selectButton, 6, 9, 1, 1);
    panel->add(&cancelButton, 7, 9, 1, 1);

    grid.setMouseHandler(this);
    grid.setTitle(getTitle());
    grid.setShowRowNumbers(0);
    searchField.setDataChangeHandler(this);
    pauseBox.setActionHandler(this);
    matchSwitch.setActionHandler(this);
    chosenButton = zekString();
    requestFocus(&searchField);
}

void zekIncrementalSearchDialog::loadWith(const zekString& typed, const std::vector<zekString>& typedValues) {
    zekString condition;
    std::vector<zekString> values;
    if (fixedCondition.length() == 0) {
        condition = typed;
        values = typedValues;
    } else if (typed.length() == 0) {
        condition = fixedCondition;
        values = fixedValues;
    } else {
        // Bracketed both: an OR in the fixed condition cannot widen the search.
        condition = u"(" + fixedCondition + u") AND (" + typed + u")";
        values = fixedValues;
        values.insert(values.end(), typedValues.begin(), typedValues.end());
    }
    grid.setWhereClause(condition, values);
    grid.load(table, orderColumn, ascending);
}

void zekIncrementalSearchDialog::search() {
    if (pauseBox.isChecked()) return;
    const zekString text = searchField.getText();
    if (searchFields.empty() || text.length() == 0) return;
    zekString mode;
    matchSwitch.getValue(mode);
    const zekString pattern = (mode.equalsNoCase(kContains) ? u"%" : u"") + text + u"%";
    zekString column;
    searchBy.getSelectedValue(column);

    std::vector<zekString> columns;
    if (!allFieldsBox.isChecked() && column.length() > 0)
        columns.push_back(column);
    else
        columns = searchFields;
    zekString typed;
    std::vector<zekString> values;
    for (const zekString& name : columns) {
        if (typed.length() > 0) typed.append(u" OR ");
        typed.append(name + u" LIKE ?");
        values.push_back(pattern);
    }
    loadWith(typed, values);
}

void zekIncrementalSearchDialog::showAllRecords() {
    loadWith(zekString(), {});
}

void zekIncrementalSearchDialog::selectCurrentRow() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Nothing selected", u"Please select an item first!");
        return;
    }
    grid.getValue(row, keyColumn, selectedKey);
    grid.getValue(row, displayColumn, selectedDisplay);
    accepted = 1;
    closeWindow();
}

void zekIncrementalSearchDialog::defaultAction() {
    selectCurrentRow();
}

void zekIncrementalSearchDialog::cancelAction() {
    accepted = 0;
    closeWindow();
}

void zekIncrementalSearchDialog::actionPerformed(ActionEvent* event) {
    const std::int64_t source = event->getSourceId();
    if (source == selectButton.getId()) {
        selectCurrentRow();
    } else if (source == cancelButton.getId()) {
        cancelAction();
    } else if (source == pauseBox.getId()) {
        if (pauseBox.isChecked()) {
            pauseBox.setText(u"Resume Search");
        } else {
            pauseBox.setText(u"Pause Search");
            search();
        }
    } else if (source == matchSwitch.getId()) {
        search();
    } else if (source == showAllButton.getId()) {
        showAllRecords();
    } else {
        for (const auto& extra : extraButtons) {
            if (source != extra->button.getId()) continue;
            chosenButton = extra->value;
            accepted = 0;
            closeWindow();
            return;
        }
    }
}

void zekIncrementalSearchDialog::mousePerformed(MouseEvent* event) {
    if (event->clickCount > 1) selectCurrentRow();
}

void zekIncrementalSearchDialog::dataChanged(ChangeEvent* event) {
    if (event->getSourceId() == searchField.getId()) search();
}
