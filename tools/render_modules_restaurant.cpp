// The restaurant's screens: the kitchen board, the table selector, the reservation book, the floor
// designer and the modifiers, over a dining room with open orders, bookings and modifiers.

#include "app/editions/App_KitchenMonitor.h"
#include "app/editions/App_ModifierSelectionDialog.h"
#include "app/editions/App_ModifierSetupDialog.h"
#include "app/editions/App_ReservationsDialog.h"
#include "app/editions/App_RestaurantLayoutDialog.h"
#include "app/editions/App_TableSelectorPanel.h"
#include "app/editions/LayoutItemDialog.h"
#include "app/editions/ReservationDialog.h"
#include "foundation/dates.h"
#include "records/core/Category.h"
#include "records/core/OrderHeader.h"
#include "records/core/Product.h"
#include "records/operations/FloorLayoutItem.h"
#include "records/operations/Modifier.h"
#include "records/operations/Reservation.h"
#include "tools/renderModules.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

#include <string>
#include <vector>

namespace {

// Paints the restaurant screens from a seeded dining room, split into a painter for the room and
// one for the modifiers. The seed switches the application to the restaurant edition before it
// saves anything, then builds up the orders, the table states, the bookings and finally the
// modifier categories with their entries. Both painters run that seed themselves and stop if it
// fails. The modifier dialogs also have to be driven by hand: they are opened, given a category
// through a made-up action event and only then rendered.
struct DiningSeed {
    // Id of the category saved last in seed, which is the one that the modifiers are filed under.
    zekString toppings;
    // Stays false on every early return; seed sets it just before its final return.
    bool ok = false;
};

// Three open orders (one with add-ons, one partly made), a seated table and a reserved one, two
// bookings for today and a category of toppings.
DiningSeed seed(RenderedProgram& program) {
    DiningSeed s;
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRestaurant");
    zekString message;
    // The one product saved here stands behind every order line. The lines differ in name,
    // quantity and add-on, while id, SKU and the price of 11.5 are the same.
    Product burger;
    burger.Name = u"Burger";
    burger.Sku = u"BURGER";
    burger.CategoryID = u"mains";
    burger.Price = 11.5;
    if (!program.saved(burger.save(message), message, "a product")) return s;
    struct Line {
        const char16_t* name;
        double quantity;
        // Null when the line has no add-on.
        const char16_t* addOn;
    };
    const std::vector<std::vector<Line>> orders = {
        {{u"Cheeseburger", 2, u"No onions"}, {u"Fries", 2, nullptr}, {u"Cola", 1, u"No ice"}},
        {{u"Caesar salad", 1, u"Dressing on the side"}, {u"Tomato soup", 3, nullptr}},
        {{u"Fish and chips", 1, nullptr}, {u"Lemonade", 2, nullptr}},
    };
    // Keeps the id of the first order saved, the one with the cheeseburgers, for the table it is
    // seated at.
    zekString seatedOrder;
    for (const std::vector<Line>& lines : orders) {
        OrderHeader order;
        order.CustomerID = u"99999999";
        for (const Line& line : lines) {
            // addLine returns the position of the new line, which is needed to attach the add-on
            // to that line and not to another.
            const int index =
                order.addLine(burger.zekuid, burger.Sku, zekString(), burger.CategoryID, line.name,
                              line.quantity, 11.5, zekString(), 0, 0, 0, 0, u"1", 0, 0, zekString(), u"SALE");
            if (line.addOn) order.addLineAddOn(index, line.addOn, 0);
        }
        if (!program.saved(order.saveWithLines({}, 0, message), message, "an order")) return s;
        // The length test lets the first order through and ignores the later two.
        if (seatedOrder.length() == 0) seatedOrder = order.zekuid;
    }
    // The kitchen has made one of the three soups already.
    program.database().executeSql(
        u"UPDATE OrderDetail SET FullfilledQuantity = 1 WHERE Name = 'Tomato soup'");

    struct Seating {
        const char16_t* table;
        const char16_t* status;
        const char16_t* guest;
        int count;
    };
    for (const Seating& seat :
         {Seating{u"3", u"Occupied", u"Okafor", 4}, Seating{u"7", u"Reserved", u"Lindqvist", 2},
          Seating{u"12", u"Occupied", u"Ito", 3}}) {
        FloorLayoutItem table;
        // Tables are looked up by action name and not created. One that cannot be loaded is passed
        // over and the seed carries on.
        if (!table.loadByActionName(seat.table)) continue;
        table.Status = seat.status;
        table.GuestName = seat.guest;
        table.GuestCount = seat.count;
        // Table 3 alone is linked to an order. Both sides become zekString because comparing the
        // raw pointers would compare addresses and not text.
        if (zekString(seat.table) == zekString(u"3")) table.OrderID = seatedOrder;
        program.saved(table.save(message), message, "a table");
    }

    zekString today;
    // Bookings are dated on the day of the run, so the date in the pictures changes from day to
    // day. Times are four-digit 24-hour text, 1830 for half past six in the evening.
    todayYmd(today);
    struct Booking {
        const char16_t* time;
        const char16_t* name;
        int guests;
        const char16_t* table;
        const char16_t* status;
    };
    // The Lindqvist booking, two guests at table 7, agrees with the reserved table seeded above.
    for (const Booking& b : {Booking{u"1830", u"Lindqvist", 2, u"7", u"Active"},
                             Booking{u"1945", u"Moreau family", 6, u"15", u"Waiting"}}) {
        Reservation r;
        r.ReservationDate = today;
        r.ReservedOn = today;
        r.ReservationTime = b.time;
        r.ReservationName = b.name;
        r.ReservationTelephone = u"555-0142";
        r.ReservationCount = b.guests;
        r.ReservedObject = b.table;
        r.ReservationStatus = b.status;
        if (!program.saved(r.save(message), message, "a booking")) return s;
    }

    // The order of the names matters: each pass overwrites s.toppings, so Toppings has to come
    // last for the modifiers below to land in it.
    for (const char16_t* name : {u"Sauces", u"Toppings"}) {
        Category category;
        category.Name = name;
        category.CategoryType = u"MODIFIER";
        if (!program.saved(category.save(message), message, "a modifier category")) return s;
        s.toppings = category.zekuid;
    }
    for (const auto& [name, price] : {std::pair{u"Bacon", 1.5}, std::pair{u"Cheddar", 0.75},
                                      std::pair{u"Jalapenos", 0.5}, std::pair{u"Fried egg", 1.25}}) {
        Modifier modifier;
        modifier.CategoryID = s.toppings;
        modifier.Name = name;
        modifier.Price = price;
        if (!program.saved(modifier.save(message), message, "a modifier")) return s;
    }
    s.ok = true;
    return s;
}

// Stands in for a click on a category. The item is selected in the list, then the dialog is handed
// an event whose source is the list's id, with the category's id as command and its name as text.
// The dialog must be open first, and actionPerformed is called directly, so the dialog has handled
// the choice when this returns.
void pickCategory(zekDialog& dialog, zekButtonMenu& list, const zekString& id, const zekString& name) {
    list.selectItem(id);
    ActionEvent event;
    event.setSourceId(list.getId());
    event.commandText = id;
    event.firstText = name;
    dialog.actionPerformed(&event);
}

bool paintDiningRoom(RenderedProgram& program, const std::string& folder) {
    if (!seed(program).ok) return false;
    bool ok = true;
    App_KitchenMonitor kitchen;
    // The kitchen board and the table selector are given a fixed size in pixels; the dialogs in
    // this function go through renderDialog without one.
    ok = renderToPng(kitchen, 1200, 700, folder + "/kitchen-monitor.png") && ok;
    App_TableSelectorPanel tables;
    tables.setTitle(u"Diner Seating");
    ok = renderToPng(tables, 1100, 700, folder + "/table-selector.png") && ok;
    App_ReservationsDialog reservations;
    ok = renderDialog(reservations, folder + "/reservations.png") && ok;
    ReservationDialog booking;
    // Repeats the seeded Moreau booking by hand; the form is given no record to load.
    booking.name = u"Moreau family";
    booking.telephone = u"555-0142";
    booking.object = u"15";
    booking.count = u"6";
    booking.time = u"1945";
    booking.status = u"Waiting";
    ok = renderDialog(booking, folder + "/reservation-form.png") && ok;
    App_RestaurantLayoutDialog designer;
    ok = renderDialog(designer, folder + "/floor-designer.png") && ok;
    LayoutItemDialog table;
    table.name = u"Bar 1";
    table.actionName = u"B1";
    table.background = zekColor(120, 60, 30);
    table.foreground = zekColor(255, 255, 255);
    table.columnSpan = 2;
    ok = renderDialog(table, folder + "/floor-table-form.png") && ok;
    return ok;
}

bool paintModifiers(RenderedProgram& program, const std::string& folder) {
    const DiningSeed s = seed(program);
    if (!s.ok) return false;
    bool ok = true;
    App_ModifierSetupDialog setup;
    WindowEvent opening;
    setup.onOpening(opening);
    // The category is picked by id; the name only travels along as the event's text.
    pickCategory(setup, setup.categoryList, s.toppings, u"Toppings");
    ok = renderDialog(setup, folder + "/modifier-setup.png", false) && ok;

    App_ModifierSelectionDialog selection;
    selection.onOpening(opening);
    pickCategory(selection, selection.categoryList, s.toppings, u"Toppings");
    // Presses the first modifier and leaves the loop; an empty grid simply gets no press. The
    // items are copied so that item stays valid even if handling the press changes the grid's own
    // list.
    for (const zekButtonGridItem& item : std::vector<zekButtonGridItem>(selection.modifierGrid.getItems())) {
        ActionEvent press;
        press.setSourceId(selection.modifierGrid.getId());
        press.commandText = item.id;
        // front() needs at least one caption on the item.
        press.firstText = item.captions.front();
        selection.actionPerformed(&press);
        break;
    }
    // The text has to be in the field before the button fires. The picture therefore follows two
    // actions, a modifier pressed in the grid and a custom one typed in.
    selection.nameField.setText(u"Well done");
    selection.addCustomButton.fireAction();
    ok = renderDialog(selection, folder + "/modifier-selection.png", false) && ok;
    return ok;
}

// Both painters are registered while these constants are initialised, before either of them can be
// asked for by label.
const bool diningAdded = addModulesScreenPainter("restaurant-dining-room", paintDiningRoom);
const bool modifiersAdded = addModulesScreenPainter("restaurant-modifiers", paintModifiers);

} // namespace
