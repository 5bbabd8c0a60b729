/*
 * Opens the gas station dialogs for the shell, one method per screen. Each method builds its
 * dialog as a local object, shows it modally over the owner and lets it go on return, so nothing
 * is kept between two calls and an answer has to be read before the method ends. The four entry
 * forms copy a values struct into the form and copy it back only when the form answers 1. What the
 * returned int means differs: a dialog's own result, a plain 1, or whether something was stored.
 */
#include "app/gas/GasStationScreens.h"

#include "app/gas/App_CollectedTaxesDialog.h"
#include "app/gas/App_CollectedTaxesFormDialog.h"
#include "app/gas/App_FuelPurchasesDialog.h"
#include "app/gas/App_FuelSalesDialog.h"
#include "app/gas/App_FuelSalesFormDialog.h"
#include "app/gas/App_GasStationStorePurchasesDialog.h"
#include "app/gas/App_StoreSalesDialog.h"
#include "app/gas/App_StoreSalesFormDialog.h"
#include "app/gas/App_TenderInfoDialog.h"
#include "app/gas/App_TenderInfoFormDialog.h"
#include "app/gas/FuelPumpsDialog.h"
#include "app/gas/FuelTanksDialog.h"
#include "app/gas/FuelTypesDialog.h"
#include "app/gas/GasStationPollingMonitorDialog.h"
#include "app/gas/GasStationSettingsDialog.h"

namespace {

// The result is read after showModal() returns, while the caller's dialog still exists. Being a
// template, this calls getResult() on the concrete class; GasStationSettingsDialog and
// GasStationPollingMonitorDialog, for example, each declare their own.
template <class Dialog> int showAndAnswer(zekComponent* owner, Dialog& dialog) {
    dialog.showModal(owner);
    return dialog.getResult();
}

} // namespace

// 1 comes back only after Save and Close. A plain Save followed by Cancel answers 0 although the
// settings were stored, so 0 does not mean they are unchanged.
int GasStationScreens::showGasStationSettings(zekComponent* owner) {
    GasStationSettingsDialog dialog;
    return showAndAnswer(owner, dialog);
}

int GasStationScreens::showFuelTypes(zekComponent* owner) {
    FuelTypesDialog dialog;
    return showAndAnswer(owner, dialog);
}

int GasStationScreens::showFuelTanks(zekComponent* owner) {
    FuelTanksDialog dialog;
    return showAndAnswer(owner, dialog);
}

int GasStationScreens::showFuelPumps(zekComponent* owner) {
    FuelPumpsDialog dialog;
    return showAndAnswer(owner, dialog);
}

// values is both input and output. With gallons at 10 on entry, an edit to 12 and an answer of 1,
// the caller finds 12; with any other answer it still finds 10.
int GasStationScreens::showFuelSaleForm(zekComponent* owner, FuelSaleFormValues& values) {
    App_FuelSalesFormDialog form;
    form.PositionID = values.positionId;
    form.FuelTypeID = values.fuelTypeId;
    form.Gallons = values.gallons;
    form.Amount = values.amount;
    if (showAndAnswer(owner, form) != 1) return 0;
    values.positionId = form.PositionID;
    values.fuelTypeId = form.FuelTypeID;
    values.gallons = form.Gallons;
    values.amount = form.Amount;
    return 1;
}

int GasStationScreens::showStoreSaleForm(zekComponent* owner, StoreSaleFormValues& values) {
    App_StoreSalesFormDialog form;
    form.TransactionID = values.transactionId;
    form.POSCode = values.posCode;
    form.POSCodeFormat = values.posCodeFormat;
    form.Description = values.description;
    form.RegularPrice = values.regularPrice;
    form.SalePrice = values.salePrice;
    form.Quantity = values.quantity;
    form.Amount = values.amount;
    if (showAndAnswer(owner, form) != 1) return 0;
    values.transactionId = form.TransactionID;
    values.posCode = form.POSCode;
    values.posCodeFormat = form.POSCodeFormat;
    values.description = form.Description;
    values.regularPrice = form.RegularPrice;
    values.salePrice = form.SalePrice;
    values.quantity = form.Quantity;
    values.amount = form.Amount;
    // The adjustment goes one way only: the form is not given the caller's adjustmentAmount, yet
    // the form's own value replaces it on 1.
    values.adjustmentAmount = form.AdjustmentAmount;
    return 1;
}

// A further field has to be added on both sides of the answer check: left out above, the form
// opens without the caller's value; left out below, the user's edit is lost.
int GasStationScreens::showTenderForm(zekComponent* owner, TenderFormValues& values) {
    App_TenderInfoFormDialog form;
    form.TenderName = values.tenderName;
    form.Amount = values.amount;
    form.CardType = values.cardType;
    form.AuthorizationResponseCode = values.authorizationResponseCode;
    form.ApprovalReferenceCode = values.approvalReferenceCode;
    form.ApprovalDate = values.approvalDate;
    form.ApprovalTime = values.approvalTime;
    form.AccountNumber = values.accountNumber;
    form.AccountFirstName = values.accountFirstName;
    form.AccountLastName = values.accountLastName;
    if (showAndAnswer(owner, form) != 1) return 0;
    values.tenderName = form.TenderName;
    values.amount = form.Amount;
    values.cardType = form.CardType;
    values.authorizationResponseCode = form.AuthorizationResponseCode;
    values.approvalReferenceCode = form.ApprovalReferenceCode;
    values.approvalDate = form.ApprovalDate;
    values.approvalTime = form.ApprovalTime;
    values.accountNumber = form.AccountNumber;
    values.accountFirstName = form.AccountFirstName;
    values.accountLastName = form.AccountLastName;
    return 1;
}

int GasStationScreens::showCollectedTaxForm(zekComponent* owner, CollectedTaxFormValues& values) {
    App_CollectedTaxesFormDialog form;
    form.TransactionID = values.transactionId;
    form.TaxID = values.taxId;
    form.TaxableAmount = values.taxableAmount;
    form.CollectedTaxAmount = values.collectedTaxAmount;
    if (showAndAnswer(owner, form) != 1) return 0;
    values.transactionId = form.TransactionID;
    values.taxId = form.TaxID;
    values.taxableAmount = form.TaxableAmount;
    values.collectedTaxAmount = form.CollectedTaxAmount;
    return 1;
}

// Answers 1 however the dialog was closed, so the caller cannot tell from it whether anything
// changed.
int GasStationScreens::showFuelSales(zekComponent* owner, const zekString& day, const zekString& fuelTypeId) {
    App_FuelSalesDialog dialog(day, fuelTypeId);
    dialog.showModal(owner);
    return 1;
}

// Unlike the sales, tender and tax lists, this one passes on the dialog's own result.
int GasStationScreens::showFuelPurchases(zekComponent* owner, const zekString& day) {
    App_FuelPurchasesDialog dialog(day);
    return showAndAnswer(owner, dialog);
}

int GasStationScreens::showStoreSales(zekComponent* owner, const zekString& day, const zekString& posCode) {
    App_StoreSalesDialog dialog(day, posCode);
    dialog.showModal(owner);
    return 1;
}

int GasStationScreens::showStorePurchases(zekComponent* owner, const zekString& day) {
    App_GasStationStorePurchasesDialog dialog(day);
    dialog.showModal(owner);
    // Items are stored as they are entered: the day's sums change whenever one was.
    return dialog.hasSaved();
}

int GasStationScreens::showTenders(zekComponent* owner, const zekString& day, const zekString& tenderName) {
    App_TenderInfoDialog dialog(day, tenderName);
    dialog.showModal(owner);
    return 1;
}

int GasStationScreens::showCollectedTaxes(zekComponent* owner, const zekString& day, const zekString& taxId) {
    App_CollectedTaxesDialog dialog(day, taxId);
    dialog.showModal(owner);
    return 1;
}

// The dialog works on its own copy of settings, so a later change to the caller's object does not
// reach an open monitor.
int GasStationScreens::showPollingMonitor(zekComponent* owner, const GasStationPollingSettings& settings) {
    GasStationPollingMonitorDialog dialog(settings);
    return showAndAnswer(owner, dialog);
}
