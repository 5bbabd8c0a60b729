#include "foundation/clipboard.h"
#include "foundation/zekFile.h"
#include "support/fileTestSupport.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>

namespace {

class DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The file chooser stores its settings; keep them away from the user's own.
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
        s_ready = gtk_init_check(nullptr, nullptr);
    }
    void SetUp() override {
        if (!s_ready) GTEST_SKIP() << "no display";
    }
    static bool s_ready;
};
bool DesktopTest::s_ready = false;

TEST_F(DesktopTest, ClipboardTextRoundTrip) {
    const std::vector<zekString> texts = {u"abc", u"Crème brûlée\n€ 😀 \u0645\u0631\u062D\u0628\u0627"};
    for (const zekString& text : texts) {
        ASSERT_EQ(copyToClipboard(text), 1);
        zekString pasted = u"old";
        ASSERT_EQ(pasteFromClipboard(pasted), 1);
        EXPECT_EQ(pasted.compare(text), 0) << pasted.toUtf8();
    }

    // The empty text is refused and leaves the clipboard as it was.
    EXPECT_EQ(copyToClipboard(u""), 0);
    zekString pasted;
    ASSERT_EQ(pasteFromClipboard(pasted), 1);
    EXPECT_EQ(pasted.compare(texts.back()), 0);
}

TEST_F(DesktopTest, PasteOfAPictureGivesNothing) {
    GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 4, 4);
    gdk_pixbuf_fill(picture, 0xff0000ff);
    gtk_clipboard_set_image(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), picture);
    g_object_unref(picture);
    zekString result = u"unchanged";
    EXPECT_EQ(pasteFromClipboard(result), 0);
    EXPECT_EQ(result.compare(u"unchanged"), 0);
}

// Answers the open-file dialog once it shows, as a person would.
struct DialogAnswer {
    explicit DialogAnswer(int answer) : response(answer) {}
    int response;
    bool answered = false;
    std::string chosen; // what the dialog had selected when answered
};

gboolean answerDialog(gpointer data) {
    auto* answer = static_cast<DialogAnswer*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        if (!GTK_IS_FILE_CHOOSER_DIALOG(item->data) || !gtk_widget_get_visible(GTK_WIDGET(item->data)))
            continue;
        if (gchar* selected = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(item->data))) {
            answer->chosen = selected;
            g_free(selected);
        }
        gtk_dialog_response(GTK_DIALOG(item->data), answer->response);
        answer->answered = true;
    }
    g_list_free(windows);
    // Keep answering until the dialog has gone: a response given while the chooser is still
    // settling can be lost.
    return G_SOURCE_CONTINUE;
}

TEST_F(DesktopTest, FileDialogCancelAndConfirm) {
    TestFolder dir;
    writeRaw(dir.file("Ävvik.csv"), "a,b\n");
    const zekString folder = zekString::utf8ToWide(dir.path());

    std::vector<zekString> paths = {u"/left/over"};
    DialogAnswer cancel(GTK_RESPONSE_CANCEL);
    guint answering = g_timeout_add(50, answerDialog, &cancel);
    EXPECT_FALSE(zekFile::browseForFile(nullptr, paths, true, u"", u"Ävvik.csv", u"", folder));
    g_source_remove(answering);
    EXPECT_TRUE(cancel.answered);
    EXPECT_TRUE(paths.empty());

    // The preset name is selected in the initial folder; confirming hands back its full path.
    DialogAnswer confirm(GTK_RESPONSE_ACCEPT);
    answering = g_timeout_add(50, answerDialog, &confirm);
    const bool confirmed = zekFile::browseForFile(nullptr, paths, true, u"csv", u"Ävvik.csv", u"csv", folder);
    g_source_remove(answering);
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirm.chosen, dir.file("Ävvik.csv"));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].toUtf8(), dir.file("Ävvik.csv"));
}

} // namespace
