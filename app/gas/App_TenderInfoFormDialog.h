#pragma once

#include "app/gas/DayLedgerFormDialog.h"

// "Tender Information": one tender of a day.
class App_TenderInfoFormDialog : public DayLedgerFormDialog {
public:
    App_TenderInfoFormDialog();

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
