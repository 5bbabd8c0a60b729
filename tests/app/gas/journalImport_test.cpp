// The transaction monitor's timed import over a real input folder and a schema-built SQLite file:
// one transaction per file, the files moved to Success or Error, the counts of the status line,
// and the day's rows in the grids.
#include "app/gas/GasStationPollingMonitorDialog.h"
#include "app/gas/journalImport.h"
#include "foundation/dates.h"
#include "gasFixture.h"
#include "records/operations/FuelSale.h"
#include "ui/windowing/support/FakeNativeWindow.h"

namespace {

using namespace gastest;

// Gives each test an input folder and saved settings that move files after processing. Tests
// change the settings object in memory and pass it on to the monitor or to runJournalImport
// without saving it again.
class JournalImport : public GasTest {
protected:
    void SetUp() override {
        GasTest::SetUp();
        // The journals are dated with this value because the monitor's grids show the rows of the
        // current day.
        todayYmd(today);
        input = folder.file("journals/in.coming");
        std::filesystem::create_directories(input);
        // The Success and Error folders are left unset; the tests find them directly below the
        // input folder.
        settings.InputFolderPath = zekString::utf8ToWide(input);
        settings.MoveFilesAfterProcessing = 1;
        settings.PollingIntervalInSeconds = 30;
        zekString message;
        ASSERT_EQ(settings.save(message), 1) << utf8(message);
    }
    std::string day() const { return utf8(today); }
    void journal(const std::string& name, const std::string& xml) {
        apptest::writeFile(input + "/" + name, xml);
    }
    // A sale event of today with the four line kinds.
    std::string fullSale(const std::string& transaction, const std::string& time) {
        // Yields one row in each of the four tables, so a file with one such event counts as four
        // records. The item's adjustment is (1.50 - 2.00) x 3 = -1.5.
        return saleEvent(transaction, day(), time,
                         itemLine("012345", "Coffee", "2.00", "1.50", "3", "4.50") +
                             taxLine("ST", "4.50", "0.37") + tenderLine("cash", "4.87") +
                             fuelLine("001", "4", "7.5", "15.00"));
    }
    // Fires the monitor's own timer the way the main window's native timer would.
    bool tick(GasStationPollingMonitorDialog& monitor) {
        // The cast holds because the fixture runs the main window on the fake native layer. The
        // timer's address serves as its id, and the result is false when that timer is not
        // running.
        auto& native = static_cast<FakeNativeWindow&>(getApplication().getMainWindow()->getNativeWindow());
        return native.tick(reinterpret_cast<std::uintptr_t>(&monitor.getTimer()));
    }
    std::string status(GasStationPollingMonitorDialog& monitor) {
        // The text in front of " - Processed" is cut off so that results can be compared exactly;
        // the 3 skips the " - " itself. Before the first run the line has no such part and is
        // returned whole.
        const std::string line = utf8(monitor.getStatusLine().getText());
        const size_t at = line.find(" - Processed");
        return at == std::string::npos ? line : line.substr(at + 3);
    }
    // The order is fuel, store items, tenders, taxes; expected strings such as "3,2,2,2" depend on
    // it.
    std::string rows() {
        return count("FuelSale") + "," + count("GasStationStoreSale") + "," + count("TenderInfo") + "," +
               count("CollectedTax");
    }

    zekString today;
    std::string input;
    GasStationPollingSettings settings;
};

TEST_F(JournalImport, EachTickStoresEveryFileWholeOrNotAtAllAndMovesIt) {
    // Two events of four lines each make eight records.
    journal("a.xml", salesJournal(fullSale("T1", "08:00:00") + fullSale("T2", "08:05:00")));
    // A fuel grade movement of today.
    journal("b.xml",
            "<R><FuelGradeMovement><MovementHeader><BeginDate>" + day() +
                "</BeginDate><BeginTime>06:00:00</BeginTime></MovementHeader><FGMDetail><FuelGradeID>002"
                "</FuelGradeID><FGMPositionSummary><FuelPositionID>9</FuelPositionID><FGMSalesTotals>"
                "<FuelGradeSalesVolume>12.25</FuelGradeSalesVolume><FuelGradeSalesAmount>40</"
                "FuelGradeSalesAmount>"
                "</FGMSalesTotals></FGMPositionSummary></FGMDetail></FuelGradeMovement></R>");
    // The journal in front of the stray tag is complete, yet the file must end in Error with T3
    // not stored.
    journal("c.xml", salesJournal(fullSale("T3", "09:00:00")) + "<broken");
    // An item without a POS code keeps the whole file out, its good lines too.
    journal("d.xml",
            salesJournal(fullSale("T4", "10:00:00") +
                         saleEvent("T5", day(), "10:01:00", itemLine("", "No code", "1", "1", "1", "1"))));
    // Has no .xml ending, so it should be neither counted nor moved.
    journal("notes.txt", "not a journal");

    GasStationPollingMonitorDialog monitor(settings);
    std::string before, after, shown, status1, gasTimes, quantity, again, rowsAfterSecond;
    bool running = false;
    then([&] {
        // Empty, because opening the monitor does not import by itself; the first tick does.
        before = status(monitor);
        running = tick(monitor);
        after = status(monitor);
        // The grids are read while the monitor is open and before the second run. Despite its
        // name, gasTimes holds volumes, whose sequence shows the order by time: 12.25 at 06:00,
        // then 7.50 at 08:00 and at 08:05.
        gasTimes = column(monitor.getGasSalesGrid(), u"FuelGradeSalesVolume");
        quantity = column(monitor.getStoreSalesGrid(), u"SellingUnits");
        shown = column(monitor.getTendersGrid(), u"TenderCode");
        // Nothing is left to read: a second run processes nothing.
        tick(monitor);
        again = status(monitor);
        monitor.getCloseButton().fireAction();
    });
    monitor.showModal(&owner);
    EXPECT_TRUE(running) << "the timer runs while the monitor is open";
    EXPECT_EQ(before, "");
    // Two files stored: a.xml's 2 x 4 rows and b.xml's one.
    EXPECT_EQ(after, "Processed 3 file(s) and imported 9 record(s)");
    // notes.txt is still in the folder here, so it is not part of the count. The three files of
    // the first run are thus the two stored ones and one of the two that went to Error.
    EXPECT_EQ(again, "Processed 0 file(s) and imported 0 record(s)");
    // Three fuel rows are the two sales of a.xml and the movement of b.xml, which adds nothing to
    // the other tables.
    EXPECT_EQ(rows(), "3,2,2,2");
    EXPECT_EQ(filesIn(input), "notes.txt");
    EXPECT_EQ(filesIn(input + "/Success"), "a.xml,b.xml");
    EXPECT_EQ(filesIn(input + "/Error"), "c.xml,d.xml");
    // T4 is complete in itself; its absence shows that the faulty T5 undoes what its file had
    // already contributed.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GasStationStoreSale WHERE TransactionID IN ('T4', 'T5')"), "0");
    // Shown in event time order, volumes with two decimals, quantities in whole units.
    EXPECT_EQ(gasTimes, "12.25|7.50|7.50");
    EXPECT_EQ(quantity, "3|3");
    EXPECT_EQ(shown, "cash|cash");
    EXPECT_EQ(scalar("SELECT AdjustmentAmount FROM GasStationStoreSale WHERE TransactionID = 'T1'"), "-1.5");
    EXPECT_FALSE(tick(monitor)) << "closing stops the timer";
}

TEST_F(JournalImport, AFileReadAgainStoresNothingTwiceAndRepeatedLinesAreSummed) {
    // The file stays in the input folder, so the second tick reads the same content again.
    settings.MoveFilesAfterProcessing = 0;
    // The same item rung twice, two cash tenders and the tax listed twice in one event; two fuel
    // lines of one grade and position at one moment are one row.
    journal("a.xml",
            salesJournal(saleEvent("T1", day(), "08:00:00",
                                   itemLine("111", "Water", "1.00", "1.00", "1", "1.00") +
                                       itemLine("111", "Water", "1.00", "1.00", "2", "2.00") +
                                       tenderLine("cash", "2.00") + tenderLine("cash", "1.50") +
                                       taxLine("ST", "1.00", "0.08") + taxLine("ST", "2.00", "0.16") +
                                       fuelLine("001", "1", "5", "10") + fuelLine("001", "1", "5", "10"))));
    GasStationPollingMonitorDialog monitor(settings);
    std::string first, second;
    then([&] {
        tick(monitor);
        first = status(monitor);
        tick(monitor);
        second = status(monitor);
        monitor.cancelAction();
    });
    monitor.showModal(&owner);
    // Eight lines become four records, because lines of the same item, tender, tax level or fuel
    // position within the event are merged before they are counted.
    EXPECT_EQ(first, "Processed 1 file(s) and imported 4 record(s)");
    // The file is counted as processed again, but its rows are recognised as already stored.
    EXPECT_EQ(second, "Processed 1 file(s) and imported 0 record(s)");
    EXPECT_EQ(rows(), "1,1,1,1");
    // Units 1 + 2 and amounts 1.00 + 2.00. The tenders below add up to 2.00 + 1.50 = 3.5 and the
    // taxes to 0.08 + 0.16 = 0.24.
    EXPECT_EQ(scalar("SELECT Quantity || ' ' || Amount FROM GasStationStoreSale"), "3 3");
    EXPECT_EQ(scalar("SELECT Amount FROM TenderInfo"), "3.5");
    EXPECT_EQ(scalar("SELECT TaxableAmount || ' ' || CollectedTaxAmount FROM CollectedTax"), "3 0.24");
    EXPECT_EQ(filesIn(input), "a.xml");
}

TEST_F(JournalImport, MergedItemLinesArePricedAtTheUnitsAverage) {
    struct Case {
        const char* name;
        std::string lines;
        const char* stored; // sale price, regular price, quantity, amount, adjustment
    };
    // The fixed code and description make the lines of one case the same item, so that they are
    // merged.
    auto water = [](const char* regular, const char* actual, const char* units, const char* amount) {
        return itemLine("111", "Water", regular, actual, units, amount);
    };
    // The sale price is the amount over the units, and the adjustment is (sale price - regular
    // price) x quantity. For the return at another price that is (6.00 - 1.50) / 2 = 2.25 and
    // (2.25 - 2.50) x 2 = -0.50. When the units cancel out there is nothing to divide by: the
    // first line's prices stay, the remaining amount is kept and the adjustment is 0.
    const std::vector<Case> cases = {
        {"equal prices", water("2.00", "2.00", "1", "2.00") + water("2.00", "2.00", "2", "4.00"),
         "2.00 2.00 3.00 6.00 0.00"},
        {"one line at a promotion's price",
         water("2.00", "2.00", "1", "2.00") + water("2.00", "1.00", "1", "1.00"),
         "1.50 2.00 2.00 3.00 -1.00"},
        {"a return at another price",
         water("2.50", "2.00", "3", "6.00") + water("2.50", "1.50", "-1", "-1.50"),
         "2.25 2.50 2.00 4.50 -0.50"},
        {"a sale and its return", water("2.50", "2.00", "1", "2.00") + water("3.00", "1.00", "-1", "-1.00"),
         "2.00 2.50 0.00 1.00 0.00"},
        {"a single line", water("2.00", "1.50", "3", "4.50"), "1.50 2.00 3.00 4.50 -1.50"},
    };
    // Each case has a transaction of its own, T0 to T4; without that the equal item codes would
    // meet in one transaction.
    for (size_t i = 0; i < cases.size(); ++i)
        journal("t" + std::to_string(i) + ".xml",
                salesJournal(saleEvent("T" + std::to_string(i), day(), "08:00:00", cases[i].lines)));
    // Runs the import directly, without monitor or timer. One row per case also proves that the
    // two-line cases were merged.
    EXPECT_EQ(runJournalImport(settings).importedRows, static_cast<int>(cases.size()));
    // The query formats the numbers with two decimals, so the comparison is between exact texts.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(
            scalar("SELECT printf('%.2f %.2f %.2f %.2f %.2f', SalePrice, RegularPrice, Quantity, Amount, "
                   "AdjustmentAmount) FROM GasStationStoreSale WHERE TransactionID = 'T" +
                   std::to_string(i) + "'"),
            cases[i].stored)
            << cases[i].name;
}

TEST_F(JournalImport, ThePollingTimerRunsTheSetSecondsUpToADay) {
    struct Case {
        int seconds;
        int milliseconds;
    };
    // 86400 seconds is one day. 3000000 seconds would be 3000000000 milliseconds, more than a
    // 32-bit int can hold, so the interval has to be limited to 86400000 instead of overflowing.
    for (const Case& c : std::vector<Case>{{5, 5000}, {86400, 86400000}, {3000000, 86400000}}) {
        settings.PollingIntervalInSeconds = c.seconds;
        GasStationPollingMonitorDialog monitor(settings);
        // Values that no case expects, so a step that never ran is noticed.
        int interval = -1;
        bool running = false;
        then([&] {
            // Read inside the step because the timer runs only while the monitor is open.
            interval = monitor.getTimer().getInterval();
            running = !monitor.getTimer().isStopped();
            monitor.cancelAction();
        });
        monitor.showModal(&owner);
        EXPECT_TRUE(running) << c.seconds;
        EXPECT_EQ(interval, c.milliseconds) << c.seconds;
    }
}

TEST_F(JournalImport, AFolderAFileCannotBeMovedToIsNamedInTheLogAndNothingIsStoredTwice) {
    // A folder below a plain file cannot be made, by root either.
    apptest::writeFile(folder.file("plain"), "not a folder");
    // Set in memory after the fixture's save, so the import is given this folder instead of the
    // one below the input.
    settings.SuccessFolderPath = zekString::utf8ToWide(folder.file("plain") + "/Success");
    journal("a.xml", salesJournal(fullSale("T1", "08:00:00")));
    const std::string logPath = utf8(getApplication().getLogFilePath());
    const std::string line =
        "could not move " + input + "/a.xml to the folder " + folder.file("plain") + "/Success";
    // Reads the log afresh at each call and counts the occurrences of the message, so the totals 1
    // and 2 are cumulative over the two runs.
    auto times = [&] {
        const std::string log = apptest::readFile(logPath);
        int found = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++found;
        return found;
    };
    // The rows are stored although the move fails afterwards: a failed move does not undo the
    // import.
    EXPECT_EQ(runJournalImport(settings).importedRows, 4);
    EXPECT_EQ(times(), 1);
    EXPECT_EQ(filesIn(input), "a.xml");
    // The file could not leave the input folder, so it is read again; the existing rows keep it
    // from adding new ones.
    const JournalImportCounts again = runJournalImport(settings);
    EXPECT_EQ(again.processedFiles, 1);
    EXPECT_EQ(again.importedRows, 0);
    EXPECT_EQ(times(), 2) << "once per file and run";
    EXPECT_EQ(rows(), "1,1,1,1");
}

TEST_F(JournalImport, ADatabaseThatCannotTakeTheFileLeavesItInPlaceAndSaysSoInTheLog) {
    journal("a.xml", salesJournal(fullSale("T1", "08:00:00")));
    // Another till holds the write lock: no transaction can begin.
    zekDatabase otherTill;
    otherTill.SetConnectionType(kConnectionSqlite);
    // A second connection to the database file that the fixture itself uses, which lets the two
    // compete for the lock.
    ASSERT_EQ(otherTill.connect(folder.fileText("QuvoCellular.db"), u"", u"", u"", u"", u"", 0), 1);
    ASSERT_EQ(otherTill.beginTransaction(), 1);
    // Shortens the wait for the lock, so the import gives up after about 50 milliseconds.
    db.setBusyTimeoutMilliseconds(50);
    const JournalImportCounts counts = runJournalImport(settings);
    // Releases the lock before the last run of this test, which has to be able to write.
    otherTill.rollbackTransaction();
    otherTill.close();
    // A file counts as processed even when the database refused it; the record count shows that
    // nothing was stored.
    EXPECT_EQ(counts.processedFiles, 1);
    EXPECT_EQ(counts.importedRows, 0);
    EXPECT_EQ(filesIn(input), "a.xml");
    EXPECT_EQ(filesIn(input + "/Success"), "");
    EXPECT_EQ(rows(), "0,0,0,0");
    const std::string log = apptest::readFile(utf8(getApplication().getLogFilePath()));
    // The match ends at the colon, since the reason that follows is the database's own text.
    EXPECT_NE(log.find("could not store " + input + "/a.xml: "), std::string::npos) << log;
    // The next run, with the database free again, stores it.
    EXPECT_EQ(runJournalImport(settings).importedRows, 4);
    // The file was left in the input folder by the failed run, which is what makes this retry
    // possible.
    EXPECT_EQ(filesIn(input + "/Success"), "a.xml");
}

TEST_F(JournalImport, WithTheFileMonitorSetTheMonitorShowsTheDayAndNeverImports) {
    settings.UseFileMonitor = 1;
    journal("a.xml", salesJournal(fullSale("T1", "08:00:00")));
    // An old row and one of today go straight into the table, bypassing the import, so the grid
    // has something to filter while a.xml stays unread.
    FuelSale yesterday;
    yesterday.EntryDate = u"20200101";
    yesterday.FuelTypeID = u"001";
    FuelSale ofToday;
    ofToday.EntryDate = today;
    ofToday.FuelTypeID = u"002";
    ofToday.Gallons = 4;
    zekString message;
    int existed = 0;
    ASSERT_EQ(yesterday.saveImported(message, existed), 1);
    ASSERT_EQ(ofToday.saveImported(message, existed), 1);
    GasStationPollingMonitorDialog monitor(settings);
    std::string grades;
    // Starts as true, so the check below fails if the step never sets it.
    bool running = true;
    then([&] {
        // The value saved as FuelTypeID appears in this grid column; 002 alone means that the row
        // of 2020 was filtered out.
        grades = column(monitor.getGasSalesGrid(), u"FuelGradeID");
        // With the file monitor set the polling timer is not started, so there is nothing to fire
        // and the tick returns false.
        running = tick(monitor);
        monitor.getCloseButton().fireAction();
    });
    monitor.showModal(&owner);
    EXPECT_EQ(grades, "002");
    EXPECT_FALSE(running);
    EXPECT_EQ(filesIn(input), "a.xml");
    EXPECT_EQ(utf8(monitor.getMonitorDate()), day());
}

} // namespace
