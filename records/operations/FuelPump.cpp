#include "records/operations/FuelPump.h"

const RecordTable<FuelPump>& FuelPump::recordTable() {
    using P = FuelPump;
    static const RecordTable<P> table{u"FuelPump",
                                      {
                                          recordColumn(u"PumpNo", 20, &P::PumpNo),
                                          recordColumn(u"Description", 60, &P::Description),
                                          recordColumn(u"Location", 40, &P::Location),
                                      },
                                      {}};
    return table;
}

int FuelPump::save(zekString& message) {
    if (PumpNo.length() == 0) {
        message = u"Pump number is not set";
        return 0;
    }
    return recordSave(*this, message);
}
