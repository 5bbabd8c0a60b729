#pragma once

#include "app/gas/StationJournal.h"
#include "foundation/zekString.h"

class GasStationPollingSettings;

// What one import run did, for the monitor's status line.
struct JournalImportCounts {
    int processedFiles = 0;
    int importedRows = 0;
};

// How one file ended.
enum class JournalFileOutcome {
    // Every line is stored (or was already); the file goes to the success folder.
    Stored,
    // Not well-formed, or a line the saves refuse: nothing of it is stored; it goes to the error
    // folder.
    Refused,
    // The database could not take the file (no transaction, a failed write or commit): nothing of
    // it is stored and it stays in the input folder for the next run; the log names it.
    DatabaseFailed,
};

// Lines of one sale event that share their key (an item rung twice, two tenders of one kind, a
// tax listed twice) summed into one line each, so that none is lost to the key look-up. Fuel
// lines stay as they are.
void mergeRepeatedLines(StationJournal& journal);

// Stores the journal's lines in one transaction: fuel, items, tenders, taxes. newRows counts the
// lines that were not stored already.
JournalFileOutcome storeJournal(StationJournal& journal, int& newRows, zekString& reason);

// One import run over the input folder: creates the success and error folders, reads, stores
// and (when the settings say so) moves each ".xml" file.
JournalImportCounts runJournalImport(const GasStationPollingSettings& settings);

// The status line after a run: "<now> - Processed N file(s) and imported M record(s)".
zekString journalImportStatus(const JournalImportCounts& counts);
