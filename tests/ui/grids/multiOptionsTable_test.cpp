// The multi-options table: picking in single- and multiple-choice groups, the rows that adding
// and removing leave, typed prices in edit mode, the listener's buttons, and scrolling.

#include "ui/grids/zekMultiOptionsTable.h"
#include "ui/widgets/widgetDriving.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Presses, types and scrolls in a hosted multi-options table and compares the rows it then
// reports, written out as one line of text. The listener logs what the table asks of it and
// answers with values a test has set beforehand. The fixture starts its tests with Size at row 0,
// Small and Large below it, Toppings at row 3, then Cheese and Onion. Presses aim at rectangles
// taken from the rows, so a test that has added or removed rows paints again before it presses
// one.
class OptionsListener : public zekMultiOptionsTableListener {
public:
    int editGroup(OptionRow& header, int& choiceMode) override {
        // Logged before the rename, so the entry holds the old name: turning Toppings into Extras
        // leaves "editGroup Toppings".
        calls.push_back("editGroup " + header.group.toUtf8());
        if (renameTo.length() > 0) header.group = renameTo;
        choiceMode = newMode;
        return answer;
    }
    int addSelection(OptionRow& header, int choiceMode) override {
        calls.push_back("addSelection " + header.group.toUtf8() + " " + std::to_string(choiceMode));
        return 0;
    }
    int deleteOption(OptionRow& option, zekString& key, zekString& name) override {
        calls.push_back("deleteOption " + key.toUtf8() + " " + name.toUtf8());
        return answer;
    }
    int editOption(zekString group, zekString& key, zekString& name) override {
        calls.push_back("editOption " + group.toUtf8() + " " + key.toUtf8());
        name = u"Renamed";
        return answer;
    }
    std::vector<std::string> calls;
    // Shared by editGroup, deleteOption and editOption; 1 lets the change go through, and 0 makes
    // the table keep an option it was asked to delete. addSelection answers 0 whatever is set
    // here.
    int answer = 1;
    zekString renameTo;
    int newMode = 0;
};

// Row texts in order: headers as [group], options as text with * when selected.
std::string shown(const zekMultiOptionsTable& table) {
    std::string text;
    for (const OptionRow& row : table.getRows()) {
        if (!text.empty()) text += " ";
        text += row.isHeader ? "[" + row.group.toUtf8() + "]" : row.text.toUtf8() + (row.selected ? "*" : "");
    }
    return text;
}

class MultiOptionsTest : public ::testing::Test {
protected:
    MultiOptionsTest() : host(table, 500, 600) {
        table.setTitle(u"Product Add-on Selection");
        // The last argument is the choice mode: 0 allows one pick in the group, 1 allows several.
        table.addGroup(u"Size", 0);
        table.addGroup(u"Toppings", 1);
        // The arguments are group, name, text, key, price, selected and note. The group is found
        // whatever its case, so "size" lands under Size and "TOPPINGS" under Toppings.
        table.addOption(u"size", u"S", u"Small", u"k1", 0, 1, u"");
        table.addOption(u"Size", u"L", u"Large", u"k2", 1.5, 0, u"");
        table.addOption(u"TOPPINGS", u"C", u"Cheese", u"k3", 3.5, 0, u"extra");
        table.addOption(u"Toppings", u"O", u"Onion", u"k4", 0.25, 1, u"");
        host.paint();
    }
    void pressRow(int index) {
        const zekRect& r = table.getRows()[index].rowRect;
        pressAt(*host.native, r.x + 10, r.y + r.height / 2);
    }
    void press(const zekRect& r) { pressAt(*host.native, r.x + r.width / 2, r.y + r.height / 2); }
    void pressPrice(int index) { press(table.getRows()[index].priceRect); }
    void type(const char* text) {
        // Sends one byte per key event, so it suits plain ASCII text; an empty string sends
        // nothing, which the empty price case relies on.
        for (const char* p = text; *p; ++p) host.native->typed(*p);
    }
    std::string price(int index) { return table.getRows()[index].priceText.toUtf8(); }
    void editing(OptionsListener& listener, int showDelete, int showEdit) {
        table.setListener(&listener, showDelete, showEdit);
        table.setEditMode(1);
        host.paint();
    }

    // Declared before host, whose constructor takes it: members are built in this order and
    // destroyed in reverse, so the table outlives its host.
    zekMultiOptionsTable table;
    WindowHost host;
};

TEST_F(MultiOptionsTest, ClicksPickOneOptionOfASingleChoiceGroupAndToggleOthers) {
    EXPECT_EQ(shown(table), "[Size] Small* Large [Toppings] Cheese Onion*");
    pressRow(2);
    EXPECT_EQ(shown(table), "[Size] Small Large* [Toppings] Cheese Onion*");
    pressRow(2);
    EXPECT_EQ(shown(table), "[Size] Small Large* [Toppings] Cheese Onion*") << "a second click keeps it";
    pressRow(5);
    pressRow(4);
    EXPECT_EQ(shown(table), "[Size] Small Large* [Toppings] Cheese* Onion");

    std::vector<SelectedOption> picked;
    table.getSelectedOptions(picked);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1].group.toUtf8(), "Toppings");
    EXPECT_EQ(picked[1].key.toUtf8(), "k3");
    EXPECT_DOUBLE_EQ(picked[1].price, 3.5);
    EXPECT_EQ(picked[1].note.toUtf8(), "extra");
    EXPECT_EQ(picked[1].choiceMode, 1);
    EXPECT_EQ(price(4), "3.50");

    zekString name;
    int mode = -1;
    EXPECT_EQ(table.getCurrentGroup(name, mode), 0) << "a click on an option leaves no current group";
    pressRow(3);
    EXPECT_EQ(table.getCurrentGroup(name, mode), 1);
    EXPECT_EQ(name.toUtf8(), "Toppings");
    EXPECT_EQ(mode, 1);
}

TEST_F(MultiOptionsTest, AddingRemovingAndSelectingAll) {
    table.addOption(u"Size", u"M", u"Medium", u"k5", 1, 1, u"");
    // None of the next three calls adds a row: Sauce is no known group, SIZE matches the existing
    // Size, and an empty group name is refused.
    table.addOption(u"Sauce", u"X", u"Nothing", u"k6", 1, 1, u"");
    table.addGroup(u"SIZE", 1);
    table.addGroup(u"", 1);
    EXPECT_EQ(shown(table), "[Size] Small Large Medium* [Toppings] Cheese Onion*")
        << "a selected option of a single-choice group clears the others";
    EXPECT_EQ(table.countOptions(u"size"), 3);

    // Reaches multiple-choice groups alone; Size keeps Medium both when all are set and when all
    // are cleared.
    table.setAllSelected(1);
    EXPECT_EQ(shown(table), "[Size] Small Large Medium* [Toppings] Cheese* Onion*");
    table.setAllSelected(0);
    EXPECT_EQ(shown(table), "[Size] Small Large Medium* [Toppings] Cheese Onion");

    zekString group, name, text, key, note;
    int isHeader = -1, selected = -1;
    double amount = -1;
    EXPECT_EQ(table.getRow(2, group, isHeader, name, text, key, amount, selected, note), 1);
    EXPECT_EQ(key.toUtf8(), "k2");
    EXPECT_DOUBLE_EQ(amount, 1.5);
    EXPECT_EQ(table.getRow(7, group, isHeader, name, text, key, amount, selected, note), 0);

    table.removeGroup(u"SIZE");
    EXPECT_EQ(shown(table), "[Toppings] Cheese Onion");
    table.addGroup(u"Size", 0);
    EXPECT_EQ(shown(table), "[Toppings] Cheese Onion [Size]");
    table.removeAll();
    EXPECT_EQ(table.getRowCount(), 0);
    table.addOption(u"Toppings", u"C", u"Cheese", u"k3", 0, 0, u"");
    EXPECT_EQ(table.getRowCount(), 0) << "the groups went too";
}

TEST_F(MultiOptionsTest, TypedPricesKeepTwoDecimalsAndOnePoint) {
    OptionsListener listener;
    editing(listener, 1, 0);
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {{"12.507", "12.50"}, {"1.2.", "1.2"}, {"x5", "5"}, {"", ""}};
    // The cases share one price, so Delete has to empty it first. In "12.507" the 7 would be a
    // third decimal and is dropped, in "1.2." the second point, in "x5" the letter.
    for (const auto& c : cases) {
        pressPrice(1);
        host.native->key(zekKey::Delete);
        type(c.typed);
        EXPECT_EQ(price(1), c.expected) << c.typed;
    }
    // The last case left the price empty and still chosen for typing, so 34 less one character
    // gives 3.
    type("34");
    host.native->key(zekKey::Backspace);
    EXPECT_EQ(price(1), "3");
    std::vector<SelectedOption> picked;
    table.getSelectedOptions(picked);
    EXPECT_DOUBLE_EQ(picked[0].price, 3.0);

    table.setEditMode(0);
    type("9");
    EXPECT_EQ(price(1), "3") << "prices are typed only in edit mode";
}

TEST_F(MultiOptionsTest, TheTypedPriceFollowsItsOptionWhenRowsComeAndGo) {
    OptionsListener listener;
    editing(listener, 1, 0);
    pressPrice(5); // Onion
    ASSERT_EQ(table.getPriceRow(), 5);
    table.addOption(u"Size", u"M", u"Medium", u"k5", 1, 0, u"");
    // Medium goes in at the end of Size, above Onion, which moves from 5 to 6. Removing Size then
    // takes its header and three options away, 6 - 4 = 2.
    EXPECT_EQ(table.getPriceRow(), 6);
    table.removeGroup(u"Size");
    EXPECT_EQ(table.getPriceRow(), 2);
    host.native->key(zekKey::Delete);
    type("7");
    EXPECT_EQ(shown(table), "[Toppings] Cheese Onion*");
    EXPECT_EQ(price(2), "7");
    EXPECT_EQ(price(1), "3.50");

    host.paint();
    press(table.getRows()[2].deleteRect);
    EXPECT_EQ(listener.calls.back(), "deleteOption k4 O");
    EXPECT_EQ(shown(table), "[Toppings] Cheese");
    EXPECT_EQ(table.getPriceRow(), -1) << "its row went";
    type("8");
    EXPECT_EQ(price(1), "3.50") << "typing reaches no other option";
}

TEST_F(MultiOptionsTest, EditModeButtonsReachTheListener) {
    OptionsListener listener;
    table.addGroup(u"Empty", 1);
    editing(listener, 1, 1);
    // Bound once and read again after later edits, so it has to be a view of the table's own rows:
    // a copy would miss the new name checked below.
    const auto& rows = table.getRows();
    EXPECT_EQ(rows[6].editRect.width, 1) << "a group without options shows no buttons";
    EXPECT_EQ(rows[6].addSelectionRect.width, 1);
    EXPECT_EQ(rows[1].editRect.x, rows[1].deleteRect.x - 75);

    press(rows[3].addSelectionRect);
    EXPECT_EQ(listener.calls.back(), "addSelection Toppings 1");

    listener.renameTo = u"Extras";
    listener.newMode = 0;
    press(rows[3].editRect);
    EXPECT_EQ(listener.calls.back(), "editGroup Toppings");
    // Bacon comes in selected and clears Onion, since the group is now single choice. The old name
    // finds no group, so the option added to Toppings is dropped.
    table.addOption(u"Extras", u"B", u"Bacon", u"k9", 2, 1, u"");
    table.addOption(u"Toppings", u"Z", u"Lost", u"k0", 2, 1, u"");
    EXPECT_EQ(shown(table), "[Size] Small* Large [Extras] Cheese Onion Bacon* [Empty]")
        << "renamed, now single choice";
    zekString name;
    int mode = -1;
    EXPECT_EQ(table.getCurrentGroup(name, mode), 1);
    EXPECT_EQ(name.toUtf8(), "Extras");
    EXPECT_EQ(mode, 0);

    host.paint();
    press(rows[1].editRect);
    EXPECT_EQ(listener.calls.back(), "editOption Size k1");
    EXPECT_EQ(rows[1].name.toUtf8(), "Renamed");
    listener.answer = 0;
    press(rows[2].deleteRect);
    EXPECT_EQ(table.getRowCount(), 8) << "a refused delete keeps the option";
    EXPECT_EQ(shown(table), "[Size] Small* Large [Extras] Cheese Onion Bacon* [Empty]")
        << "no pick in edit mode";

    table.setListener(nullptr, 1, 1);
    host.paint();
    const std::size_t calls = listener.calls.size();
    press(rows[1].deleteRect);
    press(rows[0].editRect);
    EXPECT_EQ(listener.calls.size(), calls);
}

TEST(MultiOptionsScrollTest, ScrollPositionsAndNewGroupsComeIntoView) {
    zekMultiOptionsTable table;
    WindowHost host(table, 400, 200);
    for (int i = 0; i < 12; ++i) table.addGroup(zekString::fromInt(i), 1);
    host.paint();
    const int page = table.getPageSize();
    ASSERT_GT(page, 1);
    ASSERT_LT(page, 12);
    EXPECT_EQ(table.getScrollRange(), 12);

    // Row 11 becomes the last visible one, not the first: with a page of 5 the view starts at 12 -
    // 5 = 7.
    table.setScrollPos(11);
    EXPECT_EQ(table.getLastVisible(), 11);
    EXPECT_EQ(table.getFirstVisible(), 12 - page);
    table.setScrollPos(12);
    EXPECT_EQ(table.getFirstVisible(), 12 - page) << "a position past the rows is ignored";
    table.setScrollPos(0);
    // From the top, adding row 12 scrolls just far enough to show it: a page of 5 gives 13 - 5 =
    // 8.
    table.addGroup(u"Last", 1);
    EXPECT_EQ(table.getLastVisible(), 12);
    EXPECT_EQ(table.getFirstVisible(), 13 - page);

    host.dialog.requestFocus(&table);
    host.native->key(zekKey::PageUp);
    // PageUp goes back one page and stops at 0: with a page of 5, from 8 to 3, and with a page of
    // 8, from 5 to 0.
    EXPECT_EQ(table.getFirstVisible(), std::max(13 - 2 * page, 0));
    host.native->key(zekKey::Down);
    EXPECT_EQ(table.getFirstVisible(), std::max(13 - 2 * page, 0) + 1);
}

} // namespace
