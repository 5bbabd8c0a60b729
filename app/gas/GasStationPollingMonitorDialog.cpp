#include "app/gas/GasStationPollingMonitorDialog.h"

#include "app/gas/journalImport.h"
#include "app/shell/imageButtons.h"
#include "foundation/dates.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/FuelSale.h"
#include "records/operations/GasStationStoreSale.h"
#include "records/operations/TenderInfo.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/zekTablePanel.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;
// No run waits longer than a day, whatever interval was stored.
constexpr std::int64_t kLongestPollMs = 86'400'000;

// In 64 bits: a large interval must not wrap into a negative timer, which the window layer
// would run at once, turn after turn.
int pollingMilliseconds(int seconds) {
    return static_cast<int>(std::min(static_cast<std::int64_t>(seconds) * 1000, kLongestPollMs));
}

struct MonitorColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int alignment;
    int kind;
};

void setUpGrid(zekGridMemory& grid, const char16_t* title, std::initializer_list<MonitorColumn> columns) {
    grid.setTitle(title);
    grid.setShowRowNumbers(0);
    for (const MonitorColumn& c : columns) grid.addColumn(c.key, c.caption, c.width, c.alignment, 0, c.kind);
}

zekString money(double value) {
    return zekString::fromDouble(value, 2);
}

// Adds a grid row per record of the day, in event time order.
template <class Record, class Cells> void loadDay(zekGridMemory& grid, const zekString& day, Cells cells) {
    std::vector<Record> rows;
    if (!recordLoadList(rows, {{u"EntryDate", day}}, u"EventTime", 1)) return;
    for (const Record& record : rows) {
        const std::int64_t row = grid.addRow(0);
        if (row >= 0) cells(row, record);
    }
}

void selectLastRow(zekGridMemory& grid) {
    if (grid.getRowCount() > 0) grid.selectRow(grid.getRowCount() - 1);
}

} // namespace

GasStationPollingMonitorDialog::GasStationPollingMonitorDialog(const GasStationPollingSettings& given)
    : settings(given) {
    setTitle(u"Transaction Monitor");
}

GasStationPollingMonitorDialog::~GasStationPollingMonitorDialog() {
    timer.stop();
}

void GasStationPollingMonitorDialog::onOpening(WindowEvent&) {
    result = 0;
    setFullScreen();
    setCentered(1);
    setUpImageButtons(
        this, {{&closeButton, u"Close", u"close.gif"}, {&refreshButton, u"Refresh", u"rebuilddatabase.gif"}});
    statusLine.setText(zekString());
    statusLine.setAlignment(kCentred);
    statusLine.setForegroundColor(zekColor(158, 0, 0));

    setUpGrid(gasSales, u"Gas Sales",
              {{u"Date", u"Date", 1, kCentred, zekGridType::Date},
               {u"Time", u"Time", 1, kCentred, zekGridType::Time},
               {u"FuelPositionID", u"Fuel<br>Position", 1, kCentred, zekGridType::Text},
               {u"FuelGradeID", u"Fuel<br>Grade ID", 1, kCentred, zekGridType::Text},
               {u"FuelGradeSalesVolume", u"Volume", 1, kRight, zekGridType::Number},
               {u"FuelGradeSalesAmount", u"Amount", 1, kRight, zekGridType::Money}});
    setUpGrid(storeSales, u"Store Sales",
              {{u"Date", u"Date", 1, kCentred, zekGridType::Date},
               {u"Time", u"Time", 1, kCentred, zekGridType::Time},
               {u"Description", u"Description", 2, kLeft, zekGridType::Text},
               {u"RegularSellPrice", u"Regular<br>Price", 1, kRight, zekGridType::Money},
               {u"ActualSalesPrice", u"Sale<br>Price", 1, kRight, zekGridType::Money},
               {u"SellingUnits", u"Quantity", 1, kRight, zekGridType::Text},
               {u"SalesAmount", u"Amount", 1, kRight, zekGridType::Money},
               {u"AdjustmentAmount", u"Adjustment", 1, kRight, zekGridType::Money}});
    setUpGrid(tenders, u"Tenders",
              {{u"Date", u"Date", 1, kCentred, zekGridType::Date},
               {u"Time", u"Time", 1, kCentred, zekGridType::Time},
               {u"TenderCode", u"Tender<br>Code", 1, kLeft, zekGridType::Text},
               {u"TenderAmount", u"Tender<br>Amount", 1, kRight, zekGridType::Money}});
    setUpGrid(taxes, u"Taxes",
              {{u"Date", u"Date", 1, kCentred, zekGridType::Date},
               {u"Time", u"Time", 1, kCentred, zekGridType::Time},
               {u"TaxLevelID", u"Tax<br>Level ID", 1, kCentred, zekGridType::Text},
               {u"TaxableSalesAmount", u"Taxable<br>Amount", 1, kRight, zekGridType::Money},
               {u"TaxCollectedAmount", u"Tax<br>Amount", 1, kRight, zekGridType::Money}});

    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {120, zekTablePanel::FILL, zekTablePanel::FILL, 10, zekTablePanel::FILL, 120})
            content->addColumn(size, -1);
        for (int size : {zekTablePanel::FILL, 10, zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
        content->add(&gasSales, 0, 0, 3, 1);
        content->add(&storeSales, 0, 2, 3, 1);
        content->add(&tenders, 4, 0, 2, 1);
        content->add(&taxes, 4, 2, 2, 1);
        content->add(&refreshButton, 0, 4, 1, 1);
        content->add(&statusLine, 1, 4, 4, 1);
        content->add(&closeButton, 5, 4, 1, 1);
    }

    todayYmd(monitorDate);
    reloadGrids();
    // The file monitor setting means no polling at all.
    if (!settings.UseFileMonitor) startTimer();
}

void GasStationPollingMonitorDialog::startTimer() {
    timer.start(this, pollingMilliseconds(settings.PollingIntervalInSeconds), 0);
}

void GasStationPollingMonitorDialog::reloadGrids() {
    zekGridMemory* grids[] = {&gasSales, &storeSales, &tenders, &taxes};
    for (zekGridMemory* grid : grids) {
        grid->setRepaintEnabled(0);
        grid->removeAllRows();
    }
    loadDay<FuelSale>(gasSales, monitorDate, [this](std::int64_t row, const FuelSale& sale) {
        gasSales.setValue(row, u"Date", sale.EntryDate);
        gasSales.setValue(row, u"Time", sale.EventTime);
        gasSales.setValue(row, u"FuelPositionID", sale.PositionID);
        gasSales.setValue(row, u"FuelGradeID", sale.FuelTypeID);
        gasSales.setValue(row, u"FuelGradeSalesVolume", money(sale.Gallons));
        gasSales.setValue(row, u"FuelGradeSalesAmount", money(sale.Amount));
    });
    loadDay<GasStationStoreSale>(
        storeSales, monitorDate, [this](std::int64_t row, const GasStationStoreSale& sale) {
            storeSales.setValue(row, u"Date", sale.EntryDate);
            storeSales.setValue(row, u"Time", sale.EventTime);
            storeSales.setValue(row, u"Description", sale.Description);
            storeSales.setValue(row, u"RegularSellPrice", money(sale.RegularPrice));
            storeSales.setValue(row, u"ActualSalesPrice", money(sale.SalePrice));
            // Whole units: the fraction is dropped.
            storeSales.setValue(row, u"SellingUnits", zekString::fromLong(static_cast<long>(sale.Quantity)));
            storeSales.setValue(row, u"SalesAmount", money(sale.Amount));
            storeSales.setValue(row, u"AdjustmentAmount", money(sale.AdjustmentAmount));
        });
    loadDay<TenderInfo>(tenders, monitorDate, [this](std::int64_t row, const TenderInfo& tender) {
        tenders.setValue(row, u"Date", tender.EntryDate);
        tenders.setValue(row, u"Time", tender.EventTime);
        tenders.setValue(row, u"TenderCode", tender.TenderName);
        tenders.setValue(row, u"TenderAmount", money(tender.Amount));
    });
    loadDay<CollectedTax>(taxes, monitorDate, [this](std::int64_t row, const CollectedTax& tax) {
        taxes.setValue(row, u"Date", tax.EntryDate);
        taxes.setValue(row, u"Time", tax.EventTime);
        taxes.setValue(row, u"TaxLevelID", tax.TaxID);
        taxes.setValue(row, u"TaxableSalesAmount", money(tax.TaxableAmount));
        taxes.setValue(row, u"TaxCollectedAmount", money(tax.CollectedTaxAmount));
    });
    for (zekGridMemory* grid : grids) {
        selectLastRow(*grid);
        grid->setRepaintEnabled(1);
    }
}

void GasStationPollingMonitorDialog::onTimer() {
    timer.stop();
    const JournalImportCounts counts = runJournalImport(settings);
    if (counts.importedRows > 0) reloadGrids();
    statusLine.setText(journalImportStatus(counts));
    startTimer();
}

void GasStationPollingMonitorDialog::timerFired(std::int64_t) {
    onTimer();
}

void GasStationPollingMonitorDialog::closeWith(int value) {
    timer.stop();
    result = value;
    closeWindow();
}

void GasStationPollingMonitorDialog::defaultAction() {
    closeWith(1);
}

void GasStationPollingMonitorDialog::cancelAction() {
    closeWith(0);
}

void GasStationPollingMonitorDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == closeButton.getId())
        closeWith(0);
    else if (event->getSourceId() == refreshButton.getId())
        // Shows what another till or a hand entry stored since the last run.
        reloadGrids();
}
