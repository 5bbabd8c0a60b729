#pragma once

#include "app/gas/DayLedgerFormDialog.h"
#include "records/operations/TenderInfo.h"

// "Tender Information": one tender of a day.
class App_TenderInfoFormDialog : public DayLedgerFormDialog {
public:
    App_TenderInfoFormDialog();

    // The stored row in the fields, and the fields back into it.
    void loadFrom(const TenderInfo& record);
    void storeInto(TenderInfo& record) const;

    zekString TenderName;
    double Amount = 0;
    zekString CardType;
    zekString AuthorizationResponseCode;
    zekString ApprovalReferenceCode;
    zekString ApprovalDate;
    zekString ApprovalTime;
    zekString AccountNumber;
    zekString AccountFirstName;
    zekString AccountLastName;

protected:
    int refuse(zekString& text, zekString& caption) override;
};
