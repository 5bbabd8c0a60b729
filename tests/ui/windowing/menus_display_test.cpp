// Context menus, the menu bar and the tooltip box on a real display (Xvfb in the test run): keys
// go in through the X server (XTest, by xdotool), as a person's would.

#include "support/displayDriving.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekMenuBar.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekTooltip.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drops every action sent to the frame, so the tests judge menus and tooltips by return values and
// widgets alone.
class TestFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

// The display is set up once for the suite, but each test gets a fresh frame, which serves as menu
// owner, tooltip owner and origin for screen coordinates. The frame lives until the fixture is
// destroyed, so it outlasts the menus, bars and tooltips that are locals of a test.
class MenusDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so frame may stay null here without
        // being dereferenced.
        if (!s_ready) GTEST_SKIP() << "no display";
        frame = std::make_unique<TestFrame>();
        INativeWindow& native = frame->getNativeWindow();
        ASSERT_TRUE(native.exists());
        native.move(40, 40, 700, 500);
        native.show(false);
        native.activate();
        // The X server maps a window some time after show returns. Both the frame's own flag and
        // GTK's mapped state must hold before a test converts coordinates or sends keys.
        ASSERT_TRUE(pumpUntil([&] { return native.isVisible() && gtk_widget_get_mapped(toplevel()); }));
    }
    GtkWidget* toplevel() { return static_cast<GtkWidget*>(frame->getHandle()); }
    // clientToScreen changes the point in place, so the conversion works on a local.
    zekPoint screenPoint(int x, int y) {
        zekPoint point(x, y);
        frame->clientToScreen(point);
        return point;
    }

    static bool s_ready;
    std::unique_ptr<TestFrame> frame;
};
bool MenusDisplayTest::s_ready = false;

TEST_F(MenusDisplayTest, KeyboardChoiceReturnsItsIdAndEscapeReturnsZero) {
    struct Case {
        std::vector<std::string> keys;
        int expected;
    };
    // Down selects the first item; the separator and the disabled item are passed over.
    const std::vector<Case> cases = {
        {{"Down", "Return"}, 4},
        {{"Down", "Down", "Return"}, 6},
        {{"Escape"}, 0},
    };
    // Each case builds its own menu, because a menu keeps the result of its first show.
    for (const Case& c : cases) {
        zekPopupMenu menu;
        menu.addItem(u"Rename Tab", 4);
        menu.addSeparator();
        menu.addItem(u"Close_Tab", 5, 0);
        menu.addItem(u"Close All", 6);
        const zekPoint at = screenPoint(300, 200);
        // The driver has to exist before show is called: show returns only with the answer, so the
        // keys must arrive while it is running.
        MenuDriver driver(c.keys);
        const int chosen = menu.show(at.x, at.y, frame.get());
        EXPECT_TRUE(driver.typed);
        // The first key and the number of keys tell the cases apart in a failure: the second one
        // reads "Down x3".
        EXPECT_EQ(chosen, c.expected) << c.keys.front() << " x" << c.keys.size();
        // The underscore in Close_Tab must come through as a plain character and not turn into a
        // mnemonic mark.
        EXPECT_EQ(driver.captions, (std::vector<std::string>{"Rename Tab", "-", "Close_Tab", "Close All"}));
        EXPECT_EQ(driver.sensitive, (std::vector<bool>{true, true, false, true}));
        EXPECT_EQ(shownMenu(), nullptr) << "the menu is gone after show";
        // The driver has already typed its keys, so this answer has to come from the stored result
        // and not from a menu waiting for input.
        EXPECT_EQ(menu.show(at.x, at.y, frame.get()), c.expected) << "a second show answers at once";
    }
}

TEST_F(MenusDisplayTest, MenuBarAppearsInTheFrameWhileAttached) {
    // Looks one level deep only: the frame's single child is taken as the box, and a menu bar
    // counts when it is a direct child of that box.
    auto findBar = [&] {
        GtkWidget* box = gtk_bin_get_child(GTK_BIN(toplevel()));
        bool found = false;
        if (box && GTK_IS_CONTAINER(box)) {
            GList* children = gtk_container_get_children(GTK_CONTAINER(box));
            for (GList* it = children; it; it = it->next) found = found || GTK_IS_MENU_BAR(it->data);
            // GTK hands over the list but not the widgets in it, so only the list is freed.
            g_list_free(children);
        }
        return found;
    };
    zekMenuBar bar;
    EXPECT_NE(bar.getHandle(), nullptr);
    EXPECT_EQ(frame->setMenu(&bar), 1);
    EXPECT_TRUE(findBar());
    // A null menu detaches the bar. This comes before bar, a local, is destroyed, while the frame
    // lives on.
    EXPECT_EQ(frame->setMenu(nullptr), 1);
    EXPECT_FALSE(findBar());
}

TEST_F(MenusDisplayTest, TooltipBoxShowsItsTextAndClosesOnEscapeAndOnFocusLoss) {
    zekTooltip tooltip;
    tooltip.setText(u"Scan or type the SKU, then press Enter.");
    // Asks the tooltip anew each time, because its native window becomes null once the box has
    // closed.
    auto boxWidget = [&]() -> GtkWidget* {
        INativeWindow* native = tooltip.getNativeWindow();
        return native ? static_cast<GtkWidget*>(native->getHandle()) : nullptr;
    };
    auto shownAndFocused = [&] {
        GtkWidget* box = boxWidget();
        // Being mapped is not enough: typed keys go to the window with the focus, so the box must
        // be active too.
        return box && gtk_widget_get_mapped(box) && gtk_window_is_active(GTK_WINDOW(box));
    };

    tooltip.show(frame.get(), 50, 60, 300, 300, 1);
    ASSERT_TRUE(pumpUntil(shownAndFocused));
    GtkWidget* box = boxWidget();
    EXPECT_FALSE(gtk_window_get_decorated(GTK_WINDOW(box)));
    auto* peer = dynamic_cast<Win32Window*>(tooltip.getNativeWindow());
    ASSERT_NE(peer, nullptr);
    // What the screen shows: white, with dark text in it.
    int dark = 0;
    int white = 0;
    // The content may be drawn later than the window is mapped, so shots are taken until one
    // passes. The counters restart with each shot, and the failure message then reports the last
    // one.
    ASSERT_TRUE(pumpUntil([&] {
        GdkWindow* area = gtk_widget_get_window(peer->getDrawingArea());
        GdkPixbuf* shot = area ? gdk_pixbuf_get_from_window(area, 0, 0, 300, 300) : nullptr;
        if (!shot) return false;
        dark = 0;
        white = 0;
        const int stride = gdk_pixbuf_get_rowstride(shot);
        const int channels = gdk_pixbuf_get_n_channels(shot);
        const guchar* pixels = gdk_pixbuf_get_pixels(shot);
        // Leaving out two pixels at each edge gives 296 x 296 = 87616 pixels to count, so white
        // must cover more than two thirds of them.
        for (int y = 2; y < 298; ++y) {
            for (int x = 2; x < 298; ++x) {
                // Rows are stepped by the stride, since a pixbuf row can be longer than width
                // times channels.
                const guchar* p = pixels + y * stride + x * channels;
                if (p[0] < 100 && p[1] < 100 && p[2] < 100) ++dark;
                if (p[0] == 255 && p[1] == 255 && p[2] == 255) ++white;
            }
        }
        g_object_unref(shot);
        return dark > 50 && white > 60000;
    })) << "dark "
        << dark << ", white " << white;

    EXPECT_TRUE(xdotool({"key", "--delay", "30", "a", "Return"}));
    // The condition is never true, so this pumps events until the time runs out and gives a wrong
    // close the chance to show itself.
    pumpUntil([] { return false; }, 200);
    EXPECT_NE(tooltip.getNativeWindow(), nullptr) << "other keys leave it open";
    EXPECT_TRUE(xdotool({"key", "--delay", "30", "Escape"}));
    EXPECT_TRUE(pumpUntil([&] { return tooltip.getNativeWindow() == nullptr; }));

    // Shown again, it closes when another window takes the focus.
    tooltip.show(frame.get(), 50, 60, 300, 300, 1);
    ASSERT_TRUE(pumpUntil(shownAndFocused));
    frame->getNativeWindow().activate();
    EXPECT_TRUE(pumpUntil([&] { return tooltip.getNativeWindow() == nullptr; }));
}

} // namespace
