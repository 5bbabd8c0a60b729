#pragma once

#include "foundation/zekString.h"

#include <vector>

// One site controller journal file read into lines. Dates are eight digits (YYYYMMDD) and times
// six (HHMMSS) where the file's text could be read as such; otherwise the text as read, trimmed.

struct JournalFuelLine {
    zekString startDate;
    zekString startTime;
    zekString fuelPositionId;
    zekString fuelGradeId;
    double volume = 0;
    double amount = 0;
    // Set by the import when the row was stored already.
    int alreadyStored = 0;
};

struct JournalItemLine {
    zekString cashierId, registerId, transactionId, startDate, startTime;
    zekString posCode, posCodeFormat, description;
    double regularPrice = 0;
    double actualPrice = 0;
    double quantity = 0;
    double salesAmount = 0;
    int alreadyStored = 0;
};

struct JournalTenderLine {
    zekString cashierId, registerId, transactionId, startDate, startTime;
    zekString tenderCode;
    double amount = 0;
    int alreadyStored = 0;
};

struct JournalTaxLine {
    zekString cashierId, registerId, transactionId, startDate, startTime;
    zekString taxLevelId;
    double taxableAmount = 0;
    double taxCollectedAmount = 0;
    int alreadyStored = 0;
};

struct StationJournal {
    std::vector<JournalFuelLine> fuelLines;
    std::vector<JournalItemLine> itemLines;
    std::vector<JournalTaxLine> taxLines;
    std::vector<JournalTenderLine> tenderLines;
};

// Reads the file into the journal, whose lists are emptied first; 1 when it loaded as XML. The
// file is outside input: it is only ever parsed, never expanded (no DTD, no external entity).
int parseStationJournal(const zekString& path, StationJournal& journal);
