// The cell menu's Copy through the desktop clipboard: a cell's stored text goes on it, a
// password cell leaves it as it was.

#include "tableFixtures.h"

#include "foundation/clipboard.h"

#include <gtk/gtk.h>

namespace {

using namespace tabletest;

// Runs against the desktop clipboard itself, so its test is skipped when GTK finds no display.
// copyCell scripts the menu's answer before the right press, then pastes the clipboard back to see
// what the Copy command left there.
class TableClipboardTest : public TableTest {
protected:
    static void SetUpTestSuite() {
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
        s_ready = gtk_init_check(nullptr, nullptr);
    }
    void SetUp() override {
        if (!s_ready) GTEST_SKIP() << "no display";
    }
    std::string copyCell(std::int64_t row, int column) {
        menus.answers = {zekTable::kCopyCommand};
        const zekPoint p = cellPoint(row, column);
        host.native->mouse(NativeMessageKind::RightButtonDown, p.x, p.y);
        zekString pasted;
        pasteFromClipboard(pasted);
        return pasted.toUtf8();
    }
    static bool s_ready;
};
bool TableClipboardTest::s_ready = false;

TEST_F(TableClipboardTest, CopyPutsTheStoredTextButNeverAPassword) {
    db.addCustomer(u"Pat", u"O'Brien", u"", u"pa55word");
    addTableColumn(table, u"LastName", u"Last", 30, 1);
    addTableColumn(table, u"Note", u"Secret", 30, 15);
    ASSERT_EQ(table.load(u"Customer", 1), 1);
    paint();
    ASSERT_EQ(copyToClipboard(u"before"), 1);
    EXPECT_EQ(copyCell(0, 0), "O'Brien");
    // The clipboard still holds the first cell's text, so the password cell wrote neither its
    // password, nor a mask, nor an empty text.
    EXPECT_EQ(copyCell(0, 1), "O'Brien") << "the password cell copied nothing";
}

} // namespace
