#pragma once

#include "foundation/zekString.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekTablePanel.h"

// What the filter panel asks of the dialog that shows it.
class SearchPanelListener {
public:
    virtual ~SearchPanelListener() = default;
    virtual void resetFilters() = 0;
    virtual void addFilter(const zekString& column, const zekString& operatorValue,
                           const zekString& value) = 0;
    virtual void reload() = 0;
};

// Filter column, operator and value, with "Find Matches" and "Show All".
class SearchPanel : public zekTablePanel, public zekActionHandler {
public:
    SearchPanel();

    void actionPerformed(ActionEvent* event) override;
    void findMatches();
    void showAll();

    zekLabel filterByLabel;
    zekComboBox filterBy;
    zekLabel operatorLabel;
    zekComboBox filterOperator;
    zekLabel valueLabel;
    zekTextField filterValue;
    zekButton findButton;
    zekButton showAllButton;
    SearchPanelListener* listener = nullptr;
};
