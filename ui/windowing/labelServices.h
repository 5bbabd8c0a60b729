#pragma once

#include "foundation/zekPoint.h"
#include "foundation/zekString.h"

class zekComponent;

// The language services that the framework's faces, menus and bars ask for: the translation of a
// caption and the reading direction of the chosen language. They live with the language settings
// of the dialogs layer, which plugs its provider in at start-up; until then captions pass through
// unchanged and the language reads left to right. User-interface thread only.
class ILabelServices {
public:
    virtual ~ILabelServices() = default;
    // The text in the chosen language, or the text itself when it has no translation.
    virtual zekString translateLabel(const zekString& text) = 0;
    virtual bool isRightToLeftLanguage() = 0;
    // Lets the user change the translation of a label text (askFirst: offer "Change Text" and
    // "Reset To Default Text" at the screen point first). 1 when the dictionary changed; the
    // caller repaints then. Without the language editor nothing can change.
    virtual int editLabelTranslation(zekComponent* component, const zekPoint& screenPoint,
                                     const zekString& text, int askFirst) {
        return 0;
    }
};

// Installs the provider (a non-owning link; it must outlive its use). Null restores the default.
void setLabelServices(ILabelServices* services);
ILabelServices* getLabelServices();

// Forward to the installed provider. An empty text always gives an empty text.
zekString translateLabel(const zekString& text);
bool isRightToLeftLanguage();

// An empty text gives 0 at once.
inline int editLabelTranslation(zekComponent* component, const zekPoint& screenPoint, const zekString& text,
                                int askFirst) {
    if (text.length() == 0) return 0;
    return getLabelServices()->editLabelTranslation(component, screenPoint, text, askFirst);
}
