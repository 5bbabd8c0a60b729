/*
 * Shows the cellular edition's working lists, airtime payments above and repair orders below, with
 * tool bars and look-up fields that decide what they hold. Both lists go through one loader that
 * takes a table, a condition and optional look-up texts, and that remembers those arguments once
 * the query has run, so a later reload shows the same view. The lists are first filled while the
 * object is constructed. After that, tool bar commands, the find buttons and mouse events on a row
 * open other screens or load the lists again.
 */
#include "app/shell/dashboards/App_Dashboard_Cellphone.h"

#include "app/shell/RecordSelector.h"
#include "app/shell/screenServices.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/paths.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/grids/zekGrid.h"
#include "ui/windowing/zekApplication.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

zekString imagePath(const char16_t* file) {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

struct GridColumn {
    const char16_t* name;
    const char16_t* caption;
    int width;
    int alignment;
    int type;
};

void addColumns(zekGridMemory& grid, std::initializer_list<GridColumn> columns) {
    for (const GridColumn& c : columns) grid.addColumn(c.name, c.caption, c.width, c.alignment, 0, c.type);
}

// What one list is read from and how its rows are put into the grid.
struct ListQuery {
    // Goes into the SQL text as it stands, as do the conditions, so it has to be a constant from
    // the code.
    const char16_t* table;
    const char16_t* openTitle;
    const char16_t* finishedTitle;
    // Grid column and result column, in the order they are set.
    std::vector<std::pair<const char16_t*, const char16_t*>> cells;
    // A money column: SQLite hands a decimal back without its trailing zeros ("25", "25.5").
    const char16_t* moneyColumn = nullptr;
};

// Rewrites just the money column: "25.5" becomes "25.50". An empty value stays empty instead of
// turning into an amount of zero.
zekString cellText(const ListQuery& list, const char16_t* column, const zekString& value) {
    if (list.moneyColumn == nullptr || zekString(column) != list.moneyColumn || value.length() == 0)
        return value;
    return zekString::fromDouble(value.toDouble(), 2);
}

// The arguments a list was last loaded with, so that a reload repeats its view.
struct Remembered {
    // References to the dashboard's own fields, so loadList writes the new arguments straight into
    // them.
    int& flag;
    zekString& imei;
    zekString& telephone;
};

// Fills the grid from the table's rows joined with their customers and remembers the arguments;
// a query that does not run leaves grid and arguments as they were. The look-up texts are bound
// values, never SQL.
void loadList(zekGridMemory& grid, const ListQuery& list, const zekString& firstCondition, int finished,
              const zekString& imei, const zekString& telephone, Remembered remembered) {
    // With no database, or one that is not a zekDatabase, there is no connection and the list
    // stays as it is.
    auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
    NativeConnection* connection = db ? db->getNativeConnection() : nullptr;
    if (!connection) return;
    const zekString table = list.table;
    // The inner join drops rows whose customer does not exist. The conditions passed in use bare
    // column names, so such a column may exist in just one of the two tables; a name found in both
    // would be ambiguous.
    SqlStatement query(u"SELECT Customer.Name AS CustomerName, " + table + u".* FROM " + table +
                       u" INNER JOIN Customer ON Customer.zekuid = " + table + u".CustomerID WHERE " +
                       firstCondition);
    // Values must be pushed in the order of their question marks: IMEI, telephone, location. With
    // telephone "5551" alone the values are "%5551%" and then the location id.
    if (imei.length() > 0) {
        query.text.append(u" AND " + table + u".IMEI LIKE ?");
        query.values.push_back(SqlValue::ofText(u"%" + imei + u"%"));
    }
    if (telephone.length() > 0) {
        query.text.append(u" AND " + table + u".Telephone LIKE ?");
        query.values.push_back(SqlValue::ofText(u"%" + telephone + u"%"));
    }
    // Newest first matters for the row limit as well: when there are more rows than kRowLimit, the
    // oldest are the ones left out.
    query.text.append(u" AND " + table + u".locationid = ? ORDER BY " + table + u".EntryDate DESC");
    query.values.push_back(SqlValue::ofText(db->getLocationId()));

    // Repainting is off while the rows are exchanged. Both ways out below turn it on again, and a
    // new early return must do so too.
    grid.setRepaintEnabled(0);
    ReadOnlyCursor cursor;
    if (!cursor.open(connection, db->GetConnectionType(), query)) {
        grid.setRepaintEnabled(1);
        return;
    }
    remembered.flag = finished;
    remembered.imei = imei;
    remembered.telephone = telephone;
    grid.setTitle(finished ? list.finishedTitle : list.openTitle);
    grid.removeAllRows();
    int count = 0;
    // The limit is tested first, so no row is fetched beyond it. A row the grid refuses is skipped
    // and does not count.
    while (count < App_Dashboard_Cellphone::kRowLimit && cursor.moveNext()) {
        const std::int64_t row = grid.addRow(0);
        if (row < 0) continue;
        for (const auto& [column, field] : list.cells)
            grid.setValue(row, column, cellText(list, column, cursor.getFieldValue(field)));
        ++count;
    }
    cursor.close();
    // Each added row took the selection; the newest comes first.
    grid.selectRow(0);
    grid.setRepaintEnabled(1);
}

// The name is put into the payment conditions. Without a database the fallback just completes the
// text, since loadList then returns before running it.
zekString lengthFunction() {
    IDatabase* db = getApplication().getDatabase();
    return db ? db->getLengthFunctionName() : zekString(u"LENGTH");
}

} // namespace

// Runs before the front screen can call setCustomerDashboard, so nothing in these two steps may
// use customerDashboard.
App_Dashboard_Cellphone::App_Dashboard_Cellphone() {
    buildComponents();
    layout();
}

App_Dashboard_Cellphone::~App_Dashboard_Cellphone() = default;

// Gives 0 and an empty id both when no front screen is set and when it has no customer selected.
int App_Dashboard_Cellphone::getSelectedCustomerId(zekString& id) {
    return selectedCustomerId(customerDashboard, id);
}

void App_Dashboard_Cellphone::buildComponents() {
    auto button = [](zekToolBar& bar, const char16_t* caption, int command, const char16_t* image) {
        bar.addButton(caption, command, imagePath(image), 1, 2, 0);
    };
    button(viewToolBar, u"Processed Payments", kProcessedPayments, u"processed.gif");
    button(viewToolBar, u"Unprocessed Payments", kUnprocessedPayments, u"unprocessed.gif");
    button(viewToolBar, u"Completed Repairs", kCompletedRepairs, u"processed.gif");
    button(viewToolBar, u"Queued Repairs", kQueuedRepairs, u"unprocessed.gif");
    button(actionToolBar, u"Airtime Payment", kAirtimePayment, u"payment.gif");
    button(actionToolBar, u"Repair", kRepair, u"repair.gif");
    button(actionToolBar, u"Sale", kSale, u"order.gif");
    button(actionToolBar, u"Edit Order", kEditOrder, u"edit.gif");
    button(actionToolBar, u"Select Order", kSelectOrder, u"select.gif");
    viewToolBar.setActionHandler(this);
    actionToolBar.setActionHandler(this);

    imeiField.setHint(u"IMEI");
    telephoneField.setHint(u"Telephone#");
    findImeiButton.setText(u"Find IMEI");
    findTelephoneButton.setText(u"Find Telephone");
    for (zekButton* b : {&findImeiButton, &findTelephoneButton}) {
        b->setImage(imagePath(u"find.gif"), 0);
        b->setActionHandler(this);
    }

    // These titles stand until a load succeeds; loadList then sets the title of the view.
    paymentGrid.setTitle(u"U n p r o c e s s e d  A i r t i m e   P a y m e n t s");
    repairGrid.setTitle(u"Q u e u e d   R e p a i r s");
    using zekGridType::Date;
    using zekGridType::Text;
    // Column names are the keys loadList writes by, so they must match the cells of the ListQuery.
    // The itemid column also carries the number that mousePerformed reads back.
    addColumns(paymentGrid, {{u"IMEI", u"IMEI", 2, 4, Text},
                             {u"Telephone", u"Telephone", 2, 4, Text},
                             {u"Description", u"Description", 3, 0, Text},
                             {u"PaymentAmount", u"Payment\nAmount", 2, 2, Text},
                             {u"CustomerName", u"Customer", 2, 0, Text},
                             {u"CarrierReferenceNumber", u"Carrier Reference#", 2, 0, Text},
                             {u"EntryDate", u"Entered On", 2, 4, Date},
                             {u"itemid", u"itemid", 2, 4, Text}});
    addColumns(repairGrid, {{u"IMEI", u"IMEI", 2, 4, Text},
                            {u"Telephone", u"Telephone", 2, 4, Text},
                            {u"Description", u"Description", 3, 0, Text},
                            {u"CustomerName", u"Customer", 3, 0, Text},
                            {u"RepairStatus", u"Repair Status", 2, 4, Text},
                            {u"ReturnedToOwner", u"Returned to Owner", 2, 4, Text},
                            {u"EntryDate", u"Entered On", 2, 4, Date},
                            {u"itemid", u"itemid", 2, 4, Text}});
    for (zekGridMemory* grid : {&paymentGrid, &repairGrid}) {
        grid->setShowRowNumbers(0);
        grid->setMouseHandler(this);
    }
}

void App_Dashboard_Cellphone::layout() {
    // Columns 2 and 4 hold a field above its find button, and the view tool bar spans both of
    // those rows, 30 + 30 = 60, the same height as the action bar.
    for (int width : {FILL, 10, 160, 5, 160}) addColumn(width, -1);
    for (int height : {30, 30, 5, FILL, 5, FILL, 5, 60}) addRow(height, -1);
    add(&viewToolBar, 0, 0, 1, 2);
    add(&imeiField, 2, 0, 1, 1);
    add(&findImeiButton, 2, 1, 1, 1);
    add(&telephoneField, 4, 0, 1, 1);
    add(&findTelephoneButton, 4, 1, 1, 1);
    add(&paymentGrid, 0, 3, 5, 1);
    add(&repairGrid, 0, 5, 5, 1);
    add(&actionToolBar, 0, 7, 5, 1);
    // The first fill needs the grid columns from buildComponents, so layout has to run second.
    loadAirtimePayments(0, zekString(), zekString());
    loadRepairOrders(0, zekString(), zekString());
}

void App_Dashboard_Cellphone::loadAirtimePayments(int processed, const zekString& imei,
                                                  const zekString& telephone) {
    // Built once and kept, since it does not depend on the arguments. The item number and the
    // reference number have other names in the table than in the grid.
    static const ListQuery list{u"AirtimePayment",
                                u"Airtime Payments Requiring Processing With the Carrier",
                                u"Most Recent Processed Airtime Payments",
                                {{u"itemid", u"NativeID"},
                                 {u"IMEI", u"IMEI"},
                                 {u"Telephone", u"Telephone"},
                                 {u"Description", u"Description"},
                                 {u"PaymentAmount", u"PaymentAmount"},
                                 {u"CustomerName", u"CustomerName"},
                                 {u"CarrierReferenceNumber", u"ReferenceNumber"},
                                 {u"EntryDate", u"EntryDate"}},
                                u"PaymentAmount"};
    const zekString length = lengthFunction();
    // A payment counts as processed once it has a reference number; null and an empty text both
    // mean not yet. The outer brackets are needed because loadList appends AND terms: in "A OR B
    // AND C" the AND binds first, so null rows of other locations would slip in.
    const zekString condition = processed
                                    ? u"(ReferenceNumber IS NOT NULL AND " + length + u"(ReferenceNumber)>0)"
                                    : u"(ReferenceNumber IS NULL OR " + length + u"(ReferenceNumber)=0)";
    loadList(paymentGrid, list, condition, processed, imei, telephone,
             {paymentProcessed, paymentImei, paymentTelephone});
}

void App_Dashboard_Cellphone::loadRepairOrders(int completed, const zekString& imei,
                                               const zekString& telephone) {
    // No money column is given, so cellText passes these values on unchanged.
    static const ListQuery list{u"RepairOrder",
                                u"Queued Repairs",
                                u"Most Recent Completed Repairs Which Have Not Been Picked Up",
                                {{u"itemid", u"NativeID"},
                                 {u"IMEI", u"IMEI"},
                                 {u"Telephone", u"Telephone"},
                                 {u"Description", u"Description"},
                                 {u"CustomerName", u"CustomerName"},
                                 {u"RepairStatus", u"RepairStatus"},
                                 {u"ReturnedToOwner", u"ReturnedToOwner"},
                                 {u"EntryDate", u"EntryDate"}}};
    const zekString condition =
        completed ? u"(ReturnedToOwner<>'Y')"
                  : u"(ReturnedToOwner<>'Y' AND (RepairStatus='Not Started' or RepairStatus='In Progress'))";
    loadList(repairGrid, list, condition, completed, imei, telephone,
             {repairCompleted, repairImei, repairTelephone});
}

void App_Dashboard_Cellphone::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const std::int64_t source = event->getSourceId();
    if (source == viewToolBar.getId()) {
        switch (event->getId()) {
        case kProcessedPayments:
            // The view buttons pass empty look-up texts, which ends an earlier search.
            loadAirtimePayments(1, zekString(), zekString());
            break;
        case kUnprocessedPayments:
            loadAirtimePayments(0, zekString(), zekString());
            break;
        case kCompletedRepairs:
            loadRepairOrders(1, zekString(), zekString());
            break;
        case kQueuedRepairs:
            loadRepairOrders(0, zekString(), zekString());
            break;
        default:
            break;
        }
    } else if (source == actionToolBar.getId()) {
        runCommand(static_cast<int>(event->getId()));
    } else if (source == findImeiButton.getId()) {
        findBy(imeiField, 1);
    } else if (source == findTelephoneButton.getId()) {
        findBy(telephoneField, 0);
    }
}

void App_Dashboard_Cellphone::runCommand(int command) {
    switch (command) {
    case kAirtimePayment:
        editionModuleScreens().showAirtimePayment(this, zekString());
        // Reloads whatever the screen answered, while mousePerformed reloads on a nonzero answer
        // only.
        reloadAirtimePayments();
        break;
    case kRepair:
        editionModuleScreens().showRepairOrder(this, zekString());
        reloadRepairOrders();
        break;
    case kSale: {
        zekString orderId;
        salesScreens().newPickupOrder(this, zekString(), orderId, {}, zekString(), zekString());
        break;
    }
    case kEditOrder:
        editOrder();
        break;
    case kSelectOrder:
        selectOrder();
        break;
    default:
        break;
    }
}

void App_Dashboard_Cellphone::editOrder() {
    zekString number;
    // Cancelling and confirming a blank number both end without opening an order.
    if (!zekGetStringDialog::getString(this, u"Order Number:", number, 0,
                                       u"Enter the order number you wish to edit", 2, -1))
        return;
    if (number.length() > 0) salesScreens().openOrderByNumber(this, number);
}

void App_Dashboard_Cellphone::selectOrder() {
    zekString key, text;
    RecordSelector selector;
    // The selector hands back a record key, not an order number, hence openOrder instead of
    // openOrderByNumber.
    if (selector.selectOrder(this, key, text, 1)) salesScreens().openOrder(this, key);
}

void App_Dashboard_Cellphone::findBy(const zekTextField& field, int byImei) {
    const zekString text = field.getText();
    // Short texts are refused before a query runs: "555" brings the message, while "5551" goes on
    // and matches anywhere in the stored value.
    if (text.length() < 4) {
        showErrorMessage(byImei ? u"Please enter at least 4 characters of the IMEI you wish to lookup"
                                : u"Please enter at least 4 digits of the Telephone number you wish to find",
                         zekString());
        return;
    }
    // One of the two texts is left empty, so loadList adds a single LIKE. Both grids are searched
    // and go back to the unprocessed and queued views.
    const zekString imei = byImei ? text : zekString();
    const zekString telephone = byImei ? zekString() : text;
    loadAirtimePayments(0, imei, telephone);
    loadRepairOrders(0, imei, telephone);
}

void App_Dashboard_Cellphone::mousePerformed(MouseEvent* event) {
    if (!event) return;
    const std::int64_t source = event->getSourceId();
    zekGridMemory* grid = source == paymentGrid.getId()  ? &paymentGrid
                          : source == repairGrid.getId() ? &repairGrid
                                                         : nullptr;
    if (!grid) return;
    const std::int64_t row = grid->getSelectedRow();
    // Covers an empty grid and a grid with no selected row.
    if (row < 0 || row >= grid->getRowCount()) return;
    zekString number;
    grid->getValue(row, u"itemid", number);
    if (grid == &paymentGrid) {
        // The reload repeats the remembered view, look-up text included, and puts the selection on
        // the first row.
        if (editionModuleScreens().showAirtimePayment(this, number)) reloadAirtimePayments();
    } else if (editionModuleScreens().showRepairOrder(this, number)) {
        reloadRepairOrders();
    }
}
