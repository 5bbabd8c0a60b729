#pragma once

#include "foundation/zekString.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

#include <initializer_list>

class zekTablePanel;

// The frame of the small modal input dialogs: OK and Cancel buttons of which the dialog is the
// action handler, the confirmed flag that only a passing OK sets, and Enter and Escape running
// OK and Cancel unless a dialog switches them off; it is shown at least as wide as its title.
// A dialog builds its content in onOpening, checks and takes its values in acceptInput, and its
// static helper reads the result after showModal has returned.
class zekInputDialog : public zekDialog {
public:
    zekInputDialog();
    ~zekInputDialog() override;

    // The OK path: acceptInput, then confirmed = 1 and close. A refusal keeps the dialog open.
    void defaultAction() override;
    // The Cancel path: confirmed = 0, onCancelled, close.
    void cancelAction() override;
    // OK and Cancel presses; anything else goes to onOtherAction.
    void actionPerformed(ActionEvent* event) override;

    // Shows the dialog over the owner, or over the main window without one; answers confirmed.
    int runOver(zekComponent* owner);
    int isConfirmed() const { return confirmed; }
    zekButton& getOkButton() { return okButton; }
    zekButton& getCancelButton() { return cancelButton; }

protected:
    // Validation and taking the values out of the controls; 0 leaves the dialog open (the
    // refusal has been shown).
    virtual int acceptInput() { return 1; }
    virtual void onCancelled() {}
    virtual void onOtherAction(ActionEvent* event) {}

    // The first build steps: size, centred, confirmed = 0, the two buttons' captions, handler and
    // images.
    void beginContent(int w, int h);
    // The content panel with its margins, columns and rows (sizes in pixels, -1 for a fill).
    zekTablePanel& layoutContent(int left, int top, int right, int bottom, std::initializer_list<int> columns,
                                 std::initializer_list<int> rows);

    zekButton okButton;
    zekButton cancelButton;
    int confirmed = 0;
};

// Gives a button its caption, the handler of its presses and an image of the images folder.
void prepareDialogButton(zekButton& button, const zekString& caption, const zekString& imageFile,
                         zekActionHandler* handler);

// The owner a helper shows its dialog over: the given component, or the main window without one.
zekComponent* ownerOrMainWindow(zekComponent* owner);

// The text with every carriage return and line feed replaced by a blank.
zekString singleLine(const zekString& text);
