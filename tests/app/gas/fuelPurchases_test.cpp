// Fuel purchase invoices over a schema-built SQLite file: each line's arithmetic, the rows a save
// writes, opening an invoice from the day's list, and the saves it refuses.
#include "app/gas/App_FuelPurchasesDialog.h"
#include "gasFixture.h"
#include "records/operations/FuelPurchase.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

#include <algorithm>

namespace {

using namespace gastest;

// Drives the invoice dialog by typing into the cells of its fuel type rows and then reads the
// grid, the message boxes and the FuelPurchase table. The fixture seeds two fuel types and two
// vendors; tests call type() to fill a line, cell() to read one and run() to act inside the modal
// loop. An invoice is a set of rows sharing vendor and number, one row per fuel type. The tests
// follow it from the arithmetic of a line through saving and reopening to moving it to another
// vendor.
const zekString kDay = u"20261215";

// Holds the ids of the seeded types and vendors. Grid rows are keyed by grade ID where the type
// has one, so Regular is addressed as "001" and Diesel, which has none, by its record id.
class FuelPurchases : public GasTest {
protected:
    void SetUp() override {
        // Must come first: the records below need the database that the base class prepares.
        GasTest::SetUp();
        regular = addFuelType(u"Regular", u"001");
        diesel = addFuelType(u"Diesel", u"");
        vendor = addSupplier(u"Fuel Co");
        other = addSupplier(u"Other Oil");
    }
    int rowOf(App_FuelPurchasesDialog& d, const zekString& id) { return d.findRowByKey(id); }
    // Types the line's cells as the user would, each change reaching the dialog.
    void type(App_FuelPurchasesDialog& d, const zekString& id,
              const std::vector<std::pair<const char16_t*, zekString>>& cells) {
        // A key without a row gives a negative index. The ASSERT then leaves type() alone, so the
        // calling test goes on with the cells unchanged.
        const int key = rowOf(d, id);
        ASSERT_GE(key, 0);
        for (const auto& [column, text] : cells) {
            // The text goes into the grid before the event is sent, so that the dialog computes
            // from the new value. The event carries the grid's id and the row, telling the dialog
            // where the change happened.
            d.getGrid().setValueByName(key, column, text);
            ChangeEvent event;
            event.setSourceId(d.getGrid().getId());
            event.row = key;
            d.dataChanged(&event);
        }
    }
    std::string cell(App_FuelPurchasesDialog& d, const zekString& id, const zekString& column) {
        zekString label, caption, value;
        d.getGrid().getRow(rowOf(d, id), column, label, caption, value);
        return utf8(value);
    }
    // Runs the steps inside the dialog's loop, then cancels it unless a step closed it.
    void run(App_FuelPurchasesDialog& d, std::function<void()> steps) {
        then([&, steps] {
            steps();
            // A refused save leaves the dialog open with a result other than 1; cancelling it then
            // lets showModal return.
            if (d.getResult() != 1) d.getCancelButton().fireAction();
        });
        d.showModal(&owner);
    }
    // The inner query sorts the rows by fuel type before the outer one joins them, so the text
    // does not depend on the order of insertion.
    std::string stored() {
        return scalar("SELECT group_concat(x, '; ') FROM (SELECT SupplierID || ' ' || InvoiceNo || ' ' || "
                      "InvoiceDate || ' ' "
                      "|| FuelTypeID || ' ' || Volume || ' ' || CostPerGallon || ' ' || TaxAmount AS x FROM "
                      "FuelPurchase "
                      "ORDER BY FuelTypeID)");
    }
    zekString regular, diesel, vendor, other;
};

TEST_F(FuelPurchases, EachLineWorksOutItsTaxAndTotalCostPerUnit) {
    struct Case {
        const char16_t *volume, *cost, *federal, *state, *other, *sales;
        const char *tax, *total;
    };
    // Tax is the volume times the sum of the four rates; the total per unit is the cost plus that
    // sum. First case: 1000 * 0.394 = 394 and 2.5 + 0.394 = 2.894. Results are rounded to six
    // decimals, not cut: 3 * 0.0000005 = 0.0000015 gives 0.000002. Empty or unreadable text counts
    // as zero, so without a volume the tax is 0 while the unit total still stands.
    const std::vector<Case> cases = {
        {u"1000", u"2.5", u"0.184", u"0.2", u"0.01", u"0", "394.000000", "2.894000"},
        {u"", u"2.5", u"0.184", u"", u"", u"", "0.000000", "2.684000"},
        {u"0.75", u"1", u"1", u"1", u"1", u"1", "3.000000", "5.000000"},
        {u"3", u"0.3333333", u"0.0000005", u"", u"", u"", "0.000002", "0.333334"},
        {u".", u"x", u"", u"", u"", u"", "0.000000", "0.000000"},
    };
    for (const Case& c : cases) {
        // The calculation is a static function on texts, so it can be checked without a dialog or
        // grid.
        zekString tax, total;
        App_FuelPurchasesDialog::computeLine(c.volume, c.cost, c.federal, c.state, c.other, c.sales, tax,
                                             total);
        EXPECT_EQ(utf8(tax), c.tax) << utf8(c.volume) << " " << utf8(c.cost);
        EXPECT_EQ(utf8(total), c.total) << utf8(c.volume) << " " << utf8(c.cost);
    }
    // On screen the computed cells follow each change, the gross volume counting for nothing.
    App_FuelPurchasesDialog d(kDay);
    // Had the gross volume of 1010 been used, the tax would come to 397.94 instead of 394.
    type(d, u"001",
         {{u"Volume", u"1000"},
          {u"CostPerGallon", u"2.5"},
          {u"FederalExciseTax", u"0.184"},
          {u"StateExciseTax", u"0.2"},
          {u"OtherStateTax", u"0.01"},
          {u"GrossVolume", u"1010"}});
    EXPECT_EQ(cell(d, u"001", u"TaxAmount"), "394.000000");
    EXPECT_EQ(cell(d, u"001", u"TotalCostPerGallon"), "2.894000");
    // Typing in one row leaves the other alone: Diesel's computed cell stays blank rather than
    // turning to zero.
    EXPECT_EQ(cell(d, diesel, u"TaxAmount"), "");
    EXPECT_EQ(utf8(d.getGrid().getColumns()[0].headerLines[1]), "Gallons");
}

TEST_F(FuelPurchases, TheComputedCellsAreWideEnoughForTheirSixDecimals) {
    App_FuelPurchasesDialog d(kDay);
    std::vector<zekGroupedRowsDataEntry::Column> columns;
    run(d, [&] {
        // The rates add up to 0.395, so the tax is 4200 * 0.395 = 1659 and the unit total 2.512 +
        // 0.395 = 2.907, the texts measured below.
        type(d, u"001",
             {{u"Volume", u"4200"},
              {u"CostPerGallon", u"2.512"},
              {u"FederalExciseTax", u"0.184"},
              {u"StateExciseTax", u"0.2"},
              {u"OtherStateTax", u"0.011"}});
        // Painted first and copied while the dialog is still open, because the test also needs the
        // bounds the columns had on screen.
        d.getContentPanel()->repaint();
        columns = d.getGrid().getColumns();
    });
    EXPECT_EQ(cell(d, u"001", u"TaxAmount"), "1659.000000") << "the stored text keeps its six decimals";
    zekDrawable measure;
    // Text is measured against an image; one pixel is enough, as nothing is drawn.
    ASSERT_EQ(measure.getNativeGraphic().createImage(1, 1), 1);
    measure.setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    // The trailing space and the 2 added below leave some margin, so a column that fits the bare
    // digits exactly is still too narrow.
    for (const auto& [name, text] :
         {std::pair{u"TaxAmount", u"1659.000000 "}, {u"TotalCostPerGallon", u"2.907000 "}}) {
        const auto column = std::find_if(columns.begin(), columns.end(),
                                         [&](const auto& c) { return c.name.compare(name) == 0; });
        // Stops before the iterator is dereferenced if no column has that name.
        ASSERT_NE(column, columns.end());
        EXPECT_GE(column->width, measure.getTextWidth(text) + 2) << utf8(name);
        EXPECT_GT(column->bounds.width, 0);
    }
}

TEST_F(FuelPurchases, ANewInvoiceStoresItsLinesAndOpensAgainFromTheDaysList) {
    App_FuelPurchasesDialog d(kDay);
    run(d, [&] {
        d.getVendorList().selectValue(vendor);
        // The blanks around the number must be gone from the stored row, or opening it by its
        // number would fail to match.
        d.getInvoiceNumberField().setText(u" INV_7 ");
        // Only the sales tax is filled in, so the tax is 1000.5 * 0.184 = 184.092; the fraction of
        // the volume has to take part.
        type(d, u"001", {{u"Volume", u"1000.5"}, {u"CostPerGallon", u"2.5"}, {u"SalesTax", u"0.184"}});
        // Below one unit: not stored.
        type(d, diesel, {{u"Volume", u"0.75"}, {u"CostPerGallon", u"3"}});
        d.getSaveButton().fireAction();
    });
    EXPECT_EQ(d.getResult(), 1);
    EXPECT_EQ(stored(), utf8(vendor) + " INV_7 20261215 001 1000.5 2.5 184.092");

    // A second dialog, so that what it shows comes from the database and not from the cells typed
    // above.
    App_FuelPurchasesDialog again(kDay);
    std::string listed, volume, cost, editable;
    run(again, [&] {
        zekString text, value;
        again.getInvoiceList().getItem(0, text, value);
        listed = utf8(text);
        again.getInvoiceList().selectIndex(0);
        again.getEditInvoiceButton().fireAction();
        // Read inside the loop, straight after Edit has loaded the invoice into the grid.
        volume = cell(again, u"001", u"Volume");
        cost = cell(again, u"001", u"CostPerGallon");
        editable = again.getInvoiceNumberField().isEnabled() ? "editable" : "read-only";
    });
    EXPECT_EQ(listed, "Supplier: Fuel Co - Invoice INV_7");
    EXPECT_TRUE(again.isEditing()) << "an invoice number holding \"_\" is found whole";
    EXPECT_EQ(volume, "1000.5") << "a typed fraction is kept";
    // The cost comes back with six decimals while the volume keeps its shortest form, 1000.5.
    EXPECT_EQ(cost, "2.500000");
    EXPECT_EQ(editable, "read-only");
}

TEST_F(FuelPurchases, SavesRefuseDuplicatesAndKeepWhatTheGridCannotShow) {
    // Writes rows directly, past the dialog's checks, which is how a line for grade 099 can exist
    // although no fuel type has it.
    auto line = [&](const zekString& vendorId, const zekString& number, const zekString& fuelTypeId,
                    double volume) {
        FuelPurchase p;
        p.SupplierID = vendorId;
        p.InvoiceNo = number;
        // This is the date the refusals quote as 12/01/2026.
        p.InvoiceDate = u"20261201";
        p.FuelTypeID = fuelTypeId;
        p.Volume = volume;
        zekString message;
        EXPECT_EQ(recordSave(p, message), 1);
    };
    line(vendor, u"A1", u"001", 100);
    line(vendor, u"A1", u"099", 5);
    line(other, u"B2", u"001", 7);

    struct Case {
        const char* name;
        zekString vendorId;
        const char16_t* number;
        bool open;
        std::string refusal;
    };
    // The pair of vendor and number must be unique for new and for opened invoices alike. A number
    // of blanks counts as missing.
    const std::vector<Case> cases = {
        {"a new invoice of a stored pair", vendor, u"A1", false,
         "Another invoice with the same invoice number and vendor was entered on 12/01/2026|Error saving "
         "invoice"},
        {"no number", vendor, u"  ", false, "Please enter the invoice number|"},
        {"no vendor", zekString(), u"C3", false, "Please select a vendor|"},
        {"an opened invoice moved onto another stored pair", other, u"B2", true,
         "Another invoice with the same invoice number and vendor was entered on 12/01/2026|Error saving "
         "invoice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        App_FuelPurchasesDialog d(u"20261201");
        run(d, [&] {
            if (c.open) {
                d.getVendorList().selectIndex(0);
                ASSERT_EQ(d.loadInvoice(vendor, u"A1"), 1);
                // Set from code; for a user the number of an opened invoice is read-only.
                d.getInvoiceNumberField().setText(c.number);
            } else {
                d.getInvoiceNumberField().setText(c.number);
            }
            d.getVendorList().selectValue(c.vendorId.length() ? c.vendorId : zekString(u"none"));
            // An empty vendor id stands for no choice, so the selection is cleared explicitly.
            if (c.vendorId.length() == 0) d.getVendorList().selectIndex(-1);
            d.getSaveButton().fireAction();
        });
        EXPECT_EQ(boxes(), c.refusal);
        // Each refusal must leave the three seeded rows in place, neither adding lines nor
        // removing those of the opened invoice.
        EXPECT_EQ(count("FuelPurchase"), "3");
    }

    // The opened invoice saved under a free number of another vendor: its rows move, the line
    // of a fuel type that is no longer listed with them.
    App_FuelPurchasesDialog d(u"20261202");
    run(d, [&] {
        ASSERT_EQ(d.loadInvoice(vendor, u"A1"), 1);
        EXPECT_EQ(cell(d, u"001", u"Volume"), "100");
        d.getVendorList().selectValue(other);
        type(d, u"001", {{u"Volume", u"150"}});
        d.getSaveButton().fireAction();
    });
    EXPECT_EQ(d.getResult(), 1);
    EXPECT_EQ(scalar("SELECT group_concat(SupplierID || ' ' || InvoiceNo || ' ' || InvoiceDate || ' ' || "
                     "FuelTypeID || ' ' "
                     "|| Volume, '; ') FROM (SELECT * FROM FuelPurchase ORDER BY SupplierID = '" +
                     utf8(other) + "', InvoiceDate, FuelTypeID)"),
              utf8(other) + " B2 20261201 001 7; " + utf8(other) + " A1 20261202 001 150; " + utf8(other) +
                  " A1 20261202 099 5");
}

TEST_F(FuelPurchases, WithoutFuelTypesThereIsNothingToEnter) {
    // SetUp has already added two types, so they are marked inactive instead; the dialog must
    // treat that as having none.
    sql("UPDATE FuelType SET isactive = 'N'");
    App_FuelPurchasesDialog d(kDay);
    run(d, [&] {
        d.getVendorList().selectValue(vendor);
        d.getInvoiceNumberField().setText(u"X");
        // Vendor and number are both filled in, so the refusal can come only from the missing fuel
        // types.
        d.getSaveButton().fireAction();
        d.getInvoiceList().selectIndex(-1);
        d.getEditInvoiceButton().fireAction();
    });
    EXPECT_EQ(boxes(),
              "You have not setup any fuel type(s), please do so before attempting to enter invoices in this "
              "system.|Unknown Error; Please select the invoice you wish to view or modify|Nothing selected");
}

} // namespace
