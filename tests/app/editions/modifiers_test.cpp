#include "app/editions/App_ModifierDetailDialog.h"
#include "app/editions/App_ModifierSelectionDialog.h"
#include "app/editions/App_ModifierSetupDialog.h"
#include "records/core/Category.h"
#include "records/operations/Modifier.h"

#include "editionsFixture.h"

namespace {

using namespace editionstest;

// The category form as the setup sees it: the calls noted, and a category saved when asked.
class RecordingCategoryForm : public IInventoryScreens {
public:
    int showCategoryForm(zekComponent*, const zekString& type, zekString& id, zekString& name) override {
        calls.push_back(utf8(type) + " " + utf8(id) + " " + utf8(name));
        if (!newName) return 0;
        Category category;
        if (id.length() > 0) category.loadByZekuid(id);
        category.Name = newName;
        category.CategoryType = type;
        zekString message;
        if (!category.save(message)) return 0;
        id = category.zekuid;
        name = category.Name;
        return 1;
    }
    std::vector<std::string> calls;
    const char16_t* newName = nullptr;
};

class ModifiersTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        setInventoryScreens(&categories);
    }
    void TearDown() override {
        setInventoryScreens(nullptr);
        RestaurantTest::TearDown();
    }
    zekString category(const char16_t* name) {
        Category c;
        c.Name = name;
        c.CategoryType = u"MODIFIER";
        zekString message;
        EXPECT_EQ(c.save(message), 1) << utf8(message);
        return c.zekuid;
    }
    zekString modifier(const zekString& categoryId, const char16_t* name, double price) {
        Modifier m;
        m.CategoryID = categoryId;
        m.Name = name;
        m.Price = price;
        zekString message;
        EXPECT_EQ(m.save(message), 1) << utf8(message);
        return m.zekuid;
    }
    // A click on an item of a list or grid: what the widget sends.
    static void press(zekDialog& dialog, zekComponent& source, const zekString& id,
                      const zekString& caption) {
        ActionEvent event;
        event.setSourceId(source.getId());
        event.commandText = id;
        event.firstText = caption;
        dialog.actionPerformed(&event);
    }
    static void pickCategory(App_ModifierSetupDialog& d, const zekString& id, const zekString& name) {
        d.categoryList.selectItem(id);
        press(d, d.categoryList, id, name);
    }
    // The modifier form that opens next: its fields as it opened ("name/price"), then these
    // values and OK, or its Delete.
    void detailForm(const char16_t* name, const char16_t* price, bool remove = false) {
        scope.platform.next([=, this] {
            auto* form = top<App_ModifierDetailDialog>();
            ASSERT_NE(form, nullptr) << "the modifier form is open";
            formShown = utf8(form->nameField.getText()) + "/" + utf8(form->priceField.getValue());
            if (remove) {
                form->deleteButton.fireAction();
                return;
            }
            form->nameField.setText(name);
            form->priceField.setValue(price);
            form->okButton.fireAction();
        });
    }
    static std::vector<std::string> buttons(const zekButtonGrid& grid) {
        std::vector<std::string> out;
        for (const zekButtonGridItem& item : grid.getItems()) out.push_back(utf8(item.captions.front()));
        return out;
    }
    RecordingCategoryForm categories;
    std::string formShown;
};

TEST_F(ModifiersTest, SetupKeepsCategoriesAndTheirModifiers) {
    const zekString toppings = category(u"Toppings");
    App_ModifierSetupDialog setup;
    inDialog(setup, [&] {
        ASSERT_EQ(setup.categoryList.getItems().size(), 1u);
        setup.addModifierButton.fireAction();
        EXPECT_EQ(boxes(), "You must first select a category to add the modifier to|No category selected");
        messages.boxes.clear();

        pickCategory(setup, toppings, u"Toppings");
        detailForm(u"Cheese", u"1.5");
        setup.addModifierButton.fireAction();
        EXPECT_EQ(buttons(setup.modifierGrid), (std::vector<std::string>{"Cheese"}));
        EXPECT_EQ(scalar("SELECT Name || '/' || Price || '/' || CategoryID FROM Modifier"),
                  "Cheese/1.5/" + utf8(toppings));
        const zekString cheese = setup.modifierGrid.getItems()[0].id;

        // Renamed through its button; the form shows the stored price with two places.
        detailForm(u"Extra cheese", u"1.5");
        press(setup, setup.modifierGrid, cheese, u"Cheese");
        EXPECT_EQ(formShown, "Cheese/1.50");
        EXPECT_EQ(buttons(setup.modifierGrid), (std::vector<std::string>{"Extra cheese"}));

        // A category that lists modifiers cannot go; once its last modifier is deleted it can.
        setup.deleteCategoryButton.fireAction();
        EXPECT_EQ(boxes(),
                  "Selected category contains modifiers, to delete a category, you must first delete "
                  "all the modifiers belonging to the category.|you can only delete categories that "
                  "have no modifiers");
        messages.boxes.clear();
        detailForm(nullptr, nullptr, true);
        press(setup, setup.modifierGrid, cheese, u"Extra cheese");
        EXPECT_TRUE(setup.modifierGrid.getItems().empty());
        EXPECT_EQ(scalar("SELECT isactive FROM Modifier"), "N");
        setup.deleteCategoryButton.fireAction();
        EXPECT_EQ(boxes(),
                  "Are you sure you want to delete this modifier?|Confirm Deletion; Are you sure you "
                  "want to delete the selected category?|Confirm deletion");
        EXPECT_TRUE(setup.categoryList.getItems().empty());
        EXPECT_EQ(scalar("SELECT isactive FROM Category WHERE zekuid = '" + utf8(toppings) + "'"), "N");

        // Categories come and are renamed through the category form of the modifier type.
        categories.newName = u"Sauces";
        setup.addCategoryButton.fireAction();
        ASSERT_EQ(setup.categoryList.getItems().size(), 1u);
        const zekString sauces = setup.categoryList.getItems()[0].id;
        setup.categoryList.selectItem(sauces);
        categories.newName = u"Dips";
        setup.renameCategoryButton.fireAction();
        EXPECT_EQ(utf8(setup.categoryList.getItems()[0].caption), "Dips");
        EXPECT_EQ(categories.calls,
                  (std::vector<std::string>{"MODIFIER  ", "MODIFIER " + utf8(sauces) + " Sauces"}));
        setup.closeButton.fireAction();
    });
}

TEST_F(ModifiersTest, TheFormRefusesAModifierWithoutAName) {
    const zekString toppings = category(u"Toppings");
    struct Case {
        const char16_t* name;
        std::string box;
    };
    for (const Case& c : std::vector<Case>{{u"", "Please enter the modifier name|Error"},
                                           {u"   ", "Modifier Name is not set|Error"}}) {
        messages.boxes.clear();
        App_ModifierDetailDialog form(toppings, zekString());
        inDialog(form, [&] {
            form.nameField.setText(c.name);
            form.okButton.fireAction();
            EXPECT_EQ(top<App_ModifierDetailDialog>(), &form) << "the form stays";
        });
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(form.result, 0);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Modifier"), "0");
}

TEST_F(ModifiersTest, SelectionHandsBackEveryPickInOrder) {
    const zekString toppings = category(u"Toppings");
    const zekString bacon = modifier(toppings, u"Bacon", 2);
    App_ModifierSelectionDialog selection;
    inDialog(selection, [&] {
        selection.okButton.fireAction();
        EXPECT_EQ(boxes(), "You did not select any modifiers|No selection made");
        messages.boxes.clear();

        selection.categoryList.selectItem(toppings);
        press(selection, selection.categoryList, toppings, u"Toppings");
        EXPECT_EQ(buttons(selection.modifierGrid), (std::vector<std::string>{"Bacon"}));
        press(selection, selection.modifierGrid, bacon, u"Bacon");
        press(selection, selection.modifierGrid, bacon, u"Bacon");

        // Custom ones: a name is needed; the price may be empty, else it must read as a number.
        struct Case {
            const char16_t* name;
            const char16_t* price;
            std::string box; // "" when the row is added
        };
        const std::vector<Case> cases = {
            {u"  ", u"1", "You did not enter a custom modifier name|Missing entry"},
            {u"No ice", u"", ""},
            {u"Lime", u"1,50", "The custom modifier's price must be a number, such as 1.50|Invalid price"},
            {u"Lime", u"abc", "The custom modifier's price must be a number, such as 1.50|Invalid price"},
            {u" Lime ", u" 0.75 ", ""},
        };
        for (const Case& c : cases) {
            messages.boxes.clear();
            selection.nameField.setText(c.name);
            selection.priceField.setValue(c.price);
            selection.addCustomButton.fireAction();
            EXPECT_EQ(boxes(), c.box) << utf8(c.name) << " " << utf8(c.price);
        }
        selection.okButton.fireAction();
    });
    ASSERT_EQ(selection.result, 1);
    std::vector<std::string> picked;
    for (const ChosenModifier& m : selection.selected) picked.push_back(utf8(m.name) + "=" + utf8(m.price));
    EXPECT_EQ(picked, (std::vector<std::string>{"Bacon=2.00", "Bacon=2.00", "No ice=", "Lime=0.75"}));
}

} // namespace
