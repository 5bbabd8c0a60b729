// The picker over rows that its caller computes.
#include "app/shell/MemoryGridSelectionDialog.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows a modal picker over rows filled in by hand and checks how it closes and which row it
// reports. Whatever acts on the dialog is queued with scope.platform.then() before showModal(),
// since the call returns only once the dialog has closed. The same dialog is shown again for each
// case, so an outcome must not leak into the next one.
class MemoryGridSelection : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.addColumn(u"Slot", u"Time", 100, 1, 0, 1);
        dialog.addColumn(u"ProviderID", u"", 0, 1, 0, 0);
        for (const char16_t* slot : {u"09:00", u"09:30", u"10:00"}) {
            const std::int64_t row = dialog.addRow();
            dialog.setValue(row, u"Slot", slot);
            // The id is built from the slot, "EMP-09:30" for "09:30", so a test can tell that both
            // columns were read from the same row.
            dialog.setValue(row, u"ProviderID", zekString(u"EMP-") + slot);
        }
    }
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(dialog.getNativeWindow()); }

    // Members are built in this order and destroyed in reverse, so the fake platform is there for
    // as long as the owner and the dialog.
    FakePlatformScope scope;
    apptest::MessageLog messages;
    zekFrame owner;
    MemoryGridSelectionDialog dialog;
};

TEST_F(MemoryGridSelection, OutcomesAndTheHiddenColumn) {
    struct Case {
        const char* name;
        std::function<void(MemoryGridSelectionDialog&, FakeNativeWindow&)> act;
        int chosen;
        std::int64_t row;
    };
    // The cancelling cases select a row first, so their result of 0 comes from the way of closing
    // and not from a missing selection.
    const std::vector<Case> cases = {
        {"select button",
         [](auto& d, auto&) {
             d.grid.selectRow(1);
             d.selectButton.fireAction();
         },
         1, 1},
        {"enter",
         [](auto& d, auto&) {
             d.grid.selectRow(2);
             d.defaultAction();
         },
         1, 2},
        {"double click",
         [](auto& d, auto&) {
             d.grid.selectRow(0);
             MouseEvent event;
             event.clickCount = 2;
             d.mousePerformed(&event);
         },
         1, 0},
        {"escape",
         [](auto& d, auto& f) {
             d.grid.selectRow(1);
             f.key(27);
         },
         0, -1},
        {"cancel",
         [](auto& d, auto&) {
             d.grid.selectRow(1);
             d.cancelButton.fireAction();
         },
         0, -1},
        {"close box",
         [](auto& d, auto&) {
             d.grid.selectRow(1);
             d.onCloseRequested();
         },
         0, -1},
    };
    for (const Case& c : cases) {
        scope.platform.then([&] {
            c.act(dialog, fake());
            // Closes the dialog if the action did not, so that a failing case is reported instead
            // of leaving showModal() open.
            if (fake().exists()) dialog.closeWindow();
        });
        dialog.showModal(&owner);
        // No row has this number. If it is still there after a cancel, getSelectedRow() left the
        // argument alone.
        std::int64_t row = -7;
        EXPECT_EQ(dialog.getSelectedRow(row), c.chosen) << c.name;
        if (c.chosen) {
            EXPECT_EQ(row, c.row) << c.name;
            zekString slot;
            dialog.grid.getValue(row, u"Slot", slot);
            EXPECT_EQ(dialog.getValue(row, u"ProviderID").toUtf8(), "EMP-" + slot.toUtf8()) << c.name;
        } else {
            EXPECT_EQ(row, -7) << c.name;
        }
    }
    EXPECT_TRUE(messages.boxes.empty());
    // The rows are 0 to 2, so row 3 is past the end. It reads as empty text, as does an unknown
    // column.
    EXPECT_EQ(dialog.getValue(3, u"Slot").toUtf8(), "");
    EXPECT_EQ(dialog.getValue(0, u"Nothing").toUtf8(), "");
}

TEST_F(MemoryGridSelection, SelectWithoutARowStaysOpen) {
    MemoryGridSelectionDialog empty;
    bool open = false;
    scope.platform.then([&] {
        empty.selectButton.fireAction();
        // Read inside the callback, before cancelAction(): after showModal() the window is closed
        // in any case.
        open = static_cast<FakeNativeWindow&>(empty.getNativeWindow()).exists();
        empty.cancelAction();
    });
    empty.showModal(&owner);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Please select an item first!");
    EXPECT_EQ(messages.boxes[0].caption, "Nothing selected");
    EXPECT_TRUE(open);
    std::int64_t row = -7;
    EXPECT_EQ(empty.getSelectedRow(row), 0);
}

} // namespace
