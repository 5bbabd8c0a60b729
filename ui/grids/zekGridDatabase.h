#pragma once

#include "ui/grids/zekGrid.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTimer.h"

#include <vector>

// A grid over a record set of the application database, chosen by table and filters or by a
// where clause, shown read-only to the user. The first page paints before the matching rows are
// counted: counting can read every one of them, so it waits for the loop's next turn (or for the
// first caller that needs the count).
class zekGridDatabase : public zekGrid, public zekTimerHandler {
public:
    zekGridDatabase();
    // Closes the open record set.
    ~zekGridDatabase() override;

    std::int64_t getRowCount() override;
    int hasRow(std::int64_t row) override;
    std::int64_t addRow(int rowFlag) override;
    int saveChanges() override;
    int hasRowButtons(std::int64_t row) override { return 1; }
    // Reloads the stored table.
    int load(const zekString& orderBy, int ascending) override;
    int isEditable() override { return 0; }
    int deleteRowAt(std::int64_t row) override;
    int deleteAllRows() override { return 1; }
    int storeValue(std::int64_t row, const zekString& columnName, const zekString& text) override;
    int fetchValue(std::int64_t row, const zekString& columnName, zekString& text) override;

    // (Re)opens the record set on the table with the filters, or with the where clause when one
    // is set; shows "Database Error" when it cannot. The open flag.
    int load(const zekString& table, const zekString& orderBy, int ascending);
    // The clause used in place of the filters at the next load; its "?" markers take the values,
    // in order, bound by the record set.
    void setWhereClause(const zekString& clause, const std::vector<zekString>& values = {});
    int isOpen() const { return open; }
    const zekString& getTableName() const { return tableName; }
    // Closes the record set: no rows until the next load. reset keeps it, as it deletes nothing.
    void close();

    // The count's turn: takes it and paints the pager's total.
    void timerFired(std::int64_t id) override;

protected:
    std::int64_t shownRowCount(int& counted) override;

private:
    // The rows read so far; pending is 1 while the count is still to be taken.
    std::int64_t knownRows(int& pending);

    int handle = 0;
    int open = 0;
    zekString tableName;
    zekString whereClause;
    std::vector<zekString> whereValues;
    // Started by a load that left the count pending; stopped by its first tick.
    zekTimer countTimer;
};
