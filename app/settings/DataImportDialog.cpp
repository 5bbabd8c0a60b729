#include "app/settings/DataImportDialog.h"

#include "app/settings/importTargets.h"
#include "app/settings/setupKit.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/imageButtons.h"
#include "database/zekDatabase.h"
#include "database/zekDatabaseCache.h"
#include "foundation/zekFile.h"
#include "records/core/recordSupport.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

#include <algorithm>

namespace {

constexpr int kFill = zekTablePanel::FILL;
constexpr int kWaitCursor = 4;
constexpr int kArrowCursor = 0;
const zekColor kDarkRed(158, 0, 0);
constexpr const char16_t* kSelectPage = u"SelectFilePanel";
constexpr const char16_t* kCommitPage = u"CommitDataPanel";
constexpr const char16_t* kNoKind = u"Select...";
constexpr const char16_t* kSheetName = u"Sheet1";

// The last four digits of a card number, as the preview shows it.
zekString lastFour(const zekString& number) {
    zekString digits;
    for (int i = 0; i < number.length(); ++i)
        if (number.charAt(i) >= u'0' && number.charAt(i) <= u'9') digits.appendChar(number.charAt(i));
    return digits.length() <= 4 ? digits : digits.right(4);
}

// The right that importing each kind asks for; none for customers.
const char16_t* importRight(const zekString& kind) {
    if (kind.compare(u"EMPLOYEES") == 0) return u"EditEmployees";
    if (kind.compare(u"SUPPLIERS") == 0) return u"EditSuppliers";
    if (kind.compare(u"PRODUCTS") == 0 || kind.compare(u"PRODUCTPARTS") == 0) return u"EditProducts";
    return nullptr;
}

// A box taller than the screen hides its OK button, and one taller than the toolkit can draw
// never shows: the box names this many refused rows and counts the rest.
constexpr int kRefusalsShown = 20;

bool isKind(const zekString& value) {
    for (const zekString& kind : importKinds())
        if (kind.compare(value) == 0) return true;
    return false;
}

} // namespace

DataImportDialog::DataImportDialog() {
    setTitle(u"Data Import");
    kindSelector.addItem(kNoKind, kNoKind, 0);
    for (const zekString& kind : importKinds()) kindSelector.addItem(kind, kind, 0);
    kindSelector.setSelectionHandler(this);
    delimiterField.setText(u"|");
    excludeHeaderBox.setText(u"Exclude header line");

    mappingGrid.setShowRowNumbers(0);
    mappingGrid.setTitle(u"Column Mappings");
    mappingGrid.addColumn(kTargetColumn, u"Target Column", 200, kSetupAlignCentred, 0, zekGridType::Text);
    mappingGrid.addColumn(kRequiredColumn, u"Required", 75, kSetupAlignCentred, 0, zekGridType::Text);
    mappingGrid.addColumn(kSourceColumn, u"Source Column#", 100, kSetupAlignCentred, 1, zekGridType::Text);
    mappingGrid.addColumn(kDefaultColumn, u"Default Value", 200, kSetupAlignLeft, 1, zekGridType::Text);
    mappingGrid.addColumn(kParsedColumn, u"Parsed Value", 100, kSetupAlignCentred, 0, zekGridType::Text);
    mappingGrid.setDataChangeHandler(this);
}

DataImportDialog::~DataImportDialog() = default;

void DataImportDialog::onOpening(WindowEvent&) {
    setSize(1000, 650);
    setCentered(1);
    setCancelActionOnEscape(1);
    setUpImageButtons(this, {{&excelButton, u"Select Excel File (.XLS ONLY)", u"select.gif"},
                             {&textButton, u"Select Text File", u"select.gif"},
                             {&previewButton, u"Preview", u"go.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"},
                             {&importButton, u"Import Now", u"save.gif"},
                             {&backButton, u"Cancel", u"cancel.gif"}});
    kindCaption.setText(u"Type of Data to Import:");
    fieldCountCaption.setText(u"Number of Fields Per Line:");
    fieldCountHint.setText(u" [Applies to Text Files ONLY]");
    fieldCountHint.setForegroundColor(kDarkRed);
    delimiterCaption.setText(u"Field Delimiter (Separator)");
    delimiterHint.setText(u" Character used to separate fields");
    delimiterHint.setForegroundColor(kDarkRed);
    statusLine.setForegroundColor(kDarkRed);
    statusLine.setFont(u"Arial", 12, 1, 0);

    zekTablePanel& first = selectFilePage;
    // The hints' column is as wide as the longer hint: a share of the width cut it, and its
    // right-aligned text ran over the delimiter field.
    const int hintWidth = std::max(fieldCountHint.getTextWidth(), delimiterHint.getTextWidth());
    for (int i = 0; i < 5; ++i) first.addColumn(i == 2 && hintWidth > 0 ? hintWidth : kFill, -1);
    for (int size : {30, 30, 30, 10, kFill, 10, 30}) first.addRow(size, -1);
    first.add(&kindCaption, 0, 0, 1, 1);
    first.add(&kindSelector, 1, 0, 2, 1);
    first.add(&excelButton, 3, 0, 2, 1);
    first.add(&fieldCountCaption, 0, 1, 1, 1);
    first.add(&fieldCountField, 1, 1, 1, 1);
    first.add(&fieldCountHint, 2, 1, 1, 1);
    first.add(&textButton, 3, 1, 2, 1);
    first.add(&delimiterCaption, 0, 2, 1, 1);
    first.add(&delimiterField, 1, 2, 1, 1);
    first.add(&delimiterHint, 2, 2, 1, 1);
    first.add(&excludeHeaderBox, 3, 2, 2, 1);
    first.add(&mappingGrid, 0, 4, 5, 1);
    first.add(&statusLine, 0, 6, 3, 1);
    first.add(&previewButton, 3, 6, 1, 1);
    first.add(&cancelButton, 4, 6, 1, 1);

    zekTablePanel& second = commitDataPage;
    for (int size : {kFill, 150, 150}) second.addColumn(size, -1);
    for (int size : {kFill, 10, 30}) second.addRow(size, -1);
    second.add(&previewGrid, 0, 0, 3, 1);
    second.add(&importButton, 1, 2, 1, 1);
    second.add(&backButton, 2, 2, 1, 1);

    pages.addCard(kSelectPage, &selectFilePage);
    pages.addCard(kCommitPage, &commitDataPage);
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        content->addColumn(kFill, -1);
        content->addRow(kFill, -1);
        content->add(&pages, 0, 0, 1, 1);
    }
    pages.showCard(kSelectPage);
}

void DataImportDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == excelButton.getId()) {
        chooseExcelFile();
    } else if (source == textButton.getId()) {
        chooseTextFile();
    } else if (source == previewButton.getId()) {
        preview();
    } else if (source == cancelButton.getId()) {
        closeWindow();
    } else if (source == importButton.getId()) {
        if (saveImportedRows()) closeWindow();
    } else if (source == backButton.getId()) {
        pages.showCard(kSelectPage);
    }
}

void DataImportDialog::selectionPerformed(SelectionEvent* event) {
    if (event == nullptr || event->getSourceId() != kindSelector.getId()) return;
    selectImportType(event->secondItemText);
}

void DataImportDialog::dataChanged(ChangeEvent* event) {
    if (event == nullptr || event->getSourceId() != mappingGrid.getId()) return;
    mappingChanged(event->row);
}

void DataImportDialog::addDefinition(const zekString& caption, const zekString& columnName, int required) {
    ImportColumnDefinition definition;
    definition.caption = caption;
    definition.columnName = columnName;
    definition.previewColumn = columnName;
    definition.required = required;
    definitions.push_back(definition);
}

void DataImportDialog::selectImportType(const zekString& kind) {
    // "Select..." keeps the kind chosen before it.
    if (!isKind(kind)) return;
    mappingGrid.setTitle(importKindTitle(kind));
    definitions.clear();
    for (const ImportTargetInfo& target : importTargets(kind)) {
        addDefinition(target.caption, target.column, target.required);
        if (target.previewColumn != nullptr) definitions.back().previewColumn = target.previewColumn;
    }
    mappingGrid.setRepaintEnabled(0);
    mappingGrid.removeAllRows();
    for (const ImportColumnDefinition& definition : definitions) {
        const std::int64_t row = mappingGrid.addRow(0);
        mappingGrid.setValue(row, kRequiredColumn, definition.required ? u"Yes" : u"");
        mappingGrid.setValue(row, kTargetColumn, definition.caption);
    }
    mappingGrid.selectRow(0);
    mappingGrid.setRepaintEnabled(1);
    importType = kind;
}

void DataImportDialog::mappingChanged(std::int64_t row) {
    if (sampleFields.empty()) {
        showRefusal(
            u"You have not selected the file to be imported yet, please do so before setting the column "
            u"numbers",
            u"No file selected");
        return;
    }
    zekString typed;
    mappingGrid.getValue(row, kSourceColumn, typed);
    const int n = trimmed(typed).toInt();
    const int count = static_cast<int>(sampleFields.size());
    zekString parsed;
    if (n >= 1 && n <= count)
        parsed = sampleFields[static_cast<size_t>(n - 1)];
    else if (typed.length() > 0)
        parsed = u"Column# must be in the range 1-" + zekString::fromInt(count);
    mappingGrid.setValue(row, kParsedColumn, parsed);
}

void DataImportDialog::showRefusal(const zekString& text, const zekString& caption) {
    showErrorMessage(text, caption);
}

void DataImportDialog::chooseTextFile() {
    const zekString delimiter = trimmed(delimiterField.getText());
    if (delimiter.length() != 1) {
        showRefusal(u"The file delimiter must be exactly 1 character");
        return;
    }
    zekString kind;
    kindSelector.getSelectedValue(kind);
    if (kind.length() == 0 || kind.compare(kNoKind) == 0) {
        showRefusal(u"Please select the import type first!");
        return;
    }
    zekString path;
    if (!dialogServices().chooseFile(this, true, u"csv", zekString(), u"csv", zekString(), path) ||
        !zekFile::exists(path))
        return;
    fileSelected = 0;
    filePath = path;
    zekDataImport reader;
    const int count = reader.readTextHeader(path, delimiter.charAt(0), sampleFields);
    if (count < 2) {
        showRefusal(
            u"The selected file does not contain a matching delimiter, please make sure the delimiter you "
            u"enter matches the delimiter used to separate fields in the file you are importing.");
        return;
    }
    fileKind = 0;
    fileFieldCount = count;
    fileSelected = 1;
}

void DataImportDialog::chooseExcelFile() {
    zekString kind;
    kindSelector.getSelectedValue(kind);
    if (kind.length() == 0 || kind.compare(kNoKind) == 0) {
        showRefusal(u"Please select the import type first!");
        return;
    }
    showInformationMessage(
        u"Warning: The EXCEL sheet containing the data to be imported MUST be named \"Sheet1\", "
        u"click OK to select the .XLS file to be imported.",
        u"Warning");
    zekString path;
    if (!dialogServices().chooseFile(this, true, u"xls", zekString(), u"xls", zekString(), path) ||
        !zekFile::exists(path))
        return;
    fileSelected = 0;
    filePath = path;
    if (!path.endsWith(u".xls", false)) {
        showRefusal(u"This program can only import the old XLS format");
        return;
    }
    zekDataImport reader;
    const int count = reader.readExcelHeader(path, kSheetName, sampleFields);
    if (count <= 0) {
        showRefusal(u"Selected file does not contain any columns/data");
        return;
    }
    fileKind = 1;
    fileFieldCount = count;
    fileSelected = 1;
}

int DataImportDialog::preview() {
    if (!fileSelected) {
        showRefusal(u"Please select the file you wish to import", u"No file selected");
        return 0;
    }
    if (definitions.empty()) {
        showRefusal(u"Please select the data to import", u"Data to Import Selection missing");
        return 0;
    }
    previewGrid.reset();
    cardNumbers.clear();
    recordsRead = 0;
    for (ImportColumnDefinition& definition : definitions) {
        definition.sourceColumn = -1;
        definition.previewed = 0;
    }
    const std::int64_t rows = mappingGrid.getRowCount();
    for (std::int64_t row = 0; row < rows; ++row) {
        zekString typed, target, fallback;
        mappingGrid.getValue(row, kSourceColumn, typed);
        if (typed.length() == 0) continue;
        mappingGrid.getValue(row, kTargetColumn, target);
        mappingGrid.getValue(row, kDefaultColumn, fallback);
        fallback.trim();
        ImportColumnDefinition* definition = nullptr;
        for (ImportColumnDefinition& candidate : definitions)
            if (candidate.caption.equalsNoCase(target)) {
                definition = &candidate;
                break;
            }
        if (definition == nullptr) continue;
        definition->sourceColumn = trimmed(typed).toInt();
        if (definition->required && definition->sourceColumn < 1 && fallback.length() == 0) {
            showRefusal(
                u"Column [" + definition->caption +
                    u"] has not been mapped. A required column must be mapped to a column in the file to be "
                    u"imported, or a Default Value MUST be entered.",
                u"Required Column not mapped");
            return 0;
        }
        definition->defaultValue = fallback;
        definition->previewed = 1;
        // The card number is shown as its last four digits only, so it cannot be corrected here.
        const int editable = definition->columnName.compare(kImportCardNumberColumn) == 0 ? 0 : 1;
        previewGrid.addColumn(definition->previewColumn, definition->caption, 100, kSetupAlignLeft, editable,
                              zekGridType::Text);
    }
    if (previewGrid.getColumnCount() > 0)
        previewGrid.addColumn(kRowNumberColumn, u"", 1, kSetupAlignLeft, 0, zekGridType::Text, zekString(), 9,
                              2, zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    previewGrid.createTable();
    for (const ImportColumnDefinition& definition : definitions) {
        if (definition.sourceColumn <= 0) continue;
        int count = 0;
        for (const ImportColumnDefinition& other : definitions)
            if (other.sourceColumn == definition.sourceColumn) ++count;
        if (count > 1) {
            showRefusal(u"You have mapped more than one column to the same target column: " +
                        zekString::fromInt(definition.sourceColumn));
            return 0;
        }
    }
    statusLine.setText(u"Preparing Preview, Please wait...");
    repaint();
    // The records go into the grid's cache table one insert each; the grid reads them afterwards.
    zekDatabaseCache& cache = getDatabaseCache();
    if (previewGrid.isOpen() && cache.RecordsetCreate(fillHandle) &&
        !cache.RecordsetOpen(fillHandle, previewGrid.getTableName(), zekString(), 1)) {
        cache.RecordsetClose(fillHandle);
        fillHandle = 0;
    }
    zekDataImport reader;
    if (fileKind == 1) {
        pages.showCard(kCommitPage);
        previewGrid.setRepaintEnabled(0);
        setCursor(kWaitCursor);
        reader.readExcelRows(filePath, kSheetName, excludeHeaderBox.isChecked(), this);
    } else {
        const zekString delimiter = trimmed(delimiterField.getText());
        const int fieldCount = trimmed(fieldCountField.getText()).toInt();
        if (delimiter.length() != 1 || fieldCount <= 0) {
            endFilling();
            showRefusal(delimiter.length() != 1 ? u"The file delimiter must be exactly 1 character"
                                                : u"Field count must be greater than zero");
            statusLine.setText(zekString());
            return 0;
        }
        pages.showCard(kCommitPage);
        previewGrid.setRepaintEnabled(0);
        setCursor(kWaitCursor);
        reader.readTextRows(filePath, delimiter.charAt(0), fieldCount, excludeHeaderBox.isChecked(), this);
    }
    endFilling();
    setCursor(kArrowCursor);
    previewGrid.setRepaintEnabled(1);
    statusLine.setText(zekString());
    return 1;
}

int DataImportDialog::importRow(std::vector<zekString> fields) {
    bool blank = true;
    for (zekString& field : fields) {
        field.trim();
        if (field.length() > 0) blank = false;
    }
    if (blank || fillHandle == 0) return 1;
    const int k = static_cast<int>(fields.size());
    ++recordsRead;
    // The row goes into the grid's table in one insert; the grid reads the table once filled.
    std::vector<ColumnValuePair> pairs;
    auto setValue = [&pairs](const zekString& column, const zekString& value) {
        for (ColumnValuePair& pair : pairs)
            if (pair.name.equalsNoCase(column)) {
                pair.value = value;
                return;
            }
        pairs.emplace_back(column, value);
    };
    for (const ImportColumnDefinition& definition : definitions) {
        if (!definition.previewed) continue;
        zekString value;
        if (definition.sourceColumn >= 1 && definition.sourceColumn <= k)
            value = fields[static_cast<size_t>(definition.sourceColumn - 1)];
        // An empty value takes the mapping's default, so the preview shows what is imported.
        if (value.length() == 0) value = definition.defaultValue;
        if (definition.columnName.compare(kImportCardNumberColumn) == 0) {
            cardNumbers[recordsRead] = value;
            value = lastFour(value);
        }
        setValue(definition.previewColumn, value);
    }
    setValue(kRowNumberColumn, zekString::fromInt(recordsRead));
    zekString key;
    getDatabaseCache().insertRecord(fillHandle, previewGrid.getTableName(), pairs, key);
    return 1;
}

void DataImportDialog::endFilling() {
    if (fillHandle == 0) return;
    getDatabaseCache().RecordsetClose(fillHandle);
    fillHandle = 0;
    previewGrid.load(zekString(), 1);
}

int DataImportDialog::previewRowCount() {
    return previewGrid.isOpen() ? static_cast<int>(previewGrid.getRowCount()) : 0;
}

int DataImportDialog::saveImportedRows() {
    if (definitions.empty()) return 0;
    const int rows = previewRowCount();
    if (rows == 0) {
        showRefusal(u"No data to be saved");
        return 0;
    }
    if (!isKind(importType)) {
        statusLine.setText(u"Nothing Imported!");
        return 0;
    }
    if (const char16_t* right = importRight(importType); right != nullptr && !requireRight(this, right))
        return 0;
    if (showQuestionMessage(u"Are you sure you want to import this data?", u"Confirm Import",
                            kQuestionYesNo) != kAnswerYes)
        return 0;
    statusLine.setText(u"Saving the Imported Data, Please wait...");
    repaint();

    int saved = 0;
    int refused = 0;
    zekString notStored; // the rows the box names
    zekString allRefused;
    zekString failure;
    {
        // Every row or none: a failure of the database undoes the rows stored before it.
        RecordTransaction transaction;
        if (!transaction.begun()) {
            if (IDatabase* db = getRecordDatabase()) db->getLastError(failure);
            if (failure.length() == 0) failure = u"The transaction could not be started";
        }
        for (int row = 0; row < rows && transaction.begun() && failure.length() == 0; ++row) {
            ImportRowValues values;
            zekString number;
            previewGrid.getValue(row, kRowNumberColumn, number);
            for (const ImportColumnDefinition& definition : definitions) {
                zekString value;
                if (definition.previewed) {
                    if (definition.columnName.compare(kImportCardNumberColumn) == 0)
                        value = cardNumbers[number.toInt()];
                    else
                        previewGrid.getValue(row, definition.previewColumn, value);
                }
                values.values.push_back(value);
                values.imported.push_back(definition.previewed);
            }
            zekString reason;
            switch (importRecord(importType, values, reason)) {
            case ImportOutcome::Saved:
                ++saved;
                break;
            case ImportOutcome::Refused: {
                const zekString line = u"\nRow " + zekString::fromInt(row + 1) + u": " + reason;
                if (++refused <= kRefusalsShown) notStored.append(line);
                allRefused.append(line);
                break;
            }
            case ImportOutcome::DatabaseFailed:
                failure = reason;
                break;
            }
        }
        if (failure.length() == 0 && transaction.begun() && !transaction.commit()) {
            if (IDatabase* db = getRecordDatabase()) db->getLastError(failure);
            if (failure.length() == 0) failure = u"The changes could not be committed";
        }
    }
    if (failure.length() > 0) {
        statusLine.setText(u"Nothing Imported!");
        showErrorMessage(u"The import failed and nothing was imported: " + failure, u"Import failed");
        return 0;
    }
    statusLine.setText(importType.compare(u"EMPLOYEES") == 0 ? u"Import Completed." : u"Import Completed");
    zekString closing = u"Imported " + zekString::fromInt(saved) + u" Records.";
    if (refused > 0) {
        closing = closing + u"\n\nNot imported:" + notStored;
        if (refused > kRefusalsShown)
            closing = closing + u"\n... and " + zekString::fromInt(refused - kRefusalsShown) +
                      u" more rows were not imported";
        getApplication().writeLog(u"Data import of " + importType + u" did not import " +
                                  zekString::fromInt(refused) + u" rows:" + allRefused);
    }
    showInformationMessage(closing, u"Import completed");
    return 1;
}
