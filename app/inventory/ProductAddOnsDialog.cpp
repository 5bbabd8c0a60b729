#include "app/inventory/ProductAddOnsDialog.h"

#include "records/core/recordSupport.h"
#include "records/operations/ProductAddOn.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

namespace {
constexpr int kFill = zekTablePanel::FILL;
} // namespace

int loadAddOnSet(zekMultiOptionsTable& table, const zekString& setName, const zekString& sortColumn) {
    const int handle = recordOpen(ProductAddOn::tableName(), {{u"ProductAddOnName", setName}}, sortColumn, 1);
    if (!handle) return 0;
    IDatabase* db = getRecordDatabase();
    for (int more = db->RecordsetMoveFirst(handle); more; more = db->RecordsetMoveNext(handle)) {
        ProductAddOn row;
        if (!row.loadFromRecordset(handle)) continue;
        table.addGroup(row.GroupName, row.IsMultiSelect);
        table.addOption(row.GroupName, row.AddOnName, row.AddOnDescription, row.zekuid, row.AddOnPrice,
                        row.IsDefaultSelection, zekString());
    }
    recordClose(handle);
    return 1;
}

ProductAddOnsDialog::ProductAddOnsDialog(const zekString& name) : setName(name) {
    setTitle(u"Product Add-on Selection");
}

ProductAddOnsDialog::~ProductAddOnsDialog() = default;

void ProductAddOnsDialog::onOpening(WindowEvent&) {
    setSize(500, 500);
    setCentered(1);
    result = 0;
    prepareDialogButton(okButton, u"OK", u"ok.gif", this);
    prepareDialogButton(cancelButton, u"Cancel", u"cancel.gif", this);
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {kFill, 80, 80}) content->addColumn(size, -1);
        for (int size : {kFill, 10, 30}) content->addRow(size, -1);
        content->add(&table, 0, 0, 3, 1);
        content->add(&okButton, 1, 2, 1, 1);
        content->add(&cancelButton, 2, 2, 1, 1);
    }
    table.setTitle(u"Add-on Selection");
    if (setName.length() == 0) return;
    table.removeAll();
    loadAddOnSet(table, setName, zekString());
}

void ProductAddOnsDialog::acceptSelection() {
    table.getSelectedOptions(selections);
    result = 1;
    closeWindow();
}

void ProductAddOnsDialog::cancelSelection() {
    result = 0;
    closeWindow();
}

void ProductAddOnsDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        acceptSelection();
    else if (event->getSourceId() == cancelButton.getId())
        cancelSelection();
}
