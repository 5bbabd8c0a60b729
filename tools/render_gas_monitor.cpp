// The transaction monitor with today's imported rows, and the gas station settings, over a
// journal file stored through the import itself.

#include "app/gas/GasStationPollingMonitorDialog.h"
#include "app/gas/GasStationSettingsDialog.h"
#include "app/gas/StationJournal.h"
#include "app/gas/journalImport.h"
#include "foundation/dates.h"
#include "records/operations/GasStationPollingSettings.h"
#include "tools/renderGas.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

#include <string>

namespace {

// A morning's sales at the site controller: fuel, coffee and snacks, cash and card.
bool seedToday(RenderedProgram& program) {
    // Taken from the clock because the monitor is painted with today's rows; with a fixed date the
    // list would be empty on other days.
    zekString today;
    todayYmd(today);
    StationJournal journal;
    const char16_t* grades[] = {u"001", u"002", u"003"};
    const char16_t* items[] = {u"Coffee 16oz", u"Spring water", u"Trail mix", u"Energy drink"};
    for (int n = 0; n < 12; ++n) {
        // Minutes since midnight, from 7:00 in steps of 13, so the twelfth sale falls at 563, or
        // 9:23.
        const int minutes = 7 * 60 + n * 13;
        // Turns the minutes into hours, minutes and seconds: 485 gives 8 * 10000 + 5 * 100 =
        // 80500.
        const zekString time = zekString::fromLong(minutes / 60 * 10000 + minutes % 60 * 100);
        const zekString transaction = zekString::fromLong(5100 + n);
        JournalFuelLine fuel;
        fuel.startDate = today;
        // The added zero makes six digits, "080500", which holds only for hours below 10. From n =
        // 14 on, at 10:02, there would be seven.
        fuel.startTime = u"0" + time;
        fuel.fuelGradeId = grades[n % 3];
        fuel.fuelPositionId = zekString::fromLong(1 + n % 6);
        fuel.volume = 6.5 + n * 1.25;
        fuel.amount = fuel.volume * 3.459;
        journal.fuelLines.push_back(fuel);
        JournalItemLine item;
        item.cashierId = u"12";
        item.registerId = u"1";
        item.transactionId = transaction;
        item.startDate = today;
        item.startTime = fuel.startTime;
        // Uses the same n % 4 as the description, so that a code keeps its text: 4900 is the
        // coffee each time.
        item.posCode = zekString::fromLong(4900 + n % 4);
        item.description = items[n % 4];
        item.regularPrice = 2.49;
        item.actualPrice = n % 3 == 0 ? 1.99 : 2.49;
        item.quantity = 1 + n % 2;
        item.salesAmount = item.actualPrice * item.quantity;
        journal.itemLines.push_back(item);
        JournalTenderLine tender;
        tender.cashierId = item.cashierId;
        tender.registerId = item.registerId;
        tender.transactionId = transaction;
        tender.startDate = today;
        tender.startTime = fuel.startTime;
        tender.tenderCode = n % 2 ? u"credit" : u"cash";
        // Fuel and item are paid together: the first sale comes to 6.5 * 3.459 + 1.99 = 24.4735.
        tender.amount = fuel.amount + item.salesAmount;
        journal.tenderLines.push_back(tender);
        JournalTaxLine tax;
        tax.cashierId = item.cashierId;
        tax.registerId = item.registerId;
        tax.transactionId = transaction;
        tax.startDate = today;
        tax.startTime = fuel.startTime;
        tax.taxLevelId = u"ST";
        tax.taxableAmount = item.salesAmount;
        tax.taxCollectedAmount = item.salesAmount * 0.0825;
        journal.taxLines.push_back(tax);
    }
    int rows = 0;
    zekString reason;
    // The import reports an outcome while saved() is given 1 or 0, so any outcome but Stored
    // counts as a failure, with reason as its message.
    return program.saved(storeJournal(journal, rows, reason) == JournalFileOutcome::Stored ? 1 : 0, reason,
                         "the journal");
}

bool paintMonitor(RenderedProgram& program, const std::string& folder) {
    if (!seedToday(program)) return false;
    GasStationPollingSettings settings;
    settings.loadFirstActive();
    // No polling while painted.
    settings.UseFileMonitor = 1;
    GasStationPollingMonitorDialog monitor(settings);
    WindowEvent opening;
    // Opened by hand so that the status text can be set afterwards; renderDialog is then called
    // with false.
    monitor.onOpening(opening);
    // Typed in, not counted: 12 sales with 4 lines each make 48. Adjust it when the seeding
    // changes.
    monitor.getStatusLine().setText(u"Processed 1 file(s) and imported 48 record(s)");
    monitor.setSize(1280, 800);
    bool ok = renderDialog(monitor, folder + "/transaction-monitor.png", false);

    GasStationPollingSettings stored;
    stored.loadFirstActive();
    stored.InputFolderPath = u"/srv/passport/xmlgateway";
    stored.MoveFilesAfterProcessing = 1;
    stored.FtpPassword = u"controller-pass";
    zekString message;
    // The settings dialog is handed nothing, so the values have to be stored before it is built.
    if (!program.saved(stored.save(message), message, "the settings")) return false;
    GasStationSettingsDialog dialog;
    ok = renderDialog(dialog, folder + "/gas-station-settings.png") && ok;
    return ok;
}

// Registers the painter during static initialisation, under the name "monitor".
const bool monitorAdded = addGasScreenPainter("monitor", paintMonitor);

} // namespace
