#include "app/settings/PrintersSetupDialog.h"

#include "app/settings/setupKit.h"
#include "app/shell/App_Software.h"
#include "app/shell/imageButtons.h"
#include "output/zekPrinterRecordManager.h"
#include "ui/dialogs/zekGetFontDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFont.h"

namespace {

constexpr int kFill = zekTablePanel::FILL;
constexpr const char16_t* kNoSelection = u"No Selection";
constexpr const char16_t* kNoSelectionValue = u"NOSELECTION";
constexpr const char16_t* kPorts[] = {u"COM1", u"COM2", u"COM3", u"COM4", u"LPT1", u"LPT2", u"LPT3", u"LPT4"};

PrinterRecord defaultRecord(int role) {
    PrinterRecord record;
    record.printerType = role;
    record.isActive = 1;
    record.fontName = defaultFontName;
    record.fontSize = defaultFontSize;
    record.marginLeft = record.marginTop = record.marginRight = record.marginBottom = 1;
    return record;
}

zekString wholeText(double value) {
    return zekString::fromLong(static_cast<long>(value));
}

double spinnerValue(const zekSpinner& spinner) {
    zekString text;
    return spinner.getText(text).toDouble();
}

// The leading digits of a text as a number; 0 without any.
double leadingWhole(const zekString& text) {
    long value = 0;
    for (int i = 0; i < text.length() && text.charAt(i) >= u'0' && text.charAt(i) <= u'9'; ++i)
        value = value * 10 + (text.charAt(i) - u'0');
    return static_cast<double>(value);
}

} // namespace

PrintersSetupDialog::PrintersSetupDialog() {
    station.role = kStationPrinterRole;
    station.hasPort = 1;
    kitchen.role = kKitchenPrinterRole;
    kitchen.hasPort = 1;
    report.role = kReportPrinterRole;
}

PrintersSetupDialog::~PrintersSetupDialog() = default;

void PrintersSetupDialog::buildPage(PrinterSetupPage& page, const zekString& frameTitle,
                                    const zekString& title, const std::vector<zekString>& printerNames) {
    setUpImageButtons(this, {{&page.selectFontButton, u"Select Font", u"select.gif"}});
    page.selectFontButton.setBackgroundColor(zekColor(0, 128, 128));
    page.selectFontButton.setForegroundColor(zekColor(255, 255, 255));
    page.printerCaption.setText(u"Printer: ");
    page.printerCaption.setAlignment(kSetupAlignRight);
    page.portCaption.setText(u"Port:");
    page.fontNameCaption.setText(u"Font Name:");
    page.fontSizeCaption.setText(u"Font Size:");
    page.leftCaption.setText(u"Margins-Left:");
    page.topCaption.setText(u"Top:");
    page.rightCaption.setText(u"Right:");
    page.bottomCaption.setText(u"Bottom:");
    page.receiptBox.setText(u"Is Receipt Printer");
    page.titleLine.setText(title);
    page.titleLine.setAlignment(kSetupAlignCentred);
    page.titleLine.setFont(defaultFontName, defaultFontSize + 2, 1, 0);
    page.fontNameField.setEnabled(0);
    page.fontSizeField.setDecimalPlaces(2);

    page.printerChoice.removeAllItems();
    page.printerChoice.addItem(kNoSelection, kNoSelectionValue, 0);
    for (const zekString& name : printerNames) page.printerChoice.addItem(name, name, 0);
    page.portChoice.removeAllItems();
    for (const char16_t* port : kPorts) page.portChoice.addItem(port, port, 0);

    zekTablePanel& panel = page.panel;
    panel.setTitle(frameTitle);
    for (int size : {100, 100, kFill, 100}) panel.addColumn(size, -1);
    for (int size : {25, 25, 25, 30, 30, 25, 25, 25, kFill}) panel.addRow(size, -1);
    panel.add(&page.printerCaption, 0, 0, 1, 1);
    panel.add(&page.printerChoice, 1, 0, 3, 1);
    if (page.hasPort) {
        panel.add(&page.portCaption, 0, 1, 1, 1);
        panel.add(&page.portChoice, 1, 1, 1, 1);
        panel.add(&page.receiptBox, 2, 1, 2, 1);
    }
    panel.add(&page.fontNameCaption, 0, 3, 1, 1);
    panel.add(&page.fontNameField, 1, 3, 3, 1);
    panel.add(&page.fontSizeCaption, 0, 4, 1, 1);
    panel.add(&page.fontSizeField, 1, 4, 1, 1);
    panel.add(&page.selectFontButton, 2, 4, 2, 1);
    panel.add(&page.leftCaption, 0, 6, 1, 1);
    panel.add(&page.marginLeft, 1, 6, 1, 1);
    panel.add(&page.topCaption, 2, 6, 1, 1);
    panel.add(&page.marginTop, 3, 6, 1, 1);
    panel.add(&page.rightCaption, 0, 7, 1, 1);
    panel.add(&page.marginRight, 1, 7, 1, 1);
    panel.add(&page.bottomCaption, 2, 7, 1, 1);
    panel.add(&page.marginBottom, 3, 7, 1, 1);
    panel.add(&page.titleLine, 0, 8, 4, 1);
    fillPage(page, defaultRecord(page.role));
}

void PrintersSetupDialog::fillPage(PrinterSetupPage& page, const PrinterRecord& record) {
    page.read = record;
    page.read.printerType = page.role;
    if (page.printerChoice.selectText(record.printerName) == 0 || record.printerName.length() == 0)
        page.printerChoice.selectIndex(-1);
    if (page.hasPort) {
        page.receiptBox.setChecked(record.isReceiptPrinter);
        if (page.portChoice.selectText(record.port) == 0 || record.port.length() == 0)
            page.portChoice.selectIndex(-1);
    }
    page.fontNameField.setText(record.fontName);
    page.fontSizeField.setValue(wholeText(record.fontSize));
    page.marginLeft.setText(wholeText(record.marginLeft));
    page.marginTop.setText(wholeText(record.marginTop));
    page.marginRight.setText(wholeText(record.marginRight));
    page.marginBottom.setText(wholeText(record.marginBottom));
}

void PrintersSetupDialog::onOpening(WindowEvent&) {
    setSize(480, 460);
    setTitle(u"Printer Setup");
    setCentered(1);
    result = 0;
    setUpImageButtons(this, {{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    std::vector<zekString> names;
    getApplication().getPrinterNames(names);
    kitchenShown = App_Software::getInstance()->isRestaurant();
    buildPage(station, u"Station Printer", u"Settings for Customer Receipts", names);
    buildPage(report, u"Report Printer", u"Settings for Back-office Reports", names);
    buildPage(kitchen, u"Kitchen Printer", u"Settings for Kitchen Printouts", names);
    tabs.addTab(u"Station Printer", 0, &station.panel, 0, zekString());
    tabs.addTab(u"Report Printer", 1, &report.panel, 0, zekString());
    if (kitchenShown) tabs.addTab(u"Kitchen Printer", 2, &kitchen.panel, 0, zekString());

    std::vector<PrinterRecord> records;
    if (zekPrinterRecordManager(getApplication().getPrintersFilePath()).loadPrinters(records)) {
        for (const PrinterRecord& record : records) {
            if (record.printerType == kStationPrinterRole)
                fillPage(station, record);
            else if (record.printerType == kReportPrinterRole)
                fillPage(report, record);
            else if (record.printerType == kKitchenPrinterRole)
                fillPage(kitchen, record);
        }
    }

    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {kFill, 100, 100}) content->addColumn(size, -1);
        for (int size : {kFill, 15, 30}) content->addRow(size, -1);
        content->add(&tabs, 0, 0, 3, 1);
        content->add(&saveButton, 1, 2, 1, 1);
        content->add(&cancelButton, 2, 2, 1, 1);
    }
}

void PrintersSetupDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveButton.getId())
        save();
    else if (source == cancelButton.getId())
        cancelAction();
    else if (source == station.selectFontButton.getId())
        selectFont(station);
    else if (source == report.selectFontButton.getId())
        selectFont(report);
    else if (source == kitchen.selectFontButton.getId())
        selectFont(kitchen);
}

void PrintersSetupDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void PrintersSetupDialog::selectFont(PrinterSetupPage& page) {
    zekString name = page.fontNameField.getText();
    double size = leadingWhole(page.fontSizeField.getValue());
    int bold = 0, italic = 0, underline = 0;
    if (!zekGetFontDialog::getFont(this, name, size, bold, italic, underline)) return;
    page.fontNameField.setText(name);
    page.fontSizeField.setValue(wholeText(size));
}

PrinterRecord PrintersSetupDialog::collect(PrinterSetupPage& page) const {
    PrinterRecord record = page.read;
    // Elsewhere than in the restaurant the kitchen record has no page and goes back as read.
    if (page.role == kKitchenPrinterRole && !kitchenShown) return record;
    zekString value;
    page.printerChoice.getSelectedValue(value);
    if (page.printerChoice.getSelectedIndex() < 0 || value.equalsNoCase(kNoSelectionValue) ||
        value.equalsNoCase(kNoSelection))
        record.printerName = zekString();
    else
        page.printerChoice.getSelectedText(record.printerName);
    if (page.hasPort) {
        record.isReceiptPrinter = page.receiptBox.isChecked();
        record.port = zekString();
        if (page.portChoice.getSelectedIndex() >= 0) page.portChoice.getSelectedText(record.port);
    } else {
        record.isReceiptPrinter = 0;
        record.port = zekString();
    }
    record.fontName = page.fontNameField.getText();
    record.fontSize = page.fontSizeField.getValue().toDouble();
    record.marginLeft = spinnerValue(page.marginLeft);
    record.marginTop = spinnerValue(page.marginTop);
    record.marginRight = spinnerValue(page.marginRight);
    record.marginBottom = spinnerValue(page.marginBottom);
    return record;
}

int PrintersSetupDialog::save() {
    const std::vector<PrinterRecord> records = {collect(station), collect(kitchen), collect(report)};
    if (!zekPrinterRecordManager(getApplication().getPrintersFilePath()).savePrinters(records)) {
        showErrorMessage(u"Error saving printer settings", u"Unknown error");
        return 0;
    }
    result = 1;
    closeWindow();
    return 1;
}
