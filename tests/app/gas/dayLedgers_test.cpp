// The day ledgers over a schema-built SQLite file: the entry forms' checks, the lists' Edit and
// Delete through their handlers, which rows a list selects, and once the dashboard's own Add and
// Edit with these screens installed.
#include "app/gas/App_CollectedTaxesDialog.h"
#include "app/gas/App_CollectedTaxesFormDialog.h"
#include "app/gas/App_FuelSalesDialog.h"
#include "app/gas/App_FuelSalesFormDialog.h"
#include "app/gas/App_StoreSalesDialog.h"
#include "app/gas/App_StoreSalesFormDialog.h"
#include "app/gas/App_TenderInfoDialog.h"
#include "app/gas/App_TenderInfoFormDialog.h"
#include "app/gas/GasStationScreens.h"
#include "app/shell/dashboards/App_Dashboard_Gas.h"
#include "gasFixture.h"
#include "records/core/Product.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/FuelSale.h"
#include "records/operations/GasStationStoreSale.h"
#include "records/operations/TenderInfo.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

using namespace gastest;

// Seeds records straight into the database, then drives the ledger dialogs by setting fields and
// firing buttons, and compares grids, message boxes and stored rows with literal text. Because
// showModal does not return until its dialog closes, the steps are queued with then() beforehand
// and run in that order. A step that opens a nested form is followed by one that finds the form
// with top<>(), and the next step resumes in the list below it. The shared messages object records
// the boxes raised and supplies the answer to confirmations. Titles read 12/15/2026 because lists
// are opened for kDay.
const zekString kDay = u"20261215";

class DayLedgers : public GasTest {
protected:
    // The record comes in by value, so the caller's copy keeps its blank dates. Entry and event
    // date are set alike and the time is the same for all rows, so rows of one day tie on date and
    // time. Returns the stored row's id, which is not the grade, tax or POS code that the row
    // carries.
    template <class Record> zekString store(Record record, const zekString& day = kDay) {
        record.EntryDate = day;
        record.EventDate = day;
        record.EventTime = u"080000";
        zekString message;
        int existed = 0;
        EXPECT_EQ(record.saveImported(message, existed), 1) << utf8(message);
        return getRecordZekuid(record);
    }
    zekString tax(const zekString& id, double taxable, double collected, const zekString& transaction) {
        CollectedTax t;
        t.TaxID = id;
        t.TaxableAmount = taxable;
        t.CollectedTaxAmount = collected;
        t.TransactionID = transaction;
        return store(t);
    }
    // The day can be overridden so that a test can plant a sale which a list for kDay must leave
    // out.
    zekString fuel(const zekString& grade, const zekString& position, double gallons, double amount,
                   const zekString& day = kDay) {
        FuelSale s;
        s.FuelTypeID = grade;
        s.PositionID = position;
        s.Gallons = gallons;
        s.Amount = amount;
        return store(s, day);
    }
    // Types each text into its field in turn and presses Save; the boxes it raised and the result.
    std::string submit(DayLedgerFormDialog& form, const std::vector<zekString>& texts,
                       std::function<void()> more = nullptr) {
        // Emptied first so that the text returned below holds the boxes of this submission alone,
        // even when several forms run in one test.
        messages.boxes.clear();
        // Capturing by reference is sound here because the step runs inside the showModal call
        // below, while form, texts and more are still alive.
        then([&] {
            // Texts go by field index, so a shorter vector leaves the later fields as the form
            // opened them.
            for (std::size_t i = 0; i < texts.size(); ++i)
                form.getField(static_cast<int>(i)).setText(texts[i]);
            // Runs after the typing and before Save, for input that is not a text field; the
            // default nullptr makes an empty function, which tests false.
            if (more) more();
            form.getSaveButton().fireAction();
            // A refused save leaves the form open, and without this Cancel showModal would not
            // return.
            if (form.getResult() != 1) form.getCancelButton().fireAction();
        });
        form.showModal(&owner);
        // Refusals come back as "text|title", with "; " between boxes, so one string shows both
        // which check failed and that no second box followed.
        return form.getResult() == 1 ? std::string("saved") : boxes();
    }
};

TEST_F(DayLedgers, FormsOpenEmptyAndRefuseInTheirOrder) {
    {
        App_CollectedTaxesFormDialog form;
        std::string shown;
        then([&] {
            // Read while the form is open and before anything is typed, so these are its opening
            // amounts.
            shown = utf8(form.getField(2).getText()) + " " + utf8(form.getField(3).getText());
            form.getCancelButton().fireAction();
        });
        form.showModal(&owner);
        EXPECT_EQ(shown, "0.00 0.00");
    }
    struct TaxCase {
        std::vector<zekString> texts;
        std::string outcome;
    };
    // Fields 0 and 1, the transaction and the tax ID, may stay blank. Text without a number, such
    // as "abc", is refused as zero would be, while a fraction like 0.8 passes.
    for (const TaxCase& c : std::vector<TaxCase>{
             {{u"", u"", u"0", u"1"}, "Taxable Amount must be greater than zero|Missing entry"},
             {{u"", u"", u"-5", u"1"}, "Taxable Amount must be greater than zero|Missing entry"},
             {{u"", u"", u"10", u"abc"}, "Collected Tax Amount must be greater than zero|Missing entry"},
             {{u"", u"", u"10", u"0.8"}, "saved"},
         }) {
        App_CollectedTaxesFormDialog form;
        EXPECT_EQ(submit(form, c.texts), c.outcome);
    }
    // The name check takes a single space as filled in: " " with 0 gets past it to the amount
    // refusal, and " " with 5 is saved.
    for (const TaxCase& c : std::vector<TaxCase>{
             {{u"", u"5"}, "Tender Name cannot be blank|Missing entry"},
             {{u" ", u"0"}, "Amount must be greater than zero|Missing entry"},
             {{u" ", u"5"}, "saved"},
         }) {
        App_TenderInfoFormDialog form;
        EXPECT_EQ(submit(form, c.texts), c.outcome);
    }
    // Field 1 is the POS code, 6 the quantity and 7 the amount. A quantity of 0.5 gets the same
    // refusal as zero, and an empty amount counts as zero.
    for (const TaxCase& c : std::vector<TaxCase>{
             {{u"", u"", u"", u"", u"1", u"1", u"2", u"2"}, "POS Code cannot be blank|Missing entry"},
             {{u"", u"X", u"", u"", u"1", u"1", u"0.5", u"2"},
              "Quantity must be greater than zero|Missing entry"},
             {{u"", u"X", u"", u"", u"1", u"1", u"2", u""}, "Amount must be greater than zero|Missing entry"},
         }) {
        App_StoreSalesFormDialog form;
        EXPECT_EQ(submit(form, c.texts), c.outcome);
    }
    // The adjustment follows the prices and quantity handed back.
    App_StoreSalesFormDialog sale;
    // The prices are 3 and 2.5 and the quantity is 2, so the adjustment is (2.5 - 3) * 2 = -1.
    // Both values are read from the dialog object after it has closed.
    ASSERT_EQ(submit(sale, {u"T9", u"X", u"", u"", u"3", u"2.5", u"2", u"5"}), "saved");
    EXPECT_EQ(sale.Quantity, 2);
    EXPECT_EQ(sale.AdjustmentAmount, -1);
}

TEST_F(DayLedgers, TheFuelSaleFormOffersFuelTypesByTheGradeIdTheSalesCarry) {
    const zekString regular = addFuelType(u"Regular", u"001");
    // With no grade ID to offer, this type must appear in the choice under its own record id.
    const zekString own = addFuelType(u"Kerosene", u"");
    App_FuelSalesFormDialog form;
    // Set before the form is shown, as when a stored sale is edited whose grade has no fuel type.
    form.FuelTypeID = u"099";
    std::string items, chosen;
    messages.boxes.clear();
    then([&] {
        for (int i = 0; i < form.getFuelTypeList().getItemCount(); ++i) {
            zekString text, value;
            form.getFuelTypeList().getItem(i, text, value);
            items += utf8(text) + "=" + utf8(value) + ";";
        }
        zekString value;
        form.getFuelTypeList().getSelectedValue(value);
        chosen = utf8(value);
        // Three saves in one step: the first fails on the missing fuel type, the second on 0.5
        // gallons, and the third, with 12.5, closes the form. The refusals in between leave it
        // open, so the same fields can be used again.
        form.getField(2).setText(u"0.5");
        form.getField(3).setText(u"1");
        form.getSaveButton().fireAction();
        form.getFuelTypeList().selectValue(u"001");
        form.getSaveButton().fireAction();
        form.getField(2).setText(u"12.5");
        form.getSaveButton().fireAction();
    });
    form.showModal(&owner);
    // Sorted by name, not by the order added: Kerosene was stored second and comes first.
    EXPECT_EQ(items, "Kerosene=" + utf8(own) + ";Regular=001;");
    EXPECT_EQ(chosen, "") << "a grade that no fuel type carries selects nothing";
    EXPECT_EQ(
        boxes(),
        "Fuel Type not selected|Missing selection; Gallons must be greater than zero|Missing selection");
    EXPECT_EQ(form.getResult(), 1);
    EXPECT_EQ(utf8(form.FuelTypeID), "001");
    EXPECT_EQ(form.Gallons, 12.5);
    (void)regular;
}

TEST_F(DayLedgers, ListsShowTheDaysRowsOfTheirKeyAndEditOrDeleteThem) {
    tax(u"ST", 100, 8, u"T1");
    const zekString second = tax(u"ST", 50, 4, u"T2");
    // Same day but another tax ID, so it must not show in the ST list, and it must survive the
    // edit and delete.
    tax(u"CITY", 10, 1, u"T3");
    App_CollectedTaxesDialog list(kDay, u"ST");
    App_CollectedTaxesFormDialog* form = nullptr;
    std::string before, after, formShown, afterDelete;
    then([&] {
        before = column(list.getGrid(), u"TaxableAmount");
        list.getEditButton().fireAction();
    });
    // Runs once Edit has opened the form on top of the list. A failing ASSERT here leaves this
    // lambda only, not the whole test.
    then([&] {
        form = top<App_CollectedTaxesFormDialog>();
        ASSERT_NE(form, nullptr);
        formShown = utf8(form->getField(0).getText()) + " " + utf8(form->getField(2).getText());
        form->getField(1).setText(u"COUNTY");
        form->getField(2).setText(u"60");
        form->getSaveButton().fireAction();
    });
    then([&] {
        // The edited row now has the key COUNTY, yet it keeps its place and stays selected in the
        // list opened for ST, so the deletes below act on it.
        after = column(list.getGrid(), u"TaxID") + " " + column(list.getGrid(), u"TaxableAmount");
        // The first Delete is declined and must remove nothing; had it removed a row, the
        // confirmed one after it would have emptied the list.
        messages.answer = kAnswerNo;
        list.getDeleteButton().fireAction();
        messages.answer = kAnswerYes;
        list.getDeleteButton().fireAction();
        afterDelete = column(list.getGrid(), u"TaxID");
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    // Newest first: the last row read, the first stored, is selected.
    EXPECT_EQ(before, "50.00|100.00");
    EXPECT_EQ(utf8(list.getGrid().getTitle()), "Collected Taxes on 12/15/2026");
    EXPECT_EQ(formShown, "T1 100.00");
    EXPECT_EQ(after, "ST|COUNTY 50.00|60.00");
    EXPECT_EQ(afterDelete, "ST");
    // T1, edited to COUNTY and then deleted, is gone from the table itself, while T2 and T3 keep
    // their values.
    EXPECT_EQ(
        scalar("SELECT group_concat(TaxID || ' ' || TaxableAmount || ' ' || TransactionID) FROM CollectedTax "
               "ORDER BY TaxID"),
        "ST 50 T2,CITY 10 T3");
    EXPECT_EQ(boxes(), "Are you sure you want to delete the selected item?|Confirm Deletion; "
                       "Are you sure you want to delete the selected item?|Confirm Deletion");
    (void)second;
}

TEST_F(DayLedgers, AnEmptyDayWarnsAndTheFuelAndStoreListsFindTheirRowsAndNames) {
    App_TenderInfoDialog empty(kDay, u"cash");
    // One step is enough, because with no row selected Edit and Delete raise a box instead of
    // opening a form.
    then([&] {
        empty.getEditButton().fireAction();
        empty.getDeleteButton().fireAction();
        empty.getCloseButton().fireAction();
    });
    empty.showModal(&owner);
    EXPECT_EQ(boxes(),
              "Please select the item you want to edit|; Please select the item you want to delete|");

    const zekString regular = addFuelType(u"Regular", u"001");
    // Positions 1 and 2 of grade 001 are the rows wanted. The next two sales differ in one respect
    // each, the grade or the day, so a list that ignored either would show them.
    fuel(u"001", u"1", 7.5, 15.123456);
    fuel(u"001", u"2", 1, 2);
    fuel(u"002", u"1", 3, 6);
    fuel(u"001", u"3", 9, 9, u"20261216");
    // The list is given the fuel type's record id although the sales carry its grade ID 001, so it
    // has to translate one into the other. The grid is already filled once the dialog is built,
    // hence no showModal.
    App_FuelSalesDialog sales(kDay, regular);
    EXPECT_EQ(column(sales.getGrid(), u"PositionID"), "2|1");
    EXPECT_EQ(column(sales.getGrid(), u"Amount"), "2.00|15.12");
    // This column holds the fuel type's record id, not the 001 stored in the sales.
    EXPECT_EQ(column(sales.getGrid(), u"fueltypeid"), utf8(regular) + "|" + utf8(regular));
    EXPECT_EQ(utf8(sales.getGrid().getTitle()), "Sales of Regular on 12/15/2026");

    Product product;
    product.Name = u"Spring Water";
    // The SKU equals the POS code of the sale below, which is how the list finds the product name
    // for its title.
    product.Sku = u"111";
    product.CategoryID = u"C1";
    zekString message;
    ASSERT_EQ(product.save(message), 1) << utf8(message);
    GasStationStoreSale item;
    // AdjustmentAmount is left unset, yet the list shows (1 - 1.5) * 2 = -1.00.
    item.POSCode = u"111";
    item.Quantity = 2;
    item.SalePrice = 1;
    item.RegularPrice = 1.5;
    item.Amount = 2;
    store(item);
    // From here on this local hides the fixture's store() helper, so the sale has to be stored
    // above it.
    App_StoreSalesDialog store(kDay, u"111");
    EXPECT_EQ(utf8(store.getGrid().getTitle()), "Sales of Spring Water on 12/15/2026");
    EXPECT_EQ(column(store.getGrid(), u"AdjustmentAmount"), "-1.00");
    // A code without a product leaves the name empty, hence the two spaces in the title.
    App_StoreSalesDialog unknown(kDay, u"999");
    EXPECT_EQ(utf8(unknown.getGrid().getTitle()), "Sales of  on 12/15/2026");
}

// The dashboard stores a form's row itself and reopens a list on the row's key.
TEST_F(DayLedgers, TheDashboardsAddAndEditGoThroughTheseScreens) {
    GasStationScreens screens;
    setGasStationScreens(&screens);
    const zekString regular = addFuelType(u"Regular", u"001");
    App_Dashboard_Gas dashboard;
    // In a window, as on the page "Main", so that its dialogs have an owner.
    owner.getContentPanel()->addColumn(zekTablePanel::FILL, -1);
    owner.getContentPanel()->addRow(zekTablePanel::FILL, -1);
    owner.getContentPanel()->add(&dashboard, 0, 0, 1, 1);
    // The date goes in before refresh, and the sale added below is expected under that same day.
    dashboard.calendar.setSelectedDate(kDay);
    dashboard.refresh();
    // Queued before onTableAction, which shows the form and does not come back until it closes.
    then([&] {
        auto* form = top<App_FuelSalesFormDialog>();
        ASSERT_NE(form, nullptr);
        form->getField(0).setText(u"4");
        form->getFuelTypeList().selectValue(u"001");
        form->getField(2).setText(u"10");
        form->getField(3).setText(u"32.5");
        form->getSaveButton().fireAction();
    });
    // Add concerns no existing row, hence the empty text and the row -1; Edit below passes a real
    // row.
    dashboard.onTableAction(dashboard.daySheet.getId(), u"Add", zekString(), dashboard.fuelSalesTable, -1);
    EXPECT_EQ(
        scalar("SELECT FuelTypeID || ' ' || PositionID || ' ' || Gallons || ' ' || EntryDate FROM FuelSale"),
        "001 4 10 20261215");
    int first = -1, last = -1;
    ASSERT_TRUE(dashboard.daySheet.findDataRows(dashboard.fuelSalesTable, first, last));
    EXPECT_EQ(utf8(dashboard.daySheet.getShownValue(dashboard.fuelSalesTable, first, u"Amount")), "32.50");
    std::string listed;
    then([&] {
        auto* list = top<App_FuelSalesDialog>();
        ASSERT_NE(list, nullptr);
        listed = column(list->getGrid(), u"PositionID");
        // No answer is set in this test, so the confirmation gets the one the fixture starts with,
        // which must be Yes for the count below to reach 0.
        list->getDeleteButton().fireAction();
        list->getCloseButton().fireAction();
    });
    dashboard.onTableAction(dashboard.daySheet.getId(), u"Edit", zekString(), dashboard.fuelSalesTable,
                            first);
    EXPECT_EQ(listed, "4");
    EXPECT_EQ(count("FuelSale"), "0");
    // The sheet is brought up to date after the list closes: the row is still at the same index,
    // but its amount is back to zero.
    EXPECT_EQ(utf8(dashboard.daySheet.getShownValue(dashboard.fuelSalesTable, first, u"Amount")), "0.00");
    // Withdraws the pointer before the local screens object is destroyed.
    setGasStationScreens(nullptr);
    (void)regular;
}

} // namespace
