/*
 * Sends the message boxes to the installed provider, or to the GTK one while none is set. The
 * three show functions differ only in the kind they pass on, and questions have their answer
 * checked on the way back.
 */
#include "ui/windowing/messageServices.h"

namespace {

IMessageServices* g_services = nullptr;

} // namespace

void setMessageServices(IMessageServices* services) {
    g_services = services;
}

IMessageServices& getMessageServices() {
    return g_services ? *g_services : gtkMessageServices();
}

void showInformationMessage(zekComponent* owner, const zekString& text, const zekString& caption) {
    getMessageServices().showMessage(owner, MessageKind::Information, text, caption);
}

void showWarningMessage(zekComponent* owner, const zekString& text, const zekString& caption) {
    getMessageServices().showMessage(owner, MessageKind::Warning, text, caption);
}

void showErrorMessage(zekComponent* owner, const zekString& text, const zekString& caption) {
    getMessageServices().showMessage(owner, MessageKind::Error, text, caption);
}

int showQuestionMessage(zekComponent* owner, const zekString& text, const zekString& caption, int kind) {
    int answer = getMessageServices().askQuestion(owner, text, caption, kind);
    // Only 1 to 4 pass through: an answer of 0 or 7 becomes 4, so callers need handle no unknown
    // code.
    return answer >= kAnswerYes && answer <= kAnswerOk ? answer : kAnswerCancel;
}
