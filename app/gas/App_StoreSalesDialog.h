#pragma once

#include "app/gas/DayLedgerListDialog.h"

class GasStationStoreSale;

// "Store Sales": the store sales of one day of one POS code.
class App_StoreSalesDialog : public DayLedgerListDialog {
public:
    App_StoreSalesDialog(const zekString& day, const zekString& key);
    const zekString& getName() const { return name; }

protected:
    void loadDayRows();
    int editRow(std::int64_t row, const zekString& itemId) override;
    int deleteRecord(const zekString& itemId) override;

private:
    void writeCells(std::int64_t row, const GasStationStoreSale& sale);
    // The name of the product sold under the POS code, in the title.
    zekString name;
};
