// The framework's message boxes as GTK message dialogs.
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekWindow.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Our own response ids: the answers themselves.
constexpr int kResponseYes = kAnswerYes;
constexpr int kResponseNo = kAnswerNo;
constexpr int kResponseOk = kAnswerOk;
constexpr int kResponseCancel = kAnswerCancel;

GtkWindow* ownerWindow(zekComponent* owner) {
    if (!owner) return nullptr;
    zekWindow* window = owner->isWindow() ? static_cast<zekWindow*>(owner) : owner->getWindow();
    if (!window) return nullptr;
    auto* widget = static_cast<GtkWidget*>(window->getHandle());
    if (!widget || !GTK_IS_WIDGET(widget)) return nullptr;
    GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
    return GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
}

GtkMessageType messageType(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return GTK_MESSAGE_INFO;
    case MessageKind::Warning:
        return GTK_MESSAGE_WARNING;
    case MessageKind::Error:
        return GTK_MESSAGE_ERROR;
    }
    return GTK_MESSAGE_INFO;
}

// Without a display there is nobody to ask: the box goes to the error stream instead, so that
// a failure at start-up (the connection error) is still seen.
bool haveDisplay() {
    return gdk_display_get_default() != nullptr;
}

void printInstead(const zekString& text, const zekString& caption) {
    std::string line = caption.toUtf8();
    if (!line.empty()) line += ": ";
    line += text.toUtf8();
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Before the main window watches SIGTERM and SIGINT they are held (start-up must not be cut
// midway), so a box shown then would keep the process alive however it is asked to stop. While
// such a box is up a request is answered as the box's OK (Cancel for a question) and is then held
// again for whoever watches next: the program ends at its next chance.
class TerminationWhileBoxed {
public:
    // dialog: the box's pointer, which its weak reference clears when the box goes early.
    TerminationWhileBoxed(GtkWidget** dialog, int answer) : m_dialog(dialog), m_answer(answer) {
        if (!terminationSignalsHeld()) return;
        m_armed = true;
        for (int signal : {SIGTERM, SIGINT})
            m_sources.push_back(g_unix_signal_add(signal, &TerminationWhileBoxed::onSignal, this));
        setTerminationSignalsHeld(false);
    }
    ~TerminationWhileBoxed() {
        if (!m_armed) return;
        setTerminationSignalsHeld(true);
        for (guint source : m_sources) g_source_remove(source);
        if (m_requested) ::kill(::getpid(), SIGTERM);
    }

private:
    static gboolean onSignal(gpointer data) {
        auto* self = static_cast<TerminationWhileBoxed*>(data);
        self->m_requested = true;
        if (*self->m_dialog) gtk_dialog_response(GTK_DIALOG(*self->m_dialog), self->m_answer);
        return G_SOURCE_CONTINUE;
    }

    GtkWidget** m_dialog;
    int m_answer;
    bool m_armed = false;
    bool m_requested = false;
    std::vector<guint> m_sources;
};

// A box is as wide as its text needs, and window managers cut a longer title in the middle
// ("Import... pleted"): the box is made as wide as its title bar needs, within the screen.
void fitTitle(GtkWidget* dialog, const zekString& caption) {
    const int needed = gtkTitleBarWidth(dialog, caption);
    if (needed > 0) gtk_widget_set_size_request(dialog, needed, -1);
}

int runBox(zekComponent* owner, GtkMessageType type, const zekString& text, const zekString& caption,
           int kind, bool question) {
    GtkWindow* parent = ownerWindow(owner);
    std::string body = text.toUtf8();
    // The text is data, never a format.
    GtkWidget* dialog = gtk_message_dialog_new(
        parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
        GTK_BUTTONS_NONE, "%s", body.c_str());
    const std::string title = caption.toUtf8();
    gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
    fitTitle(dialog, caption);
    if (!parent) gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), parent == nullptr);
    if (!question) {
        gtk_dialog_add_button(GTK_DIALOG(dialog), "_OK", kResponseOk);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), kResponseOk);
    } else if (kind == kQuestionOkCancel) {
        gtk_dialog_add_button(GTK_DIALOG(dialog), "_Cancel", kResponseCancel);
        gtk_dialog_add_button(GTK_DIALOG(dialog), "_OK", kResponseOk);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), kResponseOk);
    } else {
        if (kind == kQuestionYesNoCancel)
            gtk_dialog_add_button(GTK_DIALOG(dialog), "_Cancel", kResponseCancel);
        gtk_dialog_add_button(GTK_DIALOG(dialog), "_No", kResponseNo);
        gtk_dialog_add_button(GTK_DIALOG(dialog), "_Yes", kResponseYes);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), kResponseYes);
    }
    // A nested loop: the other windows keep painting and their timers keep firing. A program
    // closed meanwhile destroys the box with its owner, which clears the pointer.
    g_object_add_weak_pointer(G_OBJECT(dialog), reinterpret_cast<gpointer*>(&dialog));
    int response = 0;
    {
        TerminationWhileBoxed termination(&dialog, question ? kResponseCancel : kResponseOk);
        response = gtk_dialog_run(GTK_DIALOG(dialog));
    }
    if (dialog) {
        g_object_remove_weak_pointer(G_OBJECT(dialog), reinterpret_cast<gpointer*>(&dialog));
        gtk_widget_destroy(dialog);
    }
    if (response == kResponseYes || response == kResponseNo || response == kResponseOk) return response;
    return kResponseCancel;
}

class GtkMessageBoxes : public IMessageServices {
public:
    void showMessage(zekComponent* owner, MessageKind kind, const zekString& text,
                     const zekString& caption) override {
        if (!haveDisplay()) {
            printInstead(text, caption);
            return;
        }
        runBox(owner, messageType(kind), text, caption, 0, false);
    }

    int askQuestion(zekComponent* owner, const zekString& text, const zekString& caption, int kind) override {
        if (!haveDisplay()) {
            printInstead(text, caption);
            return kAnswerCancel;
        }
        return runBox(owner, GTK_MESSAGE_QUESTION, text, caption, kind, true);
    }
};

} // namespace

IMessageServices& gtkMessageServices() {
    static GtkMessageBoxes boxes;
    return boxes;
}
