#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekButtonGrid.h"

// Picks a whole number from a page of numbered buttons (seats, tickets). A press only records
// the number; OK confirms it.
class zekPickNumberDialog : public zekInputDialog {
public:
    // The range is held to at most 100 numbers from 0 up; an empty noun becomes "number".
    zekPickNumberDialog(int minimum, int maximum, const zekString& noun, const zekString& prefix);
    ~zekPickNumberDialog() override;

    // 1 with the number only when a pick was confirmed and lies within the caller's own range;
    // otherwise 0 and number unchanged.
    static int pickNumber(zekComponent* owner, int minimum, int maximum, int& number, const zekString& title,
                          const zekString& prefix);

    void onOpening(WindowEvent& event) override;

    int getPicked() const { return picked; }
    int getMinimum() const { return minimum; }
    int getMaximum() const { return maximum; }
    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    zekButtonGrid& getButtonGrid() { return buttonGrid; }

protected:
    int acceptInput() override;
    void onOtherAction(ActionEvent* event) override;

private:
    zekButtonGrid buttonGrid;
    zekString noun;
    zekString prefix;
    int minimum = 0;
    int maximum = 0;
    int picked = -1;
    int columns = 1;
    int rows = 1;
};
