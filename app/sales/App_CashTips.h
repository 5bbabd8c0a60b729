/*
 * Keeps a grid of cash tips in step with two dates that the panel's own calendar buttons change.
 */
#pragma once

#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The cash tips reported in a date range, oldest first; the current month up to today at first.
class App_CashTips : public zekTablePanel, public zekActionHandler {
public:
    App_CashTips();
    ~App_CashTips() override;

    void refresh();
    void actionPerformed(ActionEvent* event) override;
    // The panel has no button for this, so its owner calls it; it asks for confirmation itself.
    void deleteSelected();

    zekGridDatabase& getGrid() { return grid; }
    zekTextField& getStartField() { return startField; }
    zekTextField& getEndField() { return endField; }
    zekButton& getStartButton() { return startButton; }
    zekButton& getEndButton() { return endButton; }
    const zekString& getStartDate() const { return startDate; }
    const zekString& getEndDate() const { return endDate; }

private:
    // Both arguments must belong to the same end of the range, because they are updated together.
    void pickDate(zekString& date, zekTextField& field);

    // Kept as yyyymmdd text for the grid's filters; the fields hold the display form.
    zekString startDate;
    zekString endDate;
    zekLabel startCaption;
    zekLabel endCaption;
    zekTextField startField;
    zekTextField endField;
    zekButton startButton;
    zekButton endButton;
    zekGridDatabase grid;
};
