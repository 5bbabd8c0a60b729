#include "records/operations/FuelType.h"

const RecordTable<FuelType>& FuelType::recordTable() {
    using F = FuelType;
    static const RecordTable<F> table{u"FuelType",
                                      {
                                          recordColumn(u"Code", 40, &F::Code),
                                          recordColumn(u"Name", 40, &F::Name),
                                          recordColumn(u"IsBlended", 1, &F::IsBlended),
                                          recordColumn(u"Blend1ID", 40, &F::Blend1ID),
                                          recordColumn(u"Blend1Percent", &F::Blend1Percent),
                                          recordColumn(u"Blend2ID", 40, &F::Blend2ID),
                                          recordColumn(u"Blend2Percent", &F::Blend2Percent),
                                          recordColumn(u"FuelCategory", 20, &F::FuelCategory),
                                          recordColumn(u"MappedFuelGradeID", 20, &F::MappedFuelGradeID),
                                      },
                                      {}};
    return table;
}

int FuelType::save(zekString& message) {
    if (Name.length() == 0) {
        message = u"Fuel Type Name is not set";
        return 0;
    }
    if (Code.length() == 0) Code = Name;
    return recordSave(*this, message);
}
