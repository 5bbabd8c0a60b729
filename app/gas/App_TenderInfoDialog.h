#pragma once

#include "app/gas/DayLedgerListDialog.h"

class TenderInfo;

// "Tender Information": the tenders of one day of one tender name.
class App_TenderInfoDialog : public DayLedgerListDialog {
public:
    App_TenderInfoDialog(const zekString& day, const zekString& key);

protected:
    void loadDayRows();
    int editRow(std::int64_t row, const zekString& itemId) override;
    int deleteRecord(const zekString& itemId) override;

private:
    void writeCells(std::int64_t row, const TenderInfo& tender);
};
