// Fuel types, tanks and pumps over a schema-built SQLite file: the blend rules of the fuel type
// form, the lists' duplicate tests on Add and Edit, deletion marking rows inactive, and the tank
// form that needs a fuel type.
#include "app/gas/FuelPumpsDialog.h"
#include "app/gas/FuelTanksDialog.h"
#include "app/gas/FuelTypesDialog.h"
#include "gasFixture.h"

namespace {

using namespace gastest;

// Works the set-up dialogs for fuel types, pumps and tanks through their buttons, then checks the
// boxes raised and the rows left in the database. Steps are queued with then() before showModal
// and run in order, alternating between a list and the form it opens, so inserting or removing one
// shifts which dialog the later steps meet. Fields are checked in the form, while duplicate names
// and numbers are refused by the list after the form has closed. Deleted fuel types stay in the
// table as inactive.
class FuelSetup : public GasTest {};

TEST_F(FuelSetup, TheFuelTypeFormKeepsToTheBlendRules) {
    const zekString a = addFuelType(u"Alpha", u"001");
    const zekString b = addFuelType(u"Beta", u"002");
    struct Case {
        const char* name;
        const char16_t* typed;
        const char16_t* category;
        int blend;
        zekString grade1, grade2;
        const char16_t *percent1, *percent2;
        std::string outcome; // the refusal, or "percent1/percent2"
    };
    // Shares are read as whole numbers: leading blanks are skipped, " 60.9" style fractions are
    // dropped (60.9 and 40 make 60 + 40 = 100), and text not starting with a digit counts as 0, so
    // "abc100" with 40 makes 40. A share counts only if its grade is chosen: 50 and 50 with one
    // grade make 50 and are refused. Without the blend mark, grades and shares are ignored and
    // come back as 0.
    const std::vector<Case> cases = {
        {"no name", u"  ", u"DIESEL", 0, {}, {}, u"", u"", "Please enter the name of the fuel type"},
        {"no category", u"Mix", u"", 0, {}, {}, u"", u"", "Please select the fuel category"},
        {"not a blend keeps no shares", u"Mix", u"OTHER", 0, a, {}, u"60", u"40", "0/0"},
        {"a blend of nothing",
         u"Mix",
         u"OTHER",
         1,
         {},
         {},
         u"x",
         u"y",
         "You indicated this fuel is a blend of other fuels, you must specify the fuel types that are "
         "blended to "
         "make up this fuel"},
        {"one grade at 100", u"Mix", u"OTHER", 1, a, {}, u"100", u"", "100/0"},
        {"60 and 40", u"Mix", u"OTHER", 1, a, b, u" 60", u"40", "60/40"},
        {"the fraction is cut", u"Mix", u"OTHER", 1, a, b, u"60.9", u"40", "60/40"},
        {"a share without its grade counts nothing",
         u"Mix",
         u"OTHER",
         1,
         a,
         {},
         u"50",
         u"50",
         "The total percentage of the blend must be 100"},
        {"no digits first", u"Mix", u"OTHER", 1, a, b, u"abc100", u"40",
         "The total percentage of the blend must be 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        // A new form for every case, so no choice or share carries over from the one before.
        FuelTypeDialog form;
        then([&] {
            form.getNameField().setText(c.typed);
            form.getCategoryChoice().selectValue(c.category);
            form.getBlendBox().setChecked(c.blend);
            form.getBlend1Choice().selectValue(c.grade1);
            form.getBlend2Choice().selectValue(c.grade2);
            form.getBlend1PercentField().setText(c.percent1);
            form.getBlend2PercentField().setText(c.percent2);
            form.getOkButton().fireAction();
            // After a refusal the form is still open and has to be cancelled for showModal to
            // return.
            if (form.getResult() != 1) form.getCancelButton().fireAction();
        });
        form.showModal(&owner);
        // An accepted form is judged by the shares it hands back, a refused one by the text of its
        // first box. The check for an empty list keeps a form that closed silently from reading
        // past the end.
        if (form.getResult() == 1)
            EXPECT_EQ(utf8(zekString::fromLong(static_cast<long>(form.Blend1Percent))) + "/" +
                          utf8(zekString::fromLong(static_cast<long>(form.Blend2Percent))),
                      c.outcome);
        else
            EXPECT_EQ(messages.boxes.empty() ? "" : messages.boxes[0].text, c.outcome);
    }
}

TEST_F(FuelSetup, ListsRefuseDuplicateKeysAndDeleteByMarkingInactive) {
    addFuelType(u"Regular", u"001");
    addFuelType(u"Premium", u"003");
    FuelTypesDialog list;
    std::string before, afterEdit, afterDelete;
    // Add a name an active row has: refused after the form closed.
    then([&] {
        before = column(list.getGrid(), u"Name");
        // Opens the form for the next step. The duplicate name passes the form itself and is
        // refused back in the list, which stays open for the Edit that follows.
        list.getAddButton().fireAction();
    });
    then([&] {
        auto* form = top<FuelTypeDialog>();
        ASSERT_NE(form, nullptr);
        form->getNameField().setText(u"Regular");
        form->getCategoryChoice().selectValue(u"UNLEADED");
        form->getOkButton().fireAction();
    });
    // Edit the selected (last) row keeping its own name: accepted.
    then([&] { list.getEditButton().fireAction(); });
    then([&] {
        auto* form = top<FuelTypeDialog>();
        ASSERT_NE(form, nullptr);
        // The name stays Regular, so the duplicate test must not count the row being edited as a
        // rival to itself.
        form->getGradeIdField().setText(u"010");
        form->getOkButton().fireAction();
    });
    then([&] {
        afterEdit = column(list.getGrid(), u"Name");
        // The selection is still on Regular after the edit, so that is the row deleted.
        list.getDeleteButton().fireAction();
        afterDelete = column(list.getGrid(), u"Name");
        list.getCloseButton().fireAction();
    });
    list.showModal(&owner);
    EXPECT_EQ(before, "Premium|Regular");
    EXPECT_EQ(afterEdit, "Premium|Regular");
    EXPECT_EQ(afterDelete, "Premium");
    EXPECT_EQ(boxes(), "This fuel type already exists|Duplicate fuel type; "
                       "Are you sure you want to delete the selected fuel type?|Confirm Deletion");
    // The row is still there with the edited grade 010; deletion changed nothing but its active
    // mark.
    EXPECT_EQ(scalar("SELECT MappedFuelGradeID || ' ' || isactive || ' ' || Code FROM FuelType WHERE Name = "
                     "'Regular'"),
              "010 N Regular");
    // A name held only by the deleted row can be used again.
    FuelType again;
    // A result of 0 means not found: the lookup by name passes over inactive rows.
    EXPECT_EQ(again.loadByName(u"Regular"), 0);

    // Pumps: the number is trimmed, and another pump's number is refused on Edit.
    FuelPumpsDialog pumps;
    then([&] { pumps.getAddButton().fireAction(); });
    then([&] {
        auto* form = top<FuelPumpDialog>();
        ASSERT_NE(form, nullptr);
        // Stored as "7". If the blanks were kept, the attempt below to rename the other pump to
        // "7" would not be caught.
        form->getPumpNoField().setText(u" 7 ");
        form->getOkButton().fireAction();
    });
    then([&] { pumps.getAddButton().fireAction(); });
    then([&] {
        auto* form = top<FuelPumpDialog>();
        form->getPumpNoField().setText(u"8");
        form->getOkButton().fireAction();
    });
    // Edit acts on the pump just added, 8; giving it the number 7 collides with the first one.
    then([&] { pumps.getEditButton().fireAction(); });
    then([&] {
        auto* form = top<FuelPumpDialog>();
        form->getPumpNoField().setText(u"7");
        form->getOkButton().fireAction();
    });
    then([&] { pumps.getCloseButton().fireAction(); });
    // Drops the boxes of the fuel type list above. The queued steps have not run yet, so none of
    // the pump boxes are lost.
    messages.boxes.clear();
    pumps.showModal(&owner);
    EXPECT_EQ(boxes(), "Another fuel pump with the same number already exists|Duplicate pump number");
    // The refused edit must leave the second pump as 8.
    EXPECT_EQ(scalar("SELECT group_concat(PumpNo, ',') FROM (SELECT PumpNo FROM FuelPump ORDER BY PumpNo)"),
              "7,8");
}

TEST_F(FuelSetup, TanksNeedAFuelTypeAndKeepTheirInventoryWhole) {
    FuelTanksDialog empty;
    // No form opens here, so the next queued step finds the list itself and can close it.
    then([&] { empty.getAddButton().fireAction(); });
    then([&] { empty.getCloseButton().fireAction(); });
    empty.showModal(&owner);
    EXPECT_EQ(boxes(),
              "You have not setup the fuel types yet, please do so before attempting to setup the fuel "
              "tanks|");
    EXPECT_EQ(count("FuelTank"), "0");

    const zekString regular = addFuelType(u"Regular", u"001");
    FuelTank tank;
    tank.TankNo = u"T1";
    // A tank refers to its fuel type by record id, not by the grade ID 001.
    tank.FuelTypeID = regular;
    // A fraction on purpose: the form shows 1234, and saving it writes 1234 back although the
    // field was not touched.
    tank.InitialInventory = 1234.7;
    // The test does not enter this value in the form, so it shows whether an edit preserves the
    // rest of the loaded record.
    tank.FederalDailyVolume = u"kept";
    zekString message;
    ASSERT_EQ(tank.save(message), 1) << utf8(message);
    FuelTanksDialog list;
    std::string shown;
    then([&] { list.getEditButton().fireAction(); });
    then([&] {
        auto* form = top<FuelTankDialog>();
        ASSERT_NE(form, nullptr);
        shown = utf8(form->getField(2).getText());
        form->getField(1).setText(u"Main tank");
        form->getOkButton().fireAction();
    });
    then([&] { list.getCloseButton().fireAction(); });
    // Removes the refusal raised by the empty list, so that the edit can be shown to raise no box
    // at all.
    messages.boxes.clear();
    list.showModal(&owner);
    EXPECT_EQ(shown, "1234");
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(
        scalar("SELECT Description || ' ' || InitialInventory || ' ' || FederalDailyVolume FROM FuelTank"),
        "Main tank 1234 kept");
}

} // namespace
