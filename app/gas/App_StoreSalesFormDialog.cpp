#include "app/gas/App_StoreSalesFormDialog.h"

App_StoreSalesFormDialog::App_StoreSalesFormDialog() : DayLedgerFormDialog(u"Store Sale", 500, 400) {
    addText(u"Transaction ID:", TransactionID);
    addText(u"POS Code:", POSCode, 1);
    addText(u"POS Code Format:", POSCodeFormat);
    addText(u"Description:", Description);
    addAmount(u"Regular Price:", RegularPrice);
    addAmount(u"Sale Price:", SalePrice);
    addAmount(u"Quantity:", Quantity);
    addAmount(u"Amount:", Amount);
}

int App_StoreSalesFormDialog::refuse(zekString& text, zekString& caption) {
    caption = u"Missing entry";
    if (isEmpty(field(1)))
        text = u"POS Code cannot be blank";
    else if (!wholeAboveZero(field(6)))
        text = u"Quantity must be greater than zero";
    else if (!amountAboveZero(field(7)))
        text = u"Amount must be greater than zero";
    else
        return 0;
    return 1;
}

void App_StoreSalesFormDialog::loadFrom(const GasStationStoreSale& record) {
    TransactionID = record.TransactionID;
    POSCode = record.POSCode;
    POSCodeFormat = record.POSCodeFormat;
    Description = record.Description;
    RegularPrice = record.RegularPrice;
    SalePrice = record.SalePrice;
    Quantity = record.Quantity;
    Amount = record.Amount;
}

void App_StoreSalesFormDialog::storeInto(GasStationStoreSale& record) const {
    record.TransactionID = TransactionID;
    record.POSCode = POSCode;
    record.POSCodeFormat = POSCodeFormat;
    record.Description = Description;
    record.RegularPrice = RegularPrice;
    record.SalePrice = SalePrice;
    record.Quantity = Quantity;
    record.Amount = Amount;
    record.AdjustmentAmount = AdjustmentAmount;
}
