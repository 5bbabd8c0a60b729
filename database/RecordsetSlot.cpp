#include "database/RecordsetSlot.h"

int findColumn(const std::vector<ColumnDescription>& columns, const zekString& name) {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}
