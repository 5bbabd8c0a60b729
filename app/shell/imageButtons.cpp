/*
 * Prepares a screen's buttons in one pass, all sharing one press handler.
 */
#include "app/shell/imageButtons.h"

#include "foundation/paths.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekApplication.h"

void setUpImageButtons(zekActionHandler* handler, std::initializer_list<ImageButton> buttons) {
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    for (const ImageButton& b : buttons) {
        b.button->setText(b.text);
        // A null image leaves the button with its caption only; the button pointer itself must not
        // be null.
        if (b.image != nullptr) b.button->setImage(images + b.image, 0);
        b.button->setActionHandler(handler);
    }
}
