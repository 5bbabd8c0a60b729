#pragma once

#include "app/gas/DayLedgerListDialog.h"

class FuelSale;

// "Fuel Sales": the fuel sales of one day of one fuel type (its key), found by the grade id the sales carry.
class App_FuelSalesDialog : public DayLedgerListDialog {
public:
    App_FuelSalesDialog(const zekString& day, const zekString& key);
    const zekString& getName() const { return name; }

protected:
    void loadDayRows();
    int editRow(std::int64_t row, const zekString& itemId) override;
    int deleteRecord(const zekString& itemId) override;

private:
    void writeCells(std::int64_t row, const FuelSale& sale);
    // The fuel type's name in the title.
    zekString name;
    // The grade id that the fuel type's sales carry.
    zekString gradeId;
};
