#pragma once

#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

// "Filtered Reports": the active rows of one business table, with at most one condition, in a
// grid that exports to a workbook or a pipe-delimited text. Opened as a local modal dialog:
// construct, showModal over the opener, destroy; nothing is read back.
class FilteredReports : public zekDialog, public zekSelectionHandler {
public:
    FilteredReports();
    ~FilteredReports() override;

    void onOpening(WindowEvent& event) override;
    // The report type list: sets the grid and the filter columns up for the chosen type.
    void selectionPerformed(SelectionEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    // "Show Report": reloads the grid from the table with the condition, when one is complete.
    void showReport();
    // "Export": the menu of the two exports at that screen position.
    void exportReport(int screenX, int screenY);

    zekGridDatabase grid;
    zekLabel reportTypeLabel;
    zekLabel filterLabel;
    zekComboBox reportTypeList;
    zekComboBox filterColumnList;
    zekComboBox operatorList;
    zekTextField filterValue;
    zekButton showReportButton;
    zekButton exportButton;
    zekButton printButton; // laid out, bound to nothing
    zekButton closeButton;
    zekString tableName;     // written by selectionPerformed
    zekString orderByColumn; // always empty: the record set's own order
    int ascending = 1;
    int accepted = 0; // written by defaultAction and cancelAction
};
