#pragma once

#include "app/sales/App_RecordSelectorListener.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The orders of this location still "New", oldest first, read once when the panel is built; a
// double click or Select tells the listener the picked order's number.
class App_OpenOrdersPanel : public zekTablePanel, public zekMouseHandler, public zekActionHandler {
public:
    App_OpenOrdersPanel();
    ~App_OpenOrdersPanel() override;

    void setRecordSelectorListener(App_RecordSelectorListener* value) { listener = value; }
    void loadOrders();
    void pickSelectedOrder();

    void mousePerformed(MouseEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

    zekGridMemory& getGrid() { return grid; }
    zekButton& getSelectButton() { return selectButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    zekGridMemory grid;
    zekButton selectButton;
    zekButton cancelButton;
    // Set by the dialog that shows the panel.
    App_RecordSelectorListener* listener = nullptr;
    // Handed to the listener as it is; nothing sets it.
    zekString extra;
};
