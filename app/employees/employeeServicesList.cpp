#include "app/employees/employeeServicesList.h"

#include "app/shell/RecordSelector.h"
#include "records/core/Product.h"
#include "records/operations/EmployeeService.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/windowing/messageServices.h"

#include <vector>

namespace {

constexpr const char16_t* kName = u"ProductName";
constexpr const char16_t* kProduct = u"ProductID";
constexpr const char16_t* kRecord = u"RecordID";

void addLine(zekGridMemory& list, const zekString& recordId, const zekString& productId,
             const zekString& name) {
    std::int64_t row = list.addRow(0);
    if (row < 0) return;
    list.setValue(row, kRecord, recordId);
    list.setValue(row, kProduct, productId);
    list.setValue(row, kName, name);
}

bool listed(zekGridMemory& list, const zekString& productId) {
    for (std::int64_t row = 0; row < list.getRowCount(); ++row) {
        zekString id;
        list.getValue(row, kProduct, id);
        if (id.equalsNoCase(productId)) return true;
    }
    return false;
}

} // namespace

void setUpEmployeeServicesList(zekGridMemory& list) {
    list.reset();
    list.setShowRowNumbers(0);
    list.addColumn(kName, u"Service", 2, 4, 0, zekGridType::Text);
    list.addColumn(kProduct, u"ServiceID", 1, 0, 0, zekGridType::Text);
    list.addColumn(kRecord, u"RecordID", 1, 0, 0, zekGridType::Text);
}

void fillEmployeeServices(zekGridMemory& list, const zekString& employeeId) {
    list.removeAllRows();
    if (employeeId.length() == 0) return;
    std::vector<EmployeeService> services;
    recordLoadList(services, {{u"EmployeeID", employeeId}});
    for (const EmployeeService& service : services) {
        // Loads only active products: a deactivated service keeps an empty name.
        Product product;
        zekString name;
        if (product.loadByZekuid(service.ProductID)) name = product.Name;
        addLine(list, service.zekuid, service.ProductID, name);
    }
}

void addEmployeeService(zekComponent* owner, zekGridMemory& list, const zekString& employeeId) {
    if (employeeId.length() == 0) {
        showWarningMessage(owner, u"Services can ONLY be added to an exiting employee", zekString());
        return;
    }
    RecordSelector selector;
    zekString productId, name;
    if (!selector.selectService(owner, productId, name)) return;
    if (listed(list, productId)) {
        showErrorMessage(owner, u"Selected service has already been added to this employee", zekString());
        return;
    }
    EmployeeService service;
    service.EmployeeID = employeeId;
    service.ProductID = productId;
    zekString message;
    if (!service.save(message)) {
        showErrorMessage(owner, message, u"Error adding selected service");
        return;
    }
    addLine(list, service.zekuid, productId, name);
}

void deleteEmployeeService(zekComponent* owner, zekGridMemory& list) {
    std::int64_t row = list.getSelectedRow();
    if (row < 0) {
        showWarningMessage(owner, u"Please select the service you wish to delete", zekString());
        return;
    }
    zekString name, recordId;
    list.getValue(row, kName, name);
    list.getValue(row, kRecord, recordId);
    if (showQuestionMessage(owner, u"Delete the service " + name + u"?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    if (!EmployeeService::deleteRow(recordId)) {
        showErrorMessage(owner, u"Error deleting selected service", zekString());
        return;
    }
    list.deleteRow(row);
}
