// The search-as-you-type picker over seeded customers of a schema-built SQLite file: typed text
// travels only as bound values, and a fixed condition stays bracketed.

#include "support/languageFixtures.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Five seeded customers are searched through the picker, and the names left in its grid are
// compared as one string joined with "|". A step is queued on the fake platform, showModal runs it
// while the dialog is open, and closing the dialog lets the call return. Inside the step,
// characters go to the dialog's fake window one by one, so the search reacts as it does to real
// typing. The result getters are read after the dialog has closed, which works because the dialog
// object is still alive.
class SearchDialog : public zekIncrementalSearchDialog {
public:
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }
};

class IncrementalSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each row is Name, LastName and Note. Apostrophes occur in both name columns, "ob" occurs
        // at the start and in the middle of values, and the Note letters serve the fixed
        // condition.
        const std::vector<std::vector<const char16_t*>> customers = {
            {u"O'Brien", u"Kelly", u"A"}, {u"Bob Stone", u"Obrien", u"B"}, {u"Robert", u"Smith", u"C"},
            {u"Obama", u"Barack", u"A"},  {u"Kelly", u"O'Neil", u"C"},
        };
        for (const auto& c : customers)
            ASSERT_TRUE(
                database.addRow(u"Customer", {{u"Name", c[0]}, {u"LastName", c[1]}, {u"Note", c[2]}}));
        configure(dialog);
    }
    // Takes the dialog as a parameter because the matching test sets up a fresh one for each case,
    // besides the fixture's own.
    static void configure(zekIncrementalSearchDialog& d) {
        d.setTitle(u"Customer Selection");
        d.setTable(u"Customer", u"Name", 1);
        d.addColumn({u"Name", u"Name", 200, 1, 0});
        d.addColumn({u"LastName", u"Last Name", 200, 1, 0});
        d.addSearchField(u"Name", u"Name");
        d.addSearchField(u"LastName", u"Last Name");
        // These two columns are what getSelection later hands back as key and display text.
        d.setResultColumns(u"zekuid", u"Name");
    }
    // Runs the dialog with the step while it is open; closes it unless the step did.
    void run(std::function<void()> step) {
        scope.platform.then([this, step] {
            step();
            if (dialog.fake().exists()) dialog.closeWindow();
        });
        dialog.showModal(&owner);
    }
    void type(const std::string& text) {
        // The cast keeps a character above 127 from turning into a negative code.
        for (char c : text) dialog.fake().typed(static_cast<unsigned char>(c));
    }
    void erase(int count) {
        for (int i = 0; i < count; ++i) dialog.fake().typed(8);
    }
    // The names the grid shows, in its order; "<closed>" before any load.
    std::string shown() {
        // Keeps two states apart: a grid never loaded gives "<closed>", while a search without
        // hits gives an empty string.
        if (!dialog.grid.isOpen()) return "<closed>";
        std::string names;
        for (std::int64_t row = 0; row < dialog.grid.getRowCount(); ++row) {
            zekString name;
            dialog.grid.getValue(row, u"Name", name);
            names += (names.empty() ? "" : "|") + name.toUtf8();
        }
        return names;
    }

    // Members are destroyed in reverse order, so the dialog goes first, while its owner, the fake
    // platform and the database still exist.
    SchemaDatabase database;
    FakePlatformScope scope;
    apptest::MessageLog messages;
    zekFrame owner;
    SearchDialog dialog;
};

TEST_F(IncrementalSearchTest, TypedTextMatchesByModeAndColumns) {
    struct Case {
        const char* name;
        std::string typed;
        bool startsWith;
        bool allFields;
        const char16_t* limitTo; // caption of the search-by item, or none
        std::string expected;
    };
    // "Ob" at the start finds Bob Stone through the last name Obrien and Obama through the name,
    // but not Robert. A lone apostrophe finds Kelly through O'Neil.
    const std::vector<Case> cases = {
        {"a single quote", "'", false, true, nullptr, "Kelly|O'Brien"},
        {"quote and more", "O'B", false, true, nullptr, "O'Brien"},
        {"contains, every field", "ob", false, true, nullptr, "Bob Stone|Obama|Robert"},
        {"starts with, any field", "Ob", true, true, nullptr, "Bob Stone|Obama"},
        {"one column", "ob", false, false, u"Last Name", "Bob Stone"},
        {"no column chosen: every field", "ob", false, false, nullptr, "Bob Stone|Obama|Robert"},
        {"wildcard-free miss", "zz", false, true, nullptr, ""},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so no switch, box or typed text carries over.
        SearchDialog local;
        configure(local);
        std::string result;
        scope.platform.then([&] {
            // The options are set before typing, so that the searches started by the characters
            // already use them.
            if (c.startsWith) local.matchSwitch.setValue(u"Starts with");
            local.allFieldsBox.setChecked(c.allFields ? 1 : 0);
            if (c.limitTo) local.searchBy.selectText(c.limitTo);
            for (char ch : c.typed) local.fake().typed(static_cast<unsigned char>(ch));
            std::string names;
            for (std::int64_t row = 0; row < local.grid.getRowCount(); ++row) {
                zekString name;
                local.grid.getValue(row, u"Name", name);
                names += (names.empty() ? "" : "|") + name.toUtf8();
            }
            result = names;
            local.closeWindow();
        });
        local.showModal(&owner);
        EXPECT_EQ(result, c.expected) << c.name;
    }
    // No case raised a message, not even the lone apostrophe, which would break an SQL statement
    // if it were pasted into the text.
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(IncrementalSearchTest, AnOrInTheFixedConditionDoesNotWidenTheSearch) {
    // AND binds tighter than OR in SQL. Without brackets, the typed condition could join just the
    // second half, and O'Brien with Note A would appear although it has no "ob".
    dialog.setFilter(u"Note = ? OR Note = ?", {u"A", u"B"});
    std::string typed, all;
    run([&] {
        type("ob");
        typed = shown();
        // Show All drops the typed text but keeps the fixed condition: the A and B rows appear,
        // Robert and Kelly with C do not.
        dialog.showAllButton.fireAction();
        all = shown();
    });
    EXPECT_EQ(typed, "Bob Stone|Obama");
    EXPECT_EQ(all, "Bob Stone|O'Brien|Obama");
}

TEST_F(IncrementalSearchTest, PauseHoldsTheGridAndResumeSearchesAtOnce) {
    std::string paused, caption, resumed, afterErase;
    run([&] {
        EXPECT_EQ(shown(), "<closed>"); // nothing until the first search
        // The caption names what the next toggle will do, so it changes to "Resume Search" while
        // paused.
        dialog.pauseBox.toggle();
        caption = dialog.pauseBox.getText().toUtf8();
        type("Ro");
        paused = shown();
        // The text typed during the pause was kept, so resuming searches for "Ro" without another
        // key.
        dialog.pauseBox.toggle();
        resumed = shown();
        erase(2); // an emptied text keeps the last result
        afterErase = shown();
        EXPECT_EQ(dialog.pauseBox.getText().toUtf8(), "Pause Search");
    });
    EXPECT_EQ(caption, "Resume Search");
    EXPECT_EQ(paused, "<closed>");
    EXPECT_EQ(resumed, "Robert");
    EXPECT_EQ(afterErase, "Robert");
}

TEST_F(IncrementalSearchTest, SelectNeedsARowAndHandsBackKeyAndName) {
    std::string expectedKey;
    run([&] {
        dialog.selectButton.fireAction(); // empty grid
        EXPECT_TRUE(dialog.fake().exists());
        type("Obam");
        // A failure here leaves only the step; run still closes the dialog, so the test can end.
        ASSERT_EQ(shown(), "Obama");
        dialog.grid.selectRow(0);
        zekString key;
        // The seed rows give no zekuid, so the expected key is read from the grid instead of being
        // written down.
        dialog.grid.getValue(0, u"zekuid", key);
        expectedKey = key.toUtf8();
        dialog.selectButton.fireAction();
    });
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Nothing selected");
    EXPECT_EQ(messages.boxes[0].caption, "Please select an item first!");
    zekString key, display, button;
    EXPECT_EQ(dialog.getSelection(key, display), 1);
    EXPECT_FALSE(expectedKey.empty());
    EXPECT_EQ(key.toUtf8(), expectedKey);
    EXPECT_EQ(display.toUtf8(), "Obama");
    // Select counts as a row choice and not as an extra button, so just one of the two getters
    // answers 1.
    EXPECT_EQ(dialog.getChosenButton(button), 0);
}

TEST_F(IncrementalSearchTest, AnExtraButtonClosesWithItsValueAndOnlyFourShow) {
    for (const char16_t* caption : {u"New Customer", u"Walk-in Customer", u"Third", u"Fourth", u"Fifth"})
        dialog.addButton(caption, zekString(caption) + u" value");
    // A button without a caption is not added, which the count of five below confirms.
    dialog.addButton(u"", u"ignored");
    ASSERT_EQ(dialog.extraButtons.size(), 5u);
    run([&] {
        // All five are kept in the order added, but the fourth is the last one placed on the
        // panel; the fifth has no parent.
        EXPECT_EQ(dialog.extraButtons[3]->button.getParent(),
                  static_cast<zekComponent*>(dialog.getContentPanel()));
        EXPECT_EQ(dialog.extraButtons[4]->button.getParent(), nullptr);
        dialog.extraButtons[1]->button.fireAction();
    });
    zekString key, display, button;
    // Closing through an extra button hands back no row, only the button's value, which differs
    // from its caption.
    EXPECT_EQ(dialog.getSelection(key, display), 0);
    EXPECT_EQ(dialog.getChosenButton(button), 1);
    EXPECT_EQ(button.toUtf8(), "Walk-in Customer value");
}

TEST_F(IncrementalSearchTest, EscapeCancels) {
    run([&] {
        type("Ob");
        // A row is selected first, so the 0 below shows that Escape discards an existing
        // selection.
        dialog.grid.selectRow(0);
        dialog.fake().key(27);
        EXPECT_FALSE(dialog.fake().exists());
    });
    zekString key, display;
    EXPECT_EQ(dialog.getSelection(key, display), 0);
}

} // namespace
