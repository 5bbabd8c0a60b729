// Reservations, floor layout items, product add-ons and modifiers across a real SQLite file.
#include "foundation/dates.h"
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/FloorLayoutItem.h"
#include "records/operations/Modifier.h"
#include "records/operations/ProductAddOn.h"
#include "records/operations/Reservation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Four record types share one fixture because the tests are built alike: save, read the column or
// load again, then compare. Tests that call useLocation go back to location 1 before they check
// rows of that location.
class RestaurantTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<Reservation, FloorLayoutItem, ProductAddOn, Modifier>(); }

    // std::stod throws on text without a number, so an empty column fails the test and is not
    // mistaken for 0.
    double number(const char* table, const zekString& zekuid, const char* column) {
        return std::stod(db.column(table, zekuid, column));
    }

    // Stores an item under the location in force at the time of the call. It uses EXPECT because a
    // fatal ASSERT needs a function that returns void, so after a failed save the item is still
    // returned.
    FloorLayoutItem savedItem(const char16_t* name, const char16_t* action) {
        FloorLayoutItem item;
        item.Name = name;
        item.ActionName = action;
        zekString message;
        EXPECT_EQ(item.save(message), 1) << utf8(message);
        return item;
    }

    // The parameters go from the outside in: set, group, then the add-on itself. A set may hold
    // several groups, and the same group name may occur in several sets, so the two together
    // identify a group.
    ProductAddOn savedAddOn(const char16_t* set, const char16_t* group, const char16_t* name, int multi = 0) {
        ProductAddOn addOn;
        addOn.ProductAddOnName = set;
        addOn.GroupName = group;
        addOn.AddOnName = name;
        addOn.IsMultiSelect = multi;
        zekString message;
        EXPECT_EQ(addOn.save(message), 1) << utf8(message);
        return addOn;
    }

    RecordTestDatabase db;
};

// ---- Reservation ----

TEST_F(RestaurantTest, ReservationStartsTodayAndChecksDateBeforeName) {
    zekString today;
    todayYmd(today);
    // A new reservation already has a date and so passes the first check of save. That is why the
    // cases below blank the date themselves.
    Reservation fresh;
    EXPECT_EQ(utf8(fresh.ReservationDate), utf8(today));
    EXPECT_EQ(utf8(fresh.ReservedOn), utf8(today));
    EXPECT_EQ(utf8(fresh.ReservationStatus), "Active");
    EXPECT_EQ(fresh.ReservationCount, 0);

    struct Case {
        const char16_t* date;
        const char16_t* name;
        const char* message;
    };
    // The first case lacks both values and must report the date. The name is looked at only once a
    // date is present.
    for (const Case& c : std::vector<Case>{{u"", u"", "Reservation Date is not set"},
                                           {u"", u"Smith", "Reservation Date is not set"},
                                           {u"20240510", u"", "Reservation Name is not set"}}) {
        Reservation reservation;
        reservation.ReservationDate = c.date;
        reservation.ReservationName = c.name;
        zekString message;
        EXPECT_EQ(reservation.save(message), 0) << c.message;
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("Reservation"), 0);
}

TEST_F(RestaurantTest, ReservationRoundTripsAndUpdatesItsOwnRow) {
    Reservation reservation;
    reservation.ReservationDate = u"20240510";
    // Date, time and telephone are text members, so "1930" has to come back exactly as entered.
    reservation.ReservationTime = u"1930";
    reservation.ReservationName = u"Smith";
    reservation.ReservationTelephone = u"555-0100";
    reservation.ReservationCount = 4;
    reservation.ReservedObject = u"Table 7";
    reservation.ReservedBy = u"EMP-1";
    zekString message;
    ASSERT_EQ(reservation.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("Reservation", reservation.zekuid, "ReservationCount"), "4");

    // Changing the status between the saves gives the load below something to tell them apart by:
    // "Seated" can only come from the second save, and the count of 1 shows it updated the row.
    reservation.ReservationStatus = u"Seated";
    ASSERT_EQ(reservation.save(message), 1) << utf8(message);
    EXPECT_EQ(db.count("Reservation"), 1);

    Reservation loaded;
    ASSERT_EQ(loaded.loadByZekuid(reservation.zekuid), 1);
    EXPECT_EQ(utf8(loaded.NativeID), utf8(reservation.NativeID));
    EXPECT_EQ(utf8(loaded.ReservationTime), "1930");
    EXPECT_EQ(utf8(loaded.ReservationName), "Smith");
    EXPECT_EQ(loaded.ReservationCount, 4);
    EXPECT_EQ(utf8(loaded.ReservedObject), "Table 7");
    EXPECT_EQ(utf8(loaded.ReservationStatus), "Seated");
}

// ---- FloorLayoutItem ----

TEST_F(RestaurantTest, FloorItemDefaultsAndRoundTrip) {
    FloorLayoutItem fresh;
    EXPECT_EQ(utf8(colorToText(fresh.BackgroundColor)), "255,255,255");
    EXPECT_EQ(utf8(colorToText(fresh.ForegroundColor)), "0,0,0");
    // One sum covers four defaults: row, column and both spans at 1 give 4. RowSpan is left alone
    // in the item below, and its 1 is checked after loading.
    EXPECT_EQ(fresh.StartRow + fresh.StartColumn + fresh.RowSpan + fresh.ColumnSpan, 4);
    EXPECT_EQ(utf8(fresh.Status), "Available");
    EXPECT_EQ(fresh.GuestCount, 0);

    FloorLayoutItem item;
    item.Name = u"Patio 2";
    // The action name is the key for finding an item and must be unique, while the name is what
    // the item is called. They are set differently here so that a mix-up would show.
    item.ActionName = u"P2";
    item.BackgroundColor = zekColor(10, 20, 30);
    item.ForegroundColor = zekColor(200, 210, 220);
    item.StartRow = 3;
    item.StartColumn = 4;
    item.ColumnSpan = 2;
    item.Status = u"Occupied";
    item.GuestCount = 5;
    item.GuestName = u"Jones";
    item.OrderID = u"ORDER-9";
    zekString message;
    ASSERT_EQ(item.save(message), 1) << utf8(message);
    // A colour is kept as three decimal numbers with commas, red first, so (10, 20, 30) becomes
    // "10,20,30".
    EXPECT_EQ(db.column("FloorLayoutItem", item.zekuid, "BackgroundColor"), "10,20,30");
    EXPECT_DOUBLE_EQ(number("FloorLayoutItem", item.zekuid, "GuestCount"), 5);

    FloorLayoutItem loaded;
    // An item can be found by the order placed on it, and the lookup ignores case.
    ASSERT_EQ(loaded.loadByOrderID(u"order-9"), 1);
    EXPECT_EQ(utf8(loaded.zekuid), utf8(item.zekuid));
    EXPECT_EQ(utf8(colorToText(loaded.ForegroundColor)), "200,210,220");
    EXPECT_EQ(loaded.StartRow, 3);
    EXPECT_EQ(loaded.StartColumn, 4);
    EXPECT_EQ(loaded.RowSpan, 1);
    EXPECT_EQ(loaded.ColumnSpan, 2);
    EXPECT_EQ(loaded.GuestCount, 5);
    EXPECT_EQ(utf8(loaded.GuestName), "Jones");

    // A colour text that is not three numbers of 0 to 255 loads as the reset colour.
    ASSERT_TRUE(db.exec("UPDATE FloorLayoutItem SET BackgroundColor = '300,0,0', ForegroundColor = 'red'"));
    // The object still holds the colours of the earlier load, so white and black prove that this
    // load replaced them. 300 is out of range and "red" is not three numbers; both fall back
    // without failing the load.
    ASSERT_EQ(loaded.loadByActionName(u"p2"), 1);
    EXPECT_EQ(utf8(colorToText(loaded.BackgroundColor)), "255,255,255");
    EXPECT_EQ(utf8(colorToText(loaded.ForegroundColor)), "0,0,0");

    EXPECT_EQ(FloorLayoutItem::deactivate(item.zekuid), 1);
    EXPECT_EQ(loaded.loadByZekuid(item.zekuid), 0);
    EXPECT_EQ(FloorLayoutItem::deactivate(zekString()), 0);
}

TEST_F(RestaurantTest, FloorItemActionNameIsUniqueAmongActiveItemsOfTheLocation) {
    // The setup gives the cases three kinds of taken name: T1 is active here, OLD is deactivated,
    // and BR is active in location 2. Just the first may block a new item.
    FloorLayoutItem first = savedItem(u"Table 1", u"T1");
    FloorLayoutItem retired = savedItem(u"Old", u"OLD");
    ASSERT_EQ(FloorLayoutItem::deactivate(retired.zekuid), 1);
    // savedItem writes to the current location, so it is switched for this one item and set back
    // before the cases run.
    ASSERT_TRUE(db.useLocation("2"));
    savedItem(u"Branch table", u"BR");
    ASSERT_TRUE(db.useLocation("1"));

    struct Case {
        const char16_t* name;
        const char16_t* action;
        const char* message; // nullptr: saved
    };
    // T1 is refused in either case, while OLD and BR may be used again. The last row shows that a
    // name of three blanks counts as set: just an empty one is refused.
    for (const Case& c : std::vector<Case>{
             {u"", u"X1", "Name is not set"},
             {u"Table", u"", "Action Name is not set"},
             {u"Table", u"T1", "This action name is already assigned to another record"},
             {u"Table", u"t1", "This action name is already assigned to another record"},
             {u"Reused", u"OLD", nullptr},
             {u"Other branch", u"BR", nullptr},
             {u"   ", u"BLANK", nullptr},
         }) {
        FloorLayoutItem item;
        item.Name = c.name;
        item.ActionName = c.action;
        zekString message;
        EXPECT_EQ(item.save(message), c.message ? 0 : 1) << utf8(item.ActionName);
        EXPECT_EQ(utf8(message), c.message ? c.message : "") << utf8(item.ActionName);
    }

    // Saved again under its own name, also typed in other case.
    first.ActionName = u"t1";
    first.GuestCount = 2;
    zekString message;
    // The first item already owns this action name. The check must leave out the record's own row,
    // or no item could be saved twice.
    EXPECT_EQ(first.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("FloorLayoutItem", first.zekuid, "ActionName"), "t1");
}

TEST_F(RestaurantTest, DefaultFloorIsATenByTenGridOnlyWhenTheLocationHasNoActiveItem) {
    zekString message;
    ASSERT_EQ(FloorLayoutItem::saveDefaultFloor(message), 1) << utf8(message);
    ASSERT_EQ(db.count("FloorLayoutItem"), 100);
    // Items are numbered from 1 along the rows, but rows and columns count from 0. Number n
    // therefore stands at row (n - 1) / 10 and column (n - 1) % 10: 55 gives 54, so row 5 and
    // column 4, and 100 gives row 9 and column 9.
    struct Cell {
        const char* name;
        int row;
        int column;
    };
    // The chosen cells are the two corners of the first row, the wrap to the second, one in the
    // middle and the last. Swapped rows and columns would be caught by 10, 11 and 55.
    for (const Cell& cell :
         std::vector<Cell>{{"1", 0, 0}, {"10", 0, 9}, {"11", 1, 0}, {"55", 5, 4}, {"100", 9, 9}}) {
        FloorLayoutItem item;
        zekString action;
        action.assignUtf8(cell.name);
        // The action name of a default item is its number, the same text as its name, so the
        // number is enough to find it.
        ASSERT_EQ(item.loadByActionName(action), 1) << cell.name;
        EXPECT_EQ(utf8(item.Name), cell.name);
        EXPECT_EQ(item.StartRow, cell.row) << cell.name;
        EXPECT_EQ(item.StartColumn, cell.column) << cell.name;
        EXPECT_EQ(item.RowSpan * item.ColumnSpan, 1);
        EXPECT_EQ(utf8(colorToText(item.BackgroundColor)), "255,255,255");
        EXPECT_EQ(utf8(colorToText(item.ForegroundColor)), "0,0,0");
        EXPECT_EQ(utf8(item.Status), "Available");
    }

    // The call returns 1 although the floor is already there, so 1 does not mean that rows were
    // added. Calling it repeatedly is harmless to the count.
    ASSERT_EQ(FloorLayoutItem::saveDefaultFloor(message), 1);
    EXPECT_EQ(db.count("FloorLayoutItem"), 100);

    // Another location gets a floor of its own; an item kept active keeps the floor as it is.
    ASSERT_TRUE(db.useLocation("2"));
    savedItem(u"Bar", u"BAR");
    ASSERT_EQ(FloorLayoutItem::saveDefaultFloor(message), 1);
    // The 100 items of location 1 plus the single bar item. One active item is enough to keep the
    // grid from being laid out.
    EXPECT_EQ(db.count("FloorLayoutItem"), 101);

    // A deactivated floor is laid out again.
    ASSERT_TRUE(db.useLocation("1"));
    ASSERT_TRUE(db.exec("UPDATE FloorLayoutItem SET isactive = 'N' WHERE locationid = '1'"));
    ASSERT_EQ(FloorLayoutItem::saveDefaultFloor(message), 1) << utf8(message);
    // Filtering by state and location keeps the deactivated items and the bar item of location 2
    // out of the count, which a plain count of the table could not do.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM FloorLayoutItem WHERE isactive = 'Y' AND locationid = '1'"),
              "100");
}

TEST_F(RestaurantTest, DefaultFloorWithoutItsTableIsReported) {
    // Without the table the layout has to fail. The test asks just for a return of 0 and some
    // message, so the wording may change freely.
    ASSERT_TRUE(db.exec("DROP TABLE FloorLayoutItem"));
    zekString message;
    EXPECT_EQ(FloorLayoutItem::saveDefaultFloor(message), 0);
    EXPECT_GT(message.length(), 0);
}

// ---- ProductAddOn ----

TEST_F(RestaurantTest, AddOnChecksGroupThenNameAndStoresPriceAndFlags) {
    struct Case {
        const char16_t* group;
        const char16_t* name;
        const char* message;
    };
    // The first case lacks both names and must report the group. The set name is left empty in
    // these cases and is never complained about.
    for (const Case& c : std::vector<Case>{{u"", u"", "Group Name is not set"},
                                           {u"", u"Bacon", "Group Name is not set"},
                                           {u"Toppings", u"", "AddOn Name is not set"}}) {
        ProductAddOn addOn;
        addOn.GroupName = c.group;
        addOn.AddOnName = c.name;
        zekString message;
        EXPECT_EQ(addOn.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }

    // Holds the price as entered next to the price expected in the column, since the save rounds
    // it.
    struct Stored {
        double price;
        double written;
    };
    // Prices are stored with two decimals and a half is rounded up: 0.125, which a double holds
    // exactly, becomes 0.13. 1.5 and 7 pass unchanged.
    for (const Stored& s : std::vector<Stored>{{1.5, 1.5}, {0.125, 0.13}, {7, 7}}) {
        ProductAddOn addOn;
        addOn.GroupName = u"Toppings"; // no set name: not required
        addOn.AddOnName = u"Cheese";
        addOn.AddOnPrice = s.price;
        // Any non-zero value is stored as Y and loads as 1, so the 5 is lost. The default
        // selection flag is not set and must become N.
        addOn.IsMultiSelect = 5;
        zekString message;
        ASSERT_EQ(addOn.save(message), 1) << utf8(message);
        EXPECT_DOUBLE_EQ(number("ProductAddOn", addOn.zekuid, "AddOnPrice"), s.written);
        EXPECT_EQ(db.column("ProductAddOn", addOn.zekuid, "IsMultiSelect"), "Y");
        EXPECT_EQ(db.column("ProductAddOn", addOn.zekuid, "IsDefaultSelection"), "N");

        ProductAddOn loaded;
        ASSERT_EQ(loaded.loadByZekuid(addOn.zekuid), 1);
        // The loaded price is the rounded one, so it can differ from what was entered before the
        // save.
        EXPECT_DOUBLE_EQ(loaded.AddOnPrice, s.written);
        EXPECT_EQ(loaded.IsMultiSelect, 1);
        EXPECT_EQ(loaded.IsDefaultSelection, 0);
    }
}

TEST_F(RestaurantTest, AddOnGroupOperationsTouchOnlyThatGroupOfThatSet) {
    // The apostrophe in the group name, and the double quotes in the new name further down, would
    // break a statement that put the text in without quoting it.
    ProductAddOn a = savedAddOn(u"Pizza", u"Chef's picks", u"Olives");
    ProductAddOn b = savedAddOn(u"Pizza", u"Chef's picks", u"Anchovies");
    ProductAddOn c = savedAddOn(u"Pizza", u"Chef's picks", u"Capers");
    // This has the same group name in another set. It must come through both group operations
    // unchanged, which proves that they filter on set and group together.
    ProductAddOn otherSet = savedAddOn(u"Salad", u"Chef's picks", u"Croutons");
    ASSERT_EQ(ProductAddOn::deactivate(c.zekuid), 1);

    // Blank names run no statement.
    EXPECT_EQ(ProductAddOn::updateGroup(u"Pizza", u"   ", u"New", 1), 0);
    EXPECT_EQ(ProductAddOn::updateGroup(u"Pizza", u"Chef's picks", u" ", 1), 0);
    EXPECT_EQ(ProductAddOn::deactivateGroup(u"  ", u"Chef's picks"), 0);
    EXPECT_EQ(ProductAddOn::deactivateGroup(u"Pizza", u"   "), 0);
    // Olives, Anchovies and Croutons are still active, as Capers was deactivated above. The 3
    // shows that the blank calls took no row out of use.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM ProductAddOn WHERE isactive = 'Y'"), "3");

    ASSERT_EQ(ProductAddOn::updateGroup(u"Pizza", u"Chef's picks", u"House \"best\"", 1), 1);
    // The list includes c, which is inactive. The rename and the new flag reach deactivated rows
    // of the group as well, so a group does not end up under two names.
    for (const ProductAddOn* row : {&a, &b, &c}) {
        EXPECT_EQ(db.column("ProductAddOn", row->zekuid, "GroupName"), "House \"best\"");
        EXPECT_EQ(db.column("ProductAddOn", row->zekuid, "IsMultiSelect"), "Y");
    }
    EXPECT_EQ(db.column("ProductAddOn", otherSet.zekuid, "GroupName"), "Chef's picks");
    EXPECT_EQ(db.column("ProductAddOn", otherSet.zekuid, "IsMultiSelect"), "N");

    ProductAddOn found;
    ASSERT_EQ(found.loadByProductAddOnNameAndGroupName(u"pizza", u"house \"BEST\""), 1);
    // Two active rows match and the test does not depend on which one is returned. It may not be
    // c, which carries the same names but is inactive.
    EXPECT_TRUE(found.zekuid == a.zekuid || found.zekuid == b.zekuid);

    ASSERT_EQ(ProductAddOn::deactivateGroup(u"Pizza", u"House \"best\""), 1);
    EXPECT_EQ(found.loadByProductAddOnNameAndGroupName(u"Pizza", u"House \"best\""), 0);
    // group_concat joins the names of the active rows, so the result is the single word only if
    // both remaining pizza add-ons were deactivated and the salad one was not.
    EXPECT_EQ(db.scalar("SELECT group_concat(AddOnName) FROM ProductAddOn WHERE isactive = 'Y'"), "Croutons");
}

TEST_F(RestaurantTest, DistinctAddOnSetNamesOfTheLocation) {
    savedAddOn(u"Pizza", u"Size", u"Small");
    savedAddOn(u"Pizza", u"Size", u"Large");
    savedAddOn(u"Pizza", u"Crust", u"Thin");
    // The set's only add-on is deactivated, yet Burger is expected in the result: the list of
    // names takes in inactive rows.
    ProductAddOn retired = savedAddOn(u"Burger", u"Bun", u"Brioche");
    ASSERT_EQ(ProductAddOn::deactivate(retired.zekuid), 1);
    // An add-on may be saved without a set name, but it must not put an empty entry into the list.
    savedAddOn(u"", u"Loose", u"Extra napkin");
    ASSERT_TRUE(db.useLocation("2"));
    // Saved under location 2, so its set name must be missing when the list is read from location
    // 1.
    savedAddOn(u"Branch only", u"Size", u"Small");
    ASSERT_TRUE(db.useLocation("1"));

    std::vector<std::string> names;
    for (const zekString& name : ProductAddOn::loadDistinctNames()) names.push_back(utf8(name));
    // Sorting makes the comparison independent of the order in which the names are returned. The
    // three pizza rows must have been reduced to one entry.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Burger", "Pizza"}));
}

// ---- Modifier ----

TEST_F(RestaurantTest, ModifierChecksNameThenCategoryAndRoundTrips) {
    struct Case {
        const char16_t* name;
        const char16_t* category;
        const char* message;
    };
    // The first case lacks both values and must report the name; the category is checked after it.
    for (const Case& c : std::vector<Case>{{u"", u"", "Modifier Name is not set"},
                                           {u"", u"CAT-1", "Modifier Name is not set"},
                                           {u"No onions", u"", "Category ID is not set"}}) {
        Modifier modifier;
        modifier.Name = c.name;
        modifier.CategoryID = c.category;
        zekString message;
        EXPECT_EQ(modifier.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }

    Modifier modifier;
    modifier.Name = u"Extra cheese";
    modifier.CategoryID = u"CAT-1";
    // Modifier prices are rounded like add-on prices, with 0.125 stored and loaded again as 0.13.
    modifier.Price = 0.125;
    zekString message;
    ASSERT_EQ(modifier.save(message), 1) << utf8(message);
    EXPECT_DOUBLE_EQ(number("Modifier", modifier.zekuid, "Price"), 0.13);

    Modifier loaded;
    ASSERT_EQ(loaded.loadByZekuid(modifier.zekuid), 1);
    EXPECT_EQ(utf8(loaded.Name), "Extra cheese");
    EXPECT_EQ(utf8(loaded.CategoryID), "CAT-1");
    EXPECT_DOUBLE_EQ(loaded.Price, 0.13);

    EXPECT_EQ(Modifier::deactivate(modifier.zekuid), 1);
    EXPECT_EQ(loaded.loadByZekuid(modifier.zekuid), 0);
    // The object held "Extra cheese" from the load above. The empty name shows that a load which
    // finds nothing clears the record, so old values cannot be mistaken for a result.
    EXPECT_EQ(utf8(loaded.Name), "");
}

} // namespace
