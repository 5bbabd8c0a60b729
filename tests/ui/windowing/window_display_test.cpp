// A real frame and a modal dialog on the display (Xvfb in the test run): keys and clicks go in
// through the X server (XTest, by xdotool), the framework's events are
// checked, a screenshot is taken and the program is closed with SIGTERM.

#include "support/displayDriving.h"
#include "support/windowRecorders.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTimer.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include <gdk/gdkx.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

// A field that paints itself in one colour and records what reaches it.
class PaintedField : public RecordingComponent {
public:
    // One flat colour makes painting checkable from a single pixel. The log is shared with the
    // test body and has to outlive the field.
    PaintedField(CallLog& log, std::string name, zekColor fill)
        : RecordingComponent(log, std::move(name)), m_fill(fill) {}
    void paint(zekDrawable* drawable, const zekRect& rect) override { drawable->fillRect(rect, m_fill); }

private:
    zekColor m_fill;
};

class TestFrame : public zekFrame {
public:
    explicit TestFrame(CallLog& log) : m_log(log) {}
    // Returning 1 permits the close; the log line proves that the frame was asked before onClosed.
    int canClose(WindowEvent&) override {
        m_log.push_back("frame canClose");
        return 1;
    }
    void onClosed(WindowEvent&) override { m_log.push_back("frame closed"); }

private:
    CallLog& m_log;
};

// Gives null when the native window is not the GTK one, and the callers below treat that as "not
// ready yet".
GtkWidget* areaOf(zekWindow& window) {
    auto* native = dynamic_cast<Win32Window*>(&window.getNativeWindow());
    return native ? native->getDrawingArea() : nullptr;
}

// Input sent through the X server goes to whatever has the focus at that moment. The script
// therefore waits until the drawing area is mapped, its toplevel is active and the area itself
// holds the keyboard focus; keys sent earlier could be lost.
bool focusedAndShown(zekWindow& window) {
    GtkWidget* area = areaOf(window);
    auto* toplevel = static_cast<GtkWidget*>(window.getHandle());
    return area && toplevel && gtk_widget_get_mapped(area) && gtk_window_is_active(GTK_WINDOW(toplevel)) &&
           gtk_widget_has_focus(area);
}

// Reads one pixel back from the window and compares it exactly. Every failure on the way gives
// false, so a polled step simply tries again on the next tick.
bool pixelIs(zekWindow& window, int x, int y, guchar r, guchar g, guchar b) {
    GtkWidget* area = areaOf(window);
    if (!area || !gtk_widget_get_window(area)) return false;
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gtk_widget_get_window(area), x, y, 1, 1);
    if (!shot) return false;
    const guchar* p = gdk_pixbuf_get_pixels(shot);
    // Compared before the unref, because p points into the pixbuf's own memory.
    const bool same = p[0] == r && p[1] == g && p[2] == b;
    g_object_unref(shot);
    return same;
}

// Puts the xdotool subcommand in front, so {"a", "shift+a"} runs as "key a shift+a". The list is
// taken by value because it is changed.
void keys(std::vector<std::string> names) {
    names.insert(names.begin(), "key");
    EXPECT_TRUE(xdotool(names));
}

// The toplevel must already be realized, since before that it has no GDK window to take the X id
// from.
std::string windowId(zekWindow& window) {
    auto* toplevel = static_cast<GtkWidget*>(window.getHandle());
    return std::to_string(gdk_x11_window_get_xid(gtk_widget_get_window(toplevel)));
}

// Moves the pointer to (x, y) of the window's client area and clicks the button count times.
void click(zekWindow& window, int x, int y, int button = 1, int count = 1) {
    // With --window the position is relative to that window. The delay of 40 ms between repeats is
    // short enough for two clicks to count as a double click.
    EXPECT_TRUE(
        xdotool({"mousemove", "--window", windowId(window), std::to_string(x), std::to_string(y), "click",
                 "--repeat", std::to_string(count), "--delay", "40", std::to_string(button)}));
}

// The lines of the log that are not pointer moves, from a position on.
CallLog withoutMoves(const CallLog& log, size_t from = 0) {
    CallLog result;
    // The number of pointer moves the server reports is not fixed, so comparing whole logs would
    // be unreliable with them in.
    for (size_t i = from; i < log.size(); ++i) {
        if (log[i].find(" moved ") == std::string::npos) result.push_back(log[i]);
    }
    return result;
}

// Runs a list of steps from a GLib timeout, each step polled until it answers true, with one
// deadline for the whole script. On the deadline the frame's window is destroyed so that the loop
// ends and the test fails instead of hanging.
class Driver {
public:
    using Step = std::function<bool()>;
    // The deadline starts at construction, before the main loop runs. GLib keeps the bare this
    // pointer, so the driver must stay at its address until the source is gone.
    Driver(zekFrame& frame, std::vector<std::pair<std::string, Step>> steps)
        : m_frame(frame), m_steps(std::move(steps)),
          m_deadline(std::chrono::steady_clock::now() + std::chrono::seconds(30)) {
        m_source = g_timeout_add(20, &Driver::poll, this);
    }
    ~Driver() {
        // poll() sets the id to 0 whenever it ends the source itself, because removing a source
        // that no longer exists makes GLib complain.
        if (m_source) g_source_remove(m_source);
    }
    bool finished() const { return m_next >= m_steps.size(); }
    std::string stuckAt() const { return finished() ? "" : m_steps[m_next].first; }

private:
    static gboolean poll(gpointer data) {
        auto* self = static_cast<Driver*>(data);
        if (self->finished()) {
            self->m_source = 0;
            return G_SOURCE_REMOVE;
        }
        // Checked between steps only, so a step must not block; it should send its input or look
        // at the state and return.
        if (std::chrono::steady_clock::now() > self->m_deadline) {
            ADD_FAILURE() << "timed out at step: " << self->stuckAt();
            self->m_source = 0;
            self->m_frame.getNativeWindow().destroy();
            return G_SOURCE_REMOVE;
        }
        // At most one step advances per 20 ms tick. A step that returns false runs again, which is
        // why the steps that send input return true at once and leave the waiting to the next
        // step.
        if (self->m_steps[self->m_next].second()) ++self->m_next;
        return G_SOURCE_CONTINUE;
    }

    zekFrame& m_frame;
    std::vector<std::pair<std::string, Step>> m_steps;
    std::chrono::steady_clock::time_point m_deadline;
    size_t m_next = 0;
    guint m_source = 0;
};

// Opens the dialog from a tick of a zekTimer on the main window (the dialog's loop then runs
// inside the timer's callback, as a screen's handler would run it).
class DialogOpener : public zekTimerHandler {
public:
    DialogOpener(zekDialog& dialog, zekFrame& owner) : m_dialog(dialog), m_owner(owner) {}
    void timerFired(std::int64_t) override {
        // Stopped first, because showModal() returns only after the dialog has closed, and a
        // further tick in its loop could try to open it again.
        timer.stop();
        result = m_dialog.showModal(&m_owner);
    }
    zekTimer timer;
    // Stays -1 while the dialog is open, so the script can tell from it when showModal() has
    // returned.
    int result = -1;

private:
    zekDialog& m_dialog;
    zekFrame& m_owner;
};

class WindowDisplayTest : public ::testing::Test {
protected:
    // Runs once for the suite; without a display the tests are skipped, not failed.
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        if (!s_ready) GTEST_SKIP() << "no display";
        // A writable array, because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/zekwindow-display-XXXXXX";
        if (::mkdtemp(pattern)) m_folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // An empty folder name means that SetUp created nothing. Setting ZEK_KEEP_SCREENSHOT keeps
        // the picture for a look after the run, and the error_code overload keeps a failed removal
        // from throwing.
        if (!m_folder.empty() && !std::getenv("ZEK_KEEP_SCREENSHOT"))
            std::filesystem::remove_all(m_folder, ignored);
    }
    static bool s_ready;
    std::string m_folder;
};
bool WindowDisplayTest::s_ready = false;

// The script is prepared first and runs inside frame.run(), which blocks until the frame is
// closed. Everything the steps capture by reference is a local here and lives until after run()
// returns.
TEST_F(WindowDisplayTest, FrameAndModalDialogTakeKeysAndClicksAndCloseOnSigterm) {
    CallLog log;
    TestFrame frame(log);
    frame.setTitle(u"QuvoCellular");
    PaintedField field(log, "field", zekColor(200, 30, 30));
    zekTablePanel* content = frame.getContentPanel();
    // With a margin of 20, a column of 200 and a row of 60 the field covers x 20 to 219 and y 20
    // to 79, so the points used below, such as (40, 40) and (50, 40), lie inside it.
    content->setMargins(20, 20, 20, 20);
    content->addColumn(200, 0);
    content->addColumn(-1, 0);
    content->addRow(60, 0);
    content->addRow(-1, 0);
    content->add(&field, 0, 0, 1, 1);

    CallLog dialogLog;
    RecordingDialog dialog(dialogLog);
    PaintedField entry(dialogLog, "entry", zekColor(30, 30, 200));
    dialog.setTitle(u"Modal");
    dialog.setBounds(0, 0, 320, 200);
    // Escape has to raise the cancel action and the recording dialog has to close on it; the
    // Escape step near the end needs both settings.
    dialog.setCancelActionOnEscape(1);
    dialog.closeOnCancel = true;
    // The content is built while the dialog opens, not here. Margins of 10 and a row of 40 put the
    // entry over the point (20, 20) that is checked on screen.
    dialog.onOpeningStep = [&] {
        zekTablePanel* panel = dialog.getContentPanel();
        panel->setMargins(10, 10, 10, 10);
        panel->addColumn(-1, 0);
        panel->addRow(40, 0);
        panel->add(&entry, 0, 0, 1, 1);
    };
    DialogOpener opener(dialog, frame);

    size_t mark = 0;
    const std::string png = m_folder + "/window.png";
    Driver driver(frame,
                  {
                      {"frame shown and focused", [&] { return focusedAndShown(frame); }},
                      {"field painted on screen", [&] { return pixelIs(frame, 40, 40, 200, 30, 30); }},
                      {"type into the frame",
                       [&] {
                           // The first focus went to the field when the window took the focus.
                           EXPECT_EQ(getApplication().getFocusedComponentId(), field.getId());
                           // Remembers the log position before the input goes out, so that the
                           // next step sees only what this input caused.
                           mark = log.size();
                           keys({"a", "shift+a", "Down", "ctrl+c"});
                           return true;
                       }},
                      {"keys arrived",
                       [&] {
                           const CallLog got = withoutMoves(log, mark);
                           // Keys arrive asynchronously, so the step waits for four lines and only
                           // then compares. Ctrl+C comes in as 67, the letter 'C', with the Ctrl
                           // flag set on the last key.
                           if (got.size() < 4) return false;
                           EXPECT_EQ(got, (CallLog{"field char 97", "field char 65", "field down 40",
                                                   "field char 67"}));
                           EXPECT_EQ(field.lastKey.ctrl, 1);
                           return true;
                       }},
                      {"double click",
                       [&] {
                           mark = log.size();
                           click(frame, 50, 40, 1, 2);
                           return true;
                       }},
                      {"clicks arrived in the down, up, double click, up order",
                       [&] {
                           const CallLog got = withoutMoves(log, mark);
                           if (got.size() < 4) return false;
                           // The second press is reported as "double" in place of "pressed". The
                           // position is that of the window's client area, not relative to the
                           // field, which itself starts at (20, 20).
                           EXPECT_EQ(got, (CallLog{"field pressed 50,40", "field released 50,40",
                                                   "field double 50,40", "field released 50,40"}));
                           return true;
                       }},
                      {"wheel",
                       [&] {
                           mark = log.size();
                           // X reports the wheel as buttons; button 5 is one step down, which
                           // arrives as -120.
                           click(frame, 60, 45, 5);
                           return true;
                       }},
                      {"wheel arrived in client coordinates",
                       [&] {
                           const CallLog got = withoutMoves(log, mark);
                           if (got.empty()) return false;
                           EXPECT_EQ(got, (CallLog{"field wheel -120 at 60,45"}));
                           return true;
                       }},
                      {"open the dialog",
                       [&] {
                           // The dialog is opened from a timer and not from this step. GLib does
                           // not dispatch a source again while its own callback is running, so a
                           // modal loop started here would stop the script from being polled.
                           opener.timer.start(&opener, 10, 0);
                           return true;
                       }},
                      {"dialog shown and focused", [&] { return focusedAndShown(dialog); }},
                      {"dialog painted on screen", [&] { return pixelIs(dialog, 20, 20, 30, 30, 200); }},
                      {"type into the dialog, click the owner",
                       [&] {
                           mark = log.size();
                           EXPECT_EQ(getApplication().getFocusedComponentId(), entry.getId());
                           keys({"x"});
                           // The click goes to the spot in the frame that reacted earlier, so
                           // silence in the frame's log shows that the modal dialog disabled its
                           // owner.
                           click(frame, 50, 40);
                           return true;
                       }},
                      {"the dialog took the key, the disabled owner nothing",
                       [&] {
                           const CallLog got = withoutMoves(dialogLog);
                           // Waits for this one line instead of a count, since the dialog's log
                           // also holds the lines from its opening.
                           if (std::find(got.begin(), got.end(), "entry char 120") == got.end()) return false;
                           EXPECT_EQ(withoutMoves(log, mark), CallLog{});
                           return true;
                       }},
                      {"screenshot",
                       [&] {
                           // The whole screen: the frame with the dialog over it.
                           GdkWindow* root = gdk_get_default_root_window();
                           GdkPixbuf* shot = gdk_pixbuf_get_from_window(
                               root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
                           EXPECT_NE(shot, nullptr);
                           // EXPECT does not stop the step, so a failed capture has to be kept
                           // away from the save and the unref.
                           if (shot) {
                               EXPECT_TRUE(gdk_pixbuf_save(shot, png.c_str(), "png", nullptr, nullptr));
                               g_object_unref(shot);
                           }
                           keys({"Escape"});
                           return true;
                       }},
                      {"Escape closed the dialog", [&] { return opener.result == 1; }},
                      {"owner has the focus again", [&] { return focusedAndShown(frame); }},
                      {"SIGTERM",
                       [&] {
                           // The step before checked the GTK widget; this checks that the
                           // framework's own focus went back to the field as well.
                           EXPECT_EQ(getApplication().getFocusedComponentId(), field.getId());
                           // Raised in the test's own process. The frame is expected to close in
                           // an orderly way, with canClose and onClosed, and to end the loop.
                           std::raise(SIGTERM);
                           return true;
                       }},
                  });

    EXPECT_EQ(frame.run(), 1);
    // On a timeout the two logs show which events did arrive before the script got stuck.
    if (!driver.finished()) {
        for (const std::string& line : withoutMoves(log)) std::printf("frame log: %s\n", line.c_str());
        for (const std::string& line : withoutMoves(dialogLog)) std::printf("dialog log: %s\n", line.c_str());
    }
    EXPECT_TRUE(driver.finished()) << "stopped at: " << driver.stuckAt();
    EXPECT_NE(std::find(log.begin(), log.end(), "frame canClose"), log.end());
    EXPECT_EQ(log.back(), "frame closed");
    EXPECT_FALSE(frame.getNativeWindow().exists());
    // An ASSERT, because file_size() throws when the file does not exist.
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    // The path is of use only with ZEK_KEEP_SCREENSHOT set, as TearDown removes the folder
    // otherwise.
    std::printf("screenshot: %s\n", png.c_str());
}

} // namespace
