/*
 * Builds the database schema from one ordered list of steps and decides at start-up whether a
 * stored schema is recent enough. The build runs each step, ignores the single results, and then
 * compares the tables and columns present with the same record descriptions the steps are made
 * from. The floor layout and the version row follow, and on SQLite a commit ends the work.
 * Problems are gathered as lines of one message. The warning function and web address are
 * process-wide settings that the version check reads, so they have to be set before it runs.
 */
#include "records/operations/schemaBuilder.h"

#include "database/IDatabase.h"
#include "records/core/CashTip.h"
#include "records/core/Category.h"
#include "records/core/Consignment.h"
#include "records/core/Customer.h"
#include "records/core/Department.h"
#include "records/core/Employee.h"
#include "records/core/Expense.h"
#include "records/core/GiftCertificate.h"
#include "records/core/InventoryAdjustment.h"
#include "records/core/Layaway.h"
#include "records/core/OrderDetail.h"
#include "records/core/OrderDetailAddOn.h"
#include "records/core/OrderFullfilment.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentGateway.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/ProductComboItem.h"
#include "records/core/ProductCosting.h"
#include "records/core/ProductInventory.h"
#include "records/core/ProductPart.h"
#include "records/core/ProductRentalHistory.h"
#include "records/core/PurchaseOrderDetail.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/QuoteDetail.h"
#include "records/core/QuoteDetailAddOn.h"
#include "records/core/QuoteHeader.h"
#include "records/core/Refund.h"
#include "records/core/Returns.h"
#include "records/core/Supplier.h"
#include "records/core/recordSupport.h"
#include "records/operations/AdminLogin.h"
#include "records/operations/AirtimePayment.h"
#include "records/operations/Appointment.h"
#include "records/operations/AppointmentRequest.h"
#include "records/operations/BusinessSettings.h"
#include "records/operations/CashierShift.h"
#include "records/operations/ClockInOutRecord.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/CommissionsPayment.h"
#include "records/operations/CurrencyDenominations.h"
#include "records/operations/CurrencyType.h"
#include "records/operations/DatabaseVersion.h"
#include "records/operations/EmployeePermissions.h"
#include "records/operations/EmployeeSchedule.h"
#include "records/operations/EmployeeService.h"
#include "records/operations/EmployeeTimeOff.h"
#include "records/operations/FloorLayoutItem.h"
#include "records/operations/FuelPump.h"
#include "records/operations/FuelPurchase.h"
#include "records/operations/FuelSale.h"
#include "records/operations/FuelTank.h"
#include "records/operations/FuelType.h"
#include "records/operations/GasStationPollingSettings.h"
#include "records/operations/GasStationStorePurchase.h"
#include "records/operations/GasStationStoreSale.h"
#include "records/operations/GenericType.h"
#include "records/operations/Modifier.h"
#include "records/operations/PayrollRecord.h"
#include "records/operations/ProductAddOn.h"
#include "records/operations/Promotion.h"
#include "records/operations/RepairOrder.h"
#include "records/operations/Reservation.h"
#include "records/operations/SMSCarrier.h"
#include "records/operations/TaxPayment.h"
#include "records/operations/TaxRate.h"
#include "records/operations/TenderInfo.h"

#include <vector>

namespace {

// The label translation tables. The language settings and the label editor read and write them
// through record sets only; they have no record class.
struct LanguageSettingsTable {
    // The struct has no fields, so its columns are declared by name and length alone. Together
    // with createSchema this is what step() asks of a type, which lets a table without a record
    // class join the build.
    static const RecordTable<LanguageSettingsTable>& recordTable() {
        using L = LanguageSettingsTable;
        static const RecordTable<L> table{u"language_settings",
                                          {
                                              recordSchemaColumn<L>(u"language_name", 40),
                                              recordSchemaColumn<L>(u"is_right_to_left", 1),
                                              recordSchemaColumn<L>(u"date_format", 20),
                                          },
                                          {}};
        return table;
    }
    static int createSchema(IDatabase* db) { return recordCreateSchema<LanguageSettingsTable>(db); }
};

struct LanguageDictionaryTable {
    static const RecordTable<LanguageDictionaryTable>& recordTable() {
        using L = LanguageDictionaryTable;
        static const RecordTable<L> table{u"language_dictionary",
                                          {
                                              recordSchemaColumn<L>(u"label", 255),
                                              recordSchemaColumn<L>(u"translation", 255),
                                              recordSchemaColumn<L>(u"english", 255),
                                              recordSchemaColumn<L>(u"spanish", 255),
                                              recordSchemaColumn<L>(u"french", 255),
                                              recordSchemaColumn<L>(u"italian", 255),
                                              recordSchemaColumn<L>(u"german", 255),
                                              recordSchemaColumn<L>(u"arabic", 255),
                                              recordSchemaColumn<L>(u"persian", 255),
                                              recordSchemaColumn<L>(u"turkish", 255),
                                              recordSchemaColumn<L>(u"chinese", 255),
                                              recordSchemaColumn<L>(u"russian", 255),
                                              recordSchemaColumn<L>(u"other", 255),
                                          },
                                          {u"label"}};
        return table;
    }
    static int createSchema(IDatabase* db) { return recordCreateSchema<LanguageDictionaryTable>(db); }
};

// A table that a build step must leave behind, with the columns it must have.
struct ExpectedTable {
    zekString name;
    std::vector<zekString> columns;
};

// Takes the names from the description of R itself, so the check follows when a column is added
// there. Columns without the kColumnSchema flag are left out and are never reported as missing.
template <class R> ExpectedTable expected() {
    ExpectedTable table;
    table.name = R::recordTable().name;
    for (const RecordColumn<R>& column : R::recordTable().columns)
        if (column.access & kColumnSchema) table.columns.push_back(column.name);
    return table;
}

// One createSchema call and the tables it makes (three groups make their line tables too).
struct SchemaStep {
    // Its result is not looked at during the build; the table list below is what decides success.
    int (*create)(IDatabase*);
    std::vector<ExpectedTable> tables;
};

// Only R's createSchema is called; the types in Lines are just expected to exist afterwards. For
// example, step<PurchaseOrderHeader, PurchaseOrderDetail>() makes one call and expects two tables,
// while step<Customer>() makes one call and expects one. A type may be named in Lines only if R's
// createSchema makes its table too, or the build reports it missing.
template <class R, class... Lines> SchemaStep step() {
    return SchemaStep{&R::createSchema, {expected<R>(), expected<Lines>()...}};
}

// The fixed order of the build.
const std::vector<SchemaStep>& schemaSteps() {
    // Built on the first call and shared by the creating loop and the check. A table that is not
    // listed here is neither created nor verified by the build.
    static const std::vector<SchemaStep> steps{
        step<AdminLogin>(),
        step<BusinessSettings>(),
        step<GenericType>(),
        step<CurrencyDenominations>(),
        step<CurrencyType>(),
        step<Employee>(),
        step<EmployeePermissions>(),
        step<Customer>(),
        step<Supplier>(),
        step<OrderHeader, OrderDetail, OrderDetailAddOn>(),
        step<QuoteHeader, QuoteDetail, QuoteDetailAddOn>(),
        step<Returns>(),
        step<OrderFullfilment>(),
        step<Category>(),
        step<Department>(),
        step<Product>(),
        step<ProductPart>(),
        step<ProductInventory>(),
        step<ProductAddOn>(),
        step<ProductComboItem>(),
        step<ProductCosting>(),
        step<Modifier>(),
        step<InventoryAdjustment>(),
        step<ProductRentalHistory>(),
        step<Consignment>(),
        step<TaxRate>(),
        step<Appointment>(),
        step<AppointmentRequest>(),
        step<EmployeeSchedule>(),
        step<PaymentMethod>(),
        step<OrderPayment>(),
        step<Refund>(),
        step<PurchaseOrderHeader, PurchaseOrderDetail>(),
        step<Reservation>(),
        step<DatabaseVersion>(),
        step<FloorLayoutItem>(),
        step<Expense>(),
        step<FuelType>(),
        step<FuelTank>(),
        step<FuelPump>(),
        step<FuelSale>(),
        step<FuelPurchase>(),
        step<GasStationPollingSettings>(),
        step<GasStationStoreSale>(),
        step<GasStationStorePurchase>(),
        step<TenderInfo>(),
        step<CollectedTax>(),
        step<AirtimePayment>(),
        step<RepairOrder>(),
        step<CashierShift>(),
        step<ClockInOutRecord>(),
        step<SMSCarrier>(),
        step<PayrollRecord>(),
        step<Layaway>(),
        step<CashTip>(),
        step<GiftCertificate>(),
        step<EmployeeTimeOff>(),
        step<PaymentGateway>(),
        step<Promotion>(),
        step<EmployeeService>(),
        step<TaxPayment>(),
        step<CommissionsPayment>(),
        // Written by the language settings and the label editor.
        step<LanguageSettingsTable>(),
        step<LanguageDictionaryTable>(),
    };
    return steps;
}

// Appends a line to the build's report.
void report(zekString& message, const zekString& line) {
    // The line break goes in front of every line but the first, so the message neither starts nor
    // ends with an empty line.
    if (message.length() > 0) message.append(u"\n");
    message.append(line);
}

// Every table and column that the steps should have left; each one missing goes into the
// message. 1 when nothing is missing.
int verifyTables(IDatabase* db, zekString& message) {
    int complete = 1;
    bool asked = false;
    // Declared outside the loops because it is filled at most once and then repeated in the line
    // of each missing table that follows.
    zekString reason;
    for (const SchemaStep& s : schemaSteps()) {
        for (const ExpectedTable& table : s.tables) {
            std::vector<ColumnDescription> present;
            db->getColumnNames(table.name, present);
            // An empty column list is taken to mean that the table does not exist.
            if (present.empty()) {
                // The engine's reason goes with the lines (it tells a read-only file from a full
                // disk): the step's own error is that of its last statement, so the first missing
                // table is asked for once more.
                if (!asked) {
                    asked = true;
                    // Should this second attempt succeed, the reason stays empty and the table is
                    // still reported, since the columns that its step adds have not been checked.
                    // The build then counts as incomplete.
                    if (!db->createTable(table.name)) db->getLastError(reason);
                }
                report(message, u"Table " + table.name + u" could not be created" +
                                    (reason.length() > 0 ? u": " + reason : zekString()));
                complete = 0;
                // Without this, a missing table would also bring one line for each of its columns.
                continue;
            }
            for (const zekString& column : table.columns) {
                if (findColumn(present, column) < 0) {
                    report(message,
                           u"Column " + column + u" of table " + table.name + u" could not be added");
                    complete = 0;
                }
            }
        }
    }
    return complete;
}

// The restaurant floor of the application's database: the default grid when its current
// location has no active item. Nothing to seed without an application database.
int seedFloorLayout(zekString& message) {
    if (!getRecordDatabase()) return 1;
    zekString reason;
    // Works on the application's own database, which need not be the one being built.
    if (FloorLayoutItem::saveDefaultFloor(reason)) return 1;
    report(message, reason);
    return 0;
}

// Turns the output parameter into a result, so that the error text can be joined straight into a
// report line.
zekString lastError(IDatabase* db) {
    zekString text;
    db->getLastError(text);
    return text;
}

// Returns a reference to the static, so the same function serves for reading and for setting; the
// value is null until one is installed.
SchemaWarningFunction& warningFunction() {
    static SchemaWarningFunction function = nullptr;
    return function;
}

zekString& webAddress() {
    static zekString address;
    return address;
}

void warn(const zekString& text, const zekString& title) {
    // With no function installed the text is dropped, and the caller of the version check has only
    // its return value to go by.
    if (warningFunction()) warningFunction()(text, title);
}

} // namespace

// For callers that need only the result; the reasons are discarded.
int createDatabaseSchema(IDatabase* database) {
    zekString ignored;
    return createDatabaseSchema(database, ignored);
}

int createDatabaseSchema(IDatabase* database, zekString& message) {
    // Clears what the caller passed in. Since each later report comes with a result of 0, the
    // message is empty whenever the build returns 1.
    message = zekString();
    if (!database) {
        message = u"No database to build the schema on";
        return 0;
    }
    // One transaction on SQLite keeps the build fast; the other engines take each statement alone.
    const bool sqlite = database->GetConnectionType() == kConnectionSqlite;
    // If the transaction cannot be started, the build still runs, statement by statement, and the
    // commit and rollback below are skipped.
    const bool inTransaction = sqlite && database->beginTransaction();

    // Statements for what already exists fail on every rebuild; the outcome is checked at the end.
    for (const SchemaStep& s : schemaSteps()) s.create(database);

    // Has to come after all the steps and before the version row, which depends on its outcome. It
    // runs inside the open transaction and so sees tables that are not committed yet.
    int built = verifyTables(database, message);
    // Runs even when tables are missing, so that its own reason joins the report; it can lower the
    // result but never raise it.
    if (!seedFloorLayout(message)) built = 0;
    // While built is 0, writeVersion is not called at all, so an older version row keeps its value
    // and the next version check still finds the database outdated.
    if (built && !DatabaseVersion::writeVersion(database, kProgramVersion)) {
        report(message, u"The schema version could not be recorded: " + lastError(database));
        built = 0;
    }
    // What was added stays even when something is missing: a later build adds the rest.
    if (inTransaction && !database->commitTransaction()) {
        // The error text is read before the rollback, because a further call on the database could
        // replace it.
        report(message, u"The schema could not be committed: " + lastError(database));
        // A refused commit leaves the transaction open.
        database->rollbackTransaction();
        built = 0;
    }
    return built;
}

void addMissingIndexes(IDatabase* database) {
    // The results are not looked at: an index that cannot be made does not keep the others from
    // being tried.
    recordCreateIndexes<OrderDetail>(database);
    recordCreateIndexes<OrderDetailAddOn>(database);
    recordCreateIndexes<OrderPayment>(database);
}

int checkDatabaseVersion(const zekString& programVersion) {
    zekString stored;
    DatabaseVersion::readVersion(getRecordDatabase(), stored);
    // Text that is no number counts as -1. With program version 2.46 and nothing stored the
    // difference is 3.46, so a database without a readable version is treated as outdated.
    double difference = programVersion.toDouble(-1) - stored.toDouble(-1);
    // The limit lies just under one hundredth because 2.46 - 2.45 comes out slightly below 0.01 in
    // binary; comparing with 0.01 itself would miss that step.
    if (difference > 0.009) {
        warn(u"Your database is outdated. Click OK to rebuild the database.", u"Warning");
        return 0;
    }
    // A stored 2.47 against program version 2.46 gives about -0.01: the user is warned, but the
    // result is still 1 and the database is used as it is.
    if (difference < -0.009) {
        warn(u"You are using an older version of the software, please download the latest update from\nour "
             u"website at " +
                 webAddress(),
             u"You are running an older version of the software");
    }
    return 1;
}

// Replaces the function set before; passing null switches the warnings off again.
void setSchemaWarningFunction(SchemaWarningFunction function) {
    warningFunction() = function;
}

// Until this is called the address is empty, and the warning about an older program ends without
// one.
void setSchemaWebAddress(const zekString& address) {
    webAddress() = address;
}
