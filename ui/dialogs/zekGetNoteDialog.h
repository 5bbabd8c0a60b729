#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextArea.h"

// Asks for a text of several lines. Enter starts a new line and Escape stays in the text, so only
// the buttons end it.
class zekGetNoteDialog : public zekInputDialog {
public:
    zekGetNoteDialog();
    ~zekGetNoteDialog() override;

    // 1 after OK with the edited text in note; 0 leaves note as it was.
    static int getNote(zekComponent* owner, const zekString& prompt, zekString& note, const zekString& title);

    void setPrompt(const zekString& text) { prompt = text; }
    void setNote(const zekString& text) { note = text; }
    const zekString& getNote() const { return note; }

    void onOpening(WindowEvent& event) override;

    zekTextArea& getTextArea() { return textArea; }
    zekLabel& getPromptLabel() { return promptLabel; }

protected:
    int acceptInput() override;
    void onCancelled() override { note = zekString(); }

private:
    zekTextArea textArea;
    zekString prompt;
    zekLabel promptLabel;
    zekString note;
};
