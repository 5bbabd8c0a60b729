#include "app/gas/journalImport.h"

#include "foundation/dates.h"
#include "foundation/paths.h"
#include "foundation/zekFile.h"
#include "foundation/zekFileEntry.h"
#include "records/core/recordContext.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/FuelSale.h"
#include "records/operations/GasStationPollingSettings.h"
#include "records/operations/GasStationStoreSale.h"
#include "records/operations/TenderInfo.h"
#include "ui/windowing/zekApplication.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace {

// The line's key as one text: its event's fields and its own code, apart by a unit that no field
// holds.
template <class Line> std::u16string lineKey(const Line& line, const zekString& code) {
    std::u16string key;
    for (const zekString* field :
         {&line.startDate, &line.startTime, &line.cashierId, &line.registerId, &line.transactionId, &code}) {
        key.append(field->cStr(), static_cast<size_t>(field->length()));
        key.push_back(u'\x1f');
    }
    return key;
}

// Folds every line into the first earlier one of the same key, keeping the order of first sight.
// Answers, for each line as read, the place of the line it went into.
template <class Line, class Code, class Add>
std::vector<size_t> mergeLines(std::vector<Line>& lines, Code code, Add add) {
    std::vector<Line> merged;
    std::vector<size_t> places;
    places.reserve(lines.size());
    std::unordered_map<std::u16string, size_t> seen;
    for (const Line& line : lines) {
        const auto [place, isNew] = seen.emplace(lineKey(line, code(line)), merged.size());
        if (isNew)
            merged.push_back(line);
        else
            add(merged[place->second], line);
        places.push_back(place->second);
    }
    lines.swap(merged);
    return places;
}

// A merged item line is priced at the units' average (sum of price x units over units), so
// that its adjustment is the sum of its lines' adjustments and its sale price x quantity is
// its amount. Units that cancel out (a sale and its return) leave no average: the first
// line's prices stay.
void weighItemPrices(std::vector<JournalItemLine>& merged, const std::vector<JournalItemLine>& read,
                     const std::vector<size_t>& places) {
    struct Sums {
        int lines = 0;
        double units = 0, regular = 0, actual = 0;
    };
    std::vector<Sums> sums(merged.size());
    for (size_t i = 0; i < read.size(); ++i) {
        Sums& sum = sums[places[i]];
        ++sum.lines;
        sum.units += read[i].quantity;
        sum.regular += read[i].regularPrice * read[i].quantity;
        sum.actual += read[i].actualPrice * read[i].quantity;
    }
    for (size_t place = 0; place < merged.size(); ++place) {
        const Sums& sum = sums[place];
        if (sum.lines < 2 || std::fabs(sum.units) < 1e-9) continue;
        merged[place].regularPrice = sum.regular / sum.units;
        merged[place].actualPrice = sum.actual / sum.units;
    }
}

// A refused line names its reason; a save that fails without one met the database.
template <class Record> int saveLine(Record& record, int& alreadyStored, int& newRows, zekString& reason) {
    zekString message;
    int existed = 0;
    if (!record.saveImported(message, existed)) {
        reason = message;
        return 0;
    }
    alreadyStored = existed;
    if (!existed) ++newRows;
    return 1;
}

template <class Record, class Line> void stampEvent(Record& record, const Line& line) {
    record.EntryDate = line.startDate;
    record.EventDate = line.startDate;
    record.EventTime = line.startTime;
}

template <class Record, class Line> void stampStoreEvent(Record& record, const Line& line) {
    stampEvent(record, line);
    record.TransactionID = line.transactionId;
    record.CashierID = line.cashierId;
    record.RegisterID = line.registerId;
}

// 1 stored, 0 refused (reason set), -1 the database failed (reason empty).
int storeLines(StationJournal& journal, int& newRows, zekString& reason) {
    auto failed = [&reason]() { return reason.length() > 0 ? 0 : -1; };
    for (JournalFuelLine& line : journal.fuelLines) {
        FuelSale sale;
        stampEvent(sale, line);
        sale.PositionID = line.fuelPositionId;
        sale.FuelTypeID = line.fuelGradeId;
        sale.Gallons = line.volume;
        sale.Amount = line.amount;
        if (!saveLine(sale, line.alreadyStored, newRows, reason)) return failed();
    }
    for (JournalItemLine& line : journal.itemLines) {
        GasStationStoreSale sale;
        stampStoreEvent(sale, line);
        sale.POSCode = line.posCode;
        sale.POSCodeFormat = line.posCodeFormat;
        sale.Description = line.description;
        sale.RegularPrice = line.regularPrice;
        sale.SalePrice = line.actualPrice;
        sale.Quantity = line.quantity;
        sale.Amount = line.salesAmount;
        if (!saveLine(sale, line.alreadyStored, newRows, reason)) return failed();
    }
    for (JournalTenderLine& line : journal.tenderLines) {
        TenderInfo tender;
        stampStoreEvent(tender, line);
        tender.TenderName = line.tenderCode;
        tender.Amount = line.amount;
        if (!saveLine(tender, line.alreadyStored, newRows, reason)) return failed();
    }
    for (JournalTaxLine& line : journal.taxLines) {
        CollectedTax tax;
        stampStoreEvent(tax, line);
        tax.TaxID = line.taxLevelId;
        tax.TaxableAmount = line.taxableAmount;
        tax.CollectedTaxAmount = line.taxCollectedAmount;
        if (!saveLine(tax, line.alreadyStored, newRows, reason)) return failed();
    }
    return 1;
}

zekString lastDatabaseError(IDatabase* db) {
    zekString error;
    if (db) db->getLastError(error);
    return error.length() > 0 ? error : zekString(u"no database");
}

// Copies the file into the folder, replacing one of its name, and removes it from the input
// folder only once the copy is there. A folder it cannot reach leaves the file to be read again
// at every run; only the log tells.
void moveInto(const zekString& folder, const zekFileEntry& file) {
    if (folder.length() == 0) return;
    zekString target = folder;
    if (!target.endsWith(u"/")) target.append(pathSeparator());
    target.append(file.name);
    if (zekFile::copyFile(file.path, target, false))
        zekFile::deleteFile(file.path);
    else
        getApplication().writeLog(u"Fuel journal import could not move " + file.path + u" to the folder " +
                                  folder);
}

} // namespace

void mergeRepeatedLines(StationJournal& journal) {
    const std::vector<JournalItemLine> read = journal.itemLines;
    const std::vector<size_t> places = mergeLines(
        journal.itemLines, [](const JournalItemLine& line) { return line.posCode; },
        [](JournalItemLine& kept, const JournalItemLine& more) {
            kept.quantity += more.quantity;
            kept.salesAmount += more.salesAmount;
        });
    weighItemPrices(journal.itemLines, read, places);
    mergeLines(
        journal.tenderLines, [](const JournalTenderLine& line) { return line.tenderCode; },
        [](JournalTenderLine& kept, const JournalTenderLine& more) { kept.amount += more.amount; });
    mergeLines(
        journal.taxLines, [](const JournalTaxLine& line) { return line.taxLevelId; },
        [](JournalTaxLine& kept, const JournalTaxLine& more) {
            kept.taxableAmount += more.taxableAmount;
            kept.taxCollectedAmount += more.taxCollectedAmount;
        });
}

JournalFileOutcome storeJournal(StationJournal& journal, int& newRows, zekString& reason) {
    newRows = 0;
    reason = zekString();
    IDatabase* db = getRecordDatabase();
    if (!db || !db->beginTransaction()) {
        reason = lastDatabaseError(db);
        return JournalFileOutcome::DatabaseFailed;
    }
    mergeRepeatedLines(journal);
    const int stored = storeLines(journal, newRows, reason);
    if (stored <= 0) {
        if (stored < 0) reason = lastDatabaseError(db);
        db->rollbackTransaction();
        newRows = 0;
        return stored == 0 ? JournalFileOutcome::Refused : JournalFileOutcome::DatabaseFailed;
    }
    if (!db->commitTransaction()) {
        reason = lastDatabaseError(db);
        db->rollbackTransaction();
        newRows = 0;
        return JournalFileOutcome::DatabaseFailed;
    }
    return JournalFileOutcome::Stored;
}

JournalImportCounts runJournalImport(const GasStationPollingSettings& settings) {
    if (settings.SuccessFolderPath.length() > 0) zekFile::createFolders(settings.SuccessFolderPath);
    if (settings.ErrorFolderPath.length() > 0) zekFile::createFolders(settings.ErrorFolderPath);
    JournalImportCounts counts;
    std::vector<zekFileEntry> files;
    if (!zekFile::listFolder(files, settings.InputFolderPath, u"xml")) return counts;
    std::sort(files.begin(), files.end(),
              [](const zekFileEntry& a, const zekFileEntry& b) { return a.name.compare(b.name) < 0; });
    const bool move = settings.MoveFilesAfterProcessing != 0;
    for (const zekFileEntry& file : files) {
        if (file.folder) continue;
        StationJournal journal;
        if (!parseStationJournal(file.path, journal)) {
            if (move) moveInto(settings.ErrorFolderPath, file);
            continue;
        }
        ++counts.processedFiles;
        int newRows = 0;
        zekString reason;
        switch (storeJournal(journal, newRows, reason)) {
        case JournalFileOutcome::Stored:
            counts.importedRows += newRows;
            if (move) moveInto(settings.SuccessFolderPath, file);
            break;
        case JournalFileOutcome::Refused:
            if (move) moveInto(settings.ErrorFolderPath, file);
            break;
        case JournalFileOutcome::DatabaseFailed:
            // Nothing else would tell: the file stays where it is and is tried again.
            getApplication().writeLog(u"Fuel journal import could not store " + file.path + u": " + reason);
            break;
        }
    }
    return counts;
}

zekString journalImportStatus(const JournalImportCounts& counts) {
    zekString now;
    formatNowForDisplay(now);
    return now + u" - Processed " + zekString::fromLong(counts.processedFiles) + u" file(s) and imported " +
           zekString::fromLong(counts.importedRows) + u" record(s)";
}
