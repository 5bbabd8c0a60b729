#pragma once

#include "database/zekDataImport.h"
#include "ui/grids/zekGridCache.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekCardPanel.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTablePanel.h"

#include <map>
#include <vector>

// One target field of an import kind and the file column that feeds it.
struct ImportColumnDefinition {
    int required = 0;
    // The record field the value fills.
    zekString columnName;
    // The preview grid's column: the field's name, except where two definitions fill one field.
    zekString previewColumn;
    zekString caption;
    // Written by the preview: the trimmed "Default Value" of the mapping row.
    zekString defaultValue;
    // Written by the preview: the 1-based file column, -1 unmapped, 0 mapped to nothing.
    int sourceColumn = -1;
    // Written by the preview: the definition has a preview column, so its cells are imported.
    int previewed = 0;
};

// "Data Import": customers, employees, suppliers, products and product parts from a delimited
// text file or an Excel 97-2003 workbook, mapped column by column, previewed, then saved through
// the record classes in one transaction.
class DataImportDialog : public zekDialog,
                         public zekSelectionHandler,
                         public zekDataImportListener,
                         public zekDataChangeHandler {
public:
    DataImportDialog();
    ~DataImportDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override {}
    void cancelAction() override { closeWindow(); }
    void actionPerformed(ActionEvent* event) override;
    void selectionPerformed(SelectionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    int importRow(std::vector<zekString> fields) override;

    void selectImportType(const zekString& kind);
    void addDefinition(const zekString& caption, const zekString& columnName, int required);
    void mappingChanged(std::int64_t row);
    void chooseTextFile();
    void chooseExcelFile();
    int preview();
    // 1 when an import was run (its closing message shown), 0 when nothing was done.
    int saveImportedRows();

    const zekString& getImportType() const { return importType; }
    const std::vector<ImportColumnDefinition>& getDefinitions() const { return definitions; }
    const std::vector<zekString>& getSampleFields() const { return sampleFields; }
    int isFileSelected() const { return fileSelected; }
    int getFileKind() const { return fileKind; }
    int getFileFieldCount() const { return fileFieldCount; }

    // The mapping grid's and preview grid's column names.
    static constexpr const char16_t* kTargetColumn = u"TargetColumnName";
    static constexpr const char16_t* kRequiredColumn = u"Required";
    static constexpr const char16_t* kSourceColumn = u"SourceColumnNo";
    static constexpr const char16_t* kDefaultColumn = u"DefaultValue";
    static constexpr const char16_t* kParsedColumn = u"SourceColumnValue";
    // Hidden: the record's place in the file's order, 1 for the first previewed record.
    static constexpr const char16_t* kRowNumberColumn = u"ImportRowNumber";

    zekCardPanel pages;
    zekTablePanel selectFilePage;
    zekTablePanel commitDataPage;
    zekComboBox kindSelector;
    zekTextField fieldCountField;
    zekTextField delimiterField;
    zekCheckBox excludeHeaderBox;
    zekGridMemory mappingGrid;
    zekGridCache previewGrid;
    zekLabel statusLine;
    zekButton excelButton;
    zekButton textButton;
    zekButton previewButton;
    zekButton cancelButton;
    zekButton importButton;
    zekButton backButton;

    const zekLabel& getFieldCountHint() const { return fieldCountHint; }
    const zekLabel& getDelimiterHint() const { return delimiterHint; }

private:
    void showRefusal(const zekString& text, const zekString& caption = zekString());
    int previewRowCount();
    // Closes the record set that fills the preview's table and shows what it holds.
    void endFilling();

    zekString importType;
    std::vector<ImportColumnDefinition> definitions;
    zekString filePath;
    int fileSelected = 0;
    int fileKind = 0;
    int fileFieldCount = 0;
    std::vector<zekString> sampleFields;
    // Written by the preview: the records read so far, which numbers each preview row.
    int recordsRead = 0;
    // Written by the preview: the record set that fills the preview grid's cache table while the
    // file is read; 0 otherwise.
    int fillHandle = 0;
    // The full card numbers by record number: the preview shows only their last four digits and
    // the cache table never holds them.
    std::map<int, zekString> cardNumbers;

    zekLabel kindCaption;
    zekLabel fieldCountCaption;
    zekLabel fieldCountHint;
    zekLabel delimiterCaption;
    zekLabel delimiterHint;
};
