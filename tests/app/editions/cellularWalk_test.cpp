// Tried as a new user would, without a display: the administrator takes an airtime payment and a
// repair order from the cellular dashboard, sees both listed, finds each again by its number and
// prints its receipt to PDF.
#include "app/editions/App_AirtimePaymentDialog.h"
#include "app/editions/App_RepairOrderDialog.h"
#include "app/shell/dashboards/App_Dashboard_Cellphone.h"
#include "editionsFixture.h"
#include "output/support/pdfOutput.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

using editionstest::utf8;

// The cellular entries as the shell opens them.
class CellularEntries : public IEditionModuleScreens {
public:
    // Registers itself as the application's module screens, so a dashboard command that asks for
    // an entry window reaches the two methods below.
    CellularEntries() { setEditionModuleScreens(this); }
    // Clears the registration, since the global pointer would otherwise outlive this object and
    // dangle into the next test.
    ~CellularEntries() override { setEditionModuleScreens(nullptr); }
    // Blocks in showModal until the dialog closes, then reports whether it was saved: 1 after a
    // save, 0 when it was only closed.
    int showAirtimePayment(zekComponent* owner, const zekString& number) override {
        App_AirtimePaymentDialog dialog(number);
        dialog.showModal(owner);
        return dialog.isSaved();
    }
    int showRepairOrder(zekComponent* owner, const zekString& number) override {
        App_RepairOrderDialog dialog(number);
        dialog.showModal(owner);
        return dialog.isSaved();
    }
};

class CellularWalk : public editionstest::EditionsTest {
protected:
    // Imitates a click on the action tool bar. The source id names the tool bar and the event id
    // names the entry, and the call returns only once the modal window it opened has closed.
    void command(App_Dashboard_Cellphone& d, int id) {
        ActionEvent event;
        event.setSourceId(d.actionToolBar.getId());
        event.setId(id);
        d.actionPerformed(&event);
    }
    // The row is selected first because the event carries only the grid's id and a click count of
    // 2, with nothing that says which row was meant.
    void doubleClick(App_Dashboard_Cellphone& d, zekGridMemory& grid, std::int64_t row) {
        grid.selectRow(row);
        MouseEvent event;
        event.setSourceId(grid.getId());
        event.clickCount = 2;
        d.mousePerformed(&event);
    }
    static std::string cell(zekGridMemory& grid, std::int64_t row, const char16_t* column) {
        zekString value;
        grid.getValue(row, column, value);
        return utf8(value);
    }
    // Queues a step for the dialog that will be topmost when its turn comes. Queue steps before
    // the command that opens the window, because that command blocks. If another dialog type is on
    // top, the assertion leaves only this lambda: the step is skipped and the test body goes on.
    template <class Dialog> void thenOnTop(std::function<void(Dialog&)> step) {
        then([this, step] {
            auto* dialog = top<Dialog>();
            ASSERT_NE(dialog, nullptr);
            step(*dialog);
        });
    }
    CellularEntries entries;
};

TEST_F(CellularWalk, AnAirtimePaymentAndARepairEnteredFoundAndPrinted) {
    const zekString customer = addCustomer(u"Priya", u"5557778888");
    const zekString carrier = addCarrier(u"Northstar Cellular");
    outputtest::PrintToPdf pdf(folder.path());
    // Has to be set before the first save, because the answer is given while the modal dialog is
    // still running.
    messages.answer = kAnswerYes; // print the receipt after each save

    App_Dashboard_Cellphone d;
    owner.getContentPanel()->addColumn(zekTablePanel::FILL, -1);
    owner.getContentPanel()->addRow(zekTablePanel::FILL, -1);
    owner.getContentPanel()->add(&d, 0, 0, 1, 1);

    // The payment.
    thenOnTop<App_AirtimePaymentDialog>(
        [](App_AirtimePaymentDialog& p) { p.selectCarrierButton.fireAction(); });
    thenPick(carrier);
    thenOnTop<App_AirtimePaymentDialog>(
        [](App_AirtimePaymentDialog& p) { p.selectCustomerButton.fireAction(); });
    thenPick(customer);
    thenOnTop<App_AirtimePaymentDialog>([](App_AirtimePaymentDialog& p) {
        p.imeiField.setText(u"861536030196001");
        p.telephoneField.setText(u"5557778888");
        p.amountField.setValue(u"25.00");
        p.noteArea.setText(u"Unlimited talk");
        p.saveButton.fireAction();
    });
    // The five steps queued above run inside this call: press the carrier button, pick, press the
    // customer button, pick, then fill in and save.
    command(d, App_Dashboard_Cellphone::kAirtimePayment);

    // The repair.
    thenOnTop<App_RepairOrderDialog>([](App_RepairOrderDialog& r) { r.selectCarrierButton.fireAction(); });
    thenPick(carrier);
    thenOnTop<App_RepairOrderDialog>([](App_RepairOrderDialog& r) { r.selectCustomerButton.fireAction(); });
    thenPick(customer);
    thenOnTop<App_RepairOrderDialog>([](App_RepairOrderDialog& r) {
        r.imeiField.setText(u"861536030196002");
        r.telephoneField.setText(u"5557778888");
        r.passwordField.setText(u"9137");
        r.estimateField.setValue(u"89.00");
        r.depositField.setValue(u"20.00");
        r.statusList.selectValue(u"Not Started");
        r.noteArea.setText(u"Charging port");
        r.saveButton.fireAction();
    });
    command(d, App_Dashboard_Cellphone::kRepair);
    // One printout for each save. A fatal check, since the rows and files read below depend on
    // both saves having worked.
    ASSERT_EQ(pdf.opened(), 2) << boxes();

    // Both are listed.
    ASSERT_EQ(d.paymentGrid.getRowCount(), 1);
    ASSERT_EQ(d.repairGrid.getRowCount(), 1);
    EXPECT_EQ(cell(d.paymentGrid, 0, u"IMEI") + " " + cell(d.paymentGrid, 0, u"CustomerName"),
              "861536030196001 Priya");
    EXPECT_EQ(cell(d.repairGrid, 0, u"IMEI") + " " + cell(d.repairGrid, 0, u"RepairStatus"),
              "861536030196002 Not Started");
    // The number is read from the list rather than assumed, then typed into a new entry below.
    const std::string paymentNumber = cell(d.paymentGrid, 0, u"itemid");
    const std::string repairNumber = cell(d.repairGrid, 0, u"itemid");

    // Found again by number in a fresh entry.
    std::string found;
    // Capturing locals by reference is sound here because the step runs before the command below
    // returns.
    thenOnTop<App_AirtimePaymentDialog>([&](App_AirtimePaymentDialog& p) {
        p.numberField.setText(zekString::utf8ToWide(paymentNumber));
        p.findButton.fireAction();
        found =
            utf8(p.carrierField.getText() + u" " + p.imeiField.getText() + u" " + p.amountField.getValue());
        p.closeButton.fireAction();
    });
    command(d, App_Dashboard_Cellphone::kAirtimePayment);
    thenOnTop<App_RepairOrderDialog>([&](App_RepairOrderDialog& r) {
        r.numberField.setText(zekString::utf8ToWide(repairNumber));
        r.findButton.fireAction();
        found += " | " + utf8(r.customerField.getText() + u" " + r.imeiField.getText() + u" " +
                              r.passwordField.getText());
        r.closeButton.fireAction();
    });
    command(d, App_Dashboard_Cellphone::kRepair);
    EXPECT_EQ(found, "Northstar Cellular 861536030196001 25.00 | Priya 861536030196002 9137");

    // Opened from the lists, each prints its receipt again.
    for (zekGridMemory* grid : {&d.paymentGrid, &d.repairGrid}) {
        // Looked up as the base dialog, since the payment list and the repair list open different
        // types; the casts then choose whose buttons to press.
        then([&] {
            zekDialog* dialog = top<zekDialog>();
            ASSERT_NE(dialog, nullptr);
            if (auto* p = dynamic_cast<App_AirtimePaymentDialog*>(dialog)) {
                p->printButton.fireAction();
                p->closeButton.fireAction();
            } else if (auto* r = dynamic_cast<App_RepairOrderDialog*>(dialog)) {
                r->printButton.fireAction();
                r->closeButton.fireAction();
            }
        });
        doubleClick(d, *grid, 0);
    }
    // Two printouts from the saves plus two from the lists.
    ASSERT_EQ(pdf.opened(), 4);
    // Printouts count from 1 in the order made: payment, repair, payment, repair. The odd ones are
    // therefore payments and the even ones repairs.
    for (int printout : {1, 3}) {
        const std::string text = outputtest::pdfText(pdf.path(printout));
        for (const char* shown : {"Harbour Mobile Repairs", "Airtime Payment Receipt", "Northstar Cellular",
                                  "Priya", "Admin", "861536030196001", "25.00", "Unlimited talk"})
            EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    }
    for (int printout : {2, 4}) {
        const std::string text = outputtest::pdfText(pdf.path(printout));
        for (const char* shown : {"Repair Order Receipt", "Northstar Cellular", "Admin", "861536030196002",
                                  "89.00", "20.00", "Not Started", "Charging port"})
            EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
        // The telephone password entered with the repair must stay off the receipt. No other value
        // typed for the repair contains 9137, so those cannot trip this check.
        EXPECT_EQ(text.find("9137"), std::string::npos) << text;
    }
}

} // namespace
