/*
 * Runs the department dialog through its buttons and fields, then compares the boxes shown, the
 * dialog's result fields and the Department rows. Starting rows are saved through the record
 * class, and the steps run in a callback while the dialog is open. Whatever depends on the open
 * dialog is therefore read inside the callback. The boxes go to one shared log that is compared as
 * a whole, so their number and order count too.
 */
#include "app/inventory/DepartmentDialog.h"

#include "purchasingFixture.h"

namespace {

using namespace purchasingtest;

class DepartmentDialogTest : public PurchasingTest {
protected:
    // Goes through the record's own validation, so a name that is already taken fails here with
    // its message. The expectation does not stop the test, and the id is returned either way.
    zekString addDepartment(const zekString& name, const zekString& location) {
        Department d;
        d.Name = name;
        d.Location = location;
        zekString message;
        EXPECT_EQ(d.validateAndSave(message), 1) << utf8(message);
        return d.zekuid;
    }
};

TEST_F(DepartmentDialogTest, SavesAccordingToTheModeAndRefusesEmptyAndTakenNames) {
    addDepartment(u"Repairs", u"Back");
    struct Case {
        int editMode;
        const char16_t* name;
        int closingSave; // the closing save rather than the plain "Save"
        std::string box;
        int result;
        bool open;          // still open after the save
        std::string stored; // active rows of that name
    };
    // The cases share one database and build on the seeded row: the last one is refused because
    // Repairs exists, and its count of 1 is that seeded row.
    const std::vector<Case> cases = {
        {0, u"Accessories", 1, "", 1, false, "1"},
        {1, u"Phones", 0, "", 0, true, "1"},
        {1, u"Tablets", 1, "", 1, false, "1"},
        {1, u"", 1, "Department name is not set|Error saving the department", 0, true, "0"},
        {0, u"Repairs", 1, "Another department with the same name already exists|Error saving the department",
         0, true, "1"},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        DepartmentDialog dialog(c.editMode, 0);
        bool open = false;
        inDialog(dialog, [&] {
            EXPECT_EQ(caption(dialog.saveAndCloseButton), c.editMode ? "Save and Close" : "Save");
            dialog.nameField.setText(c.name);
            dialog.locationField.setText(u"Aisle 3");
            (c.closingSave ? dialog.saveAndCloseButton : dialog.saveButton).fireAction();
            open = top<DepartmentDialog>() == &dialog;
            // Only a successful plain save both stays open and shows no box; the two refused saves
            // also stay open, but their fields are not checked.
            if (open && c.box.empty()) {
                EXPECT_EQ(utf8(dialog.nameField.getText()), "") << "emptied for the next";
            }
        });
        EXPECT_EQ(boxes(), c.box) << utf8(c.name);
        EXPECT_EQ(dialog.result, c.result) << utf8(c.name);
        EXPECT_EQ(open, c.open) << utf8(c.name);
        EXPECT_EQ(
            scalar("SELECT COUNT(*) FROM Department WHERE Name = '" + utf8(c.name) + "' AND IsActive <> 'N'"),
            c.stored)
            << utf8(c.name);
        // A plain save stores its row yet leaves the result at 0, so only the closing saves are
        // checked for the id and name handed back.
        if (c.result) {
            EXPECT_EQ(utf8(dialog.resultName), utf8(c.name));
            EXPECT_EQ(scalar("SELECT zekuid || '/' || Location FROM Department WHERE Name = '" +
                             utf8(c.name) + "'"),
                      utf8(dialog.resultId) + "/Aisle 3");
        }
    }
}

TEST_F(DepartmentDialogTest, EditThenSaveUpdatesAndDeleteDeactivatesOnYes) {
    const zekString id = addDepartment(u"Repairs", u"Back");
    DepartmentDialog dialog(1, 1);
    inDialog(dialog, [&] {
        dialog.deleteButton.fireAction(); // nothing loaded: nothing asked
        pick(id);
        dialog.editButton.fireAction();
        EXPECT_EQ(utf8(dialog.locationField.getText()), "Back");
        dialog.locationField.setText(u"Front");
        dialog.saveButton.fireAction();
        pick(id);
        dialog.editButton.fireAction();
        messages.answer = kAnswerNo;
        dialog.deleteButton.fireAction();
        EXPECT_EQ(scalar("SELECT IsActive FROM Department WHERE zekuid = '" + utf8(id) + "'"), "Y");
        messages.answer = kAnswerYes;
        // No department is picked again after the No, so the refusal must leave the loaded one in
        // place.
        dialog.deleteButton.fireAction();
        dialog.selectButton.fireAction();
    });
    // The question is expected twice, for No and for Yes. The first Delete press, with nothing
    // loaded, would show up as an extra entry.
    const std::string question =
        "Are you sure you want to permanently delete this department?|Confirm Deletion";
    EXPECT_EQ(boxes(), question + "; " + question +
                           "; Record deleted|; No record is currently selected|Nothing selected");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Department"), "1") << "updated in place";
    EXPECT_EQ(scalar("SELECT Location || '/' || IsActive FROM Department WHERE zekuid = '" + utf8(id) + "'"),
              "Front/N");
    EXPECT_EQ(dialog.result, 0);
}

} // namespace
