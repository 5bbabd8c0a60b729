#pragma once

#include "output/zekReportViewer.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekListBox.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Reports": a date range and the edition's report list beside the report viewer. "Display
// Report" runs the chosen report's generator over the range and previews it; the viewer's own
// tool bar prints. Opened as a local object: `ReportViewerDialog dialog; dialog.showModal(owner);`
class ReportViewerDialog : public zekDialog {
public:
    ReportViewerDialog();
    ~ReportViewerDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    // The dispatcher: the selected report, or the warning without one.
    void displayReport();
    // Runs the report of that name (any letter case) over the chosen dates; nothing for another.
    void runReport(const zekString& name);

    // The report names the edition offers, in the list's order.
    static std::vector<zekString> offeredReports();

    // ---- The dialog's parts (the tests and the render tool drive them) ----
    zekListBox reportList;
    zekReportViewer viewer;
    zekTextField startDateField, endDateField;
    zekButton startDateButton, endDateButton, displayButton, exportButton, printButton, closeButton;
    // "YYYYMMDD" once chosen, empty while open (written by the date buttons).
    zekString periodStart, periodEnd;
    // 1 after the default action, 0 after cancel.
    int result = 0;

private:
    void pickDate(const zekString& title, zekString& date, zekTextField& field);

    zekLabel startDateLabel, endDateLabel;
};
