#pragma once

#include "app/shell/screenServices.h"
#include "database/sqlForms.h"
#include "ui/grids/zekGridCache.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

#include <vector>

// The rows of one SELECT in a read-only grid, copied once when the dialog opens. The caller sets
// the title and adds the columns, then shows it modally; a statement that does not run shows an
// empty grid without a message.
class QueryViewerDialog : public zekDialog {
public:
    explicit QueryViewerDialog(const SqlStatement& sql);
    ~QueryViewerDialog() override;

    // name: the result column (matched without regard to case); width: the column's weight;
    // gridType: how the value shows (1 text, 6 two decimals, 7 a stored date). Before showModal.
    void addColumn(const zekString& name, const zekString& caption, int width, int gridType);

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    // Copies the statement's rows into the grid.
    void loadRows();

    SqlStatement sql;
    std::vector<zekString> columnNames; // written by addColumn, one per grid column
    int windowWidth = 1000;
    zekGridCache grid;
    zekButton okButton;
    zekButton cancelButton;
    int accepted = 0; // written by defaultAction and cancelAction
};

// Shows the statement's rows under that title with the columns given; 1 after the dialog ran.
int showQueryViewer(zekComponent* owner, const SqlStatement& sql, const zekString& title,
                    const std::vector<QueryViewerColumn>& columns);
