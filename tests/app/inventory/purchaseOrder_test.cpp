#include "app/inventory/App_PurchaseOrderDialog.h"

#include "app/shell/screenServices.h"
#include "foundation/support/recordingOpener.h"
#include "foundation/zekFile.h"
#include "output/support/smtpServer.h"
#include "purchasingFixture.h"
#include "records/core/Category.h"
#include "records/core/Product.h"
#include "records/core/Supplier.h"

#include <array>

namespace {

using namespace purchasingtest;

class RecordingReports : public IReportScreens {
public:
    int buildPurchaseOrderHtml(const PurchaseOrderHeader& order, zekString& page) override {
        ++built;
        // An order without lines gives an empty page but still reports success, so the caller has
        // to notice the empty text itself. An order numbered 7 with one line gives "<html>PO
        // 7</html>".
        page = order.getLineCount() == 0 ? zekString() : u"<html>PO " + order.NativeID + u"</html>";
        return 1;
    }
    int built = 0;
};

class RecordingSettings : public ISettingsScreens {
public:
    int loadEmailSettings(EmailSettingsRecord& settings) override {
        // Port 0 means no mail settings exist, which is the state of each test that does not start
        // a server; the record is then left untouched.
        if (port == 0) return 0;
        settings.useMapi = u"N";
        settings.useSsl = u"N";
        settings.texts[0] = u"shop@example.test";
        settings.texts[1] = u"127.0.0.1";
        // The port travels as text, like the sender and host in the slots before it.
        settings.texts[2] = zekString::fromInt(port);
        return 1;
    }
    int loadCompanyProfile(IDatabase*, CompanyProfileBlock& block) override {
        block.companyname = u"Quvo Cell";
        return 1;
    }
    int port = 0;
};

class PurchaseOrderTest : public PurchasingTest {
protected:
    // The base set-up comes first because the saves below need its database. The category must be
    // stored before addProduct runs, since products take its id.
    void SetUp() override {
        PurchasingTest::SetUp();
        setReportScreens(&reports);
        setSettingsScreens(&settings);
        Category category;
        category.Name = u"Phones";
        zekString message;
        ASSERT_EQ(category.save(message), 1) << utf8(message);
        categoryId = category.zekuid;
        supplierId = addSupplier(u"Volta", u"orders@volta.test");
    }
    void TearDown() override {
        setSettingsScreens(nullptr);
        setReportScreens(nullptr);
        PurchasingTest::TearDown();
    }
    zekString addSupplier(const zekString& name, const zekString& email) {
        Supplier s;
        s.Name = name;
        s.ContactEmail = email;
        zekString message;
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value. After a failed save the test goes on with whatever id the record holds.
        EXPECT_EQ(s.save(message), 1) << utf8(message);
        return s.zekuid;
    }
    // An empty manufacturerSku is a case of its own: the order line then shows the Sku as its
    // supplier code.
    zekString addProduct(const zekString& sku, const zekString& manufacturerSku) {
        Product p;
        p.Sku = sku;
        p.Name = u"Item " + sku;
        p.ManufacturerSku = manufacturerSku;
        p.CategoryID = categoryId;
        zekString message;
        EXPECT_EQ(p.save(message), 1) << utf8(message);
        return p.zekuid;
    }
    static std::string pagePath() { return utf8(zekFile::getTempFolder() + u"PORDER.html"); }

    // Runs the step in the open purchase order screen; the dialog is closed without a question.
    void inOrderScreen(const std::function<void(App_PurchaseOrder&)>& step) {
        App_PurchaseOrderDialog dialog;
        inDialog(dialog, [&] {
            step(dialog.panel);
            dialog.panel.getGrid().clearChanged();
        });
    }
    // "New Order" for the supplier, then "Add Item" for each product with its quantity and cost.
    void writeOrder(App_PurchaseOrder& panel, const std::vector<std::array<zekString, 3>>& lines) {
        // The choice is queued before the command that opens the picker. It reads the member
        // supplierId at that moment, so a test can reassign it to order from someone else.
        pick(supplierId);
        panel.runCommand(App_PurchaseOrder::NewOrder);
        for (const auto& [product, quantity, cost] : lines) {
            pick(product);
            panel.runCommand(App_PurchaseOrder::AddItem);
            // The new line is taken to be the last row: the first product on an empty order lands
            // in row 0, the second in row 1.
            const std::int64_t row = panel.getGrid().getRowCount() - 1;
            panel.getGrid().setValue(row, u"OrderQuantity", quantity);
            panel.getGrid().setValue(row, u"UnitCost", cost);
        }
    }
    // What a person does to a line: a key typed into its first editable cell.
    static void userEdits(zekGrid& grid, std::int64_t row) {
        // The order matters: the row is selected, Tab enters its first editable cell, and only
        // then does the typed character reach an editor and mark the grid as changed.
        grid.selectRow(row);
        KeyEvent tab;
        grid.onTab(tab);
        KeyEvent key;
        key.keyChar = u'5';
        grid.onChar(key);
    }
    std::string cell(App_PurchaseOrder& panel, std::int64_t row, const zekString& column) {
        zekString text;
        panel.getGrid().getValue(row, column, text);
        return utf8(text);
    }
    // Returns the stored lines as one string, sorted by Sku so that the order of insertion does
    // not matter. Fields are joined by commas and each row ends in a space, as in "CB-1,CB-1,3,0,2
    // "; no rows give an empty string.
    std::string storedLines(const zekString& orderId) {
        ReadOnlyCursor cursor;
        std::string out;
        const std::string query = "SELECT Sku, SupplierSku, OrderQuantity, ReceivedQuantity, UnitCost FROM "
                                  "PurchaseOrderDetail WHERE OrderID = '" +
                                  utf8(orderId) + "' ORDER BY Sku";
        if (!cursor.open(db.getNativeConnection(), kConnectionSqlite, zekString::utf8ToWide(query)))
            return "?";
        while (cursor.moveNext()) {
            for (int i = 0; i < 5; ++i) out += utf8(cursor.getFieldValueAt(i)) + (i < 4 ? "," : " ");
        }
        return out;
    }

    // Each test's own temporary folder: the page has one fixed name.
    TestFolder temporary;
    // Both guards take their value from the folder above, so they must stay declared after it:
    // members are initialised in declaration order and destroyed in reverse.
    EnvGuard runtimeFolder{"XDG_RUNTIME_DIR", temporary.path()};
    EnvGuard tmpFolder{"TMPDIR", temporary.path()};
    RecordingReports reports;
    RecordingSettings settings;
    RecordingOpener opener;
    zekString categoryId;
    zekString supplierId;
};

TEST_F(PurchaseOrderTest, SavedReceivedAndSavedAgainKeepsTheReceivedQuantity) {
    const zekString cable = addProduct(u"CB-1", u"VOLTA-CB");
    const zekString guard = addProduct(u"SG-2", u"");
    zekString orderId;
    inOrderScreen([&](App_PurchaseOrder& panel) {
        writeOrder(panel, {{cable, u"2.5", u"1.234"}, {guard, u"10", u"3"}});
        EXPECT_EQ(utf8(panel.getSupplierField().getText()), "Volta");
        EXPECT_EQ(panel.getGrid().getTitle(), zekString(u"O R D E R # (New Order)"));
        EXPECT_EQ(cell(panel, 1, u"SupplierSku"), "SG-2") << "the Sku stands in for a missing maker's code";
        ASSERT_EQ(panel.saveOrder(), 1);
        // The id is copied out because the dialog and its order are gone when the step ends, and
        // the later query and reload need it.
        orderId = panel.getOrder().zekuid;
        EXPECT_EQ(utf8(panel.getGrid().getTitle()), "O R D E R # " + utf8(panel.getOrder().NativeID));
        EXPECT_EQ(panel.getGrid().isChanged(), 0);
    });
    // Each box reads as text, a bar, then the caption, so a box without a caption ends in the bar;
    // several boxes are joined by "; ".
    EXPECT_EQ(boxes(), "Purchase order saved!|");
    // "2.5" ordered is 2; the unit cost goes in unrounded and is written with two decimals.
    EXPECT_EQ(storedLines(orderId), "CB-1,VOLTA-CB,2,0,1.23 SG-2,SG-2,10,0,3 ");

    // Receiving records what came in on the stored line.
    sql("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 4 WHERE OrderID = '" + utf8(orderId) +
        "' AND Sku = 'SG-2'");
    inOrderScreen([&](App_PurchaseOrder& panel) {
        ASSERT_EQ(panel.loadOrder(orderId), 1);
        ASSERT_EQ(panel.getGrid().getRowCount(), 2);
        EXPECT_EQ(cell(panel, 1, u"ReceivedQuantity"), "4");
        EXPECT_EQ(cell(panel, 0, u"UnitCost"), "1.23");
        EXPECT_EQ(cell(panel, 0, u"OrderQuantity"), "2");
        // Only the ordered quantity changes, from 10 to 12. The 4 received was written behind the
        // screen's back, so a save that reset the line would show up as 0 here.
        panel.getGrid().setValue(1, u"OrderQuantity", u"12");
        ASSERT_EQ(panel.saveOrder(), 1);
        EXPECT_EQ(cell(panel, 1, u"ReceivedQuantity"), "4");
    });
    EXPECT_EQ(storedLines(orderId), "CB-1,VOLTA-CB,2,0,1.23 SG-2,SG-2,12,4,3 ");
}

TEST_F(PurchaseOrderTest, SavingWithoutASupplierIsRefusedAndTheLinesStay) {
    const zekString cable = addProduct(u"CB-1", u"");
    inOrderScreen([&](App_PurchaseOrder& panel) {
        // No "New Order" comes first, so the line is added to an order that has no supplier.
        pick(cable);
        panel.runCommand(App_PurchaseOrder::AddItem);
        EXPECT_EQ(panel.saveOrder(), 0);
        EXPECT_EQ(panel.getGrid().getRowCount(), 1);
    });
    EXPECT_EQ(boxes(), "SupplierID not set|Error Saving the Order");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PurchaseOrderHeader"), "0");
}

TEST_F(PurchaseOrderTest, FindByNumberWithoutAMatchKeepsTheShownOrder) {
    const zekString cable = addProduct(u"CB-1", u"");
    inOrderScreen([&](App_PurchaseOrder& panel) {
        writeOrder(panel, {{cable, u"3", u"2"}});
        ASSERT_EQ(panel.saveOrder(), 1);
        const zekString shown = panel.getOrder().zekuid;
        const zekString number = panel.getOrder().NativeID;
        // The answer is queued before the command that asks for a number. This test stores a
        // single order, so the number is meant to match nothing.
        answerPrompt(u"999999");
        panel.runCommand(App_PurchaseOrder::FindOrderByNumber);
        EXPECT_EQ(panel.getOrder().zekuid, shown);
        EXPECT_EQ(panel.getGrid().getRowCount(), 1);
        // The order itself is found by its number from an empty screen too.
        ASSERT_EQ(panel.deleteOrder(), 1);
        // The lookup returns 0 and shows no box of its own: the list below ends with "Order
        // Deleted", and its "not found" box comes from the earlier command.
        EXPECT_EQ(panel.loadOrderByNumber(number), 0) << "deleted with its lines";
    });
    EXPECT_EQ(boxes(),
              "Purchase order saved!|; Unable to retrieve the specified purchase order number.|Purchase "
              "order not found; Are you sure you want to permanently delete this order?|Confirm Deletion; "
              "Order Deleted|");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PurchaseOrderDetail"), "0");
}

TEST_F(PurchaseOrderTest, PrintWritesTheSavedOrdersPageAndOpensIt) {
    const zekString cable = addProduct(u"CB-1", u"");
    zekString number;
    inOrderScreen([&](App_PurchaseOrder& panel) {
        panel.runCommand(App_PurchaseOrder::Print);
        writeOrder(panel, {{cable, u"3", u"2"}});
        ASSERT_EQ(panel.saveOrder(), 1);
        number = panel.getOrder().NativeID;
        // A saved order with an unsaved edit is refused too, with a different text from the one
        // for an order never saved.
        userEdits(panel.getGrid(), 0);
        ASSERT_EQ(panel.getGrid().isChanged(), 1);
        panel.runCommand(App_PurchaseOrder::Print);
        EXPECT_TRUE(opener.opened.empty());
        // Loading the order again drops the edit and clears the changed mark, which lets the next
        // Print through.
        ASSERT_EQ(panel.loadOrder(panel.getOrder().zekuid), 1);
        panel.runCommand(App_PurchaseOrder::Print);
    });
    EXPECT_EQ(boxes(),
              "Only saved orders can be printed|; Purchase order saved!|; Only saved orders can be printed, "
              "please save the current order first.|");
    ASSERT_EQ(opener.opened, std::vector<std::string>{pagePath()});
    EXPECT_EQ(readRaw(pagePath()), "<html>PO " + utf8(number) + "</html>");
    // The mask 077 keeps the group and other permission bits: mode 0600 gives 0 and passes, while
    // 0644 gives 044 and fails.
    EXPECT_EQ(fileMode(pagePath()) & 077, 0) << "the page is the shop's own";
}

TEST_F(PurchaseOrderTest, AnOrderWithoutLinesPrintsAndMailsNothingSilently) {
    inOrderScreen([&](App_PurchaseOrder& panel) {
        pick(supplierId);
        panel.runCommand(App_PurchaseOrder::NewOrder);
        ASSERT_EQ(panel.saveOrder(), 1);
        panel.runCommand(App_PurchaseOrder::Print);
        panel.runCommand(App_PurchaseOrder::EmailOrder);
    });
    EXPECT_EQ(boxes(), "Purchase order saved!|");
    // One build for Print and one for Email Order: both commands reached the page and stopped
    // because it was empty, not because they were refused earlier.
    EXPECT_EQ(reports.built, 2);
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(PurchaseOrderTest, EmailOrderSendsThePageToTheSupplierOrTheTypedAddress) {
    if (smtpPython().empty()) GTEST_SKIP() << "python3-aiosmtpd is not installed";
    TestFolder serverFolder;
    SmtpServer server(serverFolder, "");
    ASSERT_NE(server.port(), 0);
    settings.port = server.port();
    const zekString cable = addProduct(u"CB-1", u"");
    const zekString silent = addSupplier(u"Quark", u"");
    inOrderScreen([&](App_PurchaseOrder& panel) {
        panel.runCommand(App_PurchaseOrder::EmailOrder);
        writeOrder(panel, {{cable, u"3", u"2"}});
        ASSERT_EQ(panel.saveOrder(), 1);
        panel.runCommand(App_PurchaseOrder::EmailOrder);
        // A supplier without an address: the typed one, used once; Cancel ends without a word.
        supplierId = silent;
        writeOrder(panel, {{cable, u"1", u"2"}});
        ASSERT_EQ(panel.saveOrder(), 1);
        // The second argument 0 plays Cancel in the address prompt. The expected boxes hold
        // nothing for this attempt.
        answerPrompt(u"", 0);
        panel.runCommand(App_PurchaseOrder::EmailOrder);
        answerPrompt(u"buyer@quark.test");
        panel.runCommand(App_PurchaseOrder::EmailOrder);
    });
    EXPECT_EQ(boxes(), "Only saved orders can be emailed|; Purchase order saved!|; Email sent to "
                       "orders@volta.test|Email sent...; Purchase order saved!|; Email sent to "
                       "buyer@quark.test|Email sent...");
    const std::string log = server.log();
    EXPECT_NE(log.find("\"to\": [\"orders@volta.test\"]"), std::string::npos) << log;
    EXPECT_NE(log.find("\"to\": [\"buyer@quark.test\"]"), std::string::npos) << log;
    EXPECT_NE(log.find("\"subject\": \"Purchase order from Quvo Cell\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"body\": \"Purchase Order attached"), std::string::npos) << log;
    // Only the start of the attachment is compared, since the order's number follows it.
    EXPECT_NE(log.find("{\"name\": \"PORDER.html\", \"data\": \"<html>PO "), std::string::npos) << log;
    EXPECT_EQ(scalar("SELECT ContactEmail FROM Supplier WHERE Name = 'Quark'"), "")
        << "the typed address is not kept";
}

TEST_F(PurchaseOrderTest, ClosingWithChangesAsksAndYesWithAFailingSaveStaysOpen) {
    const zekString cable = addProduct(u"CB-1", u"");
    for (int answer : {kAnswerNo, kAnswerYes}) {
        messages.boxes.clear();
        messages.answer = answer;
        App_PurchaseOrderDialog dialog;
        bool stayed = false;
        // showModal blocks until the dialog closes, so the step is queued beforehand and runs
        // while the dialog is open.
        then([&] {
            pick(cable);
            dialog.panel.runCommand(App_PurchaseOrder::AddItem);
            userEdits(dialog.panel.getGrid(), 0);
            dialog.cancelAction();
            // If this dialog is still the top one after cancelAction, closing was called off. With
            // Yes the save fails for want of a supplier; with No the edit is dropped and the
            // dialog closes.
            stayed = top<App_PurchaseOrderDialog>() == &dialog;
            if (stayed) {
                // Without clearing the mark, the second cancelAction would ask and fail to save
                // again, and showModal would not return.
                dialog.panel.getGrid().clearChanged();
                dialog.cancelAction();
            }
        });
        dialog.showModal(&owner);
        const std::string question = "This order has been modified, SAVE CHANGES?|SAVE CHANGES?";
        EXPECT_EQ(boxes(),
                  answer == kAnswerYes ? question + "; SupplierID not set|Error Saving the Order" : question);
        EXPECT_EQ(stayed, answer == kAnswerYes);
    }
}

TEST_F(PurchaseOrderTest, AnAddedOrDeletedLineIsAnEditThatClosingOffersToSave) {
    const zekString cable = addProduct(u"CB-1", u"");
    const zekString guard = addProduct(u"SG-2", u"");
    zekString orderId;
    inOrderScreen([&](App_PurchaseOrder& panel) {
        writeOrder(panel, {{cable, u"3", u"2"}});
        ASSERT_EQ(panel.saveOrder(), 1);
        orderId = panel.getOrder().zekuid;
    });
    const std::string question = "This order has been modified, SAVE CHANGES?|SAVE CHANGES?";
    struct Case {
        const char* name;
        std::function<void(App_PurchaseOrder&)> edit;
        std::string boxes;
        std::string lines;
    };
    // The cases run in this order on one stored order: the second starts from the two lines the
    // first one saved, and deleting CB-1 leaves only SG-2 with its zero quantity and cost.
    const std::vector<Case> cases = {
        {"Add Item",
         [&](App_PurchaseOrder& panel) {
             pick(guard);
             panel.runCommand(App_PurchaseOrder::AddItem);
         },
         question + "; Purchase order saved!|", "CB-1,CB-1,3,0,2 SG-2,SG-2,0,0,0 "},
        {"Delete Item",
         [&](App_PurchaseOrder& panel) {
             // The row is looked up by its Sku, so the case does not depend on the order in which
             // lines are loaded.
             for (std::int64_t row = 0; row < panel.getGrid().getRowCount(); ++row)
                 if (cell(panel, row, u"Sku") == "CB-1") panel.getGrid().selectRow(row);
             panel.runCommand(App_PurchaseOrder::DeleteItem);
         },
         "Delete selected item?|Confirm Deletion; " + question + "; Purchase order saved!|",
         "SG-2,SG-2,0,0,0 "},
    };
    // Yes answers both the deletion question and the offer to save on closing.
    messages.answer = kAnswerYes;
    for (const Case& c : cases) {
        messages.boxes.clear();
        App_PurchaseOrderDialog dialog;
        // Starts at -1, which isChanged is not expected to return, so a step that ends before the
        // edit fails the check below.
        int changed = -1;
        then([&] {
            ASSERT_EQ(dialog.panel.loadOrder(orderId), 1);
            c.edit(dialog.panel);
            changed = dialog.panel.getGrid().isChanged();
            dialog.cancelAction();
            // Reached only if the save on closing failed. The dialog is closed anyway so that the
            // loop can go on, and the box and line checks report the failure.
            if (top<App_PurchaseOrderDialog>() == &dialog) {
                dialog.panel.getGrid().clearChanged();
                dialog.cancelAction();
            }
        });
        dialog.showModal(&owner);
        EXPECT_EQ(changed, 1) << c.name << ": Print and Email Order wait for a save";
        EXPECT_EQ(boxes(), c.boxes) << c.name;
        EXPECT_EQ(storedLines(orderId), c.lines) << c.name;
    }
}

} // namespace
