#include "app/gas/App_TenderInfoDialog.h"

#include "app/gas/App_TenderInfoFormDialog.h"
#include "foundation/dates.h"
#include "records/operations/TenderInfo.h"

namespace {
constexpr int kRight = 2;
constexpr int kCentred = 4;
} // namespace

App_TenderInfoDialog::App_TenderInfoDialog(const zekString& d, const zekString& k)
    : DayLedgerListDialog(d, k, u"Tender Information", 900, 500) {
    setUpGrid(u"Tenders Received on " + formatDateForDisplay(day),
              {{u"TenderName", u"Tender Type", 2, kCentred, 0}, {u"Amount", u"Amount", 1, kRight, 1}},
              {u"itemid"});
    loadDayRows();
}

void App_TenderInfoDialog::loadDayRows() {
    loadRows<TenderInfo>(u"TenderName", key,
                         [this](std::int64_t row, const TenderInfo& tender) { writeCells(row, tender); });
}

void App_TenderInfoDialog::writeCells(std::int64_t row, const TenderInfo& tender) {
    grid.setValue(row, u"TenderName", tender.TenderName);
    grid.setValue(row, u"Amount", zekString::fromDouble(tender.Amount, 2));
    grid.setValue(row, u"itemid", tender.zekuid);
}

int App_TenderInfoDialog::editRow(std::int64_t row, const zekString& itemId) {
    TenderInfo tender;
    if (!tender.loadByZekuid(itemId)) return 0;
    App_TenderInfoFormDialog form;
    form.TenderName = tender.TenderName;
    form.Amount = tender.Amount;
    form.CardType = tender.CardType;
    form.AuthorizationResponseCode = tender.AuthorizationResponseCode;
    form.ApprovalReferenceCode = tender.ApprovalReferenceCode;
    form.ApprovalDate = tender.ApprovalDate;
    form.ApprovalTime = tender.ApprovalTime;
    form.AccountNumber = tender.AccountNumber;
    form.AccountFirstName = tender.AccountFirstName;
    form.AccountLastName = tender.AccountLastName;
    form.showModal(this);
    if (form.getResult() != 1) return 0;
    tender.TenderName = form.TenderName;
    tender.Amount = form.Amount;
    tender.CardType = form.CardType;
    tender.AuthorizationResponseCode = form.AuthorizationResponseCode;
    tender.ApprovalReferenceCode = form.ApprovalReferenceCode;
    tender.ApprovalDate = form.ApprovalDate;
    tender.ApprovalTime = form.ApprovalTime;
    tender.AccountNumber = form.AccountNumber;
    tender.AccountFirstName = form.AccountFirstName;
    tender.AccountLastName = form.AccountLastName;
    zekString message;
    int existed = 0;
    if (!tender.saveImported(message, existed)) return 0;
    writeCells(row, tender);
    return 1;
}

int App_TenderInfoDialog::deleteRecord(const zekString& itemId) {
    return TenderInfo::deleteRow(itemId);
}
