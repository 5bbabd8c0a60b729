// The shell's report operations open their screens over the owner, the expense form hands its
// values both ways, and the page builders answer as the free functions do.
#include "app/reports/App_ExpensesDialog.h"
#include "app/reports/App_TaxPaymentsDialog.h"
#include "app/reports/FilteredReports.h"
#include "app/reports/QueryViewerDialog.h"
#include "app/reports/ReportScreens.h"
#include "app/reports/ReportViewerDialog.h"
#include "app/reports/TaxRateDialog.h"
#include "app/reports/htmlPages.h"
#include "app/shell/support/openedScreens.h"
#include "database/sqlForms.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/QuoteHeader.h"
#include "taxesFixture.h"

#include <functional>

namespace {

using taxestest::today;
using taxestest::wide;

// Each test runs with its own ReportScreens registered as the shell's report operations, so
// reportScreens() in the tests reaches the object held here.
class ReportScreensTest : public taxestest::TaxesTest {
protected:
    void SetUp() override {
        TaxesTest::SetUp();
        setReportScreens(&screens);
    }
    void TearDown() override {
        // The registration is a plain pointer to a member, so it is withdrawn before the fixture
        // and its screens go away.
        setReportScreens(nullptr);
        TaxesTest::TearDown();
    }
    ReportScreens screens;
};

TEST_F(ReportScreensTest, EveryOperationOpensItsScreen) {
    // These outlive the cases because the lambdas below capture them by reference and run only
    // once the helper is called.
    zekString date, error;
    ExpenseFormValues values;
    // A case is a name for messages, the call that opens the screen, a check on the type of the
    // top window, and the title expected. The type is checked as well as the title since two calls
    // share "Expense Entry".
    const std::vector<shelltest::OpenedScreen> cases = {
        {"tax rates", [&] { return reportScreens().showTaxRates(&owner); },
         [&] { return top<TaxRateDialog>() != nullptr; }, "Tax Rate Setup"},
        {"expenses", [&] { return reportScreens().showExpenses(&owner, u"", u""); },
         [&] { return top<App_ExpensesDialog>() != nullptr; }, "Expenses History"},
        {"tax payments", [&] { return reportScreens().showTaxPayments(&owner, u"", u""); },
         [&] { return top<App_TaxPaymentsDialog>() != nullptr; }, "Tax Payments History"},
        {"filtered reports", [&] { return reportScreens().showFilteredReports(&owner); },
         [&] { return top<FilteredReports>() != nullptr; }, "Filtered Reports"},
        {"report list", [&] { return reportScreens().showReportViewer(&owner); },
         [&] { return top<ReportViewerDialog>() != nullptr; }, "Reports"},
        {"new expense", [&] { return reportScreens().enterNewExpense(&owner, date, error); },
         [&] { return top<App_ExpensesFormDialog>() != nullptr; }, "Expense Entry"},
        {"expense form", [&] { return reportScreens().showExpenseForm(&owner, values); },
         [&] { return top<App_ExpensesFormDialog>() != nullptr; }, "Expense Entry"},
        {"query viewer",
         [&] {
             // The query reads no table, so the viewer opens whatever the database holds, and the
             // title passed in must come back as the window's own.
             return reportScreens().showQueryViewer(&owner, SqlStatement(u"SELECT 1 AS one"), u"Sums", {});
         },
         [&] { return top<QueryViewerDialog>() != nullptr; }, "Sums"},
    };
    // The helper is a free function, so the fixture's then() and top() are passed to it as
    // lambdas.
    shelltest::expectEachOpens(
        cases, [&](std::function<void()> step) { then(std::move(step)); }, [&] { return top<zekDialog>(); });
    EXPECT_EQ(error.toUtf8(), "") << "a closed form is no failure";
}

TEST_F(ReportScreensTest, TheExpenseFormHandsItsValuesBothWays) {
    const zekString acme = addSupplier(u"Acme Parts");
    addPaymentMethod(u"Cash Drawer", u"Cash");
    ExpenseFormValues values;
    // The name differs from the supplier stored under this id, so the text shown later tells
    // whether the form keeps the caller's name or looks it up again.
    values.paidToId = acme;
    values.paidToName = u"Acme (old name)";
    values.paymentType = u"Cash";
    values.paymentAmount = 12.5;
    values.invoiceNo = u"INV-1";
    values.paymentDate = u"20261201";
    std::string shownName, shownAmount, shownDate;
    // The step is queued before the call because showExpenseForm returns only after the form
    // closes. The form is therefore read inside the step and compared afterwards.
    then([&] {
        auto* form = top<App_ExpensesFormDialog>();
        ASSERT_NE(form, nullptr);
        shownDate = form->dateField.getText().toUtf8();
        shownName = form->paidToNameField.getText().toUtf8();
        shownAmount = form->amountField.getValue().toUtf8();
        form->getCancelButton().fireAction();
    });
    // Cancel answers 0, and the same values then serve as the input of the second round.
    EXPECT_EQ(reportScreens().showExpenseForm(&owner, values), 0);
    EXPECT_EQ(shownDate, formatDateForDisplay(u"20261201").toUtf8()) << "opened on the caller's day";
    EXPECT_EQ(shownName, "Acme (old name)");
    EXPECT_EQ(shownAmount, "12.50");

    then([&] {
        auto* form = top<App_ExpensesFormDialog>();
        ASSERT_NE(form, nullptr);
        // The day is set on the member that holds the stored form of the date, while the other
        // entries go through their visible fields.
        form->paymentDate = u"20261202";
        form->paidToNameField.setText(u"Acme Ltd");
        form->descriptionField.setText(u"Fuel filters");
        form->amountField.setValue(u"20");
        form->validateAndClose();
    });
    EXPECT_EQ(reportScreens().showExpenseForm(&owner, values), 1);
    EXPECT_EQ(values.paymentDate.toUtf8(), "20261202") << "the day chosen";
    // The step never touched the id, the payment type or the invoice number, so these must come
    // through the form unchanged.
    EXPECT_EQ(values.paidToId, acme);
    EXPECT_EQ(values.paidToName.toUtf8(), "Acme Ltd");
    EXPECT_EQ(values.paymentType.toUtf8(), "Cash");
    EXPECT_EQ(values.description.toUtf8(), "Fuel filters");
    EXPECT_EQ(values.invoiceNo.toUtf8(), "INV-1");
    // The typed text "20" comes back as a number and replaces the 12.5 passed in.
    EXPECT_EQ(values.paymentAmount, 20);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Expense"), "0") << "the form saves nothing itself";
}

TEST_F(ReportScreensTest, ThePageBuildersAnswerAsTheFreeFunctions) {
    QuoteHeader quote;
    quote.addLine(u"P1", u"SKU1", u"CAT", u"Phone <b>", 1, 10, u"EMP-1");
    zekString page, expected;
    EXPECT_EQ(reportScreens().buildQuoteHtml(quote, page), 1);
    ASSERT_EQ(buildQuoteHtml(quote, expected), 1);
    EXPECT_EQ(page, expected);
    // The page is filled beforehand so that an empty result shows that the failing call cleared
    // it, not merely that nothing was written.
    page = u"kept";
    EXPECT_EQ(reportScreens().buildPurchaseOrderHtml(PurchaseOrderHeader(), page), 0);
    EXPECT_EQ(page.toUtf8(), "") << "a document without lines";
}

} // namespace
