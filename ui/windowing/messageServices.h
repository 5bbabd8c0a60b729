#pragma once

#include "foundation/zekString.h"

class zekComponent;

// The message boxes of the framework. Each one is modal over the top-level window of the owner
// component (no owner window when the owner is null) and returns when the user has closed it.
// Captions and texts are shown as given.

// Question kinds and answers.
inline constexpr int kQuestionYesNo = 5;
inline constexpr int kQuestionYesNoCancel = 6;
inline constexpr int kQuestionOkCancel = 7;
inline constexpr int kAnswerYes = 1;
inline constexpr int kAnswerNo = 2;
inline constexpr int kAnswerOk = 3;
inline constexpr int kAnswerCancel = 4;

enum class MessageKind { Information, Warning, Error };

// Who shows the boxes. The default shows GTK message dialogs; tests install one that records
// the boxes and answers at once, so that nothing waits for a person.
class IMessageServices {
public:
    virtual ~IMessageServices() = default;
    virtual void showMessage(zekComponent* owner, MessageKind kind, const zekString& text,
                             const zekString& caption) = 0;
    // kind 5 Yes/No, 6 Yes/No/Cancel, 7 OK/Cancel, anything else Yes/No; answers 1 Yes, 2 No,
    // 3 OK, 4 anything else (Cancel, or the box closed without a choice).
    virtual int askQuestion(zekComponent* owner, const zekString& text, const zekString& caption,
                            int kind) = 0;
};

// Installs the provider (not owned; it must outlive its use). Null restores the GTK boxes.
void setMessageServices(IMessageServices* services);
IMessageServices& getMessageServices();

void showInformationMessage(zekComponent* owner, const zekString& text, const zekString& caption);
void showWarningMessage(zekComponent* owner, const zekString& text, const zekString& caption);
void showErrorMessage(zekComponent* owner, const zekString& text, const zekString& caption);
int showQuestionMessage(zekComponent* owner, const zekString& text, const zekString& caption, int kind);

// The GTK message boxes (GtkMessageBox.cpp).
IMessageServices& gtkMessageServices();
