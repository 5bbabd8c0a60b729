/*
 * Maps a mobile carrier to its columns and stores it only with a name and a mail domain. Both are
 * trimmed in the record first, so the trimmed text is what gets saved.
 */
#include "records/operations/SMSCarrier.h"

const RecordTable<SMSCarrier>& SMSCarrier::recordTable() {
    using S = SMSCarrier;
    static const RecordTable<S> table{u"SMSCarrier",
                                      {
                                          recordColumn(u"CarrierName", 60, &S::CarrierName),
                                          recordColumn(u"Prefix", 10, &S::Prefix),
                                          recordColumn(u"EmailDomain", 120, &S::EmailDomain),
                                      },
                                      {}};
    return table;
}

int SMSCarrier::save(zekString& message) {
    CarrierName.trim();
    if (CarrierName.length() == 0) {
        message = u"Carrier name is not set";
        return 0;
    }
    // Trimming before the test makes a domain of blanks alone count as missing. Prefix is neither
    // trimmed nor tested.
    EmailDomain.trim();
    if (EmailDomain.length() == 0) {
        message = u"Domain name not set";
        return 0;
    }
    return recordSave(*this, message);
}
