#pragma once

#include "records/operations/GasStationPollingSettings.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTimer.h"

// "Transaction Monitor": the day's rows of the four journal tables, and while it is open the
// timed import of the site controller's files from the input folder.
class GasStationPollingMonitorDialog : public zekDialog, public zekTimerHandler {
public:
    explicit GasStationPollingMonitorDialog(const GasStationPollingSettings& settings);
    ~GasStationPollingMonitorDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void timerFired(std::int64_t id) override;

    // Refills the four grids with the rows of the monitor date.
    void reloadGrids();
    // One import run; the timer is stopped while it works.
    void onTimer();

    const zekString& getMonitorDate() const { return monitorDate; }
    zekGridMemory& getGasSalesGrid() { return gasSales; }
    zekGridMemory& getStoreSalesGrid() { return storeSales; }
    zekGridMemory& getTendersGrid() { return tenders; }
    zekGridMemory& getTaxesGrid() { return taxes; }
    zekLabel& getStatusLine() { return statusLine; }
    zekButton& getRefreshButton() { return refreshButton; }
    zekButton& getCloseButton() { return closeButton; }
    zekTimer& getTimer() { return timer; }
    int getResult() const { return result; }

private:
    void closeWith(int value);
    void startTimer();

    // A copy of the opener's settings.
    GasStationPollingSettings settings;
    zekTimer timer;
    // Today when the dialog opened; it does not move on at midnight.
    zekString monitorDate;
    zekLabel statusLine;
    zekGridMemory gasSales;
    zekGridMemory storeSales;
    zekGridMemory tenders;
    zekGridMemory taxes;
    zekButton refreshButton;
    zekButton closeButton;
    int result = 0;
};
