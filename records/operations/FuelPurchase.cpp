#include "records/operations/FuelPurchase.h"

const RecordTable<FuelPurchase>& FuelPurchase::recordTable() {
    using P = FuelPurchase;
    static const RecordTable<P> table{u"FuelPurchase",
                                      {
                                          recordColumn(u"SupplierID", 40, &P::SupplierID),
                                          recordColumn(u"InvoiceNo", 20, &P::InvoiceNo),
                                          recordColumn(u"InvoiceDate", 10, &P::InvoiceDate),
                                          recordColumn(u"FuelTypeID", 40, &P::FuelTypeID),
                                          recordColumn(u"GrossVolume", &P::GrossVolume),
                                          recordColumn(u"Volume", &P::Volume),
                                          recordColumn(u"CostPerGallon", &P::CostPerGallon),
                                          recordColumn(u"FederalExciseTax", &P::FederalExciseTax),
                                          recordColumn(u"StateExciseTax", &P::StateExciseTax),
                                          recordColumn(u"OtherStateTax", &P::OtherStateTax),
                                          recordColumn(u"SalesTax", &P::SalesTax),
                                          recordColumn(u"TaxAmount", &P::TaxAmount),
                                          recordColumn(u"TotalCostPerGallon", &P::TotalCostPerGallon),
                                      },
                                      {u"SupplierID", u"InvoiceNo", u"InvoiceDate", u"FuelTypeID"}};
    return table;
}
