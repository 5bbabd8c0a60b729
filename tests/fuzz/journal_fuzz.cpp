// Fuel site controller journals: any bytes are read as a journal or refused, and what is read is
// stored whole or not at all into the shop's SQLite file; stored again, it adds nothing.
#include "app/gas/journalImport.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/FuelSale.h"
#include "records/operations/GasStationStoreSale.h"
#include "records/operations/TenderInfo.h"
#include "support/FuzzShop.h"
#include "support/FuzzSupport.h"

namespace {

// Built once, on the first call. The row count and the clearing at the end of a run both walk this
// list, so a table counted by storedRows is also emptied.
const std::vector<zekString>& journalTables() {
    static const std::vector<zekString> tables = {FuelSale::tableName(), GasStationStoreSale::tableName(),
                                                  TenderInfo::tableName(), CollectedTax::tableName()};
    return tables;
}

std::int64_t storedRows() {
    std::int64_t rows = 0;
    for (const zekString& table : journalTables()) rows += fuzz::shopCount(u"SELECT COUNT(*) FROM " + table);
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::shopDatabase();
    const std::string path = fuzz::folder() + "journal.xml";
    fuzz::writeFile(path, data, size);

    StationJournal journal;
    if (!parseStationJournal(fuzz::wide(path), journal)) return 0;
    int newRows = 0;
    zekString reason;
    const JournalFileOutcome outcome = storeJournal(journal, newRows, reason);
    fuzz::check(outcome != JournalFileOutcome::DatabaseFailed,
                "a sound database takes a journal or refuses it");
    if (outcome == JournalFileOutcome::Stored) {
        // The absolute count can stand for the new rows because a run that gets as far as storing
        // empties these tables before it ends, so the next one starts from zero rows.
        fuzz::check(storedRows() == newRows, "the new rows are the rows stored");
        StationJournal again;
        // Parsed afresh from the same file into a new object, so the second store owes nothing to
        // what the first may have left in the parsed journal.
        fuzz::check(parseStationJournal(fuzz::wide(path), again) == 1, "a journal reads again");
        int more = 0;
        fuzz::check(storeJournal(again, more, reason) == JournalFileOutcome::Stored && more == 0,
                    "a journal stored again adds nothing");
        fuzz::check(storedRows() == newRows, "nothing is stored twice");
    } else {
        fuzz::check(reason.length() > 0, "a refused journal says why");
        // Checks the rows in the tables as well as the reported count, so a refusal halfway
        // through a journal has to leave no earlier rows behind.
        fuzz::check(newRows == 0 && storedRows() == 0, "a refused journal stores nothing");
    }
    // Without this, the next journal's storedRows would include these rows and its comparison with
    // newRows would fail.
    for (const zekString& table : journalTables()) fuzz::shopSql(u"DELETE FROM " + table);
    return 0;
}
