#include "ui/dialogs/zekGetColorDialog.h"

#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

zekGetColorDialog::zekGetColorDialog() {
    setTitle(u"Color Selector");
    setDefaultActionOnEnter(0);
    setCancelActionOnEscape(0);
}

zekGetColorDialog::~zekGetColorDialog() = default;

int zekGetColorDialog::getColor(zekComponent* owner, zekColor& color) {
    zekGetColorDialog dialog;
    dialog.showModal(owner);
    if (dialog.confirmed != 1) return 0;
    color = dialog.color;
    return 1;
}

void zekGetColorDialog::onOpening(WindowEvent&) {
    beginContent(500, 500);
    red.setHint(u"Red");
    green.setHint(u"Green");
    blue.setHint(u"Blue");
    red.setDataChangeHandler(this);
    green.setDataChangeHandler(this);
    blue.setDataChangeHandler(this);
    zekTablePanel& panel = layoutContent(20, 10, 20, 10, {-1, 10, -1, 10, -1}, {-1, 5, 30, 5, 30, 15, 30});
    panel.add(&chart, 0, 0, 5, 1);
    panel.add(&red, 0, 2, 1, 1);
    panel.add(&green, 2, 2, 1, 1);
    panel.add(&blue, 4, 2, 1, 1);
    panel.add(&preview, 0, 4, 5, 1);
    panel.add(&okButton, 2, 6, 1, 1);
    panel.add(&cancelButton, 4, 6, 1, 1);
    chart.setSelectionHandler(this);
}

void zekGetColorDialog::selectionPerformed(SelectionEvent* event) {
    if (event == nullptr || event->getSourceId() != chart.getId()) return;
    zekColor picked;
    if (!chart.getSwatchColor(event->firstText.toLong(), picked)) return;
    red.setText(zekString::fromInt(picked.red));
    green.setText(zekString::fromInt(picked.green));
    blue.setText(zekString::fromInt(picked.blue));
    preview.setBackgroundColor(picked);
}

void zekGetColorDialog::dataChanged(ChangeEvent*) {
    preview.setBackgroundColor(
        zekColor(red.getText().toLong(), green.getText().toLong(), blue.getText().toLong()));
}

int zekGetColorDialog::acceptInput() {
    const long r = red.getText().toLong();
    const long g = green.getText().toLong();
    const long b = blue.getText().toLong();
    const auto part = [](long value) { return value >= 0 && value <= 255; };
    bool accepted = part(r) && part(g) && part(b);
    // Black only when typed as such: empty fields also read 0.
    if (accepted && r == 0 && g == 0 && b == 0)
        accepted = red.getText().compare(u"0") == 0 && green.getText().compare(u"0") == 0 &&
                   blue.getText().compare(u"0") == 0;
    if (!accepted) {
        showErrorMessage(u"No color selected", zekString());
        return 0;
    }
    color = zekColor(r, g, b);
    return 1;
}
