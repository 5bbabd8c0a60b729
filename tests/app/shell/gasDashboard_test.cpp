// The gas station dashboard: the day sheet's sums per grade, product, tender, payee and tax,
// the warning for unmapped grades, the entries added and edited through recording screens,
// Live Monitor, and the front screen hosting it.
#include "app/shell/App_Software.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "app/shell/dashboards/App_Dashboard_Gas.h"
#include "app/shell/screenServices.h"
#include "foundation/dates.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/GasStationPollingSettings.h"
#include "support/searchFixtures.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Days are texts of year, month and day: this one is shown as 12/15/2026. The next one serves for
// rows that must stay out of a sum and for a second day of entries.
constexpr const char16_t* kDay = u"20261215";
constexpr const char16_t* kOtherDay = u"20261216";

using Values = std::vector<std::pair<zekString, zekString>>;

std::string lower(std::string text) {
    // The result of tolower is undefined for negative values other than EOF, and char may be
    // signed, hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Stands in for the screens the dashboard opens. The forms hand over values preset by the test and
// leave saving to the dashboard; the lists save their own rows, played by during, and hand back
// nothing but the answer. Both kinds note the call and answer with saved. Registration lasts as
// long as the object, and destruction puts null in its place.
class RecordingScreens : public IGasStationScreens, public IReportScreens {
public:
    RecordingScreens() {
        setGasStationScreens(this);
        setReportScreens(this);
    }
    ~RecordingScreens() override {
        setGasStationScreens(nullptr);
        setReportScreens(nullptr);
    }
    // The values are handed over even when saved is 0, so a cancelled form shows that the
    // dashboard goes by the answer and not by filled fields.
    int showFuelSaleForm(zekComponent*, FuelSaleFormValues& values) override {
        values = fuelSale;
        return form("fuel sale form");
    }
    int showStoreSaleForm(zekComponent*, StoreSaleFormValues& values) override {
        values = storeSale;
        return form("store sale form");
    }
    int showTenderForm(zekComponent*, TenderFormValues& values) override {
        values = tender;
        return form("tender form");
    }
    int showCollectedTaxForm(zekComponent*, CollectedTaxFormValues& values) override {
        values = tax;
        return form("tax form");
    }
    int showExpenseForm(zekComponent*, ExpenseFormValues& values) override {
        values = expense;
        return form("expense form");
    }
    int showFuelSales(zekComponent*, const zekString& day, const zekString& id) override {
        return list("fuel sales", day, id);
    }
    int showFuelPurchases(zekComponent*, const zekString& day) override {
        return list("fuel purchases", day, u"");
    }
    int showStoreSales(zekComponent*, const zekString& day, const zekString& code) override {
        return list("store sales", day, code);
    }
    int showStorePurchases(zekComponent*, const zekString& day) override {
        return list("store purchases", day, u"");
    }
    int showTenders(zekComponent*, const zekString& day, const zekString& name) override {
        return list("tenders", day, name);
    }
    int showCollectedTaxes(zekComponent*, const zekString& day, const zekString& id) override {
        return list("taxes", day, id);
    }
    int showExpenses(zekComponent*, const zekString& day, const zekString& payee) override {
        return list("expenses", day, payee);
    }
    int showPollingMonitor(zekComponent*, const GasStationPollingSettings& settings) override {
        calls.push_back("monitor:" + settings.InputFolderPath.toUtf8());
        return 1;
    }

    int form(const std::string& name) {
        calls.push_back(name);
        return saved;
    }
    // A key is appended just when there is one: tenders:20261215:Cash for a row, fuel
    // purchases:20261215 for a list of the whole day.
    int list(const std::string& name, const zekString& day, const zekString& key) {
        calls.push_back(name + ":" + day.toUtf8() + (key.length() ? ":" + key.toUtf8() : ""));
        // Called before the answer is given, so the rows it adds are stored by the time the
        // dashboard decides whether to reload.
        if (during) during();
        return saved;
    }

    std::vector<std::string> calls;
    int saved = 1;
    // Runs while a list is open, as the user's own changes there.
    std::function<void()> during;
    FuelSaleFormValues fuelSale;
    StoreSaleFormValues storeSale;
    TenderFormValues tender;
    CollectedTaxFormValues tax;
    ExpenseFormValues expense;
};

class GasDashboard : public SearchFixture {
protected:
    // The calendar's choice, as the user's click reports it.
    void showDay(App_Dashboard_Gas& d, const zekString& day) {
        // Setting the date does not by itself change the sheet; the event with the calendar's id
        // does.
        d.calendar.setSelectedDate(day);
        SelectionEvent event;
        event.setSourceId(d.calendar.getId());
        d.selectionPerformed(&event);
    }
    // Hands the action straight to the dashboard in the day sheet's name. A row of -1 means that
    // none is chosen, which is enough for Add.
    void act(App_Dashboard_Gas& d, const char16_t* action, int table, int row = -1) {
        d.onTableAction(d.daySheet.getId(), action, zekString(), table, row);
    }
    // The table's data rows as shown: the columns' texts joined by ",", rows by "|".
    static std::string shown(App_Dashboard_Gas& d, int table, const std::vector<const char16_t*>& columns) {
        std::string text;
        int first = -1, last = -1;
        // A table without data rows gives the empty text. Otherwise first and last both belong to
        // the range, and two tenders read Cash,15.25|Credit,1.00.
        if (!d.daySheet.findDataRows(table, first, last)) return text;
        for (int row = first; row <= last; ++row) {
            text += row == first ? "" : "|";
            for (std::size_t c = 0; c < columns.size(); ++c)
                text += (c ? "," : "") + d.daySheet.getShownValue(table, row, columns[c]).toUtf8();
        }
        return text;
    }
    // A grade has two ids: the row id returned here, with which the list of fuel sales is opened,
    // and the mapped id, such as 001, that sales and purchases carry.
    std::string grade(const char16_t* name, const char16_t* mapped) {
        return add(u"FuelType", {{u"Name", name}, {u"MappedFuelGradeID", mapped}});
    }
    std::string count(const std::string& table) {
        return database.records.scalar("SELECT COUNT(*) FROM " + table);
    }
};

TEST_F(GasDashboard, TablesSumTheDaysRowsPerKey) {
    struct Case {
        const char* name;
        // A pointer to member, because the table's number is known once a dashboard exists;
        // d.*c.table reads it from the one just built.
        int App_Dashboard_Gas::*table;
        const char16_t* seedTable;
        std::vector<Values> rows; // each with its date column
        std::vector<const char16_t*> columns;
        // Quantities and volumes are cut to whole numbers after summing: 2.5 and 2.6 gallons of
        // one grade make 5.1 and show as 5, where cutting first would give 4. The unit cost takes
        // the exact quantity too: 5.00 for 2.5 units is 2.00, though the quantity shows as 2.
        std::string shown;
        // Given apart from the rows, as a total need not be the sum of what the rows show: 2.5 and
        // 2.6 gallons in two grades show as 2 and 2, yet total 5, cut from 5.1.
        std::vector<std::pair<const char16_t*, std::string>> totals;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"store sales of one POS code", &App_Dashboard_Gas::storeSalesTable, u"GasStationStoreSale",
         {{{u"EntryDate", kDay}, {u"POSCode", u"0123"}, {u"Description", u"Chips"}, {u"Quantity", u"1"}, {u"Amount", u"1.50"}},
          {{u"EntryDate", kDay}, {u"POSCode", u"0123"}, {u"Description", u"Chips"}, {u"Quantity", u"2"}, {u"Amount", u"3.00"}},
          {{u"EntryDate", kOtherDay}, {u"POSCode", u"0123"}, {u"Quantity", u"9"}, {u"Amount", u"9.00"}}},
         {u"POS Code", u"Description", u"Quantity", u"Amount"}, "0123,Chips,3,4.50",
         {{u"Quantity", "3"}, {u"Amount", "4.50"}}},
        {"collected taxes of one tax id", &App_Dashboard_Gas::collectedTaxesTable, u"CollectedTax",
         {{{u"EntryDate", kDay}, {u"TaxID", u"ST"}, {u"TaxableAmount", u"10.25"}, {u"CollectedTaxAmount", u"0.82"}},
          {{u"EntryDate", kDay}, {u"TaxID", u"St"}, {u"TaxableAmount", u"5.50"}, {u"CollectedTaxAmount", u"0.44"}}},
         {u"Tax ID", u"Taxable Amount", u"Collected Amount"}, "ST,15.75,1.26",
         {{u"Taxable Amount", "15.75"}, {u"Collected Amount", "1.26"}}},
        {"store purchases divide by the exact quantity, or give 0.00", &App_Dashboard_Gas::storePurchasesTable,
         u"GasStationStorePurchase",
         {{{u"InvoiceDate", kDay}, {u"POSCode", u"A"}, {u"Description", u"Soda"}, {u"Quantity", u"0"}, {u"Amount", u"5.00"}},
          {{u"InvoiceDate", kDay}, {u"POSCode", u"B"}, {u"Quantity", u"2.5"}, {u"Amount", u"5.00"}}},
         {u"POS Code", u"Description", u"Quantity", u"Amount", u"Cost/Unit"}, "A,Soda,0,5.00,0.00|B,,2,5.00,2.00",
         {{u"Amount", "10.00"}}},
        {"tenders of one name in any case", &App_Dashboard_Gas::tendersTable, u"TenderInfo",
         {{{u"EntryDate", kDay}, {u"TenderName", u"Cash"}, {u"Amount", u"10"}},
          {{u"EntryDate", kDay}, {u"TenderName", u"CASH"}, {u"Amount", u"5.25"}},
          {{u"EntryDate", kDay}, {u"TenderName", u"Credit"}, {u"Amount", u"1"}}},
         {u"Tender Type", u"Amount"}, "Cash,15.25|Credit,1.00", {{u"Amount", "16.25"}}},
        {"expenses of one payee", &App_Dashboard_Gas::expensesTable, u"Expense",
         {{{u"PaymentDate", kDay}, {u"PaidToID", u"P1"}, {u"PaidToName", u"Acme"}, {u"PaymentAmount", u"20"}},
          {{u"PaymentDate", kDay}, {u"PaidToID", u"P1"}, {u"PaidToName", u"Acme"}, {u"PaymentAmount", u"5"}}},
         {u"Payee", u"Amount"}, "Acme,25.00", {{u"Amount", "25.00"}}},
        {"fuel sales of one grade sum the gallons exactly", &App_Dashboard_Gas::fuelSalesTable, u"FuelSale",
         {{{u"EntryDate", kDay}, {u"FuelTypeID", u"001"}, {u"Gallons", u"2.5"}, {u"Amount", u"7.50"}},
          {{u"EntryDate", kDay}, {u"FuelTypeID", u"001"}, {u"Gallons", u"2.6"}, {u"Amount", u"7.80"}}},
         {u"Grade", u"Volume", u"Amount"}, "Regular,5,15.30|Premium,0,0.00",
         {{u"Volume", "5"}, {u"Amount", "15.30"}}},
        {"fuel sales of two grades total the exact gallons", &App_Dashboard_Gas::fuelSalesTable, u"FuelSale",
         {{{u"EntryDate", kDay}, {u"FuelTypeID", u"001"}, {u"Gallons", u"2.5"}, {u"Amount", u"1"}},
          {{u"EntryDate", kDay}, {u"FuelTypeID", u"002"}, {u"Gallons", u"2.6"}, {u"Amount", u"2"}}},
         {u"Grade", u"Volume", u"Amount"}, "Regular,2,1.00|Premium,2,2.00",
         {{u"Volume", "5"}, {u"Amount", "3.00"}}},
        {"fuel purchases cost per gallon times volume", &App_Dashboard_Gas::fuelPurchasesTable, u"FuelPurchase",
         {{{u"InvoiceDate", kDay}, {u"FuelTypeID", u"002"}, {u"Volume", u"100.5"}, {u"TotalCostPerGallon", u"2"}},
          {{u"InvoiceDate", kDay}, {u"FuelTypeID", u"002"}, {u"Volume", u"0.5"}, {u"TotalCostPerGallon", u"3"}}},
         {u"Grade", u"Volume", u"Amount"}, "Regular,0,0.00|Premium,101,202.50",
         {{u"Volume", "101"}, {u"Amount", "202.50"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.records.exec("DELETE FROM " + zekString(c.seedTable).toUtf8());
        // The grades are stored again for each case before the dashboard is built, since the fuel
        // tables have a row per grade even where nothing was sold, as in Premium,0,0.00.
        database.records.exec("DELETE FROM FuelType");
        grade(u"Regular", u"001");
        grade(u"Premium", u"002");
        // The rows of fuel purchases are seeded without an amount; it comes from volume times
        // cost, row by row: 100.5 * 2 + 0.5 * 3 = 202.50 for 101 gallons.
        for (const Values& row : c.rows) ASSERT_FALSE(add(c.seedTable, row).empty());
        App_Dashboard_Gas d;
        showDay(d, kDay);
        // Keys are matched without regard to case: Cash with 10 and CASH with 5.25 give one row of
        // 15.25, and the tax ids ST and St one with a taxable amount of 15.75.
        const int table = d.*c.table;
        // Rows come in the record set's order, newest first: the spelling of a key that differs only
        // in case may be either row's.
        EXPECT_EQ(lower(sortedJoined(shown(d, table, c.columns))), lower(sortedJoined(c.shown)));
        for (const auto& [column, total] : c.totals)
            EXPECT_EQ(d.daySheet.getShownTotal(table, column).toUtf8(), total);
        // A day without rows must bring the totals back to zero, not leave those of the day shown
        // before. They are compared as numbers, because a total may read 0 or 0.00.
        showDay(d, u"20200101");
        for (const auto& [column, total] : c.totals)
            EXPECT_EQ(d.daySheet.getShownTotal(table, column).toDouble(), 0) << "another day";
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(GasDashboard, CalendarChoiceRetitlesTheSheetButNotTheDateLabel) {
    App_Dashboard_Gas d;
    // Taken before a day is chosen: the label names today and must keep doing so while the sheet's
    // title follows the calendar.
    const zekString today = d.dateLabel.getText();
    showDay(d, kDay);
    const std::string shownDay = formatDateForDisplay(kDay).toUtf8();
    EXPECT_EQ(shownDay, "12/15/2026");
    EXPECT_EQ(d.daySheet.getTitle().toUtf8(), shownDay);
    EXPECT_EQ(d.dateLabel.getText().toUtf8(), today.toUtf8());
    EXPECT_EQ(today.toUtf8(), "Today: " + formatTodayForDisplay().toUtf8() + "  ");
    // Only the calendar's reports count.
    d.calendar.setSelectedDate(kOtherDay);
    // The date is already changed, but this event names the day sheet as its source, so the
    // dashboard must ignore it and keep the old title.
    SelectionEvent other;
    other.setSourceId(d.daySheet.getId());
    d.selectionPerformed(&other);
    EXPECT_EQ(d.daySheet.getTitle().toUtf8(), shownDay);
}

TEST_F(GasDashboard, UnmappedGradesAreNamedInOneWarning) {
    grade(u"Regular", u"001");
    // Four sales of one gallon: 777 comes twice but is named once and 001 is mapped, so the
    // warning has two ids and Regular sums to 1.
    for (const char16_t* id : {u"777", u"001", u"888", u"777"})
        add(u"FuelSale", {{u"EntryDate", kDay}, {u"FuelTypeID", id}, {u"Gallons", u"1"}, {u"Amount", u"1"}});
    App_Dashboard_Gas d;
    messages.boxes.clear();
    showDay(d, kDay);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.boxes[0].caption, "Warning");
    // The ids in the order the record set gave them, one on each line.
    const std::string head = "The following Fuel Grade ID(s) have not been mapped to fuel types:\n";
    EXPECT_TRUE(messages.boxes[0].text == head + "777\n888" || messages.boxes[0].text == head + "888\n777")
        << messages.boxes[0].text;
    EXPECT_EQ(shown(d, d.fuelSalesTable, {u"Grade", u"Volume"}), "Regular,1");

    // An entry added for an unmapped grade is stored; the reload names it with the others.
    RecordingScreens screens;
    screens.fuelSale = {u"4", u"555", 1, 1};
    messages.boxes.clear();
    act(d, u"Add", d.fuelSalesTable);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Warning");
    EXPECT_NE(messages.boxes[0].text.find("\n555"), std::string::npos) << messages.boxes[0].text;
    // Four seeded sales and the added one: a missing mapping brings a warning but does not keep
    // the sale out.
    EXPECT_EQ(count("FuelSale"), "5");
}

TEST_F(GasDashboard, AddSavesTheFormsValuesForTheDayOrShowsTheRefusal) {
    struct Case {
        const char* name;
        int App_Dashboard_Gas::*table;
        std::function<void(RecordingScreens&)> fill;
        int saved;
        std::string call;
        std::string table_name;
        std::vector<const char16_t*> columns;
        // Read from the sheet right after the add. For a refused or cancelled entry it is the
        // sheet of an empty day: a row of zeros for the grade in the fuel table, and no rows at
        // all in the other tables.
        std::string shown;   // after the add
        const char* refusal; // nullptr when it saves
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"fuel sale", &App_Dashboard_Gas::fuelSalesTable,
         [](RecordingScreens& s) { s.fuelSale = {u"4", u"001", 12.5, 40}; }, 1, "fuel sale form", "FuelSale",
         {u"Grade", u"Volume", u"Amount"}, "Regular,12,40.00", nullptr},
        {"fuel sale without grade", &App_Dashboard_Gas::fuelSalesTable,
         [](RecordingScreens& s) { s.fuelSale = {u"4", u"", 12.5, 40}; }, 1, "fuel sale form", "FuelSale",
         {u"Grade", u"Volume", u"Amount"}, "Regular,0,0.00", "Fuel Type ID is not set"},
        {"fuel sale form cancelled", &App_Dashboard_Gas::fuelSalesTable,
         [](RecordingScreens& s) { s.fuelSale = {u"4", u"001", 12.5, 40}; }, 0, "fuel sale form", "FuelSale",
         {u"Grade", u"Volume", u"Amount"}, "Regular,0,0.00", nullptr},
        {"store sale", &App_Dashboard_Gas::storeSalesTable,
         [](RecordingScreens& s) { s.storeSale = {u"T1", u"0456", u"UPC", u"Gum", 1, 0.9, 2, 1.8, 0}; }, 1,
         "store sale form", "GasStationStoreSale", {u"POS Code", u"Description", u"Quantity", u"Amount"},
         "0456,Gum,2,1.80", nullptr},
        {"store sale without POS code", &App_Dashboard_Gas::storeSalesTable,
         [](RecordingScreens& s) { s.storeSale = {u"T1", u"", u"UPC", u"Gum", 1, 0.9, 2, 1.8, 0}; }, 1,
         "store sale form", "GasStationStoreSale", {u"POS Code"}, "", "POSCode is not set"},
        {"tender", &App_Dashboard_Gas::tendersTable,
         [](RecordingScreens& s) {
             // The account number matters at the end of the test, where no stored row may contain
             // its digits 4111.
             s.tender.tenderName = u"Credit";
             s.tender.amount = 30;
             s.tender.accountNumber = u"4111111111111111";
         }, 1, "tender form", "TenderInfo", {u"Tender Type", u"Amount"}, "Credit,30.00", nullptr},
        {"tender without name", &App_Dashboard_Gas::tendersTable,
         [](RecordingScreens& s) { s.tender.amount = 30; }, 1, "tender form", "TenderInfo", {u"Tender Type"}, "",
         "Tender Name is not set"},
        {"collected tax", &App_Dashboard_Gas::collectedTaxesTable,
         [](RecordingScreens& s) { s.tax = {u"ST", 100, 8.25, u"T-17"}; }, 1, "tax form", "CollectedTax",
         {u"Tax ID", u"Taxable Amount", u"Collected Amount"}, "ST,100.00,8.25", nullptr},
        {"expense", &App_Dashboard_Gas::expensesTable,
         [](RecordingScreens& s) { s.expense = {u"P9", u"Fuel Co", u"Cash", u"17", u"Delivery", u"INV-1", 99.5}; },
         1, "expense form", "Expense", {u"Payee", u"Amount"}, "Fuel Co,99.50", nullptr},
        {"expense without type", &App_Dashboard_Gas::expensesTable,
         [](RecordingScreens& s) { s.expense = {u"P9", u"Fuel Co", u"", u"17", u"Delivery", u"INV-1", 99.5}; },
         1, "expense form", "Expense", {u"Payee"}, "", "Payment type is not set"},
        {"fuel purchases list saved", &App_Dashboard_Gas::fuelPurchasesTable, [](RecordingScreens&) {}, 1,
         "fuel purchases:20261215", "FuelPurchase", {u"Grade", u"Volume"}, "Regular,7", nullptr},
        {"fuel purchases list not saved", &App_Dashboard_Gas::fuelPurchasesTable, [](RecordingScreens&) {}, 0,
         "fuel purchases:20261215", "FuelPurchase", {u"Grade", u"Volume"}, "Regular,0", nullptr},
        {"store purchases list saved", &App_Dashboard_Gas::storePurchasesTable, [](RecordingScreens&) {}, 1,
         "store purchases:20261215", "GasStationStorePurchase", {u"POS Code", u"Quantity"}, "X,3", nullptr},
    };
    // clang-format on
    grade(u"Regular", u"001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists' callback adds a row to both purchase tables, so rows are left over from
        // earlier cases. Uncleared, the store purchases of X would sum to 9 over the three list
        // cases instead of 3.
        database.records.exec("DELETE FROM " + c.table_name);
        RecordingScreens screens;
        c.fill(screens);
        screens.saved = c.saved;
        App_Dashboard_Gas d;
        showDay(d, kDay);
        // The purchase lists save their own rows; these stand for what the user saved there.
        screens.during = [&] {
            // The volume 7.9 shows as 7. In the case answered with 0 this row is stored all the
            // same, yet the sheet keeps Regular,0: after Add on a purchase list the dashboard
            // reloads just when the list says it saved.
            add(u"FuelPurchase", {{u"InvoiceDate", kDay}, {u"FuelTypeID", u"001"}, {u"Volume", u"7.9"}});
            add(u"GasStationStorePurchase",
                {{u"InvoiceDate", kDay}, {u"POSCode", u"X"}, {u"Quantity", u"3"}});
        };
        messages.boxes.clear();
        // Written in small letters here and as Add elsewhere; the action must be understood either
        // way.
        act(d, u"add", d.*c.table);
        EXPECT_EQ(screens.calls, std::vector<std::string>{c.call});
        EXPECT_EQ(shown(d, d.*c.table, c.columns), c.shown);
        // The refusal comes from saving and not from the form, which answered 1; it may leave
        // nothing in the table.
        if (c.refusal) {
            ASSERT_EQ(messages.boxes.size(), 1u);
            EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
            EXPECT_EQ(messages.boxes[0].text, c.refusal);
            EXPECT_EQ(messages.boxes[0].caption, "");
            EXPECT_EQ(count(c.table_name), "0");
        } else {
            EXPECT_TRUE(messages.boxes.empty());
        }
        // Entries saved through a form get their date from the dashboard, while the rows of a list
        // were dated by the callback above. The table was emptied for this case and now holds one
        // row, so a single value is the whole answer. Expenses keep the day under another column.
        if (!c.refusal && c.saved && c.call.find("form") != std::string::npos) {
            const std::string dateColumn = c.table_name == "Expense" ? "PaymentDate" : "EntryDate";
            EXPECT_EQ(database.records.scalar("SELECT " + dateColumn + " FROM " + c.table_name), "20261215");
        }
    }
    // The tax form's transaction id is stored with the row.
    EXPECT_EQ(database.records.scalar("SELECT TransactionID FROM CollectedTax"), "T-17");
    // The tender's card number is kept masked.
    EXPECT_EQ(database.records.scalar("SELECT COUNT(*) FROM TenderInfo WHERE AccountNumber LIKE '%4111%'"),
              "0");
}

TEST_F(GasDashboard, HandEntriesOfOneKindAreEachKeptOrTheClashIsSaid) {
    grade(u"Regular", u"001");
    RecordingScreens screens;
    // No transaction id is given, so the entries made by the two Adds below differ in nothing but
    // their day and time.
    screens.tax = {u"ST", 10, 1};
    App_Dashboard_Gas d;
    showDay(d, kDay);
    act(d, u"Add", d.collectedTaxesTable);
    // Another day, the same tax: a new entry, not the first one again.
    showDay(d, kOtherDay);
    act(d, u"Add", d.collectedTaxesTable);
    // It reads 10.00 and not 20.00: the entry of the first day is stored but belongs to the other
    // day's sheet.
    EXPECT_EQ(shown(d, d.collectedTaxesTable, {u"Tax ID", u"Taxable Amount"}), "ST,10.00");
    EXPECT_EQ(count("CollectedTax"), "2");
    EXPECT_TRUE(messages.boxes.empty());

    // Stored entries of this tax for the next few seconds: the new one would be taken for one
    // of them, and that is said rather than reported saved.
    zekString now;
    nowHhmmss(now);
    // The time has two digits each for hours, minutes and seconds: 013005 gives 3600 + 1800 + 5 =
    // 5405 seconds.
    const int second =
        now.substring(0, 2).toInt() * 3600 + now.substring(2, 2).toInt() * 60 + now.substring(4, 2).toInt();
    // A hand entry is stamped with the moment of its adding, and the clock may move on between
    // here and Add. Three seconds in a row are occupied so that the clash still comes about.
    for (int later = 0; later < 3; ++later) {
        // Wraps at midnight: 86399 + 1 becomes 0, so the time stays valid.
        const int t = (second + later) % 86400;
        char time[16];
        // The way back: 5405 / 3600 = 1, 5405 / 60 % 60 = 30 and 5405 % 60 = 5 give 013005 again.
        std::snprintf(time, sizeof time, "%02d%02d%02d", t / 3600, t / 60 % 60, t % 60);
        CollectedTax stored;
        stored.EntryDate = stored.EventDate = kOtherDay;
        stored.EventTime = zekString::utf8ToWide(time);
        stored.TaxID = u"ST";
        // An amount of 1 against the form's 10: the clash is found all the same, so amounts do not
        // tell entries apart.
        stored.TaxableAmount = 1;
        zekString message;
        int existed = 0;
        ASSERT_TRUE(stored.saveImported(message, existed)) << message.toUtf8();
    }
    const std::string stored = count("CollectedTax");
    act(d, u"Add", d.collectedTaxesTable);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "The same entry is stored already; nothing was added");
    EXPECT_EQ(messages.boxes[0].caption, "");
    EXPECT_EQ(count("CollectedTax"), stored);
    // A reload would add the amounts of 1 stored above to the 10.00.
    EXPECT_EQ(shown(d, d.collectedTaxesTable, {u"Tax ID", u"Taxable Amount"}), "ST,10.00") << "not reloaded";
}

TEST_F(GasDashboard, EditOpensTheListOfTheDayAndRowThenReloads) {
    const std::string regular = grade(u"Regular", u"001");
    add(u"FuelSale", {{u"EntryDate", kDay}, {u"FuelTypeID", u"001"}, {u"Gallons", u"1"}});
    add(u"GasStationStoreSale", {{u"EntryDate", kDay}, {u"POSCode", u"0123"}, {u"Quantity", u"1"}});
    add(u"TenderInfo", {{u"EntryDate", kDay}, {u"TenderName", u"Cash"}, {u"Amount", u"1"}});
    add(u"CollectedTax", {{u"EntryDate", kDay}, {u"TaxID", u"ST"}, {u"TaxableAmount", u"1"}});
    add(u"Expense",
        {{u"PaymentDate", kDay}, {u"PaidToID", u"P1"}, {u"PaidToName", u"Acme"}, {u"PaymentAmount", u"1"}});
    struct Case {
        int App_Dashboard_Gas::*table;
        // The purchase lists open for the whole day and need no row; the others take their key
        // from the chosen row.
        int withRow;
        std::string call;
        const char16_t* seedTable; // a row the user adds in the list, shown after the reload
        Values seed;
        const char16_t* column;
        // The column's total with the seeded row and the added one: 1 + 2 gallons make 3, store
        // quantities of 1 + 5 make 6. The purchase tables start empty, so their total is the added
        // row alone.
        std::string after;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {&App_Dashboard_Gas::fuelSalesTable, 1, "fuel sales:20261215:" + regular, u"FuelSale",
         {{u"EntryDate", kDay}, {u"FuelTypeID", u"001"}, {u"Gallons", u"2"}, {u"PositionID", u"2"}}, u"Volume", "3"},
        {&App_Dashboard_Gas::fuelPurchasesTable, 0, "fuel purchases:20261215", u"FuelPurchase",
         {{u"InvoiceDate", kDay}, {u"FuelTypeID", u"001"}, {u"Volume", u"4"}}, u"Volume", "4"},
        {&App_Dashboard_Gas::storeSalesTable, 1, "store sales:20261215:0123", u"GasStationStoreSale",
         {{u"EntryDate", kDay}, {u"POSCode", u"0123"}, {u"Quantity", u"5"}}, u"Quantity", "6"},
        {&App_Dashboard_Gas::storePurchasesTable, 0, "store purchases:20261215", u"GasStationStorePurchase",
         {{u"InvoiceDate", kDay}, {u"POSCode", u"Z"}, {u"Quantity", u"2"}, {u"Amount", u"4"}}, u"Amount", "4.00"},
        {&App_Dashboard_Gas::tendersTable, 1, "tenders:20261215:Cash", u"TenderInfo",
         {{u"EntryDate", kDay}, {u"TenderName", u"Cash"}, {u"Amount", u"2"}}, u"Amount", "3.00"},
        {&App_Dashboard_Gas::collectedTaxesTable, 1, "taxes:20261215:ST", u"CollectedTax",
         {{u"EntryDate", kDay}, {u"TaxID", u"ST"}, {u"TaxableAmount", u"2"}}, u"Taxable Amount", "3.00"},
        {&App_Dashboard_Gas::expensesTable, 1, "expenses:20261215:P1", u"Expense",
         {{u"PaymentDate", kDay}, {u"PaidToID", u"P1"}, {u"PaymentAmount", u"2"}}, u"Amount", "3.00"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Both answers must lead to a reload, unlike Add on a purchase list, where a 0 leaves the
        // sheet as it was.
        for (int saved : {0, 1}) {
            RecordingScreens screens;
            screens.saved = saved;
            App_Dashboard_Gas d;
            showDay(d, kDay);
            const int table = d.*c.table;
            int first = -1, last = -1;
            d.daySheet.findDataRows(table, first, last);
            std::string seeded;
            // The row is stored while the list is open, after the sheet was loaded, so a total
            // that includes it can come from nothing but a reload. Its id is kept for the
            // clean-up.
            screens.during = [&] { seeded = add(c.seedTable, c.seed); };
            act(d, u"EDIT", table, c.withRow ? first : -1);
            EXPECT_EQ(screens.calls, std::vector<std::string>{c.call});
            // Reloaded whatever the list answered.
            EXPECT_EQ(d.daySheet.getShownTotal(table, c.column).toUtf8(), c.after) << saved;
            // Just the added row goes, by its id: the seeded one has to be there for the second
            // round, which expects the same total.
            database.records.exec("DELETE FROM " + zekString(c.seedTable).toUtf8() + " WHERE zekuid = '" +
                                  seeded + "'");
        }
    }

    // Nothing opens for a row without a key, another action, or another grid.
    RecordingScreens screens;
    App_Dashboard_Gas d;
    // This day has no rows, so an edit of the tenders has no key to open a list with. Print must
    // be ignored as an action, and the last call names the calendar instead of the day sheet as
    // its grid.
    showDay(d, u"20200101");
    act(d, u"Edit", d.tendersTable, -1);
    act(d, u"Print", d.fuelSalesTable, -1);
    d.onTableAction(d.calendar.getId(), u"Add", zekString(), d.fuelSalesTable, -1);
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(GasDashboard, LiveMonitorNeedsStoredSettingsWithAnInputFolder) {
    struct Case {
        const char* name;
        // Null stores no row at all, while the empty text stores one without a folder; both must
        // end in the same message.
        const char16_t* folder; // nullptr: no settings row
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"no settings", nullptr, {}},
        {"an empty input folder", u"", {}},
        {"an input folder", u"/srv/journals", {"monitor:/srv/journals"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.records.exec("DELETE FROM GasStationPollingSettings");
        if (c.folder) add(u"GasStationPollingSettings", {{u"InputFolderPath", c.folder}});
        RecordingScreens screens;
        App_Dashboard_Gas d;
        messages.boxes.clear();
        // An event from another source must neither open the monitor nor show a box; the box count
        // below covers this event and the button together.
        ActionEvent other;
        other.setSourceId(d.daySheet.getId());
        d.actionPerformed(&other);
        EXPECT_TRUE(screens.calls.empty());
        d.liveMonitorButton.fireAction();
        EXPECT_EQ(screens.calls, c.calls);
        if (c.calls.empty()) {
            ASSERT_EQ(messages.boxes.size(), 1u);
            EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
            EXPECT_EQ(
                messages.boxes[0].text,
                "You have not setup the Gas Station Settings, please do so before running the Live Monitor");
            EXPECT_EQ(messages.boxes[0].caption, "");
        } else {
            EXPECT_TRUE(messages.boxes.empty());
        }
        EXPECT_EQ(count("GasStationPollingSettings"), c.folder ? "1" : "0") << "no settings are made up";
    }
}

TEST_F(GasDashboard, FrontScreenHostsItAndReloadsGradesThenTheDay) {
    // The edition belongs to the one App_Software instance and would carry over to later tests, so
    // it is kept here and put back at the end.
    const zekString previous = App_Software::getInstance()->getEdition();
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoGasStation");
    auto screen = std::make_unique<App_CustomerDashboard>();
    screen->onLogin();
    // The checks below follow a repeated login, which must leave the one dashboard in its slot and
    // hosted by this screen.
    screen->onLogin();
    for (int slot = 0; slot < App_CustomerDashboard::kSlots; ++slot)
        EXPECT_EQ(screen->dashboards[slot] != nullptr, slot == App_CustomerDashboard::kGasStation) << slot;
    auto* gas = dynamic_cast<App_Dashboard_Gas*>(screen->dashboards[App_CustomerDashboard::kGasStation]);
    ASSERT_NE(gas, nullptr);
    EXPECT_EQ(gas->host, screen.get());
    EXPECT_EQ(screen->showsCustomerSearch, 0);
    EXPECT_EQ(screen->canLeave(), 1);

    // Set up while the administration page was open: a new grade and the day's entries.
    zekString today;
    // A dashboard on which no day was chosen shows today, so the entries are dated by the clock
    // and not by kDay.
    todayYmd(today);
    grade(u"Diesel", u"009");
    add(u"FuelSale",
        {{u"EntryDate", today}, {u"FuelTypeID", u"009"}, {u"Gallons", u"3.5"}, {u"Amount", u"10"}});
    add(u"TenderInfo", {{u"EntryDate", today}, {u"TenderName", u"Cash"}, {u"Amount", u"10"}});
    // The grade was stored after the dashboard was built. Grades must be read again before the
    // day's rows: the other way round the sale of 009 would have no row to go to and would count
    // as unmapped.
    screen->refreshDashboard();
    EXPECT_EQ(shown(*gas, gas->fuelSalesTable, {u"Grade", u"Volume", u"Amount"}), "Diesel,3,10.00");
    EXPECT_EQ(shown(*gas, gas->fuelPurchasesTable, {u"Grade", u"Volume"}), "Diesel,0");
    EXPECT_EQ(shown(*gas, gas->tendersTable, {u"Tender Type", u"Amount"}), "Cash,10.00");
    App_Software::getInstance()->setEditionKeyForTesting(previous);
}

} // namespace
