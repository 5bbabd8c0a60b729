#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

// What the carrier and the generic list set-ups share: the grid over the whole width with "Add",
// "Edit", "Delete" and "Close" below it; a double click on the grid edits its selected row.
class ListSetupDialog : public zekDialog, public zekMouseHandler {
public:
    ListSetupDialog();
    ~ListSetupDialog() override;

    void actionPerformed(ActionEvent* event) override;
    void mousePerformed(MouseEvent* event) override;

    zekGridMemory grid;
    zekButton addButton, editButton, deleteButton, closeButton;

protected:
    virtual void addEntry() = 0;
    virtual void editEntry() = 0;
    virtual void deleteEntry() = 0;
    virtual void closeList() { closeWindow(); }
    // Centred, the buttons captioned, the controls laid out in the content panel.
    void buildList(int width, int height);
};
