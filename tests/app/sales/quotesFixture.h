/*
 * Replaces the services that quote and layaway screens call with objects owned by the test, so
 * those screens run without real payment, report or card code. SetUp registers the replacements
 * globally and TearDown unregisters them before the base fixture is torn down. What the screens
 * ask for collects in vectors, while the tests steer the replies through the prepared tenders, the
 * page text and the approval flag. Prompts block their caller, so their answers have to be queued
 * before the action that opens them.
 */
#pragma once

// The quote and layaway screens over the shell's schema-built SQLite file, the built-in
// administrator logged in, with recording stand-ins for the payment entry, the quote page, the
// document opener and the card gateway's void.

#include "app/employees/editorFixture.h"
#include "app/sales/cardVoid.h"
#include "app/shell/screenServices.h"
#include "foundation/support/recordingOpener.h"
#include "promptAnswers.h"
#include "records/core/Customer.h"
#include "records/core/Layaway.h"
#include "records/core/OrderPayment.h"
#include "records/core/Product.h"
#include "records/core/QuoteHeader.h"
#include "ui/dialogs/zekGetNumberDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/grids/zekGrid.h"
#include "ui/windowing/events.h"

#include <functional>
#include <string>
#include <vector>

namespace quotestest {

using shelltest::utf8;

// The payment entry: each call hands back the next prepared tender, or is cancelled.
class RecordingSales : public ISalesScreens {
public:
    int enterPayment(zekComponent*, double amountDue, OrderPayment& payment,
                     const zekString& presetType) override {
        // Recorded before the check for a tender, so a cancelled entry is logged too.
        // std::to_string writes six decimals: 25.5 without a preset type becomes "25.500000|".
        calls.push_back(std::to_string(amountDue) + "|" + utf8(presetType));
        if (tenders.empty()) return 0;
        // Only the PaymentLine part is overwritten; whatever else the caller had set in the
        // OrderPayment stays.
        static_cast<PaymentLine&>(payment) = tenders.front();
        tenders.erase(tenders.begin());
        return 1;
    }
    std::vector<PaymentLine> tenders;
    std::vector<std::string> calls;
};

class RecordingReports : public IReportScreens {
public:
    int buildQuoteHtml(const QuoteHeader& quote, zekString& html) override {
        // Stored as a copy, so a test can later see which version of the quote was printed, even
        // after the screen has changed.
        built.push_back(quote);
        html = page;
        // An empty page stays empty instead of gaining rows, yet the result is still 1, so the
        // caller has to look at the text itself. Otherwise a quantity of 1 is written as 1.00.
        if (html.length() > 0)
            for (const QuoteDetail& line : quote.lines)
                html.append(u"<tr><td>" + line.Name + u"</td><td>" +
                            zekString::fromDouble(line.QuoteQuantity, 2) + u"</td></tr>");
        return 1;
    }
    zekString page = u"<html><h1>Customer Quote</h1>";
    std::vector<QuoteHeader> built;
};

// A click on a row's button column (or the grid's add and delete buttons, by their commands).
inline void clickRow(zekActionHandler& handler, zekGrid& grid, std::int64_t row, const char16_t* command) {
    // The event carries the grid's id and the command but no row, so the row has to be selected
    // first.
    grid.selectRow(row);
    ActionEvent event;
    event.sourceId = grid.getId();
    event.commandText = command;
    handler.actionPerformed(&event);
}

class QuotesTest : public editortest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        setSalesScreens(&sales);
        setReportScreens(&reports);
        // The function captures the fixture, and TearDown clears it so that it can't be called
        // once the fixture is gone.
        setCardVoidFunction([this](const PaymentLine& payment, zekString& reason) {
            voids.push_back(utf8(payment.GatewayTransactionID));
            // The number of messages shown so far tells a test whether a message came before or
            // after the void.
            boxesAtVoid.push_back(messages.boxes.size());
            reason = voidApproved ? zekString() : zekString(u"The transaction cannot be voided");
            return voidApproved;
        });
    }
    void TearDown() override {
        setCardVoidFunction(nullptr);
        setReportScreens(nullptr);
        setSalesScreens(nullptr);
        EditorTest::TearDown();
    }

    zekString addProduct(const zekString& sku, const zekString& name, double price, int taxExempt = 0) {
        Product product;
        product.Sku = sku;
        product.Name = name;
        product.CategoryID = u"CAT-1";
        product.Price = price;
        product.IsTaxExempt = taxExempt;
        zekString message;
        // EXPECT rather than ASSERT, because an ASSERT can't be used in a function that returns a
        // value.
        EXPECT_EQ(product.save(message), 1) << utf8(message);
        return product.zekuid;
    }
    zekString addCustomer(const zekString& first, const zekString& last) {
        return EditorTest::addCustomer(first, last, [](Customer& customer) {
            customer.AddressLine1 = u"12 Harbour Road";
            customer.AddressLine2 = u"Portland, ME 04101";
            customer.Telephone = u"207-555-0142";
            customer.Email = u"client@example.com";
        });
    }

    // The next step answers the number or string prompt the step before opened (empty: Cancel).
    void thenNumber(const std::string& value, std::string* title = nullptr) {
        // The value is captured by copy because the step runs after this call has returned. The
        // title is only a pointer, so the caller's string must live until then.
        then([this, value, title] {
            auto* dialog = top<zekGetNumberDialog>();
            ASSERT_NE(dialog, nullptr) << "the number prompt is open";
            // Read before the prompt is answered, since either answer closes it.
            if (title) *title = utf8(dialog->getTitle());
            if (value.empty()) return dialog->cancelAction();
            dialog->getNumberField().setValue(zekString::utf8ToWide(value));
            dialog->getOkButton().fireAction();
        });
    }
    void thenString(const std::string& value) {
        then([this, value] { salestest::answerStringPrompt(top<zekGetStringDialog>(), value); });
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const apptest::MessageLog::Box& box : messages.boxes) out.push_back(box.text);
        return out;
    }
    // Calling back() on an empty vector is undefined, so an empty log gives a marker text that a
    // comparison can report.
    std::string lastText() const { return messages.boxes.empty() ? "<none>" : messages.boxes.back().text; }

    RecordingSales sales;
    RecordingReports reports;
    RecordingOpener opener;
    std::vector<std::string> voids;
    std::vector<size_t> boxesAtVoid;
    int voidApproved = 1;
};

} // namespace quotestest
