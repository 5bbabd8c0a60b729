/*
 * Rebuilds a drop-down from the Employee records, reading them one by one through a recordset
 * handle that is closed at the end.
 */
#include "app/shell/employeeChoices.h"

#include "database/IDatabase.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/windowing/zekApplication.h"

void fillEmployeeChoices(zekComboBox& choices) {
    choices.removeAllItems();
    IDatabase* db = getApplication().getDatabase();
    int handle = 0;
    // The list is already emptied, so without a database or recordset it stays empty instead of
    // keeping old names.
    if (db == nullptr || !db->RecordsetCreate(handle)) return;
    if (db->RecordsetOpen(handle, u"Employee", zekString(), 1) && db->RecordsetMoveFirst(handle)) {
        do {
            zekString zekuid, first, last;
            db->RecordsetGetFieldValue(handle, u"zekuid", zekuid);
            db->RecordsetGetFieldValue(handle, u"FirstName", first);
            db->RecordsetGetFieldValue(handle, u"LastName", last);
            choices.addItem(first + u" " + last, zekuid, 1);
        } while (db->RecordsetMoveNext(handle));
    }
    db->RecordsetClose(handle);
}
