// The GTK message boxes on a real display: a timer plays the user and presses a button.
#include "ui/windowing/support/displayDriving.h"

#include "ui/windowing/Win32Window.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What the user saw, and the button to press ("" closes the box through its close button).
struct Seen {
    std::string press;
    bool found = false;
    std::string title;
    std::string text;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    std::vector<std::string> buttons;
    GtkWindow* transientFor = nullptr;
    int width = 0;       // the box's allocated width
    int titleWidth = 0;  // its title in the box's font, bold as title bars draw it
    int screenWidth = 0; // the work area of the screen
};

GtkWidget* findMessageDialog() {
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next)
        if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
            found = GTK_WIDGET(item->data);
    g_list_free(windows);
    return found;
}

// Every button inside the widget, in the order the containers hold them.
void collectButtons(GtkWidget* widget, gpointer data) {
    auto* buttons = static_cast<std::vector<GtkWidget*>*>(data);
    if (GTK_IS_BUTTON(widget))
        buttons->push_back(widget);
    else if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), collectButtons, data);
}

gboolean playUser(gpointer data) {
    auto* seen = static_cast<Seen*>(data);
    GtkWidget* dialog = findMessageDialog();
    if (!dialog) return G_SOURCE_CONTINUE;
    seen->found = true;
    seen->title = gtk_window_get_title(GTK_WINDOW(dialog));
    gchar* text = nullptr;
    g_object_get(dialog, "text", &text, "message-type", &seen->type, nullptr);
    seen->text = text ? text : "";
    g_free(text);
    seen->transientFor = gtk_window_get_transient_for(GTK_WINDOW(dialog));
    seen->width = gtk_widget_get_allocated_width(dialog);
    seen->titleWidth = boldTextWidth(dialog, seen->title.c_str());
    seen->screenWidth = screenWorkWidth();
    std::vector<GtkWidget*> buttons;
    gtk_container_forall(GTK_CONTAINER(dialog), collectButtons, &buttons);
    GtkWidget* press = nullptr;
    for (GtkWidget* button : buttons) {
        const char* label = gtk_button_get_label(GTK_BUTTON(button));
        seen->buttons.push_back(label ? label : "");
        if (label && seen->press == label) press = button;
    }
    if (press)
        gtk_button_clicked(GTK_BUTTON(press));
    else
        gtk_window_close(GTK_WINDOW(dialog));
    return G_SOURCE_REMOVE;
}

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(initNativeWindowing(), 1) << "needs a display (run under xvfb-run)";
        setMessageServices(nullptr);
    }
    // Arms the user before the box runs its own loop.
    void expectUser(Seen& seen) { g_timeout_add(30, playUser, &seen); }
};

} // namespace

TEST_F(MessageBoxes, QuestionKindsOfferTheirButtonsAndAnswer) {
    struct Case {
        int kind;
        std::string press;
        std::vector<std::string> buttons;
        int answer;
    };
    const std::vector<Case> cases = {
        {5, "_Yes", {"_No", "_Yes"}, 1},
        {5, "_No", {"_No", "_Yes"}, 2},
        {6, "_Cancel", {"_Cancel", "_No", "_Yes"}, 4},
        {7, "_OK", {"_Cancel", "_OK"}, 3},
        {7, "_Cancel", {"_Cancel", "_OK"}, 4},
        {99, "_Yes", {"_No", "_Yes"}, 1},
        {6, "", {"_Cancel", "_No", "_Yes"}, 4}, // closed without a choice
    };
    for (const Case& c : cases) {
        Seen seen;
        seen.press = c.press;
        expectUser(seen);
        int answer = showQuestionMessage(nullptr, u"Save changes?", u"Customer", c.kind);
        ASSERT_TRUE(seen.found) << c.kind;
        EXPECT_EQ(answer, c.answer) << c.kind << " " << c.press;
        EXPECT_EQ(seen.buttons, c.buttons) << c.kind;
        EXPECT_EQ(seen.type, GTK_MESSAGE_QUESTION);
        EXPECT_EQ(seen.title, "Customer");
        EXPECT_EQ(seen.text, "Save changes?");
    }
}

TEST_F(MessageBoxes, MessagesShowTheirKindAndTextAsGiven) {
    struct Case {
        void (*show)(zekComponent*, const zekString&, const zekString&);
        GtkMessageType type;
    };
    const std::vector<Case> cases = {{showInformationMessage, GTK_MESSAGE_INFO},
                                     {showWarningMessage, GTK_MESSAGE_WARNING},
                                     {showErrorMessage, GTK_MESSAGE_ERROR}};
    for (const Case& c : cases) {
        Seen seen;
        seen.press = "_OK";
        expectUser(seen);
        // A text that looks like a format is shown as it stands.
        c.show(nullptr, u"100% done: %s %d", u"\u00dcbersicht");
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.type, c.type);
        EXPECT_EQ(seen.text, "100% done: %s %d");
        EXPECT_EQ(seen.title, "\xc3\x9c"
                              "bersicht");
        EXPECT_EQ(seen.buttons, std::vector<std::string>{"_OK"});
        EXPECT_EQ(seen.transientFor, nullptr);
    }
}

TEST_F(MessageBoxes, ABoxIsWideEnoughForItsTitleWithinTheScreen) {
    struct Case {
        std::u16string title;
        std::u16string text;
    };
    const std::vector<Case> cases = {
        {u"Import completed for the customers of every location", u"Imported 2 Records."},
        {u"Confirm Printing of the Inventory Valuation Report", u"OK?"},
        {std::u16string(40, u'W') + u" and a title longer than any screen " + std::u16string(200, u'M'),
         u"x"},
    };
    for (const Case& c : cases) {
        Seen seen;
        seen.press = "_OK";
        expectUser(seen);
        showInformationMessage(nullptr, zekString(c.text), zekString(c.title));
        ASSERT_TRUE(seen.found);
        ASSERT_GT(seen.screenWidth, 0);
        // Beside the title a title bar holds at least its close and one more button.
        EXPECT_GE(seen.width, std::min(seen.titleWidth + 48, seen.screenWidth)) << seen.title;
        EXPECT_LE(seen.width, seen.screenWidth) << seen.title;
    }
}

TEST_F(MessageBoxes, ABoxIsOwnedByTheComponentsWindow) {
    zekFrame frame;
    ASSERT_NE(frame.getHandle(), nullptr);
    Seen seen;
    seen.press = "_OK";
    expectUser(seen);
    // Owned through a component inside the window, as the component helpers pass it.
    showWarningMessage(frame.getContentPanel(), u"Low stock", u"");
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(static_cast<void*>(seen.transientFor), frame.getHandle());
    getApplication().setMainFrame(nullptr);
}
