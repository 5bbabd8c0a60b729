// The month calendar and the appointment scheduler in a real window (Xvfb in the test run):
// clicks and the context menu go through the X server, and a screenshot is left for a person.

#include "ui/dialogs/support/schedulerFixtures.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/support/displayDriving.h"

#include "ui/dialogs/zekVerticalCalendar.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Drops action events; the tests watch the calendar and scheduler through their own recorders
// instead.
class Frame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

class CalendarsDisplayTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the outcome sits in a static that SetUp reads before each
    // test.
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, but TearDown still runs; resetting the
        // empty frame pointer there does nothing.
        if (!s_ready) GTEST_SKIP() << "no display";
        pinTestFonts();
        frame = std::make_unique<Frame>();
        INativeWindow& native = frame->getNativeWindow();
        ASSERT_TRUE(native.exists());
        native.setUserData(frame.get());
        zekTablePanel* content = frame->getContentPanel();
        content->addColumn(340, 0);
        content->addColumn(zekTablePanel::FILL, 0);
        content->addRow(zekTablePanel::FILL, 0);
        content->add(&calendar, 0, 0, 1, 1);
        content->add(&scheduler, 1, 0, 1, 1);
        // The date is set before the handler is attached, so the first recorded event can only
        // come from a click.
        calendar.setSelectedDate(u"20260105");
        calendar.setSelectionHandler(&selections);
        scheduler.setListener(&listener);
        scheduler.setTimeRange(9, 0, 17, 0);
        for (const char16_t* id : {u"1", u"2", u"3"})
            scheduler.addSchedulee(id, zekString(u"Provider ") + id, u"20260105", zekColor(255, 255, 255),
                                   zekColor(0, 0, 0));
        // The block belongs to the second schedulee, on the date all three were added for, and
        // 9:30 to 10:30 lies inside the 9 to 17 range set above.
        scheduler.addAppointment(u"20260105", u"A1", u"2", u"C1", u"Mia Lane", u"Haircut", 9, 30, 10, 30,
                                 u"WAITING", zekColor(), zekColor());
        native.move(40, 40, 1000, 520);
        native.show(false);
        native.activate();
        // Clicks are aimed at screen positions, so the window must be mapped, and then placed,
        // before a test asks where anything is.
        ASSERT_TRUE(pumpUntil([&] {
            return native.isVisible() && gtk_widget_get_mapped(static_cast<GtkWidget*>(frame->getHandle()));
        }));
        frame->repaint();
        ASSERT_TRUE(waitUntilPlaced(native));
    }
    // The panel was given the addresses of the calendar and scheduler members, so the frame goes
    // first, while both still exist.
    void TearDown() override { frame.reset(); }
    // Clicks the middle of a rectangle given in frame coordinates; clientToScreen rewrites the
    // point in place. The result covers only the xdotool call, so callers still pump events until
    // the effect shows.
    bool click(const zekRect& rect, const char* button) {
        zekPoint at(rect.x + rect.width / 2, rect.y + rect.height / 2);
        frame->clientToScreen(at);
        return xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", button});
    }

    static bool s_ready;
    std::unique_ptr<Frame> frame;
    zekVerticalCalendar calendar;
    SelectionRecorder selections;
    zekCalendarScheduler scheduler;
    RecordingListener listener;
};
bool CalendarsDisplayTest::s_ready = false;

TEST_F(CalendarsDisplayTest, ADayClickedOnTheScreenIsSelectedAndReported) {
    ASSERT_EQ(31, calendar.getPaintedDays());
    // Day cells count from 0, so cell 14 is the 15th.
    ASSERT_TRUE(click(calendar.getDayCell(14), "1"));
    ASSERT_TRUE(pumpUntil([&] { return !selections.events.empty(); }));
    EXPECT_EQ("20260105", selections.events[0].firstItemText.toUtf8());
    EXPECT_EQ("20260115", selections.events[0].secondItemText.toUtf8());
    EXPECT_EQ("20260115", calendar.getSelectedDate().toUtf8());
}

TEST_F(CalendarsDisplayTest, ARightClickedBlockOffersItsMenuOnTheScreen) {
    const zekRect block = scheduler.getAppointments()[0].rect;
    ASSERT_EQ(1, scheduler.getAppointments()[0].visible);
    listener.edit = 1;
    // Created before the click so that it is ready when the menu opens. Two Downs reach the second
    // entry, Move Appointment, which is why beginMove is the call expected below.
    MenuDriver driver({"Down", "Down", "Return"});
    ASSERT_TRUE(click(block, "3"));
    ASSERT_TRUE(pumpUntil([&] { return !listener.calls.empty(); }));
    EXPECT_TRUE(driver.typed);
    ASSERT_GE(driver.captions.size(), 2u);
    EXPECT_EQ("Edit Appointment", driver.captions[0]);
    EXPECT_EQ("Move Appointment", driver.captions[1]);
    EXPECT_EQ("beginMove A1", listener.joined());
    // The right click also selects the block, the only appointment and so index 0.
    EXPECT_EQ(0, scheduler.getSelectedIndex());

    // The screen as a person sees it: the calendar and the day planner with the selected block.
    frame->repaint();
    // The condition never holds, so this pumps events for the full wait and lets the repaint reach
    // the screen; the false result is expected and ignored.
    pumpUntil([] { return false; }, 200);
    GdkWindow* root = gdk_get_default_root_window();
    // The caller owns the returned picture and releases it below; null means that the capture
    // failed.
    GdkPixbuf* shot =
        gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    ASSERT_NE(shot, nullptr);
    // The name is fixed, so each run overwrites the previous picture.
    const std::string png = (std::filesystem::temp_directory_path() / "zek-calendars-screen.png").string();
    EXPECT_TRUE(gdk_pixbuf_save(shot, png.c_str(), "png", nullptr, nullptr));
    g_object_unref(shot);
    std::printf("screenshot: %s\n", png.c_str());
}

} // namespace
