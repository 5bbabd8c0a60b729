#pragma once

#include "app/gas/DayLedgerListDialog.h"

class CollectedTax;

// "Collected Taxes": the collected taxes of one day of one tax id.
class App_CollectedTaxesDialog : public DayLedgerListDialog {
public:
    App_CollectedTaxesDialog(const zekString& day, const zekString& key);

protected:
    void loadDayRows();
    int editRow(std::int64_t row, const zekString& itemId) override;
    int deleteRecord(const zekString& itemId) override;

private:
    void writeCells(std::int64_t row, const CollectedTax& tax);
};
