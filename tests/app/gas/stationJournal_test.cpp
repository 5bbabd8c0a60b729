// The site controller's journal read from real files: which line each transaction line gives, the
// fuel grade movement, and files that are not journals.
#include "app/gas/StationJournal.h"
#include "gasFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace gastest;

// Each test gets its own folder and journal objects, so nothing read by one test reaches another.
// Within a test the cases share a single file name, which suits them because they run one after
// another.
class StationJournalTest : public ::testing::Test {
protected:
    // Writes the text over journal.xml and hands back the parser's own result, so a test can
    // compare the return value and the collected lines apart from each other.
    int parse(const std::string& xml, StationJournal& journal) {
        const std::string path = folder.file("journal.xml");
        apptest::writeFile(path, xml);
        return parseStationJournal(zekString::utf8ToWide(path), journal);
    }
    // Each line as "kind:fields", in the order fuel, item, tax, tender.
    static std::vector<std::string> lines(const StationJournal& j) {
        std::vector<std::string> out;
        // The output is grouped by kind and loses the order of the file. A fuel line written last
        // in the XML is still the first string, so expected lists must be written as fuel, item,
        // tax, tender.
        for (const auto& l : j.fuelLines)
            out.push_back("fuel:" + utf8(l.startDate) + " " + utf8(l.startTime) + " " + utf8(l.fuelGradeId) +
                          "@" + utf8(l.fuelPositionId) + " " + utf8(zekString::fromDouble(l.volume, 3)) +
                          " " + utf8(zekString::fromDouble(l.amount, 2)));
        // The brackets keep an empty POS code visible as "[]" rather than as a doubled space.
        for (const auto& l : j.itemLines)
            out.push_back("item:" + utf8(l.transactionId) + " " + utf8(l.startDate) + " [" + utf8(l.posCode) +
                          "] " + utf8(l.description) + " " + utf8(zekString::fromDouble(l.quantity, 1)) +
                          "x" + utf8(zekString::fromDouble(l.actualPrice, 2)));
        for (const auto& l : j.taxLines)
            out.push_back("tax:" + utf8(l.taxLevelId) + " " +
                          utf8(zekString::fromDouble(l.taxCollectedAmount, 2)));
        for (const auto& l : j.tenderLines)
            out.push_back("tender:" + utf8(l.tenderCode) + " " + utf8(zekString::fromDouble(l.amount, 2)));
        return out;
    }
    apptest::DataFolder folder;
};

// Every case is wrapped in the same sale, T1 at 14:30:05 on 2026-12-15, so the date and time in
// the expected strings come from the event and not from the line under test.
TEST_F(StationJournalTest, EachTransactionLineGivesAtMostOneLineOfItsFirstKind) {
    struct Case {
        const char* name;
        std::string lines;
        std::vector<std::string> expected;
    };
    // FuelLine stands before ItemLine here, yet the item is expected. That shows the choice
    // follows a fixed rank of kinds and not the order of the elements.
    const std::string both =
        "<TransactionLine><FuelLine><FuelGradeID>001</FuelGradeID></FuelLine>"
        "<ItemLine><Description>Both</Description><SellingUnits>1</SellingUnits></ItemLine>"
        "</TransactionLine>";
    // In the first case the price 1.50 and the quantity 3 come out as "3.0x1.50"; the other
    // numbers handed to itemLine are not printed. So in the last case it is the empty price and
    // the quantity "abc" that show up as 0.
    const std::vector<Case> cases = {
        {"one of each kind",
         itemLine("012345", "Coffee", "2.00", "1.50", "3", "4.50") + taxLine("ST", "4.50", "0.37") +
             tenderLine("cash", "20.00") + fuelLine("001", "4", "7.5", "15.00"),
         {"fuel:20261215 143005 001@4 7.500 15.00", "item:T1 20261215 [012345] Coffee 3.0x1.50",
          "tax:ST 0.37", "tender:cash 20.00"}},
        {"an item line wins over the fuel line beside it", both, {"item:T1 20261215 [] Both 1.0x0.00"}},
        {"a tax line wins over a tender line",
         "<TransactionLine><TenderInfo><TenderAmount>5</TenderAmount></"
         "TenderInfo><TransactionTax><TaxLevelID>"
         "CITY</TaxLevelID><TaxCollectedAmount>0.10</TaxCollectedAmount></TransactionTax></TransactionLine>",
         {"tax:CITY 0.10"}},
        {"a tender without its Tender element has no code",
         "<TransactionLine><TenderInfo><TenderAmount>5</TenderAmount></TenderInfo></TransactionLine>",
         {"tender: 5.00"}},
        {"a line of no known kind gives nothing", "<TransactionLine><Other/></TransactionLine>", {}},
        {"unreadable numbers read as 0",
         itemLine("9", "Odd", "x", "", "abc", "1,5"),
         {"item:T1 20261215 [9] Odd 0.0x0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationJournal journal;
        // The result is 1 even for the case that yields no lines: it tells that the file was
        // loaded, not how much was found in it.
        ASSERT_EQ(parse(salesJournal(saleEvent("T1", "2026-12-15", "14:30:05", c.lines)), journal), 1);
        EXPECT_EQ(lines(journal), c.expected);
    }
}

// The movement stands outside the JournalReport and after it, and the sales use two date styles.
// Both parts have to end up in one journal with dates and times in the same compact form.
TEST_F(StationJournalTest, EventsAndMovementsAreReadWithTheirDatesWhereverTheyStand) {
    StationJournal journal;
    // Each position summary inside each detail makes one fuel line, so two details with two
    // positions give four. The header's date and time apply to all four, and a position without
    // sales totals counts as 0 volume and 0 amount.
    const std::string movement =
        "<FuelGradeMovement><MovementHeader><BeginDate>12/14/2026</BeginDate><BeginTime>06:00:00</BeginTime>"
        "</MovementHeader>"
        "<FGMDetail><FuelGradeID>001</FuelGradeID>"
        "<FGMPositionSummary><FuelPositionID>1</FuelPositionID><FGMSalesTotals><FuelGradeSalesVolume>10"
        "</FuelGradeSalesVolume><FuelGradeSalesAmount>30</FuelGradeSalesAmount></FGMSalesTotals>"
        "</FGMPositionSummary>"
        "<FGMPositionSummary><FuelPositionID>2</FuelPositionID></FGMPositionSummary></FGMDetail>"
        "<FGMDetail><FuelGradeID>002</FuelGradeID>"
        "<FGMPositionSummary><FuelPositionID>1</FuelPositionID></FGMPositionSummary>"
        "<FGMPositionSummary><FuelPositionID>3</FuelPositionID></FGMPositionSummary></FGMDetail>"
        "</FuelGradeMovement>";
    // T2 has neither a date nor any lines. It must add nothing and must not stop the reader before
    // T3.
    const std::string events = saleEvent("T1", "2026-12-15", "14:30:05", tenderLine("cash", "1")) +
                               "<SaleEvent><TransactionID>T2</TransactionID></SaleEvent>" +
                               saleEvent("T3", "12/15/2026", "9:05:00", tenderLine("card", "2"));
    ASSERT_EQ(parse("<Root><JournalReport>" + events + "</JournalReport>" + movement + "</Root>", journal),
              1);
    // Movement lines keep the order of grade and then position. 12/14/2026 at 06:00:00 becomes
    // "20261214 060000", and the one filled summary gives 10.000 and 30.00.
    EXPECT_EQ(lines(journal), (std::vector<std::string>{"fuel:20261214 060000 001@1 10.000 30.00",
                                                        "fuel:20261214 060000 001@2 0.000 0.00",
                                                        "fuel:20261214 060000 002@1 0.000 0.00",
                                                        "fuel:20261214 060000 002@3 0.000 0.00",
                                                        "tender:cash 1.00", "tender:card 2.00"}));
    // T3 is the second tender line, hence index 1. Its hour has a single digit, so 9:05:00 has to
    // be padded to 090500.
    EXPECT_EQ(utf8(journal.tenderLines[1].startDate), "20261215") << "month/day/year with slashes";
    EXPECT_EQ(utf8(journal.tenderLines[1].startTime), "090500");
}

TEST_F(StationJournalTest, FilesThatAreNotJournalsGiveNothing) {
    struct Case {
        const char* name;
        std::string xml;
        int loaded;
    };
    // A result of 0 stands for text that cannot be parsed and 1 for well-formed XML, even when no
    // journal is in it. The first case holds a complete sale before the stray "<", so nothing may
    // be kept from the good part. In the second the report is the root, and it only counts as a
    // journal below a root element.
    const std::vector<Case> cases = {
        {"not well-formed",
         salesJournal(saleEvent("T1", "2026-12-15", "14:30:05", tenderLine("cash", "1"))) + "<", 0},
        {"the report as the root itself",
         "<JournalReport>" + saleEvent("T1", "2026-12-15", "14:30:05", tenderLine("cash", "1")) +
             "</JournalReport>",
         1},
        {"another document", "<Inventory><Item/></Inventory>", 1},
        // An entity that would pull in another file is never expanded.
        {"an external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r><JournalReport>"
         "<SaleEvent><TransactionDetailGroup><TransactionLine><TenderInfo><Tender><TenderCode>&x;</"
         "TenderCode>"
         "</Tender></TenderInfo></TransactionLine></TransactionDetailGroup></SaleEvent></JournalReport></r>",
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationJournal journal;
        // Three blank tender lines are put in beforehand, so an empty journal afterwards proves
        // that parsing clears old content, also when loading fails.
        journal.tenderLines.resize(3);
        const int loaded = parse(c.xml, journal);
        // The entity case carries -1 because its return value is left open. What matters there is
        // that no tender code holds text from the named file.
        if (c.loaded >= 0) {
            EXPECT_EQ(loaded, c.loaded);
            EXPECT_TRUE(lines(journal).empty());
        } else {
            for (const auto& line : journal.tenderLines)
                EXPECT_EQ(utf8(line.tenderCode).find("root"), std::string::npos);
        }
    }
    // A path with no file behind it gives the same 0 as text that is not well-formed.
    StationJournal missing;
    EXPECT_EQ(parseStationJournal(folder.fileText("none.xml"), missing), 0);
}

} // namespace
