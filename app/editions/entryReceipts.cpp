#include "app/editions/entryReceipts.h"

#include "app/shell/screenServices.h"
#include "foundation/zekColor.h"
#include "output/zekLinePrinter.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/Supplier.h"
#include "ui/windowing/zekApplication.h"

namespace {

const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);
const zekColor kBand(53, 102, 151);

void headerText(zekLinePrinter& printer, const zekString& text, int size) {
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderCell(text, 100, 0, 1, kWhite, kBlack, u"Arial", size, 1, 0, 0, 0);
}

} // namespace

int printEntryReceipt(const zekString& title, const ReceiptBody& body) {
    CompanyProfileBlock company;
    settingsScreens().loadCompanyProfile(getApplication().getDatabase(), company);

    zekLinePrinter printer;
    headerText(printer, company.companyname, 14);
    headerText(printer, company.companyaddress, 10);
    headerText(printer, company.companyaddress2, 10);
    headerText(printer, company.companytelephone, 10);
    headerText(printer, company.companywebsite, 10);
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderCell(title, 100, 4, 1, kBand, kWhite, u"Arial", 12, 1, 0, 0, 0);
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderLine(0, 0, 0);

    printer.addFooterLine(0, 0, 1);
    printer.addFooterLine(0, 0, 0);
    printer.addFooterCell(u"Thank you for your business, see you again soon!", 100, 4, 1, kWhite, kBlack,
                          u"Arial", 10, 1, 0, 0, 0);
    printer.addFooterLine(0, 0, 1);

    if (!printer.startDoc()) return 0;
    for (const std::vector<ReceiptCell>& line : body) {
        printer.beginLine(0, 0, 0);
        for (const ReceiptCell& cell : line)
            printer.addCell(cell.text, cell.share, 0, 1, kWhite, kBlack, u"Arial", 10, cell.bold, 0, 0, 0);
        printer.printLine();
    }
    printer.endDoc();
    return 1;
}

std::vector<ReceiptCell> receiptLine(const zekString& label1, const zekString& value1,
                                     const zekString& label2, const zekString& value2) {
    return {{label1, 25, 1}, {value1, 25, 0}, {label2, 25, 1}, {value2, 25, 0}};
}

std::vector<ReceiptCell> receiptNoteLine(const zekString& note) {
    return {{u"Note:", 10, 1}, {note, 90, 0}};
}

zekString receiptEmployeeName(const zekString& employeeId) {
    if (employeeId.equalsNoCase(u"0")) return u"Admin";
    Employee employee;
    if (employeeId.length() > 0 && employee.loadByZekuid(employeeId))
        return employee.FirstName + u" " + employee.LastName;
    return employeeId;
}

zekString receiptCarrierName(const zekString& carrierId) {
    Supplier supplier;
    if (carrierId.length() > 0 && supplier.loadByZekuid(carrierId)) return supplier.Name;
    return carrierId;
}

zekString receiptCustomerName(const zekString& customerId) {
    Customer customer;
    if (customerId.length() > 0 && customer.loadByZekuid(customerId)) return customer.Name;
    return customerId;
}
