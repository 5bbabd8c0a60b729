#include "app/gas/App_TenderInfoFormDialog.h"

App_TenderInfoFormDialog::App_TenderInfoFormDialog() : DayLedgerFormDialog(u"Tender Information", 500, 500) {
    addText(u"Tender Name", TenderName);
    addAmount(u"Amount", Amount);
    addText(u"Card Type", CardType);
    addText(u"Authorization Response Code", AuthorizationResponseCode);
    addText(u"Approval Reference Code", ApprovalReferenceCode);
    addText(u"Approval Date", ApprovalDate);
    addText(u"Approval Time", ApprovalTime);
    addText(u"Account Number", AccountNumber);
    addText(u"Account First Name", AccountFirstName);
    addText(u"Account Last Name", AccountLastName);
}

int App_TenderInfoFormDialog::refuse(zekString& text, zekString& caption) {
    caption = u"Missing entry";
    if (isEmpty(field(0)))
        text = u"Tender Name cannot be blank";
    else if (!amountAboveZero(field(1)))
        text = u"Amount must be greater than zero";
    else
        return 0;
    return 1;
}

void App_TenderInfoFormDialog::loadFrom(const TenderInfo& record) {
    TenderName = record.TenderName;
    Amount = record.Amount;
    CardType = record.CardType;
    AuthorizationResponseCode = record.AuthorizationResponseCode;
    ApprovalReferenceCode = record.ApprovalReferenceCode;
    ApprovalDate = record.ApprovalDate;
    ApprovalTime = record.ApprovalTime;
    AccountNumber = record.AccountNumber;
    AccountFirstName = record.AccountFirstName;
    AccountLastName = record.AccountLastName;
}

void App_TenderInfoFormDialog::storeInto(TenderInfo& record) const {
    record.TenderName = TenderName;
    record.Amount = Amount;
    record.CardType = CardType;
    record.AuthorizationResponseCode = AuthorizationResponseCode;
    record.ApprovalReferenceCode = ApprovalReferenceCode;
    record.ApprovalDate = ApprovalDate;
    record.ApprovalTime = ApprovalTime;
    record.AccountNumber = AccountNumber;
    record.AccountFirstName = AccountFirstName;
    record.AccountLastName = AccountLastName;
}
