#include "app/editions/App_RestaurantLayoutDialog.h"
#include "app/editions/LayoutItemDialog.h"
#include "records/operations/FloorLayoutItem.h"

#include "editionsFixture.h"

namespace {

using namespace editionstest;

class FloorDesignerTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        sql("DELETE FROM FloorLayoutItem");
    }
    // The table form that opens next gets these values and OK, or is cancelled.
    void layoutForm(const char16_t* name, const char16_t* action, const char16_t* columns,
                    const char16_t* rows, bool ok = true) {
        scope.platform.next([=, this] {
            auto* form = top<LayoutItemDialog>();
            ASSERT_NE(form, nullptr) << "the table form is open";
            formShown = utf8(form->nameField.getText()) + "/" + utf8(form->actionNameField.getText());
            form->nameField.setText(name);
            form->actionNameField.setText(action);
            form->imagePathField.setText(u"/no/such/bar.png");
            form->backgroundChooser.setColor(zekColor(10, 20, 30));
            form->columnSpanField.setText(columns);
            form->rowSpanField.setText(rows);
            if (ok)
                form->okButton.fireAction();
            else
                form->cancelButton.fireAction();
        });
    }
    std::string stored(const std::string& action) {
        return scalar(
            "SELECT Name || '/' || StartRow || ',' || StartColumn || '/' || ColumnSpan || 'x' || RowSpan || "
            "'/' || ImagePath || '/' || Status || '/' || isactive FROM FloorLayoutItem WHERE ActionName = '" +
            action + "'");
    }
    std::string formShown;
};

TEST_F(FloorDesignerTest, EachChangeIsSavedAsItIsMade) {
    App_RestaurantLayoutDialog designer;
    inDialog(designer, [&] {
        zekString id, caption, action, image;
        zekColor fill, text;
        int columns = 1, rows = 1;
        // A new table in the clicked cell with the form's spans; a span of 0 or less is 1.
        layoutForm(u" Bar 1 ", u"B1", u"2", u"0");
        ASSERT_TRUE(designer.createItem(3, 7, id, caption, action, image, fill, text, columns, rows));
        EXPECT_EQ(stored("B1"), "Bar 1/3,7/2x1//no/such/bar.png/Available/Y");
        EXPECT_EQ(utf8(caption) + "/" + std::to_string(columns) + "x" + std::to_string(rows), "Bar 1/2x1");
        EXPECT_EQ(fill.red, 10);

        // The same action name again is refused by the record; a cancelled form adds nothing.
        zekString other;
        layoutForm(u"Bar 2", u"b1", u"1", u"1");
        EXPECT_FALSE(designer.createItem(0, 0, other, caption, action, image, fill, text, columns, rows));
        EXPECT_EQ(boxes(), "This action name is already assigned to another record|");
        layoutForm(u"Bar 2", u"B2", u"1", u"1", false);
        EXPECT_FALSE(designer.createItem(0, 0, other, caption, action, image, fill, text, columns, rows));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM FloorLayoutItem"), "1");

        // Edit starts from the icon and saves the new values at the icon's place.
        zekIconGridItem icon;
        icon.id = id;
        icon.caption = u"Bar 1";
        icon.action = u"B1";
        icon.columnSpan = 2;
        layoutForm(u"Patio", u"P1", u"-3", u"2");
        ASSERT_TRUE(designer.editItem(4, 5, icon, caption, action, image, fill, text, columns, rows));
        EXPECT_EQ(formShown, "Bar 1/B1");
        EXPECT_EQ(stored("P1"), "Patio/4,5/1x2//no/such/bar.png/Available/Y");

        // Moves and resizes go straight to the row; an icon whose row is gone refuses them.
        ASSERT_TRUE(designer.moveItem(9, 8, icon, 2, 1));
        EXPECT_EQ(stored("P1"), "Patio/9,8/2x1//no/such/bar.png/Available/Y");
        zekIconGridItem gone = icon;
        gone.id = u"no-such-table";
        EXPECT_FALSE(designer.moveItem(0, 0, gone, 1, 1));

        // Delete asks by name; No keeps the table, Yes marks it inactive.
        messages.boxes.clear();
        messages.answer = kAnswerNo;
        EXPECT_FALSE(designer.deleteItem(9, 8, icon, u"Patio", u"P1"));
        messages.answer = kAnswerYes;
        EXPECT_TRUE(designer.deleteItem(9, 8, icon, u"Patio", u"P1"));
        EXPECT_EQ(boxes(), "Are you sure you want to delete table Patio?|Confirm Deletion; "
                           "Are you sure you want to delete table Patio?|Confirm Deletion");
        EXPECT_EQ(stored("P1"), "Patio/9,8/2x1//no/such/bar.png/Available/N");
        designer.cancelAction();
    });
    EXPECT_EQ(designer.result, 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FloorLayoutItem"), "1") << "Cancel keeps every change";
}

TEST_F(FloorDesignerTest, ThePlanShowsTheActiveTablesWithoutStatusLines) {
    FloorLayoutItem table;
    table.Name = u"Window";
    table.ActionName = u"W";
    table.StartRow = 2;
    table.StartColumn = 4;
    table.ColumnSpan = 3;
    zekString message;
    ASSERT_EQ(table.save(message), 1) << utf8(message);
    FloorLayoutItem dropped = table;
    dropped.zekuid = zekString();
    dropped.ActionName = u"X";
    ASSERT_EQ(dropped.save(message), 1) << utf8(message);
    ASSERT_EQ(FloorLayoutItem::deactivate(dropped.zekuid), 1);
    App_RestaurantLayoutDialog designer;
    inDialog(designer, [&] {
        EXPECT_EQ(utf8(designer.getTitle()), "Restaurant Floor Layout Designer");
        ASSERT_EQ(designer.getPlan().getItems().size(), 1u);
        const zekIconGridItem& icon = designer.getPlan().getItems()[0];
        EXPECT_EQ(utf8(icon.caption) + "/" + std::to_string(icon.row) + "," + std::to_string(icon.column) +
                      "/" + std::to_string(icon.columnSpan),
                  "Window/2,4/3");
        EXPECT_TRUE(icon.lines.empty());
        designer.defaultAction();
    });
    EXPECT_EQ(designer.result, 1);
}

} // namespace
