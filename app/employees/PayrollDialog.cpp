#include "app/employees/PayrollDialog.h"

#include "ui/grids/zekGrid.h"

namespace {

RecordListShape payrollShape() {
    RecordListShape shape;
    shape.table = u"PayrollRecord";
    shape.titleWords = u"Payroll Records";
    shape.dateColumn = u"PaymentDate";
    shape.ascending = 1;
    shape.columns = {{u"PaymentDate", u"Date", 20, 4, zekGridType::Date},
                     {u"EmployeeID", u"Employee", 50, 0, zekGridType::Lookup, u"FirstName"},
                     {u"GrossPay", u"Gross Pay", 15, 2, zekGridType::Money},
                     {u"NetPay", u"Net Pay", 15, 2, zekGridType::Money}};
    shape.range = RecordListRange::MonthAtFilter;
    shape.layoutColumns = {120, 120, 120, 120, 120, 120, zekTablePanel::FILL, 120, 10, 140};
    shape.reloadNewOnlyInRange = 1;
    shape.selectToModify = u"Please select the payroll entry you wish to modify";
    shape.selectToDelete = u"Please select the payroll entry you wish to delete";
    shape.deleteQuestion = u"Are you sure you want to delete the selected payroll entry?";
    shape.retrieveFailed = u"Error retrieving the selected payroll record from the database";
    shape.updateFailed = u"Error updating the payroll entry: ";
    return shape;
}

} // namespace

PayrollDialog::PayrollDialog()
    : RecordListDialog(u"Payroll Register", panel, 140), payments(&PayrollRecord::PaymentDate),
      panel(payrollShape(), payments) {}

PayrollDialog::~PayrollDialog() = default;
