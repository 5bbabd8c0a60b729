#pragma once

#include "app/sales/salesScreenKit.h"
#include "foundation/zekString.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"

#include <array>
#include <initializer_list>

class CashierShift;
class zekActionHandler;
class zekComponent;
class zekDataChangeHandler;
class zekTablePanel;

// A label in the default font, bold, optionally underlined.
void makeHeading(zekLabel& label, const zekString& text, int alignment, int underline);

// The face values the drawer is counted in: the location's denominations, or the defaults, each
// followed by six blanks as the shift rows store them.
std::array<zekString, 12> shiftDenominationTexts();

// The password check of the logged-in user before a shift screen opens up; 1 when it passed.
int cashierLogin(zekComponent* owner);

// Twelve rows of face value, count and amount, and the field of other money, counted as a block.
class DenominationBlock {
public:
    static constexpr int kRows = 12;

    // Face values, numeric fields reporting to the handler, amounts right-aligned.
    void setUp(zekDataChangeHandler* handler);
    // Rows from firstRow down, in the three columns from firstColumn.
    void addRows(zekTablePanel* panel, int firstColumn, int firstRow);
    void setEnabled(int flag);
    // The amount of each row shown; answers the rows' sum plus the other money.
    double updateAmounts();
    int owns(std::int64_t sourceId) const;
    void clearCounts();

    std::array<zekLabel, kRows> denominations;
    std::array<zekMaskedField, kRows> counts;
    std::array<zekLabel, kRows> amounts;
    zekMaskedField otherTotal;
};

// A number of a field or label as typed; empty is 0.
double fieldNumber(const zekString& text);

// The denomination columns of a shift row by family and index (0 to 11).
enum class ShiftColumn { InFace, InCount, OutFace, OutCount };
zekString& shiftDenomination(CashierShift& shift, ShiftColumn column, int index);
