// The grid on a real display (Xvfb in the test run): a cell copied with Ctrl+C and pasted into
// another with Ctrl+V through the desktop clipboard, keys typed through the X server; and the
// export folder chosen in the desktop's folder chooser.

#include "ui/grids/zekGridMemory.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/support/displayDriving.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Last: the X11 headers define macros that clash with the test framework.
#include <gdk/gdkx.h>

namespace {

class TestFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

class GridDisplayTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The settings backend has to be chosen before
    // the windowing starts, because GLib reads the variable when it first needs its settings; the
    // memory backend leaves the user's stored settings alone.
    static void SetUpTestSuite() {
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
        s_ready = initNativeWindowing() != 0;
    }
    void SetUp() override {
        // Skipping in SetUp leaves out the test body, but TearDown still runs. Both pointers are
        // then null, which reset() accepts.
        if (!s_ready) GTEST_SKIP() << "no display";
        frame = std::make_unique<TestFrame>();
        INativeWindow& native = frame->getNativeWindow();
        ASSERT_TRUE(native.exists());
        native.move(40, 40, 700, 500);
        native.show(false);
        native.activate();
        // The X server maps a window asynchronously. Typed keys and clicks sent before that would
        // not reach it, so the setup pumps events until both the wrapper and GTK report the window
        // as shown.
        ASSERT_TRUE(pumpUntil([&] {
            return native.isVisible() && gtk_widget_get_mapped(static_cast<GtkWidget*>(frame->getHandle()));
        }));
        grid = std::make_unique<zekGridMemory>();
        grid->addColumn(u"Name", u"Name", 1, 0, 1, zekGridType::Text);
        grid->addColumn(u"Pin", u"Pin", 1, 0, 1, zekGridType::Password);
        grid->addColumn(u"Price", u"Price", 1, 2, 1, zekGridType::Money);
        // addRow returns the index of the new row, which goes straight into setValue: "alpha"
        // lands in row 0 and "beta" in row 1.
        for (const char16_t* name : {u"alpha", u"beta"}) grid->setValue(grid->addRow(0), u"Name", name);
        grid->setValue(0, u"Pin", u"1234");
        zekTablePanel* content = frame->getContentPanel();
        content->setMargins(10, 10, 10, 10);
        content->addColumn(-1, 0);
        content->addRow(-1, 0);
        // The panel gets a plain pointer; the fixture keeps ownership of the grid.
        content->add(grid.get(), 0, 0, 1, 1);
        content->setBounds(0, 0, frame->getClientWidth(), frame->getClientHeight());
        content->repaint();
    }
    void TearDown() override {
        // The grid goes before the frame whose content panel it was added to, so the two are taken
        // down in a fixed order.
        grid.reset();
        frame.reset();
    }
    // A click on a cell through the X server, which also gives the window the keyboard.
    bool clickCell(std::int64_t row, int column) {
        // The rectangles come from painting. Before the first paint, or for a cell that is not on
        // screen, the loop finds nothing and the answer is false, which makes a StepDriver try
        // again.
        for (const zekGridCellRect& cell : grid->getCellRects()) {
            if (cell.row != row || cell.column != column) continue;
            auto* toplevel = static_cast<GtkWidget*>(frame->getHandle());
            const std::string xid = std::to_string(gdk_x11_window_get_xid(gtk_widget_get_window(toplevel)));
            // With --window, xdotool takes coordinates relative to that window, so the cell's
            // rectangle can be used without the window's place on the screen. The 5 pixels keep
            // the pointer off the cell's edge.
            return xdotool({"mousemove", "--window", xid, std::to_string(cell.rect.x + 5),
                            std::to_string(cell.rect.y + 5), "click", "1"});
        }
        return false;
    }
    bool isCurrent(std::int64_t row, int column) {
        return grid->getSelectedRow() == row && grid->getCurrentColumn() == column;
    }
    std::string value(std::int64_t row, const char16_t* column) {
        zekString text;
        grid->getValue(row, column, text);
        return text.toUtf8();
    }

    static bool s_ready;
    std::unique_ptr<TestFrame> frame;
    std::unique_ptr<zekGridMemory> grid;
};
bool GridDisplayTest::s_ready = false;

std::string clipboardText() {
    // GTK runs the main loop while it waits for the clipboard's owner. Called from a step, this
    // does not start the poll a second time, since GLib does not dispatch a source again while its
    // callback is running. Null, meaning no text, becomes an empty string.
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    std::string copied = text ? text : "";
    g_free(text);
    return copied;
}

// Runs the steps from a GLib timeout inside the frame's own loop, each polled until it answers
// true; the frame's window goes at the end or at the deadline, which ends the loop.
class StepDriver {
public:
    using Step = std::function<bool()>;
    StepDriver(zekFrame& frame, std::vector<std::pair<std::string, Step>> steps)
        : frame(frame), steps(std::move(steps)),
          deadline(std::chrono::steady_clock::now() + std::chrono::seconds(30)) {
        // The source keeps a plain pointer to this object, so the driver must stay where it is
        // until the source is gone. Nothing is polled before the main loop runs.
        source = g_timeout_add(30, &StepDriver::poll, this);
    }
    ~StepDriver() {
        // Needed when the loop ended before the steps did: a source left behind would call poll
        // with a dead object. After a normal end the id is already 0.
        if (source) g_source_remove(source);
    }
    bool finished() const { return next >= steps.size(); }
    // The finished() test also guards the index, as next equals the number of steps after the last
    // one.
    std::string stuckAt() const { return finished() ? "" : steps[next].first; }

private:
    static gboolean poll(gpointer data) {
        auto* self = static_cast<StepDriver*>(data);
        // The deadline is looked at between steps and does not interrupt one. After the last step
        // has answered true, the next tick comes past this block and closes the window.
        if (!self->finished() && std::chrono::steady_clock::now() <= self->deadline) {
            // One step at most runs in a tick. A false answer leaves next alone, so the same step,
            // including its action, is carried out again 30 milliseconds later.
            if (self->steps[self->next].second()) ++self->next;
            return G_SOURCE_CONTINUE;
        }
        // Returning G_SOURCE_REMOVE destroys the source, so the id is cleared first and the
        // destructor will not remove it again.
        self->source = 0;
        self->frame.getNativeWindow().destroy();
        return G_SOURCE_REMOVE;
    }

    zekFrame& frame;
    std::vector<std::pair<std::string, Step>> steps;
    std::chrono::steady_clock::time_point deadline;
    size_t next = 0;
    guint source = 0;
};

TEST_F(GridDisplayTest, CtrlCAndCtrlVCopyACellIntoAnotherThroughTheClipboard) {
    auto key = [](const char* keys) { return xdotool({"key", "--clearmodifiers", keys}); };
    int waited = 0;
    // Keys and clicks travel through the X server and arrive later, so each one is followed by a
    // step that waits for its effect. Without "first cell current", Ctrl+C could arrive before the
    // click has chosen the cell. An absence cannot be waited for, so the password part lets 11
    // polls pass, about a third of a second, before it checks that the clipboard still holds
    // "alpha".
    StepDriver driver(*frame,
                      {
                          {"painted", [&] { return !grid->getCellRects().empty(); }},
                          {"click the first cell", [&] { return clickCell(0, 0); }},
                          {"first cell current", [&] { return isCurrent(0, 0); }},
                          {"Ctrl+C", [&] { return key("ctrl+c"); }},
                          {"copied", [&] { return clipboardText() == "alpha"; }},
                          {"click the second row", [&] { return clickCell(1, 0); }},
                          {"second row current", [&] { return isCurrent(1, 0); }},
                          {"Ctrl+V", [&] { return key("ctrl+v"); }},
                          {"pasted", [&] { return value(1, u"Name") == "alpha"; }},
                          // Pasting ignores the typing rules of the column.
                          {"click a money cell", [&] { return clickCell(1, 2); }},
                          {"money cell current", [&] { return isCurrent(1, 2); }},
                          {"Ctrl+V into it", [&] { return key("ctrl+v"); }},
                          {"letters in the money cell", [&] { return value(1, u"Price") == "alpha"; }},
                          {"click the password", [&] { return clickCell(0, 1); }},
                          {"password current", [&] { return isCurrent(0, 1); }},
                          {"Ctrl+C on the password", [&] { return key("ctrl+c"); }},
                          {"a while", [&] { return ++waited > 10; }},
                          {"the password was not copied", [&] { return clipboardText() == "alpha"; }},
                      });
    // Blocks until poll destroys the window, so the check below sees the final state of the
    // driver.
    frame->run();
    EXPECT_TRUE(driver.finished()) << "stopped at: " << driver.stuckAt();
}

// Waits for the folder chooser, goes to the folder and confirms it.
struct FolderChooserDriver {
    std::string folder;
    bool confirmed = false;
    guint source = 0;

    static gboolean poll(gpointer data) {
        auto* self = static_cast<FolderChooserDriver*>(data);
        // The list belongs to the caller but the windows in it do not, hence g_list_free without
        // releasing the items.
        GList* windows = gtk_window_list_toplevels();
        for (GList* item = windows; item; item = item->next) {
            if (!GTK_IS_FILE_CHOOSER_DIALOG(item->data) || !gtk_widget_get_mapped(GTK_WIDGET(item->data)))
                continue;
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(item->data);
            EXPECT_EQ(gtk_file_chooser_get_action(chooser), GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER);
            gchar* current = gtk_file_chooser_get_current_folder(chooser);
            // GTK may report no current folder, and it changes folders asynchronously. The folder
            // is therefore set in one tick and the dialog accepted in a later one, once the
            // chooser reports the wanted path.
            const bool there = current && self->folder == current;
            g_free(current);
            if (!there) {
                gtk_file_chooser_set_current_folder(chooser, self->folder.c_str());
            } else {
                self->confirmed = true;
                gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_ACCEPT);
            }
            break;
        }
        g_list_free(windows);
        return self->confirmed ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
    }
};

TEST_F(GridDisplayTest, TheExportFolderIsChosenInTheDesktopFolderChooser) {
    apptest::MessageLog messages;
    messages.answer = kAnswerNo;
    apptest::DataFolder data;
    // The blank, the dollar sign and the parentheses mean something to a shell. They must come
    // through the chooser, the file name and the message unchanged.
    const std::string folder = data.file("My Exports $(x)");
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    FolderChooserDriver driver{folder};
    // The timer has to be armed before the export, because that call returns only after the
    // chooser has been answered. The poll runs inside the chooser's own loop.
    driver.source = g_timeout_add(50, &FolderChooserDriver::poll, &driver);
    grid->exportToPipeText();
    EXPECT_TRUE(driver.confirmed);
    EXPECT_TRUE(std::filesystem::exists(folder + "/TableData_Piped.txt"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              "File(s) saved as : " + folder + "/TableData_Piped.txt\nWould you like to open it now?");
}

} // namespace
