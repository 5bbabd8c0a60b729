#pragma once

#include "app/gas/DayLedgerFormDialog.h"
#include "records/operations/GasStationStoreSale.h"

// "Store Sale": one store item sold. The adjustment is worked out, never typed.
class App_StoreSalesFormDialog : public DayLedgerFormDialog {
public:
    App_StoreSalesFormDialog();

    // The stored row in the fields, and the fields back into it.
    void loadFrom(const GasStationStoreSale& record);
    void storeInto(GasStationStoreSale& record) const;

    zekString TransactionID;
    zekString POSCode;
    zekString POSCodeFormat;
    zekString Description;
    double RegularPrice = 0;
    double SalePrice = 0;
    double Quantity = 0;
    double Amount = 0;
    // Quantity x SalePrice - Quantity x RegularPrice of the values handed back.
    double AdjustmentAmount = 0;

protected:
    int refuse(zekString& text, zekString& caption) override;
    void accepted() override { adjust(); }
    void opening() override { adjust(); }

private:
    void adjust() { AdjustmentAmount = Quantity * SalePrice - Quantity * RegularPrice; }
};
