// Repair order entry in both editions over a schema-built SQLite file: the record's refusals in
// order, the locking of a saved order, Find, and the receipts printed to PDF and read back.
#include "app/editions/App_GeneralRepair.h"
#include "app/editions/App_RepairOrderDialog.h"
#include "editionsFixture.h"
#include "foundation/dates.h"
#include "output/support/pdfOutput.h"
#include "records/operations/RepairOrder.h"

namespace {

using editionstest::utf8;

class RepairOrders : public editionstest::EditionsTest {
protected:
    // The base set-up runs first because the customer and carrier are stored through the fixture
    // it prepares. Both ids are made anew for each test.
    void SetUp() override {
        EditionsTest::SetUp();
        customer = addCustomer(u"Lena", u"5551112222");
        carrier = addCarrier(u"Skyline Wireless");
    }
    void TearDown() override {
        // The edition switch outlives a test, so a test that turned it to general must not leave
        // it so for the next one.
        setRepairOrderCellularEdition(1);
        EditionsTest::TearDown();
    }
    // A stored order; its number.
    zekString storeOrder(const zekString& employee = u"0", int returned = 0) {
        // The number is not set here: it is read from the record after the save, which assigns it.
        RepairOrder order;
        order.CarrierID = carrier;
        order.CustomerID = customer;
        order.EmployeeID = employee;
        order.IMEI = u"356938035643809";
        order.Telephone = u"5551112222";
        order.Password = u"2468";
        order.Description = u"Cracked screen";
        order.EntryDate = u"20261201";
        order.RepairStatus = u"In Progress";
        order.EstimatedRepairAmount = 150.5;
        order.PaymentAmount = 40;
        order.ReturnedToOwner = returned;
        // Filled in even when the order is not marked returned, so the receipt test can tell
        // whether the date is held back: the unreturned order is expected to print N/A.
        order.ReturnedToOwnerDate = u"20261215";
        zekString message;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(order.save(message), 1) << utf8(message);
        return order.NativeID;
    }
    // Gives 1 or 0 for each control in the order passed, so a whole form's locking compares as one
    // vector. The expected values have to follow the same order.
    std::vector<int> enabled(std::initializer_list<zekComponent*> controls) {
        std::vector<int> out;
        for (zekComponent* c : controls) out.push_back(c->isEnabled() ? 1 : 0);
        return out;
    }
    zekString customer, carrier;
};

TEST_F(RepairOrders, TheCellularSaveRefusesInTheRecordsOrderThenStoresTheForm) {
    struct Case {
        const char* name;
        int pickCarrier;
        int pickCustomer;
        const char16_t* imei;
        const char16_t* telephone;
        std::string refusal; // empty: saved
    };
    // Each refused row lacks exactly one thing, so its message can be tied to that field. The
    // saved row has to stay last, because the refused ones expect the RepairOrder table to be
    // empty.
    const std::vector<Case> cases = {
        {"no carrier", 0, 1, u"356938035643809", u"5551112222", "Carrier ID is not set"},
        {"no customer", 1, 0, u"356938035643809", u"5551112222", "Customer ID is not set"},
        {"IMEI of blanks", 1, 1, u"   ", u"5551112222", "IMEI is not set"},
        {"telephone of blanks", 1, 1, u"356938035643809", u"   ", "Telephone number is not set"},
        {"saved", 1, 1, u" 356938035643809 ", u"5551112222", ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        // Answers the question about printing a receipt that follows a successful save.
        messages.answer = kAnswerNo;
        App_RepairOrderDialog dialog{zekString()};
        if (c.pickCarrier) {
            // The button opens a picker, which the next queued step answers. Nothing runs yet: the
            // steps are played in this order once showModal is up, so the picks must be queued
            // before the step that fills the form and saves.
            then([&] { dialog.selectCarrierButton.fireAction(); });
            thenPick(carrier);
        }
        if (c.pickCustomer) {
            then([&] { dialog.selectCustomerButton.fireAction(); });
            thenPick(customer);
        }
        then([&] {
            dialog.imeiField.setText(c.imei);
            dialog.telephoneField.setText(c.telephone);
            dialog.passwordField.setText(u"2468");
            dialog.paymentDate.setDate(u"20261201");
            dialog.estimateField.setValue(u"150.50");
            dialog.depositField.setValue(u"40.00");
            dialog.noteArea.setText(u"Cracked screen");
            dialog.statusList.selectValue(u"Repaired");
            dialog.returnedCheck.setChecked(1);
            dialog.returnDate.setDate(u"20261215");
            dialog.saveButton.fireAction();
            if (!c.refusal.empty()) {
                EXPECT_EQ(utf8(dialog.imeiField.getText()), utf8(zekString(c.imei)))
                    << "the form keeps its values";
                // A refused save leaves the dialog open, and without this press showModal would
                // not return.
                dialog.closeButton.fireAction();
            }
        });
        dialog.showModal(&owner);
        if (!c.refusal.empty()) {
            EXPECT_EQ(boxes(), c.refusal) << c.name;
            EXPECT_EQ(dialog.getResult(), 0) << c.name;
            EXPECT_EQ(dialog.isSaved(), 0) << c.name;
            EXPECT_EQ(rowsIn("RepairOrder"), 0) << c.name;
            continue;
        }
        EXPECT_EQ(boxes(), "Confirm Printing: Would you like to print a receipt?");
        EXPECT_EQ(dialog.getResult(), 1);
        EXPECT_EQ(dialog.isSaved(), 1);
        EXPECT_EQ(utf8(dialog.carrierField.getText()), "Skyline Wireless");
        // Read back through the id the dialog holds after its save, which shows that the form now
        // stands on the new row.
        RepairOrder stored;
        ASSERT_EQ(stored.loadByZekuid(dialog.getLoadedId()), 1);
        EXPECT_EQ(utf8(dialog.numberField.getText()), utf8(stored.NativeID));
        EXPECT_EQ(utf8(stored.CarrierID + u" " + stored.CustomerID), utf8(carrier + u" " + customer));
        // No employee was given anywhere in the form; the order is then stored under 0, which the
        // cellular receipt prints as Admin.
        EXPECT_EQ(utf8(stored.EmployeeID), "0");
        // The blanks typed around the IMEI are gone. The same trimming is what makes an IMEI of
        // blanks count as not set.
        EXPECT_EQ(utf8(stored.IMEI), "356938035643809");
        // Loading through the record gives the pass code back in plain text, while the column read
        // by SQL below must not contain it.
        EXPECT_EQ(utf8(stored.Password), "2468");
        // The ticked box wins over the list.
        EXPECT_EQ(utf8(stored.RepairStatus), "Returned To Owner");
        EXPECT_EQ(stored.ReturnedToOwner, 1);
        EXPECT_EQ(utf8(stored.EntryDate + u" " + stored.ReturnedToOwnerDate), "20261201 20261215");
        EXPECT_DOUBLE_EQ(stored.EstimatedRepairAmount, 150.5);
        EXPECT_DOUBLE_EQ(stored.PaymentAmount, 40);
        EXPECT_EQ(scalar("SELECT Password FROM RepairOrder").find("2468"), std::string::npos)
            << "the pass code is stored enciphered";
        // After the save the form behaves like one opened on a stored order: the entry fields
        // lock, while the note stays open and printing becomes available.
        EXPECT_EQ(enabled({&dialog.telephoneField, &dialog.imeiField, &dialog.passwordField,
                           &dialog.selectCarrierButton, &dialog.noteArea, &dialog.printButton}),
                  (std::vector<int>{0, 0, 0, 0, 1, 1}))
            << "locked after the save";
    }
}

// The dashboard queues only "Not Started" and "In Progress": a new order saved as it opened must
// be one of them, in both forms.
TEST_F(RepairOrders, ANewOrderSavedWithoutAStatusPickIsNotStarted) {
    for (int cellular : {1, 0}) {
        // The general pass picks no carrier and still expects the save to succeed, so the edition
        // has to be set before the record is checked.
        setRepairOrderCellularEdition(cellular);
        messages.answer = kAnswerNo;
        // The general form is handed its customer when it is built; the cellular form starts
        // without one and picks it through the button below.
        RepairEntryDialog dialog(cellular, zekString(), cellular ? zekString() : customer);
        if (cellular) {
            then([&] { dialog.selectCarrierButton.fireAction(); });
            thenPick(carrier);
            then([&] { dialog.selectCustomerButton.fireAction(); });
            thenPick(customer);
        }
        // The status list is deliberately left alone, so the stored status is whatever the form
        // opened with.
        then([&] {
            dialog.imeiField.setText(u"356938035643809");
            dialog.telephoneField.setText(u"5551112222");
            dialog.saveButton.fireAction();
        });
        dialog.showModal(&owner);
        ASSERT_EQ(dialog.isSaved(), 1) << boxes();
        RepairOrder stored;
        ASSERT_EQ(stored.loadByZekuid(dialog.getLoadedId()), 1);
        EXPECT_EQ(utf8(stored.RepairStatus), "Not Started") << "cellular " << cellular;
    }
}

TEST_F(RepairOrders, AnOrderOpenedOnItsNumberKeepsOnlyNoteStatusAndReturnEditable) {
    // An employee other than the current one, to show that saving the order again puts it under 0.
    const zekString number = storeOrder(u"someone-else");
    App_RepairOrderDialog dialog(number);
    std::vector<int> shown;
    std::string form;
    then([&] {
        // Read inside the step, before any edit or save can change the locking. The first ten
        // controls are expected locked and the last eight open.
        shown =
            enabled({&dialog.telephoneField, &dialog.paymentDate, &dialog.estimateField, &dialog.depositField,
                     &dialog.selectCustomerButton, &dialog.imeiField, &dialog.passwordField,
                     &dialog.selectCarrierButton, &dialog.customerField, &dialog.carrierField,
                     &dialog.noteArea, &dialog.statusList, &dialog.returnDate, &dialog.returnedCheck,
                     &dialog.printButton, &dialog.numberField, &dialog.findButton, &dialog.saveButton});
        zekString date;
        // Amounts come back with two decimals, so the stored 150.5 and 40 show as 150.50 and
        // 40.00. The pass code appears in plain text in the locked field.
        form = utf8(dialog.customerField.getText() + u"|" + dialog.carrierField.getText() + u"|" +
                    dialog.passwordField.getText() + u"|" + dialog.estimateField.getValue() + u"|" +
                    dialog.depositField.getValue() + u"|" + dialog.paymentDate.getDate(date));
        dialog.noteArea.setText(u"Screen replaced");
        dialog.statusList.selectValue(u"Repaired");
        // What a turn of the wheel does to the locked date.
        dialog.paymentDate.setDate(u"20200101");
        // The printing question is answered No here as well, so the save ends without a receipt.
        messages.answer = kAnswerNo;
        dialog.saveButton.fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
    // The save must not take the date from its control: 20200101 was put there just before, and
    // the row still holds 20261201.
    EXPECT_EQ(scalar("SELECT EntryDate FROM RepairOrder"), "20261201") << "the locked date is kept";
    EXPECT_EQ(form, "Lena|Skyline Wireless|2468|150.50|40.00|20261201");
    EXPECT_EQ(dialog.isSaved(), 1);
    EXPECT_EQ(rowsIn("RepairOrder"), 1) << "the same row is updated";
    // The note and status come from the form and the employee is replaced, but the order keeps its
    // number.
    EXPECT_EQ(scalar("SELECT Description || '|' || RepairStatus || '|' || EmployeeID || '|' || NativeID FROM "
                     "RepairOrder"),
              "Screen replaced|Repaired|0|" + utf8(number));
}

TEST_F(RepairOrders, FindShowsAnOrderWithoutChangingWhatIsEditable) {
    const zekString number = storeOrder();
    struct Case {
        int cellular;
        zekString typed;
        std::string message; // empty: found
    };
    // The wording of a failed search depends on the form: the cellular one speaks of an order, the
    // general one of a repair. An empty number is refused before any search and gets its own
    // message.
    for (const Case& c : std::vector<Case>{
             {1, u"", "Please enter the repair order id and press Find again"},
             {1, u"404", "Order not found: Not found!"},
             {0, u"404", "Repair not found: Not found!"},
             {1, number, ""},
         }) {
        messages.boxes.clear();
        messages.answer = kAnswerNo;
        // Held through the shared base type, whose controls are all the step needs, so one step
        // serves both forms.
        std::unique_ptr<RepairEntryDialog> dialog;
        if (c.cellular)
            dialog = std::make_unique<App_RepairOrderDialog>(zekString());
        else
            dialog = std::make_unique<App_GeneralRepair>(zekString(), zekString());
        std::vector<int> after;
        then([&] {
            dialog->numberField.setText(c.typed);
            dialog->findButton.fireAction();
            after = enabled({&dialog->telephoneField, &dialog->estimateField, &dialog->printButton});
            if (!c.message.empty()) {
                // A failed search must leave the form as empty as it was.
                EXPECT_EQ(utf8(dialog->imeiField.getText()), "");
                dialog->closeButton.fireAction();
                return;
            }
            EXPECT_EQ(utf8(dialog->imeiField.getText()), "356938035643809");
            // Changes the deposit from 40 to 55, so that the save has something to show in the row
            // that was found.
            dialog->depositField.setValue(u"55.00");
            dialog->saveButton.fireAction();
        });
        dialog->showModal(&owner);
        // Unlike an order opened by its number, one brought up by Find stays editable and cannot
        // be printed, exactly as the form was before the search. The same vector therefore holds
        // for failed and successful searches.
        EXPECT_EQ(after, (std::vector<int>{1, 1, 0})) << utf8(c.typed);
        if (!c.message.empty()) {
            EXPECT_EQ(boxes(), c.message);
            continue;
        }
        EXPECT_EQ(rowsIn("RepairOrder"), 1) << "the found row is updated";
        EXPECT_EQ(scalar("SELECT PaymentAmount FROM RepairOrder"), "55");
    }
}

TEST_F(RepairOrders, TheGeneralFormShowsItsCustomerAndKeepsTheCellularColumns) {
    setRepairOrderCellularEdition(0);
    // Opened on a number no order has: the customer passed, every entry control locked.
    App_GeneralRepair missing(u"999", customer);
    std::vector<int> locked;
    std::string shown;
    then([&] {
        // The note area is the exception: it stays open even though there is no order behind the
        // form.
        locked = enabled({&missing.telephoneField, &missing.selectCustomerButton, &missing.printButton,
                          &missing.noteArea});
        shown = utf8(missing.customerField.getText() + u"|" + missing.telephoneField.getText() + u"|" +
                     missing.numberField.getText());
        missing.closeButton.fireAction();
    });
    missing.showModal(&owner);
    EXPECT_EQ(locked, (std::vector<int>{0, 0, 0, 1}));
    // The name and telephone come from the customer record. The number field is empty, so the
    // unknown 999 is not shown as if it were an order.
    EXPECT_EQ(shown, "Lena|5551112222|");
    EXPECT_EQ(missing.getResult(), 0);

    // Stored with a carrier, an IMEI and a pass code although the general edition is set, to give
    // the save below something to lose.
    const zekString number = storeOrder();
    App_GeneralRepair dialog(number, zekString());
    then([&] {
        dialog.noteArea.setText(u"Clasp repaired");
        messages.answer = kAnswerNo;
        dialog.saveButton.fireAction();
    });
    dialog.showModal(&owner);
    ASSERT_EQ(dialog.isSaved(), 1) << boxes();
    RepairOrder stored;
    ASSERT_EQ(stored.loadByNativeId(number), 1);
    // Only the description was edited. A save that built the record from scratch out of the
    // general form's entries would blank the carrier, IMEI or pass code.
    EXPECT_EQ(
        utf8(stored.CarrierID + u"|" + stored.IMEI + u"|" + stored.Password + u"|" + stored.Description),
        utf8(carrier) + "|356938035643809|2468|Clasp repaired");
}

TEST_F(RepairOrders, ReceiptsPrintTheCompanyHeaderAndTheOrderButNeverThePassCode) {
    const zekString byAdmin = storeOrder();
    const zekString byGone = storeOrder(u"employee-gone", 1);
    // Points the order at a customer and a carrier that do not exist; its employee is already
    // unknown. The receipt must still print, and it shows the raw employee id in place of a name.
    sql("UPDATE RepairOrder SET CustomerID = 'customer-gone', CarrierID = 'carrier-gone' WHERE NativeID = '" +
        utf8(byGone) + "'");
    // Has to exist before the first print call, as it counts the documents opened and gives their
    // paths, numbered from 1.
    outputtest::PrintToPdf pdf(folder.path());
    printRepairOrderReceipt(zekString());
    printRepairOrderReceipt(u"404");
    printGeneralRepairReceipt(u"404");
    EXPECT_EQ(pdf.opened(), 0) << "nothing for an empty or unknown number";

    printRepairOrderReceipt(byAdmin);
    printGeneralRepairReceipt(byGone);
    // Fatal, because the two files read next exist only if both receipts were printed.
    ASSERT_EQ(pdf.opened(), 2);
    const std::string cellular = outputtest::pdfText(pdf.path(1));
    const std::string general = outputtest::pdfText(pdf.path(2));
    // Run through the display formatter, so the test does not depend on how a date is written.
    const std::string entered = utf8(formatDateForDisplay(u"20261201"));
    for (const std::string& shown :
         {std::string("Harbour Mobile Repairs"), std::string("12 Quay Street"),
          std::string("Porthaven, CA 90210"), std::string("555-010-2000"),
          std::string("www.harbourmobile.example"), std::string("Repair Order Receipt"),
          std::string("Carrier:"), std::string("Skyline Wireless"), std::string("Lena"), std::string("Admin"),
          std::string("356938035643809"), std::string("Mobile Number:"), std::string("150.50"),
          std::string("40.00"), std::string("In Progress"), entered, std::string("N/A"),
          std::string("Cracked screen"), std::string("Thank you for your business, see you again soon!")})
        EXPECT_NE(cellular.find(shown), std::string::npos) << shown << "\n" << cellular;
    // 2468 occurs in none of the other values storeOrder sets, so a match would point to the pass
    // code.
    EXPECT_EQ(cellular.find("2468"), std::string::npos) << cellular;
    for (const std::string& shown : {std::string("employee-gone"), std::string("Telephone Number:"),
                                     std::string("Yes"), utf8(formatDateForDisplay(u"20261215"))})
        EXPECT_NE(general.find(shown), std::string::npos) << shown << "\n" << general;
    // The general receipt leaves out the carrier and IMEI lines altogether. Admin must be missing
    // because this order has a real employee id, not 0.
    for (const char* absent : {"2468", "Carrier:", "IMEI", "Admin"})
        EXPECT_EQ(general.find(absent), std::string::npos) << absent << "\n" << general;
    // One load of the company for each receipt printed; the three calls with an empty or unknown
    // number stop before the header is needed.
    EXPECT_EQ(company.loads, 2);

    // Print takes the number in the field, not the order loaded.
    App_RepairOrderDialog dialog(byAdmin);
    then([&] {
        dialog.numberField.setText(byGone);
        dialog.printButton.fireAction();
        // With the field emptied, the second press must print nothing and show the one box checked
        // below, which leaves the count of documents at three.
        dialog.numberField.setText(zekString());
        dialog.printButton.fireAction();
        dialog.closeButton.fireAction();
    });
    dialog.showModal(&owner);
    ASSERT_EQ(pdf.opened(), 3);
    EXPECT_NE(outputtest::pdfText(pdf.path(3)).find("employee-gone"), std::string::npos);
    EXPECT_EQ(boxes(), "No record is currently selected");
}

} // namespace
