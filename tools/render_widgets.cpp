// render-widgets: paints one of every widget in its normal, focused, disabled and
// required-invalid looks onto one sheet and writes it as a PNG, so that a person can look them
// over after a change.
//
//     render-widgets <output.png> [theme]
//
// theme is a theme name ("taupe", "flat", ...) or an "r,g,b" base colour; taupe by default. A
// look that a widget does not have is left as its normal look.

#include "foundation/themes.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/widgets/zekButtonSelector.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekColorChart.h"
#include "ui/widgets/zekColorChooserField.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekDateSelector.h"
#include "ui/widgets/zekFulfillmentQueue.h"
#include "ui/widgets/zekIconGrid.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekListBox.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekRadioButton.h"
#include "ui/widgets/zekSeparator.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekSwitch.h"
#include "ui/widgets/zekTextArea.h"
#include "ui/widgets/zekTextField.h"
#include "ui/widgets/zekTimeField.h"
#include "ui/widgets/zekTimeSelector.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The sheet is a label column and four look columns: 150 + 4 * 260 = 1190 wide. A widget keeps
// kPad free on both sides of its column, so it is 260 - 16 = 244 wide.
constexpr int kLabelWidth = 150;
constexpr int kCellWidth = 260;
constexpr int kCaptionHeight = 20;
constexpr int kPad = 8;

// The values double as column numbers: main casts its loop index to a Look and uses the same index
// for kLookNames. Keep both in one order, and change the 4s in main when a look is added.
enum Look { Normal, Focused, Disabled, RequiredInvalid };
const char16_t* const kLookNames[] = {u"normal", u"focused", u"disabled", u"required, left empty"};

// One row of the sheet: a widget made afresh for each look, at the height it needs. A wide
// sample is shown once, in its normal look, across the four cells.
struct Sample {
    const char16_t* name;
    // Height of the widget's cell; main adds kPad below it to reach the next row.
    int height;
    // Called once for each painted cell. It gets the look so that it can leave the content empty
    // for RequiredInvalid; paintSample applies the look itself afterwards.
    std::function<std::unique_ptr<zekComponent>(Look)> make;
    // False by default, so that ordinary samples can leave it out.
    bool wide = false;
};

// Hands the widget over to a pointer of the base type, so that makers of different widgets return
// the same type. The widget is later deleted through zekComponent, which therefore needs a virtual
// destructor.
template <class T> std::unique_ptr<zekComponent> own(std::unique_ptr<T> widget) {
    return std::unique_ptr<zekComponent>(widget.release());
}

// The order here is the order of the rows. The makers capture nothing and build a new widget on
// each call, and main works out the sheet's height from the list, so a new sample needs no other
// change.
std::vector<Sample> samples() {
    return {
        {u"text field", 28,
         [](Look look) {
             auto w = std::make_unique<zekTextField>();
             // Left empty for RequiredInvalid, so that validate() in paintSample finds a required
             // field without a value. The other samples that test for this look do it for the same
             // reason.
             if (look != RequiredInvalid) w->setText(u"Dana Ruiz");
             return own(std::move(w));
         }},
        {u"text field, hint", 28,
         [](Look) {
             // No text is set in any look, since text would take the place of the hint.
             auto w = std::make_unique<zekTextField>();
             w->setHint(u"Search customers");
             return own(std::move(w));
         }},
        {u"password field", 28,
         [](Look look) {
             auto w = std::make_unique<zekTextField>();
             w->setPassword();
             if (look != RequiredInvalid) w->setText(u"secret");
             return own(std::move(w));
         }},
        {u"masked field, telephone", 28,
         [](Look look) {
             auto w = std::make_unique<zekMaskedField>();
             w->setMask(u"(###) ###-####");
             // Ten digits for the ten # places; the brackets, space and dash belong to the mask.
             if (look != RequiredInvalid) w->setValue(u"5551234567");
             return own(std::move(w));
         }},
        {u"masked field, decimal", 28,
         [](Look look) {
             auto w = std::make_unique<zekMaskedField>();
             w->setDecimalPlaces(2);
             if (look != RequiredInvalid) w->setValue(u"349.00");
             return own(std::move(w));
         }},
        {u"label", 24,
         [](Look) {
             auto w = std::make_unique<zekLabel>();
             w->setText(u"Customer Name:");
             return own(std::move(w));
         }},
        {u"time field", 28,
         [](Look) {
             auto w = std::make_unique<zekTimeField>();
             w->setTime(u"0930");
             return own(std::move(w));
         }},
        {u"text area", 70,
         [](Look look) {
             auto w = std::make_unique<zekTextArea>();
             if (look != RequiredInvalid) w->setText(u"Screen cracked at the top.\nCustomer wants a call.");
             return own(std::move(w));
         }},
        {u"combo box", 28,
         [](Look look) {
             auto w = std::make_unique<zekComboBox>();
             w->addItem(u"(choose)", u"", 0);
             w->addItem(u"Cash", u"CASH", 0);
             w->addItem(u"Credit Card", u"CARD", 0);
             // Entry 0 has an empty value and stands for no choice yet, so it serves the required
             // look; the others show entry 2, Credit Card.
             w->selectIndex(look == RequiredInvalid ? 0 : 2);
             return own(std::move(w));
         }},
        {u"list box", 110,
         [](Look look) {
             auto w = std::make_unique<zekListBox>();
             w->setTitle(u"Carriers");
             for (const char16_t* c : {u"First", u"Bell Mobile", u"Orbit", u"Northwind", u"Tele One"})
                 w->addItem(c, c, 0);
             return own(std::move(w));
         }},
        {u"push button", 36,
         [](Look) {
             auto w = std::make_unique<zekButton>();
             w->setText(u"Save");
             return own(std::move(w));
         }},
        {u"check box", 26,
         [](Look) {
             auto w = std::make_unique<zekCheckBox>();
             w->setText(u"Tax exempt");
             w->setChecked(1);
             return own(std::move(w));
         }},
        {u"radio group", 26,
         [](Look look) {
             auto w = std::make_unique<zekRadioButton>();
             w->setHorizontal(1);
             w->addOption(u"Sale", 1);
             w->addOption(u"Return", 2);
             // With neither option selected the group counts as unanswered in the required look.
             if (look != RequiredInvalid) w->selectText(u"Return");
             return own(std::move(w));
         }},
        {u"switch", 28,
         [](Look) {
             auto w = std::make_unique<zekSwitch>();
             w->setValue(u"ON");
             return own(std::move(w));
         }},
        {u"spinner", 28,
         [](Look) {
             auto w = std::make_unique<zekSpinner>();
             w->setRange(1, 99, 1);
             // The number lies within the range of 1 to 99 set just before.
             w->setNumber(3);
             return own(std::move(w));
         }},
        {u"date selector", 30,
         [](Look) {
             auto w = std::make_unique<zekDateSelector>();
             // Dates are given as year, month and day without separators, here 27 December 2026.
             w->setDate(u"20261227");
             return own(std::move(w));
         }},
        {u"time selector", 30,
         [](Look) {
             auto w = std::make_unique<zekTimeSelector>();
             w->setTime(u"1415");
             return own(std::move(w));
         }},
        {u"separator", 24,
         [](Look) {
             auto w = std::make_unique<zekSeparator>();
             w->setText(u"Billing Address");
             return own(std::move(w));
         }},
        {u"button selector", 34,
         [](Look) {
             auto w = std::make_unique<zekButtonSelector>();
             w->addItem(u"Day", u"D");
             w->addItem(u"Week", u"W");
             w->addItem(u"Month", u"M");
             return own(std::move(w));
         }},
        {u"button menu", 190,
         [](Look) {
             auto w = std::make_unique<zekButtonMenu>();
             w->setTitle(u"Reports");
             w->addItem(u"Sales", u"1", zekString(), zekColor(), zekColor());
             w->addItem(u"Inventory", u"2", zekString(), zekColor(), zekColor());
             w->addItem(u"Customers", u"3", zekString(), zekColor(), zekColor());
             // Selects by the item's key, not its caption: "2" is Inventory.
             w->selectItem(u"2");
             return own(std::move(w));
         }},
        {u"button grid", 130,
         [](Look) {
             auto w = std::make_unique<zekButtonGrid>();
             w->setColumns(3);
             w->setRows(2);
             // Six captions fill the 3 by 2 grid exactly, each serving as both arguments of its
             // item.
             for (const char16_t* c : {u"Airtime", u"Repairs", u"Phones", u"Cases", u"SIM", u"Chargers"})
                 w->addItem(c, c);
             return own(std::move(w));
         }},
        {u"icon grid", 130,
         [](Look) {
             auto w = std::make_unique<zekIconGrid>();
             w->setColumns(4);
             w->setRows(3);
             w->setShowGrid(1);
             w->setTileLook(1);
             w->addItem(u"1", u"Table 1", u"", 0, 0, 1, 1, zekString(), zekColor(120, 170, 110),
                        zekColor(0, 0, 0));
             w->addItem(u"2", u"Table 2", u"", 2, 0, 2, 1, zekString(), zekColor(200, 140, 90),
                        zekColor(0, 0, 0));
             w->addItem(u"3", u"Bar", u"", 1, 2, 2, 1, zekString(), zekColor(110, 140, 200),
                        zekColor(0, 0, 0));
             return own(std::move(w));
         }},
        {u"fulfilment queue", 240,
         [](Look) {
             auto w = std::make_unique<zekFulfillmentQueue>();
             // An order is added before its lines, which name it by key. The sub-line gives both
             // keys, A and A1, to hang under Screen repair.
             w->addOrder(u"A", u"Order 1012");
             w->addLine(u"A", u"A1", u"Screen repair", 1);
             w->addSubLine(u"A", u"A1", u"Rush");
             w->addLine(u"A", u"A2", u"Case", 2);
             w->addOrder(u"B", u"Order 1013");
             w->addLine(u"B", u"B1", u"Battery swap", 1);
             return own(std::move(w));
         },
         true},
        {u"colour chart", 130, [](Look) { return own(std::make_unique<zekColorChart>()); }},
        {u"colour chooser field", 28,
         [](Look) {
             auto w = std::make_unique<zekColorChooserField>();
             w->setColor(zekColor(60, 160, 90));
             return own(std::move(w));
         }},
    };
}

// Puts the widget into its look and paints it into the cell.
void paintSample(zekDrawable& d, zekComponent& w, Look look, const zekRect& cell) {
    // The bounds are set first, so that validation, focus handling and painting work with the
    // final size.
    w.setBounds(cell.x, cell.y, cell.width, cell.height);
    // Clears the focus, with -1 for no component, so that the looks other than Focused are painted
    // without it.
    getApplication().setFocusedComponentId(-1);
    if (look == Disabled) w.setEnabled(0);
    if (look == RequiredInvalid) {
        // The widget must be required before it is validated, or the empty value would be no
        // error. The result isn't needed, just the look it leaves behind.
        w.setRequired(1);
        w.validate();
    }
    if (look == Focused) {
        // Focus has two sides: the application's record of the focused component and the widget's
        // own handler. Both are set, since a widget may draw from either.
        getApplication().setFocusedComponentId(w.getId());
        FocusEvent gained;
        w.onFocusGained(gained);
    }
    // The drawable is shared with main, which leaves its smaller label font set, so the widget's
    // font is chosen again for each cell.
    d.setFont(u"Arial", 10, 0, 0, 0);
    w.render(&d);
    // main destroys the widget right after this, so the application must not keep its id.
    getApplication().setFocusedComponentId(-1);
}

} // namespace

// Returns 0 when the sheet is written, 1 when the image can't be made or saved, and 2 for a wrong
// number of arguments.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: render-widgets <output.png> [theme]\n");
        return 2;
    }
    // The theme is set before the first widget is made and before the panel and text colours are
    // read.
    setColorTheme(argc == 3 ? zekString::utf8ToWide(argv[2]) : zekString(u"taupe"));
    // A running program shows no keyboard buttons: the main frame switches them off.
    getApplication().setOnScreenKeyboardEnabled(0);

    const std::vector<Sample> sheet = samples();
    // Adds up the rows in the same steps as y below: the caption strip and its gap make 28, and a
    // row of height 28 adds 36. If the two sums differ, the last rows are cut off or space is left
    // over.
    int height = kCaptionHeight + kPad;
    for (const Sample& s : sheet) height += s.height + kPad;
    const int width = kLabelWidth + 4 * kCellWidth;

    zekDrawable d;
    // Nonzero means success. The same variable later takes the result of saving, so either failure
    // ends in the one message below.
    int drawn = d.getNativeGraphic().createImage(width, height);
    if (drawn) {
        // Reaches one pixel past the image in both directions, so the right and bottom edges are
        // covered too.
        d.fillRect(zekRect(0, 0, width + 1, height + 1), themePanelColor());
        d.setFont(u"Arial", 9, 1, 0, 0);
        d.setTextColor(themeTextColor());
        for (int look = 0; look < 4; ++look)
            d.drawText(kLookNames[look],
                       zekRect(kLabelWidth + look * kCellWidth + kPad, 0, kCellWidth, kCaptionHeight), 0, 1,
                       1);
        int y = kCaptionHeight + kPad;
        for (const Sample& s : sheet) {
            // Set again for each row, because painting the widgets of the row before changed the
            // font and may have changed the text colour.
            d.setFont(u"Arial", 9, 0, 0, 0);
            d.setTextColor(themeTextColor());
            d.drawText(s.name, zekRect(kPad, y, kLabelWidth - kPad, s.height), 0, 1, 1);
            // A wide sample is made once, for look 0, which is Normal, and its cell spans the four
            // columns.
            const int looks = s.wide ? 1 : 4;
            const int cellWidth = s.wide ? 4 * kCellWidth : kCellWidth;
            for (int look = 0; look < looks; ++look) {
                // A new widget for each look, since paintSample disables it or makes it required
                // and doesn't undo that. It is freed at the end of the round.
                std::unique_ptr<zekComponent> widget = s.make(static_cast<Look>(look));
                // The Normal cell runs from 158 to 402 and the Focused one starts at 418. A wide
                // cell runs from 158 to 1182, kPad short of the sheet's edge.
                const zekRect cell(kLabelWidth + look * kCellWidth + kPad, y, cellWidth - 2 * kPad, s.height);
                paintSample(d, *widget, static_cast<Look>(look), cell);
            }
            y += s.height + kPad;
        }
        drawn = d.getNativeGraphic().saveToPng(zekString::utf8ToWide(argv[1]));
    }
    if (!drawn) {
        std::fprintf(stderr, "render-widgets: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
