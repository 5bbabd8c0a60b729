// Ctrl+Shift+F12 typed into the main window on a real display (Xvfb in the test run) opens the
// export dialog, whose SQL Server default carries no password.

#include "ui/dialogs/zekDatabaseExportDialog.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/support/displayDriving.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>

namespace {

class Frame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

// Waits inside the dialog's own loop for the dialog, reads it, and closes it with Escape.
struct Watcher {
    bool seen = false;
    std::string caption;
    std::string connection;
    guint source = 0;

    static gboolean poll(gpointer data) {
        auto* self = static_cast<Watcher*>(data);
        for (INativeWindow* window : nativePlatform().topLevelWindows()) {
            auto* dialog = dynamic_cast<zekDatabaseExportDialog*>(window->getUserData());
            if (!dialog || !window->isVisible()) continue;
            self->caption = window->getCaption().toUtf8();
            dialog->connectionType.selectText(u"SQLSERVER");
            self->connection = dialog->connectionString.getText().toUtf8();
            self->seen = true;
            xdotool({"key", "Escape"});
            self->source = 0;
            return G_SOURCE_REMOVE;
        }
        return G_SOURCE_CONTINUE;
    }
};

TEST(DatabaseExportDisplayTest, CtrlShiftF12InTheFrameOpensTheDialogWithoutPassword) {
    if (!initNativeWindowing()) GTEST_SKIP() << "no display";
    setProgramDefaultsFile(zekString::utf8ToWide(ZEK_SOURCE_DIR "/config/defaults.ini"));
    installDatabaseExportOpener();
    auto frame = std::make_unique<Frame>();
    INativeWindow& native = frame->getNativeWindow();
    ASSERT_TRUE(native.exists());
    native.setUserData(frame.get());
    native.move(40, 40, 500, 400);
    native.show(false);
    native.activate();
    ASSERT_TRUE(pumpUntil([&] {
        return native.isVisible() && gtk_widget_get_mapped(static_cast<GtkWidget*>(frame->getHandle()));
    }));
    ASSERT_TRUE(waitUntilPlaced(native));
    int x = 250, y = 200;
    native.clientToScreen(x, y);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}));
    // The keys go to the window that has the focus.
    ASSERT_TRUE(pumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(frame->getHandle())) != 0; }));

    Watcher watcher;
    watcher.source = g_timeout_add(30, &Watcher::poll, &watcher);
    ASSERT_TRUE(xdotool({"key", "ctrl+shift+F12"}));
    EXPECT_TRUE(pumpUntil([&] { return watcher.seen; }, 8000));
    // The dialog closes and its loop ends.
    EXPECT_TRUE(pumpUntil([&] {
        for (INativeWindow* window : nativePlatform().topLevelWindows())
            if (dynamic_cast<zekDatabaseExportDialog*>(window->getUserData())) return false;
        return true;
    }));
    if (watcher.source) g_source_remove(watcher.source);
    setDatabaseExportOpener(nullptr);
    const std::string serverPassword = getProgramDefault(u"Connection", u"ServerLoginPassword").toUtf8();
    setProgramDefaultsFile(zekString());

    EXPECT_EQ(watcher.caption, "Export to SQL Database");
    // The shipped instance, and not the shipped server password.
    EXPECT_EQ(watcher.connection,
              "Driver={FreeTDS};Server=localhost\\SQLEXPRESS;Database=tempdb;UID=sa;PWD=;");
    ASSERT_FALSE(serverPassword.empty());
    EXPECT_EQ(watcher.connection.find(serverPassword), std::string::npos);
    frame.reset();
}

} // namespace
