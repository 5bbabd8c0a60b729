#pragma once

#include "app/shell/SearchPanel.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTablePanel.h"

#include <memory>
#include <vector>

struct SearchDialogCustomButton {
    zekString id;
    zekString caption;
    zekButton button;
};

class SearchDialogCustomButtonListener {
public:
    virtual ~SearchDialogCustomButtonListener() = default;
    virtual void customButtonPressed(SearchDialogCustomButton& button) = 0;
};

// The classic record search: filters on the left, one table's rows on the right. Subclasses only
// configure it; the opener reads chosen, resultKey and resultText after showModal.
class SearchDialog : public zekDialog, public zekMouseHandler, public SearchPanelListener {
public:
    SearchDialog();
    ~SearchDialog() override;

    void addColumn(const zekString& field, const zekString& caption, int width, int typeCode);
    void addCustomButton(const zekString& caption, const zekString& id);
    void setResultAndClose(int chosenFlag, const zekString& key, const zekString& text);
    void selectCurrentRow();

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void mousePerformed(MouseEvent* event) override;
    void resetFilters() override;
    void addFilter(const zekString& column, const zekString& operatorValue, const zekString& value) override;
    void reload() override;

    zekGridDatabase grid;
    SearchDialogCustomButtonListener* customButtonListener = nullptr;
    std::vector<std::unique_ptr<SearchDialogCustomButton>> customButtons;
    int dialogWidth = 1000;
    SearchPanel searchPanel;
    zekButton selectButton;
    zekButton cancelButton;
    zekString tableName;
    zekString keyColumn;
    zekString displayColumn;
    zekString sortColumn;
    int ascending = 1;
    zekString resultKey;
    zekString resultText;
    int chosen = 0;
};
