// A real string dialog on a real display (Xvfb in the test run): text typed through the X server
// into its field, then the dialog ended by Return and by Escape; its width beside its title.

#include "ui/windowing/support/displayDriving.h"

#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// While the dialog's own loop runs: waits for the string dialog to be mapped, clicks into its
// field, types the text and the ending key. A dialog still up at the deadline is closed so that
// the test cannot hang.
class DialogDriver {
public:
    DialogDriver(std::string text, std::string endKey)
        : text(std::move(text)), endKey(std::move(endKey)),
          deadline(std::chrono::steady_clock::now() + std::chrono::seconds(10)) {
        source = g_timeout_add(30, &DialogDriver::poll, this);
    }
    ~DialogDriver() {
        if (source) g_source_remove(source);
    }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    bool typed = false;
    std::string caption;

private:
    static int poll(void* data) {
        auto* self = static_cast<DialogDriver*>(data);
        zekGetStringDialog* dialog = shownWindow<zekGetStringDialog>();
        if (std::chrono::steady_clock::now() > self->deadline) {
            ADD_FAILURE() << "the dialog did not " << (self->typed ? "close" : "appear");
            if (dialog) dialog->closeWindow();
            self->source = 0;
            return G_SOURCE_REMOVE;
        }
        if (!dialog || self->typed) return G_SOURCE_CONTINUE;
        self->typed = true;
        self->caption = dialog->getNativeWindow().getCaption().toUtf8();
        EXPECT_TRUE(clickOn(*dialog, dialog->getTextField()));
        EXPECT_TRUE(xdotool({"key", "End"}));
        EXPECT_TRUE(xdotool({"type", "--delay", "30", self->text}));
        EXPECT_TRUE(xdotool({"key", self->endKey}));
        return G_SOURCE_CONTINUE;
    }

    std::string text;
    std::string endKey;
    std::chrono::steady_clock::time_point deadline;
    guint source = 0;
};

// While the dialog's own loop runs: once the string dialog is up at its size, notes its width, its
// title's and where OK sits, then closes it.
class TitleProbe {
public:
    TitleProbe() : deadline(std::chrono::steady_clock::now() + std::chrono::seconds(10)) {
        source = g_timeout_add(30, &TitleProbe::poll, this);
    }
    ~TitleProbe() {
        if (source) g_source_remove(source);
    }
    TitleProbe(const TitleProbe&) = delete;
    TitleProbe& operator=(const TitleProbe&) = delete;

    bool seen = false;
    int width = 0;
    int frameWidth = 0; // with the window manager's borders
    int titleWidth = 0;
    int okColumn = -1;
    int okSpan = -1;

private:
    static int poll(void* data) {
        auto* self = static_cast<TitleProbe*>(data);
        zekGetStringDialog* dialog = shownWindow<zekGetStringDialog>();
        auto* window = dialog ? static_cast<GtkWidget*>(dialog->getNativeWindow().getHandle()) : nullptr;
        const bool late = std::chrono::steady_clock::now() > self->deadline;
        if (!late && (!window || gtk_widget_get_allocated_width(window) <= 1)) return G_SOURCE_CONTINUE;
        if (window) {
            self->seen = true;
            self->width = gtk_widget_get_allocated_width(window);
            GdkRectangle frame{};
            gdk_window_get_frame_extents(gtk_widget_get_window(window), &frame);
            self->frameWidth = frame.width;
            self->titleWidth = boldTextWidth(window, dialog->getTitle().toUtf8().c_str());
            self->okColumn = dialog->getOkButton().getCellColumn();
            self->okSpan = dialog->getOkButton().getColumnSpan();
            dialog->closeWindow();
        }
        self->source = 0;
        return G_SOURCE_REMOVE;
    }

    std::chrono::steady_clock::time_point deadline;
    guint source = 0;
};

class StringDialogDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        if (!s_ready) GTEST_SKIP() << "no display";
        getApplication().setOnScreenKeyboardEnabled(0);
        frame = std::make_unique<OwnerFrame>();
        ASSERT_TRUE(showMapped(frame->getNativeWindow(), frame.get(), 800, 600));
    }
    void TearDown() override {
        frame.reset();
        getApplication().setOnScreenKeyboardEnabled(1);
    }

    static bool s_ready;
    std::unique_ptr<OwnerFrame> frame;
};
bool StringDialogDisplayTest::s_ready = false;

TEST_F(StringDialogDisplayTest, TypedTextComesBackOnReturnAndNotOnEscape) {
    struct Case {
        const char* endKey;
        int result;
        const char* text;
    };
    const std::vector<Case> cases = {{"Return", 1, "Ann Lee"}, {"Escape", 0, "Ann"}};
    for (const Case& c : cases) {
        zekString text = u"Ann";
        DialogDriver driver(" Lee", c.endKey);
        EXPECT_EQ(
            zekGetStringDialog::getString(frame.get(), u"Customer name:", text, 0, u"New Customer", -1, -1),
            c.result)
            << c.endKey;
        EXPECT_TRUE(driver.typed) << c.endKey;
        EXPECT_EQ(driver.caption, "New Customer");
        EXPECT_EQ(text.toUtf8(), c.text) << c.endKey;
        EXPECT_TRUE(frame->getNativeWindow().isEnabled()) << c.endKey;
    }
}

TEST_F(StringDialogDisplayTest, APromptIsWideEnoughForItsTitleWithinTheScreen) {
    const std::u16string discount =
        u"Please enter the discount rate (percent) to apply to every line of the order";
    struct Case {
        std::u16string title;
        int width;
        int okColumn, okSpan; // the buttons as the given width lays them out
    };
    const std::vector<Case> cases = {
        {discount, -1, 0, 3},
        {discount, 599, 0, 3},
        {discount, 600, 4, 1},
        {std::u16string(40, u'W') + u" and a title longer than any screen " + std::u16string(200, u'M'), -1,
         0, 3},
    };
    const int screenWidth = screenWorkWidth();
    ASSERT_GT(screenWidth, 0);
    for (const Case& c : cases) {
        const std::string label = zekString(c.title).toUtf8().substr(0, 20) + " " + std::to_string(c.width);
        TitleProbe probe;
        zekString text;
        zekGetStringDialog::getString(frame.get(), u"Rate:", text, 0, zekString(c.title), -1, c.width);
        ASSERT_TRUE(probe.seen) << label;
        // Beside the title a title bar holds at least its close and one more button; a window
        // manager keeps the frame, borders and all, on the screen.
        const int borders = probe.frameWidth - probe.width;
        EXPECT_GE(probe.width, std::min(probe.titleWidth + 48, screenWidth - borders)) << label;
        EXPECT_LE(probe.frameWidth, screenWidth) << label;
        EXPECT_EQ(probe.okColumn, c.okColumn) << label;
        EXPECT_EQ(probe.okSpan, c.okSpan) << label;
    }
}

} // namespace
