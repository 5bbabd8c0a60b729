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
    return editInForm<TenderInfo, App_TenderInfoFormDialog>(
        row, itemId, [this](std::int64_t r, const TenderInfo& tender) { writeCells(r, tender); });
}

int App_TenderInfoDialog::deleteRecord(const zekString& itemId) {
    return TenderInfo::deleteRow(itemId);
}
