/*
 * Shows one day of a gas station's books as seven tables on a single sheet, for the day selected
 * in the calendar. Each loader reads that day's records, sums them by key into groups and writes
 * one line per group. The two fuel tables differ: their lines come from the fuel types, so
 * loadFuelGrades has to run before their loaders, which just zero and refill what is there. Adding
 * or editing an entry goes through a form or list screen, after which the one table concerned is
 * loaded again. The table ids stored by buildContent tie it together, as both loading and the Add
 * and Edit actions go by them.
 */
#include "app/shell/dashboards/App_Dashboard_Gas.h"

#include "app/shell/screenServices.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "foundation/themes.h"
#include "records/core/Expense.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/FuelPurchase.h"
#include "records/operations/FuelSale.h"
#include "records/operations/FuelType.h"
#include "records/operations/GasStationPollingSettings.h"
#include "records/operations/GasStationStorePurchase.h"
#include "records/operations/GasStationStoreSale.h"
#include "records/operations/TenderInfo.h"
#include "ui/windowing/zekApplication.h"

#include <vector>

namespace {

// The kinds go to addColumn, the alignments to labels and columns alike, and the cursors to
// setCursor.
constexpr int kText = 1;
constexpr int kDecimal = 18;
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kWaitCursor = 4;
constexpr int kArrowCursor = 0;

// The day's rows of one key, in the order the first of them was read. Volumes and quantities
// are summed exactly; only the day sheet cuts them to whole numbers when it shows them.
struct DayGroup {
    // Keeps the spelling of the first row read, and later becomes the RowID of the lines made by
    // addGroupRows.
    zekString key;
    // The text of the group's first row (a description or a name).
    zekString text;
    double amount = 0;
    double quantity = 0;
    // A second sum of money, used for collected taxes: amount holds the taxable part and this the
    // tax taken.
    double second = 0;
    // Counts the rows already added, so it is still 0 while the first row is being added.
    int rows = 0;
};

// Reads the rows of the day (dateColumn bound as a value) and sums each into the group of its
// key, compared without regard to case; 0 when the record set could not be opened.
template <class Record, class Add>
int readDayGroups(const char16_t* dateColumn, const zekString& day, zekString Record::*key, Add add,
                  std::vector<DayGroup>& groups) {
    // Cleared before the read, so a failed read leaves the caller with no groups and not with old
    // ones.
    groups.clear();
    std::vector<Record> rows;
    // A day without records is not a failure: the result is then 1 with an empty list, and the
    // caller simply adds no lines.
    if (!recordLoadList(rows, {{dateColumn, day}})) return 0;
    for (const Record& row : rows) {
        DayGroup* group = nullptr;
        for (DayGroup& candidate : groups) {
            // With keys "A1", "a1" and "B2" this gives two groups: "A1" with two rows and "B2"
            // with one. The search is linear, which also keeps the groups in reading order.
            if (candidate.key.equalsNoCase(row.*key)) {
                group = &candidate;
                break;
            }
        }
        if (!group) {
            groups.emplace_back();
            // The address is taken after the vector has grown, since growing may move the elements
            // and leave earlier pointers dangling.
            group = &groups.back();
            group->key = row.*key;
        }
        // The add callback runs before the count goes up. Callbacks that copy a description test
        // rows == 0 to recognise the first row, so swapping these two steps would leave the text
        // empty.
        add(*group, row);
        ++group->rows;
    }
    return 1;
}

zekString money(double value) {
    return zekString::fromDouble(value, 2);
}

// A volume or quantity as stored in its cell: exact, the day sheet shows it cut.
zekString exact(double value) {
    return zekString::fromDouble(value, 6);
}

// Puts each fuel group on the row of the grade mapped to its fuel type id; the ids of no grade
// are named in one warning once the table is complete.
void showFuelGroups(zekComponent& owner, zekMultiGrid& grid, int table, const std::vector<DayGroup>& groups) {
    zekString unmapped;
    for (const DayGroup& group : groups) {
        int row = -1;
        // A group whose id matches no line is left out of the table, and so out of its totals as
        // well; the warning is the only place where it appears.
        if (!grid.findRow(table, u"MappedFuelGradeID", group.key, row)) {
            // The first unmatched id brings the heading with it and each later one adds a line, so
            // ids 4 and 7 end up in one message and not in two.
            unmapped.append(unmapped.length() == 0
                                ? u"The following Fuel Grade ID(s) have not been mapped to fuel types:\n" +
                                      group.key
                                : u"\n" + group.key);
            continue;
        }
        grid.setValue(table, row, u"Volume", exact(group.quantity));
        grid.setValue(table, row, u"Amount", money(group.amount));
    }
    if (unmapped.length() > 0) owner.showErrorMessage(unmapped, u"Warning");
}

void zeroFuelRows(zekMultiGrid& grid, int table) {
    int first = -1, last = -1;
    // Both bounds are included in the loop below. The lines themselves are kept, because they hold
    // the grade mapping that showFuelGroups searches; only the figures are reset, or a grade
    // without records on the new day would still show those of the day before.
    if (!grid.findDataRows(table, first, last)) return;
    for (int row = first; row <= last; ++row) {
        grid.setValue(table, row, u"Volume", u"0");
        grid.setValue(table, row, u"Amount", u"0.00");
    }
}

// One new row per group, keyed by its "RowID".
template <class Cells>
void addGroupRows(zekMultiGrid& grid, int table, const std::vector<DayGroup>& groups, Cells cells) {
    for (const DayGroup& group : groups) {
        const int row = grid.addRow(table, 0, 0);
        // A negative index means that no line was added, so the group is skipped and the rest
        // still go in.
        if (row < 0) continue;
        // Set here for each table filled this way, because editEntries reads it back to know which
        // records a line stands for.
        grid.setValue(table, row, u"RowID", group.key);
        cells(row, group);
    }
}

// A hand entry carries the day and the moment it was typed as its event, so that it is never
// taken for another entry already stored; the journal's own rows carry theirs.
template <class Record> void stampHandEntry(Record& record, const zekString& day) {
    // This is the day shown on the sheet, which need not be the day of typing. The loaders of
    // these records filter on EntryDate, so the new entry turns up on the sheet the user was
    // looking at.
    record.EntryDate = day;
    record.EventDate = day;
    // The clock time is taken even when the day is a past one, so two otherwise equal entries
    // typed at different times of day differ here.
    nowHhmmss(record.EventTime);
}

// Saves a new day-sheet row the way imported rows are saved; a refusal is shown to the user.
template <class Record> int saveHandEntry(zekComponent& owner, Record& record) {
    zekString message;
    int existed = 0;
    if (!record.saveImported(message, existed)) {
        owner.showErrorMessage(message, zekString());
        return 0;
    }
    // saveImported reports success for an entry it already has, so this case needs its own test.
    // It returns 0 like a refusal, and the callers then do not reload the table.
    if (existed) {
        owner.showErrorMessage(u"The same entry is stored already; nothing was added", zekString());
        return 0;
    }
    return 1;
}

} // namespace

App_Dashboard_Gas::App_Dashboard_Gas() {
    buildContent();
    layout();
}

App_Dashboard_Gas::~App_Dashboard_Gas() = default;

void App_Dashboard_Gas::buildContent() {
    // Set while the dashboard is built and not touched by refreshAll, which renews the title of
    // the sheet alone.
    dateLabel.setText(u"Today: " + formatDateForDisplay(calendar.getSelectedDate()) + u"  ");
    dateLabel.setForegroundColor(zekColor(128, 0, 0));
    dateLabel.setAlignment(kRight);
    titleLabel.setText(u"         QuvoGasStation: Back-office Solution");
    titleLabel.setAlignment(kLeft);
    titleLabel.setFont(u"Arial", 14, 0, 0);

    liveMonitorButton.setText(u"Live Monitor");
    liveMonitorButton.setImage(getApplication().getImagesFolder() + pathSeparator() + u"refresh.gif", 0);
    liveMonitorButton.setActionHandler(this);
    // From here on a click on another day arrives in selectionPerformed, and the Add and Edit
    // actions of the sheet arrive in onTableAction.
    calendar.setSelectionHandler(this);
    daySheet.setListener(this);

    daySheet.setTitle(formatDateForDisplay(calendar.getSelectedDate()));
    const int left = daySheet.addGrid(50);
    const int right = daySheet.addGrid(50);
    // One column as handed to addColumn. The name is both the heading and the key by which the
    // loaders write cells, so renaming a column means changing the setValue calls too. The widths
    // of each table add up to 100, as in 50 + 25 + 25 for fuel.
    struct Column {
        const char16_t* name;
        int alignment;
        int width;
        int kind;
        int totalled;
    };
    // editNeedsRow is 0 for the two purchase tables, whose Edit opens the whole day, and 1 for the
    // others, whose Edit needs a line to take the key from. editEntries makes the same
    // distinction, so the two have to change together.
    auto table = [this](int block, const char16_t* title, int editNeedsRow,
                        std::initializer_list<Column> columns) {
        const int id = daySheet.addTable(block, title, 1, 1, editNeedsRow, paletteCaptionColor(),
                                         paletteCaptionTextColor());
        for (const Column& c : columns)
            daySheet.addColumn(id, c.name, c.alignment, c.width, c.kind, c.totalled);
        return id;
    };
    // A named list keeps its elements alive until the end of the method, so both fuel tables can
    // be built from it.
    const std::initializer_list<Column> fuel = {{u"Grade", kLeft, 50, kText, 0},
                                                {u"Volume", kRight, 25, kDecimal, 1},
                                                {u"Amount", kRight, 25, kDecimal, 1}};
    fuelSalesTable = table(left, u"F U E L   S A L E S", 1, fuel);
    fuelPurchasesTable = table(left, u"F U E L   P U R C H A S E S", 0, fuel);
    expensesTable = table(left, u"E X P E N S E S", 1,
                          {{u"Payee", kLeft, 75, kText, 0}, {u"Amount", kRight, 25, kDecimal, 1}});
    storeSalesTable = table(right, u"S T O R E   S A L E S", 1,
                            {{u"POS Code", kLeft, 30, kText, 0},
                             {u"Description", kLeft, 40, kText, 0},
                             {u"Quantity", kRight, 15, kDecimal, 1},
                             {u"Amount", kRight, 15, kDecimal, 1}});
    // Cost/Unit is not totalled, as a sum of unit prices would mean nothing.
    storePurchasesTable = table(right, u"S T O R E   P U R C H A S E S", 0,
                                {{u"POS Code", kLeft, 25, kText, 0},
                                 {u"Description", kLeft, 30, kText, 0},
                                 {u"Quantity", kRight, 15, kText, 0},
                                 {u"Amount", kRight, 15, kDecimal, 1},
                                 {u"Cost/Unit", kRight, 15, kText, 0}});
    tendersTable = table(right, u"T E N D E R   I N F O R M A T I O N", 1,
                         {{u"Tender Type", kLeft, 75, kText, 0}, {u"Amount", kRight, 25, kDecimal, 1}});
    collectedTaxesTable = table(right, u"C O L L E C T E D  T A X E S", 1,
                                {{u"Tax ID", kLeft, 20, kText, 0},
                                 {u"Taxable Amount", kLeft, 40, kDecimal, 1},
                                 {u"Collected Amount", kRight, 40, kDecimal, 1}});
    // Volumes and quantities keep their exact sums in the cells; the totals add those.
    daySheet.setShowsWholeNumbers(fuelSalesTable, u"Volume", 1);
    daySheet.setShowsWholeNumbers(fuelPurchasesTable, u"Volume", 1);
    daySheet.setShowsWholeNumbers(storeSalesTable, u"Quantity", 1);
    daySheet.setShowsWholeNumbers(storePurchasesTable, u"Quantity", 1);

    // The grades come first: refreshAll fills the fuel lines but does not create them, and without
    // them each fuel id of the day would be reported as unmapped.
    loadFuelGrades();
    refreshAll();
}

void App_Dashboard_Gas::layout() {
    // The sheet covers rows 2 to 5 and so grows with the last, filling row. The calendar covers
    // rows 2 to 4, which gives it 120 + 5 + 200 = 325 in height.
    for (int width : {FILL, 10, 250}) addColumn(width, -1);
    for (int height : {30, 5, 120, 5, 200, FILL}) addRow(height, -1);
    add(&topBar, 0, 0, 3, 1);
    add(&separator, 0, 1, 3, 1);
    add(&daySheet, 0, 2, 1, 4);
    add(&calendar, 2, 2, 1, 3);
    topBar.addRow(FILL, -1);
    for (int width : {FILL, FILL, 200}) topBar.addColumn(width, -1);
    topBar.add(&titleLabel, 0, 0, 1, 1);
    topBar.add(&dateLabel, 1, 0, 1, 1);
    topBar.add(&liveMonitorButton, 2, 0, 1, 1);
}

void App_Dashboard_Gas::refresh() {
    // Picks up fuel types that were added, renamed or switched off; a change of date alone goes
    // straight to refreshAll and keeps the lines as they are.
    loadFuelGrades();
    refreshAll();
}

void App_Dashboard_Gas::loadFuelGrades() {
    daySheet.removeAllRows(fuelSalesTable);
    daySheet.removeAllRows(fuelPurchasesTable);
    // The tender lines are removed here too and come back only through loadTenders, so a caller
    // has to follow up with refreshAll, as both do.
    daySheet.removeAllRows(tendersTable);
    std::vector<FuelType> grades;
    // Excludes the types marked N instead of asking for a particular active mark. If the read
    // fails, the fuel tables stay empty.
    if (!recordLoadList(grades, {{u"IsActive", zekString(u"N"), u"<>"}})) return;
    for (const FuelType& grade : grades) {
        for (int table : {fuelSalesTable, fuelPurchasesTable}) {
            const int row = daySheet.addRow(table, 0, 0);
            if (row < 0) continue;
            // RowID and MappedFuelGradeID are not among the columns set up in buildContent. They
            // travel with the line, the first for editEntries and the second for the search in
            // showFuelGroups.
            daySheet.setValue(table, row, u"RowID", grade.zekuid);
            // Sales and purchases carry the grade id, or the key of a fuel type that has none.
            daySheet.setValue(table, row, u"MappedFuelGradeID",
                              grade.MappedFuelGradeID.length() > 0 ? grade.MappedFuelGradeID : grade.zekuid);
            daySheet.setValue(table, row, u"Grade", grade.Name);
            daySheet.setValue(table, row, u"Volume", u"0");
            daySheet.setValue(table, row, u"Amount", u"0.00");
        }
    }
}

void App_Dashboard_Gas::refreshAll() {
    daySheet.setTitle(formatDateForDisplay(calendar.getSelectedDate()));
    setCursor(kWaitCursor);
    // Painting is held back while the seven tables are emptied and refilled, and has to be
    // switched on again before the repaint below.
    daySheet.setRepaintEnabled(0);
    loadFuelSales();
    loadFuelPurchases();
    loadStoreSales();
    loadStorePurchases();
    loadTenders();
    loadExpenses();
    loadCollectedTaxes();
    daySheet.setRepaintEnabled(1);
    daySheet.repaint();
    setCursor(kArrowCursor);
}

void App_Dashboard_Gas::loadFuelSales() {
    zeroFuelRows(daySheet, fuelSalesTable);
    std::vector<DayGroup> groups;
    const auto add = [](DayGroup& g, const FuelSale& sale) {
        g.amount += sale.Amount;
        g.quantity += sale.Gallons;
    };
    // When the read fails the lines stay at zero and no warning about unmapped ids is shown.
    if (readDayGroups(u"EntryDate", calendar.getSelectedDate(), &FuelSale::FuelTypeID, add, groups))
        showFuelGroups(*this, daySheet, fuelSalesTable, groups);
}

void App_Dashboard_Gas::loadFuelPurchases() {
    zeroFuelRows(daySheet, fuelPurchasesTable);
    std::vector<DayGroup> groups;
    const auto add = [](DayGroup& g, const FuelPurchase& purchase) {
        // The cost is worked out per delivery before summing, so different prices are weighted
        // properly: 1000 at 3.00 and 500 at 3.20 give 3000 + 1600 = 4600 for a volume of 1500.
        g.amount += purchase.TotalCostPerGallon * purchase.Volume;
        g.quantity += purchase.Volume;
    };
    // Purchases count on the day of their invoice, unlike sales, which count on their entry date.
    if (readDayGroups(u"InvoiceDate", calendar.getSelectedDate(), &FuelPurchase::FuelTypeID, add, groups))
        showFuelGroups(*this, daySheet, fuelPurchasesTable, groups);
}

void App_Dashboard_Gas::loadStoreSales() {
    // Emptied before reading, so after a failed read the table is blank and does not show another
    // day's figures under the new title.
    daySheet.removeAllRows(storeSalesTable);
    std::vector<DayGroup> groups;
    const auto add = [](DayGroup& g, const GasStationStoreSale& sale) {
        // Records sharing a POS code may carry different descriptions; the first one read is the
        // one shown.
        if (g.rows == 0) g.text = sale.Description;
        g.amount += sale.Amount;
        g.quantity += sale.Quantity;
    };
    if (!readDayGroups(u"EntryDate", calendar.getSelectedDate(), &GasStationStoreSale::POSCode, add, groups))
        return;
    addGroupRows(daySheet, storeSalesTable, groups, [this](int row, const DayGroup& g) {
        daySheet.setValue(storeSalesTable, row, u"POS Code", g.key);
        daySheet.setValue(storeSalesTable, row, u"Description", g.text);
        daySheet.setValue(storeSalesTable, row, u"Quantity", exact(g.quantity));
        daySheet.setValue(storeSalesTable, row, u"Amount", money(g.amount));
    });
}

void App_Dashboard_Gas::loadStorePurchases() {
    daySheet.removeAllRows(storePurchasesTable);
    std::vector<DayGroup> groups;
    const auto add = [](DayGroup& g, const GasStationStorePurchase& purchase) {
        if (g.rows == 0) g.text = purchase.Description;
        g.amount += purchase.Amount;
        g.quantity += purchase.Quantity;
    };
    if (!readDayGroups(u"InvoiceDate", calendar.getSelectedDate(), &GasStationStorePurchase::POSCode, add,
                       groups))
        return;
    addGroupRows(daySheet, storePurchasesTable, groups, [this](int row, const DayGroup& g) {
        daySheet.setValue(storePurchasesTable, row, u"POS Code", g.key);
        daySheet.setValue(storePurchasesTable, row, u"Description", g.text);
        daySheet.setValue(storePurchasesTable, row, u"Quantity", exact(g.quantity));
        daySheet.setValue(storePurchasesTable, row, u"Amount", money(g.amount));
        // An average over the day, taken from the exact sums and not from the whole number shown:
        // 30.00 for 12 pieces gives 2.50. A quantity of zero or below gives 0, which also avoids
        // dividing by zero.
        daySheet.setValue(storePurchasesTable, row, u"Cost/Unit",
                          money(g.quantity > 0 ? g.amount / g.quantity : 0));
    });
}

void App_Dashboard_Gas::loadTenders() {
    daySheet.removeAllRows(tendersTable);
    std::vector<DayGroup> groups;
    const auto add = [](DayGroup& g, const TenderInfo& tender) { g.amount += tender.Amount; };
    if (!readDayGroups(u"EntryDate", calendar.getSelectedDate(), &TenderInfo::TenderName, add, groups))
        return;
    addGroupRows(daySheet, tendersTable, groups, [this](int row, const DayGroup& g) {
        daySheet.setValue(tendersTable, row, u"Tender Type", g.key);
        daySheet.setValue(tendersTable, row, u"Amount", money(g.amount));
    });
}

void App_Dashboard_Gas::loadExpenses() {
    daySheet.removeAllRows(expensesTable);
    std::vector<DayGroup> groups;
    const auto add = [](DayGroup& g, const Expense& expense) {
        if (g.rows == 0) g.text = expense.PaidToName;
        g.amount += expense.PaymentAmount;
    };
    // Grouped by the payee's id and shown by name, so two payees with the same name keep separate
    // lines.
    if (!readDayGroups(u"PaymentDate", calendar.getSelectedDate(), &Expense::PaidToID, add, groups)) return;
    addGroupRows(daySheet, expensesTable, groups, [this](int row, const DayGroup& g) {
        daySheet.setValue(expensesTable, row, u"Payee", g.text);
        daySheet.setValue(expensesTable, row, u"Amount", money(g.amount));
    });
}

void App_Dashboard_Gas::loadCollectedTaxes() {
    daySheet.removeAllRows(collectedTaxesTable);
    std::vector<DayGroup> groups;
    const auto add = [](DayGroup& g, const CollectedTax& tax) {
        g.amount += tax.TaxableAmount;
        // The taxable amount and the tax are summed side by side under one tax id, which is why
        // this loader needs the second sum.
        g.second += tax.CollectedTaxAmount;
    };
    if (!readDayGroups(u"EntryDate", calendar.getSelectedDate(), &CollectedTax::TaxID, add, groups)) return;
    addGroupRows(daySheet, collectedTaxesTable, groups, [this](int row, const DayGroup& g) {
        daySheet.setValue(collectedTaxesTable, row, u"Tax ID", g.key);
        daySheet.setValue(collectedTaxesTable, row, u"Taxable Amount", money(g.amount));
        daySheet.setValue(collectedTaxesTable, row, u"Collected Amount", money(g.second));
    });
}

void App_Dashboard_Gas::selectionPerformed(SelectionEvent* event) {
    if (event && event->getSourceId() == calendar.getId()) refreshAll();
}

void App_Dashboard_Gas::actionPerformed(ActionEvent* event) {
    if (event && event->getSourceId() == liveMonitorButton.getId()) openLiveMonitor();
}

void App_Dashboard_Gas::openLiveMonitor() {
    // Only a stored row counts: the monitor is not started on settings nobody has set up.
    GasStationPollingSettings settings;
    // Both conditions must hold: active settings without an input folder lead to the same message
    // as no settings at all.
    if (recordLoadFirstActive(settings) && settings.InputFolderPath.length() > 0) {
        gasStationScreens().showPollingMonitor(this, settings);
        return;
    }
    showErrorMessage(
        u"You have not setup the Gas Station Settings, please do so before running the Live Monitor",
        zekString());
}

void App_Dashboard_Gas::onTableAction(int gridId, const zekString& action, const zekString&, int tableId,
                                      int row) {
    // Actions from any other grid are ignored, and so are action names other than Add and Edit.
    if (gridId != daySheet.getId()) return;
    if (action.equalsNoCase(u"Add"))
        addEntry(tableId);
    else if (action.equalsNoCase(u"Edit"))
        editEntries(tableId, row);
}

void App_Dashboard_Gas::addEntry(int tableId) {
    // Read once, before a form opens, so the entry is stamped with the day that was shown when the
    // user chose Add.
    const zekString day = calendar.getSelectedDate();
    IGasStationScreens& screens = gasStationScreens();
    if (tableId == fuelSalesTable) {
        FuelSaleFormValues form;
        // A form that returns 0 ends the method with nothing saved and nothing reloaded; the other
        // entry forms below work the same way.
        if (!screens.showFuelSaleForm(this, form)) return;
        FuelSale sale;
        stampHandEntry(sale, day);
        sale.PositionID = form.positionId;
        sale.FuelTypeID = form.fuelTypeId;
        sale.Gallons = form.gallons;
        sale.Amount = form.amount;
        if (saveHandEntry(*this, sale)) loadFuelSales();
    } else if (tableId == fuelPurchasesTable) {
        // No record is built here for purchases: the screen gets the day, and its result decides
        // whether the table is read again.
        if (screens.showFuelPurchases(this, day)) loadFuelPurchases();
    } else if (tableId == storeSalesTable) {
        StoreSaleFormValues form;
        if (!screens.showStoreSaleForm(this, form)) return;
        GasStationStoreSale sale;
        stampHandEntry(sale, day);
        sale.TransactionID = form.transactionId;
        sale.POSCode = form.posCode;
        sale.POSCodeFormat = form.posCodeFormat;
        sale.Description = form.description;
        sale.RegularPrice = form.regularPrice;
        sale.SalePrice = form.salePrice;
        sale.Quantity = form.quantity;
        sale.Amount = form.amount;
        sale.AdjustmentAmount = form.adjustmentAmount;
        if (saveHandEntry(*this, sale)) loadStoreSales();
    } else if (tableId == storePurchasesTable) {
        if (screens.showStorePurchases(this, day)) loadStorePurchases();
    } else if (tableId == tendersTable) {
        TenderFormValues form;
        if (!screens.showTenderForm(this, form)) return;
        TenderInfo tender;
        stampHandEntry(tender, day);
        tender.TenderName = form.tenderName;
        tender.Amount = form.amount;
        tender.CardType = form.cardType;
        tender.AuthorizationResponseCode = form.authorizationResponseCode;
        tender.ApprovalReferenceCode = form.approvalReferenceCode;
        tender.ApprovalDate = form.approvalDate;
        tender.ApprovalTime = form.approvalTime;
        tender.AccountNumber = form.accountNumber;
        tender.AccountFirstName = form.accountFirstName;
        tender.AccountLastName = form.accountLastName;
        if (saveHandEntry(*this, tender)) loadTenders();
    } else if (tableId == collectedTaxesTable) {
        CollectedTaxFormValues form;
        if (!screens.showCollectedTaxForm(this, form)) return;
        CollectedTax tax;
        stampHandEntry(tax, day);
        tax.TransactionID = form.transactionId;
        tax.TaxID = form.taxId;
        tax.TaxableAmount = form.taxableAmount;
        tax.CollectedTaxAmount = form.collectedTaxAmount;
        if (saveHandEntry(*this, tax)) loadCollectedTaxes();
    } else if (tableId == expensesTable) {
        ExpenseFormValues form;
        // The form refuses to close without a date: it opens on the day shown.
        form.paymentDate = day;
        if (!reportScreens().showExpenseForm(this, form)) return;
        Expense expense;
        // The date from the form wins over the day shown. An expense dated to another day is
        // saved, yet it does not appear after the reload, because loadExpenses reads the selected
        // day only.
        expense.PaymentDate = form.paymentDate.length() > 0 ? form.paymentDate : day;
        expense.PaidToID = form.paidToId;
        expense.PaidToName = form.paidToName;
        expense.PaymentType = form.paymentType;
        expense.PaymentNumber = form.paymentNumber;
        expense.Description = form.description;
        expense.InvoiceNo = form.invoiceNo;
        expense.PaymentAmount = form.paymentAmount;
        zekString message;
        // Expenses go through the plain save and not through saveHandEntry, so they get no event
        // stamp and no message about an entry stored already.
        if (!expense.save(message)) {
            showErrorMessage(message, zekString());
            return;
        }
        loadExpenses();
    }
}

void App_Dashboard_Gas::editEntries(int tableId, int row) {
    const zekString day = calendar.getSelectedDate();
    IGasStationScreens& screens = gasStationScreens();
    // The purchase lists show the whole day; every other list the rows summed on that row.
    if (tableId == fuelPurchasesTable) {
        // The result is not looked at, unlike in addEntry: the table is read again however the
        // screen was closed.
        screens.showFuelPurchases(this, day);
        loadFuelPurchases();
        return;
    }
    if (tableId == storePurchasesTable) {
        screens.showStorePurchases(this, day);
        loadStorePurchases();
        return;
    }
    zekString key;
    // For most tables this is the key the records were grouped by, such as a POS code or a payee
    // id. In the fuel sales table it is the zekuid of the fuel type, which can differ from the
    // mapped id used to match the sales.
    daySheet.getValue(tableId, row, u"RowID", key);
    // Without a key there is nothing to select records by, so no screen opens.
    if (key.length() == 0) return;
    if (tableId == fuelSalesTable) {
        screens.showFuelSales(this, day, key);
        loadFuelSales();
    } else if (tableId == storeSalesTable) {
        screens.showStoreSales(this, day, key);
        loadStoreSales();
    } else if (tableId == tendersTable) {
        screens.showTenders(this, day, key);
        loadTenders();
    } else if (tableId == collectedTaxesTable) {
        screens.showCollectedTaxes(this, day, key);
        loadCollectedTaxes();
    } else if (tableId == expensesTable) {
        // Expenses have their list among the report screens, while the other lists here come from
        // the gas station screens.
        reportScreens().showExpenses(this, day, key);
        loadExpenses();
    }
}
