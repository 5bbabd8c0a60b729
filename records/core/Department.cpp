#include "records/core/Department.h"

const RecordTable<Department>& Department::recordTable() {
    using D = Department;
    static const RecordTable<D> table{u"Department",
                                      {
                                          recordColumn(u"Location", 80, &D::Location),
                                          recordColumn(u"Name", 80, &D::Name),
                                      },
                                      {u"Name"}};
    return table;
}

int Department::validateAndSave(zekString& message) {
    if (Name.length() == 0) {
        message = u"Department name is not set";
        return 0;
    }
    Department other;
    if (other.loadByName(Name) && !other.zekuid.equalsNoCase(zekuid)) {
        message = u"Another department with the same name already exists";
        return 0;
    }
    return recordSave(*this, message);
}
