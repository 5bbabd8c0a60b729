#pragma once

// The sale screen over the shell's schema-built SQLite file with the business's payment methods,
// the built-in administrator logged in, a fake card gateway, printouts to PDF files, and recording
// stand-ins for the add-on choice, the modifier choice, the rental check and the company profile.

#include "app/customers/CustomerDialog.h"
#include "app/sales/App_GiftCertificate.h"
#include "app/sales/App_OrderPaymentsDialog.h"
#include "app/sales/App_OverPaymentAllocationDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/App_PaymentHistoryDialog.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_RefundsDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/shell/SearchDialog.h"
#include "foundation/dates.h"
#include "gatewayFixture.h"
#include "output/support/pdfOutput.h"
#include "promptAnswers.h"
#include "records/core/Customer.h"
#include "records/core/OrderPayment.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/operations/TaxRate.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/grids/zekMultiOptionsTable.h"
#include "ui/windowing/events.h"
#include "ui/windowing/support/FakeNativeWindow.h"

#include <sqlite3.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace saletest {

using shelltest::utf8;

class RecordingInventory : public IInventoryScreens {
public:
    int selectProductAddOns(zekComponent*, const zekString& setName,
                            std::vector<SelectedOption>& options) override {
        calls.push_back(utf8(setName));
        options = chosen;
        return answer;
    }
    std::vector<SelectedOption> chosen;
    std::vector<std::string> calls;
    int answer = 1;
};

class RecordingModules : public IEditionModuleScreens {
public:
    int selectModifiers(zekComponent*, std::vector<ChosenModifier>& out) override {
        out = modifiers;
        return 1;
    }
    int checkRentalLine(zekComponent*, int isRental, const zekString& productId,
                        const zekString& serialNumber, const zekString& customerId,
                        zekString& warning) override {
        rentalChecks.push_back(utf8(productId) + "|" + utf8(serialNumber) + "|" + utf8(customerId));
        warning = rentalWarning;
        return rentalAnswer;
    }
    std::vector<ChosenModifier> modifiers;
    std::vector<std::string> rentalChecks;
    int rentalAnswer = 1;
    zekString rentalWarning;
};

class RecordingSettings : public ISettingsScreens {
public:
    int loadCompanyProfile(IDatabase*, CompanyProfileBlock& block) override {
        block = company;
        return 1;
    }
    CompanyProfileBlock company;
};

class SaleTest : public gatewaytest::PaymentScreenTest {
protected:
    void SetUp() override {
        PaymentScreenTest::SetUp();
        setInventoryScreens(&inventory);
        setEditionModuleScreens(&modules);
        setSettingsScreens(&settings);
        settings.company.companyname = u"SUNRISE MARKET";
        settings.company.companyaddress = u"12 Harbour Road";
        settings.company.companyaddress2 = u"Portland, ME 04101";
        messages.answer = kAnswerYes;
    }
    void TearDown() override {
        setSettingsScreens(nullptr);
        setEditionModuleScreens(nullptr);
        setInventoryScreens(nullptr);
        PaymentScreenTest::TearDown();
    }

    zekString addProduct(const zekString& sku, const zekString& name, double price, double stock = 10,
                         const std::function<void(Product&)>& more = {}) {
        Product product;
        product.Sku = sku;
        product.Name = name;
        product.CategoryID = u"CAT-1";
        product.Price = price;
        product.ReturnPrice = price;
        product.IsTaxExempt = 1;
        product.CurrentInventory = stock;
        if (more) more(product);
        zekString message;
        EXPECT_EQ(product.save(message), 1) << utf8(message);
        return product.zekuid;
    }
    // A unit of a serialized or rental product, in stock.
    void addUnit(const zekString& product, const char16_t* serial) {
        ProductPart part;
        part.ProductID = product;
        part.SerialNumber = serial;
        zekString message;
        EXPECT_EQ(part.save(message), 1) << utf8(message);
    }
    // A serialized phone at 199.00 with those units in stock; answers its key.
    zekString addPhone(const char16_t* sku, const std::vector<const char16_t*>& serials) {
        const zekString key = addProduct(sku, u"Phone", 199.00, 0, [](Product& p) { p.IsSerialized = 1; });
        for (const char16_t* serial : serials) addUnit(key, serial);
        return key;
    }
    // The one tax rate in force, on the first tax.
    void taxRateInForce(const char16_t* rate) {
        sql("DELETE FROM TaxRate");
        TaxRate rates;
        rates.TaxEffectiveDate = u"20200101";
        rates.Tax1Rate = rate;
        rates.Tax2Rate = u"0";
        rates.Tax3Rate = u"0";
        zekString message;
        ASSERT_EQ(rates.save(message), 1) << utf8(message);
    }
    zekString addCustomer(const zekString& first, const zekString& last) {
        return EditorTest::addCustomer(first, last, [&](Customer& customer) {
            customer.Name = first + u" " + last;
            customer.Telephone = u"207-555-0142";
        });
    }

    // The customer's stored Balance at two places (0.00 when empty).
    std::string balanceText(const zekString& customerId) {
        return scalar("SELECT printf('%.2f', COALESCE(Balance, 0)) FROM Customer WHERE zekuid = '" +
                      utf8(customerId) + "'");
    }
    // The stored in-stock flag of the unit of that serial number.
    std::string unitInStock(const std::string& serial) {
        return scalar("SELECT IsInStock FROM ProductPart WHERE SerialNumber = '" + serial + "'");
    }

    // Shows the sale screen on a new order for the customer, runs the body inside it and leaves
    // it (dropping what is unsaved) when it is still open. Answers the entry operation's result.
    int runNewOrder(App_SaleDialog& sale, const zekString& customer, const std::function<void()>& body,
                    const std::vector<zekString>& products = {}) {
        then([&] {
            body();
            leave(sale);
        });
        zekString key;
        return sale.newOrder(&owner, u"Pickup", key, customer, products, zekString(), zekString());
    }
    int runOrder(App_SaleDialog& sale, const zekString& orderKey, const std::function<void()>& body) {
        then([&] {
            body();
            leave(sale);
        });
        return sale.openOrder(&owner, orderKey);
    }
    // A new sale for the customer, the body run on its screen; answers the key it was saved under.
    zekString newSale(const zekString& customer, const std::function<void(App_SaleDialog&)>& body) {
        App_SaleDialog sale{zekString()};
        runNewOrder(sale, customer, [&] { body(sale); });
        return sale.getSavedOrderKey();
    }
    // The stored order opened on the sale screen, the body run on it.
    void reopen(const zekString& key, const std::function<void(App_SaleDialog&)>& body) {
        App_SaleDialog sale{zekString()};
        runOrder(sale, key, [&] { body(sale); });
    }
    void leave(App_SaleDialog& sale) {
        if (top<App_SaleDialog>() != &sale) return;
        const int answer = messages.answer;
        messages.answer = kAnswerNo;
        sale.closeCancelled();
        messages.answer = answer;
    }

    // Enter in the SKU field, as a scanner types it.
    static void scan(App_SaleDialog& sale, const zekString& sku) {
        sale.getSkuField().setText(sku);
        ActionEvent enter;
        enter.setSourceId(sale.getSkuField().getId());
        sale.actionPerformed(&enter);
    }
    static void command(App_SaleDialog& sale, int id) {
        ActionEvent event;
        event.setSourceId(sale.getCommands().getId());
        event.setId(id);
        sale.actionPerformed(&event);
    }
    // The cart line of that SKU (in any letter case; of that item type when given) taken off as the
    // cashier does it: a click on its row's delete button, then Yes.
    void takeOffLine(App_SaleDialog& sale, const zekString& sku, const char16_t* itemType = nullptr) {
        int count = 0, left = 0;
        sale.getCart().getLineCount(count);
        clickOnLine(sale, sku, &zekRestaurantSalesReceipt::ReceiptLine::deleteButton, itemType);
        sale.getCart().getLineCount(left);
        ASSERT_EQ(left, count - 1) << "the line is off the cart";
    }
    // A click on a button of the last cart line of that SKU (in any letter case; of that item type
    // when given), where the last paint put it.
    void clickOnLine(App_SaleDialog& sale, const zekString& sku,
                     zekRect zekRestaurantSalesReceipt::ReceiptLine::*part,
                     const char16_t* itemType = nullptr) {
        zekRestaurantSalesReceipt& cart = sale.getCart();
        int count = 0, index = -1;
        cart.getLineCount(count);
        for (int line = 0; line < count; ++line) {
            zekString lineSku, type;
            cart.getSku(line, lineSku);
            cart.getItemType(line, type);
            if (lineSku.equalsNoCase(sku) && (!itemType || type.equalsNoCase(itemType))) index = line;
        }
        ASSERT_GE(index, 0) << "the line is in the cart";
        FakeNativeWindow* window = nullptr;
        for (FakeNativeWindow* peer : scope.platform.live)
            if (peer->getUserData() == &sale) window = peer;
        ASSERT_NE(window, nullptr);
        // The rows' buttons are where the last paint put them.
        NativeMessage paint;
        paint.kind = NativeMessageKind::Paint;
        window->deliver(paint);
        const zekRect button = cart.lineAt(index)->*part;
        ASSERT_GT(button.width, 0) << "the row is shown";
        window->mouse(NativeMessageKind::LeftButtonDown, button.x + button.width / 2,
                      button.y + button.height / 2);
        window->mouse(NativeMessageKind::LeftButtonUp, button.x + button.width / 2,
                      button.y + button.height / 2);
    }
    // The next step issues a certificate of that price in the certificate entry the step before
    // opened, declining the printout.
    void thenIssueCertificate(const char16_t* number, const char16_t* price) {
        then([this, number, price] {
            auto* entry = top<App_GiftCertificate>();
            ASSERT_NE(entry, nullptr) << "the certificate entry is open";
            entry->getNumberField().setText(number);
            entry->getIssuedToField().setText(u"Amy Santiago");
            entry->getPurchaseField().setValue(price);
            ChangeEvent typed;
            typed.setSourceId(entry->getPurchaseField().getId());
            entry->dataChanged(&typed);
            messages.answer = kAnswerNo;
            entry->getSaveButton().fireAction();
            messages.answer = kAnswerYes;
        });
    }

    // Another till's sale pays that much with the certificate today, for the customer.
    static void payWithCertificateElsewhere(const zekString& customer, const zekString& number,
                                            double amount) {
        OrderPayment other;
        other.CustomerID = customer;
        other.OrderID = u"other-till";
        other.PaymentType = u"giftcard";
        other.PaymentReferenceNo = number;
        other.PaymentAmount = amount;
        todayYmd(other.PaymentDate);
        zekString message;
        EXPECT_EQ(other.save(message), 1) << utf8(message);
    }
    // A cash tender as a payment list holds it; by default one of another day and cashier.
    static PaymentLine cash(double amount, const zekString& date = u"20240105",
                            const zekString& employee = u"emp-7") {
        PaymentLine line;
        line.PaymentType = u"Cash";
        line.PaymentMethodName = u"Cash";
        line.PaymentAmount = amount;
        line.PaymentDate = date;
        line.EmployeeID = employee;
        return line;
    }
    // The cart's total as the screen shows it.
    static double cartTotal(App_SaleDialog& sale) { return sale.getCart().getShownTotals().total; }

    // The next steps: the tender typed on the payments screen's row of that type (authorised at
    // the gateway when asked, else with the reference given).
    void thenTender(const char16_t* type, const char16_t* amount, bool authorize = false,
                    const char16_t* reference = u"") {
        then([this, type] {
            auto* payments = top<App_OrderPaymentsDialog>();
            ASSERT_NE(payments, nullptr) << "the payments screen is open";
            for (std::int64_t row = 0; row < payments->grid.getRowCount(); ++row) {
                zekString value;
                payments->grid.getValue(row, App_OrderPaymentsDialog::kTypeColumn, value);
                if (value == type) payments->grid.selectRow(row);
            }
            // The entry opens over the payments screen and runs the step queued below.
            payments->enterSelectedPayment();
        });
        // Queued now, it runs in the entry's own loop.
        then([this, amount, authorize, reference] {
            auto* entry = top<App_PaymentDialog>();
            ASSERT_NE(entry, nullptr) << "the payment entry is open";
            entry->amountField.setText(amount);
            entry->referenceField.setText(authorize ? gatewaytest::kApprovedCard : reference);
            entry->expirationField.setText(u"1228");
            (authorize ? entry->authorizeButton : entry->saveButton).fireAction();
        });
    }
    // The payment entry the step before left open (a refused tender) is cancelled, then the
    // payments screen.
    void thenCancelEntryAndPayments() {
        then([this] {
            auto* entry = top<App_PaymentDialog>();
            ASSERT_NE(entry, nullptr) << "the refused entry stays open";
            entry->cancelButton.fireAction();
        });
        then([this] {
            if (auto* payments = top<App_OrderPaymentsDialog>()) payments->cancelButton.fireAction();
        });
    }
    void thenSavePayments() {
        then([this] {
            auto* payments = top<App_OrderPaymentsDialog>();
            ASSERT_NE(payments, nullptr) << "the payments screen is open";
            payments->saveButton.fireAction();
        });
    }
    // The over-payment screen gives the whole excess back as change.
    void thenAllChange() {
        then([this] {
            auto* allocation = top<App_OverPaymentAllocationDialog>();
            ASSERT_NE(allocation, nullptr) << "the over-payment screen is open";
            allocation->getOkButton().fireAction();
        });
    }

    // An over-payment screen that opens next is counted and gives the whole excess back as change.
    void thenAllChangeIfAsked() {
        then([this] {
            auto* allocation = top<App_OverPaymentAllocationDialog>();
            if (allocation == nullptr) return;
            ++overPayments;
            allocation->getOkButton().fireAction();
        });
    }
    // Runs the command, answering the over-payment screen as above. Steps queued for a screen that
    // never opened are dropped.
    void press(App_SaleDialog& sale, int id) {
        thenAllChangeIfAsked();
        command(sale, id);
        scope.platform.script.clear();
    }
    // Another till's screens run while this one's screen is up: the steps queued for this till wait
    // until they are done, so that the other screens' loops run their own steps only.
    void meanwhile(const std::function<void()>& work) {
        std::deque<std::function<void()>> queued;
        queued.swap(scope.platform.script);
        work();
        scope.platform.script = std::move(queued);
    }
    // A new sale for the customer, filled, then "Hold and Close"; answers its key.
    zekString holdNewOrder(const zekString& customer, const std::function<void(App_SaleDialog&)>& fill) {
        App_SaleDialog sale{zekString()};
        runNewOrder(sale, customer, [&] {
            fill(sale);
            press(sale, SaleCommand::HoldAndClose);
        });
        EXPECT_EQ(sale.getResult(), 1) << "held";
        return sale.getSavedOrderKey();
    }
    // "Pay and Finalize" with the cash tendered on the payments screen, and the save refused at its
    // commit: another till holds the file past the wait. The sale keeps the tender on its list.
    void payRefusedAtTheCommit(App_SaleDialog& sale, const char16_t* tender) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(folder.file("QuvoCellular.db").c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> till(handle, sqlite3_close);
        db.setBusyTimeoutMilliseconds(50);
        ASSERT_EQ(sqlite3_exec(till.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        thenTender(u"Cash", tender);
        thenSavePayments();
        press(sale, SaleCommand::Pay);
        EXPECT_EQ(sqlite3_exec(till.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        db.setBusyTimeoutMilliseconds(5000);
        EXPECT_TRUE(shown("The database is in use at another workstation and did not become free in time "
                          "(database is locked)"));
        EXPECT_EQ(top<App_SaleDialog>(), &sale) << "the refused sale stays on the screen";
    }

    // The customer's newest payment deleted in the payment history, filtered by the customer.
    void deleteNewestPayment(const zekString& customer, const zekString& name) {
        App_PaymentHistoryDialog list;
        then([&] {
            list.setCustomerFilter(customer, name);
            list.getGrid().selectRow(0);
            list.getDeleteButton().fireAction();
            list.getCloseButton().fireAction();
        });
        list.showModal(&owner);
    }

    // The refund of that key edited on the refunds screen's list ("Edit Refund"), then the list
    // closed: list runs on the panel first (to widen its dates), entry on the refund entry that
    // opens before its OK is pressed.
    void editOnRefundsScreen(const zekString& key, const std::function<void(App_Refunds&)>& list,
                             const std::function<void(App_RefundEntryDialog&)>& entry) {
        App_RefundsDialog history;
        then([&] {
            App_Refunds& panel = history.getPanel();
            if (list) list(panel);
            for (std::int64_t row = 0; row < panel.grid.getRowCount(); ++row) {
                zekString cell;
                if (panel.grid.getValue(row, u"zekuid", cell) && cell == key) panel.grid.selectRow(row);
            }
            then([&] {
                auto* open = top<App_RefundEntryDialog>();
                ASSERT_NE(open, nullptr) << "the refund entry is open";
                entry(*open);
                open->okButton.fireAction();
            });
            ActionEvent command;
            command.setSourceId(panel.commandMenu.getId());
            command.setId(App_Refunds::kEditRefund);
            panel.actionPerformed(&command);
            history.getCloseButton().fireAction();
        });
        history.showModal(&owner);
    }

    // The next step answers the text prompt the step before opened (empty: Cancel).
    void thenString(const std::string& value) {
        then([this, value] { salestest::answerStringPrompt(top<zekGetStringDialog>(), value); });
    }
    // The next step picks the row whose column holds the value in the picker the step before opened.
    void thenPickWhere(const zekString& column, const zekString& value) {
        then([this, column, value] {
            auto* picker = top<zekIncrementalSearchDialog>();
            ASSERT_NE(picker, nullptr) << "the picker is open";
            picker->showAllRecords();
            for (std::int64_t row = 0; row < picker->grid.getRowCount(); ++row) {
                zekString cell;
                picker->grid.getValue(row, column, cell);
                if (cell != value) continue;
                picker->grid.selectRow(row);
                picker->selectCurrentRow();
                return;
            }
            ADD_FAILURE() << "record not listed in the picker";
            picker->cancelAction();
        });
    }

    // The next step answers the part picker the step before opened: the serials it lists go into
    // listed, then the unit of that serial is chosen (Cancel when it is not listed).
    void thenPickPart(const std::string& serial, std::string& listed) {
        then([this, serial, &listed] {
            SearchDialog* picker = top<SearchDialog>();
            ASSERT_NE(picker, nullptr) << "the part picker is open";
            std::int64_t chosen = -1;
            for (std::int64_t row = 0; row < picker->grid.getRowCount(); ++row) {
                zekString cell;
                picker->grid.getValue(row, u"SerialNumber", cell);
                listed += (row > 0 ? "|" : "") + utf8(cell);
                if (utf8(cell) == serial) chosen = row;
            }
            if (chosen < 0) return picker->cancelAction();
            picker->grid.selectRow(chosen);
            picker->selectButton.fireAction();
        });
    }

    // The balance on the customer set-up, opened as the shell opens it (the customer screens
    // installed); then its Save, unchanged.
    std::string balanceOnCustomerForm(const zekString& customer) {
        std::string shown = "<not shown>";
        then([&] {
            auto* form = top<CustomerDialog>();
            ASSERT_NE(form, nullptr) << "the customer set-up is open";
            shown = utf8(form->balanceField.getValue());
            form->saveButton.fireAction();
        });
        EXPECT_EQ(customerScreens().editCustomer(&owner, customer), 1);
        return shown;
    }

    // A tender's refusal at the save that took the tender off the sale's payments.
    static std::string takenOff(const std::string& refusal) {
        return refusal + "\nThat tender was taken off this sale's payments.";
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const apptest::MessageLog::Box& box : messages.boxes) out.push_back(box.text);
        return out;
    }
    bool shown(const std::string& text) const {
        for (const apptest::MessageLog::Box& box : messages.boxes)
            if (box.text == text) return true;
        return false;
    }

    // Over-payment screens that press answered.
    int overPayments = 0;
    RecordingInventory inventory;
    RecordingModules modules;
    RecordingSettings settings;
    outputtest::PrintToPdf pdfs{folder.text().toUtf8()};
};

} // namespace saletest
