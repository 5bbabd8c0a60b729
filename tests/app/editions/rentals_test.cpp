// Rental check-out and return over a schema-built SQLite file: which lines pass the check, the
// time out told at the return, the late fee recorded in the history, and the failures that leave
// a part out or a fee unrecorded.
#include "app/editions/rentals.h"
#include "editionsFixture.h"
#include "records/core/ProductPart.h"
#include "ui/dialogs/zekGetNumberDialog.h"

namespace {

using editionstest::utf8;

// Each helper returns a whole row as one string, so a test compares stock flag, times, customer
// and fee in a single expectation.
class Rentals : public editionstest::EditionsTest {
protected:
    // Stores a part rented by C-7; by default it is out. The ASSERT only leaves this helper when
    // the save fails, so the calling test would run on without its part.
    void addPart(const char16_t* serial, const char16_t* start, const char16_t* lastReturn, int inStock = 0) {
        ProductPart part;
        part.ProductID = u"P-TUX";
        part.SerialNumber = serial;
        part.IsInStock = inStock;
        part.RentalStartDateTime = start;
        part.RentalLastReturnDateTime = lastReturn;
        part.RentedByCustomerID = u"C-7";
        zekString message;
        ASSERT_EQ(part.save(message), 1) << utf8(message);
    }
    // The stock flag reads back as Y or N. COALESCE is needed because || with a NULL gives NULL,
    // which would lose the flag along with the missing return time.
    std::string part(const char* serial) {
        return scalar(std::string("SELECT IsInStock || ' ' || COALESCE(RentalLastReturnDateTime, '') FROM "
                                  "ProductPart WHERE SerialNumber = '") +
                      serial + "'");
    }
    // Rows are joined with a bar. A row with a NULL in one of these columns would drop out of the
    // text altogether, since || yields NULL and group_concat skips NULLs.
    std::string history() {
        return scalar(
            "SELECT group_concat(SerialNumber || ' ' || RentedByCustomerID || ' ' || RentalDateTime || ' ' "
            "|| RentalReturnDateTime || ' ' || RentalLateFeeAmount, '|') FROM ProductRentalHistory");
    }
};

TEST_F(Rentals, TheCheckWarnsOfWalkInsAndAsksAboutPartsStillOut) {
    addPart(u"IN-1", u"20261101100000", u"20261102090000", 1);
    // OUT-1 was last returned on the 2nd but rented again on the 5th, so it is still out; NEVER-1
    // has no return at all.
    addPart(u"OUT-1", u"20261105100000", u"20261102090000");
    addPart(u"NEVER-1", u"20261105100000", u"");
    const std::string walkIn = "Rental products cannot be rented to walk-in customers, you will not be able "
                               "to save this order unless "
                               "you select/enter a non-walkin customer";
    struct Case {
        const char* name;
        int isRental;
        const char16_t* serial;
        const char16_t* customer;
        int answer;
        int added;
        std::string warning;
        int asked;
    };
    // A walk-in customer only fills the warning: the line is still added unless the question about
    // an un-returned part is answered No. The first row uses a part that is out and a walk-in
    // together, so a check that ignored the rental flag would fail it.
    for (const Case& c : std::vector<Case>{
             {"not a rental", 0, u"OUT-1", u"99999999", kAnswerNo, 1, "", 0},
             {"in stock", 1, u"IN-1", u"C-1", kAnswerNo, 1, "", 0},
             {"unknown part", 1, u"NONE", u"C-1", kAnswerNo, 1, "", 0},
             {"walk-in, in stock", 1, u"IN-1", u"99999999", kAnswerNo, 1, walkIn, 0},
             {"walk-in, out, no", 1, u"OUT-1", u"99999999", kAnswerNo, 0, walkIn, 1},
             {"out, yes", 1, u"OUT-1", u"C-1", kAnswerYes, 1, "", 1},
             {"never returned, no", 1, u"NEVER-1", u"C-1", kAnswerNo, 0, "", 1},
         }) {
        messages.boxes.clear();
        messages.answer = c.answer;
        // Seeded so that the rows expecting an empty warning prove the check clears the caller's
        // string.
        zekString warning = u"left over";
        EXPECT_EQ(checkRentalLine(&owner, c.isRental, u"P-TUX", c.serial, c.customer, warning), c.added)
            << c.name;
        EXPECT_EQ(utf8(warning), c.warning) << c.name;
        ASSERT_EQ(messages.boxes.size(), static_cast<size_t>(c.asked)) << c.name;
        if (c.asked)
            EXPECT_EQ(messages.boxes[0].caption, "Warning: Attempting to rent out an un-returned rental");
    }
}

TEST_F(Rentals, TheTimeOutIsToldInDaysHoursAndMinutes) {
    struct Case {
        const char16_t* start;
        const char16_t* end;
        const char* told;
    };
    // Seconds are dropped: 08:00:00 to 09:59:59 the next day is 25 hours, 59 minutes and 59
    // seconds, told as 1 day, 1 hour and 59 minutes. An end before the start, or a start without a
    // time of day, gives zeros instead of a negative or partial figure.
    for (const Case& c : std::vector<Case>{
             {u"20261101080000", u"20261102095959", "1 days, 1hours, and 59"},
             {u"20261101080000", u"20261101080059", "0 days, 0hours, and 0"},
             {u"20261101080000", u"20261104123000", "3 days, 4hours, and 30"},
             {u"20261103080000", u"20261101090000", "0 days, 0hours, and 0"},
             {u"20261101", u"20261103090000", "0 days, 0hours, and 0"},
         }) {
        EXPECT_EQ(utf8(rentalTimeOutQuestion(c.start, c.end)),
                  std::string("This rental has been out for ") + c.told +
                      " minutes. Would you like to apply any late "
                      "fees charges?")
            << utf8(zekString(c.start));
    }
}

TEST_F(Rentals, AReturnRecordsTheRentalWithTheFeeEntered) {
    // Both count as rented out: one was last returned a month before this rental began, the other
    // never.
    addPart(u"TUX-1", u"20261101080000", u"20261001080000");
    addPart(u"TUX-2", u"20261101080000", u"");
    messages.answer = kAnswerYes;
    // Queued before the call, because returnRental does not come back until the fee prompt has
    // been closed.
    then([&] {
        auto* prompt = top<zekGetNumberDialog>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(utf8(prompt->getTitle()), "Enter late fee amount");
        prompt->getNumberField().setValue(u"12.50");
        prompt->getOkButton().fireAction();
    });
    EXPECT_EQ(returnRental(&owner, u"P-TUX", u"TUX-1", u"20261102095959"), 1);
    EXPECT_EQ(boxes(),
              "Late Fee Warning: This rental has been out for 1 days, 1hours, and 59 minutes. Would you "
              "like to apply any late fees charges?|Returned successfully: This product is now available "
              "for rental");
    EXPECT_EQ(part("TUX-1"), "Y 20261102095959");

    // No fee when the question is answered No.
    messages.boxes.clear();
    // No step is queued for a fee prompt this time, as a No must go straight on to the return.
    messages.answer = kAnswerNo;
    EXPECT_EQ(returnRental(&owner, u"P-TUX", u"TUX-2", u"20261101090000"), 1);
    // The fee is kept as a number, so 12.50 reads back as 12.5, and a declined fee is stored as 0.
    EXPECT_EQ(history(),
              "TUX-1 C-7 20261101080000 20261102095959 12.5|TUX-2 C-7 20261101080000 20261101090000 0");

    // A second return without a new rental, and a part no one has.
    for (const auto& [serial, told] : std::vector<std::pair<const char16_t*, std::string>>{
             {u"TUX-2",
              "Error returning this rental product: This product does not appear to have been rented out"},
             {u"NONE", "The SKU you have entered is invalid"}}) {
        messages.boxes.clear();
        EXPECT_EQ(returnRental(&owner, u"P-TUX", serial, zekString()), 0);
        EXPECT_EQ(boxes(), told);
    }
    // Neither refused return may add to the two rows already written.
    EXPECT_EQ(rowsIn("ProductRentalHistory"), 2);
}

TEST_F(Rentals, AHistoryRowThatCannotBeWrittenIsNeverReportedAsReturned) {
    addPart(u"TUX-3", u"20261101080000", u"");
    // Only the insert into the history is made to fail; the update of the part still goes through.
    sql("CREATE TRIGGER no_history BEFORE INSERT ON ProductRentalHistory BEGIN SELECT RAISE(ABORT, 'history "
        "refused'); END");
    messages.answer = kAnswerNo;
    EXPECT_EQ(returnRental(&owner, u"P-TUX", u"TUX-3", u"20261101090000"), 0);
    // The first box is the late fee question and the second the failure; the ASSERT keeps boxes[1]
    // from being read when it does not exist.
    ASSERT_EQ(messages.boxes.size(), 2u) << boxes();
    EXPECT_EQ(messages.boxes[1].caption, "Error returning this rental product");
    EXPECT_NE(messages.boxes[1].text.find("history refused"), std::string::npos) << boxes();
    EXPECT_EQ(part("TUX-3"), "Y 20261101090000") << "the part stays returned";

    // A part that cannot be saved stays out, and no history row is tried.
    addPart(u"TUX-4", u"20261101080000", u"");
    // The history trigger is still in place as well. The single box expected below is the failure
    // itself, which shows that the part is saved before the late fee is asked about.
    sql("CREATE TRIGGER no_return BEFORE UPDATE ON ProductPart BEGIN SELECT RAISE(ABORT, 'part refused'); "
        "END");
    messages.boxes.clear();
    EXPECT_EQ(returnRental(&owner, u"P-TUX", u"TUX-4", u"20261101090000"), 0);
    ASSERT_EQ(messages.boxes.size(), 1u) << boxes();
    EXPECT_EQ(messages.boxes[0].caption, "Error returning this rental product");
    EXPECT_EQ(part("TUX-4"), "N");
}

} // namespace
