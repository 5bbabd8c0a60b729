#include "records/core/Category.h"

const RecordTable<Category>& Category::recordTable() {
    using C = Category;
    static const RecordTable<C> table{u"Category",
                                      {
                                          recordColumn(u"CategoryType", 20, &C::CategoryType),
                                          recordColumn(u"Name", 80, &C::Name),
                                          recordColumn(u"BackgroundColor", &C::BackgroundColor, kRecordWhite),
                                          recordColumn(u"ForegroundColor", &C::ForegroundColor, kRecordBlack),
                                          recordColumn(u"SortOrder", &C::SortOrder),
                                      },
                                      {u"Name", u"SortOrder"}};
    return table;
}

int Category::clear() {
    recordResetColumns(*this);
    CategoryType = u"STOCK";
    return 1;
}

int Category::save(zekString& message) {
    if (Name.length() == 0) {
        message = u"Category name is not set";
        return 0;
    }
    if (CategoryType.length() == 0) CategoryType = u"STOCK";
    Category other;
    if (other.loadByNameAndType(Name, CategoryType) && !other.zekuid.equalsNoCase(zekuid)) {
        message = u"Another category with the same name already exists";
        return 0;
    }
    return recordSave(*this, message);
}
