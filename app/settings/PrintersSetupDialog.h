#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/printerServices.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTabbedPane.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

// The widgets of one printing role's page.
struct PrinterSetupPage {
    int role = 0;
    // Station and kitchen pages choose a port and the receipt flag; the report page does not.
    int hasPort = 0;
    // The role's record as the printers file gave it (defaults without one): what no widget
    // carries is written back from here.
    PrinterRecord read;
    zekTablePanel panel;
    zekComboBox printerChoice;
    zekComboBox portChoice;
    zekCheckBox receiptBox;
    zekTextField fontNameField;
    zekMaskedField fontSizeField;
    zekButton selectFontButton;
    zekSpinner marginLeft;
    zekSpinner marginTop;
    zekSpinner marginRight;
    zekSpinner marginBottom;
    zekLabel printerCaption;
    zekLabel portCaption;
    zekLabel fontNameCaption;
    zekLabel fontSizeCaption;
    zekLabel leftCaption;
    zekLabel topCaption;
    zekLabel rightCaption;
    zekLabel bottomCaption;
    zekLabel titleLine;
};

// "Printer Setup": the installed printer, font and margins of the station (receipts) and report
// printers, and in the restaurant edition of the kitchen printer; "Save" rewrites the printers
// file with one record per role.
class PrintersSetupDialog : public zekDialog, public zekSelectionHandler {
public:
    PrintersSetupDialog();
    ~PrintersSetupDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { save(); }
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void selectionPerformed(SelectionEvent*) override {}

    int save();
    void selectFont(PrinterSetupPage& page);
    // The record a page gives, as "Save" writes it.
    PrinterRecord collect(PrinterSetupPage& page) const;

    int result = 0;
    zekTabbedPane tabs;
    PrinterSetupPage station;
    PrinterSetupPage kitchen;
    PrinterSetupPage report;
    zekButton saveButton;
    zekButton cancelButton;

private:
    void buildPage(PrinterSetupPage& page, const zekString& frameTitle, const zekString& titleLine,
                   const std::vector<zekString>& printerNames);
    void fillPage(PrinterSetupPage& page, const PrinterRecord& record);
    // The kitchen page is shown only in the restaurant edition; elsewhere its record goes back as read.
    int kitchenShown = 0;
};
