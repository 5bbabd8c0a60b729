#include "app/employees/PayrollDialog.h"

#include "ui/grids/zekGrid.h"

namespace {

RecordListSpec payrollSpec() {
    RecordListSpec spec;
    spec.table = u"PayrollRecord";
    spec.titleWords = u"Payroll Records";
    spec.dateColumn = u"PaymentDate";
    spec.ascending = 1;
    spec.columns = {{u"PaymentDate", u"Date", 20, 4, zekGridType::Date},
                    {u"EmployeeID", u"Employee", 50, 0, zekGridType::Lookup, u"FirstName"},
                    {u"GrossPay", u"Gross Pay", 15, 2, zekGridType::Money},
                    {u"NetPay", u"Net Pay", 15, 2, zekGridType::Money}};
    spec.range = RecordListRange::MonthAtFilter;
    spec.layoutColumns = {120, 120, 120, 120, 120, 120, zekTablePanel::FILL, 120, 10, 140};
    spec.reloadNewOnlyInRange = 1;
    spec.selectToModify = u"Please select the payroll entry you wish to modify";
    spec.selectToDelete = u"Please select the payroll entry you wish to delete";
    spec.deleteQuestion = u"Are you sure you want to delete the selected payroll entry?";
    spec.retrieveFailed = u"Error retrieving the selected payroll record from the database";
    spec.updateFailed = u"Error updating the payroll entry: ";
    return spec;
}

} // namespace

PayrollDialog::PayrollDialog()
    : RecordListDialog(u"Payroll Register", panel, 140), payments(&PayrollRecord::PaymentDate),
      panel(payrollSpec(), payments) {}

PayrollDialog::~PayrollDialog() = default;
