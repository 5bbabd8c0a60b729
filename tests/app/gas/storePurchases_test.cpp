// Store purchase invoices over a schema-built SQLite file: items stored as their form is accepted,
// changed and deleted through the handlers, and an invoice opened again from the day's list.
#include "app/gas/App_GasStationStorePurchasesDialog.h"
#include "app/gas/App_StorePurchaseFormDialog.h"
#include "gasFixture.h"

namespace {

using namespace gastest;

// Both dialogs of the last test are opened for this one day; the second finds the first one's
// invoice in its list because the days match.
const zekString kDay = u"20261215";

// Adds one supplier to the gas fixture, since an invoice cannot take items until a vendor is
// chosen. The member holds the value by which the vendor list selects it.
class StorePurchases : public GasTest {
protected:
    void SetUp() override {
        GasTest::SetUp();
        vendor = addSupplier(u"Snack Co");
    }
    // The next form to open takes these texts and Save.
    void thenFillForm(std::vector<zekString> texts) {
        // The step is queued and runs only when the form is open, after this function has
        // returned, so the texts are captured by value.
        then([this, texts] {
            auto* form = top<App_StorePurchaseFormDialog>();
            ASSERT_NE(form, nullptr);
            zekTextField* fields[] = {&form->getPosCodeField(), &form->getDescriptionField(),
                                      &form->getQuantityField(), &form->getAmountField()};
            // A shorter list leaves the remaining fields as the form filled them.
            for (std::size_t i = 0; i < texts.size(); ++i) fields[i]->setText(texts[i]);
            form->getSaveButton().fireAction();
            // A refused save leaves the form open. Cancelling it lets the modal call return, so
            // the steps queued behind it can go on.
            if (form->getResult() != 1) form->getCancelButton().fireAction();
        });
    }
    std::string stored() {
        // Sorting by POS code inside the subquery makes the joined text independent of the order
        // in which the rows were written.
        return scalar(
            "SELECT group_concat(x, '; ') FROM (SELECT InvoiceNo || ' ' || POSCode || ' ' || Quantity || ' ' "
            "|| Amount AS x FROM GasStationStorePurchase ORDER BY POSCode)");
    }
    zekString vendor;
};

// Each refused case breaks one rule and keeps the other fields valid, so the message points to
// that rule. A quantity of 0.5 is turned away like 0, and the last case shows that a blank
// description is accepted.
TEST_F(StorePurchases, TheItemFormRefusesInItsOrder) {
    struct Case {
        std::vector<zekString> texts;
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {{u"", u"Chips", u"2", u"5"}, "POS Code cannot be blank|Missing entry"},
        {{u"111", u"Chips", u"0.5", u"5"}, "Quantity must be greater than zero|Missing entry"},
        {{u"111", u"Chips", u"2", u"0"}, "Amount must be greater than zero|Missing entry"},
        {{u"111", u"", u"2.5", u"10"}, "saved 2.5"},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        App_StorePurchaseFormDialog form;
        std::string shown;
        then([&] {
            // Read before anything is typed, to catch the quantity a new form starts with.
            shown = utf8(form.getQuantityField().getText());
            form.getPosCodeField().setText(c.texts[0]);
            form.getDescriptionField().setText(c.texts[1]);
            form.getQuantityField().setText(c.texts[2]);
            form.getAmountField().setText(c.texts[3]);
            form.getSaveButton().fireAction();
            if (form.getResult() != 1) form.getCancelButton().fireAction();
        });
        form.showModal(&owner);
        EXPECT_EQ(shown, "0.00");
        // A saved form is reduced to "saved" and its quantity, a refused one to the message shown,
        // so one column covers both outcomes.
        EXPECT_EQ(form.getResult() == 1 ? "saved " + utf8(zekString::fromDouble(form.quantity, 1)) : boxes(),
                  c.outcome);
    }
    // The cost is amount divided by quantity: 10 / 4 is 2.5, and 10 / 3 prints as 3.33. For a
    // quantity below one the result is 0, not the 20 that dividing by 0.5 would give.
    EXPECT_EQ(App_GasStationStorePurchasesDialog::costPerUnit(10, 4), 2.5);
    EXPECT_EQ(utf8(zekString::fromDouble(App_GasStationStorePurchasesDialog::costPerUnit(10, 3), 2)), "3.33");
    EXPECT_EQ(App_GasStationStorePurchasesDialog::costPerUnit(10, 0.5), 0);
}

TEST_F(StorePurchases, ItemsAreStoredAsEnteredChangedAndDeleted) {
    App_GasStationStorePurchasesDialog d(kDay);
    std::string afterAdd, cost, total, afterEdit, afterDelete;
    // The first press lacks an invoice number and the second a vendor, so each ends in a message.
    // The third opens the item form, which the next queued step fills in; steps and presses must
    // therefore stay in this order.
    then([&] {
        d.getAddItemButton().fireAction();
        d.getInvoiceNumberField().setText(u"  INV_9 ");
        d.getAddItemButton().fireAction();
        d.getVendorList().selectValue(vendor);
        d.getAddItemButton().fireAction();
    });
    thenFillForm({u"111", u"Chips", u"2.5", u"10"});
    then([&] { d.getAddItemButton().fireAction(); });
    thenFillForm({u"222", u"Soda", u"4", u"10"});
    then([&] {
        // These texts are copied while the dialog is open and compared after it has closed.
        afterAdd = column(d.getGrid(), u"Quantity");
        cost = column(d.getGrid(), u"CostPerUnit");
        total = utf8(d.getTotalField().getText());
        // The last item added is the selected one.
        d.getEditItemButton().fireAction();
    });
    thenFillForm({u"223", u"Soda 2l", u"5", u"12.5"});
    then([&] {
        afterEdit = column(d.getGrid(), u"POSCode");
        // Row 0 is item 111, so 223 is the one that remains.
        d.getGrid().selectRow(0);
        d.getDeleteItemButton().fireAction();
        afterDelete = column(d.getGrid(), u"POSCode");
        d.getCloseButton().fireAction();
    });
    d.showModal(&owner);
    EXPECT_EQ(boxes(), "Please enter the invoice number|; Please select a vendor|; "
                       "Are you sure you want to delete the selected item?|Confirm Deletion");
    // The grid shows 2.5 as 2, but the cost of 4.00 is 10 / 2.5, so the fraction still counts. The
    // total is 10 + 10.
    EXPECT_EQ(afterAdd, "2|4");
    EXPECT_EQ(cost, "4.00|2.50");
    EXPECT_EQ(total, "20.00");
    EXPECT_EQ(afterEdit, "111|223");
    EXPECT_EQ(afterDelete, "223");
    // The row is already in the table though the dialog was only closed, and the number was stored
    // without its surrounding blanks.
    EXPECT_EQ(stored(), "INV_9 223 5 12.5");
    EXPECT_EQ(d.hasSaved(), 1);

    // Opened again from the day's list, the number holding "_" whole.
    App_GasStationStorePurchasesDialog again(kDay);
    std::string listed, rows;
    then([&] {
        zekString text, value;
        again.getInvoiceList().getItem(0, text, value);
        listed = utf8(text);
        // Selecting the entry and pressing Edit must fill the grid from the stored row.
        again.getInvoiceList().selectIndex(0);
        again.getEditInvoiceButton().fireAction();
        rows = column(again.getGrid(), u"Description") + " " + column(again.getGrid(), u"InvoiceNo");
        again.getCloseButton().fireAction();
    });
    again.showModal(&owner);
    EXPECT_EQ(listed, "Supplier: Snack Co - Invoice INV_9");
    EXPECT_EQ(rows, "Soda 2l INV_9");
}

} // namespace
