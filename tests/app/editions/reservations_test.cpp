/*
 * Drives the booking list, its booking form and the dialog around the list, and checks the outcome
 * in both the grid and the Reservation table. A test queues what the form is to receive, then
 * sends the panel a command; the command opens the form, the queued step fills and closes it, and
 * the panel updates its rows. The list on screen and the stored bookings can differ until
 * loadReservations is called, so several tests look at the rows both before and after a reload.
 * Message boxes are answered by the fixture, whose answer must be set before the command that
 * asks.
 */
#include "app/editions/App_ReservationsDialog.h"
#include "app/editions/ReservationDialog.h"

#include "editionsFixture.h"
#include "foundation/dates.h"

#include <functional>

namespace {

using namespace editionstest;

class ReservationsTest : public RestaurantTest {
protected:
    // The next booking form gets these values and OK (a status of "" picks none), or Cancel.
    void form(const char16_t* name, const char16_t* table, const char16_t* status, bool ok = true,
              std::function<void(ReservationDialog&)> check = nullptr) {
        // Only queues the step, so form() must be called before the command that opens the form.
        // The values are captured by copy because the step runs after this function has returned.
        then([=, this] {
            auto* f = top<ReservationDialog>();
            ASSERT_NE(f, nullptr) << "a booking form is open";
            // Runs before the fields are overwritten, so the check sees what the form opened with.
            if (check) check(*f);
            f->nameField.setText(name);
            f->telephoneField.setText(u"555-0101");
            f->objectField.setText(table);
            f->countField.setText(u"4");
            f->timeField.setTime(u"1930");
            f->statusList.selectValue(status);
            if (ok)
                f->okButton.fireAction();
            else
                f->cancelButton.fireAction();
        });
    }
    // Joins six columns of each row with slashes. An empty column inside the row leaves two
    // slashes together, as in 1930/Smith/4/7//555-0101 for a booking without a status.
    static std::vector<std::string> rows(App_ReservationsPanel& panel) {
        std::vector<std::string> out;
        zekGridMemory& list = panel.getList();
        for (std::int64_t row = 0; row < list.getRowCount(); ++row) {
            std::string text;
            for (const char16_t* column :
                 {u"ReservationTime", u"ReservationName", u"ReservationCount", u"ReservedObject",
                  u"ReservationStatus", u"reservationTelephone"}) {
                zekString value;
                list.getValue(row, column, value);
                text += (text.empty() ? "" : "/") + utf8(value);
            }
            out.push_back(text);
        }
        return out;
    }
    // Imitates a press in the panel's command bar: the source id names the bar and the text names
    // the command.
    void command(App_ReservationsPanel& panel, const char16_t* id) {
        ActionEvent event;
        event.setSourceId(panel.getCommands().getId());
        event.commandText = id;
        panel.actionPerformed(&event);
    }
    static std::string tomorrow() {
        zekString today;
        todayYmd(today);
        // Moves the date forward in place, so today holds tomorrow's date from here on.
        addDaysToYmd(today, 1);
        return utf8(today);
    }
};

TEST_F(ReservationsTest, ABookingIsForTodayWhateverDayIsShown) {
    App_ReservationsPanel panel;
    onOwner(panel);
    // The list is on tomorrow when the booking is added, so today's date in the stored row cannot
    // have come from the day shown.
    panel.getDateStrip().setSelectedDate(zekString::utf8ToWide(tomorrow()));
    panel.loadReservations();
    // The blanks around the name and table must be trimmed, and no status is picked.
    form(u"  Smith  ", u" 7 ", u"");
    command(panel, u"AddReservation");
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"1930/Smith/4/7//555-0101"})) << "listed at once";
    zekString today;
    todayYmd(today);
    // The status may be NULL, which would turn the whole joined text into NULL without COALESCE. A
    // new booking is taken by 0.
    EXPECT_EQ(scalar("SELECT ReservationDate || '/' || ReservedOn || '/' || ReservedBy || '/' || "
                     "COALESCE(ReservationStatus, '') FROM Reservation"),
              utf8(today) + "/" + utf8(today) + "/0/");
    panel.loadReservations();
    EXPECT_TRUE(rows(panel).empty()) << "not a booking of the day shown";
    panel.getDateStrip().setSelectedDate(today);
    panel.loadReservations();
    EXPECT_EQ(rows(panel).size(), 1u);
}

TEST_F(ReservationsTest, TheFormRefusesAMissingNameOrTableInTheEditionsWords) {
    struct Case {
        const char16_t* edition;
        const char16_t* name;
        const char16_t* table;
        std::string box;
        const char* objectLabel;
        const char* countLabel;
    };
    // The bar splits a box into two parts, and here the second is empty. Entries made of blanks
    // are refused like empty ones, and the refusal names the field as the edition labels it: Table
    // or Object.
    const std::vector<Case> cases = {
        {u"QuvoRestaurant", u"   ", u"7", "Please enter the reservation name|", "Table", "Guest Count"},
        {u"QuvoRestaurant", u"Ann", u" ", "Please enter the Table|", "Table", "Guest Count"},
        {u"QuvoCellular", u"Ann", u"", "Please enter the Object|", "Object", "Count"},
    };
    for (const Case& c : cases) {
        // Set before the form is built, so that its labels follow this edition.
        App_Software::getInstance()->setEditionKeyForTesting(c.edition);
        messages.boxes.clear();
        ReservationDialog dialog;
        inDialog(dialog, [&] {
            EXPECT_EQ(utf8(dialog.objectCaption.getText()), c.objectLabel);
            EXPECT_EQ(utf8(dialog.countCaption.getText()), c.countLabel);
            std::vector<std::string> statuses;
            for (int i = 0; i < dialog.statusList.getItemCount(); ++i) {
                zekString text, value;
                dialog.statusList.getItem(i, text, value);
                statuses.push_back(utf8(text));
            }
            // The same five statuses are offered in both editions, with no blank entry among them.
            EXPECT_EQ(statuses,
                      (std::vector<std::string>{"Active", "Cancelled", "Completed", "Seated", "Waiting"}));
            dialog.nameField.setText(c.name);
            dialog.objectField.setText(c.table);
            dialog.okButton.fireAction();
            EXPECT_EQ(top<ReservationDialog>(), &dialog) << "the form stays";
        });
        EXPECT_EQ(boxes(), c.box);
        // The refused OK did not count as a result, even once the form has gone.
        EXPECT_EQ(dialog.result, 0);
    }
    // The list keeps its captions in every edition.
    App_ReservationsPanel panel;
    EXPECT_EQ(utf8(panel.getList().getColumn(3)->caption), "Guests");
    EXPECT_EQ(utf8(panel.getList().getColumn(4)->caption), "Table");
}

TEST_F(ReservationsTest, EditKeepsTheDayAndWhoTookItAndDeleteNeedsTheBookToAgree) {
    // An empty list has no row to work on.
    App_ReservationsPanel panel;
    onOwner(panel);
    command(panel, u"EditReservation");
    command(panel, u"DeleteReservation");
    EXPECT_EQ(boxes(), "Please select the reservation you wish to edit.|Reservation selection missing; "
                       "Please select the reservation you wish to delete.|Reservation selection missing");
    messages.boxes.clear();

    Reservation old;
    zekString today;
    todayYmd(today);
    old.ReservationDate = today;
    old.ReservationName = u"Lee";
    // Neither value is what a new booking would get, which is today and 0, so an edit that stamped
    // them afresh would show.
    old.ReservedOn = u"20200101";
    old.ReservedBy = u"EMP-9";
    old.ReservationTime = u"1200";
    zekString message;
    ASSERT_EQ(old.save(message), 1) << utf8(message);
    panel.loadReservations();
    panel.getList().selectRow(0);
    // The check confirms that the form opened on the selected booking before the new values go in.
    form(u"Lee Ann", u"12", u"Seated", true, [](ReservationDialog& f) {
        EXPECT_EQ(utf8(f.nameField.getText()), "Lee");
        EXPECT_EQ(utf8(f.timeField.getTime()), "1200");
    });
    command(panel, u"EditReservation");
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"1930/Lee Ann/4/12/Seated/555-0101"}));
    EXPECT_EQ(
        scalar("SELECT ReservationDate || '/' || ReservedOn || '/' || ReservedBy || '/' || ReservationStatus "
               "FROM Reservation"),
        utf8(today) + "/20200101/EMP-9/Seated");

    // No keeps it; a book that refuses the change keeps the row and says why; Yes removes it.
    messages.answer = kAnswerNo;
    command(panel, u"DeleteReservation");
    EXPECT_EQ(rows(panel).size(), 1u);
    messages.answer = kAnswerYes;
    // Blocking updates is enough to stop a delete, because deleting only marks the row inactive.
    sql("CREATE TRIGGER keep BEFORE UPDATE ON Reservation BEGIN SELECT RAISE(ABORT, 'book locked'); END");
    messages.boxes.clear();
    command(panel, u"DeleteReservation");
    EXPECT_EQ(rows(panel).size(), 1u);
    // The first box is the question and the second the refusal with the database's own reason.
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_NE(messages.boxes[1].text.find("book locked"), std::string::npos) << messages.boxes[1].text;
    sql("DROP TRIGGER keep");
    // The answer is still Yes from above, so with the trigger gone the same command now succeeds.
    command(panel, u"DeleteReservation");
    EXPECT_TRUE(rows(panel).empty());
    // The row itself stays in the table with isactive set to N.
    EXPECT_EQ(scalar("SELECT isactive FROM Reservation"), "N");
    panel.loadReservations();
    EXPECT_TRUE(rows(panel).empty()) << "record sets leave it out";
}

TEST_F(ReservationsTest, TheDialogClosesWithItsButton) {
    App_ReservationsDialog dialog;
    inDialog(dialog, [&] {
        EXPECT_EQ(utf8(dialog.getTitle()), "Reservations");
        dialog.getCloseButton().fireAction();
    });
    // The Close button ends the dialog with 1, whereas a booking form that was never accepted
    // leaves 0.
    EXPECT_EQ(dialog.result, 1);
}

} // namespace
