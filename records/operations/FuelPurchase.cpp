#include "records/operations/FuelPurchase.h"

const RecordTable<FuelPurchase>& FuelPurchase::recordTable() {
    using P = FuelPurchase;
    static const RecordTable<P> table{
        u"FuelPurchase",
        {
            // Taxes per unit such as 0.184 need more than two places.
            recordColumn(u"SupplierID", 40, &P::SupplierID),
            recordColumn(u"InvoiceNo", 20, &P::InvoiceNo),
            recordColumn(u"InvoiceDate", 10, &P::InvoiceDate),
            recordColumn(u"FuelTypeID", 40, &P::FuelTypeID),
            recordColumn(u"GrossVolume", &P::GrossVolume).withDecimals(6),
            recordColumn(u"Volume", &P::Volume).withDecimals(6),
            recordColumn(u"CostPerGallon", &P::CostPerGallon).withDecimals(6),
            recordColumn(u"FederalExciseTax", &P::FederalExciseTax).withDecimals(6),
            recordColumn(u"StateExciseTax", &P::StateExciseTax).withDecimals(6),
            recordColumn(u"OtherStateTax", &P::OtherStateTax).withDecimals(6),
            recordColumn(u"SalesTax", &P::SalesTax).withDecimals(6),
            recordColumn(u"TaxAmount", &P::TaxAmount).withDecimals(6),
            recordColumn(u"TotalCostPerGallon", &P::TotalCostPerGallon).withDecimals(6),
        },
        {u"SupplierID", u"InvoiceNo", u"InvoiceDate", u"FuelTypeID"}};
    return table;
}
