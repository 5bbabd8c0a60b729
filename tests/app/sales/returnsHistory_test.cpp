// Returns history over a schema-built SQLite file: the returns each filter lists, across
// locations, and the deletion that takes away only the return row.
#include "app/sales/App_ReturnsHistoryDialog.h"
#include "paymentsFixture.h"
#include "records/core/Product.h"
#include "records/core/Returns.h"

#include <string>
#include <vector>

namespace {

using paymentstest::PaymentsTest;
using shelltest::utf8;

// Fills the Returns table with rows of known day, time and location, then works the history dialog
// through queued steps and compares what its grid lists. Each return is named by a short
// InvoiceItemID such as a5, for Ann on the 5th, so the expected lists can be read at a glance.
// Steps run in the order they were queued, each inside whichever screen is open by then, so a step
// that opens a picker fires that button last.
class ReturnsHistory : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        ann = addCustomer(u"Ann Lee");
        bob = addCustomer(u"Bob Ray");
        // Only its name is shown here.
        zekString nativeId, message;
        EXPECT_EQ(recordWriteRow(Product::tableName(), productId, nativeId,
                                 {ColumnValuePair(u"Name", u"Blue Case"), ColumnValuePair(u"Sku", u"BC-1")},
                                 message),
                  1)
            << utf8(message);
    }
    // A returned item of that day, changed at that time, recorded at the location (empty: here).
    void addReturn(const zekString& customerId, const std::string& item, const std::string& day,
                   const std::string& changed, const std::string& location = "") {
        // The id goes in empty and comes back as the new row's key, which the update below needs
        // to find the row.
        zekString id, nativeId, message;
        EXPECT_EQ(recordWriteRow(Returns::tableName(), id, nativeId,
                                 {ColumnValuePair(u"CustomerID", customerId),
                                  ColumnValuePair(u"ProductID", productId),
                                  ColumnValuePair(u"InvoiceItemID", zekString::utf8ToWide(item)),
                                  ColumnValuePair(u"Quantity", u"1"), ColumnValuePair(u"UnitPrice", u"9.5")},
                                 message),
                  1)
            << utf8(message);
        // The write is followed by a direct update so that the test, not the clock, decides the
        // day and the order of the rows. With an empty location the column keeps what the write
        // stored.
        sql("UPDATE Returns SET lastupdatedate = '" + day + "', updatedatetime = '" + changed + "'" +
            (location.empty() ? "" : ", locationid = '" + location + "'") + " WHERE zekuid = '" + utf8(id) +
            "'");
    }
    std::string items(App_ReturnsHistoryDialog& list) { return column(list.getGrid(), u"InvoiceItemID"); }
    zekString ann, bob, productId;
};

// The day range includes both ends, so 5 to 5 January lists b5 (10:00) before a5 (09:00), the
// latest change first. Choosing Ann narrows that to a5 with the dates still in force, and Clear
// drops both filters, bringing back all four rows, including the one from elsewhere.
TEST_F(ReturnsHistory, FiltersNarrowByCustomerAndDaysAndClearListsEveryLocation) {
    addReturn(ann, "a3", "20260103", "20260103090000");
    addReturn(ann, "a5", "20260105", "20260105090000");
    addReturn(bob, "b5", "20260105", "20260105100000", "elsewhere");
    addReturn(bob, "b9", "20260109", "20260109090000");
    App_ReturnsHistoryDialog list;
    std::vector<std::string> seen;
    std::string titleAtOpening, titleLoaded, customerShown, productShown;
    // Starting at -1 makes the checks for 0 fail if a step never ran.
    int columnsAtOpening = -1, clearAtOpening = -1, clearAfterClear = -1;
    then([&] {
        titleAtOpening = utf8(list.getGrid().getTitle());
        columnsAtOpening = list.getGrid().getColumnCount();
        clearAtOpening = list.getClearButton().isEnabled();
        list.getDateButton().fireAction();
    });
    thenPickDates(2026, 1, 5, 2026, 1, 5);
    then([&] {
        seen.push_back(items(list));
        titleLoaded = utf8(list.getGrid().getTitle());
        list.getCustomerButton().fireAction();
    });
    thenPickRecord(ann);
    then([&] {
        seen.push_back(items(list));
        zekString text;
        // Ann's filter has left a5 as the only row, so row 0 is known; columns 1 and 2 must show
        // names in place of the stored keys.
        list.getGrid().formatCellValue(0, 1, false, text);
        customerShown = utf8(text.trim());
        list.getGrid().formatCellValue(0, 2, false, text);
        productShown = utf8(text.trim());
        list.getClearButton().fireAction();
        seen.push_back(items(list));
        clearAfterClear = list.getClearButton().isEnabled();
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(titleAtOpening, "Return History");
    // Nothing is loaded on opening: the grid has no columns until a filter is chosen.
    EXPECT_EQ(columnsAtOpening, 0);
    EXPECT_EQ(clearAtOpening, 0);
    EXPECT_EQ(titleLoaded, "Returns History");
    EXPECT_EQ(seen, (std::vector<std::string>{"b5|a5", "a5", "b9|b5|a5|a3"}));
    EXPECT_EQ(customerShown, "Ann Lee");
    EXPECT_EQ(productShown, "Blue Case");
    EXPECT_EQ(clearAfterClear, 0);
}

TEST_F(ReturnsHistory, DeleteTakesAwayOnlyTheConfirmedReturnRow) {
    struct Case {
        const char* name;
        bool select;
        int answer;
        std::string left;
        std::string boxes;
    };
    const std::string confirm = "The return will be deleted permanently, are you sure you want to delete the "
                                "selected return?|Confirm Deletion";
    // Each expected box is its text, a bar and its caption, so the message without a caption ends
    // in a bar. The first case answers Yes to show that the answer does not matter when no row is
    // selected.
    const std::vector<Case> cases = {
        {"nothing selected", false, kAnswerYes, "a5|a3", "No return is currently selected|"},
        {"answer no", true, kAnswerNo, "a5|a3", confirm},
        {"answer yes", true, kAnswerYes, "a3", confirm},
    };
    for (const Case& c : cases) {
        // The confirmed deletion changes the table, so each case starts again from the same two
        // returns.
        sql("DELETE FROM Returns");
        addReturn(ann, "a3", "20260103", "20260103090000");
        addReturn(ann, "a5", "20260105", "20260105090000");
        // Read before the deletion and compared afterwards: removing a return must not move the
        // customer's balance.
        const std::string balance = scalar("SELECT Balance FROM Customer WHERE zekuid = '" + utf8(ann) + "'");
        messages.boxes.clear();
        messages.answer = c.answer;
        App_ReturnsHistoryDialog list;
        then([&] {
            // Setting the filter loads the list and leaves its first row, the newest return a5,
            // selected; without it there is nothing to delete.
            if (c.select) list.setCustomerFilter(ann, u"Ann Lee");
            list.getDeleteButton().fireAction();
            list.getCloseButton().fireAction();
        });
        list.showModal(&owner);
        EXPECT_EQ(boxes(), c.boxes) << c.name;
        EXPECT_EQ(scalar("SELECT group_concat(InvoiceItemID, '|') FROM (SELECT InvoiceItemID FROM Returns "
                         "ORDER BY updatedatetime DESC)"),
                  c.left)
            << c.name;
        EXPECT_EQ(scalar("SELECT Balance FROM Customer WHERE zekuid = '" + utf8(ann) + "'"), balance)
            << c.name;
    }
}

} // namespace
