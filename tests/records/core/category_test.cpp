// Categories and departments across a real SQLite file.
#include "records/core/Category.h"
#include "records/core/Department.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs Category and Department saves, loads and deactivations against a database and checks both
// the return codes and the stored text. A save returns 1 when a row is written, or 0 with the
// reason in message. Name clashes are looked for among active rows with case ignored, so the tests
// save a first record, get a twin refused, deactivate the first and save the same twin again.
// gtest builds a new fixture for each test, and SetUp must create the two tables before a record
// is saved.
class CategoryTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<Category, Department>(); }

    Category category(const char16_t* name, const char16_t* type) {
        Category c;
        c.Name = name;
        c.CategoryType = type;
        return c;
    }

    RecordTestDatabase db;
};

TEST_F(CategoryTest, CategoryNamesAreUniquePerType) {
    Category none = category(u"", u"STOCK");
    zekString message;
    EXPECT_EQ(none.save(message), 0);
    EXPECT_EQ(utf8(message), "Category name is not set");

    // The type is left empty here; save fills in STOCK on the object as well as in the row.
    Category drinks = category(u"Drinks", u"");
    drinks.SortOrder = 3;
    drinks.BackgroundColor = zekColor(0, 128, 255);
    ASSERT_EQ(drinks.save(message), 1) << utf8(message);
    EXPECT_EQ(utf8(drinks.CategoryType), "STOCK");
    EXPECT_EQ(db.column("Category", drinks.zekuid, "CategoryType"), "STOCK");
    EXPECT_EQ(db.column("Category", drinks.zekuid, "BackgroundColor"), "0,128,255");
    EXPECT_EQ(db.column("Category", drinks.zekuid, "SortOrder"), "3");

    Category modifier = category(u"Drinks", u"MODIFIER");
    EXPECT_EQ(modifier.save(message), 1) << "another type may use the name";
    // Name and type both differ from the stored row only in case, and the save is still refused.
    Category twin = category(u"DRINKS", u"stock");
    EXPECT_EQ(twin.save(message), 0);
    EXPECT_EQ(utf8(message), "Another category with the same name already exists");

    // The object has its zekuid from the first save, so the name check has to pass over its own
    // row or no category could be saved twice.
    drinks.SortOrder = 4;
    EXPECT_EQ(drinks.save(message), 1) << "a category keeps its own name";

    Category found;
    ASSERT_EQ(found.loadByNameAndType(u"drinks", u"STOCK"), 1);
    EXPECT_EQ(found.zekuid, drinks.zekuid);
    EXPECT_EQ(found.SortOrder, 4);
    EXPECT_EQ(utf8(colorToText(found.BackgroundColor)), "0,128,255");

    EXPECT_EQ(Category::deactivate(u""), 0);
    EXPECT_EQ(Category::deactivate(drinks.zekuid), 1);
    EXPECT_EQ(found.loadByZekuid(drinks.zekuid), 0);
    EXPECT_EQ(twin.save(message), 1) << "a deactivated name is free again";
}

TEST_F(CategoryTest, CategoryWithoutStoredColoursLoadsTheDefaults) {
    Category c = category(u"Bare", u"STOCK");
    c.BackgroundColor = zekColor(1, 1, 1);
    c.ForegroundColor = zekColor(2, 2, 2);
    zekString message;
    ASSERT_EQ(c.save(message), 1);
    // Neither an empty text nor a word reads as three numbers, so the load falls back to white
    // behind black instead of keeping 1,1,1 and 2,2,2.
    ASSERT_TRUE(db.exec("UPDATE Category SET BackgroundColor = '', ForegroundColor = 'blue'"));
    Category back;
    ASSERT_EQ(back.loadByZekuid(c.zekuid), 1);
    EXPECT_EQ(utf8(colorToText(back.BackgroundColor)), "255,255,255");
    EXPECT_EQ(utf8(colorToText(back.ForegroundColor)), "0,0,0");
    Category fresh;
    EXPECT_EQ(utf8(fresh.CategoryType), "STOCK");
}

TEST_F(CategoryTest, DepartmentNamesAreUniqueAmongActiveRows) {
    Department d;
    zekString message;
    EXPECT_EQ(d.validateAndSave(message), 0);
    EXPECT_EQ(utf8(message), "Department name is not set");

    d.Name = u"Hardware";
    d.Location = u"Aisle 4";
    ASSERT_EQ(d.validateAndSave(message), 1);
    Department twin;
    twin.Name = u"hardware";
    EXPECT_EQ(twin.validateAndSave(message), 0);
    EXPECT_EQ(utf8(message), "Another department with the same name already exists");
    // Changing only the location must not trip over the department's own name.
    d.Location = u"Aisle 5";
    EXPECT_EQ(d.validateAndSave(message), 1);

    Department found;
    ASSERT_EQ(found.loadByName(u"HARDWARE"), 1);
    EXPECT_EQ(utf8(found.Location), "Aisle 5");

    EXPECT_EQ(Department::deactivate(u""), 0);
    EXPECT_EQ(Department::deactivate(d.zekuid), 1);
    EXPECT_EQ(twin.validateAndSave(message), 1);
    // Deactivating keeps the row: the count is the inactive first department plus the twin, whose
    // refused save had written nothing.
    EXPECT_EQ(db.count("Department"), 2);
}

} // namespace
