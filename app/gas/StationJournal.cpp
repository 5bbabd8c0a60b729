/*
 * Turns one XML journal file into flat lists of fuel, item, tax and tender lines.
 * parseStationJournal() loads the file and makes two passes over the same document, sale events
 * first and then the fuel grade movement totals; both append to fuelLines. Values shared by a
 * whole event or movement are read once and copied onto its lines, so that a line can be used
 * without its parent. Dates, times and numbers that cannot be read are not reported here.
 */
#include "app/gas/StationJournal.h"

#include "foundation/dates.h"
#include "foundation/zekXml.h"

namespace {

using Element = zekXml::Element;

// There is no sign of failure: the caller gets a double whatever the text was, so a line with an
// unreadable amount is still added.
double number(const zekXml& xml, const char16_t* name, Element* parent) {
    return xml.getChildText(name, parent).toDouble();
}

zekString date(const zekXml& xml, const char16_t* name, Element* parent) {
    return parseDateToYmd(xml.getChildText(name, parent));
}

zekString time(const zekXml& xml, const char16_t* name, Element* parent) {
    return parseTimeToHhmmss(xml.getChildText(name, parent));
}

// The fields every store line of a sale event carries.
struct EventFields {
    zekString cashierId, registerId, transactionId, startDate, startTime;
};

// Line needs the five members named here. JournalFuelLine has no cashier, register or transaction,
// so it cannot be made this way and the fuel branch copies its date and time by hand. The other
// members keep their defaults, so alreadyStored is 0 until the import sets it.
template <class Line> Line eventLine(const EventFields& event) {
    Line line;
    line.cashierId = event.cashierId;
    line.registerId = event.registerId;
    line.transactionId = event.transactionId;
    line.startDate = event.startDate;
    line.startTime = event.startTime;
    return line;
}

// At most one line from a transaction line: the first kind present, item before tax before
// tender before fuel.
void readTransactionLine(const zekXml& xml, Element* line, const EventFields& event,
                         StationJournal& journal) {
    // The else-if chain decides the kind: a line with both ItemLine and TenderInfo gives an item
    // line only, and one with none of the four elements gives nothing.
    if (Element* item = xml.firstChildElement(u"ItemLine", line)) {
        JournalItemLine out = eventLine<JournalItemLine>(event);
        if (Element* code = xml.firstChildElement(u"ItemCode", item)) {
            out.posCode = xml.getChildText(u"POSCode", code);
            out.posCodeFormat = xml.getChildText(u"POSCodeFormat", code);
        }
        out.description = xml.getChildText(u"Description", item);
        out.regularPrice = number(xml, u"RegularSellPrice", item);
        out.actualPrice = number(xml, u"ActualSalesPrice", item);
        out.quantity = number(xml, u"SellingUnits", item);
        out.salesAmount = number(xml, u"SalesAmount", item);
        journal.itemLines.push_back(out);
    } else if (Element* tax = xml.firstChildElement(u"TransactionTax", line)) {
        JournalTaxLine out = eventLine<JournalTaxLine>(event);
        out.taxLevelId = xml.getChildText(u"TaxLevelID", tax);
        out.taxableAmount = number(xml, u"TaxableSalesAmount", tax);
        out.taxCollectedAmount = number(xml, u"TaxCollectedAmount", tax);
        journal.taxLines.push_back(out);
    } else if (Element* tender = xml.firstChildElement(u"TenderInfo", line)) {
        JournalTenderLine out = eventLine<JournalTenderLine>(event);
        if (Element* kind = xml.firstChildElement(u"Tender", tender))
            out.tenderCode = xml.getChildText(u"TenderCode", kind);
        out.amount = number(xml, u"TenderAmount", tender);
        journal.tenderLines.push_back(out);
    } else if (Element* fuel = xml.firstChildElement(u"FuelLine", line)) {
        JournalFuelLine out;
        out.startDate = event.startDate;
        out.startTime = event.startTime;
        out.fuelGradeId = xml.getChildText(u"FuelGradeID", fuel);
        out.fuelPositionId = xml.getChildText(u"FuelPositionID", fuel);
        out.volume = number(xml, u"SalesQuantity", fuel);
        out.amount = number(xml, u"SalesAmount", fuel);
        journal.fuelLines.push_back(out);
    }
}

void readSaleEvents(const zekXml& xml, StationJournal& journal) {
    for (Element* event = xml.findElement(u"JournalReport/SaleEvent"); event;
         event = xml.nextSiblingElement(u"SaleEvent", event)) {
        EventFields fields;
        fields.cashierId = xml.getChildText(u"CashierID", event);
        fields.registerId = xml.getChildText(u"RegisterID", event);
        fields.transactionId = xml.getChildText(u"TransactionID", event);
        fields.startDate = date(xml, u"EventStartDate", event);
        fields.startTime = time(xml, u"EventStartTime", event);
        // An event with three transaction lines, say an item, a tax and a tender, gives three
        // entries with the same transactionId, one in each of those lists.
        for (Element* line = xml.findElement(u"TransactionDetailGroup/TransactionLine", event); line;
             line = xml.nextSiblingElement(u"TransactionLine", line))
            readTransactionLine(xml, line, fields, journal);
    }
}

// MovementHeader is optional: without it the fuel lines carry an empty date and time. Two
// FGMDetail grades with four FGMPositionSummary elements each give eight lines, one for each pair
// of grade and position.
void readFuelGradeMovement(const zekXml& xml, StationJournal& journal) {
    zekString beginDate, beginTime;
    if (Element* header = xml.findElement(u"FuelGradeMovement/MovementHeader")) {
        beginDate = date(xml, u"BeginDate", header);
        beginTime = time(xml, u"BeginTime", header);
    }
    for (Element* detail = xml.findElement(u"FuelGradeMovement/FGMDetail"); detail;
         detail = xml.nextSiblingElement(u"FGMDetail", detail)) {
        const zekString grade = xml.getChildText(u"FuelGradeID", detail);
        for (Element* position = xml.firstChildElement(u"FGMPositionSummary", detail); position;
             position = xml.nextSiblingElement(u"FGMPositionSummary", position)) {
            JournalFuelLine out;
            out.startDate = beginDate;
            out.startTime = beginTime;
            out.fuelGradeId = grade;
            out.fuelPositionId = xml.getChildText(u"FuelPositionID", position);
            // A position without totals still gives a line, with volume and amount at 0.
            if (Element* totals = xml.firstChildElement(u"FGMSalesTotals", position)) {
                out.volume = number(xml, u"FuelGradeSalesVolume", totals);
                out.amount = number(xml, u"FuelGradeSalesAmount", totals);
            }
            journal.fuelLines.push_back(out);
        }
    }
}

} // namespace

int parseStationJournal(const zekString& path, StationJournal& journal) {
    // Emptied before the load, so a failed one leaves no lines of an earlier file behind. 1 says
    // only that the XML loaded: a file with neither sale events nor fuel movement also answers 1,
    // with empty lists.
    journal = StationJournal();
    zekXml xml;
    if (!xml.load(path)) return 0;
    readSaleEvents(xml, journal);
    readFuelGradeMovement(xml, journal);
    return 1;
}
