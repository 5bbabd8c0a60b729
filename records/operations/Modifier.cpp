/*
 * Maps a kitchen modifier to its columns and refuses to store one without a name or a category.
 * Both checks run before recordSave, so a refused record never gets that far.
 */
#include "records/operations/Modifier.h"

const RecordTable<Modifier>& Modifier::recordTable() {
    using M = Modifier;
    static const RecordTable<M> table{u"Modifier",
                                      {
                                          recordColumn(u"CategoryID", 40, &M::CategoryID),
                                          recordColumn(u"Name", 60, &M::Name),
                                          recordColumn(u"Price", &M::Price),
                                      },
                                      {}};
    return table;
}

int Modifier::save(zekString& message) {
    // With both fields empty the message names only the Name, because the first failing check
    // returns. Price is not checked, so a free modifier at 0 passes.
    if (Name.length() == 0) {
        message = u"Modifier Name is not set";
        return 0;
    }
    if (CategoryID.length() == 0) {
        message = u"Category ID is not set";
        return 0;
    }
    return recordSave(*this, message);
}
