/*
 * Maps a list entry to its two text columns and lets it be stored only when it names its list. The
 * text itself may be empty, since save tests TypeName alone before passing the record to
 * recordSave.
 */
#include "records/operations/GenericType.h"

const RecordTable<GenericType>& GenericType::recordTable() {
    using G = GenericType;
    static const RecordTable<G> table{u"GenericType",
                                      {
                                          recordColumn(u"TypeName", 40, &G::TypeName),
                                          recordColumn(u"TypeText", 255, &G::TypeText),
                                      },
                                      {u"TypeName"}};
    return table;
}

int GenericType::save(zekString& message) {
    if (TypeName.length() == 0) {
        message = u"TypeName cannot be null";
        return 0;
    }
    return recordSave(*this, message);
}
