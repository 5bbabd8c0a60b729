// The tax payments, the expenses and the tax rates, each list over a few seeded rows and each
// form with one row in it, and beside them Filtered Reports with a Customers result and the
// query viewer over the same customers.
#include "app/reports/App_ExpensesDialog.h"
#include "app/reports/App_TaxPaymentsDialog.h"
#include "app/reports/FilteredReports.h"
#include "app/reports/QueryViewerDialog.h"
#include "app/reports/TaxRateDialog.h"
#include "database/sqlForms.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/Expense.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Supplier.h"
#include "records/core/accountQueries.h"
#include "records/operations/TaxPayment.h"
#include "records/operations/TaxRate.h"
#include "tools/renderEmployees.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

#include <string>
#include <vector>

namespace {

// Paints the tax and expense screens, then two views of the same customers. seedPayees fills the
// two vectors with employee and supplier ids, and seedRows picks from them by position, so the
// order of seeding decides who paid whom. paintTaxes then works block by block: a list is painted
// before a row is taken from its panel for the form, while the filtered report and the query
// viewer both ask for customers with a balance of at least 100. If seeding fails, nothing is
// painted.
bool seedPayees(RenderedProgram& program, std::vector<zekString>& employees,
                std::vector<zekString>& suppliers) {
    zekString message;
    if (!seedEmployees(program, employees)) return false;
    for (const char16_t* name : {u"Northwind Wireless", u"Cellular Parts Co", u"City Power & Light"}) {
        Supplier supplier;
        supplier.Name = name;
        if (!program.saved(supplier.save(message), message, "a supplier")) return false;
        // The position in this vector is the supplier number used in the expense table of
        // seedRows, so the two orders must stay in step.
        suppliers.push_back(supplier.zekuid);
    }
    const char16_t* methods[][2] = {
        {u"Cash", u"Cash"}, {u"Company Check", u"Check"}, {u"Visa", u"CreditCard"}};
    for (const auto& method : methods) {
        PaymentMethod row;
        // A payment type that the database already has is left as it is, so seeding adds no second
        // Cash, Check or CreditCard. Only when the lookup fails is row filled and saved.
        if (PaymentMethod::loadByPaymentType(method[1], row)) continue;
        row.Name = method[0];
        row.PaymentType = method[1];
        if (!program.saved(row.validateAndSave(message), message, "a payment method")) return false;
    }
    return true;
}

// Reads employees 0 and 1 and suppliers 0 to 2, so the vectors must hold at least two and three
// ids. It saves tax payments, expenses, one set of tax rates and customers, and gives up at the
// first failure.
bool seedRows(RenderedProgram& program, const std::vector<zekString>& employees,
              const std::vector<zekString>& suppliers) {
    zekString message;
    const char16_t* notes[] = {u"Quarterly state sales tax", u"County tax", u"City tax"};
    for (int i = 0; i < 3; ++i) {
        TaxPayment payment;
        payment.PaymentDate = dayOfThisMonth(3 + 4 * i);
        // The tax type is stored as text, "1" to "3", and runs along with the notes for state,
        // county and city.
        payment.TaxType_1_2_or3 = zekString::fromInt(i + 1);
        // Gives 1842.17, 1230.77 and 619.37 on days 3, 7 and 11. A fourth payment by this formula
        // would come to 7.97 and a fifth would be negative.
        payment.PaymentAmount = 1842.17 - 611.4 * i;
        // Alternates between two employees: 0, 1, 0.
        payment.PaidByEmployeeID = employees[static_cast<size_t>(i % 2)];
        payment.ReferenceNumber = zekString(u"EFT-") + zekString::fromInt(7701 + i);
        payment.Note = notes[i];
        if (!program.saved(payment.save(message), message, "a tax payment")) return false;
    }
    // The name is written out beside the supplier number and nothing checks one against the other,
    // so they have to be changed together.
    const struct {
        int supplier; // -1: a payee who is no supplier
        const char16_t *name, *type, *invoice, *description;
        double amount;
    } expenses[] = {{0, u"Northwind Wireless", u"Check", u"NW-2231", u"Handset restock", 2480},
                    {1, u"Cellular Parts Co", u"CreditCard", u"CP-118", u"Screens and batteries", 312.6},
                    {2, u"City Power & Light", u"Check", u"", u"Electricity, last month", 187.35},
                    {-1, u"Window Cleaner", u"Cash", u"", u"Shop front", 40}};
    int n = 0;
    for (const auto& e : expenses) {
        Expense expense;
        // For a payee who is no supplier, PaidToID keeps its initial value and the name alone says
        // who was paid.
        if (e.supplier >= 0) expense.PaidToID = suppliers[static_cast<size_t>(e.supplier)];
        expense.PaidToName = e.name;
        expense.PaymentType = e.type;
        expense.InvoiceNo = e.invoice;
        expense.Description = e.description;
        expense.PaymentAmount = e.amount;
        // n counts the expenses and goes up inside the expression, which puts them on days 1, 3, 5
        // and 7.
        expense.PaymentDate = dayOfThisMonth(1 + 2 * n++);
        expense.PaidByID = u"0";
        if (!program.saved(expense.save(message), message, "an expense")) return false;
    }
    TaxRate rates;
    rates.Tax1Rate = u"6.25";
    rates.Tax2Rate = u"1.5";
    rates.Tax3Rate = u"0.75";
    if (!program.saved(rates.save(message), message, "the tax rates")) return false;
    // The balances surround the limit of 100 used by the report and the query: Bo has exactly 100
    // and is included by >=, Di has 99.50 and is left out.
    const struct {
        const char16_t *first, *last, *street, *city;
        double balance;
    } customers[] = {{u"Bo", u"Keller", u"12 Elm Street", u"Springfield", 100},
                     {u"Cy", u"Moreau", u"4 Harbor Road", u"Riverside", 250.4},
                     {u"Di", u"Novak", u"88 Oak Avenue", u"Springfield", 99.5},
                     {u"Eva", u"Ortiz", u"301 Lake Drive", u"Lakeview", 1320}};
    for (const auto& c : customers) {
        Customer customer;
        customer.FirstName = c.first;
        customer.LastName = c.last;
        customer.AddressLine1 = c.street;
        customer.AddressLine2 = c.city;
        customer.Telephone = u"555-0100";
        if (!program.saved(customer.save(message), message, "a customer")) return false;
        // The balance is added by zekuid once the customer is stored, so the save has to come
        // first.
        if (!program.saved(addToCustomerBalance(customer.zekuid, c.balance), message, "a balance"))
            return false;
    }
    return true;
}

bool paintTaxes(RenderedProgram& program, const std::string& folder) {
    std::vector<zekString> employees, suppliers;
    if (!seedPayees(program, employees, suppliers) || !seedRows(program, employees, suppliers)) return false;
    bool ok = true;
    {
        // Braces, because parentheses around two zekString() arguments would declare a function
        // instead of a dialog.
        App_TaxPaymentsDialog payments{zekString(), zekString()};
        ok &= renderDialog(payments, folder + "/tax-payments.png");
        App_TaxPaymentFormDialog form;
        form.loadFrom(listedRow<TaxPayment>(payments.panel, 0));
        ok &= renderDialog(form, folder + "/tax-payment.png");
    }
    {
        App_ExpensesDialog expenses{zekString(), zekString()};
        ok &= renderDialog(expenses, folder + "/expenses.png");
        App_ExpensesFormDialog form;
        // A supplier's expense: "Paid To:" shows the supplier.
        form.loadFrom(listedRow<Expense>(expenses.panel, 2));
        ok &= renderDialog(form, folder + "/expense-entry.png");
    }
    {
        TaxRateDialog rates;
        ok &= renderDialog(rates, folder + "/tax-rate-setup.png");
    }
    {
        FilteredReports reports;
        WindowEvent opening;
        reports.onOpening(opening);
        // The choices follow the opening and go from the report type to the column, the operator
        // and the value. showReport comes last because it needs all of them set.
        reports.reportTypeList.selectText(u"Customers");
        reports.filterColumnList.selectText(u"Balance");
        // The operator is picked by its value, while the two lists above are picked by the text
        // they display.
        reports.operatorList.selectValue(u">=");
        reports.filterValue.setText(u"100");
        reports.showReport();
        ok &= renderDialog(reports, folder + "/filtered-reports-customers.png", false);
    }
    {
        SqlStatement sql(u"SELECT FirstName, LastName, AddressLine2, Balance FROM Customer "
                         u"WHERE Balance >= ? ORDER BY Balance DESC");
        // One value for the one question mark in the statement; a further placeholder needs a
        // further value, in the same order. With the seeded balances the rows are Eva 1320, Cy
        // 250.40 and Bo 100.
        sql.values.push_back(SqlValue::ofReal(100));
        QueryViewerDialog viewer(sql);
        viewer.setTitle(u"Customers owing 100 or more");
        viewer.addColumn(u"FirstName", u"First Name", 20, 1);
        viewer.addColumn(u"LastName", u"Last Name", 20, 1);
        // seedRows puts the city into AddressLine2, which is why that column is headed Town. The
        // first argument has to name a column of the SELECT.
        viewer.addColumn(u"AddressLine2", u"Town", 20, 1);
        viewer.addColumn(u"Balance", u"Balance", 15, 6);
        ok &= renderDialog(viewer, folder + "/query-viewer.png");
    }
    return ok;
}

// Runs before paintTaxes can be asked for, as part of static initialisation; linking the file in
// is enough to add the painter.
const bool registered = addEmployeeScreenPainter("reports-taxes", paintTaxes);

} // namespace
