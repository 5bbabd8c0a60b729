#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekString.h"

class zekComponent;

// The modal dialogs that widgets and grids open but that live in the dialogs layer above them
// (on-screen keyboard, colour choice, ...). The dialogs layer plugs its provider in at start-up;
// until then every dialog answers "not confirmed" and changes nothing. User-interface thread only.
class IDialogServices {
public:
    virtual ~IDialogServices() = default;

    // The on-screen keyboard in the given input mode (1 text, 3 mask, 6 decimal, 7 date,
    // 14 e-mail, 15 password, 16 telephone), shown modally over the owner with text as its
    // starting text; an empty title keeps the dialog's own. 1 when the user accepted it: text
    // then holds the dialog's text. 0 leaves text unchanged.
    virtual int showKeyboard(zekComponent* owner, int mode, const zekString& mask, double maximum, int places,
                             const zekString& title, zekString& text) {
        return 0;
    }

    // The colour dialog, starting from its own defaults: 1 on OK with the colour in color; 0 on
    // cancel, color unchanged.
    virtual int getColor(zekComponent* owner, zekColor& color) { return 0; }

    // The monthly calendar starting at date ("YYYYMMDD"): 1 on OK with the chosen date in date;
    // 0 leaves date unchanged.
    virtual int getDate(zekComponent* owner, zekString& date) { return 0; }

    // The time dialog with its title and prompt, starting at time ("HHMM"): 1 when confirmed,
    // time then holding the chosen time; 0 leaves it unchanged.
    virtual int getTime(zekComponent* owner, const zekString& title, const zekString& prompt,
                        zekString& time) {
        return 0;
    }

    // The choice of one folder, modal over the owner's window: 1 with the folder's path in
    // folder; 0 when not confirmed, folder unchanged. The default is the desktop's folder
    // chooser.
    virtual int chooseFolder(zekComponent* owner, zekString& folder);

    // The choice of one file to open (mustExist) or to save, modal over the owner's window,
    // with its title, suggested file name, default extension and starting folder: 1 with the
    // chosen path in path; 0 when not confirmed, path unchanged. The default is the desktop's
    // file chooser.
    virtual int chooseFile(zekComponent* owner, bool mustExist, const zekString& title,
                           const zekString& fileName, const zekString& defaultExtension,
                           const zekString& initialFolder, zekString& path);
};

// Installs the provider (a non-owning link; it must outlive its use). Null restores the default.
void setDialogServices(IDialogServices* services);
IDialogServices& dialogServices();
