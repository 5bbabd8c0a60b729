/*
 * Lays out a range of numbers as a grid of buttons and returns the one confirmed with OK. The
 * constructor settles the range, the grid's shape and its buttons; onOpening then places the grid
 * and routes its presses to onOtherAction, which stores the number in picked. acceptInput checks
 * picked before the dialog may close.
 */
#include "ui/dialogs/zekPickNumberDialog.h"

#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

zekPickNumberDialog::zekPickNumberDialog(int low, int high, const zekString& nounText,
                                         const zekString& prefixText)
    : noun(nounText.length() > 0 ? nounText : zekString(u"number")), prefix(prefixText) {
    // The upper end is capped first because the lower one is tested against the capped value: 5 to
    // 150 becomes 5 to 100, while 150 to 200 becomes 0 to 100.
    maximum = high > 100 ? 100 : high;
    minimum = low < 0 || low > maximum ? 0 : low;
    // Lies below any possible minimum, so OK without a press is refused in acceptInput.
    picked = -1;
    buttonGrid.removeAllItems();
    const zekColor face = themePanelColor();
    const zekColor text = themePanelTextColor();
    if (minimum >= maximum) {
        columns = 1;
        rows = 1;
        buttonGrid.setColumns(columns);
        buttonGrid.setRows(rows);
        buttonGrid.addItem(zekString::fromInt(minimum), zekString::fromInt(minimum), zekString(), face, text);
        return;
    }
    const int count = maximum - minimum + 1;
    columns = 10;
    rows = 10;
    // The smallest near-square page that still holds every number.
    while (count < 100) {
        // Columns and rows shrink in turn, columns never falling below rows. For 50 numbers the
        // page goes 10x10, 10x9, 9x9, 9x8, 8x8, 8x7 and stops there, since 7x7 holds only 49.
        const int nextColumns = columns > rows ? columns - 1 : columns;
        const int nextRows = columns > rows ? rows : rows - 1;
        if (nextColumns * nextRows < count) break;
        columns = nextColumns;
        rows = nextRows;
        if (columns * rows == count) break;
    }
    buttonGrid.setColumns(columns);
    buttonGrid.setRows(rows);
    for (int number = minimum; number <= maximum; ++number) {
        const zekString digits = zekString::fromInt(number);
        const zekString caption = prefix.length() > 0 ? prefix + u" " + digits : digits;
        buttonGrid.addItem(caption, digits, zekString(), face, text);
    }
}

zekPickNumberDialog::~zekPickNumberDialog() = default;

int zekPickNumberDialog::pickNumber(zekComponent* owner, int low, int high, int& number,
                                    const zekString& title, const zekString& prefix) {
    zekPickNumberDialog dialog(low, high, title, prefix);
    dialog.setTitle(title);
    // Tested against the caller's own limits because the constructor may have changed them: asked
    // for 150 to 200, the grid offers 0 to 100, and a confirmed 40 still answers 0.
    if (dialog.runOver(owner) != 1 || dialog.picked < low || dialog.picked > high) return 0;
    number = dialog.picked;
    return 1;
}

void zekPickNumberDialog::onOpening(WindowEvent&) {
    beginContent(900, 605);
    buttonGrid.setFireOnPress(1);
    buttonGrid.setTitle(getTitle());
    buttonGrid.setActionHandler(this);
    zekTablePanel& panel = layoutContent(20, 20, 20, 20, {-1, 100, 100}, {-1, 10, 30});
    panel.add(&buttonGrid, 0, 0, 3, 1);
    panel.add(&okButton, 1, 2, 1, 1);
    panel.add(&cancelButton, 2, 2, 1, 1);
}

void zekPickNumberDialog::onOtherAction(ActionEvent* event) {
    if (event->getSourceId() == buttonGrid.getId()) picked = event->commandText.toLong();
}

int zekPickNumberDialog::acceptInput() {
    if (picked < minimum || picked > maximum) {
        showErrorMessage(u"Please select a " + noun, u"Nothing selected");
        return 0;
    }
    return 1;
}
